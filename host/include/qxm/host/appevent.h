#pragma once
// Application events: numbered requests to the host with one data pointer, made by the
// host's menus, the tree, help mode and every driver (DeviceImports slot 6).
//
// Buffer contract of the value-text events 49 and 50: data points at a buffer of at least
// kApplEventTextBytes bytes whose first two ints are the device index and the element
// number; the element's value text is written there, cut to kApplEventTextBytes - 1 bytes.
// Event 51 writes the family name into a buffer of the same size, cut the same way.
#include <cstddef>

namespace qxm::host {

inline constexpr std::size_t kApplEventTextBytes = 256;
// The version handed to the drivers by these events.
inline constexpr float kApplEventVersion = 1.34f;
// The data of "Copy0873.txt" (copy and paste of a parameter set), in the data folder.
inline constexpr const char *kCopyFileName = "Copy0873.txt";

int ApplicationEvent(int code, void *data);
// 1 when the event started a context-help call (help opens after the current callback).
int HelpEvent(int event, int eventData1, int eventData2, int helpId);
void HelpDeferredCallback(void *data);
extern int HelpCallbID;

} // namespace qxm::host
