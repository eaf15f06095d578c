// The measured-values and min/max pages' look (which controls they show and dim, and with what
// decimals) after a run of samples equals that of the page built afresh for the shown sample: a
// sample that changes what decides it leaves none of the controls as the sample before had them.
#include "page.h"

#include <qxm/panel_look.h>
#include <qxm/ostra/visu/visu.h>
#include <qxm/ostra/visu/visu_frame.h>
#include <qxm/ostra/visu/vmeas.h>
#include <qxm/ostra/panels/vmeas.h>

#include <string>

namespace ostratest {
namespace {

constexpr int kAddr = 0x10005;

class MeasLook : public Core {
protected:
  os::DeviceConfig *r = nullptr;
  void SetUp() override {
    Core::SetUp();
    device().fullOptions(5);
    fourWireNet();
    r = &addDevice(kAddr);
    deviceSetDevice(kAddr);
  }
  // A sample taken under the given form (the record's form when it is appended).
  void append(int form) {
    r->p.meas.netzform = static_cast<std::uint8_t>(form);
    float image[59] = {};
    for (int k = 0; k < 55; ++k)
      image[k] = static_cast<float>(k) + 0.5f;
    os::visuAppendSample(*r, 1, image, 236);
  }
  int panel() const { return r->panels[os::PNL_VMEAS]; }
};

TEST_F(MeasLook, EveryChangeOfWhatDecidesTheLookIsShown) {
  struct Step {
    const char *change;
    int sampleForm, deviceForm;
    float uPrim;
    bool started; // the page started afresh: no sample shown yet
  } const steps[] = {
      {"a four-wire sample", os::kNetz4LU, os::kNetz4LU, 400, false},
      {"the same once more", os::kNetz4LU, os::kNetz4LU, 400, false},
      {"a 20 kV primary", os::kNetz4LU, os::kNetz4LU, 20000, false},
      {"a single-phase sample", os::kNetz1L, os::kNetz1L, 20000, false},
      {"back to 400 V", os::kNetz1L, os::kNetz1L, 400, false},
      {"the device made four-wire, the sample kept", os::kNetz1L, os::kNetz4LU, 400, false},
      {"the page started", os::kNetz1L, os::kNetz4LU, 400, true},
      {"a two-line sample", os::kNetz2L, os::kNetz2L, 400, false},
      {"a three-wire sample", os::kNetz3LG, os::kNetz3LG, 400, false},
      {"back to four wires", os::kNetz4LU, os::kNetz4LU, 400, false},
  };
  const auto apply = [&](const Step &s) {
    r->p.meas.uPrim = s.uPrim;
    if (s.started) {
      r->p.meas.netzform = static_cast<std::uint8_t>(s.deviceForm);
      os::vmeasVisibleControls(*r, nullptr);
      return;
    }
    append(s.sampleForm);
    r->p.meas.netzform = static_cast<std::uint8_t>(s.deviceForm);
    os::vmeasVisuToPanel(*r, -1);
  };
  os::visuDisplayPanel(*r, 1);
  for (const Step &s : steps) {
    SCOPED_TRACE(s.change);
    apply(s);
    const std::string late = qxmtest::controlsLook(panel());
    // The page built again shows the same step on a panel that saw nothing before.
    os::visuDiscardPage(*r, 1, 0);
    os::visuDisplayPanel(*r, 1);
    ASSERT_GT(panel(), 0);
    apply(s);
    EXPECT_EQ(late, qxmtest::controlsLook(panel()));
  }
}

} // namespace
} // namespace ostratest

namespace ostratest {
namespace {

// The same for the min/max page: the rows by the form, the decimals by the nominal values.
TEST_F(MeasLook, TheMinMaxPageShowsEveryChangeOfForm) {
  struct Step {
    const char *change;
    int form;
    float uPrim;
  } const steps[] = {
      {"four wires", os::kNetz4LU, 400},        {"the same once more", os::kNetz4LU, 400},
      {"a 20 kV primary", os::kNetz4LU, 20000}, {"single phase", os::kNetz1L, 20000},
      {"back to 400 V", os::kNetz1L, 400},      {"three wires", os::kNetz3LG, 400},
      {"two lines", os::kNetz2L, 400},          {"four wires again", os::kNetz4LU, 400},
  };
  const auto apply = [&](const Step &s) {
    r->p.meas.netzform = static_cast<std::uint8_t>(s.form);
    r->p.meas.uPrim = s.uPrim;
    os::MinMaxSample m{};
    for (int i = 0; i < 44; ++i) {
      m.stamps[i] = 1700000000u + static_cast<std::uint32_t>(i);
      m.values[i] = static_cast<float>(i) + 0.5f;
    }
    os::visuAppendSample(*r, 2, &m.stamps, 352);
  };
  const auto minmaxPanel = [&] { return r->panels[os::PNL_VMINMAX]; };
  os::visuDisplayPanel(*r, 2);
  for (const Step &s : steps) {
    SCOPED_TRACE(s.change);
    apply(s);
    const std::string late = qxmtest::controlsLook(minmaxPanel());
    os::visuDiscardPage(*r, 2, 0);
    os::visuDisplayPanel(*r, 2);
    ASSERT_GT(minmaxPanel(), 0);
    apply(s);
    EXPECT_EQ(late, qxmtest::controlsLook(minmaxPanel()));
  }
}

} // namespace
} // namespace ostratest
