// The device menu PAVIS in the host's menu bar: built from its table, titled for the selected
// device, relabelled by language; its items act on the selected record.
#include "qxm/pavi/core/menu.h"

#include "qxm/pavi/core/device.h"
#include "qxm/pavi/core/config.h"
#include "qxm/pavi/core/modbus.h"
#include "qxm/pavi/pages/meas.h"
#include "qxm/pavi/pages/output.h"
#include "qxm/pavi/visu/visu.h"

#include <qxm/drivercore/busy_cursor.h>
#include <qxm/drivercore/modal.h>
#include <qxm/framework/dialog.h>
#include <qxm/framework/exports.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/wrap.h>
#include <qxm/menus/menu_table.h>
#include <qxm/ui/cursors.h>
#include <qxm/ui/ui.h>

#include <cstdio>
#include <cstring>
#include <string>

int PAVIS_DEV_ITEM = -1, PAVIS_DEV = -1, PAVIS_DEV_SEPARATOR = -1;
int PAVIS_DEV_PAR = -1, PAVIS_DEV_PAR_SUB = -1, PAVIS_DEV_PAR_ED = -1, PAVIS_DEV_PAR_RD = -1, PAVIS_DEV_PAR_WR = -1;
int PAVIS_DEV_VIS = -1, PAVIS_DEV_VIS_SUB = -1, PAVIS_DEV_VIS_ED = -1, PAVIS_DEV_VIS_ME = -1;
int PAVIS_DEV_SIMU = -1, PAVIS_DEV_SIMU_SUB = -1, PAVIS_DEV_SIMU_SHOW = -1;
int PAVIS_DEV_ACT = -1, PAVIS_DEV_ACT_SUB = -1, PAVIS_DEV_ACT_RL = -1, PAVIS_DEV_ACT_TRIM = -1;
int PAVIS_DEV_SET = -1, PAVIS_DEV_SET_SUB = -1, PAVIS_DEV_SET_MODB = -1, PAVIS_DEV_SET_ADDR = -1,
    PAVIS_DEV_SET_RESET = -1;

namespace qxm::pavi {

namespace fw = qxm::framework;

namespace {

int gMenuBar = -1, gHostMenu = -1;

// The read waits on the bus and its report is a message, which runs the event loop: the
// record as it is after both (null: removed meanwhile).
DeviceConfig *readAndReport(DeviceConfig *r) {
  const int id = r->DeviceID, addr = r->DeviceAddr;
  return drivercore::afterPopup(PavisInfos(), r, [&] {
    int result = 0;
    {
      drivercore::BusyCursor busy;
      result = configReadParsFromDevice(r);
    }
    fw::cviErrorMessage(QXM_ACTION_OPEN_PAGE, id, addr, result);
  });
}

void cmParEdit(int, int, void *, int) {
  DeviceConfig *r = PavisGetConfig();
  if (!r)
    return;
  int yes = 0;
  if (!(r = drivercore::afterPopup(PavisInfos(), r, [&] { yes = fw::ConfirmLanguageID(fw::DllParentPanel, 279); })))
    return;
  if (yes && !(r = readAndReport(r)))
    return;
  configDisplayPanel(r);
}

void cmParRead(int, int, void *, int) {
  if (DeviceConfig *r = PavisGetConfig(); r && (r = readAndReport(r)))
    configDisplayPanel(r);
}

void cmParWrite(int, int, void *, int) {
  DeviceConfig *r = PavisGetConfig();
  if (!r)
    return;
  int yes = 0;
  if (!(r = drivercore::afterPopup(PavisInfos(), r, [&] { yes = fw::ConfirmLanguageID(r->parentPanel, 278); })) || !yes)
    return;
  const int id = r->DeviceID, addr = r->DeviceAddr;
  int result = 0;
  {
    drivercore::BusyCursor busy;
    result = configWriteParsToDevice(r);
  }
  fw::cviErrorMessage(QXM_ACTION_WRITE, id, addr, result);
}

void cmVisu(int, int, void *, int) {
  if (DeviceConfig *r = PavisGetConfig())
    visuShowPage(r, 1);
}

void cmVisuMeter(int, int, void *, int) {
  if (DeviceConfig *r = PavisGetConfig())
    visuShowPage(r, 2);
}

void cmShowSimu(int, int, void *, int) {
  if (DeviceConfig *r = PavisGetConfig()) {
    fw::cviPreparePanelForDotNet(r->DeviceID, r->DeviceAddr, 1, simuPanelOf(r), 0);
    simuDisplayPanel(r);
  }
}

void cmTrimWire(int, int, void *, int) {
  if (DeviceConfig *r = PavisGetConfig())
    cwireDisplayPanel(r);
}
void cmTrimOut(int, int, void *, int) {
  if (DeviceConfig *r = PavisGetConfig())
    ctrimDisplayPanel(r);
}

void cmSetModbus(int, int, void *, int) {
  if (DeviceConfig *r = PavisGetConfig())
    cmodbDisplayPanel(r);
}

void cmSetDevAddr(int, int, void *, int) {
  if (DeviceConfig *r = PavisGetConfig())
    fw::deviceaddrDisplayPanel(r->DeviceAddr, r->DeviceID, 0, 0);
}

void cmDeliveryState(int, int, void *, int) {
  DeviceConfig *r = PavisGetConfig();
  if (!r)
    return;
  const int id = r->DeviceID, addr = r->DeviceAddr;
  fw::cviErrorMessage(QXM_ACTION_WRITE, id, addr, devSetDeliveryState(addr));
}

void UpdateMenuItem(int menuBar, int item, int word) {
  char text[fw::kLanguageTextSize] = {};
  if (item > 0 && fw::cviGetLanguageString(word, text, -1, 1))
    SetMenuBarAttribute(menuBar, item, ATTR_ITEM_NAME, text);
}

} // namespace

void GetSimulationstring(const DeviceConfig *record, char *text) {
  char a[fw::kLanguageTextSize] = {}, b[fw::kLanguageTextSize] = {};
  std::string label;
  if (record && record->DeviceID == kTypePavib) {
    fw::cviGetLanguageString(581, a, -1, 1);
    fw::cviGetLanguageString(392, b, -1, 1);
    label = std::string(a) + ", " + b;
  } else {
    fw::cviGetLanguageString(53, a, -1, 1);
    label = a;
  }
  // The caller's buffer holds 200 bytes.
  std::snprintf(text, 200, "%.199s", label.c_str());
}

int BuildPAVIS(int menuBar, int menu) {
  using menus::MenuRow;
  gMenuBar = menuBar;
  gHostMenu = menu;
  const MenuRow head[] = {{1, "Pavis", "DEV", nullptr, &PAVIS_DEV_ITEM, &PAVIS_DEV}};
  int r = menus::buildMenuTable(menuBar, menu, head);
  if (r < 0)
    return r;
  PAVIS_DEV_SEPARATOR = InsertSeparator(menuBar, menu, -1);
  if (PAVIS_DEV_SEPARATOR < 0)
    return PAVIS_DEV_SEPARATOR;
  const MenuRow rows[] = {
      {1, "Parameter", "PAR", nullptr, &PAVIS_DEV_PAR, &PAVIS_DEV_PAR_SUB},
      {2, "Editieren", "ED", &cmParEdit, &PAVIS_DEV_PAR_ED},
      {2, "Lesen", "RD", &cmParRead, &PAVIS_DEV_PAR_RD},
      {2, "Schreiben", "WR", &cmParWrite, &PAVIS_DEV_PAR_WR},
      {1, "Visualisierung", "VIS", nullptr, &PAVIS_DEV_VIS, &PAVIS_DEV_VIS_SUB},
      {2, "Anzeigen", "ED", &cmVisu, &PAVIS_DEV_VIS_ED},
      {2, "Z\xE4hler", "ME", &cmVisuMeter, &PAVIS_DEV_VIS_ME},
      {1, "Simulation", "SIMU", nullptr, &PAVIS_DEV_SIMU, &PAVIS_DEV_SIMU_SUB},
      {2, "anzeigen", "SHOW", &cmShowSimu, &PAVIS_DEV_SIMU_SHOW},
      {1, "Aktion", "ACT", nullptr, &PAVIS_DEV_ACT, &PAVIS_DEV_ACT_SUB},
      {2, "2-Leiter Abgleich", "RL", &cmTrimWire, &PAVIS_DEV_ACT_RL},
      {2, "Ausgangstrimmung", "TRIM", &cmTrimOut, &PAVIS_DEV_ACT_TRIM},
      {1, "Einstellungen", "SET", nullptr, &PAVIS_DEV_SET, &PAVIS_DEV_SET_SUB},
      {2, "MODBUS", "MODB", &cmSetModbus, &PAVIS_DEV_SET_MODB},
      {2, "Ger\xE4teadresse", "ADDR", &cmSetDevAddr, &PAVIS_DEV_SET_ADDR},
      {2, "Auslieferungszustand", "RESET", &cmDeliveryState, &PAVIS_DEV_SET_RESET},
  };
  r = menus::buildMenuTable(menuBar, PAVIS_DEV, rows);
  return r < 0 ? r : PAVIS_DEV;
}

void ClosePAVIS() {
  if (gMenuBar > 0) {
    if (PAVIS_DEV > 0)
      EmptyMenu(gMenuBar, PAVIS_DEV);
    if (PAVIS_DEV_ITEM > 0)
      DiscardMenuItem(gMenuBar, PAVIS_DEV_ITEM);
    if (PAVIS_DEV_SEPARATOR > 0)
      DiscardMenuItem(gMenuBar, PAVIS_DEV_SEPARATOR);
  }
  PAVIS_DEV_ITEM = PAVIS_DEV = PAVIS_DEV_SEPARATOR = -1;
  gMenuBar = gHostMenu = -1;
}

void TitlePAVIS(int Addr) {
  char word[fw::kLanguageTextSize] = {};
  if (!fw::cviGetLanguageString(231, word, -1, 1))
    return;
  // The model name the host's tree shows for the record's type code (Pavib, Paviq, ...).
  char model[16] = "PAVIS";
  if (const DeviceConfig *r = PavisGetConfig())
    fw::cviGetDeviceString(r->DeviceID, model);
  char title[fw::kLanguageTextSize + 48];
  std::snprintf(title, sizeof title, "%s %s %d", model, word, Addr & 0x7F);
  if (gMenuBar > 0 && PAVIS_DEV_ITEM > 0) {
    SetMenuBarAttribute(gMenuBar, PAVIS_DEV_ITEM, ATTR_ITEM_NAME, title);
    SetMenuBarAttribute(gMenuBar, PAVIS_DEV_ITEM, ATTR_DIMMED, 0);
  }
  UpdateSimuMenuItem();
}

void UpdateSimuMenuItem() {
  if (gMenuBar <= 0 || PAVIS_DEV_SIMU <= 0)
    return;
  char text[200];
  GetSimulationstring(PavisGetConfig(), text);
  if (text[0])
    SetMenuBarAttribute(gMenuBar, PAVIS_DEV_SIMU, ATTR_ITEM_NAME, text);
}

void UpdateMenuLanguage() {
  if (gMenuBar <= 0)
    return;
  const int items[][2] = {{PAVIS_DEV_PAR, 232},      {PAVIS_DEV_VIS, 52},        {PAVIS_DEV_ACT, 409},
                          {PAVIS_DEV_PAR_ED, 41},    {PAVIS_DEV_PAR_RD, 832},    {PAVIS_DEV_PAR_WR, 831},
                          {PAVIS_DEV_VIS_ED, 43},    {PAVIS_DEV_VIS_ME, 362},    {PAVIS_DEV_SIMU_SHOW, 43},
                          {PAVIS_DEV_ACT_RL, 274},   {PAVIS_DEV_ACT_TRIM, 1117}, {PAVIS_DEV_SET, 32},
                          {PAVIS_DEV_SET_ADDR, 146}, {PAVIS_DEV_SET_RESET, 838}};
  for (const auto &i : items)
    UpdateMenuItem(gMenuBar, i[0], i[1]);
  UpdateSimuMenuItem();
}

int pavisPopupMenu(int panel, int top, int left) {
  if (gMenuBar <= 0 || PAVIS_DEV <= 0)
    return 0;
  return RunPopupMenu(gMenuBar, PAVIS_DEV, panel, top, left, 0, 0, 0, 0);
}

} // namespace qxm::pavi
