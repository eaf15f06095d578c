// The Kiv driver's configuration notebook for a device with every module kind, its popups,
// its visualisation pages and its device menu, built and translated: each caption a word
// replaces reads as the panel or menu was designed.
#include "fixture.h"

#include <qxm/kiv/core/notebook.h>
#include <qxm/kiv/pages/cclock.h>
#include <qxm/kiv/pages/cmodb.h>
#include <qxm/kiv/panels/panels.h>
#include <qxm/kiv/visu/visu.h>

#include "captions.h"
#ifdef QXM_CAPTIONS_QT
#include "fit.h"
#endif

namespace {

namespace cap = qxm::captions;
namespace kv = qxm::kiv;

int gMainPanel = 0, gMenuBar = 0;

class KivCaptions : public kivtest::Core {
protected:
  void open() {
    // The host's window with its device menu, into which the driver puts its own menu; the
    // fixture's host table with the words of the comparison.
    DeviceImports t = qxm::framework::DeviceImportsTable;
    deviceClose();
    gMainPanel = NewPanel(0, "QX-Manager", 0, 0, 700, 1000);
    gMenuBar = NewMenuBar(gMainPanel);
    const int menu = NewMenu(gMenuBar, "Ger\xE4te", -1);
    t.GetLanguageString = cap::giveWord;
    t.ApplEvent = [](int, void *data) { return *static_cast<int *>(data) == 0 ? gMainPanel : gMenuBar; };
    ASSERT_EQ(deviceInit(gMainPanel, 0, menu, &t), 0);
    kivtest::device().fullProfile(5);
    kivtest::device().reg(4) = 0x00FB; // with the disturbance recorder
    kv::DeviceConfig &r = addDevice(5, "Captions");
    ASSERT_EQ(kv::configReadParsFromDevice(&r), 0);
    kv::configDisplayPanel(&r);
    for (int page : {1, 2, 3, 4, 5, 6, 7, 8, 9, 12})
      kv::visuDisplayPanel(&r, page);
    kv::cclockDisplayPanel(&r);
    kv::cmodbDisplayPanel(&r);
    // The login, user-rights and change-password popups are built with the notebook; shown
    // here without the access gate, whose login would ask the device first.
    for (int popup : {r.notebook.cpw, r.notebook.cuser, r.notebook.ceditpw})
      if (popup > 0)
        DisplayPanel(popup);
    ASSERT_GT(kv::BuildUSBTEST(0), 0);
    deviceSetDevice(5);
    deviceUpdateLanguage(5, 7);
    kv::visuUpdateLanguage(&r);
  }
  void close() {
    TearDown();
    cap::discardAll();
    SetUp();
  }
};

TEST_F(KivCaptions, EveryReplacedCaptionReadsAsDesigned) {
  for (const std::string &f : cap::compareCaptions([&] { open(); }, [&] { close(); }))
    ADD_FAILURE() << f;
}

#ifdef QXM_CAPTIONS_QT
// Every panel shown in German and in English: each caption fits its control.
TEST_F(KivCaptions, EveryCaptionFitsInGermanAndEnglish) {
  for (const auto &[words, folder] : {std::pair{cap::Words::German, "de"}, std::pair{cap::Words::English, "en"}}) {
    cap::useWords(words);
    open();
    for (const std::string &f : cap::fitEveryPanel(std::filesystem::path(QXM_SCREENSHOT_DIR) / "kiv" / folder))
      ADD_FAILURE() << folder << ": " << f;
    close();
  }
  cap::useWords(cap::Words::None);
}
#endif

} // namespace
