// The logic page's popups of a Sorn device: CLOGICT (the on and off delay of one logic
// output) and CLOGICOUT (the output's inversion, with the texts, output and list entry the
// device has no place for). Reviewed data for the builder engine on the Sorn popup frame;
// texts are Windows-1252.
#include <string>

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/panels/logic_controls.h"
#include "qxm/panels/logic_pictures.h"
#include "qxm/sorn/panels/cconf.h"
#include "qxm/sorn/panels/clogic.h"
#include "qxm/ui/constants.h"

namespace qxm::sorn {

#define QXM_SORN_CLOGICT_DEFINE(n) int CLOGICT_##n = 0;
QXM_SORN_CLOGICT_CONTROLS(QXM_SORN_CLOGICT_DEFINE)
#undef QXM_SORN_CLOGICT_DEFINE
#define QXM_SORN_CLOGICOUT_DEFINE(n) int CLOGICOUT_##n = 0;
QXM_SORN_CLOGICOUT_CONTROLS(QXM_SORN_CLOGICOUT_DEFINE)
#undef QXM_SORN_CLOGICOUT_DEFINE

namespace {

using namespace builder;
namespace lc = panels::logiccontrols;
namespace pictures = panels::logicpictures;

constexpr int kTransparent = 0x1000000;
constexpr int kLabelBlue = 0x99CCCC;

// ---- CLOGICT ----

const CallbackRef kCmT{"cmCLOGICT"};

PanelSpec describeT() {
  PanelSpec p{"CLOGICT", &sornLogicPopupFrame(), "Verz\xF6gerungen", 308, 930, 160, 345, {}, {}, {}, {}};
  p.head = lc::popupHead("CLOGICT");
  p.controls = {
      lc::popupButton(&CLOGICT_OK, "OK", "__OK", 115, 87, kCmT),
      lc::popupButton(&CLOGICT_CANCEL, "CANCEL", "__Cancel", 115, 192, kCmT),
      // 330 wide, not the 336 designed, which ran 3 pixels past the popup's right edge.
      lc::popupFrame(&CLOGICT_DECORATION_19, "DECORATION_19", CTRL_FRAME_DECORATION, 12, 12, 330, 90),
      lc::popupPicture(&CLOGICT_PON2_2, "PON2_2", 36, 224, pictures::kOnRow, &kCmT),
      lc::popupPicture(&CLOGICT_POFF2_2, "POFF2_2", 61, 223, pictures::kOffRow, &kCmT),
      lc::popupText(&CLOGICT_TEXTMSG_16, "TEXTMSG_16", "s", 61, 324, 11, 18, nullptr, 14),
      lc::popupText(&CLOGICT_TEXTMSG_7, "TEXTMSG_7", "s", 37, 324, 11, 18, nullptr, 14),
      lc::popupDelay(&CLOGICT_OLDDELAYOFF, "OLDDELAYOFF", 60, 25, 39, true, kCmT),
      lc::popupDelay(&CLOGICT_OLDDELAYON, "OLDDELAYON", 36, 25, 15, true, kCmT),
      lc::popupDelay(&CLOGICT_DELAYOFF, "DELAYOFF", 60, 255, 39, false, kCmT),
      lc::popupDelay(&CLOGICT_DELAYON, "DELAYON", 36, 255, 15, false, kCmT),
      lc::popupText(&CLOGICT_STRDELOFF, "STRDELOFF", "Abfallverz\xF6gerung", 60, 28, 105, 15, &kCmT, 12),
      lc::popupText(&CLOGICT_STRDELON, "STRDELON", "Ansprechverz\xF6gerung", 36, 28, 126, 15, &kCmT, 12),
      lc::popupIndex(&CLOGICT_LSINDEX, 12, 187, 12, 48),
  };
  p.zOrder = lc::inOrder({"LSINDEX", "CANCEL", "OK", "POFF2_2", "PON2_2", "STRDELOFF", "STRDELON", "TEXTMSG_16",
                          "DELAYOFF", "TEXTMSG_7", "DELAYON", "DECORATION_19", "OLDDELAYOFF", "OLDDELAYON"});
  p.tabOrder = lc::inOrder({"OK", "CANCEL"});
  return p;
}

// ---- CLOGICOUT ----

const CallbackRef kCmOut{"cmCLOGICOUT"};

PanelSpec describeOut() {
  PanelSpec p{"CLOGICOUT", &sornLogicPopupFrame(), "", 105, 770, 308, 368, {}, {}, {}, {}};
  p.head = lc::popupHead("CLOGICOUT");
  p.controls = {
      lc::popupButton(&CLOGICOUT_OK, "OK", "__OK", 278, 112, kCmOut),
      // The page relabels Cancel with its word ("Abbrechen"), which the 65 pixels as designed
      // cut by two in the bold menu font.
      lc::popupButton(&CLOGICOUT_CANCEL, "CANCEL", "__Cancel", 278, 217, kCmOut, 70),
      lc::popupFrame(&CLOGICOUT_DECORATION_52, "DECORATION_52", CTRL_FRAME_DECORATION, 204, 12, 350, 70),
      lc::popupFrame(&CLOGICOUT_DECORATION_20, "DECORATION_20", CTRL_FRAME_DECORATION, 27, 12, 351, 65),
      lc::popupFrame(&CLOGICOUT_DECORATION_19, "DECORATION_19", CTRL_FRAME_DECORATION, 97, 12, 351, 101),
      lc::popupPicture(&CLOGICOUT_PON2, "PON2", 139, 112, pictures::kOnRow, nullptr),
      lc::popupPicture(&CLOGICOUT_POFF2, "POFF2", 164, 112, pictures::kOffRow, nullptr),
      lc::popupEntry(&CLOGICOUT_OFFSTR, "OFFSTR", 163, 142, kCmOut),
      lc::popupEntry(&CLOGICOUT_ONSTR, "ONSTR", 138, 117, kCmOut),
      lc::popupIndex(&CLOGICOUT_LSINDEX, 16, 287, 16, 148),
      lc::popupText(&CLOGICOUT_STRDESCR, "STRDESCR", "Ereignistexte", 109, 23, 76, 15, &kCmOut, 12),
      lc::popupText(&CLOGICOUT_STRTITLE, "STRTITLE", "Logik-Ausg\xE4nge", 5, 18, 94, 15, &kCmOut, 12),
      lc::popupText(&CLOGICOUT_STRDOUT, "STRDOUT", "Ausgang", 33, 20, 52, 15, &kCmOut, 12),
      lc::popupText(&CLOGICOUT_STRLIST, "STRLIST", "Listeneintrag", 223, 24, 76, 15, &kCmOut, 12),
      lc::popupText(&CLOGICOUT_STREVENT, "STREVENT", "Ereignis", 223, 245, 40, 15, &kCmOut, 0),
      lc::popupText(&CLOGICOUT_STRALARM, "STRALARM", "Alarm", 243, 245, 29, 15, &kCmOut, 0),
      lc::popupBox(&CLOGICOUT_ALARM, "ALARM", "", 243, 326, 15, true, 9, kLabelBlue, 242, 344, kCmOut),
      lc::popupBox(&CLOGICOUT_EVENT, "EVENT", "", 223, 326, 15, true, 9, kLabelBlue, 222, 344, kCmOut),
      lc::popupFrame(&CLOGICOUT_DECORATION_51, "DECORATION_51", CTRL_SHAPE_DECORATION, 216, 308, 45, 49),
      lc::popupOutputRing(&CLOGICOUT_DOUT, kCmOut),
      lc::popupBox(&CLOGICOUT_INVOUT, "INVOUT", "invertiert", 68, 137, 13, false, 43, kTransparent, 67, 153, kCmOut),
  };
  p.zOrder = lc::inOrder({"STRTITLE", "INVOUT", "LSINDEX",  "CANCEL",   "OK",      "DOUT",          "DECORATION_51",
                          "ALARM",    "EVENT",  "STRALARM", "STREVENT", "STRLIST", "STRDOUT",       "DECORATION_20",
                          "STRDESCR", "POFF2",  "PON2",     "OFFSTR",   "ONSTR",   "DECORATION_19", "DECORATION_52"});
  p.tabOrder = lc::inOrder({"OK", "CANCEL"});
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

int BuildCLOGICT(int parent) { return builder::buildPanel(clogictPanel(), parent, panelCallbacks()); }
int BuildCLOGICOUT(int parent) { return builder::buildPanel(clogicoutPanel(), parent, panelCallbacks()); }

} // namespace qxm::sorn
