// What the I/O position controls do on their panels alike.
#include "qxm/io/panel.h"

#include "qxm/io/digital.h"

#include <qxm/framework/lang.h>
#include <qxm/framework/wrap.h>
#include <qxm/ui/ui.h>

#include <cstdio>

namespace qxm::io {
namespace fw = framework;

std::string word(int number, bool capital) {
  char text[fw::kLanguageTextSize] = "";
  if (!fw::cviGetLanguageString(number, text, sizeof text, -1, capital ? 1 : 0))
    return {};
  return text;
}

void setWordTexts(int panel, const WordText *texts, int count) {
  const int charset = fw::GetCharacterSetID();
  for (int i = 0; i < count; ++i) {
    const WordText &t = texts[i];
    const std::string s = t.prefix + word(t.word, t.capital);
    if (t.label) {
      SetCtrlAttribute(panel, *t.control, ATTR_LABEL_CHARSET, charset);
      SetCtrlAttribute(panel, *t.control, ATTR_LABEL_TEXT, s.c_str());
    } else {
      SetCtrlAttribute(panel, *t.control, ATTR_TEXT_CHARSET, charset);
      SetCtrlVal(panel, *t.control, s.c_str());
    }
  }
}

void setFontSizes(int panel, const FontSizes &f) {
  for (int i = 0; i < f.textCount; ++i)
    SetCtrlAttribute(panel, *f.texts[i], ATTR_TEXT_POINT_SIZE, 14);
  for (int i = 0; i < f.valueCount; ++i)
    SetCtrlAttribute(panel, *f.values[i], ATTR_TEXT_POINT_SIZE, 11);
  for (int i = 0; i < f.labelCount; ++i)
    SetCtrlAttribute(panel, *f.labels[i], ATTR_LABEL_POINT_SIZE, 11);
  for (int i = 0; i < f.buttonCount; ++i)
    SetCtrlAttribute(panel, *f.buttons[i], ATTR_HEIGHT, 23);
}

int helpIdOf(int control, const HelpId *table, int count) {
  for (int i = 0; i < count; ++i)
    if (*table[i].control == control && control > 0)
      return table[i].id;
  return 0;
}

void setVisible(int panel, int control, bool visible) { SetCtrlAttribute(panel, control, ATTR_VISIBLE, visible); }
void setDimmed(int panel, int control, bool dimmed) { SetCtrlAttribute(panel, control, ATTR_DIMMED, dimmed); }
int intVal(int panel, int control, int fallback) {
  int v = fallback;
  if (GetCtrlVal(panel, control, &v) < 0)
    return fallback;
  return v;
}

namespace {
// The position of a prefix step (0, 3, 4, 5) on the prefix ring; 0 for another step.
int prefixIndexOf(int step) {
  for (int i = 0; i < 4; ++i)
    if (kPrefixStep[i] == step)
      return i;
  return 0;
}
} // namespace

int SetExponentAndScaleToControl(int exponent, int panel, int decimalsRing, int prefixRing) {
  const ExponentView view = exponentToPanel(exponent);
  SetCtrlVal(panel, decimalsRing, view.decimals);
  SetCtrlVal(panel, prefixRing, kPrefixStep[view.prefixIndex]);
  return kPrefixStep[view.prefixIndex];
}

void GetExponentAndUnitFromControl(int panel, int decimalsRing, int prefixRing, int *exponent,
                                   std::uint16_t *unitWord) {
  const int step = intVal(panel, prefixRing, 0);
  const int e = panelToExponent(prefixIndexOf(step), intVal(panel, decimalsRing, 0));
  if (exponent)
    *exponent = e;
  if (unitWord)
    *unitWord = static_cast<std::uint16_t>((*unitWord & 0x07FF) | ((step & 0x1F) << 11));
}

int InsertMeasType(int group, int index, int panel, int control, const MeasTypeSource &source) {
  const int code = group * 256 + index;
  if (code != 0 && source.basic && source.basic(code) == 0)
    return 0;
  if (!source.valid || !source.valid(code))
    return 0;
  std::string name = source.name ? source.name(code) : std::string();
  if (name.size() > 200)
    name.resize(200);
  return InsertListItem(panel, control, -1, name.c_str(), code);
}

void canoutSetLimitRange(float y0, float y2, float outlo, float outhi, int panel, int lower, int upper) {
  const float step = 0.05f * outhi;
  float lo = y0 - 4.0f * step;
  float hi = y2;
  ClearListCtrl(panel, lower);
  for (int i = 0; i <= 4; ++i) {
    char loText[32], hiText[32];
    std::snprintf(loText, sizeof loText, "%3.1f", static_cast<double>(lo));
    std::snprintf(hiText, sizeof hiText, "%3.1f", static_cast<double>(hi));
    ReplaceListItem(panel, upper, i, hiText, i);
    if (lo >= outlo || outlo < 0.0f)
      InsertListItem(panel, lower, -1, loText, i);
    lo += step;
    hi += step;
  }
}

void canoutShowLimitSteps(float y0, float y2, float outlo, float outhi, int panel, int lower, int upper, int lowerSteps,
                          int upperSteps) {
  canoutSetLimitRange(y0, y2, outlo, outhi, panel, lower, upper);
  int count = 0;
  if (GetNumListItems(panel, upper, &count) >= 0 && count > 5)
    DeleteListItem(panel, upper, 5, count - 5); // an item of its own from an earlier showing
  const float step = 0.05f * outhi;
  const auto show = [panel](int ring, int value, float end) {
    int index = -1;
    if (GetIndexFromValue(panel, ring, &index, value) < 0 || index < 0) {
      char text[32];
      std::snprintf(text, sizeof text, "%3.1f", static_cast<double>(end));
      InsertListItem(panel, ring, -1, text, value);
    }
    SetCtrlVal(panel, ring, value);
  };
  show(lower, 4 - lowerSteps, y0 - static_cast<float>(lowerSteps) * step);
  show(upper, upperSteps, y2 + static_cast<float>(upperSteps) * step);
}

} // namespace qxm::io
