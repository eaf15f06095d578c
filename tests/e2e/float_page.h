#pragma once
// What the end-to-end tests of the Kiv and Sorn free-values pages (VFLOAT, measured-value page
// 12) share on the family's host fixture: the page opened through the host, its table's cells,
// its read timer, and the steps both tests take: START and two ticks, the history saved and
// loaded back, a device falling silent. Both drivers number the page's controls alike
// (creation order from 2). Include after the family's host header.
#include "qxm/host/err.h"

#include <qxm/abi/errors.h>

#include <string>

namespace {

template <class HostTest> class FloatPageTest : public HostTest {
protected:
  static constexpr int kPage = 0xC01;
  static constexpr int kDate = 3, kStop = 4, kStart = 5, kClose = 6, kTimer = 9, kTable = 10;

  double cell(int panel, int row) {
    double v = -1;
    GetTableCellVal(panel, kTable, MakePoint(2, row), &v);
    return v;
  }
  std::string cellText(int panel, int column, int row) {
    char t[256] = "";
    GetTableCellVal(panel, kTable, MakePoint(column, row), t);
    return t;
  }
  int timerOn(int panel) {
    int on = -1;
    GetCtrlAttribute(panel, kTimer, ATTR_ENABLED, &on);
    return on;
  }
  int open() {
    qxm::host::DeviceDispParPanel(this->deviceType(), qxm::host::FullAddr(0), kPage);
    return GetActivePanel();
  }
  // The device opened and the page shown.
  void openShown(int &panel) {
    this->openDevice();
    panel = open();
    ASSERT_GT(panel, 0);
    int visible = 0;
    GetPanelAttribute(panel, ATTR_VISIBLE, &visible);
    EXPECT_EQ(visible, 1);
  }
  // START with an empty log, then two ticks of 3 s: three samples; first is the first row's
  // value after START.
  void startAndTickTwice(int panel, double &first) {
    this->sim->clearLog();
    ASSERT_EQ(this->ui.commit(panel, kStart), 0);
    EXPECT_EQ(timerOn(panel), 1);
    EXPECT_EQ(this->samples(kPage), 1);
    first = cell(panel, 1);
    this->ui.advance(3.0);
    this->ui.advance(3.0);
    EXPECT_EQ(this->samples(kPage), 3);
  }
  // The first row's voltage (11.547 kV, moving within 50 V) changed since first and differs
  // from the second row's; the sample's date is shown. third is the row's value now.
  void expectTheVoltagesMoved(int panel, double first, double &third) {
    third = cell(panel, 1);
    EXPECT_GE(third, 11.497);
    EXPECT_LE(third, 11.597);
    EXPECT_NE(first, third);
    EXPECT_NE(cell(panel, 1), cell(panel, 2));
    EXPECT_NE(this->text(panel, kDate), "---");
  }
  // STOP, the three samples saved as fileName, the page closed and opened again with a fresh
  // history of one sample, the file loaded: the three samples are back, the newest (whose
  // first row read third) shown, the name of row nameRow as before. panel is the page now.
  void expectSavedSamplesComeBack(int &panel, const char *fileName, int nameRow, double third) {
    using namespace qxm::host;
    this->ui.commit(panel, kStop);
    EXPECT_EQ(timerOn(panel), 0);
    const std::string file = (this->folder / fileName).string();
    ASSERT_EQ(DeviceSaveParsFile(this->deviceType(), kPage, file.c_str()), 0);
    const std::string name = cellText(panel, 1, nameRow);
    this->ui.commit(panel, kClose);

    panel = open();
    ASSERT_GT(panel, 0);
    ASSERT_EQ(this->ui.commit(panel, kStart), 0); // a fresh history of one sample
    this->ui.commit(panel, kStop);
    EXPECT_EQ(this->samples(kPage), 1);
    int parType = -1;
    ASSERT_EQ(DeviceLoadParsFile(this->deviceType(), QXM_PARAM_MEASURED, file.c_str(), &parType), 0);
    EXPECT_EQ(parType, kPage);
    EXPECT_EQ(this->samples(kPage), 3);
    EXPECT_DOUBLE_EQ(cell(panel, 1), third);
    EXPECT_EQ(cellText(panel, 1, nameRow), name);
  }
  // The device stops answering at the page's window (holding register start, 0-based): the
  // next tick stops the page, the samples stay and the host shows the error.
  void expectASilentDeviceStopsThePage(int panel, int start) {
    static int shown = 0;
    shown = 0;
    qxm::host::errInstallSprachPopup([](int code, int, const char *) { shown = code; });
    ASSERT_EQ(this->ui.commit(panel, kStart), 0);
    ASSERT_EQ(timerOn(panel), 1);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(this->sim->command("fault 3,hold," + std::to_string(start) + ",silent"), "ok");
    this->ui.advance(3.0);
    EXPECT_EQ(timerOn(panel), 0);
    EXPECT_EQ(this->samples(kPage), 1);
    EXPECT_LT(shown, 0);
    qxm::host::errInstallSprachPopup(nullptr);
  }
};

} // namespace
