// The USB test panel USBTEST: a layout kept with the driver's panels; nothing builds or shows
// it and none of its controls has a callback ("cmUsbTest" on it is a plain caption).
#include <climits>

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/kiv/panels/panels.h"
#include "qxm/ui/constants.h"

#define QXM_KIV_GLOBAL(n) int USBTEST_##n = 0;
QXM_KIV_USBTEST_CONTROLS(QXM_KIV_GLOBAL)
#undef QXM_KIV_GLOBAL

namespace qxm::kiv {
namespace {

using namespace builder;

constexpr int kFace = 0xECE9D8;

ControlSpec button(int *global, const char *name, const char *label, int top, int left) {
  return {global,
          name,
          CTRL_SQUARE_COMMAND_BUTTON,
          label,
          top,
          left,
          {{ATTR_CONSTANT_NAME, name},
           {ATTR_LABEL_FONT, "VAL_DIALOG_FONT"},
           {ATTR_CMD_BUTTON_COLOR, kFace},
           {ATTR_HEIGHT, 23},
           {ATTR_WIDTH, 40}}};
}

ControlSpec caption(int *global, const char *name, const char *text, int top, int left, int width) {
  return {global,
          name,
          CTRL_TEXT_MSG,
          "",
          top,
          left,
          {{ATTR_CONSTANT_NAME, name},
           {ATTR_TEXT_FONT, "VAL_DIALOG_FONT"},
           {ATTR_TEXT_BGCOLOR, kFace},
           {ATTR_DFLT_VALUE, text},
           {OP_DEFAULT, 1},
           {ATTR_HEIGHT, 15},
           {ATTR_WIDTH, width}}};
}

PanelSpec describe() {
  PanelSpec p{"USBTEST", &kivUsbTestFrame(), "Testen der USB Schnittstelle", 175, 168, 378, 540, {}, {}, {}, {}};
  p.head = {
      {ATTR_CONSTANT_NAME, "USBTEST"},
      {ATTR_BACKCOLOR, kFace},
      {ATTR_FRAME_COLOR, kFace},
      {ATTR_TITLE_BACKCOLOR, kFace},
      {ATTR_TITLE_FONT, "VAL_DIALOG_FONT"},
  };
  p.controls = {
      button(&USBTEST_OK, "OK", "__OK", 337, 462),
      button(&USBTEST_STOP, "STOP", "__Stop", 112, 62),
      button(&USBTEST_START, "START", "__Start", 62, 62),
      {&USBTEST_NUMERIC,
       "NUMERIC",
       CTRL_NUMERIC,
       "Test Nr.",
       62,
       199,
       {{ATTR_CONSTANT_NAME, "NUMERIC"},
        {ATTR_DATA_TYPE, VAL_INTEGER},
        {ATTR_LABEL_FONT, "VAL_DIALOG_FONT"},
        {ATTR_TEXT_FONT, "VAL_DIALOG_FONT"},
        {ATTR_MAX_VALUE, INT_MAX},
        {ATTR_MIN_VALUE, INT_MIN},
        {ATTR_DFLT_VALUE, 0},
        {OP_DEFAULT, 1},
        {ATTR_WIDTH, 189}}},
      {&USBTEST_ERRLIST,
       "ERRLIST",
       CTRL_LIST_BOX,
       "Fehlerliste",
       112,
       206,
       {{ATTR_CONSTANT_NAME, "ERRLIST"},
        {ATTR_LABEL_FONT, "VAL_DIALOG_FONT"},
        {ATTR_TEXT_FONT, "VAL_DIALOG_FONT"},
        {ATTR_HEIGHT, 110},
        {ATTR_WIDTH, 182}}},
      caption(&USBTEST_TEXTMSG, "TEXTMSG", "cmUsbTest", 277, 79, 66),                      // 57 designed: clipped
      caption(&USBTEST_TEXTMSG_2, "TEXTMSG_2", "Callback-Funktion (5 Mal)", 262, 78, 150), // 123 designed
  };
  p.tabOrder = {{"OK", 0}, {"STOP", 1}, {"START", 2}, {"NUMERIC", 3}, {"ERRLIST", 4}};
  return p;
}

} // namespace

QXM_KIV_PANEL(usbtestPanel, BuildUSBTEST, describe)

} // namespace qxm::kiv
