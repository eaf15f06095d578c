// The restart of the Sorn I/O pages after a changed module fitting: a START whose re-read of the
// new fitting answers -30 reports nothing and keeps the record and the recorded samples as they
// were; the deferred call shows the page again and starts it once more, which takes the new
// fitting, or reports a second -30 once and leaves the page stopped. No step writes to the
// device.
#include "fixture.h"

#include <qxm/sorn/core/notebook.h>
#include <qxm/sorn/panels/vanalog.h>
#include <qxm/sorn/panels/vdigital.h>
#include <qxm/sorn/panels/vfloat.h>
#include <qxm/sorn/panels/vlimit.h>
#include <qxm/sorn/panels/vmeas.h>
#include <qxm/sorn/visu/vanalog.h>
#include <qxm/sorn/visu/vdigital.h>
#include <qxm/sorn/visu/visu.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

namespace sorntest {
namespace {

constexpr int kA = (1 << 16) | 3;

using IoRestart = Core;

int attr(int panel, int control, int attribute) {
  int v = -1;
  GetCtrlAttribute(panel, control, attribute, &v);
  return v;
}
// The restarts (action 2) and the starts (action 4) reported.
std::vector<std::string> reports() {
  std::vector<std::string> out;
  for (const std::string &s : hostCalls())
    if (s.rfind("ErrorMessage(2,", 0) == 0 || s.rfind("ErrorMessage(4,", 0) == 0)
      out.push_back(s);
  return out;
}
// The log's writes (registers or coils).
bool wrote(const std::vector<std::string> &log) {
  return std::any_of(log.begin(), log.end(), [](const std::string &l) { return l[0] == 'W'; });
}
// The starts in the log: each begins with the firmware versions and the fitting check, both
// reading the version words.
int starts(const std::vector<std::string> &log) {
  int n = 0;
  for (std::size_t i = 1; i < log.size(); ++i)
    n += log[i - 1] == "R 20 6" && log[i] == "R 20 6";
  return n;
}

TEST_F(IoRestart, AChangedFittingAnsweringMinus30RestartsEachIoPageOnceLater) {
  // Position 2 changes from a digital input to an analog output: the digital page hides its
  // third position, the analog page shows its third output.
  const std::uint8_t fitted[8] = {0x49, 0x49, 0x0B, 0x0C, 0x54, 0x54, 0xFF, 0xFF};
  const std::uint8_t changed[8] = {0x49, 0x49, 0x49, 0x0C, 0x54, 0x54, 0xFF, 0xFF};
  struct Page {
    int code, page, start, position3;
    std::size_t modulesAt; // where a sample holds the fitting
  } const pages[] = {{0x801, 8, sn::VDIGITAL_ID_START, sn::VDIGITAL_ID_IO3, offsetof(sn::SornDigitalSample, modules)},
                     {0xD01, 13, sn::VANALOG_ID_START, sn::VANALOG_ID_OUT3, offsetof(sn::SornAnalogSample, modules)}};
  for (const Page &pg : pages) {
    for (const bool secondFails : {false, true}) {
      SCOPED_TRACE(std::to_string(pg.code) + (secondFails ? " second start fails" : " second start runs"));
      device().setType(sn::kSornX, fitted);
      device().faultRegister = -1;
      sn::DeviceConfig &r = addDevice(kA);
      ASSERT_EQ(sn::configReadParsFromDevice(r), 0);
      ASSERT_EQ(std::memcmp(r.p.hw.modules, fitted, 8), 0);
      deviceSetDevice(kA);
      deviceDispParPanel(pg.code);
      const int panel = sn::visuPanelOf(r, pg.page);
      ASSERT_GT(panel, 0);
      // A first run records one sample under the old fitting.
      ASSERT_EQ(ui.commit(panel, pg.start), 0);
      ASSERT_EQ(sn::visuGetNumSamples(r, pg.page), 1);
      const int shownBefore = attr(panel, pg.position3, ATTR_VISIBLE);
      sn::visuSetRunning(r, pg.page, false);
      std::vector<char> recorded(sn::visuHistory(r, pg.page)->bytesOf(1));
      std::memcpy(recorded.data(), sn::visuHistory(r, pg.page)->record(0), recorded.size());

      // The device's fitting changed; its re-read answers -30.
      device().setType(sn::kSornX, changed);
      device().faultRegister = 34;
      device().faultCode = QXM_ERR_UNKNOWN_DEVICE;
      device().takeLog();
      hostCalls().clear();
      // The callback itself, so the deferred call waits for the next pass of the event loop.
      ASSERT_EQ(sn::visuControlCallback(pg.page, panel, pg.start, EVENT_COMMIT, &r, 0, 0), 0);
      std::vector<std::string> log = device().takeLog();
      EXPECT_EQ(starts(log), 1);
      EXPECT_FALSE(wrote(log));
      EXPECT_TRUE(reports().empty());
      EXPECT_FALSE(sn::visuIsRunning(r, pg.page));
      // The failed re-read kept the record and what was recorded.
      EXPECT_EQ(std::memcmp(r.p.hw.modules, fitted, 8), 0);
      ASSERT_EQ(sn::visuGetNumSamples(r, pg.page), 1);
      EXPECT_EQ(std::memcmp(sn::visuHistory(r, pg.page)->record(0), recorded.data(), recorded.size()), 0);

      // The page was hidden meanwhile: the restart shows it again and starts it once more.
      HidePanel(panel);
      if (!secondFails)
        device().faultRegister = -1;
      ui.pass();
      ui.pass();
      log = device().takeLog();
      EXPECT_EQ(starts(log), 1);
      EXPECT_FALSE(wrote(log));
      EXPECT_EQ(sn::visuPanelOf(r, pg.page), panel);
      int visible = 0;
      GetPanelAttribute(panel, ATTR_VISIBLE, &visible);
      EXPECT_EQ(visible, 1) << "shown again";
      if (secondFails) {
        // A second -30 is a failed start, reported once; nothing else changed.
        EXPECT_EQ(reports(), (std::vector<std::string>{"ErrorMessage(2,8,65539,0)", "ErrorMessage(4,8,65539,-30)"}));
        EXPECT_FALSE(sn::visuIsRunning(r, pg.page));
        EXPECT_EQ(std::memcmp(r.p.hw.modules, fitted, 8), 0);
        ASSERT_EQ(sn::visuGetNumSamples(r, pg.page), 1);
        EXPECT_EQ(std::memcmp(sn::visuHistory(r, pg.page)->record(0), recorded.data(), recorded.size()), 0);
        EXPECT_EQ(attr(panel, pg.position3, ATTR_VISIBLE), shownBefore);
      } else {
        // The new fitting taken: the record, a new history whose sample holds it, the controls.
        EXPECT_EQ(reports(), (std::vector<std::string>{"ErrorMessage(2,8,65539,0)", "ErrorMessage(4,8,65539,0)"}));
        EXPECT_TRUE(sn::visuIsRunning(r, pg.page));
        EXPECT_EQ(std::memcmp(r.p.hw.modules, changed, 8), 0);
        EXPECT_THAT(log, ::testing::Contains("R 4060 20")); // the new output's block
        ASSERT_EQ(sn::visuGetNumSamples(r, pg.page), 1);
        EXPECT_EQ(static_cast<std::uint8_t>(sn::visuHistory(r, pg.page)->record(0)[pg.modulesAt + 2]), 0x49);
        EXPECT_NE(attr(panel, pg.position3, ATTR_VISIBLE), shownBefore);
      }
      // Nothing further is pending.
      ui.pass();
      log = device().takeLog();
      EXPECT_FALSE(wrote(log));
      EXPECT_EQ(starts(log), 0);
      sn::visuSetRunning(r, pg.page, false);
      ASSERT_EQ(deviceRemoveDevice(kA), 0);
    }
  }
}

// The measured-values, float-list and limit pages read the device information at their start:
// a changed fitting is read as a whole, as the I/O pages do, so the record holds the new
// modules with their own blocks (it took the modules alone, under the old modules' blocks, and
// a write then a read gave another set: found by the sweep, seed 130003, step 19308).
TEST_F(IoRestart, AMeasurementPageStartTakesAChangedFittingWithItsBlocks) {
  const std::uint8_t fitted[8] = {0x49, 0x49, 0x0B, 0x0C, 0x54, 0x54, 0xFF, 0xFF};
  const std::uint8_t changed[8] = {0x49, 0x49, 0x49, 0x0C, 0x54, 0x54, 0xFF, 0xFF};
  const struct {
    int code, page, start;
  } pages[] = {{0x101, 1, sn::VMEAS_ID_START}, {0xC01, 12, sn::VFLOAT_ID_START}, {0xA01, 10, sn::VLIMIT_ID_START}};
  for (const auto &pg : pages) {
    SCOPED_TRACE(pg.code);
    device().setType(sn::kSornX, fitted);
    sn::DeviceConfig &r = addDevice(kA);
    ASSERT_EQ(sn::configReadParsFromDevice(r), 0);
    ASSERT_EQ(sn::configDisplayPanel(r), 0); // the notebook with the I/O controls
    deviceSetDevice(kA);
    deviceDispParPanel(pg.code);
    const int panel = sn::visuPanelOf(r, pg.page);
    ASSERT_GT(panel, 0);
    device().setType(sn::kSornX, changed);
    ASSERT_EQ(ui.commit(panel, pg.start), 0);
    // The set read again, the page is shown once more and starts on the new fitting.
    ui.pass();
    ui.pass();
    EXPECT_TRUE(sn::visuIsRunning(r, pg.page));
    sn::visuSetRunning(r, pg.page, false);
    EXPECT_EQ(std::memcmp(r.p.hw.modules, changed, 8), 0);
    // What the start left is what a read of the set gives, the pages taken in.
    std::vector<std::uint8_t> started(sizeof r.p.io), read(sizeof r.p.io);
    sn::configPagesToRecord(r);
    std::memcpy(started.data(), r.p.io, started.size());
    ASSERT_EQ(sn::configReadParsFromDevice(r), 0);
    sn::configPagesToRecord(r);
    std::memcpy(read.data(), r.p.io, read.size());
    EXPECT_EQ(started, read);
    ASSERT_EQ(deviceRemoveDevice(kA), 0);
  }
}

} // namespace
} // namespace sorntest
