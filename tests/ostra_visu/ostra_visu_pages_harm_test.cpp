// The harmonics page shows and hides its value rows, and dresses its values with decimals and
// unit labels, only when the sample's masks or nominal values changed or something else changed
// the values panel since: after every step of a run (other masks and nominal values, the same
// again, rows, decimals and labels changed by other code) the values panel looks exactly as that
// of a page built afresh and shown the same sample once.
#include "ostra_visu_look.h"
#include "page.h"

#include <qxm/ostra/panels/vharm.h>
#include <qxm/ostra/visu/vharm.h>
#include <qxm/ostra/visu/visu_frame.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

namespace ostratest {
namespace {

constexpr int kAddr = 0x10005;
constexpr int kPage = 0x301;
constexpr int kType = 3;

using HarmPage = PageTest;

TEST_F(HarmPage, RowsAndDecimalsLookAsAPageShownOnceAfresh) {
  device().fullOptions(5);
  fourWireNet();
  os::DeviceConfig &r = showPage(kAddr, kPage);
  const auto vals = [&] { return r.panels[os::PNL_VHARMVALS]; };
  // The page shown with one sample read.
  const auto open = [&] {
    const int frame = r.panels[os::PNL_VHARM];
    ASSERT_GT(frame, 0);
    ASSERT_EQ(ui.commit(frame, VHARM_START), 0);
    ui.commit(frame, VHARM_STOP);
  };
  struct Masks {
    std::uint16_t unb = 0x03FF, verz = 0xFFFF;
    float voltage = 400.0f, current = 5.0f;
  } masks;
  // The sample read given the step's masks and nominal values, and shown.
  const auto show = [&] {
    os::HarmSample s;
    ASSERT_NE(os::visuSample(r, kType, 0), nullptr);
    std::memcpy(&s, os::visuSample(r, kType, 0), sizeof s);
    s.unbMask = masks.unb;
    s.verzMask = masks.verz;
    s.nominalVoltage = masks.voltage;
    s.nominalCurrent = masks.current;
    std::memcpy(os::visuSample(r, kType, 0), &s, sizeof s);
    os::vharmVisuToPanel(r, 0);
  };
  struct Step {
    const char *change;
    std::function<void()> apply;
  } const steps[] = {
      {"a sample", [] {}},
      {"the same again", [] {}},
      {"other masks",
       [&] {
         masks = {0x0080, 0x00FF, 400.0f, 5.0f};
       }},
      {"other unbalance rows alone", [&] { masks.unb = 0x0201; }},
      {"other distortion rows alone", [&] { masks.verz = 0x8001; }},
      {"a row shown and another hidden by other code",
       [&] {
         SetCtrlAttribute(vals(), VHARMVALS_UR1, ATTR_VISIBLE, 1);
         SetCtrlAttribute(vals(), VHARMVALS_TXTIR2, ATTR_VISIBLE, 1);
         SetCtrlAttribute(vals(), VHARMVALS_UR2, ATTR_VISIBLE, 0);
       }},
      {"decimals and a label changed by other code",
       [&] {
         SetCtrlAttribute(vals(), VHARMVALS_D1, ATTR_PRECISION, 6);
         SetCtrlAttribute(vals(), VHARMVALS_IR2, ATTR_LABEL_TEXT, "x");
       }},
      {"another nominal voltage", [&] { masks.voltage = 20000.0f; }},
      {"another nominal current", [&] { masks.current = 2000.0f; }},
      {"all rows",
       [&] {
         masks = {0x03FF, 0xFFFF, 20000.0f, 2000.0f};
       }},
  };
  open();
  for (const Step &st : steps) {
    SCOPED_TRACE(st.change);
    st.apply();
    show();
    const std::string late = panelLook(vals());
    // The page built again on panels that saw nothing before, shown the same sample once.
    os::visuDiscardPage(r, kType, 0);
    deviceDispParPanel(kPage);
    open();
    show();
    EXPECT_EQ(late, panelLook(vals()));
  }
}

} // namespace
} // namespace ostratest
