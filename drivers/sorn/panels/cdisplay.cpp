// The display page CDISPLAY of a Sorn device: a tab control with the parameter page CDISPPAR
// and the two activation tables CDISPFULL and CDISPHARM, each tab with a small picture. The
// three pages are the shared descriptions on the Sorn variants. Texts are Windows-1252.
#include "qxm/builder/profiles.h"
#include "qxm/panels/display_pages.h"
#include "qxm/panels/visu_frame.h"
#include "qxm/sorn/panels/cconf.h"
#include "qxm/ui/constants.h"

namespace qxm::sorn {

int CDISPLAY_TAB = 0;

namespace {

using namespace builder;

constexpr int kFace = 0xECE9D8;

// Settings: three sliders.
const char *const kParameterPicture = "\"12 12 3 1\"\n"
                                      "\"a c None\"\n"
                                      "\". c #303030\"\n"
                                      "\"b c #2060C0\"\n"
                                      "\"aaaaaaaaaaaa\"\n"
                                      "\"aaabbaaaaaaa\"\n"
                                      "\"..abb.......\"\n"
                                      "\"aaabbaaaaaaa\"\n"
                                      "\"aaaaaaaabbaa\"\n"
                                      "\"........bb..\"\n"
                                      "\"aaaaaaaabbaa\"\n"
                                      "\"aaaaabbaaaaa\"\n"
                                      "\".....bb.....\"\n"
                                      "\"aaaaabbaaaaa\"\n"
                                      "\"aaaaaaaaaaaa\"\n"
                                      "\"aaaaaaaaaaaa\"\n";
// The full-display table: a grid with some cells switched on.
const char *const kFullPicture = "\"12 12 3 1\"\n"
                                 "\"a c None\"\n"
                                 "\". c #303030\"\n"
                                 "\"w c #2060C0\"\n"
                                 "\"............\"\n"
                                 "\".ww.aa.ww.aa\"\n"
                                 "\".ww.aa.ww.aa\"\n"
                                 "\"............\"\n"
                                 "\".aa.ww.aa.ww\"\n"
                                 "\".aa.ww.aa.ww\"\n"
                                 "\"............\"\n"
                                 "\".ww.ww.aa.aa\"\n"
                                 "\".ww.ww.aa.aa\"\n"
                                 "\"............\"\n"
                                 "\"aaaaaaaaaaaa\"\n"
                                 "\"aaaaaaaaaaaa\"\n";
// The harmonics: falling bars.
const char *const kHarmPicture = "\"12 12 3 1\"\n"
                                 "\"a c None\"\n"
                                 "\". c #303030\"\n"
                                 "\"b c #2060C0\"\n"
                                 "\"aaaaaaaaaaaa\"\n"
                                 "\".bbaaaaaaaaa\"\n"
                                 "\".bbaaaaaaaaa\"\n"
                                 "\".bbabbaaaaaa\"\n"
                                 "\".bbabbaaaaaa\"\n"
                                 "\".bbabbabbaaa\"\n"
                                 "\".bbabbabbaaa\"\n"
                                 "\".bbabbabbabb\"\n"
                                 "\".bbabbabbabb\"\n"
                                 "\"............\"\n"
                                 "\"aaaaaaaaaaaa\"\n"
                                 "\"aaaaaaaaaaaa\"\n";

TabPageSpec tab(const PanelSpec &p, const char *title, const char *picture) {
  return {&p, {{ATTR_BACKCOLOR, kFace}, {ATTR_LABEL_TEXT, title}, {ATTR_LABEL_FONT, "NIDialogMetaFont"}}, picture};
}

PanelSpec describe() {
  PanelSpec p = notebookPage("CDISPLAY");
  p.controls = {
      {&CDISPLAY_TAB,
       "TAB",
       CTRL_TAB,
       "",
       5,
       7,
       {{ATTR_CTRL_MODE, VAL_HOT}, {ATTR_HEIGHT, 501}, {ATTR_WIDTH, 772}},
       {},
       nullptr,
       {tab(cdispparPanel(), "Parameter", kParameterPicture), tab(cdispfullPanel(), "Full Mode", kFullPicture),
        tab(cdispharmPanel(), "Oberwellen", kHarmPicture)}}};
  p.zOrder = {{"TAB", 0}};
  p.tabOrder = {{"TAB", 0}};
  return p;
}

} // namespace

const PanelSpec &cdisplayPanel() { return panels::describedOnce<describe>(); }

const PanelSpec &cdispparPanel() {
  static const PanelSpec p = panels::cdispparDescription(panels::sornDisplayParVariant());
  return p;
}

const PanelSpec &cdispfullPanel() {
  static const PanelSpec p = panels::cdispfullDescription(panels::sornDisplayPageVariant());
  return p;
}

const PanelSpec &cdispharmPanel() {
  static const PanelSpec p = panels::cdispharmDescription(panels::sornDisplayPageVariant());
  return p;
}

} // namespace qxm::sorn
