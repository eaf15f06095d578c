// The free-values page as the Qt view shows it (offscreen, with the German words of the
// language file): before START with the configured quantities, then after readings; written to
// screenshots/ for a look, every caption checked to fit.
#include "float_device.h"
#include "meas_device.h"

#include <qxm/kiv/core/record.h>
#include <qxm/kiv/panels/vfloat.h>
#include <qxm/kiv/panels/vmeas.h>
#include <qxm/kiv/panels/vmean.h>
#include <qxm/kiv/panels/vmeters.h>
#include <qxm/kiv/panels/vminmax.h>
#include <qxm/kiv/visu/vmean.h>
#include <qxm/kiv/visu/vminmax.h>
#include <qxm/kiv/visu/frame.h>
#include <qxm/kiv/visu/vfloat.h>
#include <qxm/kiv/visu/visu.h>
#include <qxm/ui/events.h>

#include "qxm/screens.h"

namespace kivtest {
namespace {

void shot(int panel, const char *name) { qxm::test::screenshotChecked(panel, QXM_SCREENSHOT_DIR, name); }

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
  shot(panel, "kiv_vminmax_built");
  ui.commit(panel, kv::VMINMAX_ID_START);
  SetCtrlVal(panel, kv::VMINMAX_ID_FRES, 1);
  shot(panel, "kiv_vminmax_running");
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
