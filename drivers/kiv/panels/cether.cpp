// The notebook pages CETHER (Ethernet addresses, the two NTP servers, whether the clock takes
// its time from them, the Modbus/TCP port) and CFLOAT (the Modbus image: the quantity of each
// of the 60 float slots). Builder data; texts are Windows-1252.
#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/kiv/panels/comm.h"
#include "qxm/kiv/panels/panels.h"
#include "qxm/ui/constants.h"

#include "makers.h"

// Describes two notebook pages that share their outer shape but not their controls. Both start
// from tabPage, which sets the size, the head and the tab callback, then fill the control list
// with the shared makers. The stacking and focus helpers run last, because they refer by name to
// controls already in the list. Each page has its own id globals, told apart by prefix, and its
// own control callback.
#define QXM_KIV_GLOBAL(n) int CETHER_##n = 0;
QXM_KIV_CETHER_CONTROLS(QXM_KIV_GLOBAL)
#undef QXM_KIV_GLOBAL
#define QXM_KIV_GLOBAL(n) int CFLOAT_##n = 0;
QXM_KIV_CFLOAT_CONTROLS(QXM_KIV_GLOBAL)
#undef QXM_KIV_GLOBAL

namespace qxm::kiv {
namespace {

using namespace builder;
using namespace makers;

const CallbackRef kCmEther{"cmCETHER"};
const CallbackRef kCmFloat{"cmCFLOAT"};

// The name serves twice, as the name of the panel and as its constant name attribute, so both
// pages keep the two equal. Only title and screen position differ otherwise.
PanelSpec tabPage(const char *name, const char *title, int top, int left) {
  PanelSpec p{name, &kivPopupFrame(), title, top, left, 509, 770, {}, {}, {}, {}};
  p.head = {{ATTR_CONSTANT_NAME, name}, {ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{"cmEasyTabCallb"}},
            {ATTR_DIMMED, 0},           {ATTR_BACKCOLOR, kFace},
            {ATTR_FRAME_COLOR, kFace},  {ATTR_TITLEBAR_VISIBLE, 0, When::Child}};
  return p;
}

// Overrides the length limit of the plain entry with Omit, hence text of any length can be typed
// and a reader must bound its buffer itself. Callers place the field 2 px above its caption, 78
// against 80 for IP.
ControlSpec address(int *global, const char *name, int top, const char *value) {
  // Any length; the page reads a bounded text.
  return with(entry(kCmEther, global, name, "", top, 260, 150, value), {{ATTR_MAX_ENTRY_LENGTH, Value{Omit{}}}});
}

PanelSpec describeEther() {
  PanelSpec p = tabPage("CETHER", "Ethernet", 98, 236);
  const CallbackRef &cm = kCmEther;
  // The port field accepts 0 to 65535, the span of a TCP port number; 502 is the registered port
  // of Modbus/TCP.
  p.controls = {frame(&CETHER_DECORATION_7, "DECORATION_7", 10, 5, 758, 489),
                frame(&CETHER_DECORATION_29, "DECORATION_29", 66, 20, 420, 106),
                frame(&CETHER_DECORATION_30, "DECORATION_30", 182, 20, 420, 72),
                text(cm, &CETHER_STRSETTINGS, "STRSETTINGS", "Einstellungen", 25, 20, Look::Heading),
                text(cm, &CETHER_STRTYPE, "STRTYPE", "61850", 25, 260, Look::Heading),
                text(cm, &CETHER_STRIP, "STRIP", "IP Adresse", 80, 40, Look::Label),
                address(&CETHER_IP, "IP", 78, "192.168.1.101"),
                text(cm, &CETHER_STRSUBNET, "STRSUBNET", "Subnetmask", 110, 40),
                address(&CETHER_SUBNET, "SUBNET", 108, "255.255.255.0"),
                text(cm, &CETHER_STRGATEWAY, "STRGATEWAY", "Gateway", 140, 40),
                address(&CETHER_GATEWAY, "GATEWAY", 138, "192.168.1.1"),
                text(cm, &CETHER_STRNTP1, "STRNTP1", "NTP Server", 196, 40),
                text(cm, &CETHER_STR1, "STR1", "1", 196, 200),
                address(&CETHER_NTP1, "NTP1", 194, "192.168.1.1"),
                text(cm, &CETHER_STRNTP2, "STRNTP2", "NTP Server", 226, 40),
                text(cm, &CETHER_STR2, "STR2", "2", 226, 200),
                address(&CETHER_NTP2, "NTP2", 224, "192.168.1.1"),
                text(cm, &CETHER_STRSYNC, "STRSYNC", "Synchronisierung RTC", 276, 40),
                check(cm, &CETHER_SYNC, "SYNC", 277, 260),
                text(cm, &CETHER_STRNTP3, "STRNTP3", "NTP Server", 276, 282),
                text(cm, &CETHER_STRPORT, "STRPORT", "MODBUS TCP Port", 316, 40),
                numeric(cm, &CETHER_PORT, "PORT", 314, 260, 80, {VAL_INTEGER, 0, 65535, 502}, true)};
  // DECORATION_7 encloses the other two frames and is therefore named last. The names are plain
  // strings, so renaming a frame means changing it here too.
  frontOfFrames(p, {"DECORATION_29", "DECORATION_30", "DECORATION_7"});
  // Follows the fields from top to bottom. A new input field has to be added by hand at its place.
  focusOrder(p, {"IP", "SUBNET", "GATEWAY", "NTP1", "NTP2", "SYNC", "PORT"});
  return p;
}

PanelSpec describeFloat() {
  PanelSpec p = tabPage("CFLOAT", "Modbus-Image", 112, 268);
  // No items are given: the list starts empty and the page has to fill in the float slots. It ends
  // at 49 + 435 = 484, inside the frame that ends at 499.
  ControlSpec list{&CFLOAT_MEASTYPES,
                   "MEASTYPES",
                   CTRL_LIST_BOX,
                   "",
                   49,
                   45,
                   {{ATTR_CALLBACK_FUNCTION_POINTER, kCmFloat},
                    {ATTR_DATA_TYPE, VAL_INTEGER},
                    {ATTR_FRAME_COLOR, kFace},
                    {ATTR_TEXT_BGCOLOR, kWhite},
                    {ATTR_CTRL_MODE, VAL_HOT},
                    {ATTR_TEXT_FONT, "NIDialog"},
                    {ATTR_TEXT_POINT_SIZE, 12},
                    {ATTR_WIDTH, 705},
                    {ATTR_HEIGHT, 435}}};
  p.controls = {frame(&CFLOAT_DECORATION, "DECORATION", 10, 5, 758, 489),
                text(kCmFloat, &CFLOAT_STRMEASVAL, "STRMEASVAL", "Messgr\xF6ssen", 25, 10), list};
  frontOfFrames(p, {"DECORATION"});
  return p;
}

} // namespace

QXM_KIV_PANEL(cetherPanel, BuildCETHER, describeEther)

QXM_KIV_PANEL(cfloatPanel, BuildCFLOAT, describeFloat)

} // namespace qxm::kiv
