// The mean-value page CMEAN of a Sorn device: sixteen rows of a quantity ring and an
// attribute ring, the synchronisation and the interval. Reviewed data for the builder engine
// on the Sorn page frame; texts are Windows-1252.
#include "qxm/sorn/panels/cmean.h"

#include <cstdio>
#include <string>

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/panels/logic_controls.h"
#include "qxm/panels/visu_frame.h"
#include "qxm/sorn/panels/cconf.h"
#include "qxm/sorn/panels/makers.h"
#include "qxm/ui/constants.h"

namespace qxm::sorn {

// Describes the mean-value page as a table of sixteen rows with two controls below it, and passes
// the result to the builder engine in BuildCMEAN. A row number n from 1 to 16 drives everything in
// a row: the index into the two pointer arrays, the hexadecimal suffix of the names, the label and
// the top position. The describe function lists the controls in creation order, then builds a
// second list of names for the drawing order. Both lists get the row names from rowName, which
// keeps them equal.
#define QXM_SORN_CMEAN_DEFINE(n) int CMEAN_##n = 0;
QXM_SORN_CMEAN_CONTROLS(QXM_SORN_CMEAN_DEFINE)
#undef QXM_SORN_CMEAN_DEFINE

int *const kCmeanQuantityRings[16] = {&CMEAN_MEAN11, &CMEAN_MEAN12, &CMEAN_MEAN13, &CMEAN_MEAN14,
                                      &CMEAN_MEAN15, &CMEAN_MEAN16, &CMEAN_MEAN17, &CMEAN_MEAN18,
                                      &CMEAN_MEAN19, &CMEAN_MEAN1A, &CMEAN_MEAN1B, &CMEAN_MEAN1C,
                                      &CMEAN_MEAN1D, &CMEAN_MEAN1E, &CMEAN_MEAN1F, &CMEAN_MEAN20};
// Must keep the same row order as the quantity rings, since both are indexed with n - 1. The
// suffixes are hexadecimal, so 1F is followed by 20.
int *const kCmeanAttributeRings[16] = {&CMEAN_ATTR11, &CMEAN_ATTR12, &CMEAN_ATTR13, &CMEAN_ATTR14,
                                       &CMEAN_ATTR15, &CMEAN_ATTR16, &CMEAN_ATTR17, &CMEAN_ATTR18,
                                       &CMEAN_ATTR19, &CMEAN_ATTR1A, &CMEAN_ATTR1B, &CMEAN_ATTR1C,
                                       &CMEAN_ATTR1D, &CMEAN_ATTR1E, &CMEAN_ATTR1F, &CMEAN_ATTR20};

namespace {

using namespace builder;

using makers::kFace;
using makers::kTransparent;
using makers::kWhite;
// Shared by the controls of this page, which therefore all report to the same callback.
const Op kCb{ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{"cmCMEAN"}};

// Row n (1-16) is named by 16 + n in two hexadecimal digits: 1 "11", 10 "1A", 16 "20".
const char *rowName(const char *base, int n) {
  // Two hex digits and the terminating zero. Row 16 gives 32, printed as "20"; a value above 255
  // would be cut off by snprintf, which the sixteen rows never reach.
  char digits[3];
  std::snprintf(digits, sizeof digits, "%02X", 16 + n);
  // The joined string is a temporary that dies at the end of this statement, while a spec holds on
  // to a plain pointer. Returning its c_str() would leave that pointer dangling, so the text goes
  // through name.
  return panels::logiccontrols::name(std::string(base) + digits);
}
const char *rowLabel(int n) { return panels::logiccontrols::name(std::to_string(n) + ":"); }

// The rings of a row: the quantity (label "n:" left of it) and the attribute. The page logic
// fills both before the page is shown; the builder gives each one placeholder.
ControlSpec quantityRing(int n) {
  // Keeps the labels right-aligned: "9:" runs from 57 for 12 and "10:" from 51 for 18, so both end
  // at 69, just before the ring at 71. The tops go from 72 for row 1 to 372 for row 16.
  const bool twoDigits = n >= 10;
  return makers::rowRing(kCmeanQuantityRings[n - 1], rowName("MEAN", n),
                         {kCb, rowLabel(n), 52 + 20 * n, 71, 350, twoDigits ? 51 : 57, twoDigits ? 18 : 12, 0, true},
                         {{"---", 0}});
}

ControlSpec attributeRing(int n) {
  // The top repeats the formula of quantityRing, and the two must change together or the rows come
  // apart. The placeholder has the value 15 here, not 0.
  return makers::rowRing(kCmeanAttributeRings[n - 1], rowName("ATTR", n),
                         {kCb, "", 52 + 20 * n, 441, 118, 427, 9, 0, true}, {{"---", 15}});
}

// Text messages: the heading (NIApp bold), the count (NIAppMetaFont) and the sync caption
// (NIDialog bold), sized to their text.
ControlSpec text(int *g, const char *name, const char *caption, int top, int left, int width, int height,
                 const char *font, int bold) {
  return makers::text(g, name, caption, top, left, width, height, {kCb, makers::face(font, 12, bold), true});
}

ControlSpec syncRing() {
  // The ring's own label stays empty; its caption is the separate text STRSYNC1. The values are
  // unsigned 16-bit, unlike the plain integers of the interval ring.
  return {&CMEAN_SYNC1,
          "SYNC1",
          CTRL_RING,
          "",
          413,
          287,
          {kCb,
           {ATTR_DATA_TYPE, VAL_UNSIGNED_SHORT_INTEGER},
           {ATTR_FRAME_COLOR, kFace},
           {ATTR_CTRL_MODE, VAL_HOT},
           {ATTR_LABEL_WIDTH, 9},
           {ATTR_LABEL_HEIGHT, 15},
           {ATTR_LABEL_BGCOLOR, 0xFFCC00},
           {ATTR_TEXT_BGCOLOR, kWhite},
           {OP_DEFAULT, 1},
           {ATTR_WIDTH, 158},
           {ATTR_LABEL_TOP, 392},
           {ATTR_LABEL_LEFT, 320},
           {ATTR_LABEL_VISIBLE, 1},
           {ATTR_TEXT_JUSTIFY, 0}},
          {{"---", 0}}};
}

// The interval ring offers exactly the intervals the device takes; "12 s " keeps its blank.
ControlSpec intervalRing() {
  // Each item's value is its time in seconds, whatever unit the text shows: "2 Min" is 120 and
  // "1h" is 3600. A new entry must keep to that. The caption is the ring's own label, placed far
  // to the left at 32.
  return {&CMEAN_INTERVAL,
          "INTERVAL",
          CTRL_RING,
          "Intervall",
          444,
          288,
          {kCb,
           {ATTR_DATA_TYPE, VAL_INTEGER},
           {ATTR_FRAME_COLOR, kFace},
           {ATTR_CTRL_MODE, VAL_HOT},
           {ATTR_LABEL_FONT, "NIDialog"},
           {ATTR_LABEL_POINT_SIZE, 14},
           {ATTR_LABEL_BOLD, 1},
           {ATTR_LABEL_WIDTH, 58},
           {ATTR_LABEL_HEIGHT, 18},
           {ATTR_LABEL_BGCOLOR, kTransparent},
           {ATTR_TEXT_BGCOLOR, kWhite},
           {OP_DEFAULT, 1},
           {ATTR_WIDTH, 75},
           {ATTR_LABEL_TOP, 444},
           {ATTR_LABEL_LEFT, 32},
           {ATTR_LABEL_VISIBLE, 1},
           {ATTR_TEXT_JUSTIFY, 0}},
          {{"1 s", 1},      {"2 s", 2},      {"3 s", 3},       {"4 s", 4},       {"5 s", 5},     {"6 s", 6},
           {"10 s", 10},    {"12 s ", 12},   {"15 s", 15},     {"20 s", 20},     {"30 s", 30},   {"60 s", 60},
           {"2 Min", 120},  {"3 Min", 180},  {"4 Min", 240},   {"5 Min", 300},   {"6 Min", 360}, {"10 Min", 600},
           {"12 Min", 720}, {"15 Min", 900}, {"20 Min", 1200}, {"30 Min", 1800}, {"1h", 3600}}};
}

PanelSpec describe() {
  PanelSpec p{"CMEAN", &sornPageFrame(), "", 3, 10, 535, 788, {}, {}, {}, {}};
  p.head = {{ATTR_CONSTANT_NAME, "CMEAN"},  {ATTR_CALLBACK_FUNCTION_POINTER, 0}, {ATTR_SCROLL_BAR_COLOR, kFace},
            {ATTR_BACKCOLOR, kFace},        {ATTR_TITLEBAR_VISIBLE, 0},          {ATTR_MIN_HEIGHT_FOR_SCALING, 0},
            {ATTR_MIN_WIDTH_FOR_SCALING, 0}};
  p.controls.push_back(
      makers::frame(&CMEAN_DECORATION_5, "DECORATION_5", CTRL_FRAME_DECORATION, 12, 10, 764, 491, kCb));
  // Stops at row 2; the ring of row 1 is added after the attribute rings.
  for (int n = 16; n >= 2; --n)
    p.controls.push_back(quantityRing(n));
  p.controls.push_back(text(&CMEAN_STRSYNC1, "STRSYNC1", "Synchronisierung", 412, 31, 100, 15, "NIDialog", 1));
  p.controls.push_back(syncRing());
  for (int n = 16; n >= 1; --n)
    p.controls.push_back(attributeRing(n));
  p.controls.push_back(quantityRing(1));
  p.controls.push_back(text(&CMEAN_STRNUMMEANS, "STRNUMMEANS", ".", 39, 408, 6, 17, "NIAppMetaFont", 0));
  p.controls.push_back(text(&CMEAN_STRMEAN, "STRMEAN", "Mittelwerte", 39, 28, 67, 17, "NIApp", 1));
  p.controls.push_back(intervalRing());
  // Names from front to back. This order differs from the creation order: the quantity rings of
  // rows 13 to 16 come before the interval and synchronisation controls, those of rows 1 to 12
  // after them. The frame comes last, as it encloses the rest.
  std::vector<const char *> front = {"STRNUMMEANS"};
  for (int n = 16; n >= 1; --n)
    front.push_back(rowName("ATTR", n));
  for (int n = 16; n >= 13; --n)
    front.push_back(rowName("MEAN", n));
  front.insert(front.end(), {"INTERVAL", "SYNC1", "STRSYNC1"});
  for (int n = 12; n >= 1; --n)
    front.push_back(rowName("MEAN", n));
  front.insert(front.end(), {"STRMEAN", "DECORATION_5"});
  // The place is the size of the list before the append, so the 38 names get 0 to 37 without gaps,
  // and a name inserted above renumbers the rest by itself.
  for (const char *name : front)
    p.zOrder.push_back({name, static_cast<int>(p.zOrder.size())});
  return p;
}

} // namespace

const PanelSpec &cmeanPanel() { return panels::describedOnce<describe>(); }

int BuildCMEAN(int parent) { return builder::buildPanel(cmeanPanel(), parent, panelCallbacks()); }

} // namespace qxm::sorn
