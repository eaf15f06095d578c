#include "qxm/panels/notebook.h"

#include "qxm/ui/constants.h"

namespace qxm::panels {

using namespace builder;

namespace {
constexpr int kFace = 0xECE9D8;
}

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

ControlSpec notebookPositionIndicator(int *global, const char *dflt) {
  return {global,
          "SELINDEX",
          CTRL_TEXT_MSG,
          "",
          588,
          626,
          {{ATTR_CTRL_MODE, VAL_INDICATOR},
           {ATTR_TEXT_FONT, "NIDialog"},
           {ATTR_TEXT_POINT_SIZE, 14},
           {ATTR_TEXT_BOLD, 1},
           {ATTR_TEXT_BGCOLOR, VAL_TRANSPARENT},
           {ATTR_DFLT_VALUE, dflt},
           {ATTR_HEIGHT, 19},
           {ATTR_WIDTH, 9},
           {ATTR_SIZE_TO_TEXT, 1}}};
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
