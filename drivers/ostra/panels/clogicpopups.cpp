// The logic page's popups: CLOGICT (on and off delay of one logic output) and CLOGICOUT (the
// output's digital output, texts and logger entry). Reviewed data for the builder engine;
// texts are Windows-1252.
#include <climits>
#include <limits>

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/panels/logic_controls.h"
#include "qxm/ostra/panels/cconf.h"
#include "qxm/ostra/panels/clogic.h"
#include "qxm/ostra/panels/vfloat.h"
#include "qxm/panels/logic_pictures.h"
#include "qxm/ui/constants.h"

#define QXM_CLOGICT_DEFINE(n) int CLOGICT_##n = 0;
QXM_CLOGICT_CONTROLS(QXM_CLOGICT_DEFINE)
#undef QXM_CLOGICT_DEFINE
#define QXM_CLOGICOUT_DEFINE(n) int CLOGICOUT_##n = 0;
QXM_CLOGICOUT_CONTROLS(QXM_CLOGICOUT_DEFINE)
#undef QXM_CLOGICOUT_DEFINE

namespace qxm::ostra {
using namespace qxm::panels;
namespace {

using namespace builder;

constexpr int kTransparent = 0x1000000;
constexpr int kLabelBlue = 0x99CCCC;

using logiccontrols::popupHead;

ControlSpec button(int *global, const char *name, const char *label, int top, int left, const CallbackRef &cm,
                   int width = 65) {
  return logiccontrols::popupButton(global, name, label, top, left, cm, width);
}
ControlSpec frame(int *global, const char *name, int style, int top, int left, int width, int height) {
  return logiccontrols::popupFrame(global, name, style, top, left, width, height);
}
ControlSpec picture(int *global, const char *name, int top, int left, const char *image, const CallbackRef *cm) {
  return logiccontrols::popupPicture(global, name, top, left, image, cm);
}
ControlSpec text(int *global, const char *name, const char *value, int top, int left, int width, int height,
                 const CallbackRef *cm, int size) {
  return logiccontrols::popupText(global, name, value, top, left, width, height, cm, size);
}
ControlSpec index(int *global, int top, int left, int labelTop, int labelLeft) {
  return logiccontrols::popupIndex(global, top, left, labelTop, labelLeft);
}

// ---- CLOGICT ----

const CallbackRef kCmT{"cmCLOGICT"};

ControlSpec delay(int *global, const char *name, int top, int left, int labelTop, bool hidden) {
  return logiccontrols::popupDelay(global, name, top, left, labelTop, hidden, kCmT);
}

PanelSpec describeT() {
  PanelSpec p{"CLOGICT", &configPopupFrame(), "Verz\xF6gerungen", 308, 930, 160, 345, {}, {}, {}, {}};
  p.head = popupHead("CLOGICT");
  p.controls = {
      button(&CLOGICT_OK, "OK", "__OK", 115, 87, kCmT),
      button(&CLOGICT_CANCEL, "CANCEL", "__Cancel", 115, 192, kCmT),
      // 330 wide, not the 336 designed, which ran 3 pixels past the popup's right edge.
      frame(&CLOGICT_DECORATION_19, "DECORATION_19", CTRL_FRAME_DECORATION, 12, 12, 330, 90),
      picture(&CLOGICT_PON2_2, "PON2_2", 36, 224, logicpictures::kOnRow, &kCmT),
      picture(&CLOGICT_POFF2_2, "POFF2_2", 61, 223, logicpictures::kOffRow, &kCmT),
      text(&CLOGICT_TEXTMSG_16, "TEXTMSG_16", "s", 61, 324, 11, 19, nullptr, 14),
      text(&CLOGICT_TEXTMSG_7, "TEXTMSG_7", "s", 37, 324, 11, 19, nullptr, 14),
      delay(&CLOGICT_OLDDELAYOFF, "OLDDELAYOFF", 60, 25, 39, true),
      delay(&CLOGICT_OLDDELAYON, "OLDDELAYON", 36, 25, 15, true),
      delay(&CLOGICT_DELAYOFF, "DELAYOFF", 60, 255, 39, false),
      delay(&CLOGICT_DELAYON, "DELAYON", 36, 255, 15, false),
      text(&CLOGICT_STRDELOFF, "STRDELOFF", "Abfallverz\xF6gerung", 60, 28, 118, 17, &kCmT, 12),
      text(&CLOGICT_STRDELON, "STRDELON", "Ansprechverz\xF6gerung", 36, 28, 141, 17, &kCmT, 12),
      index(&CLOGICT_LSINDEX, 12, 187, 12, 48),
  };
  p.zOrder = inOrder({"LSINDEX", "CANCEL", "OK", "POFF2_2", "PON2_2", "STRDELOFF", "STRDELON", "TEXTMSG_16", "DELAYOFF",
                      "TEXTMSG_7", "DELAYON", "DECORATION_19", "OLDDELAYOFF", "OLDDELAYON"});
  p.tabOrder = inOrder({"OK", "CANCEL"});
  return p;
}

// ---- CLOGICOUT ----

const CallbackRef kCmOut{"cmCLOGICOUT"};

ControlSpec entry(int *global, const char *name, int top, int labelTop) {
  return logiccontrols::popupEntry(global, name, top, labelTop, kCmOut);
}

ControlSpec box(int *global, const char *name, const char *label, int top, int left, int size, bool dimmed,
                int labelWidth, int labelBg, int labelTop, int labelLeft) {
  return logiccontrols::popupBox(global, name, label, top, left, size, dimmed, labelWidth, labelBg, labelTop, labelLeft,
                                 kCmOut);
}

PanelSpec describeOut() {
  PanelSpec p{"CLOGICOUT", &configPopupFrame(), "", 105, 770, 308, 368, {}, {}, {}, {}};
  p.head = popupHead("CLOGICOUT");
  p.controls = {
      button(&CLOGICOUT_OK, "OK", "__OK", 278, 112, kCmOut),
      // The page relabels Cancel with its word ("Abbrechen"), which the 65 pixels as designed
      // cut by two in the bold menu font.
      button(&CLOGICOUT_CANCEL, "CANCEL", "__Cancel", 278, 217, kCmOut, 70),
      frame(&CLOGICOUT_DECORATION_52, "DECORATION_52", CTRL_FRAME_DECORATION, 204, 12, 350, 70),
      frame(&CLOGICOUT_DECORATION_20, "DECORATION_20", CTRL_FRAME_DECORATION, 27, 12, 351, 65),
      frame(&CLOGICOUT_DECORATION_19, "DECORATION_19", CTRL_FRAME_DECORATION, 97, 12, 351, 101),
      picture(&CLOGICOUT_PON2, "PON2", 139, 112, logicpictures::kOnRow, nullptr),
      picture(&CLOGICOUT_POFF2, "POFF2", 164, 112, logicpictures::kOffRow, nullptr),
      entry(&CLOGICOUT_OFFSTR, "OFFSTR", 163, 142),
      entry(&CLOGICOUT_ONSTR, "ONSTR", 138, 117),
      index(&CLOGICOUT_LSINDEX, 16, 287, 16, 148),
      text(&CLOGICOUT_STRDESCR, "STRDESCR", "Ereignistexte", 109, 23, 87, 17, &kCmOut, 12),
      text(&CLOGICOUT_STRTITLE, "STRTITLE", "Logik-Ausg\xE4nge", 5, 18, 106, 17, &kCmOut, 12),
      text(&CLOGICOUT_STRDOUT, "STRDOUT", "Ausgang", 33, 20, 58, 17, &kCmOut, 12),
      text(&CLOGICOUT_STRLIST, "STRLIST", "Listeneintrag", 223, 24, 87, 17, &kCmOut, 12),
      text(&CLOGICOUT_STREVENT, "STREVENT", "Ereignis", 223, 205, 40, 15, &kCmOut, 0),
      text(&CLOGICOUT_STRALARM, "STRALARM", "Alarm", 243, 205, 29, 15, &kCmOut, 0),
      box(&CLOGICOUT_ALARM, "ALARM", "", 243, 326, 15, true, 9, kLabelBlue, 242, 344),
      box(&CLOGICOUT_EVENT, "EVENT", "", 223, 326, 15, true, 9, kLabelBlue, 222, 344),
      frame(&CLOGICOUT_DECORATION_51, "DECORATION_51", CTRL_SHAPE_DECORATION, 216, 308, 45, 49),
      logiccontrols::popupOutputRing(&CLOGICOUT_DOUT, kCmOut),
      box(&CLOGICOUT_INVOUT, "INVOUT", "invertiert", 68, 137, 13, false, 43, kTransparent, 67, 153),
  };
  p.zOrder = inOrder({"STRTITLE",      "INVOUT",        "LSINDEX",      "CANCEL",   "OK",       "DOUT",
                      "DECORATION_51", "ALARM",         "EVENT",        "STRALARM", "STREVENT", "STRLIST",
                      "STRDOUT",       "DECORATION_20", "STRDESCR",     "POFF2",    "PON2",     "OFFSTR",
                      "DECORATION_52", "ONSTR",         "DECORATION_19"});
  p.tabOrder = inOrder({"OK", "CANCEL"});
  return p;
}

} // namespace

const PanelSpec &clogictPanel() {
  static const PanelSpec p = describeT();
  return p;
}

const PanelSpec &clogicoutPanel() {
  static const PanelSpec p = describeOut();
  return p;
}

} // namespace qxm::ostra

int BuildCLOGICT(int parent) {
  return qxm::builder::buildPanel(qxm::ostra::clogictPanel(), parent, qxm::ostra::panelCallbacks());
}

int BuildCLOGICOUT(int parent) {
  return qxm::builder::buildPanel(qxm::ostra::clogicoutPanel(), parent, qxm::ostra::panelCallbacks());
}
