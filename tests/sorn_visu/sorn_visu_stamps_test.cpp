// The date and time of the shown sample on the float-list, logic, digital, analog and meters
// pages: after every step of a run (a stamp shown again, the time overwritten by other code, a
// later stamp, one not set) they read as the clock writes the stamp on a panel built afresh.
#include "fixture.h"

#include <qxm/device_clock/clock.h>
#include <qxm/sorn/panels/vanalog.h>
#include <qxm/sorn/panels/vdigital.h>
#include <qxm/sorn/panels/vfloat.h>
#include <qxm/sorn/panels/vlogic.h>
#include <qxm/sorn/panels/vmeters.h>
#include <qxm/sorn/visu/vanalog.h>
#include <qxm/sorn/visu/vdigital.h>
#include <qxm/sorn/visu/vfloat.h>
#include <qxm/sorn/visu/visu.h>
#include <qxm/sorn/visu/vlogic.h>
#include <qxm/sorn/visu/vmeters.h>
#include <qxm/ui/model.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace sorntest {
namespace {

constexpr int kA = (1 << 16) | 3;

std::string stampTexts(int p, int date, int time) {
  std::string t;
  if (const qxui::Panel *panel = qxui::findPanel(p))
    for (const qxui::Control &c : panel->controls)
      if (c.live() && (c.id == date || c.id == time))
        t += (c.id == date ? "date " : "time ") + c.text + " ";
  return t;
}

TEST_F(Core, PageStampsShowAsTheClockWritesThem) {
  sn::DeviceConfig &r = addDevice(kA);
  deviceSetDevice(kA);
  const std::uint32_t now = qxm::device_clock::cclockGetCurrentTimeStamp();
  struct Page {
    int code, page, slot, date, time;
    int (*build)(int);
    void (*show)(sn::DeviceConfig *, int);
  } const pages[] = {
      {0xC01, 12, sn::SLOT_VFLOAT, sn::VFLOAT_ID_DATE, sn::VFLOAT_ID_TIME, sn::BuildVFLOAT, sn::vfloatVisuToPanel},
      {0x901, 9, sn::SLOT_VLOGIC, sn::VLOGIC_ID_DATE, sn::VLOGIC_ID_TIME, sn::BuildVLOGIC, sn::vlogicVisuToPanel},
      {0x801, 8, sn::SLOT_VDIGITAL, sn::VDIGITAL_ID_DATE, sn::VDIGITAL_ID_TIME, sn::BuildVDIGITAL,
       sn::vdigitalVisuToPanel},
      {0xD01, 13, sn::SLOT_VANALOG, sn::VANALOG_ID_DATE, sn::VANALOG_ID_TIME, sn::BuildVANALOG, sn::vanalogVisuToPanel},
      {0x501, 5, sn::SLOT_VMETERS_0, sn::VMETERS_ID_DATE, sn::VMETERS_ID_TIME, sn::BuildVMETERS,
       sn::vmetersVisuToPanel},
  };
  struct Step {
    const char *change;
    std::uint32_t stamp;
    bool overwritten; // the time control given another text before the sample is shown
  } const steps[] = {
      {"a stamp", now, false},
      {"the same stamp again", now, false},
      {"the time overwritten", now, true},
      {"a second later", now + 1, false},
      {"a day later", now + 86400, false},
      {"a stamp not set", 0, false},
      {"a stamp again", now, false},
  };

  for (const Page &g : pages) {
    deviceDispParPanel(g.code);
    const int panel = r.panel(static_cast<sn::SornPanelSlot>(g.slot));
    ASSERT_GT(panel, 0) << g.code;
    qxm::drivercore::History *h = sn::visuHistory(r, g.page);
    ASSERT_TRUE(h && h->start());
    for (const Step &s : steps) {
      SCOPED_TRACE(std::string(s.change) + " on page " + std::to_string(g.page));
      if (s.overwritten)
        SetCtrlVal(panel, g.time, "00:00:00");
      char *sample = h->append();
      ASSERT_NE(sample, nullptr);
      std::memset(sample, 0, h->recordSize());
      std::memcpy(sample, &s.stamp, sizeof s.stamp);
      g.show(&r, -1);
      const int fresh = g.build(0);
      ASSERT_GT(fresh, 0);
      qxm::device_clock::cclockTimeStampToControl(fresh, g.date, g.time, s.stamp, 1);
      EXPECT_EQ(stampTexts(panel, g.date, g.time), stampTexts(fresh, g.date, g.time));
      EXPECT_NE(stampTexts(panel, g.date, g.time).find("time "), std::string::npos);
      DiscardPanel(fresh);
    }
  }
}

} // namespace
} // namespace sorntest
