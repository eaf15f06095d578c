// The Kiv driver's configuration notebook for a device with every module kind, its popups,
// its visualisation pages and its device menu, built and translated: each caption a word
// replaces reads as the panel or menu was designed.
#include "fixture.h"

#include <qxm/kiv/core/notebook.h>
#include <qxm/kiv/pages/cclock.h>
#include <qxm/kiv/pages/cmodb.h>
#include <qxm/kiv/core/module.h>
#include <qxm/kiv/panels/panels.h>
#include <qxm/kiv/visu/visu.h>

#include "captions.h"

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>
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
    kv::ctrimDisplayPanel(&r, 1, 0);
    // A second device with a high-voltage input in its last slot.
    kv::DeviceConfig &hv = addDevice(6, "HV");
    const unsigned char fitting[kv::kIdentBytes] = {0x41, 0x42, 0x43, 0x45, 3, 1, 0xF3, 0};
    std::memcpy(static_cast<void *>(&hv.p.ident), fitting, sizeof fitting);
    kv::configSetModulesDefaultPars(&hv, fitting, 15);
    ASSERT_EQ(kv::configRebuildPanels(&hv, 0), 0);
    kv::configDisplayPanel(&hv);
    // The login, user-rights and change-password popups are built with the notebook; shown
    // here without the access gate, whose login would ask the device first.
    for (int popup : {r.notebook.cpw, r.notebook.cuser, r.notebook.ceditpw})
      if (popup > 0)
        DisplayPanel(popup);
    ASSERT_GT(kv::BuildUSBTEST(0), 0);
    deviceSetDevice(6);
    deviceUpdateLanguage(6, 7);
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

// The trim popup's channel caption reads in English under the English words (its hidden
// channel index keeps its label); the recorder page keeps its German texts and title in
// English, and the Ethernet page its sync caption and the NTP text beside the check box, which
// no word relabels.
TEST_F(KivCaptions, TheRecorderStaysGermanTheEthernetAndTrimCaptionsReadInEnglish) {
  const std::vector<std::string> german = {"Kanal"};
  cap::useWords(cap::Words::English);
  open();
  std::set<std::string> seen;
  std::map<std::string, std::string> recorder;
  for (const auto &[key, c] : cap::snapshot()) {
    const std::string page = c.panel.substr(c.panel.rfind('/') + 1);
    if (page == "CDISTURB") {
      recorder[c.control + " " + c.what] = c.text;
      continue;
    }
    if (page != "CETHER" && page != "CTRIM")
      continue;
    if (c.control == "STRNTP3" || c.control == "STRKANAL")
      seen.insert(c.control);
    if (page == "CETHER" && c.control == "STRNTP3") {
      EXPECT_EQ(c.text, "NTP Server") << key;
    }
    if (page == "CTRIM" && c.control == "KANAL") {
      EXPECT_EQ(c.text, "Kanal") << key;
    }
    if (page == "CETHER" && c.control == "STRSYNC") {
      EXPECT_EQ(c.text, "Synchronisierung RTC") << key;
    }
    for (const std::string &g : german) {
      if (c.control != "KANAL") { // the hidden channel index keeps its built label
        EXPECT_NE(c.text, g) << key;
      }
    }
  }
  EXPECT_EQ(seen.size(), 2u) << "a page was not shown";
  bool data = false;
  for (const auto &[what, text] : recorder) {
    EXPECT_NE(text, "16 per period") << what;
    data = data || text == "16 pro Periode";
  }
  EXPECT_TRUE(data) << "the recorder's data ring lists its German items";
  close();
  cap::useWords(cap::Words::None);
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
