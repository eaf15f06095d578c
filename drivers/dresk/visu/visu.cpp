// The visualisation of a display unit: the controller list taken at a start, the timer that
// reads every controller's value block in one request, the sample store, the rows with their
// lamps and status texts, both graphs, the setpoint entry, the host buffers of measured values
// (kind 1) and of one controller's trace (kind 3), and the panel's callbacks.
// The menu command prints through the framework's own export.
#define QXM_BUILDING_DRIVER 1
#include "qxm/dresk/visu/visu.h"

#include <qxm/abi/device.h>

#include <qxm/abi/errors.h>
#include <qxm/commonui/cursor.h>
#include <qxm/core/words.h>
#include <qxm/framework/exports.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/wrap.h>
#include <qxm/ui/constants.h>
#include <qxm/ui/model.h>
#include <qxm/ui/ui.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

namespace qxm::dresk {

namespace fw = qxm::framework;

namespace {

constexpr int kActionVisu = 4;
constexpr int kLampOn = 0x99FF00;
constexpr int kLampRed = 0xFF0000;
constexpr int kRowOff = 0xC0C0C0;
constexpr int kWordTitle = 52, kWordTime = 54, kWordIst = 308, kWordSoll = 288, kWordStell = 298;

// The plot buffers every window shares; they bound a trace to kMaxSamples points.
float Ydata[kMaxSamples];
float Xdata[kMaxSamples];

struct Busy {
  Busy() { commonui::Sanduhr(1); }
  ~Busy() { commonui::Sanduhr(0); }
  Busy(const Busy &) = delete;
  Busy &operator=(const Busy &) = delete;
};

std::size_t sampleBytes(int slaves) {
  return sizeof(float) + static_cast<std::size_t>(slaves) * sizeof(DreskValueRecord);
}

int clampAddr(int a) { return a < 1 ? 1 : (a > kMaxSlaves ? kMaxSlaves : a); }

std::uint16_t word(const char *b, int reg) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[2 * reg]) | static_cast<std::uint8_t>(b[2 * reg + 1])
                                                                                << 8);
}
// A float over two registers, the lower-numbered one holding the low half.
float regFloat(const char *b, int reg) {
  const std::uint32_t bits = word(b, reg) | static_cast<std::uint32_t>(word(b, reg + 1)) << 16;
  float f = 0;
  std::memcpy(&f, &bits, 4);
  return f;
}
void putU16(char *b, std::uint16_t v) {
  b[0] = static_cast<char>(v & 0xFF);
  b[1] = static_cast<char>(v >> 8);
}
void putF32(char *b, float f) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &f, 4);
  for (int i = 0; i < 4; ++i)
    b[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
}
std::uint16_t getU16(const char *b) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[0]) | static_cast<std::uint8_t>(b[1]) << 8);
}
float getF32(const char *b) {
  std::uint32_t bits = 0;
  for (int i = 0; i < 4; ++i)
    bits |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[i])) << (8 * i);
  float f = 0;
  std::memcpy(&f, &bits, 4);
  return f;
}

void putRecord(char *sample, int position, const DreskValueRecord &v) {
  std::memcpy(sample + sampleBytes(position), &v, sizeof v);
}

int samplesHeld(const DeviceConfig &r) { return std::min(r.visu.numSamples, r.visu.store.count()); }

bool hasStore(const DeviceConfig &r) { return r.visu.store.capacity() > 0; }

// The help check of the panel's callbacks: true when the event opened the context help.
bool helpCheck(int panel, int control, int event, int eventData1, int eventData2) {
  fw::HelpIgnoreLeftClick(panel, control, &event);
  return fw::HelpEvent(event, eventData1, eventData2, kVisuHelp) != 0;
}

void VisibleAttr(int panel, std::initializer_list<int> ids, int visible) {
  for (int id : ids)
    if (id > 0)
      SetCtrlAttribute(panel, id, ATTR_VISIBLE, visible);
}
void DimmedAttr(int panel, std::initializer_list<int> ids, int dimmed) {
  for (int id : ids)
    if (id > 0)
      SetCtrlAttribute(panel, id, ATTR_DIMMED, dimmed);
}

// The user switched the row off: grey off colour (non-zero blue) and value 0.
bool switchedOff(int panel, int led) {
  int off = 0, value = 0;
  GetCtrlAttribute(panel, led, ATTR_OFF_COLOR, &off);
  GetCtrlVal(panel, led, &value);
  return (off & 0xFF) != 0 && value == 0;
}

void UpdateIst(int panel, int n, const DeviceConfig &r) {
  SetCtrlVal(panel, CtrIndex(n, VISU_IST), r.visu.rowIst[n - 1]);
}
void UpdateStell(int panel, int n, const DeviceConfig &r) {
  SetCtrlVal(panel, CtrIndex(n, VISU_STELL), r.visu.rowStell[n - 1]);
}
void UpdateSoll(int panel, int n, const DeviceConfig &r) {
  const int id = CtrIndex(n, VISU_STELL);
  // The setpoint being typed, or entered with the keyboard and not yet typed into, stays.
  if (id != r.visu.editStell && !qxui::holdsFocus(panel, id))
    SetCtrlVal(panel, id, r.visu.rowSoll[n - 1]);
}
void updateSecond(int panel, int n, const DeviceConfig &r) {
  if (r.visu.sollStell == 1)
    UpdateStell(panel, n, r);
  else
    UpdateSoll(panel, n, r);
}

int GetGraphControl(int panel, int n) {
  int on = 0;
  GetCtrlVal(panel, CtrIndex(n, VISU_P), &on);
  return on ? VISU_GRAPH2 : VISU_GRAPH;
}

int plotStyle(int panel) {
  int line = 0;
  GetCtrlVal(panel, VISU_LINE, &line);
  return line == 1 ? VAL_FAT_LINE : VAL_THIN_LINE;
}

bool stellIsMain(const DeviceConfig &r) { return r.visu.sollOn != 0 && r.visu.sollStell == 1; }

void extend(DreskVisu &v, double value) {
  if (!v.seeded) {
    v.yMin = v.yMax = value;
    v.seeded = true;
  }
  v.yMin = std::min(v.yMin, value);
  v.yMax = std::max(v.yMax, value);
}

bool rowOn(const DeviceConfig &r, int position) {
  return r.visu.rowEnabled[clampAddr(r.visu.slaveAddr[position]) - 1] != 0;
}

// What the graphs would be drawn from now: the rows on with their graphs and colours (taken
// into the record), the options and the store.
DreskVisuLook lookNow(DeviceConfig &r, int panel) {
  DreskVisu &v = r.visu;
  DreskVisuLook k;
  k.panel = panel;
  k.generation = v.store.generation();
  k.style = plotStyle(panel);
  k.sollOn = v.sollOn;
  k.sollStell = v.sollStell;
  k.splitAddr = v.splitAddr;
  GetCtrlAttribute(panel, VISU_GRAPH, ATTR_ACTIVE_XAXIS, &k.axes[0]);
  GetCtrlAttribute(panel, VISU_GRAPH, ATTR_ACTIVE_YAXIS, &k.axes[1]);
  GetCtrlAttribute(panel, VISU_GRAPH2, ATTR_ACTIVE_XAXIS, &k.axes[2]);
  GetCtrlAttribute(panel, VISU_GRAPH2, ATTR_ACTIVE_YAXIS, &k.axes[3]);
  for (int q = 0; q < std::min(v.slaveCount, kMaxSlaves); ++q)
    if (rowOn(r, q)) {
      const int n = clampAddr(v.slaveAddr[q]);
      GetCtrlVal(panel, CtrIndex(n, VISU_C), &v.traceColour[n - 1]);
      k.row[k.rows++] = {q, GetGraphControl(panel, n), v.traceColour[n - 1]};
    }
  return k;
}

// The controls a panel's look was read from (the line switch, each row's colour and graph
// switch) and their revisions when it was read or last found to hold; rows -1: none noted.
struct LookControls {
  int rows = -1;
  std::uint64_t line = 0;
  struct Row {
    int colour, graph;
    std::uint64_t colourRevision, graphRevision;
  } row[kMaxSlaves];
};
std::unordered_map<int, LookControls> &lookControls() {
  static std::unordered_map<int, LookControls> noted;
  // A panel discarded leaves its entry behind; a control made anew never takes a revision of
  // one before, so an entry of a panel whose handle came back simply misses.
  if (noted.size() > 64)
    noted.clear();
  return noted;
}

// After k was read from the panel, or found to be what it shows: the revisions of the controls
// it was read from.
void noteLookControls(const DeviceConfig &r, int panel, const DreskVisuLook &k) {
  LookControls &c = lookControls()[panel];
  c.rows = -1;
  if (GetCtrlRevision(panel, VISU_LINE, &c.line) < 0)
    return;
  for (int j = 0; j < k.rows; ++j) {
    const int n = clampAddr(r.visu.slaveAddr[k.row[j].position]);
    LookControls::Row &row = c.row[j];
    row.colour = CtrIndex(n, VISU_C);
    row.graph = CtrIndex(n, VISU_P);
    if (GetCtrlRevision(panel, row.colour, &row.colourRevision) < 0 ||
        GetCtrlRevision(panel, row.graph, &row.graphRevision) < 0)
      return;
  }
  c.rows = k.rows;
}

// Whether lookNow would give k: its parts from the controls are k's while none of the controls
// it would read them from changed since noteLookControls; the rest is compared as it is.
// False where that cannot be told so (lookNow then reads the controls).
bool lookStillHolds(const DeviceConfig &r, int panel, const DreskVisuLook &k) {
  const DreskVisu &v = r.visu;
  if (k.panel != panel || k.generation != v.store.generation() || k.sollOn != v.sollOn || k.sollStell != v.sollStell ||
      k.splitAddr != v.splitAddr)
    return false;
  const auto it = lookControls().find(panel);
  if (it == lookControls().end() || it->second.rows != k.rows)
    return false;
  const LookControls &c = it->second;
  std::uint64_t now = 0;
  if (GetCtrlRevision(panel, VISU_LINE, &now) < 0 || now != c.line)
    return false;
  int j = 0;
  for (int q = 0; q < std::min(v.slaveCount, kMaxSlaves); ++q) {
    if (!rowOn(r, q))
      continue;
    if (j >= k.rows || k.row[j].position != q)
      return false;
    const int n = clampAddr(v.slaveAddr[q]);
    const LookControls::Row &row = c.row[j++];
    std::uint64_t colour = 0, graph = 0;
    if (row.colour != CtrIndex(n, VISU_C) || row.graph != CtrIndex(n, VISU_P) ||
        GetCtrlRevision(panel, row.colour, &colour) < 0 || colour != row.colourRevision ||
        GetCtrlRevision(panel, row.graph, &graph) < 0 || graph != row.graphRevision)
      return false;
  }
  if (j != k.rows)
    return false;
  int axes[4] = {};
  GetCtrlAttribute(panel, VISU_GRAPH, ATTR_ACTIVE_XAXIS, &axes[0]);
  GetCtrlAttribute(panel, VISU_GRAPH, ATTR_ACTIVE_YAXIS, &axes[1]);
  GetCtrlAttribute(panel, VISU_GRAPH2, ATTR_ACTIVE_XAXIS, &axes[2]);
  GetCtrlAttribute(panel, VISU_GRAPH2, ATTR_ACTIVE_YAXIS, &axes[3]);
  return std::equal(std::begin(axes), std::end(axes), std::begin(k.axes));
}

bool stellIsMain(const DreskVisuLook &k) { return k.sollOn != 0 && k.sollStell == 1; }
bool sollDrawn(const DreskVisuLook &k) { return k.sollOn != 0 && k.sollStell == 0; }
bool stellDrawn(const DreskVisuLook &k) { return k.splitAddr == 0; }

// Samples first .. first + count - 1 of one row's field into Ydata (0 where a sample holds no
// record of the row), the extremes extended by them where they count.
void fillValues(DeviceConfig &r, int position, float DreskValueRecord::*field, bool extremes, int first, int count) {
  for (int d = 0; d < count; ++d) {
    const DreskValueRecord *rec = sampleRecord(r, first + d, position);
    Ydata[d] = rec ? rec->*field : 0.0f;
    if (extremes)
      extend(r.visu, Ydata[d]);
  }
}

// A plot drawn whole holds exactly the recording's points; without room the next tick's
// appended point would move all of them to larger storage. Room only: a plot that cannot have
// it is appended to all the same.
void keepRoom(int panel, int graph, int plot, int samples) {
  if (plot > 0)
    ReserveGraphPlotPoints(panel, graph, plot, std::min(samples + samples / 2 + 64, kMaxSamples));
}

// One row's traces over the first `samples` samples, against the times in Xdata; their plot
// handles into plots (0 for a trace not drawn).
void PlotTrace(DeviceConfig &r, int panel, const DreskVisuLook &k, const DreskTraceRow &row, int samples, int *plots) {
  const auto plot = [&](int graph, float DreskValueRecord::*field, bool extremes, int line) {
    fillValues(r, row.position, field, extremes, 0, samples);
    const int h =
        PlotXY(panel, graph, Xdata, Ydata, samples, VAL_FLOAT, VAL_FLOAT, k.style, VAL_NO_POINT, line, 1, row.colour);
    keepRoom(panel, graph, h, samples);
    return h;
  };
  plots[0] = plot(row.graph, stellIsMain(k) ? &DreskValueRecord::stell : &DreskValueRecord::ist, true, VAL_SOLID);
  plots[1] = sollDrawn(k) ? plot(row.graph, &DreskValueRecord::soll, true, VAL_DOT) : 0;
  plots[2] = stellDrawn(k) ? plot(VISU_GRAPH2, &DreskValueRecord::stell, false, VAL_SOLID) : 0;
}

int samplesToPlot(const DeviceConfig &r) { return std::min(samplesHeld(r), kMaxSamples); }

// Every shown row's traces; the extremes are taken afresh from the first row that is on (a
// pass with no row on keeps the last range). What they were drawn from is kept, so that the
// samples the next ticks add can be appended to them.
void plotAll(DeviceConfig &r, int panel) {
  DreskVisuDrawn &d = r.visu.drawn;
  d.held = false;
  d.look = lookNow(r, panel);
  noteLookControls(r, panel, d.look);
  r.visu.seeded = false;
  // The sample times are the same for every row: taken once.
  const int samples = samplesToPlot(r);
  for (int i = 0; i < samples; ++i)
    Xdata[i] = sampleTime(r, i);
  bool drawn = true;
  for (int j = 0; j < d.look.rows; ++j) {
    PlotTrace(r, panel, d.look, d.look.row[j], samples, d.plots[j]);
    drawn = drawn && d.plots[j][0] > 0 && d.plots[j][1] >= 0 && d.plots[j][2] >= 0;
  }
  d.samples = samples;
  d.yMin = r.visu.yMin;
  d.yMax = r.visu.yMax;
  d.seeded = r.visu.seeded;
  d.held = drawn && GetGraphPlotSet(panel, VISU_GRAPH, &d.plotSet[0]) >= 0 &&
           GetGraphPlotSet(panel, VISU_GRAPH2, &d.plotSet[1]) >= 0;
}

// Whether the graphs still show what plotAll drew, drawn from what they would be drawn from
// now, and the store only added samples since: then appending the new ones draws what a whole
// drawing would.
bool drawnStillHolds(DeviceConfig &r, int panel, int samples) {
  const DreskVisuDrawn &d = r.visu.drawn;
  if (!d.held || samples < d.samples)
    return false;
  unsigned long long main = 0, upper = 0;
  if (GetGraphPlotSet(panel, VISU_GRAPH, &main) < 0 || GetGraphPlotSet(panel, VISU_GRAPH2, &upper) < 0 ||
      main != d.plotSet[0] || upper != d.plotSet[1])
    return false;
  if (lookStillHolds(r, panel, d.look))
    return true;
  const DreskVisuLook now = lookNow(r, panel);
  if (!(now == d.look))
    return false;
  noteLookControls(r, panel, d.look);
  return true;
}

// The samples added since the graphs were drawn, appended to their plots; the extremes come
// out as a whole drawing takes them. False when a plot refused them.
bool appendNewSamples(DeviceConfig &r, int panel, int samples) {
  DreskVisuDrawn &d = r.visu.drawn;
  const DreskVisuLook &k = d.look;
  const int first = d.samples, count = samples - first;
  DreskVisu &v = r.visu;
  v.seeded = d.seeded;
  if (d.seeded) {
    v.yMin = d.yMin;
    v.yMax = d.yMax;
  }
  if (count > 0) {
    for (int i = 0; i < count; ++i)
      Xdata[i] = sampleTime(r, first + i);
    for (int j = 0; j < k.rows; ++j) {
      const DreskTraceRow &row = k.row[j];
      const auto append = [&](int plot, int graph, float DreskValueRecord::*field, bool extremes) {
        fillValues(r, row.position, field, extremes, first, count);
        return AppendGraphPlotPoints(panel, graph, plot, Xdata, Ydata, count, VAL_FLOAT, VAL_FLOAT) >= 0;
      };
      if (!append(d.plots[j][0], row.graph, stellIsMain(k) ? &DreskValueRecord::stell : &DreskValueRecord::ist, true) ||
          (d.plots[j][1] && !append(d.plots[j][1], row.graph, &DreskValueRecord::soll, true)) ||
          (d.plots[j][2] && !append(d.plots[j][2], VISU_GRAPH2, &DreskValueRecord::stell, false)))
        return false;
    }
  }
  d.samples = samples;
  d.yMin = v.yMin;
  d.yMax = v.yMax;
  d.seeded = v.seeded;
  return true;
}

void clearPlots(int panel) {
  DeleteGraphPlot(panel, VISU_GRAPH, -1, VAL_DELAYED_DRAW);
  DeleteGraphPlot(panel, VISU_GRAPH2, -1, VAL_DELAYED_DRAW);
}

// Both graphs keep their last picture while their traces are plotted anew.
void refreshOff(int panel) {
  SetCtrlAttribute(panel, VISU_GRAPH, ATTR_REFRESH_GRAPH, 0);
  SetCtrlAttribute(panel, VISU_GRAPH2, ATTR_REFRESH_GRAPH, 0);
}

void followNewest(DeviceConfig &r, int panel) {
  const double x = UpdateNumbers(panel, 1, r);
  BildschirmIntervall(panel, x, 1, r);
  SetCtrlAttribute(panel, VISU_GRAPH, ATTR_REFRESH_GRAPH, 1);
  fw::SameGraphXarea(panel, VISU_GRAPH, VISU_GRAPH2);
  SetCtrlAttribute(panel, VISU_GRAPH2, ATTR_REFRESH_GRAPH, 1);
}

// One cursor on the main graph that lands on the sample the user points at.
void snapCursor(int panel) {
  SetCtrlAttribute(panel, VISU_GRAPH, ATTR_NUM_CURSORS, 1);
  SetCursorAttribute(panel, VISU_GRAPH, 1, ATTR_CURSOR_MODE, VAL_SNAP_TO_POINT);
}

int intervalTimer(int panel, int enabled) { return SetCtrlAttribute(panel, VISU_TIMER, ATTR_ENABLED, enabled); }

// The graph area split at the splitter's top p (clamped to the quarter steps of the frame).
void layoutSplit(int panel) {
  int T = 0, H = 0, p = 0;
  GetCtrlAttribute(panel, VISU_DECORATION_3, ATTR_TOP, &T);
  GetCtrlAttribute(panel, VISU_DECORATION_3, ATTR_HEIGHT, &H);
  GetCtrlAttribute(panel, VISU_SPLITTER, ATTR_TOP, &p);
  const int h = H - 30, q = h / 4;
  if (p < T + h / 8) {
    p = T;
    VisibleAttr(panel, {VISU_GRAPH2, VISU_SPLITTDEVICES}, 0);
  } else {
    p = std::max(p, T + q);
    VisibleAttr(panel, {VISU_GRAPH2, VISU_SPLITTDEVICES}, 1);
  }
  p = std::min(p, T + 3 * q);
  SetCtrlAttribute(panel, VISU_SPLITTER, ATTR_TOP, p);
  SetCtrlAttribute(panel, VISU_GRAPH, ATTR_HEIGHT, std::max(h - (p - T) - 10, 50));
  SetCtrlAttribute(panel, VISU_GRAPH2, ATTR_HEIGHT, std::max((p - T) - 10, 50));
  SetCtrlAttribute(panel, VISU_GRAPH, ATTR_TOP, p + 5);
}

} // namespace

// ---- the sample store -------------------------------------------------------------------

float sampleTime(const DeviceConfig &r, int sample) {
  const char *p = r.visu.store.record(sample);
  float t = 0;
  if (p)
    std::memcpy(&t, p, sizeof t);
  return t;
}

const DreskValueRecord *sampleRecord(const DeviceConfig &r, int sample, int position) {
  const char *p = r.visu.store.record(sample);
  if (!p || position < 0 || position >= r.visu.slaveCount || sampleBytes(position + 1) > r.visu.store.recordSize())
    return nullptr;
  return reinterpret_cast<const DreskValueRecord *>(p + sampleBytes(position));
}

void visuInit(DeviceConfig &r) {
  DreskVisu &v = r.visu;
  v.store.clear();
  v.store.keepOnGrowthFailure(true);
  v.numSamples = 0;
  v.sollOn = 1;
  std::fill(std::begin(v.rowEnabled), std::end(v.rowEnabled), 1);
}

void visuClose(DeviceConfig &r) {
  r.visu.store.clear();
  r.visu.numSamples = 0;
}

int SetMesswertInfo(int samples, int controllers) {
  DeviceInfo *info = deviceInfo(1);
  info->ParSets = static_cast<std::uint16_t>(samples);
  info->Parameters = static_cast<std::uint16_t>(7 * controllers + 1);
  return info->Parameters;
}

void fillDevice1Info(const DeviceConfig *r) {
  if (!r)
    return;
  if (r->visu.announced)
    SetMesswertInfo(r->visu.announcedSamples, r->visu.announcedSlaves);
  else
    SetMesswertInfo(samplesHeld(*r), r->visu.slaveCount);
}

int visuGetDevices(int DeviceAddr, DeviceConfig &r) {
  DreskVisu &v = r.visu;
  v.store.clear();
  v.numSamples = 0;
  char list[2 * kSlaveListRegisters] = {};
  const int rc = fw::cviGetData(kDeviceId, DeviceAddr, QXM_COM_HOLDING, kRegSlaveList, kSlaveListRegisters, list);
  if (rc < 0)
    return rc;
  std::memcpy(v.slaveList, list, sizeof v.slaveList);
  std::fill(std::begin(v.rowEnabled), std::end(v.rowEnabled), 0);
  // The count byte is unsigned; the tables have 32 places, and a unit with no controller
  // has nothing to sample.
  const int count = std::min<int>(v.slaveList[0], kMaxSlaves);
  v.slaveCount = count;
  SetMesswertInfo(0, count);
  for (int i = 0; i < kMaxSlaves; ++i) {
    const int a = clampAddr(v.slaveList[2 + i]);
    v.slaveList[2 + i] = static_cast<std::uint8_t>(a);
    v.slaveAddr[i] = a;
    v.slaveType[i] = v.slaveList[2 + kMaxSlaves + i];
  }
  if (count == 0)
    return QXM_ERR_NO_DEVICE;
  v.store.setRecordSize(sampleBytes(count));
  if (!v.store.start())
    return QXM_ERR_NO_MEMORY;
  SetCtrlVal(r.visuPanel, VISU_ERR, 1);
  for (int i = 0; i < count; ++i)
    v.rowEnabled[v.slaveAddr[i] - 1] = 1;
  v.startTime = static_cast<float>(Timer());
  return 0;
}

void TimerInterval(int panel) {
  float t = 0;
  GetCtrlVal(panel, VISU_INTERVAL, &t);
  if (t < 1.0f)
    t = 1.0f;
  SetCtrlVal(panel, VISU_INTERVAL, t);
  SetCtrlAttribute(panel, VISU_TIMER, ATTR_INTERVAL, static_cast<double>(t));
}

int StartMeasure(DeviceConfig &r, int panel, int DeviceAddr, int quiet) {
  DreskVisu &v = r.visu;
  v.announced = false;
  GetCtrlVal(panel, VISU_SOLLON, &v.sollOn);
  const int rc = visuGetDevices(DeviceAddr, r);
  if (rc == 0) {
    v.numSamples = 0;
    v.startTime = 0;
    visibleDeviceLEDs(r, panel);
    GetEnabled(panel, r);
    TimerInterval(panel);
    intervalTimer(panel, 1);
    SetCtrlAttribute(panel, VISU_GRAPH, ATTR_NUM_CURSORS, 0);
    DimmedAttr(panel, {VISU_SCROLL, VISU_INTERVAL}, 1);
  } else {
    // Nothing is sampled into a store that a failed start left empty.
    v.store.clear();
    intervalTimer(panel, 0);
  }
  if (!quiet)
    fw::cviErrorMessage(kActionVisu, 1, DeviceAddr, rc);
  return rc;
}

void StopMeasure(DeviceConfig &, int panel) {
  intervalTimer(panel, 0);
  snapCursor(panel);
  DimmedAttr(panel, {VISU_SCROLL, VISU_INTERVAL}, 0);
}

int visuGetValues(int DeviceAddr, DeviceConfig &r) {
  DreskVisu &v = r.visu;
  if (v.numSamples >= kMaxSamples) {
    StopMeasure(r, r.visuPanel);
    return 0;
  }
  if (!hasStore(r) || v.slaveCount < 1)
    return QXM_ERR_NO_MEMORY;
  int highest = 1;
  for (int i = 0; i < v.slaveCount; ++i)
    highest = std::max<int>(highest, v.slaveList[2 + i]);
  std::array<char, 2 * kValueRegisters * kMaxSlaves> image{};
  const int rc =
      fw::cviGetData(kDeviceId, DeviceAddr, QXM_COM_HOLDING, kRegValues, kValueRegisters * highest, image.data());
  if (rc < 0)
    return rc;
  if (v.numSamples < 1)
    v.startTime = static_cast<float>(Timer());
  // The store grows (by a block of 100) when it is full, just before a sample is added; a
  // failed growth keeps every sample stored so far and refuses only this one.
  char *sample = v.store.append();
  if (!sample)
    return QXM_ERR_NO_MEMORY;
  const float t = static_cast<float>(Timer()) - v.startTime;
  std::memcpy(sample, &t, sizeof t);
  for (int q = 0; q < v.slaveCount; ++q) {
    const int a = v.slaveAddr[q];
    const char *block = image.data() + 2 * kValueRegisters * (a - 1);
    DreskValueRecord rec{static_cast<std::uint16_t>(a),
                         word(block, 0),
                         word(block, 1),
                         regFloat(block, 2),
                         regFloat(block, 4),
                         regFloat(block, 6),
                         0.0f};
    v.rowStatus1[a - 1] = rec.status1;
    v.rowStatus2[a - 1] = rec.status2;
    v.rowIst[a - 1] = rec.ist;
    v.rowStell[a - 1] = rec.stell;
    v.rowSoll[a - 1] = rec.soll;
    rec.time = static_cast<float>(Timer()) - v.startTime;
    putRecord(sample, q, rec);
  }
  SetMesswertInfo(v.numSamples, v.slaveCount);
  return 0;
}

// ---- host buffers -----------------------------------------------------------------------

int ValuesToBuffer(const DeviceConfig &r, char *Buffer) {
  if (!Buffer || !hasStore(r))
    return 0;
  const DeviceInfo *info = deviceInfo(1);
  const int sets = info->ParSets, n = (info->Parameters - 1) / 7;
  const std::size_t setBytes = 4 + static_cast<std::size_t>(kSetBytesPerSlave) * n;
  const int held = samplesHeld(r);
  for (int j = 0; j < sets; ++j) {
    char *set = Buffer + setBytes * j;
    std::memset(set, 0, setBytes);
    if (j >= held)
      continue;
    putF32(set, sampleTime(r, j));
    for (int k = 0; k < n; ++k) {
      const DreskValueRecord *rec = sampleRecord(r, j, k);
      if (!rec)
        continue;
      char *b = set + 4 + kSetBytesPerSlave * k;
      putU16(b, rec->addr);
      putU16(b + 2, rec->status1);
      putU16(b + 4, rec->status2);
      putF32(b + 6, rec->ist);
      putF32(b + 10, rec->stell);
      putF32(b + 14, rec->soll);
      putF32(b + 18, rec->time);
    }
  }
  return 0;
}

int BufferToValues(DeviceConfig &r, const char *Buffer) {
  DreskVisu &v = r.visu;
  const int samples = v.announcedSamples, n = v.announcedSlaves;
  if (samples < 0 || samples > kMaxSamples || n < 0 || n > kMaxSlaves) {
    v.store.clear();
    return QXM_ERR_FILE_FORMAT;
  }
  const std::size_t setBytes = 4 + static_cast<std::size_t>(kSetBytesPerSlave) * n;
  std::vector<char> image;
  try {
    image.assign(sampleBytes(n) * static_cast<std::size_t>(samples), 0);
  } catch (const std::bad_alloc &) {
    v.store.clear();
    return QXM_ERR_NO_MEMORY;
  }
  for (int j = 0; j < samples; ++j) {
    const char *set = Buffer + setBytes * j;
    char *sample = image.data() + sampleBytes(n) * j;
    const float t = getF32(set);
    std::memcpy(sample, &t, sizeof t);
    for (int k = 0; k < n; ++k) {
      const char *b = set + 4 + kSetBytesPerSlave * k;
      const DreskValueRecord rec{getU16(b),      getU16(b + 2),  getU16(b + 4), getF32(b + 6),
                                 getF32(b + 10), getF32(b + 14), getF32(b + 18)};
      putRecord(sample, k, rec);
      v.slaveType[k] = kSlaveId;
      v.slaveAddr[k] = rec.addr; // the last sample's address wins; not clamped
    }
  }
  v.store.setRecordSize(sampleBytes(n));
  if (!v.store.load(image.data(), image.size(), samples)) {
    v.store.clear();
    return QXM_ERR_NO_MEMORY;
  }
  v.slaveCount = n;
  v.slaveList[0] = static_cast<std::uint8_t>(n);
  v.numSamples = samples;
  return 0;
}

int TraceValuesToBuffer(int address, const DeviceConfig *r, char *Buffer) {
  if (!r)
    return 0;
  const DeviceInfo *info = deviceInfo(1);
  if (!Buffer || !hasStore(*r))
    return info->ParSets;
  const int sets = std::min<int>(info->ParSets, samplesHeld(*r));
  const int n = std::min((info->Parameters - 1) / 7, r->visu.slaveCount);
  char *out = Buffer;
  for (int j = 0; j < sets; ++j)
    for (int k = 0; k < n; ++k) {
      const DreskValueRecord *rec = sampleRecord(*r, j, k);
      if (!rec || rec->addr != address)
        continue;
      // One record per sample, also for an address listed twice.
      putF32(out, sampleTime(*r, j));
      putU16(out + 4, rec->status1);
      putU16(out + 6, rec->status2);
      putF32(out + 8, rec->ist);
      putF32(out + 12, rec->stell);
      putF32(out + 16, rec->soll);
      putF32(out + 20, rec->time);
      out += kTraceRecordBytes;
      break;
    }
  return info->ParSets;
}

// ---- rows --------------------------------------------------------------------------------

int CtrIndex(int n, const int *family) { return n >= 1 && n <= kMaxSlaves ? family[n - 1] : -1; }

int GetCtrIndex(int id, const int *family) {
  for (int i = 0; i < kMaxSlaves; ++i)
    if (family[i] == id)
      return i + 1;
  return 0;
}

bool lampOn(std::uint16_t status1, std::uint16_t status2) {
  return (status1 & 0x1F5) == 0 && (status2 & 0xF00) != 0xF00;
}

int statusWord(std::uint16_t s1, std::uint16_t s2) {
  static const std::pair<int, int> bits1[] = {{0x01, 182}, {0x04, 173}, {0x08, 175}, {0x10, 240},
                                              {0x20, 243}, {0x40, 382}, {0x80, 242}};
  for (const auto &[bit, word] : bits1)
    if (s1 & bit)
      return word;
  if (s2 & 0xF00)
    return 328;
  if (s2 & 0xC000)
    return 120;
  if (s2 & 0x80)
    return 384;
  return 138;
}

bool GetStatusStr(const DeviceConfig &r, int row0, char *text) {
  if (row0 < 0 || row0 >= kMaxSlaves)
    return false;
  return fw::cviGetLanguageString(statusWord(r.visu.rowStatus1[row0], r.visu.rowStatus2[row0]), text, -1, 0) != nullptr;
}

void dimmDevice(DeviceConfig &r, int panel, int n, int dimmed) {
  if (n < 1 || n > kMaxSlaves)
    return;
  r.visu.rowEnabled[n - 1] = !dimmed;
  DimmedAttr(panel, {CtrIndex(n, VISU_C), CtrIndex(n, VISU_IST), CtrIndex(n, VISU_STELL), CtrIndex(n, VISU_P)}, dimmed);
}

void dimmControl(DeviceConfig &r, int panel, int ledId, int dimmed) {
  if (const int n = GetCtrIndex(ledId, VISU_LED))
    dimmDevice(r, panel, n, dimmed);
}

void visibleDeviceLED(DeviceConfig &r, int panel, int n, int visible) {
  if (n < 1 || n > kMaxSlaves)
    return;
  r.visu.rowEnabled[n - 1] = visible;
  const int led = CtrIndex(n, VISU_LED);
  VisibleAttr(panel, {led, CtrIndex(n, VISU_IST), CtrIndex(n, VISU_STELL), CtrIndex(n, VISU_C), CtrIndex(n, VISU_P)},
              visible);
  if (switchedOff(panel, led)) {
    dimmDevice(r, panel, n, 1);
  } else {
    SetCtrlVal(panel, led, 1);
    dimmDevice(r, panel, n, 0);
  }
  SetCtrlAttribute(panel, CtrIndex(n, VISU_STELL), ATTR_CTRL_MODE, VAL_HOT);
}

void visibleDeviceLEDs(DeviceConfig &r, int panel) {
  const int count = r.visu.slaveCount;
  if (count == 0)
    return;
  for (int n = 1; n <= kMaxSlaves; ++n)
    visibleDeviceLED(r, panel, n, 0);
  // The list is expected in ascending order: a position out of order stays hidden.
  int position = 0;
  for (int n = 1; n <= kMaxSlaves && position < count; ++n)
    if (r.visu.slaveAddr[position] == n) {
      visibleDeviceLED(r, panel, n, 1);
      ++position;
    }
}

void GetEnabled(int panel, DeviceConfig &r) {
  for (int n = 1; n <= kMaxSlaves; ++n)
    GetCtrlVal(panel, CtrIndex(n, VISU_LED), &r.visu.rowEnabled[n - 1]);
}

namespace {
// The state each lamp of a panel was last asked to show, and the lamp's revision after. What
// SetLED does is decided by the lamp itself (its off colour and value) and the state: while
// the revision stands nothing changed the lamp since (the user switching its row off, other
// code), and asking for the same state again would leave it as it is.
struct LampAsked {
  std::uint64_t revision = 0;
  int state = -1; // none asked
};
std::unordered_map<int, std::array<LampAsked, kMaxSlaves>> &lampsAsked() {
  static std::unordered_map<int, std::array<LampAsked, kMaxSlaves>> asked;
  return asked;
}
} // namespace

void SetLED(int panel, int n, int state) {
  const int led = CtrIndex(n, VISU_LED);
  if (led <= 0)
    return;
  auto &all = lampsAsked();
  // A panel discarded leaves its entry behind; a control made anew never takes a revision of
  // one before, so an entry of a panel whose handle came back simply misses.
  if (all.size() > 64 && all.find(panel) == all.end())
    all.clear();
  LampAsked &asked = all[panel][n - 1];
  std::uint64_t now = 0;
  if (asked.state == state && GetCtrlRevision(panel, led, &now) >= 0 && now == asked.revision)
    return;
  if (!switchedOff(panel, led))
    SetCtrlVal(panel, led, state);
  asked.state = GetCtrlRevision(panel, led, &asked.revision) >= 0 ? state : -1;
}

double UpdateNumbers(int panel, int mode, DeviceConfig &r) {
  DreskVisu &v = r.visu;
  const int held = samplesHeld(r);
  if (held < 1)
    return 0.0;
  int sample = held - 1;
  double x = sampleTime(r, sample);
  if (mode == 0) {
    int cursors = 0;
    GetCtrlAttribute(panel, VISU_GRAPH, ATTR_NUM_CURSORS, &cursors);
    if (cursors < 1)
      return sampleTime(r, 0);
    double y = 0;
    GetGraphCursor(panel, VISU_GRAPH, 1, &x, &y);
    for (int i = 0; i <= held - 2; ++i)
      if (sampleTime(r, i) >= x) {
        sample = i;
        break;
      }
  }
  for (int q = 0; q < v.slaveCount; ++q) {
    const DreskValueRecord *rec = sampleRecord(r, sample, q);
    if (!rec)
      continue;
    const int a = clampAddr(rec->addr & 0xFF);
    v.slaveAddr[q] = rec->addr;
    v.rowIst[a - 1] = rec->ist;
    v.rowSoll[a - 1] = rec->soll;
    v.rowStell[a - 1] = rec->stell;
    v.rowStatus1[a - 1] = rec->status1;
    v.rowStatus2[a - 1] = rec->status2;
    UpdateIst(panel, a, r);
    updateSecond(panel, a, r);
    SetLED(panel, a, lampOn(rec->status1, rec->status2) ? 1 : 0);
  }
  return x;
}

// ---- graphs ------------------------------------------------------------------------------

namespace {
// What yRange last gave a graph's y axis (the range, or none where it left the range; the
// active axis and the precision are always the same), and the graph's revision when the tick
// that gave it ended (0: not known). While that revision stands nothing changed the graph
// since: what it was given it still holds.
struct YAxisGiven {
  std::uint64_t endRevision = 0;
  bool manual = false;
  double yMin = 0, yMax = 0;
};
std::map<std::pair<int, int>, YAxisGiven> &yAxesGiven() {
  static std::map<std::pair<int, int>, YAxisGiven> given;
  // A panel discarded leaves its entry behind; a control made anew never takes a revision of
  // one before, so an entry of a panel whose handle came back simply misses.
  if (given.size() > 64)
    given.clear();
  return given;
}
bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The main graph's y range from the extremes and the newest sample's values of the rows on.
void yRange(int panel, int graph, DeviceConfig &r) {
  DreskVisu &v = r.visu;
  const bool first = v.numSamples == 1;
  bool any = false;
  for (int q = 0; q < v.slaveCount; ++q) {
    if (!rowOn(r, q))
      continue;
    const int a = clampAddr(v.slaveAddr[q]);
    const double value = stellIsMain(r) ? v.rowStell[a - 1] : v.rowIst[a - 1];
    if (first && !any)
      v.yMin = v.yMax = value;
    v.yMin = std::min(v.yMin, value);
    v.yMax = std::max(v.yMax, value);
    any = true;
  }
  if (first && !any) {
    v.yMin = 0.0;
    v.yMax = 1.0;
  }
  // With no row on the axis keeps its range instead of widening at every tick.
  if (any || first) {
    v.yMin -= 1.0;
    v.yMax += 1.0;
    if (v.yMax - v.yMin < 10.0) {
      const double centre = (v.yMin + v.yMax) / 2.0;
      v.yMin = centre - 5.0;
      v.yMax = centre + 5.0;
    }
  }
  const bool manual = v.yMax > v.yMin;
  YAxisGiven &given = yAxesGiven()[{panel, graph}];
  std::uint64_t now = 0;
  const bool untouched = given.endRevision && GetCtrlRevision(panel, graph, &now) >= 0 && now == given.endRevision;
  if (manual && !(untouched && given.manual && sameBits(given.yMin, v.yMin) && sameBits(given.yMax, v.yMax)))
    SetAxisScalingMode(panel, graph, VAL_LEFT_YAXIS, VAL_MANUAL, v.yMin, v.yMax);
  if (!untouched) {
    SetCtrlAttribute(panel, graph, ATTR_ACTIVE_YAXIS, VAL_LEFT_YAXIS);
    SetCtrlAttribute(panel, graph, ATTR_YPRECISION, 1);
  }
  given = {0, manual, v.yMin, v.yMax};
}

// After a tick: the main graph's revision now, which the next tick's y range finds unless
// something changed the graph between (nothing in a tick changes its y axis after yRange).
void noteYAxisAtTickEnd(int panel) {
  auto &all = yAxesGiven();
  const auto it = all.find({panel, VISU_GRAPH});
  if (it != all.end() && GetCtrlRevision(panel, VISU_GRAPH, &it->second.endRevision) < 0)
    it->second.endRevision = 0;
}
} // namespace

void GraphAttributes(int panel, int graph, DeviceConfig &r) {
  for (int n = 1; n <= kMaxSlaves; ++n)
    GetCtrlVal(panel, CtrIndex(n, VISU_C), &r.visu.traceColour[n - 1]);
  yRange(panel, graph, r);
}

void BildschirmIntervall(int panel, double x, int mode, DeviceConfig &r) {
  const int held = samplesHeld(r);
  if (held < 2)
    return;
  float w = 0;
  GetCtrlVal(panel, VISU_SCROLL, &w);
  if (w < 0) {
    w = 0;
    SetCtrlVal(panel, VISU_SCROLL, w);
  }
  if (mode == -1)
    w = 0;
  double end = mode == 0 ? x + w / 2.0 : x;
  double start = end - w;
  if (start < 0) {
    end = w;
    start = 0;
  }
  const double last = sampleTime(r, held - 1);
  if (last < end) {
    end = last;
    start = end - w;
  }
  for (int graph : {VISU_GRAPH, VISU_GRAPH2}) {
    if (w > 2.0 && start < end)
      SetAxisScalingMode(panel, graph, VAL_BOTTOM_XAXIS, VAL_MANUAL, start, end);
    else
      SetAxisScalingMode(panel, graph, VAL_BOTTOM_XAXIS, VAL_AUTOSCALE, 0.0, 0.0);
  }
}

void visuUpdateVals(int panel, int, DeviceConfig &r) {
  DreskVisu &v = r.visu;
  if (v.numSamples >= kMaxSamples)
    return;
  // The rows' values are set where the newest sample is shown (followNewest), every row's.
  v.numSamples += 1;
  // The colours are taken where the rows are drawn, only those of the rows on.
  yRange(panel, VISU_GRAPH, r);
  refreshOff(panel);
  // A tick mostly adds a sample: its points are appended to the plots drawn, and the whole
  // store is drawn again only where that would draw something else.
  const int samples = samplesToPlot(r);
  if (!drawnStillHolds(r, panel, samples) || !appendNewSamples(r, panel, samples)) {
    clearPlots(panel);
    plotAll(r, panel);
  }
  followNewest(r, panel);
  noteYAxisAtTickEnd(panel);
}

void visuRedraw(DeviceConfig &r) {
  const int panel = r.visuPanel;
  if (panel <= 0 || !hasStore(r))
    return;
  SetVisuTitle(r);
  GetCtrlVal(panel, VISU_SOLLON, &r.visu.sollOn);
  DisplayPanel(panel);
  visibleDeviceLEDs(r, panel);
  GraphAttributes(panel, VISU_GRAPH, r);
  GetEnabled(panel, r);
  clearPlots(panel);
  refreshOff(panel);
  plotAll(r, panel);
  GraphAttributes(panel, VISU_GRAPH, r);
  followNewest(r, panel);
}

int GetSplitAddr(int panel) {
  int highest = 0;
  for (int n = 1; n <= kMaxSlaves; ++n) {
    int on = 0;
    GetCtrlVal(panel, CtrIndex(n, VISU_P), &on);
    if (on)
      highest = n;
  }
  return highest;
}

void SetSplitAddrPos(int panel, int splitAddr) {
  int id = CtrIndex(splitAddr + 1, VISU_IST);
  if (id < 0)
    id = VISU_IST[0];
  int top = 0;
  GetCtrlAttribute(panel, id, ATTR_TOP, &top);
  SetCtrlAttribute(panel, VISU_SPLITTDEVICES, ATTR_TOP, top - 5);
}

// ---- setpoints and texts ------------------------------------------------------------------

int SetMelvaSollwert(DeviceConfig &r, int control) {
  const int n = GetCtrIndex(control, VISU_STELL);
  if (n == 0)
    return QXM_ERR_BAD_PARAMETER;
  double value = 0;
  GetCtrlVal(r.visuPanel, control, &value);
  char buffer[4] = {};
  putF32(buffer, static_cast<float>(value));
  return fw::cviSetData(kDeviceId, r.deviceAddr, QXM_COM_HOLDING, 0x1100 + 0x100 * n + 73, 2, buffer);
}

void visuUpdateStrings(DeviceConfig &r) {
  const int panel = r.visuPanel;
  if (panel <= 0)
    return;
  char heading[fw::kLanguageTextSize] = {};
  const DreskVisu &v = r.visu;
  if (!fw::cviGetLanguageString(v.sollStell == 1 ? kWordStell : kWordSoll, heading, -1, 0))
    return;
  std::string twoLines = heading;
  if (const auto blank = twoLines.find(' '); blank != std::string::npos)
    twoLines[blank] = '\r';
  SetCtrlVal(panel, VISU_TXT2, twoLines.c_str());
  int titles = 0;
  GetCtrlVal(panel, VISU_RADIOBUTTON, &titles);
  char word[fw::kLanguageTextSize] = {};
  std::string yMain;
  if (titles)
    yMain = v.sollStell == 0 ? (fw::cviGetLanguageString(kWordIst, word, -1, 0) ? word : "") : heading;
  std::string yUpper;
  if (titles)
    yUpper = v.splitAddr == 0 ? (fw::cviGetLanguageString(kWordStell, word, -1, 0) ? word : "") : yMain;
  std::string x;
  if (titles && fw::cviGetLanguageString(kWordTime, word, -1, 0))
    x = word;
  SetCtrlAttribute(panel, VISU_GRAPH, ATTR_ACTIVE_YAXIS, VAL_LEFT_YAXIS);
  SetCtrlAttribute(panel, VISU_GRAPH, ATTR_YNAME, yMain.c_str());
  SetCtrlAttribute(panel, VISU_GRAPH2, ATTR_ACTIVE_YAXIS, VAL_LEFT_YAXIS);
  SetCtrlAttribute(panel, VISU_GRAPH2, ATTR_YNAME, yUpper.c_str());
  SetCtrlAttribute(panel, VISU_GRAPH, ATTR_ACTIVE_XAXIS, VAL_BOTTOM_XAXIS);
  SetCtrlAttribute(panel, VISU_GRAPH, ATTR_XNAME, x.c_str());
}

void visuUpdateStrings() {
  if (DeviceConfig *r = displayGetConfig())
    visuUpdateStrings(*r);
}

void SetVisuTitle(DeviceConfig &r) {
  char word[fw::kLanguageTextSize] = {};
  if (r.visuPanel <= 0 || !fw::cviGetLanguageString(kWordTitle, word, -1, 0))
    return;
  char name[9] = {};
  std::memcpy(name, r.pars.unitName, 8);
  fw::cviSetDotNetPanelTitle(kDeviceId, r.deviceAddr, r.visuPanel, name, word);
}

void applyVisuLanguage(int panel) {
  if (panel <= 0)
    return;
  using namespace core;
  static fw::LanguageEntry rows[7];
  const fw::LanguageEntry table[7] = {
      {kLangValue, kWordIst, &VISU_TXT1, 12, 0},
      {kLangLabel, 116, &VISU_SCROLL, -1, 0},
      {kLangLabel, 39, &VISU_RETURN, -1, 0},
      {kLangListItemFirst, kWordSoll, &VISU_VAR2, -1, 0},
      {kLangListItemFirst + 1, kWordStell, &VISU_VAR2, -1, 0},
      {kLangLabel, LW(1569), &VISU_RADIOBUTTON, -1, 0}, // "Titel" (word 43 reads "anzeigen")
      {kLangValue, 50, &VISU_STATUS, -1, 0},
  };
  std::copy(std::begin(table), std::end(table), rows);
  fw::languageUpdatePanel(panel, rows, 7);
}

// ---- back ends ---------------------------------------------------------------------------

void devVisuDisplayPanel(int) {
  DeviceConfig *r = displayGetConfig();
  if (!r || visuPanelOf(*r) <= 0)
    return;
  displayRefreshPanel(*r);
  snapCursor(r->visuPanel);
  fw::cviPreparePanelForDotNet(kDeviceId, r->deviceAddr, 1, r->visuPanel, 0);
  DisplayPanel(r->visuPanel);
  fw::cviAdjustPanelToParent(r->visuPanel, -1);
}

void devGetVisuParsFromPanel(char *Buffer, int) {
  if (const DeviceConfig *r = displayGetConfig())
    ValuesToBuffer(*r, Buffer);
}

void devSetVisuParsToPanel(char *Buffer, int, int) {
  DeviceConfig *r = displayGetConfig();
  if (!r || (!Buffer && !hasStore(*r)) || visuPanelOf(*r) <= 0)
    return;
  if (Buffer) {
    const int panel = r->visuPanel;
    SetVisuTitle(*r);
    GetCtrlVal(panel, VISU_SOLLON, &r->visu.sollOn);
    DisplayPanel(panel);
    // A running measurement has no room for the loaded samples: it stops first.
    int running = 0;
    GetCtrlAttribute(panel, VISU_TIMER, ATTR_ENABLED, &running);
    if (running)
      StopMeasure(*r, panel);
    if (!r->visu.announced) {
      const DeviceInfo *info = deviceInfo(1);
      r->visu.announcedSamples = info->ParSets;
      r->visu.announcedSlaves = (info->Parameters - 1) / 7;
    }
    const int rc = BufferToValues(*r, Buffer);
    r->visu.announced = false;
    if (rc < 0)
      return;
    fillDevice1Info(r);
  }
  visuRedraw(*r);
}

void devGetTraceValues(int Anzahl, char *Buffer) { TraceValuesToBuffer(Anzahl, displayGetConfig(), Buffer); }

int devStartMeasureOf(int DeviceAddr) {
  DeviceConfig *r = table().findRecord(DeviceAddr);
  if (!r)
    return QXM_ERR_BAD_PARAMETER;
  const int panel = visuPanelOf(*r);
  return panel > 0 ? StartMeasure(*r, panel, DeviceAddr, 1) : panel;
}

int devStopMeasureOf(int DeviceAddr) {
  DeviceConfig *r = table().findRecord(DeviceAddr);
  if (!r)
    return QXM_ERR_BAD_PARAMETER;
  // A panel not built yet has never sampled: there is nothing to stop.
  if (r->visuPanel > 0)
    StopMeasure(*r, r->visuPanel);
  return 0;
}

int visuAsyncDataCallback(int, int, int, int, int, int, char *, int) { return 0; }

// ---- callbacks ---------------------------------------------------------------------------

int cmVisuCallback(int panel, int event, void *, int, int) {
  if (event == EVENT_LEFT_CLICK || event == EVENT_LEFT_DOUBLE_CLICK)
    fw::cviNotifySelectedParameter(kDeviceId, devGetPanelDeviceAddr(panel), 1);
  return 0;
}

int do_VisuStart(int panel, int control, int event, void *, int eventData1, int eventData2) {
  if (helpCheck(panel, control, event, eventData1, eventData2) || event != EVENT_COMMIT)
    return 0;
  if (DeviceConfig *r = GetDisplayConfFromPanel(panel)) {
    Busy busy;
    StartMeasure(*r, panel, r->deviceAddr, 0);
  }
  return 0;
}

int do_VisuStop(int panel, int control, int event, void *, int eventData1, int eventData2) {
  if (helpCheck(panel, control, event, eventData1, eventData2) || event != EVENT_COMMIT)
    return 0;
  if (DeviceConfig *r = GetDisplayConfFromPanel(panel))
    StopMeasure(*r, panel);
  return 0;
}

int do_VisuTimInterval(int panel, int, int event, void *, int, int) {
  if (event == EVENT_COMMIT)
    TimerInterval(panel);
  return 0;
}

int do_VisuTimer(int panel, int, int event, void *, int, int) {
  if (event != EVENT_TIMER_TICK)
    return 0;
  DeviceConfig *r = GetDisplayConfFromPanel(panel);
  if (!r)
    return 0;
  Busy busy;
  const int rc = visuGetValues(r->deviceAddr, *r);
  // Another transfer still holds the bus: this tick is skipped, the next one reads.
  if (rc == QXM_ERR_BUS_BLOCKED)
    return 0;
  if (rc < 0) {
    StopMeasure(*r, panel);
    SetCtrlVal(panel, VISU_ERR, 0);
    fw::cviErrorMessage(kActionVisu, 2, r->deviceAddr, rc);
  } else {
    visuUpdateVals(panel, VISU_GRAPH, *r);
    SetCtrlVal(panel, VISU_ERR, 1);
  }
  return 0;
}

int do_VisuEnable(int panel, int control, int event, void *, int eventData1, int eventData2) {
  DeviceConfig *r = GetDisplayConfFromPanel(panel);
  if (event == EVENT_RIGHT_DOUBLE_CLICK) {
    char text[fw::kLanguageTextSize] = {};
    if (r && GetStatusStr(*r, GetCtrIndex(control, VISU_LED) - 1, text))
      fw::HelpPopup(text);
    return 0;
  }
  if (event != EVENT_RIGHT_CLICK && helpCheck(panel, control, event, eventData1, eventData2))
    return 0;
  if (event != EVENT_COMMIT || !r)
    return 0;
  int on = 0;
  GetCtrlVal(panel, control, &on);
  SetCtrlAttribute(panel, control, ATTR_OFF_COLOR, on ? kLampRed : kRowOff);
  dimmControl(*r, panel, control, on ? 0 : 1);
  visuRedraw(*r);
  return 0;
}

int do_NewStell(int panel, int control, int event, void *, int eventData1, int) {
  DeviceConfig *r = GetDisplayConfFromPanel(panel);
  if (!r)
    return 0;
  // The window's own column decides: a setpoint typed here is written while this window shows
  // setpoints, whatever another unit's window shows.
  // Typed into, the setpoint keeps what is typed until it is entered; Tab passing through it
  // leaves it following the controller.
  if (event == EVENT_KEYPRESS && qxui::editsText(eventData1)) {
    r->visu.editStell = control;
  } else if (event == EVENT_COMMIT) {
    r->visu.editStell = 0;
    if (r->visu.sollStell == 0) {
      const int rc = SetMelvaSollwert(*r, control);
      if (rc < 0)
        fw::cviErrorMessage(kActionVisu, 1, r->deviceAddr, rc);
    }
  }
  return 0;
}

int do_VisuSplitAddr(int panel, int control, int event, void *, int eventData1, int eventData2) {
  if (helpCheck(panel, control, event, eventData1, eventData2) || event != EVENT_COMMIT)
    return 0;
  DeviceConfig *r = GetDisplayConfFromPanel(panel);
  if (!r)
    return 0;
  const int old = r->visu.splitAddr;
  r->visu.splitAddr = GetSplitAddr(panel);
  if (old == 0 && r->visu.splitAddr != 0) {
    int T = 0, H = 0;
    GetCtrlAttribute(panel, VISU_DECORATION_3, ATTR_TOP, &T);
    GetCtrlAttribute(panel, VISU_DECORATION_3, ATTR_HEIGHT, &H);
    SetCtrlAttribute(panel, VISU_SPLITTER, ATTR_TOP, T + H / 4);
    layoutSplit(panel);
  }
  SetSplitAddrPos(panel, r->visu.splitAddr);
  visuRedraw(*r);
  visuUpdateStrings(*r);
  return 0;
}

int do_VisuRefresh(int panel, int control, int event, void *, int eventData1, int eventData2) {
  if (helpCheck(panel, control, event, eventData1, eventData2) || event != EVENT_COMMIT)
    return 0;
  DeviceConfig *r = GetDisplayConfFromPanel(panel);
  if (!r)
    return 0;
  GetCtrlVal(panel, VISU_SOLLON, &r->visu.sollOn);
  GetCtrlVal(panel, VISU_VAR2, &r->visu.sollStell);
  visuRedraw(*r);
  visuUpdateStrings(*r);
  return 0;
}

int do_VisuReturn(int panel, int control, int event, void *, int eventData1, int eventData2) {
  if (helpCheck(panel, control, event, eventData1, eventData2) || event != EVENT_COMMIT)
    return 0;
  intervalTimer(panel, 0);
  if (const DeviceConfig *r = GetDisplayConfFromPanel(panel))
    fw::cviCloseMdiParentWindow(r->deviceAddr, panel);
  HidePanel(panel);
  return 0;
}

int cmVisuHelp(int, int, int event, void *, int eventData1, int eventData2) {
  if (event == EVENT_COMMIT)
    fw::HelpEvent(EVENT_RIGHT_CLICK, eventData1, eventData2, kVisuHelp);
  return 0;
}

int do_VisuGraph(int panel, int control, int event, void *, int eventData1, int eventData2) {
  if (event == EVENT_RIGHT_CLICK)
    return 0;
  if (helpCheck(panel, control, event, eventData1, eventData2))
    return 0;
  DeviceConfig *r = GetDisplayConfFromPanel(panel);
  if (!r || samplesHeld(*r) < 1)
    return 0;
  switch (event) {
  case EVENT_COMMIT:
  case EVENT_VAL_CHANGED:
  case EVENT_LEFT_CLICK:
  case EVENT_LEFT_DOUBLE_CLICK:
  case EVENT_RIGHT_DOUBLE_CLICK: {
    const double x = UpdateNumbers(panel, 0, *r);
    if (event == EVENT_LEFT_DOUBLE_CLICK)
      BildschirmIntervall(panel, x, 0, *r);
    else if (event == EVENT_RIGHT_DOUBLE_CLICK)
      BildschirmIntervall(panel, x, -1, *r);
    break;
  }
  default: break;
  }
  return 0;
}

int do_VisuSplit(int panel, int, int event, void *, int, int) {
  if (event == EVENT_SPLITTER_MOVED)
    layoutSplit(panel);
  return 0;
}

void m_visuStopMeasure(int, int, void *, int panel) { intervalTimer(panel, 0); }

void m_visuPrintPanel(int, int, void *, int) {
  if (const DeviceConfig *r = displayGetConfig())
    ::devicePrintValues(r->deviceAddr);
}

} // namespace qxm::dresk
