// The min/max page writes an extreme with its time only where its controls no longer hold what
// the same inputs gave them: after every step of a run (new extremes and times, other nominal
// values or network form, a box ticked, controls changed by other code, another date format or
// language, an older sample) the panel looks exactly as that of a page built afresh and shown
// the same sample once.
#include "ostra_visu_look.h"
#include "ostra_visu_shown_run.h"
#include "page.h"

#include <qxm/core/lang.h>
#include <qxm/framework/exports.h>
#include <qxm/ostra/panels/vminmax.h>
#include <qxm/ostra/visu/visu_frame.h>
#include <qxm/ostra/visu/vmeas.h>

#include <cstdint>
#include <functional>
#include <string>

namespace ostratest {
namespace {

constexpr int kAddr = 0x10005;
constexpr int kType = 2;

class MinMaxShown : public Core {
protected:
  os::DeviceConfig *r = nullptr;
  int language = 0, dateFormat = 0;
  float base = 230.0f;
  std::uint32_t when = 1700000000;
  void SetUp() override {
    Core::SetUp();
    language = qxm::framework::LanguageID;
    dateFormat = qxm::framework::DateFormatCode;
    device().fullOptions(5);
    fourWireNet();
    r = &addDevice(kAddr);
    deviceSetDevice(kAddr);
  }
  void TearDown() override {
    qxm::framework::LanguageID = language;
    qxm::framework::DateFormatCode = dateFormat;
    Core::TearDown();
  }
  int panel() const { return r->panels[os::PNL_VMINMAX]; }
  void append() {
    os::MinMaxSample m{};
    for (int k = 0; k < os::kMinMaxValues; ++k) {
      m.values[k] = base + static_cast<float>(k);
      m.stamps[k] = when + static_cast<std::uint32_t>(60 * k);
    }
    m.values[3] = -0.0f;
    os::visuAppendSample(*r, kType, &m.stamps, 352);
  }
};

TEST_F(MinMaxShown, EveryStepLooksAsThePageShownOnceAfresh) {
  const ShownStep steps[] = {
      {"a first sample", [] {}, [] {}, true, -1},
      {"the same again", [] {}, [] {}, true, -1},
      {"new extremes", [&] { base = 231.0f; }, [] {}, true, -1},
      {"new times", [&] { when += 3600; }, [] {}, true, -1},
      {"a 20 kV primary", [&] { r->p.meas.uPrim = 20000.0f; }, [] {}, true, -1},
      {"a single-phase form", [&] { r->p.meas.netzform = os::kNetz1L; }, [] {}, true, -1},
      {"back to four wires", [&] { r->p.meas.netzform = os::kNetz4LU; }, [] {}, true, -1},
      {"a reset box ticked", [] {}, [&] { SetCtrlVal(panel(), VMINMAX_IRESMAX, 1); }, true, -1},
      {"a value overwritten", [] {}, [&] { SetCtrlVal(panel(), VMINMAX_U2NMAX, 1.5); }, true, -1},
      {"a date overwritten", [] {}, [&] { SetCtrlVal(panel(), VMINMAX_U3NMIND, "x"); }, true, -1},
      {"a time overwritten", [] {}, [&] { SetCtrlVal(panel(), VMINMAX_U2NMAXT, "x"); }, true, -1},
      {"another date format", [] { qxm::framework::DateFormatCode = 1; }, [] {}, true, -1},
      {"another language", [] { qxm::framework::LanguageID = qxm::core::kLangRussian; }, [] {}, true, -1},
      {"the first sample shown", [] {}, [] {}, false, 0},
      {"the newest shown", [] {}, [] {}, false, -1},
  };
  expectEveryStepLooksAsShownOnceAfresh({.r = *r,
                                         .type = kType,
                                         .panel = [&] { return panel(); },
                                         .appendAndShow = [&] { append(); },
                                         .show = [&](int index) { os::vminmaxVisuToPanel(*r, index); },
                                         .look = [&] { return panelLook(panel()); },
                                         .otherOnFresh = true},
                                        steps);
}

} // namespace
} // namespace ostratest
