// Panel titles, fitting, control geometry and the short texts of driver panels.
#include "qxm/framework/panel.h"

#include "qxm/framework/exports.h"
#include "qxm/framework/lang.h"
#include "qxm/framework/wrap.h"

#include <qxm/abi/typecodes.h>
#include <qxm/ui/constants.h>
#include <qxm/ui/model.h>
#include <qxm/ui/ui.h>

#include <qxm/sys/paths.h>

#include <algorithm>
#include <filesystem>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace qxm::framework {

namespace {

struct ModelName {
  int code;
  const char *name;
};
// The device type codes that have a model name, spelt as the host's device tree spells them,
// so that a window's title names the device as its tree item does.
constexpr ModelName kModelNames[] = {
    {QXM_TYPE_MELVA, "MELVA"}, {QXM_TYPE_DRESK, "DRESK"}, {QXM_TYPE_KIV, "KIV"},     {QXM_TYPE_OSTRA, "OSTRA"},
    {QXM_TYPE_PAVIS, "Pavis"}, {QXM_TYPE_JASP, "JASP"},   {QXM_TYPE_SORNS, "SornS"}, {QXM_TYPE_PAVIB, "Pavib"},
    {QXM_TYPE_SORNF, "SornF"}, {QXM_TYPE_PAVIC, "Pavic"}, {QXM_TYPE_SORNE, "SornE"}, {QXM_TYPE_PAVIQ, "Paviq"},
    {QXM_TYPE_SORNC, "SornC"}, {QXM_TYPE_PAVIX, "PAVIX"}, {QXM_TYPE_SORNX, "SornX"},
};

constexpr int kMargin = 10;

void copyBounded(char *text, std::size_t size, const std::string &s) {
  const std::size_t n = std::min(s.size(), size - 1);
  std::memcpy(text, s.data(), n);
  text[n] = '\0';
}

} // namespace

bool cviGetDeviceString(int DeviceID, char *text) {
  for (const ModelName &m : kModelNames) {
    if (m.code == DeviceID) {
      if (text)
        std::strcpy(text, m.name);
      return true;
    }
  }
  return false;
}

int cviSetDotNetPanelTitle(int DeviceID, int DeviceAddr, int panel, const char *description, const char *page) {
  char model[16] = "";
  cviGetDeviceString(DeviceID, model);
  std::string title = model;
  title += ' ';
  if (qxm_addr_master(DeviceAddr) != 0)
    title += std::to_string(qxm_addr_master(DeviceAddr)) + " / ";
  title += std::to_string(qxm_addr_bus(DeviceAddr));
  const std::string desc = description ? description : "";
  if (desc != model)
    title += " " + desc + " ";
  title += " : ";
  title += page ? page : "";
  char text[kPanelTitleSize];
  copyBounded(text, sizeof text, title);
  return cviSetPanelTitle(panel, text);
}

int cviAdjustPanelToParent(int panel, int result) {
  if (DllParentPanel <= 0)
    return result;
  int pw = 0, ph = 0, w = 0, h = 0;
  GetPanelAttribute(DllParentPanel, ATTR_WIDTH, &pw);
  GetPanelAttribute(DllParentPanel, ATTR_HEIGHT, &ph);
  GetPanelAttribute(panel, ATTR_WIDTH, &w);
  GetPanelAttribute(panel, ATTR_HEIGHT, &h);
  const int roomW = pw - 2 * kMargin, roomH = ph - 4 * kMargin;
  double fw = 1.0, fh = 1.0;
  if (w > roomW && roomW > 0)
    fw = static_cast<double>(w) / roomW;
  if (h > roomH && roomH > 0)
    fh = static_cast<double>(h) / roomH;
  if (fw <= 1.0 && fh <= 1.0)
    return 0;
  SetPanelAttribute(panel, ATTR_SCALE_CONTENTS_ON_RESIZE, 1);
  SetPanelAttribute(panel, ATTR_MIN_HEIGHT_FOR_SCALING, 100);
  SetPanelAttribute(panel, ATTR_MIN_WIDTH_FOR_SCALING, 100);
  SetPanelAttribute(panel, ATTR_TOP, 30);
  SetPanelAttribute(panel, ATTR_LEFT, kMargin);
  SetPanelAttribute(panel, ATTR_WIDTH, static_cast<int>(w / fw));
  SetPanelAttribute(panel, ATTR_HEIGHT, static_cast<int>(h / fh));
  return result;
}

int cviDisplayPanel(int panel) { return DisplayPanel(panel); }

void cviChangeDotNetWindow(int DeviceID, int DeviceAddr, int kind, int panel, int x) {
  if (panel >= 0 && cviCloseMdiParentWindow(DeviceAddr, panel) > 0)
    cviPreparePanelForDotNet(DeviceID, kind, x, panel, 0);
}

void cviSetSaveCallbackData(int panel, void *record) {
  if (panel >= 0)
    SetPanelAttribute(panel, ATTR_CALLBACK_DATA, record);
}

void Change_program_icon(int panel, const char *fileName) {
  if (!fileName || !*fileName)
    return;
  const std::filesystem::path file = qxm::sys::programFolder() / fileName;
  // An icon file starts with reserved 0, type 1 and at least one image.
  unsigned char head[6] = {};
  std::FILE *f = std::fopen(file.c_str(), "rb");
  if (!f)
    return;
  const std::size_t n = std::fread(head, 1, sizeof head, f);
  std::fclose(f);
  if (n != sizeof head || head[0] != 0 || head[1] != 0 || head[2] != 1 || head[3] != 0 || (head[4] | head[5]) == 0)
    return;
  SetPanelAttribute(panel, ATTR_WINDOW_ICON, file.c_str());
}

void SameGraphXarea(int panel, int graph1, int graph2) {
  int left1 = 0, plotLeft1 = 0, plotWidth1 = 0, left2 = 0, width2 = 0, plotLeft2 = 0, plotWidth2 = 0;
  GetCtrlAttribute(panel, graph1, ATTR_LEFT, &left1);
  GetCtrlAttribute(panel, graph1, ATTR_PLOT_AREA_LEFT, &plotLeft1);
  GetCtrlAttribute(panel, graph1, ATTR_PLOT_AREA_WIDTH, &plotWidth1);
  GetCtrlAttribute(panel, graph2, ATTR_LEFT, &left2);
  GetCtrlAttribute(panel, graph2, ATTR_WIDTH, &width2);
  GetCtrlAttribute(panel, graph2, ATTR_PLOT_AREA_LEFT, &plotLeft2);
  GetCtrlAttribute(panel, graph2, ATTR_PLOT_AREA_WIDTH, &plotWidth2);
  // Same plot-area start and width: shift by the difference of the starts, widen by that of
  // the widths (the frame around graph2's plot area stays as it is).
  SetCtrlAttribute(panel, graph2, ATTR_LEFT, left1 + plotLeft1 - plotLeft2);
  SetCtrlAttribute(panel, graph2, ATTR_WIDTH, width2 + plotWidth1 - plotWidth2);
}

void cviNotifyIfMouseClicked(int DeviceID, int DeviceAddr, int ParamType, int event) {
  if (event == EVENT_LEFT_CLICK || event == EVENT_LEFT_DOUBLE_CLICK || event == EVENT_GOT_FOCUS)
    cviNotifySelectedParameter(DeviceID, DeviceAddr, ParamType);
}

int cviSetDebugTimerInterval(int panel, int timer, double interval) {
  return SetCtrlAttribute(panel, timer, ATTR_INTERVAL, interval);
}

int cviCheckSwallowTextControl(int panel, int ctrl, int key, int maxLen) {
  if ((key >= 256 && key <= 767) || (key >= 1280 && key <= 1535) || (key >= 2048 && key <= 2559))
    return 0;
  std::string text;
  GetCtrlVal(panel, ctrl, &text);
  const int len = static_cast<int>(std::min<std::size_t>(text.size(), 207));
  return len >= maxLen ? 1 : 0;
}

void ListCtrlAppendVLine(char *text, std::size_t size) {
  if (!text || size == 0)
    return;
  std::string s(text, strnlen(text, size));
  s += "\033vline";
  copyBounded(text, size, s);
}

int CtrlGetPosition(int panel, int ctrl, int *top, int *left) {
  const int r = GetCtrlAttribute(panel, ctrl, ATTR_TOP, top);
  return r < 0 ? r : GetCtrlAttribute(panel, ctrl, ATTR_LEFT, left);
}

int CtrlSetPosition(int panel, int ctrl, int top, int left) {
  const int r = SetCtrlAttribute(panel, ctrl, ATTR_TOP, top);
  return r < 0 ? r : SetCtrlAttribute(panel, ctrl, ATTR_LEFT, left);
}

int CtrlMoveControl(int panel, int ctrl, int dx, int dy) {
  int top = 0, left = 0;
  const int r = CtrlGetPosition(panel, ctrl, &top, &left);
  return r < 0 ? r : CtrlSetPosition(panel, ctrl, top + dy, left + dx);
}

void CtrlMoveControls(int panel, int dx, int dy) {
  const qxui::Panel *p = qxui::findPanel(panel);
  if (!p)
    return;
  std::vector<int> ids;
  for (std::size_t i = 0; i < p->controls.size(); ++i)
    if (p->controls[i].live())
      ids.push_back(static_cast<int>(i) + 2);
  for (int id : ids)
    CtrlMoveControl(panel, id, dx, dy);
}

void CtrlMoveToDecoration(int panel, int decoration, int top, int left) {
  int dTop = 0, dLeft = 0;
  if (CtrlGetPosition(panel, decoration, &dTop, &dLeft) >= 0)
    CtrlMoveControls(panel, dLeft - left, dTop - top);
}

void CtrlPanelMoveToDecoration(int panel, int decoration, int childPanel) {
  int top = 0, left = 0, height = 0, width = 0;
  CtrlGetPosition(panel, decoration, &top, &left);
  GetCtrlAttribute(panel, decoration, ATTR_HEIGHT, &height);
  GetCtrlAttribute(panel, decoration, ATTR_WIDTH, &width);
  SetPanelAttribute(childPanel, ATTR_TOP, top);
  SetPanelAttribute(childPanel, ATTR_LEFT, left);
  SetPanelAttribute(childPanel, ATTR_HEIGHT, height);
  SetPanelAttribute(childPanel, ATTR_WIDTH, width);
}

int CtrlGetRectangle(int panel, int *top, int *left, int *height, int *width) {
  int r = GetPanelAttribute(panel, ATTR_TOP, top);
  if (r >= 0)
    r = GetPanelAttribute(panel, ATTR_LEFT, left);
  if (r >= 0)
    r = GetPanelAttribute(panel, ATTR_HEIGHT, height);
  if (r >= 0)
    r = GetPanelAttribute(panel, ATTR_WIDTH, width);
  return r;
}

void VersionStr(int version, char *text) {
  std::snprintf(text, kShortTextSize, "%d.%02d", (version >> 8) & 0xFF, version & 0xFF);
}

void GetHexByteStr(int value, char *text) { std::snprintf(text, kShortTextSize, "%02X", value & 0xFF); }

namespace {
// n (0..99) as "%2d" writes it, or (0..9999) as "%4d".
char *put2(char *o, int n) {
  *o++ = n >= 10 ? static_cast<char>('0' + n / 10) : ' ';
  *o++ = static_cast<char>('0' + n % 10);
  return o;
}
char *put4(char *o, int n) {
  const int d[4] = {n / 1000, n / 100 % 10, n / 10 % 10, n % 10};
  bool lead = true;
  for (int i = 0; i < 4; ++i) {
    lead = lead && d[i] == 0 && i < 3;
    *o++ = lead ? ' ' : static_cast<char>('0' + d[i]);
  }
  return o;
}
// The date as the formats below write it, without the formatter, for the fields every clock
// gives (a page sets its date at each tick); false for others, which the formatter writes.
bool quickDate(int day, int month, int year, int yearDigits, bool dmy, char *text) {
  if (day < 0 || day > 99 || month < 0 || month > 99)
    return false;
  char *o = text;
  if (yearDigits == 4) {
    if (year < 0 || year > 9999)
      return false;
    if (dmy) {
      o = put2(o, day);
      *o++ = '.';
      o = put2(o, month);
      *o++ = '.';
      o = put4(o, year);
    } else {
      o = put4(o, year);
      *o++ = '-';
      o = put2(o, month);
      *o++ = '-';
      o = put2(o, day);
    }
  } else {
    const int y = year - 2000;
    if (y < 0 || y > 99)
      return false;
    const char sep = dmy ? '.' : '-';
    o = put2(o, dmy ? day : y);
    *o++ = sep;
    o = put2(o, month);
    *o++ = sep;
    o = put2(o, dmy ? y : day);
  }
  *o = '\0';
  return true;
}
} // namespace

void GetDateString(int day, int month, int year, int yearDigits, char *text) {
  if (DateFormatCode != QXM_DATE_FORMAT_DMY && DateFormatCode != QXM_DATE_FORMAT_YMD)
    return;
  if (year == 1970) {
    std::snprintf(text, kShortTextSize, "---");
    return;
  }
  const bool dmy = DateFormatCode == QXM_DATE_FORMAT_DMY;
  if (quickDate(day, month, year, yearDigits, dmy, text))
    return;
  if (yearDigits == 4) {
    if (dmy)
      std::snprintf(text, kShortTextSize, "%2d.%2d.%4d", day, month, year);
    else
      std::snprintf(text, kShortTextSize, "%4d-%2d-%2d", year, month, day);
    return;
  }
  const int y = year - 2000;
  if (y < 0)
    std::snprintf(text, kShortTextSize, "---");
  else if (dmy)
    std::snprintf(text, kShortTextSize, "%2d.%2d.%2d", day, month, y);
  else
    std::snprintf(text, kShortTextSize, "%2d-%2d-%2d", y, month, day);
}

namespace {
constexpr int kKelvin = 6, kCelsius = 134, kFahrenheit = 262, kRankine = 390;
}

int IsTemperature(int unitCode) {
  return unitCode == kKelvin || unitCode == kCelsius || unitCode == kFahrenheit || unitCode == kRankine;
}

double CalcTemperature(float celsius, int unitCode) {
  switch (unitCode) {
  case kKelvin: return celsius + 273.15f;
  case kFahrenheit: return celsius * 1.8f + 32.0f;
  case kRankine: return celsius * 1.8f + 491.67f;
  default: return celsius;
  }
}

double CalcCelsius(float value, int unitCode) {
  switch (unitCode) {
  case kKelvin: return value - 273.15f;
  case kFahrenheit: return (value - 32.0f) / 1.8f;
  case kRankine: return (value - 491.67f) / 1.8f;
  default: return value;
  }
}

} // namespace qxm::framework
