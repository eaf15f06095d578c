// The Sorn driver's configuration notebook for a read SornX, its popups, its visualisation
// pages and its device menu, built and translated: each caption a word replaces reads as the
// panel or menu was designed.
#include "fixture.h"

#include <qxm/sorn/core/menu.h>
#include <qxm/sorn/pages/csecure.h>
#include <qxm/sorn/core/notebook.h>
#include <qxm/sorn/core/record.h>
#include <qxm/sorn/pages/clabel.h>
#include <qxm/sorn/pages/clogic.h>
#include <qxm/sorn/pages/cmodb.h>
#include <qxm/sorn/pages/ctrim.h>
#include <qxm/sorn/panels/cpw.h>
#include <qxm/sorn/visu/visu.h>

#include "captions.h"
#ifdef QXM_CAPTIONS_QT
#include "fit.h"
#endif

namespace {

namespace cap = qxm::captions;
namespace sn = qxm::sorn;

int gMainPanel = 0, gMenuBar = 0;

class SornCaptions : public sorntest::Core {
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
    const int address = (1 << 16) | 5;
    sn::DeviceConfig &r = addDevice(address, "Captions");
    ASSERT_EQ(sn::configReadParsFromDevice(r), 0);
    ASSERT_EQ(sn::configDisplayPanel(r), 0);
    for (int page : {1, 5, 6, 8, 9, 10, 12, 13})
      sn::visuDisplayPanel(r, page);
    sn::cmodbDisplayPanel(r);
    sn::clabelDisplayPanel(r);
    // The logic page's popups: the delays (its buttons open it) and the output (no opener).
    sn::clogictDisplayPanel(r, 0);
    sn::clogicoutDisplayPanel(r, 1);
    // Changing a password asks for the login first: the administrator logs in (the login
    // popup is built and shown), then the change-password popup opens.
    answerLogin("dedid", "dedid");
    sn::csecureDisplayEditPwPanel(r);
    answerLogin("dedid", "dedid"); // the rights popup asks for the administrator every time
    sn::csecureDisplayUserPanel(r);
    deviceSetDevice(address);
    deviceUpdateLanguage(address, 7);
    sn::csecureUpdateLanguage(r);
    sn::visuUpdateLanguage(r);
  }
  void close() {
    TearDown();
    cap::discardAll();
    SetUp();
  }
};

TEST_F(SornCaptions, EveryReplacedCaptionReadsAsDesigned) {
  for (const std::string &f : cap::compareCaptions([&] { open(); }, [&] { close(); }))
    ADD_FAILURE() << f;
}

#ifdef QXM_CAPTIONS_QT
// Every panel shown in German and in English: each caption fits its control.
TEST_F(SornCaptions, EveryCaptionFitsInGermanAndEnglish) {
  for (const auto &[words, folder] : {std::pair{cap::Words::German, "de"}, std::pair{cap::Words::English, "en"}}) {
    cap::useWords(words);
    open();
    for (const std::string &f : cap::fitEveryPanel(std::filesystem::path(QXM_SCREENSHOT_DIR) / "sorn" / folder))
      ADD_FAILURE() << folder << ": " << f;
    close();
  }
  cap::useWords(cap::Words::None);
}
#endif

} // namespace
