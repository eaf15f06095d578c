// The device-information page CDEVINFO: the device's identity, firmware versions, hardware
// fitting, Modbus settings and password state. Reviewed data for the builder engine on the
// Sorn page frame; texts are Windows-1252.
#include "qxm/sorn/panels/cdevinfo.h"

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/panels/cmodb_parts.h"
#include "qxm/panels/visu_frame.h"
#include "qxm/sorn/panels/cconf.h"
#include "qxm/sorn/panels/makers.h"
#include "qxm/ui/constants.h"

namespace qxm::sorn {

#define QXM_SORN_CDEVINFO_DEFINE(n) int CDEVINFO_##n = 0;
QXM_SORN_CDEVINFO_CONTROLS(QXM_SORN_CDEVINFO_DEFINE)
#undef QXM_SORN_CDEVINFO_DEFINE

namespace {

using namespace builder;

using makers::kFace;
using makers::kTeal;
using makers::kTransparent;
const Op kCb{ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{"cmCDEVINFO"}};
const Op kNoCb{ATTR_CALLBACK_FUNCTION_POINTER, Omit{}};

// A caption: display only, NIDialog 12 pt on a transparent ground, sized to its text.
ControlSpec caption(int *g, const char *name, const char *text, int top, int left, int width, int height,
                    std::vector<Op> more = {}, int bold = 0) {
  ControlSpec c = makers::text(g, name, text, top, left, width, height, {kCb, makers::face("NIDialog", 12, bold)});
  c.ops = joinOps(std::move(c.ops), more);
  return c;
}
ControlSpec bold(int *g, const char *name, const char *text, int top, int left, int width, int height,
                 std::vector<Op> more = {}) {
  return caption(g, name, text, top, left, width, height, std::move(more), 1);
}

ControlSpec frame(int *g, const char *name, int style, int top, int left, int width, int height, bool callback) {
  return makers::frame(g, name, style, top, left, width, height, callback ? kCb : kNoCb);
}

// The empty 9 x 15 label of a value control, 21 pixels above it at its left edge.
std::vector<Op> emptyLabel(int top, int left, int colour) {
  return {{ATTR_LABEL_WIDTH, 9},      {ATTR_LABEL_HEIGHT, 15}, {ATTR_LABEL_BGCOLOR, colour},
          {ATTR_LABEL_TOP, top - 21}, {ATTR_LABEL_LEFT, left}, {ATTR_LABEL_VISIBLE, 1}};
}

ControlSpec ring(int *g, const char *name, int top, int left, int width, std::vector<ListItem> items, int labelColour,
                 std::vector<Op> more = {}) {
  std::vector<Op> ops = {kCb,
                         {ATTR_DATA_TYPE, VAL_INTEGER},
                         {ATTR_FRAME_COLOR, kFace},
                         {ATTR_CTRL_MODE, VAL_INDICATOR},
                         {ATTR_TEXT_BGCOLOR, kFace},
                         {ATTR_WIDTH, width},
                         {ATTR_TEXT_JUSTIFY, 0}};
  ops = joinOps(joinOps(ops, emptyLabel(top, left, labelColour)), more);
  return {g, name, CTRL_RING, "", top, left, ops, std::move(items)};
}

ControlSpec check(int *g, const char *name, const char *label, int top, int left, int labelWidth, int dflt, int mode,
                  int colour, int labelColour, bool visible = true) {
  std::vector<Op> ops = {kCb,
                         {ATTR_CTRL_MODE, mode},
                         {ATTR_LABEL_WIDTH, labelWidth},
                         {ATTR_LABEL_HEIGHT, 15},
                         {ATTR_LABEL_BGCOLOR, labelColour},
                         {ATTR_ON_COLOR, colour},
                         {ATTR_OFF_COLOR, colour},
                         {ATTR_DFLT_VALUE, dflt},
                         {ATTR_HEIGHT, 15},
                         {ATTR_WIDTH, 15},
                         {ATTR_LABEL_TOP, top - 1},
                         {ATTR_LABEL_LEFT, left + 18},
                         {ATTR_LABEL_VISIBLE, 1}};
  if (!visible)
    ops.insert(ops.begin(), {ATTR_VISIBLE, 0});
  return {g, name, CTRL_SQUARE_CHECK_BOX, label, top, left, ops};
}

ControlSpec textBox(int *g, const char *name, int top, int left, int width, int height) {
  return {g,
          name,
          CTRL_TEXT_BOX,
          "",
          top,
          left,
          joinOps({kCb,
                   {ATTR_FRAME_COLOR, kFace},
                   {ATTR_SCROLL_BARS, 0},
                   {ATTR_SCROLL_BAR_COLOR, kFace},
                   {ATTR_CTRL_MODE, VAL_HOT},
                   {ATTR_TEXT_BGCOLOR, 0xFFFFCC},
                   {ATTR_DFLT_VALUE, ""},
                   {ATTR_HEIGHT, height},
                   {ATTR_WIDTH, width},
                   {ATTR_TEXT_JUSTIFY, 0}},
                  emptyLabel(top, left, kTeal))};
}

ControlSpec numeric(int *g, const char *name, const char *label, int top, int left, int width, int dataType, double max,
                    int mode, int background, int justify, std::vector<Op> labelOps) {
  return {g,
          name,
          CTRL_NUMERIC,
          label,
          top,
          left,
          joinOps({kCb,
                   {ATTR_DATA_TYPE, dataType},
                   {ATTR_FRAME_COLOR, kFace},
                   {ATTR_CTRL_MODE, mode},
                   {ATTR_TEXT_BGCOLOR, background},
                   {ATTR_MAX_VALUE, max},
                   {ATTR_MIN_VALUE, 0.0},
                   {ATTR_INCR_VALUE, 1.0},
                   {ATTR_PRECISION, 0},
                   {ATTR_DFLT_VALUE, 0.0},
                   {ATTR_SHOW_INCDEC_ARROWS, 0},
                   {ATTR_WIDTH, width},
                   {ATTR_TEXT_JUSTIFY, justify}},
                  labelOps)};
}

const std::vector<ListItem> kIoItems = {{"---", 255},       {"Analog Out", 73},  {"Digital In", 3}, {"Digital In", 11},
                                        {"Digital Out", 4}, {"Digital Out", 12}, {"Relais", 84}};

PanelSpec describe() {
  PanelSpec p = notebookPage("CDEVINFO");
  p.controls = {
      caption(&CDEVINFO_STRSTOP_2, "STRSTOP_2", "Response Delay", 449, 20, 81, 15),
      frame(&CDEVINFO_DECORATION, "DECORATION", CTRL_FRAME_DECORATION, 18, 7, 770, 145, true),
      frame(&CDEVINFO_DECORATION_3, "DECORATION_3", CTRL_FRAME_DECORATION, 166, 257, 520, 359, true),
      bold(&CDEVINFO_STRTAG, "STRTAG", "TAG", 114, 27, 28, 15),
      caption(&CDEVINFO_STRDESCR_2, "STRDESCR_2", "15: ----\n0: SornS\n1:SornF\n2:SornE\n3:SornC", 30, 123, 45, 67,
              {kNoCb, {ATTR_TEXT_POINT_SIZE, 10}, {ATTR_TEXT_COLOR, 0x808080}, {ATTR_VISIBLE, 0}}),
      bold(&CDEVINFO_STRDESCR, "STRDESCR", "Beschreibung", 64, 27, 80, 15),
      bold(&CDEVINFO_STRDEVICE, "STRDEVICE", "Ger\xE4t", 33, 17, 34, 15),
      frame(&CDEVINFO_DECORATION_15, "DECORATION_15", CTRL_FRAME_DECORATION, 319, 7, 250, 165, true),
      frame(&CDEVINFO_DECORATION_2, "DECORATION_2", CTRL_FRAME_DECORATION, 165, 7, 250, 148, true),
      frame(&CDEVINFO_DECORATION_7, "DECORATION_7", CTRL_FRAME_DECORATION, 363, 272, 490, 142, true),
      bold(&CDEVINFO_STRDEVTYPE, "STRDEVTYPE", "Ausf\xFChrung", 174, 282, 67, 15),
      caption(&CDEVINFO_STRSTOP, "STRSTOP", "Stopbits", 428, 20, 41, 15),
      caption(&CDEVINFO_STRDATA, "STRDATA", "Anzahl Datenbits", 409, 20, 83, 15),
      ring(&CDEVINFO_RESPDELAY, "RESPDELAY", 447, 138, 110, makers::responseDelayItems(), kFace,
           {{ATTR_LABEL_LEFT, 188}, {ATTR_LABEL_TOP, 426}}),
      caption(&CDEVINFO_STRPARITY, "STRPARITY", "Parity", 388, 20, 29, 15),
      caption(&CDEVINFO_STRBAUD, "STRBAUD", "Baudrate", 367, 20, 46, 15),
      caption(&CDEVINFO_STRDEVADDR, "STRDEVADDR", "Ger\xE4teadresse", 347, 20, 72, 15),
      bold(&CDEVINFO_STRMODBUS, "STRMODBUS", "MODBUS", 327, 15, 56, 15),
      bold(&CDEVINFO_STRPASSW, "STRPASSW", "Passwortschutz", 499, 54, 91, 15),
      bold(&CDEVINFO_STRFIRM, "STRFIRM", "Firmware-Version", 174, 15, 99, 15),
      frame(&CDEVINFO_DECORATION_11, "DECORATION_11", CTRL_FRAME_DECORATION, 202, 270, 490, 154, true),
      frame(&CDEVINFO_DECORATION_12, "DECORATION_12", CTRL_FRAME_DECORATION, 489, 7, 250, 36, false),
      caption(&CDEVINFO_STRVERSMU, "STRVERSMU", "Eingang", 210, 20, 42, 15),
      check(&CDEVINFO_ACTIVE, "ACTIVE", "", 499, 29, 9, 0, VAL_INDICATOR, kFace, kTeal),
      check(&CDEVINFO_ENI3, "ENI3", "I3", 330, 719, 12, 1, VAL_HOT, 0xFFFFFF, kTransparent, false),
      check(&CDEVINFO_ENI2, "ENI2", "I2", 330, 679, 12, 1, VAL_HOT, 0xFFFFFF, kTransparent, false),
      check(&CDEVINFO_ENI1, "ENI1", "I1", 330, 639, 12, 1, VAL_HOT, 0xFFFFFF, kTransparent, false),
      check(&CDEVINFO_ENU3, "ENU3", "U3", 330, 579, 17, 1, VAL_HOT, 0xFFFFFF, kTransparent, false),
      check(&CDEVINFO_ENU2, "ENU2", "U2", 330, 539, 17, 1, VAL_HOT, 0xFFFFFF, kTransparent, false),
      check(&CDEVINFO_ENU1, "ENU1", "U1", 330, 499, 17, 1, VAL_HOT, 0xFFFFFF, kTransparent, false),
      check(&CDEVINFO_MODBUS, "MODBUS", "", 248, 287, 9, 1, VAL_HOT, 0xFFFFFF, kTeal),
      check(&CDEVINFO_SORNS, "SORNS", "", 34, 275, 9, 0, VAL_HOT, 0xFFFFFF, kTeal),
      check(&CDEVINFO_DISPLAY, "DISPLAY", "", 220, 287, 9, 1, VAL_HOT, 0xFFFFFF, kTeal),
      bold(&CDEVINFO_STRSORNS, "STRSORNS", "(SornS)", 34, 300, 45, 15),
      bold(&CDEVINFO_STRMODBUS2, "STRMODBUS2", "RS485 (MODBUS)", 248, 312, 106, 15),
      bold(&CDEVINFO_STRDISPLAY, "STRDISPLAY", "Display", 220, 312, 44, 15),
      bold(&CDEVINFO_STRFRAM, "STRFRAM", "FRAM", 215, 472, 37, 15),
      bold(&CDEVINFO_STRNLB, "STRNLB", "NLB", 250, 477, 27, 15),
      caption(&CDEVINFO_STRVERSDU, "STRVERSDU", "Display", 280, 18, 37, 15),
      // Every variant gets its item under its model name, so each reads back as itself.
      ring(&CDEVINFO_DEVTYPE, "DEVTYPE", 29, 171, 80,
           {{"SornX", 15}, {"SornS", 0}, {"SornF", 1}, {"SornE", 2}, {"SornC", 3}}, kTransparent,
           {{ATTR_CTRL_MODE, VAL_HOT},
            {ATTR_TEXT_BGCOLOR, 0xFFFFFF},
            {ATTR_LABEL_WIDTH, 11},
            {ATTR_LABEL_HEIGHT, 18},
            {ATTR_LABEL_LEFT, 100},
            {ATTR_LABEL_TOP, 29},
            {ATTR_LABEL_FONT, "NIDialog"},
            {ATTR_LABEL_POINT_SIZE, 14},
            {ATTR_LABEL_BOLD, 1},
            {ATTR_TEXT_FONT, "NIDialog"},
            {ATTR_TEXT_POINT_SIZE, 14},
            {ATTR_TEXT_JUSTIFY, 32}}),
      ring(&CDEVINFO_IOTYPE6, "IOTYPE6", 432, 544, 120, kIoItems, kFace),
      ring(&CDEVINFO_IOTYPE5, "IOTYPE5", 412, 544, 120, kIoItems, kFace),
      ring(&CDEVINFO_IOTYPE4, "IOTYPE4", 472, 388, 120, kIoItems, kFace),
      ring(&CDEVINFO_IOTYPE3, "IOTYPE3", 454, 389, 120, kIoItems, kFace),
      ring(&CDEVINFO_IOTYPE2, "IOTYPE2", 434, 389, 120, kIoItems, kFace),
      ring(&CDEVINFO_IOTYPE1, "IOTYPE1", 414, 389, 120, kIoItems, kFace),
      bold(&CDEVINFO_STR1, "STR1", "1", 413, 376, 10, 15, {kNoCb}),
      bold(&CDEVINFO_STRIO, "STRIO", "I/O's", 375, 279, 35, 18, {{ATTR_TEXT_POINT_SIZE, 14}}),
      caption(&CDEVINFO_ABGLFREQ, "ABGLFREQ", "50.00 Hz", 180, 477, 46, 15, {{ATTR_VISIBLE, 0}}),
      caption(&CDEVINFO_VERSMU, "VERSMU", "1.00.0000", 210, 176, 51, 15),
      ring(&CDEVINFO_INPUTS, "INPUTS", 307, 277, 472,
           {{"3 Spannungen, 3 Str\xF6me", 63}, {"3 Spannungen, 1 Strom", 15}, {"1 Spannung, 1 Strom", 9}}, kTeal,
           {{ATTR_CTRL_MODE, VAL_HOT}, {ATTR_TEXT_BGCOLOR, 0xFFFFFF}, {ATTR_LABEL_LEFT, 304}, {ATTR_LABEL_TOP, 286}}),
      ring(&CDEVINFO_OPTION, "OPTION", 372, 359, 322,
           {{"---", 0}, {"1 ANOUT", 1}, {"2 ANOUT", 2}, {"3 ANOUT", 3}, {"4 ANOUT", 4}}, kTeal,
           {{ATTR_CTRL_MODE, VAL_HOT}, {ATTR_TEXT_BGCOLOR, 0xFFFFFF}, {ATTR_LABEL_LEFT, 386}, {ATTR_LABEL_TOP, 351}}),
      ring(&CDEVINFO_FRAM_SIZE, "FRAM_SIZE", 215, 617, 104,
           {{"---", 0}, {"4 kBit", 1}, {"16 kBit", 2}, {"64 kBit", 3}, {"128 kBit", 4}, {"256 kBit", 5}}, kFace,
           {{ATTR_DATA_TYPE, VAL_UNSIGNED_SHORT_INTEGER}}),
      ring(&CDEVINFO_STOP, "STOP", 427, 188, 60, {{"1", 1}, {"2", 2}}, kTeal),
      caption(&CDEVINFO_VERSDU, "VERSDU", "1.00.0000", 280, 176, 51, 15),
      ring(&CDEVINFO_DATA, "DATA", 407, 188, 60, {{"7", 7}, {"8", 8}}, kTeal, {{ATTR_DFLT_INDEX, 1}}),
      textBox(&CDEVINFO_TAG, "TAG", 114, 173, 572, 21),
      textBox(&CDEVINFO_DESCR, "DESCR", 63, 174, 571, 47),
      ring(&CDEVINFO_PARITY, "PARITY", 387, 188, 60, {{"none", 0}, {"odd", 1}, {"even", 2}}, kTeal),
      numeric(&CDEVINFO_DEVADDR, "DEVADDR", "", 346, 188, 60, VAL_UNSIGNED_SHORT_INTEGER, 255.0, VAL_INDICATOR, kFace,
              0, emptyLabel(346, 188, kTeal)),
      ring(&CDEVINFO_BAUD, "BAUD", 367, 188, 60, panels::deviceBaudRateItems(), kTeal,
           {{ATTR_DATA_TYPE, VAL_UNSIGNED_INTEGER}, {ATTR_DFLT_INDEX, 5}}),
      numeric(&CDEVINFO_DEVID, "DEVID", "ID", 31, 547, 201, VAL_UNSIGNED_INTEGER, 4294967295.0, VAL_INDICATOR, kFace,
              16,
              {{ATTR_LABEL_WIDTH, 14},
               {ATTR_LABEL_HEIGHT, 15},
               {ATTR_LABEL_BGCOLOR, kTransparent},
               {ATTR_LABEL_TOP, 34},
               {ATTR_LABEL_LEFT, 518},
               {ATTR_LABEL_VISIBLE, 1}}),
      numeric(&CDEVINFO_NLB, "NLB", "", 250, 620, 100, VAL_UNSIGNED_SHORT_INTEGER, 65535.0, VAL_HOT, 0xFFFFFF, 16,
              {{ATTR_LABEL_WIDTH, 9},
               {ATTR_LABEL_HEIGHT, 15},
               {ATTR_LABEL_BGCOLOR, kFace},
               {ATTR_LABEL_TOP, 229},
               {ATTR_LABEL_LEFT, 619},
               {ATTR_LABEL_VISIBLE, 1}}),
      frame(&CDEVINFO_DECORATION_4, "DECORATION_4", CTRL_SHAPE_DECORATION, 400, 366, 150, 100, false),
      bold(&CDEVINFO_STR2, "STR2", "2", 433, 376, 10, 15, {kNoCb}),
      bold(&CDEVINFO_STR3, "STR3", "3", 453, 376, 10, 15, {kNoCb}),
      frame(&CDEVINFO_DECORATION_17, "DECORATION_17", CTRL_SHAPE_DECORATION, 400, 522, 150, 100, false),
      bold(&CDEVINFO_STR4, "STR4", "4", 472, 375, 10, 15, {kNoCb}),
      bold(&CDEVINFO_STR5, "STR5", "5", 412, 531, 10, 15, {kNoCb}),
      bold(&CDEVINFO_STR6, "STR6", "6", 432, 531, 10, 15, {kNoCb}),
  };
  p.zOrder = {};
  int z = 0;
  for (const char *n :
       {"STRDESCR_2", "STRSORNS",     "SORNS",        "RESPDELAY",     "STRSTOP_2",  "INPUTS",        "ENI3",
        "ENI2",       "ENI1",         "ENU3",         "ENU2",          "ENU1",       "STRMODBUS2",    "MODBUS",
        "FRAM_SIZE",  "DEVTYPE",      "ABGLFREQ",     "IOTYPE6",       "IOTYPE5",    "IOTYPE4",       "IOTYPE3",
        "IOTYPE2",    "OPTION",       "STRDISPLAY",   "DISPLAY",       "NLB",        "STRNLB",        "STRFRAM",
        "TAG",        "STRTAG",       "STR6",         "STR5",          "STR4",       "DECORATION_17", "STR3",
        "STR2",       "DECORATION_4", "STRVERSDU",    "VERSDU",        "DEVID",      "STR1",          "STOP",
        "STRSTOP",    "DATA",         "STRDATA",      "PARITY",        "STRPARITY",  "BAUD",          "STRBAUD",
        "DEVADDR",    "STRDEVADDR",   "STRMODBUS",    "DECORATION_15", "IOTYPE1",    "ACTIVE",        "STRPASSW",
        "DESCR",      "STRDESCR",     "STRDEVTYPE",   "DECORATION_12", "STRIO",      "DECORATION_7",  "VERSMU",
        "STRVERSMU",  "STRFIRM",      "DECORATION_2", "STRDEVICE",     "DECORATION", "DECORATION_11", "DECORATION_3"})
    p.zOrder.push_back({n, z++});
  return p;
}

} // namespace

const PanelSpec &cdevinfoPanel() { return panels::describedOnce<describe>(); }

int BuildCDEVINFO(int parent) { return builder::buildPanel(cdevinfoPanel(), parent, panelCallbacks()); }

} // namespace qxm::sorn
