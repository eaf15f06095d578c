#include "errors.h"

#include <modbus/modbus.h>

#include <cerrno>

#include "codes.h"

namespace qxmbus {

namespace {

struct Map {
  int err;
  int code;
};

// Modbus exceptions 1-11 and libmodbus's own protocol errors. Exceptions 3, 7 and 10
// have no code of their own in the host's table: 3 (a value the device refuses) is
// "illegal parameter values", 7 and 10 the unknown code.
constexpr Map kModbus[] = {
    {EMBXILFUN, kExcIllegalFunction}, {EMBXILADD, kExcIllegalAddress}, {EMBXILVAL, kBadParameter},
    {EMBXSFAIL, kExcDeviceFailure},   {EMBXACK, kExcAcknowledge},      {EMBXSBUSY, kExcBusy},
    {EMBXNACK, kUnknownError},        {EMBXMEMPAR, kExcMemoryParity},  {EMBXGPATH, kUnknownError},
    {EMBXGTAR, kExcGatewayTarget},    {EMBBADCRC, kChecksum},          {EMBBADDATA, kBadTelegram},
    {EMBBADEXC, kUnknownError},       {EMBUNKEXC, kUnknownError},      {EMBMDATA, kBadTelegram},
    {EMBBADSLAVE, kBadTelegram},
};

constexpr Map kSocket[] = {
    {ENETDOWN, kSockNetDown},      {ENETUNREACH, kSockNetDown},      {EHOSTUNREACH, kSockNetDown},
    {EADDRINUSE, kSockAddrInUse},  {EADDRNOTAVAIL, kSockAddrInUse},  {EINPROGRESS, kSockInProgress},
    {EALREADY, kSockInProgress},   {ENOBUFS, kSockNoResources},      {ENOMEM, kSockNoResources},
    {ENOTSOCK, kSockNotSocket},    {EBADF, kSockNotSocket},          {ESHUTDOWN, kSockShutdown},
    {EMSGSIZE, kSockTruncated},    {ECONNABORTED, kSockReset},       {ECONNREFUSED, kNotSwitchedOn},
    {EPIPE, kConnectionClosed},
};

}  // namespace

int hostCode(int err, Phase phase, Transport transport, bool peerClosed) {
  for (const auto& m : kModbus)
    if (m.err == err) return m.code;
  if (err >= MODBUS_ENOBASE && err < MODBUS_ENOBASE + 64) return kUnknownError;  // an exception without a name
  if (err == ETIMEDOUT) return phase == Phase::Connect && transport == Transport::Tcp ? kSockTimedOut : kNoAnswer;
  if (transport == Transport::Rtu) return phase == Phase::Connect ? kInitError : kCommError;
  if (err == ECONNRESET) return peerClosed ? kConnectionClosed : kSockReset;
  for (const auto& m : kSocket)
    if (m.err == err) return m.code;
  return kSockUnknown;
}

int exceptionCode(int exception) { return hostCode(MODBUS_ENOBASE + exception, Phase::Transfer, Transport::Tcp); }

}  // namespace qxmbus
