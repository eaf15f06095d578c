#pragma once
// The builder engine: runs a panel description against the UI layer's facade.
#include <deque>
#include <string>
#include <vector>

#include "qxm/builder/facade.h"
#include "qxm/builder/profiles.h"
#include "qxm/builder/spec.h"

namespace qxm::builder {

// Builds the panel: returns its handle, or the result of the first tested call that
// failed (the panel and the controls made so far stay; globals of controls never created
// keep their values; a held picture is released). A description that fails validate()
// makes no call and returns UIEGeneral.
int buildPanel(const PanelSpec &spec, int parent, const CallbackTable &callbacks, Facade &ui = uiFacade());

namespace detail {
// One call of a control's build, worked out ahead: a code of its kind's order and its value;
// for an attribute (a code of zero and above) also the argument its call sends.
struct PlannedStep {
  int code;
  Value value;
  qxui::AttrValue argument = 0;
};
struct ControlPlan {
  int dataType = -1;
  std::vector<PlannedStep> steps;
};
} // namespace detail

// A description the program keeps for as long as it builds from it, checked once, when it is
// made. It holds its own copies of the description, of everything the description points at
// (frames, tables, graphs, tab pages, the per-panel finish) and of the callback table, and
// lends them out read-only: every build runs exactly what was checked, which a verdict
// remembered by address could not promise (a table freed and another made where it lay). The
// texts are the program's constants, as in every description. A description that was refused
// stays refused: each build of it makes no call and returns UIEGeneral.
class CheckedPanel {
public:
  CheckedPanel(const PanelSpec &spec, const CallbackTable &callbacks);
  // The copies point at each other: the object stays where it was made.
  CheckedPanel(const CheckedPanel &) = delete;
  CheckedPanel &operator=(const CheckedPanel &) = delete;

  const PanelSpec &spec() const { return spec_; }
  const CallbackTable &callbacks() const { return callbacks_; }
  // What validate() found when the description was made; empty when it builds.
  const std::vector<std::string> &problems() const { return problems_; }

private:
  friend int buildPanel(const CheckedPanel &panel, int parent, Facade &ui);
  void own(PanelSpec &spec);

  std::deque<FrameProfile> frames_;
  std::deque<TableSpec> tables_;
  std::deque<GraphSpec> graphs_;
  std::deque<PanelSpec> pages_;
  std::deque<Centring> centrings_;
  std::deque<int> finals_;
  PanelSpec spec_;
  CallbackTable callbacks_;
  std::vector<std::string> problems_;
  std::vector<detail::ControlPlan> plans_; // one a control, in creation order
};

// Builds a checked description as buildPanel above does, without checking it again or working
// out its controls' steps again.
int buildPanel(const CheckedPanel &panel, int parent, Facade &ui = uiFacade());

// Called with each panel a build completed (a notebook once, with its pages), before the code
// that asked for it sees the panel: tests read the captions the panel was built with. Returns
// the observer it replaces; nullptr: none.
using BuildObserver = void (*)(int panel);
BuildObserver setBuildObserver(BuildObserver observer);
struct Geometry {
  int height;
  int width;
  int top;
  int left;
};
// The resolution adjustment: factor = 0.01 x (monitor / design screen - 1) x p + 1, worked
// out in double and stored in single precision; each design value times its factor is
// truncated toward zero. Top and left are scaled only when the profile scales them (else
// the design values are returned). p is taken as given (the caller maps -1 to 0).
Geometry fit(const FrameProfile &profile, Geometry design, int p, int monitorHeight, int monitorWidth);

// Problems of a description (unknown callback names, override codes the kind's order does
// not know, z/tab names that are no control, a number given in a type the data type
// cannot hold, duplicate names or globals, missing table or page data). Empty when sound.
std::vector<std::string> validate(const PanelSpec &spec, const CallbackTable &callbacks);

// The id the layer gives the named control (creation index + 2), or -1 when unknown.
int controlId(const PanelSpec &spec, const char *name);

} // namespace qxm::builder
