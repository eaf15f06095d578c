// The configuration notebook CCONF: three buttons, the corner picture, the tab control with
// the seventeen pages of a device's configuration and the I/O position indicator. Reviewed
// data for the builder engine; texts are Windows-1252.
#include "qxm/ostra/panels/cconf.h"

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/panels/notebook.h"
#include "qxm/ostra/panels/vfloat.h"
#include "qxm/ui/constants.h"
#include "makers.h"
#include "qxm/panels/visu_frame.h"

// Describes the configuration notebook as data and lets the builder engine turn it into a panel.
// BuildCCONF asks cconfPanel() for the description, which describe() fills on first use, and
// passes it with the parent to makers::build. While filling it, describe() calls the accessor of
// each page in the tab control, so page descriptions come into being inside the notebook's own.
// The functions below the anonymous namespace give those pages their common frame, head operations
// and place lists.
#define QXM_OSTRA_PANEL CCONF
#include "qxm/ostra/panels/control_globals.inc"

namespace qxm::ostra {
namespace {

using namespace builder;
using namespace makers::colours;

// The corner picture: a small measuring device on the face colour.
constexpr const char *kCanvasPicture = "\"25 28 4 1\"\n"
                                       "\"a c #ECE9D8\"\n"
                                       "\". c #404040\"\n"
                                       "\"x c #FFCC66\"\n"
                                       "\"o c #00A000\"\n"
                                       "\"aaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
                                       "\"aaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
                                       "\"aaa...................aaa\"\n"
                                       "\"aaa.xxxxxxxxxxxxxxxxx.aaa\"\n"
                                       "\"aaa.x...............x.aaa\"\n"
                                       "\"aaa.x.ooooooooooooo.x.aaa\"\n"
                                       "\"aaa.x.o...........o.x.aaa\"\n"
                                       "\"aaa.x.ooooooooooooo.x.aaa\"\n"
                                       "\"aaa.x...............x.aaa\"\n"
                                       "\"aaa.xxxxxxxxxxxxxxxxx.aaa\"\n"
                                       "\"aaa.xx..xx..xx..xx..x.aaa\"\n"
                                       "\"aaa.xx..xx..xx..xx..x.aaa\"\n"
                                       "\"aaa.xxxxxxxxxxxxxxxxx.aaa\"\n"
                                       "\"aaa.xx..xx..xx..xx..x.aaa\"\n"
                                       "\"aaa.xx..xx..xx..xx..x.aaa\"\n"
                                       "\"aaa.xxxxxxxxxxxxxxxxx.aaa\"\n"
                                       "\"aaa.xxxxxxxxxxxxxxxxx.aaa\"\n"
                                       "\"aaa...................aaa\"\n"
                                       "\"aaaaa.aaa.aaa.aaa.aaaaaaa\"\n"
                                       "\"aaaaa.aaa.aaa.aaa.aaaaaaa\"\n"
                                       "\"aaaaa.aaa.aaa.aaa.aaaaaaa\"\n"
                                       "\"aaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
                                       "\"aaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
                                       "\"aaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
                                       "\"aaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
                                       "\"aaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
                                       "\"aaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
                                       "\"aaaaaaaaaaaaaaaaaaaaaaaaa\"\n";

// The caller gives only left and width; the rest of the geometry comes from notebookButton. With
// the values used below, SAVE covers 137 to 463, NEXT 493 to 623 and OK 651 to 781, so a longer
// label has less than 30 px before it meets its neighbour.
ControlSpec button(int *global, const char *name, const char *label, int left, int width) {
  return panels::notebookButton(global, name, label, left, width, true);
}

// kConfigTabPicture is defined further down. It is a pointer to a literal and so is set before any
// code runs, which makes it usable here even if a panel is described during start-up.
TabPageSpec page(const PanelSpec &p, const char *title) { return panels::notebookTab(p, title, kConfigTabPicture); }

PanelSpec describe() {
  // The description keeps the addresses of these two values and is returned by value, so they must
  // be static; as plain locals they would leave dangling pointers in it.
  static const Centring leftOnly = Centring::LeftOnly;
  static const int scalingStays = -1;
  // The numbers are top 40, left 80, height 610 and width 805, the same order as in notebookPage.
  // The empty braces stand for lists, some of which are assigned below.
  PanelSpec p{"CCONF", &configFrame(), "Konfiguration", 40, 80, 610, 805, {}, {}, {}, {}};
  p.centring = &leftOnly;
  p.final618 = &scalingStays;
  p.head = panels::notebookHead();
  // The canvas is exactly as large as its picture, 25 by 28, and ends at 604 and 802, just inside
  // the panel's 610 by 805. A page must not call cconfPanel() while it is being described, since
  // this list is still being built. In the texts a hex escape takes in all hex digits that follow
  // it: "\xE4t" works because t is not one.
  p.controls = {
      button(&CCONF_NEXT, "NEXT", "weiter", 493, 130),
      button(&CCONF_SAVE, "SAVE", "speichern", 137, 326),
      button(&CCONF_OK, "OK", "schliessen", 651, 130),
      makers::control(CTRL_CANVAS, &CCONF_CANVAS, "CANVAS", "", 576, 777,
                      makers::labelled(0x99CCCC, 434, 604,
                                       {.mode = VAL_HOT,
                                        .height = 28,
                                        .width = 25,
                                        .other = {{ATTR_PICT_BGCOLOR, kFace}, {OP_PICTURE, kCanvasPicture}}})),
      panels::notebookTabs(&CCONF_TAB,
                           {page(cdevinfoPanel(), "Ger\xE4t"), page(cmeasPanel(), "Eingang"),
                            page(cmeanPanel(), "Mittelwerte"), page(climitPanel(), "Grenzwerte"),
                            page(clogicPanel(), "Logikmodul"), page(cio13Panel(), "I/O 1-3"),
                            page(cio45Panel(), "I/O 4,5"), page(cio67Panel(), "I/O 6,7"), page(cio89Panel(), "I/O 8,9"),
                            page(cio1011Panel(), "I/O 10,11"), page(chourPanel(), "Betriebsstunden"),
                            page(clogparPanel(), "Logger"), page(cinterfPanel(), "Interface"),
                            page(cdisplayPanel(), "Anzeige (LED)"), page(ctftdispPanel(), "Anzeige (TFT)"),
                            page(cregisterPanel(), "Modbus Image"), page(czonePanel(), "Zeitzone")}),
      panels::notebookPositionIndicator(&CCONF_SELINDEX, "-"),
  };
  // Both lists come from shared code that is told nothing of the controls above, so a control
  // added or renamed here does not change them.
  p.zOrder = panels::notebookZOrder();
  p.tabOrder = panels::notebookTabOrder();
  return p;
}

} // namespace

// A small notebook tab: a sheet with a folded corner.
const char *const kConfigTabPicture = "\"12 12 3 1\"\n"
                                      "\"a c None\"\n"
                                      "\". c #404040\"\n"
                                      "\"x c #FFFFFF\"\n"
                                      "\"a.......aaaa\"\n"
                                      "\"a.xxxxx..aaa\"\n"
                                      "\"a.xxxxx.x.aa\"\n"
                                      "\"a.xxxxx....a\"\n"
                                      "\"a.x....xxx.a\"\n"
                                      "\"a.xxxxxxxx.a\"\n"
                                      "\"a.x......x.a\"\n"
                                      "\"a.xxxxxxxx.a\"\n"
                                      "\"a.x......x.a\"\n"
                                      "\"a.xxxxxxxx.a\"\n"
                                      "\"a..........a\"\n"
                                      "\"aaaaaaaaaaaa\"\n";

// Note the order height, then width; the control helpers of the pages mostly take width first. The
// title stays empty.
PanelSpec notebookPage(const char *name, int top, int left, int height, int width) {
  PanelSpec p{name, &configFrame(), "", top, left, height, width, {}, {}, {}, {}};
  p.head = configPageHead(name);
  return p;
}

// Only the condition of a title bar operation already in the head is changed, not its value, and
// none is added if the head has none. The loop needs the reference, as a copy would lose the
// change.
PanelSpec untitledPage(const char *name, int top, int left, int height, int width) {
  PanelSpec p = notebookPage(name, top, left, height, width);
  for (HeadOp &h : p.head)
    if (h.code == ATTR_TITLEBAR_VISIBLE)
      h.when = When::Always;
  return p;
}

// Takes the shared page head and makes its scroll bar colour unconditional; the other operations
// keep their conditions. CDISPPAR uses this directly, because its description does not come from
// notebookPage.
std::vector<HeadOp> configPageHead(const char *name) {
  std::vector<HeadOp> head = panels::notebookPageHead(name);
  for (HeadOp &h : head)
    if (h.code == ATTR_SCROLL_BAR_COLOR)
      h.when = When::Always;
  return head;
}

// Numbers the names from 0 in the order given: {"A", "B"} becomes A at 0 and B at 1. The size is
// read before the new entry is added, so the first place is 0. An empty list gives an empty
// result.
std::vector<Place> inOrder(std::initializer_list<const char *> names) {
  std::vector<Place> places;
  for (const char *name : names)
    places.push_back({name, static_cast<int>(places.size())});
  return places;
}

const PanelSpec &cconfPanel() { return panels::describedOnce<describe>(); }

} // namespace qxm::ostra

int BuildCCONF(int parent) { return qxm::ostra::makers::build(qxm::ostra::cconfPanel(), parent); }
