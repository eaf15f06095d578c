// The harmonic-maxima panel VHARMMAX and its tab pages VHMAXVALS, VHMAXU and VHMAXI. The
// container is the harmonics page's with the reset controls; the two bar-graph pages are one
// description with the letter U or I and the places that differ; the values page is made of
// its four blocks of rows. Each page lists what differs from the pages' house defaults. Texts
// are Windows-1252.
#include "qxm/ostra/panels/vharmmax.h"

#include <deque>
#include <map>
#include <string>

#include "qxm/panels/harm_pages.h"
#include "visu_frame.h"
#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/ostra/panels/vfloat.h"
#include "qxm/ostra/panels/vharm.h"
#include "qxm/ui/constants.h"
#include "makers.h"

#define QXM_OSTRA_PANEL VHARMMAX
#include "qxm/ostra/panels/control_globals.inc"
#define QXM_OSTRA_PANEL VHMAXU
#include "qxm/ostra/panels/control_globals.inc"
#define QXM_OSTRA_PANEL VHMAXI
#include "qxm/ostra/panels/control_globals.inc"
#define QXM_OSTRA_PANEL VHMAXVALS
#include "qxm/ostra/panels/control_globals.inc"

namespace qxm::ostra {
using namespace qxm::panels;
namespace {

using namespace builder;
using namespace makers::colours;
constexpr const char *kDialog = "NIDialog";
const Centring kNotCentred = Centring::None;
const int kScalingOff = 0;

using Named = NamedControl;
#define QXM_NAMED_U(n) {#n, &VHMAXU_##n},
#define QXM_NAMED_I(n) {#n, &VHMAXI_##n},
#define QXM_NAMED_VALS(n) {#n, &VHMAXVALS_##n},
const Named kUControls[] = {QXM_VHMAXU_CONTROLS(QXM_NAMED_U)};
const Named kIControls[] = {QXM_VHMAXI_CONTROLS(QXM_NAMED_I)};
const Named kValsControls[] = {QXM_VHMAXVALS_CONTROLS(QXM_NAMED_VALS)};
#undef QXM_NAMED_U
#undef QXM_NAMED_I
#undef QXM_NAMED_VALS

Op callback(const char *name) { return {ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{name}}; }
const Op kNoCallback{ATTR_CALLBACK_FUNCTION_POINTER, Omit{}};

// The pages' common head: a tab page without a panel callback, its child-only settings
// skipped when built without a parent.
PanelSpec tabPage(const char *name) {
  PanelSpec p{name, &visuGraphFrame(), "", 3, 12, 421, 749, {}, {}, {}, {}};
  p.head = visuTabPageHead(name);
  p.centring = &kNotCentred;
  p.final618 = &kScalingOff;
  return p;
}

// A text made here, kept as long as the description that points to it.
const char *kept(std::string s) {
  static std::deque<std::string> texts;
  return texts.emplace_back(std::move(s)).c_str();
}

struct Font {
  int size = 0; // 0: the kind's font
  bool bold = false;
  int colour = -1;
  int background = -1;
};

ControlSpec text(Op cb, int *global, const char *name, const char *value, int top, int left, int width, int height,
                 Font f = {}) {
  ControlSpec c{global, name, CTRL_TEXT_MSG, "", top, left, {cb}};
  if (f.colour >= 0)
    c.ops.push_back({ATTR_TEXT_COLOR, f.colour});
  if (f.size > 0)
    c.ops.insert(c.ops.end(), {{ATTR_TEXT_FONT, kDialog}, {ATTR_TEXT_POINT_SIZE, f.size}});
  if (f.size > 0 && f.bold) // a plain text leaves the bold setting alone
    c.ops.push_back({ATTR_TEXT_BOLD, 1});
  if (f.background >= 0)
    c.ops.push_back({ATTR_TEXT_BGCOLOR, f.background});
  c.ops.insert(c.ops.end(), {{ATTR_DFLT_VALUE, value}, {ATTR_HEIGHT, height}, {ATTR_WIDTH, width}});
  return c;
}

ControlSpec numeric(Op cb, int *global, const char *name, const char *label, int top, int left, int width,
                    std::vector<Op> more) {
  ControlSpec c{global, name, CTRL_NUMERIC, label, top, left, {cb, {ATTR_WIDTH, width}}};
  c.ops.insert(c.ops.end(), more.begin(), more.end());
  return c;
}

ControlSpec string(Op cb, int *global, const char *name, int top, int left, int labelTop, int labelLeft) {
  return makers::control(CTRL_STRING, global, name, "", top, left,
                         {cb, {ATTR_LABEL_TOP, labelTop}, {ATTR_LABEL_LEFT, labelLeft}});
}

ControlSpec check(Op cb, int *global, const char *name, int top, int left, int labelTop, int labelLeft) {
  return makers::control(CTRL_CHECK_BOX, global, name, "", top, left,
                         {cb, {ATTR_LABEL_TOP, labelTop}, {ATTR_LABEL_LEFT, labelLeft}});
}

ControlSpec decoration(Op cb, int *global, const char *name, int style, int top, int left, int width, int height,
                       int frame = -1) {
  ControlSpec c{global, name, style, "", top, left, {cb}};
  if (frame >= 0)
    c.ops.push_back({ATTR_FRAME_COLOR, frame});
  c.ops.insert(c.ops.end(), {{ATTR_HEIGHT, height}, {ATTR_WIDTH, width}});
  return c;
}

// Creates the described controls in the order of the page's list.
void inOrder(PanelSpec &p, const Named *list, std::size_t n, std::map<std::string, ControlSpec> &byName) {
  for (std::size_t k = 0; k < n; ++k)
    p.controls.push_back(std::move(byName.at(list[k].name)));
}

// ---- the bar-graph pages ----------------------------------------------------------------------

struct GraphPage {
  const char *panel, *callback, *letter;
  const Named *controls;
  // Names by role: graph, letter caption, ring, strip caption, order text.
  const char *graph, *caption, *ring, *strip, *stripText, *order;
  const char *colourLabel[3];
  int captionTop, captionWidth, colourLabelWidth, nameWidth, orderTop;
  const char *z[26];
};

const GraphPage kU = {"VHMAXU",
                      "cmVHMAXU",
                      "U",
                      kUControls,
                      "GRAPHU",
                      "TEXTMSG_2",
                      "URANGE",
                      "L1_5",
                      "THD",
                      "HARMU",
                      {"U1N", "U2N", "U3N"},
                      34,
                      14,
                      25,
                      17,
                      191,
                      {"HARMU", "TU3",   "DU3", "TU2",   "DU2",    "TU1",       "DU1",    "RESET",       "STRRESET1",
                       "L1_5",  "STRU3", "U3",  "STRU2", "U2",     "STRU1",     "U1",     "VU3",         "VU2",
                       "VU1",   "CU3",   "CU2", "CU1",   "URANGE", "TEXTMSG_2", "GRAPHU", "DECORATION_9"}};
const GraphPage kI = {"VHMAXI",
                      "cmVHMAXI",
                      "I",
                      kIControls,
                      "GRAPHI",
                      "TEXTMSG",
                      "IRANGE",
                      "DTT",
                      "TDD",
                      "HARMI",
                      {"I1", "I2", "I3"},
                      30,
                      7,
                      12,
                      12,
                      189,
                      {"HARMI", "TI3",   "DI3", "TI2",   "DI2", "TI1",          "DI1",     "DTT",       "STRI3",
                       "I3",    "STRI2", "I2",  "STRI1", "I1",  "DECORATION_9", "RESET",   "STRRESET1", "VI3",
                       "VI2",   "VI1",   "CI3", "CI2",   "CI1", "IRANGE",       "TEXTMSG", "GRAPHI"}};

constexpr int kPhaseTop[3] = {225, 265, 305}; // colour boxes; the readouts 2 px higher
constexpr int kColour[3] = {0xFF0000, 0x33FF33, 0x0066FF};
constexpr int kStripLeft[3] = {53, 293, 523}; // phase captions; values +32, dates +120, times +171

PanelSpec describeGraphPage(const GraphPage &g) {
  const Op cb = callback(g.callback);
  PanelSpec p = tabPage(g.panel);
  std::map<std::string, ControlSpec> c;
  const std::string L = g.letter;
  ControlSpec graph = trendGraph(nullptr, g.graph, cb, {VAL_HOT, kFace, 0xDBDBDB, 13, 20, 370, 690, -8, 168, 347, 715},
                                 &vharmGraphSpec());
  c.emplace(g.graph, std::move(graph));
  c.emplace(g.caption, text(cb, nullptr, g.caption, g.letter, g.captionTop, 10, g.captionWidth, 18, {14, true}));
  ControlSpec ring{nullptr,
                   g.ring,
                   CTRL_RING,
                   "",
                   355,
                   687,
                   {cb, {ATTR_DATA_TYPE, VAL_INTEGER}, {ATTR_WIDTH, 52}, {ATTR_LABEL_TOP, 334}, {ATTR_LABEL_LEFT, 664}},
                   {{"Auto", 0}, {"2 %", 2}, {"5 %", 5}, {"10 %", 10}, {"20 %", 20}, {"50 %", 50}, {"100 %", 100}}};
  c.emplace(g.ring, std::move(ring));
  c.emplace(g.strip, text(cb, nullptr, g.strip, g.stripText, 389, 13, 35, 18, {14, true}));
  for (int n = 0; n < 3; ++n) {
    const std::string k = std::to_string(n + 1);
    const std::string colour = "C" + L + k, readout = "V" + L + k, value = L + k, name = "STR" + L + k;
    const int top = kPhaseTop[n];
    c.emplace(colour, ControlSpec{nullptr,
                                  nullptr,
                                  CTRL_COLOR_NUMERIC,
                                  g.colourLabel[n],
                                  top,
                                  720,
                                  {cb,
                                   {ATTR_LABEL_WIDTH, g.colourLabelWidth},
                                   {ATTR_DFLT_VALUE, kColour[n]},
                                   {ATTR_LABEL_TOP, top - 17},
                                   {ATTR_LABEL_LEFT, 720}}});
    c.emplace(readout, numeric(cb, nullptr, nullptr, "", top - 2, 671, 45,
                               {{ATTR_PRECISION, Omit{}},
                                {ATTR_TEXT_BGCOLOR, kTransparent},
                                {ATTR_TEXT_JUSTIFY, 16},
                                {ATTR_LABEL_FONT, kDialog},
                                {ATTR_LABEL_BOLD, 1},
                                {ATTR_LABEL_WIDTH, 10},
                                {ATTR_LABEL_TOP, top + 1},
                                {ATTR_LABEL_LEFT, 635},
                                {ATTR_LABEL_VISIBLE, 0}}));
    const int left = kStripLeft[n];
    c.emplace(value, numeric(cb, nullptr, nullptr, "%", 387, left + 32, 75,
                             {{ATTR_LABEL_WIDTH, 11}, {ATTR_LABEL_TOP, 390}, {ATTR_LABEL_LEFT, left + 108}}));
    c.emplace(name, text(cb, nullptr, nullptr, kept(L + k), 391, left, g.nameWidth, 15));
    c.emplace("D" + L + k, string(cb, nullptr, nullptr, 388, left + 120, 389, left + 92));
    c.emplace("T" + L + k, string(cb, nullptr, nullptr, 388, left + 171, 389, left + 143));
  }
  c.emplace("DECORATION_9", decoration(kNoCallback, nullptr, nullptr, CTRL_BOX_DECORATION, 383, 7, 740, 30));
  c.emplace("STRRESET1", text(cb, nullptr, nullptr, "Reset", 23, 699, 36, 15, {10, true, 0xFF0000}));
  c.emplace("RESET", check(cb, nullptr, nullptr, 41, 702, 19, 682));
  c.emplace(g.order, text(cb, nullptr, nullptr, "...", g.orderTop, 691, 12, 15, {0, false, -1, kFace}));
  // Names and globals from the page's list, in its creation order.
  for (std::size_t k = 0; k < 26; ++k) {
    ControlSpec &s = c.at(g.controls[k].name);
    s.name = g.controls[k].name;
    s.global = g.controls[k].global;
  }
  inOrder(p, g.controls, 26, c);
  for (int k = 0; k < 26; ++k)
    p.zOrder.push_back({g.z[k], k});
  p.tabOrder = {{g.graph, 0}};
  return p;
}

// ---- the values page --------------------------------------------------------------------------

PanelSpec describeVals() {
  const Op cb = callback("cmVHMAXVALS");
  PanelSpec p = tabPage("VHMAXVALS");
  std::map<std::string, ControlSpec> c;
  // One row: value, date and time (stampDown below the value's top), reset box.
  const auto row = [&](const std::string &value, const std::string &reset, const char *unit, int top, int left,
                       int stampDown, int dateLeft, int resetLeft, int resetTop, bool pf) {
    std::vector<Op> more;
    if (pf)
      more = {
          {ATTR_LABEL_WIDTH, 9}, {ATTR_LABEL_BGCOLOR, kFace}, {ATTR_LABEL_TOP, top + 2}, {ATTR_LABEL_LEFT, left + 80}};
    else
      more = {{ATTR_LABEL_WIDTH, *unit == '%' ? 11 : 19}, {ATTR_LABEL_TOP, top + 2}, {ATTR_LABEL_LEFT, left + 78}};
    c.emplace(value, numeric(cb, nullptr, nullptr, unit, top, left, 75, more));
    const int stampTop = top + stampDown;
    c.emplace("D" + value, string(cb, nullptr, nullptr, stampTop, dateLeft, stampTop + 1, dateLeft - 28));
    c.emplace("T" + value, string(cb, nullptr, nullptr, stampTop, dateLeft + 51, stampTop + 1, dateLeft + 23));
    c.emplace(reset, check(cb, nullptr, nullptr, resetTop, resetLeft, resetTop - 22, resetLeft - 20));
  };
  const char *unb[4] = {"UR2_UR1", "IR2_IR1", "U0_UR1", "I0_IR1"};
  const int unbWidth[4] = {82, 72, 74, 64};
  for (int k = 0; k < 4; ++k) {
    const std::string name = std::string("UNB_") + unb[k];
    c.emplace("STR" + name, text(cb, nullptr, nullptr, kept(name), 47 + 20 * k, 370, unbWidth[k], 15));
    row(name, "RESET" + std::to_string(k + 1), "%", 43 + 20 * k, 494, 3, 610, 718, 48 + 20 * k, false);
  }
  const char *phase[4] = {"SYS", "L1", "L2", "L3"};
  for (int k = 0; k < 4; ++k) {
    const std::string suffix = k ? std::to_string(k) : "";
    c.emplace("STRD" + suffix, text(cb, nullptr, nullptr, phase[k], 193 + 20 * k, 370, k ? 15 : 24, 15));
    row("D" + suffix, "RESETD" + std::to_string(k + 1), "Var", 189 + 20 * k, 492, 1, 607, 715, 191 + 20 * k, false);
    c.emplace("STROG" + suffix, text(cb, nullptr, nullptr, phase[k], 316 + 20 * k, 370, k ? 15 : 24, 15));
    row("OG" + suffix, "RESETD" + std::to_string(k + 5), "Var", 312 + 20 * k, 492, 2, 607, 715, 315 + 20 * k, false);
  }
  // The power-factor rows in data order (In ind., In cap., Out ind., Out cap.), which is not
  // their order on the screen.
  const char *pf[4] = {"IN_L", "IN_C", "OUT_L", "OUT_C"};
  const int pfTop[4] = {295, 345, 315, 365};
  for (int k = 0; k < 4; ++k)
    row(std::string("PFG_MIN_") + pf[k], "RESETD" + std::to_string(k + 9), "", pfTop[k], 112, 2, 217, 325, pfTop[k] + 5,
        true);
  const Font heading{12, true}, red{10, true, 0xFF0000}, side{10, false, -1, 0xFFFFCC};
  c.emplace("DECORATION_10", decoration(cb, nullptr, nullptr, CTRL_FRAME_DECORATION, 6, 5, 740, 132));
  c.emplace("STRHARM", text(cb, nullptr, nullptr, "Maximalwerte der Oberwellenanalyse", 10, 15, 211, 15, heading));
  c.emplace("DECORATION_4", decoration(cb, nullptr, nullptr, CTRL_SHAPE_DECORATION, 16, 360, 380, 116));
  c.emplace("STRUNB", text(cb, nullptr, nullptr, "Unsymmetrie", 23, 370, 74, 15, heading));
  c.emplace("STRRESET1_2", text(cb, nullptr, nullptr, "Reset", 21, 673, 36, 15, red));
  c.emplace("DECORATION_6", decoration(cb, nullptr, nullptr, CTRL_FRAME_DECORATION, 143, 5, 740, 270));
  c.emplace("STRDISTORTION", text(cb, nullptr, nullptr, "Blindleistung", 151, 16, 75, 15, heading));
  c.emplace("DECORATION_7", decoration(cb, nullptr, nullptr, CTRL_SHAPE_DECORATION, 156, 360, 380, 120));
  c.emplace("STRDIST", text(cb, nullptr, nullptr, "Verzerrungsblindleistung", 162, 370, 141, 15, heading));
  c.emplace("STRRESET1_5", text(cb, nullptr, nullptr, "Reset", 162, 690, 36, 15, red));
  c.emplace("DECORATION_9", decoration(cb, nullptr, nullptr, CTRL_SHAPE_DECORATION, 263, 17, 330, 129));
  c.emplace("STRRESET1_3", text(cb, nullptr, nullptr, "Reset", 264, 300, 36, 15, red));
  c.emplace("STRCOS", text(cb, nullptr, nullptr, "cos(Phi) der Grundschwingung", 269, 22, 176, 15, heading));
  c.emplace("DECORATION_8", decoration(cb, nullptr, nullptr, CTRL_SHAPE_DECORATION, 279, 360, 380, 120));
  c.emplace("STRRESET1_4", text(cb, nullptr, nullptr, "Reset", 283, 690, 36, 15, red));
  c.emplace("STRQ", text(cb, nullptr, nullptr, "Grundwellenblindleistung", 285, 370, 144, 15, heading));
  c.emplace("PFRES_1PH_2", decoration(cb, nullptr, nullptr, CTRL_BOX_DECORATION, 290, 17, 330, 51, 0xFFFFCC));
  c.emplace("PFINC", text(cb, nullptr, nullptr, "In", 298, 27, 12, 15, side));
  c.emplace("TXT1", text(kNoCallback, nullptr, nullptr, "ind.", 305, 71, 24, 15, heading));
  c.emplace("PFOUT", text(cb, nullptr, nullptr, "Out", 317, 27, 20, 15, side));
  c.emplace("PFRES_1PH_3", decoration(cb, nullptr, nullptr, CTRL_BOX_DECORATION, 340, 17, 330, 51, 0xFFFFCC));
  c.emplace("PFINC_2", text(cb, nullptr, nullptr, "In", 349, 27, 12, 15, side));
  c.emplace("TXT1_2", text(kNoCallback, nullptr, nullptr, "cap.", 358, 69, 28, 15, heading));
  c.emplace("PFOUT_2", text(cb, nullptr, nullptr, "Out", 368, 27, 20, 15, side));
  for (const Named &n : kValsControls) {
    ControlSpec &s = c.at(n.name);
    s.name = n.name;
    s.global = n.global;
  }
  inOrder(p, kValsControls, std::size(kValsControls), c);
  // Front to back: the reset captions and boxes, the dates and times, then the rest.
  std::vector<std::string> z = {"STRRESET1_5", "STRRESET1_4", "STRRESET1_3", "STRRESET1_2"};
  for (int k = 12; k >= 1; --k)
    z.push_back("RESETD" + std::to_string(k));
  for (int k = 4; k >= 1; --k)
    z.push_back("RESET" + std::to_string(k));
  for (const char *v : {"UNB_I0_IR1", "UNB_U0_UR1", "UNB_IR2_IR1", "UNB_UR2_UR1", "PFG_MIN_OUT_C", "PFG_MIN_OUT_L",
                        "PFG_MIN_IN_C", "PFG_MIN_IN_L", "OG3", "OG2", "OG1", "OG", "D3", "D2", "D1", "D"}) {
    z.push_back(std::string("T") + v);
    z.push_back(std::string("D") + v);
  }
  for (const char *v : {"PFG_MIN_OUT_C", "STRCOS",
                        "DECORATION_9",  "PFG_MIN_OUT_L",
                        "PFG_MIN_IN_C",  "PFG_MIN_IN_L",
                        "STROG3",        "STROG2",
                        "STROG1",        "STROG",
                        "OG3",           "STRQ",
                        "DECORATION_8",  "OG2",
                        "OG1",           "OG",
                        "STRD3",         "D3",
                        "STRDIST",       "DECORATION_7",
                        "STRD2",         "D2",
                        "STRD1",         "D1",
                        "STRD",          "D",
                        "STRDISTORTION", "DECORATION_4",
                        "STRUNB",        "STRUNB_I0_IR1",
                        "UNB_I0_IR1",    "STRUNB_U0_UR1",
                        "UNB_U0_UR1",    "STRUNB_IR2_IR1",
                        "UNB_IR2_IR1",   "STRUNB_UR2_UR1",
                        "UNB_UR2_UR1",   "STRHARM",
                        "TXT1_2",        "TXT1",
                        "PFOUT_2",       "PFINC_2",
                        "PFOUT",         "PFINC",
                        "PFRES_1PH_2",   "PFRES_1PH_3",
                        "DECORATION_6",  "DECORATION_10"})
    z.push_back(v);
  placeInZOrder(p, z);
  return p;
}

// ---- the container ----------------------------------------------------------------------------

HarmContainer container() {
  return {"VHARMMAX",
          "cmVHARMMAX",
          122,
          266,
          520,
          &VHARMMAX_TIME,
          &VHARMMAX_DATE,
          &VHARMMAX_LED,
          &VHARMMAX_TIMER,
          &VHARMMAX_L1_5,
          &VHARMMAX_STOP,
          &VHARMMAX_START,
          &VHARMMAX_CLOSE,
          &VHARMMAX_SLIDE,
          &VHARMMAX_TAB,
          5.0,
          true,
          false,
          // DATE wide enough for a four-digit year, ending short of TIME's label.
          194,
          166,
          321,
          281,
          1,
          588,
          753,
          444,
          {&vhmaxValsPanel(), &vhmaxUPanel(), &vhmaxIPanel()}};
}

PanelSpec describeFrame() {
  PanelSpec p = describeHarmContainer(container());
  const Op cb = callback("cmVHARMMAX");
  p.controls.push_back(makers::control(
      CTRL_SQUARE_COMMAND_BUTTON, &VHARMMAX_RESET, "RESET", "__Reset", 466, 403,
      makers::dialogButton(cb.value,
                           {.labelColour = 0xFFFFFF, .makeDefault = 1, .buttonColour = 0xFF3333, .width = 88})));
  p.controls.push_back(visuResetBox(&VHARMMAX_RESETALL, "RESETALL", cb, {472, 388, 10, 450, 368}));
  p.zOrder = {{"RESETALL", 0}, {"RESET", 1}, {"TIME", 2},  {"DATE", 3}, {"TAB", 4},  {"SLIDE", 5},
              {"STOP", 6},     {"START", 7}, {"CLOSE", 8}, {"L1_5", 9}, {"LED", 10}, {"TIMER", 11}};
  return p;
}

} // namespace

const PanelSpec &vhmaxUPanel() {
  return describedOnce<[] { return describeGraphPage(kU); }>();
}
const PanelSpec &vhmaxIPanel() {
  return describedOnce<[] { return describeGraphPage(kI); }>();
}
const PanelSpec &vhmaxValsPanel() { return describedOnce<describeVals>(); }
const PanelSpec &vharmmaxPanel() { return describedOnce<describeFrame>(); }

} // namespace qxm::ostra

int BuildVHARMMAX(int parent) { return qxm::ostra::makers::build(qxm::ostra::vharmmaxPanel(), parent); }
int BuildVHMAXVALS(int parent) { return qxm::ostra::makers::build(qxm::ostra::vhmaxValsPanel(), parent); }
int BuildVHMAXU(int parent) { return qxm::ostra::makers::build(qxm::ostra::vhmaxUPanel(), parent); }
int BuildVHMAXI(int parent) { return qxm::ostra::makers::build(qxm::ostra::vhmaxIPanel(), parent); }
