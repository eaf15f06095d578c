#pragma once
// What the two digital controls share on their panels: language texts, font sizes, help
// ids and the record behind a control.
#include <qxm/ostra/pages/dioctrl.h>
#include <qxm/io/panel.h>

#include <functional>
#include <string>

namespace qxm::ostra::dioctrl {

// The printout's texts are short; callers give at least this many bytes.
inline constexpr int kParamTextSize = 64;
// What a build returns for a control whose panel cannot be made.
inline constexpr int kErrBuild = -28;

using io::FontSizes;
using io::HelpId;
using io::helpIdOf;
using io::intVal;
using io::setDimmed;
using io::setFontSizes;
using io::setVisible;
using io::setWordTexts;
using io::word;
using io::WordText;

// The record of a control (resolved from its handle: null when the record is gone).
DeviceConfig *ownerOf(const IoCtrlInfo &info);

// The direction swap posted from a control's button.
void postSwap(const IoCtrlInfo &info, bool toOutput);

// The direction word of a printout (the language word of "Input" or "Output").
inline constexpr int kWordInput = 212, kWordOutput = 213;

// A printout text of a control into text (kParamTextSize bytes): entry 1 is the control's own
// (firstEntry), 2 the pulse rate (rateUnit: the unit beside its prefix ring; "---" where the
// control hides it), 3 the pulse length, 4 the setting's sub-th text, where part 5 is the
// control's direction and part 6 an input's tariff switching as its box shows it (meterShown:
// the input's control shows its meter group; the rate and the tariff box are printed only
// then). The block is the control's when panel is one, else the given one.
int paramValue(int panel, int entry, int sub, char *text, const DigitalIoPars &block,
               const std::function<std::string(const DigitalIoPars &)> &firstEntry,
               const std::function<std::string(const DigitalIoPars &)> &rateUnit, int directionWord,
               bool meterShown = false);

// A control's panel callback: help on the controls of the help table, the page told of the
// event, then commit(panel, info, control) on a commit while the record is there.
int panelCallback(int panel, int control, int event, int eventData1, int eventData2, const HelpId *help, int helpCount,
                  void (*commit)(int panel, IoCtrlInfo &info, int control));

} // namespace qxm::ostra::dioctrl
