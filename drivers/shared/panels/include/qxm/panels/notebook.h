#pragma once
// What the configuration notebooks CCONF of the Ostra and Sorn drivers share: the panel's
// head, the I/O position indicator beside the buttons, the planes of its controls and the head
// of a page inside its tabs. The pages, the buttons and the corner picture stay each driver's.
#include "qxm/builder/spec.h"

#include <vector>

namespace qxm::panels {

// The notebook's own attributes: the callback cmKonfigCallb, the face colour on frame, scroll
// bars and back, the scaling floor and the title bar of a top-level window.
std::vector<builder::HeadOp> notebookHead();
// NEXT, SAVE or OK below the tabs: bold 14 point "NIDialog" on green, 20 high, committing to
// cmCCONF; zeroDefault sets the button's default value 0 as well (the Ostra notebook's do).
builder::ControlSpec notebookButton(int *global, const char *name, const char *label, int left, int width,
                                    bool zeroDefault);
// The tab control TAB with the notebook's pages, its changes to cmCCONF.
builder::ControlSpec notebookTabs(int *global, std::vector<builder::TabPageSpec> pages);
// The I/O position indicator SELINDEX, bold 14 point, showing dflt until a position is chosen.
builder::ControlSpec notebookPositionIndicator(int *global, const char *dflt);
// The z planes and tab order of SELINDEX, TAB, NEXT, SAVE, OK and CANVAS.
std::vector<builder::Place> notebookZOrder();
std::vector<builder::Place> notebookTabOrder();
// A tab of the notebook: the page on the face colour, its title and its tab picture.
builder::TabPageSpec notebookTab(const builder::PanelSpec &page, const char *title, const char *picture);
// The head of a page that a notebook's tab control holds.
std::vector<builder::HeadOp> notebookPageHead(const char *name);

} // namespace qxm::panels
