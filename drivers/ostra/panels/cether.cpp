// The Ethernet page CETHER: the device's address settings, two NTP servers with the clock's
// network-time switch, the Modbus TCP port and the MAC address. Data for the builder engine;
// texts are Windows-1252.
#include "qxm/ostra/panels/cether.h"

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/ostra/panels/cconf.h"
#include "qxm/ui/constants.h"
#include "makers.h"
#include "qxm/panels/visu_frame.h"

// Describes the page as data: caption(), decoration() and address() turn a short line of text and
// position into a control, and describe() collects these and fixes which lies in front.
// cetherPanel() gives out the finished description. The addresses in it are only start values of
// the fields; nothing here reads or writes a device. Controls are matched to the stacking list by
// name, so both places have to agree.
#define QXM_OSTRA_PANEL CETHER
#include "qxm/ostra/panels/control_globals.inc"

namespace qxm::ostra {
namespace {

using namespace builder;
using namespace makers::colours;
const CallbackRef kCm{"cmCETHER"};

// The two flags cover one exception each: STRNTP3 is the caption that is not bold, STRIP the one
// without a callback. As default arguments go by position, STRIP has to spell out bold = true to
// reach the second flag.
ControlSpec caption(int *global, const char *name, const char *text, int top, int left, int width, bool bold = true,
                    bool callback = true) {
  return makers::control(CTRL_TEXT_MSG, global, name, "", top, left,
                         makers::shownText(makers::when(callback, kCm), {.textFont = bold ? "NIApp" : "NIAppMetaFont",
                                                                         .textPointSize = 12,
                                                                         .textBold = bold ? 1 : 0,
                                                                         .value = text,
                                                                         .height = 17,
                                                                         .width = width,
                                                                         .sizeToText = 1}));
}

// Style decides the rest: a box gets the callback and the face colour, a frame gets no callback
// and a white line.
ControlSpec decoration(int *global, const char *name, int style, int top, int left, int width, int height) {
  const bool box = style == CTRL_BOX_DECORATION;
  return makers::decoration(
      style, global, name, top, left, width, height,
      {.callback = makers::when(box, kCm), .mode = VAL_INDICATOR, .frameColour = box ? kFace : kWhite});
}

// shown is passed on inverted as the third argument of valueField(); only MAC sets it. No data
// type is given, since the value is text. Each field is 177 wide.
ControlSpec address(int *global, const char *name, const char *text, int top, int left, bool shown = false) {
  return makers::control(CTRL_STRING, global, name, "", top, left,
                         makers::valueField(kCm, {}, !shown, 177, {.value = text}));
}

PanelSpec describe() {
  // The page is 470 high and 757 wide. Its decorations are nested: DECORATION_7 reaches 738
  // across, DECORATION_29 inside it 722, and DECORATION_30 inside that 468, around the two NTP
  // rows and the clock switch.
  PanelSpec p = notebookPage("CETHER", 4, 15, 470, 757);
  // STRNTP3 at 292 stands right of the check box SYNC at 267 and reads as its text, since the box
  // itself has an empty label. PORT starts at 502, the standard Modbus TCP port.
  p.controls = {
      decoration(&CETHER_DECORATION_7, "DECORATION_7", CTRL_BOX_DECORATION, 18, 13, 725, 445),
      caption(&CETHER_STRSETTINGS, "STRSETTINGS", "Einstellungen", 34, 42, 79),
      caption(&CETHER_STRNTP3, "STRNTP3", "NTP Server", 229, 292, 65, false),
      caption(&CETHER_STRSYNC, "STRSYNC", "Synchronisierung RTC", 229, 76, 129),
      caption(&CETHER_STRMAC, "STRMAC", "MAC Adresse", 339, 76, 80),
      caption(&CETHER_STRPORT, "STRPORT", "MODBUS TCP Port", 297, 75, 107),
      caption(&CETHER_STR2, "STR2", "2", 197, 183, 10),
      caption(&CETHER_STRNTP2, "STRNTP2", "NTP Server", 197, 75, 67),
      caption(&CETHER_STR1, "STR1", "1", 167, 183, 10),
      caption(&CETHER_STRNTP1, "STRNTP1", "NTP Server", 167, 75, 67),
      caption(&CETHER_STRGATEWAY, "STRGATEWAY", "Gateway", 137, 75, 52),
      caption(&CETHER_STRSUBNET, "STRSUBNET", "Subnetmask", 107, 75, 75),
      address(&CETHER_NTP2, "NTP2", "192.168.1.1", 197, 263),
      caption(&CETHER_STRIP, "STRIP", "IP Adresse", 77, 75, 65, true, false),
      decoration(&CETHER_DECORATION_30, "DECORATION_30", CTRL_FRAME_DECORATION, 160, 68, 400, 115),
      decoration(&CETHER_DECORATION_29, "DECORATION_29", CTRL_FRAME_DECORATION, 68, 59, 663, 377),
      address(&CETHER_NTP1, "NTP1", "192.168.1.1", 167, 261),
      address(&CETHER_GATEWAY, "GATEWAY", "192.168.1.1", 137, 261),
      address(&CETHER_SUBNET, "SUBNET", "255.255.255.0", 103, 260),
      address(&CETHER_MAC, "MAC", "00 00 00 00 00 00 ", 340, 267, true),
      address(&CETHER_IP, "IP", "192.168.1.101", 75, 259),
      makers::control(CTRL_NUMERIC, &CETHER_PORT, "PORT", "", 297, 257,
                      makers::wholeNumber(kCm, VAL_INTEGER, {}, 502, 75)),
      makers::control(CTRL_CHECK_BOX, &CETHER_SYNC, "SYNC", "", 229, 267, makers::checkBox(kCm)),
  };
  // Everything in front of the two frames, and those in front of the box.
  p.zOrder = inOrder(
      {"SYNC",   "PORT",      "IP",         "MAC",         "SUBNET",        "GATEWAY",       "NTP1",        "STRIP",
       "NTP2",   "STRSUBNET", "STRGATEWAY", "STRNTP1",     "STR1",          "STRNTP2",       "STR2",        "STRPORT",
       "STRMAC", "STRSYNC",   "STRNTP3",    "STRSETTINGS", "DECORATION_30", "DECORATION_29", "DECORATION_7"});
  // The stacking list above has to name the inner frame before the outer one and the box last, or
  // a larger decoration would lie over the contents of a smaller one.
  return p;
}

} // namespace

const PanelSpec &cetherPanel() { return panels::describedOnce<describe>(); }

} // namespace qxm::ostra
