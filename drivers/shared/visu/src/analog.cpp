// The analog output page's unit and range routines and its controls' dressing.
#include "qxm/visu/analog.h"

#include <qxm/core/words.h>
#include <qxm/devinfo/devinfo.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/wrap.h>
#include <qxm/ui/ui.h>

#include <cstdio>

namespace qxm::visu {

// An empty unit text is written as a single blank, never as an empty string.
void vanalogGetIoUnit(int panel, int control, std::uint8_t module) {
  const char *unit = devinfo::ioModuleUnit(module);
  SetCtrlVal(panel, control, *unit ? unit : " ");
}

// Bit 0x08 of the module byte marks a bipolar output. A position outside 0 to 10 gives 0 before
// the array is read, so modules needs 11 bytes.
int vanalogIsBipolarOutput(const std::uint8_t *modules, int position) {
  return position >= 0 && position < 11 && (modules[position] & 0x08) ? 1 : 0;
}

// The low three bits hold the module's kind, and the higher bits don't matter here: 0x09 is kind 1
// with the bipolar bit set.
bool vanalogIsAnalogOutput(std::uint8_t module) { return (module & 7) == 1; }

// One bipolar analogue output among the count positions from first lowers the whole axis to -120;
// otherwise it starts at -20. The kind is read before any range check, so the positions must lie
// inside modules.
void vanalogScaleGraph(int panel, int graph, const std::uint8_t *modules, int first, int count) {
  bool bipolar = false;
  for (int p = first; p < first + count; ++p)
    bipolar = bipolar || (vanalogIsAnalogOutput(modules[p]) && vanalogIsBipolarOutput(modules, p));
  SetAxisScalingMode(panel, graph, VAL_LEFT_YAXIS, VAL_MANUAL, bipolar ? -120.0 : -20.0, 120.0);
}

// The looked-up word is only a probe: when it can't be fetched, the panel keeps its present texts
// and the caller gets false.
bool vanalogPageLanguage(int panel, const core::LanguageEntry *table, int count) {
  char text[framework::kLanguageTextSize] = {};
  if (panel <= 0 || !framework::cviGetLanguageString(LW(580), text, sizeof text, -1, 0))
    return false;
  framework::languageUpdatePanel(panel, table, count);
  return true;
}

void vanalogGraphLanguage(int panel, int graph, int dispMode, int word) {
  char text[framework::kLanguageTextSize] = {};
  framework::cviGetLanguageString(word, text, sizeof text, -1, 0);
  ReplaceListItem(panel, dispMode, 1, text, 1);
  char name[framework::kLanguageTextSize + 8];
  framework::cviGetLanguageString(LW(74), text, sizeof text, -1, 0);
  std::snprintf(name, sizeof name, "%s [%%]", text);
  SetCtrlAttribute(panel, graph, ATTR_YNAME, name);
  framework::cviGetLanguageString(LW(54), text, sizeof text, -1, 0);
  std::snprintf(name, sizeof name, "%s [s]", text);
  SetCtrlAttribute(panel, graph, ATTR_XNAME, name);
}

// While the user is typing, only the unit and the background colour are set, so a new sample can't
// overwrite the digits being entered.
void vanalogOutputToControls(int panel, int valueControl, int unitControl, bool signal, bool typing,
                             const AnalogOutputShown &shown) {
  if (signal)
    vanalogGetIoUnit(panel, unitControl, shown.module);
  else
    SetCtrlVal(panel, unitControl, shown.measuredUnit.c_str());
  if (typing) {
    SetCtrlAttribute(panel, valueControl, ATTR_TEXT_BGCOLOR, 0xCCFF00);
    return;
  }
  SetCtrlAttribute(panel, valueControl, ATTR_PRECISION, signal ? 2 : 3);
  SetCtrlVal(panel, valueControl, signal ? shown.electrical : shown.measured);
  SetCtrlAttribute(panel, valueControl, ATTR_TEXT_BGCOLOR, 0xFFFFFF);
}

} // namespace qxm::visu
