// The logic page's popups: CLOGICT (on and off delay of one logic output) and CLOGICOUT (the
// output's digital output, texts and logger entry). Reviewed data for the builder engine;
// texts are Windows-1252.
#include <climits>
#include <limits>

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/ostra/panels/cconf.h"
#include "qxm/ostra/panels/clogic.h"
#include "qxm/ostra/panels/vfloat.h"
#include "qxm/ostra_panels/logic_pictures.h"
#include "qxm/ui/constants.h"

#define QXM_CLOGICT_DEFINE(n) int CLOGICT_##n = 0;
QXM_CLOGICT_CONTROLS(QXM_CLOGICT_DEFINE)
#undef QXM_CLOGICT_DEFINE
#define QXM_CLOGICOUT_DEFINE(n) int CLOGICOUT_##n = 0;
QXM_CLOGICOUT_CONTROLS(QXM_CLOGICOUT_DEFINE)
#undef QXM_CLOGICOUT_DEFINE

namespace qxm::ostra {
namespace {

using namespace builder;

constexpr int kFace = 0xECE9D8;
constexpr int kWhite = 0xFFFFFF;
constexpr int kTransparent = 0x1000000;
constexpr int kLabelBlue = 0x99CCCC;
constexpr double kInf = std::numeric_limits<double>::infinity();

std::vector<HeadOp> popupHead(const char *name) {
  return {{ATTR_CONSTANT_NAME, name},
          {ATTR_CALLBACK_FUNCTION_POINTER, 0},
          {ATTR_FRAME_COLOR, kFace, When::Child},
          {ATTR_SCROLL_BAR_COLOR, kFace},
          {ATTR_BACKCOLOR, kFace},
          {ATTR_TITLEBAR_THICKNESS, 18, When::Child},
          {1991, 2, When::Child},
          {624, 1, When::Child},
          {576, kFace, When::Child},
          {577, 2, When::Child},
          {ATTR_MIN_HEIGHT_FOR_SCALING, 0},
          {ATTR_MIN_WIDTH_FOR_SCALING, 0},
          {578, 3, When::Child}};
}

ControlSpec button(int *global, const char *name, const char *label, int top, int left, const CallbackRef &cm) {
  return {global,
          name,
          CTRL_SQUARE_COMMAND_BUTTON,
          label,
          top,
          left,
          {{ATTR_CALLBACK_FUNCTION_POINTER, cm},
           {ATTR_CTRL_MODE, VAL_HOT},
           {ATTR_LABEL_FONT, "NIMenu"},
           {ATTR_LABEL_BOLD, 1},
           {ATTR_DFLT_VALUE, 0},
           {OP_DEFAULT, 1},
           {ATTR_CMD_BUTTON_COLOR, 0xCCFFCC},
           {ATTR_HEIGHT, 26},
           {ATTR_WIDTH, 65}}};
}

ControlSpec frame(int *global, const char *name, int style, int top, int left, int width, int height) {
  return {global,
          name,
          style,
          "",
          top,
          left,
          {{ATTR_FRAME_COLOR, kFace}, {ATTR_CTRL_MODE, VAL_INDICATOR}, {ATTR_HEIGHT, height}, {ATTR_WIDTH, width}}};
}

ControlSpec picture(int *global, const char *name, int top, int left, const char *image, const CallbackRef *cm) {
  ControlSpec c{global, name, CTRL_PICTURE, "", top, left, {}};
  if (cm)
    c.ops.push_back({ATTR_CALLBACK_FUNCTION_POINTER, *cm});
  c.ops.insert(c.ops.end(), {{ATTR_FRAME_COLOR, kTransparent},
                             {ATTR_CTRL_MODE, VAL_INDICATOR},
                             {ATTR_LABEL_WIDTH, 9},
                             {ATTR_LABEL_HEIGHT, 15},
                             {ATTR_LABEL_BGCOLOR, kFace},
                             {1290, 0},
                             {532, top},
                             {531, left},
                             {ATTR_PICT_BGCOLOR, kTransparent},
                             {1292, 0},
                             {ATTR_HEIGHT, 20},
                             {ATTR_WIDTH, 20},
                             {ATTR_LABEL_TOP, top - 24},
                             {ATTR_LABEL_LEFT, left - 8},
                             {ATTR_LABEL_VISIBLE, 1},
                             {OP_PICTURE, image}});
  return c;
}

// A text message showing value; with a dialog font of the given size unless size is 0.
ControlSpec text(int *global, const char *name, const char *value, int top, int left, int width, int height,
                 const CallbackRef *cm, int size) {
  ControlSpec c{global, name, CTRL_TEXT_MSG, "", top, left, {}};
  if (cm)
    c.ops.push_back({ATTR_CALLBACK_FUNCTION_POINTER, *cm});
  c.ops.push_back({ATTR_CTRL_MODE, VAL_INDICATOR});
  if (size)
    c.ops.insert(c.ops.end(), {{ATTR_TEXT_FONT, "NIDialog"}, {ATTR_TEXT_POINT_SIZE, size}, {ATTR_TEXT_BOLD, 1}});
  c.ops.insert(c.ops.end(), {{ATTR_TEXT_BGCOLOR, kTransparent},
                             {ATTR_DFLT_VALUE, value},
                             {OP_DEFAULT, 1},
                             {ATTR_HEIGHT, height},
                             {ATTR_WIDTH, width},
                             {ATTR_SIZE_TO_TEXT, 1},
                             {ATTR_TEXT_JUSTIFY, 0}});
  return c;
}

// The hidden, dimmed output index the page writes when it opens a popup.
ControlSpec index(int *global, int top, int left, int labelTop, int labelLeft) {
  return {global,
          "LSINDEX",
          CTRL_NUMERIC,
          "Index der Logikverkn\xFCpfung",
          top,
          left,
          {{ATTR_VISIBLE, 0},         {ATTR_DATA_TYPE, VAL_INTEGER}, {ATTR_DIMMED, 1},
           {ATTR_FRAME_COLOR, kFace}, {ATTR_CTRL_MODE, VAL_HOT},     {ATTR_LABEL_WIDTH, 136},
           {ATTR_LABEL_HEIGHT, 15},   {ATTR_LABEL_BGCOLOR, kFace},   {ATTR_TEXT_BGCOLOR, kWhite},
           {ATTR_MAX_VALUE, INT_MAX}, {ATTR_MIN_VALUE, INT_MIN},     {ATTR_INCR_VALUE, 1},
           {ATTR_PRECISION, 0},       {ATTR_DFLT_VALUE, 0},          {OP_DEFAULT, 1},
           {ATTR_WIDTH, 75},          {ATTR_LABEL_TOP, labelTop},    {ATTR_LABEL_LEFT, labelLeft},
           {ATTR_LABEL_VISIBLE, 1},   {ATTR_TEXT_JUSTIFY, 0}}};
}

// ---- CLOGICT ----

const CallbackRef kCmT{"cmCLOGICT"};

ControlSpec delay(int *global, const char *name, int top, int left, int labelTop, bool hidden) {
  ControlSpec c{global, name, CTRL_NUMERIC, "", top, left, {}};
  if (hidden)
    c.ops.push_back({ATTR_VISIBLE, 0});
  c.ops.insert(c.ops.end(), {{ATTR_DATA_TYPE, VAL_FLOAT},
                             {ATTR_CALLBACK_FUNCTION_POINTER, kCmT},
                             {ATTR_FRAME_COLOR, kFace},
                             {ATTR_CTRL_MODE, VAL_HOT},
                             {ATTR_LABEL_WIDTH, 9},
                             {ATTR_LABEL_HEIGHT, 15},
                             {ATTR_LABEL_BGCOLOR, kLabelBlue},
                             {ATTR_TEXT_BGCOLOR, kWhite},
                             {ATTR_MAX_VALUE, kInf},
                             {ATTR_MIN_VALUE, 0.0},
                             {ATTR_INCR_VALUE, 1.0},
                             {ATTR_FORMAT, 0xFFF0}});
  if (!hidden)
    c.ops.push_back({ATTR_PRECISION, 1});
  c.ops.insert(c.ops.end(), {{ATTR_DFLT_VALUE, 0.0},
                             {OP_DEFAULT, 1},
                             {ATTR_WIDTH, 60},
                             {ATTR_LABEL_TOP, labelTop},
                             {ATTR_LABEL_LEFT, left},
                             {ATTR_LABEL_VISIBLE, 1},
                             {ATTR_TEXT_JUSTIFY, 32}});
  return c;
}

PanelSpec describeT() {
  PanelSpec p{"CLOGICT", &configPopupFrame(), "Verz\xF6gerungen", 308, 930, 160, 345, {}, {}, {}, {}};
  p.head = popupHead("CLOGICT");
  p.controls = {
      button(&CLOGICT_OK, "OK", "__OK", 115, 87, kCmT),
      button(&CLOGICT_CANCEL, "CANCEL", "__Cancel", 115, 192, kCmT),
      frame(&CLOGICT_DECORATION_19, "DECORATION_19", CTRL_FRAME_DECORATION, 12, 12, 336, 90),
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
  return {global,
          name,
          CTRL_STRING_LS,
          "",
          top,
          151,
          {{ATTR_CALLBACK_FUNCTION_POINTER, kCmOut},
           {ATTR_FRAME_COLOR, kFace},
           {ATTR_CTRL_MODE, VAL_HOT},
           {ATTR_LABEL_WIDTH, 9},
           {ATTR_LABEL_HEIGHT, 15},
           {ATTR_LABEL_BGCOLOR, kLabelBlue},
           {ATTR_TEXT_BGCOLOR, kWhite},
           {ATTR_DFLT_VALUE, ""},
           {OP_DEFAULT, 1},
           {ATTR_WIDTH, 190},
           {ATTR_LABEL_TOP, labelTop},
           {ATTR_LABEL_LEFT, 151},
           {ATTR_LABEL_VISIBLE, 1},
           {ATTR_TEXT_JUSTIFY, 0}}};
}

ControlSpec box(int *global, const char *name, const char *label, int top, int left, int size, bool dimmed,
                int labelWidth, int labelBg, int labelTop, int labelLeft) {
  ControlSpec c{global, name, CTRL_SQUARE_CHECK_BOX, label, top, left, {{ATTR_CALLBACK_FUNCTION_POINTER, kCmOut}}};
  if (dimmed)
    c.ops.push_back({ATTR_DIMMED, 1});
  c.ops.insert(c.ops.end(), {{ATTR_CTRL_MODE, VAL_HOT},
                             {ATTR_LABEL_WIDTH, labelWidth},
                             {ATTR_LABEL_HEIGHT, 15},
                             {ATTR_LABEL_BGCOLOR, labelBg},
                             {ATTR_DFLT_VALUE, 0},
                             {OP_DEFAULT, 1},
                             {ATTR_ON_COLOR, kWhite},
                             {ATTR_OFF_COLOR, kWhite},
                             {ATTR_HEIGHT, size},
                             {ATTR_WIDTH, size},
                             {ATTR_LABEL_TOP, labelTop},
                             {ATTR_LABEL_LEFT, labelLeft},
                             {ATTR_LABEL_VISIBLE, 1}});
  return c;
}

PanelSpec describeOut() {
  PanelSpec p{"CLOGICOUT", &configPopupFrame(), "", 105, 770, 308, 368, {}, {}, {}, {}};
  p.head = popupHead("CLOGICOUT");
  ControlSpec dout{&CLOGICOUT_DOUT,
                   "DOUT",
                   CTRL_RING_LS,
                   "",
                   37,
                   136,
                   {{ATTR_DATA_TYPE, VAL_UNSIGNED_CHAR},
                    {ATTR_CALLBACK_FUNCTION_POINTER, kCmOut},
                    {ATTR_FRAME_COLOR, kFace},
                    {ATTR_CTRL_MODE, VAL_HOT},
                    {ATTR_LABEL_WIDTH, 9},
                    {ATTR_LABEL_HEIGHT, 15},
                    {ATTR_LABEL_BGCOLOR, kFace},
                    {ATTR_TEXT_BGCOLOR, kWhite},
                    {ATTR_WIDTH, 211},
                    {ATTR_LABEL_TOP, 16},
                    {ATTR_LABEL_LEFT, 272},
                    {ATTR_LABEL_VISIBLE, 1},
                    {ATTR_TEXT_JUSTIFY, 0}},
                   {{"kein Digitalausgang", 0}, {"I/O 1", 1}, {"I/O 2", 2}}};
  p.controls = {
      button(&CLOGICOUT_OK, "OK", "__OK", 278, 112, kCmOut),
      button(&CLOGICOUT_CANCEL, "CANCEL", "__Cancel", 278, 217, kCmOut),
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
      dout,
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
