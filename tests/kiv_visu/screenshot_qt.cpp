// The free-values page as the Qt view shows it (offscreen, with the German words of the
// language file): before START with the configured quantities, then after readings; written to
// screenshots/ for a look, every caption checked to fit.
#include "float_device.h"
#include "meas_device.h"

#include <qxm/framework/exports.h>
#include <qxm/kiv/core/record.h>
#include <qxm/kiv/panels/vfloat.h>
#include <qxm/kiv/panels/vmeas.h>
#include <qxm/kiv/panels/vmean.h>
#include <qxm/kiv/panels/vmeters.h>
#include <qxm/kiv/panels/vminmax.h>
#include <qxm/kiv/panels/vharm.h>
#include <qxm/kiv/panels/vharmmax.h>
#include <qxm/kiv/core/notebook.h>
#include <qxm/kiv/visu/vmean.h>
#include <qxm/kiv/panels/vlogic.h>
#include <qxm/kiv/panels/vdigital.h>
#include <qxm/kiv/panels/vanalog.h>
#include <qxm/kiv/pages/clogic.h>
#include <qxm/kiv/visu/vlogic.h>
#include <qxm/kiv/visu/vminmax.h>
#include <qxm/kiv/visu/frame.h>
#include <qxm/kiv/visu/vfloat.h>
#include <qxm/kiv/visu/visu.h>
#include <qxm/ui/events.h>

#include "qxm/screens.h"

#include <QLineEdit>
#include <QStyleOptionFrame>

#include <cstring>
#include <string>
#include <vector>

namespace kivtest {
namespace {

void shot(int panel, const char *name) { qxm::test::screenshotChecked(panel, QXM_SCREENSHOT_DIR, name); }

// The value texts of a shown panel (numbers, dates, times and units in their fields) that do not
// fit the room their field gives them: a field designed for narrower glyphs cuts its last digit.
std::vector<std::string> valueFaults(int panel) {
  std::vector<std::string> faults;
  QWidget *frame = qxm::ui::qt::panelWidget(panel);
  if (!frame)
    return {"panel " + std::to_string(panel) + " has no widgets"};
  for (auto *edit : frame->findChildren<QLineEdit *>()) {
    const QString text = edit->displayText();
    if (!edit->isVisibleTo(frame) || text.trimmed().isEmpty())
      continue;
    QStyleOptionFrame opt;
    opt.initFrom(edit);
    opt.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit) : 0;
    // The line edit draws its text two pixels in from each side of its contents.
    const QRect room =
        edit->style()->subElementRect(QStyle::SE_LineEditContents, &opt, edit).marginsRemoved(edit->textMargins());
    const int need = QFontMetrics(edit->font()).horizontalAdvance(text), have = room.width() - 4;
    if (need > have) {
      const QWidget *field = edit->parentWidget() && !edit->property("qxCtrl").isValid() ? edit->parentWidget() : edit;
      faults.push_back("control " + field->property("qxCtrl").toString().toStdString() + " \"" + text.toStdString() +
                       "\" needs " + std::to_string(need) + " px, has " + std::to_string(have));
    }
  }
  return faults;
}

// A screenshot with the captions and the value texts checked.
void shotWithValues(int panel, const char *name) {
  shot(panel, name);
  for (const std::string &f : valueFaults(panel))
    ADD_FAILURE() << name << ": " << f;
}

class KivVisuScreens : public Core {
protected:
  void SetUp() override {
    Core::SetUp();
    for (const auto &[word, text] : qxm::test::languageWords(QXM_LANG_FILE))
      hostWords()[word] = text;
  }
};

TEST_F(KivVisuScreens, FreeValuesPage) {
  // U1N, U2N, U3N, I1, P, F, PF, the first mean of group 2 (U12), U12 at 400 V and 5 A.
  freeValuesDevice(device(), 400.0f, 8, {0x0102, 0x0104, 0x0106, 0x0112, 0x0122, 0x013A, 0x013C, 0x0E00, 0x0108},
                   {229.8f, 230.4f, 231.1f, 4.2f, 2763.5f, 50.01f, 0.95f, 398.5f, 400.25f});
  kv::DeviceConfig &r = addDevice(0x10005, "Einspeisung");
  // The configuration as a parameter-set read brings it.
  ASSERT_EQ(deviceGetParsData(0x10005), 0);
  ASSERT_EQ(kv::visuDisplayPanel(&r, 12) >= 0, true);
  const int panel = kv::visuPanelOf(&r, 12);
  ASSERT_GT(panel, 0);
  shot(panel, "kiv_vfloat_configured");
  ui.commit(panel, kv::VFLOAT_ID_START);
  kv::cmVFLOAT(panel, kv::VFLOAT_ID_TIMER, EVENT_TIMER_TICK, nullptr, 0, 0);
  shot(panel, "kiv_vfloat_running");
}

TEST_F(KivVisuScreens, MeasuredValuesPage) {
  kv::KivMeasSample s = healthy();
  s.v[kv::kmF] = 50.01f;
  s.v[kv::kmQ] = 1500;
  s.v[kv::kmQ1] = s.v[kv::kmQ2] = s.v[kv::kmQ3] = 500;
  s.v[kv::kmS] = 3350;
  s.v[kv::kmS1] = s.v[kv::kmS2] = s.v[kv::kmS3] = 1117;
  s.v[kv::kmQ1] = 500;
  s.v[kv::kmI2] = 4.2f;
  measDevice(device(), 400.0f, s);
  kv::DeviceConfig &r = addDevice(0x10005, "Einspeisung");
  ASSERT_EQ(deviceGetParsData(0x10005), 0);
  kv::visuDisplayPanel(&r, 1);
  const int panel = kv::visuPanelOf(&r, 1);
  ASSERT_GT(panel, 0);
  shot(panel, "kiv_vmeas_built");
  ui.commit(panel, kv::VMEAS_ID_START);
  shot(panel, "kiv_vmeas_running");
  SetCtrlVal(panel, kv::VMEAS_ID_ANSCHL, 1);
  ui.commit(panel, kv::VMEAS_ID_ANSCHL);
  shot(panel, "kiv_vmeas_check");
}

TEST_F(KivVisuScreens, MinMaxPage) {
  measDevice(device(), 400.0f, healthy());
  const float values[kv::kMinMaxSlots] = {418,  241,  242,  240,  419,   421,   417,   12,     5.4f,  5.6f, 5.5f,
                                          5.3f, 0.8f, 1.2f, 1.1f, 1.0f,  1.3f,  3400,  1150,   1140,  1130, 1650,
                                          560,  550,  540,  3760, 1250,  1240,  1230,  50.08f, 380,   219,  220,
                                          218,  381,  379,  382,  0.82f, 0.85f, 0.88f, 0.86f,  49.93f};
  for (int k = 0; k < kv::kMinMaxSlots; ++k) {
    const std::uint32_t stamp = 1765000000u + 3600u * static_cast<unsigned>(k);
    device().set(500 + 2 * k, &stamp, 4);
    device().set(584 + 2 * k, &values[k], 4);
  }
  kv::DeviceConfig &r = addDevice(0x10005, "Einspeisung");
  ASSERT_EQ(deviceGetParsData(0x10005), 0);
  kv::visuDisplayPanel(&r, 2);
  const int panel = kv::visuPanelOf(&r, 2);
  ASSERT_GT(panel, 0);
  shotWithValues(panel, "kiv_vminmax_built");
  ui.commit(panel, kv::VMINMAX_ID_START);
  SetCtrlVal(panel, kv::VMINMAX_ID_FRES, 1);
  shotWithValues(panel, "kiv_vminmax_running");
}

TEST_F(KivVisuScreens, MetersPage) {
  device().fullProfile(5);
  for (int k = 0; k < 12; ++k) {
    const std::uint32_t count = 123456u * static_cast<unsigned>(k + 1);
    device().set(1460 + 2 * k, &count, 4);
  }
  device().reg(1484) = 1;
  for (int j = 0; j < 24; ++j) {
    const std::uint32_t count = 5000u + 100u * static_cast<unsigned>(j);
    device().set(1400 + 2 * j, &count, 4);
  }
  // The fake answers holding registers only: the tariff coil reads as the low tariff.
  static decltype(qxm::framework::DeviceImportsTable.GetData) plain = nullptr;
  plain = qxm::framework::DeviceImportsTable.GetData;
  qxm::framework::DeviceImportsTable.GetData = [](int id, int addr, int com, int a, int n, char *b) -> int {
    if (com == QXM_COM_COILS) {
      b[0] = 1;
      return 0;
    }
    return plain(id, addr, com, a, n, b);
  };
  kv::DeviceConfig &r = addDevice(0x10005, "Einspeisung");
  ASSERT_EQ(deviceGetParsData(0x10005), 0);
  r.p.meters.tariffMask = 0x0C0;
  // The digital input of slot 3 counts energy in Wh on its first channel, in Varh on its second.
  const std::uint16_t units[2] = {968, 969};
  for (int c = 0; c < 2; ++c)
    std::memcpy(r.p.io[2].channels + 16 * c, &units[c], 2);
  // Channel names of the longest kind (19 characters) beside short ones.
  const char *names[4][3] = {{"", "", ""}, {"Druck Kessel", "Temperatur", ""}, {"Zuleitung Halle Ost", "Kran", ""}, {}};
  for (int s = 0; s < 3; ++s)
    for (int c = 0; c < 3; ++c)
      std::snprintf(r.p.io[s].descr[c], sizeof r.p.io[s].descr[c], "%s", names[s][c]);
  kv::visuDisplayPanel(&r, 5);
  const int panel = kv::visuPanelOf(&r, 5);
  ASSERT_GT(panel, 0);
  shot(panel, "kiv_vmeters_built");
  ui.commit(panel, kv::VMETERS_ID_START);
  SetCtrlVal(panel, kv::VMETERS_SPIN, 1);
  SetCtrlVal(panel, kv::VMETERS_RE31, 1);
  shot(panel, "kiv_vmeters_running");
  qxm::framework::DeviceImportsTable.GetData = plain;
}

TEST_F(KivVisuScreens, MeanValuesPage) {
  // 20 kV nominal: powers in kW. Group 1: P1 in, P1 out, U1N, P (in-out); group 2: Q1 inductive.
  measDevice(device(), 20000.0f, healthy());
  kv::KivMeanBlock mean{};
  const std::uint16_t offsets[4] = {36, 36, 2, 34};
  const std::uint8_t attributes[4] = {1, 2, 0, 16};
  for (int i = 0; i < 4; ++i) {
    mean.group[0].type[i] = 1;
    mean.group[0].offset[i] = offsets[i];
    mean.group[0].period[i] = attributes[i];
  }
  mean.group[1].type[0] = 1;
  mean.group[1].offset[0] = 44;
  mean.group[1].period[0] = 4;
  device().set(2600, &mean, sizeof mean);
  kv::KivMeanGroupImage g{};
  const float last[4] = {12500.0f, 800.0f, 230.4f, 37600.0f};
  for (int i = 0; i < 4; ++i) {
    g.last[i] = last[i];
    g.trend[i] = last[i] * 1.02f;
    g.max[i] = last[i] * 1.2f;
    g.min[i] = last[i] * 0.7f;
    g.maxTime[i] = 1765000000u + 3600u * static_cast<unsigned>(i);
    g.minTime[i] = 1765040000u + 3600u * static_cast<unsigned>(i);
  }
  device().set(1030, &g, sizeof g);
  device().set(1180, &g, sizeof g);
  kv::DeviceConfig &r = addDevice(0x10005, "Einspeisung");
  ASSERT_EQ(deviceGetParsData(0x10005), 0);
  kv::visuDisplayPanel(&r, 6);
  const int panel = kv::visuPanelOf(&r, 6);
  ASSERT_GT(panel, 0);
  shot(panel, "kiv_vmean_built");
  ui.commit(panel, kv::VMEAN_ID_START);
  SetCtrlVal(panel, kv::VMEAN_RESMAX2, 1);
  shot(panel, "kiv_vmean_running");
}

} // namespace
} // namespace kivtest

namespace kivtest {
namespace {

// The harmonics page after a reading, its tabs shot in reverse order; the one-page layout as
// built; the harmonic-maxima page after a reading.
TEST_F(KivVisuScreens, HarmonicsPages) {
  measDevice(device(), 400.0f, healthy());
  const std::uint16_t words[7] = {5, 21, 22, 23, 31, 32, 33};
  device().set(190, words, sizeof words);
  for (int p = 0; p < 6; ++p)
    for (int n = 2; n <= 50; ++n)
      device().reg(200 + 49 * p + n - 2) = static_cast<std::uint16_t>(n % 2 ? 300 / n + 10 * p : 5);
  const float floats[16] = {230.4f, 1.2f, 0.4f, 4.9f, 0.3f, 0.1f, 0.52f, 6.1f,
                            0.17f,  2.0f, 2.1f, 2.2f, 2.3f, 3.1f, 3.2f,  3.3f};
  device().set(990, floats, sizeof floats);
  for (int n = 0; n < 6; ++n) {
    const std::uint32_t stamp = 1765400000u + 3600u * static_cast<unsigned>(n);
    device().set(673 + 52 * n, &stamp, 4);
    device().reg(675 + 52 * n) = static_cast<std::uint16_t>(45 + 10 * n);
    for (int k = 2; k <= 50; ++k)
      device().reg(676 + 52 * n + k - 2) = static_cast<std::uint16_t>(k % 2 ? 400 / k + 10 * n : 8);
  }
  kv::DeviceConfig &r = addDevice(0x10005, "Einspeisung");
  ASSERT_EQ(deviceGetParsData(0x10005), 0);
  kv::visuDisplayPanel(&r, 3);
  const int frame = kv::visuPanelOf(&r, 3);
  ASSERT_GT(frame, 0);
  ui.commit(frame, kv::VHARM_ID_START);
  const int u = r.notebook.slot[kv::VHARM_TAB2];
  SetGraphCursor(u, kv::VHARMU_GRAPHU, 1, 5.0, 10.0);
  ui.click(u, kv::VHARMU_GRAPHU);
  for (int tab = 2; tab >= 0; --tab) {
    SetActiveTabPage(frame, kv::VHARM_TAB, tab);
    shot(frame, (std::string("kiv_vharm_tab") + std::to_string(tab)).c_str());
  }
  const int old = kv::BuildVHARMKIV(0);
  ASSERT_GT(old, 0);
  DisplayPanel(old);
  shot(old, "kiv_vharmkiv_built");
  DiscardPanel(old);
  kv::visuDisplayPanel(&r, 4);
  const int max = kv::visuPanelOf(&r, 4);
  ASSERT_GT(max, 0);
  ui.commit(max, kv::VHARMMAX_ID_START);
  SetGraphCursor(max, kv::VHARMMAX_GRAPHI, 1, 3.0, 10.0);
  ui.click(max, kv::VHARMMAX_GRAPHI);
  shot(max, "kiv_vharmmax_running");
}

} // namespace
} // namespace kivtest

namespace kivtest {
namespace {

TEST_F(KivVisuScreens, LogicPage) {
  device().fullProfile(5);
  kv::KivLogicBlock logic;
  std::strcpy(logic.onText[0], "Pumpe an");
  std::strcpy(logic.offText[0], "Pumpe aus");
  std::memcpy(logic.onText[31], "ABCDEFGHIJKLMNOPQRST", 20);
  logic.state[0] = 0x5;
  logic.state[2] = 0x4;
  logic.state[31] = 0x5;
  device().set(3100, &logic, sizeof logic);
  const std::uint32_t words[3] = {0x80010005u, 0x80000001u, 0x1u};
  device().set(3919, words, sizeof words);
  kv::DeviceConfig &r = addDevice(0x10005, "Einspeisung");
  kv::visuDisplayPanel(&r, 9);
  const int panel = kv::visuPanelOf(&r, 9);
  ASSERT_GT(panel, 0);
  shot(panel, "kiv_vlogic_built");
  ui.commit(panel, kv::VLOGIC_ID_START);
  for (std::uint32_t state : {0x80000004u, 0x80010005u, 0x00010005u}) {
    device().set(3919, &state, 4);
    kv::cmVLOGIC(panel, kv::VLOGIC_ID_TIMER, EVENT_TIMER_TICK, nullptr, 0, 0);
  }
  SetCtrlVal(panel, kv::VLOGIC_BUS3, 1);
  SetCtrlVal(panel, kv::VLOGIC_CFG1, 1);
  shot(panel, "kiv_vlogic_running");
}

} // namespace
} // namespace kivtest

namespace kivtest {
namespace {

// The device's discrete inputs and coils, which the fake device's holding registers do not hold.
std::uint16_t gInputs = 0, gCoils = 0;

TEST_F(KivVisuScreens, DigitalPage) {
  device().fullProfile(5);
  kv::DeviceConfig &r = addDevice(0x10005, "Einspeisung");
  auto &t = qxm::framework::DeviceImportsTable;
  static decltype(t.GetData) registers;
  registers = t.GetData;
  t.GetData = [](int id, int addr, int com, int a, int n, char *b) -> int {
    if (com == QXM_COM_DISCRETE_INPUTS || com == QXM_COM_COILS) {
      std::memcpy(b, com == QXM_COM_COILS ? &gCoils : &gInputs, 2);
      return 0;
    }
    return registers(id, addr, com, a, n, b);
  };
  kv::visuDisplayPanel(&r, 8);
  const int panel = kv::visuPanelOf(&r, 8);
  ASSERT_GT(panel, 0);
  shot(panel, "kiv_vdigital_built");
  // Output 12 (slot 4, channel 2) forced: mode 8 and its bit in the simulation word.
  device().reg(1600) = 8;
  device().reg(1601) = 0x1000;
  ui.commit(panel, kv::VDIGITAL_ID_START);
  // Inputs of slot 3 and outputs of slot 4 and the relays changing over the readings.
  const std::uint16_t inputs[] = {0x0040, 0x00C0, 0x0140, 0x0100}, coils[] = {0x1001, 0x1003, 0x3002, 0x2802};
  for (int k = 0; k < 4; ++k) {
    gInputs = inputs[k];
    gCoils = coils[k];
    ui.advance(2.0); // the page's timer reads
  }
  shot(panel, "kiv_vdigital_running");
  t.GetData = registers;
}

TEST_F(KivVisuScreens, AnalogPage) {
  device().fullProfile(5);
  device().reg(1362) = 8192;
  kv::DeviceConfig &r = addDevice(0x10005, "Einspeisung");
  kv::visuDisplayPanel(&r, 7);
  const int panel = kv::visuPanelOf(&r, 7);
  ASSERT_GT(panel, 0);
  shot(panel, "kiv_vanalog_built");
  ui.commit(panel, kv::VANALOG_ID_START);
  for (int k = 0; k < 4; ++k) {
    ui.advance(2.0);
    device().reg(1362) = static_cast<std::uint16_t>(8192 + 1024 * k);
    kv::cmVANALOG(panel, kv::VANALOG_ID_TIMER, EVENT_TIMER_TICK, nullptr, 0, 0);
  }
  shot(panel, "kiv_vanalog_running");
}

} // namespace
} // namespace kivtest
