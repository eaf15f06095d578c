// The Kiv harmonics and harmonic maxima pages show their sample's date and time as a panel
// built afresh and given the sample once, whatever changed between two shows: the stamp, the
// time zone, the date format, the texts written by other code.
#include "meas_device.h"
#include "shown_run.h"

#include <qxm/core/lang.h>
#include <qxm/framework/exports.h>
#include <qxm/framework/lang.h>
#include <qxm/kiv/core/record.h>
#include <qxm/kiv/panels/vharm.h>
#include <qxm/kiv/panels/vharmmax.h>
#include <qxm/kiv/visu/frame.h>
#include <qxm/kiv/visu/vharm.h>
#include <qxm/kiv/visu/vharmmax.h>
#include <qxm/kiv/visu/visu.h>

#include "qxm/panel_readers.h"

#include <cstdint>
#include <functional>
#include <string>

namespace kivtest {
namespace {

constexpr int kAddr = 0x10005;

struct Page {
  const char *name;
  int page;
  const int &start, &date, &time;
  void (*show)(kv::DeviceConfig *, int);
};

class KivHarmStamp : public Core {
protected:
  void SetUp() override {
    Core::SetUp();
    measDevice(device(), 400.0f, healthy());
    r = &addDevice(kAddr);
    clock.keep();
  }
  void TearDown() override {
    clock.putBack();
    Core::TearDown();
  }
  static std::string stampOf(int panel, const Page &p) {
    return qxm::test::text(panel, p.date) + " " + qxm::test::text(panel, p.time);
  }
  // The date and time a panel built afresh shows for the newest sample; the page's own panel
  // stays as it was.
  std::string fresh(const Page &p) {
    return lookAfresh(
        r, p.page, [&](int) { p.show(r, -1); }, [&](int panel) { return stampOf(panel, p); });
  }

  kv::DeviceConfig *r = nullptr;
  KeptClock clock;
};

TEST_F(KivHarmStamp, TheSampleStampIsShownAsOnAFreshPanel) {
  const Page pages[] = {
      {"harmonics", 3, kv::VHARM_ID_START, kv::VHARM_DATE, kv::VHARM_TIME, kv::vharmVisuToPanel},
      {"harmonic maxima", 4, kv::VHARMMAX_ID_START, kv::VHARMMAX_DATE, kv::VHARMMAX_TIME, kv::vharmmaxVisuToPanel},
  };
  for (const Page &p : pages) {
    SCOPED_TRACE(p.name);
    kv::visuDisplayPanel(r, p.page);
    const int panel = kv::visuPanelOf(r, p.page);
    ASSERT_GT(panel, 0);
    ui.commit(panel, p.start);
    ASSERT_GT(kv::visuGetNumSamples(r, p.page), 0);
    std::uint32_t &stamp =
        *reinterpret_cast<std::uint32_t *>(kv::visuHistory(r, p.page)->record(kv::visuGetNumSamples(r, p.page) - 1));
    const struct {
      const char *change;
      std::function<void()> apply;
    } steps[] = {
        {"the same sample", [] {}},
        {"another stamp", [&] { stamp = 1765432100u; }},
        {"the date and the time written by other code",
         [&] {
           SetCtrlVal(panel, p.date, "01.01.99");
           SetCtrlVal(panel, p.time, "12:00:00");
         }},
        {"another time zone",
         [] { qxm::framework::DeviceImportsTable.GetLocalTimeStamp = [](int s) { return s + 7200; }; }},
        {"another date format", [&] { qxm::framework::DateFormatCode = clock.dateFormat == 1 ? 2 : 1; }},
    };
    for (const auto &st : steps) {
      SCOPED_TRACE(st.change);
      st.apply();
      p.show(r, -1);
      EXPECT_EQ(stampOf(panel, p), fresh(p));
    }
    clock.putBack();
  }
}

// The harmonics page's value captions name the quantities of the sample's network form in the
// language's character set, as a panel built afresh and given the sample once names them.
TEST_F(KivHarmStamp, TheCaptionsFollowTheFormAndTheCharacterSet) {
  constexpr int kHarm = 3;
  kv::visuDisplayPanel(r, kHarm);
  ASSERT_GT(kv::visuPanelOf(r, kHarm), 0);
  ui.commit(kv::visuPanelOf(r, kHarm), kv::VHARM_ID_START);
  ASSERT_GT(kv::visuGetNumSamples(r, kHarm), 0);
  auto &sample = *reinterpret_cast<kv::KivHarmonicsSample *>(
      kv::visuHistory(r, kHarm)->record(kv::visuGetNumSamples(r, kHarm) - 1));
  const int captions[6] = {kv::VHARMVALS_STRU1, kv::VHARMVALS_STRU2, kv::VHARMVALS_STRU3,
                           kv::VHARMVALS_STRI1, kv::VHARMVALS_STRI2, kv::VHARMVALS_STRI3};
  const auto look = [&](int vals) {
    std::string o;
    for (int c : captions)
      o += qxm::test::text(vals, c) + "/" + std::to_string(qxm::test::attr(vals, c, ATTR_TEXT_CHARSET)) + " ";
    return o;
  };
  // The captions of a page built afresh and given the newest sample once; the page's own
  // panels stay as they were.
  const auto fresh = [&] {
    int &slot = kv::visuPanelSlot(r, kHarm);
    const int kept = slot;
    const kv::KivNotebook book = r->notebook;
    slot = -1;
    kv::visuDisplayPanel(r, kHarm);
    kv::vharmVisuToPanel(r, -1);
    const std::string l = look(r->notebook.slot[kv::VHARM_TAB1]);
    DiscardPanel(slot);
    slot = kept;
    r->notebook = book;
    return l;
  };
  const int language = qxm::framework::LanguageID;
  const struct {
    const char *change;
    std::function<void()> apply;
  } steps[] = {
      {"the same sample", [] {}},
      {"captions written by other code",
       [&] {
         SetCtrlVal(r->notebook.slot[kv::VHARM_TAB1], kv::VHARMVALS_STRU2, "x");
         SetCtrlAttribute(r->notebook.slot[kv::VHARM_TAB1], kv::VHARMVALS_STRI1, ATTR_TEXT_CHARSET, 77);
       }},
      {"a three-wire sample", [&] { sample.netForm = 1; }},
      {"another character set", [&] { qxm::framework::LanguageID = qxm::core::kLangRussian; }},
      {"the four-wire sample again", [&] { sample.netForm = 4; }},
  };
  for (const auto &st : steps) {
    SCOPED_TRACE(st.change);
    st.apply();
    kv::vharmVisuToPanel(r, -1);
    EXPECT_EQ(look(r->notebook.slot[kv::VHARM_TAB1]), fresh());
  }
  qxm::framework::LanguageID = language;
}

} // namespace
} // namespace kivtest
