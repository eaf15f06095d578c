// The disturbance-recorder page CDISTURB: which logic paths trigger the recorder, the mode,
// and for each of the two recorders whether it is active, its sample width, the data it keeps,
// its pretrigger and the signals it records. Builder data; texts are Windows-1252 and stay
// German in every language (the page is never relabelled).
#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/kiv/panels/panels.h"
#include "makers.h"
#include "qxm/panels/visu_frame.h"
#include "qxm/ui/constants.h"

// Describes the CDISTURB page, mostly by running loops over small local tables instead of listing
// its controls one by one. The two recorders are one block described twice: a Recorder holds the
// names and the few differing values, and recorderFrames and recorderControls place it with a
// vertical offset. describe() collects everything in one list and only then assigns the stacking
// order, group by group. cdisturbPanel hands out the description and BuildCDISTURB passes it to
// the builder with the parent and the callbacks.
#define QXM_KIV_GLOBAL(n) int CDISTURB_##n = 0;
// Each name of the control list becomes an int whose address the specs use. Taking the address of
// a name that is not in the list fails to compile.
QXM_KIV_CDISTURB_CONTROLS(QXM_KIV_GLOBAL)
#undef QXM_KIV_GLOBAL

static_assert(CDISTURB_ID_END_ - 2 == 104);

namespace qxm::kiv {
namespace {

using namespace builder;

using makers::kFace;
using makers::kWhite;
// Marks the 32 boxes of the logic paths; the boxes for signals and recorders keep the default
// white.
constexpr int kPathFill = 0xFFCC00;
const CallbackRef kCm{"cmCDISTURB"};

// Only moves the style to the front of the arguments. The style matters beyond the drawing: the
// end of describe() sorts controls into stacking groups by it.
ControlSpec frame(int *global, const char *name, int style, int top, int left, int width, int height) {
  return makers::frame(global, name, top, left, width, height, style);
}

// A Look of this file's own, separate from the one in makers. Despite its name, kHeading is
// smaller than the default look: 12 points against 14.
enum Look : unsigned { kBold14 = 0, kHeading = 1, kNote = 2, kHint = 3 };

// Turns the look into options: kBold14 is 14 points bold, kHeading 12 bold, kNote 12 plain, and
// kHint 14 bold italic. The texts get no callback, although the maker is still given the name.
ControlSpec text(int *global, const char *name, const char *caption, int top, int left, Look look = kBold14) {
  // Only the hint has a fixed box, 242 by 50, for its three lines. The other looks size themselves
  // to their text and pass 0 for width and height.
  const bool hint = look == kHint;
  // In the point size the "or" binds before the question mark, so both kBold14 and kHint give 14.
  return makers::text(kCm, global, name, caption, top, left,
                      {.points = look == kBold14 || hint ? 14 : 12,
                       .bold = look != kNote,
                       .italic = makers::listed(hint),
                       .callback = makers::Opt::Absent,
                       .indicator = false,
                       .sizeToText = !hint,
                       .width = hint ? 242 : 0,
                       .height = hint ? 50 : 0});
}

ControlSpec box(int *global, const char *name, int top, int left, int fill = kWhite) {
  return makers::check(kCm, global, name, "", top, left, {.colour = fill});
}

// The meaning of size depends on the style: the width for a ring, the height for a slide. The data
// rings pass 100, the two-position mode slide 36 and the three-position pretrigger slide 96.
ControlSpec ring(int *global, const char *name, int style, int top, int left, std::vector<ListItem> items, int index,
                 int size) {
  // A slide is 11 wide and as high as its positions need; a ring is 100 wide.
  const bool slide = style == CTRL_RING_VSLIDE;
  // The size is handed over in the ordinary place in both cases; slideHeight is set besides for a
  // slide and stays 0 for a ring.
  return makers::ring(kCm, global, name, top, left, size, std::move(items), index,
                      {.style = style, .ground = makers::listed(!slide), .slideHeight = slide ? size : 0});
}

// The value is a switch state and not a number of bits: on reads "8", off reads "16", and the
// default is 0. Whoever stores the setting has to translate it. Both states have the same colour,
// so only the text tells them apart.
ControlSpec widthToggle(int *global, const char *name, int top, int left) {
  return {global,
          name,
          CTRL_BINARY_SWITCH,
          "",
          top,
          left,
          {{ATTR_CALLBACK_FUNCTION_POINTER, kCm},
           {ATTR_DATA_TYPE, VAL_INTEGER},
           {ATTR_CTRL_MODE, VAL_HOT},
           {ATTR_TEXT_FONT, "NIDialogMetaFont"},
           {ATTR_TEXT_POINT_SIZE, 11},
           {ATTR_ON_COLOR, kFace},
           {ATTR_OFF_COLOR, kFace},
           {ATTR_ON_TEXT, "8"},
           {ATTR_OFF_TEXT, "16"},
           {ATTR_DFLT_VALUE, 0},
           {OP_DEFAULT, 1},
           {ATTR_WIDTH, 30},
           {ATTR_HEIGHT, 23}}};
}

// Values and positions agree here, so the dataIndex of a recorder names both: 5 is "128 pro
// Periode", 1 is "Effektivwerte". Inserting or reordering items would change the presets of the
// recorders without any compile error.
const std::vector<ListItem> kDataItems = {{"kein", 0},           {"Effektivwerte", 1},  {"16 pro Periode", 2},
                                          {"32 pro Periode", 3}, {"64 pro Periode", 4}, {"128 pro Periode", 5}};
// The value is the position, not the percentage: 1 stands for 50%. Both recorders start with
// position 0, which is 25%.
const std::vector<ListItem> kPretrigger = {{"25%", 0}, {"50%", 1}, {"75%", 2}};

// The twelve controls of one recorder; recorder 2 lies 160 px below recorder 1.
// A control of the page by its id global and its constant name.
struct Part {
  // Points to a file-level global, which outlives every description that refers to it.
  int *global;
  // A string literal made from the same token as the global, so the two cannot drift apart, and it
  // stays valid after describe() returns.
  const char *name;
};
// Filled by position with many members of the same type, so two swapped parts still compile and
// simply put a control in the wrong place. Keep the order of the lines in describe() equal to the
// order here.
struct Recorder {
  Part number;
  const char *digit;
  // The members ending in Area are frames and are made by recorderFrames; the others are made by
  // recorderControls.
  Part active, activeText, bitsArea, bitsText, bits, dataArea, dataText, data;
  // Position in kDataItems that is preset for this recorder.
  int dataIndex;
  Part note;
  // Fixed text below the data ring, "4 Perioden" for the first recorder and "20 s" for the second.
  // It does not follow the choice in the ring.
  const char *noteText;
  Part trigArea, trig, trigText;
};

// The frames of a recorder (created with the page's other frames) and its controls.
void recorderFrames(std::vector<ControlSpec> &c, const Recorder &r, int dy) {
  // With dy = 160 this frame moves from top 178 to 338. The offset must equal the distance between
  // the enclosing frames DECORATION_15 and DECORATION_47, which lie at 150 and 310.
  c.push_back(frame(r.bitsArea.global, r.bitsArea.name, CTRL_SHAPE_DECORATION, 178 + dy, 501, 126, 35));
  c.push_back(frame(r.dataArea.global, r.dataArea.name, CTRL_SHAPE_DECORATION, 218 + dy, 501, 126, 75));
  c.push_back(frame(r.trigArea.global, r.trigArea.name, CTRL_SHAPE_DECORATION, 156 + dy, 633, 103, 137));
}

// Appends the controls that stand on the frames. It needs the same dy as the matching
// recorderFrames call, or the controls slide off their frames. For the first recorder the slide
// covers 163 to 259, leaving 4 px before its caption at 263.
void recorderControls(std::vector<ControlSpec> &c, const Recorder &r, int dy) {
  c.push_back(text(r.number.global, r.number.name, r.digit, 154 + dy, 498));
  c.push_back(box(r.active.global, r.active.name, 156 + dy, 516));
  c.push_back(text(r.activeText.global, r.activeText.name, "aktiv", 154 + dy, 541));
  c.push_back(text(r.bitsText.global, r.bitsText.name, "Bits", 189 + dy, 509));
  c.push_back(widthToggle(r.bits.global, r.bits.name, 186 + dy, 568));
  c.push_back(text(r.dataText.global, r.dataText.name, "Daten", 222 + dy, 509));
  c.push_back(ring(r.data.global, r.data.name, CTRL_RING, 247 + dy, 506, kDataItems, r.dataIndex, 100));
  c.push_back(text(r.note.global, r.note.name, r.noteText, 272 + dy, 509, kNote));
  c.push_back(ring(r.trig.global, r.trig.name, CTRL_RING_VSLIDE, 163 + dy, 693, kPretrigger, 0, 96));
  c.push_back(text(r.trigText.global, r.trigText.name, "Pretrigger", 263 + dy, 650));
}

PanelSpec describe() {
  PanelSpec p = configPageFrame("CDISTURB", 57, 88, 509, 770, true);
  // Set after configPageFrame has returned, so it replaces whatever profile that function chose.
  p.profile = &kivPageFrame();
  p.title = "St\xF6rschreiber";
  // Appended, not assigned, so that entries already put in by configPageFrame remain.
  p.head.insert(p.head.end(), {{ATTR_SCROLL_BAR_COLOR, kFace, When::Child},
                               {ATTR_TITLEBAR_VISIBLE, 0, When::Child},
                               {ATTR_MIN_HEIGHT_FOR_SCALING, 0},
                               {ATTR_MIN_WIDTH_FOR_SCALING, 0}});
// A part by its constant name.
#define QXM_KIV_PART(n) \
  Part { &CDISTURB_##n, #n }
  // The digit, the data preset, the note and the names are all that differs between the two
  // recorders; the rest is in the shared functions.
  const Recorder one{QXM_KIV_PART(TEXTMSG_61),
                     "1",
                     QXM_KIV_PART(ACTIVE1),
                     QXM_KIV_PART(TEXTMSG_75),
                     QXM_KIV_PART(DECORATION_33),
                     QXM_KIV_PART(TEXTMSG_43),
                     QXM_KIV_PART(BITS1),
                     QXM_KIV_PART(DECORATION_34),
                     QXM_KIV_PART(TEXTMSG_44),
                     QXM_KIV_PART(DATA1),
                     5,
                     QXM_KIV_PART(TEXTMSG_79),
                     "4 Perioden",
                     QXM_KIV_PART(DECORATION_20),
                     QXM_KIV_PART(TRIGG1),
                     QXM_KIV_PART(TEXTMSG_37)};
  const Recorder two{QXM_KIV_PART(TEXTMSG_85),
                     "2",
                     QXM_KIV_PART(ACTIVE2),
                     QXM_KIV_PART(TEXTMSG_84),
                     QXM_KIV_PART(DECORATION_45),
                     QXM_KIV_PART(TEXTMSG_83),
                     QXM_KIV_PART(BITS2),
                     QXM_KIV_PART(DECORATION_44),
                     QXM_KIV_PART(TEXTMSG_82),
                     QXM_KIV_PART(DATA2),
                     1,
                     QXM_KIV_PART(TEXTMSG_81),
                     "20 s",
                     QXM_KIV_PART(DECORATION_46),
                     QXM_KIV_PART(TRIGG2),
                     QXM_KIV_PART(TEXTMSG_80)};

  std::vector<ControlSpec> &c = p.controls;
  // This assignment replaces the whole list, so it has to come before anything is appended.
  c = {frame(&CDISTURB_DECORATION_42, "DECORATION_42", CTRL_FRAME_DECORATION, 10, 10, 755, 490),
       frame(&CDISTURB_DECORATION_22, "DECORATION_22", CTRL_FRAME_DECORATION, 80, 15, 458, 383),
       frame(&CDISTURB_DECORATION_43, "DECORATION_43", CTRL_SHAPE_DECORATION, 103, 29, 259, 310),
       frame(&CDISTURB_DECORATION_40, "DECORATION_40", CTRL_SHAPE_DECORATION, 100, 303, 148, 313),
       frame(&CDISTURB_DECORATION_23, "DECORATION_23", CTRL_SHAPE_DECORATION, 148, 373, 20, 245),
       frame(&CDISTURB_DECORATION_24, "DECORATION_24", CTRL_SHAPE_DECORATION, 148, 418, 20, 245),
       frame(&CDISTURB_DECORATION, "DECORATION", CTRL_FRAME_DECORATION, 81, 485, 268, 63),
       frame(&CDISTURB_DECORATION_15, "DECORATION_15", CTRL_FRAME_DECORATION, 150, 485, 268, 153),
       frame(&CDISTURB_DECORATION_47, "DECORATION_47", CTRL_FRAME_DECORATION, 310, 485, 268, 153)};
  // The frames of both recorders go in before the texts and boxes; their controls follow at the
  // end with the same offsets, 0 and 160.
  recorderFrames(c, one, 0);
  recorderFrames(c, two, 160);

  c.push_back(text(&CDISTURB_TEXTMSG_35, "TEXTMSG_35", "St\xF6rschreiber", 29, 30, kHeading));
  c.push_back(text(&CDISTURB_TEXTMSG_77, "TEXTMSG_77", "verwendete", 114, 51));
  c.push_back(text(&CDISTURB_TEXTMSG_74, "TEXTMSG_74", "Logikverkn\xFCpfungen", 134, 51));
  const struct {
    int *global;
    const char *name, *caption;
  } rows[] = {{&CDISTURB_TEXTMSG_38, "TEXTMSG_38", " 1..8"},
              {&CDISTURB_TEXTMSG_45, "TEXTMSG_45", " 9..16"},
              {&CDISTURB_TEXTMSG_46, "TEXTMSG_46", "17..24"},
              {&CDISTURB_TEXTMSG_47, "TEXTMSG_47", "25..32"}};
  // The row pitch of 30 is repeated in the loop over the path boxes below; both must change
  // together for the captions to stay beside their rows.
  for (int r = 0; r < 4; ++r)
    c.push_back(text(rows[r].global, rows[r].name, rows[r].caption, 196 + 30 * r, 47));
// The trailing comma belongs to the macro, so the list can be expanded without separators. The
// loop below runs over a fixed 32 entries and relies on their order, as the row captions name the
// numbers.
#define QXM_KIV_PATH(n) {&CDISTURB_L##n, "L" #n},
  const struct {
    int *global;
    const char *name;
  } paths[] = {QXM_KIV_CDISTURB_PATHS(QXM_KIV_PATH)};
#undef QXM_KIV_PATH
  // Eight boxes to a row: n / 8 picks the row and n % 8 the column. For n = 19 that is row 2,
  // column 3, thus top 257 and left 165, the fourth box in the row captioned "17..24".
  for (int n = 0; n < 32; ++n)
    c.push_back(box(paths[n].global, paths[n].name, 197 + 30 * (n / 8), 105 + 20 * (n % 8), kPathFill));
  c.push_back(text(&CDISTURB_TEXTMSG_78, "TEXTMSG_78",
                   "Durch das W\xE4hlen einer Checkbox\nwird die gew\xFCnschte \nLogikverkn\xFCpfung angezeigt ", 343,
                   37, kHint));

  c.push_back(text(&CDISTURB_TEXTMSG_53, "TEXTMSG_53", "aufzeichnen", 104, 359));
  c.push_back(text(&CDISTURB_TEXTMSG_52, "TEXTMSG_52", "1", 124, 374));
  c.push_back(text(&CDISTURB_TEXTMSG_54, "TEXTMSG_54", "2", 124, 418));
  // One row per signal: its caption and the boxes for the first and second recorder. The members
  // one and two are single boxes, not the Recorder objects of the same names above.
  const struct {
    Part txt;
    const char *caption;
    Part one, two;
  } signals[] = {
      {QXM_KIV_PART(TEXTMSG_73), "U1", QXM_KIV_PART(S1U1), QXM_KIV_PART(S2U1)},
      {QXM_KIV_PART(TEXTMSG_72), "U2", QXM_KIV_PART(S1U2), QXM_KIV_PART(S2U2)},
      {QXM_KIV_PART(TEXTMSG_71), "U3", QXM_KIV_PART(S1U3), QXM_KIV_PART(S2U3)},
      {QXM_KIV_PART(TEXTMSG_70), "I1", QXM_KIV_PART(S1I1), QXM_KIV_PART(S2I1)},
      {QXM_KIV_PART(TEXTMSG_69), "I2", QXM_KIV_PART(S1I2), QXM_KIV_PART(S2I2)},
      {QXM_KIV_PART(TEXTMSG_68), "I3", QXM_KIV_PART(S1I3), QXM_KIV_PART(S2I3)},
      {QXM_KIV_PART(TEXTMSG_67), "IN", QXM_KIV_PART(S1IN), QXM_KIV_PART(S2IN)},
      {QXM_KIV_PART(TEXTMSG_66), "UNE", QXM_KIV_PART(S1UNE), QXM_KIV_PART(S2UNE)},
  };
#undef QXM_KIV_PART

  // The bound must equal the number of rows in the table. The last row, k = 7, lies at 157 + 210 =
  // 367, still inside the column frames, which end at 393.
  for (int k = 0; k < 8; ++k) {
    const int top = 157 + 30 * k;
    c.push_back(text(signals[k].txt.global, signals[k].txt.name, signals[k].caption, top, 329));
    c.push_back(box(signals[k].one.global, signals[k].one.name, top, 375));
    c.push_back(box(signals[k].two.global, signals[k].two.name, top, 420));
  }

  c.push_back(text(&CDISTURB_TEXTMSG_36, "TEXTMSG_36", "Modus", 100, 500));
  // Starts with "einmalig", position 0. The height of 36 suits two positions.
  c.push_back(ring(&CDISTURB_MODE, "MODE", CTRL_RING_VSLIDE, 101, 693, {{"einmalig", 0}, {"endlos", 1}}, 0, 36));
  recorderControls(c, one, 0);
  recorderControls(c, two, 160);

  // Every frame lies behind what is placed on it: the controls in front, in creation order,
  // then the outline frames, then the area frames, the page frame last.
  int plane = 0;
  // The list must be complete by now. Unlike a reversed walk, this gives earlier controls the
  // lower plane, which is nearer the front: the 89 texts, boxes, rings and switches take planes 0
  // to 88.
  for (const ControlSpec &s : c)
    if (s.style != CTRL_FRAME_DECORATION && s.style != CTRL_SHAPE_DECORATION)
      p.zOrder.push_back({s.name, plane++});
  // The ten frames of this style continue with planes 89 to 98.
  for (const ControlSpec &s : c)
    if (s.style == CTRL_SHAPE_DECORATION)
      p.zOrder.push_back({s.name, plane++});
  // Named by hand, from inner to outer, because creation order would put the page frame
  // DECORATION_42 in front of the others. Another frame of this style must be added here, since
  // neither loop picks it up and it would get no plane.
  for (const char *f : {"DECORATION_15", "DECORATION_47", "DECORATION", "DECORATION_22", "DECORATION_42"})
    p.zOrder.push_back({f, plane++});
  return p;
}

} // namespace

// Returns a reference, so the description has to outlive the call and cannot be a local built
// here.
const builder::PanelSpec &cdisturbPanel() { return panels::describedOnce<describe>(); }

// Passes the parent on and returns the result of buildPanel without looking at either; checking is
// up to the caller.
int BuildCDISTURB(int parent) { return builder::buildPanel(cdisturbPanel(), parent, panelCallbacks()); }

} // namespace qxm::kiv
