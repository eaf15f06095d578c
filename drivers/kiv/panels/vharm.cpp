// The harmonics panels of a Kiv device as data for the builder engine: VHARM with its tab pages
// (the container and the two bar-graph pages are the shared descriptions over this driver's
// globals; the values page is this driver's own four boxes) and the one-page layout VHARMKIV.
// Texts are Windows-1252.
#include "qxm/kiv/panels/vharm.h"
#include "qxm/kiv/panels/vharmmax.h"

#include <array>
#include <iterator>
#include <map>
#include <string>

#include "makers.h"
#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/kiv/panels/panels.h"
#include "qxm/panels/harm_pages.h"
#include "qxm/panels/visu_frame.h"
#include "qxm/ui/constants.h"

namespace qxm::kiv {

// Each panel has its own prefix, since the panels share control names: DATE, for instance, becomes
// both VHARMKIV_DATE and VHARMMAX_DATE. The lists are expanded again further down to obtain the
// names in the same order.
#define QXM_KIV_HARM_DEFINE_VHARM(n) int VHARM_##n = 0;
#define QXM_KIV_HARM_DEFINE_VHARMVALS(n) int VHARMVALS_##n = 0;
#define QXM_KIV_HARM_DEFINE_VHARMU(n) int VHARMU_##n = 0;
#define QXM_KIV_HARM_DEFINE_VHARMI(n) int VHARMI_##n = 0;
#define QXM_KIV_HARM_DEFINE_VHARMKIV(n) int VHARMKIV_##n = 0;
QXM_KIV_VHARM_CONTROLS(QXM_KIV_HARM_DEFINE_VHARM)
QXM_KIV_VHARMVALS_CONTROLS(QXM_KIV_HARM_DEFINE_VHARMVALS)
QXM_KIV_VHARMU_CONTROLS(QXM_KIV_HARM_DEFINE_VHARMU)
QXM_KIV_VHARMI_CONTROLS(QXM_KIV_HARM_DEFINE_VHARMI)
QXM_KIV_VHARMKIV_CONTROLS(QXM_KIV_HARM_DEFINE_VHARMKIV)
#define QXM_KIV_HARM_DEFINE_VHARMMAX(n) int VHARMMAX_##n = 0;
QXM_KIV_VHARMMAX_CONTROLS(QXM_KIV_HARM_DEFINE_VHARMMAX)
#undef QXM_KIV_HARM_DEFINE_VHARMMAX
#undef QXM_KIV_HARM_DEFINE_VHARM
#undef QXM_KIV_HARM_DEFINE_VHARMVALS
#undef QXM_KIV_HARM_DEFINE_VHARMU
#undef QXM_KIV_HARM_DEFINE_VHARMI
#undef QXM_KIV_HARM_DEFINE_VHARMKIV

namespace {

using namespace builder;
using namespace panels::harmpanel;
using panels::GraphPage;
using panels::HarmContainer;

constexpr int kFace = 0xECE9D8;
// One above the largest 24-bit colour, 0xFFFFFF, so it can't be confused with a real RGB value.
constexpr int kTransparent = 0x1000000;
const Op kNoCallback{ATTR_CALLBACK_FUNCTION_POINTER, Omit{}};

// ---- the values page ---------------------------------------------------------------------------

#define QXM_KIV_HARM_NAMED(n) {#n, &VHARMVALS_##n},
// Pairs each control name with its global in list order. The tables in describeVals refer to
// controls by these names, so a name has to be spelled the same in both places.
const GroupControl kValsControls[] = {QXM_KIV_VHARMVALS_CONTROLS(QXM_KIV_HARM_NAMED)};
#undef QXM_KIV_HARM_NAMED

// Fills three tables, for frames, texts and number fields, and hands them to addGroupedControls
// together with kValsControls, which contributes the globals. Positions are computed from row
// numbers, so a row is moved by changing its formula and not single controls.
PanelSpec describeVals() {
  const Op cb = cbRef("cmHARMVALS");
  PanelSpec p = tabPagePanel("VHARMVALS", 749);
  using Text = GroupText;
  using Num = GroupNum;
  using Deco = GroupDeco;
  // The columns are name, top, left, height and width. Two outer boxes stand side by side, the
  // second ending at 326 + 420 = 746 within the page width of 749; each holds two inner boxes, one
  // above the other with a 4 px gap.
  const Deco decos[] = {{"DECORATION", 6, 6, 406, 316},      {"DECORATION_6", 6, 326, 406, 420},
                        {"DECORATION_5", 38, 14, 225, 302},  {"DECORATION_4", 267, 14, 136, 302},
                        {"DECORATION_7", 38, 333, 180, 405}, {"DECORATION_8", 222, 333, 180, 405}};
  std::vector<Text> texts = {{"STRHARM", "Momentanwerte", 13, 11, 92, 12, true},
                             {"STRUI", "U, I", 44, 17, 24, 12, true},
                             {"STRUNB", "Unsymmetrie", 274, 17, 74, 12, true},
                             {"STRTHD", "THD", 44, 343, 34, 14, true},
                             {"STRTDD", "TDD", 228, 343, 34, 14, true}};
  std::vector<Num> nums;
  struct Component {
    const char *sym, *symText, *txt, *txtText, *num, *unit;
  };
  const Component comps[6] = {
      {"STRUR1", "UR1:", "TXTUR1", "UR1", "UR1", "V"}, {"STRUR2", "UR2:", "TXTUR2", "UR2", "UR2", "V"},
      {"STRU0", "U0:", "TXTU0", "U0", "U0", "V"},      {"STRIR1", "IR1:", "TXTIR1", "IR1", "IR1", "A"},
      {"STRIR2", "IR2:", "TXTIR2", "IR2", "IR2", "A"}, {"STRI0", "I0:", "TXTI0", "I0", "I0", "A"}};
  // Each component takes one row of two texts and a number field, 30 px apart. The texts start 4
  // px below the field's top to line up with its content: IR2 (k = 4) has its field at 70 + 120 =
  // 190 and its texts at 194.
  for (int k = 0; k < 6; ++k) {
    const Component &m = comps[k];
    texts.push_back({m.sym, m.symText, 74 + 30 * k, 17, 28, 0, false});
    texts.push_back({m.txt, m.txtText, 74 + 30 * k, 52, 25, 0, false});
    nums.push_back({m.num, m.unit, 70 + 30 * k, 210, 14});
  }
  // The second string of a pair is both the text shown and the name of the number field. Rewording
  // the text alone therefore needs a separate string, or the field loses its link to the control
  // of that name.
  const char *const unb[4][2] = {{"STRUNB_UR2_UR1", "UNB_UR2_UR1"},
                                 {"STRUNB_IR2_IR1", "UNB_IR2_IR1"},
                                 {"STRUNB_U0_UR1", "UNB_U0_UR1"},
                                 {"STRUNB_I0_IR1", "UNB_I0_IR1"}};
  // Rows are 22 px apart here, tighter than the components above. The last one (k = 3) has its
  // field at 303 + 66 = 369 and its text at 373, inside the box that ends at 267 + 136 = 403.
  for (int k = 0; k < 4; ++k) {
    texts.push_back({unb[k][0], unb[k][1], 307 + 22 * k, 17, 82, 0, false});
    nums.push_back({unb[k][1], "%", 303 + 22 * k, 210, 14});
  }
  const char *const phases[2][3][2] = {{{"STRU1", "U1"}, {"STRU2", "U2"}, {"STRU3", "U3"}},
                                       {{"STRI1", "I1"}, {"STRI2", "I2"}, {"STRI3", "I3"}}};
  for (int box = 0; box < 2; ++box)
    for (int k = 0; k < 3; ++k) {
      // The upper box takes the voltages under THD, the lower one the currents under TDD, with
      // rows 36 px apart. I3 (box = 1, k = 2) gets 262 + 72 = 334 for its field and 338 for its
      // text. As in the unbalance rows, the text shown doubles as the field's name.
      const int top = (box ? 262 : 78) + 36 * k;
      texts.push_back({phases[box][k][0], phases[box][k][1], top + 4, 360, 30, 0, false});
      nums.push_back({phases[box][k][1], "%", top, 430, 14});
    }
  addGroupedControls(p, cb, kValsControls, static_cast<int>(std::size(kValsControls)), nums, texts,
                     {std::begin(decos), std::end(decos)});
  return p;
}

// ---- the tab pages and the container -----------------------------------------------------------

const GraphPage kU = QXM_HARM_VOLTAGE_PAGE(qxm::kiv::);
const GraphPage kI = QXM_HARM_CURRENT_PAGE(qxm::kiv::);

PanelSpec describeFrame() {
  const HarmContainer h = QXM_HARM_CONTAINER(qxm::kiv::, qxm::kiv::, false);
  return panels::describeHarmFrame(h);
}

// ---- the one-page layout -----------------------------------------------------------------------

const GraphSpec &kivGraphSpec() {
  static const GraphSpec g = [] {
    // Works on a copy, so the shared specification keeps its own range and cursor; the voltage
    // graph of VHARMMAX still uses that one unchanged. Only axis 0 gets the new maximum, and the
    // first cursor is moved with it. The shared specification must hold at least one cursor.
    GraphSpec s = panels::vharmGraphSpec();
    for (AxisScaling &a : s.scaling)
      if (a.axis == 0)
        a.max = 52.0;
    s.cursors[0].x = 26.5;
    return s;
  }();
  return g;
}

// Holds what differs between the graphs of VHARMKIV and VHARMMAX; left edge and width are fixed in
// graph(). The control keeps spec as a bare pointer, so it has to point to an object that outlives
// the description, such as the static in kivGraphSpec.
struct GraphLook {
  const char *callback;
  const GraphSpec *spec;
  int grid, plot, height;
};

// With left 30 and width 640 the graph ends at 670, which leaves the column from 680 on for the
// cursor readouts and colour pickers.
ControlSpec graph(int *global, const char *name, int top, const GraphLook &look) {
  ControlSpec g{global,
                name,
                CTRL_GRAPH,
                "",
                top,
                30,
                {cbRef(look.callback),
                 {ATTR_CTRL_MODE, VAL_HOT},
                 {ATTR_GRID_COLOR, look.grid},
                 {ATTR_PLOT_BGCOLOR, look.plot},
                 {ATTR_LABEL_VISIBLE, 0},
                 {ATTR_HEIGHT, look.height},
                 {ATTR_WIDTH, 640}}};
  g.graph = look.spec;
  return g;
}

// The swatch stands at 735 with its label 15 px above it. Callers pass the same top as for the
// readout of that line, which ends at 680 + 50 = 730, so value and colour form one row.
ControlSpec colourPicker(int *global, const char *name, const char *label, int top, int colour) {
  return {global,
          name,
          CTRL_COLOR_NUMERIC,
          label,
          top,
          735,
          {kNoCallback,
           {ATTR_FRAME_COLOR, kFace},
           {ATTR_CTRL_MODE, VAL_HOT},
           {ATTR_LABEL_WIDTH, 25},
           {ATTR_LABEL_HEIGHT, 15},
           {ATTR_LABEL_BGCOLOR, kTransparent},
           {ATTR_DFLT_VALUE, colour},
           {OP_DEFAULT, 1},
           {ATTR_HEIGHT, 15},
           {ATTR_WIDTH, 16},
           {ATTR_LABEL_TOP, top - 15},
           {ATTR_LABEL_LEFT, 735},
           {ATTR_LABEL_VISIBLE, 1}}};
}

// The label takes 28 px and starts 30 px left of the field, so a caller must keep that space free.
// With fields at 440 and 530, the first ends at 490 and the second's label begins at 500.
ControlSpec distortion(int *global, const char *name, const char *label, int top, int left, int background,
                       const char *callback = "cmVHARMOLD") {
  return doubleField(cbRef(callback), global, name, top, left, 50, 1, background,
                     {label, true, top + 2, left - 30, 28, kTransparent});
}

// Shows one line's value in the fixed column at 680. The label is empty and hidden, because the
// colour picker in the same row already names the line.
ControlSpec readout(int *global, const char *name, int top, const char *callback = "cmVHARMOLD") {
  return doubleField(cbRef(callback), global, name, top, 680, 50, Omit{}, kTransparent,
                     {"", false, top, 680, 10, kTransparent});
}

// The pictures of the plot-style rings (values 0, 1, 2): marked points on a line, a plain line,
// bars side by side; drawn here as small line art in the picture-text form.
const char *curvePicture(int style) {
  // The three texts are made on the first call and then kept, so the pointers returned from here
  // stay valid while the ring items use them. The index is not checked: style must be 0, 1 or 2.
  static const std::array<std::string, 3> pictures = [] {
    constexpr int kW = 28, kH = 14;
    const int heights[6] = {3, 10, 5, 8, 4, 6};
    std::array<std::string, 3> out;
    for (int st = 0; st < 3; ++st) {
      std::vector<std::string> px(kH, std::string(kW, 'a'));
      // Clipping is needed at the right edge. The sixth point has x = 2 + 5 * 5 = 27, the last
      // column, so its marker and the second column of its bar would reach x = 28. Those pixels
      // are dropped: the marker loses one column and the bar is 1 px wide.
      const auto dot = [&](int x, int y) {
        if (x >= 0 && x < kW && y >= 0 && y < kH)
          px[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = 'i';
      };
      for (int k = 0; k < 6; ++k) {
        // Rows count from the top, so a height is subtracted from the lowest row, 13. The second
        // point, with height 10, lies at x = 7 and row 3.
        const int x = 2 + 5 * k, top = kH - 1 - heights[k];
        // Bars fill two columns from their top row down to the bottom. The continue keeps
        // connecting lines and markers out of this style.
        if (st == 2) {
          for (int y = top; y < kH; ++y)
            dot(x, y), dot(x + 1, y);
          continue;
        }
        // The last point has no successor, and without this test heights[6] would be read. Rows
        // between two points are interpolated in integers: from row 10 to row 3, d = 2 gives 10 +
        // (-14 / 5) = 8, and d = 5 meets the next point exactly.
        if (k < 5) { // the line to the next point
          const int top2 = kH - 1 - heights[k + 1];
          for (int d = 0; d <= 5; ++d)
            dot(x + d, top + (top2 - top) * d / 5);
        }
        // Only style 0 gets the 3 x 3 markers; style 1 goes through the same line drawing and
        // stays plain.
        if (st == 0)
          for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
              dot(x + dx, top + dy);
      }
      // The text follows the XPM layout: width, height, number of colours and characters per
      // pixel, then the colour table, then one quoted string per row. 'a' is transparent and 'i'
      // is the drawing colour, so both letters must match those used to fill px.
      std::string t = "\"" + std::to_string(kW) + " " + std::to_string(kH) + " 2 1\"\n\"a c None\"\n\"i c #203060\"\n";
      for (const std::string &row : px)
        t += "\"" + row + "\"\n";
      out[static_cast<std::size_t>(st)] = t;
    }
    return out;
  }();
  return pictures[static_cast<std::size_t>(style)].c_str();
}

// The reading lamp of a one-panel page's bottom row, lit as built, no callback.
ControlSpec statusLed(int *global) {
  return {global,
          "LED",
          CTRL_ROUND_LED,
          "",
          478,
          7,
          {kNoCallback,
           {ATTR_CTRL_MODE, VAL_INDICATOR},
           {ATTR_DFLT_VALUE, 1},
           {OP_DEFAULT, 1},
           {ATTR_ON_COLOR, 0x00CC00},
           {ATTR_OFF_COLOR, 0xC0C0C0},
           {ATTR_HEIGHT, 24},
           {ATTR_WIDTH, 24},
           {ATTR_LABEL_VISIBLE, 0}}};
}

// Shows the percent sign at the right end of a header strip. Callers pass the background of the
// distortion fields in that strip so that they match. The callback is fixed to cmVHARMOLD, which
// ties this helper to VHARMKIV.
ControlSpec unitString(int *global, const char *name, int top, int background) {
  return {global,
          name,
          CTRL_STRING,
          "",
          top,
          700,
          {cbRef("cmVHARMOLD"),
           {ATTR_CTRL_MODE, VAL_INDICATOR},
           {ATTR_TEXT_BGCOLOR, background},
           {ATTR_DFLT_VALUE, "%"},
           {OP_DEFAULT, 1},
           {ATTR_WIDTH, 20},
           {ATTR_LABEL_VISIBLE, 0}}};
}

// Collects the controls by name first and puts them into creation order only at the end, so the
// put calls can follow the layout. The voltage half repeats the current half 236 px lower: the
// graphs are at 42 and 278, the first readouts at 85 and 321. A control moved in one half needs
// the same move in the other.
PanelSpec describeKiv() {
  const Op old = cbRef("cmVHARMOLD"), own = cbRef("cmVHARM");
  PanelSpec p{"VHARMKIV", &visuMeanFrame(), "Momentanwerte Oberschwingungen", 112, 256, 520, 770, {}, {}, {}, {}};
  p.head = panels::visuWindowHead("VHARMKIV");
  constexpr int kCurrentBg = 0xFFCCCC, kVoltageBg = 0xCCFFFF, kUnbalanceBg = 0xFFCC33;
  constexpr int kRed = 0xFF0000, kGreen = 0x33FF33, kBlue = 0x0066FF;
  std::map<std::string, ControlSpec> c;
  // Copies the name as key before the control is moved into the map. A second put under the same
  // name has no effect, so the first description stays.
  const auto put = [&c](ControlSpec s) { c.emplace(s.name, std::move(s)); };
  // Puts date and time into one row at top 13, each label to the left of its field. The date field
  // ends at 130 + 78 = 208, just before the time's label at 214.
  const auto stamp = [&](int *global, const char *name, const char *label, int left, int width, int labelLeft) {
    put(panels::hotStamp(global, name, old, label, {13, left, width, 15, labelLeft}, {.labelColour = kTransparent}));
  };
  put(statusLed(&VHARMKIV_LED));
  put(panels::containerTimer(&VHARMKIV_TIMER, "TIMER", old, {478, 440, 0xE0E0E0, 2.0, 465, 1}));
  put(textMsg(own, &VHARMKIV_L1_5, "L1_5", "Interface", 482, 37, 54, 12, true));
  put(textMsg(old, &VHARMKIV_STRI, "STRI", "Str\xF6me", 13, 15, 60, 14, true));
  put(textMsg(old, &VHARMKIV_STRU, "STRU", "Spannungen", 249, 15, 89, 14, true));
  const GraphLook look{"cmVHARMOLD", &kivGraphSpec(), 0xFFFFCC, 0xDBDBDB, 180};
  put(graph(&VHARMKIV_GRAPHI, "GRAPHI", 42, look));
  put(graph(&VHARMKIV_GRAPHU, "GRAPHU", 278, look));
  put(textMsg(old, &VHARMKIV_STRUSYM, "STRUSYM", "Unsymmetrie-Faktor", 482, 165, 110, 0, false));
  put(textMsg(old, &VHARMKIV_SPER, "SPER", "%", 481, 345, 12, 12, false));
  // This percent sign belongs to the current graph, as its top of 42 shows, although the name
  // begins like those of the voltage texts; STRU_2 at 278 is the one beside the voltage graph.
  put(textMsg(kNoCallback, &VHARMKIV_STRU_3, "STRU_3", "%", 42, 12, 12, 0, false));
  put(textMsg(kNoCallback, &VHARMKIV_STRU_2, "STRU_2", "%", 278, 12, 12, 0, false));
  put(unitString(&VHARMKIV_UU12_2, "UU12_2", 13, kCurrentBg));
  put(unitString(&VHARMKIV_UU12, "UU12", 249, kVoltageBg));
  put(colourPicker(&VHARMKIV_CI1, "CI1", "I1", 85, kRed));
  put(colourPicker(&VHARMKIV_CI2, "CI2", "I2", 125, kGreen));
  put(colourPicker(&VHARMKIV_CI3, "CI3", "I3", 165, kBlue));
  put(colourPicker(&VHARMKIV_CU1, "CU1", "U1N", 321, kRed));
  put(colourPicker(&VHARMKIV_CU2, "CU2", "U2N", 361, kGreen));
  put(colourPicker(&VHARMKIV_CU3, "CU3", "U3N", 401, kBlue));
  put(decoration(kNoCallback, &VHARMKIV_DECORATION_396, "DECORATION_396", 9, 360, 24, 370));
  put(decoration(kNoCallback, &VHARMKIV_DECORATION_395, "DECORATION_395", 245, 360, 24, 370));
  put(decoration(kNoCallback, &VHARMKIV_DECORATION_394, "DECORATION_394", 4, 4, 232, 762));
  put(decoration(kNoCallback, &VHARMKIV_DECORATION_393, "DECORATION_393", 240, 4, 232, 762));
  // The frame has the same colour as kUnbalanceBg, the background of the USYM field inside it. It
  // runs from 155 to 365 and encloses caption, value and percent sign; a change to one colour
  // needs a change to the other.
  put(makers::with(decoration(kNoCallback, &VHARMKIV_DECORATION_397, "DECORATION_397", 475, 155, 28, 210),
                   {{ATTR_FRAME_COLOR, 0xFFCC33}}));
  put(panels::hotButton(&VHARMKIV_STOP, "STOP", old, "stopp", 477, 586, 90, true));
  put(panels::hotButton(&VHARMKIV_START, "START", old, "start", 477, 508, 72, false));
  put(panels::hotButton(&VHARMKIV_CLOSE, "CLOSE", old, "schliessen", 477, 683, 80, false));
  stamp(&VHARMKIV_DATE, "DATE", "Date", 130, 78, 100);
  stamp(&VHARMKIV_TIME, "TIME", "Time", 245, 65, 214);
  put(textMsg(old, &VHARMKIV_TEXTMSG_5, "TEXTMSG_5", "TDD", 13, 366, 35, 14, true));
  put(textMsg(old, &VHARMKIV_TEXTMSG_4, "TEXTMSG_4", "THD", 249, 366, 35, 14, true));
  // The ring is created hidden. Each item's value equals the style number given to curvePicture,
  // so a value read from the ring identifies the picture directly; keep the two numbers in step
  // when adding a style.
  put({&VHARMKIV_CURVE,
       "CURVE",
       CTRL_PICTURE_RING,
       "",
       440,
       730,
       {old,
        {ATTR_DATA_TYPE, VAL_INTEGER},
        {ATTR_FRAME_COLOR, kFace},
        {ATTR_HEIGHT, 16},
        {ATTR_WIDTH, 30},
        {ATTR_LABEL_VISIBLE, 0},
        {ATTR_VISIBLE, 0}},
       {{"", 0, curvePicture(0)}, {"", 1, curvePicture(1)}, {"", 2, curvePicture(2)}}});
  put(panels::containerSlide(&VHARMKIV_SLIDE, "SLIDE", own, {505, 17, 730, 490, 49}, false));
  put(distortion(&VHARMKIV_I1, "I1", "I1", 12, 440, kCurrentBg));
  put(distortion(&VHARMKIV_I2, "I2", "I2", 12, 530, kCurrentBg));
  put(distortion(&VHARMKIV_I3, "I3", "I3", 12, 620, kCurrentBg));
  put(distortion(&VHARMKIV_U1N, "U1N", "U1N", 248, 440, kVoltageBg));
  put(distortion(&VHARMKIV_U2N, "U2N", "U2N", 248, 530, kVoltageBg));
  put(distortion(&VHARMKIV_U3N, "U3N", "U3N", 248, 620, kVoltageBg));
  // Made with doubleField directly and not with distortion, since STRUSYM to its left already
  // serves as the caption and no label is wanted.
  put(doubleField(old, &VHARMKIV_USYM, "USYM", 478, 285, 55, 1, kUnbalanceBg, {"", false, 478, 285, 10, kTransparent}));
  put(readout(&VHARMKIV_VI1, "VI1", 85));
  put(readout(&VHARMKIV_VI2, "VI2", 125));
  put(readout(&VHARMKIV_VI3, "VI3", 165));
  put(readout(&VHARMKIV_VU1, "VU1", 321));
  put(readout(&VHARMKIV_VU2, "VU2", 361));
  put(readout(&VHARMKIV_VU3, "VU3", 401));
  put(textMsg(own, &VHARMKIV_HARM1, "HARM1", "...", 50, 690, 12, 0, false, kFace));
  put(textMsg(own, &VHARMKIV_HARM2, "HARM2", "...", 286, 690, 12, 0, false, kFace));
#define QXM_KIV_HARM_NAME(n) #n,
  // Names from the same list that defined the globals, so creation order follows the list whatever
  // the order of the put calls. A listed name without a put makes c.at throw std::out_of_range; a
  // put whose name isn't listed is silently left out.
  const char *const order[] = {QXM_KIV_VHARMKIV_CONTROLS(QXM_KIV_HARM_NAME)};
#undef QXM_KIV_HARM_NAME
  for (const char *n : order)
    p.controls.push_back(c.at(n));
  // Front to back, written out by hand and independent of the creation order. The header strips
  // 396 and 395 come before the area frames 394 and 393, which would otherwise cover them. A new
  // control must be entered here as well as in the control list to get a position.
  const char *const z[] = {"HARM2",
                           "HARM1",
                           "VU3",
                           "VU2",
                           "VU1",
                           "VI3",
                           "VI2",
                           "VI1",
                           "SPER",
                           "USYM",
                           "U3N",
                           "U2N",
                           "U1N",
                           "I3",
                           "I2",
                           "I1",
                           "TIME",
                           "DATE",
                           "STRU_3",
                           "STRU_2",
                           "SLIDE",
                           "STOP",
                           "START",
                           "CLOSE",
                           "CURVE",
                           "TEXTMSG_5",
                           "UU12_2",
                           "DECORATION_396",
                           "TEXTMSG_4",
                           "UU12",
                           "CU3",
                           "CU2",
                           "CU1",
                           "CI3",
                           "CI2",
                           "CI1",
                           "L1_5",
                           "STRUSYM",
                           "GRAPHU",
                           "STRU",
                           "STRI",
                           "LED",
                           "TIMER",
                           "GRAPHI",
                           "DECORATION_394",
                           "DECORATION_395",
                           "DECORATION_393",
                           "DECORATION_397"};
  int k = 0;
  for (const char *n : z)
    p.zOrder.push_back({n, k++});
  // The description stores only the address, so the value has to be static to outlive this
  // function.
  static const Centring centred = Centring::Both;
  p.centring = &centred;
  return p;
}

// ---- the harmonic-maxima panel ----------------------------------------------------------------

// The date or time of a maximum: an indicator string with its design placeholder.
ControlSpec stampField(int *global, const char *name, int top, int left, const char *text) {
  // The 56 px width fits the spacing used for the six maxima: the date starts 30 px left of the
  // value and the time 28 px right of it, so for a value at 180 they cover 150 to 206 and 208 to
  // 264.
  return {global,
          name,
          CTRL_STRING,
          "",
          top,
          left,
          {cbRef("cmVHARMMAX"),
           {ATTR_CTRL_MODE, VAL_INDICATOR},
           {ATTR_TEXT_BGCOLOR, 0xFFFFFF},
           {ATTR_DFLT_VALUE, text},
           {OP_DEFAULT, 1},
           {ATTR_WIDTH, 56},
           {ATTR_LABEL_VISIBLE, 0}}};
}

// Built like describeKiv, by way of a map and the control list, but with taller header strips that
// also hold date and time of each maximum. Here too the voltage half lies 236 px below the current
// half, as with the graphs at 58 and 294.
PanelSpec describeMax() {
  const Op cm = cbRef("cmVHARMMAX");
  PanelSpec p{"VHARMMAX", &visuMeanFrame(), "Maximalwerte Oberschwingungen", 112, 256, 520, 770, {}, {}, {}, {}};
  p.head = panels::visuWindowHead("VHARMMAX");
  constexpr int kCurrentBg = 0xFFCCCC, kVoltageBg = 0xCCFFFF, kUnbalanceBg = 0xFFCC33;
  constexpr int kRed = 0xFF0000, kGreen = 0x33FF33, kBlue = 0x0066FF;
  std::map<std::string, ControlSpec> c;
  const auto put = [&c](ControlSpec s) { c.emplace(s.name, std::move(s)); };
  put(statusLed(&VHARMMAX_LED));
  put(panels::containerTimer(&VHARMMAX_TIMER, "TIMER", cm, {478, 440, 0xE0E0E0, 2.0, 465, 1}));
  ControlSpec caption = textMsg(kNoCallback, &VHARMMAX_L1_5, "L1_5", "Interface", 482, 37, 54, 12, true);
  // The caption is created hidden. It shares its left edge of 37 with the RESET button in the same
  // bottom row, so making it visible would draw one over the other.
  caption.ops.insert(caption.ops.begin(), {ATTR_VISIBLE, 0});
  put(std::move(caption));
  put(textMsg(cm, &VHARMMAX_TEXTMSG, "TEXTMSG", "I", 12, 14, 12, 14, true));
  put(textMsg(cm, &VHARMMAX_TEXTMSG_2, "TEXTMSG_2", "U", 248, 14, 12, 14, true));
  // Cursor column on the right: order text, three readouts with the swatches beside them.
  const GraphLook uLook{"cmVHARMMAX", &panels::vharmGraphSpec(), 0xDBDBDB, 0xFFFFFF, 172};
  // Only the current graph uses the specification with the axis maximum of 52; the voltage graph
  // takes the shared one. In VHARMKIV both graphs use the changed one, so an edit in kivGraphSpec
  // reaches three graphs.
  const GraphLook iLook{"cmVHARMMAX", &kivGraphSpec(), 0xDBDBDB, 0xFFFFFF, 172};
  put(graph(&VHARMMAX_GRAPHI, "GRAPHI", 58, iLook));
  put(graph(&VHARMMAX_GRAPHU, "GRAPHU", 294, uLook));
  put(textMsg(cm, &VHARMMAX_STRUSYM, "STRUSYM", "Unsymmetrie-Faktor", 482, 120, 110, 0, false));
  put(textMsg(kNoCallback, &VHARMMAX_SPER, "SPER", "%", 482, 286, 12, 0, false));
  put(textMsg(kNoCallback, &VHARMMAX_STRU_6, "STRU_6", "%", 14, 748, 12, 0, false));
  put(textMsg(kNoCallback, &VHARMMAX_STRU_5, "STRU_5", "%", 250, 748, 12, 0, false));
  put(textMsg(kNoCallback, &VHARMMAX_STRU_4, "STRU_4", "%", 294, 12, 12, 0, false));
  put(textMsg(kNoCallback, &VHARMMAX_STRU_3, "STRU_3", "%", 58, 12, 12, 0, false));
  // The header rows: per line the maximum (label at its left), its date and its time below.
  struct Line {
    int *value, *date, *time;
    const char *name, *dateName, *timeName;
    int top, left, background;
  };
  // Columns are 190 px apart, wide enough for a group that reaches from 30 px left of the value to
  // 84 px right of it. The third group, at 560, ends at 644, well before the percent sign at 748.
  const Line lines[6] = {
      {&VHARMMAX_I1, &VHARMMAX_I1D, &VHARMMAX_I1T, "I1", "I1D", "I1T", 12, 180, kCurrentBg},
      {&VHARMMAX_I2, &VHARMMAX_I2D, &VHARMMAX_I2T, "I2", "I2D", "I2T", 12, 370, kCurrentBg},
      {&VHARMMAX_I3, &VHARMMAX_I3D, &VHARMMAX_I3T, "I3", "I3D", "I3T", 12, 560, kCurrentBg},
      {&VHARMMAX_U1N, &VHARMMAX_U1ND, &VHARMMAX_U1NT, "U1N", "U1ND", "U1NT", 248, 180, kVoltageBg},
      {&VHARMMAX_U2N, &VHARMMAX_U2ND, &VHARMMAX_U2NT, "U2N", "U2ND", "U2NT", 248, 370, kVoltageBg},
      {&VHARMMAX_U3N, &VHARMMAX_U3ND, &VHARMMAX_U3NT, "U3N", "U3ND", "U3NT", 248, 560, kVoltageBg},
  };
  // Each entry yields three controls. The name also serves as the label of the value, and date and
  // time go 20 px below it, with placeholder texts as their defaults.
  for (const Line &l : lines) {
    put(distortion(l.value, l.name, l.name, l.top, l.left, l.background, "cmVHARMMAX"));
    put(stampField(l.date, l.dateName, l.top + 20, l.left - 30, "07.08.05"));
    put(stampField(l.time, l.timeName, l.top + 20, l.left + 28, "17:45:09"));
  }
  // Unlike in VHARMKIV, the labels stand above their fields at the same left edge, and the time
  // lies in the voltage half, 236 px below the date.
  put(panels::hotStamp(&VHARMMAX_DATE, "DATE", cm, "Date", {30, 40, 78, 14, 40}, {.labelColour = kTransparent}));
  put(panels::hotStamp(&VHARMMAX_TIME, "TIME", cm, "Time", {266, 40, 65, 250, 40}, {.labelColour = kTransparent}));
  put(textMsg(cm, &VHARMMAX_HARM1, "HARM1", "...", 62, 690, 12, 0, false, kFace));
  put(textMsg(cm, &VHARMMAX_HARM2, "HARM2", "...", 298, 690, 12, 0, false, kFace));
  put(readout(&VHARMMAX_VI1, "VI1", 100, "cmVHARMMAX"));
  put(readout(&VHARMMAX_VI2, "VI2", 140, "cmVHARMMAX"));
  put(readout(&VHARMMAX_VI3, "VI3", 180, "cmVHARMMAX"));
  put(readout(&VHARMMAX_VU1, "VU1", 336, "cmVHARMMAX"));
  put(readout(&VHARMMAX_VU2, "VU2", 376, "cmVHARMMAX"));
  put(readout(&VHARMMAX_VU3, "VU3", 416, "cmVHARMMAX"));
  put(colourPicker(&VHARMMAX_CI1, "CI1", "I1", 100, kRed));
  put(colourPicker(&VHARMMAX_CI2, "CI2", "I2", 140, kGreen));
  put(colourPicker(&VHARMMAX_CI3, "CI3", "I3", 180, kBlue));
  put(colourPicker(&VHARMMAX_CU1, "CU1", "U1N", 336, kRed));
  put(colourPicker(&VHARMMAX_CU2, "CU2", "U2N", 376, kGreen));
  put(colourPicker(&VHARMMAX_CU3, "CU3", "U3N", 416, kBlue));
  // The bottom row.
  put(makers::with(panels::hotButton(&VHARMMAX_RESET, "RESET", cm, "reset", 477, 37, 72, false),
                   {{ATTR_CMD_BUTTON_COLOR, 0xFF3333}}));
  // The unbalance group is packed into the frame from 115 to 420: value from 232 to 282, percent
  // sign at 286, date from 300 to 356 and time from 360 to 416. Widening one part means shifting
  // those after it.
  put(doubleField(cm, &VHARMMAX_USYM, "USYM", 479, 232, 50, 1, kUnbalanceBg, {"", false, 479, 232, 10, kTransparent}));
  put(stampField(&VHARMMAX_USYMD, "USYMD", 479, 300, "07.08.05"));
  put(stampField(&VHARMMAX_USYMT, "USYMT", 479, 360, "17:45:09"));
  put(panels::hotButton(&VHARMMAX_START, "START", cm, "start", 477, 508, 72, false));
  put(panels::hotButton(&VHARMMAX_STOP, "STOP", cm, "stopp", 477, 586, 90, true));
  put(panels::hotButton(&VHARMMAX_CLOSE, "CLOSE", cm, "schliessen", 477, 683, 80, false));
  put(panels::containerSlide(&VHARMMAX_SLIDE, "SLIDE", cm, {505, 17, 730, 490, 49}, false));
  put(decoration(kNoCallback, &VHARMMAX_DECORATION_396, "DECORATION_396", 8, 8, 46, 754));
  put(decoration(kNoCallback, &VHARMMAX_DECORATION_395, "DECORATION_395", 244, 8, 46, 754));
  put(decoration(kNoCallback, &VHARMMAX_DECORATION_394, "DECORATION_394", 4, 4, 232, 762));
  put(decoration(kNoCallback, &VHARMMAX_DECORATION_393, "DECORATION_393", 240, 4, 232, 762));
  put(makers::with(decoration(kNoCallback, &VHARMMAX_DECORATION_397, "DECORATION_397", 475, 115, 28, 305),
                   {{ATTR_FRAME_COLOR, 0xFFCC33}}));
  // Differs from the ring of VHARMKIV in its default of 2, the value of the bar picture. It is
  // hidden as well, so the default takes effect without the user seeing the ring.
  put({&VHARMMAX_CURVE,
       "CURVE",
       CTRL_PICTURE_RING,
       "",
       440,
       730,
       {cm,
        {ATTR_DATA_TYPE, VAL_INTEGER},
        {ATTR_FRAME_COLOR, kFace},
        {ATTR_HEIGHT, 16},
        {ATTR_WIDTH, 30},
        {ATTR_LABEL_VISIBLE, 0},
        {ATTR_DFLT_VALUE, 2},
        {OP_DEFAULT, 1},
        {ATTR_VISIBLE, 0}},
       {{"", 0, curvePicture(0)}, {"", 1, curvePicture(1)}, {"", 2, curvePicture(2)}}});
#define QXM_KIV_HARM_NAME(n) #n,
  const char *const order[] = {QXM_KIV_VHARMMAX_CONTROLS(QXM_KIV_HARM_NAME)};
#undef QXM_KIV_HARM_NAME
  for (const char *n : order)
    p.controls.push_back(c.at(n));
  // Everything in front of the strips, the strips in front of the area frames.
  int k = 0;
  // Takes every control except the decorations, in creation order, and numbers them from the
  // front; k runs on into the next loop so that positions stay unique. Since decorations are
  // skipped here by prefix, a new one must be added by hand to the list below or it gets no
  // position.
  for (const char *n : order)
    if (std::string(n).rfind("DECORATION", 0) != 0)
      p.zOrder.push_back({n, k++});
  for (const char *n : {"DECORATION_397", "DECORATION_396", "DECORATION_395", "DECORATION_394", "DECORATION_393"})
    p.zOrder.push_back({n, k++});
  static const Centring centred = Centring::Both;
  p.centring = &centred;
  return p;
}

// This driver's bar-graph pages are 749 wide, as its values page.
PanelSpec graphPage(const GraphPage &g) {
  PanelSpec p = panels::describeGraphPage(g);
  p.width = 749;
  return p;
}

} // namespace

// graphPage needs to know its page, so a lambda without parameters wraps the call for
// describedOnce. The voltage and current lambdas are distinct types and give two separate
// instantiations, which keeps the two descriptions apart.
const PanelSpec &vharmUPanel() {
  return panels::describedOnce<[] { return graphPage(kU); }>();
}
const PanelSpec &vharmIPanel() {
  return panels::describedOnce<[] { return graphPage(kI); }>();
}
const PanelSpec &vharmValsPanel() { return panels::describedOnce<describeVals>(); }
const PanelSpec &vharmPanel() { return panels::describedOnce<describeFrame>(); }
const PanelSpec &vharmKivPanel() { return panels::describedOnce<describeKiv>(); }
const PanelSpec &vharmmaxPanel() { return panels::describedOnce<describeMax>(); }

// The build functions differ only in the description they pass on; parent goes to the engine
// unchanged, and its result is returned as it is.
int BuildVHARM(int parent) { return buildPanel(vharmPanel(), parent, panelCallbacks()); }
int BuildVHARMVALS(int parent) { return buildPanel(vharmValsPanel(), parent, panelCallbacks()); }
int BuildVHARMU(int parent) { return buildPanel(vharmUPanel(), parent, panelCallbacks()); }
int BuildVHARMI(int parent) { return buildPanel(vharmIPanel(), parent, panelCallbacks()); }
int BuildVHARMKIV(int parent) { return buildPanel(vharmKivPanel(), parent, panelCallbacks()); }
int BuildVHARMMAX(int parent) { return buildPanel(vharmmaxPanel(), parent, panelCallbacks()); }

} // namespace qxm::kiv
