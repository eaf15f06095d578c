// The harmonics panel VHARM and its tab pages VHARMVALS, VHARMU and VHARMI. The two bar-graph
// pages are one description with the letter U or I and a few places that differ; the values
// page is made of its groups of rows. Texts are Windows-1252.
#include "qxm/ostra/panels/vharm.h"

#include "visu_frame.h"

#include "qxm/panels/harm_pages.h"

#include <iterator>
#include <string>

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/ostra/panels/vfloat.h"
#include "qxm/ui/constants.h"
#include "makers.h"

#define QXM_OSTRA_PANEL VHARM
#include "qxm/ostra/panels/control_globals.inc"
#define QXM_OSTRA_PANEL VHARMVALS
#include "qxm/ostra/panels/control_globals.inc"
#define QXM_OSTRA_PANEL VHARMU
#include "qxm/ostra/panels/control_globals.inc"
#define QXM_OSTRA_PANEL VHARMI
#include "qxm/ostra/panels/control_globals.inc"

namespace qxm::ostra {
using namespace qxm::panels;
namespace {

using namespace builder;
using namespace makers::colours;

using namespace harmpanel;

#define QXM_NAMED_VALS(n) {#n, &VHARMVALS_##n},
const GroupControl kValsControls[] = {QXM_VHARMVALS_CONTROLS(QXM_NAMED_VALS)};
#undef QXM_NAMED_VALS

const GraphPage kU = QXM_HARM_VOLTAGE_PAGE(::);
const GraphPage kI = QXM_HARM_CURRENT_PAGE(::);

// ---- the values page --------------------------------------------------------------------------

PanelSpec describeVals() {
  const Op cb = cbRef("cmHARMVALS");
  PanelSpec p = tabPagePanel("VHARMVALS", 751);
  p.head = tabPageHead("VHARMVALS");
  using Text = GroupText;
  using Num = GroupNum;
  using Deco = GroupDeco;
  std::vector<Text> texts = {{"STRHARM", "Momentanwerte", 13, 11, 92, 12, true},
                             {"STRDISTORTION", "Blindleistung", 13, 337, 75, 12, true},
                             {"STRUI", "U, I", 44, 17, 24, 10, true},
                             {"STRUNB", "Unsymmetrie", 274, 17, 74, 10, true},
                             {"STRDIST", "Verzerrungsblindleistung", 42, 336, 141, 10, true},
                             {"STRQ", "Grundwellenblindleistung", 43, 541, 144, 10, true},
                             {"STRCOS", "cos(Phi) der Grundschwingung", 228, 336, 176, 10, true},
                             {"STRTAN", "tan(Phi) der Grundschwingung", 228, 541, 174, 10, true}};
  std::vector<Num> nums;
  const Deco decos[] = {{"DECORATION", 6, 6, 406, 316},       {"DECORATION_6", 6, 326, 406, 420},
                        {"DECORATION_5", 38, 14, 225, 302},   {"DECORATION_4", 267, 14, 136, 302},
                        {"DECORATION_7", 38, 333, 180, 205},  {"DECORATION_8", 38, 538, 180, 205},
                        {"DECORATION_9", 222, 333, 180, 205}, {"DECORATION_10", 222, 538, 180, 205}};
  struct Component {
    const char *sym, *symText, *txt, *txtText, *num, *unit;
    int symWidth, txtWidth;
  };
  const Component comps[6] = {
      {"STRUR1", "UR1:", "TXTUR1", "UR1", "UR1", "V", 28, 25}, {"STRUR2", "UR2:", "TXTUR2", "UR2", "UR2", "V", 28, 25},
      {"STRU0", "U0:", "TXTU0", "U0", "U0", "V", 20, 17},      {"STRIR1", "IR1:", "TXTIR1", "IR1", "IR1", "A", 23, 20},
      {"STRIR2", "IR2:", "TXTIR2", "IR2", "IR2", "A", 23, 20}, {"STRI0", "I0:", "TXTI0", "I0", "I0", "A", 15, 12}};
  for (int k = 0; k < 6; ++k) {
    const Component &m = comps[k];
    texts.push_back({m.sym, m.symText, 70 + 30 * k, 17, m.symWidth, 0, false});
    texts.push_back({m.txt, m.txtText, 70 + 30 * k, 47, m.txtWidth, 10, false});
    nums.push_back({m.num, m.unit, 66 + 30 * k, 220, 10});
  }
  const char *unb[4][2] = {{"UNB_UR2_UR1", "82"}, {"UNB_IR2_IR1", "72"}, {"UNB_U0_UR1", "74"}, {"UNB_I0_IR1", "64"}};
  static std::string unbNames[4];
  for (int k = 0; k < 4; ++k) {
    unbNames[k] = std::string("STR") + unb[k][0];
    texts.push_back({unbNames[k].c_str(), unb[k][0], 307 + 20 * k, 17, std::stoi(unb[k][1]), 0, false});
    nums.push_back({unb[k][0], "%", 303 + 20 * k, 220, 11});
  }
  struct Quadrant {
    const char *base;
    int textLeft, numLeft;
    int tops[4], textTops[4];
    const char *unit;
    int labelWidth;
  };
  const Quadrant quads[4] = {{"D", 343, 398, {74, 99, 124, 149}, {74, 99, 124, 149}, "Var", 19},
                             {"OG", 548, 603, {75, 100, 125, 150}, {75, 100, 125, 150}, "Var", 19},
                             {"PFG", 343, 398, {270, 295, 320, 345}, {270, 294, 319, 344}, "", 9},
                             {"TG", 548, 603, {270, 295, 320, 345}, {270, 294, 319, 344}, "", 9}};
  static std::string quadNames[4][4][2];
  const char *phase[4] = {"SYS", "L1", "L2", "L3"};
  for (int q = 0; q < 4; ++q)
    for (int r = 0; r < 4; ++r) {
      std::string num = quads[q].base + (r ? std::to_string(r) : std::string());
      quadNames[q][r][0] = num;
      quadNames[q][r][1] = "STR" + num;
      texts.push_back(
          {quadNames[q][r][1].c_str(), phase[r], quads[q].textTops[r], quads[q].textLeft, r ? 15 : 24, 0, false});
      nums.push_back(
          {quadNames[q][r][0].c_str(), quads[q].unit, quads[q].tops[r], quads[q].numLeft, quads[q].labelWidth});
    }
  addGroupedControls(p, cb, kValsControls, static_cast<int>(std::size(kValsControls)), nums, texts,
                     {std::begin(decos), std::end(decos)});
  // Created so that the values take the keyboard in their quadrants' order (the reactive
  // powers after the zero-sequence current unbalance); drawn front to back in this order.
  const char *const drawn[] = {"STRTG3",
                               "STRTG2",
                               "STRTG1",
                               "STRTG",
                               "TG3",
                               "STRTAN",
                               "DECORATION_10",
                               "TG2",
                               "TG1",
                               "TG",
                               "TXTI0",
                               "TXTIR2",
                               "TXTIR1",
                               "TXTU0",
                               "TXTUR2",
                               "TXTUR1",
                               "STRPFG3",
                               "STRPFG2",
                               "STRPFG1",
                               "STRPFG",
                               "PFG3",
                               "STRCOS",
                               "DECORATION_9",
                               "PFG2",
                               "PFG1",
                               "PFG",
                               "STROG3",
                               "STROG2",
                               "STROG1",
                               "STROG",
                               "OG3",
                               "STRQ",
                               "DECORATION_8",
                               "OG2",
                               "OG1",
                               "OG",
                               "STRD3",
                               "D3",
                               "STRDIST",
                               "DECORATION_7",
                               "STRD2",
                               "D2",
                               "STRD1",
                               "D1",
                               "STRD",
                               "D",
                               "STRDISTORTION",
                               "DECORATION_5",
                               "DECORATION_4",
                               "STRUI",
                               "STRUNB",
                               "STRUNB_I0_IR1",
                               "UNB_I0_IR1",
                               "STRUNB_U0_UR1",
                               "UNB_U0_UR1",
                               "STRUNB_IR2_IR1",
                               "UNB_IR2_IR1",
                               "STRUNB_UR2_UR1",
                               "UNB_UR2_UR1",
                               "STRI0",
                               "I0",
                               "STRIR2",
                               "IR2",
                               "STRIR1",
                               "IR1",
                               "STRU0",
                               "U0",
                               "STRUR2",
                               "UR2",
                               "STRUR1",
                               "UR1",
                               "STRHARM",
                               "DECORATION",
                               "DECORATION_6"};
  p.zOrder.clear();
  for (int k = 0; k < static_cast<int>(std::size(drawn)); ++k)
    p.zOrder.push_back({drawn[k], k});
  return p;
}

// ---- the container ----------------------------------------------------------------------------

HarmContainer harmContainer() { return QXM_HARM_CONTAINER(::, ::qxm::ostra::, true); }

PanelSpec describeFrame() { return describeHarmFrame(harmContainer()); }

} // namespace

const PanelSpec &vharmUPanel() {
  return describedOnce<[] {
    PanelSpec p = describeGraphPage(kU);
    p.head = tabPageHead("VHARMU");
    return p;
  }>();
}
const PanelSpec &vharmIPanel() {
  return describedOnce<[] {
    PanelSpec p = describeGraphPage(kI);
    p.head = tabPageHead("VHARMI");
    return p;
  }>();
}
const PanelSpec &vharmValsPanel() { return describedOnce<describeVals>(); }
const PanelSpec &vharmPanel() { return describedOnce<describeFrame>(); }

} // namespace qxm::ostra

int BuildVHARM(int parent) { return qxm::ostra::makers::build(qxm::ostra::vharmPanel(), parent); }
int BuildVHARMVALS(int parent) { return qxm::ostra::makers::build(qxm::ostra::vharmValsPanel(), parent); }
int BuildVHARMU(int parent) { return qxm::ostra::makers::build(qxm::ostra::vharmUPanel(), parent); }
int BuildVHARMI(int parent) { return qxm::ostra::makers::build(qxm::ostra::vharmIPanel(), parent); }
