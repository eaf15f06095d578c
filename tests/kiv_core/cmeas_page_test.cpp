// The measurement-system page in its notebook: the record shown (line-to-neutral values, units
// from the stored primaries, flags), commits taken back through the page's callback and checked,
// the pages that follow a changed network form, values no ring lists, dimming and help; the
// block's register traffic and the meter blocks of a write.
#include "fixture.h"

#include <qxm/drivercore/ring.h>
#include <qxm/kiv/core/callbacks.h>
#include <qxm/kiv/panels/panels.h>
#include <qxm/ui/constants.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace kivtest {
namespace {

using Strings = std::vector<std::string>;

class MeasPage : public Core {
protected:
  kv::DeviceConfig *r = nullptr;
  int page = 0;
  void SetUp() override {
    Core::SetUp();
    r = &addDevice(5);
    page = r->notebook.cmeas;
    ASSERT_GT(page, 0);
  }
  void TearDown() override {
    qxm::drivercore::pageSetTrace(nullptr);
    Core::TearDown();
  }
  void show() { kv::cmeasSetConfigToPanel(r); }
  void commit(int control) { kv::cmCMEAS(page, control, EVENT_COMMIT, nullptr, 0, 0); }
  float number(int control) const {
    float v = 0;
    GetCtrlVal(page, control, &v);
    return v;
  }
  int integer(int control) const {
    int v = 0;
    GetCtrlVal(page, control, &v);
    return v;
  }
  std::string text(int control) const {
    std::string s;
    GetCtrlVal(page, control, &s);
    return s;
  }
  int dimmed(int control) const {
    int d = 0;
    GetCtrlAttribute(page, control, ATTR_DIMMED, &d);
    return d;
  }
  std::vector<int> values(int ring) const {
    int n = 0;
    GetNumListItems(page, ring, &n);
    std::vector<int> v(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
      GetValueFromIndex(page, ring, i, &v[static_cast<std::size_t>(i)]);
    return v;
  }
};

TEST_F(MeasPage, LineToNeutralVoltagesAreShownAndTakenInTheirForms) {
  r->p.meas.netForm = 2;
  show();
  EXPECT_EQ(text(CMEAS_LL), "L - N");
  SetCtrlVal(page, CMEAS_URPRIM, 230.0f);
  commit(CMEAS_URPRIM);
  EXPECT_NEAR(r->p.meas.vtPrimary, 398.37f, 0.01f);
  EXPECT_NEAR(number(CMEAS_URPRIM), 230.0f, 0.001f);
  // A committed form reads no voltage: the stored line-to-line value shows under the new form.
  SetCtrlVal(page, CMEAS_NETZFORM, 4);
  commit(CMEAS_NETZFORM);
  EXPECT_EQ(r->p.meas.netForm, 4);
  EXPECT_NEAR(r->p.meas.vtPrimary, 398.37f, 0.01f);
  EXPECT_NEAR(number(CMEAS_URPRIM), 398.37f, 0.01f);
  EXPECT_EQ(text(CMEAS_LL), "L - L");
  // The unit follows the stored value, not the shown one: 1000 V in form 2 is 0.57735 kV.
  r->p.meas.netForm = 2;
  r->p.meas.vtPrimary = 1000.0f;
  show();
  EXPECT_EQ(integer(CMEAS_UPUNIT), 1);
  EXPECT_NEAR(number(CMEAS_URPRIM), 0.57735f, 1e-5f);
}

TEST_F(MeasPage, TheUnitComesFromTheStoredPrimary) {
  SetCtrlVal(page, CMEAS_URPRIM, 20.0f);
  SetCtrlVal(page, CMEAS_UPUNIT, 1);
  commit(CMEAS_UPUNIT);
  EXPECT_EQ(r->p.meas.vtPrimary, 20000.0f);
  EXPECT_EQ(integer(CMEAS_UPUNIT), 1);
  EXPECT_FLOAT_EQ(number(CMEAS_URPRIM), 20.0f);
  const struct {
    float stored;
    int unit;
    float shown;
  } cases[] = {{999.0f, 0, 999.0f}, {999.5f, 1, 0.9995f}, {2e6f, 2, 2.0f}};
  for (const auto &c : cases) {
    r->p.meas.vtPrimary = c.stored;
    show();
    EXPECT_EQ(integer(CMEAS_UPUNIT), c.unit) << c.stored;
    EXPECT_FLOAT_EQ(number(CMEAS_URPRIM), c.shown) << c.stored;
  }
  // A current from a file beyond the kA the ring offers shows in kA: read back, it stays.
  r->p.meas.ctPrimary = 2e6f;
  show();
  EXPECT_EQ(integer(CMEAS_IPUNIT), 1);
  EXPECT_FLOAT_EQ(number(CMEAS_IRPRIM), 2000.0f);
  kv::cmeasGetConfigFromPanel(r, -1);
  // Held so that its range (20 % above) stays within the limit, not divided by a thousand.
  EXPECT_NEAR(r->p.meas.ctPrimary, 166666.67f, 0.02f);
}

TEST_F(MeasPage, PeriodsFlagsAndTheSecondaryUnit) {
  r->p.ident.deviceOptions = 4 << 9; // 360-440 Hz: a period step of 8
  r->p.meas.frequency = 40000;
  show();
  int step = 0;
  GetCtrlAttribute(page, CMEAS_EFF, ATTR_INCR_VALUE, &step);
  EXPECT_EQ(step, 8);
  for (auto [typed, stored] : {std::pair{10, 8}, {5, 8}, {17, 16}}) {
    SetCtrlVal(page, CMEAS_EFF, static_cast<short>(typed));
    commit(CMEAS_EFF);
    EXPECT_EQ(r->p.meas.rmsPeriods, stored) << typed;
  }
  r->p.ident.deviceOptions = 0;
  r->p.meas.frequency = 5000;
  SetCtrlVal(page, CMEAS_EFF, static_cast<short>(7));
  commit(CMEAS_EFF);
  EXPECT_EQ(r->p.meas.rmsPeriods, 7);
  // Interruptions tick the fixed frequency too; the box "linksdrehend" stores bit 3 clear.
  SetCtrlVal(page, CMEAS_NORMAL, 1);
  SetCtrlVal(page, CMEAS_DIRECTION, 1);
  commit(CMEAS_NORMAL);
  EXPECT_EQ(r->p.meas.flags & 0x2C, 0x24);
  EXPECT_EQ(integer(CMEAS_CONSTFREQ), 1);
  r->p.meas.flags = 0x88; // clockwise, and the reserved bit 7
  show();
  EXPECT_EQ(integer(CMEAS_DIRECTION), 0);
  commit(CMEAS_IB);
  EXPECT_EQ(r->p.meas.flags, 0x08);
  EXPECT_EQ(text(CMEAS_ISUNIT), "[A]");
  r->p.ident.deviceOptions = 0x1000;
  show();
  EXPECT_EQ(text(CMEAS_ISUNIT), "[V]");
}

// The one order the page fixes: what a new network form makes the other pages do.
TEST_F(MeasPage, ANewNetworkFormRefreshesThePagesInOrder) {
  Strings steps;
  qxm::drivercore::pageSetTrace([&](const char *s) { steps.push_back(s); });
  show();
  SetCtrlVal(page, CMEAS_NETZFORM, 4); // the form the record holds
  commit(CMEAS_NETZFORM);
  EXPECT_EQ(steps, Strings{});
  SetCtrlVal(page, CMEAS_NETZFORM, 19);
  commit(CMEAS_NETZFORM);
  EXPECT_EQ(steps, (Strings{"cmeasVisibleControls", "vmeasVisibleControls", "cmeanCreateMeasTypes",
                            "canoutCreateMeasTypes", "cmeanCheckLimits", "cregisterCheckLimits",
                            "cmeanSetConfigToPanel", "climitMenuValid", "vmeasVisibleControls",
                            "vminmaxVisibleControls", "vharmVisibleControls", "vharmmaxVisibleControls",
                            "canoutSetConfigToPanel", "cdisplayCheckLimits", "cdisplaySetConfigToPanel",
                            "climitSetConfigToPanel", "cloggerCheckLimits", "cfloatSetConfigToPanel"}));
  // A menu that no longer fits (one with unbalance and THD items) is built anew; a value
  // control shows outputs and limits again.
  hostWords()[124] = "---";
  hostWords()[545] = "Messgr\xF6sse";
  kv::climitInitMenu(r);
  steps.clear();
  SetCtrlVal(page, CMEAS_NETZFORM, 4);
  commit(CMEAS_NETZFORM);
  EXPECT_EQ(std::vector<std::string>(steps.begin() + 7, steps.begin() + 10),
            (Strings{"climitMenuValid", "climitDiscardMenu", "climitInitMenu"}));
  steps.clear();
  commit(CMEAS_IMSEC);
  EXPECT_EQ(steps, (Strings{"canoutSetConfigToPanel", "climitSetConfigToPanel", "cdoutSetConfigToPanel"}));
  // The overload percentage moves the measuring range, and with it the prefix a device meter's
  // pulse rate is shown in on the output page: the same three pages are shown again.
  steps.clear();
  commit(CMEAS_UMAX);
  EXPECT_EQ(steps, (Strings{"canoutSetConfigToPanel", "climitSetConfigToPanel", "cdoutSetConfigToPanel"}));
  steps.clear();
  commit(CMEAS_EFF);
  EXPECT_EQ(steps, Strings{});
}

// The frequency's caption reads "Nennfrequenz" (567), the word that names it as designed.
TEST_F(MeasPage, TheFrequencyCaptionTakesTheRatedFrequencyWord) {
  for (int w = 1; w < 3000; ++w) // the language update stops at a word it lacks
    hostWords()[w] = "w" + std::to_string(w);
  kv::cmeasUpdateLanguage(r);
  EXPECT_EQ(text(CMEAS_STRSYSFREQ), "w567");
}

// Forms and sources no item lists (from a device or a file) show as items of their own and stay
// through a take-over until the user picks another.
TEST_F(MeasPage, UnlistedFormsAndSourcesAreKept) {
  hostWords()[539] = "3-Leiternetz, gleichbelastet (U23)";
  EXPECT_EQ(values(CMEAS_NETZFORM), (std::vector<int>{0, 5, 1, 19, 3, 2, 4, 20}));
  r->p.meas.netForm = 33;
  r->p.meas.flags = 0x0B; // source 3
  show();
  EXPECT_EQ(integer(CMEAS_NETZFORM), 33);
  std::string label;
  GetLabelFromIndex(page, CMEAS_NETZFORM, 8, &label);
  EXPECT_EQ(label, "3-Leiternetz, gleichbelastet (U23)");
  EXPECT_EQ(integer(CMEAS_SOURCE), 3);
  commit(CMEAS_URPRIM);
  kv::cmeasGetConfigFromPanel(r, -1);
  EXPECT_EQ(r->p.meas.netForm, 33);
  EXPECT_EQ(r->p.meas.flags & 3, 3);
  // Picking a listed form replaces it, and the extra item goes.
  SetCtrlVal(page, CMEAS_NETZFORM, 1);
  commit(CMEAS_NETZFORM);
  EXPECT_EQ(r->p.meas.netForm, 1);
  EXPECT_EQ(values(CMEAS_NETZFORM).size(), 8u);
}

TEST_F(MeasPage, AProfinetDeviceDimsTheInputs) {
  const int inputs[] = {CMEAS_NETZFORM, CMEAS_DIRECTION, CMEAS_NORMAL,    CMEAS_URPRIM,   CMEAS_IRPRIM, CMEAS_URSEC,
                        CMEAS_IRSEC,    CMEAS_UPUNIT,    CMEAS_IPUNIT,    CMEAS_EFF,      CMEAS_IB,     CMEAS_RATEDFREQ,
                        CMEAS_SOURCE,   CMEAS_UNFILT,    CMEAS_CONSTFREQ, CMEAS_QUADRANT, CMEAS_UMAX,   CMEAS_IMAX};
  r->p.ident.busType = 3;
  show();
  for (int c : inputs)
    EXPECT_EQ(dimmed(c), 1) << c;
  EXPECT_EQ(dimmed(CMEAS_UMPRIM), 0);
  r->p.ident.busType = 2;
  show();
  for (int c : inputs)
    EXPECT_EQ(dimmed(c), 0) << c;
}

TEST_F(MeasPage, HelpByGroupOfControls) {
  static int helpId;
  qxm::framework::DeviceImportsTable.DisplayContextHelp = [](int id) {
    helpId = id;
    return 0;
  };
  const struct {
    int control, id;
  } cases[] = {{CMEAS_NETZFORM, 1508}, {CMEAS_DIRECTION, 1509},  {CMEAS_UMAX, 1510},   {CMEAS_IMAX, 1511},
               {CMEAS_STROVER, 1512},  {CMEAS_PROZENT1_4, 1513}, {CMEAS_NORMAL, 1514}, {CMEAS_QUADRANT, 1515},
               {CMEAS_SOURCE, 1516},   {CMEAS_STRFREQINP, 0},    {CMEAS_PICTURE, 0},   {CMEAS_DECORATION_5, 0}};
  for (const auto &c : cases) {
    helpId = 0;
    EXPECT_EQ(kv::cmeasHelp(EVENT_RIGHT_CLICK, 0, 0, c.control) != 0, c.id != 0) << c.control;
    ui.advance(0.1);
    EXPECT_EQ(helpId, c.id) << c.control;
  }
  // A help request on a control with a topic is no commit: the record stays.
  SetCtrlVal(page, CMEAS_URPRIM, 123.0f);
  kv::cmCMEAS(page, CMEAS_URPRIM, EVENT_RIGHT_CLICK, nullptr, 0, 0);
  EXPECT_EQ(r->p.meas.vtPrimary, 400.0f);
}

TEST_F(MeasPage, ARegisterReadChecksAndAFailedOneLeavesTheRecord) {
  kv::KivMeasBlock m{2, 0x20, 5000, 20000, 500, 100, 5, 480, 6, 0, 61};
  device().set(2200, &m, sizeof m);
  EXPECT_GE(kv::cmeasReadData(r), 0);
  EXPECT_EQ(device().takeLog(), Strings{"R 2200 16"});
  EXPECT_EQ(r->p.meas.vtSecondary, 480.0f);
  EXPECT_EQ(r->p.meas.rmsPeriods, 1);
  EXPECT_EQ(r->p.meas.ibTime, 60);
  EXPECT_EQ(r->p.meas.flags, 0x24);
  device().faultRegister = 2210;
  const kv::KivMeasBlock kept = r->p.meas;
  EXPECT_EQ(kv::cmeasReadData(r), QXM_ERR_MB_DEVICE_FAILURE);
  EXPECT_EQ(std::memcmp(&kept, &r->p.meas, sizeof kept), 0);
}

// The meters' blocks: the twelve scale words of digital-input channels go out with the Config
// right even without such a module, and not without it; a failed tariff read keeps the mask.
TEST_F(MeasPage, MeterBlocksOfAWrite) {
  for (std::uint8_t &m : r->p.ident.moduleType)
    m = kv::KIV_MOD_NONE;
  std::uint16_t scales[12];
  std::memset(scales, 0xFF, sizeof scales);
  device().set(1448, scales, sizeof scales);
  EXPECT_GE(kv::cmetersScaleToDevice(r), 0);
  EXPECT_EQ(device().takeLog(), Strings{"W 1448 12"});
  for (int n = 0; n < 12; ++n)
    EXPECT_EQ(device().reg(1448 + n), 0) << n;
  // A digital input in slot 2: its three channels' scales, whatever their function.
  r->p.ident.moduleType[1] = kv::KIV_MOD_DIN;
  const std::int16_t scale = 3;
  std::memcpy(r->p.io[1].channels + 16 * 2 + 8, &scale, 2);
  kv::cmetersScaleToDevice(r);
  EXPECT_EQ(device().reg(1448 + 5), 3);
  device().takeLog();
  EXPECT_EQ(qxm::drivercore::runTransfer(kv::kivWriteOrder(), *r, kv::kRightLimit), 0);
  const Strings log = device().takeLog();
  EXPECT_EQ(std::find(log.begin(), log.end(), "W 1448 12"), log.end());
  EXPECT_EQ(std::find(log.begin(), log.end(), "W 4300 2"), log.end());
  // The tariff mask: read and written as its two registers; a failed read leaves it.
  r->p.meters.tariffMask = 0x801;
  EXPECT_GE(kv::cmetersWriteData(r), 0);
  EXPECT_EQ(device().reg(4300), 0x801);
  device().reg(4300) = 0x0003;
  device().reg(4301) = 0x1000;
  EXPECT_GE(kv::cmetersReadData(r), 0);
  EXPECT_EQ(r->p.meters.tariffMask, 0x10000003u);
  device().faultRegister = 4301;
  EXPECT_EQ(kv::cmetersReadData(r), QXM_ERR_MB_DEVICE_FAILURE);
  EXPECT_EQ(r->p.meters.tariffMask, 0x10000003u);
}

// The names of a slot's meter inputs: an analog input's two channels, a digital input's pulse
// channels, "---" for the rest; a negative panel is left alone.
TEST_F(MeasPage, MeterInputNames) {
  hostWords()[632] = "Eingang";
  hostWords()[385] = "Digitaleingang";
  const int panel = NewPanel(0, "Logger meters", 0, 0, 200, 400);
  int texts[3];
  for (int &t : texts)
    t = NewCtrl(panel, CTRL_TEXT_MSG, "", 0, 0);
  const auto names = [&](int slot) {
    kv::cmetersSetInputStr(panel, r, slot, texts[0], texts[1], texts[2]);
    Strings out;
    for (int t : texts) {
      std::string v;
      GetCtrlVal(panel, t, &v);
      out.push_back(v);
    }
    return out;
  };
  r->p.ident.moduleType[0] = kv::KIV_MOD_ANIN;
  r->p.ident.moduleType[1] = kv::KIV_MOD_DIN;
  r->p.ident.moduleType[2] = kv::KIV_MOD_DOUT;
  EXPECT_EQ(names(0), (Strings{"Eingang I/O 1 C1", "Eingang I/O 1 C2", "---"}));
  // Slot 2's channels: 1 a status input, 0 and 2 pulse inputs.
  const std::uint16_t status = 0x100;
  std::memset(r->p.io[1].channels, 0, 48);
  std::memcpy(r->p.io[1].channels + 16 + 12, &status, 2);
  EXPECT_EQ(names(1), (Strings{"Digitaleingang I/O 2 C1", "---", "Digitaleingang I/O 2 C3"}));
  EXPECT_EQ(names(2), (Strings{"---", "---", "---"}));
  SetCtrlVal(panel, texts[0], "kept");
  kv::cmetersSetInputStr(-1, r, 0, texts[0], texts[1], texts[2]);
  std::string kept;
  GetCtrlVal(panel, texts[0], &kept);
  EXPECT_EQ(kept, "kept");
}

} // namespace
} // namespace kivtest
