// The logic page's delay and output popups as the builder engine builds them; texts are
// Windows-1252.
#include "qxm/logic_popup_flow/logic_popup_panels.h"

#include "qxm/builder/profiles.h"
#include "qxm/panels/logic_controls.h"
#include "qxm/panels/logic_pictures.h"
#include "qxm/ui/constants.h"

#include <cstddef>

namespace qxm::logic_popup_flow {

namespace {

using namespace builder;
namespace lc = panels::logiccontrols;
namespace pictures = panels::logicpictures;

// One bit above the 24-bit RGB range, so it cannot be mistaken for a colour such as kLabelBlue.
constexpr int kTransparent = 0x1000000;
constexpr int kLabelBlue = 0x99CCCC;

// The controls take these either by reference or by address, where a null pointer means no
// callback. They live at namespace scope, so an address held in a returned description stays
// valid.
const CallbackRef kCmT{"cmCLOGICT"};
const CallbackRef kCmOut{"cmCLOGICOUT"};

// What the variants' popups differ in.
struct Layout {
  // A function rather than a profile, so that the frame is fetched when a description is built and
  // not while the layout table is set up.
  const FrameProfile &(*frame)();
  int unitHeight;  // the "s" after each delay
  int labelHeight; // the texts in the dialog font
  // Widths follow the variant's text height: "Ansprechverzögerung" takes 141 pixels at height 17
  // and 126 at height 15. A changed text needs both columns of the table adjusted.
  int strDelOffWidth, strDelOnWidth;
  int strDescrWidth, strTitleWidth, strDoutWidth, strListWidth;
  int strEventLeft; // the list entry's "Ereignis" and "Alarm"
};

// The initialisers are positional, so a new field in Layout needs its value at the same place in
// both rows. A variant other than Sorn gets the Ostra row.
const Layout &layoutOf(LogicPopupVariant variant) {
  static const Layout ostra{configPopupFrame, 19, 17, 118, 141, 87, 106, 58, 87, 205};
  static const Layout sorn{sornLogicPopupFrame, 18, 15, 105, 126, 76, 94, 52, 76, 245};
  return variant == LogicPopupVariant::Sorn ? sorn : ostra;
}

} // namespace

// The pointers in g go into the controls, so the panel globals they name must outlive the
// description. Only the frame and the text sizes come from the variant; positions are the same for
// both.
PanelSpec delayPopupPanel(LogicPopupVariant variant, const DelayPopupGlobals &g) {
  const Layout &l = layoutOf(variant);
  // The last number is the popup's width. A frame from left 12 that is 330 wide ends at 342 and
  // fits into 345, where 336 would have ended at 348.
  PanelSpec p{"CLOGICT", &l.frame(), "Verz\xF6gerungen", 308, 930, 160, 345, {}, {}, {}, {}};
  p.head = lc::popupHead("CLOGICT");
  p.controls = {
      lc::popupButton(g.ok, "OK", "__OK", 115, 87, kCmT),
      lc::popupButton(g.cancel, "CANCEL", "__Cancel", 115, 192, kCmT),
      // 330 wide, not the 336 designed, which ran 3 pixels past the popup's right edge.
      lc::popupFrame(g.decoration19, "DECORATION_19", CTRL_FRAME_DECORATION, 12, 12, 330, 90),
      lc::popupPicture(g.pOn, "PON2_2", 36, 224, pictures::kOnRow, &kCmT),
      lc::popupPicture(g.pOff, "POFF2_2", 61, 223, pictures::kOffRow, &kCmT),
      lc::popupText(g.textMsg16, "TEXTMSG_16", "s", 61, 324, 11, l.unitHeight, nullptr, 14),
      lc::popupText(g.textMsg7, "TEXTMSG_7", "s", 37, 324, 11, l.unitHeight, nullptr, 14),
      lc::popupDelay(g.oldDelayOff, "OLDDELAYOFF", 60, 25, 39, true, kCmT),
      lc::popupDelay(g.oldDelayOn, "OLDDELAYON", 36, 25, 15, true, kCmT),
      lc::popupDelay(g.delayOff, "DELAYOFF", 60, 255, 39, false, kCmT),
      lc::popupDelay(g.delayOn, "DELAYON", 36, 255, 15, false, kCmT),
      lc::popupText(g.strDelOff, "STRDELOFF", "Abfallverz\xF6gerung", 60, 28, l.strDelOffWidth, l.labelHeight, &kCmT,
                    12),
      lc::popupText(g.strDelOn, "STRDELON", "Ansprechverz\xF6gerung", 36, 28, l.strDelOnWidth, l.labelHeight, &kCmT,
                    12),
      lc::popupIndex(g.lsIndex, 12, 187, 12, 48),
  };
  // These names must match the ones given to the controls above, and each of the 14 controls
  // appears once. A control added above needs its place here as well.
  p.zOrder = lc::inOrder({"LSINDEX", "CANCEL", "OK", "POFF2_2", "PON2_2", "STRDELOFF", "STRDELON", "TEXTMSG_16",
                          "DELAYOFF", "TEXTMSG_7", "DELAYON", "DECORATION_19", "OLDDELAYOFF", "OLDDELAYON"});
  // Only the buttons are listed; the delay fields have no entry in the tab order.
  p.tabOrder = lc::inOrder({"OK", "CANCEL"});
  return p;
}

// Works like delayPopupPanel, but the title stays empty here and the stacking order also depends
// on the variant, so the order is finished in steps after the controls.
PanelSpec outputPopupPanel(LogicPopupVariant variant, const OutputPopupGlobals &g) {
  const Layout &l = layoutOf(variant);
  PanelSpec p{"CLOGICOUT", &l.frame(), "", 105, 770, 308, 368, {}, {}, {}, {}};
  p.head = lc::popupHead("CLOGICOUT");
  // The event and alarm texts do not use this height: they are 15 high in both variants, and only
  // their left edge moves, from 205 to 245 in the Sorn popup. There the 40 wide event text ends at
  // 285, still left of the small frame at 308.
  const int h = l.labelHeight;
  p.controls = {
      lc::popupButton(g.ok, "OK", "__OK", 278, 112, kCmOut),
      // The page relabels Cancel with its word ("Abbrechen"), which the 65 pixels as designed
      // cut by two in the bold menu font.
      lc::popupButton(g.cancel, "CANCEL", "__Cancel", 278, 217, kCmOut, 70),
      lc::popupFrame(g.decoration52, "DECORATION_52", CTRL_FRAME_DECORATION, 204, 12, 350, 70),
      lc::popupFrame(g.decoration20, "DECORATION_20", CTRL_FRAME_DECORATION, 27, 12, 351, 65),
      lc::popupFrame(g.decoration19, "DECORATION_19", CTRL_FRAME_DECORATION, 97, 12, 351, 101),
      lc::popupPicture(g.pOn, "PON2", 139, 112, pictures::kOnRow, nullptr),
      lc::popupPicture(g.pOff, "POFF2", 164, 112, pictures::kOffRow, nullptr),
      lc::popupEntry(g.offStr, "OFFSTR", 163, 142, kCmOut),
      lc::popupEntry(g.onStr, "ONSTR", 138, 117, kCmOut),
      lc::popupIndex(g.lsIndex, 16, 287, 16, 148),
      lc::popupText(g.strDescr, "STRDESCR", "Ereignistexte", 109, 23, l.strDescrWidth, h, &kCmOut, 12),
      lc::popupText(g.strTitle, "STRTITLE", "Logik-Ausg\xE4nge", 5, 18, l.strTitleWidth, h, &kCmOut, 12),
      lc::popupText(g.strDout, "STRDOUT", "Ausgang", 33, 20, l.strDoutWidth, h, &kCmOut, 12),
      lc::popupText(g.strList, "STRLIST", "Listeneintrag", 223, 24, l.strListWidth, h, &kCmOut, 12),
      lc::popupText(g.strEvent, "STREVENT", "Ereignis", 223, l.strEventLeft, 40, 15, &kCmOut, 0),
      lc::popupText(g.strAlarm, "STRALARM", "Alarm", 243, l.strEventLeft, 29, 15, &kCmOut, 0),
      lc::popupBox(g.alarm, "ALARM", "", 243, 326, 15, true, 9, kLabelBlue, 242, 344, kCmOut),
      lc::popupBox(g.event, "EVENT", "", 223, 326, 15, true, 9, kLabelBlue, 222, 344, kCmOut),
      lc::popupFrame(g.decoration51, "DECORATION_51", CTRL_SHAPE_DECORATION, 216, 308, 45, 49),
      lc::popupOutputRing(g.dout, kCmOut),
      lc::popupBox(g.invOut, "INVOUT", "invertiert", 68, 137, 13, false, 43, kTransparent, 67, 153, kCmOut),
  };
  // DECORATION_52 is left out of this list on purpose, as its place differs by variant. The other
  // 20 controls are listed once each, and their order from the end matters to the step below.
  p.zOrder = lc::inOrder({"STRTITLE", "INVOUT", "LSINDEX",  "CANCEL",   "OK",      "DOUT",         "DECORATION_51",
                          "ALARM",    "EVENT",  "STRALARM", "STREVENT", "STRLIST", "STRDOUT",      "DECORATION_20",
                          "STRDESCR", "POFF2",  "PON2",     "OFFSTR",   "ONSTR",   "DECORATION_19"});
  // The lower frame's place in the order: before the on text in the Ostra popup, last in the Sorn one.
  const auto lowerFrame = variant == LogicPopupVariant::Sorn ? p.zOrder.end() : p.zOrder.end() - 2;
  // The iterator was taken from the 20 entries and is used up by this insert. For Ostra, end() - 2
  // is ONSTR at index 18, so the frame becomes 18, ONSTR 19 and DECORATION_19 20; for Sorn the
  // frame itself becomes 20.
  p.zOrder.insert(lowerFrame, Place{"DECORATION_52", 0});
  // The inserted entry carries a placeholder 0 and the entries behind it have moved by one, so
  // every value is set again from its index, 0 to 20. Without this, the frame would keep the value
  // 0 wherever it was inserted.
  for (std::size_t i = 0; i < p.zOrder.size(); ++i)
    p.zOrder[i].value = static_cast<int>(i);
  p.tabOrder = lc::inOrder({"OK", "CANCEL"});
  return p;
}

} // namespace qxm::logic_popup_flow
