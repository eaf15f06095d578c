// The free-values page as the Qt view shows it (offscreen, with the German words of the
// language file): before START with the configured quantities, then after readings; written to
// screenshots/ for a look, every caption checked to fit.
#include "float_device.h"
#include "meas_device.h"

#include <qxm/kiv/core/record.h>
#include <qxm/kiv/panels/vfloat.h>
#include <qxm/kiv/panels/vmeas.h>
#include <qxm/kiv/panels/vminmax.h>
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

#include <cstring>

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

} // namespace
} // namespace kivtest

namespace kivtest {
namespace {

TEST_F(KivVisuScreens, LogicPage) {
  device().fullProfile(5);
  kv::KivLogicBlock logic;
  std::strcpy(logic.text[0], "Pumpe an");
  std::strcpy(logic.text[1], "Pumpe aus");
  std::memcpy(logic.text[62], "ABCDEFGHIJKLMNOPQRST", 20);
  logic.flags[0] = 0x5;
  logic.flags[2] = 0x4;
  logic.flags[31] = 0x5;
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

TEST_F(KivVisuScreens, DigitalPage) {
  device().fullProfile(5);
  kv::DeviceConfig &r = addDevice(0x10005, "Einspeisung");
  kv::visuDisplayPanel(&r, 8);
  const int panel = kv::visuPanelOf(&r, 8);
  ASSERT_GT(panel, 0);
  shot(panel, "kiv_vdigital_built");
  ui.commit(panel, kv::VDIGITAL_ID_START);
  shot(panel, "kiv_vdigital_running");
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
