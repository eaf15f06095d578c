// The mean-values page in-process: the readings and their scaling, the interval ring, the
// reset behind the access gate with both coil groups, reset-all per tab, and a sample loaded
// back after the mean configuration changed.
#include "page.h"

#include <qxm/device_clock/clock.h>
#include <qxm/framework/unit.h>
#include <qxm/ostra/core/meas.h>
#include <qxm/ostra/visu/vmean.h>
#include <qxm/framework/wrap.h>
#include <qxm/ostra/pages/cmean.h>
#include <qxm/ostra/pages/cmeas.h>
#include <qxm/ostra/pages/csecure.h>
#include <qxm/ostra/panels/callback_ids.h>
#include <qxm/ostra/panels/cpw.h>
#include <qxm/ostra/panels/vmean.h>
#include <qxm/measurement/meastype.h>

#include <cstring>
#include <filesystem>

namespace ostratest {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr int kAddr = 0x10005;
constexpr int kPage = 0x601;
constexpr int kP = 0x0111, kU1 = 0x0101, kI1 = 0x0109;

// Coil writes ("C first count bits" with the bits as hex) next to the register log; the
// answer the device gives them.
std::vector<std::string> gCoilWrites;
int gCoilResult = 0;
int (*gRegisterWrite)(int, int, int, int, int, char *) = nullptr;
std::vector<int> gHelp;                  // help ids the host was asked to show
std::vector<std::pair<int, int>> gAsync; // asynchronous requests (address, count)

DeviceImports coilHost() {
  DeviceImports t = fakeHost();
  gRegisterWrite = t.SetData;
  t.SetData = [](int id, int addr, int com, int first, int n, char *bits) {
    if (com != QXM_COM_COILS)
      return gRegisterWrite(id, addr, com, first, n, bits);
    unsigned value = 0;
    for (int b = 0; b < n; ++b)
      value |= ((static_cast<unsigned char>(bits[b / 8]) >> (b % 8)) & 1u) << b;
    char line[64];
    std::snprintf(line, sizeof line, "C %d %d %06X", first + 1, n, value);
    gCoilWrites.emplace_back(line);
    return gCoilResult;
  };
  t.DisplayContextHelp = [](int id) {
    gHelp.push_back(id);
    return 0;
  };
  return t;
}

class Mean : public PageTest {
protected:
  os::DeviceConfig *r = nullptr;
  int frame = -1, vals = -1, ints = -1;

  void SetUp() override {
    Core::SetUp();
    deviceClose();
    gCoilWrites.clear();
    gCoilResult = 0;
    gHelp.clear();
    DeviceImports t = coilHost();
    ASSERT_EQ(deviceInit(0, 0, 12, &t), 0);
    // 4LU, 400 V / 5 A: power in kilowatts, voltages in volts.
    device().fullOptions(5);
    fourWireNet();
    setMeans({kP, kU1, kI1});
    // Power means: interval i of quantity j is 1000 (j + 1) + 10 i + 12345; trends, maxima
    // and minima 100, 200, 50 times j + 1; the maxima stamped, the minima not.
    for (int j = 0; j < 7; ++j) {
      for (int i = 0; i < 5; ++i)
        setFloats(1236 + 10 * j + 2 * i, {1000.0f * static_cast<float>(j + 1) + 10.0f * static_cast<float>(i) + 12345});
      setFloats(1306 + 2 * j, {100.0f * static_cast<float>(j + 1)});
      setFloats(1320 + 2 * j, {200.0f * static_cast<float>(j + 1)});
      setFloats(1334 + 2 * j, {50.0f * static_cast<float>(j + 1)});
      const std::uint32_t stamp = 1700000000;
      device().set(1348 + 2 * j, &stamp, 4);
    }
    // Means: last, trend, maximum, minimum of mean 1 (P) and mean 2 (U1).
    setFloats(1376, {12345.0f, 230.5f});
    setFloats(1400, {12000.0f, 231.0f});
    setFloats(1424, {15000.0f, 240.0f});
    setFloats(1448, {9000.0f, 220.0f});
    const std::uint32_t stamp = 1700000000;
    device().set(1472, &stamp, 4);
    r = &showPage(kAddr, kPage);
    frame = r->panels[os::PNL_VMEAN];
    vals = r->panels[os::PNL_VMEANVALS];
    ints = r->panels[os::PNL_VMEANINT];
  }
  void setMeans(std::initializer_list<std::uint16_t> codes) {
    std::uint16_t block[12] = {};
    std::copy(codes.begin(), codes.end(), block);
    device().set(2600, block, sizeof block);
  }
  bool running() { return os::visuIsRunning(*r, *os::visuPageOf(6)); }
  float factor(int quantity) { return qxm::framework::unitGetFactor(os::vmeanGetUnitCode(*r, quantity)); }
  // The page's reports to the host ("ErrorMessage(1,...)"), without the sample actions 8 and 9.
  std::vector<std::string> reports() {
    std::vector<std::string> out;
    for (const auto &l : hostCalls())
      if (l.rfind("ErrorMessage(", 0) == 0 && l.rfind("ErrorMessage(8", 0) != 0 && l.rfind("ErrorMessage(9", 0) != 0)
        out.push_back(l);
    return out;
  }
};

TEST_F(Mean, ReadingsAreScaledToTheUnitsTheyAreShownIn) {
  ASSERT_GT(frame, 0);
  ASSERT_GT(vals, 0);
  ASSERT_GT(ints, 0);
  device().takeLog();
  ASSERT_EQ(ui.commit(frame, VMEAN_START), 0);
  EXPECT_TRUE(running());
  // Start reads the versions, the measurement and the mean configuration, then one reading
  // of two blocks; every tick (5 s) reads the two blocks again.
  EXPECT_THAT(device().takeLog(), ::testing::IsSupersetOf({"R 2600 16", "R 1236 140", "R 1376 144"}));
  ui.advance(5.0);
  EXPECT_THAT(device().takeLog(), ElementsAre("R 1236 140", "R 1376 144"));
  ASSERT_EQ(os::visuGetNumSamples(*r, 6), 2);

  ASSERT_EQ(factor(kP), 1000.0f); // kilowatts at these ratings
  ASSERT_EQ(factor(kU1), 1.0f);   // volts
  os::MeanSample s;
  std::memcpy(&s, os::visuSample(*r, 6, 1), sizeof s);
  // Power means: every value divided by the factor of the unit it is shown with.
  for (int j = 0; j < 7; ++j) {
    const float f = qxm::framework::unitGetFactor(s.powerUnit[j]);
    EXPECT_FLOAT_EQ(s.powerInterval[j][2] * f, 1000.0f * static_cast<float>(j + 1) + 20 + 12345) << j;
    EXPECT_FLOAT_EQ(s.powerMax[j] * f, 200.0f * static_cast<float>(j + 1)) << j;
  }
  EXPECT_FLOAT_EQ(s.powerInterval[0][0], 13.345f); // 13345 W shown as 13.345 kW
  EXPECT_EQ(s.powerUnit[0], os::vmeanGetUnitCode(*r, kP));
  EXPECT_EQ(s.powerUnit[2], os::vmeanGetUnitCode(*r, 0x0115));
  EXPECT_EQ(s.powerUnit[6], os::vmeanGetUnitCode(*r, 0x0119));
  EXPECT_EQ(s.powerUnit[7], 0);
  // Means: a kilo quantity 12345.0 stored as 12.345; a quantity without a prefix keeps the
  // device's value; the quantities and units of the sample's time.
  EXPECT_FLOAT_EQ(s.meanLast[0], 12.345f);
  EXPECT_FLOAT_EQ(s.meanMin[0], 9.0f);
  EXPECT_FLOAT_EQ(s.meanLast[1], 230.5f);
  EXPECT_FLOAT_EQ(s.meanMax[1], 240.0f);
  EXPECT_EQ(s.meanQuantity[0], kP);
  EXPECT_EQ(s.meanQuantity[2], kI1);
  EXPECT_EQ(s.meanUnit[1], os::vmeanGetUnitCode(*r, kU1));

  // Shown: values, units, names; a valid stamp with a two-digit year, an unset one "---".
  EXPECT_DOUBLE_EQ(number(vals, VMEANVALS_LAST1), static_cast<double>(12.345f));
  EXPECT_DOUBLE_EQ(number(vals, VMEANVALS_TREND2), 231.0);
  EXPECT_EQ(text(vals, VMEANVALS_U1), qxm::framework::unitText(os::vmeanGetUnitCode(*r, kP)));
  std::string name;
  ASSERT_TRUE(os::meastypeGetTypeStr(os::ostraMeasConfig(*r), kU1, name));
  EXPECT_EQ(text(vals, VMEANVALS_M2), name);
  EXPECT_THAT(text(vals, VMEANVALS_MAXD1), HasSubstr("23"));
  EXPECT_THAT(text(vals, VMEANVALS_MAXD1), ::testing::Not(HasSubstr("2023")));
  EXPECT_EQ(text(vals, VMEANVALS_MIND1), "---");
  EXPECT_EQ(text(vals, VMEANVALS_MINT1), "---");
  EXPECT_EQ(text(ints, VMEANINT_MIND7), "---");
  EXPECT_NE(text(ints, VMEANINT_MAXT7), "---");
  EXPECT_EQ(text(ints, VMEANINT_U3), qxm::framework::unitText(os::vmeanGetUnitCode(*r, 0x0115)));
  EXPECT_GE(text(frame, VMEAN_DATE).size(), 10u); // four-digit year
  int precision = -1;
  GetCtrlAttribute(ints, VMEANINT_MIN7, ATTR_PRECISION, &precision);
  EXPECT_EQ(precision, 3);

  // The bus busy for the second block: no sample, no report, still running.
  device().faultRegister = 1400;
  device().faultCode = QXM_ERR_BUS_BLOCKED;
  hostCalls().clear();
  ui.advance(5.0);
  EXPECT_EQ(os::visuGetNumSamples(*r, 6), 2);
  EXPECT_TRUE(reports().empty());
  EXPECT_TRUE(running());
  // Another error stops the page with action 4.
  device().faultCode = QXM_ERR_MB_DEVICE_FAILURE;
  ui.advance(5.0);
  EXPECT_FALSE(running());
  EXPECT_THAT(reports(), ElementsAre("ErrorMessage(4,4,65541," + std::to_string(QXM_ERR_MB_DEVICE_FAILURE) + ")"));
}

// The times of the extremes, kept while they stand, follow a new stamp, a stamp cleared and a
// control overwritten by other code, as texts written afresh would.
TEST_F(Mean, TheTimesOfTheExtremesFollowEverySample) {
  ASSERT_EQ(ui.commit(frame, VMEAN_START), 0);
  const int scratch = NewPanel(0, "", 0, 0, 100, 100);
  const int date = NewCtrl(scratch, CTRL_STRING, "", 0, 0), time = NewCtrl(scratch, CTRL_STRING, "", 0, 40);
  const auto expectShown = [&](std::uint32_t stamp, const char *what) {
    qxm::device_clock::cclockTimeStampToControl(scratch, date, time, stamp, 0);
    EXPECT_EQ(text(vals, VMEANVALS_MAXD1), text(scratch, date)) << what;
    EXPECT_EQ(text(vals, VMEANVALS_MAXT1), text(scratch, time)) << what;
    EXPECT_EQ(text(ints, VMEANINT_MAXD1), text(scratch, date)) << what;
  };
  ui.advance(5.0);
  expectShown(1700000000, "the first stamp");
  std::uint32_t later = 1700003723;
  device().set(1472, &later, 4);
  device().set(1348, &later, 4);
  ui.advance(5.0);
  expectShown(later, "a new maximum");
  SetCtrlVal(vals, VMEANVALS_MAXD1, "x");
  SetCtrlVal(vals, VMEANVALS_MAXT1, "y");
  SetCtrlVal(ints, VMEANINT_MAXD1, "z");
  ui.advance(5.0);
  expectShown(later, "overwritten by other code");
  const std::uint32_t cleared = 0xFFFFFFFF;
  device().set(1472, &cleared, 4);
  device().set(1348, &cleared, 4);
  ui.advance(5.0);
  expectShown(cleared, "a cleared stamp");
  DiscardPanel(scratch);
}

TEST_F(Mean, TheIntervalRingChangesOnlyTheIntervalColumn) {
  ASSERT_EQ(ui.commit(frame, VMEAN_START), 0);
  ui.advance(5.0);
  ui.commit(frame, VMEAN_STOP);
  const double trend = number(ints, VMEANINT_TREND1), max = number(ints, VMEANINT_MAX7);
  EXPECT_DOUBLE_EQ(number(ints, VMEANINT_LAST1), static_cast<double>(13.345f));
  // t(-2): the third interval value of Pin (registers 1240-1241) and of S (1300-1301).
  SetCtrlVal(ints, VMEANINT_INDEX, 2);
  ASSERT_EQ(ui.commit(ints, VMEANINT_INDEX), 0);
  EXPECT_DOUBLE_EQ(number(ints, VMEANINT_LAST1), static_cast<double>(13.365f));
  EXPECT_DOUBLE_EQ(number(ints, VMEANINT_LAST7), static_cast<double>(19.365f));
  SetCtrlVal(ints, VMEANINT_INDEX, 4);
  ui.commit(ints, VMEANINT_INDEX);
  EXPECT_DOUBLE_EQ(number(ints, VMEANINT_LAST1), static_cast<double>(13.385f));
  EXPECT_DOUBLE_EQ(number(ints, VMEANINT_TREND1), trend);
  EXPECT_DOUBLE_EQ(number(ints, VMEANINT_MAX7), max);
  // The ring shows the sample the slide names, without clamping it: an index outside the
  // history means the newest sample (a clamp would show the first).
  setFloats(1236, {99000.0f});
  ui.commit(frame, VMEAN_START);
  ui.advance(5.0);
  ui.commit(frame, VMEAN_STOP);
  ASSERT_EQ(os::visuGetNumSamples(*r, 6), 2);
  SetCtrlVal(ints, VMEANINT_INDEX, 0);
  SetCtrlVal(frame, VMEAN_SLIDE, -3);
  hostCalls().clear();
  ui.commit(ints, VMEANINT_INDEX);
  EXPECT_DOUBLE_EQ(number(ints, VMEANINT_LAST1), 99.0);
  int slide = -1;
  GetCtrlVal(frame, VMEAN_SLIDE, &slide);
  EXPECT_EQ(slide, 1);
  for (const auto &c : hostCalls())
    EXPECT_EQ(c.find("NotifyIfMouseClicked"), std::string::npos) << c; // the ring tells the host nothing
}

TEST_F(Mean, ResetWritesBothCoilGroupsAndClearsTheBoxes) {
  ASSERT_EQ(ui.commit(frame, VMEAN_START), 0);
  // Only the third minimum of the means: bit 14 of coils 1044-1067, then 1030-1043 all clear.
  SetCtrlVal(vals, VMEANVALS_RESMIN3, 1);
  hostCalls().clear();
  ASSERT_EQ(ui.commit(frame, VMEAN_RESET), 0);
  EXPECT_THAT(gCoilWrites, ElementsAre("C 1044 24 004000", "C 1030 14 000000"));
  EXPECT_EQ(value(vals, VMEANVALS_RESMIN3), 0);
  EXPECT_TRUE(reports().empty());
  EXPECT_TRUE(running());

  // Reset-all follows the active tab only.
  SetActiveTabPage(frame, VMEAN_TAB, 1);
  SetCtrlVal(frame, VMEAN_RESETALL, 1);
  ui.commit(frame, VMEAN_RESETALL);
  EXPECT_EQ(value(ints, VMEANINT_RESMAX1) + value(ints, VMEANINT_RESMIN7), 2);
  EXPECT_EQ(value(vals, VMEANVALS_RESMAX1) + value(vals, VMEANVALS_RESMIN12), 0);
  SetActiveTabPage(frame, VMEAN_TAB, 0);
  SetCtrlVal(frame, VMEAN_RESETALL, 0);
  ui.commit(frame, VMEAN_RESETALL);
  EXPECT_EQ(value(ints, VMEANINT_RESMAX4), 1);
  // The next reading keeps the ticks with its sample; showing a sample puts them back.
  ui.advance(5.0);
  os::MeanSample s;
  std::memcpy(&s, os::visuSample(*r, 6, os::visuGetNumSamples(*r, 6) - 1), sizeof s);
  EXPECT_EQ(s.powerReset[0] | s.powerReset[1] << 8, 0x3FFF);
  EXPECT_EQ(s.meanReset[0] | s.meanReset[1] << 8 | s.meanReset[2] << 16, 0);
  gCoilWrites.clear();
  ui.commit(frame, VMEAN_RESET);
  EXPECT_THAT(gCoilWrites, ElementsAre("C 1044 24 000000", "C 1030 14 003FFF"));
  EXPECT_EQ(value(frame, VMEAN_RESETALL) + value(ints, VMEANINT_RESMAX4), 0);

  // A failed write ends the reset there: reported with action 1, the boxes stay, the page runs.
  SetCtrlVal(vals, VMEANVALS_RESMAX2, 1);
  gCoilWrites.clear();
  gCoilResult = QXM_ERR_MB_DEVICE_FAILURE;
  hostCalls().clear();
  ui.commit(frame, VMEAN_RESET);
  EXPECT_EQ(gCoilWrites.size(), 1u);
  EXPECT_EQ(value(vals, VMEANVALS_RESMAX2), 1);
  EXPECT_THAT(reports(), ElementsAre("ErrorMessage(1,4,65541," + std::to_string(QXM_ERR_MB_DEVICE_FAILURE) + ")"));
  EXPECT_TRUE(running());
}

TEST_F(Mean, AResetWithoutTheResetRightWritesNothing) {
  ASSERT_EQ(ui.commit(frame, VMEAN_START), 0);
  // A protected device whose user may change parameters but not reset values.
  os::SecurityBlock b{};
  b.protection = os::kProtectionOn;
  b.userRights = 0x0001;
  std::memcpy(b.userName, "wibo", 4);
  std::memcpy(b.userPassword, "wibo", 4);
  device().set(2020, &b, sizeof b);
  ui.script().act([this](qxui::test::Driver &d) {
    const int cpw = r->panels[os::PNL_CPW];
    d.setValue(cpw, CPW_USER, std::string("wibo"));
    d.typeText(cpw, CPW_PASSWORD, "wibo");
    d.commit(cpw, CPW_PASSOK);
  });
  SetCtrlVal(vals, VMEANVALS_RESMAX1, 1);
  hostCalls().clear();
  ui.commit(frame, VMEAN_RESET);
  EXPECT_TRUE(ui.script().empty());
  EXPECT_TRUE(gCoilWrites.empty());
  EXPECT_THAT(reports(), ElementsAre("ErrorMessage(1,4,65541," + std::to_string(QXM_ERR_ACCESS_DENIED) + ")"));
  EXPECT_EQ(value(vals, VMEANVALS_RESMAX1), 1);
  EXPECT_TRUE(running());
  // Cancelled login: nothing written, nothing reported.
  ui.script().act([this](qxui::test::Driver &d) { d.commit(r->panels[os::PNL_CPW], CPW_PASSCANCEL); });
  r->login.level = -1;
  hostCalls().clear();
  EXPECT_EQ(os::vmeanResetValues(*r), 1);
  EXPECT_TRUE(gCoilWrites.empty());
}

TEST_F(Mean, ALoadedSampleShowsItsOwnQuantitiesAfterTheConfigurationChanged) {
  ASSERT_EQ(ui.commit(frame, VMEAN_START), 0);
  ui.commit(frame, VMEAN_STOP);
  const std::string name = text(vals, VMEANVALS_M1), unit = text(vals, VMEANVALS_U1);
  const double last = number(vals, VMEANVALS_LAST1);
  std::vector<char> saved(644);
  deviceGetParsFromPanel(1, kPage, saved.data(), 1.0f);
  // The device's means change: mean 1 becomes I1.
  setMeans({kI1, kU1});
  ASSERT_EQ(ui.commit(frame, VMEAN_START), 0);
  ui.commit(frame, VMEAN_STOP);
  ASSERT_NE(text(vals, VMEANVALS_M1), name);
  ASSERT_EQ(deviceSetInfo(kPage, 1, 55, 1.0f), 0);
  deviceSetParsToPanel(1, kPage, saved.data(), 1.0f);
  EXPECT_EQ(text(vals, VMEANVALS_M1), name);
  EXPECT_EQ(text(vals, VMEANVALS_U1), unit);
  EXPECT_DOUBLE_EQ(number(vals, VMEANVALS_LAST1), last);
}

TEST_F(Mean, HelpOnEachPageAndTheAsynchronousPath) {
  struct HelpCase {
    int panel, control, id;
  } const cases[] = {{frame, VMEAN_SLIDE, 1983},       {frame, VMEAN_RESET, 1983},   {vals, VMEANVALS_MAXD5, 1983},
                     {vals, VMEANVALS_RESMIN12, 1983}, {ints, VMEANINT_LAST3, 1982}, {ints, VMEANINT_MINT7, 1982}};
  for (const HelpCase &c : cases) {
    gHelp.clear();
    ui.rightClick(c.panel, c.control);
    ui.advance(0.1);
    EXPECT_EQ(gHelp, std::vector<int>{c.id}) << c.control;
  }
  gHelp.clear();
  ui.rightClick(vals, VMEANVALS_STRMEAS); // a header has no help page
  ui.rightClick(ints, VMEANINT_INDEX1);   // nor a row name
  ui.advance(0.1);
  EXPECT_TRUE(gHelp.empty());

  // With asynchronous reads offered: both blocks requested for the page, one sample from the
  // two answers.
  deviceClose();
  DeviceImports t = coilHost();
  t.GetDataAsync = [](int, int paramType, int, int, int addr, int n, char *) {
    EXPECT_EQ(paramType, kPage);
    gAsync.emplace_back(addr, n);
    return 0;
  };
  ASSERT_EQ(deviceInit(0, 0, 12, &t), 0);
  // The close dropped the records: the device is entered again.
  os::DeviceConfig &rec = addDevice(kAddr);
  ASSERT_EQ(os::cmeasReadData(rec), 0);
  ASSERT_EQ(os::cmeanReadData(rec), 0);
  ASSERT_TRUE(os::visuHistory(rec, 6)->start());
  gAsync.clear();
  EXPECT_EQ(os::vmeanGetValues(rec), 0);
  EXPECT_EQ(gAsync, (std::vector<std::pair<int, int>>{{1235, 140}, {1375, 144}}));
  std::vector<char> power(280, 0), means(288, 0);
  const float p = 12345.0f;
  std::memcpy(means.data(), &p, 4);
  os::visuAsyncDataCallback(4, 6, kAddr, 0, 1375, 144, means.data(), 0);
  EXPECT_EQ(os::visuGetNumSamples(rec, 6), 0);
  os::visuAsyncDataCallback(4, 6, kAddr, 0, 1235, 140, power.data(), 0);
  ASSERT_EQ(os::visuGetNumSamples(rec, 6), 1);
  os::MeanSample s;
  std::memcpy(&s, os::visuSample(rec, 6, 0), sizeof s);
  EXPECT_EQ(s.meanQuantity[0], kP);
  EXPECT_FLOAT_EQ(s.meanLast[0], 12345.0f / qxm::framework::unitGetFactor(s.meanUnit[0]));
}

TEST_F(Mean, ParameterInfoDescribesTheSampleAndBothHelpPagesExist) {
  int n = 0;
  ParInfo *info = os::visuGetParamInfo(*r, &n, 6);
  ASSERT_EQ(n, 55);
  EXPECT_EQ(qxm::framework::GetParameterBlockSize(info, n), 644);
  EXPECT_EQ(info[1].NameWord, 202);
  EXPECT_EQ(info[7].NameWord, 204);
  EXPECT_EQ(info[54].NameWord, 113);
  for (const char *folder : {"Help_ENGLISH", "Help_GERMAN"})
    for (const char *page : {"1982.html", "1983.html"})
      EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(QXM_SOURCE_DIR) / "data" / "Doku" / folder / page))
          << folder << page;
}

} // namespace
} // namespace ostratest
