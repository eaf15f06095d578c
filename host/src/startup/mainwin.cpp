// The main window: the panel "TST" with the device tree, the splitter and the picture panel
// "P2", its layout and callbacks, and the wiring of the host's modules to it.
#include "qxm/host/mainwin.h"

#include "qxm/host/appevent.h"
#include "qxm/host/bus.h"
#include "qxm/host/checksystem.h"
#include "qxm/host/datei.h"
#include "qxm/host/device.h"
#include "qxm/host/err.h"
#include "qxm/host/err_panel.h"
#include "qxm/host/help_ui.h"
#include "qxm/host/ifmenu.h"
#include "qxm/host/imports.h"
#include "qxm/host/interface.h"
#include "qxm/host/menu.h"
#include "qxm/host/search.h"
#include "qxm/host/startup.h"
#include "qxm/host/system.h"
#include "qxm/host/tree.h"
#include "qxm/commonui/cursor.h"

#include <qxm/builder/engine.h>
#include <qxm/builder/profiles.h>

#include <qxm/core/parinfo.h>
#include <qxm/ui/events.h>
#include <qxm/ui/model.h>
#include <qxm/ui/styles.h>
#include <qxm/ui/ui.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <vector>

namespace qxm::host {

int TST_SPLITTER = -1, TST_QUIR = -1, TST_TREE = -1, TST_SPACE = -1, TST_TIMER = -1;
int P2_PICTURE = -1, P2_TEXTMSG = -1;

namespace {

constexpr int kImageSize = 16;
constexpr int kTop = 25;

// The colour of each tree image: the families' own, gray for "unknown", red for an error.
constexpr std::array<std::uint32_t, kTreeImages> kImageColours = {0x9E9E9E, 0x607D8B, 0xFFC107, 0xE53935, 0x00897B,
                                                                  0x8D6E63, 0x3949AB, 0x43A047, 0x1E88E5, 0x8E24AA,
                                                                  0x546E7A, 0xF4511E, 0x00ACC1, 0x7CB342, 0x5E35B1};

using builder::CallbackRef;
using builder::ControlSpec;

// The main window: the tree left of the splitter, the picture area right of it, the hidden
// Quit button the close box presses and the cursor timer. The tree's images and the
// splitter's anchors are added after the build.
builder::PanelSpec describeTST() {
  builder::PanelSpec p{"TST",
                       &builder::dialogFrame(),
                       ProgramName,
                       kTop,
                       0,
                       kMainHeight,
                       kMainWidth,
                       {{ATTR_CONSTANT_NAME, "TST"},
                        {ATTR_BACKCOLOR, kMainBackColor},
                        {ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{"do_MainPanel"}}},
                       {},
                       {},
                       {}};
  p.controls = {
      {&TST_SPLITTER,
       "SPLITTER",
       CTRL_SPLITTER,
       "",
       kTop,
       kSplitterLeft,
       {{ATTR_WIDTH, 4},
        {ATTR_HEIGHT, kMainHeight - 30},
        {ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{"do_Splitter"}}}},
      {&TST_QUIR,
       "QUIR",
       CTRL_SQUARE_COMMAND_BUTTON,
       "__Quit",
       0,
       0,
       {{ATTR_VISIBLE, 0}, {ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{"do_Quit"}}, {builder::OP_CLOSE_CTRL, 1}}},
      {&TST_TREE,
       "TREE",
       CTRL_TREE,
       "",
       kTop,
       0,
       {{ATTR_WIDTH, kSplitterLeft},
        {ATTR_HEIGHT, kMainHeight - 30},
        {ATTR_TEXT_FONT, "NIDialog"},
        {ATTR_TEXT_POINT_SIZE, 13},
        {ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{"do_TreeCallback"}}}},
      {&TST_SPACE,
       "SPACE",
       CTRL_CANVAS,
       "",
       kTop,
       kSplitterLeft + 5,
       {{ATTR_HEIGHT, 100},
        {ATTR_WIDTH, 100},
        {ATTR_PICT_BGCOLOR, kMainBackColor},
        {ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{"do_Space"}}}},
      {&TST_TIMER,
       "TIMER",
       CTRL_TIMER,
       "",
       0,
       0,
       {{ATTR_INTERVAL, 0.5}, {ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{"do_CursorTimer"}}}},
  };
  return p;
}

// The picture panel over the right side: the device's picture and a text under it.
builder::PanelSpec describeP2() {
  builder::PanelSpec p{"P2",
                       &builder::dialogFrame(),
                       "",
                       0,
                       0,
                       567,
                       665,
                       {{ATTR_CONSTANT_NAME, "P2"},
                        {ATTR_TITLEBAR_VISIBLE, 0},
                        {ATTR_BACKCOLOR, kMainBackColor},
                        {ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{"do_MainPanel"}}},
                       {},
                       {},
                       {}};
  p.controls = {
      {&P2_PICTURE,
       "PICTURE",
       CTRL_PICTURE,
       "",
       0,
       0,
       {{ATTR_HEIGHT, 567}, {ATTR_WIDTH, 665}, {ATTR_PICT_BGCOLOR, kMainBackColor}, {ATTR_VISIBLE, 0}}},
      {&P2_TEXTMSG, "TEXTMSG", CTRL_TEXT_MSG, "", 0, 0, {}},
  };
  return p;
}

} // namespace

int treeMakeImage(int image) {
  const std::uint32_t c = kImageColours[static_cast<std::size_t>(std::clamp(image, 0, kTreeImages - 1))];
  std::vector<unsigned char> bits(kImageSize * kImageSize * 4, 0);
  for (int y = 0; y < kImageSize; ++y) {
    for (int x = 0; x < kImageSize; ++x) {
      unsigned char *px = &bits[static_cast<std::size_t>((y * kImageSize + x) * 4)];
      const bool border = x == 1 || y == 1 || x == kImageSize - 2 || y == kImageSize - 2;
      const bool inside = x >= 1 && y >= 1 && x <= kImageSize - 2 && y <= kImageSize - 2;
      // A device box with a screen; the two state images carry a bar (unknown) or a cross.
      bool mark = false;
      if (image == 2)
        mark = y >= 7 && y <= 8 && x >= 4 && x <= 11;
      else if (image == 3)
        mark = (x == y || x == kImageSize - 1 - y) && x >= 4 && x <= 11;
      else
        mark = y >= 4 && y <= 8 && x >= 4 && x <= 11;
      const std::uint32_t col = border ? 0x303030 : mark ? 0xFFFFFF : c;
      px[0] = static_cast<unsigned char>(col >> 16);
      px[1] = static_cast<unsigned char>(col >> 8);
      px[2] = static_cast<unsigned char>(col);
      px[3] = inside ? 255 : 0;
    }
  }
  int bitmap = 0;
  const int rc = NewBitmap(-1, 32, kImageSize, kImageSize, nullptr, bits.data(), nullptr, &bitmap);
  return rc < 0 ? rc : bitmap;
}

int BuildTST(int parent) {
  static const builder::CheckedPanel description(describeTST(), {{"do_MainPanel", nullptr, do_MainPanel},
                                                                 {"do_Splitter", do_Splitter},
                                                                 {"do_Quit", do_Quit},
                                                                 {"do_TreeCallback", do_TreeCallback},
                                                                 {"do_Space", do_Space},
                                                                 {"do_CursorTimer", qxm::commonui::do_CursorTimer}});
  const int panel = builder::buildPanel(description, parent);
  if (panel < 0)
    return panel;
  for (int i = 0; i < kTreeImages; ++i) {
    const int bitmap = treeMakeImage(i);
    if (bitmap <= 0) {
      DiscardPanel(panel);
      return bitmap < 0 ? bitmap : -1;
    }
    AddTreeImage(panel, TST_TREE, bitmap);
    DiscardBitmap(bitmap);
  }
  AddCtrlToSplitter(panel, TST_SPLITTER, VAL_ANCHOR_LEFT, TST_TREE);
  AddCtrlToSplitter(panel, TST_SPLITTER, VAL_ANCHOR_RIGHT, TST_SPACE);
  SetPanelAttribute(panel, ATTR_LEFT, VAL_AUTO_CENTER);
  const int bar = BuildMAIN(panel);
  if (bar < 0) {
    DiscardPanel(panel);
    return bar;
  }
  ctrlTree = TST_TREE;
  return panel;
}

int BuildP2(int parent) {
  static const builder::CheckedPanel description(describeP2(), {{"do_MainPanel", nullptr, do_MainPanel}});
  return builder::buildPanel(description, parent);
}

void RedrawPanel2(int panel) {
  int s = kSplitterLeft, h = 0, w = 0;
  GetCtrlAttribute(panel, TST_SPLITTER, ATTR_LEFT, &s);
  GetPanelAttribute(panel, ATTR_HEIGHT, &h);
  GetPanelAttribute(panel, ATTR_WIDTH, &w);
  // The splitter moves between a narrow tree and a narrow picture panel.
  SetCtrlAttribute(panel, TST_SPLITTER, ATTR_SPLITTER_MIN_POS, 20);
  SetCtrlAttribute(panel, TST_SPLITTER, ATTR_SPLITTER_MAX_POS, std::max(20, w - 20));
  if (panelBitmap > 0) {
    SetPanelAttribute(panelBitmap, ATTR_TOP, kTop);
    SetPanelAttribute(panelBitmap, ATTR_LEFT, s + 5);
    SetPanelAttribute(panelBitmap, ATTR_HEIGHT, std::max(0, h - 30));
    SetPanelAttribute(panelBitmap, ATTR_WIDTH, std::max(0, w - s - 10));
    SetCtrlAttribute(panelBitmap, P2_PICTURE, ATTR_HEIGHT, std::max(0, h - 30));
    SetCtrlAttribute(panelBitmap, P2_PICTURE, ATTR_WIDTH, std::max(0, w - s - 10));
  }
  SetCtrlAttribute(panel, TST_TREE, ATTR_TOP, kTop);
  SetCtrlAttribute(panel, TST_TREE, ATTR_HEIGHT, std::max(0, h - 30));
  SetCtrlAttribute(panel, TST_TREE, ATTR_WIDTH, std::max(0, s - 5));
  SetCtrlAttribute(panel, TST_SPLITTER, ATTR_TOP, kTop);
  SetCtrlAttribute(panel, TST_SPLITTER, ATTR_HEIGHT, std::max(0, h - 30));
  SetTreeItemHeight();
}

DropKind dropKindOf(const std::filesystem::path &file, int tableCount) {
  std::string ext = file.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  if (ext == ".jpg" || ext == ".bmp" || ext == ".wmf" || ext == ".lnk")
    return ext == ".lnk" ? DropKind::ignored : DropKind::background;
  return tableCount == 0 ? DropKind::systemFile : DropKind::deviceFile;
}

void mainDropFiles(const std::vector<std::string> &files) {
  for (const std::string &name : files) {
    int rc = 0;
    switch (dropKindOf(name, systemBusInfo.count)) {
    case DropKind::ignored: break;
    case DropKind::background: SaveBackground(name); break;
    case DropKind::systemFile:
      rc = systemLoadParsFile(name.c_str());
      systemMenuDimmed(mainPanel);
      break;
    case DropKind::deviceFile:
      rc = DeviceLoadParsFile(systemBusInfo.entries[BusIndex].DeviceID, -1, name.c_str(), &SelectedParameterType);
      break;
    }
    if (rc < 0)
      ShowError(rc);
  }
}

int do_MainPanel(int /*panel*/, int event, void * /*callbackData*/, int /*eventData1*/, int eventData2) {
  switch (event) {
  case EVENT_PANEL_SIZE:
  case EVENT_PANEL_MOVE:
    RedrawPanel2(mainPanel);
    if (panelBitmap > 0) {
      DisplayPanel(panelBitmap);
      SetCtrlAttribute(panelBitmap, P2_PICTURE, ATTR_VISIBLE, 1);
    }
    break;
  case EVENT_FILESDROPPED: {
    const char *const *names = nullptr;
    if (GetDroppedFiles(eventData2, &names) < 0 || names == nullptr)
      break;
    std::vector<std::string> files;
    for (; *names != nullptr; ++names)
      files.emplace_back(*names);
    mainDropFiles(files);
    break;
  }
  default: break;
  }
  return 0;
}

int do_Splitter(int /*panel*/, int /*control*/, int event, void *, int, int) {
  if (event == EVENT_DRAG || event == EVENT_DROP || event == EVENT_SPLITTER_MOVED)
    RedrawPanel2(mainPanel);
  return 0;
}

int do_Quit(int /*panel*/, int /*control*/, int event, void *, int, int) {
  if (event == EVENT_COMMIT) {
    closeMain();
    ApplicationEvent(1, nullptr);
  }
  return 0;
}

int do_Space(int, int, int, void *, int, int) { return 0; }

namespace {

void dimAllButLast(int menuBar, int menuId) {
  qxui::MenuBar *bar = qxui::findMenuBar(menuBar);
  if (bar == nullptr)
    return;
  qxui::MenuNode *menu = bar->node(menuId);
  if (menu == nullptr)
    return;
  const std::vector<int> items = menu->children;
  for (std::size_t i = 0; i + 1 < items.size(); ++i)
    SetMenuBarAttribute(menuBar, items[i], ATTR_DIMMED, 1);
}

} // namespace

void mainConnectHooks() {
  qxm::commonui::cursorAttachPanels(&mainPanel, &panelBitmap);
  driverConnectHooks();
  interfaceConnectBusHooks();
  systemConnectCheckSystem();

  BusHooks &bus = busHooks();
  bus.replaceTreeText = ReplaceTreeText;
  bus.menuDimmed = mainMenuDimmed;

  ImportsHooks &im = importsHooks();
  im.setTreeImage = [](int error, int index, int read) { SetTreeImage(error, index, read); };
  im.setTreeItemText = [](int index, int mode) { SetTreeItemText(index, mode); };
  im.applicationEvent = ApplicationEvent;
  im.helpTextPopup = [](const std::string &text) { return hlpTextpopup(text.c_str()); };
  im.setSaveValuesItemName = [](const std::string &name) {
    if (MAIN_FILE_MEAS_SAVE_SEAVEVAL > 0)
      SetMenuBarAttribute(mainMenuHandle, MAIN_FILE_MEAS_SAVE_SEAVEVAL, ATTR_ITEM_NAME, name);
  };

  DeviceHooks &dev = deviceHooks();
  dev.dimMenuExceptLast = dimAllButLast;
  dev.temperatureUnitCode = [] { return TemperatureUnitCode; };
  dev.dateFormatCode = [] { return DateFormatCode; };
  dev.parSetSize = [](const ParInfo *list, int n) {
    return qxm::core::parSetSize(qxm::core::ParList(list, static_cast<std::size_t>(std::max(n, 0))));
  };
  dev.loadAnyFile = DateiLoadAnyFile;
  dev.writeAnyFile = DateiWriteAnyFile;

  DateiHooks d;
  d.deviceGetDeviceInfo = DeviceGetDeviceInfo;
  d.deviceGetParsInfo = DeviceGetParsInfo;
  d.deviceGetEnumInfo = DeviceGetEnumInfo;
  d.deviceSetDeviceInfo = DeviceSetDeviceInfo;
  d.currentDeviceAddr = systemGetActualDeviceAddr;
  d.systemGetEnumInfo = [](int, int *types, int *count) { return systemGetEnumInfo(0, types, count); };
  d.systemSetDeviceInfo = systemSetDeviceInfo;
  d.busyCursor = [](int on) { qxm::commonui::Sanduhr(on ? 1 : 0); };
  dateiSetHooks(d);

  SystemHooks &sys = systemHooks();
  sys.createNewSystem = CreateNewSystem;
  sys.selectTreeItem = [](int index) { SetActiveTreeItem(mainPanel, ctrlTree, index); };
  sys.setCursorPanel = qxm::commonui::SetCursorPanel;

  InterfaceHooks &ih = interfaceHooks();
  ih.mainPanel = [] { return mainPanel; };
  ih.menuBar = [] { return mainMenuHandle; };
  ih.loadSettings = [](int typeCode) -> void * { return DateiLoadSettings(typeCode); };
  ih.saveSettings = [](int typeCode, void *record) { return DateiSaveSettings(typeCode, static_cast<char *>(record)); };
  ih.removeMenu = RemoveInterfaceMenu;
  ih.installMenu = InstallInterfaceMenu;
  ih.setMenuAttributes = [](int) { SetInterfaceMenuAttributes(); };
  ih.updateMenuLanguage = UpdateMenuLanguage;

  errSetHelpEvent(HelpEvent);
}

void mainBindPlatform() {
  StartupPlatform &ui = startupPlatform();
  ui.addPanelToSplitter = [](int main, int picture) {
    return AddPanelToSplitter(main, TST_SPLITTER, VAL_ANCHOR_RIGHT, picture);
  };
  // The window takes the monitor's size: the tree and the picture panel follow.
  ui.setMaxWindowSize = [previous = ui.setMaxWindowSize](int panel) {
    if (previous)
      previous(panel);
    RedrawPanel2(panel);
  };
  // The picture control is built hidden; a picture that loads makes it visible.
  ui.showBackground = [](const std::filesystem::path &picture) {
    if (panelBitmap > 0 && DisplayImageFile(panelBitmap, P2_PICTURE, picture.c_str()) >= 0)
      SetCtrlAttribute(panelBitmap, P2_PICTURE, ATTR_VISIBLE, 1);
  };
}

} // namespace qxm::host
