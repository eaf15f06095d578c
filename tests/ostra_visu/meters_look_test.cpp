// The meters page's lines after a run of samples show and hide as on the page built afresh for
// the shown sample: a sample whose measured lines, meter inputs or tariff switching differ
// from the one before leaves no line as that one had it.
#include "page.h"

#include <qxm/panel_look.h>
#include <qxm/ostra/panels/callback_ids.h>
#include <qxm/ostra/panels/vmeters.h>
#include <qxm/ostra/visu/visu.h>
#include <qxm/ostra/visu/visu_frame.h>

#include <cstring>
#include <string>

namespace ostratest {
namespace {

constexpr int kAddr = 0x10005;

class MetersLook : public PageTest {
protected:
  void setIo(int position, std::uint16_t unit, std::uint8_t flags) {
    std::uint8_t b[8] = {static_cast<std::uint8_t>(unit), static_cast<std::uint8_t>(unit >> 8), 0, 0, 0, 0, 0, flags};
    device().set(2300 + 4 * position, b, 8);
  }
  // I/O 2 a meter input without tariff switching, I/O 6 one with, I/O 7 a status input.
  os::DeviceConfig &meterDevice() {
    device().fullOptions(5);
    setIo(1, 968, 0x00);
    setIo(5, 968, 0x08);
    setIo(6, 968, 0x01);
    return readDevice(kAddr);
  }
  int start(os::DeviceConfig &r) { return startPage(r, 0x501, os::PNL_VMETERS, cmVMETERS, &VMETERS_START); }
};

TEST_F(MetersLook, EveryChangeOfTheLinesShownIsShown) {
  os::DeviceConfig &r = meterDevice();
  struct Step {
    const char *change;
    std::uint16_t internalVisible, freeVisible, tariffMask;
  } const steps[] = {
      {"the device's own lines", 0, 0, 0}, // 0: as the sample was read
      {"the same once more", 0, 0, 0},
      {"P3 not measured", 0xFFF & ~0x100, 0x7F, 0x7F},
      {"P3 and Q1 not measured", 0xFFF & ~0x140, 0x7F, 0x7F},
      {"every meter input, no tariff switching", 0xFFF, 0x7F, 0},
      {"two meter inputs, one switching tariffs", 0xFFF, 0x22, 0x20},
      {"the same inputs, the other switching", 0xFFF, 0x22, 0x02},
      {"no meter input", 0x03F, 0, 0},
  };
  // The page's newest sample given the step's masks (0: the sample as read), then shown.
  const auto apply = [&](const Step &st) {
    os::MetersSample s;
    char *rec = os::visuSample(r, 5, 0);
    ASSERT_NE(rec, nullptr);
    std::memcpy(&s, rec, sizeof s);
    if (st.internalVisible) {
      s.internalVisible = st.internalVisible;
      s.freeVisible = st.freeVisible;
      s.tariffMask = st.tariffMask;
    }
    std::memcpy(rec, &s, sizeof s);
    os::vmetersVisuToPanel(r, 0);
  };
  const auto look = [&] {
    return qxmtest::shownControls(r.panels[os::PNL_VMETERINT]) + "| " +
           qxmtest::shownControls(r.panels[os::PNL_VMETERFREE]);
  };
  ASSERT_GT(start(r), 0);
  for (const Step &st : steps) {
    SCOPED_TRACE(st.change);
    apply(st);
    const std::string late = look();
    os::visuDiscardPage(r, 5, 0);
    ASSERT_GT(start(r), 0);
    apply(st);
    EXPECT_EQ(late, look());
  }
}

} // namespace
} // namespace ostratest
