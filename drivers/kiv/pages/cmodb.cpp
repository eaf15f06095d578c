// The serial Modbus popup CMODB of a Kiv device: baud rate, parity and stop bits (registers
// 2017-2019) read on every opening and written by "speichern", after which the host's serial
// interface follows the device. A value the rings do not list (a baud rate of 300, say) is
// shown as an item of its own and written back as it is until the user picks another.
#include "qxm/kiv/core/config.h"
#include "qxm/kiv/core/device.h"
#include "qxm/kiv/core/record.h"
#include "qxm/kiv/pages/ring_extra.h"
#include "qxm/kiv/panels/comm.h"

#include <qxm/abi/errors.h>
#include <qxm/framework/exports.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/wrap.h>
#include <qxm/ui/ui.h>

#include <cstring>
#include <iterator>

namespace qxm::kiv {

namespace fw = qxm::framework;

namespace {
constexpr int kSerialRegister = 2017, kSerialRegisters = 3;
constexpr int kModbusPageCode = 0x0202;
constexpr unsigned kFraming = 0x00F0; // stop bits 4-5, parity 6-7

int &panelOf(DeviceConfig *r) { return r->notebook.slot[CMODB]; }
} // namespace

void cmodbSetParsToBuffer(const DeviceConfig *record, KivModbusSettings *image) {
  if (!record || !image)
    return;
  std::memcpy(image->words, &record->p.serial.baudRate, 4);
  image->words[2] = record->p.serial.serialFlags;
}

void cmodbGetParsFromBuffer(DeviceConfig *record, const KivModbusSettings *image) {
  if (!record || !image)
    return;
  std::memcpy(&record->p.serial.baudRate, image->words, 4);
  record->p.serial.serialFlags = image->words[2];
}

int cmodbSetConfigToPanel(DeviceConfig *record) {
  const int panel = record ? panelOf(record) : -1;
  if (panel <= 0)
    return 0;
  const KivSerialSettings &s = record->p.serial;
  SetCtrlVal(panel, CMODB_DEVADDR, static_cast<unsigned short>(record->p.devAddr & 0xFF));
  kivRingSelect(panel, CMODB_BAUD, static_cast<int>(s.baudRate));
  kivRingSelect(panel, CMODB_PARITY, (s.serialFlags >> 6) & 3, kUnlistedFraming);
  SetCtrlVal(panel, CMODB_DATA, 8);
  kivRingSelect(panel, CMODB_STOP, (s.serialFlags >> 4) & 3, kUnlistedFraming);
  return 0;
}

void cmodbGetConfigFromPanel(DeviceConfig *record) {
  const int panel = panelOf(record);
  if (panel <= 0)
    return;
  KivSerialSettings &s = record->p.serial;
  unsigned baud = s.baudRate;
  GetCtrlVal(panel, CMODB_BAUD, &baud);
  s.baudRate = baud;
  int parity = 0, stop = 1;
  GetCtrlVal(panel, CMODB_PARITY, &parity);
  GetCtrlVal(panel, CMODB_STOP, &stop);
  s.serialFlags = static_cast<std::uint16_t>((s.serialFlags & ~kFraming) | ((stop & 3) << 4) | ((parity & 3) << 6));
}

int cmodbReadParsFromDevice(DeviceConfig *record) {
  KivModbusSettings image;
  const int r = kivRead(record, kSerialRegister, kSerialRegisters, image.words);
  if (r < 0)
    return r;
  cmodbGetParsFromBuffer(record, &image);
  cmodbSetConfigToPanel(record);
  return r;
}

int cmodbWriteParsToDevice(DeviceConfig *record) {
  const KivSerialSettings previous = record->p.serial;
  cmodbGetConfigFromPanel(record);
  KivModbusSettings image;
  cmodbSetParsToBuffer(record, &image);
  const RecordHandle h = kivHandleOf(record);
  const int r = kivWrite(record, kSerialRegister, kSerialRegisters, image.words);
  if (r < 0) {
    // The device keeps the settings it has, and so does the record (the device page, the
    // printout); the host keeps talking with them.
    if ((record = kivResolve(h)))
      record->p.serial = previous;
    return r;
  }
  if ((record = kivResolve(h)))
    cdevinfoSetSerialSettings(record);
  return r;
}

void cmodbUpdateLanguage(DeviceConfig *record) {
  const int panel = panelOf(record);
  if (panel <= 0)
    return;
  char page[fw::kLanguageTextSize] = "";
  fw::cviGetLanguageString(32, page, -1, 0);
  fw::cviSetDotNetPanelTitle(devGeraeteID, record->fullAddr, panel, KivDescriptionText(record->p.description).c_str(),
                             page);
  using core::kLangLabel;
  using core::kLangValue;
  static const fw::LanguageEntry table[] = {
      {kLangValue, 143, &CMODB_STRMODB, -1, 0}, {kLangValue, 146, &CMODB_STRDEVADDR, -1, 0},
      {kLangValue, 156, &CMODB_STRBAUD, -1, 0}, {kLangValue, 159, &CMODB_STRPARITY, -1, 0},
      {kLangValue, 158, &CMODB_STRDATA, -1, 0}, {kLangValue, 160, &CMODB_STRSTOP, -1, 0},
      {kLangLabel, 652, &CMODB_SAVE, -1, 0},    {kLangLabel, 15, &CMODB_OK, -1, 0}};
  fw::languageUpdatePanel(panel, table, static_cast<int>(std::size(table)));
}

void cmodbDisplayPanel(DeviceConfig *record) {
  const RecordHandle h = kivHandleOf(record);
  const int address = record->fullAddr;
  const int r = cmodbReadParsFromDevice(record);
  if (!(record = kivResolve(h)))
    return;
  if (r < 0) {
    fw::cviErrorMessage(QXM_ACTION_OPEN_PAGE, devGeraeteID, address, r);
    return; // a closed popup stays closed, an open one keeps what it shows
  }
  int &panel = panelOf(record);
  if (panel <= 0) {
    const int built = BuildCMODB(fw::DllParentPanel > 0 ? fw::DllParentPanel : 0);
    panel = built > 0 ? built : (built < 0 ? built : -1);
    if (built <= 0)
      return;
  }
  SetPanelAttribute(panel, ATTR_CALLBACK_DATA, static_cast<void *>(record));
  cmodbUpdateLanguage(record);
  fw::cviPreparePanelForDotNet(devGeraeteID, record->fullAddr, kModbusPageCode, panel, 0);
  DisplayPanel(panel);
  cmodbSetConfigToPanel(record);
}

void cmodbClose(DeviceConfig *record, int closeWindow) {
  int &panel = panelOf(record);
  if (panel <= 0)
    return;
  if (closeWindow)
    fw::cviCloseMdiParentWindow(devGeraeteID, panel);
  DiscardPanel(panel);
  panel = -1;
}

} // namespace qxm::kiv
