// The session: the states its commands leave, what each state allows, and that
// its commands give the core's numbers.
#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <cmath>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "data/histogram.h"
#include "session/session.h"
#include "texts/message_catalogue.h"

namespace {

using namespace varnix;

QString writeFile(const QTemporaryDir& dir, const char* name, const QByteArray& bytes) {
  const QString path = dir.filePath(QString::fromLatin1(name));
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write(bytes);
  return path;
}

QByteArray pairsFile(int n) {
  QByteArray text = "X Y\r\n";
  for (int k = 0; k < n; ++k)
    text += QByteArray::number(std::sin(k * 0.7), 'f', 6) + ' ' +
            QByteArray::number(std::sin(k * 0.7) + 0.3 * std::cos(k * 1.9), 'f', 6) + "\r\n";
  return text;
}

const QString kExample = QStringLiteral(VARNIX_EXAMPLES_DIR "/weakly_dependent.txt");

// What every state allows, as the window shows it.
TEST(SessionStates, RulesOfEveryState) {
  struct Case {
    SessionState state;
    bool computed;
    bool compute, views, results, raw, dependence;
  };
  const Case cases[] = {
      {SessionState::NoData, false, false, false, false, false, false},
      {SessionState::Loading, true, false, false, false, false, false},
      {SessionState::DataLoaded, false, true, false, false, true, false},
      {SessionState::ResultsShown, true, true, true, true, true, true},
      {SessionState::IntervalChanged, false, true, false, false, true, false},
      {SessionState::IntervalChanged, true, true, false, true, true, true},
      {SessionState::Sweeping, true, false, false, false, true, true},
  };
  for (const Case& c : cases) {
    const StateRules rules = rulesOf(c.state, c.computed);
    const int state = static_cast<int>(c.state);
    EXPECT_EQ(rules.computeEnabled, c.compute) << state;
    EXPECT_EQ(rules.resultViewsShown, c.views) << state;
    EXPECT_EQ(rules.resultCommandsEnabled, c.results) << state;
    EXPECT_EQ(rules.rawDataShown, c.raw) << state;
    EXPECT_EQ(rules.dependenceShown, c.dependence) << state;
  }
}

// One user's road: each command leaves the state the window then shows.
TEST(SessionStates, CommandsMoveThroughTheStates) {
  QTemporaryDir dir;
  Session session;
  EXPECT_EQ(session.state(), SessionState::NoData);
  session.setIntervalCount(12);
  EXPECT_EQ(session.state(), SessionState::NoData);

  // A file that does not exist changes nothing.
  OpenOutcome outcome = session.open(dir.filePath("missing.txt"), 12);
  EXPECT_FALSE(outcome.started);
  ASSERT_TRUE(outcome.failure);
  EXPECT_EQ(outcome.failure->message, msg::kFileMissing);
  EXPECT_EQ(session.state(), SessionState::NoData);

  outcome = session.open(writeFile(dir, "good.txt", pairsFile(200)), 12);
  EXPECT_TRUE(outcome.started);
  EXPECT_FALSE(outcome.failure);
  EXPECT_EQ(session.state(), SessionState::DataLoaded);
  EXPECT_EQ(session.model().PocetPrvku, 200);
  EXPECT_EQ(session.intervalCount(), 12);
  EXPECT_FALSE(session.rules().resultCommandsEnabled);

  session.setIntervalCount(15);
  EXPECT_EQ(session.state(), SessionState::IntervalChanged);
  EXPECT_FALSE(session.rules().resultCommandsEnabled);
  session.compute();
  EXPECT_EQ(session.state(), SessionState::ResultsShown);
  EXPECT_EQ(session.computedN(), 15);

  // The histograms of N = 15 still serve the result commands.
  session.setIntervalCount(40);
  EXPECT_EQ(session.state(), SessionState::IntervalChanged);
  EXPECT_TRUE(session.rules().resultCommandsEnabled);
  EXPECT_FALSE(session.rules().resultViewsShown);
  EXPECT_EQ(session.computedN(), 15);

  // A file that cannot be read gives up the data set before it.
  outcome = session.open(writeFile(dir, "bad.txt", "X Y\r\n1 2\r\n3 x\r\n"), 40);
  EXPECT_TRUE(outcome.started);
  ASSERT_TRUE(outcome.failure);
  EXPECT_EQ(session.state(), SessionState::Loading);
  EXPECT_FALSE(session.rules().computeEnabled);

  // A new data set has no histograms yet, whatever the one before had.
  session.open(writeFile(dir, "good2.txt", pairsFile(50)), 10);
  EXPECT_EQ(session.state(), SessionState::DataLoaded);
  EXPECT_EQ(session.computedN(), 0);
  session.setIntervalCount(11);
  EXPECT_FALSE(session.rules().resultCommandsEnabled);
}

// The window opens regular files only: a FIFO (which would not open before
// something writes to it) and a device are refused before they are opened and
// change nothing. varnix-batch takes them too.
TEST(SessionStates, TheWindowOpensRegularFilesOnly) {
  NastavCestinu(false);
  QTemporaryDir dir;
  const QString fifo = dir.filePath("fifo.txt");
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString link = dir.filePath("link.txt");
  ASSERT_TRUE(QFile::link(writeFile(dir, "good.txt", pairsFile(20)), link));
  // The writer's open waits for a reader: the one that should take the FIFO,
  // or one that should have refused it (then the test fails instead of hanging).
  std::thread writer([&] {
    const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY);
    if (fd < 0) return;
    const QByteArray text = pairsFile(30);
    [[maybe_unused]] const ssize_t written = ::write(fd, text.constData(), text.size());
    ::close(fd);
  });
  const struct {
    const char* what;
    QString path;
    bool refused;  // by the window; varnix-batch reads them all
    int pairs;     // read by varnix-batch; 0: a row error
  } cases[] = {
      {"a FIFO", fifo, true, 30},
      {"a device", QStringLiteral("/dev/null"), true, 0},
      {"a symbolic link to a regular file", link, false, 20},
  };
  for (const auto& c : cases) {
    Session session;
    EXPECT_FALSE(session.open(kExample, 10).failure);
    const OpenOutcome window = session.open(c.path, 12);
    const bool refused =
        window.failure && window.failure->reasonMessage == msg::kReasonNotRegularFile;
    EXPECT_EQ(refused, c.refused) << c.what;
    if (refused) {
      EXPECT_FALSE(window.started) << c.what;
      EXPECT_EQ(window.failure->text(),
                "File " + c.path + " does  n o t  e x i s t ! ( it is not a regular file )")
          << c.what;
      EXPECT_EQ(session.state(), SessionState::DataLoaded) << c.what;
      EXPECT_EQ(session.intervalCount(), 10) << c.what;
    } else {
      EXPECT_FALSE(window.failure) << c.what;
      // A FIFO the window read has no writer left: another open would wait.
      if (c.path == fifo) continue;
    }
    const OpenOutcome batch = session.open(c.path, 12, RawDataSources::PipesAndDevicesToo);
    EXPECT_TRUE(batch.started) << c.what;
    EXPECT_EQ(!batch.failure, c.pairs > 0) << c.what;
    if (c.pairs > 0) {
      EXPECT_EQ(session.model().PocetPrvku, c.pairs) << c.what;
    }
  }
  writer.join();
}

// The correlation table belongs to the histograms computed last, also after
// the interval count moved on, and leaves the count shown as it was.
TEST(SessionCommands, CorrelationTableAtTheComputedN) {
  Session session;
  ASSERT_FALSE(session.open(kExample, 18).failure);
  session.compute();
  const CorrelationTable atComputed = session.correlationTable(true, true);
  session.setIntervalCount(60);
  const CorrelationTable later = session.correlationTable(true, true);
  EXPECT_EQ(session.intervalCount(), 60);
  EXPECT_EQ(later.rows.row[2].pearsonText(), atComputed.rows.row[2].pearsonText());
  EXPECT_EQ(later.dependentIndexText, atComputed.dependentIndexText);
  EXPECT_EQ(later.independentIndexText, atComputed.independentIndexText);

  // The same numbers as a fresh computation at N = 18.
  Session fresh;
  fresh.open(kExample, 18);
  fresh.compute();
  const CorrelationTable reference = KoreKoef(fresh.model(), true, true);
  EXPECT_EQ(later.rows.row[3].spearmanText(), reference.rows.row[3].spearmanText());
  EXPECT_EQ(later.dependentIndexText, reference.dependentIndexText);
}

// The sweep hands every N to its caller, stops when told to, and leaves the
// interval count of before with its histograms computed.
TEST(SessionCommands, SweepsReportEachNAndStopWhenTold) {
  Session session;
  ASSERT_FALSE(session.open(kExample, 27).failure);
  session.compute();
  session.setIntervalCount(33);
  std::vector<int> seen;
  const auto rows = session.coefficientSweep([&](const CoefficientSweepRow& row) {
    seen.push_back(row.N);
    EXPECT_EQ(session.state(), SessionState::Sweeping);
    return row.N < 9;
  });
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(seen, (std::vector<int>{4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(session.state(), SessionState::ResultsShown);
  EXPECT_EQ(session.intervalCount(), 33);
  EXPECT_EQ(session.computedN(), 33);

  // Both views of the sweep are the rows of the one sweep.
  const std::vector<SweepRow> both = session.sweep(false);
  const std::vector<IndexSweepRow> indices = session.indexSweep(false);
  const std::vector<CoefficientSweepRow> coefficients = session.coefficientSweep();
  ASSERT_EQ(both.size(), 147u);
  ASSERT_EQ(indices.size(), 147u);
  ASSERT_EQ(coefficients.size(), 147u);
  for (std::size_t k = 0; k < both.size(); ++k) {
    EXPECT_EQ(indices[k].K2, both[k].indices.K2);
    EXPECT_EQ(indices[k].independentIndexText, both[k].indices.independentIndexText);
    EXPECT_EQ(coefficients[k].spearmanText, both[k].coefficients.spearmanText);
  }
  // N = 33 again, as a fresh computation gives it.
  Session fresh;
  fresh.open(kExample, 33);
  fresh.compute();
  EXPECT_EQ(session.model().DvojHistRadku, fresh.model().DvojHistRadku);
  EXPECT_EQ(session.disFile(0), fresh.disFile(0));
}

// The choice of N needs only the data set: the same rows before any
// computation, at another N and after one, and the state, the interval count
// and the computed histograms stay as they were.
TEST(SessionCommands, ChoiceOfNFromTheDataSetAlone) {
  Session session;
  ASSERT_FALSE(session.open(kExample, 12).failure);
  const NChoice beforeCompute = session.nChoice();
  EXPECT_EQ(session.state(), SessionState::DataLoaded);
  EXPECT_EQ(session.computedN(), 0);
  session.compute();
  session.setIntervalCount(70);
  const QByteArray computed = session.disFile(0);
  const NChoice afterCompute = session.nChoice();
  EXPECT_EQ(session.state(), SessionState::IntervalChanged);
  EXPECT_EQ(session.intervalCount(), 70);
  EXPECT_EQ(session.computedN(), 12);
  EXPECT_EQ(session.disFile(0), computed);

  ASSERT_EQ(beforeCompute.rows.size(), 147u);
  ASSERT_EQ(afterCompute.rows.size(), 147u);
  for (std::size_t k = 0; k < 147; ++k) {
    EXPECT_EQ(beforeCompute.rows[k].N, static_cast<int>(k) + 4);
    EXPECT_EQ(afterCompute.rows[k].occupied, beforeCompute.rows[k].occupied);
    EXPECT_EQ(afterCompute.rows[k].knuthLogPosterior, beforeCompute.rows[k].knuthLogPosterior);
    EXPECT_EQ(afterCompute.rows[k].table.chi2, beforeCompute.rows[k].table.chi2);
  }
  EXPECT_EQ(afterCompute.suggestedByCv, beforeCompute.suggestedByCv);
  EXPECT_EQ(afterCompute.suggestedByKnuth, beforeCompute.suggestedByKnuth);
  EXPECT_EQ(afterCompute.poorApproximationFrom, beforeCompute.poorApproximationFrom);
}

// The session writes into storage of the caller's when given some.
TEST(SessionCommands, StorageOfTheCaller) {
  auto storage = std::make_unique<DataModel>();
  Session session(*storage);
  ASSERT_FALSE(session.open(kExample, 8).failure);
  session.compute();
  EXPECT_EQ(&session.model(), storage.get());
  EXPECT_EQ(storage->TridaN, 8);
  EXPECT_GT(storage->DvojHistRadku, 0);
  EXPECT_TRUE(session.disFile(1).contains("\r\nType=Discrete\r\n"));
}

}  // namespace
