#include "demo.h"

#include "qxm/ui/ui.h"

namespace qxdemo {

namespace {

void menuCallback(int, int, void *, int) {}

int add(int panel, int style, const char *label, int top, int left, int width = 0, int height = 0) {
  const int c = NewCtrl(panel, style, label, top, left);
  if (width)
    SetCtrlAttribute(panel, c, ATTR_WIDTH, width);
  if (height)
    SetCtrlAttribute(panel, c, ATTR_HEIGHT, height);
  return c;
}

} // namespace

Demo buildDemo() {
  Demo d;
  d.main = NewPanel(0, "Demo of every control kind", 40, 40, 420, 640);
  SetPanelAttribute(d.main, ATTR_CONSTANT_NAME, "DEMO");
  d.menuBar = NewMenuBar(d.main);
  d.fileMenu = NewMenu(d.menuBar, "__File", -1);
  d.openItem = NewMenuItem(d.menuBar, d.fileMenu, "__Open...", -1, 0, menuCallback, nullptr);
  InsertSeparator(d.menuBar, d.fileMenu, -1);
  d.quitItem = NewMenuItem(d.menuBar, d.fileMenu, "__Quit", -1, 0, menuCallback, nullptr);
  const int view = NewMenu(d.menuBar, "__View", -1);
  const int checked = NewMenuItem(d.menuBar, view, "Status bar", -1, 0, menuCallback, nullptr);
  SetMenuBarAttribute(d.menuBar, checked, ATTR_CHECKED, 1);

  d.numeric = add(d.main, CTRL_NUMERIC, "Voltage", 30, 20, 90);
  SetCtrlAttribute(d.main, d.numeric, ATTR_PRECISION, 1);
  SetCtrlVal(d.main, d.numeric, 230.5);
  const int address = add(d.main, CTRL_NUMERIC, "Address", 30, 130, 70);
  SetCtrlAttribute(d.main, address, ATTR_DATA_TYPE, VAL_INTEGER);
  SetCtrlAttribute(d.main, address, ATTR_MIN_VALUE, 1);
  SetCtrlAttribute(d.main, address, ATTR_MAX_VALUE, 247);
  SetCtrlVal(d.main, address, 17);
  const int bar = add(d.main, CTRL_NUMERIC_BAR, "Load", 30, 580, 24, 120);
  SetCtrlAttribute(d.main, bar, ATTR_MIN_VALUE, 0.0);
  SetCtrlAttribute(d.main, bar, ATTR_MAX_VALUE, 100.0);
  SetCtrlVal(d.main, bar, 65.0);
  const int slide = add(d.main, CTRL_NUMERIC_HSLIDE, "Contrast", 30, 220, 140);
  SetCtrlAttribute(d.main, slide, ATTR_MIN_VALUE, 0.0);
  SetCtrlAttribute(d.main, slide, ATTR_MAX_VALUE, 10.0);
  SetCtrlVal(d.main, slide, 7.0);
  const int colour = add(d.main, CTRL_COLOR_NUMERIC, "Colour", 30, 390, 40);
  SetCtrlAttribute(d.main, colour, ATTR_DATA_TYPE, VAL_INTEGER);
  SetCtrlVal(d.main, colour, 0xFF8000);

  d.string = add(d.main, CTRL_STRING, "Device name", 80, 20, 180);
  SetCtrlVal(d.main, d.string, "Feeder 3 \xe4\xf6\xfc");  // Windows-1252 umlauts
  const int cyr = add(d.main, CTRL_STRING, "Cyrillic", 80, 220, 140);
  SetCtrlAttribute(d.main, cyr, ATTR_TEXT_CHARSET, VAL_CHARSET_CYRILLIC);
  SetCtrlVal(d.main, cyr, "\xcf\xf0\xe8\xe1\xee\xf0");     // "Прибор" in Windows-1251
  d.textBox = add(d.main, CTRL_TEXT_BOX, "Log", 130, 20, 240, 80);
  SetCtrlVal(d.main, d.textBox, "First line\r\nSecond line\r\n");
  const int msg = add(d.main, CTRL_TEXT_MSG, "A text message in blue", 2, 220);
  SetCtrlAttribute(d.main, msg, ATTR_TEXT_COLOR, 0x0000C0);

  d.button = add(d.main, CTRL_SQUARE_COMMAND_BUTTON, "__Apply", 230, 20, 90, 26);
  const int toggle = add(d.main, CTRL_TOGGLE_BUTTON, "Toggle", 230, 120, 90, 26);
  SetCtrlVal(d.main, toggle, 1);
  const int sw = add(d.main, CTRL_BINARY_SWITCH, "Switch", 230, 220, 60, 26);
  SetCtrlAttribute(d.main, sw, ATTR_ON_TEXT, "ON");
  SetCtrlAttribute(d.main, sw, ATTR_OFF_TEXT, "OFF");
  d.check = add(d.main, CTRL_CHECK_BOX, "Log to file", 270, 20, 120, 18);
  SetCtrlVal(d.main, d.check, 1);
  const int sq = add(d.main, CTRL_SQUARE_CHECK_BOX, "", 270, 150, 15, 15);
  (void)sq;
  d.led = add(d.main, CTRL_ROUND_LED, "Online", 290, 480, 18, 18);
  SetCtrlVal(d.main, d.led, 1);
  const int led2 = add(d.main, CTRL_SQUARE_LED, "Alarm", 290, 540, 18, 18);
  SetCtrlAttribute(d.main, led2, ATTR_OFF_COLOR, 0x800000);

  d.ring = add(d.main, CTRL_RING, "Baud rate", 130, 290, 120);
  SetCtrlAttribute(d.main, d.ring, ATTR_DATA_TYPE, VAL_INTEGER);
  for (int baud : {9600, 19200, 38400, 115200})
    InsertListItem(d.main, d.ring, -1, std::to_string(baud).c_str(), baud);
  SetCtrlIndex(d.main, d.ring, 1);
  const int vslide = add(d.main, CTRL_RING_VSLIDE, "Level", 180, 540, 24, 80);
  for (int i = 0; i < 4; ++i)
    InsertListItem(d.main, vslide, -1, std::to_string(i).c_str(), i);
  d.list = add(d.main, CTRL_LIST_BOX, "Devices", 180, 290, 180, 80);
  for (const char *item : {"QX 310 \033 Feeder 1", "QX 320 \033 Feeder 2", "QX 330 \033 Transformer"})
    InsertListItem(d.main, d.list, -1, item, 0);
  SetCtrlIndex(d.main, d.list, 1);

  add(d.main, CTRL_BOX_DECORATION, "", 300, 10, 300, 100);
  add(d.main, CTRL_FRAME_DECORATION, "", 305, 15, 290, 90);
  add(d.main, CTRL_LINE_DECORATION, "", 410, 10, 620, 2);
  const int timer = add(d.main, CTRL_TIMER, "", 0, 0);
  SetCtrlAttribute(d.main, timer, ATTR_ENABLED, 0);

  d.child = NewPanel(d.main, "Child panel", 320, 330, 80, 200);
  SetPanelAttribute(d.child, ATTR_BACKCOLOR, 0xE0E0FF);
  const int cm = NewCtrl(d.child, CTRL_TEXT_MSG, "Inside the child panel", 10, 10);
  (void)cm;
  DisplayPanel(d.main);
  DisplayPanel(d.child);
  return d;
}

} // namespace qxdemo
