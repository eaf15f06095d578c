// The mean-values panel VMEAN and its tab pages VMEANVALS and VMEANINT. The pages are tables
// of rows that repeat one shape: each control's description is made from its name (column
// prefix and row number) and the page's layout, in the creation order of the control lists
// of the header. Texts are Windows-1252.
#include "qxm/ostra/panels/vmean.h"

#include "visu_frame.h"

#include <cstdlib>
#include <cstring>
#include <limits>
#include <span>
#include <string>

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/ostra/panels/vfloat.h"
#include "qxm/ui/constants.h"
#include "makers.h"

#define QXM_OSTRA_PANEL VMEAN
#include "qxm/ostra/panels/control_globals.inc"
#define QXM_OSTRA_PANEL VMEANVALS
#include "qxm/ostra/panels/control_globals.inc"
#define QXM_OSTRA_PANEL VMEANINT
#include "qxm/ostra/panels/control_globals.inc"

namespace qxm::ostra {
namespace {

using namespace builder;

constexpr double kInf = std::numeric_limits<double>::infinity();
using namespace makers::colours;
constexpr const char *kDialog = "NIDialog";
constexpr const char *kMeasHeader = "Messgr\xF6sse";

// A control of a page: its constant name and its id global.
using Named = NamedControl;

#define QXM_VMEAN_NAMED(n) {#n, &VMEAN_##n},
#define QXM_VMEANVALS_NAMED(n) {#n, &VMEANVALS_##n},
#define QXM_VMEANINT_NAMED(n) {#n, &VMEANINT_##n},
const Named kValsControls[] = {QXM_VMEANVALS_CONTROLS(QXM_VMEANVALS_NAMED)};
const Named kIntControls[] = {QXM_VMEANINT_CONTROLS(QXM_VMEANINT_NAMED)};
#undef QXM_VMEAN_NAMED
#undef QXM_VMEANVALS_NAMED
#undef QXM_VMEANINT_NAMED

struct Header {
  const char *name;
  const char *text;
  int top, left, width, size;
  bool reset; // the red, bold reset headers on the face colour
};
struct Decoration {
  const char *name;
  int left, width, colour;
};
// What differs between the two pages; the styles are shared.
struct PageLayout {
  const char *panel;
  const char *callback;
  std::span<const Named> controls;
  int rowPitch;
  int trend, last, max, maxDate, maxTime, resMax, min, minDate, minTime, resMin, unit;
  int unitBackground;
  std::vector<Header> headers;
  int decorationTop, decorationHeight;
  std::vector<Decoration> decorations;
  int tabPositions; // the first controls created get tab positions
};

// The row names of the power page: the control of each row, its text and width.
struct RowName {
  int member, row;
  const char *text;
  int width;
};
constexpr RowName kPowerRows[] = {{1, 1, "Pin", 18}, {3, 2, "Pout", 25},  {5, 3, "Qind", 25}, {7, 4, "Qcap", 29},
                                  {9, 5, "Qin", 19}, {10, 6, "Qout", 26}, {11, 7, "S", 10}};

Op cb(const PageLayout &l) { return {ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{l.callback}}; }

ControlSpec valueCell(const Named &c, const PageLayout &l, int top, int left, int background) {
  return makers::control(CTRL_NUMERIC, c.global, c.name, "", top, left,
                         {cb(l),
                          {ATTR_DATA_TYPE, VAL_FLOAT},
                          {ATTR_FRAME_COLOR, kFace},
                          {ATTR_CTRL_MODE, VAL_HOT},
                          {ATTR_LABEL_WIDTH, 9},
                          {ATTR_LABEL_HEIGHT, 15},
                          {ATTR_LABEL_BGCOLOR, kFace},
                          {ATTR_TEXT_BGCOLOR, background},
                          {ATTR_MAX_VALUE, kInf},
                          {ATTR_MIN_VALUE, -kInf},
                          {ATTR_INCR_VALUE, 1.0},
                          {ATTR_FORMAT, VAL_FLOAT_FORMAT_PLAIN},
                          {ATTR_DFLT_VALUE, 0.0},
                          {OP_DEFAULT, 1},
                          {ATTR_SHOW_INCDEC_ARROWS, 0},
                          {ATTR_WIDTH, 70},
                          {ATTR_LABEL_TOP, top - 21},
                          {ATTR_LABEL_LEFT, left},
                          {ATTR_LABEL_VISIBLE, 1},
                          {ATTR_TEXT_JUSTIFY, 0}});
}

ControlSpec stampString(const Named &c, const PageLayout &l, int top, int left) {
  return makers::control(CTRL_STRING_LS, c.global, c.name, "", top, left,
                         {cb(l),
                          {ATTR_FRAME_COLOR, 0xD4D0C8},
                          {ATTR_CTRL_MODE, VAL_INDICATOR},
                          {ATTR_LABEL_FONT, kDialog},
                          {ATTR_LABEL_POINT_SIZE, 14},
                          {ATTR_LABEL_BOLD, 1},
                          {ATTR_LABEL_WIDTH, 11},
                          {ATTR_LABEL_HEIGHT, 18},
                          {ATTR_LABEL_BGCOLOR, 0xE0E0E0},
                          {ATTR_TEXT_FONT, kDialog},
                          {ATTR_TEXT_POINT_SIZE, 10},
                          {ATTR_TEXT_BGCOLOR, 0xFFCC66},
                          {ATTR_DFLT_VALUE, "---"},
                          {OP_DEFAULT, 1},
                          {ATTR_WIDTH, 50},
                          {ATTR_LABEL_TOP, top - 29},
                          {ATTR_LABEL_LEFT, left},
                          {ATTR_LABEL_VISIBLE, 1},
                          {ATTR_TEXT_JUSTIFY, 32}});
}

ControlSpec resetBox(int *global, const char *name, const char *callback, int top, int left, int labelSize,
                     int labelTop, int labelLeft) {
  return visuResetBox(global, name, {ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{callback}},
                      {top, left, labelSize, labelTop, labelLeft});
}

ControlSpec resetBox(const Named &c, const PageLayout &l, int top, int left, int labelSize) {
  return resetBox(c.global, c.name, l.callback, top, left, labelSize, top - 22, left - 20);
}

// A row text: the row numbers and the power page's row names in the dialog font at 12 points.
ControlSpec rowText(const Named &c, const PageLayout &l, int top, int left, int width, int background, const char *text,
                    bool font) {
  std::vector<Op> ops = {cb(l), {ATTR_CTRL_MODE, VAL_INDICATOR}};
  if (font)
    ops.insert(ops.end(), {{ATTR_TEXT_FONT, kDialog}, {ATTR_TEXT_POINT_SIZE, 12}});
  ops.insert(ops.end(), {{ATTR_TEXT_BGCOLOR, background},
                         {ATTR_DFLT_VALUE, text},
                         {OP_DEFAULT, 1},
                         {ATTR_HEIGHT, 15},
                         {ATTR_WIDTH, width},
                         {ATTR_SIZE_TO_TEXT, 1},
                         {ATTR_TEXT_JUSTIFY, 0}});
  return {c.global, c.name, CTRL_TEXT_MSG, "", top, left, std::move(ops)};
}

ControlSpec header(const Named &c, const PageLayout &l, const Header &h) {
  std::vector<Op> ops = {cb(l), {ATTR_CTRL_MODE, VAL_INDICATOR}};
  if (h.reset)
    ops.push_back({ATTR_TEXT_COLOR, 0xFF0000});
  ops.insert(ops.end(), {{ATTR_TEXT_FONT, kDialog}, {ATTR_TEXT_POINT_SIZE, h.size}});
  if (h.reset)
    ops.push_back({ATTR_TEXT_BOLD, 1});
  ops.insert(ops.end(), {{ATTR_TEXT_BGCOLOR, h.reset ? kFace : kTransparent},
                         {ATTR_DFLT_VALUE, h.text},
                         {OP_DEFAULT, 1},
                         {ATTR_HEIGHT, 15},
                         {ATTR_WIDTH, h.width},
                         {ATTR_SIZE_TO_TEXT, 1},
                         {ATTR_TEXT_JUSTIFY, 0}});
  return {c.global, c.name, CTRL_TEXT_MSG, "", h.top, h.left, std::move(ops)};
}

ControlSpec decoration(const Named &c, const PageLayout &l, const Decoration &d) {
  return makers::control(CTRL_BOX_DECORATION, c.global, c.name, "", l.decorationTop, d.left,
                         {cb(l),
                          {ATTR_FRAME_COLOR, d.colour},
                          {ATTR_CTRL_MODE, VAL_INDICATOR},
                          {ATTR_HEIGHT, l.decorationHeight},
                          {ATTR_WIDTH, d.width}});
}

ControlSpec ring(const Named &c, const PageLayout &l) {
  return makers::control(
      CTRL_RING, c.global, c.name, "", 35, 186,
      makers::labelled(kFace, 14, 269,
                       makers::valueField(cb(l).value, VAL_INTEGER, true, 70, {.justify = 0, .labelVisible = 1})),
      {{"t(0)", 0}, {"t(-1)", 1}, {"t(-2)", 2}, {"t(-3)", 3}, {"t(-4)", 4}});
}

bool startsWith(const char *s, const char *prefix) { return std::strncmp(s, prefix, std::strlen(prefix)) == 0; }

// The description of one control from its name: a header, a decoration, the ring, or a
// column member with its row number.
ControlSpec describeControl(const Named &c, const PageLayout &l) {
  if (startsWith(c.name, "STR")) {
    for (const Header &h : l.headers)
      if (std::strcmp(h.name, c.name) == 0)
        return header(c, l, h);
  }
  if (startsWith(c.name, "DECORATION_")) {
    for (const Decoration &d : l.decorations)
      if (std::strcmp(d.name, c.name) == 0)
        return decoration(c, l, d);
  }
  if (std::strcmp(c.name, "INDEX") == 0)
    return ring(c, l);
  std::size_t digits = 0;
  while (c.name[digits] && (c.name[digits] < '0' || c.name[digits] > '9'))
    ++digits;
  const std::string column(c.name, digits);
  const int member = std::atoi(c.name + digits);
  int row = member;
  if (column == "INDEX" && l.rowPitch == 40)
    for (const RowName &r : kPowerRows)
      if (r.member == member)
        row = r.row;
  const int top = 72 + l.rowPitch * (row - 1);
  if (column == "TREND")
    return valueCell(c, l, top, l.trend, 0xFFFFCC);
  if (column == "LAST")
    return valueCell(c, l, top, l.last, 0xFFFFFF);
  if (column == "MAX")
    return valueCell(c, l, top, l.max, 0xCCFFFF);
  if (column == "MIN")
    return valueCell(c, l, top, l.min, 0xCCFFFF);
  if (column == "MAXD")
    return stampString(c, l, top + 1, l.maxDate);
  if (column == "MAXT")
    return stampString(c, l, top + 1, l.maxTime);
  if (column == "MIND")
    return stampString(c, l, top + 1, l.minDate);
  if (column == "MINT")
    return stampString(c, l, top + 1, l.minTime);
  if (column == "RESMAX")
    return resetBox(c, l, top + 5, l.resMax, 10);
  if (column == "RESMIN")
    return resetBox(c, l, top + 5, l.resMin, 12);
  if (column == "U")
    return rowText(c, l, top, l.unit, 6, l.unitBackground, " ", false);
  if (column == "M")
    return rowText(c, l, top, 27, 6, kTransparent, " ", false);
  // INDEX: the row number, or the power page's fixed row name.
  if (l.rowPitch == 40)
    for (const RowName &r : kPowerRows)
      if (r.member == member)
        return rowText(c, l, top, 10, r.width, kTransparent, r.text, true);
  static const char *const kNumbers[] = {"", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};
  return rowText(c, l, top, 10, member < 10 ? 9 : 15, kTransparent, kNumbers[member], true);
}

// The name literal of a page's control (z and tab blocks name controls by it).
const char *nameOf(std::span<const Named> controls, const std::string &name) {
  for (const Named &c : controls)
    if (name == c.name)
      return c.name;
  return nullptr;
}

// Z order of a page: the headers and row columns front to back, the decorations last.
std::vector<Place> zOrder(const PageLayout &l, const std::vector<std::string> &front,
                          const std::vector<std::string> &rowGroupTail, const std::vector<std::string> &back, int rows,
                          const std::vector<std::string> &rowName) {
  std::vector<std::string> names = front;
  for (const char *column : {"U", "M", "MIN", "MAX", "LAST", "TREND"}) {
    if (std::strcmp(column, "M") == 0 && l.rowPitch == 40)
      continue; // the power page has no name column
    for (int n = rows; n >= 1; --n)
      names.push_back(column + std::to_string(n));
  }
  for (const char *pair : {"MIN", "MAX"})
    for (int n = rows; n >= 1; --n) {
      names.push_back(pair + std::string("T") + std::to_string(n));
      names.push_back(pair + std::string("D") + std::to_string(n));
    }
  for (int n = rows; n >= 2; --n) {
    names.push_back("RESMIN" + std::to_string(n));
    names.push_back("RESMAX" + std::to_string(n));
    names.push_back(rowName[static_cast<std::size_t>(n)]);
  }
  names.insert(names.end(), rowGroupTail.begin(), rowGroupTail.end());
  names.insert(names.end(), back.begin(), back.end());
  std::vector<Place> places;
  for (const std::string &n : names)
    places.push_back({nameOf(l.controls, n), static_cast<int>(places.size())});
  return places;
}

PanelSpec page(const PageLayout &l, std::vector<Place> z) {
  PanelSpec p{l.panel, &visuMeanFrame(), "", 3, 7, 415, 754, {}, {}, {}, {}};
  p.head = visuTabPageHead(l.panel);
  for (const Named &c : l.controls)
    p.controls.push_back(describeControl(c, l));
  p.zOrder = std::move(z);
  for (int n = 0; n < l.tabPositions; ++n)
    p.tabOrder.push_back({l.controls[static_cast<std::size_t>(n)].name, n});
  return p;
}

PanelSpec describeVals() {
  PageLayout l{"VMEANVALS", "cmVMEANVALS", kValsControls, 20,  113,   193, 273, 347, 401, 462, 492,
               566,         620,           680,           713, kFace, {},  30,  305, {},  11};
  l.headers = {{"STRMEAS", kMeasHeader, 36, 8, 59, 12, false}, {"STRTREND", "Trend", 36, 113, 31, 12, false},
               {"STRLAST", "Letzter", 36, 193, 35, 12, false}, {"STRMAX", "Maximum", 36, 289, 47, 12, false},
               {"STRMIN", "Minimum", 36, 507, 44, 12, false},  {"STRRESET1", "Reset", 52, 441, 36, 10, true},
               {"STRRESET2", "Reset", 52, 669, 36, 10, true}};
  l.decorations = {{"DECORATION_12", 5, 105, 0xFFFF99}, {"DECORATION_9", 108, 81, kFace},
                   {"DECORATION_15", 188, 81, kFace},   {"DECORATION_17", 268, 220, kFace},
                   {"DECORATION_19", 487, 220, kFace},  {"DECORATION_20", 708, 40, kFace}};
  std::vector<std::string> rowName = {""};
  for (int n = 1; n <= 12; ++n)
    rowName.push_back("INDEX" + std::to_string(n));
  return page(
      l, zOrder(l, {"STRRESET2"},
                {"STRRESET1", "RESMIN1", "STRMIN", "STRLAST", "STRMEAS", "STRTREND", "RESMAX1", "STRMAX", "INDEX1"},
                {"DECORATION_9", "DECORATION_12", "DECORATION_15", "DECORATION_17", "DECORATION_19", "DECORATION_20"},
                12, rowName));
}

PanelSpec describeInt() {
  PageLayout l{"VMEANINT", "cmVMEANINT", kIntControls, 40,  95,           190, 290, 364, 418, 474, 495,
               569,        623,          678,          701, kTransparent, {},  7,   350, {},  8};
  l.headers = {{"STRMEAS", kMeasHeader, 15, 8, 59, 12, false},         {"STRTREND", "Trend", 15, 95, 31, 12, false},
               {"STRINTERV", "Intervallwert", 15, 175, 60, 12, false}, {"STRMAX", "Maximum", 15, 301, 47, 12, false},
               {"STRMIN", "Minimum", 15, 505, 44, 12, false},          {"STRRESET1", "Reset", 42, 453, 36, 10, true},
               {"STRRESET2", "Reset", 42, 657, 36, 10, true}};
  l.decorations = {{"DECORATION_12", 5, 86, 0xFFFF99},        {"DECORATION_9", 90, 81, kFace},
                   {"DECORATION_15", 170, 116, kFace},        {"DECORATION_17", 285, 206, kTransparent},
                   {"DECORATION_19", 490, 206, kTransparent}, {"DECORATION_20", 695, 40, kFace}};
  std::vector<std::string> rowName(8);
  for (const RowName &r : kPowerRows)
    rowName[static_cast<std::size_t>(r.row)] = "INDEX" + std::to_string(r.member);
  return page(
      l, zOrder(l, {"STRINTERV", "INDEX", "STRRESET2"},
                {"STRRESET1", "RESMIN1", "STRMIN", "STRMEAS", "STRTREND", "RESMAX1", "STRMAX", "INDEX1"},
                {"DECORATION_12", "DECORATION_9", "DECORATION_15", "DECORATION_17", "DECORATION_19", "DECORATION_20"},
                7, rowName));
}

ControlSpec button(int *global, const char *name, const char *label, int left, int width, bool dimmed) {
  return hotButton(global, name, {ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{"cmVMEAN"}}, label, 459, left, width,
                   dimmed);
}

ControlSpec field(int *global, const char *name, const char *label, int left, int width, int labelLeft) {
  return hotStamp(global, name, {ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{"cmVMEAN"}}, label,
                  {460, left, width, 461, labelLeft});
}

const Centring kCentred = Centring::Both;
const int kScalingStaysOn = -1;

PanelSpec describeFrame() {
  const CallbackRef cm{"cmVMEAN"};
  PanelSpec p{"VMEAN", &visuMeanFrame(), "Mittelwerte", 79, 21, 520, 770, {}, {}, {}, {}};
  p.head = visuWindowHead("VMEAN");
  const auto tabPage = [](const PanelSpec *spec, const char *title) { return containerTabPage(spec, title, true); };
  p.controls = {
      resetBox(&VMEAN_RESETALL, "RESETALL", "cmVMEAN", 462, 393, 10, 440, 373),
      button(&VMEAN_STOP, "STOP", "stopp", 587, 90, true),
      button(&VMEAN_START, "START", "start", 507, 72, false),
      button(&VMEAN_CLOSE, "CLOSE", "schliessen", 684, 80, false),
      makers::control(CTRL_NUMERIC_HSLIDE, &VMEAN_SLIDE, "SLIDE", "", 501, 20,
                      makers::labelled(0x99CCCC, 480, 52,
                                       makers::wholeNumber(cm, VAL_INTEGER, 10, 0, 730,
                                                           {.arrows = 0,
                                                            .makeDefault = 1,
                                                            .height = 11,
                                                            .justify = 0,
                                                            .labelVisible = 1,
                                                            .other = {{ATTR_CHECK_RANGE, 1},
                                                                      {ATTR_DIG_DISP_WIDTH, 75},
                                                                      {ATTR_DIG_DISP_HEIGHT, 21},
                                                                      {ATTR_SHOW_DIG_DISP, 0},
                                                                      {980, kFace},
                                                                      {ATTR_BAR_FILL_COLOR, 0x707088},
                                                                      {ATTR_FILL_OPTION, 3},
                                                                      {2525, 0},
                                                                      {ATTR_FILL_COLOR, 0x0040E0},
                                                                      {2400, 5},
                                                                      {998, 499},
                                                                      {992, 9},
                                                                      {993, 16},
                                                                      {ATTR_DIG_DISP_TOP, 542},
                                                                      {ATTR_DIG_DISP_LEFT, 52},
                                                                      {OP_RAMP, Ramp{0xFF0000, 0, 0}}}}))),
      makers::control(
          CTRL_SQUARE_COMMAND_BUTTON, &VMEAN_RESET, "RESET", "__Reset", 459, 409,
          makers::dialogButton(
              cm, {.labelColour = 0xFFFFFF, .makeDefault = 1, .buttonColour = 0xFF3333, .code881 = 3, .width = 88})),
      // DATE is wide enough for a four-digit year.
      field(&VMEAN_TIME, "TIME", "Time", 329, 65, 291),
      field(&VMEAN_DATE, "DATE", "Date", 201, 78, 163),
      makers::control(CTRL_ROUND_LED, &VMEAN_LED, "LED", "", 459, 4,
                      makers::labelled(0xFFFFCC, 443, -19,
                                       {.mode = VAL_INDICATOR,
                                        .value = 1,
                                        .makeDefault = 1,
                                        .onColour = 0x00CC00,
                                        .offColour = 0xC0C0C0,
                                        .height = 24,
                                        .width = 24,
                                        .labelVisible = 0},
                                       9, 18)),
      containerTimer(&VMEAN_TIMER, "TIMER", {ATTR_CALLBACK_FUNCTION_POINTER, cm}, {481, 16, 0xE0E0E0, 10.0, 468, 11}),
      {&VMEAN_TAB,
       "TAB",
       CTRL_TAB,
       "",
       12,
       5,
       {{ATTR_CTRL_MODE, VAL_HOT}, {ATTR_HEIGHT, 438}, {ATTR_WIDTH, 758}},
       {},
       nullptr,
       {tabPage(&vmeanValsPanel(), "Mittelwerte"), tabPage(&vmeanIntPanel(), "Leistungsmittelwerte")}},
  };
  p.zOrder = {{"RESETALL", 0}, {"TAB", 1},  {"SLIDE", 2}, {"STOP", 3}, {"START", 4}, {"CLOSE", 5},
              {"TIME", 6},     {"DATE", 7}, {"RESET", 8}, {"LED", 9},  {"TIMER", 10}};
  p.tabOrder = {{"RESETALL", 0}, {"STOP", 1}, {"START", 2}, {"CLOSE", 3}, {"SLIDE", 4},
                {"RESET", 5},    {"TIME", 6}, {"DATE", 7},  {"LED", 8}};
  p.centring = &kCentred;
  p.final618 = &kScalingStaysOn;
  return p;
}

} // namespace

const PanelSpec &vmeanValsPanel() { return describedOnce<describeVals>(); }

const PanelSpec &vmeanIntPanel() { return describedOnce<describeInt>(); }

const PanelSpec &vmeanPanel() { return describedOnce<describeFrame>(); }

} // namespace qxm::ostra

int BuildVMEAN(int parent) { return qxm::ostra::makers::build(qxm::ostra::vmeanPanel(), parent); }
int BuildVMEANVALS(int parent) { return qxm::ostra::makers::build(qxm::ostra::vmeanValsPanel(), parent); }
int BuildVMEANINT(int parent) { return qxm::ostra::makers::build(qxm::ostra::vmeanIntPanel(), parent); }
