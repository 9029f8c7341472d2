// Reader of raw data files: a title line with the names of the two quantities,
// then up to 10000 lines with one pair of values each.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <array>
#include <optional>
#include <vector>

#include "data/data_model.h"
#include "texts/failure.h"

namespace varnix {

// A raw data file as read, before it becomes the program's data set.
struct RawData {
  QString Nadpis[3];  // [1], [2]: the names, each followed by one blank
  std::vector<std::array<double, 2>> pairs;
  double min[2] = {};
  double max[2] = {};
};

struct RawDataResult {
  std::optional<RawData> data;
  std::optional<CoreFailure> failure;  // set exactly when data is not
};

// Reads and checks a whole file. Failures: message 112 (cannot be opened), row
// errors (126 or 115 with the row), message 9 (a name that reads as a number),
// message 128 (more than 10000 pairs), message 116 (a range too wide).
RawDataResult readRawDataFile(const QString& path);
RawDataResult parseRawData(const QByteArray& bytes);

// Makes a read file the program's data set: names, pairs, minima, maxima, the
// interval count and its class widths, and last the number of pairs.
void commitRawData(DataModel& model, const RawData& data, int intervalCount);

// The name test: true when the name (with its trailing blank) begins, after an
// optional sign, with a number that has a non-zero digit ("12a", "-3", ".5").
bool Testuj(const QString& name);

// Reads one data token as a decimal number ("1,5" and "1.5" alike); nothing
// when it is not a finite decimal number.
std::optional<double> readDecimal(QString token);

}  // namespace varnix
