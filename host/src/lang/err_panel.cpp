// The error panel.
#include "qxm/host/err_panel.h"

#include "qxm/builder/engine.h"
#include "qxm/core/words.h"
#include "qxm/host/err.h"
#include "qxm/host/help.h"
#include "qxm/host/help_ui.h"
#include "qxm/host/sprach.h"
#include "qxm/host/sprach_ui.h"
#include "qxm/ui/attributes.h"
#include "qxm/ui/events.h"
#include "qxm/ui/styles.h"
#include "qxm/ui/ui.h"

#include <string>

namespace qxm::host {

int ERROR_QUIT = -1, ERROR_HELP = -1, ERROR_DECORATION = -1, ERROR_TEXTBOX = -1, ERROR_CANVAS = -1;

namespace {

constexpr int kWordHelp = LW(29);

struct PanelState {
  int panel = -1;
  ErrHelpEventFn helpEvent;
};

PanelState &ps() {
  static PanelState s;
  return s;
}

int fixSize(int panel) {
  SetPanelAttribute(panel, ATTR_WIDTH, kErrPanelWidth);
  return SetPanelAttribute(panel, ATTR_HEIGHT, kErrPanelHeight);
}

// The box: OK and help buttons, a frame around the text box and the icon's canvas.
builder::PanelSpec describeERROR() {
  using builder::CallbackRef;
  builder::PanelSpec p{"ERROR", &builder::dialogFrame(), "Fehler", 24, 3, kErrPanelHeight, kErrPanelWidth, {}, {}, {},
                       {}};
  p.head = {{ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{"cmErrPanel"}}};
  const auto size = [](int height, int width) {
    return std::vector<builder::Op>{{ATTR_HEIGHT, height}, {ATTR_WIDTH, width}};
  };
  const auto button = [&](int *id, const char *name, const char *label, int left, const char *callback) {
    builder::ControlSpec c{id, name, CTRL_SQUARE_COMMAND_BUTTON, label, 181, left, size(23, 80)};
    c.ops.push_back({ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{callback}});
    return c;
  };
  p.controls = {
      button(&ERROR_QUIT, "QUIT", "__OK", 283, "do_ErrQuit"),
      button(&ERROR_HELP, "HELP", "__Hilfe", 107, "do_ErrHelp"),
      {&ERROR_DECORATION, "DECORATION", CTRL_FRAME_DECORATION, "", 12, 12, size(160, 450)},
      {&ERROR_TEXTBOX, "TEXTBOX", CTRL_TEXT_BOX, "", 41, 150, size(110, 300)},
      {&ERROR_CANVAS, "CANVAS", CTRL_CANVAS, "", 45, 37, size(64, 64)},
  };
  return p;
}

// The icon is drawn once; the canvas keeps its own copy of the picture.
void drawIcon(int panel) {
  int bitmap = 0;
  if (GetUserBitmapFromText(errIconXpm().c_str(), VAL_BITMAP_TEXT_VERSION, &bitmap) < 0 || bitmap <= 0)
    return;
  CanvasDrawBitmap(panel, ERROR_CANVAS, bitmap, MakeRect(0, 0, -1, -1), MakeRect(0, 0, 64, 64));
  DiscardBitmap(bitmap);
}

void show(const std::string &title, const std::string &text) {
  const int p = ps().panel;
  if (p < 0)
    return;
  if (const char *help = sprachGetWord(kWordHelp))
    SetCtrlAttribute(p, ERROR_HELP, ATTR_LABEL_TEXT, help);
  cviSetPanelTitle(p, title.c_str());
  ResetTextBox(p, ERROR_TEXTBOX, "");
  SetCtrlVal(p, ERROR_TEXTBOX, text);
  SetCtrlVal(p, ERROR_TEXTBOX, "\n");
  cviSetCharacterSet(p, ERROR_TEXTBOX);
  fixSize(p);
  cviSetLabelCharacterSet(p, ERROR_HELP);
  DisplayPanel(p);
}

} // namespace

int errPanel() { return ps().panel; }

int errInit(int parentPanel) {
  errClose();
  static const builder::CheckedPanel panel(
      describeERROR(), {{"cmErrPanel", nullptr, cmErrPanel}, {"do_ErrQuit", do_ErrQuit}, {"do_ErrHelp", do_ErrHelp}});
  const int p = builder::buildPanel(panel, parentPanel);
  if (p < 0)
    return p;
  drawIcon(p);
  ps().panel = p;
  errSetDisplay(show);
  return p;
}

void errClose() {
  if (ps().panel >= 0) {
    DiscardPanel(ps().panel);
    errSetDisplay({});
  }
  ps().panel = -1;
}

void errSetHelpEvent(ErrHelpEventFn helpEvent) { ps().helpEvent = std::move(helpEvent); }

int do_ErrQuit(int panel, int, int event, void *, int, int) {
  if (event == EVENT_COMMIT)
    HidePanel(panel);
  return 0;
}

int do_ErrHelp(int, int, int event, void *, int eventData1, int eventData2) {
  const int helpId = errHelpId();
  if (!ps().helpEvent) {
    if (event == EVENT_COMMIT)
      hlpShowTopic(helpId);
    return 0;
  }
  if (!ps().helpEvent(event, eventData1, eventData2, helpId) && event == EVENT_COMMIT)
    ps().helpEvent(EVENT_RIGHT_CLICK, 0, 0, helpId);
  return 0;
}

int cmErrPanel(int panel, int event, void *, int, int) {
  if (event == EVENT_PANEL_SIZE)
    fixSize(panel);
  return 0;
}

} // namespace qxm::host
