// The Modbus settings of a Sorn device (registers 4100-4103): the block, its image, the buffer
// row and texts, and the popup CMODB that reads them when it opens and writes the baud rate,
// parity, stop bits and response delay (never the address) when the user saves.
#include "qxm/sorn/pages/cmodb.h"

#include "qxm/sorn/core/cdevinfo.h"
#include "qxm/sorn/core/config.h"
#include "qxm/sorn/core/device.h"
#include "qxm/drivercore/stored_item.h"
#include "qxm/sorn/panels/cmodb.h"

#include <qxm/abi/device.h>
#include <qxm/abi/errors.h>
#include <qxm/framework/dialog.h>
#include <qxm/framework/exports.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/wrap.h>
#include <qxm/net/modbus.h>
#include <qxm/access_control/secure.h>
#include <qxm/ui/ui.h>

#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

namespace qxm::sorn {
namespace fw = framework;

namespace {
constexpr int kModbusPanelKind = 0x202; // parameter kind 2, page 2
constexpr int kModbusHelp = 2258;

int popup(const DeviceConfig &r) { return r.panel(SLOT_CMODB); }
} // namespace

void cmodbSetDefaultValue(DeviceConfig &r) { r.p.modbus = devinfoDefaultModbusInfo(); }

void cmodbGetParsFromImage(DeviceConfig &r, const std::uint8_t *image) {
  if (image)
    std::memcpy(&r.p.modbus, image, sizeof r.p.modbus);
}

void cmodbGetParsFromBuffer(DeviceConfig &r, const std::uint8_t *image) {
  if (!image)
    return;
  const std::uint16_t own = r.p.modbus.deviceAddr;
  std::memcpy(&r.p.modbus, image, sizeof r.p.modbus);
  r.p.modbus.deviceAddr = own;
}

void cmodbSetParsToBuffer(const DeviceConfig &r, std::uint8_t *image) {
  if (image)
    std::memcpy(image, &r.p.modbus, sizeof r.p.modbus);
}

int cmodbReadParsFromDevice(DeviceConfig &r) {
  std::uint8_t image[sizeof(ModbusConfig)];
  const int rc = configReadImage(utilsGetDevAddr(r), kModbusRegister, kModbusRegisters, image);
  if (rc >= 0) {
    cmodbGetParsFromImage(r, image);
    cmodbSetConfigToPanel(r);
  }
  return rc;
}

void cmodbDelayText(int flags, char *text, std::size_t size) {
  // A Sorn code c waits 2^(7 - c) character times of 3.5 characters; 0 is 100 ms.
  const int code = flags & 0x0F;
  if (code == 0)
    std::snprintf(text, size, "100ms");
  else if (code <= 7)
    std::snprintf(text, size, "%d x 3.5  char", 1 << (7 - code));
  else
    std::snprintf(text, size, "---");
}

void cmodbParityText(int flags, char *text, std::size_t size) {
  if (!text || size == 0)
    return;
  char shared[net::kModbusTextSize] = "";
  net::cmodbGetModbusString(flags, 2, shared);
  std::snprintf(text, size, "%s", shared);
}

int cmodbGetParamValue(DeviceConfig &r, int index, int subIndex, char *S) {
  S[0] = '\0';
  const int flags = r.p.modbus.serialFlags;
  if (index == 1)
    std::snprintf(S, 256, "%d", r.p.modbus.deviceAddr);
  else if (index == 2)
    std::snprintf(S, 256, "%d", static_cast<int>(r.p.modbus.baudRate));
  else if (index == 3 && subIndex == 0)
    cmodbDelayText(flags, S, 256);
  else if (index == 3 && subIndex > 0)
    net::cmodbGetModbusString(flags, subIndex, S);
  else if (index == 3) {
    // The stop bits and the parity as the shared routine gives them.
    char delay[32];
    char stop[32];
    char parity[32];
    cmodbDelayText(flags, delay, sizeof delay);
    net::cmodbGetModbusString(flags, 1, stop);
    cmodbParityText(flags, parity, sizeof parity);
    std::snprintf(S, 256, "%s, %s, %s", delay, stop, parity);
  }
  return 0;
}

// ---- the popup ----

void cmodbSetConfigToPanel(DeviceConfig &r) {
  const int panel = popup(r);
  if (panel <= 0)
    return;
  const ModbusConfig &m = r.p.modbus;
  // A rate or code outside a ring's list (1200 baud, parity 3, stop bits 0) is offered as it
  // stands, named as the printout names it: the ring kept the item of the popup's last
  // showing, and an OK with nothing edited sent the device that rate or framing, after which
  // it no longer answered on the line.
  cmodbShowSettings(panel, m, {CMODB_DEVADDR, CMODB_BAUD, CMODB_PARITY, CMODB_DATA, CMODB_STOP, CMODB_RESPDELAY},
                    {2400, 4800, 9600, 19200, 38400, 57600, 115200});
}

void cmodbShowSettings(int panel, const ModbusConfig &m, const ModbusControls &c, std::initializer_list<int> bauds) {
  SetCtrlVal(panel, c.address, static_cast<unsigned short>(m.deviceAddr));
  drivercore::showStored(panel, c.baud, static_cast<unsigned>(m.baudRate), bauds, std::to_string(m.baudRate));
  char text[256] = "";
  cmodbParityText(m.serialFlags, text, sizeof text);
  drivercore::showStored(panel, c.parity, (m.serialFlags >> 6) & 3, {0, 1, 2}, text);
  SetCtrlVal(panel, c.data, 8);
  net::cmodbGetModbusString(m.serialFlags, 1, text);
  drivercore::showStored(panel, c.stop, (m.serialFlags >> 4) & 3, {1, 2}, text);
  // So is a delay code 8-15: shown as bits 0-2 it named another delay, which a save wrote.
  cmodbDelayText(m.serialFlags, text, sizeof text);
  drivercore::showStored(panel, c.delay, m.serialFlags & 0x0F, {0, 1, 2, 3, 4, 5, 6, 7}, text);
}

void cmodbGetConfigFromPanel(DeviceConfig &r) {
  const int panel = popup(r);
  if (panel <= 0)
    return;
  ModbusConfig &m = r.p.modbus;
  unsigned baud = m.baudRate;
  int parity = 0;
  int stop = 1;
  int delay = 0;
  GetCtrlVal(panel, CMODB_BAUD, &baud);
  GetCtrlVal(panel, CMODB_PARITY, &parity);
  GetCtrlVal(panel, CMODB_STOP, &stop);
  GetCtrlVal(panel, CMODB_RESPDELAY, &delay);
  m.baudRate = baud;
  // Stop bits, parity and delay as the popup shows the record's word: the word stays whole,
  // bits 8-15 included, so a save with nothing edited writes it back as the device holds it.
  if (stop == ((m.serialFlags >> 4) & 3) && parity == ((m.serialFlags >> 6) & 3) && delay == (m.serialFlags & 0x0F))
    return;
  // One of them changed: the delay code is the whole word, bits 8-15 become 0.
  const unsigned flags = (static_cast<unsigned>(delay) & ~0xF0u) | ((static_cast<unsigned>(stop) & 3u) << 4) |
                         ((static_cast<unsigned>(parity) & 3u) << 6);
  m.serialFlags = static_cast<std::uint16_t>(flags);
}

int cmodbWriteParsToDevice(DeviceConfig &r) {
  const ModbusConfig previous = r.p.modbus;
  cmodbGetConfigFromPanel(r);
  std::uint8_t image[sizeof(ModbusConfig)];
  cmodbSetParsToBuffer(r, image);
  // The address register is never written here.
  const int result = configWriteData(utilsGetDevAddr(r), kModbusRegister + 1, kModbusRegisters - 1, image + 2);
  if (result < 0) {
    // The device keeps its settings, so the record does too.
    r.p.modbus = previous;
    return result;
  }
  cdevinfoSetSerialSettings(r);
  return result;
}

int cmodbHelp(int event, int eventData1, int eventData2, int control) {
  const int ids[] = {CMODB_STRMODB, CMODB_STRDEVADDR, CMODB_STRBAUD, CMODB_STRPARITY, CMODB_STRDATA, CMODB_STRSTOP,
                     CMODB_DEVADDR, CMODB_BAUD,       CMODB_PARITY,  CMODB_DATA,      CMODB_STOP,    CMODB_RESPDELAY};
  return access_control::helpOnControls(event, eventData1, eventData2, control, {ids, std::size(ids)}, kModbusHelp);
}

void cmodbUpdateLanguage(DeviceConfig &r) {
  const int panel = popup(r);
  if (panel <= 0)
    return;
  char text[fw::kLanguageTextSize];
  SetPanelAttribute(panel, ATTR_TITLE, "");
  if (fw::cviGetLanguageString(32, text, sizeof text, -1, 0))
    fw::cviSetDotNetPanelTitle(cdevinfoGetDeviceID(r), utilsGetDevAddr(r), panel, r.p.texts.description, text);
  const struct {
    int control;
    int word;
  } captions[] = {{CMODB_STRMODB, 143},   {CMODB_STRDEVADDR, 146}, {CMODB_STRBAUD, 156},
                  {CMODB_STRPARITY, 159}, {CMODB_STRDATA, 158},    {CMODB_STRSTOP, 160}};
  for (const auto &c : captions)
    if (fw::cviGetLanguageString(c.word, text, sizeof text, -1, 0))
      SetCtrlVal(panel, c.control, text);
  const struct {
    int control;
    int word;
  } buttons[] = {{CMODB_SAVE, 652}, {CMODB_OK, 15}}; // "speichern": word 21 reads "Übernehmen"
  for (const auto &b : buttons)
    if (fw::cviGetLanguageString(b.word, text, sizeof text, -1, 0))
      SetCtrlAttribute(panel, b.control, ATTR_LABEL_TEXT, text);
}

int cmodbDisplayPanel(DeviceConfig &r) {
  const int address = utilsGetDevAddr(r);
  const int read = cmodbReadParsFromDevice(r);
  if (read < 0) {
    fw::cviErrorMessage(QXM_ACTION_OPEN_PAGE, devGeraeteID, address, read);
    return read;
  }
  if (popup(r) <= 0) {
    const int built = BuildCMODB(fw::DllParentPanel);
    r.panel(SLOT_CMODB) = built; // a failed build is tried again at the next display
    if (built <= 0)
      return built < 0 ? built : QXM_ERR_BAD_PARAMETER;
  }
  const int panel = popup(r);
  SetPanelAttribute(panel, ATTR_CALLBACK_DATA, static_cast<void *>(&r));
  cmodbUpdateLanguage(r);
  fw::cviPreparePanelForDotNet(devGeraeteID, address, kModbusPanelKind, panel, 0);
  DisplayPanel(panel);
  cmodbSetConfigToPanel(r);
  return read;
}

void cmodbClose(DeviceConfig &r, int closeParent) {
  const int panel = popup(r);
  if (panel <= 0)
    return;
  if (closeParent)
    fw::cviCloseMdiParentWindow(devGeraeteID, panel);
  DiscardPanel(panel);
  r.panel(SLOT_CMODB) = -1;
}

int cmodbSaveFromPanel(DeviceConfig &r) {
  const int address = utilsGetDevAddr(r);
  const drivercore::RecordHandle h = sornTable().handle(&r);
  const int confirmed = fw::ConfirmLanguageID(fw::DllParentPanel, 162);
  // The question ran the host's events: the record is looked up again.
  if (sornTable().resolve(h) != &r)
    return QXM_ERR_BAD_PARAMETER;
  int result = 1;
  if (confirmed) {
    result = cmodbWriteParsToDevice(r);
    if (result < 0)
      fw::cviErrorMessage(QXM_ACTION_WRITE, r.deviceId, address, result);
    else
      cdevinfoSetConfigToPanel(r);
  }
  cmodbClose(r, 1);
  return result;
}

} // namespace qxm::sorn
