// The TFT page popup CDSPPAGE: name, type and activated flag of one display page, its four
// quantity rows or the picture of a fixed page. Reviewed data for the builder engine; texts
// are Windows-1252.
#include "qxm/ostra/panels/cdsppage.h"

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/ostra/panels/cconf.h"
#include "qxm/ostra/panels/ctftpages.h"
#include "qxm/ostra/panels/vfloat.h"
#include "qxm/ui/constants.h"
#include "makers.h"
#include "qxm/panels/visu_frame.h"

// Describes the popup as data: describe() lists the controls with their places and start values,
// the stacking order and the tab order, while small helpers fill in what repeats between buttons,
// captions, row numbers and row names. cdsppagePanel() hands out that description and
// BuildCDSPPAGE() passes it to the builder with the parent. No input is handled here; controls
// only carry the name of their callback. The stacking and tab lists refer to controls by name, so
// a renamed control has to be changed there too.
#define QXM_OSTRA_PANEL CDSPPAGE
#include "qxm/ostra/panels/control_globals.inc"

namespace qxm::ostra {
namespace {

using namespace builder;
using namespace makers::colours;
// The callback is given as a string, so the compiler does not notice a misspelt name.
const CallbackRef kCm{"cmCDSPPAGE"};

// Supplies the two leading arguments of a control, the address of its global and its name: G(OK)
// becomes &CDSPPAGE_OK, "OK". One spelling feeds both, so they cannot drift apart.
#define G(n) &CDSPPAGE_##n, #n

// Takes width before height, while plainButton() wants height before width, so the call swaps
// them: OK is 65 wide and 26 high. menuFont gives OK and CANCEL the bold menu font; the row
// buttons keep a default Look.
ControlSpec button(int *global, const char *name, const char *label, int top, int left, int width, int height,
                   int colour, bool menuFont) {
  return makers::control(
      CTRL_SQUARE_COMMAND_BUTTON, global, name, label, top, left,
      makers::plainButton(kCm, colour, height, width,
                          menuFont ? makers::Look{.labelFont = "NIMenu", .labelBold = 1} : makers::Look{}));
}

// The text goes in as the control's value; its label stays empty.
ControlSpec caption(int *global, const char *name, const char *text, int top, int left, int width, int height) {
  return makers::control(CTRL_TEXT_MSG, global, name, "", top, left,
                         makers::shownText(kCm, {.textFont = "NIApp",
                                                 .textPointSize = 12,
                                                 .textBold = 1,
                                                 .value = text,
                                                 .makeDefault = 1,
                                                 .height = height,
                                                 .width = width,
                                                 .sizeToText = 1}));
}

// Row numbers share the left edge 163 and, unlike the captions, get an empty callback reference.
ControlSpec number(int *global, const char *name, const char *text, int top) {
  return makers::control(
      CTRL_TEXT_MSG, global, name, "", top, 163,
      makers::shownText({}, {.value = text, .makeDefault = 1, .height = 15, .width = 9, .sizeToText = 1}));
}

// An indicator, so the user cannot type into it. It runs from 177 to 462 and so ends just before
// the row buttons at 469.
ControlSpec rowName(int *global, const char *name, int top) {
  return makers::control(CTRL_STRING, global, name, "", top, 177,
                         {.callback = kCm,
                          .mode = VAL_INDICATOR,
                          .textBackground = VAL_TRANSPARENT,
                          .value = "...",
                          .makeDefault = 1,
                          .frameColour = kFace,
                          .width = 285});
}

PanelSpec describe() {
  // The numbers are top, left, height and width. DECORATION_19 starts at 12 and is 526 wide, so it
  // ends at 538, inside the 545 of the panel.
  PanelSpec p{"CDSPPAGE", &configPopupFrame(), "TFT Pages", 135, 517, 392, 545, {}, {}, {}, {}};
  p.head = {{ATTR_CONSTANT_NAME, "CDSPPAGE"},
            {ATTR_BACKCOLOR, kFace},
            {ATTR_FRAME_COLOR, kFace, When::Child},
            {ATTR_SCROLL_BAR_COLOR, kFace, When::Child},
            {ATTR_TITLE_BACKCOLOR, kFace, When::Child}};
  // The rows repeat every 40 pixels: buttons at 157, 197, 237 and 277, each name two pixels lower.
  // The values of MODE count from 1, so they are not list indexes; those of PICTURERING count from
  // 0 and match the index into kTftPictures.
  p.controls = {
      button(G(OK), "__OK", 357, 212, 65, 26, 0xCCFFCC, true),
      button(G(CANCEL), "__Cancel", 357, 317, 65, 26, 0xCCFFCC, true),
      {G(DECORATION_19),
       CTRL_BOX_DECORATION,
       "",
       12,
       12,
       {{ATTR_FRAME_COLOR, kFace}, {ATTR_HEIGHT, 334}, {ATTR_WIDTH, 526}}},
      caption(G(STRCONTENT), "Seiteninhalt", 126, 41, 70, 17),
      caption(G(STRACTIVE), "aktiviert", 86, 41, 49, 17),
      caption(G(STRNAME), "Name der Seite", 24, 37, 90, 17),
      caption(G(STRMODE), "Typ der Seite", 54, 37, 77, 17),
      makers::control(CTRL_RING, G(MODE), "", 55, 230, makers::valueField(kCm, VAL_UNSIGNED_SHORT_INTEGER, true, 291),
                      {{"Standard Seite", 1},
                       {"Oberschwingungen", 2},
                       {"Trend", 3},
                       {"Zeigerdiagramm", 4},
                       {"Leistungsdreieck", 5},
                       {"Alarme", 6},
                       {"Minimaler Leistungsfaktor", 7},
                       {"Loggerstatus", 8}}),
      makers::control(CTRL_CHECK_BOX, G(ENABLED), "", 87, 505, makers::checkBox(kCm)),
      {G(TAG),
       CTRL_TEXT_BOX,
       "",
       22,
       229,
       {{ATTR_CALLBACK_FUNCTION_POINTER, kCm},
        {ATTR_CTRL_MODE, VAL_HOT},
        {ATTR_FRAME_COLOR, kFace},
        {ATTR_TEXT_BGCOLOR, 0xFFFFCC},
        {ATTR_DFLT_VALUE, ""},
        {OP_DEFAULT, 1},
        {ATTR_HEIGHT, 21},
        {ATTR_WIDTH, 291}}},
      {G(DECORATION_4),
       CTRL_FRAME_DECORATION,
       "",
       148,
       35,
       {{ATTR_FRAME_COLOR, kFace}, {ATTR_HEIGHT, 190}, {ATTR_WIDTH, 488}}},
      button(G(LINE4), "...", 277, 469, 40, 23, kFace, false),
      button(G(LINE3), "...", 237, 469, 40, 23, kFace, false),
      button(G(LINE2), "...", 197, 469, 40, 23, kFace, false),
      button(G(LINE1), "...", 157, 469, 40, 23, kFace, false),
      number(G(TXT1), "1", 162),
      number(G(TXT3), "3", 242),
      number(G(TXT2), "2", 202),
      number(G(TXT4), "4", 281),
      rowName(G(STRLINE4), 279),
      rowName(G(STRLINE3), 239),
      rowName(G(STRLINE2), 199),
      rowName(G(STRLINE1), 159),
      {G(PICTURERING),
       CTRL_PICTURE_RING_FLIP,
       "",
       188,
       49,
       {{ATTR_DATA_TYPE, VAL_INTEGER},
        {ATTR_FRAME_COLOR, 0xF0F0F0},
        {ATTR_CTRL_MODE, VAL_HOT},
        {ATTR_HEIGHT, 142},
        {ATTR_WIDTH, 150}},
       {{"", 0, kTftPictures[0]}, {"", 1, kTftPictures[1]}, {"", 2, kTftPictures[2]}, {"", 3, kTftPictures[3]}}},
  };
  // Front to back, with all 24 controls named. PICTURERING spans 49 to 199 across and so overlaps
  // the number and name columns; it stands behind them. DECORATION_19 comes last because it lies
  // under the whole content area and would cover it from further forward.
  p.zOrder = inOrder({"STRLINE4",     "STRLINE3",   "STRLINE2", "STRLINE1", "TXT4",        "TXT3",
                      "TXT2",         "TXT1",       "LINE4",    "LINE3",    "LINE2",       "LINE1",
                      "DECORATION_4", "STRCONTENT", "STRNAME",  "TAG",      "ENABLED",     "STRACTIVE",
                      "MODE",         "STRMODE",    "CANCEL",   "OK",       "PICTURERING", "DECORATION_19"});
  p.tabOrder = {{"OK", 0}, {"CANCEL", 1}};
  return p;
}
#undef G

} // namespace

// describe() returns by value, so the reference given out needs storage that outlives the call;
// describedOnce provides it.
const PanelSpec &cdsppagePanel() { return panels::describedOnce<describe>(); }

} // namespace qxm::ostra

int BuildCDSPPAGE(int parent) { return qxm::ostra::makers::build(qxm::ostra::cdsppagePanel(), parent); }
