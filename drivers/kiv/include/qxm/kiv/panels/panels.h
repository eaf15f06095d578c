#pragma once
// The Kiv configuration panels run by the builder engine: the notebook frame CCONF, the
// empty-slot page CEMPTY, the USB test panel USBTEST, and what the configuration pages share.
// Control-id globals are filled by the builders; the ID enums give the ids the layer hands out
// (creation index + 2), checked against the descriptions in tests.
#include "qxm/builder/spec.h"
#include "qxm/kiv/panels/access.h"
#include "qxm/kiv/panels/analog.h"
#include "qxm/kiv/panels/cdisplay.h"
#include "qxm/kiv/panels/clogic.h"
#include "qxm/kiv/panels/comm.h"

#include <initializer_list>

#define QXM_KIV_CCONF_CONTROLS(X) X(NEXT) X(SAVE) X(OK) X(CANVAS) X(CALLB)
#define QXM_KIV_USBTEST_CONTROLS(X) X(OK) X(STOP) X(START) X(NUMERIC) X(ERRLIST) X(TEXTMSG) X(TEXTMSG_2)

enum : int {
  CCONF_ID_BEFORE_FIRST_ = 1,
#define QXM_KIV_ID(n) CCONF_ID_##n,
  QXM_KIV_CCONF_CONTROLS(QXM_KIV_ID)
#undef QXM_KIV_ID
};
enum : int {
  USBTEST_ID_BEFORE_FIRST_ = 1,
#define QXM_KIV_ID(n) USBTEST_ID_##n,
  QXM_KIV_USBTEST_CONTROLS(QXM_KIV_ID)
#undef QXM_KIV_ID
};
enum : int { CEMPTY_ID_STREMPTY = 2 };

#define QXM_KIV_GLOBAL(n) extern int CCONF_##n;
QXM_KIV_CCONF_CONTROLS(QXM_KIV_GLOBAL)
#undef QXM_KIV_GLOBAL
#define QXM_KIV_GLOBAL(n) extern int USBTEST_##n;
QXM_KIV_USBTEST_CONTROLS(QXM_KIV_GLOBAL)
#undef QXM_KIV_GLOBAL
extern int CEMPTY_STREMPTY;
// Controls of pages the notebook and the page callbacks name: 0 until the page's panel is
// built (its builder fills them); a control whose id is 0 is never matched.
// clang-format off
#define QXM_KIV_NAMED_CONTROLS(X) \
  X(CDEVINFO, STRDISP1) X(CDEVINFO, STRDISP2) X(CDEVINFO, DEVADDR) \
  X(CDEVINFO, STRIO5) X(CDEVINFO, STRIO6) X(CDEVINFO, STRIO7) X(CDEVINFO, STRIO8) \
  X(CDEVINFO, BAUD) X(CDEVINFO, DATA) X(CDEVINFO, PARITY) X(CDEVINFO, STOP)
// clang-format on
#define QXM_KIV_GLOBAL(P, n) extern int P##_##n;
QXM_KIV_NAMED_CONTROLS(QXM_KIV_GLOBAL)
#undef QXM_KIV_GLOBAL
extern int CLIMIT_TABLE;
extern int CLIMIT_DECORATION;
// The disturbance page's 32 logic-path buttons CDISTURB_L1 ... CDISTURB_L32, in path order.
// clang-format off
#define QXM_KIV_CDISTURB_PATHS(X) X(1) X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9) X(10) X(11) X(12) X(13) X(14) X(15) X(16) X(17) X(18) X(19) X(20) X(21) X(22) X(23) X(24) X(25) X(26) X(27) X(28) X(29) X(30) X(31) X(32)
// clang-format on
#define QXM_KIV_GLOBAL(n) extern int CDISTURB_L##n;
QXM_KIV_CDISTURB_PATHS(QXM_KIV_GLOBAL)
#undef QXM_KIV_GLOBAL

namespace qxm::kiv {

// The limit page CLIMIT: the table, then the frame behind it.
enum : int { CLIMIT_ID_TABLE = 2, CLIMIT_ID_DECORATION = 3 };

const builder::PanelSpec &cconfPanel();
const builder::PanelSpec &climitPanel();
const builder::PanelSpec &cemptyPanel();
const builder::PanelSpec &usbtestPanel();

// The frame of a configuration page in its design place, its controls still to be added (tab
// pages take cmEasyTabCallb).
builder::PanelSpec configPageFrame(const char *name, int top, int left, int height, int width, bool tabPage);
// The page's z order: its frames behind what lies on them. The controls the list does not name
// come first, in creation order; then the frames in the order given (inner ones before the
// frames around them).
void framesBehind(builder::PanelSpec &page, std::initializer_list<const char *> frames);
// The z order of a page with frames over its controls: the front frames first, then the
// controls neither list names in creation order, then the back ones (the lowest last).
void framesAround(builder::PanelSpec &page, std::initializer_list<const char *> front,
                  std::initializer_list<const char *> back);

// The callbacks the Kiv panels name, bound to the driver's functions.
const builder::CallbackTable &panelCallbacks();

// A panel's accessor, its description made once on first use, and its build with the Kiv
// callbacks (where the builder engine is included).
#define QXM_KIV_PANEL(accessor, build, describe)    \
  const builder::PanelSpec &accessor() {            \
    static const builder::PanelSpec p = describe(); \
    return p;                                       \
  }                                                 \
  int build(int parent) { return builder::buildPanel(accessor(), parent, panelCallbacks()); }

int BuildCCONF(int parent);
int BuildCEMPTY(int parent);
int BuildUSBTEST(int parent);

} // namespace qxm::kiv

// The device-information page CDEVINFO, in creation order (ids 2, 3, ... follow it).
// clang-format off
#define QXM_KIV_CDEVINFO_CONTROLS(X) \
  X(DECORATION) X(DECORATION_2) X(DECORATION_15) X(DECORATION_3) X(DECORATION_11) X(DECORATION_7) \
  X(DECORATION_8) X(DECORATION_9) X(DECORATION_10) X(DECORATION_13) X(DECORATION_12) X(DECORATION_16) \
  X(STRDEVICE) X(KIV) X(DEVID) X(STRDESCR) X(DESCR) \
  X(STRFIRM) X(STRIN) X(VERIN) X(SVN1) X(STRAUSW) X(VERVAL) X(SVN2) X(STRBUS2) X(VERBUS) X(SVN3) \
  X(STRIO1) X(STRIO1_2) X(VERIO1) X(SVN4) X(STRIO2) X(STRIO2_2) X(VERIO2) X(SVN5) \
  X(STRIO3) X(STRIO3_2) X(VERIO3) X(SVN6) X(STRIO4) X(STRIO4_2) X(VERIO4) X(SVN7) \
  X(STRDISP1) X(STRIO1_3) X(VERDISP1) X(SVN8) X(STRDISP2) X(STRIO2_3) X(VERDISP2) X(SVN9) X(STRNLB) X(NLB) \
  X(TEXTMSG_38) X(STRDEVADDR) X(DEVADDR) X(STRBAUD) X(BAUD) X(STRPARITY) X(PARITY) X(STRDATA) X(DATA) \
  X(STRSTOP) X(STOP) \
  X(STRDEVTYPE) X(EN7) X(STRLOGGER) X(EN8) X(STROPLIST) X(EN9) X(STRNETZ) X(EN10) X(STRSTOER) \
  X(EN11) X(STRRTC) X(EN12) X(STRFLASH) X(EN13) X(STRRELAIS) X(EN14) X(STRNULL) \
  X(STRREPEATER) X(FREQ) X(STRCURRINPUT) X(INPITYPE) X(STRREPEATER_3) \
  X(EN1) X(STRIO5) X(STR1) X(IOTYPE1) X(HARDW1) X(EN2) X(STRIO6) X(STR2) X(IOTYPE2) X(HARDW2) \
  X(EN3) X(STRIO7) X(STR3) X(IOTYPE3) X(HARDW3) X(EN4) X(STRIO8) X(STR4) X(IOTYPE4) X(HARDW4) \
  X(EN6) X(STRBUS) X(BUSTYPE) X(EN5) X(STRDISPLAY) X(DISPTYPE) \
  X(ACTIVE) X(STRPASSW) X(EN15) X(STRWRITEPROTECT)
// clang-format on
enum : int {
  CDEVINFO_ID_BEFORE_FIRST_ = 1,
#define QXM_KIV_ID(n) CDEVINFO_ID_##n,
  QXM_KIV_CDEVINFO_CONTROLS(QXM_KIV_ID)
#undef QXM_KIV_ID
      CDEVINFO_ID_END_
};
#define QXM_KIV_GLOBAL(n) extern int CDEVINFO_##n;
QXM_KIV_CDEVINFO_CONTROLS(QXM_KIV_GLOBAL)
#undef QXM_KIV_GLOBAL

namespace qxm::kiv {
const builder::PanelSpec &cdevinfoPanel();
int BuildCDEVINFO(int parent);
} // namespace qxm::kiv

// The disturbance-recorder page CDISTURB, in creation order (ids 2, 3, ... follow it): the
// frames, the logic-path boxes with their texts, the signal boxes, the mode, then recorder 1
// and recorder 2.
// clang-format off
#define QXM_KIV_CDISTURB_CONTROLS(X) \
  X(DECORATION_42) X(DECORATION_22) X(DECORATION_43) X(DECORATION_40) X(DECORATION_23) X(DECORATION_24) \
  X(DECORATION) X(DECORATION_15) X(DECORATION_47) X(DECORATION_33) X(DECORATION_34) X(DECORATION_20) \
  X(DECORATION_45) X(DECORATION_44) X(DECORATION_46) \
  X(TEXTMSG_35) X(TEXTMSG_77) X(TEXTMSG_74) X(TEXTMSG_38) X(TEXTMSG_45) X(TEXTMSG_46) X(TEXTMSG_47) \
  X(L1) X(L2) X(L3) X(L4) X(L5) X(L6) X(L7) X(L8) X(L9) X(L10) X(L11) X(L12) X(L13) X(L14) X(L15) X(L16) \
  X(L17) X(L18) X(L19) X(L20) X(L21) X(L22) X(L23) X(L24) X(L25) X(L26) X(L27) X(L28) X(L29) X(L30) X(L31) X(L32) \
  X(TEXTMSG_78) X(TEXTMSG_53) X(TEXTMSG_52) X(TEXTMSG_54) \
  X(TEXTMSG_73) X(S1U1) X(S2U1) X(TEXTMSG_72) X(S1U2) X(S2U2) X(TEXTMSG_71) X(S1U3) X(S2U3) \
  X(TEXTMSG_70) X(S1I1) X(S2I1) X(TEXTMSG_69) X(S1I2) X(S2I2) X(TEXTMSG_68) X(S1I3) X(S2I3) \
  X(TEXTMSG_67) X(S1IN) X(S2IN) X(TEXTMSG_66) X(S1UNE) X(S2UNE) \
  X(TEXTMSG_36) X(MODE) \
  X(TEXTMSG_61) X(ACTIVE1) X(TEXTMSG_75) X(TEXTMSG_43) X(BITS1) X(TEXTMSG_44) X(DATA1) X(TEXTMSG_79) X(TRIGG1) \
  X(TEXTMSG_37) \
  X(TEXTMSG_85) X(ACTIVE2) X(TEXTMSG_84) X(TEXTMSG_83) X(BITS2) X(TEXTMSG_82) X(DATA2) X(TEXTMSG_81) X(TRIGG2) \
  X(TEXTMSG_80)
// clang-format on
enum : int {
  CDISTURB_ID_BEFORE_FIRST_ = 1,
#define QXM_KIV_ID(n) CDISTURB_ID_##n,
  QXM_KIV_CDISTURB_CONTROLS(QXM_KIV_ID)
#undef QXM_KIV_ID
      CDISTURB_ID_END_
};
#define QXM_KIV_GLOBAL(n) extern int CDISTURB_##n;
QXM_KIV_CDISTURB_CONTROLS(QXM_KIV_GLOBAL)
#undef QXM_KIV_GLOBAL

namespace qxm::kiv {
const builder::PanelSpec &cdisturbPanel();
int BuildCDISTURB(int parent);
} // namespace qxm::kiv

// The measurement-system page CMEAS, in creation order (ids 2, 3, ... follow it): the eight
// frames, then the sections from the network form down to the system frequency.
// clang-format off
#define QXM_KIV_CMEAS_CONTROLS(X) \
  X(DECORATION_5) X(DECORATION_4) X(DECORATION_2) X(DECORATION_26) X(DECORATION_27) X(DECORATION_30) \
  X(DECORATION_29) X(DECORATION_28) \
  X(STRNETZ) X(NETZFORM) X(DIRECTION) X(NORMAL) \
  X(STRU) X(LL) X(MAX1) X(URPRIM) X(UMPRIM) X(UPUNIT) X(URSEC) X(UMSEC) X(USUNIT) X(PICTURE) \
  X(STRI) X(MAX1_2) X(IRPRIM) X(IMPRIM) X(IPUNIT) X(IRSEC) X(IMSEC) X(ISUNIT) \
  X(STROVER) X(STRUMAX) X(UMAX) X(PROZENT1) X(STRIMAX) X(IMAX) X(PROZENT1_2) \
  X(STRFILTER) X(STREFF) X(EFF) X(STRPERIOD) X(STRIB) X(IB) X(PROZENT1_4) \
  X(STRQUADR) X(QUADRANT) \
  X(STRSYSFREQ) X(RATEDFREQ) X(STRFREQINP) X(SOURCE) X(UNFILT) X(CONSTFREQ)
// clang-format on
enum : int {
  CMEAS_ID_BEFORE_FIRST_ = 1,
#define QXM_KIV_ID(n) CMEAS_ID_##n,
  QXM_KIV_CMEAS_CONTROLS(QXM_KIV_ID)
#undef QXM_KIV_ID
      CMEAS_ID_END_
};
#define QXM_KIV_GLOBAL(n) extern int CMEAS_##n;
QXM_KIV_CMEAS_CONTROLS(QXM_KIV_GLOBAL)
#undef QXM_KIV_GLOBAL

// The mean-value page CMEAN, in creation order: the frames and headings, the twelve rows of the
// two groups (row r: group 1 quantity and attribute, group 2 quantity and attribute; r as one
// hexadecimal digit), then the synchronisation and interval controls.
// clang-format off
#define QXM_KIV_CMEAN_CONTROLS(X) \
  X(DECORATION_5) X(STRMEAN) X(DECORATION) X(DECORATION_6) X(STRINTERV1) X(STRT1) X(STRINTERV2) X(STRT2) \
  X(MEAN11) X(ATTR11) X(MEAN21) X(ATTR21) X(MEAN12) X(ATTR12) X(MEAN22) X(ATTR22) \
  X(MEAN13) X(ATTR13) X(MEAN23) X(ATTR23) X(MEAN14) X(ATTR14) X(MEAN24) X(ATTR24) \
  X(MEAN15) X(ATTR15) X(MEAN25) X(ATTR25) X(MEAN16) X(ATTR16) X(MEAN26) X(ATTR26) \
  X(MEAN17) X(ATTR17) X(MEAN27) X(ATTR27) X(MEAN18) X(ATTR18) X(MEAN28) X(ATTR28) \
  X(MEAN19) X(ATTR19) X(MEAN29) X(ATTR29) X(MEAN1A) X(ATTR1A) X(MEAN2A) X(ATTR2A) \
  X(MEAN1B) X(ATTR1B) X(MEAN2B) X(ATTR2B) X(MEAN1C) X(ATTR1C) X(MEAN2C) X(ATTR2C) \
  X(STRSYNC1) X(STRSYNC2) X(SYNC1) X(SYNC2) X(T1) X(T2) X(SEC) X(SEC_2)
// clang-format on
enum : int {
  CMEAN_ID_BEFORE_FIRST_ = 1,
#define QXM_KIV_ID(n) CMEAN_ID_##n,
  QXM_KIV_CMEAN_CONTROLS(QXM_KIV_ID)
#undef QXM_KIV_ID
      CMEAN_ID_END_
};
#define QXM_KIV_GLOBAL(n) extern int CMEAN_##n;
QXM_KIV_CMEAN_CONTROLS(QXM_KIV_GLOBAL)
#undef QXM_KIV_GLOBAL

namespace qxm::kiv {
const builder::PanelSpec &cmeasPanel();
const builder::PanelSpec &cmeanPanel();
int BuildCMEAS(int parent);
int BuildCMEAN(int parent);
// The page entries' rings of CMEAN (0-11 group 1, 12-23 group 2), as their id globals.
extern int *const kCmeanQuantityRings[24];
extern int *const kCmeanAttributeRings[24];
} // namespace qxm::kiv

// The logger page CLOGGER, in creation order (ids 2, 3, ... follow it): the texts, the total,
// durations, memory slides and min/max rings of the rows from the last, the interval fields,
// frames and boxes, the mean-value boxes, the marks, the frames over the memory rows and the
// state lamps.
// clang-format off
#define QXM_KIV_CLOGGER_CONTROLS(X) \
  X(INTERVALSTR) X(MEMORYSTR) X(MEMSTR) X(UNIT7) X(UNIT6) X(UNIT5) X(UNIT4) X(UNIT3) X(UNIT2) X(UNIT1) \
  X(INTERVAL_5) X(INTERVAL_4) X(INTERVAL_3) X(INTERVAL_2) X(TOTALSTR) X(DAUER) X(INTERVAL) X(MINMAXSTR) \
  X(SOUCE2STR) X(SOUCE1STR) X(ENDLOSSTR) X(MEMT) \
  X(DUR7) X(DUR6) X(DUR5) X(DUR4) X(DUR3) X(DUR2) X(DUR1) \
  X(MEM7) X(MEM6) X(MEM5) X(MEM4) X(MEM3) X(MEM2) X(MEM1) \
  X(MINMAX6) X(MINMAX5) X(MINMAX4) X(MINMAX3) X(MINMAX2) X(MINMAX1) \
  X(INT4) X(INT3) X(INT2) X(DECORATION_9) X(INT1) X(DECORATION_8) X(DECORATION) X(DECORATION_7) X(INTERVALT3) \
  X(DECORATION_12) X(DECORATION_6) X(MOD7) X(MOD6) X(MOD5) X(MOD4) \
  X(SOURCE2C) X(SOURCE2B) X(SOURCE2A) X(SOURCE29) X(SOURCE28) X(SOURCE27) X(SOURCE26) X(SOURCE25) X(SOURCE24) \
  X(SOURCE23) X(SOURCE22) X(SOURCE21) X(MOD3) X(MOD2) \
  X(SOURCE1C) X(SOURCE1B) X(SOURCE1A) X(SOURCE19) X(SOURCE18) X(SOURCE17) X(SOURCE16) X(SOURCE15) X(SOURCE14) \
  X(SOURCE13) X(SOURCE12) X(SOURCE11) X(MOD1) X(DECORATION_5) \
  X(TEXTMSG_3) X(TEXTMSG) X(TEXTMSG_2) X(TEXTMSG_4) X(DEVICETEXT_8) X(DEVICETEXT_9) \
  X(DECORATION_11) X(DECORATION_2) X(DECORATION_10) X(S7) X(S6) X(S5) X(S4) X(S3) X(S2) X(S1)
// clang-format on
enum : int {
  CLOGGER_ID_BEFORE_FIRST_ = 1,
#define QXM_KIV_ID(n) CLOGGER_ID_##n,
  QXM_KIV_CLOGGER_CONTROLS(QXM_KIV_ID)
#undef QXM_KIV_ID
      CLOGGER_ID_END_
};
#define QXM_KIV_GLOBAL(n) extern int CLOGGER_##n;
QXM_KIV_CLOGGER_CONTROLS(QXM_KIV_GLOBAL)
#undef QXM_KIV_GLOBAL

// The meter-logger page CLOGMETER, in creation order: the headings, the group boxes, the
// read-out rings, the meter boxes (12..7, 24..14, 36..25, 13, 6..1), the row and I/O labels,
// the frames of the I/O slots.
// clang-format off
#define QXM_KIV_CLOGMETER_CONTROLS(X) \
  X(MONATTAGSTR) X(WOCHENTAGSTR) X(ABLESUNGSTR) X(NTSTR2) X(HTSTR2) X(FREESTR) X(NTSTR1) X(HTSTR1) X(STDSTR) \
  X(DECORATION_10) X(DECORATION_9) X(DECORATION_5) X(HOURS) X(DOM) X(DOW) X(RDMODE) \
  X(E12) X(E11) X(E10) X(E9) X(E8) X(E7) \
  X(E24) X(E23) X(E22) X(E21) X(E20) X(E19) X(E18) X(E17) X(E16) X(E15) X(E14) \
  X(E36) X(E35) X(E34) X(E33) X(E32) X(E31) X(E30) X(E29) X(E28) X(E27) X(E26) X(E25) \
  X(E13) X(E6) X(E5) X(E4) X(E3) X(E2) X(E1) \
  X(TEXTMSG) X(TEXTMSG_2) X(TEXTMSG_3) X(TEXTMSG_4) X(TEXTMSG_5) X(TEXTMSG_6) \
  X(IOSTR1) X(IOSTR2) X(IOSTR3) X(IOSTR4) X(IOSTR5) X(IOSTR6) X(IOSTR7) X(IOSTR8) X(IOSTR9) X(IOSTR10) \
  X(IOSTR11) X(HOURSTR) X(IOSTR12) \
  X(DECORATION_14) X(DECORATION_13) X(DECORATION_12) X(DECORATION) X(DECORATION_11)
// clang-format on
enum : int {
  CLOGMETER_ID_BEFORE_FIRST_ = 1,
#define QXM_KIV_ID(n) CLOGMETER_ID_##n,
  QXM_KIV_CLOGMETER_CONTROLS(QXM_KIV_ID)
#undef QXM_KIV_ID
      CLOGMETER_ID_END_
};
#define QXM_KIV_GLOBAL(n) extern int CLOGMETER_##n;
QXM_KIV_CLOGMETER_CONTROLS(QXM_KIV_GLOBAL)
#undef QXM_KIV_GLOBAL

namespace qxm::kiv {
// The frame both logger pages share: a 768 x 509 tab page on the logger frame profile.
builder::PanelSpec loggerPageSpec(const char *name, int top, int left, const char *title);
const builder::PanelSpec &cloggerPanel();
const builder::PanelSpec &clogmeterPanel();
int BuildCLOGGER(int parent);
int BuildCLOGMETER(int parent);
// The rows' controls of CLOGGER by partition 0-6 (none: null), the mean-value boxes of both
// groups (0-11 t1, 12-23 t2) and the min/max rings, as their id globals.
struct KivLoggerRow {
  int *lamp, *endless, *memory, *interval, *duration, *unit;
};
extern const KivLoggerRow kCloggerRows[7];
extern int *const kCloggerMeanBoxes[24];
extern int *const kCloggerMinMaxRings[6];
// CLOGMETER_E1 ... CLOGMETER_E36 by meter number - 1, and the I/O labels by row.
extern int *const kClogmeterBoxes[36];
extern int *const kClogmeterIoLabels[12];
} // namespace qxm::kiv
