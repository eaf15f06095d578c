// The logic page CLOGIC of a Sorn device: eight inputs (source text, source button,
// inversion), four first-stage and two second-stage gates with their line switches and
// markers, two outputs with delay, flip-flop, reset input, LED box and output ring, drawn over
// one schematic. Reviewed data for the builder engine on the Sorn logic frame; texts are
// Windows-1252.
#include "qxm/sorn/panels/clogic.h"

#include <string>

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/panels/logic_controls.h"
#include "qxm/panels/visu_frame.h"
#include "qxm/sorn/panels/cconf.h"
#include "qxm/sorn/panels/makers.h"
#include "qxm/ui/constants.h"

namespace qxm::sorn {

// Describes the logic page as one PanelSpec, which BuildCLOGIC passes to the builder engine with
// the parent and this driver's callbacks. The ints behind the controls are also gathered into
// arrays by kind, so that describe can loop over inputs, inversions, switches and markers, with
// position tables running in parallel. Creation order and drawing order are separate: the add
// calls set the first, the name list at the end sets the second. Names tie the two together, so a
// control added or renamed in one place must follow in the other.
#define QXM_SORN_CLOGIC_DEFINE(n) int CLOGIC_##n = 0;
QXM_SORN_CLOGIC_CONTROLS(QXM_SORN_CLOGIC_DEFINE)
#undef QXM_SORN_CLOGIC_DEFINE

namespace clogicgroups {
// Index 0 is control number 1 in all these arrays, which is why describe uses k - 1 for a control
// numbered k.
int *const kStrIn[8] = {&CLOGIC_STRIN1, &CLOGIC_STRIN2, &CLOGIC_STRIN3, &CLOGIC_STRIN4,
                        &CLOGIC_STRIN5, &CLOGIC_STRIN6, &CLOGIC_STRIN7, &CLOGIC_STRIN8};
int *const kInp[8] = {&CLOGIC_INP1, &CLOGIC_INP2, &CLOGIC_INP3, &CLOGIC_INP4,
                      &CLOGIC_INP5, &CLOGIC_INP6, &CLOGIC_INP7, &CLOGIC_INP8};
int *const kInv[8] = {&CLOGIC_INV1, &CLOGIC_INV2, &CLOGIC_INV3, &CLOGIC_INV4,
                      &CLOGIC_INV5, &CLOGIC_INV6, &CLOGIC_INV7, &CLOGIC_INV8};
// The two gate stages have arrays of their own. The describe function does not loop over them but
// names each gate, since position and last argument differ from gate to gate.
int *const kFunc1[4] = {&CLOGIC_FUNC11, &CLOGIC_FUNC12, &CLOGIC_FUNC13, &CLOGIC_FUNC14};
int *const kFunc2[2] = {&CLOGIC_FUNC21, &CLOGIC_FUNC22};
int *const kSwitch[8] = {&CLOGIC_SWITCH1, &CLOGIC_SWITCH2, &CLOGIC_SWITCH3, &CLOGIC_SWITCH4,
                         &CLOGIC_SWITCH5, &CLOGIC_SWITCH6, &CLOGIC_SWITCH7, &CLOGIC_SWITCH8};
int *const kF[8] = {&CLOGIC_F1, &CLOGIC_F2, &CLOGIC_F3, &CLOGIC_F4, &CLOGIC_F5, &CLOGIC_F6, &CLOGIC_F7, &CLOGIC_F8};
// From here on the index is the logic output: entry 0 belongs to output 1 and entry 1 to output 2.
int *const kFlipFlop[2] = {&CLOGIC_FLIPFLOP1, &CLOGIC_FLIPFLOP2};
int *const kReset[2] = {&CLOGIC_RESET1, &CLOGIC_RESET2};
int *const kStrReset[2] = {&CLOGIC_STRRESET1, &CLOGIC_STRRESET2};
int *const kDelay[2] = {&CLOGIC_DELAY1, &CLOGIC_DELAY2};
int *const kStrTonOff[2] = {&CLOGIC_STRTONOFF1, &CLOGIC_STRTONOFF2};
} // namespace clogicgroups

namespace {

using namespace builder;
namespace lc = panels::logiccontrols;
using namespace clogicgroups;

using makers::kFace;
using makers::kWhite;

// The output rings show a digital output and store nothing: no callback.
// The digital output a logic output drives: fixed by the device (output 1 on DO1, output 2 on
// DO2), shown and not chosen, as no block of the parameter set holds a choice.
ControlSpec outputRing(int *global, const char *n, int top, int defaultItem) {
  // The callback is Omit and the mode is VAL_INDICATOR, so the operator cannot change the ring.
  // The default is a zero-based item index, not the number in the text: 1 selects "DO2". The label
  // sits 21 above the ring, at 191 for a ring at 212.
  return {global,
          n,
          CTRL_RING,
          "",
          top,
          700,
          {{ATTR_DATA_TYPE, VAL_INTEGER},
           {ATTR_CALLBACK_FUNCTION_POINTER, Omit{}},
           {ATTR_FRAME_COLOR, kFace},
           {ATTR_CTRL_MODE, VAL_INDICATOR},
           {ATTR_LABEL_WIDTH, 9},
           {ATTR_LABEL_HEIGHT, 15},
           {ATTR_LABEL_BGCOLOR, kFace},
           {ATTR_DFLT_INDEX, defaultItem},
           {ATTR_TEXT_BGCOLOR, kWhite},
           {ATTR_WIDTH, 50},
           {ATTR_LABEL_TOP, top - 21},
           {ATTR_LABEL_LEFT, 700},
           {ATTR_LABEL_VISIBLE, 1}},
          {{"DO1", 0}, {"DO2", 1}, {"DO3", 2}, {"DO4", 3}, {"DO5", 4}, {"DO6", 5}}};
}

ControlSpec checkBox(int *global, const char *n, const char *label, int top, int left, int labelWidth) {
  return lc::toggle(global, n, CTRL_SQUARE_CHECK_BOX, label, top, left, labelWidth, left + 16);
}

// Inputs 1-8 from the top: the source text, the source button, the inversion ring.
constexpr int kInputTop[8] = {59, 79, 153, 173, 248, 268, 343, 363};
// The inputs stand in pairs 20 apart, one pair beside each first-stage gate. The texts of the
// first pair are 2 lower than their buttons, while the others share the button's top.
constexpr int kStrInTop[8] = {61, 81, 153, 173, 248, 268, 343, 363};
// The offset from the button is not constant: 3 higher for inputs 1 and 2, 3 lower for 3 and 4, 2
// higher for 5 and 6, 3 higher for 7 and 8. The table cannot be replaced by one formula on
// kInputTop.
constexpr int kInvTop[8] = {56, 76, 156, 176, 246, 266, 340, 360};
constexpr int kInvLeft[8] = {133, 133, 133, 133, 133, 133, 136, 136};
// Two blocks of four, each 20 apart, with a step of 50 between switch 4 at 229 and switch 5 at
// 279.
constexpr int kSwitchTop[8] = {169, 189, 209, 229, 279, 299, 319, 339};
// A marker stands 10 above its switch, but 11 above for numbers 4 and 8 (218 against 229, 328
// against 339).
constexpr int kMarkerTop[8] = {159, 179, 199, 218, 269, 289, 309, 328};

PanelSpec describe() {
  PanelSpec p{"CLOGIC", &sornLogicFrame(), "", 3, 10, 535, 788, {}, {}, {}, {}};
  p.head = lc::pageHead("CLOGIC");
  // Takes the control by value and moves it into the list, so each call appends one control and
  // the order of the calls is the order of the list.
  const auto add = [&p](ControlSpec c) { p.controls.push_back(std::move(c)); };
  add(makers::frame(&CLOGIC_DECORATION, "DECORATION", CTRL_FRAME_DECORATION, 2, 8, 770, 511,
                    makers::callback("cmCLOGIC")));
  add(lc::gateRing(&CLOGIC_FUNC13, "FUNC13", 1, 223, 158, -1));
  add(lc::gateRing(&CLOGIC_FUNC14, "FUNC14", 1, 317, 158, -1));
  add(lc::gateRing(&CLOGIC_FUNC22, "FUNC22", 2, 267, 382, 2));
  add(lc::gateRing(&CLOGIC_FUNC21, "FUNC21", 2, 157, 381, 4));
  add(lc::gateRing(&CLOGIC_FUNC11, "FUNC11", 1, 34, 158, -1));
  // The ring named OUT3 is the one of the second output: it takes item index 1 and so shows "DO2".
  // The number in its name is not the number of the output.
  add(outputRing(&CLOGIC_OUT3, "OUT3", 323, 1));
  add(outputRing(&CLOGIC_OUT1, "OUT1", 212, 0));
  // Stops at 2 because INP1 is added on its own after the reset buttons. Running down to 1 would
  // describe that button twice.
  for (int k = 8; k >= 2; --k)
    add(lc::button(kInp[k - 1], lc::numbered("INP", k), kInputTop[k - 1], 105));
  add(lc::button(&CLOGIC_RESET2, "RESET2", 357, 579));
  add(lc::button(&CLOGIC_RESET1, "RESET1", 247, 579, true));
  add(lc::button(&CLOGIC_INP1, "INP1", kInputTop[0], 105));
  add(lc::gateRing(&CLOGIC_FUNC12, "FUNC12", 1, 128, 158, 2));
  for (int k = 8; k >= 1; --k)
    add(lc::text(kF[k - 1], lc::numbered("F", k), kMarkerTop[k - 1], 367, 15, 9, "1", false));
  add(lc::text(&CLOGIC_TEXTMSG_24, "TEXTMSG_24", 348, 241, 15, 16, "Y4", false));
  add(lc::text(&CLOGIC_TEXTMSG_36, "TEXTMSG_36", 309, 542, 15, 17, "D2", false));
  // "Z1" and "Z2" stand above their output wires: at 198 and 309 as designed they ran two
  // pixels into the delay buttons.
  add(lc::text(&CLOGIC_TEXTMSG_32, "TEXTMSG_32", 289, 483, 15, 16, "Z2", false));
  add(lc::text(&CLOGIC_TEXTMSG_23, "TEXTMSG_23", 254, 241, 15, 16, "Y3", false));
  add(lc::text(&CLOGIC_STRRESET2, "STRRESET2", 351, 531, 15, 16, "Y1", true));
  add(lc::text(&CLOGIC_TEXTMSG_37, "TEXTMSG_37", 198, 542, 15, 17, "D1", false));
  add(lc::text(&CLOGIC_TEXTMSG_22, "TEXTMSG_22", 159, 241, 15, 16, "Y2", false));
  add(lc::text(&CLOGIC_TEXTMSG_33, "TEXTMSG_33", 179, 483, 15, 16, "Z1", false));
  // The text has two lines, hence a height of 28 where the single-line texts have 15.
  add(lc::text(&CLOGIC_STRTONOFF2, "STRTONOFF2", 271, 509, 28, 26, "1.0 s\n2.0s", true));
  add(lc::text(&CLOGIC_STRTONOFF1, "STRTONOFF1", 161, 509, 28, 26, "1.0 s\n2.0s", true));
  add(lc::text(&CLOGIC_STRRESET1, "STRRESET1", 241, 531, 15, 30, "LIM 1", true, true));
  add(lc::text(&CLOGIC_TEXTMSG_21, "TEXTMSG_21", 65, 241, 15, 16, "Y1", false));
  add(lc::schematic(&CLOGIC_PICTURE, 33, 131, 9, 123, kSornLogicSchematic));
  for (int k = 8; k >= 1; --k) {
    // Inputs 3, 6, 7 and 8 pass 1 and the others -1. The set follows no pattern in k, so it is
    // spelled out.
    const bool inverted = k == 3 || k == 6 || k == 7 || k == 8;
    add(lc::inversionRing(kInv[k - 1], lc::numbered("INV", k), kInvTop[k - 1], kInvLeft[k - 1], kInvLeft[k - 1] - 4,
                          inverted ? 1 : -1));
  }
  add(lc::flipFlopRing(&CLOGIC_FLIPFLOP2, "FLIPFLOP2", 317, 585, 581, 1));
  add(lc::flipFlopRing(&CLOGIC_FLIPFLOP1, "FLIPFLOP1", 207, 585, 581, -1));
  add(lc::delayButton(&CLOGIC_DELAY2, "DELAY2", 305, 497, 470));
  add(lc::delayButton(&CLOGIC_DELAY1, "DELAY1", 195, 497, 470));
  for (int k = 8; k >= 1; --k)
    add(lc::toggle(kSwitch[k - 1], lc::numbered("SWITCH", k), CTRL_HSWITCH, "", kSwitchTop[k - 1], 345, 9, 318));
  // Runs upwards, unlike the loops before it. Width and text are chosen by the same test and
  // belong together: 30 for "LIM 1" on odd inputs, 31 for "DIN 3" on even ones.
  for (int k = 1; k <= 8; ++k)
    add(lc::text(kStrIn[k - 1], lc::numbered("STRIN", k), kStrInTop[k - 1], 46, 15, k % 2 ? 30 : 31,
                 k % 2 ? "LIM 1" : "DIN 3", true));
  add(checkBox(&CLOGIC_LED2, "LED2", "LED 2", 298, 578, 33));
  // The literal is split after \xE8 because a hex escape takes every hex digit that follows, and
  // the "c" of the next part is one.
  add(checkBox(&CLOGIC_LEDBLINK, "LEDBLINK",
               "Aquittement des alarmes LED n\xE8"
               "cessaire",
               16, 511, 196));
  add(checkBox(&CLOGIC_RESALARM, "RESALARM", "Alarm-Reset via Display", 46, 511, 114));
  add(checkBox(&CLOGIC_LED1, "LED1", "LED 1", 186, 578, 33));
  // The drawing order, front (0) to back (71).
  p.zOrder = lc::inOrder(
      {"OUT3",      "OUT1",      "LEDBLINK", "TEXTMSG_36", "TEXTMSG_37", "TEXTMSG_32", "TEXTMSG_33", "RESALARM",
       "LED2",      "LED1",      "DELAY2",   "DELAY1",     "FUNC22",     "SWITCH8",    "SWITCH7",    "SWITCH6",
       "SWITCH5",   "SWITCH4",   "SWITCH3",  "SWITCH2",    "SWITCH1",    "STRTONOFF2", "STRTONOFF1", "STRRESET2",
       "RESET2",    "STRRESET1", "RESET1",   "TEXTMSG_24", "TEXTMSG_23", "TEXTMSG_22", "TEXTMSG_21", "FLIPFLOP2",
       "INV8",      "INV7",      "INV6",     "INV5",       "INV4",       "INV3",       "INV2",       "INV1",
       "FLIPFLOP1", "F8",        "F7",       "F6",         "F5",         "F4",         "F3",         "F2",
       "F1",        "INP8",      "INP7",     "INP6",       "INP5",       "INP4",       "INP3",       "INP2",
       "STRIN8",    "STRIN7",    "STRIN6",   "STRIN5",     "STRIN4",     "STRIN3",     "STRIN2",     "STRIN1",
       "FUNC21",    "FUNC13",    "FUNC14",   "INP1",       "FUNC11",     "FUNC12",     "PICTURE",    "DECORATION"});
  // The order list has to name each of the 72 controls once, giving places 0 to 71. PICTURE and
  // DECORATION come last because they span the area of the other controls and would cover them
  // from further in front.
  return p;
}

} // namespace

// Other page files have a describe of their own. The unnamed namespace makes this a different
// function, so the template gets its own instantiation here and does not mix up the pages.
const PanelSpec &clogicPanel() { return panels::describedOnce<describe>(); }

int BuildCLOGIC(int parent) { return builder::buildPanel(clogicPanel(), parent, panelCallbacks()); }

} // namespace qxm::sorn
