// The report: one document of the current data set and its computed N, as a
// PDF of A4 pages or a self-contained HTML file, in the interface language.
// Its charts are drawn by the code that draws them in the window, as vector
// graphics; its texts are real text.
#pragma once

#include <QtCore/QString>

#include <optional>
#include <vector>

#include "correlation/dependence.h"
#include "correlation/sweep.h"
#include "data/joint_map_data.h"
#include "texts/failure.h"

namespace varnix {

class Session;

// What the window shows that the report follows.
struct ReportChoices {
  bool czech = false;
  // The data file, or the import source as the window's caption names it.
  QString source;
  // The two-dimensional histogram: the joint map with the content and scale
  // the user chose, and the towers too when they are chosen (as seen: the
  // viewpoint's turn and tilt in degrees).
  MapContent mapContent = MapContent::Dependent;
  bool logarithmicMap = false;
  bool dependentView = true;
  bool towers = false;
  // The tower view's camera (TowerView::camera()): the starting viewpoint
  // unless the user turned it.
  float towerTurn = -35;
  float towerTilt = 28;
  float towerZoom = 1;
  bool towerMarks = false;
  // How the tables list their classes ("Probability>0" of pages 2 and 3),
  // which the correlation table follows.
  bool onlyNonZero1D = true;
  bool onlyNonZero2D = true;
  // The Monte Carlo p of χ² that page 6 shows, when the window has it; when
  // the page would show one and none is given, the report computes it.
  std::optional<MonteCarloChi2> monteCarlo;
  // The sweeps over N, when they were run.
  std::optional<std::vector<CoefficientSweepRow>> coefficientSweep;
  std::optional<std::vector<IndexSweepRow>> indexSweep;
};

// True for a path the report writes as HTML (".html" or ".htm", any case);
// any other is written as PDF.
bool reportIsHtml(const QString& path);

// The report of the session's data set at the N last computed, as bytes.
// Needs a QApplication (the charts are widgets' drawings).
QByteArray reportBytes(Session& session, const ReportChoices& choices, bool html);

// Writes the report all or nothing: a failure names the file and the reason
// and leaves any file of that name as it was.
std::optional<CoreFailure> writeReport(Session& session, const ReportChoices& choices,
                                       const QString& path);

}  // namespace varnix
