// The mean-value page CMEAN: the two mean groups side by side, each with twelve rows of a
// quantity and an attribute ring, its synchronisation input and its interval. Builder data;
// texts are Windows-1252. The page logic refills the rows' lists before the page is shown.
#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/kiv/panels/panels.h"
#include "makers.h"
#include "qxm/panels/visu_frame.h"
#include "qxm/ui/constants.h"

#include <string>

#define QXM_KIV_GLOBAL(n) int CMEAN_##n = 0;
QXM_KIV_CMEAN_CONTROLS(QXM_KIV_GLOBAL)
#undef QXM_KIV_GLOBAL

static_assert(CMEAN_ID_END_ - 2 == 64);

namespace qxm::kiv {
namespace {

using namespace builder;

using makers::kFace;
using makers::kWhite;
constexpr int kFieldFrame = 0xE0E0E0;
const CallbackRef kCm{"cmCMEAN"};

ControlSpec frame(int *global, const char *name, int top, int left, int height, int width, int style) {
  return makers::frame(global, name, top, left, width, height, style);
}

ControlSpec text(int *global, const char *name, const char *caption, int top, int left, bool dialogFont = false) {
  return makers::text(kCm, global, name, caption, top, left, {.font = dialogFont ? "NIDialog" : "NIApp", .bold = true});
}

// The rows' labels "1:" to "12:".
const char *rowLabel(int row) {
  static const std::string labels[12] = {"1:", "2:", "3:", "4:", "5:", "6:", "7:", "8:", "9:", "10:", "11:", "12:"};
  return labels[row - 1].c_str();
}

// A ring of the grid: 10-point dialog font; the quantity rings carry the row number.
ControlSpec gridRing(int *global, const char *name, int row, int left, int width, bool quantity, int labelLeft,
                     std::vector<ListItem> items) {
  const int top = 70 + 20 * row;
  ControlSpec c =
      makers::ring(kCm, global, name, top, left, width, std::move(items), 0,
                   {.frame = kFieldFrame, .textColour = true, .font = "NIDialog", .points = 10, .plainWeight = true});
  if (quantity)
    makers::placeLabel(c, rowLabel(row), {.font = "NIDialog", .points = 10}, top + 2, labelLeft);
  return c;
}

// The synchronisation and interval rings: 11-point meta font on white.
ControlSpec groupRing(int *global, const char *name, int top, int left, int width, int type, const char *label,
                      int labelLeft, std::vector<ListItem> items) {
  ControlSpec c =
      makers::ring(kCm, global, name, top, left, width, std::move(items), 0, {.type = type, .textColour = true});
  c.label = label;
  if (*label)
    makers::placeLabel(c, label, {.font = "NIDialog", .points = 14, .bold = true}, top, labelLeft);
  return c;
}

std::vector<ListItem> syncItems() {
  static const std::string names[12] = {"Digitaleingang 1.1", "Digitaleingang 1.2", "Digitaleingang 1.3",
                                        "Digitaleingang 2.1", "Digitaleingang 2.2", "Digitaleingang 2.3",
                                        "Digitaleingang 3.1", "Digitaleingang 3.2", "Digitaleingang 3.3",
                                        "Digitaleingang 4.1", "Digitaleingang 4.2", "Digitaleingang 4.3"};
  std::vector<ListItem> items = {{"keine Synchronisierung", 0}};
  for (int n = 1; n <= 12; ++n)
    items.push_back({names[n - 1].c_str(), n});
  return items;
}

std::vector<ListItem> intervalItems() {
  static const char *const names[] = {"1",   "2",   "3",   "4",   "5",   "6",   "10",  "15",   "20",   "30",  "60",
                                      "120", "180", "240", "300", "360", "600", "900", "1200", "1800", "3600"};
  static const int values[] = {1,   2,   3,   4,   5,   6,   10,  15,   20,   30,  60,
                               120, 180, 240, 300, 360, 600, 900, 1200, 1800, 3600};
  std::vector<ListItem> items;
  for (std::size_t i = 0; i < std::size(values); ++i)
    items.push_back({names[i], values[i]});
  return items;
}

PanelSpec describe() {
  PanelSpec p = configPageFrame("CMEAN", 145, 185, 509, 768, true);
  p.profile = &kivMeanPageFrame();
  p.title = "Mittelwerte";
  p.head.insert(p.head.end(), {{ATTR_SCROLL_BAR_COLOR, kFace, When::Child}, {ATTR_TITLEBAR_VISIBLE, 0, When::Child}});
  std::vector<ControlSpec> &c = p.controls;
  c = {frame(&CMEAN_DECORATION_5, "DECORATION_5", 10, 11, 490, 755, CTRL_BOX_DECORATION),
       text(&CMEAN_STRMEAN, "STRMEAN", "Mittelwerte", 37, 37),
       frame(&CMEAN_DECORATION, "DECORATION", 63, 33, 400, 350, CTRL_FRAME_DECORATION),
       frame(&CMEAN_DECORATION_6, "DECORATION_6", 63, 396, 400, 350, CTRL_FRAME_DECORATION),
       text(&CMEAN_STRINTERV1, "STRINTERV1", "Intervallzeit", 69, 71),
       text(&CMEAN_STRT1, "STRT1", "t1", 69, 349),
       text(&CMEAN_STRINTERV2, "STRINTERV2", "Intervallzeit ", 69, 434),
       text(&CMEAN_STRT2, "STRT2", "t2", 69, 714)};
  // Shown only once the page logic has filled them: the quantities of the device, the power
  // directions of the entry.
  const std::vector<ListItem> quantities = {{"---", 0}};
  const std::vector<ListItem> attributes = {{"Bezug", 1}, {"Abgabe", 2}, {"Induktiv", 4}, {"Kapazitiv", 8}};
  static const char *const suffix[12] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "B", "C"};
  static std::string names[4][12];
  for (int r = 1; r <= 12; ++r) {
    const char *s = suffix[r - 1];
    for (int k = 0; k < 4; ++k)
      names[k][r - 1] = std::string(k % 2 == 0 ? "MEAN" : "ATTR") + (k < 2 ? "1" : "2") + s;
    const int i = r - 1;
    c.push_back(gridRing(kCmeanQuantityRings[i], names[0][i].c_str(), r, 60, 152, true, r <= 9 ? 46 : 40, quantities));
    c.push_back(gridRing(kCmeanAttributeRings[i], names[1][i].c_str(), r, 219, 150, false, 0, attributes));
    c.push_back(
        gridRing(kCmeanQuantityRings[12 + i], names[2][i].c_str(), r, 423, 152, true, r <= 9 ? 409 : 403, quantities));
    c.push_back(gridRing(kCmeanAttributeRings[12 + i], names[3][i].c_str(), r, 584, 150, false, 0, attributes));
  }
  c.push_back(text(&CMEAN_STRSYNC1, "STRSYNC1", "Synchronisierung", 350, 40, true));
  c.push_back(text(&CMEAN_STRSYNC2, "STRSYNC2", "Synchronisierung", 350, 410, true));
  c.push_back(groupRing(&CMEAN_SYNC1, "SYNC1", 371, 136, 158, VAL_UNSIGNED_SHORT_INTEGER, "", 0, syncItems()));
  c.push_back(groupRing(&CMEAN_SYNC2, "SYNC2", 371, 506, 158, VAL_UNSIGNED_SHORT_INTEGER, "", 0, syncItems()));
  c.push_back(groupRing(&CMEAN_T1, "T1", 412, 137, 75, VAL_INTEGER, "Intervall", 45, intervalItems()));
  c.push_back(groupRing(&CMEAN_T2, "T2", 412, 507, 75, VAL_INTEGER, "Intervall", 415, intervalItems()));
  c.push_back(text(&CMEAN_SEC, "SEC", "s", 415, 225));
  c.push_back(text(&CMEAN_SEC_2, "SEC_2", "s", 415, 593));
  // The groups' frames behind the rings and texts inside them, the page's box behind everything.
  framesBehind(p, {"DECORATION", "DECORATION_6", "DECORATION_5"});
  return p;
}

} // namespace

const builder::PanelSpec &cmeanPanel() { return panels::describedOnce<describe>(); }

int BuildCMEAN(int parent) { return builder::buildPanel(cmeanPanel(), parent, panelCallbacks()); }

} // namespace qxm::kiv
