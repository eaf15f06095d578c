// The measured-values page's look (which controls it shows and dims) after a run of samples
// equals that of the page built afresh for the shown sample: a sample that changes what decides
// it (the forms configured and shown, the firmware, whether a sample is shown) leaves none of
// the controls as the sample before had them.
#include "fixture.h"

#include <qxm/panel_look.h>
#include <qxm/core/version_word.h>
#include <qxm/sorn/panels/vmeas.h>
#include <qxm/sorn/visu/visu.h>
#include <qxm/sorn/visu/vmeas.h>
#include <qxm/ui/model.h>

#include <cstring>
#include <string>

namespace sorntest {
namespace {

constexpr int kA = (1 << 16) | 3;
constexpr int kMeasPage = 0x101;

using MeasLook = Core;

TEST_F(MeasLook, EveryChangeOfWhatDecidesTheLookIsShown) {
  sn::DeviceConfig &r = addDevice(kA);
  const auto open = [&] {
    deviceSetDevice(kA);
    deviceDispParPanel(kMeasPage);
    return r.panel(sn::SLOT_VMEAS);
  };
  struct Step {
    const char *change;
    int sampleForm, deviceForm, build;
    float uNominal;
    bool started; // the page started afresh: no sample shown yet
  } const steps[] = {
      {"a four-wire sample", 4, 4, 1543, 400, false},
      {"the same once more", 4, 4, 1543, 400, false},
      {"a 20 kV nominal voltage", 4, 4, 1543, 20000, false},
      {"a single-voltage sample", 0, 0, 1543, 20000, false},
      {"back to 400 V", 0, 0, 1543, 400, false},
      {"older firmware", 0, 0, 1542, 400, false},
      {"the device made four-wire, the sample kept", 0, 4, 1542, 400, false},
      {"the page started", 0, 4, 1542, 400, true},
      {"a three-wire sample", 1, 1, 1542, 400, false},
      {"newer firmware", 1, 1, 1543, 400, false},
      {"a sample of one line voltage", 33, 33, 1543, 400, false},
      {"back to four wires", 4, 4, 1543, 400, false},
  };
  const auto apply = [&](const Step &s) {
    r.p.hw.versionMu = qxm::core::versionMake(1, 18, s.build);
    r.p.meas.netzform = static_cast<std::uint8_t>(s.deviceForm);
    if (s.started) {
      sn::vmeasVisibleControls(&r, nullptr);
      return;
    }
    qxm::drivercore::History *h = sn::visuHistory(r, 1);
    ASSERT_NE(h, nullptr);
    if (h->capacity() == 0) {
      ASSERT_TRUE(h->start());
    }
    sn::SornMeasSample sample{};
    sample.netzform = static_cast<std::uint8_t>(s.sampleForm);
    sample.uNominal = s.uNominal;
    sample.iNominal = 5;
    for (float &v : sample.values)
      v = 1;
    std::memcpy(h->append(), &sample, sizeof sample);
    sn::vmeasVisuToPanel(&r, -1);
  };
  ASSERT_GT(open(), 0);
  for (const Step &s : steps) {
    SCOPED_TRACE(s.change);
    apply(s);
    const std::string late = qxmtest::controlsLook(r.panel(sn::SLOT_VMEAS));
    // The page built again shows the same step on a panel that saw nothing before.
    sn::vmeasHidePanel(&r);
    ASSERT_GT(open(), 0);
    apply(s);
    EXPECT_EQ(late, qxmtest::controlsLook(r.panel(sn::SLOT_VMEAS)));
  }
}

} // namespace
} // namespace sorntest
