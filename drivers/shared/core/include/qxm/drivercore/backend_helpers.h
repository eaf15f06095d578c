#pragma once
// The device functions that only pick a record and forward, filled into a driver's back-end
// table (framework backend.h) from its record table, so that each driver does not copy them.
//
// fillRecordBackends<Driver>(backend) fills the entries for which Driver has the forward:
//   Driver::Record                                   the record type
//   static RecordTable<Record> &Driver::table()      the driver's record table
//   static void displayPanel(Record &)               devDisplayPanel on the selected record
//   static int  getParsData(Record &)                devGetParsData(address) on its record
//   static int  paramString(Record &, int index, int subIndex, char *S)
//                                                    devParamString(address, ...)
//   static void refreshPanel(Record &)               devUpdateLanguage(address) on its record,
//                                                    devRefreshPanels on every record
//   static void getParsFromPanel(Record &, char *Buffer, float Version)
//                                                    devGetParsFromPanel on the selected record
//   static void setParsToPanel(Record &, char *Buffer, float Version)
//                                                    devSetParsToPanel on the selected record
//   static void getVisuPars(Record &, char *Buffer, int page)
//                                                    devGetVisuParsFromPanel on the selected record
//   static void setVisuPars(Record &, char *Buffer, int start, int page)
//                                                    devSetVisuParsToPanel on the selected record
//   static void visuDisplayPanel(Record &, int page) devVisuDisplayPanel on the selected record
//   static int  visuPanel(Record &)                  devGetVisuPanel(address) on its record (0
//                                                    without one)
//   static void updateDateFormat(Record &)           devUpdateDateFormat(address) on its record
//   static void hideParPanel(Record &)               devHideParPanel(address) on its record
//   static void hideVisuPanel(Record &, int page)    devHideVisuPanel(address, page) on its record
// A function Driver lacks leaves its entry as it was. An address no record bears acts on
// nothing: devGetParsData answers -20 and the others do nothing.
// The device functions that answer 0 and do nothing (devIsConnected, devStartMeasure,
// devStopMeasure, devAction, devGetSlaveInfo, devGetMasterMemAddr, devGetTraceValues,
// devUpdateTempUnitCode and the wiring check's special mode) are the table's null entries:
// clearDoNothingBackends sets them null.
#include "qxm/drivercore/record_table.h"

#include <qxm/abi/device.h>
#include <qxm/abi/errors.h>
#include <qxm/framework/backend.h>
#include <qxm/framework/dialog.h>
#include <qxm/framework/exports.h>
#include <qxm/framework/wrap.h>

#include <utility>

namespace qxm::drivercore {

// The host's write of the set to the device of an address (devSetParsData): check(record)
// first, reported to the host as the write's outcome (negative: refused, and returned; 1: the
// logger's settings changed, which the question then says with changedWord instead of
// plainWord); the user's confirmation, a dialog with its own event loop, after which the
// record is looked up again; then write(record). -20 for an address no record bears or a
// record gone meanwhile, 1 for a write the user declined.
template <class Record, class Check, class Write>
int writeConfirmed(RecordTable<Record> &t, int deviceId, int addr, int plainWord, int changedWord, Check check,
                   Write write) {
  Record *r = t.findRecord(addr);
  if (!r)
    return QXM_ERR_BAD_PARAMETER;
  const RecordHandle h = t.handle(r);
  const int checked = check(*r);
  framework::cviErrorMessage(QXM_ACTION_WRITE, deviceId, addr, checked);
  if (checked < 0)
    return checked;
  const int confirmed = framework::ConfirmLanguageID(framework::DllParentPanel, checked > 0 ? changedWord : plainWord);
  r = t.resolve(h);
  if (!r)
    return QXM_ERR_BAD_PARAMETER;
  if (!confirmed)
    return 1;
  return write(*r);
}

// The device's popup menu (devPopupMenu) shown by show() on the selected record: an item
// chosen in it acts on that record; once the popup is gone, chosen or dismissed, the menu
// bar's items act on the selected record again.
template <class Record, class Show> int popupMenuOnSelected(RecordTable<Record> &t, Show show) {
  t.setMenuRecord(t.selected());
  const int chosen = show();
  t.setMenuRecord(nullptr);
  return chosen;
}

// Sets the do-nothing entries null (the framework then does nothing and answers 0).
void clearDoNothingBackends(framework::DriverBackend &b);

template <class Driver> struct RecordBackends {
  using Record = typename Driver::Record;

  static void displayPanel() {
    if (Record *r = Driver::table().selected())
      Driver::displayPanel(*r);
  }
  static int getParsData(int addr) {
    Record *r = Driver::table().findRecord(addr);
    return r ? Driver::getParsData(*r) : QXM_ERR_BAD_PARAMETER;
  }
  static void paramString(int addr, int index, int subIndex, char *S) {
    if (Record *r = Driver::table().findRecord(addr))
      Driver::paramString(*r, index, subIndex, S);
  }
  static void updateLanguage(int addr) {
    if (Record *r = Driver::table().findRecord(addr))
      Driver::refreshPanel(*r);
  }
  static void refreshPanels() {
    auto &t = Driver::table();
    for (int i = 0; i < t.count(); ++i)
      Driver::refreshPanel(*t.at(i));
  }
  static void getParsFromPanel(char *buffer, float version) {
    if (Record *r = Driver::table().selected())
      Driver::getParsFromPanel(*r, buffer, version);
  }
  static void setParsToPanel(int, char *buffer, float version) {
    if (Record *r = Driver::table().selected())
      Driver::setParsToPanel(*r, buffer, version);
  }
  static void getVisuPars(char *buffer, int page) {
    if (Record *r = Driver::table().selected())
      Driver::getVisuPars(*r, buffer, page);
  }
  static void setVisuPars(char *buffer, int start, int page) {
    if (Record *r = Driver::table().selected())
      Driver::setVisuPars(*r, buffer, start, page);
  }
  static void visuDisplayPanel(int page) {
    if (Record *r = Driver::table().selected())
      Driver::visuDisplayPanel(*r, page);
  }
  // The host prints the page of the device it names and renews every device's panels after a
  // change of date format, each by its address.
  static int visuPanel(int addr) {
    Record *r = Driver::table().findRecord(addr);
    return r ? Driver::visuPanel(*r) : 0;
  }
  static void updateDateFormat(int addr) {
    if (Record *r = Driver::table().findRecord(addr))
      Driver::updateDateFormat(*r);
  }
  static void hideParPanel(int addr) {
    if (Record *r = Driver::table().findRecord(addr))
      Driver::hideParPanel(*r);
  }
  static void hideVisuPanel(int addr, int page) {
    if (Record *r = Driver::table().findRecord(addr))
      Driver::hideVisuPanel(*r, page);
  }
};

template <class Driver> void fillRecordBackends(framework::DriverBackend &b) {
  using Record = typename Driver::Record;
  using F = RecordBackends<Driver>;
  if constexpr (requires(Record & r) { Driver::displayPanel(r); })
    b.devDisplayPanel = &F::displayPanel;
  if constexpr (requires(Record & r) { Driver::getParsData(r); })
    b.devGetParsData = &F::getParsData;
  if constexpr (requires(Record & r, char *s) { Driver::paramString(r, 0, 0, s); })
    b.devParamString = &F::paramString;
  if constexpr (requires(Record & r) { Driver::refreshPanel(r); }) {
    b.devUpdateLanguage = &F::updateLanguage;
    b.devRefreshPanels = &F::refreshPanels;
  }
  if constexpr (requires(Record & r, char *s) { Driver::getParsFromPanel(r, s, 1.0f); })
    b.devGetParsFromPanel = &F::getParsFromPanel;
  if constexpr (requires(Record & r, char *s) { Driver::setParsToPanel(r, s, 1.0f); })
    b.devSetParsToPanel = &F::setParsToPanel;
  if constexpr (requires(Record & r, char *s) { Driver::getVisuPars(r, s, 0); })
    b.devGetVisuParsFromPanel = &F::getVisuPars;
  if constexpr (requires(Record & r, char *s) { Driver::setVisuPars(r, s, 0, 0); })
    b.devSetVisuParsToPanel = &F::setVisuPars;
  if constexpr (requires(Record & r) { Driver::visuDisplayPanel(r, 0); })
    b.devVisuDisplayPanel = &F::visuDisplayPanel;
  if constexpr (requires(Record & r) { Driver::visuPanel(r); })
    b.devGetVisuPanel = &F::visuPanel;
  if constexpr (requires(Record & r) { Driver::updateDateFormat(r); })
    b.devUpdateDateFormat = &F::updateDateFormat;
  if constexpr (requires(Record & r) { Driver::hideParPanel(r); })
    b.devHideParPanel = &F::hideParPanel;
  if constexpr (requires(Record & r) { Driver::hideVisuPanel(r, 0); })
    b.devHideVisuPanel = &F::hideVisuPanel;
  clearDoNothingBackends(b);
}

} // namespace qxm::drivercore
