// varnix-batch: the computations of Varnix from the command line, through the
// same session as the window, so every number it prints is the number the
// window shows.
#include <QtCore/QCommandLineParser>
#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "cli/dependence_csv.h"
#include "cli/output_files.h"
#include "cli/report_module.h"
#include "cli/table_input.h"
#include "numerva/numerva.h"
#include "output/dis_writer.h"
#include "output/raw_data_file.h"
#include "session/session.h"
#include "texts/message_catalogue.h"

namespace {

using namespace varnix;

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

const char kUsage[] =
    "usage: varnix-batch [options] RAWFILE\n"
    "       varnix-batch --columns X,Y [table options] [options] TABLEFILE\n"
    "  -n, --intervals N   number of intervals per quantity (4 .. 150, default 32)\n"
    "  --lang en|cs        language of messages and headings (default en)\n"
    "  --all-classes       one-dimensional tables list every class\n"
    "  --dis1 FILE         write the histogram of quantity 1 as a .dis file\n"
    "  --dis2 FILE         write the histogram of quantity 2 as a .dis file\n"
    "  --dis2d FILE        write the two-dimensional histogram as a .dis file\n"
    "  --correlation       print the correlation table as CSV\n"
    "  --sweep FILE        write the sweep over N = 4 .. 150 as CSV (\"-\": standard output)\n"
    "  --dependence FILE   write the tests of dependence as CSV (\"-\": standard output)\n"
    "  --bins FILE         write the bin counts of the usual rules as CSV (\"-\": standard "
    "output)\n"
    "  --advice FILE       write the criteria for N and the dependence at each N as CSV (\"-\": "
    "standard output)\n"
    "  --save-raw FILE     write the pairs as a raw data file\n"
    "  --report FILE       write the report of the analysis as PDF (HTML for .html/.htm)\n"
    "table options (TABLEFILE: .xlsx or .ods workbook, else delimited text):\n"
    "  --columns X,Y       the two columns: header texts or 1-based numbers\n"
    "  --sheet NAME|NUMBER the workbook's sheet (default the first)\n"
    "  --delimiter comma|semicolon|tab|space, --decimal point|comma,\n"
    "  --header yes|no     the text's format (each detected when not given)\n"
    "  --head K            the first K usable rows\n"
    "  --sample K          a random sample of K usable rows (--seed S, default 1)\n"
    "  -h, --help          this text\n"
    "  --version           the version of the program file\n";

void print(FILE* stream, const QString& text) {
  const QByteArray bytes = text.toUtf8();
  std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
}

// Standard output was closed when the program started (its descriptor now
// holds /dev/null, so that no file the program opens takes its place).
bool standardOutputClosed = false;

// A closed standard descriptor is taken by /dev/null: a file opened later must
// not become standard output or standard error by accident.
void holdStandardDescriptors() {
  for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (fcntl(fd, F_GETFD) != -1) continue;
    if (fd == STDOUT_FILENO) standardOutputClosed = true;
    const int held = open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    if (held >= 0 && held != fd) {
      dup2(held, fd);
      close(held);
    }
  }
}

// Writes the text to standard output and flushes it; false when it did not
// all arrive (closed, full, a broken pipe).
bool printToStandardOutput(const QString& text) {
  if (standardOutputClosed) return false;
  print(stdout, text);
  return std::fflush(stdout) == 0 && !std::ferror(stdout);
}

// Shortest text that reads back as the same double; "nan" for NaN.
QString number(double value) {
  if (std::isnan(value)) return QStringLiteral("nan");
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return QString::fromLatin1(buffer, result.ptr - buffer);
}

int fail(const CoreFailure& failure) {
  QString text = failure.text();
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
  print(stderr, text + u'\n');
  return kExitFailure;
}

int usageError(const QString& why) {
  print(stderr, QStringLiteral("varnix-batch: ") + why + u'\n');
  std::fputs(kUsage, stderr);
  return kExitUsage;
}

// `imported`: the row counts of a table input; `advice`: the choice of N
// written to a file.
QString summary(const DataModel& model, const std::optional<ImportCount>& imported,
                const NChoice* advice) {
  QString out;
  out += QStringLiteral("quantity1: ") + model.Nadpis[1].trimmed() + u'\n';
  out += QStringLiteral("quantity2: ") + model.Nadpis[2].trimmed() + u'\n';
  out += QStringLiteral("pairs: ") + QString::number(model.PocetPrvku) + u'\n';
  if (imported) {
    out += QStringLiteral("source_rows: ") + QString::number(imported->sourceRows) + u'\n';
    out += QStringLiteral("skipped_rows: ") + QString::number(imported->skippedRows) + u'\n';
  }
  out += QStringLiteral("intervals: ") + QString::number(model.TridaN) + u'\n';
  for (int c = 1; c <= 2; ++c) {
    const QString key = QStringLiteral("quantity%1_").arg(c);
    out += key + QStringLiteral("min: ") + number(model.MinMax[1][c]) + u'\n';
    out += key + QStringLiteral("max: ") + number(model.MinMax[2][c]) + u'\n';
    out += key + QStringLiteral("width: ") + number(model.MinMax[3][c]) + u'\n';
  }
  if (advice) {
    // 0: no N has the criterion defined (a constant quantity has no cross-validated risk).
    auto suggested = [](int N) { return N > 0 ? QString::number(N) : QStringLiteral("nan"); };
    out += QStringLiteral("suggested_N_cv: ") + suggested(advice->suggestedByCv) + u'\n';
    out += QStringLiteral("suggested_N_knuth: ") + suggested(advice->suggestedByKnuth) + u'\n';
  }
  return out;
}

QString coefficient(const CoefficientRow& row, double value) {
  return row.overflow ? QStringLiteral("overflow") : number(value);
}

QString correlationCsv(Session& session, bool allClasses) {
  const CorrelationTable table = session.correlationTable(!allClasses, true);
  QString out = QStringLiteral("sample,pearson,spearman,index\n");
  const char* names[] = {nullptr, "raw", "dependent", "independent"};
  for (int r = 1; r <= 3; ++r) {
    const CoefficientRow& row = table.rows.row[r];
    out += QLatin1String(names[r]) + u',' + coefficient(row, row.pearson) + u',' +
           coefficient(row, row.spearman) + u',';
    if (r == 2) out += number(table.dependentIndex);
    if (r == 3) out += number(table.independentIndex);
    out += u'\n';
  }
  return out;
}

QString sweepCsv(Session& session, bool allClasses) {
  QString out = QStringLiteral(
      "N,pearson,spearman,occupied,index_dependent,listed_independent,index_independent\n");
  for (const SweepRow& row : session.sweep(!allClasses)) {
    const CoefficientSweepRow& c = row.coefficients;
    const IndexSweepRow& i = row.indices;
    out += QString::number(c.N) + u',' + number(c.pearson) + u',' + number(c.spearman) + u',' +
           QString::number(i.K1) + u',' + number(i.dependentIndex) + u',' + QString::number(i.K2) +
           u',' + number(i.independentIndex) + u'\n';
  }
  return out;
}

// The files the options name, in the order of the options: the .dis files,
// then the CSV files that are not standard output ("-" may take several).
std::vector<NamedOutput> outputFilesOf(const QCommandLineParser& parser,
                                       std::initializer_list<const QCommandLineOption*> dis,
                                       std::initializer_list<const QCommandLineOption*> csv) {
  std::vector<NamedOutput> outputs;
  auto add = [&](const QCommandLineOption& option, bool standardOutputAllowed) {
    if (!parser.isSet(option)) return;
    const QString path = parser.value(option);
    if (standardOutputAllowed && path == QLatin1String("-")) return;
    outputs.push_back({QStringLiteral("--") + option.names().front(), path});
  };
  for (const QCommandLineOption* option : dis) add(*option, false);
  for (const QCommandLineOption* option : csv) add(*option, true);
  return outputs;
}

int failedStandardOutput() {
  return fail(CoreFailure::plain(msg::kWriteError, {QStringLiteral("-")})
                  .because(msg::kReasonStandardOutput));
}

struct Options {
  QCommandLineOption intervals{{"n", "intervals"}, "intervals", "N", "32"};
  QCommandLineOption lang{"lang", "language", "LANG", "en"};
  QCommandLineOption allClasses{"all-classes", "all classes"};
  QCommandLineOption dis1{"dis1", "dis1", "FILE"};
  QCommandLineOption dis2{"dis2", "dis2", "FILE"};
  QCommandLineOption dis2d{"dis2d", "dis2d", "FILE"};
  QCommandLineOption correlation{"correlation", "correlation"};
  QCommandLineOption sweep{"sweep", "sweep", "FILE"};
  QCommandLineOption dependence{"dependence", "dependence", "FILE"};
  QCommandLineOption bins{"bins", "bins", "FILE"};
  QCommandLineOption advice{"advice", "advice", "FILE"};
  QCommandLineOption saveRaw{"save-raw", "save raw", "FILE"};
  QCommandLineOption report{"report", "report", "FILE"};
  QCommandLineOption columns{"columns", "columns", "X,Y"};
  QCommandLineOption sheet{"sheet", "sheet", "SHEET"};
  QCommandLineOption delimiter{"delimiter", "delimiter", "D"};
  QCommandLineOption decimal{"decimal", "decimal", "D"};
  QCommandLineOption header{"header", "header", "YESNO"};
  QCommandLineOption head{"head", "head", "K"};
  QCommandLineOption sample{"sample", "sample", "K"};
  QCommandLineOption seed{"seed", "seed", "S"};
  QCommandLineOption help{{"h", "help"}, "help"};
  QCommandLineOption version{"version", "version"};

  void addTo(QCommandLineParser& parser) const {
    parser.addOptions({intervals,   lang,    allClasses, dis1,      dis2,    dis2d,
                       correlation, sweep,   dependence, bins,      advice,  saveRaw,
                       report,      columns, sheet,      delimiter, decimal, header,
                       head,        sample,  seed,       help,      version});
  }
  TableInputOptions table(const QCommandLineParser& parser) const {
    return {parser.value(columns), parser.value(sheet),  parser.value(delimiter),
            parser.value(decimal), parser.value(header), parser.value(head),
            parser.value(sample),  parser.value(seed)};
  }
  bool tableOnly(const QCommandLineParser& parser) const {
    for (const QCommandLineOption* o :
         {&sheet, &delimiter, &decimal, &header, &head, &sample, &seed})
      if (parser.isSet(*o)) return true;
    return false;
  }
};

// Opens the input as a raw data file or (--columns) as a table; the exit
// status when that fails. `imported` gets the table's row counts.
std::optional<int> openInput(Session& session, const QCommandLineParser& parser,
                             const Options& options, std::optional<ImportCount>& imported) {
  const QString input = parser.positionalArguments().front();
  const int N = intervalCountOf(parser.value(options.intervals));
  if (!parser.isSet(options.columns)) {
    // Pipes and devices too: process substitution, "<(...)", is read like a file.
    const OpenOutcome opened = session.open(input, N, RawDataSources::PipesAndDevicesToo);
    if (opened.failure) return fail(*opened.failure);
    return std::nullopt;
  }
  TableInputResult read = readTableInput(input, options.table(parser));
  if (auto* problem = std::get_if<UsageProblem>(&read)) return usageError(problem->text);
  if (auto* failure = std::get_if<CoreFailure>(&read)) return fail(*failure);
  auto& table = std::get<TableInput>(read);
  print(stderr, skippedRowsReport(table.count));
  imported = table.count;
  session.open(table.data, N);
  return std::nullopt;
}

// Checks the options that need no input; the exit status when they are wrong.
std::optional<int> checkUsage(const QCommandLineParser& parser, const Options& options) {
  const QString language = parser.value(options.lang);
  if (language != QLatin1String("en") && language != QLatin1String("cs"))
    return usageError(QStringLiteral("--lang takes en or cs"));
  if (parser.positionalArguments().size() != 1)
    return usageError(QStringLiteral("one raw data file expected"));
  if (parser.isSet(options.columns)) {
    if (auto problem = checkTableOptions(options.table(parser))) return usageError(problem->text);
  } else if (options.tableOnly(parser)) {
    return usageError(QStringLiteral("the table options go with --columns"));
  }
  const std::vector<NamedOutput> outputs = outputFilesOf(
      parser, {&options.dis1, &options.dis2, &options.dis2d, &options.saveRaw, &options.report},
      {&options.sweep, &options.dependence, &options.bins, &options.advice});
  if (auto refused = refusedOutputs(parser.positionalArguments().front(), outputs))
    return usageError(*refused);
  return std::nullopt;
}

// The application object: with graphics from the report module when the
// arguments ask for a report (nothing when the module cannot be loaded, which
// is then said), else Qt Core's own.
std::unique_ptr<QCoreApplication> makeApplication(int& argc, char** argv,
                                                  std::optional<ReportModule>& reportModule) {
  if (!asksForReport(argc, argv)) return std::make_unique<QCoreApplication>(argc, argv);
  reportModule = loadReportModule();
  if (!reportModule->writeReport) {
    print(stderr, QStringLiteral("varnix-batch: ") + reportModule->failure + u'\n');
    return nullptr;
  }
  return std::unique_ptr<QCoreApplication>(reportModule->makeApplication(&argc, argv));
}

// Writes the report of the pairs through the module; the exit status when it
// could not.
std::optional<int> writeReportFile(const std::optional<ReportModule>& reportModule,
                                   const RawData& pairs, int N, bool czech, const QString& input,
                                   const QString& path) {
  QString failure;
  const QByteArray raw = rawDataFileBytes(pairs);
  const QString source = QFileInfo(input).fileName();
  if (reportModule && reportModule->writeReport(&raw, N, czech, &source, &path, &failure))
    return std::nullopt;
  print(stderr, failure + u'\n');
  return kExitFailure;
}

}  // namespace

int main(int argc, char* argv[]) {
  holdStandardDescriptors();
  // A report needs graphics, which only the report module brings.
  std::optional<ReportModule> reportModule;
  const std::unique_ptr<QCoreApplication> application = makeApplication(argc, argv, reportModule);
  if (!application) return kExitFailure;
  QCoreApplication::setApplicationName(QStringLiteral("varnix-batch"));

  QCommandLineParser parser;
  const Options options;
  options.addTo(parser);
  if (!parser.parse(QCoreApplication::arguments())) return usageError(parser.errorText());
  if (parser.isSet(options.help))
    return printToStandardOutput(QString::fromLatin1(kUsage)) ? 0 : failedStandardOutput();
  if (parser.isSet(options.version)) {
    const QString text = QStringLiteral("varnix-batch ") +
                         numerva::Verze(QCoreApplication::applicationFilePath()) + u'\n';
    return printToStandardOutput(text) ? 0 : failedStandardOutput();
  }
  NastavCestinu(parser.value(options.lang) == QLatin1String("cs"));
  if (auto status = checkUsage(parser, options)) return *status;

  // Zero from the start without being cleared: the pages of the large
  // arrays that a run never uses are never touched.
  static constinit DataModel zeroModel;
  Session session(zeroModel);
  std::optional<ImportCount> imported;
  if (auto status = openInput(session, parser, options, imported)) return *status;
  const RawData pairs = session.rawData();
  session.compute();

  // Every output is computed first; the files are written only when all of
  // them are ready (and replaced only once all are written), standard output
  // last.
  std::vector<OutputFile> files;
  const struct {
    const QCommandLineOption& option;
    int quantity;  // 0: both
  } disFiles[] = {{options.dis1, 1}, {options.dis2, 2}, {options.dis2d, 0}};
  for (const auto& dis : disFiles) {
    if (parser.isSet(dis.option))
      files.push_back({parser.value(dis.option), session.disFile(dis.quantity)});
  }
  if (parser.isSet(options.saveRaw))
    files.push_back({parser.value(options.saveRaw), rawDataFileBytes(pairs)});
  auto toStdout = [&](const QCommandLineOption& option) {
    return parser.isSet(option) && parser.value(option) == "-";
  };
  std::optional<NChoice> advice;
  if (parser.isSet(options.advice)) advice = session.nChoice();
  QString out;
  if (!parser.isSet(options.correlation) && !toStdout(options.sweep) &&
      !toStdout(options.dependence) && !toStdout(options.bins) && !toStdout(options.advice))
    out += summary(session.model(), imported, advice ? &*advice : nullptr);
  if (parser.isSet(options.correlation))
    out += correlationCsv(session, parser.isSet(options.allClasses));
  // The sweep, the tests of dependence, the bin rules and the choice of N,
  // each to its file or to standard output.
  const struct {
    const QCommandLineOption& option;
    QString csv;
  } csvOutputs[] = {
      {options.sweep, parser.isSet(options.sweep)
                          ? sweepCsv(session, parser.isSet(options.allClasses))
                          : QString()},
      {options.dependence,
       parser.isSet(options.dependence) ? dependenceCsv(session, number) : QString()},
      {options.bins, parser.isSet(options.bins) ? binsCsv(session, number) : QString()},
      {options.advice, advice ? adviceCsv(*advice, number) : QString()}};
  for (const auto& output : csvOutputs) {
    if (!parser.isSet(output.option)) continue;
    if (toStdout(output.option))
      out += output.csv;
    else
      files.push_back({parser.value(output.option), output.csv.toUtf8()});
  }
  if (parser.isSet(options.report))
    if (auto status =
            writeReportFile(reportModule, pairs, session.computedN(),
                            parser.value(options.lang) == QLatin1String("cs"),
                            parser.positionalArguments().front(), parser.value(options.report)))
      return *status;
  if (auto failure = writeFiles(files)) return fail(*failure);
  return printToStandardOutput(out) ? 0 : failedStandardOutput();
}
