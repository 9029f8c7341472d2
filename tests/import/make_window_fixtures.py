#!/usr/bin/python3
"""Writes the workbook the window's import tests open (not run by the tests).

window_book.xlsx: a first sheet of notes, then "Measurements" with a header
row with units, 8 rows of pairs, one empty cell, one date and a text.
"""
import datetime
import os

import openpyxl

here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fixtures")
book = openpyxl.Workbook()
notes = book.active
notes.title = "Notes"
notes["A1"] = "Bending test, beam 3"
sheet = book.create_sheet("Measurements")
sheet.append(["Load [kN]", "Deflection", "Comment"])
rows = [
    (0.5, 1.25, "ok"),
    (1.0, 2.5, "ok"),
    (1.5, None, "gauge slipped"),
    (2.0, 5.125, "ok"),
    (datetime.date(2024, 3, 5), 6.0, "date typed"),
    (3.0, 7.75, "ok"),
    (3.5, 8.875, "ok"),
    (4.0, 10.0, "ok"),
]
for row in rows:
    sheet.append(list(row))
book.save(os.path.join(here, "window_book.xlsx"))
