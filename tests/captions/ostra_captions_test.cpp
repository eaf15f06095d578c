// The Ostra driver's configuration notebook, its popups and every visualisation page, built
// and translated: each caption a word replaces reads as the panel was designed.
#define QXM_BUILDING_DRIVER 1
#include <qxm/abi/device.h>
#include <qxm/framework/dialog.h>
#include <qxm/framework/exports.h>

#include "qxm/ostra/core/device.h"
#include "qxm/ostra/core/notebook.h"
#include "qxm/ostra/pages/clogic.h"
#include "qxm/ostra/pages/csecure.h"
#include "qxm/ostra/panels/cpw.h"
#include "qxm/ostra/panels/cuser.h"
#include "qxm/ostra/visu/visu.h"
#include "qxm/ui/testdriver.h"
#include "qxm/ui/ui.h"

#include "captions.h"
#ifdef QXM_CAPTIONS_QT
#include "fit.h"
#endif

#include <gtest/gtest.h>

namespace {

namespace os = qxm::ostra;
namespace cap = qxm::captions;

int gMainPanel = 0, gMenuBar = 0;

struct Notebook {
  int host = 0;
  os::DeviceConfig *r = nullptr;
  void open() {
    // The host's window with its device menu, into which the driver puts its own menu.
    gMainPanel = NewPanel(0, "QX-Manager", 0, 0, 700, 1000);
    gMenuBar = NewMenuBar(gMainPanel);
    const int menu = NewMenu(gMenuBar, "Ger\xE4te", -1);
    DeviceImports t{};
    t.GetLanguageString = cap::giveWord;
    // No device answers: a page's failed first read is reported here, not in a popup.
    t.ErrorMessage = [](int, int, int, int error) { return error; };
    t.ApplEvent = [](int, void *data) { return *static_cast<int *>(data) == 0 ? gMainPanel : gMenuBar; };
    ASSERT_EQ(deviceInit(gMainPanel, 0, menu, &t), 0);
    char description[] = "Captions";
    ASSERT_EQ(deviceNewDevice(4, (1 << 16) | 5, 0, description), 0);
    r = os::ostraRecordAt(0);
    host = NewPanel(0, "QX-Manager", 20, 20, 700, 900);
    ASSERT_EQ(os::configInit(*r, host, 1, 0), 0);
    for (int type : {1, 2, 3, 4, 13, 6, 5, 8, 9, 10, 11, 12, 14})
      os::visuDisplayPanel(*r, type);
    // The login, change-password and user-rights popups, built as the access gate builds them
    // (showing them asks the device, which does not answer here).
    for (auto [slot, build] : {std::pair{os::PNL_CPW, &BuildCPW}, std::pair{os::PNL_CEDITPW, &BuildCEDITPW},
                               std::pair{os::PNL_CUSER, &BuildCUSER}}) {
      r->panels[slot] = build(r->panels[os::PNL_PARENT]);
      ASSERT_GT(r->panels[slot], 0);
      DisplayPanel(r->panels[slot]);
    }
    // The notebook shown, with the logic page's popups over it: the delays and the output, as
    // the page's buttons open them.
    ASSERT_EQ(os::configDisplayPanel(*r), 0);
    os::clogictDisplayPanel(*r, 0);
    os::clogicoutDisplayPanel(*r, 1);
    // The framework's device-address dialog (every driver opens the same one).
    qxm::framework::deviceaddrDisplayPanel((1 << 16) | 5, 4, 0, 0);
    os::configUpdateLanguage(*r);
  }
  void close() {
    if (r)
      os::configClose(*r, 0);
    deviceClose();
    os::ostraReset();
    cap::discardAll();
    r = nullptr;
  }
};

TEST(OstraCaptions, EveryReplacedCaptionReadsAsDesigned) {
  qxui::test::Driver ui;
  Notebook n;
  const auto faults = cap::compareCaptions([&] { n.open(); }, [&] { n.close(); });
  for (const std::string &f : faults)
    ADD_FAILURE() << f;
}

#ifdef QXM_CAPTIONS_QT
// Every panel shown in German and in English: each caption fits its control.
TEST(OstraCaptions, EveryCaptionFitsInGermanAndEnglish) {
  Notebook n;
  for (const auto &[words, folder] : {std::pair{cap::Words::German, "de"}, std::pair{cap::Words::English, "en"}}) {
    cap::useWords(words);
    n.open();
    for (const std::string &f : cap::fitEveryPanel(std::filesystem::path(QXM_SCREENSHOT_DIR) / "ostra" / folder))
      ADD_FAILURE() << folder << ": " << f;
    n.close();
  }
  cap::useWords(cap::Words::None);
}
#endif

} // namespace
