// The Modbus popup CMODB: the device's serial settings word shown, edited and written.
#include "qxm/pavi/core/paramtext.h"
#include "qxm/pavi/core/modbus.h"

#include "qxm/pavi/core/config.h"
#include "qxm/pavi/core/device.h"
#include "qxm/pavi/core/devinfo.h"
#include "qxm/pavi/core/page_util.h"
#include "qxm/pavi/panels/panels.h"

#include <qxm/abi/device.h>
#include <qxm/drivercore/ring.h>
#include <qxm/drivercore/stored_item.h>
#include <qxm/framework/exports.h>
#include <qxm/family_pages/help_topics.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/wrap.h>
#include <qxm/ui/attributes.h>
#include <qxm/ui/ui.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace qxm::pavi {

namespace fw = qxm::framework;

namespace {} // namespace

void cmodbShowSettings(const DeviceConfig *r, int p, const SerialControls &c, std::span<const std::uint32_t> rates) {
  SetCtrlVal(p, c.address, static_cast<int>(r->pars.modbusAddr));
  drivercore::showStored(p, c.baud, cmodbGetBaudrate(r), rates, std::to_string(cmodbGetBaudrate(r)));
  char parity[kParamTextSize] = {};
  GetModbusString(r->pars.modbusWord, 1, parity);
  drivercore::showStored(p, c.parity, cmodbGetParity(r), {0, 2, 3}, parity);
  page::selectValue(p, c.data, 8);
  page::selectValue(p, c.stop, cmodbGetStopBits(r));
}

void cmodbSetConfigToPanel(DeviceConfig *r) {
  const int p = r->win.CMODB;
  if (p < 0)
    return;
  // The popup does not offer 128000 baud; a take gives an unlisted item back until the user
  // picks another.
  cmodbShowSettings(r, p, {CMODB_DEVADDR, CMODB_BAUD, CMODB_PARITY, CMODB_DATA, CMODB_STOP},
                    std::span(BaudRates).first(7));
  SetCtrlVal(p, CMODB_DELAY, static_cast<int>(r->pars.modbusWord >> 8));
}

void cmodbGetConfigFromPanel(DeviceConfig *r, int control) {
  const int p = r->win.CMODB;
  if (p < 0)
    return;
  unsigned baud = 0;
  int parity = 0, stop = 1, delay = 0;
  GetCtrlVal(p, CMODB_BAUD, &baud);
  GetCtrlVal(p, CMODB_PARITY, &parity);
  GetCtrlVal(p, CMODB_STOP, &stop);
  GetCtrlVal(p, CMODB_DELAY, &delay);
  // Nothing changed on the popup: the word stays as the device holds it, bits 6-7 and a
  // response delay below the rate's minimum included (a save with nothing edited sends it back
  // unchanged).
  if (baud == cmodbGetBaudrate(r) && parity == cmodbGetParity(r) && stop == cmodbGetStopBits(r) &&
      delay == (r->pars.modbusWord >> 8))
    return;
  unsigned w = static_cast<unsigned>(cmodbGetBaudRateIndex(baud));
  w |= static_cast<unsigned>((parity & 3) << 3);
  if (stop == 2)
    w |= 0x20u;
  w |= static_cast<unsigned>(delay & 0xFF) << 8;
  r->pars.modbusWord = static_cast<std::uint16_t>(w);
  cmodbCheckLimits(r);
}

int cmodbReadParsFromDevice(DeviceConfig *r) {
  std::uint8_t b[4] = {};
  const int res = configReadData(r->DeviceID, utilsGetDevAddr(r), kRegBlock + 1, 2, b);
  if (res >= 0)
    cmodbGetParsFromBuffer(r, b);
  return res;
}

int cmodbWriteParsToDevice(DeviceConfig *r) {
  std::uint8_t b[2];
  std::memcpy(b, &r->pars.modbusWord, 2);
  const int res = configWriteData(r->DeviceID, utilsGetDevAddr(r), kRegBlock + 2, 1, b);
  if (res < 0) {
    // The device keeps the settings it had, so the record does too: the device page and a
    // saved file must not state a rate or parity the device is not using.
    if (r->modbusWordInDevice >= 0)
      r->pars.modbusWord = static_cast<std::uint16_t>(r->modbusWordInDevice);
    return res;
  }
  r->modbusWordInDevice = r->pars.modbusWord;
  cdevinfoSetApplicationSerialSettings(r);
  cdevinfoSetSerialSettings(r);
  return res;
}

void cmodbUpdateLanguage(DeviceConfig *r) {
  const int p = r->win.CMODB;
  if (p < 0)
    return;
  char word[fw::kLanguageTextSize] = {};
  // The title names the model and full address as every page of the device does: two devices
  // of one description are told apart.
  SetPanelAttribute(p, ATTR_TITLE, "");
  if (fw::cviGetLanguageString(32, word, -1, 1))
    fw::cviSetDotNetPanelTitle(r->DeviceID, utilsGetDevAddr(r), p, r->pars.description, word);
  const struct {
    int ctrl, word;
  } labels[] = {{CMODB_STRMODB, 143},   {CMODB_STRDEVADDR, 146}, {CMODB_STRBAUD, 156},
                {CMODB_STRPARITY, 159}, {CMODB_STRDATA, 158},    {CMODB_STRSTOP, 160}};
  for (const auto &l : labels)
    fw::cviSetLangIdCtrlValue(p, l.ctrl, l.word, -1, 1);
  fw::cviSetLangIdCtrlLabelText(p, CMODB_SAVE, 21, -1, 1);
  fw::cviSetLangIdCtrlLabelText(p, CMODB_OK, 15, -1, 1);
}

void cmodbDisplayPanel(DeviceConfig *r) {
  const int res = cmodbReadParsFromDevice(r);
  if (res < 0)
    reportResult(r, QXM_ACTION_OPEN_PAGE, res);
  // What the device holds as far as it is known: what a failed write leaves in the record.
  r->modbusWordInDevice = r->pars.modbusWord;
  if (r->win.CMODB < 0) {
    const int p = BuildCMODB(fw::DllParentPanel > 0 ? fw::DllParentPanel : 0);
    if (p < 0)
      return;
    r->win.CMODB = p;
    SetPanelAttribute(p, ATTR_CALLBACK_DATA, static_cast<void *>(r));
  }
  cmodbUpdateLanguage(r);
  fw::cviPreparePanelForDotNet(r->DeviceID, utilsGetDevAddr(r), kRegBlock, r->win.CMODB, 0);
  cmodbSetConfigToPanel(r);
  DisplayPanel(r->win.CMODB);
}

void cmodbClose(DeviceConfig *r, int) {
  if (r->win.CMODB > 0) {
    DiscardPanel(r->win.CMODB);
    // The popup takes its rings on every commit: closed without a save (or after a failed
    // one), the record keeps the word the device holds, which the device page, the printout
    // and a saved file state.
    if (r->modbusWordInDevice >= 0 && r->pars.modbusWord != r->modbusWordInDevice) {
      r->pars.modbusWord = static_cast<std::uint16_t>(r->modbusWordInDevice);
      cdevinfoSetSerialSettings(r);
    }
  }
  r->win.CMODB = -1;
}

int cmodbHelp(int event, int eventData1, int eventData2, int control) {
  static const family_pages::HelpTopic kHelp[] = {
      {1760, {&CMODB_SAVE, &CMODB_OK, &CMODB_DEVADDR, &CMODB_BAUD, &CMODB_PARITY, &CMODB_DATA, &CMODB_STOP}}};
  return family_pages::helpForControl(event, eventData1, eventData2, control, kHelp);
}

} // namespace qxm::pavi
