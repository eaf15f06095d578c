#include "qxm/commonui/cursor.h"

#include "qxm/ui/attributes.h"
#include "qxm/ui/events.h"
#include "qxm/ui/ui.h"

namespace qxm::commonui {

namespace {

// One drag at a time per program instance; a new click restarts it.
struct DragState {
  int panel = 0;
  int x0 = 0;
  int y0 = 0;
};
DragState drag;

// A drag follows the mouse only while it is inside the parent and at least this far from
// the parent's top and bottom edges.
constexpr int kEdgeMargin = 20;
constexpr int kDefaultParentSize = 400;

struct Mouse {
  int x = 0;
  int y = 0;
  int left = 0;
};

bool mouseOver(int panel, Mouse &m) {
  int right = 0, keys = 0;
  return GetRelativeMouseState(panel, 0, &m.x, &m.y, &m.left, &right, &keys) >= 0;
}

} // namespace

void cviSetParentPanel(void * /*parentWindow*/, int /*panel*/) {}

void cviSetPanelToFront() {}

int cmMovePanel(int panel, int /*control*/, int event, void * /*callbackData*/, int /*eventData1*/,
                int /*eventData2*/) {
  if (event != EVENT_LEFT_CLICK)
    return 0;
  Mouse start;
  if (!mouseOver(panel, start))
    return 0;
  drag = {panel, start.x, start.y};
  PostDeferredCall(MouseCallback, nullptr);
  return 0;
}

void MouseCallback(void * /*data*/) {
  int parentHeight = kDefaultParentSize;
  int parentWidth = kDefaultParentSize;
  int parent = 0;
  Mouse m;
  // A panel that went away ends the drag.
  if (GetPanelAttribute(drag.panel, ATTR_PANEL_PARENT, &parent) < 0 || !mouseOver(drag.panel, m))
    return;
  Mouse inParent;
  if (parent > 0) {
    mouseOver(parent, inParent);
    GetPanelAttribute(parent, ATTR_HEIGHT, &parentHeight);
    GetPanelAttribute(parent, ATTR_WIDTH, &parentWidth);
  }
  // Without a parent the position stays (0, 0), above the margin: a top-level panel never
  // moves.
  int dx = 0, dy = 0;
  if (inParent.x >= 0 && inParent.y >= kEdgeMargin && inParent.x <= parentWidth &&
      inParent.y <= parentHeight - kEdgeMargin) {
    dx = m.x - drag.x0;
    dy = m.y - drag.y0;
  }
  int top = 0, left = 0;
  GetPanelAttribute(drag.panel, ATTR_TOP, &top);
  GetPanelAttribute(drag.panel, ATTR_LEFT, &left);
  if (!m.left)
    return;
  SetPanelAttribute(drag.panel, ATTR_TOP, top + dy);
  SetPanelAttribute(drag.panel, ATTR_LEFT, left + dx);
  PostDeferredCall(MouseCallback, nullptr);
}

} // namespace qxm::commonui
