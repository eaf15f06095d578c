// The driver plug-in's exports: each keeps the host-wide settings the host pushes into the
// driver and hands the work to the driver's back end (backend.h).
#define QXM_BUILDING_DRIVER 1
#include "qxm/framework/exports.h"

#include "qxm/framework/backend.h"
#include "qxm/framework/unit.h"
#include "qxm/framework/wrap.h"

#include <qxm/abi/errors.h>
#include <qxm/abi/params.h>
#include <qxm/ui/ui.h>

#include <cstring>

namespace qxm::framework {

int changeDeviceAddr(int NewDeviceAddr, int OldDeviceAddr, int interfaceIndex) {
  const DriverBackend &be = qxmDriverBackend();
  const int result = be.devChangeAddr ? be.devChangeAddr(NewDeviceAddr, OldDeviceAddr, interfaceIndex)
                                      : static_cast<int>(QXM_ERR_SOFTWARE);
  cviErrorMessage(QXM_ACTION_ADDRESS_CHANGE, be.deviceId, NewDeviceAddr, result);
  return result;
}

} // namespace qxm::framework

namespace fw = qxm::framework;

namespace {

const fw::DriverBackend &be() { return qxmDriverBackend(); }

// What a call answers when the driver has no back end for it though the host needs a result.
constexpr int kNoBackEnd = QXM_ERR_SOFTWARE;

// Calls a back-end entry point when the driver has one; otherwise the neutral answer.
template <class R, class F, class... A> R call(F *f, R none, A... args) { return f ? f(args...) : none; }
template <class F, class... A> void run(F *f, A... args) {
  if (f)
    f(args...);
}

} // namespace

extern "C" {

int deviceInit(int ParentPanel, int ParentHwnd, int MenuId, const DeviceImports *pDeviceImports) {
  fw::DllParentPanel = ParentPanel;
  fw::DllParentHwnd = ParentHwnd;
  fw::DllMenuId = MenuId;
  // The host's table lives only during the load: the driver keeps a whole copy.
  fw::DeviceImportsTable = pDeviceImports ? *pDeviceImports : DeviceImports{};
  if (fw::DeviceImportsTable.ApplEvent) {
    // The host writes each handle into the int it is given and answers 0; a host that
    // answers the handle itself is taken at its word, one that refuses answers negative.
    const auto handle = [](int selector) {
      int value = selector;
      const int rc = fw::DeviceImportsTable.ApplEvent(QXM_APPL_EVENT_MAIN_HANDLES, &value);
      return rc > 0 ? rc : rc < 0 ? -1 : value;
    };
    fw::mainPanel = handle(0);
    fw::mainMenuBar = handle(1);
  }
  return call(be().devInit, 0, ParentPanel, MenuId, pDeviceImports ? &fw::DeviceImportsTable : nullptr);
}

void deviceClose(void) { run(be().devClose); }

int deviceNewDevice(int DeviceID, int DeviceAddr, int DeviceVersion, char *deviceDescription) {
  return call(be().devNewDevice, kNoBackEnd, DeviceID, DeviceAddr, DeviceVersion, deviceDescription);
}

void deviceSetDevice(int Addr) {
  if (Addr == 0)
    run(be().devDeselect);
  else
    run(be().devSetDeviceAddr, Addr);
}

int deviceRemoveDevice(int DeviceAddr) { return call(be().devRemoveDevice, 0, DeviceAddr); }

void deviceDispParPanel(int ParType) {
  const int kind = qxm_param_kind(ParType), page = qxm_param_page(ParType);
  if (kind == QXM_PARAM_SET)
    run(be().devDisplayPanel);
  else if (kind == QXM_PARAM_MEASURED)
    run(be().devVisuDisplayPanel, page);
  else
    run(be().devDisplayAnyPanel, kind, page);
}

void deviceDispActionPanel(void) {}

void deviceGetParsFromPanel(int Anzahl, int ParType, char *Buffer, float Version) {
  const int page = qxm_param_page(ParType);
  switch (qxm_param_kind(ParType)) {
  case QXM_PARAM_SET: run(be().devGetParsFromPanel, Buffer, Version); break;
  case QXM_PARAM_MEASURED: run(be().devGetVisuParsFromPanel, Buffer, page); break;
  case QXM_PARAM_TRACE: run(be().devGetTraceValues, Anzahl, Buffer); break;
  case QXM_PARAM_FREE_CODES: run(be().devGetFreeCodeFromPanel, Buffer); break;
  default: break;
  }
}

void deviceSetParsToPanel(int Anzahl, int ParType, char *Buffer, float Version) {
  const int page = qxm_param_page(ParType);
  switch (qxm_param_kind(ParType)) {
  case QXM_PARAM_SET: run(be().devSetParsToPanel, Anzahl, Buffer, Version); break;
  case QXM_PARAM_MEASURED: run(be().devSetVisuParsToPanel, Buffer, -1, page); break;
  case QXM_PARAM_FREE_CODES: run(be().devSetFreeCodeToPanel, Buffer); break;
  default: break;
  }
}

int deviceGetParsData(int DeviceAddr) { return call(be().devGetParsData, kNoBackEnd, DeviceAddr); }
int deviceSetParsData(int DeviceAddr) { return call(be().devSetParsData, kNoBackEnd, DeviceAddr); }
// A full refresh gives the shared unit menu its texts again too, whatever language it carries.
void deviceRefreshPanels(void) {
  ++fw::FullRefreshes;
  fw::unitForgetLanguage();
  run(be().devRefreshPanels);
}

int devicePrintValues(int DeviceAddr) {
  // The open visualisation page, whole, on one page, through the print dialog. The export
  // answers 0 whether the user printed or cancelled.
  const int panel = call(be().devGetVisuPanel, 0, DeviceAddr);
  SetPrintAttribute(ATTR_PRINT_1327, 1);
  SetPrintAttribute(ATTR_PRINT_1302, 0);
  SetPrintAttribute(ATTR_PRINT_1301, -1);
  if (panel > 0)
    (void)PrintPanel(panel, "", 1, 0, 1);
  return 0;
}

int devicePopupMenu(int panel, int posX, int posY) {
  // The host passes the vertical position as posX: it is the menu's top edge.
  return call(be().devPopupMenu, 0, panel, posX, posY);
}

DeviceInfo *deviceGetDeviceInfo(int DeviceAddr, int ParamType, float Version) {
  return call(be().devGetDeviceInfo, static_cast<DeviceInfo *>(nullptr), DeviceAddr, ParamType, Version);
}

ParInfo *deviceGetParsInfo(int DeviceAddr, int ParamType, int *Anzahl, float Version) {
  return call(be().devGetParamInfo, static_cast<ParInfo *>(nullptr), DeviceAddr, ParamType, Anzahl, Version);
}

EnumInfo *deviceGetEnumInfo(int EnumType, int *Types, int *Anzahl) {
  return call(be().devGetEnumInfo, static_cast<EnumInfo *>(nullptr), EnumType, Types, Anzahl);
}

int deviceGetSlaveInfo(int DeviceID, int DeviceAddr, int *Anzahl, char *DevAddr, char *DevID) {
  if (Anzahl)
    *Anzahl = 0;
  return call(be().devGetSlaveInfo, 0, DeviceID, DeviceAddr, Anzahl, DevAddr, DevID);
}

int deviceGetMasterMemAddr(int SlaveID, int SlaveAddr, int MemoryAddr) {
  return call(be().devGetMasterMemAddr, 0, SlaveID, SlaveAddr, MemoryAddr);
}

int deviceIsConnected(int SlaveID, int SlaveAddr) { return call(be().devIsConnected, 0, SlaveID, SlaveAddr); }

int deviceSetInfo(int ParamType, int ParSets, int Parameters, float Version) {
  return call(be().devSetInfo, 0, ParamType, ParSets, Parameters, Version);
}

int deviceChangeAddr(int NewDeviceAddr, int OldDeviceAddr, int interfaceIndex) {
  return fw::changeDeviceAddr(NewDeviceAddr, OldDeviceAddr, interfaceIndex);
}

void deviceHideParPanel(int DeviceAddr, int ParamType) {
  const int kind = qxm_param_kind(ParamType), page = qxm_param_page(ParamType);
  if (kind == QXM_PARAM_SET)
    run(be().devHideParPanel, DeviceAddr);
  else if (kind == QXM_PARAM_MEASURED)
    run(be().devHideVisuPanel, DeviceAddr, page);
  else
    run(be().devHideAnyPanel, DeviceAddr, kind, page);
}

int deviceStartMeasure(int DeviceAddr) { return call(be().devStartMeasure, 0, DeviceAddr); }
int deviceStopMeasure(int DeviceAddr) { return call(be().devStopMeasure, 0, DeviceAddr); }
int deviceAction(int DeviceAddr, int Action, int ActionData) {
  return call(be().devAction, 0, DeviceAddr, Action, ActionData);
}

void deviceParamString(int DeviceAddr, int ParameterIndex, int SubIndex, char *S) {
  run(be().devParamString, DeviceAddr, ParameterIndex, SubIndex, S);
}

void deviceEditDeviceAddress(int DeviceAddr) { run(be().devEditDeviceAddress, DeviceAddr); }

void deviceUpdateLanguage(int DeviceAddr, int langID) {
  fw::LanguageID = langID;
  run(be().devUpdateLanguage, DeviceAddr);
}

int deviceAsyncDataCallback(int DeviceID, int ParameterType, int DeviceAddr, int ComType, int Addr, int Anzahl,
                            char *Buffer, int ErrCode) {
  if (qxm_param_kind(ParameterType) != QXM_PARAM_MEASURED)
    return 0;
  return call(be().visuAsyncDataCallback, 0, DeviceID, qxm_param_page(ParameterType), DeviceAddr, ComType, Addr, Anzahl,
              Buffer, ErrCode);
}

int deviceSetTempUnitCode(int DeviceAddr, int TempUnitCode) {
  TemperatureUnitCode = TempUnitCode;
  run(be().devUpdateTempUnitCode, DeviceAddr);
  return 0;
}

int deviceSetDateFormat(int DeviceAddr, int DateFormat) {
  fw::DateFormatCode = DateFormat;
  run(be().devUpdateDateFormat, DeviceAddr);
  return 0;
}

} // extern "C"
