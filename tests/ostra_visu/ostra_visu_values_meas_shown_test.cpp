// The measured-values page sets a unit text, the frequency's text and a first row's label only
// where the control does not hold it already: after every step of a run (other values and
// frequencies, another frequency range, primary or network form, texts and labels changed by
// other code, an older sample) the panel looks exactly as that of a page built afresh and shown
// the same sample once.
#include "ostra_visu_look.h"
#include "ostra_visu_shown_run.h"
#include "page.h"

#include <qxm/ostra/panels/vmeas.h>
#include <qxm/ostra/visu/visu_frame.h>
#include <qxm/ostra/visu/vmeas.h>

#include <cstring>
#include <functional>
#include <string>

namespace ostratest {
namespace {

constexpr int kAddr = 0x10005;
constexpr int kType = 1;

class MeasShown : public Core {
protected:
  os::DeviceConfig *r = nullptr;
  float base = 230.0f, frequency = 50.0f;
  void SetUp() override {
    Core::SetUp();
    device().fullOptions(5);
    fourWireNet();
    r = &addDevice(kAddr);
    deviceSetDevice(kAddr);
  }
  void append() {
    float image[59] = {};
    for (int k = 0; k < 55; ++k)
      image[k] = base + static_cast<float>(k);
    image[29] = frequency;
    os::visuAppendSample(*r, kType, image, 236);
  }
  int panel() const { return r->panels[os::PNL_VMEAS]; }
};

TEST_F(MeasShown, EveryStepLooksAsThePageShownOnceAfresh) {
  const ShownStep steps[] = {
      {"a first sample", [] {}, [] {}, true, -1},
      {"the same again", [] {}, [] {}, true, -1},
      {"new values", [&] { base = 231.5f; }, [] {}, true, -1},
      {"another frequency", [&] { frequency = 50.02f; }, [] {}, true, -1},
      {"a frequency above the range", [&] { frequency = 75.0f; }, [] {}, true, -1},
      {"a frequency below the range", [&] { frequency = 30.0f; }, [] {}, true, -1},
      {"another range, the same frequency", [&] { r->p.meas.freqRange = r->p.meas.freqRange == 0 ? 1 : 0; }, [] {},
       true, -1},
      {"a 20 kV primary", [&] { r->p.meas.uPrim = 20000.0f; }, [] {}, true, -1},
      {"a 1000 A primary", [&] { r->p.meas.iPrim = 1000.0f; }, [] {}, true, -1},
      {"a single-phase form", [&] { r->p.meas.netzform = os::kNetz1L; }, [] {}, true, -1},
      {"a unit overwritten", [] {}, [&] { SetCtrlVal(panel(), VMEAS_UU12, "x"); }, false, -1},
      {"a power unit overwritten", [] {}, [&] { SetCtrlVal(panel(), VMEAS_US, "x"); }, true, -1},
      {"the frequency overwritten", [] {}, [&] { SetCtrlVal(panel(), VMEAS_F, "x"); }, false, -1},
      {"a label overwritten", [] {}, [&] { SetCtrlAttribute(panel(), VMEAS_I1, ATTR_LABEL_TEXT, "x"); }, false, -1},
      {"the first sample shown", [] {}, [] {}, false, 0},
      {"the newest shown", [] {}, [] {}, false, -1},
  };
  // The frequency's text as the shown sample gives it, made afresh.
  const auto frequencyShown = [&](const ShownStep &s) {
    const int shown = s.index < 0 ? os::visuGetNumSamples(*r, kType) - 1 : s.index;
    os::MeasSample m{};
    std::memcpy(&m, os::visuSample(*r, kType, shown), sizeof m);
    char frequencyText[256] = {};
    os::vmeasFrequencyText(m.values[29], m.reserved, frequencyText, sizeof frequencyText);
    EXPECT_EQ(text(panel(), VMEAS_F), frequencyText);
  };
  expectEveryStepLooksAsShownOnceAfresh({.r = *r,
                                         .type = kType,
                                         .panel = [&] { return panel(); },
                                         .appendAndShow =
                                             [&] {
                                               append();
                                               os::vmeasVisuToPanel(*r, -1);
                                             },
                                         .show = [&](int index) { os::vmeasVisuToPanel(*r, index); },
                                         .look = [&] { return panelLook(panel()); },
                                         .otherOnFresh = false,
                                         .alsoCheck = frequencyShown},
                                        steps);
}

} // namespace
} // namespace ostratest
