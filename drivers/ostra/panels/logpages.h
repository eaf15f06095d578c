#pragma once
// Control shapes the four pages of the logger container share: captions, rings, boxes and
// frames in the pages' looks. Reviewed data for the builder engine; texts are Windows-1252.
#include <algorithm>
#include <string>
#include <vector>

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/ostra/panels/cconf.h"
#include "qxm/ostra/panels/vfloat.h"
#include "qxm/ui/constants.h"
#include "makers.h"
#include "qxm/panels/visu_frame.h"

namespace qxm::ostra::logpages {

using namespace builder;
using namespace makers::colours;

enum class Look { Plain, Heading, Meta };

// The configuration pages' frame with a control's dimmed or hidden state set after its data type,
// callback and ring items, as the logger pages were designed.
inline const FrameProfile &logPageFrame() {
  static const FrameProfile frame = [] {
    FrameProfile f = configFrame();
    f.name = "configLogger";
    for (KindTemplate &k : f.kinds) {
      std::vector<int> &o = k.order;
      std::erase(o, int{ATTR_VISIBLE});
      std::erase(o, int{ATTR_DIMMED});
      auto after = std::find(o.begin(), o.end(), int{OP_TAB_PAGES});
      if (after == o.end())
        after = std::find(o.begin(), o.end(), int{ATTR_SHORTCUT_KEY});
      o.insert(after + 1, {ATTR_DIMMED, ATTR_VISIBLE});
    }
    return f;
  }();
  return frame;
}

// A logger page: a configuration page on the logger pages' frame.
inline PanelSpec logPage(const char *name, int top, int left, int height, int width) {
  PanelSpec p = notebookPage(name, top, left, height, width);
  p.profile = &logPageFrame();
  return p;
}

// A caption: an empty label, its text as the default value it shows, its designed width and
// height, then sized to its text (so a page module's longer word still fits); without a
// callback when cm is null.
inline ControlSpec caption(int *global, const char *name, const char *text, int top, int left, int width, int height,
                           const char *cm, Look look = Look::Plain) {
  makers::Look shown = makers::shownText(cm ? makers::Field{CallbackRef{cm}} : makers::Field{},
                                         {.value = text, .height = height, .width = width, .sizeToText = 1});
  if (look == Look::Heading) {
    shown.textFont = "NIApp";
    shown.textPointSize = 12;
    shown.textBold = 1;
  } else if (look == Look::Meta) {
    shown.textFont = "NIAppMetaFont";
    shown.textPointSize = 12;
  }
  return makers::control(CTRL_TEXT_MSG, global, name, "", top, left, shown);
}

// A box or flat frame in the panel colour, shown only.
inline ControlSpec decoration(int *global, const char *name, int style, int top, int left, int width, int height,
                              const char *cm) {
  std::vector<Op> ops;
  if (cm)
    ops.push_back({ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{cm}});
  ops.push_back({ATTR_FRAME_COLOR, kFace});
  ops.push_back({ATTR_CTRL_MODE, VAL_INDICATOR});
  ops.push_back({ATTR_HEIGHT, height});
  ops.push_back({ATTR_WIDTH, width});
  return {global, name, style, "", top, left, ops};
}

// A ring; the label (when not empty) stands left of it, its top 2 pixels below the ring's top
// and, unless placed, its right edge 2 pixels before the ring.
inline ControlSpec ring(int *global, const char *name, int style, int type, const char *label, int top, int left,
                        int width, int dflt, std::vector<ListItem> items, const char *cm, bool dialogFont = true,
                        int labelWidth = 0, int labelLeft = -1) {
  std::vector<Op> ops = {{ATTR_DATA_TYPE, type},
                         {ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{cm}},
                         {ATTR_FRAME_COLOR, dialogFont ? 0xE0E0E0 : kFace},
                         {ATTR_CTRL_MODE, VAL_HOT}};
  if (dialogFont) {
    ops.push_back({ATTR_LABEL_FONT, "NIDialog"});
    ops.push_back({ATTR_LABEL_POINT_SIZE, 10});
    ops.push_back({ATTR_TEXT_FONT, "NIDialog"});
    ops.push_back({ATTR_TEXT_POINT_SIZE, 10});
    ops.push_back({ATTR_LABEL_BGCOLOR, VAL_TRANSPARENT});
  } else {
    ops.push_back({ATTR_LABEL_BGCOLOR, kFace});
  }
  ops.push_back({ATTR_TEXT_BGCOLOR, kWhite});
  if (dflt)
    ops.push_back({ATTR_DFLT_INDEX, dflt});
  ops.push_back({ATTR_WIDTH, width});
  if (*label) {
    ops.push_back({ATTR_LABEL_WIDTH, labelWidth});
    ops.push_back({ATTR_LABEL_HEIGHT, 15});
    ops.push_back({ATTR_LABEL_TOP, top + 2});
    ops.push_back({ATTR_LABEL_LEFT, labelLeft >= 0 ? labelLeft : left - 2 - labelWidth});
    ops.push_back({ATTR_LABEL_VISIBLE, 1});
  }
  return {global, name, style, label, top, left, ops, std::move(items)};
}

inline std::vector<ListItem> numberedItems(std::vector<std::string> &texts, int first, int last, int step,
                                           const char *suffix) {
  if (texts.empty())
    for (int v = first; v <= last; v += step)
      texts.push_back(std::to_string(v) + suffix);
  std::vector<ListItem> items;
  int v = first;
  for (const std::string &t : texts) {
    items.push_back({t.c_str(), v});
    v += step;
  }
  return items;
}

// Stacking from the front: the controls in creation order, then the flat frames, then the
// boxes they stand on.
inline void boxesBehind(PanelSpec &p) {
  p.zOrder.clear();
  for (int layer : {0, int{CTRL_FRAME_DECORATION}, int{CTRL_BOX_DECORATION}})
    for (const ControlSpec &c : p.controls) {
      const bool decoration = c.style == CTRL_FRAME_DECORATION || c.style == CTRL_BOX_DECORATION;
      if (decoration ? c.style == layer : layer == 0)
        p.zOrder.push_back({c.name, static_cast<int>(p.zOrder.size())});
    }
}

} // namespace qxm::ostra::logpages
