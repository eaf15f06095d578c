#include "makers.h"

#include <utility>

#include "qxm/ostra/panels/vlimit.h"

namespace qxm::ostra::makers {

Look merged(Look base, const Look &more) {
#define QXM_OSTRA_LOOK_MERGE(field, code) \
  if (more.field)                         \
    base.field = more.field;
  QXM_OSTRA_LOOK_FIELDS(QXM_OSTRA_LOOK_MERGE)
#undef QXM_OSTRA_LOOK_MERGE
  base.other.insert(base.other.end(), more.other.begin(), more.other.end());
  return base;
}

std::vector<Op> ops(const Look &look) {
  std::vector<Op> out;
#define QXM_OSTRA_LOOK_OP(field, code) \
  if (look.field)                      \
    out.push_back({code, *look.field});
  QXM_OSTRA_LOOK_FIELDS(QXM_OSTRA_LOOK_OP)
#undef QXM_OSTRA_LOOK_OP
  out.insert(out.end(), look.other.begin(), look.other.end());
  return out;
}

ControlSpec control(int style, int *global, const char *name, const char *label, int top, int left, const Look &look,
                    std::vector<ListItem> items) {
  return control(style, global, name, label, top, left, ops(look), std::move(items));
}

ControlSpec control(int style, int *global, const char *name, const char *label, int top, int left,
                    std::vector<Op> settings, std::vector<ListItem> items) {
  return {global, name, style, label, top, left, std::move(settings), std::move(items)};
}

ControlSpec decoration(int style, int *global, const char *name, int top, int left, int width, int height, Look look) {
  look.height = height;
  look.width = width;
  return control(style, global, name, "", top, left, look);
}

Look dialogButton(Value callback, const Look &more) {
  return merged({.callback = callback,
                 .mode = VAL_HOT,
                 .labelFont = "NIDialog",
                 .labelPointSize = 12,
                 .labelBold = 1,
                 .value = 0,
                 .buttonColour = 0xCCFFCC,
                 .height = 25},
                more);
}

Look plainButton(Value callback, Value colour, Value height, Value width, const Look &more) {
  return merged({.callback = callback, .mode = VAL_HOT, .buttonColour = colour, .height = height, .width = width},
                more);
}

Look checkBox(Value callback, const Look &more, Value size) {
  return merged({.dataType = VAL_INTEGER,
                 .callback = callback,
                 .mode = VAL_HOT,
                 .value = 0,
                 .onColour = kWhite,
                 .offColour = kWhite,
                 .height = size,
                 .width = size},
                more);
}

Look wholeNumber(Value callback, Value dataType, Field max, Value value, Value width, const Look &more) {
  return valueField(
      callback, dataType, true, width,
      merged({.maxValue = std::move(max), .minValue = 0, .increment = 1, .precision = 0, .value = value}, more));
}

Look valueField(Field callback, Field dataType, bool hot, Value width, const Look &more) {
  return merged({.dataType = std::move(dataType),
                 .callback = std::move(callback),
                 .mode = hot ? VAL_HOT : VAL_INDICATOR,
                 .textBackground = hot ? kField : kFace,
                 .frameColour = kFace,
                 .width = width},
                more);
}

Look labelled(Value background, Value top, Value left, const Look &more, Value width, Value height) {
  return merged(
      {.labelWidth = width, .labelHeight = height, .labelBackground = background, .labelTop = top, .labelLeft = left},
      more);
}

Look shownText(Field callback, const Look &more) {
  return merged({.callback = std::move(callback), .mode = VAL_INDICATOR, .textBackground = VAL_TRANSPARENT}, more);
}

int build(const builder::PanelSpec &panel, int parent) { return builder::buildPanel(panel, parent, panelCallbacks()); }

std::vector<ListItem> designerQuantities(const std::vector<ListItem> &basic) {
  static const char *const quality[] = {"Unb.U", "THD.Ux1", "THD.Ux2", "THD.Ux3", "THD.Ix1", "THD.Ix2", "THD.Ix3"};
  static const char *const analog[] = {"Ain.11", "Ain.12", "Ain.21", "Ain.22", "Ain.31", "Ain.32", "Ain.41", "Ain.42"};
  static const char *const digital[] = {"Digin.11", "Digin.12", "Digin.13", "Digin.21", "Digin.22", "Digin.23",
                                        "Digin.31", "Digin.32", "Digin.33", "Digin.41", "Digin.42", "Digin.43"};
  std::vector<ListItem> v = {{"nicht ben\xFCtzt", 0}};
  v.insert(v.end(), basic.begin(), basic.end());
  for (int k = 0; k < 7; ++k)
    v.push_back({quality[k], 2000 + k});
  for (int k = 0; k < 8; ++k)
    v.push_back({analog[k], 16000 + 2 * k});
  for (int k = 0; k < 12; ++k)
    v.push_back({digital[k], 19000 + k});
  return v;
}

} // namespace qxm::ostra::makers
