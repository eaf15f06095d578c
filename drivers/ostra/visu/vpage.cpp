// Steps the visualisation pages share.
#include "vpage.h"

#include "qxm/ostra/core/device.h"
#include "qxm/ostra/core/notebook.h"
#include "qxm/ostra/pages/cdevinfo.h"
#include "qxm/ostra/pages/climit.h"
#include "qxm/ostra/pages/cmodule.h"
#include "qxm/ostra/pages/cmeas.h"
#include "qxm/ostra/pages/cregister.h"
#include "qxm/ostra/pages/csecure.h"

#include <qxm/abi/errors.h>
#include <qxm/drivercore/modal.h>
#include <qxm/framework/exports.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/wrap.h>
#include <qxm/device_clock/clock.h>
#include <qxm/ui/ui.h>
#include <qxm/visu/applied.h>
#include <qxm/visu/visu.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace qxm::ostra {

namespace fw = qxm::framework;

void vpageHide(DeviceConfig &r, int type) {
  const int panel = visuPanel(r, type);
  if (panel <= 0)
    return;
  HidePanel(panel);
  visuDiscardPage(r, type, 1);
}

void vpageTitle(DeviceConfig &r, int panelId, const std::string &page) {
  vpageSetTitle(r, r.panels[static_cast<std::size_t>(panelId)], page.c_str());
}

namespace {
// The title bar as a panel holds it: its text, colours and character set.
struct TitleLook {
  std::string title;
  int back = 0, colour = 0, charset = 0;
  bool operator==(const TitleLook &) const = default;
};
bool readTitle(int panel, TitleLook &look) {
  return GetPanelAttribute(panel, ATTR_TITLE, &look.title) >= 0 &&
         GetPanelAttribute(panel, ATTR_TITLE_BACKCOLOR, &look.back) >= 0 &&
         GetPanelAttribute(panel, ATTR_TITLE_COLOR, &look.colour) >= 0 &&
         GetPanelAttribute(panel, ATTR_TITLE_CHARSET, &look.charset) >= 0;
}

// What a title set left on its panel: the title's makings, and the title bar the panel held
// right after.
struct TitleShown {
  int addr = 0, charset = 0;
  std::string description, page;
  TitleLook look;
};

visu::PanelKeys<TitleShown> &titlesShown() {
  static visu::PanelKeys<TitleShown> shown;
  return shown;
}
} // namespace

void vpageSetTitle(const DeviceConfig &r, int panel, const char *page) {
  if (panel <= 0)
    return;
  const int addr = utilsGetCurrentDeviceAddr(r);
  const int charset = fw::GetCharacterSetID();
  const char *description = r.p.texts.description;
  if (!page)
    page = "";
  TitleShown *held = titlesShown().find(panel);
  // Composing the title and setting its five attributes costs several times reading them back:
  // a panel whose title bar still shows what the same makings gave it is left.
  if (held && held->addr == addr && held->charset == charset && held->description == description &&
      held->page == page) {
    TitleLook now;
    if (readTitle(panel, now) && now == held->look)
      return;
  }
  fw::cviSetDotNetPanelTitle(devGeraeteID, addr, panel, description, page);
  TitleShown &t = held ? *held : titlesShown().add(panel);
  t.addr = addr;
  t.charset = charset;
  t.description = description;
  t.page = page;
  if (!readTitle(panel, t.look))
    titlesShown().forget(panel);
}

std::string vpageWord(int word) {
  char text[fw::kLanguageTextSize] = {};
  if (!fw::cviGetLanguageString(word, text, sizeof text, -1, 0))
    return {};
  return text;
}

void vpageStamp(int panel, int dateControl, int timeControl, std::uint32_t stamp, int fourDigitYear) {
  visu::StampToControls(device_clock::cclockTimeStampToControl, panel, dateControl, timeControl, stamp, fourDigitYear);
}

int vpageBuildPanel(DeviceConfig &r, int type, int (*build)(int parent), bool hide, const int *tab) {
  const VisuPage *page = visuPageOf(type);
  if (!page)
    return 0;
  int &panel = r.panels[static_cast<std::size_t>(page->mainPanel)];
  if (panel > 0)
    return 0;
  // A page is a window of its own: the host passes no parent window.
  const int built = build(0);
  if (built <= 0)
    return 0;
  panel = built;
  if (hide)
    HidePanel(built);
  SetPanelAttribute(built, ATTR_CALLBACK_DATA, &r);
  // A page is a top-level window: its frame's close box takes the CLOSE button's path, which
  // also ends a running simulation.
  if (page->ctl.close && *page->ctl.close > 0)
    SetPanelAttribute(built, ATTR_CLOSE_CTRL, *page->ctl.close);
  for (std::size_t i = 0; i < page->tabPanels.size(); ++i) {
    if (!tab || page->tabPanels[i] < 0)
      continue;
    int handle = -1;
    if (GetPanelHandleFromTabPage(built, *tab, static_cast<int>(i), &handle) < 0)
      handle = -1;
    r.panels[static_cast<std::size_t>(page->tabPanels[i])] = handle;
    if (handle > 0)
      SetPanelAttribute(handle, ATTR_CALLBACK_DATA, &r);
  }
  visuSetRunning(r, *page, false);
  return built;
}

void vpageInitPanel(DeviceConfig &r, int type, int (*build)(int parent)) {
  const VisuPage *page = visuPageOf(type);
  if (!page)
    return;
  vpageBuildPanel(r, type, build, true);
  if (const int panel = r.panels[static_cast<std::size_t>(page->mainPanel)]; panel > 0)
    fw::cviDisplayPanel(panel);
}

void vpageShowPanel(DeviceConfig &r, int type, const VpageShow &show) {
  const VisuPage *page = visuPageOf(type);
  if (!page)
    return;
  show.init(r);
  const int panel = visuPanel(r, type);
  if (panel <= 0)
    return;
  show.updateLanguage(r);
  if (show.afterLanguage)
    show.afterLanguage(r);
  fw::cviAdjustPanelToParent(panel, 0);
  fw::cviSetDebugTimerInterval(panel, *page->ctl.timer, page->interval);
  if (show.beforeSample)
    show.beforeSample(r);
  if (show.visuToPanel)
    show.visuToPanel(r, -1);
  if (show.display)
    DisplayPanel(panel);
}

int vpageGate(DeviceConfig &r, int right) {
  int rc = 0;
  // The login popup runs a modal loop: the record must still be there.
  const DeviceConfig *still =
      drivercore::afterPopup(ostraTable(), &r, [&] { rc = csecureCheckAuthorized(r, right, 2, 0); });
  if (rc < 0 || rc == 1)
    return rc;
  if (still != &r)
    return QXM_ERR_BAD_PARAMETER;
  return (r.login.rights & right) ? 0 : QXM_ERR_ACCESS_DENIED;
}

int vpageAddressGate(DeviceConfig &r, int right) {
  const int address = utilsGetCurrentDeviceAddr(r);
  const int rc = csecureCheckAuthorized(r, right, 2, 0);
  // The login popup runs a modal loop: the record must still be there.
  if (devGetConfigFromAddr(address) != &r)
    return QXM_ERR_BAD_PARAMETER;
  if (rc < 0 || rc == 1)
    return rc;
  return (r.login.rights & right) ? 0 : QXM_ERR_ACCESS_DENIED;
}

int vpageSimuOn(const DeviceConfig &r, int type) {
  const VisuPage *page = visuPageOf(type);
  const int panel = visuPanel(r, type);
  int on = 0;
  if (page && page->ctl.simu && panel > 0)
    GetCtrlVal(panel, *page->ctl.simu, &on);
  return on;
}

int vpageSwitchSimulation(DeviceConfig &r, int type, int on, int mode, int position) {
  // Switching off passes the gate as the driver's frame description says.
  DeviceConfig *still = &r;
  if (const int rc = on ? vpageGate(r, kVpageRightSimulation) : visuSwitchOffGate(still); rc != 0)
    return rc;
  if (!still)
    return QXM_ERR_BAD_PARAMETER;
  std::uint16_t *word = r.visu.simuWord;
  word[0] = static_cast<std::uint16_t>(on ? mode : 0);
  if (on)
    word[1] = static_cast<std::uint16_t>(word[1] | vsimumodeBitPos(r, position));
  else
    word[1] = 0;
  if (const int rc = vsimumodeWriteMode(r, 0); rc < 0)
    return rc;
  const int panel = visuPanel(r, type);
  if (panel > 0)
    SetCtrlVal(panel, *visuPageOf(type)->ctl.simu, on ? 1 : 0);
  return 0;
}

void vpageSimuCommit(DeviceConfig &r, int type, int panel, int on, int &choice, int (*simuMode)(DeviceConfig &, int),
                     bool reportEvery) {
  constexpr int kActionOperation = 1;
  const int address = utilsGetCurrentDeviceAddr(r);
  const int rc = simuMode(r, on);
  // The gate may have run a modal loop: nothing more for a record that went.
  if (devGetConfigFromAddr(address) != &r)
    return;
  if (on)
    choice = 0;
  else if (rc != 0 && visuPanel(r, type) == panel)
    SetCtrlVal(panel, *visuPageOf(type)->ctl.simu, 1); // not ended on the device: still on
  // The digital and analog pages hand every result to the host, a success too (the host only
  // logs a 0); a cancelled login (1) is no result.
  if (rc < 0 || (reportEvery && rc == 0))
    fw::cviErrorMessage(kActionOperation, devGeraeteID, address, rc);
}

void vpageUpdateLanguage(DeviceConfig &r, int type, std::span<const core::LanguageEntry> language,
                         void (*updateTitle)(DeviceConfig &), void (*visuToPanel)(DeviceConfig &, int)) {
  visuframe::updatePageLanguage(r, visuPanel(r, type), language, updateTitle, visuToPanel);
}

std::vector<VisuHelp> vpageHelpRows(int helpId, std::initializer_list<int *> controls,
                                    std::initializer_list<std::span<int *const>> groups) {
  std::vector<VisuHelp> rows;
  for (int *c : controls)
    rows.push_back({c, helpId});
  for (std::span<int *const> group : groups)
    for (int *c : group)
      rows.push_back({c, helpId});
  return rows;
}

namespace {
// The blocks a page start may read that the whole parameter set holds as well.
bool inWholeSet(int (*read)(DeviceConfig &)) {
  for (int (*whole)(DeviceConfig &) :
       {cdevinfoReadTexts, cmeasReadData, cfloatReadData, c16bitReadData, climitReadData})
    if (read == whole)
      return true;
  return false;
}

// The start's copy of the record: its parameters without the I/O controls, which keep the
// record's blocks until the commit, and without the pages' histories, which no read touches.
std::unique_ptr<DeviceConfig> startCopy(DeviceConfig &r) {
  struct Aside {
    DeviceConfig &r;
    std::vector<drivercore::History> history = std::move(r.visu.history);
    ~Aside() { r.visu.history = std::move(history); }
  } aside{r};
  auto work = std::make_unique<DeviceConfig>(r);
  work->ioControl.fill(-1);
  return work;
}

// The copy whole into the record; the I/O positions whose block the reads changed show it on
// their controls, which the next take writes.
void commitStart(DeviceConfig &r, const DeviceConfig &work) {
  bool changed[kIoSlots] = {};
  for (int p = 0; p < kIoSlots; ++p)
    changed[p] = std::memcmp(&r.p.io[p], &work.p.io[p], sizeof(IoSlot)) != 0;
  r.p = work.p;
  for (int p = 0; p < kIoSlots; ++p)
    if (changed[p])
      cmoduleSetConfigToPanel(r, p);
}
} // namespace

int vpageReadStart(DeviceConfig &r, std::initializer_list<int (*)(DeviceConfig &)> reads) {
  // The hardware check reads the versions first itself; when it finds another fitting it
  // reads the whole set, and the blocks that set holds are not read again.
  const bool checks = std::find(reads.begin(), reads.end(), cdevinfoReadIfConfigChanged) != reads.end();
  std::unique_ptr<DeviceConfig> work = startCopy(r);
  int rc = 0;
  bool readWhole = false;
  if (checks) {
    rc = cdevinfoCheckFitting(r, *work);
    readWhole = rc == 1;
    if (readWhole)
      work = startCopy(r); // the record holds the whole set now; the other reads go on from it
  } else {
    rc = cdevinfoReadFirmwareVersions(*work);
  }
  for (auto read : reads) {
    if (rc < 0)
      return rc;
    if (read != cdevinfoReadIfConfigChanged && (!readWhole || !inWholeSet(read)))
      rc = read(*work);
  }
  if (rc < 0)
    return rc;
  commitStart(r, *work);
  if (checks)
    cdevinfoSetConfigToPanel(r);
  return 0;
}

int vpageStart(DeviceConfig &r, int type, std::initializer_list<int (*)(DeviceConfig &)> reads,
               std::initializer_list<void (*)(DeviceConfig &)> configured, int (*getValues)(DeviceConfig &)) {
  r.visuPages.asyncFlags[type] = 0;
  if (const int rc = vpageReadStart(r, reads); rc < 0)
    return rc;
  for (auto step : configured)
    step(r);
  if (!visuHistory(r, type)->start())
    return QXM_ERR_NO_MEMORY;
  return getValues(r);
}

VisuFunctions vpageFunctions(const VpageFunctions &p) {
  VisuFunctions f;
  f.close = p.close;
  f.startValues = p.startValues;
  f.initPanel = p.initPanel;
  f.displayPanel = p.displayPanel;
  f.hidePanel = p.hidePanel;
  f.visuToPanel = p.visuToPanel;
  f.getValues = p.getValues;
  f.help = p.help;
  f.updateTitle = p.updateTitle;
  f.updateLanguage = p.updateLanguage;
  f.visibleControls = p.visibleControls;
  return f;
}

int vpageReadSample(DeviceConfig &r, int type, std::span<const VisuBlock> blocks, std::size_t imageBytes,
                    int (*alsoRead)(DeviceConfig &)) {
  std::vector<char> image(imageBytes, 0);
  const int addr = utilsGetCurrentDeviceAddr(r);
  int rc = 0;
  for (const VisuBlock &b : blocks) {
    if (static_cast<std::size_t>(b.offset) + 2u * static_cast<std::size_t>(b.count) > imageBytes)
      return QXM_ERR_SOFTWARE;
    rc = fw::cviGetData(devGeraeteID, addr, QXM_COM_HOLDING, b.addr, b.count, image.data() + b.offset);
    if (rc == QXM_ERR_BUS_BLOCKED)
      return 0;
    if (rc < 0)
      return rc;
  }
  if (alsoRead) {
    const int also = alsoRead(r);
    if (also == QXM_ERR_BUS_BLOCKED)
      return 0;
    if (also < 0)
      return also;
  }
  visuAppendSample(r, type, image.data(), image.size());
  return rc;
}

int vpageGetValues(DeviceConfig &r, int type, std::span<const VisuBlock> blocks, std::size_t imageBytes,
                   int (*alsoRead)(DeviceConfig &)) {
  if (fw::cviHasAsyncImport())
    return visuGetValuesAsync(r, type);
  return vpageReadSample(r, type, blocks, imageBytes, alsoRead);
}

void vpageTakeAsyncSimu(DeviceConfig &r, const char *record, int offset) {
  if (!fw::cviHasAsyncImport())
    return;
  std::uint16_t words[3];
  std::memcpy(words, record + 4 + offset, sizeof words);
  vsimumodeGetDataFromBuffer(r, words);
}

void vpageTraceGain(DeviceConfig &r, int type, int panel, int graph, int count) {
  std::uint32_t first = 0, last = 0;
  vpageSampleAt(r, type, 0, &first);
  vpageSampleAt(r, type, count - 1, &last);
  SetCtrlAttribute(panel, graph, ATTR_XAXIS_GAIN,
                   (static_cast<double>(last) - static_cast<double>(first)) / (count - 1));
}

int vpageSlideTo(int panel, int slide, int count, int index, bool floorAtZero) {
  return visuframe::slideTo(panel, slide, count, index, floorAtZero);
}

const char *vpageSampleToShow(DeviceConfig &r, int type, int panel, int slide, int index, bool floorAtZero) {
  drivercore::History &h = *visuHistory(r, type);
  return h.record(vpageSlideTo(panel, slide, h.count(), index, floorAtZero));
}

std::string vpageNameCell(int panel, int table, int row, const MeanList &means, int code) {
  std::string name;
  if (!meastypeGetMeasTypeName(means, code, name))
    name.clear();
  SetTableCellVal(panel, table, MakePoint(1, row), name.c_str());
  fw::cviSetCellCharacterSet(panel, table, 1, row);
  return name;
}

bool vpageColumnLabels(int panel, int table, std::span<const int> words) {
  if (words.empty() || vpageWord(words[0]).empty())
    return false;
  for (std::size_t c = 0; c < words.size(); ++c) {
    const int column = static_cast<int>(c) + 1;
    SetTableColumnAttribute(panel, table, column, ATTR_LABEL_TEXT, vpageWord(words[c]).c_str());
    fw::cviSetColumnCharacterSet(panel, table, column);
  }
  return true;
}

void vpageOperation(DeviceConfig &r, int type, int action, int address, int (*op)(DeviceConfig &),
                    void (*stop)(DeviceConfig &)) {
  int rc = 0;
  DeviceConfig *still = drivercore::afterPopup(ostraTable(), &r, [&] { rc = op(r); });
  if (rc < 0 && still)
    still =
        drivercore::afterPopup(ostraTable(), still, [&] { fw::cviErrorMessage(action, devGeraeteID, address, rc); });
  if (rc < 0 && still) {
    if (stop)
      stop(*still);
    visuSetRunning(*still, *visuPageOf(type), false);
  }
}

void vpageMasks(VpageKeptMasks &kept, const DeviceConfig &r, std::uint16_t (*first)(const DeviceConfig &),
                std::uint16_t (*second)(const DeviceConfig &), std::uint16_t *firstMask, std::uint16_t *secondMask) {
  const MeasConfig c = ostraMeasConfig(r);
  if (!kept.valid || !sameMeasConfig(kept.config, c)) {
    kept.config = c;
    kept.first = first(r);
    kept.second = second(r);
    kept.valid = true;
  }
  *firstMask = kept.first;
  *secondMask = kept.second;
}

} // namespace qxm::ostra
