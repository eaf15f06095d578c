#pragma once
// The analog output page's unit and range routines, shared by the drivers that show analog
// outputs: they work on a panel handle, a control id and module-type bytes.
#include <qxm/core/lang.h>

#include <cstdint>
#include <string>

namespace qxm::visu {

// The electrical unit of an analog module-type byte into the control: "mA" for kinds 1 and 2
// below 0x50, "V" from 0x50 on, a single blank for any other kind.
void vanalogGetIoUnit(int panel, int control, std::uint8_t module);
// 1 when the module at position p is a bipolar output (bit 3 of its byte).
int vanalogIsBipolarOutput(const std::uint8_t *modules, int position);
// An analog output module (kind 1 in the low three bits of its byte).
bool vanalogIsAnalogOutput(std::uint8_t module);

// The graph's percent axis: -120 to 120 when an analog output among positions first to
// first + count - 1 is bipolar, else -20 to 120. Bit 3 means a bipolar range only on an
// analog output: an empty position (0xFF) or a configurable digital I/O carries it too.
void vanalogScaleGraph(int panel, int graph, const std::uint8_t *modules, int first, int count);

// An output's signal in percent of its module's range (0 for a range of 0).
inline float vanalogPercentOfRange(float signal, float range) { return range == 0.0f ? 0.0f : 100.0f * signal / range; }

// The page's language table, when the page is built and the host gives the page's word (580);
// false otherwise, and the page then keeps its texts.
bool vanalogPageLanguage(int panel, const core::LanguageEntry *table, int count);
// The page's texts beside the language table: the display mode's second item (word), the
// graph's axis names (percent and seconds).
void vanalogGraphLanguage(int panel, int graph, int dispMode, int word);

// One output's value and unit as the display mode shows them: signal, the electrical value
// (two decimals) and the module's unit; else the measured value behind it (three decimals) and
// its unit text. The value control the user is typing a forced value into keeps what was typed
// and shows it edited (typing).
struct AnalogOutputShown {
  float electrical;
  float measured;
  std::uint8_t module;
  std::string measuredUnit;
};
void vanalogOutputToControls(int panel, int valueControl, int unitControl, bool signal, bool typing,
                             const AnalogOutputShown &shown);

} // namespace qxm::visu
