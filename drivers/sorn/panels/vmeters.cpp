// The meters page panels of a Sorn device: the container VMETERS and its tab pages VMETERA
// and VMETERB, as data for the builder engine on the visualisation frame (1680 x 1020).
// The tab pages are one description placed twice: a meter line is seven shapes at 20-pixel
// steps. Values and units stand right-justified in their fields; texts are Windows-1252.
#include "qxm/sorn/panels/vmeters.h"

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/panels/visu_frame.h"
#include "qxm/sorn/panels/cconf.h"
#include "qxm/sorn/panels/makers.h"
#include "qxm/ui/constants.h"
#include "qxm/ui/ui.h"

#include <array>
#include <limits>
#include <string>

namespace qxm::sorn {

#define QXM_SORN_VMETERS_DEF(n) int VMETERS_##n = 0;
QXM_SORN_VMETERS_CONTROLS(QXM_SORN_VMETERS_DEF)
#undef QXM_SORN_VMETERS_DEF

MeterPageIds VMETERA{};
MeterPageIds VMETERB{};

namespace {

using namespace builder;
using panels::kVisuFace;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr int kTransparent = 0x1000000;
constexpr int kLabelGrey = 0xE0E0E0;
constexpr int kRightJustified = 16;
constexpr int kSetOff = 0xCCFF33, kResetOff = 0xFFCCCC;
constexpr int kRule = 2; // splitters as thin rules: the default width drew a black block
constexpr Centring kCentred = Centring::Both;
constexpr int kScalingStaysOn = -1;

using makers::callback;

ControlSpec at(int *global, const char *name, int style, const char *label, int top, int left, std::vector<Op> ops) {
  return {global, name, style, label, top, left, std::move(ops)};
}

// A check box tinted while not ticked, white while ticked.
ControlSpec box(int *global, const char *name, const char *cm, int top, int left, int offColour) {
  return at(global, name, CTRL_CHECK_BOX, "", top, left,
            {callback(cm),
             {ATTR_CTRL_MODE, VAL_HOT},
             {ATTR_DFLT_VALUE, 0},
             {OP_DEFAULT, 1},
             {ATTR_ON_COLOR, 0xFFFFFF},
             {ATTR_OFF_COLOR, offColour},
             {ATTR_HEIGHT, 13},
             {ATTR_WIDTH, 13},
             {ATTR_LABEL_VISIBLE, 0}});
}

// A text that grows to what it shows.
ControlSpec text(int *global, const char *name, const char *cm, const char *caption, int top, int left, bool bold,
                 int colour = 0x000000) {
  return at(global, name, CTRL_TEXT_MSG, caption, top, left,
            {callback(cm),
             {ATTR_CTRL_MODE, VAL_INDICATOR},
             {ATTR_TEXT_COLOR, colour},
             {ATTR_TEXT_FONT, bold ? "NIMetaFont" : "NIDialog"},
             {ATTR_TEXT_POINT_SIZE, 12},
             {ATTR_TEXT_BOLD, bold ? 1 : 0},
             {ATTR_TEXT_BGCOLOR, kTransparent},
             {ATTR_DFLT_VALUE, caption},
             {OP_DEFAULT, 1},
             {ATTR_SIZE_TO_TEXT, 1}});
}

ControlSpec frame(int *global, const char *name, const char *cm, int top, int left, int width, int height) {
  return makers::frame(global, name, CTRL_BOX_DECORATION, top, left, width, height, callback(cm), kVisuFace);
}

// ---- the tab pages ----
ControlSpec meterValue(int *global, const char *name, const char *cm, int top) {
  return at(global, name, CTRL_NUMERIC, "", top, 335,
            {callback(cm),
             {ATTR_DATA_TYPE, VAL_DOUBLE},
             {ATTR_CTRL_MODE, VAL_HOT},
             {ATTR_TEXT_FONT, "NIDialog"},
             {ATTR_TEXT_POINT_SIZE, 12},
             {ATTR_TEXT_BGCOLOR, 0xFFFFFF},
             {ATTR_MAX_VALUE, kInf},
             {ATTR_MIN_VALUE, 0.0},
             {ATTR_INCR_VALUE, 1.0},
             {ATTR_DFLT_VALUE, 0.0},
             {OP_DEFAULT, 1},
             {ATTR_WIDTH, 150},
             {ATTR_LABEL_VISIBLE, 0},
             {ATTR_TEXT_JUSTIFY, kRightJustified}});
}

ControlSpec meterUnit(int *global, const char *name, const char *cm, int top) {
  return at(global, name, CTRL_STRING, "", top, 497,
            {callback(cm),
             {ATTR_CTRL_MODE, VAL_INDICATOR},
             {ATTR_TEXT_FONT, "NIDialog"},
             {ATTR_TEXT_POINT_SIZE, 12},
             {ATTR_TEXT_BGCOLOR, 0xFFFFFF},
             {ATTR_DFLT_VALUE, ""},
             {OP_DEFAULT, 1},
             {ATTR_WIDTH, 51},
             {ATTR_LABEL_VISIBLE, 0},
             {ATTR_TEXT_JUSTIFY, kRightJustified}});
}

// The names the controls carry: "E1" .. "E16" on VMETERA, "E17" .. "E32" on VMETERB.
struct PageNames {
  std::string strz[kMeterLines], e[kMeterLines], u[kMeterLines], s[kMeterLines], r[kMeterLines], att[kMeterLines],
      tar[kMeterLines], zText[kMeterLines];
};

const PageNames &pageNames(int group) {
  static const std::array<PageNames, 2> names = [] {
    std::array<PageNames, 2> n;
    for (int g = 0; g < 2; ++g)
      for (int k = 0; k < kMeterLines; ++k) {
        const std::string m = std::to_string(g * kMeterLines + k + 1);
        n[g].strz[k] = "STRZ" + m;
        n[g].e[k] = "E" + m;
        n[g].u[k] = "U" + m;
        n[g].s[k] = "S" + m;
        n[g].r[k] = "R" + m;
        n[g].att[k] = "ATT" + m;
        n[g].tar[k] = "TAR" + m;
        n[g].zText[k] = "Z" + m;
      }
    return n;
  }();
  return names[group];
}

PanelSpec describePage(int group) {
  MeterPageIds &ids = group ? VMETERB : VMETERA;
  const PageNames &n = pageNames(group);
  const char *cm = group ? "cmVMETERB" : "cmVMETERA";
  const char *name = group ? "VMETERB" : "VMETERA";
  PanelSpec p{name, &visuMeanFrame(), "", -2, 7, 363, 754, panels::visuTabPageHead(name), {}, {}, {}};
  // The frames first: every later control lies in front of them.
  p.controls = {frame(&ids.decoration9, "DECORATION_9", cm, 5, 3, 315, 355),
                frame(&ids.decoration10, "DECORATION_10", cm, 5, 320, 240, 355),
                frame(&ids.decoration16, "DECORATION_16", cm, 5, 568, 70, 355),
                frame(&ids.decoration15, "DECORATION_15", cm, 5, 640, 110, 355),
                text(&ids.strMeter, "STRMETER", cm, "Z\xE4hler", 11, 12, true),
                text(&ids.strAttr, "STRATTR", cm, "Attribut", 11, 207, true),
                text(&ids.strTariff, "STRTARIFF", cm, "Tarif", 11, 262, true)};
  for (int k = 0; k < kMeterLines; ++k) {
    const int top = 30 + 20 * k;
    p.controls.push_back(text(&ids.strz[k], n.strz[k].c_str(), cm, n.zText[k].c_str(), top, 14, false));
    p.controls.push_back(text(&ids.att[k], n.att[k].c_str(), cm, ". . .", top, 208, false));
    p.controls.push_back(text(&ids.tar[k], n.tar[k].c_str(), cm, ". . .", top, 278, false));
    p.controls.push_back(meterValue(&ids.e[k], n.e[k].c_str(), cm, top));
    p.controls.push_back(meterUnit(&ids.u[k], n.u[k].c_str(), cm, top));
    p.controls.push_back(box(&ids.s[k], n.s[k].c_str(), cm, top + 4, 595, kSetOff));
    p.controls.push_back(box(&ids.r[k], n.r[k].c_str(), cm, top + 4, 687, kResetOff));
  }
  // Keyboard: from the last line up, within a line the reset box, the set box, the value.
  int place = 0;
  for (int k = kMeterLines - 1; k >= 0; --k)
    for (const std::string *c : {&n.r[k], &n.s[k], &n.e[k]})
      p.tabOrder.push_back({c->c_str(), place++});
  return p;
}

// ---- the container ----
ControlSpec button(int *global, const char *name, const char *label, int top, int left, int width, int height,
                   int colour, bool dimmed, int labelColour = 0x000000) {
  return at(global, name, CTRL_SQUARE_COMMAND_BUTTON, label, top, left,
            {callback("cmVMETERS"),
             {ATTR_CTRL_MODE, VAL_HOT},
             {ATTR_DIMMED, dimmed ? 1 : 0},
             {ATTR_LABEL_COLOR, labelColour},
             {ATTR_LABEL_FONT, "NIDialog"},
             {ATTR_LABEL_POINT_SIZE, 12},
             {ATTR_LABEL_BOLD, 1},
             {ATTR_DFLT_VALUE, 0},
             {OP_DEFAULT, 1},
             {ATTR_CMD_BUTTON_COLOR, colour},
             {ATTR_HEIGHT, height},
             {ATTR_WIDTH, width}});
}

ControlSpec splitter(int *global, const char *name, int top, int left) {
  return at(global, name, CTRL_SPLITTER, "", top, left,
            {{ATTR_FRAME_COLOR, 0}, {ATTR_CTRL_MODE, VAL_INDICATOR}, {ATTR_HEIGHT, 70}, {ATTR_WIDTH, kRule}});
}

ControlSpec tariffRing() {
  ControlSpec c = at(&VMETERS_TARIFF, "TARIFF", CTRL_RING, "", 427, 373,
                     {callback("cmVMETERS"),
                      {ATTR_DATA_TYPE, VAL_INTEGER},
                      {ATTR_CTRL_MODE, VAL_HOT},
                      {ATTR_TEXT_FONT, "NIDialog"},
                      {ATTR_TEXT_POINT_SIZE, 12},
                      {ATTR_TEXT_BGCOLOR, 0xFFFFFF},
                      {OP_ITEMS, 1},
                      {OP_DEFAULT, 1},
                      {ATTR_WIDTH, 153},
                      {ATTR_LABEL_VISIBLE, 0}});
  static const char *const labels[16] = {"0", "1", "2",  "3",  "4",  "5",  "6",  "7",
                                         "8", "9", "10", "11", "12", "13", "14", "---"};
  for (int v = 0; v < 16; ++v)
    c.items.push_back({labels[v], v});
  return c;
}

constexpr const char *kTabPictureXpm = "\"8 8 2 1\"\n"
                                       "\"a c None\"\n"
                                       "\"x c #0040E0\"\n"
                                       "\"aaaaaaaa\"\n"
                                       "\"axxxxxxa\"\n"
                                       "\"axaaaaxa\"\n"
                                       "\"axaxxaxa\"\n"
                                       "\"axaxxaxa\"\n"
                                       "\"axaaaaxa\"\n"
                                       "\"axxxxxxa\"\n"
                                       "\"aaaaaaaa\"\n";

TabPageSpec tabPage(int group, const char *label) {
  TabPageSpec t = panels::containerTabPage(&vmeterPagePanel(group), label, false);
  t.picture = kTabPictureXpm;
  return t;
}

PanelSpec describeMeters() {
  const Op cm = callback("cmVMETERS");
  ControlSpec led = at(&VMETERS_LED, "LED", CTRL_ROUND_LED, "", 423, 9,
                       {{ATTR_CTRL_MODE, VAL_INDICATOR},
                        {ATTR_DFLT_VALUE, 1},
                        {OP_DEFAULT, 1},
                        {ATTR_ON_COLOR, 0x00CC00},
                        {ATTR_OFF_COLOR, 0xC0C0C0},
                        {ATTR_HEIGHT, 20},
                        {ATTR_WIDTH, 20},
                        {ATTR_LABEL_VISIBLE, 0}});
  ControlSpec tab = at(&VMETERS_TAB, "TAB", CTRL_TAB, "", 7, 5,
                       {{ATTR_CTRL_MODE, VAL_HOT}, {OP_TAB_PAGES, 1}, {ATTR_HEIGHT, 386}, {ATTR_WIDTH, 758}});
  tab.pages = {tabPage(0, "1..16"), tabPage(1, "17..32")};
  PanelSpec p{"VMETERS", &visuMeanFrame(), "Z\xE4hler", 64, 221, 520, 770, {}, {}, {}, {}};
  p.head = panels::visuWindowHead("VMETERS", {.minHeight = 400});
  p.controls = {
      box(&VMETERS_SETALL, "SETALL", "cmVMETERS", 398, 604, kSetOff),
      box(&VMETERS_RESETALL, "RESETALL", "cmVMETERS", 398, 696, kResetOff),
      splitter(&VMETERS_SPLITTER_2, "SPLITTER_2", 331, 609),
      splitter(&VMETERS_SPLITTER, "SPLITTER", 331, 702),
      frame(&VMETERS_DECORATION_17, "DECORATION_17", nullptr, 415, 659, 107, 40),
      panels::hotStamp(&VMETERS_TIME, "TIME", cm, "Time", {460, 394, 65, 463, 354},
                       {.labelColour = kLabelGrey, .centred = false}),
      frame(&VMETERS_DECORATION_20, "DECORATION_20", nullptr, 415, 80, 483, 40),
      // Wider than designed (65) so that a date with a four-digit year fits.
      panels::hotStamp(&VMETERS_DATE, "DATE", cm, "Date", {460, 268, 78, 463, 228},
                       {.labelColour = kLabelGrey, .centred = false}),
      frame(&VMETERS_DECORATION_21, "DECORATION_21", nullptr, 415, 5, 72, 40),
      frame(&VMETERS_DECORATION_18, "DECORATION_18", nullptr, 415, 565, 91, 40),
      button(&VMETERS_METERSET, "METERSET", "__Set", 425, 570, 80, 23, 0xCCFF66, false),
      button(&VMETERS_STOP, "STOP", "stopp", 457, 581, 90, 25, 0xCCFFCC, true),
      button(&VMETERS_START, "START", "start", 457, 501, 72, 25, 0xCCFFCC, false),
      button(&VMETERS_CLOSE, "CLOSE", "schliessen", 457, 677, 80, 25, 0xCCFFCC, false),
      button(&VMETERS_METERRESET, "METERRESET", "__Reset", 425, 665, 93, 23, 0xFF3333, false, 0xFFFFFF),
      // Holds id 17, which the designer left free; discarded once the panel stands.
      at(&VMETERS_FREE17, "FREE17", CTRL_TEXT_MSG, "", 0, 0, {{ATTR_VISIBLE, 0}}),
      text(&VMETERS_STRTAR, "STRTAR", "cmVMETERS", "Tarif", 425, 105, true, 0x0000FF),
      panels::containerSlide(&VMETERS_SLIDE, "SLIDE", cm, {492, 10, 730, 471, 42}, true),
      led,
      panels::containerTimer(&VMETERS_TIMER, "TIMER", cm, {448, 24, kLabelGrey, 5.0, 435, 19}),
      tab,
      tariffRing(),
  };
  p.tabOrder = {{"TARIFF", 0}, {"TAB", 1},   {"RESETALL", 2}, {"SETALL", 3},     {"SLIDE", 4},
                {"STOP", 5},   {"START", 6}, {"CLOSE", 7},    {"METERRESET", 8}, {"METERSET", 9}};
  // The select-all boxes and their rules in front of the tab control (the rules lead down from
  // the set and reset columns); the frames behind everything.
  panels::placeInZOrder(p, {"SETALL",        "RESETALL",      "SPLITTER_2",   "SPLITTER", "TARIFF",     "TAB",
                            "TIMER",         "LED",           "SLIDE",        "STRTAR",   "METERRESET", "CLOSE",
                            "START",         "STOP",          "METERSET",     "DATE",     "TIME",       "DECORATION_18",
                            "DECORATION_21", "DECORATION_20", "DECORATION_17"});
  p.centring = &kCentred;
  p.final618 = &kScalingStaysOn;
  return p;
}

PanelSpec describeA() { return describePage(0); }
PanelSpec describeB() { return describePage(1); }

} // namespace

const PanelSpec &vmeterPagePanel(int group) {
  return group ? panels::describedOnce<describeB>() : panels::describedOnce<describeA>();
}
const PanelSpec &vmetersPanel() { return panels::describedOnce<describeMeters>(); }

int BuildVMETERS(int parent) {
  const int panel = buildPanel(vmetersPanel(), parent, panelCallbacks());
  if (panel <= 0)
    return panel;
  DiscardCtrl(panel, VMETERS_FREE17);
  // "---" (value 15) is the tariff list's default and shown until the page sets the list.
  int rc = SetCtrlAttribute(panel, VMETERS_TARIFF, ATTR_DFLT_INDEX, 15);
  if (rc >= 0)
    rc = DefaultCtrl(panel, VMETERS_TARIFF);
  if (rc < 0) {
    DiscardPanel(panel);
    return rc;
  }
  return panel;
}
int BuildVMETERA(int parent) { return buildPanel(vmeterPagePanel(0), parent, panelCallbacks()); }
int BuildVMETERB(int parent) { return buildPanel(vmeterPagePanel(1), parent, panelCallbacks()); }

} // namespace qxm::sorn
