// The five tab containers of the notebook: a page that holds one tab control whose pages
// are further pages. One family; the members differ only in the values of their table.
#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "makers.h"
#include "qxm/ostra/panels/cconf.h"
#include "qxm/ostra/panels/vfloat.h"
#include "qxm/ui/constants.h"

int CREGISTER_TAB = 0;
int CTFTDISP_TFTTAB = 0;
int CDISPLAY_TAB = 0;
int CINTERF_TAB = 0;
int CLOGPAR_TAB = 0;

namespace qxm::ostra {
namespace {

using namespace builder;

struct Member {
  const char *panel;
  const char *tabName;
  int *global;
  int top, left, width, height;
  int defaultPage; // the page the reset step shows
  std::vector<std::pair<const PanelSpec *, const char *>> pages;
};

PanelSpec container(const Member &m) {
  PanelSpec p = notebookPage(m.panel, 21, 10, 517, 788);
  std::vector<TabPageSpec> pages;
  for (const auto &[spec, title] : m.pages)
    pages.push_back({spec,
                     {{ATTR_BACKCOLOR, 0xECE9D8}, {ATTR_LABEL_TEXT, title}, {ATTR_LABEL_FONT, "NIDialogMetaFont"}},
                     kConfigTabPicture});
  p.controls = {{m.global,
                 m.tabName,
                 CTRL_TAB,
                 "",
                 m.top,
                 m.left,
                 {{ATTR_CTRL_MODE, VAL_HOT},
                  {ATTR_DFLT_VALUE, m.defaultPage ? Value{m.defaultPage} : Value{Omit{}}},
                  {ATTR_HEIGHT, m.height},
                  {ATTR_WIDTH, m.width}},
                 {},
                 nullptr,
                 std::move(pages)}};
  p.zOrder = {{m.tabName, 0}};
  p.tabOrder = {{m.tabName, 0}};
  return p;
}

} // namespace

const PanelSpec &cregisterPanel() {
  static const PanelSpec p = container({"CREGISTER",
                                        "TAB",
                                        &CREGISTER_TAB,
                                        12,
                                        6,
                                        773,
                                        493,
                                        0,
                                        {{&cfloatPanel(), "Float"}, {&c16bitPanel(), "16 Bit"}}});
  return p;
}

const PanelSpec &ctftdispPanel() {
  static const PanelSpec p =
      container({"CTFTDISP",
                 "TFTTAB",
                 &CTFTDISP_TFTTAB,
                 13,
                 2,
                 772,
                 493,
                 0,
                 {{&ctftparPanel(), "Parameter"}, {&ctftpagesPanel(), "Benutzerdefinierte Anzeigeseiten"}}});
  return p;
}

const PanelSpec &cdisplayPanel() {
  static const PanelSpec p = container(
      {"CDISPLAY",
       "TAB",
       &CDISPLAY_TAB,
       5,
       7,
       772,
       501,
       0,
       {{&cdispparPanel(), "Parameter"}, {&cdispfullPanel(), "Full Mode"}, {&cdispharmPanel(), "Oberwellen"}}});
  return p;
}

const PanelSpec &cinterfPanel() {
  static const PanelSpec p = container({"CINTERF",
                                        "TAB",
                                        &CINTERF_TAB,
                                        13,
                                        13,
                                        761,
                                        493,
                                        0,
                                        {{&cetherPanel(), "Ethernet"}, {&cprofiPanel(), "PROFIBUS"}}});
  return p;
}

const PanelSpec &clogparPanel() {
  static const PanelSpec p = container({"CLOGPAR",
                                        "TAB",
                                        &CLOGPAR_TAB,
                                        12,
                                        12,
                                        766,
                                        492,
                                        3,
                                        {{&clogsetPanel(), "Einstellungen"},
                                         {&cloggerPanel(), "Parameter"},
                                         {&clogmeterPanel(), "Z\xE4hlerlogger"},
                                         {&cdisturbPanel(), "Stoerschreiber"}}});
  return p;
}

} // namespace qxm::ostra

namespace {
int build(const qxm::builder::PanelSpec &p, int parent) { return qxm::ostra::makers::build(p, parent); }
} // namespace

int BuildCREGISTER(int parent) { return build(qxm::ostra::cregisterPanel(), parent); }
int BuildCTFTDISP(int parent) { return build(qxm::ostra::ctftdispPanel(), parent); }
int BuildCDISPLAY(int parent) { return build(qxm::ostra::cdisplayPanel(), parent); }
int BuildCINTERF(int parent) { return build(qxm::ostra::cinterfPanel(), parent); }
int BuildCLOGPAR(int parent) { return build(qxm::ostra::clogparPanel(), parent); }
