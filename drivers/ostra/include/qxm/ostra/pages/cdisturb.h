#pragma once
// Disturbance-recorder block (registers 4000-4014), from firmware 1.14.
#include "qxm/ostra/pages/page.h"
#include <qxm/logger/logger.h>
namespace qxm::ostra {

// The shared routines of these names work on the blocks; the overloads here take the record.
using logger::cdisturbTriggerValid;

QXM_OSTRA_PAGE_DATA(cdisturb);
QXM_OSTRA_PAGE_IO(cdisturb);
// Panel callback steps: context help of a control (1: help started), and the checks a
// commit runs before its page is taken (the trigger menu of CDISTURB_INPUT; always 1).
int cdisturbHelp(int event, int eventData1, int eventData2, int control);
int cdisturbCheckPopups(DeviceConfig &r, int control);
// Opens the source menu for the trigger and stores its answer (the current code on cancel).
int cdisturbGetMenuInputType(DeviceConfig &r);
// Refills one quantity ring with the basic quantities the device offers.
void cdisturbCreatMeasTypeCtrl(DeviceConfig &r, int ring);
// Appends the short text of a LogicSourceCode.
int cdisturbGetSourceString(int code, char *text, std::size_t capacity);
// Word 123 with mode bit 0 set, else "normal".
void cdisturbGetModeString(std::uint8_t mode, char *text, std::size_t capacity);
// Reads the control's value and, when it is not 0, stores value in byte.
void cdisturbChkSource(int panel, int control, std::uint8_t value, std::uint8_t *byte);
// The recorder's endless bit has a box on this page (hidden) and one on CLOGSET: shows the
// bit on both, so neither page writes a stale box back.
void cdisturbSyncEndlessBox(DeviceConfig &r);
// The trigger test of the check.
bool cdisturbTriggerValid(const DeviceConfig &r, int code);
} // namespace qxm::ostra
