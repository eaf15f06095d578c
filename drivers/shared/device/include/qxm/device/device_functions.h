#pragma once
// The device functions whose steps are the same in the Ostra, Sorn and Kiv drivers, written
// once and filled into a driver's back-end table (framework backend.h) from the family's own
// description of what differs: which panels a kind opens, which information records it answers,
// what its menu is called, how one of its records is set up, closed and removed.
//
// fillDeviceFunctions<Driver>(backend) fills the entries below, then the record forwards
// (drivercore::fillRecordBackends<Driver>, whose members Driver has as well). Driver has:
//   Record, table(), kDeviceId                 the record type, its table, the device type code
//   static int address(const Record &)         the full address the host names the record by
//   -- open and close (devInit, devClose, devNewDevice) --
//   static void loadSettings()                 what the family reads and builds as it opens
//   static int openMenus(int MenuId)           the unit menu and the device menu: 0 or an error
//   static void resetPanels(Record &)          (optional) forgets a record's panels as it opens
//   static void closeMenu()                    the device menu as the driver closes
//   static void closeRecord(Record &)          every record's pages as the driver closes
//   static void endSession()                   drops the records and the driver-wide data
//   static void newRecord(Record &, int DeviceID, int DeviceAddr, int DeviceVersion,
//                         char *deviceDescription)
//   -- removing a device (devRemoveDevice) --
//   static constexpr int kUnknownDevice        the answer for an address no record bears while
//                                              the table holds records
//   static void removing(Record &)             (optional) before its pages close
//   static void closePages(Record &)           its notebook; then
//   static void closeVisu(Record &)            its visualisation
//   static void removed(int DeviceAddr, Record &other)
//                                              (optional) each record left, after the removal
//   -- the device menu (devSetDeviceAddr, devPopupMenu) --
//   static const char *menuName()              the name before "device n" in the menu's title
//   static void setMenuTitle(const char *)
//   static int showMenu(int panel, int top, int left)
//   -- panels by kind and page (devDisplayAnyPanel, devHideAnyPanel, devEditDeviceAddress) --
//   static constexpr AnyPanel<Record> kAnyPanels[]
//                                              the family's panels; the address dialog (kind 2,
//                                              page 1) is the framework's and not listed
//   static int addressInterface(const Record &)
//                                              (optional) the interface the address dialog
//                                              shows; 0 without
//   static int dialogAddress(const Record &, int asked)
//                                              (optional) the address the dialog is opened for;
//                                              the record's own without
//   -- information answers (devGetDeviceInfo, devGetParamInfo, devSetInfo) --
//   static constexpr InfoRecords kInfo         the family's information records
//   static DeviceInfo *setInfo(int DeviceAddr, float Version)
//   static DeviceInfo *measuredInfo(int DeviceAddr, int page)
//   static ParInfo *setParams(int DeviceAddr, int *Anzahl, float Version)
//   static ParInfo *measuredParams(Record &, int page, int *Anzahl)
//   static ParInfo *traceParams()              (optional) the trace's kTraceValues parameters
//   static int checkSet(int ParSets, int Parameters, float Version)
//                                              a parameter file's set: 0 when it fits
//   static bool measuredFits(int page, int Parameters)
//                                              (optional) a measured-value file of the page
//                                              fits; without: its count is kInfo.measured's
//   static void announceSamples(Record &, int page, int ParSets)
//   -- the rest --
//   static void fillOwn(framework::DriverBackend &)
//                                              the entries only the family has (deviceBackend)
#include <qxm/abi/device.h>
#include <qxm/abi/errors.h>
#include <qxm/core/words.h>
#include <qxm/drivercore/backend_helpers.h>
#include <qxm/drivercore/record_table.h>
#include <qxm/framework/backend.h>
#include <qxm/framework/dialog.h>
#include <qxm/framework/unit.h>
#include <qxm/framework/wrap.h>

#include <cstdint>
#include <cstdio>

namespace qxm::device {

// One panel the host opens and closes by kind and page, on the selected record (show) or on
// the record of an address (hide).
template <class Record> struct AnyPanel {
  int kind;
  int page;
  void (*show)(Record &r);
  void (*hide)(Record &r);
};

// The family's information records: the parameter set, the measured values (its ParSets
// take a file's announced count), the settings with their parameter list, and the trace and
// free-code descriptions (null: the family has none).
struct InfoRecords {
  DeviceInfo *set;
  DeviceInfo *measured;
  DeviceInfo *settings;
  ParInfo *settingsParams;
  DeviceInfo *trace;
  DeviceInfo *freeCodes;
};

// The descriptions of the set (setParameters parameters), the measured values and the settings
// as the plug-in starts: a file's load changes their counts, a reset puts them back.
struct Delivery {
  DeviceInfo set;
  DeviceInfo measured;
  DeviceInfo settings;
};
constexpr Delivery delivery(int deviceId, int setParameters) {
  const auto id = static_cast<std::uint32_t>(deviceId);
  return {{id, 1, 1, QXM_PARAM_SET, static_cast<std::uint16_t>(setParameters)},
          {id, 0, 1, QXM_PARAM_MEASURED, 7},
          {id, 0, 0, QXM_PARAM_SETTINGS, 0}};
}
inline void restoreInfo(const InfoRecords &info, const Delivery &d) {
  *info.set = d.set;
  *info.measured = d.measured;
  *info.settings = d.settings;
}

// The address dialog is the framework's own, the same page in every family.
inline constexpr int kAddressKind = 2;
inline constexpr int kAddressPage = 1;
// A trace has eight values.
inline constexpr int kTraceValues = 8;
// The device menu's title: the family's name, the word for a device and the bus address,
// cut at a panel title's length.
inline constexpr int kWordDeviceName = LW(231);
inline constexpr std::size_t kMenuTitleChars = 111;

template <class Driver> struct DeviceFunctions {
  using Record = typename Driver::Record;

  // ---- open and close ----
  static int init(int ParentPanel, int MenuId, const DeviceImports *) {
    framework::unitUseDriverLanguage();
    Driver::loadSettings();
    if constexpr (requires(Record & r) { Driver::resetPanels(r); })
      Driver::table().forEach([](Record &r) { Driver::resetPanels(r); });
    framework::deviceaddrInit(ParentPanel, Driver::kDeviceId);
    return Driver::openMenus(MenuId);
  }
  static void close() {
    framework::unitCloseMenu();
    Driver::closeMenu();
    Driver::table().forEach([](Record &r) { Driver::closeRecord(r); });
    // The host may load the plug-in again while the library stays in the process: the closed
    // session's records (their logins and sets) go with the close, or the next session's
    // device would be served from a record of this one.
    Driver::endSession();
  }
  static int newDevice(int DeviceID, int DeviceAddr, int DeviceVersion, char *deviceDescription) {
    return Driver::table().addNew(
        [&](Record &r) { Driver::newRecord(r, DeviceID, DeviceAddr, DeviceVersion, deviceDescription); });
  }
  // Closing the pages may ask for a login (a running simulation ends), whose event loop may
  // remove this device already: it is looked up again after each step.
  static int removeDevice(int DeviceAddr) {
    auto &t = Driver::table();
    int i = t.find(DeviceAddr);
    if (i < 0)
      return t.count() == 0 ? 0 : Driver::kUnknownDevice;
    if constexpr (requires(Record & r) { Driver::removing(r); })
      Driver::removing(*t.at(i));
    Driver::closePages(*t.at(i));
    if ((i = t.find(DeviceAddr)) < 0)
      return 0;
    Driver::closeVisu(*t.at(i));
    if ((i = t.find(DeviceAddr)) < 0)
      return 0;
    const int rc = t.remove(i);
    if constexpr (requires(Record & r) { Driver::removed(0, r); })
      t.forEach([&](Record &other) { Driver::removed(DeviceAddr, other); });
    return rc;
  }

  // ---- the device menu ----
  static void setDeviceAddr(int DeviceAddr) {
    auto &t = Driver::table();
    t.select(t.find(DeviceAddr));
    char word[framework::kLanguageTextSize] = {};
    if (!framework::cviGetLanguageString(kWordDeviceName, word, -1, 0))
      return;
    char title[kMenuTitleChars + 1];
    std::snprintf(title, sizeof title, "%s %s %d", Driver::menuName(), word, DeviceAddr & 0xFF);
    Driver::setMenuTitle(title);
  }
  // A chosen item's callback has run when the popup returns.
  static int popupMenu(int panel, int top, int left) {
    return drivercore::popupMenuOnSelected(Driver::table(), [&] { return Driver::showMenu(panel, top, left); });
  }

  // ---- panels by kind and page ----
  static const AnyPanel<Record> *anyPanel(int kind, int page) {
    for (const AnyPanel<Record> &p : Driver::kAnyPanels)
      if (p.kind == kind && p.page == page)
        return &p;
    return nullptr;
  }
  static void editDeviceAddress(int DeviceAddr) {
    auto &t = Driver::table();
    Record *r = t.findRecord(DeviceAddr);
    if (!r)
      return;
    t.select(t.indexOf(r));
    int shown = Driver::address(*r);
    if constexpr (requires(Record & rr) { Driver::dialogAddress(rr, 0); })
      shown = Driver::dialogAddress(*r, DeviceAddr);
    int interfaceIndex = 0;
    if constexpr (requires(Record & rr) { Driver::addressInterface(rr); })
      interfaceIndex = Driver::addressInterface(*r);
    framework::deviceaddrDisplayPanel(shown, Driver::kDeviceId, interfaceIndex, interfaceIndex);
  }
  static void displayAnyPanel(int kind, int page) {
    Record *r = Driver::table().selected();
    if (!r)
      return;
    if (kind == kAddressKind && page == kAddressPage)
      editDeviceAddress(Driver::address(*r));
    else if (const AnyPanel<Record> *p = anyPanel(kind, page))
      p->show(*r);
  }
  static void hideAnyPanel(int DeviceAddr, int kind, int page) {
    Record *r = Driver::table().findRecord(DeviceAddr);
    if (!r)
      return;
    if (kind == kAddressKind && page == kAddressPage)
      framework::deviceaddrClose(DeviceAddr);
    else if (const AnyPanel<Record> *p = anyPanel(kind, page))
      p->hide(*r);
  }

  // ---- information answers ----
  static DeviceInfo *deviceInfo(int DeviceAddr, int ParamType, float Version) {
    switch (qxm_param_kind(ParamType)) {
    case QXM_PARAM_SET: return Driver::setInfo(DeviceAddr, Version);
    case QXM_PARAM_MEASURED: return Driver::measuredInfo(DeviceAddr, qxm_param_page(ParamType));
    case QXM_PARAM_SETTINGS: return Driver::kInfo.settings;
    case QXM_PARAM_TRACE: return Driver::kInfo.trace;
    case QXM_PARAM_FREE_CODES: return Driver::kInfo.freeCodes;
    default: return nullptr;
    }
  }
  static ParInfo *paramInfo(int DeviceAddr, int ParamType, int *Anzahl, float Version) {
    if (!Anzahl)
      return nullptr;
    *Anzahl = 0;
    switch (qxm_param_kind(ParamType)) {
    case QXM_PARAM_SET: return Driver::setParams(DeviceAddr, Anzahl, Version);
    case QXM_PARAM_MEASURED: {
      Record *r = Driver::table().findRecord(DeviceAddr);
      return r ? Driver::measuredParams(*r, qxm_param_page(ParamType), Anzahl) : nullptr;
    }
    case QXM_PARAM_SETTINGS: *Anzahl = Driver::kInfo.settings->Parameters; return Driver::kInfo.settingsParams;
    case QXM_PARAM_TRACE:
      if constexpr (requires { Driver::traceParams(); }) {
        *Anzahl = kTraceValues;
        return Driver::traceParams();
      }
      return nullptr;
    default: return nullptr;
    }
  }
  static int setInfo(int ParamType, int ParSets, int Parameters, float Version) {
    switch (qxm_param_kind(ParamType)) {
    case QXM_PARAM_SET: return Driver::checkSet(ParSets, Parameters, Version);
    case QXM_PARAM_MEASURED: {
      // Checked first: a file that does not fit changes nothing. A fitting one announces its
      // count, which becomes the page's count only when the samples arrive.
      const int page = qxm_param_page(ParamType);
      bool fits = Parameters == Driver::kInfo.measured->Parameters;
      if constexpr (requires { Driver::measuredFits(0, 0); })
        fits = Driver::measuredFits(page, Parameters);
      if (!fits)
        return QXM_ERR_FILE_FORMAT;
      if (Record *r = Driver::table().selected())
        Driver::announceSamples(*r, page, ParSets);
      Driver::kInfo.measured->ParSets = static_cast<std::uint16_t>(ParSets);
      return 0;
    }
    case QXM_PARAM_SETTINGS: {
      const DeviceInfo &s = *Driver::kInfo.settings;
      return ParSets == s.ParSets && Parameters == s.Parameters ? 0 : QXM_ERR_FILE_FORMAT;
    }
    default: return 0;
    }
  }
};

// The information answers of fillDeviceFunctions.
template <class Driver> void fillInfoFunctions(framework::DriverBackend &b) {
  using F = DeviceFunctions<Driver>;
  b.devGetDeviceInfo = &F::deviceInfo;
  b.devGetParamInfo = &F::paramInfo;
  b.devSetInfo = &F::setInfo;
}

template <class Driver> void fillDeviceFunctions(framework::DriverBackend &b) {
  using F = DeviceFunctions<Driver>;
  b.deviceId = Driver::kDeviceId;
  b.devInit = &F::init;
  b.devClose = &F::close;
  b.devNewDevice = &F::newDevice;
  b.devRemoveDevice = &F::removeDevice;
  drivercore::fillRecordBackends<Driver>(b);
  // The device menu and the panels the host opens by kind and page.
  b.devSetDeviceAddr = &F::setDeviceAddr;
  b.devPopupMenu = &F::popupMenu;
  b.devEditDeviceAddress = &F::editDeviceAddress;
  b.devDisplayAnyPanel = &F::displayAnyPanel;
  b.devHideAnyPanel = &F::hideAnyPanel;
  fillInfoFunctions<Driver>(b);
}

// The driver's back-end table, built once: the shared device functions and record forwards,
// then the entries only the family has (Driver::fillOwn, the write of a set, the address
// change, the asynchronous answers, ...).
template <class Driver> const framework::DriverBackend &deviceBackend() {
  static const framework::DriverBackend b = [] {
    framework::DriverBackend t;
    fillDeviceFunctions<Driver>(t);
    Driver::fillOwn(t);
    return t;
  }();
  return b;
}

// The record forwards of a family whose notebook and visualisation steps bear the common
// names (configDisplayPanel, visuSetParsToPanel, ...) in its record's namespace, taking the
// record by reference and the host's buffers as bytes: the calls below find them there. A
// family's Driver derives from it and writes only the forwards it does differently.
template <class Record> struct NamedPages {
  static void displayPanel(Record &r) { configDisplayPanel(r); }
  static int getParsData(Record &r) { return configReadParsFromDevice(r); }
  static int paramString(Record &r, int index, int sub, char *S) {
    return S ? configGetParamValue(r, index, sub, S) : 0;
  }
  static void getParsFromPanel(Record &r, char *b, float version) {
    configGetParsFromPanel(r, reinterpret_cast<std::uint8_t *>(b), version);
  }
  static void setParsToPanel(Record &r, char *b, float version) {
    configSetParsToPanel(r, reinterpret_cast<const std::uint8_t *>(b), version);
  }
  static void getVisuPars(Record &r, char *b, int page) {
    if (b)
      visuSetParsToBuffer(r, b, page);
  }
  static void setVisuPars(Record &r, char *b, int start, int page) {
    if (b)
      visuSetParsToPanel(r, b, start, page);
  }
  static int visuPanel(Record &r) { return visuGetActivePanel(r); }
  static void hideParPanel(Record &r) { configHidePanel(r); }
  static void hideVisuPanel(Record &r, int page) { visuHidePanel(r, page); }
  static void resetPanels(Record &r) {
    configResetPanels(r);
    visuResetPanels(r);
  }
  static void closePages(Record &r) { configClose(r, 1); }
  static void closeVisu(Record &r) { visuClose(r); }
  static void closeRecord(Record &r) {
    closePages(r);
    closeVisu(r);
  }
};

} // namespace qxm::device
