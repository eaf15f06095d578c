// The unit's parameter set: the record's block and its 134-byte buffer (registers 4096-4162,
// little-endian words, the float's low half first), and the parameter descriptions.
#include "qxm/dresk/core/dresk.h"
#include "qxm/dresk/visu/visu.h"

#include <qxm/framework/wrap.h>

#include <array>
#include <cstring>

namespace qxm::dresk {

namespace fw = qxm::framework;

namespace {

std::uint16_t getWord(const char *b, int at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8);
}
void putWord(char *b, int at, std::uint16_t v) {
  b[at] = static_cast<char>(v & 0xFF);
  b[at + 1] = static_cast<char>(v >> 8);
}

DeviceInfo gInfo[3] = {
    {2, 1, 1, 0, 16},
    {2, 0, 1, 1, 7},
    {2, 0, 0, 2, 0},
};

ParInfo gParam0[kParam0Count] = {
    {0x5, 46},     {0x2, 145},    {0x2, 406}, {0x80A, 407}, {0x2, 107}, {0x80, 253}, {0x6, 379}, {0x2, 408},
    {0x2003, 384}, {0x2001, 384}, {0x3, 120}, {0x3, 120},   {0x3, 120}, {0x3, 120},  {0x2, 120}, {0xE, 45},
};

std::array<ParInfo, kParam1Capacity> makeParam1() {
  std::array<ParInfo, kParam1Capacity> list{};
  list[0] = {0x6, 54};
  for (int k = 0; k < kMaxSlaves; ++k) {
    const ParInfo one[7] = {{0x2, 145}, {0x3, 406}, {0x3, 406}, {0x6, 308}, {0x6, 298}, {0x6, 288}, {0x6, 113}};
    for (int j = 0; j < 7; ++j)
      list[1 + 7 * k + j] = one[j];
  }
  return list;
}
std::array<ParInfo, kParam1Capacity> gParam1 = makeParam1();
ParInfo gParam2[1] = {};

const EnumInfo kEnum0[8] = {{1, 398}, {2, 399}, {4, 400}, {8, 401}, {16, 395}, {32, 397}, {64, 396}, {0, 0}};
const fw::EnumList kEnumLists[4] = {{.pairs = {kEnum0, 7}, .types = QXM_ENUM_VALUES_16BIT},
                                    {.types = QXM_ENUM_VALUES_16BIT},
                                    {.types = QXM_ENUM_VALUES_16BIT},
                                    {.types = QXM_ENUM_VALUES_16BIT}};

} // namespace

int unitCodeWord(int code) {
  for (const EnumInfo &e : kEnum0)
    if (e.NameWord != 0 && e.Value == code)
      return e.NameWord;
  return 0;
}

void resetDeviceInfo() { gInfo[1] = {2, 0, 1, 1, 7}; }

DeviceInfo *deviceInfo(int kind) { return kind >= 0 && kind < 3 ? &gInfo[kind] : nullptr; }

void ResetFutureValues(DeviceConfig &r) {
  std::memset(r.pars.futureWords, 0, sizeof r.pars.futureWords);
  std::memset(r.pars.futureBytes, 0, sizeof r.pars.futureBytes);
  std::memset(r.pars.futureTail, 0, sizeof r.pars.futureTail);
}

// Byte 2 (the sender's bus address) is not taken: a parameter file saved from another unit
// must not move the key under which the host finds this record.
void BufferToConfig(DeviceConfig &r, const char *b) {
  DreskParams &p = r.pars;
  p.firmwareVersion = getWord(b, 0);
  p.reg4098 = getWord(b, 4);
  std::memcpy(p.unitName, b + 6, 8);
  p.brightness = getWord(b, 14);
  p.displayUnitCode = getWord(b, 16);
  const std::uint32_t bits = getWord(b, 18) | static_cast<std::uint32_t>(getWord(b, 20)) << 16;
  std::memcpy(&p.cycleTime, &bits, 4);
  p.accessRights = getWord(b, 22);
  for (int i = 0; i < 32; ++i)
    p.futureWords[i] = getWord(b, 24 + 2 * i);
  std::memcpy(p.futureBytes, b + 88, 32);
  for (int i = 0; i < 5; ++i)
    p.futureTail[i] = getWord(b, 120 + 2 * i);
  p.configDay = static_cast<std::uint8_t>(b[130]);
  p.configMonth = static_cast<std::uint8_t>(b[131]);
  p.configYear = getWord(b, 132);
}

void ConfigToBuffer(DeviceConfig &r, char *b) {
  ResetFutureValues(r);
  const DreskParams &p = r.pars;
  std::memset(b, 0, kParamBytes);
  putWord(b, 0, p.firmwareVersion);
  putWord(b, 2, static_cast<std::uint16_t>(r.deviceAddr & 0xFF));
  putWord(b, 4, p.reg4098);
  std::memcpy(b + 6, p.unitName, 8);
  putWord(b, 14, p.brightness);
  putWord(b, 16, p.displayUnitCode);
  std::uint32_t bits = 0;
  std::memcpy(&bits, &p.cycleTime, 4);
  putWord(b, 18, static_cast<std::uint16_t>(bits & 0xFFFF));
  putWord(b, 20, static_cast<std::uint16_t>(bits >> 16));
  putWord(b, 22, p.accessRights);
  // 24-129: the future values, always sent as zero.
  b[130] = static_cast<char>(p.configDay);
  b[131] = static_cast<char>(p.configMonth);
  putWord(b, 132, p.configYear);
}

ParInfo *devGetParamInfo(int DeviceAddr, int ParamType, int *Anzahl, float) {
  *Anzahl = 0;
  switch (ParamType) {
  case 0: *Anzahl = gInfo[0].Parameters; return gParam0;
  case 1:
    fillDevice1Info(table().findRecord(DeviceAddr));
    *Anzahl = gInfo[1].Parameters;
    return gParam1.data();
  case 2: *Anzahl = gInfo[2].Parameters; return gParam2;
  case 3: *Anzahl = 8; return gParam1.data();
  default: return nullptr;
  }
}

EnumInfo *devGetEnumInfo(int EnumType, int *Types, int *Anzahl) {
  return fw::enumListAnswer(kEnumLists, EnumType, Types, Anzahl);
}

} // namespace qxm::dresk
