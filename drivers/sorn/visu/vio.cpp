// Steps the digital and analog I/O pages of a Sorn device share.
#include "qxm/sorn/visu/vio.h"

#include "qxm/sorn/core/config.h"
#include "qxm/sorn/core/device.h"
#include "qxm/sorn/core/record.h"
#include "qxm/sorn/visu/simumode.h"

#include <qxm/framework/wrap.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace qxm::sorn {

namespace fw = qxm::framework;

namespace {
constexpr unsigned kPending = 0x1000, kBlock = 0x1, kSimu = 0x2, kError = 0x2000;
}

int vioRequestPair(DeviceConfig &r, int page, int com, int addr, int count, std::uint16_t *image, int blockWords) {
  unsigned &flags = r.visu.asyncFlags[static_cast<std::size_t>(page)];
  if (flags != 0)
    return 0;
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

bool vioTakeAnswer(DeviceConfig &r, int page, int com, int blockAddr, int addr, int count, const char *buffer,
                   int error, std::uint16_t *image, int blockWords) {
  unsigned &flags = r.visu.asyncFlags[static_cast<std::size_t>(page)];
  if (!(flags & kPending))
    return false;
  const auto take = [&](std::uint16_t *to, std::size_t room, std::size_t bytes) {
    if (buffer && count > 0)
      std::memcpy(to, buffer, std::min(room, bytes));
  };
  if (addr == blockAddr) {
    flags |= kBlock;
    const std::size_t bytes = com == QXM_COM_COILS ? (static_cast<std::size_t>(count) + 7) / 8 : 2u * count;
    take(image, 2u * static_cast<std::size_t>(blockWords), bytes);
  } else if (addr == kSimulationWordAddr) {
    flags |= kSimu;
    take(image + blockWords, 4, 2u * static_cast<std::size_t>(count));
  } else {
    return false;
  }
  if (error < 0)
    flags |= kError;
  if ((flags & (kBlock | kSimu)) != (kBlock | kSimu))
    return false;
  const bool failed = flags & kError;
  flags = 0;
  if (failed)
    return false;
  vsimumodeGetDataFromBuffer(r, reinterpret_cast<const char *>(image + blockWords));
  return true;
}

void vioEndAndDiscard(DeviceConfig *r, int page, void (*end)(DeviceConfig *), int closeHostWindow) {
  const drivercore::RecordHandle handle = sornTable().handle(r);
  end(r);
  if ((r = sornTable().resolve(handle)))
    visuDiscardPage(*r, page, closeHostWindow);
}

} // namespace qxm::sorn
