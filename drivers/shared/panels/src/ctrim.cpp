// The trim popup CTRIM of the Ostra and the Sorn driver. Data for the builder engine; texts
// are Windows-1252.
#include "qxm/panels/ctrim.h"

#include "qxm/builder/profiles.h"
#include "qxm/panels/makers.h"
#include "qxm/ui/constants.h"

#include <string_view>

#define QXM_CTRIM_DEFINE(n) int CTRIM_##n = 0;
QXM_CTRIM_CONTROLS(QXM_CTRIM_DEFINE)
#undef QXM_CTRIM_DEFINE

namespace qxm::panels {
namespace {

using namespace builder;

constexpr int kFace = 0xECE9D8;
constexpr int kFrame = 0xD4D0C8;
const CallbackRef kCm{"cmCTRIM"};

// A gauge with its digital display 47 right of its left edge at top 343 and the unit "%" 5
// right of the display.
ControlSpec gauge(TrimVariant variant, int *global, const char *name, int left, double min, double max, double dflt) {
  const bool sorn = variant == TrimVariant::Sorn;
  return {global,
          name,
          CTRL_NUMERIC_GAUGE,
          "%",
          146,
          left,
          {{ATTR_DATA_TYPE, VAL_FLOAT},
           {ATTR_CALLBACK_FUNCTION_POINTER, kCm},
           {ATTR_CTRL_MODE, VAL_HOT},
           {ATTR_FRAME_COLOR, kFrame},
           {ATTR_LABEL_FONT, "NIDialog"},
           {ATTR_LABEL_POINT_SIZE, 12},
           {ATTR_TEXT_FONT, "NIDialog"},
           {ATTR_TEXT_POINT_SIZE, 12},
           {ATTR_LABEL_WIDTH, sorn ? 11 : 14},
           {ATTR_LABEL_HEIGHT, sorn ? 15 : 17},
           {ATTR_LABEL_BGCOLOR, VAL_TRANSPARENT},
           {ATTR_TEXT_BGCOLOR, 0xFFFFFF},
           {ATTR_MAX_VALUE, max},
           {ATTR_MIN_VALUE, min},
           {ATTR_INCR_VALUE, 1.0},
           {ATTR_PRECISION, variant == TrimVariant::Kiv ? 2 : 1},
           {ATTR_DFLT_VALUE, dflt},
           {ATTR_DIG_DISP_TOP, 343},
           {ATTR_DIG_DISP_LEFT, left + 47},
           {ATTR_DIG_DISP_WIDTH, 75},
           {ATTR_DIG_DISP_HEIGHT, sorn ? 21 : 23},
           {ATTR_SHOW_DIG_DISP, 1},
           {ATTR_HEIGHT, 343 + 23 - 146},
           {ATTR_WIDTH, 176},
           {ATTR_LABEL_TOP, 347},
           {ATTR_LABEL_LEFT, left + 47 + 75 + 5},
           {OP_RAMP, sorn ? Value{Omit{}} : Value{Ramp{0xFF0000, 0, 0}}}}};
}

// A caption. The Ostra popup's has an empty label and its text as the value it shows, at its
// designed width and height; the others carry their text as the label.
ControlSpec caption(TrimVariant variant, int *global, const char *name, const char *text, int top, int left,
                    int width) {
  const bool ostra = variant == TrimVariant::Ostra;
  return textMessage(global, name, ostra ? "" : text, top, left,
                     {.callback = kCm,
                      .mode = VAL_INDICATOR,
                      .font = "NIDialog",
                      .points = 12,
                      .bold = 1,
                      .background = VAL_TRANSPARENT,
                      .value = ostra ? Attr{text} : Attr{},
                      .makeDefault = ostra ? Attr{1} : Attr{},
                      .height = ostra ? Attr{17} : Attr{},
                      .width = ostra ? Attr{width} : Attr{},
                      .sizeToText = 1});
}

// The integer fields: display only, on the panel's colour.
ControlSpec number(int *global, const char *name, const char *label, int top, int left, int width, bool hidden) {
  std::vector<Op> ops = {{ATTR_DATA_TYPE, VAL_INTEGER},
                         {ATTR_CTRL_MODE, VAL_INDICATOR},
                         {ATTR_FRAME_COLOR, kFace},
                         {ATTR_LABEL_BGCOLOR, kFace},
                         {ATTR_TEXT_BGCOLOR, kFace},
                         {ATTR_MAX_VALUE, 2147483647},
                         {ATTR_MIN_VALUE, bits(0x80000000u)},
                         {ATTR_INCR_VALUE, 1},
                         {ATTR_PRECISION, 0},
                         {ATTR_DFLT_VALUE, 0},
                         {OP_DEFAULT, 1},
                         {ATTR_WIDTH, width}};
  if (hidden)
    ops.insert(ops.begin(), Op{ATTR_VISIBLE, 0});
  return {global, name, CTRL_NUMERIC, label, top, left, std::move(ops)};
}

ControlSpec decoration(int *global, const char *name, int top, int left, int height, int width) {
  return panels::decoration(global, name, CTRL_BOX_DECORATION, top, left,
                            {.colour = kFace, .height = height, .width = width});
}

PanelSpec describe(TrimVariant variant) {
  const bool sorn = variant == TrimVariant::Sorn;
  const bool kiv = variant == TrimVariant::Kiv;
  PanelSpec p{"CTRIM",
              sorn  ? &sornPopupFrame()
              : kiv ? &kivTrimFrame()
                    : &configPopupFrame(),
              "Trimmung",
              kiv ? 100 : 260,
              kiv ? 150 : 393,
              465,
              656,
              {},
              {},
              {},
              {}};
  static const int scalingStays = -1;
  p.final618 = &scalingStays;
  p.head = {{ATTR_CONSTANT_NAME, "CTRIM"},
            {ATTR_BACKCOLOR, kFace},
            {ATTR_FRAME_COLOR, kFrame, When::Child},
            {ATTR_SCROLL_BAR_COLOR, kFrame, When::Child},
            {ATTR_TITLE_BACKCOLOR, 0xFFCC33, When::Child},
            {ATTR_TITLE_FONT, "VAL_DIALOG_FONT", When::Child},
            {ATTR_TITLE_POINT_SIZE, 14, When::Child},
            {ATTR_TITLE_BOLD, 1, When::Child},
            {ATTR_TITLEBAR_VISIBLE, 0}};
  p.controls = {
      gauge(variant, &CTRIM_GAIN, "GAIN", 396, 90.0, 110.0, 100.0),
      gauge(variant, &CTRIM_OFS, "OFS", 71, -10.0, 10.0, 0.0),
      commandButton(&CTRIM_OK, "OK", "__Schliessen", 404, 562,
                    {.callback = kCm,
                     .mode = VAL_HOT,
                     .font = "NIDialog",
                     .points = 14,
                     .bold = 1,
                     .colour = 0xCCFFCC,
                     .height = 29,
                     .width = 89}),
      decoration(&CTRIM_DECORATION_2, "DECORATION_2", 87, 337, 300, 312),
      {&CTRIM_LED,
       "LED",
       CTRL_ROUND_LED,
       "",
       23,
       612,
       {{ATTR_CTRL_MODE, VAL_INDICATOR},
        {ATTR_ON_COLOR, 0x00CC00},
        {ATTR_OFF_COLOR, 0xC0C0C0},
        {ATTR_HEIGHT, 25},
        {ATTR_WIDTH, 26}}},
      decoration(&CTRIM_DECORATION_3, "DECORATION_3", 12, 12, 67, 638),
      decoration(&CTRIM_DECORATION, "DECORATION", 87, 12, 300, 312),
      caption(variant, &CTRIM_STRMODUL, "STRMODUL", "Modul", 23, 30, 43),
      caption(variant, &CTRIM_STROFS, "STROFS", "Offset", 96, 141, 40),
      number(&CTRIM_INFOMODULE, "INFOMODULE", "", 23, 182, 50, false),
      number(&CTRIM_KANAL, "KANAL", "Kanal", 412, 312, 75, true),
      number(&CTRIM_MODULE, "MODULE", "Modulindex", 412, 137, 75, true),
      caption(variant, &CTRIM_STRGAIN, "STRGAIN", "GAIN", 96, 466, 35),
  };
  // The decorations behind everything they enclose.
  p.zOrder = {{"GAIN", 0},          {"OFS", 1},           {"OK", 2},         {"LED", 3},    {"STRMODUL", 4},
              {"STROFS", 5},        {"INFOMODULE", 6},    {"KANAL", 7},      {"MODULE", 8}, {"STRGAIN", 9},
              {"DECORATION_2", 10}, {"DECORATION_3", 11}, {"DECORATION", 12}};
  p.tabOrder = {{"GAIN", 0}, {"OFS", 1}, {"OK", 2}};
  if (sorn) {
    // The hidden numbers' labels left of their fields, where the Sorn panel places them.
    const struct {
      const char *name;
      int left, width;
    } labels[] = {{"KANAL", 280, 30}, {"MODULE", 75, 57}};
    for (ControlSpec &c : p.controls)
      for (const auto &l : labels)
        if (std::string_view(c.name) == l.name)
          c.ops.insert(
              c.ops.end(),
              {{ATTR_LABEL_LEFT, l.left}, {ATTR_LABEL_TOP, 414}, {ATTR_LABEL_WIDTH, l.width}, {ATTR_LABEL_HEIGHT, 15}});
  }
  if (variant == TrimVariant::Ostra) {
    // The Ostra LED holds an int, off by default, and is set to it.
    for (ControlSpec &c : p.controls)
      if (c.style == CTRL_ROUND_LED)
        c.ops.insert(c.ops.begin(), {{ATTR_DATA_TYPE, VAL_INTEGER}, {ATTR_DFLT_VALUE, 0}, {OP_DEFAULT, 1}});
  }
  if (kiv) {
    // The channel beside the module, in front of the header band.
    p.controls.push_back(caption(variant, &CTRIM_STRKANAL, "STRKANAL", "Kanal", 23, 290, 0));
    p.controls.push_back(number(&CTRIM_INFOKANAL, "INFOKANAL", "", 23, 400, 50, false));
    p.zOrder = {{"GAIN", 0},          {"OFS", 1},           {"OK", 2},         {"LED", 3},
                {"STRMODUL", 4},      {"STROFS", 5},        {"INFOMODULE", 6}, {"KANAL", 7},
                {"MODULE", 8},        {"STRGAIN", 9},       {"STRKANAL", 10},  {"INFOKANAL", 11},
                {"DECORATION_2", 12}, {"DECORATION_3", 13}, {"DECORATION", 14}};
  }
  if (sorn) {
    // The boxes are frames in the panel's colour: the LED, created before its box and without
    // a z place, stays in sight.
    for (ControlSpec &c : p.controls)
      if (c.style == CTRL_BOX_DECORATION)
        c.style = CTRL_FRAME_DECORATION;
    // The close button is 87 wide.
    for (ControlSpec &c : p.controls)
      if (c.style == CTRL_SQUARE_COMMAND_BUTTON)
        for (Op &op : c.ops)
          if (op.code == ATTR_WIDTH)
            op.value = 87;
    // Every control has a tab place; only the gauges and the button a z place, in front of the
    // boxes created after them.
    p.zOrder = {{"GAIN", 0}, {"OFS", 1}, {"OK", 2}};
    p.tabOrder = {{"INFOMODULE", 0}, {"STRMODUL", 1},     {"KANAL", 2},        {"MODULE", 3}, {"STRGAIN", 4},
                  {"GAIN", 5},       {"DECORATION_2", 6}, {"STROFS", 7},       {"LED", 8},    {"OK", 9},
                  {"OFS", 10},       {"DECORATION", 11},  {"DECORATION_3", 12}};
  }
  return p;
}

} // namespace

const PanelSpec &ctrimPanel(TrimVariant variant) {
  static const PanelSpec ostra = describe(TrimVariant::Ostra);
  static const PanelSpec sorn = describe(TrimVariant::Sorn);
  static const PanelSpec kiv = describe(TrimVariant::Kiv);
  return variant == TrimVariant::Sorn ? sorn : variant == TrimVariant::Kiv ? kiv : ostra;
}

} // namespace qxm::panels
