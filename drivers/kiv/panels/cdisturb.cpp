// The disturbance-recorder page CDISTURB: which logic paths trigger the recorder, the mode,
// and for each of the two recorders whether it is active, its sample width, the data it keeps,
// its pretrigger and the signals it records. Builder data; texts are Windows-1252 and stay
// German in every language (the page is never relabelled).
#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/kiv/panels/panels.h"
#include "popup_controls.h"
#include "qxm/panels/visu_frame.h"
#include "qxm/ui/constants.h"

#define QXM_KIV_GLOBAL(n) int CDISTURB_##n = 0;
QXM_KIV_CDISTURB_CONTROLS(QXM_KIV_GLOBAL)
#undef QXM_KIV_GLOBAL

static_assert(CDISTURB_ID_END_ - 2 == 104);

namespace qxm::kiv {
namespace {

using namespace builder;

using popupctl::kFace;
using popupctl::kWhite;
constexpr int kPathFill = 0xFFCC00;
const CallbackRef kCm{"cmCDISTURB"};

ControlSpec frame(int *global, const char *name, int style, int top, int left, int width, int height) {
  return popupctl::frame(global, name, top, left, width, height, style);
}

enum Look : unsigned { kBold14 = 0, kHeading = 1, kNote = 2, kHint = 3 };

ControlSpec text(int *global, const char *name, const char *caption, int top, int left, Look look = kBold14) {
  ControlSpec c{global,
                name,
                CTRL_TEXT_MSG,
                "",
                top,
                left,
                {{ATTR_TEXT_BGCOLOR, VAL_TRANSPARENT},
                 {ATTR_TEXT_COLOR, 0},
                 {ATTR_TEXT_FONT, "NIDialog"},
                 {ATTR_TEXT_POINT_SIZE, look == kBold14 || look == kHint ? 14 : 12},
                 {ATTR_TEXT_BOLD, look == kNote ? 0 : 1},
                 {ATTR_TEXT_ITALIC, look == kHint ? Value{1} : Value{Omit{}}},
                 {ATTR_DFLT_VALUE, caption},
                 {OP_DEFAULT, 1}}};
  if (look == kHint)
    c.ops.insert(c.ops.end(), {{ATTR_WIDTH, 242}, {ATTR_HEIGHT, 50}});
  else
    c.ops.push_back({ATTR_SIZE_TO_TEXT, 1});
  return c;
}

ControlSpec box(int *global, const char *name, int top, int left, int fill = kWhite) {
  return {global,
          name,
          CTRL_SQUARE_CHECK_BOX,
          "",
          top,
          left,
          {{ATTR_CALLBACK_FUNCTION_POINTER, kCm},
           {ATTR_DATA_TYPE, VAL_INTEGER},
           {ATTR_CTRL_MODE, VAL_HOT},
           {ATTR_ON_COLOR, fill},
           {ATTR_OFF_COLOR, fill},
           {ATTR_DFLT_VALUE, 0},
           {OP_DEFAULT, 1},
           {ATTR_WIDTH, 15},
           {ATTR_HEIGHT, 15}}};
}

ControlSpec ring(int *global, const char *name, int style, int top, int left, std::vector<ListItem> items, int index,
                 int size) {
  const bool slide = style == CTRL_RING_VSLIDE;
  ControlSpec c{global,
                name,
                style,
                "",
                top,
                left,
                {{ATTR_CALLBACK_FUNCTION_POINTER, kCm},
                 {ATTR_DATA_TYPE, VAL_INTEGER},
                 {ATTR_FRAME_COLOR, kFace},
                 {ATTR_TEXT_BGCOLOR, slide ? Value{Omit{}} : Value{kWhite}},
                 {ATTR_CTRL_MODE, VAL_HOT},
                 {ATTR_TEXT_FONT, "NIDialogMetaFont"},
                 {ATTR_TEXT_POINT_SIZE, 11},
                 {ATTR_DFLT_INDEX, index},
                 {OP_DEFAULT, 1}},
                std::move(items)};
  // A slide is 11 wide and as high as its positions need; a ring is 100 wide.
  if (slide)
    c.ops.insert(c.ops.end(), {{ATTR_WIDTH, 11}, {ATTR_HEIGHT, size}});
  else
    c.ops.push_back({ATTR_WIDTH, size});
  return c;
}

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

const std::vector<ListItem> kDataItems = {{"kein", 0},           {"Effektivwerte", 1},  {"16 pro Periode", 2},
                                          {"32 pro Periode", 3}, {"64 pro Periode", 4}, {"128 pro Periode", 5}};
const std::vector<ListItem> kPretrigger = {{"25%", 0}, {"50%", 1}, {"75%", 2}};

// The twelve controls of one recorder; recorder 2 lies 160 px below recorder 1.
struct Recorder {
  int *number;
  const char *numberName, *digit;
  int *active;
  const char *activeName;
  int *activeText;
  const char *activeTextName;
  int *bitsArea;
  const char *bitsAreaName;
  int *bitsText;
  const char *bitsTextName;
  int *bits;
  const char *bitsName;
  int *dataArea;
  const char *dataAreaName;
  int *dataText;
  const char *dataTextName;
  int *data;
  const char *dataName;
  int dataIndex;
  int *note;
  const char *noteName, *noteText;
  int *trigArea;
  const char *trigAreaName;
  int *trig;
  const char *trigName;
  int *trigText;
  const char *trigTextName;
};

// The frames of a recorder (created with the page's other frames) and its controls.
void recorderFrames(std::vector<ControlSpec> &c, const Recorder &r, int dy) {
  c.push_back(frame(r.bitsArea, r.bitsAreaName, CTRL_SHAPE_DECORATION, 178 + dy, 501, 126, 35));
  c.push_back(frame(r.dataArea, r.dataAreaName, CTRL_SHAPE_DECORATION, 218 + dy, 501, 126, 75));
  c.push_back(frame(r.trigArea, r.trigAreaName, CTRL_SHAPE_DECORATION, 156 + dy, 633, 103, 137));
}

void recorderControls(std::vector<ControlSpec> &c, const Recorder &r, int dy) {
  c.push_back(text(r.number, r.numberName, r.digit, 154 + dy, 498));
  c.push_back(box(r.active, r.activeName, 156 + dy, 516));
  c.push_back(text(r.activeText, r.activeTextName, "aktiv", 154 + dy, 541));
  c.push_back(text(r.bitsText, r.bitsTextName, "Bits", 189 + dy, 509));
  c.push_back(widthToggle(r.bits, r.bitsName, 186 + dy, 568));
  c.push_back(text(r.dataText, r.dataTextName, "Daten", 222 + dy, 509));
  c.push_back(ring(r.data, r.dataName, CTRL_RING, 247 + dy, 506, kDataItems, r.dataIndex, 100));
  c.push_back(text(r.note, r.noteName, r.noteText, 272 + dy, 509, kNote));
  c.push_back(ring(r.trig, r.trigName, CTRL_RING_VSLIDE, 163 + dy, 693, kPretrigger, 0, 96));
  c.push_back(text(r.trigText, r.trigTextName, "Pretrigger", 263 + dy, 650));
}

PanelSpec describe() {
  PanelSpec p = configPageFrame("CDISTURB", 57, 88, 509, 770, true);
  p.profile = &kivPageFrame();
  p.title = "St\xF6rschreiber";
  p.head.insert(p.head.end(), {{ATTR_SCROLL_BAR_COLOR, kFace, When::Child},
                               {ATTR_TITLEBAR_VISIBLE, 0, When::Child},
                               {ATTR_MIN_HEIGHT_FOR_SCALING, 0},
                               {ATTR_MIN_WIDTH_FOR_SCALING, 0}});
  const Recorder one{&CDISTURB_TEXTMSG_61,
                     "TEXTMSG_61",
                     "1",
                     &CDISTURB_ACTIVE1,
                     "ACTIVE1",
                     &CDISTURB_TEXTMSG_75,
                     "TEXTMSG_75",
                     &CDISTURB_DECORATION_33,
                     "DECORATION_33",
                     &CDISTURB_TEXTMSG_43,
                     "TEXTMSG_43",
                     &CDISTURB_BITS1,
                     "BITS1",
                     &CDISTURB_DECORATION_34,
                     "DECORATION_34",
                     &CDISTURB_TEXTMSG_44,
                     "TEXTMSG_44",
                     &CDISTURB_DATA1,
                     "DATA1",
                     5,
                     &CDISTURB_TEXTMSG_79,
                     "TEXTMSG_79",
                     "4 Perioden",
                     &CDISTURB_DECORATION_20,
                     "DECORATION_20",
                     &CDISTURB_TRIGG1,
                     "TRIGG1",
                     &CDISTURB_TEXTMSG_37,
                     "TEXTMSG_37"};
  const Recorder two{&CDISTURB_TEXTMSG_85,
                     "TEXTMSG_85",
                     "2",
                     &CDISTURB_ACTIVE2,
                     "ACTIVE2",
                     &CDISTURB_TEXTMSG_84,
                     "TEXTMSG_84",
                     &CDISTURB_DECORATION_45,
                     "DECORATION_45",
                     &CDISTURB_TEXTMSG_83,
                     "TEXTMSG_83",
                     &CDISTURB_BITS2,
                     "BITS2",
                     &CDISTURB_DECORATION_44,
                     "DECORATION_44",
                     &CDISTURB_TEXTMSG_82,
                     "TEXTMSG_82",
                     &CDISTURB_DATA2,
                     "DATA2",
                     1,
                     &CDISTURB_TEXTMSG_81,
                     "TEXTMSG_81",
                     "20 s",
                     &CDISTURB_DECORATION_46,
                     "DECORATION_46",
                     &CDISTURB_TRIGG2,
                     "TRIGG2",
                     &CDISTURB_TEXTMSG_80,
                     "TEXTMSG_80"};

  std::vector<ControlSpec> &c = p.controls;
  c = {frame(&CDISTURB_DECORATION_42, "DECORATION_42", CTRL_FRAME_DECORATION, 10, 10, 755, 490),
       frame(&CDISTURB_DECORATION_22, "DECORATION_22", CTRL_FRAME_DECORATION, 80, 15, 458, 383),
       frame(&CDISTURB_DECORATION_43, "DECORATION_43", CTRL_SHAPE_DECORATION, 103, 29, 259, 310),
       frame(&CDISTURB_DECORATION_40, "DECORATION_40", CTRL_SHAPE_DECORATION, 100, 303, 148, 313),
       frame(&CDISTURB_DECORATION_23, "DECORATION_23", CTRL_SHAPE_DECORATION, 148, 373, 20, 245),
       frame(&CDISTURB_DECORATION_24, "DECORATION_24", CTRL_SHAPE_DECORATION, 148, 418, 20, 245),
       frame(&CDISTURB_DECORATION, "DECORATION", CTRL_FRAME_DECORATION, 81, 485, 268, 63),
       frame(&CDISTURB_DECORATION_15, "DECORATION_15", CTRL_FRAME_DECORATION, 150, 485, 268, 153),
       frame(&CDISTURB_DECORATION_47, "DECORATION_47", CTRL_FRAME_DECORATION, 310, 485, 268, 153)};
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
  for (int r = 0; r < 4; ++r)
    c.push_back(text(rows[r].global, rows[r].name, rows[r].caption, 196 + 30 * r, 47));
#define QXM_KIV_PATH(n) {&CDISTURB_L##n, "L" #n},
  const struct {
    int *global;
    const char *name;
  } paths[] = {QXM_KIV_CDISTURB_PATHS(QXM_KIV_PATH)};
#undef QXM_KIV_PATH
  for (int n = 0; n < 32; ++n)
    c.push_back(box(paths[n].global, paths[n].name, 197 + 30 * (n / 8), 105 + 20 * (n % 8), kPathFill));
  c.push_back(text(&CDISTURB_TEXTMSG_78, "TEXTMSG_78",
                   "Durch das W\xE4hlen einer Checkbox\nwird die gew\xFCnschte \nLogikverkn\xFCpfung angezeigt ", 343,
                   37, kHint));

  c.push_back(text(&CDISTURB_TEXTMSG_53, "TEXTMSG_53", "aufzeichnen", 104, 359));
  c.push_back(text(&CDISTURB_TEXTMSG_52, "TEXTMSG_52", "1", 124, 374));
  c.push_back(text(&CDISTURB_TEXTMSG_54, "TEXTMSG_54", "2", 124, 418));
  const struct {
    int *txt;
    const char *txtName, *caption;
    int *one;
    const char *oneName;
    int *two;
    const char *twoName;
  } signals[] = {
      {&CDISTURB_TEXTMSG_73, "TEXTMSG_73", "U1", &CDISTURB_S1U1, "S1U1", &CDISTURB_S2U1, "S2U1"},
      {&CDISTURB_TEXTMSG_72, "TEXTMSG_72", "U2", &CDISTURB_S1U2, "S1U2", &CDISTURB_S2U2, "S2U2"},
      {&CDISTURB_TEXTMSG_71, "TEXTMSG_71", "U3", &CDISTURB_S1U3, "S1U3", &CDISTURB_S2U3, "S2U3"},
      {&CDISTURB_TEXTMSG_70, "TEXTMSG_70", "I1", &CDISTURB_S1I1, "S1I1", &CDISTURB_S2I1, "S2I1"},
      {&CDISTURB_TEXTMSG_69, "TEXTMSG_69", "I2", &CDISTURB_S1I2, "S1I2", &CDISTURB_S2I2, "S2I2"},
      {&CDISTURB_TEXTMSG_68, "TEXTMSG_68", "I3", &CDISTURB_S1I3, "S1I3", &CDISTURB_S2I3, "S2I3"},
      {&CDISTURB_TEXTMSG_67, "TEXTMSG_67", "IN", &CDISTURB_S1IN, "S1IN", &CDISTURB_S2IN, "S2IN"},
      {&CDISTURB_TEXTMSG_66, "TEXTMSG_66", "UNE", &CDISTURB_S1UNE, "S1UNE", &CDISTURB_S2UNE, "S2UNE"},
  };
  for (int k = 0; k < 8; ++k) {
    const int top = 157 + 30 * k;
    c.push_back(text(signals[k].txt, signals[k].txtName, signals[k].caption, top, 329));
    c.push_back(box(signals[k].one, signals[k].oneName, top, 375));
    c.push_back(box(signals[k].two, signals[k].twoName, top, 420));
  }

  c.push_back(text(&CDISTURB_TEXTMSG_36, "TEXTMSG_36", "Modus", 100, 500));
  c.push_back(ring(&CDISTURB_MODE, "MODE", CTRL_RING_VSLIDE, 101, 693, {{"einmalig", 0}, {"endlos", 1}}, 0, 36));
  recorderControls(c, one, 0);
  recorderControls(c, two, 160);

  // Every frame lies behind what is placed on it: the controls in front, in creation order,
  // then the outline frames, then the area frames, the page frame last.
  int plane = 0;
  for (const ControlSpec &s : c)
    if (s.style != CTRL_FRAME_DECORATION && s.style != CTRL_SHAPE_DECORATION)
      p.zOrder.push_back({s.name, plane++});
  for (const ControlSpec &s : c)
    if (s.style == CTRL_SHAPE_DECORATION)
      p.zOrder.push_back({s.name, plane++});
  for (const char *f : {"DECORATION_15", "DECORATION_47", "DECORATION", "DECORATION_22", "DECORATION_42"})
    p.zOrder.push_back({f, plane++});
  return p;
}

} // namespace

const builder::PanelSpec &cdisturbPanel() { return panels::describedOnce<describe>(); }

int BuildCDISTURB(int parent) { return builder::buildPanel(cdisturbPanel(), parent, panelCallbacks()); }

} // namespace qxm::kiv
