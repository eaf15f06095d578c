// The meter configuration container CMETERS (the tab control with the pages "1..16" and
// "17..32") and the one description both meter pages are built from: a row per meter with
// its measured-type, attribute, tariff and exponent rings and its rollover text, four column
// headers and the frame. Reviewed data for the builder engine on the Sorn page frame; texts
// are Windows-1252.
#include "qxm/sorn/panels/cmeters.h"

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/panels/visu_frame.h"
#include "qxm/sorn/panels/cconf.h"
#include "qxm/sorn/panels/makers.h"
#include "qxm/ui/constants.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace qxm::sorn {

int CMETERS_TAB = 0;

#define QXM_SORN_ROW_A(n) \
  MeterRow{&CMETERA_ME##n, &CMETERA_ATT##n, &CMETERA_TARIF##n, &CMETERA_EXP##n, &CMETERA_DUR##n},
#define QXM_SORN_ROW_B(n) \
  MeterRow{&CMETERB_ME##n, &CMETERB_ATT##n, &CMETERB_TARIF##n, &CMETERB_EXP##n, &CMETERB_DUR##n},
const MeterRow kMeterRows[32] = {QXM_SORN_CMETERA_METERS(QXM_SORN_ROW_A) QXM_SORN_CMETERB_METERS(QXM_SORN_ROW_B)};
#undef QXM_SORN_ROW_A
#undef QXM_SORN_ROW_B

namespace {

using namespace builder;

using makers::kFace;
constexpr int kRows = 16;
// The rollover texts keep no step: their tops by row.
constexpr int kDurationTops[kRows] = {49, 73, 93, 115, 138, 159, 182, 205, 225, 248, 270, 292, 314, 337, 357, 379};

struct HeaderText {
  const char *name;
  const char *text;
  int left, width;
};
constexpr HeaderText kHeaders[] = {{"STRMETER", "Z\xE4hler", 45, 39},
                                   {"STRATTR", "Attribut", 300, 45},
                                   {"STRTARIFF", "Tarif", 405, 29},
                                   {"STREXP", "Exponent", 520, 56}};

// Names and labels outlive the description: every control name is kept here once.
const char *keep(const std::string &s) {
  static std::vector<std::unique_ptr<std::string>> kept;
  for (const auto &k : kept)
    if (*k == s)
      return k->c_str();
  kept.push_back(std::make_unique<std::string>(s));
  return kept.back()->c_str();
}

const std::vector<ListItem> &typeItems() {
  static const std::vector<ListItem> items = {{"nicht ben\xFCtzt", 0}, {"P1", 1000}};
  return items;
}
const std::vector<ListItem> &attributeItems() {
  static const std::vector<ListItem> items = {
      {"---", 0}, {"Bezug", 1}, {"Abgabe", 2}, {"Induktiv", 4}, {"Kapazitiv", 8}};
  return items;
}
const std::vector<ListItem> &tariffItems() {
  static const std::vector<ListItem> items = [] {
    std::vector<ListItem> v = {{"---", 0}};
    for (int n = 1; n <= 15; ++n)
      v.push_back({keep(std::to_string(n)), n});
    return v;
  }();
  return items;
}
const std::vector<ListItem> &exponentItems() {
  static const std::vector<ListItem> items = [] {
    std::vector<ListItem> v;
    for (int e = -3; e <= 9; ++e)
      v.push_back({keep(std::to_string(e)), e});
    return v;
  }();
  return items;
}

// A ring of a meter row; its label (the meter number on the measured-type ring, empty on the
// others) two pixels below its top, ending left of it.
ControlSpec ring(int *g, const std::string &name, const CallbackRef &cb, const char *label, int top, int left,
                 int width, int labelLeft, int labelWidth, const std::vector<ListItem> &items, int defaultIndex) {
  return makers::rowRing(g, keep(name),
                         {{ATTR_CALLBACK_FUNCTION_POINTER, cb},
                          label,
                          top,
                          left,
                          width,
                          labelLeft,
                          labelWidth,
                          defaultIndex >= 0 ? Value{defaultIndex} : Value{Omit{}},
                          false},
                         items);
}

ControlSpec text(int *g, const char *name, const CallbackRef &cb, const char *value, int top, int left, int width,
                 int height, int points, bool bold) {
  return makers::text(
      g, name, value, top, left, width, height,
      {{ATTR_CALLBACK_FUNCTION_POINTER, cb}, makers::face("NIApp", points, bold ? Value{1} : Value{Omit{}})});
}

} // namespace

PanelSpec meterPagePanel(const MeterPageVariant &v) {
  PanelSpec p{v.name, &sornPageFrame(), "", 3, 9, 470, 771, {}, {}, {}, {}};
  p.head = {{ATTR_CONSTANT_NAME, v.name}, {ATTR_SCROLL_BAR_COLOR, kFace},   {ATTR_BACKCOLOR, kFace},
            {ATTR_TITLEBAR_VISIBLE, 0},   {ATTR_MIN_HEIGHT_FOR_SCALING, 0}, {ATTR_MIN_WIDTH_FOR_SCALING, 0}};
  const CallbackRef cb{v.callback};
  const MeterRow *rows = &kMeterRows[v.first - 1];
  const auto meter = [&](const char *kind, int k) { return std::string(kind) + std::to_string(v.first + k); };
  const auto typeRing = [&](int k) {
    const std::string label = std::to_string(v.first + k) + ":";
    const int width = label.size() > 2 ? 18 : 12;
    return ring(rows[k].me, meter("ME", k), cb, keep(label), 48 + 22 * k, 45, 250, 43 - width, width, typeItems(), 1);
  };
  const auto attrRing = [&](int k) {
    return ring(rows[k].att, meter("ATT", k), cb, "", 48 + 22 * k, 300, 100, 286, 9, attributeItems(), 1);
  };
  const auto tariffRing = [&](int k) {
    return ring(rows[k].tarif, meter("TARIF", k), cb, "", 47 + 22 * k, 410, 100, 396, 9, tariffItems(), -1);
  };
  const auto exponentRing = [&](int k) {
    return ring(rows[k].exp, meter("EXP", k), cb, "", 47 + 22 * k, 520, 110, 506, 9, exponentItems(), 3);
  };
  p.controls.push_back(makers::frame(v.decoration, "DECORATION_5", CTRL_FRAME_DECORATION, 10, 10, 750, 453,
                                     {ATTR_CALLBACK_FUNCTION_POINTER, cb}));
  for (int k = kRows - 1; k >= 1; --k)
    p.controls.insert(p.controls.end(), {tariffRing(k), attrRing(k), typeRing(k)});
  for (int k = kRows - 1; k >= 0; --k)
    p.controls.push_back(exponentRing(k));
  p.controls.insert(p.controls.end(), {tariffRing(0), attrRing(0), typeRing(0)});
  // The rollover texts come at the same places of both pages, so each has its counterpart's id.
  for (int k = kRows - 1; k >= 0; --k)
    p.controls.push_back(
        text(rows[k].dur, keep(meter("DUR", k)), cb, ". . .", kDurationTops[k], 638, 18, 15, 10, false));
  for (const MeterPageVariant::Header &h : v.headers)
    for (const HeaderText &t : kHeaders)
      if (std::strcmp(t.name, h.name) == 0)
        p.controls.push_back(text(h.global, t.name, cb, t.text, 27, t.left, t.width, 17, 12, true));
  // Front to back: the rollover texts, the exponents, a header, the rows from the last, the
  // first row among the other headers, the frame.
  const auto place = [&p](const std::string &name) {
    p.zOrder.push_back({keep(name), static_cast<int>(p.zOrder.size())});
  };
  for (int k = kRows - 1; k >= 0; --k)
    place(meter("DUR", k));
  for (int k = kRows - 1; k >= 0; --k)
    place(meter("EXP", k));
  place("STREXP");
  for (int k = kRows - 1; k >= 1; --k)
    for (const char *kind : {"TARIF", "ATT", "ME"})
      place(meter(kind, k));
  place(meter("TARIF", 0));
  for (const char *h : {"STRTARIFF", "STRATTR", "STRMETER"})
    place(h);
  place(meter("ATT", 0));
  place(meter("ME", 0));
  place("DECORATION_5");
  return p;
}

// A small meter tab: a counter's digits.
const char *const kMetersTabPicture = "\"12 12 3 1\"\n"
                                      "\"a c None\"\n"
                                      "\". c #303030\"\n"
                                      "\"x c #2060C0\"\n"
                                      "\"aaaaaaaaaaaa\"\n"
                                      "\"a..........a\"\n"
                                      "\"a.xxaxxaxx.a\"\n"
                                      "\"a.axaaxaax.a\"\n"
                                      "\"a.xxaxxaxx.a\"\n"
                                      "\"a.xaaaxaax.a\"\n"
                                      "\"a.xxaxxaxx.a\"\n"
                                      "\"a..........a\"\n"
                                      "\"aaaaaaaaaaaa\"\n"
                                      "\"aaa......aaa\"\n"
                                      "\"aaaaaaaaaaaa\"\n"
                                      "\"aaaaaaaaaaaa\"\n";

namespace {
PanelSpec describeContainer() {
  PanelSpec p = notebookPage("CMETERS");
  const auto page = [](const PanelSpec &spec, const char *title) {
    return TabPageSpec{&spec,
                       {{ATTR_BACKCOLOR, kFace}, {ATTR_LABEL_TEXT, title}, {ATTR_LABEL_FONT, "NIDialogMetaFont"}},
                       kMetersTabPicture};
  };
  p.controls = {{&CMETERS_TAB,
                 "TAB",
                 CTRL_TAB,
                 "",
                 12,
                 7,
                 {{ATTR_CTRL_MODE, VAL_HOT}, {ATTR_HEIGHT, 493}, {ATTR_WIDTH, 775}},
                 {},
                 nullptr,
                 {page(cmeteraPanel(), "1..16"), page(cmeterbPanel(), "17..32")}}};
  p.zOrder = {{"TAB", 0}};
  p.tabOrder = {{"TAB", 0}};
  return p;
}
} // namespace

const PanelSpec &cmetersPanel() { return panels::describedOnce<describeContainer>(); }

int BuildCMETERS(int parent) { return builder::buildPanel(cmetersPanel(), parent, panelCallbacks()); }

} // namespace qxm::sorn
