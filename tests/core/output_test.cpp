// Distribution files: exact bytes and safe writing.
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include "core_fixture.h"
#include "output/dis_writer.h"
#include "texts/message_catalogue.h"

namespace {

using namespace varnix;

QByteArray golden(const char* name) {
  QFile file(QStringLiteral(VARNIX_GOLDEN_DIR "/") + name);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing golden file");
}

// Quantity 1 between -12.5 and -0.75, quantity 2 between 0 and 3; N = 4.
std::unique_ptr<DataModel> smallSet() {
  return coretest::computed({{-12.5, 0}, {-0.75, 3}, {-6, 1}, {-6.5, 1.5}, {-1, 3}}, 4,
                            "Tlak Teplota");
}

TEST(DistributionFiles, OneDimensionalBytes) {
  auto model = smallSet();
  ASSERT_TRUE(model);
  EXPECT_EQ(disFile1D(*model, 1), golden("small_1d_q1.dis"));
  EXPECT_EQ(disFile1D(*model, 2), golden("small_1d_q2.dis"));
}

TEST(DistributionFiles, TwoDimensionalBytes) {
  auto model = smallSet();
  ASSERT_TRUE(model);
  EXPECT_EQ(disFile2D(*model), golden("small_2d.dis"));
}

TEST(DistributionFiles, CountsAddUpAndEveryCellIsWritten) {
  std::vector<std::pair<double, double>> pairs;
  for (int k = 0; k < 500; ++k) pairs.emplace_back(k % 37, (k * 7) % 101);
  auto model = coretest::computed(pairs, 150);
  ASSERT_TRUE(model);
  const QList<QByteArray> lines = disFile2D(*model).split('\n');
  // 14 heading lines, 22500 counts, and nothing after the last CR LF.
  ASSERT_EQ(lines.size(), 14 + 22500 + 1);
  EXPECT_EQ(lines[10], "Bins=22500\r");
  EXPECT_EQ(lines[11], "Total=500\r");
  long long sum = 0;
  for (int i = 14; i < 14 + 22500; ++i) sum += lines[i].trimmed().toLongLong();
  EXPECT_EQ(sum, 500);
  EXPECT_TRUE(lines.back().isEmpty());
}

TEST(DistributionFiles, BoundsKeepAPointAndNoBlank) {
  EXPECT_EQ(disBound(0.5), "0.50000");
  EXPECT_EQ(disBound(-3.25), "-3.25000");
  EXPECT_EQ(disBound(12.345678), "12.34568");
  EXPECT_EQ(disBound(0), "0.00000");
}

TEST(DistributionFiles, WriteReplacesOnlyWhenComplete) {
  QTemporaryDir dir;
  const QString path = dir.filePath("Histogram1D.dis");
  QFile old(path);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("old contents");
  old.close();
  EXPECT_FALSE(writeDisFile(path, "new contents\r\n"));
  QFile written(path);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_EQ(written.readAll(), "new contents\r\n");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);  // no temporary file left
}

TEST(DistributionFiles, WriteErrorNamesTheFile) {
  NastavCestinu(false);
  QTemporaryDir dir;
  const QString path = dir.filePath("no/such/folder/Histogram2D.dis");
  const auto failure = writeDisFile(path, "x");
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->text(), "Write error ! File Histogram2D.dis");
  EXPECT_FALSE(QFile::exists(path));
}

}  // namespace
