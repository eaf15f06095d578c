#pragma once
// Panel routines the configuration pages of the Ostra family share, written against their
// arguments: the panel check of a callback, the device-id field, module-ring labels
// (VersionToPanel is in devinfo.h).
#include <qxm/core/version_word.h>

#include <cstddef>
#include <cstdint>
#include <functional>

namespace qxm::devinfo {

// Writes the name of a panel (padded to 10 characters, "unknown" when it is none of the
// record's) into text of the given size.
using PanelNameFn = std::function<void(int panel, char *text, std::size_t size)>;

// When panel is not the expected one, shows "Programmierfehler" with both names and handles;
// the caller handles the event all the same. Returns 1 when they matched. Without a callback
// name and a name lookup (the two-handle check of the Kiv family) the text names nothing:
// "Panel stimmt nicht mit Callback-Funktion ueberein".
int VerifyPanel(int panel, int expected, const char *callbackName, const PanelNameFn &nameOf);

// The 32-bit device id into an unsigned-int numeric.
void cdevinfoDeviceIdToPanel(int panel, int control, std::uint32_t id);
// Items 1-6 of a module ring in the user's language (words 633, 385, 385, 562, 562, 902),
// their values kept; the ring's selected value stays.
void cdevinfoUpdateDevTypeLanguage(int panel, int ring);

// ---- description fields ----
// The 20-character description field of a channel or slot: 19 characters and a terminating zero.
inline constexpr std::size_t kDescriptionField = 20;
// Reads the text of a string or text-box control, however long the user typed it, and stores
// its first 19 characters and a terminating zero in field. A control that cannot be read
// leaves an empty field.
void configGetDescription(int panel, int control, char (&field)[kDescriptionField]);

// ---- key filters of a page's text boxes ----
bool isLetter(int c);
// A letter, a digit or the underscore: what a tag may hold.
bool isHostChar(int c);
bool isAscii(int c);
// 1 when the key press (character in the low byte, virtual key in the next) in the text box
// is to be swallowed: Enter and the arrows pass; Backspace at the caret's position 1 and
// forward Delete at position 0 are swallowed when the second character fails `first` (it
// would become the first); any other virtual key (Tab, Home, End, ...) passes; a character is
// swallowed when the text holds more than `limit` characters, or when it fails `first` at
// position 0 or `other` elsewhere.
int swallowKey(int panel, int control, int keyCode, int limit, bool (*first)(int), bool (*other)(int));

} // namespace qxm::devinfo
