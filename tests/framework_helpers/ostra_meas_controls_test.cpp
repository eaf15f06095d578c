// The catalogue's list and string control helpers on the headless UI model.
#include "qxm/framework/unit.h"
#include "qxm/measurement/meastype.h"

#include "qxm/ui/attributes.h"
#include "qxm/ui/testdriver.h"
#include "qxm/ui/ui.h"

#include <gtest/gtest.h>

#include <string>

using namespace qxm::ostra;
using namespace qxm::measurement;

namespace {

// Calls the helpers that write measurement types into list and text controls, and reads the
// controls back through the UI calls. Each helper takes the configuration or the network form,
// because a quantity that form lacks must be refused, blanked or hidden. The language hooks are
// global: they are set before the first helper runs and cleared at the end.
int gCharsetCalls = 0;
int countCharset(int, int) {
  ++gCharsetCalls;
  return 0;
}

std::string value(int panel, int control) {
  std::string s;
  GetCtrlVal(panel, control, &s);
  return s;
}

} // namespace

TEST(OstraMeasControls, ListAndStrings) {
  qxui::test::Driver ui;
  qxm::framework::unitSetLanguageHooks({nullptr, nullptr, countCharset});
  MeasConfig c; // network form 4
  const int panel = NewPanel(0, "P", 0, 0, 200, 200);
  const int list = NewCtrl(panel, CTRL_RING, "", 0, 0);
  EXPECT_EQ(meastypeAddToListControl(c, panel, list, 0x0100), 0); // U: not for 4LU
  EXPECT_GE(meastypeAddToListControl(c, panel, list, 0x0101), 0);
  int count = 0, code = 0;
  GetNumListItems(panel, list, &count);
  EXPECT_EQ(count, 1);
  GetValueFromIndex(panel, list, 0, &code);
  EXPECT_EQ(code, 0x0101);
  const int text = NewCtrl(panel, CTRL_STRING, "", 0, 50);
  meastypeSetUnitToStringControl(c, panel, text, 0x0111);
  EXPECT_EQ(value(panel, text), " W");
  // Index 9 has the nominal value 5 and is written with padding and three decimals. Index 0 does
  // not exist in form 4, so the next call empties the control.
  meastypeSetNominalValueToStringControl(c, panel, text, 0x0109);
  EXPECT_EQ(value(panel, text), "  5.000");
  meastypeSetNominalValueToStringControl(c, panel, text, 0x0100);
  EXPECT_EQ(value(panel, text), "");
  meastypeSetStringControlValue(c, panel, text, 0x0000);
  EXPECT_EQ(value(panel, text), "---");
  EXPECT_EQ(gCharsetCalls, 1);
  const int a = NewCtrl(panel, CTRL_STRING, "", 0, 100);
  const int b = NewCtrl(panel, CTRL_STRING, "", 0, 150);
  meastypeSet2ControlsVisible(4, panel, a, b, 0); // U does not exist for 4LU
  int visible = -1;
  GetCtrlAttribute(panel, a, ATTR_VISIBLE, &visible);
  EXPECT_EQ(visible, 0);
  // The middle control is passed as 0, and b must still be shown because index 1 exists in form 4.
  meastypeSet3ControlsVisible(4, panel, a, 0, b, 1);
  GetCtrlAttribute(panel, b, ATTR_VISIBLE, &visible);
  EXPECT_EQ(visible, 1);
  qxm::framework::unitSetLanguageHooks({});
  EXPECT_TRUE(ui.failures().empty());
}
