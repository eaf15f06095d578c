// The page callbacks of the notebook: a commit takes its page into the record and shows it
// again (other events take nothing), the panel checks, the
// logic-path buttons of the disturbance page, the deferred limit-table click, the clock's
// timer flag, the Modbus popup's save and a fitting change on the device-information page.
// The analog slot pages and the trim popup have their own tests (analog_test.cpp).
#include "fixture.h"

#include <qxm/framework/dialog.h>
#include <qxm/kiv/core/callbacks.h>
#include <qxm/kiv/core/notebook.h>
#include <qxm/kiv/pages/cdin.h>
#include <qxm/kiv/pages/cdisplay.h>
#include <qxm/kiv/pages/climit.h>
#include <qxm/kiv/pages/clogic.h>
#include <qxm/kiv/pages/io_pages.h>
#include <qxm/kiv/panels/digital.h>
#include <qxm/kiv/panels/panels.h>
#include <qxm/ui/constants.h>
#include <qxm/ui/kinds.h>
#include <qxm/ui/model.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kivtest {
namespace {

using Strings = std::vector<std::string>;
using ControlCallback = int (*)(int, int, int, void *, int, int);

using Bytes = std::vector<unsigned char>;
template <class T> Bytes bytesOf(const T &v) {
  const auto *b = reinterpret_cast<const unsigned char *>(&v);
  return Bytes(b, b + sizeof v);
}

class Callbacks : public Core {
protected:
  static int tab(const kv::DeviceConfig &r) { return r.notebook.slot[kv::KIV_TAB_CONTROL]; }
  static int active(const kv::DeviceConfig &r) {
    int p = 0;
    EasyTab_GetAttribute(r.notebook.cconf, tab(r), EASYTAB_ATTR_ACTIVE_PANEL, &p);
    return p;
  }
  static void rebuild(kv::DeviceConfig &r, std::vector<unsigned char> ident) {
    ident.resize(kv::kIdentBytes);
    std::memcpy(static_cast<void *>(&r.p.ident), ident.data(), kv::kIdentBytes);
    ASSERT_EQ(kv::configRebuildPanels(&r, 0), 0);
  }
  Strings popups() {
    Strings out;
    for (const qxui::test::LogEntry &e : ui.takeLog())
      if (e.kind == qxui::test::LogEntry::Kind::Popup)
        out.push_back(e.text);
    return out;
  }
  // A popup of the record built as its page module will build it: under the notebook's parent,
  // the record as its callback data.
  static int popupOf(kv::DeviceConfig &r, int (*build)(int), int &handle) {
    handle = build(r.notebook.parent > 0 ? r.notebook.parent : 0);
    SetPanelAttribute(handle, ATTR_CALLBACK_DATA, static_cast<void *>(&r));
    return handle;
  }
};

TEST_F(Callbacks, EveryCommitTakesItsPageIntoTheRecordAndShowsItAgain) {
  kv::DeviceConfig &r = addDevice(5);
  // Slots: analog output, analog input, digital input, digital output; both displays;
  // Ethernet; disturbance recorder.
  rebuild(r, {1, 2, 3, 4, 3, 1, 0x08, 0});
  const kv::KivNotebook &n = r.notebook;
  const auto val = [](int panel, int control) {
    int v = 0;
    GetCtrlVal(panel, control, &v);
    return v;
  };
  const auto dinScale = [&r] { return kv::cdinChannel(&r, 2, 1).scale; };
  const struct {
    const char *what;
    ControlCallback cb;
    int panel, control;
    std::function<void()> type, check;
  } cases[] = {
      {"measurement: 20 kV typed", kv::cmCMEAS, n.cmeas, CMEAS_ID_URPRIM,
       [&] {
         SetCtrlVal(n.cmeas, CMEAS_ID_URPRIM, 20.0f);
         SetCtrlVal(n.cmeas, CMEAS_ID_UPUNIT, 1);
       },
       [&] { EXPECT_FLOAT_EQ(r.p.meas.vtPrimary, 20000.0f); }},
      {"limits: a threshold typed", kv::cmCLIMIT, n.climit, CLIMIT_TABLE,
       [&] {
         // Limit 1 on U1N (type 1, offset 2), its threshold 0 until 10 V is typed.
         r.p.limits.type[0] = 1;
         r.p.limits.offset[0] = 2;
         r.p.limits.on[0] = 0;
         kv::climitSetConfigToPanel(&r);
         SetTableCellVal(n.climit, CLIMIT_TABLE, MakePoint(2, 1), 10.0);
       },
       [&] {
         EXPECT_NE(r.p.limits.on[0], 0);
         double shown = 0;
         GetTableCellVal(n.climit, CLIMIT_TABLE, MakePoint(2, 1), &shown);
         EXPECT_NEAR(shown, 10.0, 0.1);
       }},
      {"logic, invert", kv::cmCLOGIC, n.clogic, CLOGIC_INV,
       [&] {
         r.page.logicIndex = 2;
         r.p.logic.gate[2] = kv::kGateAnd;
         kv::clogicSetConfigToPanel(&r);
       },
       [&] {
         EXPECT_EQ(r.p.logic.gate[2], kv::kGateNand);
         EXPECT_EQ(val(n.clogic, CLOGIC_LOGIC), kv::kGateNand);
       }},
      {"logic, output follow-up", kv::cmCLOGIC, n.clogic, CLOGIC_DOUT,
       [&] {
         r.page.logicIndex = 3;
         r.p.logic.output[3] = 0;
         kv::clogicSetConfigToPanel(&r);
         SetCtrlVal(n.clogic, CLOGIC_DOUT, 10); // the first channel of the output in slot 4
       },
       [&] {
         EXPECT_EQ(r.p.logic.output[3], 10);
         EXPECT_EQ(val(n.clogic, CLOGIC_FOLGEON4), 1);
       }},
      {"logic, next path", kv::cmCLOGIC, n.clogic, CLOGIC_NEXT, [&] { SetCtrlVal(n.clogic, CLOGIC_LS, 5); },
       [&] {
         EXPECT_EQ(r.page.logicIndex, 5);
         EXPECT_EQ(val(n.clogic, CLOGIC_LS), 6);
       }},
      {"logic, previous path", kv::cmCLOGIC, n.clogic, CLOGIC_PREV, [&] { SetCtrlVal(n.clogic, CLOGIC_LS, 5); },
       [&] {
         EXPECT_EQ(r.page.logicIndex, 3);
         EXPECT_EQ(val(n.clogic, CLOGIC_LS), 4);
       }},
      {"display page 2: a back time typed", kv::cmCDISPLAY, n.display[1], CDISPLAY_BACKTIME,
       [&] { SetCtrlVal(n.display[1], CDISPLAY_BACKTIME, 17); },
       [&] {
         EXPECT_EQ(r.page.displayIndex, 1);
         EXPECT_EQ(kv::cdisplayGetValuesFromType(&r, 2, nullptr, nullptr)->backTime, 17);
         EXPECT_NE(kv::cdisplayGetValuesFromType(&r, 1, nullptr, nullptr)->backTime, 17);
       }},
      // A count in kilo-units shown with one decimal: scaled by 10^(3 - 1).
      {"digital input, one decimal", kv::cmCDIN, n.slot[2], CDIN_LED2,
       [&] {
         kv::KivDinChannel ch = kv::cdinChannel(&r, 2, 1);
         ch.unit = static_cast<std::uint16_t>((ch.unit & 0x07FF) | 0x1800);
         ch.scale = 0;
         kv::cdinStoreChannel(&r, 2, 1, ch);
         kv::cdinSetConfigToPanel(&r, 2);
         SetCtrlVal(n.slot[2], CDIN_LED2, 1);
       },
       [&] {
         EXPECT_EQ(dinScale(), 2);
         EXPECT_EQ(val(n.slot[2], CDIN_LED2), 1);
       }},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    ASSERT_GT(k.panel, 0);
    ASSERT_GT(k.control, 0);
    k.type();
    // Nothing but a commit takes the page: what is typed stays on the panel until then.
    const Bytes before = bytesOf(r.p);
    k.cb(k.panel, k.control, EVENT_VAL_CHANGED, nullptr, 0, 0);
    k.cb(k.panel, k.control, EVENT_DISCARD, nullptr, 0, 0);
    EXPECT_EQ(bytesOf(r.p), before);
    EXPECT_EQ(k.cb(k.panel, k.control, EVENT_COMMIT, nullptr, 0, 0), 0);
    k.check();
  }
  EXPECT_EQ(popups(), Strings{});
}

TEST_F(Callbacks, APanelOfAnotherPageIsReportedAndTheSlotCheckDropsTheEvent) {
  kv::DeviceConfig &r = addDevice(5);
  rebuild(r, {1, 2, 0, 0});
  ui.clearLog();
  ui.script().answerMessage().answerMessage();
  // A page check shows its message and the event is still handled.
  kv::cmCMEAS(r.notebook.climit, CMEAS_ID_URPRIM, EVENT_COMMIT, nullptr, 0, 0);
  // The analog-output callback on the analog-input page of slot 2: dropped.
  const Bytes before = bytesOf(r.p);
  kv::cmCANOUT(r.notebook.slot[1], 40, EVENT_COMMIT, nullptr, 0, 0);
  EXPECT_EQ(bytesOf(r.p), before);
  EXPECT_THAT(popups(), ::testing::ElementsAre(::testing::HasSubstr("Panel stimmt nicht mit Callback-Funktion"),
                                               ::testing::HasSubstr("I/O-Panel (I/O=1) stimmt nicht")));
}

TEST_F(Callbacks, ALogicPathButtonShowsThatPathOnTheLogicTab) {
  kv::DeviceConfig &r = addDevice(5);
  rebuild(r, {0, 0, 0, 0, 0, 0, 0x08, 0});
  ASSERT_GT(CDISTURB_L17, 0);
  ASSERT_GT(CDISTURB_L32, 0);
  EasyTab_SetAttribute(r.notebook.cconf, tab(r), EASYTAB_ATTR_ACTIVE_PANEL, r.notebook.cdisturb);
  kv::cmCDISTURB(r.notebook.cdisturb, CDISTURB_L17, EVENT_COMMIT, nullptr, 0, 0);
  EXPECT_EQ(r.page.logicIndex, 16);
  int shown = 0;
  GetCtrlVal(r.notebook.clogic, CLOGIC_LS, &shown);
  EXPECT_EQ(shown, 17);
  EXPECT_EQ(active(r), r.notebook.clogic);
  kv::cmCDISTURB(r.notebook.cdisturb, CDISTURB_L32, EVENT_COMMIT, nullptr, 0, 0);
  EXPECT_EQ(r.page.logicIndex, 31);
}

TEST_F(Callbacks, ALimitTableDoubleClickIsHandledLaterAndOnlyForAnExistingDevice) {
  kv::DeviceConfig &r = addDevice(5);
  const int page = r.notebook.climit;
  const int table = CLIMIT_TABLE;
  ASSERT_GT(table, 0);
  const auto doubleClickOn = [&](int column, int row) {
    SetActiveTableCell(page, table, MakePoint(column, row));
    ui.setMouse(page, 120, 45);
    kv::cmCLIMIT(page, table, EVENT_LEFT_DOUBLE_CLICK, nullptr, 0, 0);
  };
  const auto popupMenus = [&] {
    int n = 0;
    for (const auto &e : ui.takeLog())
      n += e.text.rfind("RunPopupMenu", 0) == 0;
    return n;
  };
  // Column 2: the row is remembered, nothing else (no menu: a popup would need a script).
  doubleClickOn(2, 5);
  ui.pass();
  EXPECT_EQ(r.page.limitRow, 4);
  // Column 1: the quantity menu at the mouse, then the logic checked against the limits: an
  // input naming a limit no longer valid is not in use any more.
  r.p.logic.input2[3] = 2;
  ui.script().dismissPopupMenu();
  doubleClickOn(1, 64);
  ui.clearLog();
  ui.pass();
  EXPECT_EQ(r.page.limitRow, 63);
  EXPECT_EQ(r.page.menuLeft, 120);
  EXPECT_EQ(r.page.menuTop, 45);
  EXPECT_EQ(popupMenus(), 1);
  EXPECT_EQ(r.p.logic.input2[3], kv::kSourceZero);
  // The device removed while the quantity menu is open: nothing after the menu (the sanitizer
  // tree sees a use of the freed record).
  ui.setResponder([](qxui::test::Driver &d, const std::string &kind, const std::string &) {
    if (kind != "popupmenu")
      return false;
    deviceRemoveDevice(5);
    d.script().dismissPopupMenu();
    return true;
  });
  doubleClickOn(1, 2);
  ui.pass();
  ui.setResponder(nullptr);
  EXPECT_EQ(kv::kivTable().count(), 0);
  // The device removed before the deferred call runs: nothing at all.
  kv::DeviceConfig &b = addDevice(6);
  const int pageB = b.notebook.climit;
  ASSERT_EQ(CLIMIT_TABLE, table); // the same id on every limit page
  SetActiveTableCell(pageB, table, MakePoint(1, 3));
  kv::cmCLIMIT(pageB, table, EVENT_LEFT_DOUBLE_CLICK, nullptr, 0, 0);
  ASSERT_EQ(deviceRemoveDevice(6), 0);
  ui.clearLog();
  ui.pass();
  EXPECT_EQ(popupMenus(), 0);
}

TEST_F(Callbacks, TheClockFlagIsClearedAfterASkippedOrFailingTickAndTheButtonsCloseAndReport) {
  kv::DeviceConfig &r = addDevice(5);
  device().reg(2020) = kv::kSecurityOpen;
  kv::cclockDisplayPanel(&r);
  const int clock = r.notebook.clock;
  ASSERT_GT(clock, 0);
  // A tick while another transfer holds the bus: skipped, the flag back at 0, the device
  // still the source, the date as it was, nothing reported.
  device().faultRegister = 1550;
  device().faultCode = QXM_ERR_BUS_BLOCKED;
  SetCtrlVal(clock, CCLOCK_YEAR, 2031);
  hostCalls().clear();
  kv::cmCCLOCK(clock, CCLOCK_TIMER, EVENT_TIMER_TICK, nullptr, 0, 0);
  int flag = -1, source = -1, year = 0;
  GetCtrlVal(clock, CCLOCK_COMMACT, &flag);
  GetCtrlVal(clock, CCLOCK_SOURCE, &source);
  GetCtrlVal(clock, CCLOCK_YEAR, &year);
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(source, 0);
  EXPECT_EQ(year, 2031);
  EXPECT_EQ(hostCalls(), Strings{});
  device().faultCode = QXM_ERR_MB_DEVICE_FAILURE; // the tick's read fails
  device().takeLog();
  kv::cmCCLOCK(clock, CCLOCK_TIMER, EVENT_TIMER_TICK, nullptr, 0, 0);
  flag = -1, source = -1;
  GetCtrlVal(clock, CCLOCK_COMMACT, &flag);
  GetCtrlVal(clock, CCLOCK_SOURCE, &source);
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(source, 1); // the following ticks show the PC's clock
  EXPECT_EQ(device().takeLog(), Strings{"R 1550 11"});
  // SAVE reports a failed transfer; OK stops the timer and closes.
  hostCalls().clear();
  device().faultOnWritesOnly = true;
  kv::cmCCLOCK(clock, CCLOCK_SAVE, EVENT_COMMIT, nullptr, 0, 0);
  EXPECT_THAT(hostCalls(),
              ::testing::ElementsAre("ErrorMessage(1,3,5," + std::to_string(QXM_ERR_MB_DEVICE_FAILURE) + ")"));
  kv::cmCCLOCK(clock, CCLOCK_OK, EVENT_COMMIT, nullptr, 0, 0);
  EXPECT_EQ(r.notebook.clock, -1); // hidden and, as the record asks, discarded
}

TEST_F(Callbacks, TheModbusPopupClosesOnSaveWhetherConfirmedOrNot) {
  kv::DeviceConfig &r = addDevice(5);
  // Saves on the popup just opened.
  const auto save = [&] {
    kv::cmodbDisplayPanel(&r);
    kv::cmCMODB(r.notebook.slot[kv::CMODB], CMODB_SAVE, EVENT_COMMIT, nullptr, 0, 0);
  };
  const auto answer = [&](int button) {
    ui.script().act([button](qxui::test::Driver &d) { d.commit(qxm::framework::confirmPanel(), button); });
  };
  hostCalls().clear();
  answer(qxm::framework::CONFIRM_CANCEL);
  device().takeLog();
  save();
  EXPECT_EQ(device().takeLog(), Strings{"R 2017 3"});
  EXPECT_EQ(r.notebook.slot[kv::CMODB], -1);
  answer(qxm::framework::CONFIRM_CONFIRM);
  save();
  EXPECT_EQ(device().takeLog(), (Strings{"R 2017 3", "W 2017 3"}));
  EXPECT_EQ(r.notebook.slot[kv::CMODB], -1);
  EXPECT_EQ(hostCalls(), Strings{});
  device().faultRegister = 2018;
  device().faultOnWritesOnly = true;
  answer(qxm::framework::CONFIRM_CONFIRM);
  save();
  EXPECT_EQ(r.notebook.slot[kv::CMODB], -1);
  EXPECT_EQ(hostCalls().size(), 1u);
  // The device removed while the confirmation is open: nothing is written.
  kv::cmodbDisplayPanel(&r);
  const int modb = r.notebook.slot[kv::CMODB];
  device().takeLog();
  ui.script().act([](qxui::test::Driver &d) {
    deviceRemoveDevice(5);
    d.commit(qxm::framework::confirmPanel(), qxm::framework::CONFIRM_CONFIRM);
  });
  kv::cmCMODB(modb, CMODB_SAVE, EVENT_COMMIT, nullptr, 0, 0);
  EXPECT_EQ(device().takeLog(), Strings{});
  EXPECT_TRUE(ui.script().empty());
}

TEST_F(Callbacks, AFittingChangeOnTheDevicePageRebuildsTheSlotPagesAndShowsTheNotebook) {
  kv::DeviceConfig &r = addDevice(5);
  rebuild(r, {1, 2, 0, 0});
  kv::cdevinfoSetModuleInfoToPanel(&r);
  // No change of the fitting: the page is read back and shown again, no rebuild.
  const int page = r.notebook.cdevinfo;
  const int oldSlot1 = r.notebook.slot[0];
  SetCtrlVal(r.notebook.slot[1], CANIN_DESCR1, "typed, not taken");
  kv::cmCDEVINFO(page, CDEVINFO_NLB, EVENT_COMMIT, nullptr, 0, 0);
  EXPECT_EQ(r.notebook.slot[0], oldSlot1);
  std::string shown;
  GetCtrlVal(r.notebook.slot[1], CANIN_DESCR1, &shown);
  EXPECT_EQ(shown, "I/O 2 C1"); // the analog-input page shows the record again
  // Slot 1 becomes a digital input.
  SetCtrlVal(page, CDEVINFO_IOTYPE1, 3);
  kv::cmCDEVINFO(page, CDEVINFO_IOTYPE1, EVENT_COMMIT, nullptr, 0, 0);
  std::string name;
  GetPanelAttribute(r.notebook.slot[0], ATTR_CONSTANT_NAME, &name);
  EXPECT_EQ(name, "CDIN");
  EXPECT_NE(r.notebook.slot[0], oldSlot1);
  EXPECT_EQ(r.p.ident.moduleType[0], 0x0B);
  EXPECT_EQ(kv::configFrameVisible(&r), 1);
  // A double click on a slot's label brings its page to the front.
  kv::cmCDEVINFO(r.notebook.cdevinfo, CDEVINFO_STRIO7, EVENT_LEFT_DOUBLE_CLICK, nullptr, 0, 0);
  EXPECT_EQ(active(r), r.notebook.slot[2]);
  // One on the serial settings reads them from the device and opens the Modbus popup, also
  // when the read fails (then reported).
  device().faultRegister = 2017;
  device().takeLog();
  hostCalls().clear();
  kv::cmCDEVINFO(r.notebook.cdevinfo, CDEVINFO_PARITY, EVENT_LEFT_DOUBLE_CLICK, nullptr, 0, 0);
  EXPECT_EQ(device().takeLog(), (Strings{"R 2017 3", "R 2017 3"}));
  EXPECT_THAT(hostCalls(), ::testing::ElementsAre(::testing::StartsWith("ErrorMessage(1,3,5,"),
                                                  ::testing::StartsWith("ErrorMessage(2,3,5,")));
  EXPECT_EQ(r.notebook.slot[kv::CMODB], -1); // nothing shown
}

// An analog input made a digital output keeps its words (a float 1.0's high half reads as a
// meter offset of 16256, which the page lists as meter type 16); the page gives the block back
// as the kind change left it, so the write's take (and a refused write) changes nothing.
TEST_F(Callbacks, AKindChangedToADigitalOutputReadsBackFromItsPageAsItStands) {
  kv::DeviceConfig &r = addDevice(5);
  rebuild(r, {1, 2, 0, 0});
  kv::cdevinfoSetModuleInfoToPanel(&r);
  const int page = r.notebook.cdevinfo;
  // Words above the length and offsets of 1000 or more in every channel the page cannot show.
  for (int i = 0; i < 3 * 16; i += 2) {
    r.p.io[1].channels[i] = 0x80;
    r.p.io[1].channels[i + 1] = 0x3F;
  }
  SetCtrlVal(page, CDEVINFO_IOTYPE2, 4);
  kv::cmCDEVINFO(page, CDEVINFO_IOTYPE2, EVENT_COMMIT, nullptr, 0, 0);
  ASSERT_EQ(r.p.ident.moduleType[1] & 7, 4);
  const auto before = r.p.io[1];
  kv::cmCDOUT(r.notebook.slot[1], CDOUT_DESCR2, EVENT_COMMIT, nullptr, 0, 0); // a take of the page
  EXPECT_EQ(std::memcmp(&before, &r.p.io[1], sizeof before), 0);
}

TEST_F(Callbacks, ACopiedRecordIsWhatItsPanelsNameAfterwards) {
  kv::DeviceConfig &a = addDevice(5);
  popupOf(a, kv::BuildCCLOCK, a.notebook.clock);
  popupOf(a, kv::BuildCTRIM, a.notebook.slot[kv::CTRIM]);
  const int frame = a.notebook.cconf;
  auto copy = std::make_unique<kv::DeviceConfig>();
  kv::configCopy(copy.get(), &a);
  EXPECT_EQ(kv::GetEasyTabCallbData(1, frame), copy.get());
  for (int panel :
       {a.notebook.cpw, a.notebook.cuser, a.notebook.ceditpw, a.notebook.clock, a.notebook.slot[kv::CTRIM]}) {
    void *data = nullptr;
    GetPanelAttribute(panel, ATTR_CALLBACK_DATA, &data);
    EXPECT_EQ(data, copy.get());
  }
  kv::configCopy(&a, copy.get()); // back, so the table's record owns its panels again
  EXPECT_EQ(kv::GetEasyTabCallbData(1, frame), &a);
}

} // namespace
} // namespace kivtest
