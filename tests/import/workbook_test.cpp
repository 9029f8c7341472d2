// Workbooks written by real programs (openpyxl, LibreOffice) and by hand, read
// cell by cell: kinds, numbers, texts, repeated and missing rows and cells.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

#include <cmath>

#include "import/workbook.h"
#include "import/zip_writer.h"

namespace {

using namespace varnix;
using testsupport::odsParts;
using testsupport::writeZip;
using testsupport::xlsxParts;

QString fixture(const char* name) {
  return QStringLiteral(VARNIX_IMPORT_FIXTURES "/") + QLatin1String(name);
}

// Opens the workbook and reads one sheet, recording a test failure for either step. Returns null
// when the workbook does not open, and otherwise whatever table the sheet read yields, which may
// itself be null.
std::unique_ptr<CellTable> sheetOf(const QString& path, int index = 0) {
  WorkbookResult opened = openWorkbook(path);
  // gtest builds the streamed text only when the expectation fails, so failure is dereferenced
  // only when it holds a value.
  EXPECT_FALSE(opened.failure) << path.toStdString() << ": "
                               << opened.failure->text().toStdString();
  if (!opened.workbook) return nullptr;
  Workbook::SheetResult sheet = opened.workbook->sheet(index);
  EXPECT_FALSE(sheet.failure) << sheet.failure->text().toStdString();
  // Moves the table out of the result, so the caller owns it once the workbook result goes out of
  // scope.
  return std::move(sheet.table);
}

// Writes the parts as a zip in `dir` and returns the sheet read from it.
std::unique_ptr<CellTable> sheetOfParts(const QTemporaryDir& dir, const char* name,
                                        const std::vector<testsupport::ZipEntry>& parts) {
  // A failed write is recorded but does not stop the helper. It then also shows up as a failed
  // open in sheetOf.
  const QString path = dir.filePath(QLatin1String(name));
  EXPECT_TRUE(writeZip(path, parts));
  return sheetOf(path);
}

// Kinds are compared by name, so a mismatch prints readable words instead of enum numbers.
const char* kindName(CellKind k) {
  switch (k) {
    case CellKind::Empty:
      return "Empty";
    case CellKind::Number:
      return "Number";
    case CellKind::Text:
      return "Text";
    case CellKind::DateTime:
      return "DateTime";
    case CellKind::FormulaWithoutValue:
      return "FormulaWithoutValue";
  }
  // Reached only for a value outside the listed enumerators.
  return "?";
}

// One expected cell, named in A1 style with a single column letter.
struct Expected {
  const char* cell;  // e.g. "B3"
  CellKind kind;
  double number = 0;           // Number only
  const char* text = nullptr;  // checked when given
};

void expectCells(const CellTable& table, std::initializer_list<Expected> cells, const char* what) {
  for (const Expected& e : cells) {
    // For "B3" this gives column 1 and zero-based row 2. Only one letter is read, so the columns
    // stop at Z.
    const int column = e.cell[0] - 'A';
    const qsizetype row = std::atoi(e.cell + 1) - 1;
    const Cell c = table.cell(row, column);
    // Starts at -1, so a kindOf that leaves the number unset fails the check unless -1 is itself
    // the expected value.
    double fast = -1;
    const CellKind kind = table.kindOf(row, column, fast);
    // Both cell() and kindOf() are checked, so the two ways of reading a cell must agree on kind
    // and number.
    EXPECT_EQ(kindName(c.kind), kindName(e.kind)) << what << " " << e.cell;
    EXPECT_EQ(kindName(kind), kindName(e.kind)) << what << " " << e.cell << " (kindOf)";
    if (e.kind == CellKind::Number) {
      EXPECT_EQ(c.number, e.number) << what << " " << e.cell;
      EXPECT_EQ(fast, e.number) << what << " " << e.cell << " (kindOf)";
    }
    if (e.text) {
      EXPECT_EQ(c.text.toStdString(), e.text) << what << " " << e.cell;
    }
  }
}

// The table of make_fixtures.sh: "Load kN" and "Deflection" with a note, 20
// rows, a few bad cells, and a last row of unusual numbers.
struct FixtureCase {
  const char* file;
  bool formulaStored;  // LibreOffice computes the formula and stores its value
};

// Runs the same expectations over each fixture file listed in the instantiation below.
class Fixtures : public ::testing::TestWithParam<FixtureCase> {};

TEST_P(Fixtures, EveryCellAsWritten) {
  const FixtureCase& f = GetParam();
  WorkbookResult opened = openWorkbook(fixture(f.file));
  ASSERT_TRUE(opened.workbook) << opened.failure->text().toStdString();
  // Each fixture holds the two sheets in this order.
  EXPECT_EQ(opened.workbook->sheetNames(), QStringList({"Measured", "Second"}));
  const auto table = sheetOf(fixture(f.file));
  ASSERT_TRUE(table);
  // 22 rows: the header, 20 data rows and the last row of unusual numbers.
  EXPECT_EQ(table->rowCount(), 22);
  EXPECT_EQ(table->columnCount(), 3);
  expectCells(*table,
              {{"A1", CellKind::Text, 0, "Load kN"},
               {"B1", CellKind::Text, 0, "Deflection"},
               {"C1", CellKind::Text, 0, "Note"}},
              f.file);
  for (int i = 1; i <= 20; ++i) {
    const int row = i;  // from 0: the header is row 0
    double number = 0;
    const double load = i * 0.5;
    // For i = 2 this is 0.125·4 + 0.01 = 0.51. The result is rounded to four decimals before the
    // exact comparison below.
    const double deflection = std::round((0.125 * i * i + 0.01) * 1e4) / 1e4;
    const CellKind a = table->kindOf(row, 0, number);
    // Row 9 of the sheet holds the text n/a in place of a load.
    if (i == 8) {
      EXPECT_EQ(kindName(a), kindName(CellKind::Text));
      EXPECT_EQ(table->cell(row, 0).text, "n/a");
    } else if (i == 14 && !f.formulaStored) {
      EXPECT_EQ(kindName(a), kindName(CellKind::FormulaWithoutValue)) << f.file;
      EXPECT_EQ(table->cell(row, 0).text, "=A14+0.5");
    } else {
      EXPECT_EQ(kindName(a), kindName(CellKind::Number)) << f.file << " row " << row + 1;
      EXPECT_EQ(number, load) << f.file << " row " << row + 1;
    }
    const CellKind b = table->kindOf(row, 1, number);
    // Row 6 lacks a deflection, and row 12 holds a date in its place.
    if (i == 5) {
      EXPECT_EQ(kindName(b), kindName(CellKind::Empty)) << f.file;
    } else if (i == 11) {
      EXPECT_EQ(kindName(b), kindName(CellKind::DateTime)) << f.file;
      EXPECT_TRUE(table->cell(row, 1).text.startsWith("2024-03-05")) << f.file;
    } else {
      EXPECT_EQ(kindName(b), kindName(CellKind::Number)) << f.file << " row " << row + 1;
      EXPECT_EQ(number, deflection) << f.file << " row " << row + 1;
    }
    // Only row 20 has no note.
    EXPECT_EQ(kindName(table->kindOf(row, 2, number)),
              kindName(i == 19 ? CellKind::Empty : CellKind::Text))
        << f.file << " row " << row + 1;
  }
  // D1 and A23 lie outside the 22-by-3 table, and reading outside it gives Empty.
  expectCells(*table,
              {{"A22", CellKind::Number, -1.5e-7, "-1.5e-07"},
               {"B22", CellKind::Number, 12345678.875, "12345678.875"},
               {"C22", CellKind::Empty},
               {"D1", CellKind::Empty},
               {"A23", CellKind::Empty}},
              f.file);
  if (f.formulaStored) expectCells(*table, {{"A15", CellKind::Number, 7}}, f.file);

  // The second sheet fills only B2 and D4, yet its extent is 4 by 4, reaching the farthest filled
  // cell from A1.
  const auto second = sheetOf(fixture(f.file), 1);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->rowCount(), 4);
  EXPECT_EQ(second->columnCount(), 4);
  expectCells(*second,
              {{"B2", CellKind::Text, 0, "only B2"},
               {"D4", CellKind::Number, 4, "4"},
               {"A1", CellKind::Empty},
               {"C3", CellKind::Empty}},
              f.file);
}

// openpyxl stores the formula without a result, while both LibreOffice files store its value.
INSTANTIATE_TEST_SUITE_P(Workbook, Fixtures,
                         ::testing::Values(FixtureCase{"openpyxl.xlsx", false},
                                           FixtureCase{"libreoffice.xlsx", true},
                                           FixtureCase{"libreoffice.ods", true}));

TEST(WorkbookXlsx, CellTypesSharedStringsAndMissingReferences) {
  QTemporaryDir dir;
  // Covers shared strings, typed cells, rows and cells without references, missing rows, a row
  // given after a later one, cells out of order, a duplicate cell and a lowercase reference.
  const QByteArray sheet =
      "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c>"
      "<c r=\"C1\" t=\"s\"><v>2</v></c><c r=\"D1\" t=\"s\"><v>3</v></c></row>"
      "<row r=\"2\"><c r=\"A2\" t=\"b\"><v>1</v></c><c r=\"B2\" t=\"b\"><v>0</v></c>"
      "<c r=\"C2\" t=\"e\"><v>#DIV/0!</v></c><c r=\"D2\" "
      "t=\"str\"><f>\"a\"&amp;\"b\"</f><v>ab</v></c></row>"
      // No references: the cells follow one another, the row follows row 2.
      "<row><c><v>1E3</v></c><c s=\"1\"/><c><v> 2.5 </v></c>"
      "<c t=\"inlineStr\"><v>plain</v></c></row>"
      // Rows 4 to 6 are missing; the cells come out of order and B7 twice.
      "<row r=\"7\"><c r=\"C7\"><v>3</v></c><c r=\"A7\" "
      "t=\"inlineStr\"><is><r><t>in</t></r><r><t>line</t></r></is></c>"
      "<c r=\"B7\"><v>1</v></c><c r=\"B7\"><v>2</v></c></row>"
      "<row r=\"5\"><c r=\"b5\" t=\"d\"><v>2024-03-05T12:30:00</v></c><c r=\"A5\"><f>1/0</f></c>"
      "<c r=\"C5\"><v>12abc</v></c><c r=\"D5\" t=\"inlineStr\"><is><t>   </t></is></c></row>";
  // Index 1 is rich text whose runs are joined and whose phonetic reading is left out. Index 3 is
  // a lone preserved space.
  const QByteArray shared =
      "<si><t>Load kN</t></si><si><r><t>Def</t></r><r><rPr><b/></rPr><t>lection</t></r>"
      "<rPh sb=\"0\" eb=\"1\"><t>phonetic</t></rPh></si><si><t>12.5</t></si><si><t "
      "xml:space=\"preserve\"> </t></si>";
  const auto table = sheetOfParts(dir, "types.xlsx", xlsxParts(sheet, shared));
  ASSERT_TRUE(table);
  // Row 7 is the highest row given, even though row 5 follows it in the file.
  EXPECT_EQ(table->rowCount(), 7);
  EXPECT_EQ(table->columnCount(), 4);
  // Booleans become TRUE or FALSE text, errors keep their text, and a string formula gives its
  // stored value. A text of only spaces counts as Empty, a number with spaces around it is
  // trimmed, and the later B7 wins. A formula without a value is shown with a leading equals sign.
  expectCells(*table,
              {{"A1", CellKind::Text, 0, "Load kN"},
               {"B1", CellKind::Text, 0, "Deflection"},
               // A shared string stays text even when it reads as a number.
               {"C1", CellKind::Text, 0, "12.5"},
               {"D1", CellKind::Empty},
               {"A2", CellKind::Text, 0, "TRUE"},
               {"B2", CellKind::Text, 0, "FALSE"},
               {"C2", CellKind::Text, 0, "#DIV/0!"},
               {"D2", CellKind::Text, 0, "ab"},
               {"A3", CellKind::Number, 1000, "1000"},
               {"B3", CellKind::Empty},
               {"C3", CellKind::Number, 2.5},
               {"D3", CellKind::Text, 0, "plain"},
               {"A4", CellKind::Empty},
               {"D6", CellKind::Empty},
               {"A5", CellKind::FormulaWithoutValue, 0, "=1/0"},
               {"B5", CellKind::DateTime, 0, "2024-03-05T12:30:00"},
               {"C5", CellKind::Text, 0, "12abc"},
               {"D5", CellKind::Empty},
               {"A7", CellKind::Text, 0, "inline"},
               {"B7", CellKind::Number, 2},
               {"C7", CellKind::Number, 3}},
              "types.xlsx");
}

// Shared strings and styles are found at their usual place when the workbook
// part's relationships leave them out.
TEST(WorkbookXlsx, PartsWithoutRelationship) {
  // B1 uses style 1, which has format 14. The DateStylesByFormat test treats that format as a
  // date, so the number 2 here must read as a date.
  auto parts =
      xlsxParts("<row><c t=\"s\"><v>0</v></c><c s=\"1\"><v>2</v></c></row>", "<si><t>Load</t></si>",
                "<cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/></cellXfs>");
  // The fourth part holds the workbook's relationships. Its name is checked before the part is
  // edited.
  QByteArray& relationships = parts[3].bytes;
  ASSERT_TRUE(parts[3].name.endsWith("workbook.xml.rels"));
  // Removes each relationship element from its opening tag through its closing "/>", a length of
  // the found end + 2 − from. The test takes rId2 and rId3 to be the relationships for shared
  // strings and styles.
  for (const char* id : {"<Relationship Id=\"rId2\"", "<Relationship Id=\"rId3\""}) {
    const qsizetype from = relationships.indexOf(id);
    ASSERT_GE(from, 0);
    relationships.remove(from, relationships.indexOf("/>", from) + 2 - from);
  }
  QTemporaryDir dir;
  const auto table = sheetOfParts(dir, "norels.xlsx", parts);
  ASSERT_TRUE(table);
  expectCells(*table,
              {{"A1", CellKind::Text, 0, "Load"}, {"B1", CellKind::DateTime, 0, "1900-01-02"}},
              "norels.xlsx");
}

// Number cells whose style shows a date or a time are DateTime, whatever the
// number; other formats leave them numbers.
TEST(WorkbookXlsx, DateStylesByFormat) {
  struct Format {
    int id;
    const char* code;  // nullptr: a built-in format
    bool date;
  };
  // Each entry gives a format id, its custom code when it is not built in, and whether a number in
  // that format must read as a date or time.
  const Format formats[] = {
      {0, nullptr, false},           {2, nullptr, false},   {14, nullptr, true},
      {22, nullptr, true},           {46, nullptr, true},   {49, nullptr, false},
      {164, "yyyy\\-mm\\-dd", true}, {165, "[h]:mm", true}, {166, "0.0 \"days\"", false},
      {167, "[Red]0.00", false},     {168, "mm", false},    {169, "h:mm AM/PM", true},
      {170, "0.00\\d", false},       {171, "d/m", true},    {172, "#,##0_s", false},
      {173, "[$-409]mmmm yy", true}, {174, "ss.0", true},   {175, "General", false},
  };
  QByteArray numFmts = "<numFmts>", xfs = "<cellXfs>", row = "<row r=\"1\">";
  int index = 0;
  for (const Format& f : formats) {
    // Custom codes go into numFmts with quotes escaped as &quot; so the attribute stays valid.
    // Built-in ids need no entry.
    if (f.code)
      numFmts += "<numFmt numFmtId=\"" + QByteArray::number(f.id) + "\" formatCode=\"" +
                 QByteArray(f.code).replace("\"", "&quot;") + "\"/>";
    xfs += "<xf numFmtId=\"" + QByteArray::number(f.id) + "\"/>";
    // Cell c uses style c, whose xf points at format c. Every cell holds 45356.5.
    row += "<c s=\"" + QByteArray::number(index++) + "\"><v>45356.5</v></c>";
  }
  // The cell styles' own list must not be taken for the cells' formats.
  const QByteArray styles =
      numFmts + "</numFmts><cellStyleXfs><xf numFmtId=\"14\"/></cellStyleXfs>" + xfs + "</cellXfs>";
  QTemporaryDir dir;
  const auto table = sheetOfParts(dir, "styles.xlsx", xlsxParts(row + "</row>", {}, styles));
  ASSERT_TRUE(table);
  for (int c = 0; c < index; ++c) {
    const Format& f = formats[c];
    double number = 0;
    EXPECT_EQ(kindName(table->kindOf(0, c, number)),
              kindName(f.date ? CellKind::DateTime : CellKind::Number))
        << f.id << " " << (f.code ? f.code : "built-in");
  }
  // Cell 2 has format 14, so 45356.5 reads as 2024-03-05, with its half day shown as 12:00.
  EXPECT_EQ(table->cell(0, 2).text, "2024-03-05 12:00");
}

TEST(WorkbookXlsx, DateTextsInBothDateSystems) {
  const char* styles = "<cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/></cellXfs>";
  // Serial 1 is the first day and 0.75 is three quarters of a day. Serial 61 falls after the 1900
  // system's nonexistent 29 February, and 45356.25 is a date with a quarter day.
  const QByteArray row =
      "<row r=\"1\"><c r=\"A1\" s=\"1\"><v>1</v></c><c r=\"B1\" s=\"1\"><v>0.75</v></c>"
      "<c r=\"C1\" s=\"1\"><v>61</v></c><c r=\"D1\" s=\"1\"><v>45356.25</v></c></row>";
  QTemporaryDir dir;
  const auto days1900 = sheetOfParts(dir, "1900.xlsx", xlsxParts(row, {}, styles));
  ASSERT_TRUE(days1900);
  // A value below one day shows only a time, a whole number only a date, and a date with a
  // fraction shows both.
  expectCells(*days1900,
              {{"A1", CellKind::DateTime, 0, "1900-01-01"},
               {"B1", CellKind::DateTime, 0, "18:00"},
               {"C1", CellKind::DateTime, 0, "1900-03-01"},
               {"D1", CellKind::DateTime, 0, "2024-03-05 06:00"}},
              "1900");
  const auto days1904 =
      sheetOfParts(dir, "1904.xlsx", xlsxParts(row, {}, styles, "<workbookPr date1904=\"1\"/>"));
  ASSERT_TRUE(days1904);
  expectCells(*days1904, {{"A1", CellKind::DateTime, 0, "1904-01-02"}}, "1904");
}

TEST(WorkbookOds, RepeatsCoveredCellsFormulasAndTexts) {
  // The first sheet holds, in order: a header row, a row repeated three times, two empty rows, a
  // row of varied value types and a long empty tail. The second sheet holds a single number.
  const QByteArray table =
      "<table:table table:name=\"One\">"
      "<table:table-column table:number-columns-repeated=\"1024\"/>"
      "<table:table-header-rows><table:table-row>"
      "<table:table-cell office:value-type=\"string\"><text:p>Load<text:s "
      "text:c=\"2\"/>kN</text:p></table:table-cell>"
      "<table:table-cell office:value-type=\"string\"><text:p>two</text:p><text:p>lines</text:p>"
      "<office:annotation><text:p>a note</text:p></office:annotation></table:table-cell>"
      "<table:table-cell "
      "table:number-columns-repeated=\"1022\"/></table:table-row></table:table-header-rows>"
      // A row given three times: 0.5 in A, B and C (a cell repeated), then an empty cell and a
      // formula without a value, then a covered cell holding a number.
      "<table:table-row table:number-rows-repeated=\"3\">"
      "<table:table-cell table:number-columns-repeated=\"3\" office:value-type=\"float\" "
      "office:value=\"0.5\">"
      "<text:p>0,5</text:p></table:table-cell><table:table-cell/>"
      "<table:table-cell table:formula=\"of:=[.A2]*2\"/>"
      "<table:covered-table-cell office:value-type=\"percentage\" office:value=\"0.25\"><text:p>25 "
      "%</text:p>"
      "</table:covered-table-cell></table:table-row>"
      "<table:table-row table:number-rows-repeated=\"2\"><table:table-cell "
      "table:number-columns-repeated=\"9\"/>"
      "</table:table-row>"
      "<table:table-row><table:table-cell office:value-type=\"date\" "
      "office:date-value=\"2024-03-05\">"
      "<text:p>05.03.2024</text:p></table:table-cell>"
      "<table:table-cell office:value-type=\"time\" "
      "office:time-value=\"PT12H30M00S\"><text:p>12:30</text:p>"
      "</table:table-cell><table:table-cell office:value-type=\"boolean\" "
      "office:boolean-value=\"true\">"
      "<text:p>TRUE</text:p></table:table-cell><table:table-cell office:value-type=\"currency\" "
      "office:value=\"-1E-3\" table:formula=\"of:=-0.001\"><text:p>-0,00 "
      "Kč</text:p></table:table-cell>"
      "<table:table-cell office:value-type=\"string\"><text:p> </text:p></table:table-cell>"
      "<table:table-cell office:value-type=\"date\" office:date-value=\"2024-03-05T12:30:00\"/>"
      "<table:table-cell office:value-type=\"boolean\" office:boolean-value=\"false\"/>"
      "<table:table-cell table:number-columns-repeated=\"1017\"/></table:table-row>"
      // LibreOffice's tail: a million empty rows of a thousand empty cells.
      "<table:table-row table:number-rows-repeated=\"1048570\"><table:table-cell "
      "table:number-columns-repeated=\"1024\"/></table:table-row></table:table>"
      "<table:table table:name=\"Two\"><table:table-row><table:table-cell "
      "office:value-type=\"float\" "
      "office:value=\"7\"/></table:table-row></table:table>";
  QTemporaryDir dir;
  const QString path = dir.filePath("hand.ods");
  ASSERT_TRUE(writeZip(path, odsParts(table)));
  WorkbookResult opened = openWorkbook(path);
  ASSERT_TRUE(opened.workbook);
  EXPECT_EQ(opened.workbook->sheetNames(), QStringList({"One", "Two"}));
  const auto one = sheetOf(path);
  ASSERT_TRUE(one);
  // The table is 7 by 7. The 1024 declared columns, the trailing empty cells and the million-row
  // tail add nothing to it.
  EXPECT_EQ(one->rowCount(), 7);
  EXPECT_EQ(one->columnCount(), 7);
  // text:s with c=2 gives two spaces, paragraphs are joined by a newline, and the annotation's
  // text is left out.
  expectCells(*one,
              {{"A1", CellKind::Text, 0, "Load  kN"},
               {"B1", CellKind::Text, 0, "two\nlines"},
               {"C1", CellKind::Empty}},
              "hand.ods");
  // The row repeated three times fills rows 2 to 4, and its cell repeated three times fills A to
  // C. A cell's text comes from its value, 0.5, not from the shown 0,5. The formula text is kept
  // as written, without an added equals sign, and the covered cell still gives its number.
  for (int row = 2; row <= 4; ++row) {
    const std::string r = std::to_string(row);
    const std::string cells[] = {"A" + r, "B" + r, "C" + r, "D" + r, "E" + r, "F" + r};
    expectCells(*one,
                {{cells[0].c_str(), CellKind::Number, 0.5, "0.5"},
                 {cells[1].c_str(), CellKind::Number, 0.5},
                 {cells[2].c_str(), CellKind::Number, 0.5},
                 {cells[3].c_str(), CellKind::Empty},
                 {cells[4].c_str(), CellKind::FormulaWithoutValue, 0, "of:=[.A2]*2"},
                 {cells[5].c_str(), CellKind::Number, 0.25}},
                "hand.ods");
  }
  // Date and time cells keep their shown text, and booleans become TRUE or FALSE text. The
  // currency cell gives its stored value despite its formula, and a string of one space is Empty.
  // A date cell without a paragraph shows its value instead.
  expectCells(*one,
              {{"A5", CellKind::Empty},
               {"A6", CellKind::Empty},
               {"A7", CellKind::DateTime, 0, "05.03.2024"},
               {"B7", CellKind::DateTime, 0, "12:30"},
               {"C7", CellKind::Text, 0, "TRUE"},
               {"D7", CellKind::Number, -0.001},
               {"E7", CellKind::Empty},
               {"F7", CellKind::DateTime, 0, "2024-03-05T12:30:00"},
               {"G7", CellKind::Text, 0, "FALSE"},
               {"A8", CellKind::Empty}},
              "hand.ods");
  // The second sheet is read by index 1 from a fresh opening of the same file.
  const auto two = sheetOf(path, 1);
  ASSERT_TRUE(two);
  expectCells(*two, {{"A1", CellKind::Number, 7}}, "hand.ods Two");
}

}  // namespace
