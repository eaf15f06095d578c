#include "qxm/panels/notebook.h"

#include "qxm/panels/makers.h"
#include "qxm/ui/constants.h"

#include <utility>

namespace qxm::panels {

using namespace builder;

namespace {
constexpr int kFace = 0xECE9D8;
const CallbackRef kCm{"cmCCONF"};
} // namespace

std::vector<HeadOp> notebookHead() {
  return {
      {ATTR_CONSTANT_NAME, "CCONF"},
      {ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{"cmKonfigCallb"}},
      {ATTR_FRAME_COLOR, kFace, When::Child},
      {ATTR_SCROLL_BAR_COLOR, kFace, When::Child},
      {ATTR_BACKCOLOR, kFace},
      {ATTR_MIN_HEIGHT_FOR_SCALING, 100},
      {ATTR_MIN_WIDTH_FOR_SCALING, 100},
      {ATTR_TITLE_FONT, "VAL_DIALOG_FONT", When::Child},
      {ATTR_TITLE_BOLD, 1, When::Child},
      {ATTR_TITLEBAR_VISIBLE, 1, When::TopLevel},
  };
}

ControlSpec notebookButton(int *global, const char *name, const char *label, int left, int width, bool zeroDefault) {
  std::vector<Op> ops = {{ATTR_CALLBACK_FUNCTION_POINTER, kCm},
                         {ATTR_CTRL_MODE, VAL_HOT},
                         {ATTR_LABEL_FONT, "NIDialog"},
                         {ATTR_LABEL_POINT_SIZE, 14},
                         {ATTR_LABEL_BOLD, 1}};
  if (zeroDefault)
    ops.push_back({ATTR_DFLT_VALUE, 0});
  ops.insert(ops.end(), {{ATTR_CMD_BUTTON_COLOR, 0xCCFFCC}, {ATTR_HEIGHT, 20}, {ATTR_WIDTH, width}});
  return {global, name, CTRL_SQUARE_COMMAND_BUTTON, label, 587, left, ops};
}

ControlSpec notebookTabs(int *global, std::vector<TabPageSpec> pages) {
  return {global,
          "TAB",
          CTRL_TAB,
          "",
          12,
          8,
          {{ATTR_CALLBACK_FUNCTION_POINTER, kCm}, {ATTR_CTRL_MODE, VAL_HOT}, {ATTR_HEIGHT, 558}, {ATTR_WIDTH, 792}},
          {},
          nullptr,
          std::move(pages)};
}

ControlSpec notebookPositionIndicator(int *global, const char *dflt) {
  return textMessage(global, "SELINDEX", "", 588, 626,
                     {.mode = VAL_INDICATOR,
                      .font = "NIDialog",
                      .points = 14,
                      .bold = 1,
                      .background = VAL_TRANSPARENT,
                      .value = dflt,
                      .height = 19,
                      .width = 9,
                      .sizeToText = 1});
}

std::vector<Place> notebookZOrder() {
  return {{"SELINDEX", 0}, {"TAB", 1}, {"NEXT", 2}, {"SAVE", 3}, {"OK", 4}, {"CANVAS", 5}};
}

std::vector<Place> notebookTabOrder() { return {{"NEXT", 0}, {"SAVE", 1}, {"OK", 2}, {"CANVAS", 3}, {"TAB", 4}}; }

TabPageSpec notebookTab(const PanelSpec &page, const char *title, const char *picture) {
  return {&page, {{ATTR_BACKCOLOR, kFace}, {ATTR_LABEL_TEXT, title}, {ATTR_LABEL_FONT, "NIDialogMetaFont"}}, picture};
}

std::vector<HeadOp> notebookPageHead(const char *name) {
  return {{ATTR_CONSTANT_NAME, name},
          {ATTR_FRAME_COLOR, kFace, When::Child},
          {ATTR_SCROLL_BAR_COLOR, kFace, When::Child},
          {ATTR_BACKCOLOR, kFace},
          {ATTR_MIN_HEIGHT_FOR_SCALING, 0},
          {ATTR_MIN_WIDTH_FOR_SCALING, 0},
          {ATTR_TITLEBAR_VISIBLE, 0, When::Child}};
}

} // namespace qxm::panels
