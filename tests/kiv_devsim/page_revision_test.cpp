// The pages that leave out a show of the record they already show (limits, digital inputs,
// analog inputs, analog and digital outputs, the device page, measurement, recorder, Ethernet,
// logger, meter logger, logic, displays, means) tell by the panel's
// revision whether anything changed them since: a change made by other code or by the user's keys is shown over by the
// next show, also by a read of an unchanged device; a device value, a fitting or a version changed between two reads
// shows; a relabel in the same language leaves the pages showing the record; and a read of a device that holds what the
// pages show sets nothing on these pages.
#define QXM_BUILDING_DRIVER 1
#include "driver_sim.h"

#include <qxm/abi/device.h>
#include <qxm/core/lang.h>
#include <qxm/framework/exports.h>
#include <qxm/kiv/core/config.h>
#include <qxm/kiv/core/device.h>
#include <qxm/kiv/core/layout.h>
#include <qxm/kiv/core/meastype.h>
#include <qxm/kiv/core/module.h>
#include <qxm/kiv/core/notebook.h>
#include <qxm/kiv/core/record.h>
#include <qxm/kiv/pages/cdevinfo.h>
#include <qxm/kiv/pages/cdin.h>
#include <qxm/kiv/pages/cdisplay.h>
#include <qxm/kiv/pages/climit.h>
#include <qxm/kiv/pages/clogger.h>
#include <qxm/kiv/pages/clogic.h>
#include <qxm/kiv/pages/cmean.h>
#include <qxm/kiv/pages/cmeas.h>
#include <qxm/kiv/pages/cmodb.h>
#include <qxm/kiv/panels/analog.h>
#include <qxm/kiv/panels/cdisplay.h>
#include <qxm/kiv/panels/clogic.h>
#include <qxm/kiv/panels/comm.h>
#include <qxm/kiv/panels/digital.h>
#include <qxm/kiv/panels/panels.h>
#include <qxm/ui/kinds.h>
#include <qxm/ui/ui.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace kv = qxm::kiv;

namespace {

constexpr int kUnit = 5, kAddr = 0x10000 | kUnit;
// Holding addresses (from 0) of the identification: the version words start at 5; display 1's
// firmware is the eighth of them.
constexpr int kDisplay1FirmwareAddress = 5 + 7;

// Put behind every word the host gives: a host that changes its words without a language update.
std::string &wordSuffix() {
  static std::string suffix;
  return suffix;
}

class KivPageRevision : public bustest::DriverSimTest {
protected:
  void resetDriver() override { kv::kivReset(); }
  void SetUp() override {
    bustest::DriverSimTest::SetUp();
    DeviceImports t = modbusHost();
    t.GetInterface = [](int, int *type, void *) {
      *type = 0; // a serial line
      return 0;
    };
    // Every word has a text of its language.
    t.GetLanguageString = [](int word, char *text) {
      std::snprintf(text, 32, "w%d.%d%s", word, qxm::framework::LanguageID, wordSuffix().c_str());
      return 0;
    };
    ASSERT_NO_FATAL_FAILURE(startDriver("kiv", {std::to_string(kUnit) + "=kiv"}, {}, t));
    char d[] = "Feeder";
    ASSERT_EQ(deviceNewDevice(3, kAddr, 0, d), 0);
    deviceSetDevice(kAddr);
    ASSERT_EQ(deviceGetParsData(kAddr), 0);
    ASSERT_EQ(kv::configBuildPages(record()), 0);
    ASSERT_EQ(deviceGetParsData(kAddr), 0);
    ASSERT_GE(dinSlot(), 0);
    ASSERT_GE(slotOf(kv::KIV_MOD_ANOUT), 0);
    ASSERT_GE(slotOf(kv::KIV_MOD_DOUT), 0);
    ASSERT_GE(slotOf(kv::KIV_MOD_ANIN), 0);
    ASSERT_GT(meas(), 0);
    ASSERT_GT(info(), 0);
    ASSERT_GT(recorder(), 0);
    ASSERT_GT(ether(), 0);
    ASSERT_GT(record()->notebook.clogger, 0);
    ASSERT_GT(record()->notebook.display[0], 0);
    ASSERT_GT(record()->notebook.cmean, 0);
    ASSERT_GT(record()->notebook.clogmeter, 0);
    ASSERT_GT(record()->notebook.clogic, 0);
  }
  void TearDown() override {
    wordSuffix().clear();
    qxm::framework::LanguageID = qxm::core::kLangEnglish;
    bustest::DriverSimTest::TearDown();
  }
  kv::DeviceConfig *record() { return kv::kivTable().findRecord(kAddr); }
  int slotOf(int kind) {
    for (int s = 0; s < kv::kSlots; ++s)
      if (kv::cdevinfoGetModuleType(record(), s) == kind)
        return s;
    return -1;
  }
  int dinSlot() { return slotOf(kv::KIV_MOD_DIN); }
  int din() { return record()->notebook.slot[dinSlot()]; }
  int anout() { return record()->notebook.slot[slotOf(kv::KIV_MOD_ANOUT)]; }
  int anin() { return record()->notebook.slot[slotOf(kv::KIV_MOD_ANIN)]; }
  int meas() { return record()->notebook.cmeas; }
  int dout() { return record()->notebook.slot[slotOf(kv::KIV_MOD_DOUT)]; }
  int info() { return record()->notebook.cdevinfo; }
  int recorder() { return record()->notebook.cdisturb; }
  int ether() { return record()->notebook.slot[kv::CETHER]; }
  int logger() { return record()->notebook.clogger; }
  int display() { return record()->notebook.display[0]; }
  int mean() { return record()->notebook.cmean; }
  int limit() { return record()->notebook.climit; }
  int meterLogger() { return record()->notebook.clogmeter; }
  int logic() { return record()->notebook.clogic; }
  // A control's value as text, whatever its type.
  static std::string shown(int panel, int control) {
    double v = 0;
    if (GetCtrlVal(panel, control, &v) >= 0)
      return std::to_string(v);
    std::string s;
    EXPECT_GE(GetCtrlVal(panel, control, &s), 0);
    return s;
  }
  static std::string cell(int panel, int column, int row) {
    double v = 0;
    EXPECT_GE(GetTableCellVal(panel, kv::CLIMIT_ID_TABLE, MakePoint(column, row), &v), 0);
    return std::to_string(v);
  }
  static int items(int panel, int list) {
    int n = -1;
    EXPECT_GE(GetNumListItems(panel, list, &n), 0);
    return n;
  }
  static int ringIndex(int panel, int ring) {
    int i = -1;
    EXPECT_GE(GetCtrlIndex(panel, ring, &i), 0);
    return i;
  }
  static std::uint64_t revision(int panel) {
    std::uint64_t r = 0;
    EXPECT_EQ(GetPanelRevision(panel, &r), 0);
    return r;
  }
  // The pages a show of the record they show leaves untouched.
  std::vector<int> skippingPages() {
    return {limit(), din(),    anout(), dout(),        info(),  recorder(),
            ether(), logger(), mean(),  meterLogger(), logic(), display()};
  }
};

// Code of another page or the user's keys set a control; the next show, from the record, by a
// read of the unchanged device or from a record changed in what these pages do not show, shows
// the record again.
TEST_F(KivPageRevision, AControlChangedSinceTheShowIsShownOverByTheNextShow) {
  struct Case {
    const char *what;
    std::function<std::string()> read;
    std::function<void()> change;
  };
  const int sync = *kv::kCdinChannels[0].sync, descr = *kv::kCdinChannels[0].descr;
  const int memory = *kv::kCloggerRows[0].memory, ring = *kv::kCmeanQuantityRings[0];
  const Case cases[] = {
      {"a digital input's interval set by code", [&] { return shown(din(), sync); },
       [&] { SetCtrlVal(din(), sync, static_cast<short>(std::stoi(shown(din(), sync)) + 3)); }},
      {"a digital input's description typed by the user", [&] { return shown(din(), descr); },
       [&] { ui.typeText(din(), descr, "Qz"); }},
      {"the logger's memory share set by code", [&] { return shown(logger(), memory); },
       [&] { SetCtrlVal(logger(), memory, static_cast<float>(std::stod(shown(logger(), memory)) + 1.0)); }},
      {"a limit's threshold cell set by code", [&] { return cell(limit(), 2, 1); },
       [&] { SetTableCellVal(limit(), kv::CLIMIT_ID_TABLE, MakePoint(2, 1), std::stod(cell(limit(), 2, 1)) + 1.0); }},
      {"the display's refresh rate set by code", [&] { return shown(display(), CDISPLAY_ID_REFRATE); },
       [&] {
         SetCtrlVal(display(), CDISPLAY_ID_REFRATE,
                    static_cast<float>(std::stod(shown(display(), CDISPLAY_ID_REFRATE)) + 1.0));
       }},
      {"a mean entry's quantity chosen by code", [&] { return std::to_string(ringIndex(mean(), ring)); },
       [&] { SetCtrlIndex(mean(), ring, ringIndex(mean(), ring) == 1 ? 2 : 1); }},
      {"the display window's content list emptied by code",
       [&] { return std::to_string(items(display(), CDISPLAY_ID_MEASVALS)); },
       [&] { ClearListCtrl(display(), CDISPLAY_ID_MEASVALS); }},
      {"a meter's box ticked by code", [&] { return shown(meterLogger(), *kv::kClogmeterBoxes[0]); },
       [&] {
         SetCtrlVal(meterLogger(), *kv::kClogmeterBoxes[0],
                    std::stod(shown(meterLogger(), *kv::kClogmeterBoxes[0])) ? 0 : 1);
       }},
      {"the meters' read-out hour chosen by code",
       [&] { return std::to_string(ringIndex(meterLogger(), CLOGMETER_HOURS)); },
       [&] { SetCtrlIndex(meterLogger(), CLOGMETER_HOURS, ringIndex(meterLogger(), CLOGMETER_HOURS) == 1 ? 2 : 1); }},
      {"a logic path's on text typed by the user", [&] { return shown(logic(), CLOGIC_ONSTR); },
       [&] { ui.typeText(logic(), CLOGIC_ONSTR, "Qz"); }},
      {"the device's NLB number set by code", [&] { return shown(info(), CDEVINFO_NLB); },
       [&] { SetCtrlVal(info(), CDEVINFO_NLB, std::stoi(shown(info(), CDEVINFO_NLB)) + 1); }},
      {"a device version text set by code", [&] { return shown(info(), CDEVINFO_VERIN); },
       [&] { SetCtrlVal(info(), CDEVINFO_VERIN, "9.99"); }},
      {"an analog output's filter set by code", [&] { return shown(anout(), *kv::kCanoutChannels[0].filt); },
       [&] {
         SetCtrlVal(anout(), *kv::kCanoutChannels[0].filt,
                    static_cast<float>(std::stod(shown(anout(), *kv::kCanoutChannels[0].filt)) + 1.0));
       }},
      {"an analog input's filter set by code", [&] { return shown(anin(), *kv::kCaninChannels[0].filt); },
       [&] {
         SetCtrlVal(anin(), *kv::kCaninChannels[0].filt,
                    static_cast<float>(std::stod(shown(anin(), *kv::kCaninChannels[0].filt)) + 1.0));
       }},
      {"the measurement's rated frequency set by code", [&] { return shown(meas(), CMEAS_RATEDFREQ); },
       [&] {
         SetCtrlVal(meas(), CMEAS_RATEDFREQ, static_cast<float>(std::stod(shown(meas(), CMEAS_RATEDFREQ)) + 1.0));
       }},
      {"a digital output's description typed by the user", [&] { return shown(dout(), *kv::kCdoutChannels[0].descr); },
       [&] { ui.typeText(dout(), *kv::kCdoutChannels[0].descr, "Qz"); }},
      {"a recorder's active box ticked by code", [&] { return shown(recorder(), CDISTURB_ACTIVE1); },
       [&] { SetCtrlVal(recorder(), CDISTURB_ACTIVE1, std::stod(shown(recorder(), CDISTURB_ACTIVE1)) ? 0 : 1); }},
      {"the Ethernet port set by code", [&] { return shown(ether(), CETHER_PORT); },
       [&] { SetCtrlVal(ether(), CETHER_PORT, std::stoi(shown(ether(), CETHER_PORT)) + 1); }},
      {"the device's address typed by the user", [&] { return shown(ether(), CETHER_IP); },
       [&] { ui.typeText(ether(), CETHER_IP, "9"); }},
      {"a logic path's switch-on delay set by code", [&] { return shown(logic(), CLOGIC_DELAYON); },
       [&] {
         SetCtrlVal(logic(), CLOGIC_DELAYON, static_cast<float>(std::stod(shown(logic(), CLOGIC_DELAYON)) + 1.0));
       }},
  };
  const std::pair<const char *, std::function<void()>> routes[] = {
      {"a show of the record", [&] { kv::configSetParsToPanel(record(), nullptr, kv::kOwnVersion); }},
      {"a read of the unchanged device", [&] { ASSERT_EQ(deviceGetParsData(kAddr), 0); }},
      // Every page is shown whole: what a page knows of its controls is not taken for granted.
      {"a show of a record changed elsewhere",
       [&] {
         record()->p.description[0] = static_cast<char>(record()->p.description[0] == 'x' ? 'y' : 'x');
         kv::configSetParsToPanel(record(), nullptr, kv::kOwnVersion);
       }},
  };
  for (const auto &[route, show] : routes)
    for (const Case &c : cases) {
      const std::string was = c.read();
      c.change();
      ASSERT_NE(c.read(), was) << c.what << ": the change did not reach the page";
      show();
      EXPECT_EQ(c.read(), was) << c.what << ", then " << route;
    }
}

// The mean, limit and analog and digital I/O pages' takes leave out reading a page that shows the
// record as it stands:
// a control set by code since the show is taken all the same, by the write or by the page's
// own take, though the record is still the one the page was shown from. (The limit table is
// taken by its own take: the write's take of the analog inputs shows the table again first.)
TEST_F(KivPageRevision, AControlChangedSinceTheShowIsTaken) {
  struct Case {
    const char *what;
    std::function<std::string()> held; // in the record
    std::function<void()> change;
    std::function<int()> take;
  };
  const auto bytes = [](const auto &field) {
    return std::string(reinterpret_cast<const char *>(&field), sizeof field);
  };
  kv::KivMeanGroup &g = record()->p.mean.group[0];
  // The first limit watches a measured quantity.
  kv::KivLimitBlock &l = record()->p.limits;
  const kv::KivMeasTypeView view = kv::meastypeView(*record());
  int quantity = 0;
  while (quantity < 200 && !kv::cmeasValid(view, 1, quantity))
    ++quantity;
  ASSERT_LT(quantity, 200) << "no measured quantity of type 1";
  l.type[0] = 1;
  l.offset[0] = static_cast<std::uint16_t>(quantity);
  const auto write = [&] { return kv::configWriteParsToDevice(record()); };
  const Case cases[] = {
      {"a mean group's interval chosen by code, then the write", [&] { return bytes(g.interval); },
       [&] { SetCtrlIndex(mean(), CMEAN_T1, ringIndex(mean(), CMEAN_T1) == 1 ? 2 : 1); }, write},
      {"a mean group's synchronisation chosen by code, then the page's take", [&] { return bytes(g.sync); },
       [&] { SetCtrlIndex(mean(), CMEAN_SYNC1, ringIndex(mean(), CMEAN_SYNC1) == 0 ? 1 : 0); },
       [&] { return kv::cmeanGetConfigFromPanel(record(), -1); }},
      {"an analog output's filter set by code, then the write",
       [&] { return bytes(record()->p.io[slotOf(kv::KIV_MOD_ANOUT)]); },
       [&] {
         SetCtrlVal(anout(), *kv::kCanoutChannels[0].filt,
                    static_cast<float>(std::stod(shown(anout(), *kv::kCanoutChannels[0].filt)) + 1.0));
       },
       write},
      {"an analog input's filter set by code, then the write",
       [&] { return bytes(record()->p.io[slotOf(kv::KIV_MOD_ANIN)]); },
       [&] {
         SetCtrlVal(anin(), *kv::kCaninChannels[0].filt,
                    static_cast<float>(std::stod(shown(anin(), *kv::kCaninChannels[0].filt)) + 1.0));
       },
       write},
      {"a digital output's description typed by the user, then the write",
       [&] { return bytes(record()->p.io[slotOf(kv::KIV_MOD_DOUT)]); },
       [&] { ui.typeText(dout(), *kv::kCdoutChannels[0].descr, "Qz"); }, write},
      {"a limit's threshold cell set by code, then the page's take", [&] { return bytes(l.on[0]); },
       [&] {
         const double v = std::stod(cell(limit(), 2, 1));
         SetTableCellVal(limit(), kv::CLIMIT_ID_TABLE, MakePoint(2, 1), v == 0 ? 50.0 : v / 2);
       },
       [&] { return kv::climitGetConfigFromPanel(record(), -1); }},
  };
  for (const Case &c : cases) {
    kv::configSetParsToPanel(record(), nullptr, kv::kOwnVersion);
    const std::string was = c.held();
    c.change();
    ASSERT_GE(c.take(), 0) << c.what;
    EXPECT_NE(c.held(), was) << c.what << ": the page was not taken";
  }
}

// The display page leaves out its check only while it shows the record as it stands: a
// setting out of range that came into the record since is brought into range by the show.
TEST_F(KivPageRevision, ADisplaySettingOutOfRangeIsCheckedByTheNextShow) {
  kv::KivDisplaySettings &d = record()->p.displays.display[0];
  for (int bright : {200, 0}) {
    kv::configSetParsToPanel(record(), nullptr, kv::kOwnVersion);
    d.bright = static_cast<std::uint8_t>(bright);
    kv::configSetParsToPanel(record(), nullptr, kv::kOwnVersion);
    const int within = bright > 125 ? 125 : 75;
    EXPECT_EQ(d.bright, within) << bright;
    EXPECT_EQ(shown(display(), CDISPLAY_ID_BRIGHT), std::to_string(static_cast<double>((within - 75) / 5))) << bright;
  }
  // The same setting held by the device: the read brings it into range; and one put into the
  // record by other code: the write sends it in range (its take checks the displays, which it
  // shows only after the transfer).
  d.bright = 200;
  ASSERT_GE(kv::cdisplayWriteData(record()), 0);
  d.bright = 100;
  kv::configSetParsToPanel(record(), nullptr, kv::kOwnVersion);
  ASSERT_EQ(deviceGetParsData(kAddr), 0);
  EXPECT_EQ(record()->p.displays.display[0].bright, 125) << "the read did not check the display";
  record()->p.displays.display[0].bright = 0;
  ASSERT_EQ(kv::configWriteParsToDevice(record()), 0);
  record()->p.displays.display[0].bright = 100;
  ASSERT_EQ(deviceGetParsData(kAddr), 0);
  EXPECT_EQ(record()->p.displays.display[0].bright, 75) << "the write did not check the display";
}

// The analog input page notes its trim words read back from the device (as a write does on its
// way) as shown only while it showed the record before: a control set by code since is shown
// over by the next show.
TEST_F(KivPageRevision, TrimWordsReadBackKeepACodeChangeToBeShownOver) {
  const int slot = slotOf(kv::KIV_MOD_ANIN), filter = *kv::kCaninChannels[0].filt;
  kv::configSetParsToPanel(record(), nullptr, kv::kOwnVersion);
  const std::string was = shown(anin(), filter);
  SetCtrlVal(anin(), filter, static_cast<float>(std::stod(was) + 1.0));
  ASSERT_GE(kv::ctrimReadGainOfs(record(), slot, 0), 0);
  kv::configSetParsToPanel(record(), nullptr, kv::kOwnVersion);
  EXPECT_EQ(shown(anin(), filter), was);
  // Shown as the record stands, the trim words read back leave the next show out.
  ASSERT_GE(kv::ctrimReadGainOfs(record(), slot, 0), 0);
  const std::uint64_t before = revision(anin());
  kv::configSetParsToPanel(record(), nullptr, kv::kOwnVersion);
  EXPECT_EQ(revision(anin()), before) << "the show after the trim words was not left out";
}

// A device that holds what the pages show: the read's show of these pages sets nothing.
TEST_F(KivPageRevision, AReadOfTheUnchangedDeviceLeavesThePagesAsTheyAre) {
  std::vector<std::uint64_t> before;
  for (int p : skippingPages())
    before.push_back(revision(p));
  ASSERT_EQ(deviceGetParsData(kAddr), 0);
  const std::vector<int> pages = skippingPages();
  for (std::size_t i = 0; i < pages.size(); ++i)
    EXPECT_EQ(revision(pages[i]), before[i]) << "page " << i << " was shown again";
}

// A value changed on the device while the pages show the record as it was: the next read
// shows it.
TEST_F(KivPageRevision, ADeviceValueChangedBetweenTwoReadsShows) {
  struct Case {
    const char *what;
    std::function<std::string()> read;
    std::function<void(kv::DeviceConfig *)> edit;
    int (*write)(kv::DeviceConfig *);
  };
  const int meter = *kv::kCdinChannels[0].meter, endless = *kv::kCloggerRows[0].endless;
  const Case cases[] = {
      {"a digital input's pulse constant", [&] { return shown(din(), meter); },
       [&](kv::DeviceConfig *r) {
         kv::KivDinChannel c = kv::cdinChannel(r, dinSlot(), 0);
         c.pulseConstant += 7.0f;
         kv::cdinStoreChannel(r, dinSlot(), 0, c);
       },
       kv::moduleWriteData},
      {"the display's brightness", [&] { return shown(display(), CDISPLAY_ID_BRIGHT); },
       [](kv::DeviceConfig *r) {
         auto &b = r->p.displays.display[0].bright;
         b = static_cast<std::uint8_t>(b == 100 ? 110 : 100);
       },
       kv::cdisplayWriteData},
      {"the logger's endless recording", [&] { return shown(logger(), endless); },
       [](kv::DeviceConfig *r) { r->p.logger.block.endlessMask ^= 1; }, kv::cloggerWriteData},
      {"the meters' read-out hour", [&] { return std::to_string(ringIndex(meterLogger(), CLOGMETER_HOURS)); },
       [](kv::DeviceConfig *r) {
         auto &h = r->p.logger.block.meterReadHour;
         h = static_cast<std::uint8_t>(h == 5 ? 6 : 5);
       },
       kv::cloggerWriteData},
      {"a logic path's switch-off delay", [&] { return shown(logic(), CLOGIC_DELAYOFF); },
       [&](kv::DeviceConfig *r) {
         auto &t = r->p.logic.delayOff[std::clamp(r->page.logicIndex, 0, kv::kLogicPaths - 1)];
         t = static_cast<std::uint16_t>(t == 3000 ? 4000 : 3000);
       },
       kv::clogicWriteData},
      {"a mean group's interval", [&] { return shown(mean(), CMEAN_ID_T1); },
       [](kv::DeviceConfig *r) {
         auto &t = r->p.mean.group[0].interval;
         t = static_cast<std::uint16_t>(t == 900 ? 600 : 900);
       },
       kv::cmeanWriteData},
  };
  for (const Case &c : cases) {
    const std::string was = c.read();
    const kv::KivParams kept = record()->p;
    c.edit(record());
    ASSERT_GE(c.write(record()), 0) << c.what;
    record()->p = kept;
    kv::configSetParsToPanel(record(), nullptr, kv::kOwnVersion);
    ASSERT_EQ(c.read(), was) << c.what;
    ASSERT_EQ(deviceGetParsData(kAddr), 0);
    EXPECT_NE(c.read(), was) << c.what << ": the read did not show the device's value";
  }
}

// The display's firmware and the din slot's module changed on the device between two reads:
// the display page offers the languages of the firmware, the slot page follows the module, and
// so do the display window's I/O list, the meter logger's rows and the logic page's outputs.
TEST_F(KivPageRevision, AVersionOrFittingChangedBetweenTwoReadsShows) {
  // The display's first window shows the I/O modules.
  {
    kv::KivDisplaySettings &d = record()->p.displays.display[0];
    d.windowIndex = 0;
    d.actWin[0] = kv::kWinIo;
    ASSERT_GE(kv::cdisplayWriteData(record()), 0);
    ASSERT_EQ(deviceGetParsData(kAddr), 0);
    ASSERT_EQ(record()->p.displays.display[0].actWin[0], kv::kWinIo);
  }
  const auto languages = [&] {
    int n = 0;
    EXPECT_GE(GetNumListItems(display(), CDISPLAY_ID_LANGUAGE, &n), 0);
    return n;
  };
  const auto setHold = [&](int address, int value) {
    ASSERT_EQ(
        sim->command("set " + std::to_string(kUnit) + " hold " + std::to_string(address) + " " + std::to_string(value)),
        "ok");
    ASSERT_EQ(deviceGetParsData(kAddr), 0);
  };
  ASSERT_NO_FATAL_FAILURE(setHold(kDisplay1FirmwareAddress, 258));
  EXPECT_EQ(languages(), 7);
  ASSERT_NO_FATAL_FAILURE(setHold(kDisplay1FirmwareAddress, 257));
  EXPECT_EQ(languages(), 2);
  ASSERT_NO_FATAL_FAILURE(setHold(kDisplay1FirmwareAddress, 258));
  EXPECT_EQ(languages(), 7);

  // The din slot's module byte emptied and fitted again.
  const int slot = dinSlot();
  const std::string held = sim->command("get " + std::to_string(kUnit) + " hold " + std::to_string(slot / 2) + " 1");
  ASSERT_EQ(held.rfind("ok ", 0), 0u) << held;
  const int word = std::stoi(held.substr(3));
  const int byte = record()->p.ident.moduleType[slot];
  const int shift = ((word >> 8) & 0xFF) == byte && slot % 2 == 0 ? 8 : 0;
  ASSERT_EQ((word >> shift) & 0xFF, byte) << "the module bytes are not where this test looks";
  const int page = din();
  const int ioItems = items(display(), CDISPLAY_ID_MEASVALS);
  const int meterBox = *kv::kClogmeterBoxes[12 + 3 * slot];
  const auto visible = [&](int panel, int control) {
    int v = -1;
    EXPECT_GE(GetCtrlAttribute(panel, control, ATTR_VISIBLE, &v), 0);
    return v;
  };
  const int meterRowShown = visible(meterLogger(), meterBox);
  ASSERT_NO_FATAL_FAILURE(setHold(slot / 2, word & ~(0xFF << shift)));
  EXPECT_NE(kv::cdevinfoGetModuleType(record(), slot), kv::KIV_MOD_DIN);
  EXPECT_NE(record()->notebook.slot[slot], page);
  EXPECT_EQ(items(display(), CDISPLAY_ID_MEASVALS), ioItems - 1) << "the display's I/O list kept the emptied slot";
  // An empty slot's meter rows are shown (a digital input's only while it counts pulses).
  EXPECT_EQ(visible(meterLogger(), meterBox), 1) << "the meter logger's row did not follow the fitting";
  ASSERT_NO_FATAL_FAILURE(setHold(slot / 2, word));
  EXPECT_EQ(items(display(), CDISPLAY_ID_MEASVALS), ioItems);
  EXPECT_EQ(visible(meterLogger(), meterBox), meterRowShown);
  ASSERT_EQ(dinSlot(), slot);
  const auto interval = std::min<std::uint32_t>(record()->p.clock.pulseInterval, 32767);
  EXPECT_EQ(shown(din(), *kv::kCdinChannels[0].sync), std::to_string(static_cast<double>(interval)));
}

// The notebook shown again relabels every page in the same language: the mean page's quantity
// lists are made anew, and the page still shows the record's quantities. A change of language
// shows the new language's words.
TEST_F(KivPageRevision, ARelabelOrALanguageChangeShowsWhatThePagesMust) {
  // An entry that is not its list's first item (a list made anew chooses its first).
  int i = 0;
  while (i < 24 && ringIndex(mean(), *kv::kCmeanQuantityRings[i]) <= 0)
    ++i;
  ASSERT_LT(i, 24) << "every mean entry shows its list's first item";
  const int ring = *kv::kCmeanQuantityRings[i];
  const kv::KivMeanGroup &g = record()->p.mean.group[i / 12];
  const int entry = g.type[i % 12] * 1000 + g.offset[i % 12];
  const auto chosen = [&] {
    int v = -1;
    EXPECT_GE(GetCtrlVal(mean(), ring, &v), 0);
    return v;
  };
  ASSERT_EQ(chosen(), entry);
  kv::configUpdateLanguage(record());
  EXPECT_EQ(chosen(), entry);

  const int function = *kv::kCdinChannels[0].func;
  const auto firstFunction = [&] {
    std::string label;
    EXPECT_GE(GetLabelFromIndex(din(), function, 0, &label), 0);
    return label;
  };
  const std::string english = firstFunction();
  deviceUpdateLanguage(kAddr, qxm::core::kLangGerman);
  EXPECT_NE(firstFunction(), english);
  EXPECT_EQ(chosen(), entry);
  deviceUpdateLanguage(kAddr, qxm::core::kLangEnglish);
  EXPECT_EQ(firstFunction(), english);
}

// The logic page shows the path the record selects: one selected without touching the page (by
// a relay's holder name) is shown, the record's paths otherwise unchanged.
TEST_F(KivPageRevision, AnotherPathSelectedShowsThatPath) {
  kv::KivLogicBlock &l = record()->p.logic;
  std::snprintf(l.onText[0], sizeof l.onText[0], "%s", "first");
  std::snprintf(l.onText[1], sizeof l.onText[1], "%s", "second");
  record()->page.logicIndex = 0;
  kv::configSetParsToPanel(record(), nullptr, kv::kOwnVersion);
  ASSERT_EQ(shown(logic(), CLOGIC_ONSTR), "first");
  for (int path : {1, 0}) {
    record()->page.logicIndex = path;
    kv::clogicSetConfigToPanel(record());
    EXPECT_EQ(shown(logic(), CLOGIC_ONSTR), path ? "second" : "first") << "path " << path + 1;
    EXPECT_EQ(shown(logic(), CLOGIC_LS), std::to_string(static_cast<double>(path + 1)));
  }
}

// The notebook's tabs follow the frame and the record on every show, also after a show that
// found them as the record asks: a tab taken out by code is attached again, and a tab the
// record no longer asks for goes and comes back with it.
TEST_F(KivPageRevision, TheTabsFollowAChangedFrameOrRecord) {
  const int frame = record()->notebook.cconf, tab = record()->notebook.slot[kv::KIV_TAB_CONTROL];
  const auto attached = [&](int page) {
    int row = 0;
    return EasyTab_GetTabAttribute(frame, tab, page, EASYTAB_ATTR_TAB_ROW, &row) >= 0;
  };
  const auto show = [&] { kv::configSetParsToPanel(record(), nullptr, kv::kOwnVersion); };
  show();
  ASSERT_TRUE(attached(logger()));
  ASSERT_EQ(EasyTab_RemovePanel(frame, tab, logger()), 0);
  ASSERT_FALSE(attached(logger()));
  show();
  EXPECT_TRUE(attached(logger())) << "a tab taken out by code stayed out";
  // The recorder's option turned over and back: its tab follows.
  const bool fitted = (record()->p.ident.deviceOptions & 0x08) != 0;
  ASSERT_EQ(attached(recorder()), fitted);
  for (bool option : {!fitted, fitted}) {
    show(); // the tabs found as the record asks, and nothing on the frame moved since
    auto &o = record()->p.ident.deviceOptions;
    o = static_cast<std::uint16_t>(option ? o | 0x08 : o & ~0x08);
    show();
    EXPECT_EQ(attached(recorder()), option) << "the recorder's tab did not follow its option";
  }
}

// The frame's title follows the description on every show, and one set by code since is set
// again, though the record's part of it did not change.
TEST_F(KivPageRevision, TheTitleFollowsTheRecordAndIsSetOverACodeChange) {
  const int frame = record()->notebook.cconf;
  const auto title = [&] {
    std::string t;
    EXPECT_GE(GetPanelAttribute(frame, ATTR_TITLE, &t), 0);
    return t;
  };
  const auto show = [&] { kv::configSetParsToPanel(record(), nullptr, kv::kOwnVersion); };
  show();
  const std::string was = title();
  ASSERT_EQ(was.find("Renamed"), std::string::npos) << was;
  ASSERT_GE(SetPanelAttribute(frame, ATTR_TITLE, "set by code"), 0);
  show();
  EXPECT_EQ(title(), was) << "a title set by code stayed";
  std::snprintf(record()->p.description, sizeof record()->p.description, "%s", "Renamed");
  show();
  EXPECT_NE(title().find("Renamed"), std::string::npos) << title();
}

// The device page's marks of what differs from the device follow the difference, and a mark
// set by code since (on the device page or on a digital output page) is set again by the next
// marking, though the difference stayed.
TEST_F(KivPageRevision, TheDifferenceMarksFollowTheDeviceAndAreSetOverACodeChange) {
  const auto colour = [](int panel, int control) {
    int c = -1;
    EXPECT_GE(GetCtrlAttribute(panel, control, ATTR_TEXT_COLOR, &c), 0);
    return c;
  };
  const int slot = slotOf(kv::KIV_MOD_DOUT),
            heading = *std::array{&CDEVINFO_STRIO5, &CDEVINFO_STRIO6, &CDEVINFO_STRIO7, &CDEVINFO_STRIO8}[slot];
  const int function = *kv::kCdoutChannels[0].strFunction;
  kv::cdefinfoShowDifference(nullptr, record());
  const int black = colour(info(), heading), functionColour = colour(dout(), function);
  kv::KivIdentification device = record()->p.ident;
  device.moduleType[slot] ^= 0x40;
  kv::cdefinfoShowDifference(&device, record());
  EXPECT_NE(colour(info(), heading), black) << "a module that differs is not marked";
  kv::cdefinfoShowDifference(nullptr, record());
  EXPECT_EQ(colour(info(), heading), black);
  for (int round = 0; round < 2; ++round) {
    ASSERT_GE(SetCtrlAttribute(info(), heading, ATTR_TEXT_COLOR, 0x123456), 0);
    ASSERT_GE(SetCtrlAttribute(dout(), function, ATTR_TEXT_COLOR, 0x123456), 0);
    kv::cdefinfoShowDifference(nullptr, record());
    EXPECT_EQ(colour(info(), heading), black) << "round " << round;
    EXPECT_EQ(colour(dout(), function), functionColour) << "round " << round;
  }
}

// The whole set's take of the logger, meter logger, device and digital input pages reads a page
// that changed since the last such take, though the record is the one that take started from:
// a control set by code or typed since is taken.
TEST_F(KivPageRevision, ATakeFromTheRecordOfTheLastTakeReadsAPageChangedSince) {
  struct Case {
    const char *what;
    std::function<std::string()> held; // in the record
    std::function<void()> change;
    std::function<void()> take;
  };
  const auto bytes = [](const auto &field) {
    return std::string(reinterpret_cast<const char *>(&field), sizeof field);
  };
  const int endless = *kv::kCloggerRows[0].endless, meterBox = *kv::kClogmeterBoxes[0];
  const int descr = *kv::kCdinChannels[0].descr;
  const auto toggle = [&](int panel, int control) {
    SetCtrlVal(panel, control, std::stod(shown(panel, control)) ? 0 : 1);
  };
  const Case cases[] = {
      {"the logger's endless box ticked by code", [&] { return bytes(record()->p.logger.block.endlessMask); },
       [&] { toggle(logger(), endless); }, [&] { kv::cloggerGetConfigFromPanel(record(), -1); }},
      {"a meter's box ticked by code", [&] { return bytes(record()->p.logger.block.meterList); },
       [&] { toggle(meterLogger(), meterBox); }, [&] { kv::clogmeterGetConfigFromPanel(record(), -1); }},
      {"the device's description typed by the user", [&] { return bytes(record()->p.description); },
       [&] { ui.typeText(info(), CDEVINFO_DESCR, "Qz"); }, [&] { kv::cdevinfoGetModuleInfoFromPanel(record(), -1); }},
      {"a digital input's description typed by the user", [&] { return bytes(record()->p.io[dinSlot()]); },
       [&] { ui.typeText(din(), descr, "Qz"); }, [&] { kv::moduleGetConfigFromPanel(record(), -1, dinSlot()); }},
      {"the measurement's averaging periods set by code", [&] { return bytes(record()->p.meas); },
       [&] {
         unsigned short periods = 0;
         GetCtrlVal(meas(), CMEAS_EFF, &periods);
         SetCtrlVal(meas(), CMEAS_EFF, static_cast<unsigned short>(periods * 2 + 16));
       },
       [&] { kv::cmeasGetConfigFromPanel(record(), -1); }},
  };
  for (const Case &c : cases) {
    kv::configSetParsToPanel(record(), nullptr, kv::kOwnVersion);
    const kv::KivParams from = record()->p;
    c.take();
    const std::string was = c.held();
    record()->p = from;
    c.change();
    c.take();
    EXPECT_NE(c.held(), was) << c.what << ": the page was not taken";
  }
  // A take from another record than the last one's, of pages unchanged since: what the pages
  // do not give stays the record's.
  for (const Case &c : cases) {
    c.take();
    const std::uint32_t baud = record()->p.serial.baudRate;
    record()->p.serial.baudRate = baud + 1;
    c.take();
    EXPECT_EQ(record()->p.serial.baudRate, baud + 1) << c.what;
    record()->p.serial.baudRate = baud;
  }
}

// The digital input page's function lists follow the words the host gives on every show, also
// while the page shows the record as it stands; a list emptied by code is made again.
TEST_F(KivPageRevision, TheFunctionListsFollowTheWordsAndACodeChange) {
  const int function = *kv::kCdinChannels[0].func;
  const auto first = [&] {
    std::string label;
    EXPECT_GE(GetLabelFromIndex(din(), function, 0, &label), 0);
    return label;
  };
  const auto show = [&] { kv::configSetParsToPanel(record(), nullptr, kv::kOwnVersion); };
  show();
  const std::string was = first();
  const int chosen = ringIndex(din(), function);
  wordSuffix() = "+";
  show();
  EXPECT_EQ(first(), was + "+") << "the list kept the words it was made of";
  EXPECT_EQ(ringIndex(din(), function), chosen);
  wordSuffix().clear();
  show();
  EXPECT_EQ(first(), was);
  ClearListCtrl(din(), function);
  show();
  EXPECT_EQ(first(), was) << "a list emptied by code stayed empty";
  EXPECT_EQ(ringIndex(din(), function), chosen);
}

// The display page's language list follows the words the host gives on every show, also while
// the page shows the record as it stands; a list emptied or a line shown by code is put back.
TEST_F(KivPageRevision, TheDisplayLanguagesFollowTheWordsAndACodeChange) {
  const auto first = [&] {
    std::string label;
    EXPECT_GE(GetLabelFromIndex(display(), CDISPLAY_ID_LANGUAGE, 0, &label), 0);
    return label;
  };
  const auto visible = [&] {
    int v = -1;
    EXPECT_GE(GetCtrlAttribute(display(), CDISPLAY_ZEILE4, ATTR_VISIBLE, &v), 0);
    return v;
  };
  const auto show = [&] { kv::configSetParsToPanel(record(), nullptr, kv::kOwnVersion); };
  show();
  const std::string was = first();
  const int chosen = ringIndex(display(), CDISPLAY_ID_LANGUAGE), line = visible();
  wordSuffix() = "+";
  show();
  EXPECT_EQ(first(), was + "+") << "the list kept the words it was made of";
  EXPECT_EQ(ringIndex(display(), CDISPLAY_ID_LANGUAGE), chosen);
  wordSuffix().clear();
  show();
  EXPECT_EQ(first(), was);
  ClearListCtrl(display(), CDISPLAY_ID_LANGUAGE);
  SetCtrlAttribute(display(), CDISPLAY_ZEILE4, ATTR_VISIBLE, line ? 0 : 1);
  show();
  EXPECT_EQ(first(), was) << "a list emptied by code stayed empty";
  EXPECT_EQ(ringIndex(display(), CDISPLAY_ID_LANGUAGE), chosen);
  EXPECT_EQ(visible(), line) << "a line shown or hidden by code stayed so";
}

// The Modbus image page's list of quantities follows the words the host gives, and is put back
// by the next show when code emptied it, though its rows and the record stayed.
TEST_F(KivPageRevision, TheModbusImageListIsPutBackAfterACodeChange) {
  const int page = record()->notebook.slot[kv::CFLOAT];
  ASSERT_GT(page, 0);
  const auto label = [&](int i) {
    std::string l;
    EXPECT_GE(GetLabelFromIndex(page, CFLOAT_MEASTYPES, i, &l), 0);
    return l;
  };
  const auto show = [&] { kv::configSetParsToPanel(record(), nullptr, kv::kOwnVersion); };
  show();
  show();
  const int rows = items(page, CFLOAT_MEASTYPES);
  ASSERT_GT(rows, 1);
  const std::string first = label(0);
  wordSuffix() = "+";
  show();
  EXPECT_NE(label(0), first) << "the rows kept the words they were made of";
  wordSuffix().clear();
  show();
  EXPECT_EQ(label(0), first);
  ClearListCtrl(page, CFLOAT_MEASTYPES);
  show();
  EXPECT_EQ(items(page, CFLOAT_MEASTYPES), rows) << "a list emptied by code stayed empty";
  EXPECT_EQ(label(0), first);
}

// A write of the unchanged device leaves the device page's revision texts as the read before it
// showed them, whether the write's marks of what differs were set again or left as they were.
TEST_F(KivPageRevision, AWriteLeavesTheRevisionTextsOfTheRead) {
  const auto texts = [&] {
    std::string all;
    for (int control : {CDEVINFO_SVN1, CDEVINFO_SVN2, CDEVINFO_SVN9})
      all += shown(info(), control) + "|";
    return all;
  };
  for (int round = 0; round < 3; ++round) {
    ASSERT_EQ(deviceGetParsData(kAddr), 0);
    const std::string read = texts();
    ASSERT_EQ(kv::configWriteParsToDevice(record()), 0);
    EXPECT_EQ(texts(), read) << "round " << round;
  }
}

// The device page's texts of display 1 are dimmed by the display's firmware on every show of the
// display page, also while both pages show the record as it stands: a dimming set by code since
// is set again, and a firmware that came since dims or undims them.
TEST_F(KivPageRevision, TheDisplayTextsOfTheDevicePageFollowTheFirmware) {
  const auto dimmed = [&] {
    int v = -1;
    EXPECT_GE(GetCtrlAttribute(info(), CDEVINFO_STRDISP1, ATTR_DIMMED, &v), 0);
    return v;
  };
  constexpr int kDisplay1Firmware = kDisplay1FirmwareAddress - 5; // among the version words
  const auto show = [&] { kv::cdisplaySetConfigToPanel(record(), 1); };
  show();
  show();
  const int was = dimmed();
  ASSERT_EQ(was, record()->p.ident.versions[kDisplay1Firmware] == 0 ? 1 : 0);
  SetCtrlAttribute(info(), CDEVINFO_STRDISP1, ATTR_DIMMED, was ? 0 : 1);
  show();
  EXPECT_EQ(dimmed(), was) << "a dimming set by code stayed";
  const std::uint16_t firmware = record()->p.ident.versions[kDisplay1Firmware];
  record()->p.ident.versions[kDisplay1Firmware] = static_cast<std::uint16_t>(firmware ? 0 : 258);
  show();
  EXPECT_EQ(dimmed(), was ? 0 : 1) << "the dimming did not follow the firmware";
  record()->p.ident.versions[kDisplay1Firmware] = firmware;
  show();
  EXPECT_EQ(dimmed(), was);
}

} // namespace
