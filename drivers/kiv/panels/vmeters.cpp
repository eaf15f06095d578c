// The meters panel VMETERS of a Kiv device as data for the builder engine; texts are
// Windows-1252. The eighteen meter rows are one shape per column placed by a row table; the
// controls are then put in their creation order (the ids follow from it).
#include "qxm/kiv/panels/vmeters.h"

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/kiv/panels/panels.h"
#include "qxm/panels/meas_rows.h"
#include "visu_shapes.h"
#include "qxm/ui/constants.h"

#include <limits>
#include <map>
#include <string>

namespace qxm::kiv {

// Makes one int per name of the list, so an entry CLOSE would become int VMETERS_CLOSE = 0. The
// same list is expanded again in describe(), where it also sets the order of creation, so moving
// an entry changes more than these definitions.
#define QXM_KIV_VMETERS_DEFINE(n) int VMETERS_##n = 0;
QXM_KIV_VMETERS_CONTROLS(QXM_KIV_VMETERS_DEFINE)
#undef QXM_KIV_VMETERS_DEFINE

namespace {

using namespace builder;
using namespace visushape;

constexpr int kBlue = 0x0000FF;
constexpr int kRightJustified = 1;
constexpr const char *kCm = "cmVMETERS";

// The rows: stem of the control names, title, the I/O rows named by their slot and channel.
struct Row {
  const char *stem;
  const char *title;
  bool io;
};
// clang-format off
const Row kRows[18] = {
    {"PIN", "Wirkenergie, Bezug", false},      {"POUT", "Wirkenergie, Abgabe", false},
    {"QIND", "Blindenergie, induktiv", false}, {"QCAP", "Blindenergie, kapazitiv", false},
    {"QIN", "Blindenergie, Bezug", false},     {"QOUT", "Blindenergie, Abgabe", false},
    {"11", "1", true}, {"12", "2", true}, {"13", "3", true}, {"21", "4", true},  {"22", "5", true},  {"23", "6", true},
    {"31", "7", true}, {"32", "8", true}, {"33", "9", true}, {"41", "10", true}, {"42", "11", true}, {"43", "12", true},
};
// clang-format on

// A meter value: from 0 up without limit, an entry below 0 set to 0.
ControlSpec value(int top, int left) {
  // Both limits are doubles to match VAL_DOUBLE: a plain 0 would be stored as an int, and infinity
  // has no int form at all.
  return number(kCm, VAL_DOUBLE, top, left, 118,
                {{ATTR_FRAME_COLOR, 0xFFCC66},
                 {ATTR_TEXT_FONT, kDialog},
                 {ATTR_TEXT_POINT_SIZE, 12},
                 {ATTR_TEXT_BGCOLOR, kWhite},
                 {ATTR_TEXT_JUSTIFY, kRightJustified},
                 {ATTR_MAX_VALUE, std::numeric_limits<double>::infinity()},
                 {ATTR_MIN_VALUE, 0.0},
                 {ATTR_CHECK_RANGE, 1}});
}

ControlSpec unit(int top, int left) {
  return field(nullptr, "", top, left, 51,
               {{ATTR_FRAME_COLOR, 0xD4D0C8},
                {ATTR_TEXT_FONT, kDialog},
                {ATTR_TEXT_POINT_SIZE, 12},
                {ATTR_TEXT_BGCOLOR, kWhite},
                {ATTR_TEXT_JUSTIFY, kRightJustified}});
}

// The tariff names are replaced by words of the user's language; w x h their designed size.
ControlSpec heading(const char *caption, int top, int left, int size, int background, const char *cm, int w, int h) {
  return text(cm, caption, top, left,
              {{ATTR_TEXT_COLOR, kBlue},
               {ATTR_TEXT_FONT, kDialog},
               {ATTR_TEXT_POINT_SIZE, size},
               {ATTR_TEXT_BOLD, 1},
               {ATTR_TEXT_BGCOLOR, background},
               {ATTR_WIDTH, w},
               {ATTR_HEIGHT, h}});
}

// Keyed by name, so the layout here can be written in any order. emplace keeps the first entry of
// a name; a second one with the same name is dropped without notice.
std::map<std::string, ControlSpec> made() {
  std::map<std::string, ControlSpec> m;
  for (int r = 0; r < 18; ++r) {
    const Row &row = kRows[r];
    // Rows stand 20 px apart, from 5 for the first to 345 for the last. The first six end above
    // 124, where the second band of frames starts, so a row added before the I/O rows would push
    // the groups out of their frames.
    const int top = 5 + 20 * r;
    // For stem 11 this gives e = E11, hence the names IO11, E11HT, UE11HT, E11LT, UE11LT, SE11 and
    // RE11. For PIN both strings are PIN, hence PIN, PINHT, UPINHT and so on. They must match the
    // control list letter for letter, as describe() looks the specs up by them.
    const std::string s = row.stem, e = row.io ? "E" + s : s;
    m.emplace(row.io ? "IO" + s : s, text(kCm, row.title, top, 11,
                                          {{ATTR_TEXT_FONT, kDialog}, {ATTR_TEXT_POINT_SIZE, 12}, {ATTR_HEIGHT, 15}}));
    m.emplace(e + "HT", value(top, 181));
    m.emplace("U" + e + "HT", unit(top, 304));
    m.emplace(e + "LT", value(top, 365));
    m.emplace("U" + e + "LT", unit(top, 488));
    m.emplace("S" + e, box(kCm, top + 4, 572, 0xCCFF33));
    m.emplace("R" + e, box(kCm, top + 4, 664, 0xFFCCCC));
  }
  m.emplace("LED", led(nullptr, 413, 7, 20, true, 0x00CC00));
  m.emplace("TOGGLETARIFF", button(kCm, "Tarifumschaltung", 411, 33, 143, 26, 0xFFCC99,
                                   {{ATTR_LABEL_POINT_SIZE, 14}, {ATTR_DIMMED, 1}}));
  m.emplace("LEDHT", led(kCm, 416, 188, 15, false, 0xFF0000));
  m.emplace("STRHT", heading("Hochtarif", 415, 215, 14, kTransparent, kCm, 65, 18));
  m.emplace("LEDLT", led(kCm, 416, 373, 15, false, 0xFF0000));
  m.emplace("STRLT", heading("Niedertarif", 415, 394, 14, kTransparent, kCm, 76, 18));
  m.emplace("METERSET", button(kCm, "__Set", 415, 552, 56, 23, 0xCCFF66));
  m.emplace("METERRESET", button(kCm, "__Reset", 415, 626, 93, 23, 0xFF3333, {{ATTR_LABEL_COLOR, kWhite}}));
  m.emplace("START", button(kCm, "start", 447, 451, 72, 25, 0xCCFFCC));
  m.emplace("STOP", button(kCm, "stopp", 447, 541, 72, 25, 0xCCFFCC, {{ATTR_DIMMED, 1}}));
  m.emplace("CLOSE", button(kCm, "schliessen", 447, 621, 72, 25, 0xCCFFCC));
  // Four-digit years need more than the designed 65 px; the time fits its 65.
  m.emplace("DATE", stamp(kCm, "Date", 450, 218, 78, 452, 178));
  m.emplace("TIME", stamp(kCm, "Time", 450, 344, 65, 453, 304));
  m.emplace("SLIDE", slide(kCm, 492, 10));
  m.emplace("TIMER", timer(kCm, 12, 706, 2.0));
  m.emplace("TEXTMSG_7", heading("Low tariff", 578, 388, 16, 0xE0E0E0, nullptr, 78, 22));
  // clang-format off
  const struct { const char *name; int top, left, height, width; } frames[] = {
      {"DECORATION_15", 124, 617, 280, 110}, {"DECORATION_17", 410, 617, 35, 110}, {"DECORATION_8", 3, 617, 123, 110},
      {"DECORATION_19", 409, 365, 35, 180},  {"DECORATION_14", 3, 365, 123, 180},  {"DECORATION_20", 409, 182, 35, 180},
      {"DECORATION_11", 124, 365, 280, 180}, {"DECORATION_13", 3, 182, 123, 180},  {"DECORATION_10", 124, 182, 280, 180},
      {"DECORATION_21", 409, 5, 35, 177},    {"DECORATION_12", 3, 5, 123, 177},    {"DECORATION_16", 124, 545, 280, 70},
      {"DECORATION_9", 124, 5, 280, 177},    {"DECORATION_18", 410, 545, 35, 70},  {"DECORATION_7", 3, 545, 123, 70},
  };
  // clang-format on
  for (const auto &f : frames)
    m.emplace(f.name, frame(f.top, f.left, f.height, f.width));
  return m;
}

PanelSpec describe() {
  // The umlaut is the byte E4 as a hex escape. Such an escape runs on over every hex digit after
  // it; here the h ends it, but before a digit or a letter from a to f the string would have to be
  // split.
  PanelSpec p{"VMETERS", &kivVisuSizeFrame(), "Z\xE4hler", 64, 221, 520, 770, {}, {}, {}, {}};
  p.head = panels::measpanel::head("VMETERS");
  // Contents scale down to 300 x 400 at least.
  for (HeadOp &h : p.head) {
    // Only entries that the shared head already holds are changed; nothing is added where a code
    // is absent.
    if (h.code == ATTR_FRAME_COLOR)
      h.value = 0xC0C0C0;
    if (h.code == ATTR_MIN_HEIGHT_FOR_SCALING)
      h.value = 400;
    if (h.code == ATTR_MIN_WIDTH_FOR_SCALING)
      h.value = 300;
  }
  std::map<std::string, ControlSpec> m = made();
  const struct {
    int *global;
    const char *name;
  } order[] = {
#define QXM_KIV_VMETERS_ORDER(n) {&VMETERS_##n, #n},
      QXM_KIV_VMETERS_CONTROLS(QXM_KIV_VMETERS_ORDER)
#undef QXM_KIV_VMETERS_ORDER
  };
  for (const auto &o : order) {
    // at() throws std::out_of_range when a listed name has no spec in made(). The reverse, a spec
    // whose name is not listed, goes unnoticed and no control comes of it.
    ControlSpec s = m.at(o.name);
    s.global = o.global;
    // Points to the literal made by #n, which lives as long as the program. The key in the map is
    // a std::string that dies with m when describe() returns, so a pointer into it would not do
    // here.
    s.name = o.name;
    p.controls.push_back(std::move(s));
  }
  std::vector<const char *> frames;
  for (const ControlSpec &s : p.controls)
    if (s.style == CTRL_FRAME_DECORATION)
      frames.push_back(s.name);
  // The frames go behind the entries made here, in creation order. Each takes the count of entries
  // so far as its position: with n entries in front they become n, n + 1 and so on.
  p.zOrder = inFrontOfFrames(p.controls, {});
  for (const char *f : frames)
    p.zOrder.push_back({f, static_cast<int>(p.zOrder.size())});
  return p;
}

} // namespace

QXM_KIV_PANEL(vmetersPanel, BuildVMETERS, describe)

} // namespace qxm::kiv
