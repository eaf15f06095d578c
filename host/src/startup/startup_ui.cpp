// The window-system side of start-up: the splash panel, the main window's size and the
// calls of the start-up sequence that go to the UI layer.
#include "qxm/host/startup.h"

#include "qxm/builder/engine.h"
#include "qxm/commonui/cursor.h"

#include "qxm/ui/attributes.h"
#include "qxm/ui/events.h"
#include "qxm/ui/styles.h"
#include "qxm/ui/ui.h"

#include <utility>

namespace qxm::host {

namespace {

constexpr int kYellow = 0xFFFF00;
constexpr int kOrange = 0xFF8000;
constexpr int kBeige = 0xF5F5DC;

int do_StartupPicture(int /*panel*/, int /*control*/, int event, void * /*callbackData*/, int /*eventData1*/,
                      int /*eventData2*/) {
  if (event == EVENT_COMMIT || event == EVENT_LEFT_CLICK || event == EVENT_LEFT_DOUBLE_CLICK)
    DiscardStartup();
  return 0;
}

int do_StarupTimer(int /*panel*/, int /*control*/, int event, void * /*callbackData*/, int /*eventData1*/,
                   int /*eventData2*/) {
  if (event == EVENT_TIMER_TICK)
    StartupTimerTick();
  return 0;
}

// The splash: the picture the user may click away, the timer that ends it, the texts in
// yellow and orange on a transparent ground, each with room for its text at its size (a text
// control does not grow).
builder::PanelSpec describeSTARTUP() {
  static constexpr builder::Centring kCentred = builder::Centring::Both;
  SplashControls &c = splashControls;
  builder::PanelSpec p{"STARTUP", &builder::dialogFrame(),
                       "",        0,
                       0,         586,
                       664,       {{ATTR_TITLEBAR_VISIBLE, 0}, {ATTR_BACKCOLOR, kBeige}},
                       {},        {},
                       {},        &kCentred};
  const auto text = [](int *id, const char *name, int top, int left, int colour, int points, int height, int width) {
    return builder::ControlSpec{id,
                                name,
                                CTRL_TEXT_MSG,
                                "",
                                top,
                                left,
                                {{ATTR_TEXT_COLOR, colour},
                                 {ATTR_TEXT_POINT_SIZE, points},
                                 {ATTR_TEXT_BGCOLOR, VAL_TRANSPARENT},
                                 {ATTR_TEXT_BOLD, 1},
                                 {ATTR_HEIGHT, height},
                                 {ATTR_WIDTH, width}}};
  };
  p.controls = {
      {&c.picture,
       "PICTURE",
       CTRL_PICTURE,
       "",
       0,
       0,
       {{ATTR_HEIGHT, 579},
        {ATTR_WIDTH, 659},
        {ATTR_CALLBACK_FUNCTION_POINTER, builder::CallbackRef{"do_StartupPicture"}}}},
      {&c.timer,
       "TIMER",
       CTRL_TIMER,
       "",
       0,
       0,
       {{ATTR_INTERVAL, 1.0}, {ATTR_CALLBACK_FUNCTION_POINTER, builder::CallbackRef{"do_StarupTimer"}}}},
      text(&c.title, "TITLE", 40, 40, kYellow, 50, 80, 580),
      text(&c.versionLabel, "VERSIONLABEL", 480, 40, kYellow, 40, 64, 200),
      text(&c.version, "VERSION", 480, 240, kYellow, 40, 64, 400),
      text(&c.testVersion, "TESTVERSION", 300, 40, kOrange, 40, 180, 580),
  };
  return p;
}

} // namespace

SplashControls splashControls;

int BuildSTARTUP(int parentPanel) {
  static const builder::CheckedPanel description(
      describeSTARTUP(), {{"do_StartupPicture", do_StartupPicture}, {"do_StarupTimer", do_StarupTimer}});
  const int panel = builder::buildPanel(description, parentPanel);
  if (panel < 0)
    return panel;
  const SplashControls &c = splashControls;
  const std::pair<int, const char *> texts[] = {
      {c.title, "QX-Manager"},
      {c.versionLabel, "Version"},
      {c.version, "0.00.0000"},
      {c.testVersion, "     Testversion:\n         Nur f\xFCr \ninterne Verwendung"}};
  for (const auto &[id, text] : texts)
    if (const int rc = SetCtrlVal(panel, id, text); rc < 0) {
      DiscardPanel(panel);
      return rc;
    }
  return panel;
}

void SetTestVersionVisible(int visible) {
  if (startupPanel > 0)
    SetCtrlAttribute(startupPanel, splashControls.testVersion, ATTR_VISIBLE, visible);
}

void SetMaxWindowSize(int panel) {
  int monitor = 0, top = 0, left = 0, height = 0, width = 0;
  if (GetMonitorFromPanel(panel, &monitor) < 0 || GetMonitorAttribute(monitor, ATTR_TOP, &top) < 0 ||
      GetMonitorAttribute(monitor, ATTR_LEFT, &left) < 0 || GetMonitorAttribute(monitor, ATTR_HEIGHT, &height) < 0 ||
      GetMonitorAttribute(monitor, ATTR_WIDTH, &width) < 0)
    return;
  // The height is the monitor's whole height although the top moves down by 25.
  SetPanelAttribute(panel, ATTR_TOP, top + 25);
  SetPanelAttribute(panel, ATTR_LEFT, left);
  SetPanelAttribute(panel, ATTR_HEIGHT, height);
  SetPanelAttribute(panel, ATTR_WIDTH, width);
}

void bindStartupPlatform() {
  // The busy and help cursor always reach the host's two panels, whatever their handles.
  qxm::commonui::cursorAttachPanels(&mainPanel, &panelBitmap);
  StartupPlatform &ui = startupPlatform();
  ui.initialise = [] { return InitUserInterface(); };
  ui.displayPanel = [](int panel) { return DisplayPanel(panel); };
  ui.hidePanel = [](int panel) { return HidePanel(panel); };
  ui.discardPanel = [](int panel) { return DiscardPanel(panel); };
  ui.enableFileDrop = [](int panel) { EnableDragAndDrop(panel); };
  ui.menuBarOf = [](int panel) { return GetPanelMenuBar(panel); };
  ui.setTitle = [](int panel, const std::string &title) { SetPanelAttribute(panel, ATTR_TITLE, title.c_str()); };
  ui.setMaxWindowSize = SetMaxWindowSize;
  ui.messagePopup = [](const char *title, const char *message) { MessagePopup(title, message); };
  ui.processDrawEvents = [] { ProcessDrawEvents(); };
  ui.runUserInterface = [] { RunUserInterface(); };
  ui.clearTree = [](int panel, int control) {
    if (control > 0)
      ClearTree(panel, control);
  };
  ui.convertToJpeg = [](const std::filesystem::path &from, const std::filesystem::path &to) {
    int bitmap = 0;
    if (GetBitmapFromFile(from.c_str(), &bitmap) < 0)
      return false;
    const int rc = SaveBitmapToJPEGFile(bitmap, to.c_str(), 100);
    DiscardBitmap(bitmap);
    return rc >= 0;
  };
  ui.showSplash = [](int parent, const std::filesystem::path &bitmap, const std::string &version) {
    const int panel = BuildSTARTUP(parent);
    if (panel < 0)
      return panel;
    SetCtrlAttribute(panel, splashControls.testVersion, ATTR_VISIBLE, 0);
    DisplayImageFile(panel, splashControls.picture, bitmap.c_str());
    SetCtrlVal(panel, splashControls.version, version.c_str());
    DisplayPanel(panel);
    return panel;
  };
  ui.stopSplashTimer = [](int panel) { SetCtrlAttribute(panel, splashControls.timer, ATTR_ENABLED, 0); };
  ui.splashDelay = [] { Delay(1.0); };
}

} // namespace qxm::host
