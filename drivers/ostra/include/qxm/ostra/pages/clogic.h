#pragma once
// Logic block (registers 3100-3214): the logic page CLOGIC, its delay and output popups and the
// logic source menus (also used by the operating-hour and disturbance-recorder pages).
#include "qxm/ostra/pages/page.h"
#include <qxm/logic/logic.h>
#include <qxm/logic/output.h>
#include <qxm/visu/logic.h>

#include <string>
#include <qxm/logic/confirm.h>

namespace qxm::ostra {

// The shared routines of these names work on the blocks; the overloads here take the record.
using logic::clogicCheckValidInput;
using logic::clogicHasConfirm;
using logic::clogicSetDigitalOutput;
using logic::IsDigitalInputPossible;

using namespace qxm::logic;
QXM_OSTRA_PAGE_DATA(clogic);
QXM_OSTRA_PAGE_IO(clogic);
// The logic block's references to I/O positions: the 12 source inputs and 4 confirmation
// inputs (LogicSourceCode; 254 none), the I/O position of each of the 4 outputs (0 none).
inline constexpr int kLogicInputs = 12;
inline constexpr int kLogicOutputs = 4;
inline constexpr std::uint8_t kLogicSourceNone = 254;
std::uint8_t clogicGetSource(const DeviceConfig &r, int input);
void clogicSetSource(DeviceConfig &r, int input, std::uint8_t code);
std::uint8_t clogicGetConfirm(const DeviceConfig &r, int output);
void clogicSetConfirm(DeviceConfig &r, int output, std::uint8_t code);
std::uint8_t clogicGetOutputPosition(const DeviceConfig &r, int output);
void clogicSetOutputPosition(DeviceConfig &r, int output, std::uint8_t position);

// ---- the logic page ----
// The record's limits and modules as the logic model asks for them.
LogicDevice clogicDevice(const DeviceConfig &r);
int clogicCheckValidInput(const DeviceConfig &r, std::uint8_t *source);
void clogicCheckValidLimits(DeviceConfig &r);
int clogicHasConfirm(const DeviceConfig &r, int n);
void clogicVisibleControls(DeviceConfig &r);
void clogicSetDisplayType(DeviceConfig &r);
// Panel callback steps: context help of a control (1: help started), the clicks that toggle a
// picture ring, the buttons that open a menu or popup, the delay texts that open the popup.
int clogicHelp(int event, int eventData1, int eventData2, int control);
int clogicCheckPopups(DeviceConfig &r, int control);
int clogigCheckBinaryControls(DeviceConfig &r, int control);
int clogicCheckLabelControls(DeviceConfig &r, int control);
// The summary of output n (0-3; negative: all four) into its text box.
void clogicSetOutputStringToControl(DeviceConfig &r, int n);
// Output n drives the digital position 0-11 (0 none); the position's meter is released and
// no other output keeps it.
void clogicSetDigitalOutput(DeviceConfig &r, int n, int position);
void clogicDiscardMenu(DeviceConfig &r);

// ---- the delay popup CLOGICT ----
void clogictDisplayPanel(DeviceConfig &r, int n);
void clogictSetConfigToPanel(DeviceConfig &r);
void clogictGetConfigFromPanel(DeviceConfig &r);
void clogictCancelInput(DeviceConfig &r);
void clogictHidePanel(DeviceConfig &r);
int clogictGetLsIndex(const DeviceConfig &r);
void clogictUpdateLanguage(DeviceConfig &r);
int clogictHelp(int event, int eventData1, int eventData2, int control);

// ---- the output popup CLOGICOUT ----
void clogicoutDisplayPanel(DeviceConfig &r, int n);
void clogicoutSetConfigToPanel(DeviceConfig &r);
void clogicoutGetConfigFromPanel(DeviceConfig &r);
void clogicoutCheckEventAlarm(DeviceConfig &r, int control);
void clogicoutCreateList(DeviceConfig &r, int n);
void clogicoutVisibleControls(DeviceConfig &r);
void clogicoutHidePanel(DeviceConfig &r);
int clogicoutGetLsIndex(const DeviceConfig &r);
void clogicoutUpdateLanguage(DeviceConfig &r);
int clogicoutHelp(int event, int eventData1, int eventData2, int control);
using visu::GetCheckBoxState;

// ---- inputs, outputs and the source menus ----
// Every input and confirm source naming a digital input makes that input a state input.
void clogicinCheckLimits(DeviceConfig &r);
// Looks up the output function of each digital output position; changes nothing.
void clogicoutCheckLimits(DeviceConfig &r);
int IsDigitalInputPossible(const DeviceConfig &r, int code);
// The source menu at the mouse on panel: mode 0 no constants, 1 "---" (254), 2 "---" (255),
// 3 "0" and "1". The chosen code, or the current one (low byte) when nothing was chosen;
// kRecordGone when the device was removed while the menu was open (the record is gone).
inline constexpr int kRecordGone = -1;
int clogicinOpenMenuInputType(DeviceConfig &r, int panel, int current, int mode);
int clogicinInitInputMenu(DeviceConfig &r, int current, int mode);
void clogicinGetMenuInputType(DeviceConfig &r, int g, int i);
int clogicinInitConfirmMenu(DeviceConfig &r, int current);
void clogicinGetMenuConfirmType(DeviceConfig &r, int n);
void clogicinDiscardMenu(DeviceConfig &r);
} // namespace qxm::ostra
