// Steps the digital and analog I/O pages of a Sorn device share.
#include "qxm/sorn/visu/vio.h"

#include "qxm/sorn/core/config.h"
#include "qxm/sorn/core/device.h"
#include "qxm/sorn/core/record.h"
#include "qxm/sorn/pages/csecure.h"
#include "qxm/sorn/visu/simumode.h"

#include <qxm/abi/errors.h>
#include <qxm/framework/wrap.h>
#include <qxm/ui/ui.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace qxm::sorn {

namespace fw = qxm::framework;

namespace {
// These bits live in the page's asyncFlags entry. Zero means no pair of reads is open; kBlock and
// kSimu record which answers have come, kError that one of them failed. A pair ends at 0x1003 when
// both succeeded, or at 0x3003 after an error.
constexpr unsigned kPending = 0x1000, kBlock = 0x1, kSimu = 0x2, kError = 0x2000;
}

// Reads the block and the simulation word into one buffer: the block fills the first blockWords
// words, the simulation word the two behind them, so image needs room for blockWords + 2. While a
// pair is open nothing is asked and the result is 0.
int vioRequestPair(DeviceConfig &r, int page, int com, int addr, int count, std::uint16_t *image, int blockWords) {
  unsigned &flags = r.visu.asyncFlags[static_cast<std::size_t>(page)];
  if (flags != 0)
    return 0;
  // Marked before the first request goes out, so that an answer arriving before this function
  // returns is still accepted by vioTakeAnswer.
  flags = kPending;
  std::memset(image, 0, sizeof(std::uint16_t) * static_cast<std::size_t>(blockWords + 2));
  const int device = utilsGetDevAddr(r);
  int rc =
      fw::cviGetDataAsync(devGeraeteID, visuParamType(page), device, com, addr, count, reinterpret_cast<char *>(image));
  if (rc >= 0)
    rc = fw::cviGetDataAsync(devGeraeteID, visuParamType(page), device, QXM_COM_HOLDING, kSimulationWordAddr, 2,
                             reinterpret_cast<char *>(image + blockWords));
  if (rc < 0) {
    std::printf("\r\nError : %d ", rc);
    std::fflush(stdout);
    // The pair is given up: a late answer finds nothing pending and is passed over.
    flags = 0;
  }
  return rc;
}

// True once per pair: on the answer that completes it, in whichever order the two come, and only
// if neither carried an error.
bool vioTakeAnswer(DeviceConfig &r, int page, int com, int blockAddr, int addr, int count, const char *buffer,
                   int error, std::uint16_t *image, int blockWords) {
  unsigned &flags = r.visu.asyncFlags[static_cast<std::size_t>(page)];
  if (!(flags & kPending))
    return false;
  // The copy is cut to the room of its area, so a long block answer cannot run into the simulation
  // word behind it. A short one leaves the zeros set by vioRequestPair in the rest.
  const auto take = [&](std::uint16_t *to, std::size_t room, std::size_t bytes) {
    if (buffer && count > 0)
      std::memcpy(to, buffer, std::min(room, bytes));
  };
  if (addr == blockAddr) {
    flags |= kBlock;
    // Coils are packed eight to a byte: 20 coils take (20 + 7) / 8 = 3 bytes, whereas 20 registers
    // take 40.
    const std::size_t bytes = com == QXM_COM_COILS ? (static_cast<std::size_t>(count) + 7) / 8 : 2u * count;
    take(image, 2u * static_cast<std::size_t>(blockWords), bytes);
  } else if (addr == kSimulationWordAddr) {
    flags |= kSimu;
    take(image + blockWords, 4, 2u * static_cast<std::size_t>(count));
  } else {
    return false;
  }
  // A failed answer still counts as arrived; otherwise the pair would stay open and vioRequestPair
  // would ask nothing more.
  if (error < 0)
    flags |= kError;
  if ((flags & (kBlock | kSimu)) != (kBlock | kSimu))
    return false;
  const bool failed = flags & kError;
  flags = 0;
  if (failed)
    return false;
  // The simulation word reaches the record only here, once both halves are in, so it is never
  // updated from a pair that failed.
  vsimumodeGetDataFromBuffer(r, reinterpret_cast<const char *>(image + blockWords));
  return true;
}

// The record may be gone after end has run, so it is looked up again by its handle before its page
// is discarded.
void vioEndAndDiscard(DeviceConfig *r, int page, void (*end)(DeviceConfig *), int closeHostWindow) {
  const drivercore::RecordHandle handle = sornTable().handle(r);
  end(r);
  if ((r = sornTable().resolve(handle)))
    visuDiscardPage(*r, page, closeHostWindow);
}

namespace {
int panelOf(const DeviceConfig *r, const VioPage &p) { return r ? visuPanelOf(*r, p.page) : -1; }
} // namespace

int vioSwitchOn(const DeviceConfig *r, int page, int simu) {
  int on = 0;
  if (const int panel = r ? visuPanelOf(*r, page) : -1; panel > 0)
    GetCtrlVal(panel, simu, &on);
  return on;
}

int vioSimuSwitch(const DeviceConfig *r, const VioPage &p) { return vioSwitchOn(r, p.page, p.simu); }

void vioReport(const DeviceConfig *r, int rc) {
  if (r && rc < 0)
    visuReport(*r, visuframe::kActionCommit, rc);
}

// The field names the control being forced only while simuMode runs, and returns to 0 whether that
// succeeds or fails.
void vioForce(DeviceConfig *r, int SornVisuState::*selected, int control, int (*simuMode)(DeviceConfig *, int)) {
  const drivercore::RecordHandle handle = sornTable().handle(r);
  r->visu.*selected = control;
  const int rc = simuMode(r, 1);
  if ((r = sornTable().resolve(handle))) {
    r->visu.*selected = 0;
    vioReport(r, rc);
  }
}

// A page without an open panel reads as switched off too, so simuMode is called then as well.
void vioSwitchedOff(DeviceConfig *r, int page, int simu, int (*simuMode)(DeviceConfig *, int)) {
  if (!vioSwitchOn(r, page, simu))
    vioReport(r, simuMode(r, 0));
}

void vioDisplayPanel(DeviceConfig *r, const VioPage &p, int SornVisuState::*selected) {
  // The selection is reset only when the panel is newly built; showing an open page again keeps
  // it.
  if (panelOf(r, p) <= 0 && visuBuildPage(*r, p.page) > 0)
    r->visu.*selected = 0;
  const int panel = panelOf(r, p);
  if (panel <= 0)
    return;
  p.updateLanguage(r);
  fw::cviAdjustPanelToParent(panel, -1);
  fw::cviSetDebugTimerInterval(panel, p.timer, p.interval);
  if (p.showOnDisplay)
    p.visuToPanel(r, -1);
  DisplayPanel(panel);
}

void vioHidePanel(DeviceConfig *r, const VioPage &p) {
  if (panelOf(r, p) > 0)
    vioEndAndDiscard(r, p.page, p.closeSimulation, 1);
}

void vioCloseSimulation(DeviceConfig *r, const VioPage &p) {
  if (r && vioSimuSwitch(r, p))
    vioReport(r, p.simuMode(r, 0));
}

int vioEndSimulation(DeviceConfig *r, const VioPage &p) {
  // visuGate may replace r or leave it null, but a null record comes with a non-zero result, so r
  // is valid below.
  if (kVisuGateOnSwitchOff)
    if (const int rc = visuGate(r, kRightSimulation); rc != 0)
      return rc;
  r->visu.simu.mask = 0;
  r->visu.simu.outputs = 0;
  if (const int rc = vsimumodeWriteMode(*r); rc < 0)
    return rc;
  if (const int panel = panelOf(r, p); panel > 0)
    SetCtrlVal(panel, p.simu, 0);
  return 0;
}

// On a failed write both mask and outputs go back to their earlier values.
int vioWriteMask(DeviceConfig &r, std::uint16_t mask) {
  const SornSimulationWord before = r.visu.simu;
  r.visu.simu.mask = mask;
  const int rc = vsimumodeWriteMode(r);
  if (rc < 0)
    r.visu.simu = before;
  return rc;
}

int vioStartValues(DeviceConfig *r, const VioPage &p, std::initializer_list<StartRead> reads,
                   void (*shown)(DeviceConfig &)) {
  // A pair left open by an earlier run would make the first request of this one return without
  // asking.
  r->visu.asyncFlags[static_cast<std::size_t>(p.page)] = 0;
  const int rc = visuStartRead(r, reads);
  if (!r || rc < 0)
    return rc;
  shown(*r);
  drivercore::History *h = visuHistory(*r, p.page);
  if (!h || !h->start())
    return QXM_ERR_NO_MEMORY;
  return p.getValues(r);
}

// The lamp is also lit when a pair was already open, since that returns 0; vioAnswered puts it
// out.
int vioRequestPairLit(DeviceConfig &r, const VioPage &p, int com, int addr, int count, std::uint16_t *image,
                      int blockWords) {
  const int rc = vioRequestPair(r, p.page, com, addr, count, image, blockWords);
  if (const int panel = panelOf(&r, p); rc >= 0 && panel > 0)
    SetCtrlVal(panel, p.led, 1);
  return rc;
}

// An empty result tells the caller to carry on with the refreshed r; a value is what it must
// return at once. A record that vanished during a transfer yields 0, not an error.
std::optional<int> vioReadSimulationWord(DeviceConfig *&r, const drivercore::RecordHandle &handle, int rc) {
  // The bus busy with another transfer: no sample this time, and no error.
  if (rc == QXM_ERR_BUS_BLOCKED || !(r = sornTable().resolve(handle)))
    return 0;
  if (rc < 0)
    return rc;
  rc = vsimumodeReadMode(*r);
  if (rc == QXM_ERR_BUS_BLOCKED || !(r = sornTable().resolve(handle)))
    return 0;
  if (rc < 0)
    return rc;
  return std::nullopt;
}

int vioReadBlock(DeviceConfig *r, int com, int addr, int count, void *image,
                 const std::function<int(DeviceConfig &)> &append) {
  const drivercore::RecordHandle handle = sornTable().handle(r);
  const int rc = fw::cviGetData(devGeraeteID, utilsGetDevAddr(*r), com, addr, count, static_cast<char *>(image));
  if (const std::optional<int> done = vioReadSimulationWord(r, handle, rc))
    return *done;
  return append(*r);
}

void vioAnswered(DeviceConfig &r, const VioPage &p, int rc) {
  if (rc < 0)
    visuReport(r, visuframe::kActionReading, rc);
  if (const int panel = panelOf(&r, p); panel > 0)
    SetCtrlVal(panel, p.led, 0);
}

// If the sample cannot be stored, visuAppendOrStop stops the page's running and neither complete
// nor the display is reached.
int vioAppendAndShow(DeviceConfig &r, const VioPage &p, const void *image, int imageBytes,
                     void (*complete)(DeviceConfig &)) {
  if (const int rc = visuAppendOrStop(r, p.page, image, imageBytes, nullptr); rc < 0)
    return rc;
  complete(r);
  p.visuToPanel(&r, -1);
  return 0;
}

} // namespace qxm::sorn
