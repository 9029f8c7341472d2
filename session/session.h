// One working session of the program: the data set, the histograms of the
// chosen interval count and the state of the user's work, with every command
// as a function that returns its result or its failure. The window and
// varnix-batch both drive a session; neither computes on its own.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "correlation/bin_rules.h"
#include "correlation/correlation.h"
#include "correlation/dependence.h"
#include "correlation/n_choice.h"
#include "correlation/sweep.h"
#include "data/data_model.h"
#include "data/raw_data_reader.h"
#include "texts/failure.h"

namespace varnix {

// Where the user's work stands.
enum class SessionState {
  NoData,           // nothing opened yet
  Loading,          // a file was opened and could not be read: no data set
  DataLoaded,       // a data set, no histograms yet
  ResultsShown,     // histograms computed for the interval count shown
  IntervalChanged,  // the interval count changed since the data set was loaded or computed
  Sweeping,         // a sweep over N runs
};

// What a state allows: the window enables and shows its commands and views
// from these, the same way for every state.
struct StateRules {
  bool computeEnabled = false;         // the compute command
  bool resultViewsShown = false;       // the histogram tables and charts
  bool resultCommandsEnabled = false;  // save, correlation, sweeps, printout
  bool rawDataShown = false;           // the raw pairs and their ranges
  bool dependenceShown = false;        // the Dependence page's tables
};
// `computed`: histograms have been computed for the data set (at some N).
StateRules rulesOf(SessionState state, bool computed);

// What an open command did: `started` when the old data set was given up (the
// file exists); `failure` when the new one could not be read.
struct OpenOutcome {
  bool started = false;
  std::optional<CoreFailure> failure;
};

class Session {
 public:
  Session();
  // A session over storage of the caller's (varnix-batch keeps its data set in
  // zero-initialised static storage, so pages it never uses are never touched).
  explicit Session(DataModel& storage);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  SessionState state() const { return state_; }
  StateRules rules() const { return rulesOf(state_, model_->computedN > 0); }
  const DataModel& model() const { return *model_; }
  // The views read the data set in place; they change only what they record.
  DataModel& model() { return *model_; }

  // Opens a raw data file with `intervalCount` intervals. A file that does not
  // exist, a directory and (with regular files only) anything else that is no
  // regular file change nothing; any other failure leaves no data set (Loading).
  OpenOutcome open(const QString& path, int intervalCount,
                   RawDataSources sources = RawDataSources::RegularFilesOnly);
  // Takes pairs read elsewhere as the data set.
  void open(const RawData& data, int intervalCount);
  // The data set's names and pairs as a raw data file holds them (nothing
  // when no data set is loaded).
  RawData rawData() const;

  // A new interval count: the histograms of the last one stay until the next
  // computation.
  void setIntervalCount(int N);
  int intervalCount() const { return model_->TridaN; }
  // N of the histograms computed last (0 before the first computation).
  int computedN() const { return model_->computedN; }

  // Computes the histograms for the interval count.
  void compute();

  // The correlation table of the histograms last computed, at their N also
  // when another N is shown now; `onlyNonZero2D` is how the independent
  // two-dimensional table lists its cells.
  CorrelationTable correlationTable(bool onlyNonZero1D, bool onlyNonZero2D);

  // The sweep over N = 4 .. 150, both kinds of row for each N. After each N
  // `afterStep` is called; returning false stops the sweep. Afterwards the
  // interval count of before is restored and its histograms are computed.
  using SweepStep = std::function<bool(const SweepRow&)>;
  std::vector<SweepRow> sweep(bool onlyNonZero1D, const SweepStep& afterStep = {});
  // The same sweep, seen as the coefficient graph or the index graph sees it.
  std::vector<CoefficientSweepRow> coefficientSweep(
      const std::function<bool(const CoefficientSweepRow&)>& afterStep = {});
  std::vector<IndexSweepRow> indexSweep(
      bool onlyNonZero1D, const std::function<bool(const IndexSweepRow&)>& afterStep = {});

  // The tests of dependence and the bin counts of the usual rules.
  Dependence dependence() const;
  // The Monte Carlo p-value of chi-squared for the histograms last computed
  // (10000 tables, fixed seed); `progress(done, total)` as chi2MonteCarlo
  // calls it, false stops.
  MonteCarloChi2 chi2MonteCarlo(const std::function<bool(int, int)>& progress = {}) const;
  // Which N: the criteria and the dependence for every N = 4 .. 150 (the
  // model's N is not changed).
  NChoice nChoice() const;
  std::vector<BinRuleRow> binRules() const;

  // The ".dis" file of quantity 1 or 2, or (0) of the two-dimensional histogram.
  QByteArray disFile(int quantity) const;
  std::optional<CoreFailure> saveDisFile(const QString& path, int quantity) const;

 private:
  std::unique_ptr<DataModel> owned_;
  DataModel* model_;
  SessionState state_ = SessionState::NoData;
};

}  // namespace varnix
