// The mean-values page writes a row's values, times and unit, and the reset boxes, only where
// what they show changed since the page last wrote the panel: after every step of a run (new
// values and times, another quantity, a box ticked, controls changed by other code, another date
// format or language, an older sample, another interval) both tab pages look exactly as those of
// a page built afresh and shown the same sample once, and a new sample takes the boxes as they
// are.
#include "ostra_visu_look.h"
#include "page.h"

#include <qxm/core/lang.h>
#include <qxm/framework/exports.h>
#include <qxm/ostra/panels/vmean.h>
#include <qxm/ostra/visu/visu_frame.h>
#include <qxm/ostra/visu/vmean.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

namespace ostratest {
namespace {

constexpr int kAddr = 0x10005;
constexpr int kType = 6;

class MeanRows : public Core {
protected:
  os::DeviceConfig *r = nullptr;
  int language = 0;
  float trend = 100.0f;
  std::uint32_t when = 1700000000;
  int dateFormat = 0;
  void SetUp() override {
    Core::SetUp();
    language = qxm::framework::LanguageID;
    dateFormat = qxm::framework::DateFormatCode;
    device().fullOptions(5);
    fourWireNet();
    r = &addDevice(kAddr);
    deviceSetDevice(kAddr);
    r->p.mean.meanTypes[0] = 0x0111; // P
    r->p.mean.meanTypes[1] = 0x0101; // U1N
    r->p.mean.meanTypes[2] = 0x0109; // I1
  }
  void TearDown() override {
    qxm::framework::LanguageID = language;
    qxm::framework::DateFormatCode = dateFormat;
    Core::TearDown();
  }
  int vals() const { return r->panels[os::PNL_VMEANVALS]; }
  int ints() const { return r->panels[os::PNL_VMEANINT]; }
  void append() {
    os::MeanSample s{};
    for (int j = 0; j < os::kPowerMeans; ++j) {
      for (int i = 0; i < os::kPowerIntervals; ++i)
        s.powerInterval[j][i] = 1000.0f * static_cast<float>(j + 1) + 10.0f * static_cast<float>(i);
      s.powerTrend[j] = trend * static_cast<float>(j + 1);
      s.powerMax[j] = 200.0f;
      s.powerMaxTime[j] = when;
    }
    for (int n = 0; n < 3; ++n) {
      s.meanLast[n] = 230.5f + static_cast<float>(n);
      s.meanTrend[n] = trend + static_cast<float>(n);
      s.meanMax[n] = 240.0f;
      s.meanMaxTime[n] = when + static_cast<std::uint32_t>(n);
      s.meanMinTime[n] = n == 1 ? when - 60 : 0;
    }
    os::visuAppendSample(*r, kType, reinterpret_cast<const char *>(&s) + 4, os::kMeanImageBytes);
  }
  std::string look() {
    return panelLook(r->panels[os::PNL_VMEAN]) + "--\n" + panelLook(vals()) + "--\n" + panelLook(ints());
  }
};

TEST_F(MeanRows, EveryStepLooksAsThePagesShownOnceAfresh) {
  struct Step {
    const char *change;
    std::function<void()> record; // the device's configuration or the language, before the sample
    std::function<void()> other;  // what the user or other code does to the pages before the show
    bool sample;                  // a new sample appended and shown, else index shown
    int index;
  } const steps[] = {
      {"a first sample", [] {}, [] {}, true, -1},
      {"the same again", [] {}, [] {}, true, -1},
      {"new values", [&] { trend = 150.0f; }, [] {}, true, -1},
      {"new times", [&] { when += 3600; }, [] {}, true, -1},
      {"another quantity", [&] { r->p.mean.meanTypes[1] = 0x0112; }, [] {}, true, -1},
      {"a reset box ticked", [] {}, [&] { SetCtrlVal(vals(), VMEANVALS_RESMAX2, 1); }, true, -1},
      {"a power box ticked", [] {}, [&] { SetCtrlVal(ints(), VMEANINT_RESMIN3, 1); }, true, -1},
      {"the box cleared", [] {}, [&] { SetCtrlVal(vals(), VMEANVALS_RESMAX2, 0); }, true, -1},
      {"a value overwritten", [] {}, [&] { SetCtrlVal(vals(), VMEANVALS_TREND1, 99.0); }, true, -1},
      {"a time overwritten", [] {}, [&] { SetCtrlVal(vals(), VMEANVALS_MAXT2, "x"); }, true, -1},
      {"a date overwritten", [] {}, [&] { SetCtrlVal(ints(), VMEANINT_MIND1, "x"); }, true, -1},
      {"another date format", [] { qxm::framework::DateFormatCode = 1; }, [] {}, true, -1},
      {"a unit overwritten", [] {}, [&] { SetCtrlVal(ints(), VMEANINT_U2, "x"); }, true, -1},
      {"another language", [] { qxm::framework::LanguageID = qxm::core::kLangRussian; }, [] {}, true, -1},
      {"the first sample shown", [] {}, [] {}, false, 0},
      {"the newest shown", [] {}, [] {}, false, -1},
      // Last: no show sets the interval back.
      {"another interval", [] {}, [&] { SetCtrlVal(ints(), VMEANINT_INDEX, 2); }, false, 0},
  };
  os::visuDisplayPanel(*r, kType);
  ASSERT_GT(vals(), 0);
  ASSERT_GT(ints(), 0);
  for (const Step &s : steps) {
    SCOPED_TRACE(s.change);
    s.record();
    s.other();
    if (s.sample)
      append();
    else
      os::vmeanVisuToPanel(*r, s.index);
    const std::string late = look();
    // The page built again on panels that saw nothing before, shown the same sample once.
    os::visuClosePage(*r, *os::visuPageOf(kType), 0);
    os::visuDisplayPanel(*r, kType);
    ASSERT_GT(vals(), 0);
    s.other();
    os::vmeanVisuToPanel(*r, s.index);
    EXPECT_EQ(late, look());
  }
}

} // namespace
} // namespace ostratest
