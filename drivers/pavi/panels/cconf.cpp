// The notebook CCONF (610 x 805): the eight configuration pages on one tab control with the
// next, save and close buttons. Texts are Windows-1252.
// The tables below keep the columns they were laid out in.
// clang-format off
#include "qxm/pavi/panels/panels.h"

#include "qxm/pavi/panels/callbacks.h"
#include "qxm/pavi/panels/calarm_panel.h"
#include "qxm/pavi/panels/climit_panel.h"
#include "qxm/pavi/panels/cmatrix_panel.h"
#include "qxm/pavi/panels/cmeter_panel.h"
#include "qxm/pavi/panels/cmeas_panel.h"
#include "qxm/pavi/panels/cout_panel.h"
#include "qxm/pavi/panels/ctable_panel.h"
#include "qxm/pavi/panels/panel_kit.h"
#include "qxm/pavi/panels/pages.h"

#include <qxm/builder/engine.h>
#include <qxm/builder/profiles.h>
#include <qxm/ui/constants.h>

// Describes the configuration notebook as data: a frame with its buttons, a hidden string control
// and a tab control whose pages are the specs of the eight page panels. page() ties a page's spec
// to its tab label and picture, cconfSpec() assembles everything on its first call, and
// BuildCCONF() gives the result to the builder with the callback table shared by all pages. Button
// commits then reach cmCCONF, and events of the frame itself reach cmKonfigCallb.
#define QXM_PAVI_DEFINE(n) int n = 0;
// One global int per control, 0 at the start. cmCCONF compares the control it is given with
// CCONF_OK, CCONF_SAVE and CCONF_NEXT, so these have to hold the real control ids before events
// arrive.
QXM_PAVI_CCONF_CONTROLS(QXM_PAVI_DEFINE)
#undef QXM_PAVI_DEFINE

namespace qxm::pavi {
namespace {

using namespace builder;

const CallbackRef kCm{"cmCCONF"};
// The spec keeps the address of this constant, so it has to live as long as the spec and cannot be
// a local of cconfSpec().
constexpr Centring kCentreLeft = Centring::LeftOnly;

// The height is fixed at 20 for the whole button row. The row is spaced by 24 pixels: save ends at
// 137 + 326 = 463 and next starts at 487, next ends at 617 and close starts at 641.
ControlSpec button(int *g, const char *name, const char *text, int top, int left, int width) {
  return kit::button(g, name, text, top, left, width, 20, kCm);
}

// Each tab's small picture (our own, 12 x 12 in the layer's picture-text form): the device,
// a signal coming in, a link, a table, a signal going out, a counter, limit bars, a bell.
constexpr const char *kPictureDevice =
    "\"12 12 5 1\"\n"
    "\". c None\"\n"
    "\"w c #FFFFFF\"\n"
    "\"a c #404040\"\n"
    "\"o c #20A040\"\n"
    "\"x c #2060C0\"\n"
    "\"aaaaaaaaaaaa\"\n"
    "\"a..........a\"\n"
    "\"a.xxxxxxxx.a\"\n"
    "\"a.x......x.a\"\n"
    "\"a.x.wwww.x.a\"\n"
    "\"a.x......x.a\"\n"
    "\"a.xxxxxxxx.a\"\n"
    "\"a..........a\"\n"
    "\"a.o.o..oo..a\"\n"
    "\"a..........a\"\n"
    "\"aaaaaaaaaaaa\"\n"
    "\"............\"\n";
// The first line gives width, height, number of colours and characters per pixel. Here 3 colours
// mean three colour lines, then 12 rows of 12 characters; adding a colour means raising the count
// as well.
constexpr const char *kPictureInputs =
    "\"12 12 3 1\"\n"
    "\". c None\"\n"
    "\"a c #404040\"\n"
    "\"x c #2060C0\"\n"
    "\"............\"\n"
    "\"......x.....\"\n"
    "\"......xx....\"\n"
    "\"aaaaaaxxx...\"\n"
    "\"aaaaaaxxxx..\"\n"
    "\"aaaaaaxxxxx.\"\n"
    "\"aaaaaaxxxx..\"\n"
    "\"aaaaaaxxx...\"\n"
    "\"......xx....\"\n"
    "\"......x.....\"\n"
    "\"............\"\n"
    "\"............\"\n";
constexpr const char *kPictureLink =
    "\"12 12 3 1\"\n"
    "\". c None\"\n"
    "\"a c #404040\"\n"
    "\"x c #2060C0\"\n"
    "\"............\"\n"
    "\"aaaa........\"\n"
    "\"a..a........\"\n"
    "\"aaaaxxxx....\"\n"
    "\"...x...x....\"\n"
    "\"...x...x....\"\n"
    "\"...xxxxaaaa.\"\n"
    "\".......a..a.\"\n"
    "\".......aaaa.\"\n"
    "\"............\"\n"
    "\"............\"\n"
    "\"............\"\n";
// Only two colours, so the count in the first line is 2 and the rows begin after two colour lines.
constexpr const char *kPictureTables =
    "\"12 12 2 1\"\n"
    "\". c None\"\n"
    "\"a c #404040\"\n"
    "\"aaaaaaaaaaaa\"\n"
    "\"a..a...a...a\"\n"
    "\"aaaaaaaaaaaa\"\n"
    "\"a..a...a...a\"\n"
    "\"a..a...a...a\"\n"
    "\"aaaaaaaaaaaa\"\n"
    "\"a..a...a...a\"\n"
    "\"a..a...a...a\"\n"
    "\"aaaaaaaaaaaa\"\n"
    "\"a..a...a...a\"\n"
    "\"aaaaaaaaaaaa\"\n"
    "\"............\"\n";
// Nearly the inputs picture: the arrow also points right, with a shaft of five columns instead of
// six. The tab's label has to tell the two apart.
constexpr const char *kPictureOutputs =
    "\"12 12 3 1\"\n"
    "\". c None\"\n"
    "\"a c #404040\"\n"
    "\"x c #2060C0\"\n"
    "\"............\"\n"
    "\".....x......\"\n"
    "\".....xx.....\"\n"
    "\"aaaaaxxx....\"\n"
    "\"aaaaaxxxx...\"\n"
    "\"aaaaaxxxxx..\"\n"
    "\"aaaaaxxxx...\"\n"
    "\"aaaaaxxx....\"\n"
    "\".....xx.....\"\n"
    "\".....x......\"\n"
    "\"............\"\n"
    "\"............\"\n";
constexpr const char *kPictureMeter =
    "\"12 12 3 1\"\n"
    "\". c None\"\n"
    "\"a c #404040\"\n"
    "\"x c #2060C0\"\n"
    "\"aaaaaaaaaaaa\"\n"
    "\"a..........a\"\n"
    "\"a.xx.xx.xx.a\"\n"
    "\"a.x..x...x.a\"\n"
    "\"a.xx.xx.xx.a\"\n"
    "\"a..x..x.x..a\"\n"
    "\"a.xx.xx.xx.a\"\n"
    "\"a..........a\"\n"
    "\"aaaaaaaaaaaa\"\n"
    "\"............\"\n"
    "\"............\"\n"
    "\"............\"\n";
// Colour letters belong to one picture only: x is red here but blue in the pictures above.
constexpr const char *kPictureLimits =
    "\"12 12 3 1\"\n"
    "\". c None\"\n"
    "\"a c #404040\"\n"
    "\"x c #D02020\"\n"
    "\"............\"\n"
    "\"xxxxxxxxxxxx\"\n"
    "\"............\"\n"
    "\"....aa......\"\n"
    "\"....aa......\"\n"
    "\"....aa..aa..\"\n"
    "\"aa..aa..aa..\"\n"
    "\"aa..aa..aa..\"\n"
    "\"aa..aa..aa..\"\n"
    "\"aa..aa..aa..\"\n"
    "\"aaaaaaaaaaaa\"\n"
    "\"............\"\n";
constexpr const char *kPictureAlarms =
    "\"12 12 3 1\"\n"
    "\". c None\"\n"
    "\"a c #404040\"\n"
    "\"x c #F0C000\"\n"
    "\".....aa.....\"\n"
    "\"....aaaa....\"\n"
    "\"...aaxxaa...\"\n"
    "\"...axxxxa...\"\n"
    "\"...axxxxa...\"\n"
    "\"..aaxxxxaa..\"\n"
    "\"..axxxxxxa..\"\n"
    "\".aaxxxxxxaa.\"\n"
    "\"aaaaaaaaaaaa\"\n"
    "\".....aa.....\"\n"
    "\"............\"\n"
    "\"............\"\n";

// Stores the address of p, not a copy, so p has to outlive the notebook's spec. The page functions
// should therefore return a reference to a static object, as calarmPageSpec() does.
TabPageSpec page(const PanelSpec &p, const char *label, const char *picture) {
  return {&p, {{ATTR_LABEL_TEXT, label}}, picture};
}

} // namespace

// The first call also builds the page specs through their own functions. As a namespace-scope
// object it could run before constants those functions use in other files, such as their callback
// names, are initialised.
const PanelSpec &cconfSpec() {
  static const PanelSpec s{
      "CCONF", &paviConfigFrame(), "Konfiguration", 67, 10, 610, 805,
      {{ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{"cmKonfigCallb"}}, {ATTR_BACKCOLOR, 0xECE9D8}},
      {
          button(&CCONF_NEXT, "NEXT", "weiter", 587, 487, 130),
          button(&CCONF_SAVE, "SAVE", "speichern", 587, 137, 326),
          button(&CCONF_OK, "OK", "schliessen", 587, 641, 130),
          {&CCONF_CALLB, "CALLB", CTRL_STRING, "Callback Data", 588, 15, {{ATTR_VISIBLE, 0}}},
          {&CCONF_TAB, "TAB", CTRL_TAB, "", 13, 13, {{ATTR_HEIGHT, 550}, {ATTR_WIDTH, 786}, {OP_TAB_PAGES, 1}}, {},
           nullptr,
           {page(cdevinfoPageSpec(), "Ger\xE4t", kPictureDevice), page(cmeasPageSpec(), "Eing\xE4nge", kPictureInputs),
            page(cmatrixPageSpec(), "Verkn\xFCpfung", kPictureLink), page(ctablePageSpec(), "Tabellen", kPictureTables),
            page(coutPageSpec(), "Ausg\xE4nge", kPictureOutputs), page(cmeterPageSpec(), "Z\xE4hler", kPictureMeter),
            page(climitPageSpec(), "Grenzwerte", kPictureLimits), page(calarmPageSpec(), "Alarme", kPictureAlarms)}},
      },
      {}, {}, &kCentreLeft};
  return s;
}

// The whole table is needed, not just cmCCONF: the pages on the tabs name their own callbacks,
// such as cmALARM, and the frame names cmKonfigCallb, which sits in the table's panel column.
int BuildCCONF(int parent) { return builder::buildPanel(cconfSpec(), parent, paviCallbacks()); }

} // namespace qxm::pavi
