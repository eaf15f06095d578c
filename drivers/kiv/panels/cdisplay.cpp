// The display page CDISPLAY: the general settings of one display (language, time offset,
// refresh, automatic scaling, brightness, contrast) and its custom display: the window being
// edited with its type and content, the preferred window and the rotation with their times,
// and the user page being edited with its letter size and six lines. One instance per fitted
// display; the hidden DISPLAYTYPE tells them apart. Builder data; texts are Windows-1252.
#include "qxm/kiv/panels/cdisplay.h"

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/kiv/panels/panels.h"
#include "makers.h"
#include "qxm/ui/constants.h"

#include <qxm/core/words.h>

#include <iterator>

// Builds the description of the CDISPLAY page as plain data and creates nothing on screen itself.
// Small helpers turn a name, a text and a position into ControlSpec values; describe() strings
// them together, then derives the stacking order from the finished list. The specs and the
// language table at the end both hold addresses of the id globals defined here, not their values,
// so they refer to the same controls whatever the ids become. Positions are absolute pixels, top
// before left, so moving a frame does not move what stands on it.
#define QXM_KIV_GLOBAL(n) int CDISPLAY_##n = 0;
// Expands to one int per name in the page's control list. A spec that takes the address of a name
// not in that list does not compile, so a new control starts there. The prefix keeps the globals
// of different pages apart: CETHER has a DECORATION_29 too.
QXM_KIV_CDISPLAY_CONTROLS(QXM_KIV_GLOBAL)
#undef QXM_KIV_GLOBAL

static_assert(CDISPLAY_ID_END_ - 2 == 56);

namespace qxm::kiv {

namespace {

using namespace builder;

using makers::kFace;
using makers::kWhite;
// Fill of the two index fields, WINDOWINDEX and USERPAGEINDEX, which choose what is being edited;
// the other numeric fields stay white. It is an alias, so a change of the shared button colour
// shows here as well.
constexpr int kGreen = makers::kButton;
// The callback is carried by name, not as a function pointer, so the compiler does not notice a
// misspelling.
const CallbackRef kCm{"cmCDISPLAY"};

namespace pc = makers;

// The flag only chooses between the two looks; kCm is handed over either way. The language caption
// and the unit texts "h" and "s" pass false, the other captions use the default.
ControlSpec caption(int *global, const char *name, const char *text, int top, int left, bool callback = true) {
  return pc::text(kCm, global, name, text, top, left, callback ? pc::Look::Caption : pc::Look::Label);
}

// Filled by position in describe(), and four neighbouring members are doubles, so swapping two of
// them still compiles. The order is type, min, max, step, default, precision, arrows: utc runs
// from -12.0 to 12.0 in steps of 0.5, starts at 0.0 and shows one decimal.
struct Range {
  int type;
  // Doubles serve both data types, since the whole numbers used here are held exactly. Keep the
  // default inside min and max, as all the ranges below do.
  double min, max, step, dflt;
  // Decimals shown. It must suit the step: with 0 decimals a step of 0.1 from 1.0 to 1.1 would not
  // be visible.
  int precision;
  // Set for the two float ranges only. The index fields are flanked by their own step buttons
  // instead.
  bool arrows;
};

// Copies the range member by member into the options of the shared maker. The names after the dots
// must stay in the order in which that options type declares them, or the initialiser is rejected.
ControlSpec numeric(int *global, const char *name, int top, int left, int width, Range r, int background = kWhite) {
  return pc::numeric(kCm, global, name, "", top, left, width,
                     {.type = r.type,
                      .min = r.min,
                      .max = r.max,
                      .step = r.step,
                      .initial = r.dflt,
                      .precision = r.precision,
                      .ground = background,
                      .arrows = r.arrows});
}

// Written out in full, with one fixed scale, so brightness and contrast behave alike: whole
// numbers from 0 to 10, starting in the middle at 5. At left 580 the 150 px end at 730, inside the
// surrounding frame, which ends at 10 + 748 = 758.
ControlSpec slide(int *global, const char *name, int top, int left) {
  return {global,
          name,
          CTRL_NUMERIC_HSLIDE,
          "",
          top,
          left,
          {{ATTR_CALLBACK_FUNCTION_POINTER, kCm},
           {ATTR_DATA_TYPE, VAL_INTEGER},
           {ATTR_FRAME_COLOR, kFace},
           {ATTR_CTRL_MODE, VAL_HOT},
           {ATTR_MAX_VALUE, 10},
           {ATTR_MIN_VALUE, 0},
           {ATTR_INCR_VALUE, 1},
           {ATTR_PRECISION, 0},
           {ATTR_DFLT_VALUE, 5},
           {OP_DEFAULT, 1},
           {ATTR_WIDTH, 150},
           {ATTR_HEIGHT, 10}}};
}

// The index is a position in items, not an item value: LETTERSIZE passes 1 and so starts with
// "klein", whose value is 38. The items come by value, so the shared tables are copied for each
// ring and stay unchanged.
ControlSpec ring(int *global, const char *name, const char *label, int top, int left, int width,
                 std::vector<ListItem> items, int index) {
  ControlSpec c = pc::ring(kCm, global, name, top, left, width, std::move(items), index, true);
  // An empty text means no label, which is how the rings with a separate caption are made. The
  // first character is read without a check, so label must not be null.
  if (*label) {
    c.label = label;
    // The label gets absolute coordinates derived from the ring: ZEILE1 at top 334, left 484 has
    // its "1: " at 336, 462. That is still right of the frame edge at 452; a ring placed further
    // left would push its label over it.
    c = pc::with(std::move(c), {{ATTR_LABEL_FONT, "NIDialogMetaFont"},
                                {ATTR_LABEL_POINT_SIZE, 11},
                                {ATTR_LABEL_TOP, top + 2},
                                {ATTR_LABEL_LEFT, left - 22},
                                {ATTR_LABEL_VISIBLE, 1}});
  }
  return c;
}

// Has no label of its own; the text is a separate caption. Callers place the box 2 px lower than
// that caption, for example 158 against 156 for AUTOSCALLE.
ControlSpec check(int *global, const char *name, int top, int left) {
  return pc::check(kCm, global, name, "", top, left, {.size = 13});
}

// The fixed width of 20 fits the spacing of the index rows: PREVWIN covers 30 to 50, the field 52
// to 92, and NEXTWIN starts at 94. A wider button would overlap the field.
ControlSpec stepButton(int *global, const char *name, const char *label, int top, int left) {
  return pc::button(kCm, global, name, label, top, left, 20, 20);
}

// The number beside each text is the item's value and has gaps, so it cannot stand in for the
// position. The language table addresses items by position: 1, 2, 3, 5 and 7 are listed there,
// while positions 4 and 6 are types 35 and 38. Inserting an item in the middle would therefore put
// translated texts on the wrong types. In these texts a hex escape swallows every hex digit after
// it, so a letter from a to f directly behind one needs a split literal.
const std::vector<ListItem> kWindowTypes = {{"--------------------", 255},
                                            {"Z\xE4hler", 28},
                                            {"I/O's", 29},
                                            {"Mittelwerte", 30},
                                            {"Netzgr\xF6ssen (gross)", 35},
                                            {"Extremwerte", 36},
                                            {"Netzgr\xF6ssen klein", 38},
                                            {"Netzgr\xF6ssen einstellbar", 39}};
// The values skip 2: the third item, at position 2, has the value 3. Code that handles a chosen
// content has to work with the value. The first item and kFirst in lineItems name the same six
// quantities in the same order and must be changed together.
const std::vector<ListItem> kContents = {{"U1N,  U2N,   U, I1,   I2,   IN", 0},
                                         {"P,   P1,   P2, Q,   Q1,   Q2", 1},
                                         {"S,   S1,   S2, PF,  PF1,  PF2", 3},
                                         {"U1N,  U2N,   U    max.", 4},
                                         {"U1N,  U2N,   U    min.", 5}};

std::vector<ListItem> lineItems(int line) {
  static const char *const kFirst[6] = {"U1N", "U2N", "U", "I1", "I2", "IN"};
  std::vector<ListItem> items{{kFirst[line], 0}};
  // Leaves out the first shared item, since the single quantity of this line has taken its place
  // and its value 0. The table must already be filled, because begin() + 1 is invalid on an empty
  // vector; describe() must therefore not run before this file's static initialisation.
  items.insert(items.end(), kContents.begin() + 1, kContents.end());
  return items;
}

// Builds a fresh description on each call. The stacking loop at the end reads the finished control
// list, so a control has to be in that list before the loop runs.
PanelSpec describe() {
  PanelSpec p{"CDISPLAY", &kivPictureFrame(), "Grafik-Display", 91, 110, 509, 768, {}, {}, {}, {}};
  // Static because the spec keeps only a pointer to it; a plain local would be gone when
  // describe() returns.
  static const Centring centred = Centring::Both;
  p.centring = &centred;
  p.head = {{ATTR_CONSTANT_NAME, "CDISPLAY"},
            {ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{"cmEasyTabCallb"}},
            {ATTR_DIMMED, 0},
            {ATTR_BACKCOLOR, kFace},
            {ATTR_FRAME_COLOR, kFace},
            {ATTR_SCROLL_BAR_COLOR, kFace, When::Child},
            {ATTR_TITLEBAR_VISIBLE, 0, When::Child},
            {ATTR_MIN_HEIGHT_FOR_SCALING, 0},
            {ATTR_MIN_WIDTH_FOR_SCALING, 0}};
  // Hours, as the "h" beside the field says. One step is half an hour, which offsets such as 5.5
  // need.
  const Range utc{VAL_FLOAT, -12.0, 12.0, 0.5, 0.0, 1, true};
  // Seconds. Zero is inside the range, so whatever uses the rate has to cope with it. Tenths are
  // not exact in binary, so compare values read back with a tolerance.
  const Range rate{VAL_FLOAT, 0.0, 6.0, 0.1, 1.0, 1, true};
  // Shared by the window index and the user page index. Both count from 1, so an array of 32
  // entries is reached with the value minus 1.
  const Range index{VAL_INTEGER, 1, 32, 1, 1, 0, false};
  const Range pref{VAL_INTEGER, 1, 20, 1, 2, 0, false};
  // Easily confused with the next range, since both fields are captioned "Verweilzeit": this one
  // belongs to the preferred window and runs from 10 to 255 s, starting at 30. The one for the
  // rotation runs from 2 to 10 s and starts at 4.
  const Range back{VAL_INTEGER, 10, 255, 1, 30, 0, false};
  const Range remain{VAL_INTEGER, 2, 10, 1, 4, 0, false};
  // The order is meaningful: a later control lies in front of an earlier one. Frames therefore
  // come before the controls placed on them, and the large background box comes first.
  p.controls = {
      {&CDISPLAY_DECORATION_5,
       "DECORATION_5",
       CTRL_BOX_DECORATION,
       "",
       3,
       3,
       {{ATTR_FRAME_COLOR, kFace}, {ATTR_WIDTH, 762}, {ATTR_HEIGHT, 484}}},
      pc::frame(&CDISPLAY_DECORATION_29, "DECORATION_29", 32, 10, 748, 156),
      pc::frame(&CDISPLAY_DECORATION_33, "DECORATION_33", 213, 10, 748, 270),
      pc::frame(&CDISPLAY_DECORATION_2, "DECORATION_2", 362, 22, 405, 92),
      pc::frame(&CDISPLAY_DECORATION_31, "DECORATION_31", 242, 452, 295, 230),
      // general settings
      caption(&CDISPLAY_STRDISPLAY, "STRDISPLAY", "Einstellungen", 38, 18),
      caption(&CDISPLAY_STRLANGUAGE, "STRLANGUAGE", "Anzeigesprache", 66, 30, false),
      ring(&CDISPLAY_LANGUAGE, "LANGUAGE", "", 64, 240, 150, {{"Englisch", 0}, {"Deutsch", 1}}, 0),
      caption(&CDISPLAY_STRTIMEZONE, "STRTIMEZONE", "Lokalzeit - UTC", 96, 30),
      numeric(&CDISPLAY_UTC, "UTC", 94, 240, 70, utc),
      caption(&CDISPLAY_MAX1_2, "MAX1_2", "h", 96, 316, false),
      caption(&CDISPLAY_STRRATE, "STRRATE", "Auffrischgeschwindigkeit", 126, 30),
      numeric(&CDISPLAY_REFRATE, "REFRATE", 124, 240, 70, rate),
      caption(&CDISPLAY_MAX1_5, "MAX1_5", "s", 126, 316, false),
      caption(&CDISPLAY_STRAUTOSCALE, "STRAUTOSCALE", "Automatische Skalierung", 156, 30),
      check(&CDISPLAY_AUTOSCALLE, "AUTOSCALLE", 158, 240),
      caption(&CDISPLAY_STRHELLIGKEIT, "STRHELLIGKEIT", "Helligkeit", 76, 430),
      slide(&CDISPLAY_BRIGHT, "BRIGHT", 80, 580),
      caption(&CDISPLAY_STRCONTRAST, "STRCONTRAST", "Kontrast", 126, 430),
      slide(&CDISPLAY_CONTRAST, "CONTRAST", 130, 580),
      // custom display: windows
      caption(&CDISPLAY_STRWINDOWS, "STRWINDOWS", "Kundenspezifische Anzeige", 219, 18),
      stepButton(&CDISPLAY_PREVWIN, "PREVWIN", "<<", 247, 30),
      numeric(&CDISPLAY_WINDOWINDEX, "WINDOWINDEX", 247, 52, 40, index, kGreen),
      stepButton(&CDISPLAY_NEXTWIN, "NEXTWIN", ">>", 247, 94),
      caption(&CDISPLAY_STRPAGE2, "STRPAGE2", "Seite", 249, 122),
      caption(&CDISPLAY_STRWINCONTENT, "STRWINCONTENT", "Fenster-Inhalt", 279, 30),
      ring(&CDISPLAY_ACTWIN, "ACTWIN", "", 277, 170, 200, kWindowTypes, 0),
      caption(&CDISPLAY_STRMEASVALS2, "STRMEASVALS2", "Messgr\xF6ssen", 307, 30),
      ring(&CDISPLAY_MEASVALS, "MEASVALS", "", 327, 20, 409, kContents, 0),
      caption(&CDISPLAY_STRVORZUG1, "STRVORZUG1", "Vorzugsseite", 368, 32),
      numeric(&CDISPLAY_PREFINDEX, "PREFINDEX", 366, 160, 40, pref),
      caption(&CDISPLAY_STRREMAINTIME1, "STRREMAINTIME1", "Verweilzeit", 395, 32),
      numeric(&CDISPLAY_BACKTIME, "BACKTIME", 393, 160, 40, back),
      caption(&CDISPLAY_MAX1_4, "MAX1_4", "s", 395, 205, false),
      caption(&CDISPLAY_STRACTIVE1, "STRACTIVE1", "aktiviert", 422, 32),
      check(&CDISPLAY_VORZFLAG, "VORZFLAG", 424, 160),
      caption(&CDISPLAY_STRROTATE, "STRROTATE", "Rotieren", 368, 236),
      caption(&CDISPLAY_STRREMAINTIME2, "STRREMAINTIME2", "Verweilzeit", 395, 236),
      numeric(&CDISPLAY_REMAINTIME, "REMAINTIME", 393, 350, 40, remain),
      caption(&CDISPLAY_MAX1_3, "MAX1_3", "s", 395, 395, false),
      caption(&CDISPLAY_STRACTIVE2, "STRACTIVE2", "aktiviert", 422, 236),
      check(&CDISPLAY_ROTACTIVE, "ROTACTIVE", 424, 350),
      // custom display: user pages
      caption(&CDISPLAY_STRSYSVALS, "STRSYSVALS", "Freie Zusammenstellungen", 248, 462),
      stepButton(&CDISPLAY_PREVUSER, "PREVUSER", "<<", 274, 464),
      numeric(&CDISPLAY_USERPAGEINDEX, "USERPAGEINDEX", 274, 486, 40, index, kGreen),
      stepButton(&CDISPLAY_NEXTUSER, "NEXTUSER", ">>", 274, 528),
      caption(&CDISPLAY_STRPAGE1, "STRPAGE1", "Seite", 276, 556),
      caption(&CDISPLAY_STRLETTERSIZE, "STRLETTERSIZE", "Buchstabengr\xF6sse", 306, 464),
      ring(&CDISPLAY_LETTERSIZE, "LETTERSIZE", "", 304, 632, 100, {{"gross", 35}, {"klein", 38}}, 1),
      ring(&CDISPLAY_ZEILE1, "ZEILE1", "1: ", 334, 484, 250, lineItems(0), 0),
      ring(&CDISPLAY_ZEILE2, "ZEILE2", "2:", 354, 484, 250, lineItems(1), 0),
      ring(&CDISPLAY_ZEILE3, "ZEILE3", "3:", 374, 484, 250, lineItems(2), 0),
      ring(&CDISPLAY_ZEILE4, "ZEILE4", "4:", 394, 484, 250, lineItems(3), 0),
      ring(&CDISPLAY_ZEILE5, "ZEILE5", "5:", 414, 484, 250, lineItems(4), 0),
      ring(&CDISPLAY_ZEILE6, "ZEILE6", "6:", 434, 484, 250, lineItems(5), 0),
      {&CDISPLAY_DISPLAYTYPE,
       "DISPLAYTYPE",
       CTRL_NUMERIC,
       "Display Typ",
       5,
       5,
       {{ATTR_VISIBLE, 0},
        {ATTR_DATA_TYPE, VAL_INTEGER},
        {ATTR_CTRL_MODE, VAL_INDICATOR},
        {ATTR_MAX_VALUE, 2147483647},
        {ATTR_MIN_VALUE, 0},
        {ATTR_DFLT_VALUE, 0},
        {OP_DEFAULT, 1}}},
  };
  // The background box at the back; everything else as created, each control in front of
  // what was made before it.
  int plane = 0;
  // Walks backwards because plane 0 is the front. Of the 56 controls the last, DISPLAYTYPE, gets
  // plane 0, ZEILE6 gets 1, and DECORATION_5 ends up at the back with 55.
  for (auto it = p.controls.rbegin(); it != p.controls.rend(); ++it)
    p.zOrder.push_back({it->name, plane++});
  return p;
}

} // namespace

QXM_KIV_PANEL(cdisplayPanel, BuildCDISPLAY, describe)

// The captions the page translates and the items of the language, letter-size and window-type
// lists; the time-offset caption, window types 35 and 38 and the content caption are composed
// by the page.
const core::LanguageEntry sprchLstCDISPLAY[] = {{core::kLangValue, LW(62), &CDISPLAY_STRDISPLAY, -1, 0},
                                                {core::kLangValue, LW(107), &CDISPLAY_STRHELLIGKEIT, -1, 0},
                                                {core::kLangValue, LW(735), &CDISPLAY_STRCONTRAST, -1, 0},
                                                {core::kLangValue, LW(1136), &CDISPLAY_STRAUTOSCALE, -1, 0},
                                                {core::kLangValue, LW(1133), &CDISPLAY_STRRATE, -1, 0},
                                                {core::kLangValue, LW(762), &CDISPLAY_STRWINDOWS, -1, 0},
                                                {core::kLangValue, LW(742), &CDISPLAY_STRPAGE1, -1, 0},
                                                {core::kLangValue, LW(742), &CDISPLAY_STRPAGE2, -1, 0},
                                                {core::kLangValue, LW(1106), &CDISPLAY_STRVORZUG1, -1, 0},
                                                {core::kLangValue, LW(743), &CDISPLAY_STRWINCONTENT, -1, 0},
                                                {core::kLangValue, LW(1134), &CDISPLAY_STRREMAINTIME1, -1, 0},
                                                {core::kLangValue, LW(1134), &CDISPLAY_STRREMAINTIME2, -1, 0},
                                                {core::kLangValue, LW(59), &CDISPLAY_STRACTIVE1, -1, 0},
                                                {core::kLangValue, LW(59), &CDISPLAY_STRACTIVE2, -1, 0},
                                                {core::kLangValue, LW(1104), &CDISPLAY_STRROTATE, -1, 0},
                                                {core::kLangValue, LW(2347), &CDISPLAY_STRLETTERSIZE, -1, 0},
                                                {core::kLangListItemFirst + 0, LW(746), &CDISPLAY_LETTERSIZE, -1, 0},
                                                {core::kLangListItemFirst + 1, LW(745), &CDISPLAY_LETTERSIZE, -1, 0},
                                                {core::kLangValue, LW(1105), &CDISPLAY_STRSYSVALS, -1, 0},
                                                {core::kLangValue, LW(764), &CDISPLAY_STRLANGUAGE, -1, 0},
                                                {core::kLangListItemFirst + 0, LW(4), &CDISPLAY_LANGUAGE, -1, 0},
                                                {core::kLangListItemFirst + 1, LW(3), &CDISPLAY_LANGUAGE, -1, 0},
                                                {core::kLangListItemFirst + 1, LW(362), &CDISPLAY_ACTWIN, -1, 0},
                                                {core::kLangListItemFirst + 2, LW(2346), &CDISPLAY_ACTWIN, -1, 0},
                                                {core::kLangListItemFirst + 3, LW(358), &CDISPLAY_ACTWIN, -1, 0},
                                                {core::kLangListItemFirst + 5, LW(699), &CDISPLAY_ACTWIN, -1, 0},
                                                {core::kLangListItemFirst + 7, LW(2345), &CDISPLAY_ACTWIN, -1, 0}};
// Counted from the array, 27 entries at present, so a new entry needs no second edit. The table
// has no end marker; a loop over it relies on this number.
const int sprchLstCDISPLAYSize = static_cast<int>(std::size(sprchLstCDISPLAY));

} // namespace qxm::kiv
