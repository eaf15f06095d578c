// The analog I/O slot pages CANOUT, CANIN and CHVIN and the Kiv trim popup CTRIM. Builder data;
// texts are Windows-1252 German defaults, which the pages replace by language words.
#include "qxm/kiv/panels/analog.h"

#include "page_shapes.h"

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/kiv/panels/panels.h"
#include "qxm/panels/ctrim.h"
#include "qxm/ui/attributes.h"
#include "qxm/ui/constants.h"

#include <limits>
#include <string>

#define QXM_KIV_GLOBAL(n) int CANOUT_##n = 0;
QXM_KIV_CANOUT_CONTROLS(QXM_KIV_GLOBAL)
#undef QXM_KIV_GLOBAL
#define QXM_KIV_GLOBAL(n) int CANIN_##n = 0;
QXM_KIV_CANIN_CONTROLS(QXM_KIV_GLOBAL)
#undef QXM_KIV_GLOBAL
#define QXM_KIV_GLOBAL(n) int CHVIN_##n = 0;
QXM_KIV_CHVIN_CONTROLS(QXM_KIV_GLOBAL)
#undef QXM_KIV_GLOBAL

static_assert(CANOUT_ID_END_ - 2 == 58);
static_assert(CANIN_ID_END_ - 2 == 54);
static_assert(CHVIN_ID_END_ - 2 == 14);

namespace qxm::kiv {

const CanoutChannelControls kCanoutChannels[2] = {
    {&CANOUT_DESCR1,
     &CANOUT_GRAPH1,
     &CANOUT_LIN1,
     &CANOUT_QUAD1,
     &CANOUT_INV1,
     &CANOUT_MEAS1,
     &CANOUT_FILT1,
     &CANOUT_LOLIM1,
     &CANOUT_HILIM1,
     {&CANOUT_X10, &CANOUT_X11, &CANOUT_X12},
     {&CANOUT_Y10, &CANOUT_Y11, &CANOUT_Y12},
     &CANOUT_UNITX1,
     &CANOUT_UNITY1,
     &CANOUT_BUN11,
     &CANOUT_BUN12},
    {&CANOUT_DESCR2,
     &CANOUT_GRAPH2,
     &CANOUT_LIN2,
     &CANOUT_QUAD2,
     &CANOUT_INV2,
     &CANOUT_MEAS2,
     &CANOUT_FILT2,
     &CANOUT_LOLIM2,
     &CANOUT_HILIM2,
     {&CANOUT_X20, &CANOUT_X21, &CANOUT_X22},
     {&CANOUT_Y20, &CANOUT_Y21, &CANOUT_Y22},
     &CANOUT_UNITX2,
     &CANOUT_UNITY2,
     &CANOUT_BUN21,
     &CANOUT_BUN22},
};

const CaninChannelControls kCaninChannels[2] = {
    {&CANIN_DESCR1, &CANIN_X10, &CANIN_X12, &CANIN_MA, &CANIN_Y10, &CANIN_Y12, &CANIN_V1, &CANIN_UNIT1, &CANIN_GAIN1,
     &CANIN_OFS1, &CANIN_TRIM1, &CANIN_FILT1, &CANIN_TARIFF1},
    {&CANIN_DESCR2, &CANIN_X20, &CANIN_X22, &CANIN_MA_2, &CANIN_Y20, &CANIN_Y22, &CANIN_V2, &CANIN_UNIT2, &CANIN_GAIN2,
     &CANIN_OFS2, &CANIN_TRIM2, &CANIN_FILT2, &CANIN_TARIFF2},
};

namespace {

using namespace builder;
using namespace pageshapes;

// ---- CANOUT ----

const GraphSpec &canoutGraph() {
  static const GraphSpec g = [] {
    GraphSpec s;
    s.axes = {{{VAL_BOTTOM_XAXIS, VAL_TOP_XAXIS}, ATTR_XNAME, ""},
              {{VAL_LEFT_YAXIS, VAL_RIGHT_YAXIS}, ATTR_YNAME, ""},
              {{VAL_BOTTOM_XAXIS, VAL_TOP_XAXIS}, ATTR_XFORMAT, VAL_FLOAT_FORMAT_PLAIN},
              {{VAL_LEFT_YAXIS, VAL_RIGHT_YAXIS}, ATTR_YFORMAT, VAL_FLOAT_FORMAT_PLAIN},
              {{VAL_TOP_XAXIS}, ATTR_XLABEL_VISIBLE, 0},
              {{VAL_RIGHT_YAXIS}, ATTR_YLABEL_VISIBLE, 0}};
    // Each axis first on a manual 0-100, then autoscaling.
    for (int mode : {VAL_MANUAL, VAL_AUTOSCALE})
      for (int axis : {VAL_BOTTOM_XAXIS, VAL_TOP_XAXIS, VAL_RIGHT_YAXIS, VAL_LEFT_YAXIS})
        s.scaling.push_back({axis, mode, 0.0, 100.0});
    for (int axis : {VAL_BOTTOM_XAXIS, VAL_TOP_XAXIS, VAL_RIGHT_YAXIS, VAL_LEFT_YAXIS}) {
      s.timeFormats.push_back({axis, VAL_AXIS_TIME_FORMAT, "%X\n%x"});
      s.timeFormats.push_back({axis, VAL_AXIS_TIME_FORMAT + 1, "%X"});
    }
    return s;
  }();
  return g;
}

// The controls of one CANOUT channel, d pixels below channel 1's places.
void canoutChannel(const Page &pg, std::vector<ControlSpec> &c, int ch) {
  const int d = 250 * ch;
  const bool two = ch == 1;
  const auto g = [two](int *one, int *other) { return two ? other : one; };
  const auto n = [two](const char *one, const char *other) { return two ? other : one; };
  c.push_back(frame(g(&CANOUT_DECORATION_7, &CANOUT_DECORATION_15), n("DECORATION_7", "DECORATION_15"),
                    CTRL_BOX_DECORATION, 10 + d, 7, 240, 760));
  c.push_back(pg.heading(g(&CANOUT_STROUT1, &CANOUT_STROUT2), n("STROUT1", "STROUT2"), "Analogausgang", 19 + d, 17));
  c.push_back(pg.heading(g(&CANOUT_TEXTMSG_33, &CANOUT_TEXTMSG_34), n("TEXTMSG_33", "TEXTMSG_34"), two ? "C2" : "C1",
                         19 + d, 150));
  c.push_back(pg.description(g(&CANOUT_DESCR1, &CANOUT_DESCR2), n("DESCR1", "DESCR2"), CTRL_TEXT_BOX, 16 + d, 300));
  ControlSpec graph{g(&CANOUT_GRAPH1, &CANOUT_GRAPH2),
                    n("GRAPH1", "GRAPH2"),
                    CTRL_GRAPH,
                    "",
                    47 + d,
                    14,
                    {{ATTR_CALLBACK_FUNCTION_POINTER, pg.cm},
                     {ATTR_CTRL_MODE, VAL_HOT},
                     {ATTR_LABEL_FONT, "NIDialog"},
                     {ATTR_LABEL_POINT_SIZE, 11},
                     {ATTR_GRID_COLOR, 0xB3B3B3},
                     {ATTR_PLOT_BGCOLOR, 0xCCFFFF},
                     {ATTR_HEIGHT, 189},
                     {ATTR_WIDTH, 240}},
                    {},
                    nullptr,
                    {},
                    &canoutGraph()};
  c.push_back(graph);
  c.push_back(pg.check(g(&CANOUT_LIN1, &CANOUT_LIN2), n("LIN1", "LIN2"), "linear", 52 + d, 268, 13));
  c.push_back(pg.check(g(&CANOUT_QUAD1, &CANOUT_QUAD2), n("QUAD1", "QUAD2"), "quadratisch", 76 + d, 268, 13));
  c.push_back(pg.check(g(&CANOUT_INV1, &CANOUT_INV2), n("INV1", "INV2"), "invertiert", 100 + d, 268, 13));
  c.push_back(
      pg.heading(g(&CANOUT_STRMEAS1, &CANOUT_STRMEAS2), n("STRMEAS1", "STRMEAS2"), "Messgr\xF6sse", 52 + d, 384));
  c.push_back(pg.ring(g(&CANOUT_MEAS1, &CANOUT_MEAS2), n("MEAS1", "MEAS2"), CTRL_RING, 49 + d, 541, 210,
                      canoutQuantityItems(), 2));
  c.push_back(
      pg.heading(g(&CANOUT_STRT1, &CANOUT_STRT2), n("STRT1", "STRT2"), "Einstellzeit", (two ? 81 : 78) + d, 384));
  c.push_back(pg.number(g(&CANOUT_FILT1, &CANOUT_FILT2), n("FILT1", "FILT2"), "s", 76 + d, 541, 75, 0.0, kInf, 2, 0.0,
                        true, 78 + d, 621));
  c.push_back(pg.heading(g(&CANOUT_TAB1, &CANOUT_TAB2), n("TAB1", "TAB2"), "Tabelle", 126 + d, 398));
  c.push_back(pg.heading(g(&CANOUT_BEG1, &CANOUT_BEG2), n("BEG1", "BEG2"), "Begrenzung", 126 + d, 630));
  c.push_back(frame(g(&CANOUT_DECORATION, &CANOUT_DECORATION_17), n("DECORATION", "DECORATION_17"),
                    CTRL_FRAME_DECORATION, 145 + d, 264, 95, 157));
  int *const xs[2][3] = {{&CANOUT_X10, &CANOUT_X11, &CANOUT_X12}, {&CANOUT_X20, &CANOUT_X21, &CANOUT_X22}};
  int *const ys[2][3] = {{&CANOUT_Y10, &CANOUT_Y11, &CANOUT_Y12}, {&CANOUT_Y20, &CANOUT_Y21, &CANOUT_Y22}};
  static const char *const xNames[2][3] = {{"X10", "X11", "X12"}, {"X20", "X21", "X22"}};
  static const char *const yNames[2][3] = {{"Y10", "Y11", "Y12"}, {"Y20", "Y21", "Y22"}};
  static const char *const xLabels[3] = {"X0", "X1", "X2"}, *const yLabels[3] = {"Y0", "Y1", "Y2"};
  for (int i = 0; i < 3; ++i)
    c.push_back(pg.number(xs[ch][i], xNames[ch][i], xLabels[i], 153 + 27 * i + d, 294, 75, -kInf, kInf, 2, 0.0, true,
                          155 + 27 * i + d, 272));
  c.push_back(
      pg.text(g(&CANOUT_UNITX1, &CANOUT_UNITX2), n("UNITX1", "UNITX2"), "V", 182 + d, 375, 14, true, false, 18));
  c.push_back(frame(g(&CANOUT_DECORATION_14, &CANOUT_DECORATION_16), n("DECORATION_14", "DECORATION_16"),
                    CTRL_FRAME_DECORATION, 145 + d, 425, 95, 155));
  for (int i = 0; i < 3; ++i)
    c.push_back(pg.number(ys[ch][i], yNames[ch][i], yLabels[i], 153 + 27 * i + d, 455, 75, -kInf, kInf, 2, 0.0, true,
                          155 + 27 * i + d, 433));
  c.push_back(
      pg.text(g(&CANOUT_UNITY1, &CANOUT_UNITY2), n("UNITY1", "UNITY2"), "mA", 182 + d, 536, 14, true, false, 18));
  c.push_back(frame(g(&CANOUT_DECORATION_19, &CANOUT_DECORATION_18), n("DECORATION_19", "DECORATION_18"),
                    CTRL_FRAME_DECORATION, 145 + d, 584, 95, 170));
  // The two slides in red and blue, the colours swapped between them.
  ControlSpec lower = pg.ring(g(&CANOUT_LOLIM1, &CANOUT_LOLIM2), n("LOLIM1", "LOLIM2"), CTRL_RING_HSLIDE, 158 + d, 594,
                              120, {{"-4", 0}, {"-3", 1}, {"-2", 2}, {"-1", 3}, {"0", 4}}, 2);
  ControlSpec upper = pg.ring(g(&CANOUT_HILIM1, &CANOUT_HILIM2), n("HILIM1", "HILIM2"), CTRL_RING_HSLIDE, 202 + d, 594,
                              120, {{"20", 0}, {"21", 1}, {"22", 2}, {"23", 3}, {"24", 4}}, 2);
  for (ControlSpec *s : {&lower, &upper}) {
    s->ops.push_back({ATTR_HEIGHT, 14});
    s->ops.push_back({ATTR_FILL_COLOR, s == &lower ? 0xFF0000 : 0x0000FF});
    s->ops.push_back({ATTR_TEXT_COLOR, s == &lower ? 0x0000FF : 0xFF0000});
  }
  c.push_back(lower);
  c.push_back(pg.text(g(&CANOUT_BUN11, &CANOUT_BUN21), n("BUN11", "BUN21"), "mA", (two ? 156 : 154) + d, 720, 14, false,
                      false, 18));
  c.push_back(upper);
  c.push_back(pg.text(g(&CANOUT_BUN12, &CANOUT_BUN22), n("BUN12", "BUN22"), "mA", (two ? 200 : 198) + d, 720, 14, false,
                      false, 18));
}

PanelSpec describeCanout() {
  const Page pg{{"cmCANOUT"}};
  PanelSpec p = pageHead("CANOUT", "I/O  1", 155, 195, 509, 768, kivAnalogPageFrame());
  canoutChannel(pg, p.controls, 0);
  canoutChannel(pg, p.controls, 1);
  // Each channel's box behind every control of its channel; the group frames are outlines.
  framesBehind(p, {"DECORATION_7", "DECORATION_15"});
  return p;
}

// ---- CANIN ----

void caninChannel(const Page &pg, std::vector<ControlSpec> &c, int ch) {
  const int d = 250 * ch;
  const bool two = ch == 1;
  const auto g = [two](int *one, int *other) { return two ? other : one; };
  const auto n = [two](const char *one, const char *other) { return two ? other : one; };
  c.push_back(frame(g(&CANIN_DECORATION_7, &CANIN_DECORATION_19), n("DECORATION_7", "DECORATION_19"),
                    CTRL_BOX_DECORATION, 12 + d, 12, 241, 750));
  c.push_back(pg.heading(g(&CANIN_STRINP1, &CANIN_STRINP2), n("STRINP1", "STRINP2"), "Eingang", 20 + d, 25));
  c.push_back(
      pg.heading(g(&CANIN_STRINP1_2, &CANIN_STRINP2_2), n("STRINP1_2", "STRINP2_2"), two ? "C2" : "C1", 20 + d, 150));
  c.push_back(
      pg.heading(g(&CANIN_STRDESCR1, &CANIN_STRDESCR2), n("STRDESCR1", "STRDESCR2"), "Bezeichnung", 47 + d, 25));
  c.push_back(pg.description(g(&CANIN_DESCR1, &CANIN_DESCR2), n("DESCR1", "DESCR2"), CTRL_STRING, 44 + d, 290));
  c.push_back(pg.heading(g(&CANIN_STRIN1, &CANIN_STRIN2), n("STRIN1", "STRIN2"), "Eingangsgr\xF6sse", 77 + d, 27));
  c.push_back(
      pg.heading(g(&CANIN_STRPHYS1, &CANIN_STRPHYS2), n("STRPHYS1", "STRPHYS2"), "phys. Gr\xF6sse", 77 + d, 185));
  c.push_back(pg.heading(g(&CANIN_STRTRIM1, &CANIN_STRTRIM2), n("STRTRIM1", "STRTRIM2"), "Trimmung", 77 + d, 425));
  c.push_back(frame(g(&CANIN_DECORATION, &CANIN_DECORATION_22), n("DECORATION", "DECORATION_22"), CTRL_FRAME_DECORATION,
                    95 + d, 22, 80, 147));
  c.push_back(pg.number(g(&CANIN_X10, &CANIN_X20), n("X10", "X20"), "X0", 104 + d, 52, 75, -32768.0, 32767.0, 2, 0.0,
                        true, 106 + d, 30));
  c.push_back(pg.number(g(&CANIN_X12, &CANIN_X22), n("X12", "X22"), "X2", 140 + d, 52, 75, -32768.0, 32767.0, 2, 0.0,
                        true, 142 + d, 30));
  c.push_back(pg.text(g(&CANIN_MA, &CANIN_MA_2), n("MA", "MA_2"), "mA", 123 + d, 135, 12, true, false, 15));
  c.push_back(frame(g(&CANIN_DECORATION_14, &CANIN_DECORATION_21), n("DECORATION_14", "DECORATION_21"),
                    CTRL_FRAME_DECORATION, 95 + d, 178, 80, 230));
  c.push_back(pg.number(g(&CANIN_Y10, &CANIN_Y20), n("Y10", "Y20"), "X0", 104 + d, 208, 75, -32768.0, 32767.0, 2, 0.0,
                        true, 106 + d, 186));
  c.push_back(pg.number(g(&CANIN_Y12, &CANIN_Y22), n("Y12", "Y22"), "X2", 140 + d, 208, 75, -32768.0, 32767.0, 2, 0.0,
                        true, 142 + d, 186));
  c.push_back(
      pg.ring(g(&CANIN_V1, &CANIN_V2), n("V1", "V2"), CTRL_RING, 121 + d, 290, 30, caninPrefixItems(), 0, kFace, 11));
  c.push_back(pg.button(g(&CANIN_UNIT1, &CANIN_UNIT2), n("UNIT1", "UNIT2"), "W", 121 + d, 328));
  c.push_back(frame(g(&CANIN_DECORATION_18, &CANIN_DECORATION_20), n("DECORATION_18", "DECORATION_20"),
                    CTRL_FRAME_DECORATION, 95 + d, 418, 80, 250));
  c.push_back(pg.heading(g(&CANIN_STRGAIN1, &CANIN_STRGAIN2), n("STRGAIN1", "STRGAIN2"), "Gain", 107 + d, 428));
  c.push_back(pg.number(g(&CANIN_GAIN1, &CANIN_GAIN2), n("GAIN1", "GAIN2"), "%", 104 + d, 482, 70, -32768, 32767, 2,
                        0.0, false, 106 + d, 556));
  c.push_back(pg.heading(g(&CANIN_STROFS1, &CANIN_STROFS2), n("STROFS1", "STROFS2"), "Offset", 143 + d, 428));
  c.push_back(pg.number(g(&CANIN_OFS1, &CANIN_OFS2), n("OFS1", "OFS2"), "%", 140 + d, 482, 70, -32768.0, 32767.0, 2,
                        0.0, false, 142 + d, 556));
  c.push_back(pg.button(g(&CANIN_TRIM1, &CANIN_TRIM2), n("TRIM1", "TRIM2"), "Trimmen", 121 + d, 596));
  c.push_back(frame(g(&CANIN_DECORATION_23, &CANIN_DECORATION_24), n("DECORATION_23", "DECORATION_24"),
                    CTRL_FRAME_DECORATION, 186 + d, 22, 34, 300));
  c.push_back(pg.heading(g(&CANIN_STRT1, &CANIN_STRT2), n("STRT1", "STRT2"), "Einstellzeit", 195 + d, 32));
  c.push_back(pg.number(g(&CANIN_FILT1, &CANIN_FILT2), n("FILT1", "FILT2"), "s", 192 + d, 170, 75, 0.0, 32767.0, 3,
                        0.025, true, 194 + d, 250));
  c.push_back(
      pg.check(g(&CANIN_TARIFF1, &CANIN_TARIFF2), n("TARIFF1", "TARIFF2"), "Tarifumschaltung", 195 + d, 428, 15));
}

PanelSpec describeCanin() {
  const Page pg{{"cmCANIN"}};
  PanelSpec p = pageHead("CANIN", "I/O  2", 138, 181, 509, 768, kivAnalogPageFrame());
  caninChannel(pg, p.controls, 0);
  caninChannel(pg, p.controls, 1);
  framesBehind(p, {"DECORATION_7", "DECORATION_19"});
  return p;
}

// ---- CHVIN ----

PanelSpec describeChvin() {
  const Page pg{{"cmCHVIN"}};
  PanelSpec p = pageHead("CHVIN", "HV-In", 78, 216, 509, 770, kivPageFrame());
  std::vector<ControlSpec> &c = p.controls;
  c = {pg.heading(&CHVIN_STRSYNC, "STRSYNC", "Synchronisierung RTC", 326, 85),
       pg.heading(&CHVIN_STRFREQ, "STRFREQ", "Netzfrequenz", 366, 149),
       frame(&CHVIN_DECORATION_7, "DECORATION_7", CTRL_BOX_DECORATION, 10, 10, 490, 755),
       pg.heading(&CHVIN_STRDESCR, "STRDESCR", "Bezeichnung", 58, 83),
       pg.heading(&CHVIN_STRPERS, "STRPERS", "Perioden", 172, 569),
       pg.heading(&CHVIN_STRPULSE, "STRPULSE", "Entprellzeit", 172, 149),
       pg.heading(&CHVIN_STRSIGNAL, "STRSIGNAL", "Signal", 132, 85),
       pg.text(&CHVIN_STRHVIN, "STRHVIN", "HV Eingang", 20, 38, 14, true, true, 18)};
  c.push_back(pg.number(&CHVIN_LEN1, "LEN1", "", 169, 441, 120, 0, 255, 0, 0, true, 171, 565, VAL_UNSIGNED_CHAR));
  c.push_back(pg.description(&CHVIN_DESCR1, "DESCR1", CTRL_TEXT_BOX, 55, 265));
  c.push_back(frame(&CHVIN_DECORATION_10, "DECORATION_10", CTRL_FRAME_DECORATION, 44, 75, 44, 650));
  c.push_back(frame(&CHVIN_DECORATION, "DECORATION", CTRL_FRAME_DECORATION, 124, 75, 150, 650));
  c.push_back(frame(&CHVIN_DECORATION_9, "DECORATION_9", CTRL_FRAME_DECORATION, 318, 75, 122, 650));
  c.push_back(pg.number(&CHVIN_NETZ, "NETZ", "Hz", 363, 445, 75, -kInf, kInf, 2, 0.0, true, 365, 525));
  p.zOrder = {{"NETZ", 0},       {"STRPERS", 1},  {"STRSYNC", 2},  {"DECORATION_10", 3}, {"DECORATION_9", 4},
              {"DECORATION", 5}, {"STRPULSE", 6}, {"LEN1", 7},     {"STRSIGNAL", 8},     {"STRDESCR", 9},
              {"DESCR1", 10},    {"STRHVIN", 11}, {"STRFREQ", 12}, {"DECORATION_7", 13}};
  return p;
}

} // namespace

// The prefix steps the physical values are shown with (values are steps, not indexes).
std::vector<builder::ListItem> caninPrefixItems() {
  return {{" ", 0}, {"k", 3}, {"M", 4}, {"G", 5}, {"T", 6}, {"m", 29}, {"u", 28}, {"n", 27}, {"p", 26}, {"F", 25}};
}

// The initial items of a new page's quantity rings: the page logic replaces them by the
// quantities the device offers.
std::vector<builder::ListItem> canoutQuantityItems() {
  static const char *const kBasic[44] = {
      "U",   "U1N", "U2N", "U3N", "U12", "U23", "U31", "UNE", "I",  "I1",  "I2",  "I3",  "IN",    "IB",   "IB1",
      "IB2", "IB3", "P",   "P1",  "P2",  "P3",  "Q",   "Q1",  "Q2", "Q3",  "S",   "S1",  "S2",    "S3",   "F",
      "PF",  "PF1", "PF2", "PF3", "QF",  "QF1", "QF2", "QF3", "LF", "LF1", "LF2", "LF3", "Umean", "Imean"};
  static const char *const kQuality[7] = {"Unb.U", "THD.Ux1", "THD.Ux2", "THD.Ux3", "THD.Ix1", "THD.Ix2", "THD.Ix3"};
  static const char *const kAin[8] = {"Ain.11", "Ain.12", "Ain.21", "Ain.22", "Ain.31", "Ain.32", "Ain.41", "Ain.42"};
  static const char *const kDin[12] = {"Digin.11", "Digin.12", "Digin.13", "Digin.21", "Digin.22", "Digin.23",
                                       "Digin.31", "Digin.32", "Digin.33", "Digin.41", "Digin.42", "Digin.43"};
  std::vector<builder::ListItem> items = {{"nicht ben\xFCtzt", 0}};
  for (int k = 0; k < 44; ++k)
    items.push_back({kBasic[k], 1000 + 2 * k});
  for (int k = 0; k < 7; ++k)
    items.push_back({kQuality[k], 2000 + k});
  for (int k = 0; k < 8; ++k)
    items.push_back({kAin[k], 16000 + 2 * k});
  for (int k = 0; k < 12; ++k)
    items.push_back({kDin[k], 19000 + k});
  return items;
}

QXM_KIV_PANEL(canoutPanel, BuildCANOUT, describeCanout)
QXM_KIV_PANEL(caninPanel, BuildCANIN, describeCanin)
QXM_KIV_PANEL(chvinPanel, BuildCHVIN, describeChvin)
const builder::PanelSpec &ctrimPanel() { return panels::ctrimPanel(panels::TrimVariant::Kiv); }

int BuildCTRIM(int parent) { return builder::buildPanel(ctrimPanel(), parent, panelCallbacks()); }

} // namespace qxm::kiv
