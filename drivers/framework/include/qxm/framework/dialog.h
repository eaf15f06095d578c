#pragma once
// The two dialogs every driver carries: a modal confirm/cancel question with a language text,
// and the device-address dialog in which the user picks a new bus address for a device from
// the addresses the host allows.
#include "qxm/core/words.h"

namespace qxm::framework {

// Language words of the dialogs.
inline constexpr int kWordConfirmButton = LW(138);
inline constexpr int kWordConfirmQuestion = LW(34);
inline constexpr int kWordCancel = LW(40);
inline constexpr int kWordReturn = LW(21);
inline constexpr int kWordDeviceAddress = LW(146);

// Controls of the confirmation panel, in creation order.
enum ConfirmControl : int {
  CONFIRM_DECORATION = 2,
  CONFIRM_DECORATION_2,
  CONFIRM_CFGTXT,
  CONFIRM_CFGCONFIRM,
  CONFIRM_CONFIRM,
  CONFIRM_CANCEL,
};
// Text shown when a confirmation's language word has no text.
inline constexpr const char *kConfirmFallbackText = "Fortfahren?";

// 1 when the user pressed the confirm button, 0 when cancelled. Modal: runs its own event
// loop until a button was pressed. A text longer than 33 characters is broken once, at the
// last blank within its first 33.
int Confirm(int parent, const char *text);
int ConfirmLanguageID(int parent, int word);
// The handle of the open confirmation panel, -1 when none (for tests playing the user).
int confirmPanel();

// Controls of the address panel, in creation order.
enum AddrControl : int {
  ADDR_ADDR = 2,
  ADDR_RETURN,
  ADDR_CANCEL,
  ADDR_OLDADDR,
  ADDR_INTINDEX,
  ADDR_CURRINT,
};
// At most this many address dialogs are open at once, one per device.
inline constexpr int kMaxAddrDialogs = 1024;

// The device type code the dialogs serve (the panel argument is not used).
void deviceaddrInit(int panel, int DeviceID);
// Opens the device's address dialog (or refreshes its open one) with the host's allowed
// addresses, the device's current one selected.
void deviceaddrDisplayPanel(int DeviceAddr, int DeviceID, int interfaceIndex, int currentInterface);
void deviceaddrUpdateLanguage(int DeviceAddr);
// Discards the device's dialog: the number of dialogs still open, -1 when it had none.
int deviceaddrClose(int DeviceAddr);
// The device's open dialog panel, -1 when none.
int deviceaddrGetPanel(int DeviceAddr);
void GetNewAddress(int panel, int *oldAddr, int *newAddr);
// Help for the dialog's controls (help ids by device type); 1 when help took the event.
int addrHelp(int event, int eventData1, int eventData2, int ctrl);

} // namespace qxm::framework
