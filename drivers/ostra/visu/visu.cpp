// The visualisation dispatcher: the page table, the sample histories, the dispatch of the
// device core's and the host's page calls by page type, the append protocol and the
// asynchronous reading path.
#include "qxm/ostra/core/device.h"
#include "qxm/ostra/visu/vharm.h"
#include "qxm/ostra/visu/vharmmax.h"
#include "qxm/ostra/visu/visu_frame.h"
#include "qxm/ostra/visu/vanalog.h"
#include "qxm/ostra/visu/vdigital.h"
#include "qxm/ostra/visu/vlimit.h"
#include "qxm/ostra/visu/vlogic.h"
#include "qxm/ostra/visu/vmean.h"
#include "qxm/ostra/visu/vmeas.h"
#include "qxm/ostra/visu/vlogstat.h"

#include <qxm/abi/errors.h>
#include <qxm/core/words.h>
#include <qxm/framework/exports.h>
#include <qxm/framework/wrap.h>
#include <qxm/visu/visu.h>
#include <qxm/ui/ui.h>
#include <qxm/visu_frame/exchange.h>
#include <qxm/wiring/window/window.h>

#include <span>
#include <cstdio>
#include <cstring>

namespace qxm::ostra {

namespace fw = qxm::framework;

namespace {

constexpr int kParamListSize = 500;
// The host counts a page's samples in 16 bits and sizes its save buffer from that count:
// recording stops here.
constexpr int kVisuMaxSamples = 65535;

ParInfo param1List[kParamListSize];

// The announced sample count of a file, with the ParamType it was announced for.
struct Announcement {
  int paramType = -1;
  int count = 0;
};
Announcement gAnnounced;

// Every page type's row; functions are added by the page's own module (see visuPageRow).
std::array<VisuPage, kVisuPageSlots> &rows() {
  static std::array<VisuPage, kVisuPageSlots> t = [] {
    std::array<VisuPage, kVisuPageSlots> a{};
    struct Size {
      int type, bytes, parInfo, panel;
      const char *name;
    };
    // Record bytes and ParInfo counts of the page types; the logger-state table is never
    // handed out (0).
    constexpr Size kSizes[] = {{1, 240, 8, PNL_VMEAS, "VMEAS"},       {2, 372, 8, PNL_VMINMAX, "VMINMAX"},
                               {3, 892, 16, PNL_VHARM, "VHARM"},      {4, 944, 60, PNL_VHARMMAX, "VHARMMAX"},
                               {5, 236, 19, PNL_VMETERS, "VMETERS"},  {6, 644, 55, PNL_VMEAN, "VMEAN"},
                               {8, 32, 5, PNL_VDIGITAL, "VDIGITAL"},  {9, 184, 19, PNL_VLOGIC, "VLOGIC"},
                               {10, 140, 9, PNL_VLIMIT, "VLIMIT"},    {11, 228, 6, PNL_VREG16, "VREG16"},
                               {12, 508, 5, PNL_VFLOAT, "VFLOAT"},    {13, 76, 8, PNL_VANALOG, "VANALOG"},
                               {14, 136, 0, PNL_VLOGSTAT, "VLOGSTAT"}};
    for (const Size &s : kSizes) {
      VisuPage &row = a[static_cast<std::size_t>(s.type)];
      row.type = s.type;
      row.recordBytes = s.bytes;
      row.parInfoCount = s.parInfo;
      row.mainPanel = s.panel;
      row.name = s.name;
    }
    // The pages whose reading writes its sample count to the debug output.
    for (int type : {1, 2, 3, 4, 5, 6, 8, 9, 13})
      a[static_cast<std::size_t>(type)].debugCount = true;
    a[3].tabPanels = {PNL_VHARMVALS, PNL_VHARMU, PNL_VHARMI, -1};
    a[4].tabPanels = {PNL_VHMAXVALS, PNL_VHMAXU, PNL_VHMAXI, -1};
    a[5].tabPanels = {PNL_VMETERINT, PNL_VMETERFREE, PNL_VHOURS, -1};
    a[6].tabPanels = {PNL_VMEANVALS, PNL_VMEANINT, -1, -1};
    // The landed pages add their functions.
    vfloatAddPage(a[12]);
    vmeasAddPage(a[1]);
    vminmaxAddPage(a[2]);
    vreg16AddPage(a[11]);
    vmetersAddPage(a[5]);
    vmeanAddPage(a[6]);
    vharmAddPage(a[3]);
    vharmmaxAddPage(a[4]);
    vlogicAddPage(a[9]);
    vdigitalAddPage(a[8]);
    vanalogAddPage(a[13]);
    vlogstatAddPage(a[14]);
    vlimitAddPage(a[10]);
    return a;
  }();
  return t;
}

// The order every page is visited in where no other order is meant (language, titles).
constexpr int kAllPages[] = {1, 2, 3, 4, 13, 6, 5, 8, 9, 10, 11, 12, 14};
// The order every page shows its sample again in (a redraw of all pages): measured values,
// min/max, harmonics, harmonic maxima, meters, mean, analog, digital, logic, 16-bit, float,
// limits, logger state.
constexpr int kRedrawOrder[] = {1, 2, 3, 4, 5, 6, 13, 8, 9, 11, 12, 10, 14};
// The order pages are closed in: analog, digital, harmonics, harmonic maxima, measured
// values, mean, meters, min/max, logic, 16-bit, float, limits, logger state.
constexpr int kCloseOrder[] = {13, 8, 3, 4, 1, 6, 5, 2, 9, 11, 12, 10, 14};

int fullAddr(const DeviceConfig &r) { return utilsGetCurrentDeviceAddr(r); }

// Each landed page, in the given order.
template <class F> void forEachLanded(F f, std::span<const int> order = kAllPages) {
  for (int type : order)
    if (const VisuPage *p = visuPageOf(type))
      f(*p);
}

const visuframe::Exchange<DeviceConfig> &exchange() {
  static const visuframe::Exchange<DeviceConfig> e(visuFrameDriver());
  return e;
}

} // namespace

void visuLandPage(VisuPage &row, const ParInfo *parInfo, double interval, const VisuControls &ctl,
                  std::span<const VisuBlock> blocks, std::span<const VisuHelp> help,
                  void (*complete)(DeviceConfig &, char *sample), const VisuFunctions *fn) {
  row.parInfo = parInfo;
  row.interval = interval;
  row.ctl = ctl;
  row.blocks = blocks;
  row.help = help;
  row.complete = complete;
  row.fn = fn;
}

VisuPage *visuPageRow(int type) {
  if (type < 1 || type > 14 || type == 7)
    return nullptr;
  return &rows()[static_cast<std::size_t>(type)];
}

const VisuPage *visuPageOf(int type) {
  const VisuPage *p = visuPageRow(type);
  return p && p->fn ? p : nullptr;
}

drivercore::History *visuHistory(DeviceConfig &r, int type) {
  const VisuPage *row = visuPageRow(type);
  if (!row)
    return nullptr;
  if (r.visu.history.empty()) {
    r.visu.history.reserve(kVisuPageSlots);
    for (int t = 0; t < kVisuPageSlots; ++t) {
      const VisuPage *p = visuPageRow(t);
      r.visu.history.emplace_back(static_cast<std::size_t>(p ? p->recordBytes : 1), 25, kVisuMaxSamples);
    }
  }
  return &r.visu.history[static_cast<std::size_t>(type)];
}

char *visuSample(DeviceConfig &r, int type, int index) {
  drivercore::History *h = visuHistory(r, type);
  return h ? h->record(index) : nullptr;
}

ParInfo *visuParamList() { return param1List; }

drivercore::History *visuPageHistory(DeviceConfig &r, int type) {
  return visuPageOf(type) ? visuHistory(r, type) : nullptr;
}

const ParInfo *visuPageParInfo(int type, int *count) {
  const VisuPage *p = visuPageOf(type);
  *count = p && p->parInfo ? p->parInfoCount : 0;
  return p ? p->parInfo : nullptr;
}

int visuTakeAnnounced(DeviceConfig &, int type) {
  // One announcement at a time, for the next load whatever its page: it serves only a load of
  // the page type it was made for.
  const Announcement a = gAnnounced;
  gAnnounced = {};
  return a.paramType == qxm_param_type(QXM_PARAM_MEASURED, type) && a.count >= 0 ? a.count : -1;
}

std::array<int, visuframe::kPartPanels> visuTabPanels(const DeviceConfig &r, int type) {
  std::array<int, visuframe::kPartPanels> tabs;
  tabs.fill(-1);
  if (const VisuPage *p = visuPageRow(type))
    for (std::size_t n = 0; n < tabs.size() && n < p->tabPanels.size(); ++n)
      if (p->tabPanels[n] >= 0)
        tabs[n] = r.panels[static_cast<std::size_t>(p->tabPanels[n])];
  return tabs;
}

int visuPanel(const DeviceConfig &r, int type) {
  const VisuPage *p = visuPageRow(type);
  return p ? r.panels[static_cast<std::size_t>(p->mainPanel)] : -1;
}

void visuDeviceInfo(char *sample) { visu::visuDeviceInfo(sample); }

// ---- the page calls ----
int visuInit(DeviceConfig &r) {
  for (const VisuPage &p : rows())
    if (p.type)
      r.panels[static_cast<std::size_t>(p.mainPanel)] = -1;
  visuResetPanels(r);
  for (int t = 0; t < kVisuPageSlots; ++t)
    if (drivercore::History *h = visuHistory(r, t))
      h->clear();
  r.visu.analogPendingControl = 0;
  visuVerifyBufferTable(r, visuBufferTable());
  r.VisuInitialized = 1;
  return 0;
}

void visuClose(DeviceConfig &r) {
  if (!r.VisuInitialized)
    return;
  // A simulation left running would keep the device's outputs forced after the program. Its
  // switch-off may ask for a login, whose event loop may remove the device with its pages.
  const RecordHandle h = ostraHandleOf(&r);
  for (int type : {13, 8, 9}) {
    visuCloseSimulation(r, type);
    if (h && !ostraResolve(h))
      return;
  }
  forEachLanded([&](const VisuPage &p) { drivercore::callPage(*p.fn, &VisuFunctions::close, r, 1); }, kCloseOrder);
  // The wiring-check window calls back into this plug-in: it must not outlive the pages.
  if (wiring::connerrState().panel >= 0)
    wiring::connerrHidePanel();
  for (drivercore::History &h : r.visu.history)
    h.clear();
  r.VisuInitialized = 0;
}

int visuDisplayPanel(DeviceConfig &r, int type) {
  if (type == 0)
    type = Device1Info.ParamType >> 8;
  if (!r.VisuInitialized)
    visuInit(r);
  const int addr = fullAddr(r);
  int panel = 0;
  if (const VisuPage *p = visuPageOf(type)) {
    const RecordHandle h = ostraHandleOf(&r);
    drivercore::callPage(*p->fn, &VisuFunctions::displayPanel, r);
    if (h && !ostraResolve(h))
      return 0; // the page's start ran an event loop (a message, a login): the device went
    panel = visuPanel(r, type);
    if (panel > 0)
      fw::cviPreparePanelForDotNet(devGeraeteID, addr, qxm_param_type(QXM_PARAM_MEASURED, type), panel, 0);
  }
  fw::cviNotifySelectedParameter(devGeraeteID, addr, qxm_param_type(QXM_PARAM_MEASURED, type));
  return panel > 0 ? panel : 0;
}

void visuHidePanel(DeviceConfig &r, int type) {
  if (const VisuPage *p = visuPageOf(type))
    drivercore::callPage(*p->fn, &VisuFunctions::hidePanel, r);
}

void visuAnnounceSamples(DeviceConfig &, int type, int count) {
  gAnnounced = {qxm_param_type(QXM_PARAM_MEASURED, type), count};
}

void visuSetParsToPanel(DeviceConfig &r, const char *buffer, int start, int type) {
  if (type == -1) {
    // Every page: nothing is loaded, each page shows the sample asked for.
    forEachLanded([&](const VisuPage &p) { drivercore::callPage(*p.fn, &VisuFunctions::visuToPanel, r, start); },
                  kRedrawOrder);
    return;
  }
  const VisuPage *p = visuPageOf(type);
  // A count comes only from an announcement for this very page type.
  const int loaded = exchange().load(r, buffer, type);
  if (!p || loaded < 0)
    return;
  visuSetAnzahl(r, type, loaded);
  drivercore::callPage(*p->fn, &VisuFunctions::visuToPanel, r, start < 0 ? -1 : start);
}

void visuSetParsToBuffer(DeviceConfig &r, char *buffer, int type) { exchange().save(r, buffer, type); }

ParInfo *visuGetParamInfo(DeviceConfig &, int *count, int type) {
  const int n = exchange().paramInfo(type, param1List, kParamListSize);
  if (count)
    *count = n;
  return param1List;
}

int visuGetNumSamples(DeviceConfig &r, int type) { return exchange().numSamples(r, type); }

void visuSetAnzahl(DeviceConfig &, int type, int count) { exchange().describe(type, count); }

void visuUpdateLanguage(DeviceConfig &r) {
  forEachLanded([&](const VisuPage &p) { drivercore::callPage(*p.fn, &VisuFunctions::updateLanguage, r); });
}

void visuUpdateTitle(DeviceConfig &r) {
  forEachLanded([&](const VisuPage &p) {
    if (p.type != 14)
      drivercore::callPage(*p.fn, &VisuFunctions::updateTitle, r);
  });
}

void visuResetPanels(DeviceConfig &r) {
  for (const VisuPage &p : rows()) {
    if (!p.type)
      continue;
    r.panels[static_cast<std::size_t>(p.mainPanel)] = -1;
    for (int tab : p.tabPanels)
      if (tab >= 0)
        r.panels[static_cast<std::size_t>(tab)] = -1;
  }
  r.panels[PNL_WIRING_CHECK] = -1;
}

void visuSetPanelCallbackData(DeviceConfig &r) {
  for (const VisuPage &p : rows()) {
    if (!p.type)
      continue;
    SetPanelAttribute(r.panels[static_cast<std::size_t>(p.mainPanel)], ATTR_CALLBACK_DATA, &r);
    for (int tab : p.tabPanels)
      if (tab >= 0)
        SetPanelAttribute(r.panels[static_cast<std::size_t>(tab)], ATTR_CALLBACK_DATA, &r);
  }
}

int visuGetParTypeFromPanel(const DeviceConfig &r, int panel) {
  const int page = exchange().pageOfPanel(r, panel);
  return page ? visuframe::paramTypeOf(page) : 0;
}

// The active panel; when it is one of this record's pages, the record becomes the selected
// one and the host is told the page (a reading page of another record never moves the
// selection away from the device the host acts on).
int visuGetActivePanel(DeviceConfig &r) { return exchange().activePanel(r); }

int visuLastPage() { return 14; }

// ---- append protocol ----
int visuAppendSample(DeviceConfig &r, int type, const void *image, std::size_t imageBytes) {
  const VisuPage *p = visuPageOf(type);
  if (!p)
    return -1;
  drivercore::History *h = visuHistory(r, type);
  if (!visuFrameAppend(r, type, *h, image, imageBytes)) {
    // The page stops. At the cap the samples recorded stay; without memory for more the
    // history is dropped.
    const int panel = visuPanel(r, type);
    if (panel > 0 && p->ctl.timer)
      SetCtrlAttribute(panel, *p->ctl.timer, ATTR_ENABLED, 0);
    if (!h->atCap())
      h->clear();
    return -1;
  }
  const int index = h->count() - 1;
  if (p->complete)
    p->complete(r, h->record(index));
  drivercore::callPage(*p->fn, &VisuFunctions::visuToPanel, r, -1);
  if (p->shown)
    p->shown(r);
  return index;
}

// ---- buffer table ----
std::span<const VisuBufferRow> visuBufferTable() {
  // In the order analog, digital, float, harmonics, harmonic maxima, measured values, meters,
  // min/max, limits, logic, mean, 16-bit registers; the logger state keeps no samples.
  // One row a line, so pages adding rows do not re-flow the table.
  // clang-format off
  static const VisuBufferRow kRows[] = {
      {"analog", 13, 72},
      {"digital", 8, 28},
      {"float", 12, 504},
      {"harm", 3, 888},
      {"harmmax", 4, 940},
      {"meas", 1, 236},
      {"meters", 5, 232},
      {"minmax", 2, 368},
      {"limit", 10, 136},
      {"logic", 9, 180},
      {"mean", 6, kMeanImageBytes},
      {"reg16", 11, 224},
  };
  // clang-format on
  return kRows;
}

int visuVerifyBufferTable(const DeviceConfig &r, std::span<const VisuBufferRow> rowsToCheck) {
  std::vector<visuframe::BufferRow> landed;
  for (const VisuBufferRow &row : rowsToCheck)
    if (const VisuPage *p = visuPageOf(row.type))
      landed.push_back({p->parInfo, p->parInfoCount, row.imageBytes});
  return visuframe::verifyBufferTable(devGeraeteID, fullAddr(r), landed);
}

// ---- asynchronous path ----
namespace {
// The page's blocks into its asynchronous image (each within the image).
std::vector<visuframe::AsyncBlock> asyncBlocks(const VisuPage &p, std::vector<char> &image) {
  std::vector<visuframe::AsyncBlock> blocks;
  for (const VisuBlock &b : p.blocks) {
    const std::size_t at = std::min(static_cast<std::size_t>(b.offset), image.size());
    blocks.push_back({b.addr, b.count, image.data() + at, image.size() - at});
  }
  return blocks;
}
} // namespace

int visuGetValuesAsync(DeviceConfig &r, int type) {
  const VisuPage *p = visuPageOf(type);
  if (!p)
    return 0;
  unsigned &flags = r.visuPages.asyncFlags[static_cast<std::size_t>(type)];
  if (flags & kAsyncPending)
    return 0;
  std::vector<char> &image = r.visuPages.asyncImage[static_cast<std::size_t>(type)];
  image.assign(static_cast<std::size_t>(p->recordBytes - 4), 0);
  if (const int rc = visuframe::asyncRequest(flags, devGeraeteID, qxm_param_type(QXM_PARAM_MEASURED, type), fullAddr(r),
                                             asyncBlocks(*p, image));
      rc < 0)
    return rc;
  const int panel = visuPanel(r, type);
  if (panel > 0 && p->ctl.led)
    SetCtrlVal(panel, *p->ctl.led, 1);
  return 0;
}

int visuAsyncDataCallback(int, int type, int DeviceAddr, int, int Addr, int Anzahl, char *Buffer, int ErrCode) {
  // An answer for an address no record bears acts on nothing.
  DeviceConfig *r = devGetConfigFromAddr(DeviceAddr);
  const VisuPage *p = visuPageOf(type);
  if (!r || !p)
    return 0;
  unsigned &flags = r->visuPages.asyncFlags[static_cast<std::size_t>(type)];
  std::vector<char> &image = r->visuPages.asyncImage[static_cast<std::size_t>(type)];
  const int done = visuframe::asyncAnswer(flags, asyncBlocks(*p, image), Addr, Anzahl, Buffer, ErrCode);
  if (done == 0)
    return 0;
  if (done > 0)
    visuAppendSample(*r, type, image.data(), image.size());
  if (const int panel = visuPanel(*r, type); panel > 0 && p->ctl.led)
    SetCtrlVal(panel, *p->ctl.led, 0);
  return 0;
}

} // namespace qxm::ostra
