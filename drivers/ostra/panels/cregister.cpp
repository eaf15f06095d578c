// The Modbus image pages C16BIT and CFLOAT. C16BIT's twenty rows are one shape, so they are
// made by a few functions from the row number; the creation and z orders are written out as
// the loops that produce them. Texts are Windows-1252.
#include "qxm/ostra/panels/cregister.h"

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/ostra/panels/cconf.h"
#include "qxm/ui/constants.h"
#include "makers.h"
#include "qxm/panels/visu_frame.h"

#include <array>
#include <cstdio>
#include <map>
#include <string>

#define QXM_OSTRA_PANEL C16BIT
#include "qxm/ostra/panels/control_globals.inc"
#define QXM_OSTRA_PANEL CFLOAT
#include "qxm/ostra/panels/control_globals.inc"

namespace qxm::ostra {
namespace {

using namespace builder;
using namespace makers::colours;
constexpr int kRows = 20;

// Every C16BIT global by its constant name.
const std::map<std::string, int *> &globals16() {
  static const std::map<std::string, int *> m = {
#define QXM_C16BIT_NAMED(n) {#n, &C16BIT_##n},
      QXM_C16BIT_CONTROLS(QXM_C16BIT_NAMED)
#undef QXM_C16BIT_NAMED
  };
  return m;
}

// Constant names are stored for the engine, which keeps the pointer.
const char *keep(const std::string &name) { return globals16().find(name)->first.c_str(); }
std::string numbered(const char *family, int n) { return family + std::to_string(n); }
std::string leftBox(int n) { return n == 1 ? "DECORATION" : "DECORATION_" + std::to_string(n); }
std::string rightBox(int n) { return "DECORATION_" + std::to_string(20 + n); }

ControlSpec spec16(const std::string &name, int style, const char *label, int top, int left, std::vector<Op> ops) {
  return {globals16().at(name), keep(name), style, label, top, left, std::move(ops)};
}

const Op kCm16{ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{"cmC16BIT"}};

ControlSpec text16(const std::string &name, const char *value, int top, int left, int width, bool callback,
                   int background) {
  return spec16(name, CTRL_TEXT_MSG, "", top, left,
                {{ATTR_CALLBACK_FUNCTION_POINTER, callback ? Value{kCm16.value} : Value{Omit{}}},
                 {ATTR_CTRL_MODE, VAL_INDICATOR},
                 {ATTR_TEXT_BGCOLOR, background},
                 {ATTR_DFLT_VALUE, value},
                 {ATTR_HEIGHT, 15},
                 {ATTR_WIDTH, width},
                 {ATTR_SIZE_TO_TEXT, 1}});
}

ControlSpec heading16(const char *name, const char *value, int left, int width, bool hidden) {
  ControlSpec c = spec16(name, CTRL_TEXT_MSG, "", 15, left,
                         {kCm16,
                          {ATTR_CTRL_MODE, VAL_INDICATOR},
                          {ATTR_TEXT_FONT, "NIDialog"},
                          {ATTR_TEXT_POINT_SIZE, 12},
                          {ATTR_TEXT_BOLD, 0},
                          {ATTR_TEXT_BGCOLOR, VAL_TRANSPARENT},
                          {ATTR_DFLT_VALUE, value},
                          {ATTR_HEIGHT, 17},
                          {ATTR_WIDTH, width},
                          {ATTR_SIZE_TO_TEXT, 1}});
  if (hidden)
    c.ops.push_back({ATTR_VISIBLE, 0});
  return c;
}

ControlSpec box16(const std::string &name, int top, int left, int width, int height) {
  return spec16(name, CTRL_BOX_DECORATION, "", top, left,
                {kCm16, {ATTR_FRAME_COLOR, kFace}, {ATTR_HEIGHT, height}, {ATTR_WIDTH, width}});
}

ControlSpec numeric16(const std::string &name, int n, bool factor) {
  const int row = 20 * (n - 1);
  std::vector<Op> ops = {kCm16,
                         {ATTR_DATA_TYPE, factor ? VAL_FLOAT : VAL_SHORT_INTEGER},
                         {ATTR_CTRL_MODE, VAL_HOT},
                         {ATTR_FRAME_COLOR, kFace},
                         {ATTR_TEXT_BGCOLOR, kWhite}};
  if (factor) {
    ops.push_back({ATTR_INCR_VALUE, 1.0});
    ops.push_back({ATTR_PRECISION, 3});
    ops.push_back({ATTR_DFLT_VALUE, 1.0});
    ops.push_back({ATTR_DIMMED, 1});
  } else {
    ops.push_back({ATTR_MAX_VALUE, 32767});
    ops.push_back({ATTR_MIN_VALUE, -32768});
    ops.push_back({ATTR_INCR_VALUE, 1});
    ops.push_back({ATTR_PRECISION, 0});
    ops.push_back({ATTR_DFLT_VALUE, 0});
  }
  const int left = factor ? 672 : 542;
  ops.push_back({ATTR_WIDTH, factor ? 80 : 91});
  ops.push_back({ATTR_LABEL_TOP, 12 + row});
  ops.push_back({ATTR_LABEL_LEFT, left});
  ops.push_back({ATTR_LABEL_WIDTH, 9});
  ops.push_back({ATTR_LABEL_HEIGHT, 15});
  ops.push_back({ATTR_LABEL_BGCOLOR, kFace});
  return spec16(name, CTRL_NUMERIC, "", 33 + row, left, std::move(ops));
}

// One control of row n by its family.
ControlSpec rowControl(const std::string &family, int n) {
  const int top = 37 + 20 * (n - 1);
  const std::string name = numbered(family.c_str(), n);
  if (family == "TXT") {
    static std::array<char[12], kRows> texts{};
    std::snprintf(texts[static_cast<std::size_t>(n - 1)], sizeof texts[0], "%d", 41799 + n);
    return text16(name, texts[static_cast<std::size_t>(n - 1)], top, 20, 33, false, kFace);
  }
  if (family == "STRMEAS")
    return text16(name, "...", top, 77, 12, true, VAL_TRANSPARENT);
  if (family == "REFVAL")
    return text16(name, "...", top, 377, 12, true, VAL_TRANSPARENT);
  if (family == "UNIT")
    return text16(name, "V", top, 497, 10, true, VAL_TRANSPARENT);
  if (family == "MEAS")
    return spec16(name, CTRL_SQUARE_COMMAND_BUTTON, "...", top - 2, 316,
                  makers::ops(makers::plainButton(kCm16.value, 0xCCFFCC, 23, 40)));
  return numeric16(name, n, family == "GAIN");
}

ControlSpec heading(const std::string &name) {
  if (name == "STRMEASVAL_2")
    return heading16("STRMEASVAL_2", "Register", 7, 49, false);
  if (name == "STRMEASVAL")
    return heading16("STRMEASVAL", "Messgr\xF6ssen", 79, 77, false);
  if (name == "STRREF")
    return heading16("STRREF", "Nennwert", 369, 56, false);
  if (name == "STRREGISTER")
    return heading16("STRREGISTER", "Registerwert", 539, 72, false);
  return heading16("STRFACTOR", "Faktor", 689, 37, true);
}

// Row n of a family name ("MEAS12" -> 12), 0 for other names.
int rowOf(const std::string &name, const char *family) {
  const std::string f = family;
  if (name.compare(0, f.size(), f) != 0 || name.size() == f.size() || name[f.size()] < '1' || name[f.size()] > '9')
    return 0;
  return std::stoi(name.substr(f.size()));
}

ControlSpec describe16(const std::string &name) {
  if (name == "DECORATION_53")
    return box16(name, 5, 5, 758, 443);
  if (name == "DECORATION")
    return box16(name, 35, 72, 240, 20);
  if (name.compare(0, 11, "DECORATION_") == 0) {
    const int k = std::stoi(name.substr(11));
    return k > 20 ? box16(name, 35 + 20 * (k - 21), 368, 160, 20) : box16(name, 35 + 20 * (k - 1), 72, 240, 20);
  }
  for (const char *family : {"TXT", "STRMEAS", "MEAS", "REFVAL", "UNIT", "REG", "GAIN"})
    if (const int n = rowOf(name, family); n > 0)
      return rowControl(family, n);
  return heading(name);
}

std::vector<std::string> creationOrder16() {
  std::vector<std::string> o = {"MEAS20", "GAIN20", "DECORATION_53"};
  for (int n = 19; n >= 2; --n) {
    o.push_back(numbered("MEAS", n));
    o.push_back(numbered("GAIN", n));
  }
  o.push_back("MEAS1");
  for (int n = 20; n >= 5; --n)
    o.push_back(numbered("UNIT", n));
  for (int n = 20; n >= 1; --n)
    o.push_back(numbered("REG", n));
  for (const char *s : {"GAIN1", "UNIT4", "STRREGISTER", "STRREF", "UNIT3", "STRFACTOR", "UNIT2", "STRMEASVAL_2",
                        "STRMEASVAL", "UNIT1"})
    o.push_back(s);
  for (const char *family : {"TXT", "STRMEAS"})
    for (int n = 20; n >= 2; --n)
      o.push_back(numbered(family, n));
  for (int n = 20; n >= 1; --n)
    o.push_back(numbered("REFVAL", n));
  o.push_back("STRMEAS1");
  o.push_back("TXT1");
  for (int n = 20; n >= 1; --n) {
    o.push_back(rightBox(n));
    o.push_back(leftBox(n));
  }
  return o;
}

// Front to back: within each family a lower row before the row above it; texts and
// numerics before the boxes that hold them; the frame last.
std::vector<std::string> zOrder16() {
  std::vector<std::string> z = {"STRMEASVAL_2"};
  const auto family = [&z](const char *f, int from, int to) {
    for (int n = from; n >= to; --n)
      z.push_back(numbered(f, n));
  };
  family("REG", 20, 2);
  family("REFVAL", 20, 2);
  family("STRMEAS", 20, 1);
  family("TXT", 20, 1);
  z.push_back("REG1");
  z.push_back("STRREGISTER");
  family("UNIT", 20, 1);
  z.push_back("STRREF");
  for (int n = 20; n >= 2; --n) {
    z.push_back(numbered("GAIN", n));
    z.push_back(numbered("MEAS", n));
  }
  for (const char *s : {"STRFACTOR", "STRMEASVAL", "GAIN1", "MEAS1"})
    z.push_back(s);
  for (int n = 20; n >= 2; --n)
    z.push_back(leftBox(n));
  z.push_back("DECORATION");
  z.push_back("REFVAL1");
  for (int n = 20; n >= 1; --n)
    z.push_back(rightBox(n));
  z.push_back("DECORATION_53");
  return z;
}

PanelSpec describe16() {
  PanelSpec p = notebookPage("C16BIT", 3, 8, 470, 769);
  for (const std::string &name : creationOrder16())
    p.controls.push_back(describe16(name));
  int place = 0;
  for (const std::string &name : zOrder16())
    p.zOrder.push_back({keep(name), place++});
  p.tabOrder = {{"MEAS20", 0}, {"GAIN20", 1}};
  return p;
}

PanelSpec describeFloat() {
  PanelSpec p = notebookPage("CFLOAT", 3, 8, 470, 769);
  const CallbackRef cm{"cmCFLOAT"};
  p.controls = {
      makers::control(CTRL_LIST_BOX, &CFLOAT_MEASTYPES, "MEASTYPES", "", 29, 45,
                      makers::labelled(kFace, 8, 44,
                                       makers::valueField(cm, VAL_UNSIGNED_SHORT_INTEGER, true, 532, {.height = 409}))),
      makers::control(CTRL_TEXT_MSG, &CFLOAT_STRMEASVAL, "STRMEASVAL", "", 13, 42,
                      makers::shownText(cm, {.textFont = "NIDialog",
                                             .textPointSize = 12,
                                             .textBold = 1,
                                             .value = "Messgr\xF6ssen",
                                             .height = 17,
                                             .width = 88,
                                             .sizeToText = 1})),
      makers::decoration(CTRL_BOX_DECORATION, &CFLOAT_DECORATION_53, "DECORATION_53", 12, 12, 726, 431,
                         {.callback = cm, .frameColour = kFace}),
  };
  p.zOrder = inOrder({"STRMEASVAL", "MEASTYPES", "DECORATION_53"});
  p.tabOrder = {{"MEASTYPES", 0}};
  return p;
}

} // namespace

const C16bitRow &c16bitRow(int index) {
  static const std::array<C16bitRow, kRows> rows = [] {
    std::array<C16bitRow, kRows> r{};
    const auto &g = globals16();
    for (int n = 1; n <= kRows; ++n)
      r[static_cast<std::size_t>(n - 1)] = {g.at(numbered("TXT", n)),  g.at(numbered("STRMEAS", n)),
                                            g.at(numbered("MEAS", n)), g.at(numbered("REFVAL", n)),
                                            g.at(numbered("UNIT", n)), g.at(numbered("REG", n)),
                                            g.at(numbered("GAIN", n))};
    return r;
  }();
  return rows[static_cast<std::size_t>(index)];
}

const PanelSpec &c16bitPanel() { return panels::describedOnce<static_cast<PanelSpec (*)()>(describe16)>(); }

const PanelSpec &cfloatPanel() { return panels::describedOnce<describeFloat>(); }

} // namespace qxm::ostra

namespace qxm::ostra {
const builder::CallbackTable &panelCallbacks();
} // namespace qxm::ostra

int BuildC16BIT(int parent) { return qxm::ostra::makers::build(qxm::ostra::c16bitPanel(), parent); }
int BuildCFLOAT(int parent) { return qxm::ostra::makers::build(qxm::ostra::cfloatPanel(), parent); }
