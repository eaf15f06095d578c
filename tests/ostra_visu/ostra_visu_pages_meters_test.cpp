// The meters page shows and hides the per-phase lines of its internal tab and the lines of its
// free tab only when the sample's masks changed or something else changed the tab since: after
// every step of a run (the same again, lines shown and hidden by other code, another connection
// type, a meter input without and with tariff switching) both tabs look exactly as those of a
// page built afresh and shown the same sample once.
#include "ostra_visu_look.h"
#include "page.h"

#include <qxm/ostra/panels/vmeters.h>
#include <qxm/ostra/visu/visu_frame.h>

#include <cstdint>
#include <functional>
#include <string>

namespace ostratest {
namespace {

constexpr int kAddr = 0x10005;
constexpr int kType = 5;

class MetersLines : public PageTest {
protected:
  void setIo(int position, std::uint16_t unit, std::uint8_t flags) {
    std::uint8_t b[8] = {static_cast<std::uint8_t>(unit), static_cast<std::uint8_t>(unit >> 8), 0, 0, 0, 0, 0, flags};
    device().set(2300 + 4 * position, b, 8);
  }
  // I/O 2 a meter input without tariff switching, I/O 6 one with.
  void SetUp() override {
    Core::SetUp();
    ASSERT_NO_FATAL_FAILURE(restartHost());
    device().fullOptions(5);
    fourWireNet();
    setIo(1, 968, 0x00);
    setIo(5, 968, 0x08);
  }
};

TEST_F(MetersLines, LinesLookAsAPageShownOnceAfresh) {
  addDevice(kAddr);
  os::DeviceConfig &r = *os::devGetConfigFromAddr(kAddr);
  deviceSetDevice(kAddr);
  deviceDispParPanel(0x501);
  ASSERT_EQ(ui.commit(r.panels[os::PNL_VMETERS], VMETERS_START), 0);
  const auto tab = [&](int slot) { return r.panels[static_cast<std::size_t>(slot)]; };
  const auto look = [&] { return panelLook(tab(os::PNL_VMETERINT)) + "|\n" + panelLook(tab(os::PNL_VMETERFREE)); };
  const std::uint8_t netz = r.p.meas.netzform;
  struct Step {
    const char *change;
    std::function<void()> apply; // before the reading
  } const steps[] = {
      {"a reading", [] {}},
      {"the same again", [] {}},
      {"lines shown and hidden by other code",
       [&] {
         SetCtrlAttribute(tab(os::PNL_VMETERINT), VMETERINT_P1INHT, ATTR_VISIBLE, 0);
         SetCtrlAttribute(tab(os::PNL_VMETERINT), VMETERINT_STR8, ATTR_VISIBLE, 0);
         SetCtrlAttribute(tab(os::PNL_VMETERFREE), VMETERFREE_E2LT, ATTR_VISIBLE, 1);
         SetCtrlAttribute(tab(os::PNL_VMETERFREE), VMETERFREE_E6HT, ATTR_VISIBLE, 0);
       }},
      {"a single-phase connection", [&] { r.p.meas.netzform = os::kNetz1L; }},
      {"the connection back", [&] { r.p.meas.netzform = netz; }},
      {"I/O 6 without tariff switching", [&] { r.p.io[5].digital.flags = 0x00; }},
      {"I/O 2 no meter input", [&] { r.p.io[1].digital.flags = 0x01; }},
      {"both as before",
       [&] {
         r.p.io[1].digital.flags = 0x00;
         r.p.io[5].digital.flags = 0x08;
       }},
  };
  for (const Step &st : steps) {
    SCOPED_TRACE(st.change);
    st.apply();
    ASSERT_GE(os::vmetersGetValues(r), 0);
    const std::string late = look();
    // The page built again on tabs that saw nothing before, shown the same sample once.
    os::visuDiscardPage(r, kType, 0);
    deviceDispParPanel(0x501);
    ASSERT_GT(tab(os::PNL_VMETERINT), 0);
    os::vmetersVisuToPanel(r, -1);
    EXPECT_EQ(late, look());
  }
}

} // namespace
} // namespace ostratest
