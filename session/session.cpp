// The session's commands over the computing core, and the state each leaves.
#include "session/session.h"

#include "data/histogram.h"
#include "output/dis_writer.h"
#include "texts/message_catalogue.h"

namespace varnix {

// Every rule starts false, so NoData and Loading enable and show nothing; `computed` matters only
// in IntervalChanged.
StateRules rulesOf(SessionState state, bool computed) {
  StateRules rules;
  switch (state) {
    case SessionState::NoData:
    case SessionState::Loading:
      break;
    case SessionState::DataLoaded:
      rules.computeEnabled = rules.rawDataShown = true;
      break;
    case SessionState::ResultsShown:
      rules.computeEnabled = rules.rawDataShown = true;
      rules.resultViewsShown = rules.resultCommandsEnabled = rules.dependenceShown = true;
      break;
    case SessionState::IntervalChanged:
      // Histograms computed before still serve the correlation table, the
      // sweeps and the printout; only the views of them are hidden.
      rules.computeEnabled = rules.rawDataShown = true;
      rules.resultCommandsEnabled = rules.dependenceShown = computed;
      break;
    case SessionState::Sweeping:
      // During a sweep the compute command and the result commands stay off, while the raw pairs
      // and the Dependence page stay visible.
      rules.rawDataShown = rules.dependenceShown = true;
      break;
  }
  return rules;
}

// model_ points into owned_, so every method works through model_ whichever constructor ran.
Session::Session() : owned_(std::make_unique<DataModel>()), model_(owned_.get()) {
}

// owned_ stays empty here; the session only points at `storage`, which must outlive it.
Session::Session(DataModel& storage) : model_(&storage) {}

OpenOutcome Session::open(const QString& path, int intervalCount, RawDataSources sources) {
  RawDataResult read = readRawDataFile(path, sources);
  OpenOutcome outcome;
  // A missing file returns before `started` is set and before the state is touched, so the current
  // data set and state stay as they were.
  if (read.failure && read.failure->kind == CoreFailure::Kind::Message &&
      read.failure->message == msg::kFileMissing) {
    outcome.failure = read.failure;
    return outcome;
  }
  outcome.started = true;
  if (read.failure) {
    outcome.failure = read.failure;
    // Any other read failure reports the open as started and sets Loading, under which rulesOf
    // enables nothing.
    state_ = SessionState::Loading;
    return outcome;
  }
  open(*read.data, intervalCount);
  return outcome;
}

void Session::open(const RawData& data, int intervalCount) {
  commitRawData(*model_, data, intervalCount);
  // computedN back to 0 tells rules() that no histograms exist for these pairs until compute()
  // runs.
  model_->computedN = 0;
  state_ = SessionState::DataLoaded;
}

RawData Session::rawData() const {
  RawData data;
  // The model's arrays count from 1: pairs 1 .. PocetPrvku, MinMax row 1 the minima and row 2 the
  // maxima, column c + 1 for quantity c.
  if (model_->PocetPrvku == 0) return data;
  for (int k = 1; k <= 2; ++k) data.Nadpis[k] = model_->Nadpis[k];
  data.pairs.reserve(static_cast<std::size_t>(model_->PocetPrvku));
  for (int i = 1; i <= model_->PocetPrvku; ++i)
    data.pairs.push_back({model_->PrvData[i][1], model_->PrvData[i][2]});
  for (int c = 0; c < 2; ++c) {
    data.min[c] = model_->MinMax[1][c + 1];
    data.max[c] = model_->MinMax[2][c + 1];
  }
  return data;
}

void Session::setIntervalCount(int N) {
  varnix::setIntervalCount(*model_, N);
  // Whatever N was shown, its views no longer match the interval count.
  if (state_ == SessionState::DataLoaded || state_ == SessionState::ResultsShown)
    state_ = SessionState::IntervalChanged;
}

void Session::compute() {
  // Whatever state came before, a computation leaves ResultsShown.
  RUN(*model_);
  state_ = SessionState::ResultsShown;
}

CorrelationTable Session::correlationTable(bool onlyNonZero1D, bool onlyNonZero2D) {
  // The histograms keep the N they were computed for until the next
  // computation: the class widths go back to that N while the table is
  // computed.
  const int shownN = model_->TridaN;
  // Example: histograms computed at N = 10 with 20 shown now; the widths go back to 10, KoreKoef
  // runs, and 20 is set again. A computedN below kMinTridaN leaves the shown N as it stands.
  const int N = model_->computedN >= kMinTridaN ? model_->computedN : shownN;
  if (N != shownN) varnix::setIntervalCount(*model_, N);
  CorrelationTable table = KoreKoef(*model_, onlyNonZero1D, onlyNonZero2D);
  if (N != shownN) varnix::setIntervalCount(*model_, shownN);
  return table;
}

std::vector<SweepRow> Session::sweep(bool onlyNonZero1D, const SweepStep& afterStep) {
  // Sweeping holds while the sweep runs, so a callback that reads rules() sees the sweep's rules;
  // ResultsShown follows whether the sweep ran through or afterStep stopped it.
  state_ = SessionState::Sweeping;
  std::vector<SweepRow> rows = fullSweep(*model_, onlyNonZero1D, afterStep);
  state_ = SessionState::ResultsShown;
  return rows;
}

std::vector<CoefficientSweepRow> Session::coefficientSweep(
    const std::function<bool(const CoefficientSweepRow&)>& afterStep) {
  std::vector<CoefficientSweepRow> rows;
  // This sweep always uses onlyNonZero1D true; each full row reaches the caller's callback as its
  // coefficient part only, and the parts are moved out after the sweep returns.
  for (SweepRow& row : sweep(true, [&](const SweepRow& row) {
         // An empty afterStep never stops the sweep.
         return !afterStep || afterStep(row.coefficients);
       }))
    rows.push_back(std::move(row.coefficients));
  return rows;
}

std::vector<IndexSweepRow> Session::indexSweep(
    bool onlyNonZero1D, const std::function<bool(const IndexSweepRow&)>& afterStep) {
  std::vector<IndexSweepRow> rows;
  for (SweepRow& row : sweep(onlyNonZero1D, [&](const SweepRow& row) {
         return !afterStep || afterStep(row.indices);
       }))
    rows.push_back(std::move(row.indices));
  return rows;
}

Dependence Session::dependence() const {
  return dependenceOf(*model_);
}

MonteCarloChi2 Session::chi2MonteCarlo(const std::function<bool(int, int)>& progress) const {
  return chi2MonteCarloOf(*model_, progress);
}

std::vector<BinRuleRow> Session::binRules() const {
  return binRuleTable(*model_);
}

QByteArray Session::disFile(int quantity) const {
  // Quantity 0 selects the two-dimensional file; any other value goes to disFile1D as the
  // quantity.
  return quantity == 0 ? disFile2D(*model_) : disFile1D(*model_, quantity);
}

std::optional<CoreFailure> Session::saveDisFile(const QString& path, int quantity) const {
  return writeDisFile(path, disFile(quantity));
}

NChoice Session::nChoice() const {
  return varnix::nChoice(*model_);
}

}  // namespace varnix
