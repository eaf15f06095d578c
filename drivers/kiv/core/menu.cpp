// The Kiv device menu: its table, the build into the host's menu, its texts, the popup over
// the device tree and the item callbacks. Every item acts on the record whose menu was opened
// (the popup's device, else the selected one) and reports with the record's full address.
#include "qxm/kiv/core/config.h"
#include "qxm/kiv/core/device.h"
#include "qxm/kiv/core/notebook.h"
#include "qxm/kiv/core/record.h"
#include "qxm/kiv/visu/visu.h"

#include <qxm/core/words.h>
#include <qxm/drivercore/busy_cursor.h>
#include <qxm/device/device_menu.h>
#include <qxm/framework/dialog.h>
#include <qxm/framework/exports.h>
#include <qxm/framework/menu_wording.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/wrap.h>
#include <qxm/menus/menu_items.h>
#include <qxm/menus/menu_table.h>
#include <qxm/ui/constants.h>
#include <qxm/ui/ui.h>

#include <cstdio>
#include <string>

namespace qxm::kiv {

namespace fw = qxm::framework;
namespace om = qxm::menus;

int KIV_DEV_ITEM = -1, KIV_DEV_SEPARATOR = -1, KIV_DEV = -1;
int D_PAR = -1, D_PARSUB = -1, D_PAR_ED = -1, D_PAR_RD = -1, D_PAR_WR = -1;
int D_VIS = -1, D_VISSUB = -1, D_VIS_MEAS = -1, D_VIS_MEAN = -1, D_VIS_MINMAX = -1, D_VIS_HARM = -1, D_VIS_HARMMAX = -1,
    D_VIS_METERS = -1, D_VIS_ANALOG = -1, D_VIS_DIGITAL = -1, D_VIS_LOGIC = -1, D_VIS_FLOAT = -1;
int D_DEV_LOG = -1, D_LOGSUB = -1;
int D_LOG_START = -1, D_LOG_STARTSUB = -1, D_LOG_1A = -1, D_LOG_2A = -1, D_LOG_3A = -1, D_LOG_4A = -1, D_LOG_SEPA = -1,
    D_LOG_AA = -1;
int D_LOG_STOP = -1, D_LOG_STOPSUB = -1, D_LOG_1E = -1, D_LOG_2E = -1, D_LOG_3E = -1, D_LOG_4E = -1, D_LOG_SEPE = -1,
    D_LOG_AE = -1;
int D_LOG_RESET = -1, D_LOG_RESETSUB = -1, D_LOG_1R = -1, D_LOG_2R = -1, D_LOG_3R = -1, D_LOG_4R = -1, D_LOG_SEPR = -1,
    D_LOG_AR = -1;
int D_SIM = -1, D_SIMSUB = -1, D_SIM_ANALOG = -1, D_SIM_DIGITAL = -1, D_SIM_LOGIC = -1;
int D_SET = -1, D_SETSUB = -1, D_SET_ADR = -1, D_SET_RTC = -1, D_SET_MOD = -1;
int D_USR = -1, D_USRSUB = -1, D_USR_ED = -1, D_USR_UR = -1;

namespace {

using om::MenuRow;

std::string gTitle;

using drivercore::BusyCursor;

void report(int action, const DeviceConfig *r, int result) {
  fw::cviErrorMessage(action, devGeraeteID, r->fullAddr, result);
}

void m_EditConfig(int, int, void *, int) {
  DeviceConfig *r = kivGetMenuSelectedConfig();
  if (!r)
    return;
  const RecordHandle h = kivHandleOf(r);
  const int confirmed = fw::ConfirmLanguageID(fw::DllParentPanel, LW(279));
  r = kivResolve(h); // the question ran an event loop
  if (!r)
    return;
  if (confirmed) {
    int result;
    {
      BusyCursor busy;
      result = configReadParsFromDevice(r);
    }
    report(2, r, result);
    if (!(r = kivResolve(h))) // the report may have shown a message
      return;
  }
  configDisplayPanel(r);
}

void m_devRead(int, int, void *, int) {
  DeviceConfig *r = kivGetMenuSelectedConfig();
  if (!r)
    return;
  const RecordHandle h = kivHandleOf(r);
  int result;
  {
    BusyCursor busy;
    result = configReadParsFromDevice(r);
  }
  report(2, r, result);
  if (result >= 0 && (r = kivResolve(h))) // the report may have shown a message
    configDisplayPanel(r);
}

void m_devWrite(int, int, void *, int) {
  DeviceConfig *r = kivGetMenuSelectedConfig();
  if (!r)
    return;
  const int address = r->fullAddr; // the write asks first: only the address is used after it
  int result;
  {
    BusyCursor busy;
    result = kivSetParsData(address);
  }
  fw::cviErrorMessage(1, devGeraeteID, address, result);
}

template <int Page> void m_Visu(int, int, void *, int) {
  if (DeviceConfig *r = kivGetMenuSelectedConfig())
    visuDisplayPanel(r, Page);
}

// The logger command of an item: three bits per memory partition (start, stop, reset).
struct LoggerMask {
  const int *item;
  int mask;
};
const LoggerMask kLoggerMasks[] = {
    {&D_LOG_1A, 0x001}, {&D_LOG_2A, 0x008}, {&D_LOG_3A, 0x040}, {&D_LOG_4A, 0x200}, {&D_LOG_AA, 0x249},
    {&D_LOG_1E, 0x002}, {&D_LOG_2E, 0x010}, {&D_LOG_3E, 0x080}, {&D_LOG_4E, 0x400}, {&D_LOG_AE, 0x492},
    {&D_LOG_1R, 0x004}, {&D_LOG_2R, 0x020}, {&D_LOG_3R, 0x100}, {&D_LOG_4R, 0x800}, {&D_LOG_AR, 0x924},
};

int loggerMask(int item) {
  for (const LoggerMask &m : kLoggerMasks)
    if (*m.item == item && item > 0)
      return m.mask;
  return 0;
}

void m_Logger(int, int item, void *, int) {
  DeviceConfig *r = kivGetMenuSelectedConfig();
  if (!r)
    return;
  const int mask = loggerMask(item);
  const RecordHandle h = kivHandleOf(r);
  const int address = r->fullAddr;
  const int result = cloggerStartStopReset(r, mask);
  fw::cviErrorMessage(1, devGeraeteID, address, result);
  if ((r = kivResolve(h)) != nullptr) // a login popup may have run
    cloggerSetConfigToPanel(r);
}

// The popup of a settings item, for the device the menu was opened on.
void showForSelected(void (*show)(DeviceConfig *)) {
  if (DeviceConfig *r = kivGetMenuSelectedConfig())
    show(r);
}
void showDevAddr(DeviceConfig *r) { fw::deviceaddrDisplayPanel(r->fullAddr, devGeraeteID, 0, 0); }

void m_ConfigRtc(int, int, void *, int) { showForSelected(cclockDisplayPanel); }
void m_Modbus(int, int, void *, int) { showForSelected(cmodbDisplayPanel); }
void m_DevAddr(int, int, void *, int) { showForSelected(showDevAddr); }
void m_EditPassw(int, int, void *, int) { showForSelected(csecureDisplayEditPwPanel); }
void m_UserRight(int, int, void *, int) { showForSelected(csecureDisplayUserPanel); }

#define QXM_LOGGER_ROWS(K)                                                                \
  {3, "1", "1" #K, &m_Logger, &D_LOG_1##K}, {3, "2", "2" #K, &m_Logger, &D_LOG_2##K},     \
      {3, "3", "3" #K, &m_Logger, &D_LOG_3##K}, {3, "4", "4" #K, &m_Logger, &D_LOG_4##K}, \
      {3, "", nullptr, nullptr, &D_LOG_SEP##K}, {                                         \
    3, "A", "A" #K, &m_Logger, &D_LOG_A##K                                                \
  }

// The device menu under KIV_DEV; a row with text "" is a separator.
const MenuRow kRows[] = {
    {1, "Parameter", "PAR", nullptr, &D_PAR, &D_PARSUB},
    {2, "Editieren", "ED", &m_EditConfig, &D_PAR_ED},
    {2, "Lesen", "RD", &m_devRead, &D_PAR_RD},
    {2, "Schreiben", "WR", &m_devWrite, &D_PAR_WR},
    {1, "Visualisierung", "VIS", nullptr, &D_VIS, &D_VISSUB},
    {2, "Momentanwerte", "MEAS", &m_Visu<1>, &D_VIS_MEAS},
    {2, "Momentanwerte", "MEAN", &m_Visu<6>, &D_VIS_MEAN},
    {2, "Momentanwerte Min,Max", "MINMAX", &m_Visu<2>, &D_VIS_MINMAX},
    {2, "Oberschwingungen", "HARM", &m_Visu<3>, &D_VIS_HARM},
    {2, "Oberschwingungen Max", "HARMMAX", &m_Visu<4>, &D_VIS_HARMMAX},
    {2, "Z\xE4hler", "METERS", &m_Visu<5>, &D_VIS_METERS},
    {2, "Analog Module", "ANALOG", &m_Visu<7>, &D_VIS_ANALOG},
    {2, "Digital Module", "DIGITAL", &m_Visu<8>, &D_VIS_DIGITAL},
    {2, "Logikfunktion", "LOGIC", &m_Visu<9>, &D_VIS_LOGIC},
    {2, "ModbusImg", "FLOAT", &m_Visu<12>, &D_VIS_FLOAT},
    {1, "Logger", "LOG", nullptr, &D_DEV_LOG, &D_LOGSUB},
    {2, "Start", "START", nullptr, &D_LOG_START, &D_LOG_STARTSUB},
    QXM_LOGGER_ROWS(A),
    {2, "Stop", "START", nullptr, &D_LOG_STOP, &D_LOG_STOPSUB},
    QXM_LOGGER_ROWS(E),
    {2, "Reset", "START", nullptr, &D_LOG_RESET, &D_LOG_RESETSUB},
    QXM_LOGGER_ROWS(R),
    {1, "Simulation", "SIM", nullptr, &D_SIM, &D_SIMSUB},
    {2, "Analog Module", "ANALOG", &m_Visu<7>, &D_SIM_ANALOG},
    {2, "Digital Module", "DIGITAL", &m_Visu<8>, &D_SIM_DIGITAL},
    {2, "Digital Module", "LOGIC", &m_Visu<9>, &D_SIM_LOGIC},
    {1, "Einstellungen", "SET", nullptr, &D_SET, &D_SETSUB},
    {2, "Ger\xE4teadresse", "ADR", &m_DevAddr, &D_SET_ADR},
    {2, "Echtzeituhr", "RTC", &m_ConfigRtc, &D_SET_RTC},
    {2, "Modbus", "MOD", &m_Modbus, &D_SET_MOD},
    {1, "Zugriff", "USR", nullptr, &D_USR, &D_USRSUB},
    {2, "Passwort \xE4ndern", "ED", &m_EditPassw, &D_USR_ED},
    {2, "Rechte", "UR", &m_UserRight, &D_USR_UR},
};
#undef QXM_LOGGER_ROWS

// The words of the items whose created text no word of another meaning may replace: the
// menu's own "Parameter", "Oberschwingungen", "Zugriff", "Passwort ändern" and "Rechte" (words
// 68, 675, 588, 624 and 759 name the configuration, the network analysis, the password
// protection, entering a new password and the user rights on other pages). The Modbus image
// item reads as the window it opens is titled, the free measured quantities (word 837).
constexpr int kWordParameters = LW(232);
constexpr int kWordHarmonics = LW(1560);
constexpr int kWordModbusImage = LW(837);
constexpr int kWordAccess = LW(1562);
constexpr int kWordChangePassword = LW(1563);
constexpr int kWordRights = LW(625);

// Items texted with one word each (only while the host's main panel is known).
struct WordRow {
  const int *item;
  int word;
};
const WordRow kWords[] = {
    {&D_PAR, kWordParameters}, {&D_PAR_ED, LW(41)},    {&D_PAR_RD, LW(832)},   {&D_PAR_WR, LW(831)},
    {&D_VIS, LW(52)},          {&D_VIS_MEAS, LW(609)}, {&D_VIS_MEAN, LW(358)}, {&D_VIS_HARM, kWordHarmonics},
    {&D_VIS_METERS, LW(362)},  {&D_DEV_LOG, LW(154)},  {&D_LOG_START, LW(80)}, {&D_LOG_STOP, LW(81)},
    {&D_LOG_RESET, LW(268)},   {&D_LOG_3A, LW(699)},   {&D_LOG_4A, LW(723)},   {&D_LOG_AA, LW(757)},
    {&D_LOG_3E, LW(699)},      {&D_LOG_4E, LW(723)},   {&D_LOG_AE, LW(757)},   {&D_LOG_3R, LW(699)},
    {&D_LOG_4R, LW(723)},      {&D_LOG_AR, LW(757)},   {&D_SIM, LW(53)},       {&D_SET, LW(32)},
    {&D_SET_ADR, LW(146)},     {&D_SET_RTC, LW(621)},  {&D_USR, kWordAccess},  {&D_USR_ED, kWordChangePassword},
    {&D_USR_UR, kWordRights},
};

// Composed texts: a format filled with one or two words.
struct ComposedRow {
  const int *item;
  const char *format;
  int word1;
  int word2 = 0;
};
const ComposedRow kComposed[] = {
    {&D_VIS_MINMAX, "%s, Min / Max", LW(609)},
    {&D_VIS_HARMMAX, "%s, Max", kWordHarmonics},
    {&D_VIS_ANALOG, "%s, %s", LW(580), LW(581)},
    {&D_SIM_ANALOG, "%s, %s", LW(580), LW(581)},
    {&D_VIS_DIGITAL, "%s, %s", LW(584), LW(585)},
    {&D_SIM_DIGITAL, "%s, %s", LW(584), LW(585)},
    {&D_VIS_LOGIC, "%s", LW(514)},
    {&D_SIM_LOGIC, "%s", LW(514)},
    {&D_VIS_FLOAT, "%s", kWordModbusImage},
    {&D_LOG_1A, "%s t1", LW(358)},
    {&D_LOG_2A, "%s t2", LW(358)},
    {&D_LOG_1E, "%s t1", LW(358)},
    {&D_LOG_2E, "%s t2", LW(358)},
    {&D_LOG_1R, "%s t1", LW(358)},
    {&D_LOG_2R, "%s t2", LW(358)},
};
constexpr std::size_t kMenuTextChars = 111;

// Whether the host's main panel exists decides which items get words too.
fw::MenuWording gWorded;

const device::DeviceMenu kMenu{"KIV", &KIV_DEV_ITEM, &KIV_DEV_SEPARATOR, &KIV_DEV, kRows};

void forgetIds() {
  device::forgetDeviceMenu(kMenu);
  gWorded.forget();
}

} // namespace

int menuInit(int menuId) {
  gWorded.forget();
  if (menuId < 0 || fw::mainMenuBar <= 0)
    return 0;
  const int rc = device::buildDeviceMenu(fw::mainMenuBar, menuId, kMenu);
  if (rc < 0) {
    // A menu bar or menu id of the host that names nothing: nothing was made, and the driver
    // still loads (without its menu) rather than failing on the host's word.
    if (KIV_DEV_ITEM <= 0 && (rc == UIEInvalidMenuItem || rc == UIEInvalidMenuBar)) {
      forgetIds();
      KIV_DEV_ITEM = -1;
      return 0;
    }
    return rc;
  }
  menuUpdateLanguage();
  return 0;
}

void menuClose() {
  gTitle.clear();
  if (fw::mainMenuBar > 0 && KIV_DEV_ITEM > 0)
    om::cdevmenuClose(fw::mainMenuBar, KIV_DEV_ITEM, KIV_DEV_SEPARATOR);
  forgetIds();
}

void menuUpdateLanguage() {
  if (!device::menuBuilt(kMenu))
    return;
  const int mainPanel = fw::mainPanel > 0 ? 1 : 0;
  if (!gWorded.due(mainPanel))
    return;
  gWorded.done(mainPanel);
  fw::cviSetMenuCharacterSet(fw::mainMenuBar);
  if (fw::mainPanel > 0)
    for (const WordRow &w : kWords) {
      char text[fw::kLanguageTextSize];
      if (!fw::cviGetLanguageString(w.word, text, -1, 0))
        break; // the items after a missing word keep their texts
      om::cdevmenuSetMenuItemLangId(fw::mainMenuBar, *w.item, w.word);
    }
  char probe[fw::kLanguageTextSize];
  if (!fw::cviGetLanguageString(LW(609), probe, -1, 0))
    return;
  for (const ComposedRow &c : kComposed) {
    char a[fw::kLanguageTextSize] = "", b[fw::kLanguageTextSize] = "";
    fw::cviGetLanguageString(c.word1, a, -1, 0);
    if (c.word2)
      fw::cviGetLanguageString(c.word2, b, -1, 0);
    char text[2 * fw::kLanguageTextSize + 16];
    std::snprintf(text, sizeof text, c.format, a, b);
    text[kMenuTextChars] = '\0';
    SetMenuBarAttribute(fw::mainMenuBar, *c.item, ATTR_ITEM_NAME, text);
  }
}

void menuSetTitle(const char *title) {
  gTitle = title ? title : "";
  om::cdevmenuSetDeviceName(fw::mainMenuBar, KIV_DEV_ITEM, gTitle.c_str());
}

const char *menuTitle() { return gTitle.c_str(); }

int menuLoggerMask(int item) { return loggerMask(item); }

void menuSetLoggerDimmed(int dimmed) {
  if (fw::mainMenuBar > 0 && D_DEV_LOG > 0)
    SetMenuBarAttribute(fw::mainMenuBar, D_DEV_LOG, ATTR_DIMMED, dimmed ? 1 : 0);
}

int devPopupMenu(int panel, int top, int left) {
  if (!device::menuBuilt(kMenu))
    return 0;
  KivRecordTable &t = kivTable();
  DeviceConfig *popup = t.menuRecord();
  DeviceConfig *r = kivGetMenuSelectedConfig();
  t.setMenuRecord(popup ? popup : r); // for the item the popup runs
  if (r) {
    SetMenuBarAttribute(fw::mainMenuBar, D_VIS_FLOAT, ATTR_DIMMED, cdevinfoHasModbusImage(r) ? 0 : 1);
    menuSetLoggerDimmed(cdevinfoHasLogger(r) ? 0 : 1); // the menu's device, not the last one shown
  }
  return RunPopupMenu(fw::mainMenuBar, KIV_DEV, panel, top, left, 0, 0, 0, 0);
}

} // namespace qxm::kiv
