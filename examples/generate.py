#!/usr/bin/env python3
"""Writes the example raw data files of this folder.

Each file is a title line with the names of the two quantities and then one
pair of values per line, as Varnix reads them. The values come from a fixed
seed, so running the script again gives the same files.
"""
import math
import os
import random


def write(name, title, pairs):
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), name)
    with open(path, "w", newline="\r\n") as f:
        f.write(title + "\n")
        for x, y in pairs:
            f.write(f"{x:.4f}\t{y:.4f}\n")


def main():
    rng = random.Random(2026)

    # Strongly dependent: deflection of a beam grows with its load.
    pairs = []
    for _ in range(3000):
        load = rng.gauss(50.0, 12.0)
        pairs.append((load, 0.08 * load + rng.gauss(0.0, 0.35)))
    write("strongly_dependent.txt", "Load_kN Deflection_mm", pairs)

    # Weakly dependent: daily temperature and electricity demand.
    pairs = []
    for _ in range(4000):
        temperature = rng.gauss(12.0, 8.0)
        demand = 400.0 - 2.0 * temperature + rng.gauss(0.0, 45.0)
        pairs.append((temperature, demand))
    write("weakly_dependent.txt", "Temperature_C Demand_MW", pairs)

    # Independent: wind speed and the lognormal strength of a material sample.
    pairs = []
    for _ in range(5000):
        wind = rng.weibullvariate(7.0, 2.0)
        strength = math.exp(rng.gauss(math.log(250.0), 0.1))
        pairs.append((wind, strength))
    write("independent.txt", "Wind_m/s Strength_MPa", pairs)


if __name__ == "__main__":
    main()
