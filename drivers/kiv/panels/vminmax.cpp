// The min/max panel VMINMAX of a Kiv device as data for the builder engine; texts are
// Windows-1252. Rows in creation order (the ids follow from it).
// clang-format off
#include "qxm/kiv/panels/vminmax.h"

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/kiv/panels/panels.h"
#include "qxm/panels/meas_rows.h"
#include "qxm/ui/constants.h"

#include <variant>

namespace qxm::kiv {

#define QXM_KIV_VMINMAX_DEFINE(n) int VMINMAX_##n = 0;
QXM_KIV_VMINMAX_CONTROLS(QXM_KIV_VMINMAX_DEFINE)
#undef QXM_KIV_VMINMAX_DEFINE

namespace {

using namespace builder;
using panels::measpanel::K;

constexpr int kTransparent = 0x1000000;
constexpr const char *kDialog = "NIDialog";
const CallbackRef kCm{"cmVMINMAX"};
constexpr int kVoltageBg = 0xCCFFFF, kCurrentBg = 0xFFCCCC, kFreqBg = 0xCCFF33;

std::vector<Op> kindSettings(K k) {
  switch (k) {
  case K::Num: return {{513, kCm}, {710, 4}, {674, kTransparent}, {735, 1}};
  // The date and time of an extreme: its placeholder until the panel is cleared.
  case K::Stamp: return {{513, kCm}, {550, 0xC0C0C0}, {690, 0xFFCC66}, {533, 50}};
  case K::Str: return {{513, kCm}};
  case K::Text: return {{513, kCm}};
  case K::Button: return {{513, kCm}, {880, 0xCCFFCC}, {642, kDialog}, {646, 12}, {647, 1}, {540, 25}, {533, 72}};
  case K::Check: return {{620, 1}, {642, kDialog}, {647, 1}, {674, 0xECE9D8}, {920, 0xFFFFFF}, {921, 0xFFFFFF}};
  case K::Led:
    return {{732, 1}, {OP_DEFAULT, 1}, {920, 0x00CC00}, {921, 0xC0C0C0}, {540, 24}, {533, 24}, {649, 0}};
  case K::Slide: return {{513, kCm}, {533, 730}, {540, 11}};
  case K::Timer: return {{513, kCm}, {1270, 10.0}, {533, 38}, {540, 38}};
  case K::Frame: return {{550, 0xECE9D8}};
  default: return {};
  }
}

ControlSpec c(int *global, const char *name, K k, const char *label, int top, int left, std::vector<Op> row) {
  return {global, name, panels::measpanel::styleOf(k), label, top, left, panels::measpanel::merged(kindSettings(k), row)};
}

// The panel was designed 769 pixels wide; it is shown 900 wide, every place and width
// stretched alike.
constexpr int kDesignedWidth = 769, kDesignWidth = 900;
int widened(int x) { return (x * kDesignWidth + kDesignedWidth / 2) / kDesignedWidth; }

PanelSpec describe() {
  PanelSpec p{"VMINMAX", &kivVisuFrame(), "Minimum / Maximum Werte", 72, 99, 503, kDesignWidth, {}, {}, {}, {}};
  p.head = panels::measpanel::head("VMINMAX");
  p.controls = {
      c(&VMINMAX_RESET, "RESET", K::Button, "Reset durchf\xFC""hren", 448, 392, {{533, 116}, {540, 31}, {880, 0xFF3300}, {640, 0xFFFFFF}}),
      c(&VMINMAX_STRMX1_3, "STRMX1_3", K::Text, "", 273, 458, {{533, 35}, {540, 18}, {732, "max."}, {690, kTransparent}, {682, kDialog}, {686, 14}, {687, 1}}),
      c(&VMINMAX_STRMX1_2, "STRMX1_2", K::Text, "", 273, 308, {{533, 35}, {540, 18}, {732, "max."}, {690, kTransparent}, {682, kDialog}, {686, 14}, {687, 1}}),
      c(&VMINMAX_STRMX1, "STRMX1", K::Text, "", 273, 158, {{533, 35}, {540, 18}, {732, "max."}, {690, kTransparent}, {682, kDialog}, {686, 14}, {687, 1}}),
      c(&VMINMAX_STRMAX, "STRMAX", K::Text, "", 8, 644, {{533, 88}, {540, 18}, {732, "Maximalwert"}, {690, kTransparent}, {682, kDialog}, {686, 14}, {687, 1}}),
      c(&VMINMAX_STRI, "STRI", K::Text, "", 8, 544, {{533, 43}, {540, 18}, {732, "Strom"}, {690, kTransparent}, {682, kDialog}, {686, 14}, {687, 1}}),
      c(&VMINMAX_L1_5, "L1_5", K::Text, "", 457, 37, {{533, 63}, {540, 18}, {732, "Interface"}, {690, kTransparent}, {682, kDialog}, {686, 14}, {687, 1}, {513, Omit{}}}),
      c(&VMINMAX_STRU, "STRU", K::Text, "", 8, 35, {{533, 89}, {540, 18}, {732, "Spannungen"}, {690, kTransparent}, {682, kDialog}, {686, 14}, {687, 1}, {513, Omit{}}}),
      c(&VMINMAX_LED, "LED", K::Led, "", 452, 7, {}),
      c(&VMINMAX_TIME, "TIME", K::Str, "Time", 452, 306, {{533, 72}, {670, 306}, {671, 437}, {672, 26}, {674, 0xECE9D8}, {690, 0xFFFFFF}, {550, 0xC0C0C0}}),
      c(&VMINMAX_STOP, "STOP", K::Button, "stopp", 452, 610, {{500, 1}}),
      c(&VMINMAX_START, "START", K::Button, "start", 452, 530, {}),
      c(&VMINMAX_DATE, "DATE", K::Str, "Date", 452, 220, {{533, 72}, {670, 220}, {671, 436}, {672, 26}, {674, 0xECE9D8}, {690, 0xFFFFFF}, {550, 0xC0C0C0}}),
      c(&VMINMAX_CLOSE, "CLOSE", K::Button, "schliessen", 452, 690, {}),
      c(&VMINMAX_UMINT, "UMINT", K::Stamp, "", 231, 296, {{732, "13:45:02"}}),
      c(&VMINMAX_UMAXT, "UMAXT", K::Stamp, "", 211, 296, {{732, "13:45:02"}}),
      c(&VMINMAX_UMIND, "UMIND", K::Stamp, "", 231, 246, {{732, "27.08.05"}}),
      c(&VMINMAX_UMAXD, "UMAXD", K::Stamp, "", 211, 246, {{732, "27.08.05"}}),
      c(&VMINMAX_UNEMAXT, "UNEMAXT", K::Stamp, "", 211, 142, {{732, "13:45:02"}}),
      c(&VMINMAX_UNEMAXD, "UNEMAXD", K::Stamp, "", 211, 92, {{732, "27.08.05"}}),
      c(&VMINMAX_U3NMINT, "U3NMINT", K::Stamp, "", 159, 451, {{732, "13:45:02"}}),
      c(&VMINMAX_U3NMAXT, "U3NMAXT", K::Stamp, "", 139, 451, {{732, "13:45:02"}}),
      c(&VMINMAX_U3NMIND, "U3NMIND", K::Stamp, "", 159, 400, {{732, "27.08.05"}}),
      c(&VMINMAX_U3NMAXD, "U3NMAXD", K::Stamp, "", 139, 400, {{732, "27.08.05"}}),
      c(&VMINMAX_U1NMINT, "U1NMINT", K::Stamp, "", 159, 142, {{732, "13:45:02"}}),
      c(&VMINMAX_U2NMINT, "U2NMINT", K::Stamp, "", 159, 298, {{732, "13:45:02"}}),
      c(&VMINMAX_U2NMAXT, "U2NMAXT", K::Stamp, "", 139, 298, {{732, "13:45:02"}}),
      c(&VMINMAX_U2NMIND, "U2NMIND", K::Stamp, "", 159, 248, {{732, "27.08.05"}}),
      c(&VMINMAX_U2NMAXD, "U2NMAXD", K::Stamp, "", 139, 248, {{732, "27.08.05"}}),
      c(&VMINMAX_U1NMIND, "U1NMIND", K::Stamp, "", 159, 92, {{732, "27.08.05"}}),
      c(&VMINMAX_PFMINCOT, "PFMINCOT", K::Stamp, "", 366, 655, {{732, "13:45:02"}}),
      c(&VMINMAX_PFMINCIT, "PFMINCIT", K::Stamp, "", 347, 655, {{732, "13:45:02"}}),
      c(&VMINMAX_PFMINCOD, "PFMINCOD", K::Stamp, "", 366, 602, {{732, "27.08.05"}}),
      c(&VMINMAX_PFMINCID, "PFMINCID", K::Stamp, "", 347, 602, {{732, "27.08.05"}}),
      c(&VMINMAX_PFMINIOT, "PFMINIOT", K::Stamp, "", 319, 655, {{732, "13:45:02"}}),
      c(&VMINMAX_S3MAXT, "S3MAXT", K::Stamp, "", 368, 451, {{732, "13:45:02"}}),
      c(&VMINMAX_S2MAXT, "S2MAXT", K::Stamp, "", 346, 451, {{732, "13:45:02"}}),
      c(&VMINMAX_PFMINIIT, "PFMINIIT", K::Stamp, "", 300, 655, {{732, "13:45:02"}}),
      c(&VMINMAX_PFMINIOD, "PFMINIOD", K::Stamp, "", 319, 602, {{732, "27.08.05"}}),
      c(&VMINMAX_S1MAXT, "S1MAXT", K::Stamp, "", 324, 451, {{732, "13:45:02"}}),
      c(&VMINMAX_SMAXT, "SMAXT", K::Stamp, "", 297, 451, {{732, "13:45:02"}}),
      c(&VMINMAX_PFMINIID, "PFMINIID", K::Stamp, "", 300, 602, {{732, "27.08.05"}}),
      c(&VMINMAX_S3MAXD, "S3MAXD", K::Stamp, "", 368, 400, {{732, "27.08.05"}}),
      c(&VMINMAX_S2MAXD, "S2MAXD", K::Stamp, "", 346, 400, {{732, "27.08.05"}}),
      c(&VMINMAX_Q3MAXT, "Q3MAXT", K::Stamp, "", 368, 298, {{732, "13:45:02"}}),
      c(&VMINMAX_S1MAXD, "S1MAXD", K::Stamp, "", 324, 400, {{732, "27.08.05"}}),
      c(&VMINMAX_SMAXD, "SMAXD", K::Stamp, "", 297, 400, {{732, "27.08.05"}}),
      c(&VMINMAX_Q3MAXD, "Q3MAXD", K::Stamp, "", 368, 248, {{732, "27.08.05"}}),
      c(&VMINMAX_P3MAXT, "P3MAXT", K::Stamp, "", 368, 142, {{732, "13:45:02"}}),
      c(&VMINMAX_P2MAXT, "P2MAXT", K::Stamp, "", 346, 142, {{732, "13:45:02"}}),
      c(&VMINMAX_Q2MAXT, "Q2MAXT", K::Stamp, "", 346, 298, {{732, "13:45:02"}}),
      c(&VMINMAX_Q1MAXT, "Q1MAXT", K::Stamp, "", 324, 298, {{732, "13:45:02"}}),
      c(&VMINMAX_QMAXT, "QMAXT", K::Stamp, "", 297, 298, {{732, "13:45:02"}}),
      c(&VMINMAX_SLIDE, "SLIDE", K::Slide, "", 484, 27, {}),
      c(&VMINMAX_P1MAXT, "P1MAXT", K::Stamp, "", 324, 142, {{732, "13:45:02"}}),
      c(&VMINMAX_PMAXT, "PMAXT", K::Stamp, "", 297, 142, {{732, "13:45:02"}}),
      c(&VMINMAX_U1NMAXT, "U1NMAXT", K::Stamp, "", 139, 142, {{732, "13:45:02"}}),
      c(&VMINMAX_Q2MAXD, "Q2MAXD", K::Stamp, "", 346, 248, {{732, "27.08.05"}}),
      c(&VMINMAX_Q1MAXD, "Q1MAXD", K::Stamp, "", 324, 248, {{732, "27.08.05"}}),
      c(&VMINMAX_U23MINT, "U23MINT", K::Stamp, "", 93, 298, {{732, "13:45:02"}, {513, Omit{}}}),
      c(&VMINMAX_U23MAXT, "U23MAXT", K::Stamp, "", 73, 298, {{732, "13:45:02"}}),
      c(&VMINMAX_QMAXD, "QMAXD", K::Stamp, "", 297, 248, {{732, "27.08.05"}}),
      c(&VMINMAX_P3MAXD, "P3MAXD", K::Stamp, "", 368, 92, {{732, "27.08.05"}}),
      c(&VMINMAX_U31MINT, "U31MINT", K::Stamp, "", 93, 451, {{732, "13:45:02"}}),
      c(&VMINMAX_P2MAXD, "P2MAXD", K::Stamp, "", 346, 92, {{732, "27.08.05"}}),
      c(&VMINMAX_P1MAXD, "P1MAXD", K::Stamp, "", 324, 92, {{732, "27.08.05"}}),
      c(&VMINMAX_PMAXD, "PMAXD", K::Stamp, "", 297, 92, {{732, "27.08.05"}}),
      c(&VMINMAX_FMINT, "FMINT", K::Stamp, "", 234, 655, {{732, "13:45:02"}}),
      c(&VMINMAX_FMAXT, "FMAXT", K::Stamp, "", 213, 655, {{732, "13:45:02"}}),
      c(&VMINMAX_U1NMAXD, "U1NMAXD", K::Stamp, "", 139, 92, {{732, "27.08.05"}}),
      c(&VMINMAX_U23MIND, "U23MIND", K::Stamp, "", 93, 248, {{732, "27.08.05"}}),
      c(&VMINMAX_U23MAXD, "U23MAXD", K::Stamp, "", 73, 248, {{732, "27.08.05"}}),
      c(&VMINMAX_BS3T, "BS3T", K::Stamp, "", 178, 655, {{732, "13:45:02"}}),
      c(&VMINMAX_BST, "BST", K::Stamp, "", 120, 655, {{732, "13:45:02"}}),
      c(&VMINMAX_BS2T, "BS2T", K::Stamp, "", 159, 655, {{732, "13:45:02"}}),
      c(&VMINMAX_BS1T, "BS1T", K::Stamp, "", 140, 655, {{732, "13:45:02"}}),
      c(&VMINMAX_INMAXT, "INMAXT", K::Stamp, "", 93, 655, {{732, "13:45:02"}}),
      c(&VMINMAX_I3MAXT, "I3MAXT", K::Stamp, "", 74, 655, {{732, "13:45:02"}}),
      c(&VMINMAX_I2MAXT, "I2MAXT", K::Stamp, "", 54, 655, {{732, "13:45:02"}}),
      c(&VMINMAX_I1MAXT, "I1MAXT", K::Stamp, "", 34, 655, {{732, "13:45:02"}}),
      c(&VMINMAX_U31MIND, "U31MIND", K::Stamp, "", 93, 400, {{732, "27.08.05"}}),
      c(&VMINMAX_FMIND, "FMIND", K::Stamp, "", 234, 602, {{732, "27.08.05"}}),
      c(&VMINMAX_FMAXD, "FMAXD", K::Stamp, "", 213, 602, {{732, "27.08.05"}}),
      c(&VMINMAX_U12MINT, "U12MINT", K::Stamp, "", 93, 142, {{732, "13:45:02"}}),
      c(&VMINMAX_U12MAXT, "U12MAXT", K::Stamp, "", 73, 142, {{732, "13:45:02"}}),
      c(&VMINMAX_U31MAXT, "U31MAXT", K::Stamp, "", 73, 451, {{732, "13:45:02"}}),
      c(&VMINMAX_BSD, "BSD", K::Stamp, "", 120, 602, {{732, "27.08.05"}}),
      c(&VMINMAX_BS3D, "BS3D", K::Stamp, "", 178, 602, {{732, "27.08.05"}}),
      c(&VMINMAX_BS2D, "BS2D", K::Stamp, "", 159, 602, {{732, "27.08.05"}}),
      c(&VMINMAX_BS1D, "BS1D", K::Stamp, "", 140, 602, {{732, "27.08.05"}}),
      c(&VMINMAX_INMAXD, "INMAXD", K::Stamp, "", 93, 602, {{732, "27.08.05"}}),
      c(&VMINMAX_I3MAXD, "I3MAXD", K::Stamp, "", 74, 602, {{732, "27.08.05"}}),
      c(&VMINMAX_I2MAXD, "I2MAXD", K::Stamp, "", 54, 602, {{732, "27.08.05"}}),
      c(&VMINMAX_I1MAXD, "I1MAXD", K::Stamp, "", 34, 602, {{732, "27.08.05"}}),
      c(&VMINMAX_U31MAXD, "U31MAXD", K::Stamp, "", 73, 400, {{732, "27.08.05"}}),
      c(&VMINMAX_U12MIND, "U12MIND", K::Stamp, "", 93, 92, {{732, "27.08.05"}, {513, Omit{}}}),
      c(&VMINMAX_U12MAXD, "U12MAXD", K::Stamp, "", 73, 92, {{732, "27.08.05"}}),
      c(&VMINMAX_UI1_2, "UI1_2", K::Str, "", 211, 711, {{533, 30}, {550, 0xD4D0C8}, {732, "Hz"}, {690, kFreqBg}, {513, Omit{}}}),
      c(&VMINMAX_UI, "UI", K::Str, "", 35, 711, {{533, 30}, {550, 0xD4D0C8}, {732, "kA"}, {690, kCurrentBg}, {513, Omit{}}}),
      c(&VMINMAX_UU, "UU", K::Str, "", 18, 170, {{533, 30}, {550, 0xD4D0C8}, {732, "kV"}, {690, kVoltageBg}, {513, Omit{}}}),
      c(&VMINMAX_PFRESMIN, "PFRESMIN", K::Check, "Reset", 404, 593, {{670, 609}, {671, 403}, {672, 36}, {640, 0xFF0000}, {646, 12}}),
      c(&VMINMAX_TIMER, "TIMER", K::Timer, "", 13, 418, {}),
      c(&VMINMAX_SRESMAX, "SRESMAX", K::Check, "Reset", 403, 398, {{670, 414}, {671, 402}, {672, 36}, {640, 0xFF0000}, {646, 12}}),
      c(&VMINMAX_FRES, "FRES", K::Check, "Reset", 237, 708, {{670, 724}, {671, 236}, {672, 36}, {640, 0xFF0000}, {646, 12}}),
      c(&VMINMAX_IAVGRESMAX, "IAVGRESMAX", K::Check, "Reset", 153, 708, {{670, 724}, {671, 152}, {672, 36}, {640, 0xFF0000}, {646, 12}}),
      c(&VMINMAX_IRESMAX, "IRESMAX", K::Check, "Reset", 66, 708, {{670, 724}, {671, 65}, {672, 36}, {640, 0xFF0000}, {646, 12}}),
      c(&VMINMAX_FTXT, "FTXT", K::Text, "", 225, 512, {{533, 10}, {540, 15}, {732, "F"}, {690, 0xECE9D8}, {682, kDialog}, {686, 12}, {687, 1}, {513, Omit{}}}),
      c(&VMINMAX_U23TXT, "U23TXT", K::Text, "", 57, 211, {{533, 26}, {540, 15}, {732, "U23"}, {690, 0xECE9D8}, {682, kDialog}, {686, 12}, {687, 1}}),
      c(&VMINMAX_QRESMAX, "QRESMAX", K::Check, "Reset", 403, 241, {{670, 257}, {671, 402}, {672, 36}, {640, 0xFF0000}, {646, 12}}),
      c(&VMINMAX_U31TXT, "U31TXT", K::Text, "", 57, 364, {{533, 26}, {540, 15}, {732, "U31"}, {690, 0xECE9D8}, {682, kDialog}, {686, 12}, {687, 1}}),
      c(&VMINMAX_URESMAX, "URESMAX", K::Check, "Max.", 214, 459, {{670, 475}, {671, 213}, {672, 30}}),
      c(&VMINMAX_FFRES, "FFRES", K::Frame, "", 204, 510, {{533, 255}, {540, 54}}),
      c(&VMINMAX_PFRES_1PH_3, "PFRES_1PH_3", K::Frame, "", 343, 520, {{533, 225}, {540, 50}, {550, 0xFFFFCC}}),
      c(&VMINMAX_PFRES_1PH_2, "PFRES_1PH_2", K::Frame, "", 295, 520, {{533, 225}, {540, 50}, {550, 0xFFFFCC}}),
      c(&VMINMAX_PRESMAX, "PRESMAX", K::Check, "Reset", 403, 86, {{670, 102}, {671, 402}, {672, 36}, {640, 0xFF0000}, {646, 12}}),
      c(&VMINMAX_URESMIN, "URESMIN", K::Check, "Min.", 231, 459, {{670, 475}, {671, 230}, {672, 27}}),
      c(&VMINMAX_U12TXT, "U12TXT", K::Text, "", 57, 52, {{533, 26}, {540, 15}, {732, "U12"}, {690, 0xECE9D8}, {682, kDialog}, {686, 12}, {687, 1}}),
      c(&VMINMAX_TEXTMSG, "TEXTMSG", K::Text, "", 221, 420, {{533, 36}, {540, 15}, {732, "Reset"}, {690, 0xECE9D8}, {682, kDialog}, {686, 12}, {687, 1}, {680, 0xFF0000}, {513, Omit{}}}),
      c(&VMINMAX_U1NTXT, "U1NTXT", K::Text, "", 124, 53, {{533, 28}, {540, 15}, {732, "U1N"}, {690, 0xECE9D8}, {682, kDialog}, {686, 12}, {687, 1}}),
      c(&VMINMAX_SRES2_5, "SRES2_5", K::Frame, "", 54, 348, {{533, 155}, {540, 65}}),
      c(&VMINMAX_SRES2_6, "SRES2_6", K::Frame, "", 54, 194, {{533, 155}, {540, 65}}),
      c(&VMINMAX_SRES2_13, "SRES2_13", K::Frame, "", 186, 194, {{533, 155}, {540, 65}}),
      c(&VMINMAX_SRES2_7, "SRES2_7", K::Frame, "", 54, 40, {{533, 155}, {540, 65}}),
      c(&VMINMAX_SRES2_4, "SRES2_4", K::Frame, "", 120, 348, {{533, 155}, {540, 65}}),
      c(&VMINMAX_SRES2_12, "SRES2_12", K::Frame, "", 267, 510, {{533, 242}, {540, 160}}),
      c(&VMINMAX_SRES2_11, "SRES2_11", K::Frame, "", 267, 348, {{533, 155}, {540, 160}}),
      c(&VMINMAX_SRES2_10, "SRES2_10", K::Frame, "", 267, 194, {{533, 155}, {540, 160}}),
      c(&VMINMAX_SRES2_9, "SRES2_9", K::Frame, "", 267, 40, {{533, 155}, {540, 160}}),
      c(&VMINMAX_UTXT, "UTXT", K::Text, "", 193, 205, {{533, 12}, {540, 15}, {732, "U"}, {690, 0xECE9D8}, {682, kDialog}, {686, 12}, {687, 1}}),
      c(&VMINMAX_SRES2_8, "SRES2_8", K::Frame, "", 186, 40, {{533, 155}, {540, 65}}),
      c(&VMINMAX_SRES2_3, "SRES2_3", K::Frame, "", 120, 194, {{533, 155}, {540, 65}}),
      c(&VMINMAX_SRES2_2, "SRES2_2", K::Frame, "", 120, 40, {{533, 155}, {540, 65}}),
      c(&VMINMAX_UPF, "UPF", K::Text, "", 277, 552, {{533, 41}, {540, 15}, {732, "PFMIN"}, {690, 0xECE9D8}, {682, kDialog}, {686, 12}, {687, 1}, {513, Omit{}}}),
      c(&VMINMAX_US, "US", K::Text, "", 273, 384, {{533, 42}, {540, 15}, {732, "S[kVA]"}, {690, 0xECE9D8}, {682, kDialog}, {686, 12}, {687, 1}}),
      c(&VMINMAX_UQ, "UQ", K::Text, "", 273, 243, {{533, 43}, {540, 15}, {732, "Q[kVA]"}, {690, 0xECE9D8}, {682, kDialog}, {686, 12}, {687, 1}}),
      c(&VMINMAX_STRS, "STRS", K::Text, "", 273, 355, {{533, 11}, {540, 15}, {732, "S"}, {690, 0xECE9D8}, {682, kDialog}, {686, 12}, {687, 1}}),
      c(&VMINMAX_STRQ, "STRQ", K::Text, "", 273, 204, {{533, 12}, {540, 15}, {732, "Q"}, {690, 0xECE9D8}, {682, kDialog}, {686, 12}, {687, 1}}),
      c(&VMINMAX_STRP, "STRP", K::Text, "", 273, 46, {{533, 11}, {540, 15}, {732, "P"}, {690, 0xECE9D8}, {682, kDialog}, {686, 12}, {687, 1}}),
      c(&VMINMAX_UP, "UP", K::Text, "", 273, 96, {{533, 38}, {540, 15}, {732, "P[kW]"}, {690, 0xECE9D8}, {682, kDialog}, {686, 12}, {687, 1}}),
      c(&VMINMAX_UNETXT, "UNETXT", K::Text, "", 193, 51, {{533, 29}, {540, 15}, {732, "UNE"}, {690, 0xECE9D8}, {682, kDialog}, {686, 12}, {687, 1}}),
      c(&VMINMAX_U2NTXT, "U2NTXT", K::Text, "", 123, 210, {{533, 28}, {540, 15}, {732, "U2N"}, {690, 0xECE9D8}, {682, kDialog}, {686, 12}, {687, 1}}),
      c(&VMINMAX_U3NTXT, "U3NTXT", K::Text, "", 123, 363, {{533, 28}, {540, 15}, {732, "U3N"}, {690, 0xECE9D8}, {682, kDialog}, {686, 12}, {687, 1}}),
      c(&VMINMAX_IRES2, "IRES2", K::Frame, "", 3, 510, {{533, 255}, {540, 200}}),
      c(&VMINMAX_TXT1_2, "TXT1_2", K::Text, "", 357, 709, {{533, 28}, {540, 15}, {732, "cap."}, {690, kTransparent}, {682, kDialog}, {686, 12}, {687, 1}, {513, Omit{}}}),
      c(&VMINMAX_PFOUT_2, "PFOUT_2", K::Text, "", 369, 525, {{533, 20}, {540, 15}, {732, "Out"}, {690, 0xFFFFCC}, {682, kDialog}, {686, 10}, {687, 0}, {513, Omit{}}}),
      c(&VMINMAX_PFOUT, "PFOUT", K::Text, "", 320, 525, {{533, 20}, {540, 15}, {732, "Out"}, {690, 0xFFFFCC}, {682, kDialog}, {686, 10}, {687, 0}, {513, Omit{}}}),
      c(&VMINMAX_PFINC_2, "PFINC_2", K::Text, "", 350, 525, {{533, 12}, {540, 15}, {732, "In"}, {690, 0xFFFFCC}, {682, kDialog}, {686, 10}, {687, 0}, {513, Omit{}}}),
      c(&VMINMAX_TXT1, "TXT1", K::Text, "", 314, 711, {{533, 24}, {540, 15}, {732, "ind."}, {690, kTransparent}, {682, kDialog}, {686, 12}, {687, 1}, {513, Omit{}}}),
      c(&VMINMAX_PFINC, "PFINC", K::Text, "", 299, 525, {{533, 12}, {540, 15}, {732, "In"}, {690, 0xFFFFCC}, {682, kDialog}, {686, 10}, {687, 0}, {513, Omit{}}}),
      c(&VMINMAX_PRES2, "PRES2", K::Frame, "", 260, 6, {{533, 757}, {540, 174}}),
      c(&VMINMAX_URES4, "URES4", K::Frame, "", 3, 6, {{533, 501}, {540, 255}}),
      c(&VMINMAX_U3NMIN, "U3NMIN", K::Num, "", 159, 352, {{533, 45}, {690, kVoltageBg}}),
      c(&VMINMAX_U3NMAX, "U3NMAX", K::Num, "", 139, 352, {{533, 45}, {690, kVoltageBg}}),
      c(&VMINMAX_UMIN, "UMIN", K::Num, "", 230, 202, {{533, 45}, {690, kVoltageBg}}),
      c(&VMINMAX_PFMINCO, "PFMINCO", K::Num, "", 365, 550, {{533, 50}, {690, 0xFFFFFF}, {513, Omit{}}}),
      c(&VMINMAX_PFMINCI, "PFMINCI", K::Num, "", 346, 550, {{533, 50}, {690, 0xFFFFFF}, {513, Omit{}}}),
      c(&VMINMAX_PFMINIO, "PFMINIO", K::Num, "", 318, 550, {{533, 50}, {690, 0xFFFFFF}, {513, Omit{}}}),
      c(&VMINMAX_PFMINII, "PFMINII", K::Num, "", 299, 550, {{533, 50}, {690, 0xFFFFFF}, {513, Omit{}}}),
      c(&VMINMAX_S3MAX, "S3MAX", K::Num, "", 366, 352, {{533, 45}, {690, 0xFFFFFF}}),
      c(&VMINMAX_S2MAX, "S2MAX", K::Num, "", 346, 352, {{533, 45}, {690, 0xFFFFFF}}),
      c(&VMINMAX_S1MAX, "S1MAX", K::Num, "", 324, 352, {{533, 45}, {690, 0xFFFFFF}}),
      c(&VMINMAX_SMAX, "SMAX", K::Num, "", 296, 352, {{533, 45}, {690, 0xFFFFFF}}),
      c(&VMINMAX_Q3MAX, "Q3MAX", K::Num, "", 366, 200, {{533, 45}, {690, 0xFFFFFF}}),
      c(&VMINMAX_Q2MAX, "Q2MAX", K::Num, "", 346, 200, {{533, 45}, {690, 0xFFFFFF}}),
      c(&VMINMAX_Q1MAX, "Q1MAX", K::Num, "", 324, 200, {{533, 45}, {690, 0xFFFFFF}}),
      c(&VMINMAX_QMAX, "QMAX", K::Num, "", 296, 200, {{533, 45}, {690, 0xFFFFFF}}),
      c(&VMINMAX_P3MAX, "P3MAX", K::Num, "L3", 366, 45, {{533, 45}, {690, 0xFFFFFF}, {642, kDialog}, {647, 1}, {670, 12}, {671, 370}, {672, 17}}),
      c(&VMINMAX_P2MAX, "P2MAX", K::Num, "L2", 346, 45, {{533, 45}, {690, 0xFFFFFF}, {642, kDialog}, {647, 1}, {670, 12}, {671, 350}, {672, 17}}),
      c(&VMINMAX_P1MAX, "P1MAX", K::Num, "L1", 324, 45, {{533, 45}, {690, 0xFFFFFF}, {642, kDialog}, {647, 1}, {670, 12}, {671, 328}, {672, 17}}),
      c(&VMINMAX_PMAX, "PMAX", K::Num, "Sy", 296, 45, {{533, 45}, {690, 0xFFFFFF}, {642, kDialog}, {647, 1}, {670, 12}, {671, 300}, {672, 17}}),
      c(&VMINMAX_UMAX, "UMAX", K::Num, "", 210, 202, {{533, 45}, {690, kVoltageBg}}),
      c(&VMINMAX_U2NMIN, "U2NMIN", K::Num, "", 159, 202, {{533, 45}, {690, kVoltageBg}}),
      c(&VMINMAX_UNEMAX, "UNEMAX", K::Num, "", 210, 42, {{533, 45}, {690, kVoltageBg}}),
      c(&VMINMAX_U2NMAX, "U2NMAX", K::Num, "", 139, 202, {{533, 45}, {690, kVoltageBg}}),
      c(&VMINMAX_FMIN, "FMIN", K::Num, "Min.", 233, 550, {{533, 50}, {690, kFreqBg}, {670, 524}, {671, 236}, {672, 23}}),
      c(&VMINMAX_FMAX, "FMAX", K::Num, "Max.", 213, 550, {{533, 50}, {690, kFreqBg}, {670, 524}, {671, 216}, {672, 26}}),
      c(&VMINMAX_U1NMIN, "U1NMIN", K::Num, "", 159, 42, {{533, 45}, {690, kVoltageBg}}),
      c(&VMINMAX_U1NMAX, "U1NMAX", K::Num, "", 139, 42, {{533, 45}, {690, kVoltageBg}}),
      c(&VMINMAX_U31MIN, "U31MIN", K::Num, "", 92, 352, {{533, 45}, {690, kVoltageBg}}),
      c(&VMINMAX_U31MAX, "U31MAX", K::Num, "", 72, 352, {{533, 45}, {690, kVoltageBg}}),
      c(&VMINMAX_U23MIN, "U23MIN", K::Num, "", 92, 202, {{533, 45}, {690, kVoltageBg}}),
      c(&VMINMAX_U23MAX, "U23MAX", K::Num, "", 72, 202, {{533, 45}, {690, kVoltageBg}}),
      c(&VMINMAX_U12MIN, "U12MIN", K::Num, "", 92, 42, {{533, 45}, {690, kVoltageBg}}),
      c(&VMINMAX_BS3, "BS3", K::Num, "IB3", 180, 550, {{533, 50}, {690, kCurrentBg}, {642, kDialog}, {647, 1}, {670, 514}, {671, 183}, {672, 22}}),
      c(&VMINMAX_BS2, "BS2", K::Num, "IB2", 160, 550, {{533, 50}, {690, kCurrentBg}, {642, kDialog}, {647, 1}, {670, 514}, {671, 163}, {672, 22}}),
      c(&VMINMAX_BS1, "BS1", K::Num, "IB1", 140, 550, {{533, 50}, {690, kCurrentBg}, {642, kDialog}, {647, 1}, {670, 514}, {671, 143}, {672, 22}}),
      c(&VMINMAX_BS, "BS", K::Num, "IB", 120, 550, {{533, 50}, {690, kCurrentBg}, {642, kDialog}, {647, 1}, {670, 514}, {671, 123}, {672, 15}}),
      c(&VMINMAX_INMAX, "INMAX", K::Num, "IN", 93, 550, {{533, 50}, {690, kCurrentBg}, {642, kDialog}, {647, 1}, {670, 514}, {671, 96}, {672, 16}}),
      c(&VMINMAX_I3MAX, "I3MAX", K::Num, "I3", 73, 550, {{533, 50}, {690, kCurrentBg}, {642, kDialog}, {647, 1}, {670, 514}, {671, 76}, {672, 14}}),
      c(&VMINMAX_I2MAX, "I2MAX", K::Num, "I2", 53, 550, {{533, 50}, {690, kCurrentBg}, {642, kDialog}, {647, 1}, {670, 514}, {671, 56}, {672, 14}}),
      c(&VMINMAX_I1MAX, "I1MAX", K::Num, "I1", 33, 550, {{533, 50}, {690, kCurrentBg}, {642, kDialog}, {647, 1}, {670, 514}, {671, 36}, {672, 14}}),
      c(&VMINMAX_U12MAX, "U12MAX", K::Num, "", 72, 42, {{533, 45}, {690, kVoltageBg}}),
      c(&VMINMAX_MAX1, "MAX1", K::Text, "", 76, 9, {{533, 26}, {540, 15}, {732, "Max."}, {690, kTransparent}}),
      c(&VMINMAX_MAX2, "MAX2", K::Text, "", 143, 9, {{533, 26}, {540, 15}, {732, "Max."}, {690, kTransparent}}),
      c(&VMINMAX_MAX3, "MAX3", K::Text, "", 214, 9, {{533, 26}, {540, 15}, {732, "Max."}, {690, kTransparent}}),
      c(&VMINMAX_MIN1, "MIN1", K::Text, "", 96, 9, {{533, 23}, {540, 15}, {732, "Min."}, {690, kTransparent}}),
      c(&VMINMAX_MIN2, "MIN2", K::Text, "", 163, 9, {{533, 23}, {540, 15}, {732, "Min."}, {690, kTransparent}}),
      c(&VMINMAX_MIN3, "MIN3", K::Text, "", 232, 9, {{533, 23}, {540, 15}, {732, "Min."}, {690, kTransparent}, {513, Omit{}}}),
  };
  // The layout as designed was too narrow for its own values: "419.00" and "15:46:40" lost
  // their last digit. Every place and width across the panel is stretched by the same factor,
  // so the columns keep their order and their gaps.
  for (ControlSpec &s : p.controls) {
    s.left = widened(s.left);
    for (Op &op : s.ops)
      if (op.code == ATTR_WIDTH || op.code == ATTR_LABEL_LEFT || op.code == ATTR_LABEL_WIDTH)
        if (int *v = std::get_if<int>(&op.value))
          *v = widened(*v);
  }
  // Every control in front of the frames, inner frames in front of the outer ones.
  std::vector<const char *> z;
  for (const ControlSpec &s : p.controls)
    if (s.style != CTRL_FRAME_DECORATION)
      z.push_back(s.name);
  for (const char *f : {"PFRES_1PH_3", "PFRES_1PH_2", "SRES2_5", "SRES2_6", "SRES2_13", "SRES2_7", "SRES2_4",
                        "SRES2_12", "SRES2_11", "SRES2_10", "SRES2_9", "SRES2_8", "SRES2_3", "SRES2_2", "FFRES",
                        "IRES2", "PRES2", "URES4"})
    z.push_back(f);
  for (const char *n : z)
    p.zOrder.push_back({n, static_cast<int>(p.zOrder.size())});
  p.tabOrder = {{"RESET", 0}};
  return p;
}

} // namespace

QXM_KIV_PANEL(vminmaxPanel, BuildVMINMAX, describe)

} // namespace qxm::kiv
