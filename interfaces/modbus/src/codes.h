// Error codes of the host's table that the interface plug-ins return.
#pragma once

namespace qxmbus {

enum Code : int {
  kOk = 0,
  kInitError = -1,        // port cannot be opened, or a call before interfaceOpen
  kCommError = -2,        // other I/O error on the line
  kBadTelegram = -3,      // the answer does not fit the request
  kNoAnswer = -4,         // the unit did not answer in time
  kChecksum = -6,         // CRC error
  kNotSwitchedOn = -7,    // TCP connection refused
  kExcIllegalFunction = -9,
  kExcIllegalAddress = -10,
  kExcDeviceFailure = -11,
  kExcAcknowledge = -12,
  kExcBusy = -13,
  kExcMemoryParity = -14,
  kExcGatewayTarget = -15,
  kUnknownError = -16,
  kSoftwareError = -19,   // an area (ComType) the plug-in cannot carry
  kBadParameter = -20,    // exception 3 and bad arguments
  kConnectionClosed = -22,
  kSockNetDown = -35,
  kSockAddrInUse = -36,
  kSockInProgress = -37,
  kSockNoResources = -38,
  kSockNotSocket = -39,
  kSockShutdown = -40,
  kSockTruncated = -41,
  kSockReset = -42,
  kSockTimedOut = -43,
  kSockUnknown = -44,
  kBlocked = -52,         // a call while another one is in flight
};

}  // namespace qxmbus
