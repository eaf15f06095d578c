// The device-information page CDEVINFO: the device and its description, the versions of its
// parts, the serial Modbus settings, the options, the fitting of the four I/O slots, bus module
// and display, password and write protection. Builder data; texts are Windows-1252.
#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/kiv/panels/panels.h"
#include "makers.h"
#include "qxm/panels/cmodb_parts.h"
#include "qxm/panels/visu_frame.h"
#include "qxm/ui/constants.h"

// Describes the device-information page as one PanelSpec and builds it under a given parent. Small
// local helpers fix the callback, colours and fonts and pass the rest to the shared makers; slot()
// and versionRow() combine them into repeated groups, and describe() calls these from top to
// bottom of each section. Controls are collected in one vector, and the frames are moved behind
// them at the end. The page reads no device: the versions, ticks and selections given here are
// start values.
#define QXM_KIV_GLOBAL(n) int CDEVINFO_##n = 0;
// Each listed name becomes a global int, whose address goes into the matching ControlSpec. The
// static_assert below fixes the number of controls at 116, which is what describe() adds: a new
// control needs its entry in the list, its line in describe() and a new count.
QXM_KIV_CDEVINFO_CONTROLS(QXM_KIV_GLOBAL)
#undef QXM_KIV_GLOBAL

static_assert(CDEVINFO_ID_END_ - 2 == 116);

namespace qxm::kiv {
namespace {

using namespace builder;

using makers::kFace;
using makers::kWhite;
const CallbackRef kCm{"cmCDEVINFO"};

using makers::frame;

using makers::kBold;
using makers::kHidden;
using makers::kNoCallback;
using makers::kPlain;

// Hides the shared maker of the same name and supplies this page's callback. The look is a set of
// flags, so kBold and kNoCallback can be joined with a bitwise or.
ControlSpec text(int *global, const char *name, const char *caption, int top, int left, unsigned look = kPlain) {
  return makers::text(kCm, global, name, caption, top, left, makers::listedLook(look, 12, 15));
}

// The box has no caption of its own; the words beside it are a separate text control. The
// background shows whether it can be used: white if operable, the face colour if not.
ControlSpec check(int *global, const char *name, int top, int left, int on, bool operable = true) {
  return makers::check(kCm, global, name, "", top, left,
                       {.operable = operable, .colour = operable ? kWhite : kFace, .value = on});
}

// The index is a position in the list, not a value: DATA passes 1 and so starts at its second
// entry, "8", whose value is 8. The style also decides frame colour, font and size, and INPITYPE
// alone asks for CTRL_RING_LS.
ControlSpec ring(int *global, const char *name, int top, int left, int width, std::vector<ListItem> items, int index,
                 bool operable, bool hidden = false, int style = CTRL_RING, int type = VAL_INTEGER) {
  const bool second = style == CTRL_RING_LS;
  return makers::ring(kCm, global, name, top, left, width, std::move(items), index,
                      {.style = style,
                       .type = type,
                       .hidden = makers::listed(hidden),
                       .frame = second ? 0xE0E0E0 : kFace,
                       .operable = operable,
                       .font = second ? "NIDialog" : "NIDialogMetaFont",
                       .points = second ? 12 : 11});
}

// The limits are doubles so that both the lowest signed and the highest unsigned 32-bit number fit
// without loss.
ControlSpec numeric(int *global, const char *name, const char *label, int top, int left, int width, int type,
                    double min, double max, bool operable) {
  // An empty label means no label position; a null pointer is not allowed, as the first character
  // is read. The position is fixed at top 28, left 606, which suits only DEVID at left 635. A
  // second labelled number would put its label on the same spot.
  return makers::numeric(kCm, global, name, label, top, left, width,
                         {.type = type,
                          .min = min,
                          .max = max,
                          .operable = operable,
                          .arrows = false,
                          .labelAt = *label ? std::optional{std::pair{28, 606}} : std::nullopt});
}

// Both lists are static, so the returned reference stays valid; ring() takes its items by value
// and works on a copy. The fifth kind, "HV In", is offered in the last slot only. Values start at
// 1, so position 0 stands for value 1.
const std::vector<ListItem> &kindItems(bool slot4) {
  static const std::vector<ListItem> four = {
      {"Analog Out", 1}, {"Analog In", 2}, {"Digital in", 3}, {"Digital Out", 4}};
  static const std::vector<ListItem> five = {
      {"Analog Out", 1}, {"Analog In", 2}, {"Digital in", 3}, {"Digital Out", 4}, {"HV In", 5}};
  return slot4 ? five : four;
}

// Position and value agree here, so the index 4 passed by slot() selects "20mA" with value 4.
const std::vector<ListItem> kRanges = {{"1mA", 0}, {"2mA", 1}, {"5mA", 2}, {"10mA", 3}, {"20mA", 4},
                                       {"1V", 5},  {"2V", 6},  {"5V", 7},  {"10V", 8}};

// One I/O slot: fitted box, the "I/O" heading and the slot number, kind and range rings.
void slot(std::vector<ControlSpec> &c, int n, int *en, const char *enName, int *io, const char *ioName, int *num,
          const char *numName, const char *digit, int *kind, const char *kindName, int *hw, const char *hwName) {
  // The slots form a two by two grid, with n counted from 0 to 3: n / 2 gives the row and n % 2
  // the column. For n = 3 the box lands at top 249, left 619, and the heading at top 246, left
  // 644. The printed digit is passed separately and has to be n + 1.
  const bool lower = n >= 2, right = n % 2 == 1;
  const int boxTop = lower ? 249 : 154, headTop = lower ? 246 : 151;
  c.push_back(check(en, enName, boxTop, right ? 619 : 460, 1));
  c.push_back(text(io, ioName, "I/O", headTop, right ? 644 : 484, kBold));
  c.push_back(text(num, numName, digit, headTop, right ? 674 : 514, kBold | kNoCallback));
  c.push_back(ring(kind, kindName, lower ? 270 : 174, right ? 640 : 480, 80, kindItems(n == 3), 0, true));
  // The range ring is created hidden, 20 pixels below the kind ring, so showing it needs no change
  // of layout.
  c.push_back(ring(hw, hwName, lower ? 290 : 194, right ? 640 : 480, 80, kRanges, 4, true, true));
}

// A version row: caption, optional number text, version text and the hidden revision word.
void versionRow(std::vector<ControlSpec> &c, int row, int *cap, const char *capName, const char *caption, int *num,
                const char *numName, const char *digit, int numLeft, bool numHidden, int *ver, const char *verName,
                int *svn, const char *svnName) {
  // Rows are 20 pixels apart: row 0 is at 150 and row 8 at 310. The NLB line placed by describe()
  // at 330 continues this grid as a tenth row, so another version row would collide with it.
  const int top = 150 + 20 * row;
  c.push_back(text(cap, capName, caption, top, row >= 7 ? 18 : 20));
  // A null num means the row has no number text, as in the first three rows; the name, digit and
  // position passed with it are then ignored.
  if (num)
    c.push_back(text(num, numName, digit, top, numLeft, kNoCallback | (numHidden ? kHidden : kPlain)));
  c.push_back(text(ver, verName, "1.00", top, 180));
  c.push_back(text(svn, svnName, "0", top, 225, kHidden));
}

PanelSpec describe() {
  // Starts from the configuration page frame shared with other panels and replaces its profile and
  // title.
  PanelSpec p = configPageFrame("CDEVINFO", 68, 206, 509, 770, true);
  p.profile = &kivPageFrame();
  // A hex escape takes in every hex digit that follows it. This one ends at the t, but a letter
  // from a to f or a digit right after the umlaut would be swallowed; such a text has to be split
  // into two literals.
  p.title = "Ger\xE4te-Information";
  // Appended, not assigned, so the attributes already set by configPageFrame() stay in force.
  p.head.insert(p.head.end(), {{ATTR_SCROLL_BAR_COLOR, kFace, When::Child},
                               {ATTR_TITLEBAR_VISIBLE, 0, When::Child},
                               {ATTR_MIN_HEIGHT_FOR_SCALING, 0},
                               {ATTR_MIN_WIDTH_FOR_SCALING, 0}});
  std::vector<ControlSpec> &c = p.controls;
  // This assignment replaces the whole vector, so it has to come before the first push_back. The
  // twelve frames go in first, and each one is named again in the framesBehind() call at the end,
  // inner frames before the outer ones that contain them. DECORATION_7, for example, lies inside
  // DECORATION_3 and has to stay in front of it to be seen.
  c = {frame(&CDEVINFO_DECORATION, "DECORATION", 10, 5, 760, 103),
       frame(&CDEVINFO_DECORATION_2, "DECORATION_2", 117, 5, 240, 240),
       frame(&CDEVINFO_DECORATION_15, "DECORATION_15", 363, 5, 240, 137),
       frame(&CDEVINFO_DECORATION_3, "DECORATION_3", 118, 250, 515, 338),
       frame(&CDEVINFO_DECORATION_11, "DECORATION_11", 149, 255, 190, 298),
       frame(&CDEVINFO_DECORATION_7, "DECORATION_7", 146, 447, 155, 90),
       frame(&CDEVINFO_DECORATION_8, "DECORATION_8", 146, 607, 150, 90),
       frame(&CDEVINFO_DECORATION_9, "DECORATION_9", 241, 447, 155, 90),
       frame(&CDEVINFO_DECORATION_10, "DECORATION_10", 241, 607, 150, 90),
       frame(&CDEVINFO_DECORATION_13, "DECORATION_13", 337, 448, 155, 110),
       frame(&CDEVINFO_DECORATION_12, "DECORATION_12", 336, 607, 150, 110),
       frame(&CDEVINFO_DECORATION_16, "DECORATION_16", 463, 250, 517, 34),
       text(&CDEVINFO_STRDEVICE, "STRDEVICE", "Ger\xE4t", 25, 10, kBold),
       text(&CDEVINFO_KIV, "KIV", "KIV", 27, 300, kBold),
       numeric(&CDEVINFO_DEVID, "DEVID", "ID", 25, 635, 109, VAL_UNSIGNED_INTEGER, 0, 4294967295.0, false),
       text(&CDEVINFO_STRDESCR, "STRDESCR", "Beschreibung", 56, 20, kBold)};
  // Written out in full because no helper here makes a text box. VAL_HOT lets the user type, up to
  // the 47 characters set below, and the box starts empty.
  ControlSpec descr{&CDEVINFO_DESCR,
                    "DESCR",
                    CTRL_TEXT_BOX,
                    "",
                    55,
                    297,
                    {{ATTR_CALLBACK_FUNCTION_POINTER, kCm},
                     {ATTR_FRAME_COLOR, kFace},
                     {ATTR_TEXT_BGCOLOR, 0xFFFFCC},
                     {ATTR_CTRL_MODE, VAL_HOT},
                     {ATTR_TEXT_FONT, "NIDialogMetaFont"},
                     {ATTR_TEXT_POINT_SIZE, 11},
                     {ATTR_MAX_ENTRY_LENGTH, 47},
                     {ATTR_DFLT_VALUE, ""},
                     {OP_DEFAULT, 1},
                     {ATTR_WIDTH, 449},
                     {ATTR_HEIGHT, 47}}};
  c.push_back(descr);
  c.push_back(text(&CDEVINFO_STRFIRM, "STRFIRM", "Firmware-Version", 126, 10, kBold));
  versionRow(c, 0, &CDEVINFO_STRIN, "STRIN", "Eingang", nullptr, "", "", 0, false, &CDEVINFO_VERIN, "VERIN",
             &CDEVINFO_SVN1, "SVN1");
  versionRow(c, 1, &CDEVINFO_STRAUSW, "STRAUSW", "Auswertung", nullptr, "", "", 0, false, &CDEVINFO_VERVAL, "VERVAL",
             &CDEVINFO_SVN2, "SVN2");
  versionRow(c, 2, &CDEVINFO_STRBUS2, "STRBUS2", "Ethernet", nullptr, "", "", 0, false, &CDEVINFO_VERBUS, "VERBUS",
             &CDEVINFO_SVN3, "SVN3");
  versionRow(c, 3, &CDEVINFO_STRIO1, "STRIO1", "I/O", &CDEVINFO_STRIO1_2, "STRIO1_2", "1", 50, false, &CDEVINFO_VERIO1,
             "VERIO1", &CDEVINFO_SVN4, "SVN4");
  versionRow(c, 4, &CDEVINFO_STRIO2, "STRIO2", "I/O", &CDEVINFO_STRIO2_2, "STRIO2_2", "2", 50, false, &CDEVINFO_VERIO2,
             "VERIO2", &CDEVINFO_SVN5, "SVN5");
  versionRow(c, 5, &CDEVINFO_STRIO3, "STRIO3", "I/O", &CDEVINFO_STRIO3_2, "STRIO3_2", "3", 50, false, &CDEVINFO_VERIO3,
             "VERIO3", &CDEVINFO_SVN6, "SVN6");
  versionRow(c, 6, &CDEVINFO_STRIO4, "STRIO4", "I/O", &CDEVINFO_STRIO4_2, "STRIO4_2", "4", 50, false, &CDEVINFO_VERIO4,
             "VERIO4", &CDEVINFO_SVN7, "SVN7");
  // The two display rows pass true for numHidden: their digits 1 and 2 exist but start invisible,
  // so both rows read just "Display".
  versionRow(c, 7, &CDEVINFO_STRDISP1, "STRDISP1", "Display", &CDEVINFO_STRIO1_3, "STRIO1_3", "1", 80, true,
             &CDEVINFO_VERDISP1, "VERDISP1", &CDEVINFO_SVN8, "SVN8");
  versionRow(c, 8, &CDEVINFO_STRDISP2, "STRDISP2", "Display", &CDEVINFO_STRIO2_3, "STRIO2_3", "2", 80, true,
             &CDEVINFO_VERDISP2, "VERDISP2", &CDEVINFO_SVN9, "SVN9");
  c.push_back(text(&CDEVINFO_STRNLB, "STRNLB", "NLB", 330, 18));
  // The only number on this page the user can change; DEVID and DEVADDR are for display.
  c.push_back(numeric(&CDEVINFO_NLB, "NLB", "", 330, 128, 74, VAL_INTEGER, -2147483648.0, 2147483647.0, true));

  c.push_back(text(&CDEVINFO_TEXTMSG_38, "TEXTMSG_38", "MODBUS", 371, 10, kBold));
  c.push_back(text(&CDEVINFO_STRDEVADDR, "STRDEVADDR", "Ger\xE4teadresse", 390, 20));
  c.push_back(numeric(&CDEVINFO_DEVADDR, "DEVADDR", "", 390, 176, 60, VAL_UNSIGNED_SHORT_INTEGER, 0, 255, false));
  c.push_back(text(&CDEVINFO_STRBAUD, "STRBAUD", "Baudrate", 410, 20));
  // The list is shared with other code and the start selection is position 5 in it, so reordering
  // those items changes what is shown here. Like the other serial settings, the ring cannot be
  // operated.
  c.push_back(ring(&CDEVINFO_BAUD, "BAUD", 410, 176, 60, panels::deviceBaudRateItems(), 5, false, false, CTRL_RING,
                   VAL_UNSIGNED_INTEGER));
  c.push_back(text(&CDEVINFO_STRPARITY, "STRPARITY", "Parity", 430, 20));
  c.push_back(ring(&CDEVINFO_PARITY, "PARITY", 430, 176, 60, {{"none", 0}, {"odd", 1}, {"even", 2}}, 0, false));
  c.push_back(text(&CDEVINFO_STRDATA, "STRDATA", "Anzahl Datenbits", 450, 20));
  c.push_back(ring(&CDEVINFO_DATA, "DATA", 450, 176, 60, {{"7", 7}, {"8", 8}}, 1, false));
  c.push_back(text(&CDEVINFO_STRSTOP, "STRSTOP", "Stopbits", 470, 20));
  c.push_back(ring(&CDEVINFO_STOP, "STOP", 470, 176, 60, {{"1", 1}, {"2", 2}}, 0, false));

  c.push_back(text(&CDEVINFO_STRDEVTYPE, "STRDEVTYPE", "Ausf\xFChrung", 126, 275, kBold));
  // One row of the options column: a check box and the caption to its right. Both use the same
  // top, which keeps them level.
  struct Option {
    int *box;
    const char *boxName;
    int top;
    int *txt;
    const char *txtName;
    const char *caption;
  };
  // The tops are listed instead of calculated because the spacing is uneven: after EN10 at 223
  // comes a gap of 30 to EN11 at 253, while most steps are 20.
  const Option options[] = {{&CDEVINFO_EN7, "EN7", 161, &CDEVINFO_STRLOGGER, "STRLOGGER", "Logger"},
                            {&CDEVINFO_EN8, "EN8", 183, &CDEVINFO_STROPLIST, "STROPLIST", "Operatorliste"},
                            {&CDEVINFO_EN9, "EN9", 203, &CDEVINFO_STRNETZ, "STRNETZ", "Netzqualit\xE4t"},
                            {&CDEVINFO_EN10, "EN10", 223, &CDEVINFO_STRSTOER, "STRSTOER", "St\xF6rschreiber"},
                            {&CDEVINFO_EN11, "EN11", 253, &CDEVINFO_STRRTC, "STRRTC", "Echtzeituhr"},
                            {&CDEVINFO_EN12, "EN12", 273, &CDEVINFO_STRFLASH, "STRFLASH", "Flash"},
                            {&CDEVINFO_EN13, "EN13", 293, &CDEVINFO_STRRELAIS, "STRRELAIS", "Relais"},
                            {&CDEVINFO_EN14, "EN14", 313, &CDEVINFO_STRNULL, "STRNULL", "Nulleiter"}};
  // Two controls are added per option, sixteen in all, and each box starts ticked.
  for (const Option &o : options) {
    c.push_back(check(o.box, o.boxName, o.top, 264, 1));
    c.push_back(text(o.txt, o.txtName, o.caption, o.top, 284));
  }
  // Hidden, and without a check box of its own, although it takes the next 20-pixel step below the
  // last option at 313.
  c.push_back(text(&CDEVINFO_STRREPEATER, "STRREPEATER", "Repeater", 333, 285, kHidden));
  c.push_back(ring(&CDEVINFO_FREQ, "FREQ", 372, 267, 137, {{"45 ... 65 Hz", 0}, {"10 ... 70 Hz", 1}}, 0, true));
  c.push_back(text(&CDEVINFO_STRCURRINPUT, "STRCURRINPUT", "Stromeingang", 401, 275, kBold));
  c.push_back(
      ring(&CDEVINFO_INPITYPE, "INPITYPE", 420, 322, 89, {{"0..5 A", 0}, {"0..5 V", 1}}, 0, true, false, CTRL_RING_LS));
  // In spite of its name this is the caption of INPITYPE: it stands in the same line at 420, 40
  // pixels to the left of the ring.
  c.push_back(text(&CDEVINFO_STRREPEATER_3, "STRREPEATER_3", "sec.", 420, 282));

  // The numbers have to advance together: slot index 0 goes with EN1, IOTYPE1, HARDW1 and digit
  // "1", but with heading STRIO5, since STRIO1 to STRIO4 belong to the version rows. A mix-up
  // compiles without complaint, because the globals are all plain int pointers.
  slot(c, 0, &CDEVINFO_EN1, "EN1", &CDEVINFO_STRIO5, "STRIO5", &CDEVINFO_STR1, "STR1", "1", &CDEVINFO_IOTYPE1,
       "IOTYPE1", &CDEVINFO_HARDW1, "HARDW1");
  slot(c, 1, &CDEVINFO_EN2, "EN2", &CDEVINFO_STRIO6, "STRIO6", &CDEVINFO_STR2, "STR2", "2", &CDEVINFO_IOTYPE2,
       "IOTYPE2", &CDEVINFO_HARDW2, "HARDW2");
  slot(c, 2, &CDEVINFO_EN3, "EN3", &CDEVINFO_STRIO7, "STRIO7", &CDEVINFO_STR3, "STR3", "3", &CDEVINFO_IOTYPE3,
       "IOTYPE3", &CDEVINFO_HARDW3, "HARDW3");
  slot(c, 3, &CDEVINFO_EN4, "EN4", &CDEVINFO_STRIO8, "STRIO8", &CDEVINFO_STR4, "STR4", "4", &CDEVINFO_IOTYPE4,
       "IOTYPE4", &CDEVINFO_HARDW4, "HARDW4");

  // The box numbers do not follow the layout: EN6 belongs to the bus module and EN5 to the
  // display, while EN7 to EN14 are the options above.
  c.push_back(check(&CDEVINFO_EN6, "EN6", 347, 460, 1));
  c.push_back(text(&CDEVINFO_STRBUS, "STRBUS", "BUS", 347, 484, kBold));
  c.push_back(ring(&CDEVINFO_BUSTYPE, "BUSTYPE", 368, 458, 137,
                   {{"IEC 61850", 1}, {"MODBUS over TCP/ IP", 2}, {"PROFINET", 3}}, 0, true));
  // In the display list the values add up: 1 is built in, 2 is remote, and 1 + 2 = 3 is both.
  // Position and value are equal, so the start index 0 means "kein".
  c.push_back(check(&CDEVINFO_EN5, "EN5", 347, 619, 1));
  c.push_back(text(&CDEVINFO_STRDISPLAY, "STRDISPLAY", "Display", 347, 644, kBold));
  // 125 wide (designed 121): "eingebaut + abgesetzt" needs 111 px of text in Liberation Sans.
  c.push_back(ring(&CDEVINFO_DISPTYPE, "DISPTYPE", 368, 622, 125,
                   {{"kein", 0}, {"eingebaut", 1}, {"abgesetzt", 2}, {"eingebaut + abgesetzt", 3}}, 0, true));

  // Password protection is only shown here: the box is not operable, takes the face colour and
  // starts unticked. EN15 for write protection starts unticked as well, but the user can change
  // it.
  c.push_back(check(&CDEVINFO_ACTIVE, "ACTIVE", 474, 283, 0, false));
  c.push_back(text(&CDEVINFO_STRPASSW, "STRPASSW", "Passwortschutz", 473, 303, kBold));
  c.push_back(check(&CDEVINFO_EN15, "EN15", 473, 519, 0));
  c.push_back(text(&CDEVINFO_STRWRITEPROTECT, "STRWRITEPROTECT", "Write protected (TCP)", 472, 539, kBold));

  // Every frame lies behind what is placed on it: the controls in front, in creation order,
  // then the inner frames, then the outer ones.
  framesBehind(p, {"DECORATION_11", "DECORATION_7", "DECORATION_8", "DECORATION_9", "DECORATION_10", "DECORATION_13",
                   "DECORATION_12", "DECORATION_16", "DECORATION_3", "DECORATION_15", "DECORATION_2", "DECORATION"});
  return p;
}

} // namespace

// Returns a reference, so the description has to outlive the call; it is kept by describedOnce and
// not by a local here. Treat it as read-only, since BuildCDEVINFO works from the same object.
const builder::PanelSpec &cdevinfoPanel() { return panels::describedOnce<describe>(); }

// The result of buildPanel goes back unchanged, so the caller has to check it for failure. The
// description names its callback only as the text cmCDEVINFO; panelCallbacks() is handed over for
// matching such names to functions.
int BuildCDEVINFO(int parent) { return builder::buildPanel(cdevinfoPanel(), parent, panelCallbacks()); }

} // namespace qxm::kiv
