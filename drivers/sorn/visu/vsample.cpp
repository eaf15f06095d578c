// The block reading of the Sorn sample pages.
#include "qxm/sorn/visu/vsample.h"

#include "qxm/sorn/core/cdevinfo.h"
#include "qxm/sorn/core/config.h"
#include "qxm/sorn/core/device.h"
#include "qxm/sorn/core/record.h"

#include <qxm/abi/errors.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/wrap.h>
#include <qxm/ui/ui.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <vector>

namespace qxm::sorn {

namespace fw = qxm::framework;

namespace {

int appendAndShow(DeviceConfig &r, const SampleBlock &b, const char *image) {
  char *sample = nullptr;
  if (const int rc = visuAppendOrStop(r, b.page, image, 2 * b.registers, &sample); rc < 0)
    return rc;
  b.complete(r, sample);
  b.show(&r, -1);
  return 0;
}

void lamp(DeviceConfig &r, const SampleBlock &b, int on) {
  if (const int panel = visuPanelOf(r, b.page); panel > 0)
    SetCtrlVal(panel, b.led, on);
}

// The page's one block as the frame's background reading sees it.
std::array<visuframe::AsyncBlock, 1> asyncBlocks(DeviceConfig &r, const SampleBlock &b) {
  return {{{b.addr, b.registers, b.asyncImage(r), 2u * static_cast<std::size_t>(b.registers)}}};
}

} // namespace

int vsampleGetValues(DeviceConfig &r, const SampleBlock &b) {
  if (fw::cviHasAsyncImport()) {
    // A request still pending: this tick asks nothing more.
    if (r.visu.asyncFlags[static_cast<std::size_t>(b.page)])
      return 0;
    const int rc = visuframe::asyncRequest(r.visu.asyncFlags[static_cast<std::size_t>(b.page)], devGeraeteID,
                                           visuParamType(b.page), utilsGetDevAddr(r), asyncBlocks(r, b));
    if (rc >= 0)
      lamp(r, b, 1);
    return rc;
  }
  // A block one request can read (at most 125 registers) is read on the stack, not into a
  // buffer taken from the heap on every tick.
  constexpr std::size_t kOneRequest = 2 * 125;
  const std::size_t bytes = 2u * static_cast<std::size_t>(b.registers);
  std::array<char, kOneRequest> held{};
  std::vector<char> large(bytes > held.size() ? bytes : 0);
  char *const image = large.empty() ? held.data() : large.data();
  const int rc = fw::cviGetData(devGeraeteID, utilsGetDevAddr(r), QXM_COM_HOLDING, b.addr, b.registers, image);
  // The bus busy with another transfer: no sample this time, and no error.
  if (rc == QXM_ERR_BUS_BLOCKED)
    return 0;
  if (rc < 0)
    return rc;
  const int added = appendAndShow(r, b, image);
  return added < 0 ? added : rc;
}

int vsampleAsyncAnswer(DeviceConfig &r, const SampleBlock &b, int addr, int count, const char *buffer, int error) {
  // Nothing until the block has come; a failed block gives no sample.
  if (visuframe::asyncAnswer(r.visu.asyncFlags[static_cast<std::size_t>(b.page)], asyncBlocks(r, b), addr, count,
                             buffer, error) <= 0)
    return 0;
  const int rc = appendAndShow(r, b, b.asyncImage(r));
  lamp(r, b, 0);
  if (rc < 0)
    visuReport(r, visuframe::kActionReading, rc);
  return 0;
}

int vsampleUpdateTitle(DeviceConfig *r, int page, int word) { return r ? visuUpdatePageTitle(*r, page, word) : -1; }

} // namespace qxm::sorn
