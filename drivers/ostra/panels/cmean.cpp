// The mean-value page CMEAN: the twelve free mean quantities with their synchronisation and
// interval, and the seven power means (shown only) with theirs. Reviewed data for the
// builder engine; texts are Windows-1252.
#include "qxm/ostra/panels/cmean.h"

#include <string>

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/ostra/panels/cconf.h"
#include "qxm/ostra/panels/vfloat.h"
#include "qxm/ui/constants.h"
#include "makers.h"
#include "qxm/panels/visu_frame.h"

// Describes a page with two groups of rings, an upper one for twelve selectable quantities and a
// lower one for seven dimmed power means, each with its own synchronisation and interval ring.
// Small makers such as meanRing() and syncRing() fix the look that controls of a kind share, and
// describe() supplies positions, start indexes and the stacking order. The quantity list and the
// synchronisation texts are built on first use and then kept. BuildCMEAN() gives the finished
// description to the builder.
#define QXM_OSTRA_PANEL CMEAN
#include "qxm/ostra/panels/control_globals.inc"

namespace qxm::ostra {
namespace {

using namespace builder;
using namespace makers::colours;
const CallbackRef kCm{"cmCMEAN"};

// The designer's quantity list; the page logic replaces it by the device's quantities.
const std::vector<ListItem> &quantityItems() {
  // The lambda runs on the first call only; later calls return the same vector, of which each
  // quantity ring then gets a copy.
  static const std::vector<ListItem> items = [] {
    static const char *const basic[] = {
        "U",   "U1N", "U2N", "U3N", "U12", "U23", "U31", "UNE", "I",  "I1",  "I2",  "I3",  "IN",    "IB",   "IB1",
        "IB2", "IB3", "P",   "P1",  "P2",  "P3",  "Q",   "Q1",  "Q2", "Q3",  "S",   "S1",  "S2",    "S3",   "F",
        "PF",  "PF1", "PF2", "PF3", "QF",  "QF1", "QF2", "QF3", "LF", "LF1", "LF2", "LF3", "Umean", "Imean"};
    std::vector<ListItem> v;
    // U gets 1000, U1N 1002 and the last name, Imean, 1000 + 2 * 43 = 1086. The bound 44 is the
    // length of basic written out, so both have to change together.
    for (int n = 0; n < 44; ++n)
      v.push_back({basic[n], 1000 + 2 * n});
    return makers::designerQuantities(v);
  }();
  return items;
}

// Quantity and power-mean rings: the mean's number as label left of the ring.
ControlSpec meanRing(int *global, const char *name, const char *label, int top, int index, bool power) {
  // Tells "9:" from "10:" by the second character, so a label needs at least one digit and the
  // colon straight after the number.
  const bool twoDigits = label[1] != ':';
  // Both label forms end at the same edge, 371 + 18 = 377 + 12 = 389, two pixels left of the ring.
  // A power ring is dimmed and has a single placeholder item instead of the quantities. The start
  // index counts positions in the list, not the values from 1000 upwards, and index 0 is passed as
  // Omit.
  return makers::control(CTRL_RING, global, name, label, top, 391,
                         makers::labelled(VAL_TRANSPARENT, top + 2, twoDigits ? 371 : 377,
                                          {.dataType = VAL_INTEGER,
                                           .callback = kCm,
                                           .dimmed = makers::when(power, 1),
                                           .mode = VAL_HOT,
                                           .labelFont = "NIDialog",
                                           .labelPointSize = 10,
                                           .textFont = "NIDialog",
                                           .textPointSize = 10,
                                           .textBackground = kWhite,
                                           .frameColour = 0xE0E0E0,
                                           .width = 350,
                                           .labelVisible = 1,
                                           .other = {{ATTR_DFLT_INDEX, index ? Value{index} : Value{Omit{}}}}},
                                          twoDigits ? 18 : 12),
                         power ? std::vector<ListItem>{{"1", 1}} : quantityItems());
}

// Value 0 stands for no synchronisation. The inputs follow as 1 to 12, three to a module: input
// 2.3 is (2 - 1) * 3 + 3 = 6 and input 4.3 is 12.
std::vector<ListItem> syncItems() {
  static std::vector<std::string> texts;
  std::vector<ListItem> v = {{"keine Synchronisierung", 0}};
  // Both synchronisation rings call this function, and the check keeps the second call from adding
  // the twelve texts again.
  if (texts.empty())
    for (int module = 1; module <= 4; ++module)
      for (int channel = 1; channel <= 3; ++channel)
        texts.push_back("Digitaleingang " + std::to_string(module) + "." + std::to_string(channel));
  // Pointers are taken only after texts is complete. Taken during the filling, they could dangle
  // once the vector grew and moved its strings.
  for (std::size_t i = 0; i < texts.size(); ++i)
    v.push_back({texts[i].c_str(), static_cast<int>(i) + 1});
  return v;
}

// The label text is empty, yet it still gets a background colour and a place 21 above the ring:
// for SYNC1 at 213 that is 192.
ControlSpec syncRing(int *global, const char *name, int top) {
  return makers::control(
      CTRL_RING_LS, global, name, "", top, 187,
      makers::labelled(0xFFCC00, top - 21, 220, makers::valueField(kCm, VAL_UNSIGNED_SHORT_INTEGER, true, 158)),
      syncItems());
}

// The twelve free means' ring says "12 s " with a blank at the end; both give 12.
ControlSpec intervalRing(int *global, const char *name, int top, const char *twelve) {
  // The item values are seconds whatever unit the text shows: "2 Min" is 120 and "1h" is 3600.
  // Code that reads the value therefore needs no conversion, and a new entry has to keep to
  // seconds.
  return makers::control(
      CTRL_RING_LS, global, name, "Intervall", top, 188,
      makers::labelled(
          VAL_TRANSPARENT, top, 42,
          makers::valueField(kCm, VAL_INTEGER, true, 75,
                             {.labelFont = "NIDialog", .labelPointSize = 14, .labelBold = 1, .labelVisible = 1}),
          61, 19),
      {{"1 s", 1},      {"2 s", 2},      {"3 s", 3},       {"4 s", 4},       {"5 s", 5},     {"6 s", 6},
       {"10 s", 10},    {twelve, 12},    {"15 s", 15},     {"20 s", 20},     {"30 s", 30},   {"60 s", 60},
       {"2 Min", 120},  {"3 Min", 180},  {"4 Min", 240},   {"5 Min", 300},   {"6 Min", 360}, {"10 Min", 600},
       {"12 Min", 720}, {"15 Min", 900}, {"20 Min", 1200}, {"30 Min", 1800}, {"1h", 3600}});
}

// A caption: an empty label and its text as the value it shows, at its designed size, then
// sized to its text.
ControlSpec text(int *global, const char *name, const char *caption, int top, int left, int width, bool title) {
  // The title flag changes the font alone, NIApp for the two group headings and NIDialog for the
  // other captions; size and weight stay the same.
  return makers::control(CTRL_TEXT_MSG, global, name, "", top, left,
                         makers::shownText(kCm, {.textFont = title ? "NIApp" : "NIDialog",
                                                 .textPointSize = 12,
                                                 .textBold = 1,
                                                 .value = caption,
                                                 .height = 17,
                                                 .width = width,
                                                 .sizeToText = 1}));
}

// Left edge and width are fixed, so the two boxes line up. The upper one ends at 12 + 281 = 293,
// seven pixels above the lower one at 300.
ControlSpec box(int *global, const char *name, int top, int height) {
  return makers::decoration(CTRL_BOX_DECORATION, global, name, top, 10, 770, height,
                            {.callback = kCm, .frameColour = kFace});
}

PanelSpec describe() {
  PanelSpec p = untitledPage("CMEAN", 21, 10, 517, 788);
  // The last character of a quantity ring's name counts on in hexadecimal, so MEAN1A, MEAN1B and
  // MEAN1C carry the labels 10, 11 and 12. Rows are 20 apart: ring n of the upper group has its
  // top at 12 + 20 * n, ring n of the lower group at 322 + 20 * n, which puts ring 7 there at 462.
  p.controls = {
      box(&CMEAN_DECORATION_6, "DECORATION_6", 300, 203),
      box(&CMEAN_DECORATION_5, "DECORATION_5", 12, 281),
      meanRing(&CMEAN_MEAN1C, "MEAN1C", "12:", 252, 31, false),
      meanRing(&CMEAN_MEAN1B, "MEAN1B", "11:", 232, 30, false),
      meanRing(&CMEAN_MEAN1A, "MEAN1A", "10:", 212, 23, false),
      meanRing(&CMEAN_MEAN19, "MEAN19", "9:", 192, 18, false),
      meanRing(&CMEAN_MEAN18, "MEAN18", "8:", 172, 12, false),
      meanRing(&CMEAN_MEAN17, "MEAN17", "7:", 152, 24, false),
      meanRing(&CMEAN_MEAN16, "MEAN16", "6:", 132, 10, false),
      meanRing(&CMEAN_MEAN15, "MEAN15", "5:", 112, 8, false),
      meanRing(&CMEAN_MEAN14, "MEAN14", "4:", 92, 1, false),
      meanRing(&CMEAN_MEAN27, "MEAN27", "7:", 462, 0, true),
      meanRing(&CMEAN_MEAN26, "MEAN26", "6:", 442, 0, true),
      meanRing(&CMEAN_MEAN25, "MEAN25", "5:", 422, 0, true),
      meanRing(&CMEAN_MEAN24, "MEAN24", "4:", 402, 0, true),
      meanRing(&CMEAN_MEAN23, "MEAN23", "3:", 382, 0, true),
      meanRing(&CMEAN_MEAN22, "MEAN22", "2:", 362, 0, true),
      meanRing(&CMEAN_MEAN21, "MEAN21", "1:", 342, 0, true),
      meanRing(&CMEAN_MEAN13, "MEAN13", "3:", 72, 4, false),
      meanRing(&CMEAN_MEAN12, "MEAN12", "2:", 52, 20, false),
      text(&CMEAN_STRSYNC2, "STRSYNC2", "Synchronisierung", 422, 41, 114, false),
      syncRing(&CMEAN_SYNC2, "SYNC2", 423),
      text(&CMEAN_STRSYNC1, "STRSYNC1", "Synchronisierung", 212, 41, 114, false),
      syncRing(&CMEAN_SYNC1, "SYNC1", 213),
      meanRing(&CMEAN_MEAN11, "MEAN11", "1:", 32, 19, false),
      intervalRing(&CMEAN_INTERVAL2, "INTERVAL2", 454, "12 s"),
      text(&CMEAN_STRMEAN_2, "STRMEAN_2", "Leistungsmittelwerte", 313, 30, 124, true),
      text(&CMEAN_STRMEAN, "STRMEAN", "Mittelwerte", 39, 28, 67, true),
      intervalRing(&CMEAN_INTERVAL, "INTERVAL", 244, "12 s "),
  };
  // Runs from front to back and names all 29 controls. Each box stands after the controls it
  // surrounds; moved ahead of them, it would cover them. A new control belongs before the box of
  // its group.
  p.zOrder =
      inOrder({"MEAN27", "MEAN26",   "MEAN25",    "MEAN24",       "MEAN23",      "MEAN22", "MEAN21",   "INTERVAL2",
               "SYNC2",  "STRSYNC2", "STRMEAN_2", "DECORATION_6", "INTERVAL",    "SYNC1",  "STRSYNC1", "MEAN1C",
               "MEAN1B", "MEAN1A",   "MEAN19",    "MEAN18",       "MEAN17",      "MEAN16", "MEAN15",   "MEAN14",
               "MEAN13", "MEAN12",   "MEAN11",    "STRMEAN",      "DECORATION_5"});
  return p;
}

} // namespace

// Each page has its own describe() in an unnamed namespace, so the template argument is a
// different function in every file although the name is the same.
const PanelSpec &cmeanPanel() { return panels::describedOnce<describe>(); }

} // namespace qxm::ostra

// Passes the parent in and the builder's result out unchanged, so checking that result is left to
// the caller.
int BuildCMEAN(int parent) { return qxm::ostra::makers::build(qxm::ostra::cmeanPanel(), parent); }
