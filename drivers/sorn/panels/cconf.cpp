// The configuration notebook CCONF of a Sorn device: the tab control with its twelve pages,
// NEXT, SAVE and OK, the I/O position indicator and the corner picture. Reviewed data for the
// builder engine; texts are Windows-1252.
#include "qxm/panels/visu_frame.h"
#include "qxm/sorn/panels/cconf.h"

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/panels/notebook.h"
#include "qxm/ui/constants.h"

namespace qxm::sorn {

#define QXM_SORN_CCONF_DEFINE(n) int CCONF_##n = 0;
QXM_SORN_CCONF_CONTROLS(QXM_SORN_CCONF_DEFINE)
#undef QXM_SORN_CCONF_DEFINE

namespace {

using namespace builder;

// The corner picture: a transducer on its rail, terminals above and below.
constexpr const char *kCanvasPicture = "\"25 24 4 1\"\n"
                                       "\"a c #ECE9D8\"\n"
                                       "\". c #303030\"\n"
                                       "\"g c #C8C8C8\"\n"
                                       "\"b c #2060C0\"\n"
                                       "\"aaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
                                       "\"aaaaa.a.a.a.a.a.a.aaaaaaa\"\n"
                                       "\"aaaaa.a.a.a.a.a.a.aaaaaaa\"\n"
                                       "\"aaa.................aaaaa\"\n"
                                       "\"aaa.ggggggggggggggg.aaaaa\"\n"
                                       "\"aaa.ggggggggggggggg.aaaaa\"\n"
                                       "\"aaa.gg...........gg.aaaaa\"\n"
                                       "\"aaa.gg.bbbbbbbbb.gg.aaaaa\"\n"
                                       "\"aaa.gg.b.b.b.b.b.gg.aaaaa\"\n"
                                       "\"aaa.gg.bbbbbbbbb.gg.aaaaa\"\n"
                                       "\"aaa.gg...........gg.aaaaa\"\n"
                                       "\"aaa.ggggggggggggggg.aaaaa\"\n"
                                       "\"aaa.gg.gg.gg.gg.ggg.aaaaa\"\n"
                                       "\"aaa.ggggggggggggggg.aaaaa\"\n"
                                       "\"aaa.gg.gg.gg.gg.ggg.aaaaa\"\n"
                                       "\"aaa.ggggggggggggggg.aaaaa\"\n"
                                       "\"aaa.ggggggggggggggg.aaaaa\"\n"
                                       "\"aaa.................aaaaa\"\n"
                                       "\"aaaaa.a.a.a.a.a.a.aaaaaaa\"\n"
                                       "\"aaaaa.a.a.a.a.a.a.aaaaaaa\"\n"
                                       "\"aa.....................aa\"\n"
                                       "\"aa.ggggggggggggggggggg.aa\"\n"
                                       "\"aa.....................aa\"\n"
                                       "\"aaaaaaaaaaaaaaaaaaaaaaaaa\"\n";

ControlSpec button(int *global, const char *name, const char *label, int left, int width) {
  return panels::notebookButton(global, name, label, left, width, false);
}

TabPageSpec page(const PanelSpec &p, const char *title) { return panels::notebookTab(p, title, kSornTabPicture); }

PanelSpec describe() {
  PanelSpec p{"CCONF", &sornPageFrame(), "Konfiguration", 40, 80, 610, 805, {}, {}, {}, {}};
  p.head = panels::notebookHead();
  p.controls = {
      button(&CCONF_NEXT, "NEXT", "weiter", 493, 130),
      button(&CCONF_SAVE, "SAVE", "speichern", 137, 326),
      button(&CCONF_OK, "OK", "schliessen", 651, 130),
      {&CCONF_CANVAS,
       "CANVAS",
       CTRL_CANVAS,
       "",
       // Below the tabs, left of the buttons: it covers neither the tab control's frame nor a
       // button.
       584,
       12,
       {{ATTR_CTRL_MODE, VAL_HOT}, {ATTR_HEIGHT, 24}, {ATTR_WIDTH, 25}, {OP_PICTURE, kCanvasPicture}}},
      panels::notebookTabs(&CCONF_TAB, {page(cdevinfoPanel(), "Ger\xE4t"), page(cmeasPanel(), "Eingang"),
                                        page(cmeanPanel(), "Mittelwerte"), page(cmetersPanel(), "Zaehler"),
                                        page(climitPanel(), "Grenzwerte"), page(clogicPanel(), "Logikmodul"),
                                        page(cio12Panel(), "I/O 1,2"), page(cio34Panel(), "I/O 3,4"),
                                        page(cio56Panel(), "I/O 5,6"), page(cdisplayPanel(), "Anzeige"),
                                        page(cfloatPanel(), "Modbus Image"), page(cledPanel(), "LEDs")}),
      panels::notebookPositionIndicator(&CCONF_SELINDEX, "-"),
  };
  p.zOrder = panels::notebookZOrder();
  p.tabOrder = panels::notebookTabOrder();
  return p;
}

} // namespace

// A small notebook tab: a transducer face with its display.
const char *const kSornTabPicture = "\"12 12 3 1\"\n"
                                    "\"a c None\"\n"
                                    "\". c #303030\"\n"
                                    "\"x c #2060C0\"\n"
                                    "\"aa........aa\"\n"
                                    "\"aa.aaaaaa.aa\"\n"
                                    "\"aa.xxxxxx.aa\"\n"
                                    "\"aa.x.x.xx.aa\"\n"
                                    "\"aa.xxxxxx.aa\"\n"
                                    "\"aa.aaaaaa.aa\"\n"
                                    "\"aa.a.a.aa.aa\"\n"
                                    "\"aa.aaaaaa.aa\"\n"
                                    "\"aa.a.a.aa.aa\"\n"
                                    "\"aa.aaaaaa.aa\"\n"
                                    "\"aa........aa\"\n"
                                    "\"aaaaaaaaaaaa\"\n";

std::vector<Op> joinOps(std::vector<Op> kind, const std::vector<Op> &own) {
  for (const Op &o : own) {
    bool replaced = false;
    for (Op &k : kind)
      if (k.code == o.code) {
        k = o;
        replaced = true;
      }
    if (!replaced)
      kind.push_back(o);
  }
  return kind;
}

PanelSpec notebookPage(const char *name) {
  PanelSpec p{name, &sornPageFrame(), "", 3, 10, 535, 788, {}, {}, {}, {}};
  p.head = panels::notebookPageHead(name);
  return p;
}

PanelSpec containerPage(const char *name, int *tabGlobal,
                        std::vector<std::pair<const PanelSpec *, const char *>> pages) {
  PanelSpec p = notebookPage(name);
  std::vector<TabPageSpec> tabs;
  for (const auto &[spec, title] : pages)
    tabs.push_back(page(*spec, title));
  p.controls = {{tabGlobal,
                 "TAB",
                 CTRL_TAB,
                 "",
                 12,
                 6,
                 {{ATTR_CTRL_MODE, VAL_HOT}, {ATTR_HEIGHT, 510}, {ATTR_WIDTH, 773}},
                 {},
                 nullptr,
                 std::move(tabs)}};
  p.zOrder = {{"TAB", 0}};
  p.tabOrder = {{"TAB", 0}};
  return p;
}

const PanelSpec &cconfPanel() { return panels::describedOnce<describe>(); }

int BuildCCONF(int parent) { return builder::buildPanel(cconfPanel(), parent, panelCallbacks()); }

} // namespace qxm::sorn
