// The logger-state page (page type 14): no history and no START or STOP; the page reads as
// soon as it is shown, and a read error only colours its LED.
#include "qxm/ostra/visu/vlogstat.h"

#include "qxm/ostra/core/device.h"
#include "qxm/ostra/pages/cclock.h"
#include "qxm/ostra/pages/cdevinfo.h"
#include "qxm/ostra/pages/clogger.h"
#include "qxm/ostra/pages/csecure.h"
#include "qxm/ostra/panels/vlogstat.h"
#include "vpage.h"

#include <qxm/visu/applied.h>
#include <qxm/visu/visu.h>
#include <qxm/abi/device.h>
#include <qxm/abi/errors.h>
#include <qxm/core/lang.h>
#include <qxm/core/words.h>
#include <qxm/framework/exports.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/wrap.h>
#include <qxm/ui/model.h>
#include <qxm/ui/ui.h>

#include <cstring>
#include <optional>
#include <string>

namespace qxm::ostra {

namespace fw = qxm::framework;

namespace {

constexpr int kType = 14;
constexpr int kMemoryRequest = 26;  // register 27
constexpr int kBlockRequest = 3499; // registers 3500-3563
constexpr int kBlockRegisters = 64;
constexpr int kOpenRights = 37;
constexpr int kRightLoggerExtra = 64; // partitions 5 and 6; kRightLogger the others
constexpr int kFillOffset = 112, kStateOffset = 120, kStampOffset = 56, kMemoryOffset = 132;
constexpr double kInterval = 4.0;
constexpr int kWordTitle = LW(154);

int panelOf(const DeviceConfig &r) { return r.panels[PNL_VLOGSTAT]; }
int addrOf(const DeviceConfig &r) { return utilsGetCurrentDeviceAddr(r); }

// The controls of partition n (0-6); null where the partition has none.
struct Row {
  int *led, *configured, *ok, *fill, *date, *time, *start, *stop, *reset;
};
const Row kRows[7] = {
    {&VLOGSTAT_LED1, &VLOGSTAT_CFGMEAN1, &VLOGSTAT_OK1, &VLOGSTAT_MEM1, &VLOGSTAT_SDATE1, &VLOGSTAT_STIME1,
     &VLOGSTAT_START1, &VLOGSTAT_STOP1, &VLOGSTAT_RESET1},
    {&VLOGSTAT_LED2, &VLOGSTAT_CFGMEAN2, &VLOGSTAT_OK2, &VLOGSTAT_MEM2, &VLOGSTAT_SDATE2, &VLOGSTAT_STIME2,
     &VLOGSTAT_START2, &VLOGSTAT_STOP2, &VLOGSTAT_RESET2},
    {&VLOGSTAT_LED3, &VLOGSTAT_CFGMINMAX, &VLOGSTAT_OK3, &VLOGSTAT_MEM3, &VLOGSTAT_SDATE3, &VLOGSTAT_STIME3,
     &VLOGSTAT_START3, &VLOGSTAT_STOP3, &VLOGSTAT_RESET3},
    {&VLOGSTAT_LED4, &VLOGSTAT_CFGMETER, &VLOGSTAT_OK4, &VLOGSTAT_MEM4, &VLOGSTAT_SDATE4, &VLOGSTAT_STIME4,
     &VLOGSTAT_START4, &VLOGSTAT_STOP4, &VLOGSTAT_RESET4},
    {&VLOGSTAT_LED5, &VLOGSTAT_CFGEVENTS, &VLOGSTAT_OK5, &VLOGSTAT_MEM5, &VLOGSTAT_SDATE5, &VLOGSTAT_STIME5,
     &VLOGSTAT_START5, nullptr, nullptr},
    {&VLOGSTAT_LED6, nullptr, &VLOGSTAT_OK6, &VLOGSTAT_MEM6, &VLOGSTAT_SDATE6, &VLOGSTAT_STIME6, &VLOGSTAT_START6,
     nullptr, nullptr},
    {&VLOGSTAT_LED7, &VLOGSTAT_CFGDISTURB, &VLOGSTAT_OK7, &VLOGSTAT_MEM7, &VLOGSTAT_SDATE7, &VLOGSTAT_STIME7,
     &VLOGSTAT_START7, &VLOGSTAT_STOP7, &VLOGSTAT_RESET7},
};

core::LanguageEntry gValues[] = {
    {core::kLangValue, LW(50), &VLOGSTAT_STRINTERF, -1, 0},
    {core::kLangValue, LW(658), &VLOGSTAT_STRMEMORY, -1, 0},
    {core::kLangValue, LW(943), &VLOGSTAT_STRLOGSTAT, -1, 0},
    {core::kLangValue, LW(843), &VLOGSTAT_SMEAN1, -1, 0},
    {core::kLangValue, LW(358), &VLOGSTAT_SMEAN2, -1, 0},
    {core::kLangValue, LW(699), &VLOGSTAT_SMINMAX, -1, 0},
    {core::kLangValue, LW(362), &VLOGSTAT_SMETERS, -1, 0},
    {core::kLangValue, LW(724), &VLOGSTAT_SOPERATOR, -1, 0},
    {core::kLangValue, LW(515), &VLOGSTAT_SDISTURB, -1, 0},
    {core::kLangValue, LW(658), &VLOGSTAT_STRMEM, -1, 0},
    {core::kLangValue, LW(620), &VLOGSTAT_STRLASTEVENT, -1, 0},
    {core::kLangLabel, LW(17), &VLOGSTAT_CLOSE, -1, 0},
    {core::kLangLabel, LW(950), &VLOGSTAT_CHKAVAILABLE, -1, 0},
    {core::kLangLabel, LW(951), &VLOGSTAT_CHKWRPROTECT, -1, 0},
    {core::kLangLabel, LW(952), &VLOGSTAT_CHKREADY, -1, 0},
};

std::string word(int n) {
  char text[fw::kLanguageTextSize] = {};
  if (!fw::cviGetLanguageString(n, text, sizeof text, -1, 0))
    return {};
  return text;
}

// A label from a word; a language without the word keeps the label it has.
void label(int panel, int control, const std::string &text) {
  if (!text.empty() && text != ", ")
    SetCtrlAttribute(panel, control, ATTR_LABEL_TEXT, text.c_str());
}

bool bit(unsigned value, int n) { return ((value >> n) & 1U) != 0; }

void showLogState(int panel, const Row &row, std::uint8_t state) {
  SetCtrlVal(panel, *row.led, (state & 0x0F) == 0x0F ? 1 : 0);
  if (row.configured)
    SetCtrlVal(panel, *row.configured, bit(state, 2) ? 1 : 0);
  SetCtrlVal(panel, *row.ok, bit(state, 3) ? 1 : 0);
}

void showMemoryState(int panel, std::uint32_t w) {
  SetCtrlVal(panel, VLOGSTAT_CHKAVAILABLE, bit(w, 0) ? 1 : 0);
  SetCtrlVal(panel, VLOGSTAT_CHKWRPROTECT, bit(w, 1) ? 0 : 1);
  SetCtrlVal(panel, VLOGSTAT_CHKREADY, bit(w, 3) ? 1 : 0);
  SetCtrlVal(panel, VLOGSTAT_CHKERR, bit(w, 5) ? 1 : 0);
  SetCtrlVal(panel, VLOGSTAT_CHKMEMOK, (w & 0x3F) == 0x0F ? 1 : 0);
}

// The page has no START and starts from its display, so nothing runs this; run, it starts the
// page afresh: the device's versions and information, an empty history, a reading shown.
int startValues(DeviceConfig &r) {
  r.visuPages.asyncFlags[kType] = 0;
  if (const int rc = vpageReadStart(r, {cdevinfoReadIfConfigChanged, cdevinfoReadTexts}); rc < 0)
    return rc;
  if (!visuHistory(r, kType)->start())
    return QXM_ERR_NO_MEMORY;
  const int rc = vlogstatGetValues(r);
  if (const int panel = panelOf(r); panel > 0)
    SetCtrlAttribute(panel, VLOGSTAT_TIMER, ATTR_INTERVAL, kInterval);
  return rc;
}

constexpr auto updateTitle = vpageTitleOf<kType, kWordTitle>;

void updateLanguage(DeviceConfig &r) {
  const int panel = panelOf(r);
  if (panel <= 0)
    return;
  for (const core::LanguageEntry &e : gValues)
    if (e.kind == core::kLangValue)
      fw::cviSetLangIdCtrlValue(panel, *e.control, e.word, -1, 0);
    else
      label(panel, *e.control, word(e.word));
  if (const std::string events = word(LW(120)) + ", " + word(LW(787)); events != ", ")
    SetCtrlVal(panel, VLOGSTAT_SEVENTS, events.c_str());
  label(panel, VLOGSTAT_CHKERR, word(LW(953)) + ", " + word(LW(954)));
  const std::string start = word(LW(80)), stop = word(LW(81)), reset = word(LW(268)), configured = word(LW(949));
  for (const Row &row : kRows) {
    label(panel, *row.start, start);
    if (row.stop)
      label(panel, *row.stop, stop);
    if (row.reset)
      label(panel, *row.reset, reset);
    if (row.configured)
      label(panel, *row.configured, configured);
  }
  updateTitle(r);
}

void initPanel(DeviceConfig &r) {
  if (panelOf(r) > 0)
    return;
  const int panel = BuildVLOGSTAT(0);
  if (panel <= 0)
    return;
  r.panels[PNL_VLOGSTAT] = panel;
  HidePanel(panel);
  SetPanelAttribute(panel, ATTR_CALLBACK_DATA, &r);
}

void displayPanel(DeviceConfig &r) {
  const int address = addrOf(r);
  const int gate = csecureCheckAuthorized(r, kOpenRights, 2, 0);
  if (gate < 0) {
    fw::cviErrorMessage(QXM_ACTION_OPEN_PAGE, devGeraeteID, address, gate);
    return;
  }
  // A cancelled gate, or a record gone while the gate ran: nothing is shown.
  if (gate == 1 || devGetConfigFromAddr(address) != &r)
    return;
  initPanel(r);
  const int panel = panelOf(r);
  if (panel <= 0)
    return;
  updateLanguage(r);
  fw::cviAdjustPanelToParent(panel, 0);
  SetCtrlAttribute(panel, VLOGSTAT_TIMER, ATTR_INTERVAL, kInterval);
  vlogstatSetVisibleControls(r);
  vlogstatShowErrStatus(r, vlogstatGetValues(r));
  SetCtrlAttribute(panel, VLOGSTAT_TIMER, ATTR_ENABLED, 1);
  DisplayPanel(panel);
}

void hidePanel(DeviceConfig &r) {
  const int panel = panelOf(r);
  if (panel <= 0)
    return;
  SetCtrlAttribute(panel, VLOGSTAT_TIMER, ATTR_ENABLED, 0);
  // The next display builds the panel anew.
  vpageCloseOf<kType>(r, 0);
}

void visuToPanel(DeviceConfig &, int) {}

// The page has no context help.
int help(int, int, int, int) { return 0; }

int commit(DeviceConfig &r, int, int control) {
  const int rc = vlogstatManipulateLogger(r, control);
  if (rc < 0)
    fw::cviErrorMessage(QXM_ACTION_OPEN_PAGE, devGeraeteID, addrOf(r), rc);
  return rc == 0 ? 0 : 1;
}

const VisuFunctions kFunctions = vpageFunctions({vpageCloseOf<kType>, startValues, initPanel, displayPanel, hidePanel,
                                                 visuToPanel, vlogstatGetValues, help, updateTitle, updateLanguage});

} // namespace

void vlogstatAddPage(VisuPage &p) {
  p.interval = kInterval;
  p.ctl = {nullptr, nullptr, &VLOGSTAT_CLOSE, nullptr, nullptr, &VLOGSTAT_TIMER};
  p.commit = commit;
  p.notify = true;
  p.fn = &kFunctions;
}

int vlogstatGetValues(DeviceConfig &r) {
  const int address = addrOf(r);
  std::uint8_t memory[2] = {};
  int rc = fw::cviGetData(devGeraeteID, address, QXM_COM_HOLDING, kMemoryRequest, 1, reinterpret_cast<char *>(memory));
  if (rc == QXM_ERR_BUS_BLOCKED)
    return 0;
  if (rc < 0)
    return rc;
  std::uint8_t image[kLogStatImageBytes] = {};
  rc = fw::cviGetData(devGeraeteID, address, QXM_COM_HOLDING, kBlockRequest, kBlockRegisters,
                      reinterpret_cast<char *>(image));
  if (rc == QXM_ERR_BUS_BLOCKED)
    return 0;
  if (rc < 0)
    return rc;
  std::uint16_t w = 0;
  std::memcpy(&w, memory, sizeof w);
  const std::uint32_t word32 = w;
  std::memcpy(image + kMemoryOffset, &word32, sizeof word32);
  vlogstatVisuToPanel(r, 0, image);
  return rc;
}

namespace {
// What a panel's rows and memory boxes were last given (the image's fill levels, states, stamps
// and memory word, with what the stamps' texts follow: their local time, the date format and
// the character set), and the sum of the revisions of the controls they went to after. Every
// change of a control takes a revision higher than all before, so the sum stays the same only
// while none of them changed.
struct LogStatKey {
  std::uint8_t fill[7], state[7];
  std::uint32_t stamp[7];
  int local[7];
  std::uint32_t memory;
  int dateFormat, charset;
  bool operator==(const LogStatKey &) const = default;
};
struct LogStatShown {
  LogStatKey key{};
  std::uint64_t revisionSum = 0;
  bool known = false;
};

visu::PanelKeys<LogStatShown> &logStatsShown() {
  static visu::PanelKeys<LogStatShown> panels;
  return panels;
}

LogStatKey keyOf(const std::uint8_t *image) {
  LogStatKey k{};
  for (int n = 0; n < 7; ++n) {
    k.fill[n] = image[kFillOffset + n];
    k.state[n] = image[kStateOffset + n];
    std::memcpy(&k.stamp[n], image + kStampOffset + 8 * n, sizeof k.stamp[n]);
    k.local[n] = fw::cviGetLocalTimeStamp(static_cast<int>(k.stamp[n]));
  }
  std::memcpy(&k.memory, image + kMemoryOffset, sizeof k.memory);
  k.dateFormat = fw::DateFormatCode;
  k.charset = fw::GetCharacterSetID();
  return k;
}

// The sum of the revisions of the controls the rows and memory boxes show in, read off the
// panel itself (a control id is its place plus 2; a discarded one stays as a dead slot); none
// while one of them is not there.
std::optional<std::uint64_t> revisionSum(int panel) {
  const qxui::Panel *p = qxui::findPanel(panel);
  if (!p)
    return std::nullopt;
  std::uint64_t sum = 0;
  const auto add = [&](const int *control) {
    if (!control)
      return true;
    const qxui::Control *c = p->control(*control);
    if (!c)
      return false;
    sum += c->revision;
    return true;
  };
  for (const Row &row : kRows)
    if (!add(row.led) || !add(row.configured) || !add(row.ok) || !add(row.fill) || !add(row.date) || !add(row.time))
      return std::nullopt;
  for (const int *c :
       {&VLOGSTAT_CHKAVAILABLE, &VLOGSTAT_CHKWRPROTECT, &VLOGSTAT_CHKREADY, &VLOGSTAT_CHKERR, &VLOGSTAT_CHKMEMOK})
    if (!add(c))
      return std::nullopt;
  return sum;
}
} // namespace

void vlogstatVisuToPanel(DeviceConfig &r, int, const std::uint8_t *image) {
  const int panel = panelOf(r);
  if (panel <= 0 || !image)
    return;
  LogStatShown *shown = &logStatsShown().entry(panel);
  const LogStatKey key = keyOf(image);
  // The controls hold what this image gives them, nothing having changed them since.
  if (shown->known && shown->key == key && revisionSum(panel) == shown->revisionSum)
    return;
  for (int n = 0; n < 7; ++n) {
    const Row &row = kRows[n];
    SetCtrlVal(panel, *row.fill, static_cast<double>(image[kFillOffset + n]));
    showLogState(panel, row, image[kStateOffset + n]);
    std::uint32_t stamp = 0;
    std::memcpy(&stamp, image + kStampOffset + 8 * n, sizeof stamp);
    qxm::visu::StampToControls(cclockTimeStampToControl, panel, *row.date, *row.time, stamp, 0);
  }
  std::uint32_t w = 0;
  std::memcpy(&w, image + kMemoryOffset, sizeof w);
  showMemoryState(panel, w);
  const std::optional<std::uint64_t> sum = revisionSum(panel);
  shown->known = sum.has_value();
  shown->key = key;
  shown->revisionSum = sum.value_or(0);
}

void vlogstatSetVisibleControls(DeviceConfig &r) {
  const int panel = panelOf(r);
  if (panel <= 0)
    return;
  const bool logger = (r.login.rights & kRightLogger) != 0, extra = (r.login.rights & kRightLoggerExtra) != 0;
  for (int n = 0; n < 7; ++n) {
    const Row &row = kRows[n];
    const bool usable = (n == 4 || n == 5) ? extra : logger;
    for (const int *c : {row.start, row.stop, row.reset})
      if (c)
        SetCtrlAttribute(panel, *c, ATTR_DIMMED, usable ? 0 : 1);
  }
}

void vlogstatShowErrStatus(DeviceConfig &r, int result) {
  const int panel = panelOf(r);
  if (panel > 0)
    SetCtrlAttribute(panel, VLOGSTAT_LED, ATTR_ON_COLOR, result < 0 ? 0xFF0000 : 0xC0C0C0);
}

int vlogstatManipulateLogger(DeviceConfig &r, int control) {
  using Command = int (*)(DeviceConfig &, std::uint8_t);
  struct Kind {
    int *Row::*button;
    Command command;
  };
  const Kind kinds[] = {
      {&Row::start, cloggerStartLoggers}, {&Row::stop, cloggerStopLoggers}, {&Row::reset, cloggerResetLoggers}};
  const int address = addrOf(r);
  for (const Kind &k : kinds)
    for (int n = 0; n < 7; ++n) {
      const int *button = kRows[n].*k.button;
      if (!button || *button != control)
        continue;
      const int rc = k.command(r, static_cast<std::uint8_t>(1U << n));
      // The command's gate may have changed the login (or removed the record).
      if (devGetConfigFromAddr(address) == &r)
        vlogstatSetVisibleControls(r);
      return rc < 0 ? rc : 1;
    }
  return 0;
}

} // namespace qxm::ostra

// The logger-state page's callback: a tick reads and shows the state and never stops the
// page; the rest runs through the frame.
int cmVLOGSTAT(int panel, int control, int event, void *callbackData, int eventData1, int eventData2) {
  using namespace qxm::ostra;
  const VisuPage *page = visuPageOf(14);
  if (!page)
    return 0;
  if (event == EVENT_TIMER_TICK && control == VLOGSTAT_TIMER) {
    if (!callbackData)
      GetPanelAttribute(panel, ATTR_CALLBACK_DATA, &callbackData);
    if (!callbackData)
      return 0;
    DeviceConfig &r = *static_cast<DeviceConfig *>(callbackData);
    SetMouseCursor(VAL_HOUR_GLASS_CURSOR);
    SetCtrlVal(panel, VLOGSTAT_LED, 1);
    vlogstatShowErrStatus(r, vlogstatGetValues(r));
    Delay(0.1);
    SetMouseCursor(VAL_DEFAULT_CURSOR);
    SetCtrlVal(panel, VLOGSTAT_LED, 0);
    return 0;
  }
  return visuControlCallback(*page, panel, control, event, callbackData, eventData1, eventData2);
}
