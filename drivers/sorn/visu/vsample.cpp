// The block reading of the Sorn sample pages.
#include "qxm/sorn/visu/vsample.h"

#include "qxm/sorn/core/config.h"
#include "qxm/sorn/core/device.h"
#include "qxm/sorn/core/record.h"

#include <qxm/abi/errors.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/wrap.h>
#include <qxm/ui/ui.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace qxm::sorn {

namespace fw = qxm::framework;

namespace {

constexpr unsigned kAsyncPending = 0x1000, kAsyncBlock = 0x1, kAsyncError = 0x2000;

int appendAndShow(DeviceConfig &r, const SampleBlock &b, const char *image) {
  char *sample = nullptr;
  const int rc = visuAppendSample(r, b.page, image, 2 * b.registers, &sample);
  if (rc < 0) {
    // No room for one more sample: what was recorded stays, the page stops.
    visuSetRunning(r, b.page, false);
    return rc;
  }
  b.complete(r, sample);
  b.show(&r, -1);
  return 0;
}

void lamp(DeviceConfig &r, const SampleBlock &b, int on) {
  if (const int panel = visuPanelOf(r, b.page); panel > 0)
    SetCtrlVal(panel, b.led, on);
}

} // namespace

int vsampleGetValues(DeviceConfig &r, const SampleBlock &b) {
  if (fw::cviHasAsyncImport()) {
    unsigned &flags = r.visu.asyncFlags[static_cast<std::size_t>(b.page)];
    // A request still pending: this tick asks nothing more.
    if (flags)
      return 0;
    char *image = b.asyncImage(r);
    std::memset(image, 0, 2u * static_cast<std::size_t>(b.registers));
    flags = kAsyncPending;
    const int rc = fw::cviGetDataAsync(devGeraeteID, visuParamType(b.page), utilsGetDevAddr(r), QXM_COM_HOLDING, b.addr,
                                       b.registers, image);
    if (rc < 0) {
      std::printf("\r\nError : %d ", rc);
      std::fflush(stdout);
      flags = 0;
    } else {
      lamp(r, b, 1);
    }
    return rc;
  }
  std::vector<char> image(2u * static_cast<std::size_t>(b.registers));
  const int rc = fw::cviGetData(devGeraeteID, utilsGetDevAddr(r), QXM_COM_HOLDING, b.addr, b.registers, image.data());
  // The bus busy with another transfer: no sample this time, and no error.
  if (rc == QXM_ERR_BUS_BLOCKED)
    return 0;
  if (rc < 0)
    return rc;
  const int added = appendAndShow(r, b, image.data());
  return added < 0 ? added : rc;
}

int vsampleAsyncAnswer(DeviceConfig &r, const SampleBlock &b, int addr, int count, const char *buffer, int error) {
  unsigned &flags = r.visu.asyncFlags[static_cast<std::size_t>(b.page)];
  if (!(flags & kAsyncPending) || addr != b.addr)
    return 0;
  if (error < 0)
    flags |= kAsyncError;
  else if (buffer)
    std::memcpy(b.asyncImage(r), buffer,
                2u * static_cast<std::size_t>(count < b.registers ? (count > 0 ? count : 0) : b.registers));
  flags |= kAsyncBlock;
  const bool failed = flags & kAsyncError;
  flags = 0;
  if (failed)
    return 0;
  const int rc = appendAndShow(r, b, b.asyncImage(r));
  lamp(r, b, 0);
  if (rc < 0)
    visuReport(r, visuframe::kActionReading, rc);
  return 0;
}

int vsampleUpdateTitle(DeviceConfig *r, int page, int word) {
  const int panel = r ? visuPanelOf(*r, page) : -1;
  if (panel <= 0)
    return panel;
  char text[fw::kLanguageTextSize] = {};
  if (!fw::cviGetLanguageString(word, text, sizeof text, -1, 0))
    return 0;
  return fw::cviSetDotNetPanelTitle(devGeraeteID, utilsGetDevAddr(*r), panel, r->p.texts.description, text);
}

} // namespace qxm::sorn
