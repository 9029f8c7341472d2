/*
 * Builds the text of the .dis distribution files from the data model and writes them to disk.
 * Lines collects each line as Windows-1250 bytes followed by CR LF. addHeader writes the shared
 * [Description] block and opens [Parameters]. disFile1D and disFile2D then add the bounds from
 * disBounds, the bin count, the total and one rounded frequency per bin. Writing goes through
 * writeFiles, which passes every file to writeFilesSafely and turns the first failure into a
 * message naming that file.
 */
#include "output/dis_writer.h"

#include <QtCore/QFileInfo>

#include <cmath>

#include "data/histogram.h"
#include "data/table_format.h"
#include "data/text_codec.h"
#include "output/write_failure.h"
#include "texts/message_catalogue.h"

namespace varnix {
namespace {

class Lines {
 public:
  void add(const QString& line) {
    bytes_ += toWindows1250(line);
    bytes_ += "\r\n";
  }
  QByteArray take() { return std::move(bytes_); }

 private:
  QByteArray bytes_;
};

void addHeader(Lines& out, const QString& identification, const char* type) {
  out.add(QStringLiteral("[Description]"));
  out.add(QStringLiteral("Identification=  ") + identification);
  out.add(QString::fromLatin1(type));
  out.add(QStringLiteral("Form=Frequency"));
  out.add(QString());
  out.add(QStringLiteral("[Parameters]"));
}

}  // namespace

QString disBound(double value) {
  return StrNaCarku4(value).remove(u' ');
}

DisBounds disBounds(double min, double max, int classes) {
  DisBounds bounds{disBound(min), disBound(max)};
  // How far the five decimals may move a bound: a thousandth of a class, or of
  // the value itself when all values are equal.
  const double width = classes > 0 ? (max - min) / classes : 0;
  // Example: min 0.000003, max 0.0001 and 10 classes give a width of 9.7e-6 and a tolerance of
  // 9.7e-9. Five decimals move min by 3e-6, far beyond that, so both bounds switch form.
  const auto moved = [&](double value, const QString& text) {
    // With no width (equal values or no classes) the tolerance comes from the value itself; for a
    // value of 0 it is 0, so any change counts.
    const double tolerance = (width > 0 ? width : std::fabs(value)) / 1000;
    return std::fabs(text.toDouble() - value) > tolerance;
  };
  // Both bounds switch together, so a file never mixes the two forms.
  if (moved(min, bounds.min) || moved(max, bounds.max)) {
    // The form the files use for values too large for five decimals.
    bounds.min = generalForm(min, kExponentDigits);
    bounds.max = generalForm(max, kExponentDigits);
  }
  return bounds;
}

QByteArray disFile1D(const DataModel& model, int k) {
  Lines out;
  addHeader(out, model.Nadpis[k] + u'p', "Type=Discrete");
  const DisBounds bounds = disBounds(model.MinMax[1][k], model.MinMax[2][k], model.TridaN);
  out.add(QStringLiteral("Min=") + bounds.min);
  out.add(QStringLiteral("Max=") + bounds.max);
  out.add(QStringLiteral("Bins=") + QString::number(model.TridaN));
  out.add(QStringLiteral("Total=") + QString::number(model.PocetPrvku));
  out.add(QString());
  out.add(QStringLiteral("[Bins]"));
  // The model arrays are indexed from 1 here; each bin is taken from column 2 of JednHist for
  // quantity k.
  for (int i = 1; i <= model.TridaN; ++i)
    out.add(QString::number(roundCount(model.JednHist[k][i][2])));
  return out.take();
}

QByteArray disFile2D(const DataModel& model) {
  Lines out;
  addHeader(out, model.Nadpis[1] + QStringLiteral("p  -  ") + model.Nadpis[2] + u'p',
            "Type=Discrete2D");
  for (int k = 1; k <= 2; ++k) {
    const DisBounds bounds = disBounds(model.MinMax[1][k], model.MinMax[2][k], model.TridaN);
    out.add(QStringLiteral("Min%1=").arg(k) + bounds.min);
    out.add(QStringLiteral("Max%1=").arg(k) + bounds.max);
  }
  // There is one bin per cell of the TridaN by TridaN grid, written from GlobHist[c][3] for c from
  // 1.
  out.add(QStringLiteral("Bins=") + QString::number(model.TridaN * model.TridaN));
  out.add(QStringLiteral("Total=") + QString::number(model.PocetPrvku));
  out.add(QString());
  out.add(QStringLiteral("[Bins]"));
  const int cells = model.TridaN * model.TridaN;
  for (int c = 1; c <= cells; ++c) out.add(QString::number(roundCount(model.GlobHist[c][3])));
  return out.take();
}

bool replaceableTarget(const QString& path) {
  return isReplaceableTarget(path);
}

std::optional<CoreFailure> writeDisFile(const QString& path, const QByteArray& bytes) {
  return writeFiles({{path, bytes}});
}

std::optional<CoreFailure> writeFiles(const std::vector<OutputFile>& files) {
  std::vector<FileToWrite> toWrite;
  toWrite.reserve(files.size());
  for (const OutputFile& file : files) toWrite.push_back({file.path, file.bytes});
  // failedIndex refers to the order of files, because toWrite was filled one for one in that
  // order.
  if (auto failed = writeFilesSafely(toWrite))
    return writeErrorOf(files[failed->failedIndex].path, failed->failure);
  return std::nullopt;
}

}  // namespace varnix
