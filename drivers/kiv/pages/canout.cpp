// The analog-output page CANOUT: the quantity rings, the limit check of a slot's two channels,
// the page taken into the record with the follow-ups of one control, the record shown with the
// plot of each characteristic, help, words and the printout texts.
#include "qxm/kiv/core/meastype.h"
#include "qxm/kiv/core/module.h"
#include "qxm/kiv/core/record.h"
#include "qxm/kiv/pages/canout_tab.h"
#include "qxm/kiv/pages/ring_extra.h"
#include "qxm/kiv/panels/analog.h"
#include "qxm/kiv/visu/frame.h"
#include "qxm/kiv/pages/param_text.h"

#include <qxm/core/number_text.h>
#include <qxm/family_pages/help_topics.h>
#include <qxm/commonui/lang.h>
#include <qxm/core/lang.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/wrap.h>
#include <qxm/devinfo/devinfo.h>
#include <qxm/devinfo/panel.h>
#include <qxm/io/analog.h>
#include <qxm/io/panel.h>
#include <qxm/ui/kinds.h>
#include <qxm/ui/ui.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "field_word.h"
#include "shown_from.h"
#include "slot_page.h"

namespace qxm::kiv {

namespace {

namespace fw = qxm::framework;
namespace io = qxm::io;
using core::LanguageEntry;

constexpr int kPlotPoints = 141;
constexpr int kNameSize = 100; // a quantity name: 99 characters and its end

using slotpage::is;
using slotpage::page;
using slotpage::validSlot;
bool isAnout(const DeviceConfig *r, int slot) { return slotpage::holds(r, slot, KIV_MOD_ANOUT); }
std::uint8_t moduleByte(const DeviceConfig *r, int slot) { return r->p.ident.moduleType[slot]; }

std::string quantityName(const KivMeasTypeView &view, int type, int offset) {
  std::string name = cmeasGetTypeName(view, type, offset, 1);
  if (name.size() > kNameSize - 1)
    name.resize(kNameSize - 1);
  return name;
}

// ---- the quantity lists ----

// The groups and offsets the rings may offer, in their order; the mean groups only with the
// logger option.
struct Candidates {
  int group, first, last, step;
};
constexpr Candidates kBasic[] = {{0, 0, 0, 1}, {1, 0, 86, 2}, {2, 0, 6, 1}};
constexpr Candidates kMeans[] = {{13, 24, 46, 2}, {14, 24, 46, 2}};

void selectQuantity(DeviceConfig *r, int slot, int channel) {
  const KivAnOutChannel c = canoutChannel(r, slot, channel);
  const int value = c.measType * 1000 + c.measOffset;
  // A quantity the ring does not offer (a mean without the logger option, a file's code) is
  // shown as an item of its own, so that taking the page back keeps it.
  const std::string name = quantityName(meastypeView(*r), c.measType, c.measOffset);
  kivRingSelect(page(r, slot), *kCanoutChannels[channel].meas, value, name.c_str());
}

} // namespace

void canoutCreateMeasType(DeviceConfig *record, int slot, int control) {
  if (!record || !validSlot(slot))
    return;
  const int panel = page(record, slot);
  ClearListCtrl(panel, control);
  kivRingRefilled(panel, control);
  commonui::cviSetCharacterSet(panel, control, fw::GetCharacterSetID());
  const KivMeasTypeView view = meastypeView(*record);
  const auto fill = [&](const Candidates &c) {
    for (int i = c.first; i <= c.last; i += c.step)
      if (cmeasValid(view, c.group, i))
        InsertListItem(panel, control, -1, quantityName(view, c.group, i).c_str(), c.group * 1000 + i);
  };
  for (const Candidates &c : kBasic)
    fill(c);
  if (!cdevinfoHasLogger(record))
    return;
  for (const Candidates &c : kMeans)
    fill(c);
}

void SetMeasTypeValues(DeviceConfig *record, int slot) {
  selectQuantity(record, slot, 0);
  selectQuantity(record, slot, 1);
}

void canoutCreateMeasTypes(DeviceConfig *record, int slot) {
  if (!record || slot >= kSlots)
    return;
  for (int s = slot < 0 ? 0 : slot; s <= (slot < 0 ? kSlots - 1 : slot); ++s) {
    if (!isAnout(record, s))
      continue;
    canoutCreateMeasType(record, s, CANOUT_MEAS1);
    canoutCreateMeasType(record, s, CANOUT_MEAS2);
    SetMeasTypeValues(record, s);
  }
}

// ---- limits ----

namespace {

template <class T> void clampTo(T &v, int lo, int hi) {
  if (v < lo)
    v = static_cast<T>(lo);
  if (v > hi)
    v = static_cast<T>(hi);
}

// The middle point between the outer ones, in either order.
void between(std::int16_t &mid, std::int16_t first, std::int16_t last) {
  if (last >= first) {
    if (mid < first)
      mid = first;
    else if (mid > last)
      mid = last;
  } else {
    if (mid > first)
      mid = first;
    else if (mid < last)
      mid = last;
  }
}

// The x bounds of a channel's quantity. The system frequency counts in its nominal frequency
// (a mean of it in the nominal value of the quantity it averages, as its points do); a bound
// that comes out beyond 16 bits or not at all (no nominal value, a range code 7 setting far
// below the range) leaves the default range.
void quantityBounds(const DeviceConfig *r, const KivAnOutChannel &c, int *lo, int *hi) {
  *lo = -16384;
  *hi = 16384;
  if (cmeasIsSysFreq(r, c.measType, c.measOffset)) {
    const float nominal = cmeasGetNennVal(r, c.measType, c.measOffset);
    float fmin = 0.0f, fmax = 0.0f;
    cdefinfoGetFreqLimits(cdefinfoGetFreqRange(r), &fmin, &fmax);
    *lo = 0;
    if (!(nominal > 0.0f) || !std::isfinite(nominal))
      return;
    const float q0 = fmin / nominal, q1 = fmax / nominal;
    const float b0 = 16384.0f * q0, b1 = 16384.0f * q1;
    if (!std::isfinite(b0) || !std::isfinite(b1) || b0 < -32768.0f || b0 > 32767.0f || b1 < -32768.0f || b1 > 32767.0f)
      return;
    *lo = static_cast<int>(b0);
    *hi = static_cast<int>(b1);
  } else if (cmeasHasPosRange(r, c.measType, c.measOffset)) {
    *lo = 0;
  }
}

// applyLinear: whether the linear rule runs (a linear or square channel's middle point on the
// line of its ends). Only an edit of the characteristic brings it: a block as it came from the
// device or a file, or taken with its characteristic unedited, keeps a middle point off that
// line beside either flag, since the device drives its output by the three points.
// stored: the channel as the device or a file holds it, or as it was before the user's edit. A
// word the channel still holds as there stays, outside its range too (the page shows it so, and
// an unedited write must give it back); only what differs is held to the rules (a point or the
// settling time typed, the middle point after an end moved, the lower steps of a square law
// after the steps or the curve changed).
void checkChannel(DeviceConfig *r, int slot, KivAnOutChannel &c, bool applyLinear, const KivAnOutChannel *stored) {
  const int yLow = devinfo::cdevinfoIsHwBipolar(moduleByte(r, slot)) ? -16384 : 0;
  int lo = 0, hi = 0;
  quantityBounds(r, c, &lo, &hi);
  if (!(stored && c.filterMs == stored->filterMs))
    clampTo(c.filterMs, 10, 60000);
  bool xsKept = true, ysKept = true;
  for (int i = 0; i < 3; ++i) {
    const bool xKept = stored && c.x[i] == stored->x[i];
    const bool yKept = stored && c.y[i] == stored->y[i];
    if (!xKept)
      clampTo(c.x[i], lo, hi);
    if (!yKept)
      clampTo(c.y[i], yLow, 16384);
    xsKept = xsKept && xKept;
    ysKept = ysKept && yKept;
  }
  if (!xsKept)
    between(c.x[1], c.x[0], c.x[2]);
  if (!ysKept)
    between(c.y[1], c.y[0], c.y[2]);
  if (!cmeasValid(meastypeView(*r), c.measType, c.measOffset))
    c.measType = c.measOffset = 0;
  if (applyLinear)
    LinearOut(c);
  InverseOut(c);
  // The step counts stay as stored, more than the rings offer too (a device or a file may
  // hold any value in the nibbles; the rings show it as an item of its own): capped here, an
  // unedited write sent them back as 4. A square law has none below, once its steps or its
  // curve change.
  constexpr unsigned kSquareAndSteps = kAnoutSquare | 0xFF00u;
  const bool stepsKept = stored && (c.flags & kSquareAndSteps) == (stored->flags & kSquareAndSteps);
  if ((c.flags & kAnoutSquare) && !stepsKept)
    c.flags = static_cast<std::uint16_t>(c.flags & ~0x0F00u);
}

// stored: both channels as they were before (null: every rule applies).
void checkSlot(DeviceConfig *record, int slot, bool applyLinear, const KivAnOutChannel *stored) {
  for (int ch = 0; ch < 2; ++ch) {
    KivAnOutChannel c = canoutChannel(record, slot, ch);
    checkChannel(record, slot, c, applyLinear, stored ? &stored[ch] : nullptr);
    canoutStoreChannel(record, slot, ch, c);
  }
}

} // namespace

void canoutCheckLimits(DeviceConfig *record, int slot, io::AnoutCheck how) {
  if (!slotpage::slotOrEach(record, slot, KIV_MOD_ANOUT, false, [&](int s) { canoutCheckLimits(record, s, how); }))
    return;
  const KivAnOutChannel stored[2] = {canoutChannel(record, slot, 0), canoutChannel(record, slot, 1)};
  checkSlot(record, slot, false, how == io::AnoutCheck::KeepStored ? stored : nullptr);
}

// ---- buffer ----

void canoutSetParsToBuffer(const std::uint8_t *channels, char *block) {
  std::memcpy(block, channels, 2 * sizeof(KivAnOutChannel));
}
void canoutGetParsFromBuffer(std::uint8_t *channels, const char *block) {
  std::memcpy(channels, block, 2 * sizeof(KivAnOutChannel));
}

// ---- the page ----

namespace {

int intVal(int panel, int control) {
  int v = 0;
  GetCtrlVal(panel, control, &v);
  return v;
}

void takeChannel(DeviceConfig *r, int slot, int ch, int control) {
  const int panel = page(r, slot);
  const CanoutChannelControls &k = kCanoutChannels[ch];
  devinfo::configGetDescription(panel, *k.descr, r->p.io[slot].descr[ch]);
  KivAnOutChannel c = canoutChannel(r, slot, ch);
  // A ring's item of its own gives the stored count back, more than 4 too.
  const int lower = std::clamp(4 - intVal(panel, *k.lolim), 0, 15);
  const int upper = std::clamp(intVal(panel, *k.hilim), 0, 15);
  c.flags = static_cast<std::uint16_t>((intVal(panel, *k.quad) ? kAnoutSquare : 0) |
                                       (intVal(panel, *k.inv) ? kAnoutInverse : 0) |
                                       (intVal(panel, *k.lin) ? kAnoutLinear : 0) | lower << 8 | upper << 12);
  // A new quantity brings its own characteristic: the points on the page are not read. A
  // point still shown as the record's keeps its counts: without a quantity (no nominal value)
  // every point shows as 0, and taking that back would lose what the channel holds.
  if (!is(control, k.meas))
    for (int i = 0; i < 3; ++i) {
      float shown = 0.0f;
      GetCtrlVal(panel, *k.x[i], &shown);
      int unit = 1;
      if (shown != canoutCalcFloatValue(r, slot, c.x[i], ch, &unit))
        c.x[i] = static_cast<std::int16_t>(canoutGetNennValue(r, slot, *k.x[i], *k.meas, c.x[i]));
    }
  for (int i = 0; i < 3; ++i)
    c.y[i] = fieldWord(canoutGetIntValue(r, slot, *k.y[i]), c.y[i]);
  if (is(control, k.y[0]) && c.y[0] > c.y[2])
    c.y[0] = c.y[2];
  else if (is(control, k.y[2]) && c.y[2] < c.y[0])
    c.y[2] = c.y[0];
  float seconds = 0.0f;
  GetCtrlVal(panel, *k.filt, &seconds);
  // A settling time still shown as the channel's keeps its word: the truncation would take
  // a count off a value shown and taken back unchanged.
  // A field that holds no number keeps the word.
  if (seconds != static_cast<float>(c.filterMs / 1000.0))
    c.filterMs = fieldWord(static_cast<double>(std::clamp(seconds, 0.0f, 65.535f)) * 1000.0, c.filterMs);
  const int q = intVal(panel, *k.meas);
  c.measType = static_cast<std::uint16_t>(q / 1000);
  c.measOffset = static_cast<std::uint16_t>(q - c.measType * 1000);
  if (is(control, k.x[1]) || is(control, k.y[1])) {
    c.flags &= static_cast<std::uint16_t>(~(kAnoutSquare | kAnoutLinear));
  } else if (is(control, k.lin)) {
    c.flags &= static_cast<std::uint16_t>(~kAnoutSquare);
    LinearOut(c);
  } else if (is(control, k.quad)) {
    c.flags &= static_cast<std::uint16_t>(~kAnoutLinear);
    LinearOut(c);
  } else if (is(control, k.inv)) {
    InverseOut(c);
  }
  canoutStoreChannel(r, slot, ch, c);
  if (is(control, k.meas))
    SetDefaultCurve(r, slot, ch);
}

// Whether a commit of this control edits a channel's characteristic: its quantity, a point,
// or the linear, square or inverse box.
bool editsCharacteristic(int control) {
  for (const CanoutChannelControls &k : kCanoutChannels) {
    if (is(control, k.meas) || is(control, k.lin) || is(control, k.quad) || is(control, k.inv))
      return true;
    for (int i = 0; i < 3; ++i)
      if (is(control, k.x[i]) || is(control, k.y[i]))
        return true;
  }
  return false;
}

// Fills the plot of a channel (px: quantity in its display unit, py: output in mA or V) and
// gives the unit code of the quantity axis.
void plotOf(const DeviceConfig *r, int slot, int ch, std::array<float, kPlotPoints> &px,
            std::array<float, kPlotPoints> &py, int *unit) {
  const KivAnOutChannel c = canoutChannel(r, slot, ch);
  const int reversed = (c.flags & kAnoutInverse) ? 1 : 0;
  const auto out = [&](int counts) { return canoutCalcIntValue(r, slot, counts); };
  const auto quantity = [&](int counts) { return canoutCalcFloatValue(r, slot, counts, ch, unit); };
  px.fill(0.0f);
  py.fill(0.0f);
  py[0] = out(MinMaxValue(c.y[0], c.flags, 0, 0));
  py[20] = out(c.y[0]);
  py[70] = out(c.y[1]);
  py[120] = out(c.y[2]);
  py[140] = out(MinMaxValue(c.y[2], c.flags, 1, 0));
  px[0] = quantity(MinMaxValue(c.x[0], c.flags, 0, reversed));
  px[20] = quantity(c.x[0]);
  px[70] = quantity(c.x[1]);
  px[120] = quantity(c.x[2]);
  px[140] = quantity(MinMaxValue(c.x[2], c.flags, 1, reversed));
  // The outer segments prolonged to the output ends of the limitation range.
  if (py[70] != py[20])
    px[0] = static_cast<float>(double(px[20]) -
                               (double(py[20]) - py[0]) * (double(px[70]) - px[20]) / (double(py[70]) - py[20]));
  if (py[120] != py[70])
    px[140] = static_cast<float>(double(px[120]) +
                                 (double(py[140]) - py[120]) * (double(px[120]) - px[70]) / (double(py[120]) - py[70]));
  static constexpr std::pair<int, int> kRanges[] = {{0, 20}, {20, 70}, {70, 120}, {120, 140}};
  for (float *a : {px.data(), py.data()})
    for (const auto &[start, end] : kRanges)
      io::canoutCalcFloatArr(start, end, a);
  if (!(c.flags & kAnoutSquare))
    return;
  const double x0 = px[20], dx = double(px[120]) - px[20], y0 = py[20], dy = double(py[120]) - py[20];
  for (int i = 121; i < kPlotPoints; ++i)
    px[i] = dx == 0.0 ? px[20] : static_cast<float>(x0 + dx * std::sqrt(std::max(0.0, (px[i] - x0) / dx)));
  for (int i = 21; i < 120; ++i) {
    const double f = dy == 0.0 ? 0.0 : (py[i] - y0) / dy;
    py[i] = static_cast<float>(y0 + dy * f * f);
  }
  for (int i = 0; i < 20; ++i)
    py[i] = py[20];
}

void showChannel(DeviceConfig *r, int slot, int ch) {
  const int panel = page(r, slot);
  const CanoutChannelControls &k = kCanoutChannels[ch];
  const KivAnOutChannel c = canoutChannel(r, slot, ch);
  const float range = devinfo::cdevinfoGetHwNennRange(moduleByte(r, slot));
  const float hwMin = devinfo::cdevinfoIsHwBipolar(moduleByte(r, slot)) ? -range : 0.0f;
  const char *descr = r->p.io[slot].descr[ch];
  ResetTextBox(panel, *k.descr, "");
  SetCtrlVal(panel, *k.descr, std::string(descr, strnlen(descr, kChannelTextSize)));
  std::array<float, kPlotPoints> px{}, py{};
  int unit = 1;
  plotOf(r, slot, ch, px, py, &unit);
  // The points are the plot's anchors before the square law shapes the plot.
  for (int i = 0; i < 3; ++i) {
    SetCtrlVal(panel, *k.x[i], px[20 + 50 * i]);
    SetCtrlVal(panel, *k.y[i], canoutCalcIntValue(r, slot, c.y[i]));
  }
  // The limit steps follow from the output's range and its end points alone: the rings are
  // filled again only when those changed.
  std::vector<float> steps{py[20], py[120], hwMin, range};
  if (!kivRingKeepsNumbers(panel, *k.lolim, steps) || !kivRingKeepsNumbers(panel, *k.hilim, steps)) {
    io::canoutSetLimitRange(py[20], py[120], hwMin, range, panel, *k.lolim, *k.hilim);
    kivRingRefilled(panel, *k.lolim);
    commonui::cviSetCharacterSet(panel, *k.lolim, fw::GetCharacterSetID());
    kivRingNoteNumbers(panel, *k.hilim, steps);
    kivRingNoteNumbers(panel, *k.lolim, std::move(steps));
  }
  // The lower ring offers only the steps that stay inside the output's range; steps a device
  // or a file holds beyond them (or the words of another module after a kind change) are
  // shown as they are, so that taking the page back keeps them.
  char lower[32];
  std::snprintf(lower, sizeof lower, "%3.1f",
                static_cast<double>(py[20] - static_cast<float>(anoutLowSteps(c)) * 0.05f * range));
  kivRingSelect(panel, *k.lolim, 4 - anoutLowSteps(c), lower);
  char upper[32];
  std::snprintf(upper, sizeof upper, "%3.1f",
                static_cast<double>(py[120] + static_cast<float>(anoutHighSteps(c)) * 0.05f * range));
  kivRingSelect(panel, *k.hilim, anoutHighSteps(c), upper);
  const int square = (c.flags & kAnoutSquare) ? 1 : 0;
  SetCtrlAttribute(panel, *k.x[1], ATTR_DIMMED, square);
  SetCtrlAttribute(panel, *k.y[1], ATTR_DIMMED, square);
  DeleteGraphPlot(panel, *k.graph, -1, VAL_IMMEDIATE_DRAW);
  if (c.measType != 0 || c.measOffset != 0)
    PlotXY(panel, *k.graph, px.data(), py.data(), kPlotPoints, VAL_FLOAT, VAL_FLOAT, VAL_THIN_LINE, VAL_NO_POINT,
           VAL_SOLID, 1, 0x0000FF);
  SetCtrlVal(panel, *k.filt, static_cast<float>(c.filterMs / 1000.0));
  selectQuantity(r, slot, ch);
  SetCtrlVal(panel, *k.lin, (c.flags & kAnoutLinear) ? 1 : 0);
  SetCtrlVal(panel, *k.quad, square);
  SetCtrlVal(panel, *k.inv, (c.flags & kAnoutInverse) ? 1 : 0);
  SetCtrlVal(panel, *k.unitX, visuUnitText(unit));
  const std::string output = visuUnitText(cdevinfoGetUnitCode(r, slot));
  for (int *text : {k.unitY, k.bun1, k.bun2})
    SetCtrlVal(panel, *text, output);
}

// The help topics of the page's controls.
const family_pages::HelpTopic kHelp[] = {
    {1522, {&CANOUT_STROUT1, &CANOUT_STROUT2, &CANOUT_TEXTMSG_33, &CANOUT_TEXTMSG_34}},
    {1523, {&CANOUT_DESCR1, &CANOUT_DESCR2}},
    {1524, {&CANOUT_MEAS1, &CANOUT_MEAS2, &CANOUT_STRMEAS1, &CANOUT_STRMEAS2}},
    {1525,
     {&CANOUT_LIN1, &CANOUT_QUAD1, &CANOUT_INV1, &CANOUT_LIN2, &CANOUT_QUAD2, &CANOUT_INV2, &CANOUT_GRAPH1,
      &CANOUT_GRAPH2, &CANOUT_TAB1, &CANOUT_TAB2}},
    {1526, {&CANOUT_FILT1, &CANOUT_FILT2, &CANOUT_STRT1, &CANOUT_STRT2}},
    {1527, {&CANOUT_X10, &CANOUT_X11, &CANOUT_X12, &CANOUT_X20, &CANOUT_X21, &CANOUT_X22}},
    {1528, {&CANOUT_Y10, &CANOUT_Y11, &CANOUT_Y12, &CANOUT_Y20, &CANOUT_Y21, &CANOUT_Y22}},
    {1529, {&CANOUT_LOLIM1, &CANOUT_HILIM1, &CANOUT_BEG1, &CANOUT_LOLIM2, &CANOUT_HILIM2, &CANOUT_BEG2}},
};

// "Tabelle": the point table's heading (657 reads "Tabellenwert").
constexpr int kWordTable = 2300;

LanguageEntry sprchLstANOUT[] = {
    {core::kLangValue, 633, &CANOUT_STROUT1, -1, 0},     {core::kLangValue, 633, &CANOUT_STROUT2, -1, 0},
    {core::kLangValue, 545, &CANOUT_STRMEAS1, -1, 0},    {core::kLangValue, 545, &CANOUT_STRMEAS2, -1, 0},
    {core::kLangValue, 239, &CANOUT_STRT1, -1, 0},       {core::kLangValue, 239, &CANOUT_STRT2, -1, 0},
    {core::kLangValue, kWordTable, &CANOUT_TAB1, -1, 0}, {core::kLangValue, kWordTable, &CANOUT_TAB2, -1, 0},
    {core::kLangValue, 656, &CANOUT_BEG1, -1, 0},        {core::kLangValue, 656, &CANOUT_BEG2, -1, 0},
    {core::kLangLabel, 424, &CANOUT_LIN1, -1, 0},        {core::kLangLabel, 424, &CANOUT_LIN2, -1, 0},
    {core::kLangLabel, 427, &CANOUT_QUAD1, -1, 0},       {core::kLangLabel, 427, &CANOUT_QUAD2, -1, 0},
    {core::kLangLabel, 380, &CANOUT_INV1, -1, 0},        {core::kLangLabel, 380, &CANOUT_INV2, -1, 0},
};
static_assert(std::size(sprchLstANOUT) == 16);

} // namespace

namespace {
struct Notes;
ShownPages &shownPages() { return PageNotes<Notes>::shown(); }
} // namespace

int canoutGetConfigFromPanel(DeviceConfig *record, int control, int slot) {
  if (!record || !validSlot(slot) || page(record, slot) <= 0)
    return 0;
  // What the take does not change stays as the channels held it, outside its range too.
  const KivAnOutChannel before[2] = {canoutChannel(record, slot, 0), canoutChannel(record, slot, 1)};
  // A whole take from a page that shows the record as it stands (nothing set on it since it
  // was shown) gives the channels back as they are: the page is not read.
  if (control >= 0 || !shownPages().same(page(record, slot), *record)) {
    takeChannel(record, slot, 0, control);
    takeChannel(record, slot, 1, control);
  }
  checkSlot(record, slot, editsCharacteristic(control), before);
  return 0;
}

void canoutSetConfigToPanel(DeviceConfig *record, int slot) {
  if (!slotpage::slotOrEach(record, slot, KIV_MOD_ANOUT, true, [&](int s) { canoutSetConfigToPanel(record, s); }))
    return;
  const int panel = page(record, slot);
  if (shownPages().same(panel, *record))
    return;
  showChannel(record, slot, 0);
  showChannel(record, slot, 1);
  shownPages().note(panel, *record);
}

int canoutHelp(int event, int eventData1, int eventData2, int control) {
  return family_pages::helpForControl(event, eventData1, eventData2, control, kHelp);
}

void canoutUpdateLanguage(DeviceConfig *record, int slot) {
  if (!slotpage::slotOrEach(record, slot, KIV_MOD_ANOUT, true, [&](int s) { canoutUpdateLanguage(record, s); }))
    return;
  canoutCreateMeasType(record, slot, CANOUT_MEAS1);
  canoutCreateMeasType(record, slot, CANOUT_MEAS2);
  fw::languageUpdatePanel(page(record, slot), sprchLstANOUT, static_cast<int>(std::size(sprchLstANOUT)));
  canoutSetConfigToPanel(record, slot);
}

namespace {

// The flags word as the page's controls show it, member by member: 0 "linear", 1 "square law",
// 2 "inverse" (a box "On" or "Off" in the page's language), 3 the limitation range as its two
// slides show it; any other member the curve text.
void flagsText(const DeviceConfig *record, int slot, int ch, const KivAnOutChannel &c, int member, char *text) {
  const auto box = [&](unsigned bit) {
    char word[fw::kLanguageTextSize] = "";
    const bool on = (c.flags & bit) != 0;
    if (!fw::cviGetLanguageString(on ? 87 : 88, word, -1, 0) || !word[0])
      std::snprintf(word, sizeof word, "%s", on ? "On" : "Off");
    std::snprintf(text, kAnalogTextSize, "%s", word);
  };
  switch (member) {
  case 0: box(kAnoutLinear); break;
  case 1: box(kAnoutSquare); break;
  case 2: box(kAnoutInverse); break;
  case 3: canoutGetLimitation(record, slot, ch, text); break;
  default: canoutGetCurve(c, text); break;
  }
}

} // namespace

int canoutGetParamValue(DeviceConfig *record, int slot, int entry, int subIndex, char *text) {
  if (!paramTextEmptied(text) || !record || !validSlot(slot))
    return 0;
  int ch = 0;
  if (entry > 10) {
    ch = 1;
    entry -= 10;
  }
  if (entry < 0 || entry > 10)
    return 0;
  const KivAnOutChannel c = canoutChannel(record, slot, ch);
  switch (entry) {
  case 1: flagsText(record, slot, ch, c, subIndex, text); break;
  case 2:
    cdevinfoGetBufferDescription(record, &c.measType, &c.measOffset, 0, 1, text, kAnalogTextSize);
    // No quantity: as the ring names it ("---"), not an empty cell.
    if (!text[0])
      std::snprintf(text, kAnalogTextSize, "%s", quantityName(meastypeView(*record), c.measType, c.measOffset).c_str());
    break;
  case 4:
  case 5:
  case 6: canoutGetXvalue(record, slot, ch, entry - 4, text); break;
  case 7:
  case 8:
  case 9: canoutGetYvalue(record, slot, ch, entry - 7, text); break;
  // Whole milliseconds, as the record holds them (the page's box shows seconds).
  // The settling time as its field shows it: the seconds it holds (a float), two places.
  case 10:
    std::snprintf(text, kAnalogTextSize, "%s s",
                  core::shownNumberText(static_cast<double>(static_cast<float>(c.filterMs / 1000.0)), 2).c_str());
    break;
  default: break;
  }
  return 0;
}

} // namespace qxm::kiv
