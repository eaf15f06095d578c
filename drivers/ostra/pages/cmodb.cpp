// The Modbus settings of both serial interfaces: images, parameter row, read and write, texts,
// and the popup CMODB that shows one interface and saves its baud rate, parity and stop bits.
#include "qxm/ostra/pages/cmodb.h"

#include <qxm/framework/dialog.h>
#include <qxm/framework/exports.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/wrap.h>
#include <qxm/drivercore/stored_item.h>
#include <qxm/net/modbus.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "qxm/ostra/core/config.h"
#include "qxm/ostra/pages/cdevinfo.h"
#include "qxm/ostra/panels/cmodb.h"

namespace qxm::ostra {
namespace fw = framework;
namespace {

const ModbusSettings &settings(const DeviceConfig &r, int i) { return i == 1 ? r.p.modbus2 : r.p.modbus1; }

void fromImage(ModbusSettings &m, const std::uint8_t *b) {
  std::memcpy(&m.address, b, 2);
  std::memcpy(&m.baudRate, b + 2, 4);
  std::memcpy(&m.mode, b + 6, 2);
}

int popup(const DeviceConfig &r) { return r.panels[PNL_CMODB]; }

// The interface the popup was last filled for.
int shownInterface(const DeviceConfig &r) {
  int index = 0;
  if (popup(r) > 0)
    GetCtrlVal(popup(r), CMODB_INTERFACE, &index);
  return index == 1 ? 1 : 0;
}

} // namespace

ModbusSettings &cmodbGetModbusInfor(DeviceConfig &r, int i) { return i == 1 ? r.p.modbus2 : r.p.modbus1; }

int cmodbGetRegisterAddress(int interfaceIndex) { return interfaceIndex == 1 ? 4954 : 2000; }

void cmodbSetDefaultValue(DeviceConfig &r) { r.p.modbus1 = r.p.modbus2 = ModbusSettings{1, 19200, 0x0010}; }

void cmodbSetParsToBufferX(const DeviceConfig &r, std::uint8_t *b, int i) {
  if (!b)
    return;
  const ModbusSettings &m = settings(r, i);
  std::memcpy(b, &m.address, 2);
  std::memcpy(b + 2, &m.baudRate, 4);
  std::memcpy(b + 6, &m.mode, 2);
}
void cmodbSetParsToBuffer1(const DeviceConfig &r, std::uint8_t *b) { cmodbSetParsToBufferX(r, b, 0); }
void cmodbSetParsToBuffer2(const DeviceConfig &r, std::uint8_t *b) { cmodbSetParsToBufferX(r, b, 1); }

void cmodbGetParsFromBufferX(DeviceConfig &r, const std::uint8_t *b, int i) {
  if (!b)
    return;
  ModbusSettings &m = cmodbGetModbusInfor(r, i);
  fromImage(m, b);
  utilsSetModbusAddress(r, m.address, i);
}
void cmodbGetParsFromBuffer2(DeviceConfig &r, const std::uint8_t *b) { cmodbGetParsFromBufferX(r, b, 1); }

void cmodbGetParsFromBuffer1(DeviceConfig &r, const std::uint8_t *b) {
  if (!b)
    return;
  // A parameter set from a file or another device must not move this device on the bus.
  ModbusSettings loaded{};
  fromImage(loaded, b);
  r.p.modbus1.baudRate = loaded.baudRate;
  r.p.modbus1.mode = loaded.mode;
}

int cmodbReadImage(DeviceConfig &r, int interfaceIndex) {
  std::uint8_t image[8] = {};
  const int result = configReadData(utilsGetCurrentDeviceAddr(r), cmodbGetRegisterAddress(interfaceIndex), 4, image);
  if (result >= 0)
    cmodbGetParsFromBufferX(r, image, interfaceIndex);
  return result;
}

int cmodbReadParsFromDevice(DeviceConfig &r, int interfaceIndex) {
  int result = 0;
  for (int i = 0; i < 2; ++i) {
    if (interfaceIndex >= 0 && i != interfaceIndex)
      continue;
    if (interfaceIndex < 0 && i == 1 && core::versionCmp(r.p.hw.cu, core::versionSECOND_RS485) < 0)
      continue;
    if ((result = cdevinfoReadModbusSource(r)) < 0 || (result = cmodbReadImage(r, i)) < 0)
      return result;
    if (popup(r) > 0)
      cmodbSetConfigToPanel(r, i);
  }
  return result;
}

int cmodbWriteParsToDevice(DeviceConfig &r, int interfaceIndex) {
  ModbusSettings &m = cmodbGetModbusInfor(r, interfaceIndex);
  const ModbusSettings previous = m;
  cmodbGetConfigFromPanel(r, interfaceIndex);
  std::uint8_t image[8] = {};
  cmodbSetParsToBufferX(r, image, interfaceIndex);
  const int result =
      configWriteData(utilsGetCurrentDeviceAddr(r), cmodbGetRegisterAddress(interfaceIndex) + 1, 3, image + 2);
  if (result < 0) {
    // The device keeps its old settings, so the record does too.
    m = previous;
    return result;
  }
  if (interfaceIndex == r.ActiveInterface)
    cdevinfoSetSerialSettings(&r, interfaceIndex);
  return result;
}

int cmodbGetParamValue(const DeviceConfig &r, int index, int part, char *text, int interfaceIndex) {
  if (!text)
    return 0;
  text[0] = '\0';
  const ModbusSettings &m = settings(r, interfaceIndex);
  if (index == 0)
    std::snprintf(text, kParamTextCapacity, "%u", static_cast<unsigned>(m.address));
  else if (index == 1)
    std::snprintf(text, kParamTextCapacity, "%u", static_cast<unsigned>(m.baudRate));
  else if (index == 2)
    cmodbGetModbusString(m.mode, part, text);
  return 0;
}

int cmodbGetParamValue(const DeviceConfig &r, int index, int part, char *text) {
  return cmodbGetParamValue(r, index, part, text, 0);
}

// ---- the popup ----
void cmodbSetConfigToPanel(DeviceConfig &r, int interfaceIndex) {
  const int p = popup(r);
  if (p <= 0)
    return;
  const ModbusSettings &m = settings(r, interfaceIndex);
  SetCtrlVal(p, CMODB_DEVADDR, static_cast<unsigned short>(m.address));
  // A rate or code outside a ring's list (1200 baud, parity 3, stop bits 0) is offered as it
  // stands, named as the printout names it: the ring kept the item of the popup's last
  // showing, and a save with nothing edited sent the device that rate or framing, after which
  // it no longer answered on the line.
  drivercore::showStored(p, CMODB_BAUD, static_cast<unsigned>(m.baudRate),
                         {2400, 4800, 9600, 19200, 38400, 57600, 115200}, std::to_string(m.baudRate));
  char text[net::kModbusTextSize] = "";
  cmodbGetModbusString(m.mode, 2, text);
  drivercore::showStored(p, CMODB_PARITY, (m.mode >> 6) & 3, {0, 1, 2}, text);
  SetCtrlVal(p, CMODB_DATA, 8);
  cmodbGetModbusString(m.mode, 1, text);
  drivercore::showStored(p, CMODB_STOP, (m.mode >> 4) & 3, {1, 2}, text);
  SetCtrlVal(p, CMODB_INTERFACE, interfaceIndex == 1 ? 1 : 0);
}

void cmodbGetConfigFromPanel(DeviceConfig &r, int interfaceIndex) {
  const int p = popup(r);
  if (p <= 0)
    return;
  ModbusSettings &m = cmodbGetModbusInfor(r, interfaceIndex);
  unsigned baud = m.baudRate;
  int parity = 0, stop = 1;
  GetCtrlVal(p, CMODB_BAUD, &baud);
  GetCtrlVal(p, CMODB_PARITY, &parity);
  GetCtrlVal(p, CMODB_STOP, &stop);
  m.baudRate = baud;
  m.mode = static_cast<std::uint16_t>((m.mode & ~0xF0u) | ((static_cast<unsigned>(stop) & 3u) << 4) |
                                      ((static_cast<unsigned>(parity) & 3u) << 6));
}

int cmodbGetInterfaceFromPanel(DeviceConfig &r) { return shownInterface(r); }

void cmodbUpdateLanguage(DeviceConfig &r) {
  const int p = popup(r);
  if (p <= 0)
    return;
  char text[fw::kLanguageTextSize];
  SetPanelAttribute(p, ATTR_TITLE, "");
  if (fw::cviGetLanguageString(32, text, -1, 0))
    fw::cviSetDotNetPanelTitle(devGeraeteID, utilsGetCurrentDeviceAddr(r), p, r.p.texts.description, text);
  pageShowWords(p, {{&CMODB_STRMODB, 143},
                    {&CMODB_STRDEVADDR, 146},
                    {&CMODB_STRBAUD, 156},
                    {&CMODB_STRPARITY, 159},
                    {&CMODB_STRDATA, 158},
                    {&CMODB_STRSTOP, 160}});
  for (const auto &[control, word] : {std::pair{CMODB_SAVE, 21}, std::pair{CMODB_OK, 15}})
    if (fw::cviGetLanguageString(word, text, -1, 0))
      SetCtrlAttribute(p, control, ATTR_LABEL_TEXT, text);
}

int cmodbHelp(int event, int eventData1, int eventData2, int control) {
  const int ids[] = {CMODB_STRSTOP, CMODB_STRDATA, CMODB_STRPARITY, CMODB_STRBAUD, CMODB_STRDEVADDR, CMODB_STRMODB,
                     CMODB_DEVADDR, CMODB_BAUD,    CMODB_PARITY,    CMODB_DATA,    CMODB_STOP};
  return net::cmodbHelp(event, eventData1, eventData2, control, {ids, std::size(ids)});
}

void cmodbDisplayPanel(DeviceConfig &r, int interfaceIndex) {
  const int index = interfaceIndex == 1 ? 1 : 0;
  const int rc = cmodbReadParsFromDevice(r, index);
  if (rc < 0) {
    fw::cviErrorMessage(QXM_ACTION_OPEN_PAGE, devGeraeteID, utilsGetCurrentDeviceAddr(r), rc);
    return;
  }
  if (popup(r) <= 0) {
    const int p = BuildCMODB(fw::DllParentPanel);
    if (p < 0) {
      fw::cviErrorMessage(QXM_ACTION_OPEN_PAGE, devGeraeteID, utilsGetCurrentDeviceAddr(r), p);
      return;
    }
    r.panels[PNL_CMODB] = p;
    SetPanelAttribute(p, ATTR_CALLBACK_DATA, static_cast<void *>(&r));
  }
  const int p = popup(r);
  cmodbUpdateLanguage(r);
  fw::cviPreparePanelForDotNet(devGeraeteID, utilsGetCurrentDeviceAddr(r), 2, p, index == 1 ? 7 : 2);
  fw::cviDisplayPanel(p);
  cmodbSetConfigToPanel(r, index);
}

void cmodbClose(DeviceConfig &r, int tellHost) {
  const int p = popup(r);
  if (p <= 0)
    return;
  if (tellHost)
    fw::cviCloseMdiParentWindow(devGeraeteID, p);
  DiscardPanel(p);
  r.panels[PNL_CMODB] = -1;
}

void cmodbHidePanel(DeviceConfig &r) { cmodbClose(r, 0); }

} // namespace qxm::ostra
