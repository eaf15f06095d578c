// The device-address dialog: one per device, listing the bus addresses the host allows.
#include "qxm/framework/dialog.h"

#include "qxm/framework/exports.h"
#include "qxm/framework/help.h"
#include "qxm/framework/lang.h"
#include "qxm/framework/panel.h"
#include "qxm/framework/wrap.h"

#include <qxm/abi/typecodes.h>
#include <qxm/builder/engine.h>
#include <qxm/ui/constants.h>
#include <qxm/ui/ui.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <utility>
#include <vector>

namespace qxm::framework {

namespace {

struct OpenDialog {
  int addr;
  int panel;
};
// Open dialogs in insertion order.
std::vector<OpenDialog> dialogs;
// The device type code the dialogs serve.
int deviceID = 0;

int ADDR_ADDR_ID = ADDR_ADDR, ADDR_RETURN_ID = ADDR_RETURN, ADDR_CANCEL_ID = ADDR_CANCEL;
const LanguageEntry kAddrTable[] = {
    {qxm::core::kLangLabel, kWordDeviceAddress, &ADDR_ADDR_ID, -1, 1},
    {qxm::core::kLangLabel, kWordReturn, &ADDR_RETURN_ID, -1, 1},
    {qxm::core::kLangLabel, kWordCancel, &ADDR_CANCEL_ID, -1, 1},
};

// Help topics of the dialog by the device type it serves.
int addrHelpId() { return deviceID == 7 ? 1765 : deviceID == 8 ? 2106 : 1008; }

int deviceaddrAddPanel(int addr, int panel) {
  if (static_cast<int>(dialogs.size()) >= kMaxAddrDialogs)
    return -1;
  dialogs.push_back({addr, panel});
  return static_cast<int>(dialogs.size());
}

int deviceaddrRemovePanel(int addr) {
  auto it = std::find_if(dialogs.begin(), dialogs.end(), [&](const OpenDialog &d) { return d.addr == addr; });
  if (it == dialogs.end())
    return -1;
  dialogs.erase(it);
  return static_cast<int>(dialogs.size());
}

struct AddressLabel {
  char text[8];
};
AddressLabel addressLabel(int address) {
  AddressLabel l{};
  std::snprintf(l.text, sizeof l.text, "%d", address);
  return l;
}

int oldAddrOf(int panel) {
  int old = 0;
  GetCtrlVal(panel, ADDR_OLDADDR, &old);
  return old;
}

int do_AddrReturn(int panel, int control, int event, void *, int eventData1, int eventData2) {
  if (event == EVENT_DISCARD)
    return 0;
  if (addrHelp(event, eventData1, eventData2, control))
    return 1;
  if (event != EVENT_COMMIT || !DeviceImportsTable.AddressHasChanged)
    return 0;
  int oldAddr = 0, newAddr = 0, interfaceIndex = 0, currentInterface = 0;
  GetNewAddress(panel, &oldAddr, &newAddr);
  GetCtrlVal(panel, ADDR_INTINDEX, &interfaceIndex);
  GetCtrlVal(panel, ADDR_CURRINT, &currentInterface);
  if (newAddr != oldAddr) {
    const int result = changeDeviceAddr(newAddr, oldAddr, interfaceIndex);
    // A change on the other interface of a device is written into the device only.
    if (result >= 0 && interfaceIndex == currentInterface && DeviceImportsTable.AddressHasChanged)
      DeviceImportsTable.AddressHasChanged(deviceID, oldAddr, newAddr, interfaceIndex);
  }
  deviceaddrClose(oldAddr);
  return 0;
}

int do_AddrCancel(int panel, int control, int event, void *, int eventData1, int eventData2) {
  if (event == EVENT_DISCARD)
    return 0;
  if (addrHelp(event, eventData1, eventData2, control))
    return 1;
  if (event == EVENT_COMMIT)
    deviceaddrClose(oldAddrOf(panel));
  return 0;
}

int do_AddrNewVal(int, int control, int event, void *, int eventData1, int eventData2) {
  return event == EVENT_DISCARD ? 0 : addrHelp(event, eventData1, eventData2, control);
}

int do_AddrPanel(int, int, void *, int, int) { return 0; }

// The list of addresses, the two buttons (the frame's close box answers as cancel does) and the
// hidden numbers the dialog keeps: the old address, the interface index and the current one.
// The controls in the order of their ids, named as the ids are without the panel prefix.
builder::PanelSpec describeADDR() {
  using builder::CallbackRef;
  builder::PanelSpec p{"ADDR",
                       &builder::dialogFrame(),
                       "Ger\xE4teadresse",
                       VAL_AUTO_CENTER,
                       VAL_AUTO_CENTER,
                       249,
                       328,
                       {{ATTR_CONSTANT_NAME, "ADDR"}, {ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{"do_AddrPanel"}}},
                       {},
                       {},
                       {}};
  const auto hidden = [](const char *name, const char *label, int top) {
    return builder::ControlSpec{
        nullptr,
        name,
        CTRL_NUMERIC,
        label,
        top,
        200,
        {{ATTR_DATA_TYPE, VAL_INTEGER}, {ATTR_MIN_VALUE, INT32_MIN}, {ATTR_MAX_VALUE, INT32_MAX}, {ATTR_VISIBLE, 0}}};
  };
  p.controls = {
      {nullptr,
       "ADDR",
       CTRL_LIST_BOX,
       "Address",
       30,
       20,
       {{ATTR_DATA_TYPE, VAL_INTEGER}, {ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{"do_AddrNewVal"}}}},
      {nullptr,
       "RETURN",
       CTRL_SQUARE_COMMAND_BUTTON,
       "__Return",
       200,
       40,
       {{ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{"do_AddrReturn"}}}},
      {nullptr,
       "CANCEL",
       CTRL_SQUARE_COMMAND_BUTTON,
       "__Cancel",
       200,
       200,
       {{ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{"do_AddrCancel"}}, {builder::OP_CLOSE_CTRL, 1}}},
      hidden("OLDADDR", "Old Device Address", 30),
      hidden("INTINDEX", "Interface Index", 80),
      hidden("CURRINT", "Current Interface", 130),
  };
  return p;
}

int BuildADDR(int parent) {
  static const builder::CheckedPanel panel(describeADDR(), {{"do_AddrPanel", nullptr, do_AddrPanel},
                                                            {"do_AddrNewVal", do_AddrNewVal},
                                                            {"do_AddrReturn", do_AddrReturn},
                                                            {"do_AddrCancel", do_AddrCancel}});
  return builder::buildPanel(panel, parent);
}

} // namespace

void deviceaddrInit(int, int DeviceID) { deviceID = DeviceID; }

int deviceaddrGetPanel(int DeviceAddr) {
  for (const OpenDialog &d : dialogs)
    if (d.addr == DeviceAddr)
      return d.panel;
  return -1;
}

void deviceaddrDisplayPanel(int DeviceAddr, int DeviceID, int interfaceIndex, int currentInterface) {
  deviceID = DeviceID;
  const int n = DeviceID == QXM_TYPE_MELVA || DeviceID == QXM_TYPE_DRESK ? 32 : 246;
  std::array<unsigned char, QXM_ALLOWED_ADDR_ENTRIES> list;
  for (int i = 0; i < QXM_ALLOWED_ADDR_ENTRIES; ++i)
    list[static_cast<std::size_t>(i)] = static_cast<unsigned char>(i < n ? i + 1 : QXM_ADDR_NOT_ALLOWED);

  int panel = deviceaddrGetPanel(DeviceAddr);
  if (panel < 0) {
    if (static_cast<int>(dialogs.size()) >= kMaxAddrDialogs)
      return;
    panel = BuildADDR(DllParentPanel > 0 ? DllParentPanel : 0);
    if (panel < 0)
      return;
    deviceaddrAddPanel(DeviceAddr, panel);
  }
  deviceaddrUpdateLanguage(DeviceAddr);
  SetCtrlVal(panel, ADDR_OLDADDR, DeviceAddr);
  ImportAllowedAddrs(deviceID, DeviceAddr, list.data());

  ClearListCtrl(panel, ADDR_ADDR);
  const int own = qxm_addr_bus(DeviceAddr);
  int ownIndex = -1, count = 0;
  for (int i = 0; i <= n; ++i) {
    const int a = list[static_cast<std::size_t>(i)];
    if (a == QXM_ADDR_NOT_ALLOWED)
      continue;
    InsertListItem(panel, ADDR_ADDR, -1, addressLabel(a).text, a);
    if (a == own && ownIndex < 0)
      ownIndex = count;
    ++count;
  }
  // The device's own address is always there and chosen, so that OK without a choice keeps
  // it: the host's list leaves it out where it lies outside the addresses offered (a display
  // unit at 40 where 1 to 32 are offered) or where another device uses it on the line the
  // list was made for (the address of a second interface). It goes among the others in order.
  if (ownIndex < 0 && own != 0) {
    ownIndex = 0;
    for (int value = 0; ownIndex < count; ++ownIndex)
      if (GetValueFromIndex(panel, ADDR_ADDR, ownIndex, &value) >= 0 && value > own)
        break;
    InsertListItem(panel, ADDR_ADDR, ownIndex, addressLabel(own).text, own);
  }
  SetActiveCtrl(panel, ADDR_ADDR);
  DisplayPanel(panel);
  if (ownIndex >= 0)
    SetCtrlIndex(panel, ADDR_ADDR, ownIndex);
  SetCtrlVal(panel, ADDR_INTINDEX, interfaceIndex);
  SetCtrlVal(panel, ADDR_CURRINT, currentInterface);
  cviPreparePanelForDotNet(deviceID, DeviceAddr, 8, panel, 0);
}

void deviceaddrUpdateLanguage(int DeviceAddr) {
  const int panel = deviceaddrGetPanel(DeviceAddr);
  char word[kLanguageTextSize];
  if (panel < 0 || !cviGetLanguageString(kWordDeviceAddress, word, sizeof word, -1, 0))
    return;
  cviSetDotNetPanelTitle(deviceID, DeviceAddr, panel, "", word);
  languageUpdatePanel(panel, kAddrTable, static_cast<int>(std::size(kAddrTable)));
}

int deviceaddrClose(int DeviceAddr) {
  const int panel = deviceaddrGetPanel(DeviceAddr);
  if (panel < 0)
    return -1;
  const int left = deviceaddrRemovePanel(DeviceAddr);
  DiscardPanel(panel);
  return left;
}

void GetNewAddress(int panel, int *oldAddr, int *newAddr) {
  const int old = oldAddrOf(panel);
  int chosen = 0;
  *oldAddr = old;
  // Nothing chosen (an empty list) keeps the old address.
  if (GetCtrlVal(panel, ADDR_ADDR, &chosen) < 0)
    *newAddr = old;
  else
    *newAddr = (old & ~0xFF) | (chosen & 0xFF);
}

int addrHelp(int event, int eventData1, int eventData2, int ctrl) {
  switch (ctrl) {
  case ADDR_ADDR:
  case ADDR_OLDADDR:
  case ADDR_RETURN:
  case ADDR_CANCEL: return HelpEvent(event, eventData1, eventData2, addrHelpId());
  default: return 0;
  }
}

} // namespace qxm::framework
