// The Kiv driver's description for the shared visualisation frame, and the frame's entry
// points under their Kiv names.
#include "qxm/kiv/visu/frame.h"

#include "qxm/kiv/core/device.h"
#include "qxm/kiv/core/notebook.h"
#include "qxm/kiv/core/record.h"
#include "qxm/kiv/pages/csecure.h"
#include "qxm/kiv/visu/pages.h"
#include "qxm/kiv/visu/visu.h"

#include <qxm/core/words.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/wrap.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <span>

namespace qxm::kiv {

namespace {

int *panelSlotOf(DeviceConfig *record, int page) {
  const KivPageDescriptor *d = visuPage(page);
  return record && d ? &record->notebook.slot[d->slot] : nullptr;
}

const visuframe::FrameDriver<DeviceConfig> kDriver{
    .table = kivTable,
    .deviceId = devGeraeteID,
    .addrOf = utilsGetDevAddr,
    .functions = visuFunctions,
    .panelSlot = panelSlotOf,
    .numSamples = visuGetNumSamples,
    .displayPage = [](DeviceConfig *r, int page) { visuDisplayPanel(r, page); },
    .hidePage = visuHidePanel,
    .deferredEntry = visuDeferredRestart,
    .hostInfo = &Device1Info,
    .history = [](DeviceConfig &r, int page) { return visuHistory(&r, page); },
    .parInfo = [](int page, int *count) -> const ParInfo * {
      const KivPageDescriptor *d = visuPage(page);
      *count = d && d->paramInfo ? d->paramCount : 0;
      return d ? d->paramInfo : nullptr;
    },
    .lastPage = 12,
};

visuframe::Frame<DeviceConfig> &frame() {
  static visuframe::Frame<DeviceConfig> f(kDriver);
  return f;
}

const visuframe::Exchange<DeviceConfig> kExchange(kDriver);

} // namespace

const visuframe::Exchange<DeviceConfig> &visuExchange() { return kExchange; }

void visuReport(const DeviceConfig *record, int action, int result) { frame().report(record, action, result); }

int visuBuildPage(DeviceConfig *record, int page) { return frame().buildPage(record, page); }

void visuDiscardPage(DeviceConfig *record, int page, int closeHostWindow) {
  frame().discardPage(record, page, closeHostWindow);
}

void visuSetRunning(DeviceConfig *record, int page, bool running) { frame().setRunning(record, page, running); }

bool visuIsRunning(const DeviceConfig *record, int page) {
  return frame().isRunning(const_cast<DeviceConfig *>(record), page);
}

int visuControlCallback(int page, int panel, int control, int event, void *callbackData, int eventData1,
                        int eventData2) {
  return frame().controlCallback(page, panel, control, event, callbackData, eventData1, eventData2);
}

void visuDeferredRestart(void *data) { frame().deferredRestart(data); }

int cmVHARMOLD(int, int, int, void *, int, int) { return 0; }

visuframe::TitlePlace visuTitlePlace(const DeviceConfig &record) {
  // The title is set within the call that asks for the place, on the user-interface thread.
  static KivDescriptionText description{record.p.description};
  description = KivDescriptionText{record.p.description};
  return {devGeraeteID, utilsGetDevAddr(record), description.c_str()};
}

int visuSetPageTitle(DeviceConfig *record, int page, int firstWord, int secondWord, const char *format) {
  return visuframe::setPageTitle(
      visuPanelOf(record, page), [record] { return visuTitlePlace(*record); }, firstWord, secondWord, format);
}

int visuSetPageTitle(DeviceConfig *record, int page, int word) {
  return visuframe::setPageTitle(
      visuPanelOf(record, page), [record] { return visuTitlePlace(*record); }, word);
}

int visuOpenPage(DeviceConfig *&record, int page, void (*fresh)(DeviceConfig *), void (*updateLanguage)(DeviceConfig *),
                 bool *built) {
  const bool none = visuPanelOf(record, page) <= 0;
  if (none) {
    visuBuildPage(record, page);
    if (visuPanelOf(record, page) > 0)
      fresh(record);
  }
  const int panel = visuPanelOf(record, page);
  if (panel <= 0)
    return 0;
  if (built)
    *built = none;
  DisplayPanel(panel);
  const RecordHandle h = kivHandleOf(record);
  updateLanguage(record);
  record = kivResolve(h);
  return panel;
}

int visuSlideTo(int panel, int slide, int count, int index) { return visuframe::slideTo(panel, slide, count, index); }

int visuSlideToSample(DeviceConfig *record, int page, int slide, int index) {
  const drivercore::History *h = visuHistory(record, page);
  const int count = h ? h->count() : 0;
  return count > 0 ? visuSlideTo(visuPanelOf(record, page), slide, count, index) : -1;
}

void visuHidePageWindow(DeviceConfig *record, int page) {
  const int panel = visuPanelOf(record, page);
  if (panel <= 0)
    return;
  qxm::framework::cviCloseMdiParentWindow(devGeraeteID, panel);
  HidePanel(panel);
  if (record->notebook.slot[KIV_DISCARD_ON_HIDE] == 0)
    return;
  if (const KivPageFunctions *fn = visuFunctions(page); fn && fn->close)
    fn->close(record, 0);
  else
    visuDiscardPage(record, page, 0);
}

int visuResetGate(DeviceConfig *&record, unsigned right) {
  const RecordHandle h = kivHandleOf(record);
  const int gate = csecureCheckAuthorized(record, right, 2);
  // The login popup runs the event loop: the record is looked up again after it.
  if (!(record = kivResolve(h)))
    return 0;
  if (gate < 0 || gate == 1)
    return gate;
  return (record->loginRights & right) ? 0 : QXM_ERR_ACCESS_DENIED;
}

std::optional<int> visuReadEnd(int rc, drivercore::RecordHandle h, DeviceConfig *&record) {
  // The bus busy with another transfer: no sample this time, and no error.
  if (rc == QXM_ERR_BUS_BLOCKED)
    return 0;
  if (rc < 0)
    return rc;
  if (!(record = kivResolve(h)))
    return 0;
  return std::nullopt;
}

int visuReadOneBlock(DeviceConfig *record, int addr, int count, char *image, int (*store)(DeviceConfig *, char *)) {
  const RecordHandle h = kivHandleOf(record);
  const int rc =
      qxm::framework::cviGetData(devGeraeteID, utilsGetDevAddr(*record), QXM_COM_HOLDING, addr, count, image);
  if (const std::optional<int> end = visuReadEnd(rc, h, record))
    return *end;
  const int stored = store(record, image);
  return stored < 0 ? stored : rc;
}

// The page's blocks on the frame's background reading, shared with the other drivers.
int visuAsyncRequest(DeviceConfig *record, int page, std::span<const visuframe::AsyncBlock> blocks, int led) {
  unsigned &flags = record->visu.asyncFlags[page];
  if (flags)
    return 0;
  const int rc = visuframe::asyncRequest(flags, devGeraeteID, visuParamType(page), utilsGetDevAddr(*record), blocks);
  if (rc < 0)
    return rc;
  if (const int panel = visuPanelOf(record, page); panel > 0)
    SetCtrlVal(panel, led, 1);
  return rc;
}

int visuAsyncRequest(DeviceConfig *record, int page, int addr, int count, char *image, int imageBytes, int led) {
  const visuframe::AsyncBlock block{addr, count, image, static_cast<std::size_t>(imageBytes)};
  return visuAsyncRequest(record, page, std::span<const visuframe::AsyncBlock>(&block, 1), led);
}

int visuAsyncAnswer(DeviceConfig *record, int page, std::span<const visuframe::AsyncBlock> blocks, char *image, int led,
                    int (*store)(DeviceConfig *, char *), int answerAddr, int count, const char *buffer, int error) {
  // Nothing until every block has come (an answer whose request was given up changes nothing);
  // a failed block gives no sample.
  if (visuframe::asyncAnswer(record->visu.asyncFlags[page], blocks, answerAddr, count, buffer, error) <= 0)
    return 0;
  const RecordHandle h = kivHandleOf(record);
  const int rc = store(record, image);
  return visuAsyncStored(kivResolve(h), page, led, rc);
}

int visuAsyncStored(DeviceConfig *record, int page, int led, int stored) {
  if (!record)
    return 0;
  if (stored < 0)
    visuReport(record, kVisuActionReading, stored);
  if (const int panel = visuPanelOf(record, page); panel > 0)
    SetCtrlVal(panel, led, 0);
  return 0;
}

int visuAsyncAnswer(DeviceConfig *record, int page, const VisuAsyncBlock &block, int answerAddr, int count,
                    const char *buffer, int error) {
  const visuframe::AsyncBlock one{block.addr, block.maxRegisters, block.image,
                                  2u * static_cast<std::size_t>(block.maxRegisters)};
  return visuAsyncAnswer(record, page, std::span<const visuframe::AsyncBlock>(&one, 1), block.image, block.led,
                         block.store, answerAddr, count, buffer, error);
}

std::string visuUnitText(int unitCode) { return visuframe::unitText(unitCode); }

} // namespace qxm::kiv
