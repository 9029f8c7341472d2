// Reader of raw data files: a title line with the names of the two quantities,
// then up to 10000 lines with one pair of values each.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QIODevice>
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

// No line of a valid file is longer (in characters); a longer line is refused
// as a row error (message 160, which names this limit) instead of being split up.
inline constexpr qsizetype kMaxLineLength = 4096;
// The most bytes such a line can have: its characters of up to 4 bytes (UTF-8)
// and the CR of a CR LF line end. The title line can have a byte order mark more.
inline constexpr qsizetype kMaxLineBytes = kMaxLineLength * 4 + 1;
// Texts from the file that a message quotes are cut to this many characters
// and "…".
inline constexpr qsizetype kQuotedLength = 40;
// The reader takes at most this many bytes: a byte order mark and the title
// and 10001 data lines of kMaxLineLength characters of up to 4 bytes (UTF-8)
// with CR LF, one line more than any file within the limits can hold.
inline constexpr qint64 kMaxRawDataBytes = 3 + (kMaxPrvku + 2) * (kMaxLineLength * 4 + 2);

// What a path given to the reader may name. The window reads regular files
// only: opening a FIFO would wait for a writer and freeze it. varnix-batch
// also reads pipes (process substitution, "<(...)") and devices.
enum class RawDataSources { RegularFilesOnly, PipesAndDevicesToo };

// Reads and checks a whole file. Failures: message 112 (cannot be opened, with
// the reason when the file exists: a directory, not a regular file when only
// those are accepted (checked before opening), cannot be read), row errors
// (126, 115 or 160 with the row; with the reason when the line holds a lone CR),
// message 9 (a name that reads as a number or holds an invisible character),
// message 128 (more than 10000 pairs), message 116 (a range too wide).
RawDataResult readRawDataFile(const QString& path,
                              RawDataSources sources = RawDataSources::RegularFilesOnly);
// The same from an open device; `unreadable` when reading fails. The device is
// read chunk by chunk and reading stops early: at a line with more than
// kMaxLineBytes bytes (refused as too long unless a line before it fails) and
// at the line end after the last line a valid file can hold (too many pairs).
// A device with more than `byteCap` bytes is refused, never read in part.
RawDataResult readRawData(QIODevice& device, const CoreFailure& unreadable,
                          qint64 byteCap = kMaxRawDataBytes);
RawDataResult parseRawData(const QByteArray& bytes);

// Makes a read file the program's data set: names, pairs, minima, maxima, the
// interval count and its class widths, and last the number of pairs.
void commitRawData(DataModel& model, const RawData& data, int intervalCount);

// The name test: true when the name (with its trailing blank) begins, after an
// optional sign, with a number that has a non-zero digit ("12a", "-3", ".5").
bool Testuj(const QString& name);
// A character that no name may hold unless it is the blank: control
// characters (NUL, CR, ...), invisible format characters and every space
// (the blank among them).
bool invisibleInName(QChar c);

// Reads one data token as a decimal number ("1,5" and "1.5" alike), the same
// way in every locale; nothing when it is not a finite decimal number.
std::optional<double> readDecimal(QStringView token);

}  // namespace varnix
