#pragma once
// A harmonic bar graph as the visualisation pages set one up (shared by the engine's and
// the view's tests): the order axis with 25 divisions and its odd orders as labels, the
// level axis with one digit, the other two axes scaled automatically, the time format
// texts, one cursor at order 26.
#include <string>

#include "qxm/builder/profiles.h"
#include "qxm/builder/spec.h"
#include "qxm/ui/constants.h"

namespace testgraphs {

inline qxm::builder::GraphSpec harmonicGraph() {
  qxm::builder::GraphSpec g;
  g.axes = {{{0, 3}, ATTR_XNAME, ""},       {{0}, ATTR_XDIVISIONS, 25},       {{0}, ATTR_XUSE_LABEL_STRINGS, 1},
            {{0, 3}, ATTR_XAXIS_GAIN, 1.0}, {{0, 3}, ATTR_XAXIS_OFFSET, 0.0}, {{1, 2}, ATTR_YNAME, ""},
            {{1}, ATTR_YPRECISION, 1},      {{1, 2}, ATTR_YAXIS_GAIN, 1.0},   {{1, 2}, ATTR_YAXIS_OFFSET, 0.0}};
  g.scaling = {{0, VAL_MANUAL, 1.0, 51.0},  {3, VAL_MANUAL, 0.0, 100.0},    {3, VAL_AUTOSCALE, 0.0, 100.0},
               {2, VAL_MANUAL, 0.0, 100.0}, {2, VAL_AUTOSCALE, 0.0, 100.0}, {1, VAL_MANUAL, 0.0, 100.0}};
  g.items.push_back({0, " ", 1.0});
  for (int k = 3; k <= 49; k += 2)
    g.items.push_back({0, std::to_string(k), double(k)});
  g.items.push_back({0, " ", 51.0});
  g.timeFormats = qxm::builder::visuAxisTimeFormats();
  g.cursors = {{{{ATTR_CURSOR_MODE, 0},
                 {ATTR_CURSOR_1201, 24},
                 {ATTR_CURSOR_1202, 1},
                 {ATTR_CURSOR_COLOR, 0x0000FF},
                 {ATTR_CURSOR_1206, 0},
                 {ATTR_CURSOR_1204, 1},
                 {ATTR_CURSOR_1205, 1}},
                26.0,
                50.0}};
  return g;
}

} // namespace testgraphs
