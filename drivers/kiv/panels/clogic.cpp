// The logic page CLOGIC: one logic path drawn as a circuit from left to right. Three inputs
// (kind and index lists) run on wires into the gate picture ring (an invert button beside
// it); the output carries its initial value, the two delays follow, then the follow-up box
// (recorder, relays 1 and 2, display alarm, digital output with its own box) and the list
// entry with its two list texts; the reset of the action comes from a fourth source. Group
// boxes lie in front of the wires that cross them, so a wire shows only between the boxes.
// Builder data; texts are Windows-1252.
#include "qxm/kiv/panels/clogic.h"

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/kiv/panels/panels.h"
#include "makers.h"
#include "qxm/ui/constants.h"

#include <qxm/core/words.h>

#include <qxm/panels/logic_pictures.h>

#include <iterator>
#include <string>

// Describes the page as a list of controls plus their front-to-back order. Thin helpers fix the
// callback, colours and sizes for this page and leave the rest to the shared makers; describe()
// lists the controls with their positions and then gives them their planes in groups. That order
// is part of the drawing, because wires pass under boxes and show in the gaps. The macro list of
// names defines the global ints whose addresses go into the specs and into the translation table
// at the end.
#define QXM_KIV_GLOBAL(n) int CLOGIC_##n = 0;
// One int per listed control, starting at 0. A control used in describe() has to be in this list,
// otherwise its global does not exist.
QXM_KIV_CLOGIC_CONTROLS(QXM_KIV_GLOBAL)
#undef QXM_KIV_GLOBAL

static_assert(CLOGIC_ID_END_ - 2 == 85);

namespace qxm::kiv {

namespace {

using namespace builder;

using makers::kFace;
using makers::kWhite;
constexpr int kGreen = makers::kButton;
// Ground of the recorder's end button STOER; the blue below belongs to DIGOUT, the end button of
// the digital output.
constexpr int kRed = 0xFFC4C4;
constexpr int kBlue = 0x00CCFF;
// Shared by bars and circles, so that a circle and the wire it ends merge into one shape.
constexpr int kWire = 0x505050;
// Handed to the controls that the helpers below make with a callback; pictures, bars, circles,
// boxes and frames are made without it.
const CallbackRef kCm{"cmCLOGIC"};

namespace pc = makers;
using Look = pc::Look;

// Texts: captions 12-point bold; the row texts in the follow-up and list boxes 11-point
// regular; the relay owners 11-point italic; the delays' unit 14-point bold.
ControlSpec text(int *global, const char *name, const char *caption, int top, int left, Look look = Look::Caption) {
  // A call without a look gives a caption; the row texts, relay owners and units have to name
  // theirs.
  return pc::text(kCm, global, name, caption, top, left, look);
}

ControlSpec button(int *global, const char *name, const char *label, int top, int left, int width, int height,
                   int colour) {
  return pc::button(kCm, global, name, label, top, left, width, height, {.points = 14, .colour = colour});
}

// The index is a list position. The type has to suit the values of the entries; the output list
// passes VAL_UNSIGNED_CHAR for its 0 to 12, the others keep the integer default.
ControlSpec ring(int *global, const char *name, int top, int left, int width, std::vector<ListItem> items, int index,
                 int type = VAL_INTEGER) {
  return pc::ring(kCm, global, name, top, left, width, std::move(items), index, true, type);
}

ControlSpec check(int *global, const char *name, int top, int left) { return pc::check(kCm, global, name, top, left); }

// Both delays share column, width and the range from 0 to 65535. The field ends at 645 + 60 = 705,
// and the unit text follows at 714.
ControlSpec delay(int *global, const char *name, int top) {
  return pc::numeric(kCm, global, name, top, 645, 60, {VAL_FLOAT, 0.0, 65535.0, 0.0, 1}, true);
}

// The two list texts differ in name and height alone. At 81 they leave room for the 20-pixel
// pictures, which end at 72.
ControlSpec entry(int *global, const char *name, int top) { return pc::entry(kCm, global, name, "", top, 81, 190, ""); }

// Frame and ground are transparent, so the group box behind shows through. An indicator without a
// callback: the picture marks which list text belongs to which state.
ControlSpec picture(int *global, const char *name, int top, const char *image) {
  return {global,
          name,
          CTRL_PICTURE,
          "",
          top,
          52,
          {{ATTR_FRAME_COLOR, VAL_TRANSPARENT},
           {ATTR_CTRL_MODE, VAL_INDICATOR},
           {ATTR_WIDTH, 20},
           {ATTR_HEIGHT, 20},
           {ATTR_PICT_BGCOLOR, VAL_TRANSPARENT},
           {OP_PICTURE, image}}};
}

// A wire (a bar in the wire colour), a circle at its end, a group box in the page colour, a
// frame drawn as an outline.
ControlSpec bar(int *global, const char *name, int top, int left, int width, int height) {
  // Width and height decide the direction: 101 by 5 is a wire across, 5 by 314 one running down.
  return pc::frame(global, name, top, left, width, height, CTRL_LINE_DECORATION, kWire);
}
// The one size is used for width and height. A circle has to overlap its wire: DECORATION_3 covers
// 232 to 252 and DECORATION_6 starts at 248, with the middle of both at about 74 down.
ControlSpec circle(int *global, const char *name, int top, int left, int size) {
  return pc::frame(global, name, top, left, size, size, CTRL_SHAPE_DECORATION, kWire);
}
// Filled, so it hides the wires that lie behind it; frame() below draws an outline instead. The
// arguments are the same, and a mix-up of the two would let wires show through or cover controls.
ControlSpec box(int *global, const char *name, int top, int left, int width, int height) {
  return pc::frame(global, name, top, left, width, height, CTRL_BOX_DECORATION);
}
ControlSpec frame(int *global, const char *name, int top, int left, int width, int height) {
  return pc::frame(global, name, top, left, width, height);
}

// Values equal positions, so the starting index in a ring call is also the kind: TYP1 starts at 1,
// "Grenzwert", and TYP3 at 0, not used. An entry inserted in the middle would break that match.
// The rings take their own copies of the list.
const std::vector<ListItem> kKinds = {
    {"nicht verwendet", 0}, {"Grenzwert", 1}, {"Digitaleingang", 2}, {"Zustandsvorgaben", 3}, {"Resultate", 4}};
// Stand-by entries for the four index lists and the initial value, so that the starting indexes 0
// and 1 exist.
const std::vector<ListItem> kPlaceholder = {{"0", 0}, {"1", 1}};

// Position and value are the same number, with 0 for no output. Output o of module m has the value
// (m - 1) * 3 + o: "Modul 2 Ausgang 1" is 4.
std::vector<ListItem> outputItems() {
  static const char *const kNames[] = {"Modul 1 Ausgang 1", "Modul 1 Ausgang 2", "Modul 1 Ausgang 3",
                                       "Modul 2 Ausgang 1", "Modul 2 Ausgang 2", "Modul 2 Ausgang 3",
                                       "Modul 3 Ausgang 1", "Modul 3 Ausgang 2", "Modul 3 Ausgang 3",
                                       "Modul 4 Ausgang 1", "Modul 4 Ausgang 2", "Modul 4 Ausgang 3"};
  std::vector<ListItem> items{{"nicht verwendet", 0}};
  // Starts at 1 because 0 is taken by the entry above; the names array counts from 0, hence n - 1.
  for (int n = 1; n <= 12; ++n)
    items.push_back({kNames[n - 1], n});
  return items;
}

// The six gate symbols, in ring order AND, NAND, OR, NOR, XOR, NXOR.
ControlSpec gateRing() {
  // Values of the six entries, in the order of the pictures in kGateBox, which shares the index.
  // Neighbouring pairs add up to 255: 128 and 127, 254 and 1, 150 and 105, so a gate and its
  // negation are bitwise complements. Numbers up to 254 need the unsigned char type set on the
  // ring.
  static constexpr int kCodes[6] = {128, 127, 254, 1, 150, 105};
  std::vector<ListItem> items;
  // The entries have a picture and no text. With the default index 0 the ring starts on the first
  // gate, AND, with the value 128.
  for (int k = 0; k < 6; ++k)
    items.push_back({"", kCodes[k], panels::logicpictures::kGateBox[k]});
  return {&CLOGIC_LOGIC,
          "LOGIC",
          CTRL_PICTURE_RING,
          "",
          48,
          264,
          {{ATTR_CALLBACK_FUNCTION_POINTER, kCm},
           {ATTR_DATA_TYPE, VAL_UNSIGNED_CHAR},
           {ATTR_FRAME_COLOR, kFace},
           {ATTR_CTRL_MODE, VAL_HOT},
           {ATTR_SHOW_INCDEC_ARROWS, 1},
           {ATTR_DFLT_INDEX, 0},
           {OP_DEFAULT, 1},
           {ATTR_WIDTH, 115},
           {ATTR_HEIGHT, 106},
           {ATTR_PICT_BGCOLOR, kWhite}},
          std::move(items)};
}

ControlSpec pathNumber() {
  // The shared maker supplies a plain field for 1 to 32 and with() puts this page's attributes on
  // it. The arrows are off because the buttons << and >> stand on either side: the first ends at
  // 235, the field covers 234 to 274, the second starts at 275.
  ControlSpec c = pc::with(pc::numeric(kCm, &CLOGIC_LS, "LS", 16, 234, 40, {VAL_INTEGER, 1, 32, 1}, true),
                           {{ATTR_TEXT_BGCOLOR, kGreen},
                            {ATTR_SHOW_INCDEC_ARROWS, 0},
                            {ATTR_LABEL_FONT, "NIDialog"},
                            {ATTR_LABEL_POINT_SIZE, 14},
                            // The label stands left of the previous-path button, which sits right
                            // before the field.
                            {ATTR_LABEL_TOP, 17},
                            {ATTR_LABEL_LEFT, 190},
                            {ATTR_LABEL_BOLD, 1}});
  // The maker call above takes no label text, so it is set afterwards; position and font are
  // already among the attributes.
  c.label = "LS";
  return c;
}

PanelSpec describe() {
  // The four empty lists are filled below: the head and the controls directly, the planes through
  // place().
  PanelSpec p{"CLOGIC", &kivPictureFrame(), "Logik", 143, 133, 511, 766, {}, {}, {}, {}};
  p.head = {{ATTR_CONSTANT_NAME, "CLOGIC"},
            {ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{"cmEasyTabCallb"}},
            {ATTR_DIMMED, 0},
            {ATTR_BACKCOLOR, kFace},
            {ATTR_FRAME_COLOR, kFace},
            {ATTR_SCROLL_BAR_COLOR, kFace, When::Child},
            {ATTR_TITLEBAR_VISIBLE, 0, When::Child},
            {ATTR_MIN_HEIGHT_FOR_SCALING, 0},
            {ATTR_MIN_WIDTH_FOR_SCALING, 0}};
  const char *const noOwner = "";
  // The sequence matters beyond reading: the loop further down gives inputs and texts their planes
  // in this order, so the earlier of two overlapping ones lies in front. The positions are tied
  // together as well. The gate covers 264 to 379 and hides the ends of the three input wires,
  // which run from 248 to 349; the output wire starts behind it at 369. Move a box or a circle
  // together with the wires that meet it.
  p.controls = {
      button(&CLOGIC_PREV, "PREV", "<<", 17, 215, 20, 20, kGreen),
      button(&CLOGIC_NEXT, "NEXT", ">>", 17, 275, 20, 20, kGreen),
      button(&CLOGIC_INV, "INV", "__invertieren", 50, 385, 88, 31, kGreen),
      box(&CLOGIC_DECORATION, "DECORATION", 3, 8, 755, 503),
      pathNumber(),
      text(&CLOGIC_STRQUITT, "STRQUITT",
           "R\xFC"
           "cksetzen der Aktion",
           237, 41),
      text(&CLOGIC_STROUT, "STROUT", "Ausgang", 106, 646),
      text(&CLOGIC_STRLOGIC2, "STRLOGIC2", "Logikverkn\xFCpfung", 104, 498, Look::Label),
      // Above its wire: a caption wrapped onto two lines (English) still ends over it.
      text(&CLOGIC_STRDIST, "STRDIST", "St\xF6rschreiber", 211, 510),
      text(&CLOGIC_STRLIST, "STRLIST", "Listeneintrag", 390, 304),
      text(&CLOGIC_STRFOLLOW, "STRFOLLOW", "Folgeoperationen", 212, 304),
      text(&CLOGIC_TEXTMSG_16, "TEXTMSG_16", "s", 164, 714, Look::Separator),
      text(&CLOGIC_STRDELOFF, "STRDELOFF", "Abfallverz\xF6gerung", 167, 407),
      text(&CLOGIC_TEXTMSG_7, "TEXTMSG_7", "s", 140, 714, Look::Separator),
      text(&CLOGIC_STRDELON, "STRDELON", "Ansprechverz\xF6gerung", 143, 407),
      text(&CLOGIC_STRDOUT, "STRDOUT", "Digitalausgang", 307, 521),
      text(&CLOGIC_STRINIT, "STRINIT", "Initialwert", 78, 526),
      text(&CLOGIC_STRDESCR, "STRDESCR", "Listentexte bei Zustandswechsel", 390, 38),
      text(&CLOGIC_STRLOGIC1, "STRLOGIC1", "Logikverkn\xFCpfung", 18, 37),
      circle(&CLOGIC_DECORATION_5, "DECORATION_5", 112, 232, 20),
      ring(&CLOGIC_TYP3, "TYP3", 112, 26, 115, kKinds, 0),
      ring(&CLOGIC_TYP4, "TYP4", 285, 26, 115, kKinds, 2),
      circle(&CLOGIC_DECORATION_4, "DECORATION_4", 88, 232, 20),
      ring(&CLOGIC_TYP2, "TYP2", 87, 26, 115, kKinds, 2),
      circle(&CLOGIC_DECORATION_42, "DECORATION_42", 289, 251, 15),
      circle(&CLOGIC_CIRCREL2, "CIRCREL2", 282, 494, 15),
      circle(&CLOGIC_CIRCREL1, "CIRCREL1", 263, 494, 15),
      circle(&CLOGIC_DECORATION_46, "DECORATION_46", 102, 472, 20),
      frame(&CLOGIC_DECORATION_48, "DECORATION_48", 232, 729, 20, 20),
      frame(&CLOGIC_DECORATION_22, "DECORATION_22", 339, 730, 20, 20),
      circle(&CLOGIC_DECORATION_3, "DECORATION_3", 64, 232, 20),
      bar(&CLOGIC_DECORATION_45, "DECORATION_45", 110, 402, 69, 5),
      bar(&CLOGIC_DECORATION_43, "DECORATION_43", 293, 254, 145, 5),
      ring(&CLOGIC_DOUT, "DOUT", 334, 517, 196, outputItems(), 1, VAL_UNSIGNED_CHAR),
      ring(&CLOGIC_TYP1, "TYP1", 63, 26, 115, kKinds, 1),
      bar(&CLOGIC_DECORATION_12, "DECORATION_12", 112, 444, 5, 314),
      bar(&CLOGIC_DECREL2, "DECREL2", 288, 467, 30, 5),
      bar(&CLOGIC_DECREL1, "DECREL1", 268, 467, 30, 5),
      bar(&CLOGIC_DECORATION_47, "DECORATION_47", 242, 447, 283, 5),
      bar(&CLOGIC_DECORATION_16, "DECORATION_16", 347, 467, 271, 5),
      bar(&CLOGIC_DECORATION_11, "DECORATION_11", 110, 369, 55, 5),
      bar(&CLOGIC_DECORATION_6, "DECORATION_6", 72, 248, 101, 5),
      bar(&CLOGIC_DECORATION_7, "DECORATION_7", 96, 248, 101, 5),
      gateRing(),
      bar(&CLOGIC_DECORATION_8, "DECORATION_8", 120, 248, 101, 5),
      box(&CLOGIC_DECORATION_17, "DECORATION_17", 138, 395, 343, 56),
      box(&CLOGIC_DECORATION_49, "DECORATION_49", 223, 18, 223, 125),
      box(&CLOGIC_DECORATION_40, "DECORATION_40", 380, 18, 270, 115),
      box(&CLOGIC_DECORATION_14, "DECORATION_14", 302, 497, 222, 67),
      box(&CLOGIC_DECORATION_50, "DECORATION_50", 380, 297, 186, 115),
      box(&CLOGIC_DECORATION_2, "DECORATION_2", 208, 297, 186, 162),
      text(&CLOGIC_STREVENT, "STREVENT", "Ereignis", 446, 310, Look::Row),
      text(&CLOGIC_STRALARM2, "STRALARM2", "Alarm", 312, 310, Look::Row),
      text(&CLOGIC_STRALARM, "STRALARM", "Alarm", 466, 310, Look::Row),
      text(&CLOGIC_LS1STR, "LS1STR", "(LS1)", 261, 380, Look::Owner),
      text(&CLOGIC_NUM1, "NUM1", "1", 261, 360, Look::RowLabel),
      text(&CLOGIC_STRREL1, "STRREL1", "Relais", 261, 310, Look::Row),
      picture(&CLOGIC_PON2, "PON2", 442, panels::logicpictures::kOnRow),
      picture(&CLOGIC_POFF2, "POFF2", 467, panels::logicpictures::kOffRow),
      text(&CLOGIC_LS2STR, "LS2STR", "(LS2)", 281, 380, Look::Owner),
      text(&CLOGIC_NUM2, "NUM2", "2", 281, 360, Look::RowLabel),
      text(&CLOGIC_STRREL2, "STRREL2", "Relais", 281, 310, Look::Row),
      text(&CLOGIC_DOUT2, "DOUT2", "Digitalausgang", 341, 310, Look::Row),
      text(&CLOGIC_STRDIST2, "STRDIST2", "St\xF6rschreiber", 232, 310, Look::Row),
      check(&CLOGIC_FOLGEON5, "FOLGEON5", 236, 441),
      check(&CLOGIC_FOLGEALARM, "FOLGEALARM", 312, 441),
      check(&CLOGIC_FOLGEON4, "FOLGEON4", 341, 441),
      check(&CLOGIC_FOLGEON3, "FOLGEON3", 281, 441),
      check(&CLOGIC_FOLGEON2, "FOLGEON2", 261, 441),
      check(&CLOGIC_FOLGEON1, "FOLGEON1", 466, 441),
      check(&CLOGIC_QUITT, "QUITT", 287, 273),
      check(&CLOGIC_FOLGEON0, "FOLGEON0", 446, 441),
      delay(&CLOGIC_DELAYOFF, "DELAYOFF", 165),
      frame(&CLOGIC_DECORATION_51, "DECORATION_51", 439, 423, 45, 49),
      frame(&CLOGIC_DECORATION_10, "DECORATION_10", 233, 423, 45, 131),
      delay(&CLOGIC_DELAYON, "DELAYON", 141),
      ring(&CLOGIC_INIT, "INIT", 76, 479, 40, kPlaceholder, 0),
      entry(&CLOGIC_OFFSTR, "OFFSTR", 466),
      entry(&CLOGIC_ONSTR, "ONSTR", 441),
      button(&CLOGIC_DIGOUT, "DIGOUT", noOwner, 339, 730, 20, 20, kBlue),
      button(&CLOGIC_STOER, "STOER", noOwner, 232, 729, 20, 20, kRed),
      ring(&CLOGIC_IND4, "IND4", 285, 146, 80, kPlaceholder, 1),
      ring(&CLOGIC_IND3, "IND3", 112, 146, 80, kPlaceholder, 1),
      ring(&CLOGIC_IND2, "IND2", 87, 146, 80, kPlaceholder, 1),
      ring(&CLOGIC_IND1, "IND1", 63, 146, 80, kPlaceholder, 1),
  };
  // Front to back: the two pictures, the frames around the end buttons, every input and text
  // (the gate in front of its wires), the frames and group boxes, the circles, the wires, the
  // page's background box.
  static const char *const kPictures[] = {"PON2", "POFF2", "DECORATION_48", "DECORATION_22"};
  // Group boxes and the two outlines around the check boxes. They come after the inputs, so that
  // these stay visible on them, and before the wires. DECORATION_12 runs from 112 to 426 down at
  // 444 and disappears behind DECORATION_17 between 138 and 194; in front of the box it would cut
  // through the delay row.
  static const char *const kBoxes[] = {"DECORATION_51", "DECORATION_10", "DECORATION_17", "DECORATION_49",
                                       "DECORATION_40", "DECORATION_14", "DECORATION_50", "DECORATION_2"};
  // In front of the wires, so that the end of a bar disappears under its circle.
  static const char *const kCircles[] = {"DECORATION_3",  "DECORATION_4", "DECORATION_5", "DECORATION_42",
                                         "DECORATION_46", "CIRCREL1",     "CIRCREL2"};
  // Behind everything except the background. A new wire has to be added here by name, because the
  // loop over the controls skips its style.
  static const char *const kWires[] = {"DECORATION_6",  "DECORATION_7",  "DECORATION_8",  "DECORATION_11",
                                       "DECORATION_45", "DECORATION_12", "DECORATION_47", "DECORATION_16",
                                       "DECREL1",       "DECREL2",       "DECORATION_43"};
  int plane = 0;
  // Numbers the planes from 0 at the front without gaps or repeats, so the sequence of the calls
  // below is the whole stacking order. The four pictures and end frames get 0 to 3, and PREV, the
  // first input in the list, gets 4. A name is not checked here against the controls.
  const auto place = [&](const char *name) { p.zOrder.push_back({name, plane++}); };
  for (const char *n : kPictures)
    place(n);
  // Takes what the styles mark as input or text; a new button or caption is thus placed without
  // further work. Decorations and pictures are skipped because the name lists place them. One that
  // is missing from those lists gets no plane, and an input named there as well would get two.
  for (const ControlSpec &c : p.controls)
    if (c.style != CTRL_LINE_DECORATION && c.style != CTRL_SHAPE_DECORATION && c.style != CTRL_BOX_DECORATION &&
        c.style != CTRL_FRAME_DECORATION && c.style != CTRL_PICTURE)
      place(c.name);
  for (const char *n : kBoxes)
    place(n);
  for (const char *n : kCircles)
    place(n);
  for (const char *n : kWires)
    place(n);
  // Left out of kBoxes on purpose of order: at 755 by 503 it covers nearly the whole page and
  // would hide the wires if it came before them.
  place("DECORATION");
  return p;
}

} // namespace

// describe sits in the unnamed namespace, so this line has to stand after it in the same source
// file.
QXM_KIV_PANEL(clogicPanel, BuildCLOGIC, describe)

// The captions the page translates: texts, two of them wrapped at their line limit, and the
// invert button's label. The lists, the relay owners and STRALARM2 are the page's own.
const core::LanguageEntry sprchLstLOGIC[] = {
    {core::kLangValue, LW(689), &CLOGIC_STRQUITT, 10, 0},   {core::kLangValue, LW(2340), &CLOGIC_STRLOGIC1, -1, 0},
    {core::kLangValue, LW(2340), &CLOGIC_STRLOGIC2, -1, 0}, {core::kLangValue, LW(2341), &CLOGIC_STRINIT, -1, 0},
    {core::kLangValue, LW(690), &CLOGIC_STRDESCR, 20, 0},   {core::kLangValue, LW(213), &CLOGIC_STROUT, -1, 0},
    {core::kLangValue, LW(562), &CLOGIC_STRDOUT, -1, 0},    {core::kLangValue, LW(562), &CLOGIC_DOUT2, -1, 0},
    {core::kLangValue, LW(2342), &CLOGIC_STRFOLLOW, -1, 0}, {core::kLangValue, LW(688), &CLOGIC_STRLIST, -1, 0},
    {core::kLangValue, LW(573), &CLOGIC_STRDELON, -1, 0},   {core::kLangValue, LW(574), &CLOGIC_STRDELOFF, -1, 0},
    {core::kLangValue, LW(515), &CLOGIC_STRDIST, 15, 0},    {core::kLangValue, LW(515), &CLOGIC_STRDIST2, 15, 0},
    {core::kLangValue, LW(392), &CLOGIC_STRREL1, -1, 0},    {core::kLangValue, LW(392), &CLOGIC_STRREL2, -1, 0},
    {core::kLangValue, LW(78), &CLOGIC_STREVENT, -1, 0},    {core::kLangValue, LW(119), &CLOGIC_STRALARM, -1, 0},
    {core::kLangLabel, LW(643), &CLOGIC_INV, -1, 0}};
// Counted from the array, nineteen entries at present, so a new caption needs no second change.
// The cast turns the unsigned result of std::size into the int declared here.
const int sprchLstLOGICSize = static_cast<int>(std::size(sprchLstLOGIC));

} // namespace qxm::kiv
