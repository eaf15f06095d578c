// Every operation that waits in a confirmation or the login popup, with the device removed
// while the popup is open: the operation ends quietly, with no report, no register or coil
// written, and no use of the removed record (the sanitizer tree proves the last).
#include "login.h"
#include "page.h"

#include <qxm/framework/dialog.h>
#include <qxm/ostra/pages/cclock.h>
#include <qxm/ostra/pages/cdisplay.h>
#include <qxm/ostra/pages/climit.h>
#include <qxm/ostra/pages/cregister.h>
#include <qxm/ostra/pages/ctrim.h>
#include <qxm/ostra/core/notebook.h>
#include <qxm/ostra/visu/visu_frame.h>
#include <qxm/ostra/visu/vmean.h>
#include <qxm/ostra/visu/vmeas.h>
#include <qxm/ostra/panels/callback_ids.h>
#include <qxm/ostra/panels/cclock.h>
#include <qxm/ostra/panels/cconf.h>
#include <qxm/ostra/panels/cdisplay.h>
#include <qxm/ostra/panels/cpw.h>
#include <qxm/ostra/panels/ctrim.h>

#include <functional>
#include <string>

namespace ostratest {
namespace {

// Rows reuse this one address: each run removes the device, and the next readDevice brings it back
// under the same number.
constexpr int kAddr = 0x10005;

class ModalWait : public PageTest {};

TEST_F(ModalWait, ADeviceRemovedDuringThePopupEndsTheOperationQuietly) {
  enum class Popup { Confirm, Login };
  struct Row {
    const char *what;
    // Decides two things: whether the device is protected before the run, and how the script
    // answers the popup.
    Popup popup;
    // Opens what the operation needs; the operation itself.
    std::function<void(os::DeviceConfig &)> open;
    std::function<void(os::DeviceConfig &)> run;
  };
  const Row rows[] = {
      {"notebook SAVE", Popup::Confirm, [](os::DeviceConfig &r) { ASSERT_EQ(os::configDisplayPanel(r), 0); },
       [this](os::DeviceConfig &r) { ui.commit(r.panels[os::PNL_CCONF], CCONF_SAVE); }},
      {"clock SAVE before the last event", Popup::Confirm,
       [](os::DeviceConfig &r) {
         const std::uint32_t late = 0xF0000000u; // the last event lies after any shown time
         device().set(1648, &late, 4);
         ASSERT_EQ(os::cclockDisplayPanel(r), 0);
       },
       [this](os::DeviceConfig &r) { ui.commit(r.panels[os::PNL_CCLOCK], CCLOCK_SAVETIME); }},
      {"clock SAVE, the function", Popup::Confirm,
       [](os::DeviceConfig &r) {
         const std::uint32_t late = 0xF0000000u;
         device().set(1648, &late, 4);
         ASSERT_EQ(os::cclockDisplayPanel(r), 0);
         // 1900000000 is below 0xF0000000 (4026531840 unsigned), so the time to be saved lies
         // before the last event, as in the row above.
         r.p.clock.timeStamp = 1900000000u;
       },
       [](os::DeviceConfig &r) { EXPECT_LT(os::cclockSaveDateTimeToDevice(r), 0); }},
      {"trim offset", Popup::Login, [](os::DeviceConfig &r) { ASSERT_EQ(os::ctrimDisplayPanel(r, 1), 0); },
       [this](os::DeviceConfig &r) {
         // The handle is copied out first; the record is gone by the time the commit returns.
         const int panel = r.panels[os::PNL_CTRIM];
         SetCtrlVal(panel, CTRIM_OFS, 3.0);
         ui.commit(panel, CTRIM_OFS);
       }},
      {"min/max reset", Popup::Login, [](os::DeviceConfig &) {},
       [](os::DeviceConfig &r) { EXPECT_LT(os::vminmaxResetValues(r), 0); }},
      {"mean reset", Popup::Login, [](os::DeviceConfig &) {},
       [](os::DeviceConfig &r) { EXPECT_LT(os::vmeanResetValues(r), 0); }},
      {"meters gate (tariff)", Popup::Login, [](os::DeviceConfig &) {},
       [](os::DeviceConfig &r) { EXPECT_LT(os::vmetersChangeTariff(r), 0); }},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.what);
    device().fullOptions(5);
    fourWireNet();
    os::DeviceConfig &r = readDevice(kAddr);
    // Only the Login rows get a protected device, so the script below can count on which popup it
    // meets.
    if (row.popup == Popup::Login)
      protectWithUser(r, 0xFFFF, 0);
    row.open(r);
    device().takeLog();
    // The step is queued here and runs inside row.run, while the popup waits. The popup kind is
    // captured by value, so the step holds no reference to the row.
    ui.script().act([popup = row.popup](qxui::test::Driver &d) {
      if (popup == Popup::Login) {
        // The login panel is looked up when the step runs and before the removal, since the
        // address no longer yields a record afterwards.
        const int cpw = os::devGetConfigFromAddr(kAddr)->panels[os::PNL_CPW];
        d.setValue(cpw, CPW_USER, std::string("wibo"));
        d.typeText(cpw, CPW_PASSWORD, "wibo");
        d.commit(cpw, CPW_PASSOK);
      }
      // A login is accepted before the removal, a confirmation only after it. Either way the
      // waiting operation resumes with a positive answer but without its device.
      ASSERT_EQ(deviceRemoveDevice(kAddr), 0);
      // Calls and traffic up to the removal are dropped, so the checks after the run see only what
      // the resumed operation does.
      hostCalls().clear();
      device().takeLog();
      if (popup == Popup::Confirm)
        d.commit(qxm::framework::confirmPanel(), qxm::framework::CONFIRM_CONFIRM);
    });
    // From here on r refers to a removed record; the checks below go by the address alone.
    row.run(r);
    EXPECT_EQ(os::devGetConfigFromAddr(kAddr), nullptr);
    // An empty script proves the popup step ran; an operation that never waited would leave it
    // queued.
    EXPECT_TRUE(ui.script().empty());
    EXPECT_TRUE(writes(device().takeLog()).empty());
    // rfind with position 0 tests the prefix only: a call starting with ErrorMessage gives 0 and
    // fails, any other gives npos.
    for (const std::string &call : hostCalls())
      EXPECT_EQ(call.rfind("ErrorMessage", 0), std::string::npos) << call;
    // A step left over from a failed row must not run in the next one.
    ui.script().clear();
  }
}

// The quantity menus of the limit table, the register maps and the display rows run the
// event loop too: the device removed while one is open, an item chosen then, leaves the
// choice unmade and the removed record untouched.
TEST_F(ModalWait, ADeviceRemovedWhileAQuantityMenuIsOpenEndsTheChoiceQuietly) {
  const struct {
    const char *what;
    std::function<void(os::DeviceConfig &)> run;
  } rows[] = {
      {"limit quantity",
       [](os::DeviceConfig &r) {
         // If this fails, only the lambda is left; the menu count of 0 then fails the row as well.
         ASSERT_GE(os::climitInitMenu(r), 0);
         os::climitMenuMeasType(r, 0);
       }},
      {"16-bit register quantity",
       [](os::DeviceConfig &r) { EXPECT_LT(os::cregisterRunMeasTypePopupMenu(r, 0, 0), 0); }},
      {"float register quantity",
       [](os::DeviceConfig &r) { EXPECT_LT(os::cregisterRunMeasTypePopupMenu(r, 0, 1), 0); }},
      {"display row", [](os::DeviceConfig &r) { os::cdisplayCheckForInputMenu(r, CDISPPAR_LINE1); }},
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(row.what);
    device().fullOptions(5);
    fourWireNet();
    os::DeviceConfig &r = readDevice(kAddr);
    ASSERT_EQ(os::configDisplayPanel(r), 0);
    int menus = 0;
    ui.setResponder([&menus](qxui::test::Driver &d, const std::string &kind, const std::string &what) {
      if (kind != "popupmenu")
        return false;
      ++menus;
      int menu = 0, bar = 0;
      // For "RunPopupMenu(menu 5) of bar 3" this gives menu 5 and bar 3; text of another form
      // leaves zeros.
      std::sscanf(what.c_str(), "RunPopupMenu(menu %d) of bar %d", &menu, &bar);
      // The first item the menu offers (its tree walked before the device goes).
      int item = 0;
      // Walks the tree with a stack until an item is found; item 0 means none. A selectable entry
      // of a level wins over those in its submenus, and of two submenus pushed the later is
      // searched first.
      if (qxui::MenuBar *mb = qxui::findMenuBar(bar))
        for (std::vector<int> todo{menu}; !todo.empty() && !item;) {
          const qxui::MenuNode *n = mb->node(todo.back());
          todo.pop_back();
          for (int c : n ? n->children : std::vector<int>{})
            if (const qxui::MenuNode *it = mb->node(c); it && it->live && !it->separator && !item) {
              if (it->subMenu)
                todo.push_back(it->subMenu);
              else if (!it->dimmed)
                item = c;
            }
        }
      // EXPECT, because ASSERT returns without a value and this lambda must return a bool.
      EXPECT_EQ(deviceRemoveDevice(kAddr), 0);
      // The answer is queued after the removal, so the menu call comes back with a real choice for
      // a device that is gone. Without an item the menu is dismissed.
      if (item > 0)
        d.script().choosePopupMenuItem(item);
      else
        d.script().dismissPopupMenu();
      return true;
    });
    device().takeLog();
    row.run(r);
    // The responder holds a reference to menus, which ends with this iteration, so it is taken out
    // first.
    ui.setResponder({});
    // Exactly one: 0 would mean the removal never happened, 2 that the operation went on to
    // another menu.
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(os::devGetConfigFromAddr(kAddr), nullptr);
    EXPECT_TRUE(writes(device().takeLog()).empty());
    ui.script().clear();
  }
}

} // namespace
} // namespace ostratest
