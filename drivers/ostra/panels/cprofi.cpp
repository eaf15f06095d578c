// The Profibus page CPROFI: the slave settings (address and three options) and the state the
// device reports (detected baud rate and four status bits); a baud-rate row lies covered behind
// the box. Data for the builder engine; texts are Windows-1252.
#include "qxm/ostra/panels/cprofi.h"

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/ostra/panels/cconf.h"
#include "qxm/ui/constants.h"
#include "makers.h"
#include "qxm/panels/visu_frame.h"

#include <iterator>
#include <string_view>

#define QXM_OSTRA_PANEL CPROFI
#include "qxm/ostra/panels/control_globals.inc"

namespace qxm::ostra {
namespace {

using namespace builder;
using namespace makers::colours;
const CallbackRef kCm{"cmCPROFI"};

ControlSpec caption(int *global, const char *name, const char *text, int top, int left, int width, bool heading) {
  return makers::control(CTRL_TEXT_MSG, global, name, "", top, left,
                         makers::shownText(makers::when(heading && std::string_view(name) != "STRBAUD", kCm),
                                           {.textFont = heading ? "NIApp" : "NIAppMetaFont",
                                            .textPointSize = 12,
                                            .textBold = heading ? 1 : 0,
                                            .value = text,
                                            .height = 17,
                                            .width = width,
                                            .sizeToText = 1}));
}

ControlSpec decoration(int *global, const char *name, int style, int top, int height, int width) {
  const bool box = style == CTRL_BOX_DECORATION;
  return makers::decoration(
      style, global, name, top, box ? 12 : 30, width, height,
      {.callback = makers::when(box, kCm), .mode = VAL_INDICATOR, .frameColour = box ? kFace : kWhite});
}

// Option and status boxes: the label right of the box (a box of the kind that draws its label
// apart), two lines for a text ending in a break.
ControlSpec check(int *global, const char *name, const char *label, int top, int labelWidth, bool status) {
  const bool twoLines = label[std::string_view(label).size() - 1] == '\n';
  return makers::control(CTRL_SQUARE_CHECK_BOX, global, name, label, top, 90,
                         makers::labelled(VAL_TRANSPARENT, top - 1, 106,
                                          makers::checkBox(kCm, {.dimmed = makers::when(status, 1)}), labelWidth,
                                          twoLines ? 28 : 15));
}

const std::vector<ListItem> kBaudRates = [] {
  std::vector<ListItem> items;
  for (int i = 0; i < static_cast<int>(std::size(qxm::ostra::kProfiBaudTexts)); ++i)
    items.push_back({qxm::ostra::kProfiBaudTexts[i], i});
  return items;
}();

ControlSpec baud(int *global, const char *name, int top, int left, bool dimmed) {
  // The baud-rate rings take the layer's second ring look, as the logger's time rings do.
  return makers::control(CTRL_RING_LS, global, name, "", top, left,
                         makers::valueField({}, VAL_UNSIGNED_CHAR, true, 101, {.dimmed = makers::when(dimmed, 1)}),
                         kBaudRates);
}

PanelSpec describe() {
  PanelSpec p = notebookPage("CPROFI", 4, 15, 470, 757);
  p.controls = {
      decoration(&CPROFI_DECORATION_7, "DECORATION_7", CTRL_BOX_DECORATION, 12, 442, 726),
      caption(&CPROFI_STRSTATE, "STRSTATE", "Status", 258, 41, 40, true),
      caption(&CPROFI_STRSETTINGS, "STRSETTINGS", "Einstellungen", 58, 41, 79, true),
      decoration(&CPROFI_DECORATION_30, "DECORATION_30", CTRL_FRAME_DECORATION, 254, 192, 670),
      decoration(&CPROFI_DECORATION_29, "DECORATION_29", CTRL_FRAME_DECORATION, 50, 202, 670),
      makers::control(CTRL_NUMERIC, &CPROFI_SLAVEADDR, "SLAVEADDR", "", 87, 312,
                      makers::wholeNumber(kCm, VAL_UNSIGNED_CHAR, 255, 0, 75)),
      caption(&CPROFI_STRBAUD_3, "STRBAUD_3", "kbits/s", 287, 412, 39, false),
      caption(&CPROFI_STRREALBAUD, "STRREALBAUD", "Real_Baudrate", 287, 92, 86, false),
      caption(&CPROFI_STRBAUD_2, "STRBAUD_2", "kbits/s", 137, 292, 39, false),
      caption(&CPROFI_STRBAUD, "STRBAUD", "Baudrate", 137, 62, 55, true),
      caption(&CPROFI_STRADDR, "STRADDR", "Slave Address", 88, 90, 82, false),
      check(&CPROFI_CHKSLAVE_ADD, "CHKSLAVE_ADD", "Support Set_Slave_Add", 184, 117, false),
      baud(&CPROFI_REALBAUD, "REALBAUD", 287, 307, true),
      check(&CPROFI_CHKGOONLINE, "CHKGOONLINE", "Go Online / Data_Exchange", 154, 138, false),
      check(&CPROFI_CHKDETECTED, "CHKDETECTED", "Baudrate detected, Bus alive\n", 412, 140, true),
      check(&CPROFI_CHKOFFLINE, "CHKOFFLINE", "Data Exchange running", 382, 115, true),
      check(&CPROFI_CHKCFGFAULT, "CHKCFGFAULT", "User_Cfg_Data invalid", 352, 109, true),
      check(&CPROFI_CHKPRMFAULT, "CHKPRMFAULT", "User_Prm_Data invalid\n", 322, 111, true),
      check(&CPROFI_CHKUSERPRM, "CHKUSERPRM", "Check User_Prm_Data", 124, 112, false),
      baud(&CPROFI_BAUD, "BAUD", 137, 187, false),
  };
  // The covered row lies behind the box; everything else in front of it, the frames behind
  // the controls that stand on them.
  p.zOrder =
      inOrder({"CHKUSERPRM",    "CHKPRMFAULT",   "CHKCFGFAULT",  "CHKOFFLINE", "CHKDETECTED", "CHKGOONLINE", "REALBAUD",
               "CHKSLAVE_ADD",  "STRADDR",       "STRREALBAUD",  "STRBAUD_3",  "SLAVEADDR",   "STRSETTINGS", "STRSTATE",
               "DECORATION_29", "DECORATION_30", "DECORATION_7", "BAUD",       "STRBAUD",     "STRBAUD_2"});
  return p;
}

} // namespace

const PanelSpec &cprofiPanel() { return panels::describedOnce<describe>(); }

} // namespace qxm::ostra
