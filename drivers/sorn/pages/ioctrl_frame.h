#pragma once
// What the Sorn position controls share around the shared frame: the record behind a control,
// the info record of a control of one kind, the panel callback's flow and the direction swap.
#include <qxm/io/control.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace qxm::sorn {

struct DeviceConfig;
struct SornDigitalPars;

namespace ioctrl {

// The record of a control, resolved from its handle: null when the record is gone.
DeviceConfig *ownerOf(const io::IoCtrlInfo &info);
// The info record of a control built on the panel of that name ("CDIN", "CDOUT", "CANOUT");
// null for a handle below 1 or a control of another kind.
io::IoCtrlInfo *infoOf(int panel, const char *kind);
// Builds the panel over the slot with a new info record for the record's position: null when
// either cannot be had.
io::IoCtrlInfo *create(int (*build)(int parent), int parentPanel, int decoration, int position, DeviceConfig &r,
                       std::size_t blockSize);
// The shared frame's steps on a control of the kind; a handle of any other kind is left alone.
void discard(int panel, const char *kind);
void resize(int panel, const char *kind);
void setParameterInfo(int panel, const char *kind, const void *block);
void getParameterInfo(int panel, const char *kind, void *block);

// A digital position's defaults: no unit, no pulse value, 100 ms, and the flags of its direction.
void setDigitalDefaults(SornDigitalPars &d, std::uint8_t flags);

// The panel callback of a control: help, the host told of the click or focus, then commit.
int callback(int panel, int control, int event, int eventData1, int eventData2, const char *kind,
             int (*help)(int event, int data1, int data2, int control),
             const std::function<void(int panel, io::IoCtrlInfo &info, int control)> &commit);

// The swap to the other direction, once the current callback has returned.
void postSwap(const io::IoCtrlInfo &info, bool toOutput);

// Shows a counting exponent on its ring, which offers 0, 3, 6 and 9 by their prefixes: any
// other exponent (the device's own default 1) as an item of its own ("10^1"), which the
// control's read keeps until the user picks an offered one; shown as another item, the page
// showed another exponent than the one written.
void showExponent(int panel, int ring, int exponent);
// The pulse rate as a position's control shows it: the pulses per the exponent ring's item
// and the unit ("1 / kWh", "1 / 10^1 Wh" for an exponent the ring does not offer). The
// product of count and power of ten is no value the page or the device holds.
std::string shownPulseRate(int count, int exponent, const std::string &unit);

} // namespace ioctrl
} // namespace qxm::sorn
