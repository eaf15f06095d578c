// The logic page CLOGIC: four logic paths as a schematic of pictures (gate, inversion and
// flip-flop rings, delay buttons, the background) with their source, confirm and output
// buttons, texts, switches and check boxes. Reviewed data for the builder engine; texts are
// Windows-1252.
#include "qxm/ostra/panels/clogic.h"

#include <array>
#include <string>

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/panels/logic_controls.h"
#include "qxm/ostra/panels/cconf.h"
#include "qxm/ostra/panels/vfloat.h"
#include "qxm/panels/logic_pictures.h"
#include "qxm/ui/constants.h"
#include "makers.h"
#include "qxm/panels/visu_frame.h"

// Describes the page as data, one control at a time: describe() runs through the list of control
// names and control() turns each name into its spec, reading the path or input number from the
// digits in the name. Tables indexed by that number minus one give the global, the position and
// the start text. The tables in clogicgroups tie numbers to globals; the pointers are fixed, the
// ints behind them are not. clogicPanel() gives out the description and BuildCLOGIC() passes it to
// the builder with the parent.
#define QXM_OSTRA_PANEL CLOGIC
#include "qxm/ostra/panels/control_globals.inc"

namespace qxm::ostra {
using namespace qxm::panels;

namespace clogicgroups {
// Twelve inputs are three per path: input k belongs to path (k - 1) / 3 + 1, so input 5 is the
// second one of path 2. kInp and kInv follow the same count.
int *const kStrIn[12] = {&CLOGIC_STRIN1, &CLOGIC_STRIN2,  &CLOGIC_STRIN3,  &CLOGIC_STRIN4,
                         &CLOGIC_STRIN5, &CLOGIC_STRIN6,  &CLOGIC_STRIN7,  &CLOGIC_STRIN8,
                         &CLOGIC_STRIN9, &CLOGIC_STRIN10, &CLOGIC_STRIN11, &CLOGIC_STRIN12};
int *const kInp[12] = {&CLOGIC_INP1, &CLOGIC_INP2, &CLOGIC_INP3, &CLOGIC_INP4,  &CLOGIC_INP5,  &CLOGIC_INP6,
                       &CLOGIC_INP7, &CLOGIC_INP8, &CLOGIC_INP9, &CLOGIC_INP10, &CLOGIC_INP11, &CLOGIC_INP12};
int *const kInv[12] = {&CLOGIC_INV1, &CLOGIC_INV2, &CLOGIC_INV3, &CLOGIC_INV4,  &CLOGIC_INV5,  &CLOGIC_INV6,
                       &CLOGIC_INV7, &CLOGIC_INV8, &CLOGIC_INV9, &CLOGIC_INV10, &CLOGIC_INV11, &CLOGIC_INV12};
// Sixteen entries are four per path. kF and kSwitch run in parallel: F7 is the text beside
// SWITCH7.
int *const kF[16] = {&CLOGIC_F1,  &CLOGIC_F2,  &CLOGIC_F3,  &CLOGIC_F4,  &CLOGIC_F5,  &CLOGIC_F6,
                     &CLOGIC_F7,  &CLOGIC_F8,  &CLOGIC_F9,  &CLOGIC_F10, &CLOGIC_F11, &CLOGIC_F12,
                     &CLOGIC_F13, &CLOGIC_F14, &CLOGIC_F15, &CLOGIC_F16};
int *const kSwitch[16] = {&CLOGIC_SWITCH1,  &CLOGIC_SWITCH2,  &CLOGIC_SWITCH3,  &CLOGIC_SWITCH4,
                          &CLOGIC_SWITCH5,  &CLOGIC_SWITCH6,  &CLOGIC_SWITCH7,  &CLOGIC_SWITCH8,
                          &CLOGIC_SWITCH9,  &CLOGIC_SWITCH10, &CLOGIC_SWITCH11, &CLOGIC_SWITCH12,
                          &CLOGIC_SWITCH13, &CLOGIC_SWITCH14, &CLOGIC_SWITCH15, &CLOGIC_SWITCH16};
int *const kFunc1[4] = {&CLOGIC_FUNC11, &CLOGIC_FUNC12, &CLOGIC_FUNC13, &CLOGIC_FUNC14};
int *const kFunc2[4] = {&CLOGIC_FUNC21, &CLOGIC_FUNC22, &CLOGIC_FUNC23, &CLOGIC_FUNC24};
int *const kOut[4] = {&CLOGIC_OUT1, &CLOGIC_OUT2, &CLOGIC_OUT3, &CLOGIC_OUT4};
int *const kStrOut[4] = {&CLOGIC_STROUT1, &CLOGIC_STROUT2, &CLOGIC_STROUT3, &CLOGIC_STROUT4};
int *const kReset[4] = {&CLOGIC_RESET1, &CLOGIC_RESET2, &CLOGIC_RESET3, &CLOGIC_RESET4};
int *const kStrReset[4] = {&CLOGIC_STRRESET1, &CLOGIC_STRRESET2, &CLOGIC_STRRESET3, &CLOGIC_STRRESET4};
int *const kStrTonOff[4] = {&CLOGIC_STRTONOFF1, &CLOGIC_STRTONOFF2, &CLOGIC_STRTONOFF3, &CLOGIC_STRTONOFF4};
int *const kDelay[4] = {&CLOGIC_DELAY1, &CLOGIC_DELAY2, &CLOGIC_DELAY3, &CLOGIC_DELAY4};
int *const kFlipFlop[4] = {&CLOGIC_FLIPFLOP1, &CLOGIC_FLIPFLOP2, &CLOGIC_FLIPFLOP3, &CLOGIC_FLIPFLOP4};
int *const kLed[4] = {&CLOGIC_LED1, &CLOGIC_LED2, &CLOGIC_LED3, &CLOGIC_LED4};
} // namespace clogicgroups

namespace {

using namespace builder;
using namespace makers::colours;
const CallbackRef kCm{"cmCLOGIC"};

// Per path (1-4) or per input (1-12), counted from 1.
constexpr int kStrInTop[12] = {47, 67, 87, 139, 159, 179, 234, 254, 274, 329, 349, 369};
// Positions are tables because the steps are uneven: 20 within a path, but 54 from input 3 to 4
// and 55 from 6 to 7.
constexpr int kInpTop[12] = {45, 65, 85, 139, 159, 179, 234, 254, 274, 329, 349, 369};
constexpr int kInvTop[12] = {42, 62, 82, 142, 162, 182, 232, 252, 272, 326, 346, 366};
constexpr int kFTop[16] = {49, 69, 89, 108, 159, 179, 199, 218, 269, 289, 309, 328, 379, 399, 419, 438};

using namespace clogicgroups;
using logiccontrols::button;
using logiccontrols::name;
using logiccontrols::numbered;
using logiccontrols::text;
using logiccontrols::toggle;

// The signal labels of path 1-4 after the first stage, the second stage, the delay and the
// flip-flop. They carry the letters the source texts and menus give these signals: Z after the
// first stage, Y after the second.
int *const kLabelZ[4] = {&CLOGIC_TEXTMSG_21, &CLOGIC_TEXTMSG_22, &CLOGIC_TEXTMSG_23, &CLOGIC_TEXTMSG_24};
// The control names run against the paths here: path 1 has the highest number, TEXTMSG_33, and
// path 4 the lowest. kLabelD does the same, whereas kLabelZ and kLabelA rise with the path.
// control() has to turn the index round for these two.
int *const kLabelY[4] = {&CLOGIC_TEXTMSG_33, &CLOGIC_TEXTMSG_32, &CLOGIC_TEXTMSG_31, &CLOGIC_TEXTMSG_30};
int *const kLabelD[4] = {&CLOGIC_TEXTMSG_37, &CLOGIC_TEXTMSG_36, &CLOGIC_TEXTMSG_35, &CLOGIC_TEXTMSG_34};
int *const kLabelA[4] = {&CLOGIC_TEXTMSG_38, &CLOGIC_TEXTMSG_39, &CLOGIC_TEXTMSG_40, &CLOGIC_TEXTMSG_41};

// The output text of a path, with its label 21 pixels above. The box reaches from 650 to 770 and
// the OUT button at 745 lies on top of it, so the stacking list has to name each OUT before its
// STROUT.
ControlSpec summary(int *global, const char *n, int top, const char *value) {
  return makers::control(
      CTRL_TEXT_BOX, global, n, "", top, 650,
      makers::labelled(kFace, top - 21, 650,
                       {.callback = kCm,
                        .dimmed = 1,
                        .mode = 2,
                        .textBackground = kTransparent,
                        .value = value,
                        .makeDefault = 1,
                        .frameColour = kFace,
                        .height = 86,
                        .width = 120,
                        .justify = 0,
                        .labelVisible = 1,
                        .other = {{ATTR_SCROLL_BARS, 0}, {ATTR_SCROLL_BAR_COLOR, kFace}, {ATTR_VSCROLL_WIDTH, 8}}}));
}

// path counts from 1 to 4. Any stage other than 1 is taken as the second. For gateRing(1, 2) the
// tables give top 128 and default 2. The second stage stands at 336, for path 1 at 335.
ControlSpec gateRing(int stage, int path) {
  static constexpr int kTop1[4] = {34, 128, 223, 317};
  static constexpr int kDefault1[4] = {-1, 2, -1, -1};
  static constexpr int kTop2[4] = {47, 157, 267, 377};
  static constexpr int kLeft2[4] = {335, 336, 336, 336};
  static constexpr int kDefault2[4] = {4, 2, 2, 2};
  const int p = path - 1;
  if (stage == 1)
    return logiccontrols::gateRing(kFunc1[p], numbered("FUNC1", path), 1, kTop1[p], 112, kDefault1[p]);
  return logiccontrols::gateRing(kFunc2[p], numbered("FUNC2", path), 2, kTop2[p], kLeft2[p], kDefault2[p]);
}

// Inputs 4, 6, 8 and 10 to 12 start with the value 1, the others with -1. The last three rings
// stand 3 pixels further right, and the label place follows them through left - 4.
ControlSpec inversionRing(int k) {
  const int top = kInvTop[k - 1];
  const int left = k >= 10 ? 90 : 87;
  const bool startsInverted = k == 4 || k == 6 || k == 8 || k >= 10;
  return logiccontrols::inversionRing(kInv[k - 1], numbered("INV", k), top, left, left - 4, startsInverted ? 1 : -1);
}

// The rings of paths 2 and 3 start with 1, those of 1 and 4 with -1. The paths are 110 apart.
ControlSpec flipFlopRing(int n) {
  static constexpr int kTop[4] = {97, 207, 317, 427};
  return logiccontrols::flipFlopRing(kFlipFlop[n - 1], numbered("FLIPFLOP", n), kTop[n - 1], 539, 535,
                                     n == 2 || n == 3 ? 1 : -1);
}

ControlSpec delayButton(int n) {
  static constexpr int kTop[4] = {85, 195, 305, 415};
  return logiccontrols::delayButton(kDelay[n - 1], numbered("DELAY", n), kTop[n - 1], 451, 424);
}

// Stacked behind everything but DECORATION; further forward it would cover the controls laid over
// the drawing.
ControlSpec background() {
  return logiccontrols::schematic(&CLOGIC_PICTURE, 33, 85, 9, 77, logicpictures::kBackground);
}

// Every control of the page by its name.
ControlSpec control(const std::string &n) {
  // Reads the digits behind a prefix of the given length: number(5) on "DELAY3" is 3. std::stoi
  // throws if no digit follows, so the length has to fit the prefix just tested. n is a temporary
  // made from a literal, so the specs get their names from numbered(), name() or a literal and not
  // as pointers into n.
  const auto number = [&](std::size_t prefix) { return std::stoi(n.substr(prefix)); };
  // True only for a match at position 0, so "STRRESET2" does not count as a "RESET".
  const auto starts = [&](const char *p) { return n.rfind(p, 0) == 0; };
  if (n == "DECORATION")
    return makers::decoration(CTRL_FRAME_DECORATION, &CLOGIC_DECORATION, "DECORATION", 2, 2, 780, 511,
                              {.callback = kCm, .mode = VAL_INDICATOR, .frameColour = kFace});
  if (n == "PICTURE")
    return background();
  // Has to come before the test for "LED", which would match too and then fail to find a number in
  // "BLINK". The label is split after \xE8 because the c that follows is a hex digit and would be
  // drawn into the escape.
  if (n == "LEDBLINK")
    return toggle(&CLOGIC_LEDBLINK, "LEDBLINK", CTRL_SQUARE_CHECK_BOX,
                  "Aquittement des alarmes LED n\xE8"
                  "cessaire",
                  16, 505, 196, 521);
  if (n == "RESALARM")
    return toggle(&CLOGIC_RESALARM, "RESALARM", CTRL_SQUARE_CHECK_BOX, "Alarm-Reset via Display", 46, 505, 114, 521);
  // The first digit is the stage and the second the path: FUNC12 is the first gate of path 2,
  // FUNC21 the second gate of path 1.
  if (starts("FUNC1"))
    return gateRing(1, number(5));
  if (starts("FUNC2"))
    return gateRing(2, number(5));
  if (starts("FLIPFLOP"))
    return flipFlopRing(number(8));
  if (starts("DELAY"))
    return delayButton(number(5));
  if (starts("INV"))
    return inversionRing(number(3));
  if (starts("INP")) {
    const int k = number(3);
    return button(kInp[k - 1], numbered("INP", k), kInpTop[k - 1], 59);
  }
  if (starts("OUT")) {
    static constexpr int kTop[4] = {81, 197, 307, 417};
    const int k = number(3);
    return button(kOut[k - 1], numbered("OUT", k), kTop[k - 1], 745);
  }
  // The flag for paths 1 and 4 is the same as for STRRESET below, and the text always lies 6
  // pixels higher than its button. Change the two branches together.
  if (starts("RESET")) {
    static constexpr int kTop[4] = {137, 247, 357, 467};
    const int k = number(5);
    return button(kReset[k - 1], numbered("RESET", k), kTop[k - 1], 533, k == 1 || k == 4);
  }
  // Start text and width repeat for every path, so they are picked by the place within it: input 5
  // has (5 - 1) % 3 = 1 and gets "DIN 3", 31 wide.
  if (starts("STRIN")) {
    static constexpr int kWidth[3] = {30, 31, 9};
    static constexpr const char *kText[3] = {"LIM 1", "DIN 3", "0"};
    const int k = number(5);
    return text(kStrIn[k - 1], numbered("STRIN", k), kStrInTop[k - 1], 10, 15, kWidth[(k - 1) % 3], kText[(k - 1) % 3],
                true);
  }
  if (starts("STRRESET")) {
    static constexpr int kTop[4] = {131, 241, 351, 461};
    static constexpr int kWidth[4] = {30, 16, 31, 30};
    static constexpr const char *kText[4] = {"LIM 1", "Y1", "DIN 1", "LIM 1"};
    const int k = number(8);
    return text(kStrReset[k - 1], numbered("STRRESET", k), kTop[k - 1], 485, 15, kWidth[k - 1], kText[k - 1], true,
                k == 1 || k == 4);
  }
  // The text has two lines, hence the height of 28 where the other texts have 15.
  if (starts("STRTONOFF")) {
    static constexpr int kTop[4] = {51, 161, 271, 381};
    const int k = number(9);
    return text(kStrTonOff[k - 1], numbered("STRTONOFF", k), kTop[k - 1], 463, 28, 26, "1.0 s\n2.0s", true);
  }
  if (starts("STROUT")) {
    static constexpr int kTop[4] = {80, 196, 306, 416};
    static constexpr const char *kText[4] = {"Ausgang 1\nLED 1\nRelais 2\nSt\xF6rschreiber",
                                             "Ausgang 1\nLED\nAlarm\nON-Text\nOFF-Text",
                                             "Ausgang 1\nLED\nEreignis\nON-Text\nOFF-Text", "Ausgang 1\nLED"};
    const int k = number(6);
    return summary(kStrOut[k - 1], numbered("STROUT", k), kTop[k - 1], kText[k - 1]);
  }
  if (starts("SWITCH")) {
    const int k = number(6);
    // 110 per path and 20 per switch within it: SWITCH7 is the third of path 2 and lies at 59 +
    // 110 + 40 = 209.
    const int top = 59 + 110 * ((k - 1) / 4) + 20 * ((k - 1) % 4);
    return toggle(kSwitch[k - 1], numbered("SWITCH", k), CTRL_HSWITCH, "", top, 299, 9, 272);
  }
  // The label takes a space that the name does not have: LED3 shows "LED 3".
  if (starts("LED")) {
    static constexpr int kTop[4] = {76, 188, 298, 407};
    const int k = number(3);
    return toggle(kLed[k - 1], numbered("LED", k), CTRL_SQUARE_CHECK_BOX, numbered("LED ", k), kTop[k - 1], 532, 33,
                  553);
  }
  // Must stay behind FUNC and FLIPFLOP, which start with F as well and have no digit as second
  // character.
  if (starts("F")) {
    const int k = number(1);
    return text(kF[k - 1], numbered("F", k), kFTop[k - 1], 321, 15, 9, "1", false);
  }
  // The signal labels, by the number in their name.
  const int m = number(8);
  static constexpr int kTopL[4] = {65, 159, 254, 348};
  // Shared by the Y and D labels, which stand at the same height on either side of the delay
  // button.
  static constexpr int kTopR[4] = {88, 199, 312, 418};
  static constexpr int kTopA[4] = {98, 208, 318, 428};
  // Rising numbers: TEXTMSG_23 has index 2 and shows "Z3".
  if (m >= 21 && m <= 24)
    return text(kLabelZ[m - 21], n == "" ? "" : name(n), kTopL[m - 21], 195, 15, 16, numbered("Z", m - 20), false);
  // Y stands in the gap between the second gate (ending at 435) and the delay button (from 451)
  // it feeds.
  if (m >= 30 && m <= 33)
    return text(kLabelY[33 - m], name(n), kTopR[33 - m], 435, 15, 16, numbered("Y", 34 - m), false);
  // Falling numbers, as for Y: TEXTMSG_34 has index 37 - 34 = 3 and shows "D4".
  if (m >= 34 && m <= 37)
    return text(kLabelD[37 - m], name(n), kTopR[37 - m], 496, 15, 17, numbered("D", 38 - m), false);
  // Takes whatever is left as 38 to 41 without a check; a number outside that would index past the
  // tables. TEXTMSG_40 has index 2 and shows "A3".
  return text(kLabelA[m - 38], name(n), kTopA[m - 38], 607, 15, 16, numbered("A", m - 37), true);
}

PanelSpec describe() {
  PanelSpec p{"CLOGIC", &configLogicFrame(), "", 21, 10, 517, 788, {}, {}, {}, {}};
  p.head = logiccontrols::pageHead("CLOGIC");
// #n makes the name a string, so each entry of the list becomes one control() call, and the
// controls are created in list order. A name added to the list needs a branch in control() and a
// place in the stacking order below.
#define QXM_CLOGIC_SPEC(n) p.controls.push_back(control(#n));
  QXM_CLOGIC_CONTROLS(QXM_CLOGIC_SPEC)
#undef QXM_CLOGIC_SPEC
  p.zOrder = inOrder(
      {"LEDBLINK",   "TEXTMSG_41", "TEXTMSG_40", "TEXTMSG_39", "TEXTMSG_38", "TEXTMSG_35", "TEXTMSG_34", "TEXTMSG_36",
       "TEXTMSG_37", "TEXTMSG_31", "TEXTMSG_30", "TEXTMSG_32", "TEXTMSG_33", "RESALARM",   "LED4",       "LED3",
       "LED2",       "LED1",       "DELAY4",     "DELAY3",     "DELAY2",     "DELAY1",     "FUNC24",     "FUNC23",
       "FUNC22",     "SWITCH16",   "SWITCH15",   "SWITCH14",   "SWITCH13",   "SWITCH12",   "SWITCH11",   "SWITCH10",
       "SWITCH9",    "SWITCH8",    "SWITCH7",    "SWITCH6",    "SWITCH5",    "SWITCH4",    "SWITCH3",    "SWITCH2",
       "SWITCH1",    "STRTONOFF4", "STRTONOFF3", "STRTONOFF2", "STRTONOFF1", "STRRESET4",  "RESET4",     "STRRESET3",
       "RESET3",     "STRRESET2",  "RESET2",     "STRRESET1",  "RESET1",     "TEXTMSG_24", "TEXTMSG_23", "TEXTMSG_22",
       "TEXTMSG_21", "FLIPFLOP4",  "FLIPFLOP3",  "FLIPFLOP2",  "INV12",      "INV11",      "INV10",      "INV9",
       "INV8",       "INV7",       "INV6",       "INV5",       "INV4",       "INV3",       "INV2",       "INV1",
       "FLIPFLOP1",  "F16",        "F15",        "F14",        "F13",        "F12",        "F11",        "F10",
       "F9",         "F8",         "F7",         "F6",         "F5",         "F4",         "F3",         "F2",
       "F1",         "INP12",      "INP11",      "INP10",      "INP9",       "INP8",       "INP7",       "INP6",
       "INP5",       "INP4",       "INP3",       "INP2",       "STRIN12",    "STRIN11",    "STRIN10",    "STRIN9",
       "STRIN8",     "STRIN7",     "STRIN6",     "STRIN5",     "STRIN4",     "STRIN3",     "STRIN2",     "STRIN1",
       "OUT4",       "STROUT4",    "OUT3",       "STROUT3",    "OUT2",       "STROUT2",    "OUT1",       "STROUT1",
       "FUNC21",     "FUNC13",     "FUNC14",     "INP1",       "FUNC11",     "FUNC12",     "PICTURE",    "DECORATION"});
  return p;
}

} // namespace

// The description is handed out by reference and shared by its callers, hence const.
const PanelSpec &clogicPanel() { return panels::describedOnce<describe>(); }

} // namespace qxm::ostra

int BuildCLOGIC(int parent) { return qxm::ostra::makers::build(qxm::ostra::clogicPanel(), parent); }
