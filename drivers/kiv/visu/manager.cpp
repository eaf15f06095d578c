// The Kiv visualisation manager's window side: which page functions a page code has, the
// panels of a record (built, shown, hidden, closed), titles and language, the active page and
// the layout a shown sample asks for.
#include "qxm/kiv/core/device.h"
#include "qxm/kiv/core/record.h"
#include "qxm/kiv/visu/frame.h"
#include "qxm/kiv/visu/pages.h"
#include "qxm/kiv/visu/vfloat.h"
#include "qxm/kiv/visu/vharm.h"
#include "qxm/kiv/visu/vharmmax.h"
#include "qxm/kiv/visu/vmean.h"
#include "qxm/kiv/visu/vlogic.h"
#include "qxm/kiv/visu/vdigital.h"
#include "qxm/kiv/visu/vanalog.h"
#include "qxm/kiv/visu/vmeas.h"
#include "qxm/kiv/visu/vmeters.h"
#include "qxm/kiv/visu/vminmax.h"
#include "qxm/kiv/visu/visu.h"

#include <qxm/abi/errors.h>
#include <qxm/framework/wrap.h>
#include <qxm/visu/visu.h>
#include <qxm/ui/ui.h>

#include <array>
#include <utility>

namespace qxm::kiv {

namespace fw = qxm::framework;

namespace {

constexpr int kPageCodes = 13;

std::array<const KivPageFunctions *, kPageCodes> &functionTable() {
  static std::array<const KivPageFunctions *, kPageCodes> t = [] {
    std::array<const KivPageFunctions *, kPageCodes> a{};
    a[12] = &vfloatFunctions();
    a[1] = &vmeasFunctions();
    a[2] = &vminmaxFunctions();
    a[3] = &vharmFunctions();
    a[4] = &vharmmaxFunctions();
    a[5] = &vmetersFunctions();
    a[6] = &vmeanFunctions();
    a[9] = &vlogicFunctions();
    a[8] = &vdigitalFunctions();
    a[7] = &vanalogFunctions();
    return a;
  }();
  return t;
}

// The fixed orders: building, and titles and language.
constexpr int kBuildOrder[] = {7, 8, 3, 4, 1, 6, 5, 2, 9, 12};
// Closing: slots 19, 20, 12, 16, 9, 18, 17, 11, 21, 22.
constexpr int kCloseOrder[] = {7, 8, 3, 4, 1, 6, 5, 2, 9, 12};
// Every page showing a sample: measured values first.
constexpr int kShowOrder[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 12};

template <class F> void forEach(const int (&order)[10], F f) {
  for (int page : order)
    if (const KivPageFunctions *fn = visuFunctions(page))
      f(page, *fn);
}

} // namespace

const KivPageFunctions *visuFunctions(int page) {
  return page >= 0 && page < kPageCodes ? functionTable()[static_cast<std::size_t>(page)] : nullptr;
}

const KivPageFunctions *visuSetFunctions(int page, const KivPageFunctions *functions) {
  if (page < 0 || page >= kPageCodes || !visuPage(page))
    return nullptr;
  const KivPageFunctions *old = functionTable()[static_cast<std::size_t>(page)];
  functionTable()[static_cast<std::size_t>(page)] = functions;
  return old;
}

int &visuPanelSlot(DeviceConfig *record, int page) {
  static int none = -1;
  const KivPageDescriptor *d = visuPage(page);
  if (!record || !d) {
    none = -1;
    return none;
  }
  return record->notebook.slot[d->slot];
}

int visuPanelOf(const DeviceConfig *record, int page) {
  const KivPageDescriptor *d = visuPage(page);
  return record && d ? record->notebook.slot[d->slot] : -1;
}

void visuResetPanels(DeviceConfig *record) {
  if (!record)
    return;
  for (const KivPageDescriptor &d : visuPages())
    record->notebook.slot[d.slot] = -1;
  for (int s : {VHARM_TAB1, VHARM_TAB2, VHARM_TAB3})
    record->notebook.slot[s] = -1;
}

int visuInit(DeviceConfig *record) {
  if (!record)
    return QXM_ERR_BAD_PARAMETER;
  visuResetPanels(record);
  // Delivery state: the panels are built when a page is first shown.
  if (record->notebook.slot[KIV_DISCARD_ON_HIDE] != 0)
    return 0;
  for (int page : kBuildOrder)
    if (const KivPageFunctions *fn = visuFunctions(page); fn && fn->build)
      if (visuBuildPage(record, page) < 0)
        return -1;
  if (vharmEagerBuild(record) < 0)
    return -1;
  forEach(kBuildOrder, [&](int page, const KivPageFunctions &fn) {
    if (fn.visibleControls) {
      fn.visibleControls(record, record->p.meas.netForm);
      record->visu.laidForm[page] = record->p.meas.netForm;
    }
  });
  return 0;
}

bool visuClose(DeviceConfig *record) {
  if (!record)
    return false;
  // A page's close ends its running simulation, which may ask for a login; the device may be
  // removed while the login waits, and the record with it: the pages after it are gone too.
  const RecordHandle h = kivHandleOf(record);
  for (int page : kCloseOrder) {
    const KivPageFunctions *fn = visuFunctions(page);
    if (!fn)
      continue;
    if (fn->close)
      fn->close(record, 1);
    else
      visuDiscardPage(record, page, 1);
    if (h && !kivResolve(h))
      return false;
  }
  return true;
}

int visuDisplayPanel(DeviceConfig *record, int page) {
  if (!record)
    return QXM_ERR_BAD_PARAMETER;
  const int addr = utilsGetDevAddr(*record);
  if (const KivPageFunctions *fn = visuFunctions(page); fn && fn->displayPanel) {
    const RecordHandle h = kivHandleOf(record);
    fn->displayPanel(record);
    record = kivResolve(h);
    if (!record)
      return 0;
    const int panel = visuPanelOf(record, page);
    if (panel > 0)
      fw::cviPreparePanelForDotNet(devGeraeteID, addr, visuParamType(page), panel, 0);
  }
  return fw::cviNotifySelectedParameter(devGeraeteID, addr, visuParamType(page));
}

void visuHidePanel(DeviceConfig *record, int page) {
  if (const KivPageFunctions *fn = visuFunctions(page); record && fn && fn->hidePanel)
    fn->hidePanel(record);
}

namespace {
// One step of every page (its title, its language) in the build order; a page without it is
// passed over.
template <class Step> void eachPage(DeviceConfig *record, Step KivPageFunctions::*step) {
  if (!record)
    return;
  forEach(kBuildOrder, [&](int, const KivPageFunctions &fn) {
    if (fn.*step)
      (fn.*step)(record);
  });
}
} // namespace

void visuUpdateTitle(DeviceConfig *record) { eachPage(record, &KivPageFunctions::updateTitle); }

void visuUpdateLanguage(DeviceConfig *record) { eachPage(record, &KivPageFunctions::updateLanguage); }

void visuSetParsToPanel(DeviceConfig *record, char *buffer, int start, int page) {
  if (!record)
    return;
  if (page == kVisuAllPages) {
    forEach(kShowOrder, [&](int, const KivPageFunctions &fn) {
      if (fn.visuToPanel)
        fn.visuToPanel(record, start);
    });
    return;
  }
  if (buffer)
    visuGetParsFromBuffer(record, buffer, page);
  if (const KivPageFunctions *fn = visuFunctions(page); fn && fn->visuToPanel)
    fn->visuToPanel(record, start);
}

int visuGetParTypeFromPanel(const DeviceConfig *record, int panel) {
  return record ? visuExchange().pageOfPanel(*record, panel) : 0;
}

// Another device's page or a configuration page leaves the current device as it is: the
// host's file commands act on the current record. Only a page of the record answers; the print
// of the values prints what this answers, never the notebook or another device's page.
int visuGetActivePanel(DeviceConfig *record) {
  if (!record)
    return -1;
  const int panel = visuExchange().activePanel(*record);
  return visuGetParTypeFromPanel(record, panel) > 0 ? panel : -1;
}

int visuNotSameSystem(DeviceConfig *record, int page, std::uint32_t systemWord) {
  if (!record || page < 0 || page >= kPageCodes)
    return 1;
  const int form = static_cast<int>(systemWord & 0xFF);
  int &laid = record->visu.laidForm[page];
  if (laid == form)
    return 1;
  if (const KivPageFunctions *fn = visuFunctions(page); fn && fn->visibleControls)
    fn->visibleControls(record, form);
  laid = form;
  return 0;
}

int visuLaidForm(const DeviceConfig *record, int page) {
  return record && page >= 0 && page < kPageCodes ? record->visu.laidForm[page] : -1;
}

int visuAsyncDataCallback(int, int page, int DeviceAddr, int, int Addr, int Anzahl, char *Buffer, int ErrCode) {
  // An answer for an address no record bears acts on nothing.
  DeviceConfig *record = kivGetConfigFromAddr(DeviceAddr);
  if (!record)
    return 0;
  // The pages that read asynchronously, each with its answer.
  using Answer = int (*)(DeviceConfig *, int, int, const char *, int);
  static constexpr std::pair<int, Answer> kAnswers[] = {{12, vfloatAsyncDataCallback},  {1, vmeasAsyncDataCallback},
                                                        {2, vminmaxAsyncDataCallback},  {3, vharmAsyncDataCallback},
                                                        {4, vharmmaxAsyncDataCallback}, {5, vmetersAsyncDataCallback},
                                                        {6, vmeanAsyncDataCallback},    {7, vanalogAsyncDataCallback},
                                                        {8, vdigitalAsyncDataCallback}, {9, vlogicAsyncDataCallback}};
  for (const auto &[code, answer] : kAnswers)
    if (page == code)
      return answer(record, Addr, Anzahl, Buffer, ErrCode);
  return 0;
}

} // namespace qxm::kiv

namespace qxm::kiv {
// The page panels' own callback: a click makes the page the active one.
int visuCallb(int, int event, void *callbackData, int, int) {
  return visu::visuCallb(event, callbackData, [](void *record) {
    DeviceConfig *r = static_cast<DeviceConfig *>(record);
    return kivTable().indexOf(r) >= 0 ? visuGetActivePanel(r) : 0;
  });
}
} // namespace qxm::kiv
