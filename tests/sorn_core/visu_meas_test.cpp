// The Sorn measured-values page in-process: the panel, the recording, the display by network
// form, the phasor diagram's Sorn derivation and the wiring check with its window's owner.
#include "fixture.h"

#include <qxm/builder/engine.h>
#include <qxm/core/lang.h>
#include <qxm/core/version_word.h>
#include <qxm/framework/exports.h>
#include <qxm/framework/phasor.h>
#include <qxm/sorn/panels/cconf.h>
#include <qxm/sorn/panels/vmeas.h>
#include <qxm/sorn/visu/simumode.h>
#include <qxm/sorn/visu/visu.h>
#include <qxm/sorn/visu/vmeas.h>
#include <qxm/ui/kinddata.h>
#include <qxm/ui/model.h>
#include <qxm/wiring/window/window.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace sorntest {
namespace {

constexpr int kA = (1 << 16) | 3;
constexpr int kB = (1 << 16) | 4;
constexpr int kMeasPage = 0x101;
namespace fw = qxm::framework;

using Meas = Core;

int val(int panel, int control) {
  int v = -1;
  GetCtrlVal(panel, control, &v);
  return v;
}
int attr(int panel, int control, int attribute) {
  int v = -1;
  GetCtrlAttribute(panel, control, attribute, &v);
  return v;
}
std::string label(int panel, int control) {
  char t[64] = "";
  GetCtrlAttribute(panel, control, ATTR_LABEL_TEXT, t);
  return t;
}
std::string text(int panel, int control) {
  char t[128] = "";
  GetCtrlVal(panel, control, t);
  return t;
}
double num(int panel, int control) {
  double v = 0;
  GetCtrlVal(panel, control, &v);
  return v;
}

// The device's measurement block: network form, 400 V / 5 A ranges (primary = secondary).
void measBlock(sn::DeviceConfig &r, int form, float u = 400, float i = 5) {
  sn::SornMeasPars m = r.p.meas;
  m.netzform = static_cast<std::uint8_t>(form);
  m.uPrim = m.uSec = u;
  m.uSecMax = u;
  m.iPrim = m.iSec = m.iSecMax = i;
  m.measFlags = 0;
  r.p.meas = m;
  device().set(4000, &m, sizeof m);
}

// A balanced 4LU device image: 230/400 V, 5 A, cos phi 1, 50 Hz, voltage angles 1.5 (120 degrees).
void balanced(float i = 5) {
  float v[sn::kMeasValues] = {};
  v[1] = v[2] = v[3] = 230;
  v[4] = v[5] = v[6] = 400;
  v[0] = 230;
  v[8] = v[9] = v[10] = v[11] = i;
  v[13] = 3 * 230 * i;
  v[14] = v[15] = v[16] = 230 * i;
  v[21] = v[13];
  v[22] = v[23] = v[24] = 230 * i;
  v[25] = 50;
  v[26] = v[27] = v[28] = v[29] = 1;
  v[38] = 230;
  v[49] = v[50] = v[51] = 1.5f;
  device().set(100, v, sizeof v);
}

sn::SornMeasSample newest(sn::DeviceConfig &r) {
  sn::SornMeasSample s{};
  const qxm::drivercore::History *h = sn::visuHistory(r, 1);
  if (h && h->count() > 0)
    std::memcpy(&s, h->record(h->count() - 1), sizeof s);
  return s;
}

// A sample of the form put straight into the history.
void put(sn::DeviceConfig &r, const sn::SornMeasSample &s) {
  qxm::drivercore::History *h = sn::visuHistory(r, 1);
  ASSERT_NE(h, nullptr);
  if (h->capacity() == 0) {
    ASSERT_TRUE(h->start());
  }
  std::memcpy(h->append(), &s, sizeof s);
}

sn::SornMeasSample sample(int form, float u = 400, float i = 5) {
  sn::SornMeasSample s{};
  s.netzform = static_cast<std::uint8_t>(form);
  s.uNominal = u;
  s.iNominal = i;
  for (float &v : s.values)
    v = 1;
  s.values[sn::kMiF] = 50;
  return s;
}

int openPage(sn::DeviceConfig &r, int addr) {
  deviceSetDevice(addr);
  deviceDispParPanel(kMeasPage);
  return r.panel(sn::SLOT_VMEAS);
}

TEST_F(Meas, PanelIdsStateAndFit) {
  EXPECT_EQ(qxm::builder::validate(sn::vmeasPanel(), sn::panelCallbacks()), std::vector<std::string>{});
  const int panel = sn::BuildVMEAS(0);
  ASSERT_GT(panel, 0);
  const struct {
    int global, id;
  } ids[] = {{sn::VMEAS_NEUTRAL, 2}, {sn::VMEAS_LED, 24},     {sn::VMEAS_STOP, 28},    {sn::VMEAS_ANSCHL, 30},
             {sn::VMEAS_RESET, 31},  {sn::VMEAS_CONNERR, 32}, {sn::VMEAS_START, 33},   {sn::VMEAS_CLOSE, 35},
             {sn::VMEAS_SLIDE, 122}, {sn::VMEAS_TIMER, 128},  {sn::VMEAS_STRNETZ, 129}};
  for (const auto &c : ids)
    EXPECT_EQ(c.global, c.id);
  EXPECT_EQ(attr(panel, sn::VMEAS_TIMER, ATTR_ENABLED), 0);
  EXPECT_EQ(attr(panel, sn::VMEAS_STOP, ATTR_DIMMED), 1);
  EXPECT_EQ(attr(panel, sn::VMEAS_START, ATTR_DIMMED), 0);
  EXPECT_EQ(attr(panel, sn::VMEAS_CONNERR, ATTR_VISIBLE), 0);
  EXPECT_EQ(attr(panel, sn::VMEAS_CONNERR, ATTR_DIMMED), 1);
  for (int c : {sn::VMEAS_SKLEMM, sn::VMEAS_SOK, sn::VMEAS_KLED, sn::VMEAS_ST1, sn::VMEAS_ST4, sn::VMEAS_UNBU})
    EXPECT_EQ(attr(panel, c, ATTR_VISIBLE), 0) << c;
  for (int c : {sn::VMEAS_RAHMEN1_3, sn::VMEAS_ANSCHL})
    EXPECT_EQ(attr(panel, c, ATTR_VISIBLE), 1) << c;
  EXPECT_EQ(val(panel, sn::VMEAS_LED), 1);
  EXPECT_EQ(text(panel, sn::VMEAS_F), "Hz");
  EXPECT_EQ(attr(panel, sn::VMEAS_SLIDE, ATTR_MAX_VALUE), 10);
  EXPECT_EQ(attr(panel, sn::VMEAS_CONNERR, ATTR_ZPLANE_POSITION), 0);
  EXPECT_EQ(attr(panel, sn::VMEAS_RAHMEN1_2, ATTR_ZPLANE_POSITION), 127);
  DiscardPanel(panel);

  const struct {
    int w, h, width, height;
  } fits[] = {{1280, 1024, 585, 504}, {1920, 1080, 878, 532}, {1024, 768, 468, 378}, {1680, 1020, 769, 503}};
  for (const auto &f : fits) {
    ui.setResolutionAdjustment(100);
    ui.setMonitor(1, 0, 0, f.w, f.h);
    const int p = sn::BuildVMEAS(0);
    ASSERT_GT(p, 0);
    int w = 0, h = 0;
    GetPanelAttribute(p, ATTR_WIDTH, &w);
    GetPanelAttribute(p, ATTR_HEIGHT, &h);
    EXPECT_EQ(w, f.width) << f.w;
    EXPECT_EQ(h, f.height) << f.w;
    DiscardPanel(p);
  }
}

// Start: versions, device information, measurement block, then one reading of 104 registers
// at 99 with the configuration snapshot and the angles in degrees; ticks add one each.
TEST_F(Meas, StartTicksSnapshotAndReset) {
  sn::DeviceConfig &r = addDevice(kA);
  measBlock(r, 4);
  sn::SornMeasPars m = r.p.meas;
  m.uPrim = 20000, m.uSec = 100, m.uSecMax = 120;
  m.iPrim = 500, m.iSec = 5, m.iSecMax = 6;
  device().set(4000, &m, sizeof m);
  balanced();
  const float angles[3] = {1.5f, 0.5f, -0.5f};
  device().set(100 + 2 * 49, angles, sizeof angles);
  const int panel = openPage(r, kA);
  ASSERT_GT(panel, 0);
  device().takeLog();
  ASSERT_EQ(ui.commit(panel, sn::VMEAS_ID_START), 0);
  const auto log = device().takeLog();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), "R 100 104");
  const sn::SornMeasSample s = newest(r);
  EXPECT_EQ(s.uNominal, 24000.0f);
  EXPECT_EQ(s.iNominal, 600.0f);
  EXPECT_EQ(s.netzform, 4);
  EXPECT_NEAR(s.values[49], 120, 1e-3);
  EXPECT_NEAR(s.values[50], 60, 1e-3);
  EXPECT_NEAR(s.values[51], 60, 1e-3);
  EXPECT_EQ(sn::visuGetNumSamples(r, 1), 1);

  // 25 more ticks: the 26th sample grows the history to 50.
  for (int n = 0; n < 25; ++n)
    ui.advance(3.0);
  EXPECT_EQ(sn::visuGetNumSamples(r, 1), 26);
  EXPECT_EQ(sn::visuHistory(r, 1)->capacity(), 50);
  // A busy bus: no sample, no stop.
  device().faultRegister = 100;
  device().faultCode = QXM_ERR_BUS_BLOCKED;
  ui.advance(3.0);
  EXPECT_EQ(sn::visuGetNumSamples(r, 1), 26);
  EXPECT_EQ(attr(panel, sn::VMEAS_TIMER, ATTR_ENABLED), 1);
  device().faultRegister = -1;

  device().takeLog();
  ui.commit(panel, sn::VMEAS_ID_RESET);
  EXPECT_EQ(device().takeLog(), std::vector<std::string>{"W coils 513 4 0F"});
  EXPECT_EQ(sn::visuGetNumSamples(r, 1), 26);

  // A start whose measurement read fails keeps the history and stays stopped.
  ui.commit(panel, sn::VMEAS_ID_STOP);
  device().faultRegister = 4000;
  device().faultCode = QXM_ERR_MB_DEVICE_FAILURE;
  ui.commit(panel, sn::VMEAS_ID_START);
  EXPECT_EQ(sn::visuGetNumSamples(r, 1), 26);
  EXPECT_EQ(attr(panel, sn::VMEAS_TIMER, ATTR_ENABLED), 0);
}

// A secondary value of 0 (a damaged file) gives nominal values of 0, shown with prefix 0.
TEST_F(Meas, AZeroSecondaryGivesNominalZero) {
  sn::DeviceConfig &r = addDevice(kA);
  r.p.meas.uSec = 0;
  r.p.meas.iSec = 0;
  sn::SornMeasSample s{};
  sn::vmeasGetConfigData(r, s);
  EXPECT_EQ(s.uNominal, 0.0f);
  EXPECT_EQ(s.iNominal, 0.0f);
}

TEST_F(Meas, VisibilityAndLabelsByNetworkForm) {
  sn::DeviceConfig &r = addDevice(kA);
  const int panel = openPage(r, kA);
  ASSERT_GT(panel, 0);
  const auto vis = [&](int c) { return attr(panel, c, ATTR_VISIBLE); };
  struct Case {
    int form;
    int u1n, u2n, u12, u23, i1, i2, n, line1n, v22;
    const char *u1nLabel, *u23Label, *i1Label;
  };
  const Case cases[] = {
      {4, 1, 1, 1, 1, 1, 1, 1, 1, 1, "U1N", "U23", "I1"}, {2, 1, 0, 0, 0, 1, 0, 1, 1, 0, "U", "U23", "I"},
      {33, 0, 0, 0, 1, 1, 0, 0, 0, 1, "U1N", "U", "I"},   {5, 1, 1, 1, 0, 1, 1, 1, 1, 0, "U1N", "U23", "I1"},
      {0, 1, 0, 0, 0, 1, 0, 1, 1, 0, "U", "U23", "I"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.form);
    measBlock(r, c.form);
    put(r, sample(c.form));
    sn::vmeasVisuToPanel(&r, -1);
    EXPECT_EQ(vis(sn::VMEAS_U1N), c.u1n);
    EXPECT_EQ(vis(sn::VMEAS_U2N), c.u2n);
    EXPECT_EQ(vis(sn::VMEAS_U12), c.u12);
    EXPECT_EQ(vis(sn::VMEAS_U23), c.u23);
    EXPECT_EQ(vis(sn::VMEAS_I1), c.i1);
    EXPECT_EQ(vis(sn::VMEAS_BS1), c.i1);
    EXPECT_EQ(vis(sn::VMEAS_I2), c.i2);
    EXPECT_EQ(vis(sn::VMEAS_N), c.n);
    EXPECT_EQ(vis(sn::VMEAS_LINE1N), c.line1n);
    EXPECT_EQ(vis(sn::VMEAS_V22), c.v22);
    EXPECT_EQ(label(panel, sn::VMEAS_U1N), c.u1nLabel);
    EXPECT_EQ(label(panel, sn::VMEAS_U23), c.u23Label);
    EXPECT_EQ(label(panel, sn::VMEAS_I1), c.i1Label);
    // The same sample shown again changes no label (none is set to one text and then another).
    std::uint64_t before[3] = {}, after[3] = {};
    const int labelled[3] = {sn::VMEAS_U1N, sn::VMEAS_U23, sn::VMEAS_I1};
    for (int k = 0; k < 3; ++k)
      GetCtrlRevision(panel, labelled[k], &before[k]);
    sn::vmeasVisuToPanel(&r, -1);
    for (int k = 0; k < 3; ++k) {
      GetCtrlRevision(panel, labelled[k], &after[k]);
      EXPECT_EQ(after[k], before[k]) << k;
    }
  }
  // A 3LG sample shown after the device became 4LU: fields by the sample, neutral by the device.
  measBlock(r, 4);
  put(r, sample(1));
  sn::vmeasVisuToPanel(&r, -1);
  EXPECT_EQ(vis(sn::VMEAS_U1N), 0);
  EXPECT_EQ(vis(sn::VMEAS_U12), 1);
  EXPECT_EQ(vis(sn::VMEAS_N), 1);
  EXPECT_EQ(vis(sn::VMEAS_L1_2), 1);
}

// The mean voltage and the mean current come with input-unit firmware 1.18.1543 on the
// single-voltage forms (3LG shows the mean voltage with older firmware too); the network-form
// text takes the character set of the program's language.
TEST_F(Meas, MeanFieldsByFirmwareAndTheNetworkFormTextsCharacterSet) {
  sn::DeviceConfig &r = addDevice(kA);
  const int panel = openPage(r, kA);
  ASSERT_GT(panel, 0);
  const struct {
    int form, build, umean, ims;
  } cases[] = {{0, 1542, 0, 0},  {0, 1543, 1, 1},  {2, 1542, 0, 0},  {2, 1543, 1, 1}, {17, 1542, 0, 0},
               {33, 1543, 1, 1}, {49, 1542, 0, 0}, {49, 1543, 1, 1}, {1, 1542, 1, 0}, {1, 1543, 1, 1}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.form * 10000 + c.build);
    r.p.hw.versionMu = qxm::core::versionMake(1, 18, c.build);
    measBlock(r, c.form);
    put(r, sample(c.form));
    sn::vmeasVisuToPanel(&r, -1);
    EXPECT_EQ(attr(panel, sn::VMEAS_UMEAN, ATTR_VISIBLE), c.umean);
    EXPECT_EQ(attr(panel, sn::VMEAS_UUMEAN, ATTR_VISIBLE), c.umean);
    EXPECT_EQ(attr(panel, sn::VMEAS_IMS, ATTR_VISIBLE), c.ims);
  }
  const int before = qxm::framework::LanguageID;
  qxm::framework::LanguageID = qxm::core::kLangRussian;
  sn::vmeasVisuToPanel(&r, -1);
  qxm::framework::LanguageID = before;
  EXPECT_EQ(attr(panel, sn::VMEAS_STRNETZ, ATTR_TEXT_CHARSET), qxm::core::characterSetId(qxm::core::kLangRussian));
}

TEST_F(Meas, PrefixesDecimalsFrequencyAndSlide) {
  sn::DeviceConfig &r = addDevice(kA);
  measBlock(r, 4);
  const int panel = openPage(r, kA);
  ASSERT_GT(panel, 0);
  sn::SornMeasSample s = sample(4, 400, 5);
  s.values[sn::kMiP] = 1500;
  s.values[2] = 230;
  put(r, s);
  sn::vmeasVisuToPanel(&r, -1);
  EXPECT_EQ(text(panel, sn::VMEAS_UU2N), "V");
  EXPECT_EQ(attr(panel, sn::VMEAS_U2N, ATTR_PRECISION), 2);
  EXPECT_EQ(attr(panel, sn::VMEAS_I2, ATTR_PRECISION), 4);
  EXPECT_EQ(text(panel, sn::VMEAS_UP), "kW");
  EXPECT_EQ(text(panel, sn::VMEAS_UQ), "kVar");
  EXPECT_DOUBLE_EQ(num(panel, sn::VMEAS_P), 1.5);
  EXPECT_EQ(attr(panel, sn::VMEAS_P, ATTR_PRECISION), 4);
  const struct {
    float range;
    const char *unit;
    double shown;
  } volts[] = {{1000, "kV", 0.23}, {999, "V", 230}};
  for (const auto &v : volts) {
    put(r, sample(4, v.range, 5));
    sn::SornMeasSample t = sample(4, v.range, 5);
    t.values[2] = 230;
    std::memcpy(sn::visuHistory(r, 1)->last(), &t, sizeof t);
    sn::vmeasVisuToPanel(&r, -1);
    EXPECT_EQ(text(panel, sn::VMEAS_UU2N), v.unit);
    EXPECT_NEAR(num(panel, sn::VMEAS_U2N), v.shown, 1e-4);
  }
  char f[32];
  const struct {
    float hz;
    const char *shown;
  } freqs[] = {{44.9f, "<  45.0"}, {65.2f, ">  65.0"}, {50, " 50.000"}, {45, " 45.000"}};
  for (const auto &q : freqs) {
    sn::vmeasFrequencyText(q.hz, 0, f, sizeof f);
    EXPECT_STREQ(f, q.shown);
  }
  // Three samples: 1 shows the second, 5 and -1 the newest.
  const int n = sn::visuGetNumSamples(r, 1);
  sn::vmeasVisuToPanel(&r, 1);
  EXPECT_EQ(val(panel, sn::VMEAS_SLIDE), 1);
  sn::vmeasVisuToPanel(&r, 5 + n);
  EXPECT_EQ(val(panel, sn::VMEAS_SLIDE), n - 1);
}

std::vector<int> &helpShown() {
  static std::vector<int> shown;
  return shown;
}

TEST_F(Meas, HelpTopics) {
  qxm::framework::DeviceImportsTable.DisplayContextHelp = [](int id) {
    helpShown().push_back(id);
    return 0;
  };
  helpShown().clear();
  sn::DeviceConfig &r = addDevice(kA);
  const int panel = openPage(r, kA);
  ASSERT_GT(panel, 0);
  for (int c : {sn::VMEAS_ID_BS2, sn::VMEAS_ID_RESET, sn::VMEAS_ID_START, sn::VMEAS_ID_U12, sn::VMEAS_ID_IMS})
    ui.rightClick(panel, c);
  ui.advance(0.1);
  EXPECT_EQ(helpShown(), (std::vector<int>{2206, 2207, 2195, 2234}));
  qxm::framework::DeviceImportsTable.DisplayContextHelp = nullptr;
}

// ---- the phasor diagram ----
TEST(SornPhasor, VoltageAngleValuesAndSigns) {
  const struct {
    float x, degrees;
  } values[] = {{0, 0}, {1, 90}, {-1, 90}, {1.5f, 120}, {-1.5f, 120}, {0.5f, 60}, {2, 180}, {-2, 180}};
  for (const auto &v : values)
    EXPECT_NEAR(sn::phaseGetSornsValue(v.x), v.degrees, 1e-3) << v.x;
  const struct { float phi, sign; } signs[] = {{190, -1}, {-190, 1}, {180, 1}, {-180, -1}, {540, 1}};
  for (const auto &s : signs)
    EXPECT_EQ(sn::phaseGetSignFromPhi(s.phi), s.sign) << s.phi;
}

TEST(SornPhasor, DerivationByNetworkForm) {
  fw::PhaseState st;
  // 4LG 230 V / 5 A / PF 1: a symmetric star, currents along their voltages.
  sn::SornMeasSample s{};
  s.netzform = 2;
  s.uNominal = 400;
  s.iNominal = 5;
  s.values[sn::kMiU] = 230;
  s.values[sn::kMiI] = 5;
  s.values[sn::kMiPF] = 1;
  sn::phaseCopyMeasData(s, st);
  EXPECT_EQ(st.mask, 0xFFFu);
  EXPECT_NEAR(st.ull[0], 398.4, 0.1);
  EXPECT_EQ(st.star.x, 0);
  EXPECT_NEAR(st.u[1].y, -230 * std::sin(120 * 3.14159265 / 180), 0.01);
  EXPECT_NEAR(st.ip[1].x / 5, st.u[1].x / 230, 1e-4);

  // 4LU PF1 0.5: Q1 >= 0 turns the current negative, Q1 < 0 positive.
  for (const auto &[q, angle] : {std::pair{10.0f, -60.0f}, {0.0f, -60.0f}, {-10.0f, 60.0f}}) {
    sn::SornMeasSample t{};
    t.netzform = 4;
    t.values[sn::kMiPF + 1] = 0.5f;
    t.values[sn::kMiQ + 1] = q;
    sn::phaseCopyMeasData(t, st);
    EXPECT_NEAR(st.iAngle[0], angle, 1e-3) << q;
  }

  // 3LG12 U = 400 V, angles 120: U12 = U23 = U31 = 400, phases 230.94 V, mask 0x1F8 (the
  // framework's table leaves this form's mask as it was).
  sn::SornMeasSample g{};
  g.netzform = 17;
  g.values[sn::kMiU] = 400;
  for (int k = 0; k < 3; ++k)
    g.values[sn::kMiUF12 + k] = 120;
  sn::phaseCopyMeasData(g, st);
  EXPECT_EQ(st.mask, 0x1F8u);
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(st.ull[k], 400, 0.05);
    EXPECT_NEAR(st.uln[k], 230.94, 0.01);
  }

  // 3LU takes the system power factor and Q/3 for every current (the framework's own table
  // keeps the phase factors for this form).
  sn::SornMeasSample lu = g;
  lu.netzform = 19;
  lu.values[4] = lu.values[5] = lu.values[6] = 400;
  lu.values[sn::kMiPF] = 0.5f;
  lu.values[sn::kMiPF + 1] = 1;
  lu.values[sn::kMiQ] = 30;
  sn::phaseCopyMeasData(lu, st);
  for (int k = 0; k < 3; ++k)
    EXPECT_NEAR(st.iAngle[k], -60, 1e-3);

  // 3LU with U23 = 0: no triangle, every voltage tip on the star point.
  sn::SornMeasSample z = g;
  z.netzform = 19;
  z.values[4] = z.values[6] = 400;
  z.values[5] = 0;
  sn::phaseCopyMeasData(z, st);
  for (int k = 0; k < 3; ++k)
    EXPECT_EQ(st.uln[k], 0);

  // A code outside the table keeps a cleared state's mask; the page clears before each use.
  st.mask = 0x123;
  sn::SornMeasSample seven{};
  seven.netzform = 7;
  sn::phaseCopyMeasData(seven, st);
  EXPECT_EQ(st.mask, 0u);
  st.mask = 0x123;
  const float q[3] = {0, 0, 0};
  st.connectionType = 7;
  sn::phaseCopySystemData(st, 0, 0, 0, 1, q);
  EXPECT_EQ(st.mask, 0x123u);
}

// Power factors beyond 1, voltage-angle values beyond 2 and values that are not numbers pass
// through to the drawing: every pixel stays on the canvas's integer range, nothing crashes.
TEST(SornPhasor, NonFiniteInputsDrawFinitePixels) {
  sn::SornMeasSample s{};
  s.netzform = 4;
  s.uNominal = 400;
  s.iNominal = 5;
  for (int k = 0; k < 3; ++k) {
    s.values[1 + k] = 230;
    s.values[sn::kMiPF + 1 + k] = 1.7f;
    s.values[sn::kMiUF12 + k] = sn::phaseGetSornsValue(3.0f);
    s.values[sn::kMiI1 + k] = std::numeric_limits<float>::quiet_NaN();
  }
  fw::PhaseState st;
  sn::phaseCopyMeasData(s, st);
  const fw::PhasorDrawing d = fw::phaseComputeDrawing(185, 185, st);
  EXPECT_EQ(st.centre, (fw::PointI{92, 92}));
  EXPECT_FALSE(d.empty());
}

// What a drawing of the 185 x 185 canvas holds: its arrows (colour, from, to) and labels.
struct Drawing {
  struct Arrow {
    int colour;
    fw::PointI from, to;
  };
  std::vector<Arrow> arrows;
  std::vector<std::pair<std::string, fw::PointI>> labels;
  int count(int colour) const {
    return static_cast<int>(
        std::count_if(arrows.begin(), arrows.end(), [&](const Arrow &a) { return a.colour == colour; }));
  }
  std::vector<std::string> texts() const {
    std::vector<std::string> t;
    for (const auto &l : labels)
      t.push_back(l.first);
    return t;
  }
};
Drawing draw(const sn::SornMeasSample &s, fw::PhaseState &st) {
  sn::phaseCopyMeasData(s, st);
  Drawing d;
  int colour = -1;
  for (const fw::CanvasOp &op : fw::phaseComputeDrawing(185, 185, st)) {
    if (op.kind == fw::CanvasOp::Kind::PenColor)
      colour = op.value;
    else if (op.kind == fw::CanvasOp::Kind::Line)
      d.arrows.push_back({colour, op.points[0], op.points[1]});
    else if (op.kind == fw::CanvasOp::Kind::Text)
      d.labels.emplace_back(op.text, op.points[0]);
  }
  return d;
}
sn::SornMeasSample sampleOf(int netzform) {
  sn::SornMeasSample s{};
  s.netzform = static_cast<std::uint8_t>(netzform);
  s.uNominal = 400;
  s.iNominal = 5;
  float *v = s.values;
  v[sn::kMiU] = netzform == 0 ? 230 : 400;
  v[sn::kMiI] = 5;
  v[sn::kMiPF] = 1;
  for (int k = 0; k < 3; ++k) {
    v[sn::kMiU1N + k] = 230;
    v[sn::kMiU12 + k] = 400;
    v[sn::kMiI1 + k] = 5;
    v[sn::kMiPF + 1 + k] = 1;
    v[sn::kMiUF12 + k] = 120;
  }
  return s;
}
constexpr int kBlue = 0x0000FF, kGreen = 0x008000, kRed = 0xFF0000, kStar = 0x00FF00;

// The drawing of a Sorn sample by network form, as the page's canvas gets it.
TEST(SornPhasor, DrawingByNetworkForm) {
  fw::PhaseState st;
  using Texts = std::vector<std::string>;
  // 1L: one voltage and one current from the centre, no star-point arrow.
  Drawing one = draw(sampleOf(0), st);
  EXPECT_EQ(one.texts(), (Texts{"U1N", "I1"}));
  EXPECT_EQ(one.count(kBlue), 1);
  EXPECT_EQ(one.count(kRed), 1);
  EXPECT_EQ(one.count(kStar), 0);
  EXPECT_EQ(one.arrows[0].from, (fw::PointI{92, 92}));

  // 3LG: the triangle of the line voltages with its labels, no phase voltages.
  Drawing three = draw(sampleOf(1), st);
  EXPECT_EQ(three.texts(), (Texts{"U12", "U23", "U31", "I1", "I2", "I3"}));
  EXPECT_EQ(three.count(kBlue), 0);
  EXPECT_EQ(three.count(kGreen), 3);
  EXPECT_EQ(three.count(kRed), 3);

  // 4LU with unequal phases: the voltage star starts at the displaced star point, a green arrow
  // joins the centre to it, the currents start at the centre.
  sn::SornMeasSample u = sampleOf(4);
  u.values[sn::kMiU1N + 1] = 150;
  Drawing four = draw(u, st);
  ASSERT_EQ(four.count(kStar), 1);
  EXPECT_NE(st.starPixel, st.centre);
  for (const Drawing::Arrow &a : four.arrows) {
    if (a.colour == kBlue) {
      EXPECT_EQ(a.from, st.starPixel);
    }
    if (a.colour == kRed) {
      EXPECT_EQ(a.from, st.centre);
    }
  }

  // 4LU with I2 = 0: no I2 label, and its zero-length arrow draws nothing.
  sn::SornMeasSample noI2 = sampleOf(4);
  noI2.values[sn::kMiI1 + 1] = 0;
  Drawing missing = draw(noI2, st);
  EXPECT_EQ(missing.count(kRed), 2);
  EXPECT_THAT(missing.texts(), ::testing::Not(::testing::Contains("I2")));

  // The direction setting (flags bit 3) mirrors every y of the drawing on the canvas.
  const Drawing plain = draw(sampleOf(4), st);
  sn::SornMeasSample flipped = sampleOf(4);
  flipped.measFlags = 0x08;
  const Drawing mirrored = draw(flipped, st);
  ASSERT_EQ(plain.arrows.size(), mirrored.arrows.size());
  for (std::size_t k = 0; k < plain.arrows.size(); ++k) {
    EXPECT_EQ(mirrored.arrows[k].to.x, plain.arrows[k].to.x);
    EXPECT_EQ(mirrored.arrows[k].to.y, 185 - plain.arrows[k].to.y);
  }
}

// Labels closer than 25 pixels to the place below an earlier one move there; x never moves.
// (115, 92) lies exactly 25 pixels from (100, 112) and stays.
TEST(SornPhasor, LabelsMoveBelowAnEarlierNeighbour) {
  const struct {
    fw::PointI second, moved;
  } cases[] = {{{105, 104}, {105, 112}}, {{123, 104}, {123, 112}}, {{124, 104}, {124, 104}},
               {{100, 112}, {100, 112}}, {{115, 92}, {115, 92}},   {{115, 93}, {115, 112}}};
  for (const auto &c : cases) {
    fw::PointI p[2] = {{100, 100}, c.second};
    const int shown[2] = {1, 1};
    fw::ReOrderPoints(p, shown, 2);
    EXPECT_EQ(p[0], (fw::PointI{100, 100}));
    EXPECT_EQ(p[1], c.moved) << c.second.x << "," << c.second.y;
  }
}

// The star point's construction of a symmetric 3LG12 system (400 V, 120 degrees) drawn onto
// the diagram in the scale of its last drawing: the triangle, its height, the line of centres
// and the foot point as arrows, then the two locus circles, from (150, 150); plain and mirrored.
TEST(SornPhasor, TheConstructionOfTheStarPointIsDrawnOntoTheDiagram) {
  qxui::test::Driver ui;
  const int panel = NewPanel(0, "Phasor", 0, 0, 300, 300);
  const int canvas = NewCtrl(panel, CTRL_CANVAS, "", 10, 10);
  SetCtrlAttribute(panel, canvas, ATTR_WIDTH, 185);
  SetCtrlAttribute(panel, canvas, ATTR_HEIGHT, 185);
  using K = qxui::CanvasOp::Kind;
  const auto ops = [&] {
    int error = 0;
    return qxui::findControl(panel, canvas, &error)->as<qxui::CanvasData>()->ops;
  };
  for (const int flip : {0, 1}) {
    fw::PhaseState st;
    sn::phaseCopyMeasData(sampleOf(17), st);
    ASSERT_EQ(fw::phaseDrawVectors(panel, canvas, st), 0);
    const std::size_t diagram = ops().size();
    sn::phaseDrawAdditionalPoints(panel, canvas, st, flip);
    const auto all = ops();
    ASSERT_EQ(all.size(), diagram + 6 * 2 + 2) << "nothing cleared, six arrows, two circles";
    // The points from U12 = U23 = U31 = 400 V: t = u = 200, h = sqrt(400^2 - 200^2);
    // the centres as the derivation truncated them, (200, -115) and (0, 230).
    const double s = st.uScale, h = std::sqrt(400.0 * 400.0 - 200.0 * 200.0);
    const auto at = [&](double x, double y) {
      const int py = static_cast<int>(150 + y * s);
      return Point{static_cast<int>(150 + x * s), flip ? 185 - py : py};
    };
    const struct {
      Point from, to;
      int colour, width;
    } arrows[] = {{at(400, 0), at(0, 0), 0x808080, 1},      {at(0, 0), at(200, h), 0x808080, 1},
                  {at(200, h), at(400, 0), 0x808080, 1},    {at(200, 0), at(200, h), 0xC0C0C0, 1},
                  {at(200, -115), at(0, 230), 0xC0C0C0, 1}, {at(0, 0), at(st.foot.x, st.foot.y), 0xC0C0C0, 2}};
    for (std::size_t k = 0; k < std::size(arrows); ++k) {
      const qxui::CanvasOp &line = all[diagram + 2 * k];
      ASSERT_EQ(line.kind, K::Line) << k;
      EXPECT_EQ(line.points[0].x, arrows[k].from.x) << k;
      EXPECT_EQ(line.points[0].y, arrows[k].from.y) << k;
      EXPECT_EQ(line.points[1].x, arrows[k].to.x) << k;
      EXPECT_EQ(line.points[1].y, arrows[k].to.y) << k;
      EXPECT_EQ(line.penColor, arrows[k].colour) << k;
      EXPECT_EQ(line.penWidth, arrows[k].width) << k;
      EXPECT_EQ(all[diagram + 2 * k + 1].kind, K::Poly) << k;
    }
    // The circles through L2: radius s x U / (2 sin 120), truncated, framed in light grey.
    const int radius = static_cast<int>(s * 400 / (2 * std::sin(120 * 3.14159265358979 / 180)));
    for (const auto &[k, centre] : {std::pair{0, at(200, -115)}, std::pair{1, at(0, 230)}}) {
      const qxui::CanvasOp &oval = all[diagram + 12 + static_cast<std::size_t>(k)];
      ASSERT_EQ(oval.kind, K::Oval);
      EXPECT_EQ(oval.penColor, 0xC0C0C0);
      EXPECT_EQ(oval.rect.width, 2 * radius);
      EXPECT_EQ(oval.rect.left, centre.x - radius);
      EXPECT_EQ(oval.rect.top, centre.y - radius);
    }
  }
  // Line voltages that form no triangle give no point: nothing is drawn, nothing crashes.
  fw::PhaseState none;
  sn::phaseCopyMeasData(sampleOf(17), none);
  fw::phaseDrawVectors(panel, canvas, none);
  const std::size_t before = ops().size();
  none.ull[0] = 0;
  sn::phaseDrawAdditionalPoints(panel, canvas, none, 0);
  EXPECT_LE(ops().size(), before + 2 * 2 + 2);
  EXPECT_TRUE(ui.failures().empty());
  DiscardPanel(panel);
}

// ---- the wiring check ----
TEST_F(Meas, WiringLampsAndLabels) {
  sn::DeviceConfig &r = addDevice(kA);
  const int panel = openPage(r, kA);
  ASSERT_GT(panel, 0);
  const auto vis = [&](int c) { return attr(panel, c, ATTR_VISIBLE); };
  const auto lit = [&](int c) { return val(panel, c); };
  SetCtrlVal(panel, sn::VMEAS_ANSCHL, 1);
  sn::vmeasConnectionErrorToPanel(panel, 0);
  EXPECT_EQ(vis(sn::VMEAS_SOK), 1);
  EXPECT_EQ(vis(sn::VMEAS_KLED), 1);
  EXPECT_EQ(lit(sn::VMEAS_KLED), 0);
  EXPECT_EQ(attr(panel, sn::VMEAS_I1, ATTR_LABEL_COLOR), 0);
  sn::vmeasConnectionErrorToPanel(panel, 0x200000);
  EXPECT_EQ(vis(sn::VMEAS_SOK), 0);
  EXPECT_EQ(lit(sn::VMEAS_KLED), 1);
  EXPECT_EQ(lit(sn::VMEAS_ST3), 1);
  EXPECT_EQ(lit(sn::VMEAS_ST1), 0);
  EXPECT_EQ(attr(panel, sn::VMEAS_I1, ATTR_LABEL_COLOR), 0xFF0000);
  EXPECT_EQ(attr(panel, sn::VMEAS_I2, ATTR_LABEL_COLOR), 0);
  SetCtrlVal(panel, sn::VMEAS_ANSCHL, 0);
  sn::vmeasConnectionErrorToPanel(panel, 0x200000);
  EXPECT_EQ(vis(sn::VMEAS_KLED), 0);
  EXPECT_EQ(vis(sn::VMEAS_SOK), 0);
  EXPECT_EQ(attr(panel, sn::VMEAS_I1, ATTR_LABEL_COLOR), 0);
}

// The lamps set mask after mask, and with the switch turned, look after every step as the
// lamps of a panel built afresh and set once for the same switch and mask.
TEST_F(Meas, WiringLampsLookAsSetOnceAfterEveryStep) {
  sn::DeviceConfig &r = addDevice(kA);
  const int panel = openPage(r, kA);
  ASSERT_GT(panel, 0);
  const int lamps[] = {sn::VMEAS_SKLEMM, sn::VMEAS_KLED, sn::VMEAS_SOK,   sn::VMEAS_ST1,   sn::VMEAS_ST2,
                       sn::VMEAS_ST3,    sn::VMEAS_ST4,  sn::VMEAS_SOPEN, sn::VMEAS_SVERT, sn::VMEAS_SVERP,
                       sn::VMEAS_SNULL,  sn::VMEAS_UNBU, sn::VMEAS_SPERC, sn::VMEAS_U1N,   sn::VMEAS_U2N,
                       sn::VMEAS_U3N,    sn::VMEAS_U12,  sn::VMEAS_U23,   sn::VMEAS_U31,   sn::VMEAS_I1,
                       sn::VMEAS_I2,     sn::VMEAS_I3,   sn::VMEAS_N};
  const auto lit = [](int c) {
    for (int l : {sn::VMEAS_KLED, sn::VMEAS_ST1, sn::VMEAS_ST2, sn::VMEAS_ST3, sn::VMEAS_ST4})
      if (c == l)
        return true;
    return false;
  };
  const auto look = [&](int p) {
    std::string o;
    for (int c : lamps)
      o += std::to_string(attr(p, c, ATTR_VISIBLE)) + "/" + std::to_string(attr(p, c, ATTR_LABEL_COLOR)) + "/" +
           std::to_string(attr(p, c, ATTR_TEXT_COLOR)) + "/" + (lit(c) ? std::to_string(val(p, c)) : "") + " ";
    return o;
  };
  const struct {
    int on;
    std::uint32_t mask;
  } steps[] = {{1, 0}, {1, 0x200000}, {1, 0x200000}, {1, 0x8A01},   {0, 0x8A01},
               {0, 0}, {1, 0x8A01},   {1, 0x38000},  {1, 0x1C7E00}, {1, 0}};
  for (const auto &step : steps) {
    SCOPED_TRACE(std::to_string(step.on) + " " + std::to_string(step.mask));
    SetCtrlVal(panel, sn::VMEAS_ANSCHL, step.on);
    sn::vmeasConnectionErrorToPanel(panel, step.mask);
    const int fresh = sn::BuildVMEAS(0);
    ASSERT_GT(fresh, 0);
    SetCtrlVal(fresh, sn::VMEAS_ANSCHL, step.on);
    sn::vmeasConnectionErrorToPanel(fresh, step.mask);
    EXPECT_EQ(look(panel), look(fresh));
    DiscardPanel(fresh);
  }
}

// The lamps of samples shown by the page, judged by the Sorn masks: a healthy 4LU network is
// OK, an open U2 lights the missing-value lamp and reddens U2N, a current I1 whose power
// factor and active power turned negative lights the reversal lamp and reddens I1.
TEST_F(Meas, TheLampsOfShownSamples) {
  sn::DeviceConfig &r = addDevice(kA);
  measBlock(r, 4);
  const int panel = openPage(r, kA);
  ASSERT_GT(panel, 0);
  SetCtrlVal(panel, sn::VMEAS_ANSCHL, 1);
  const auto healthy = [] {
    sn::SornMeasSample s{};
    s.netzform = 4;
    s.uNominal = 400;
    s.iNominal = 5;
    float *v = s.values;
    v[sn::kMiU] = 230, v[sn::kMiI] = 5, v[sn::kMiP] = 3 * 1092.5f, v[sn::kMiPF] = 0.95f;
    for (int k = 0; k < 3; ++k) {
      v[sn::kMiU1N + k] = 230;
      v[sn::kMiU12 + k] = 398.4f;
      v[sn::kMiI1 + k] = 5;
      v[sn::kMiP + 1 + k] = 1092.5f;
      v[sn::kMiQ + 1 + k] = 359;
      v[sn::kMiPF + 1 + k] = 0.95f;
      v[sn::kMiUF12 + k] = 120;
    }
    v[sn::kMiF] = 50;
    return s;
  };
  sn::SornMeasSample u2open = healthy();
  u2open.values[sn::kMiU1N + 1] = 0;
  sn::SornMeasSample i1reversed = healthy();
  i1reversed.values[sn::kMiP + 1] = -1092.5f;
  i1reversed.values[sn::kMiPF + 1] = -0.95f;
  const struct {
    const char *name;
    sn::SornMeasSample s;
    int sok, missing, reversed, u2nColour, i1Colour;
  } cases[] = {{"healthy", healthy(), 1, 0, 0, 0, 0},
               {"U2 open", u2open, 0, 1, 0, 0xFF0000, 0},
               {"I1 reversed", i1reversed, 0, 0, 1, 0, 0xFF0000}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    put(r, c.s);
    sn::vmeasVisuToPanel(&r, -1);
    EXPECT_EQ(attr(panel, sn::VMEAS_SOK, ATTR_VISIBLE), c.sok);
    EXPECT_EQ(val(panel, sn::VMEAS_ST1), c.missing);
    EXPECT_EQ(val(panel, sn::VMEAS_ST3), c.reversed);
    EXPECT_EQ(attr(panel, sn::VMEAS_U2N, ATTR_LABEL_COLOR), c.u2nColour);
    EXPECT_EQ(attr(panel, sn::VMEAS_I1, ATTR_LABEL_COLOR), c.i1Colour);
  }
}

TEST(SornWiring, ThresholdCheck) {
  const auto at = [](int form) {
    sn::SornMeasSample s{};
    s.netzform = static_cast<std::uint8_t>(form);
    s.uNominal = 400;
    s.iNominal = 5;
    for (int k = 0; k < 7; ++k)
      s.values[k] = k >= 4 || form == 2 ? 400 : 230;
    s.values[0] = form == 0 ? 230 : 400;
    for (int k = 8; k < 12; ++k)
      s.values[k] = 5;
    for (int k = 13; k < 17; ++k)
      s.values[k] = 1000;
    s.values[sn::kMiUM] = 230;
    return s;
  };
  sn::SornMeasSample s = at(0);
  s.values[0] = 0.09f * 400 / 1.7320508f;
  EXPECT_EQ(sn::vmeasGetAnschlErr(&s), 0x101);
  s.values[sn::kMiP] = -1;
  EXPECT_EQ(sn::vmeasGetAnschlErr(&s), 0x101);
  s = at(1);
  s.values[4] = 20;
  EXPECT_EQ(sn::vmeasGetAnschlErr(&s), 0x1);
  s = at(4);
  s.values[15] = -1;
  EXPECT_EQ(sn::vmeasGetAnschlErr(&s), 0x1200000);
  s = at(4);
  s.values[1] = 115;
  EXPECT_EQ(sn::vmeasGetAnschlErr(&s), 0x101);
  s = at(2);
  s.values[0] = 36; // above a tenth of Un/sqrt(3), below a tenth of Un
  EXPECT_EQ(sn::vmeasGetAnschlErr(&s), 0x1);
  s = at(4);
  for (float &v : s.values)
    v = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(sn::vmeasGetAnschlErr(&s), 0);
  EXPECT_EQ(sn::vmeasGetAnschlErr(nullptr), 0);
}

// The direct evaluation fills a record of its own: the four settings the sample does not give
// are the window's defaults, whatever an earlier evaluation left.
TEST(SornWiring, DirectEvaluationDoesNotDependOnOldStorage) {
  sn::SornMeasSample s{};
  s.netzform = 4;
  s.uNominal = 400;
  s.iNominal = 5;
  for (int k = 1; k < 4; ++k)
    s.values[k] = 230;
  for (int k = 4; k < 7; ++k)
    s.values[k] = 400;
  for (int k = 9; k < 12; ++k)
    s.values[k] = 5;
  for (int k = 0; k < 3; ++k)
    s.values[sn::kMiUF12 + k] = 120;
  const int first = sn::vmeasDetectConnectionError(s);
  auto junk = std::make_unique<qxm::wiring::ConnectionInputData>();
  junk->params.voltageAngleWindow = 90;
  sn::vmeasCreateErrorDetectionData(s, *junk);
  EXPECT_EQ(junk->params.voltageAngleWindow, 90); // the caller's storage stays as it was
  EXPECT_EQ(sn::vmeasDetectConnectionError(s), first);
}

// The window opens for the newest sample of this device, switches this device's special
// mode, and only this device's samples redraw it; closing the page closes it.
TEST_F(Meas, WiringWindowFollowsItsOwner) {
  sn::DeviceConfig &a = addDevice(kA, "Device A");
  sn::DeviceConfig &b = addDevice(kB, "Device B");
  measBlock(a, 4);
  const int pa = openPage(a, kA);
  const int pb = openPage(b, kB);
  ASSERT_GT(pa, 0);
  ASSERT_GT(pb, 0);
  EXPECT_EQ(sn::vmeasShowConnectionErrors(a, -1), 0); // no sample: no window
  for (float u : {100.0f, 200.0f, 300.0f}) {
    sn::SornMeasSample s = sample(4, 480, 6); // the measuring range's ends
    s.values[1] = u;
    put(a, s);
  }
  device().takeLog();
  const int window = sn::vmeasShowConnectionErrors(a, 7);
  ASSERT_GT(window, 0);
  EXPECT_EQ(sn::vmeasWiringInput().U1N, 300.0f);
  // The check's bands around the primary ratings, not the measuring range's ends.
  EXPECT_EQ(sn::vmeasWiringInput().nominalVoltage, 400.0f);
  EXPECT_EQ(sn::vmeasWiringInput().nominalCurrent, 5.0f);
  EXPECT_EQ(device().takeLog(), std::vector<std::string>{"W 5301 2"});
  EXPECT_EQ(device().regs[5300], 0x8000);
  EXPECT_TRUE(sn::vmeasHoldsWiringWindow(a));

  sn::SornMeasSample other = sample(4);
  other.values[1] = 999;
  put(b, other);
  sn::vmeasVisuToPanel(&b, -1);
  EXPECT_EQ(sn::vmeasWiringInput().U1N, 300.0f);
  sn::vmeasVisuToPanel(&a, 0);
  EXPECT_EQ(sn::vmeasWiringInput().U1N, 100.0f);

  // Hiding the page closes the window and switches the mode off.
  sn::vmeasHidePanel(&a);
  EXPECT_LE(qxm::wiring::connerrState().panel, 0);
  EXPECT_EQ(device().regs[5300], 0);

  // Opened from A's page again, then from B's: the window moves to B, whose samples feed it;
  // A's no longer do.
  ASSERT_GT(openPage(a, kA), 0);
  ASSERT_GT(sn::vmeasShowConnectionErrors(a, -1), 0);
  ASSERT_GT(sn::vmeasShowConnectionErrors(b, -1), 0);
  EXPECT_TRUE(sn::vmeasHoldsWiringWindow(b));
  EXPECT_FALSE(sn::vmeasHoldsWiringWindow(a));
  EXPECT_EQ(sn::vmeasWiringInput().U1N, 999.0f);
  sn::vmeasVisuToPanel(&a, 0);
  EXPECT_EQ(sn::vmeasWiringInput().U1N, 999.0f);
  EXPECT_EQ(device().regs[5300], 0x8000);
  sn::vmeasHidePanel(&b);
  EXPECT_LE(qxm::wiring::connerrState().panel, 0);
  EXPECT_EQ(device().regs[5300], 0);
}

} // namespace
} // namespace sorntest

namespace sorntest {
namespace {

// The two pages' rows as the host sees them: the sample sizes and their descriptions.
TEST_F(Meas, PageRowsDescribeTheSamples) {
  sn::DeviceConfig &r = addDevice(kA);
  const struct {
    int type, bytes, count;
    std::vector<unsigned> words, names;
  } pages[] = {{1, 224, 7, {0x010F, 0x3406, 0x0101, 0x0101, 0x0102, 0x0106, 0x0106}, {54, 262, 524, 567, 32, 602, 603}},
               {6, 196, 5, {0x010F, 0x1006, 0x1006, 0x1002, 0x1002}, {54, 358, 577, 545, 635}}};
  for (const auto &p : pages) {
    SCOPED_TRACE(p.type);
    const sn::SornPageDescriptor *d = sn::visuPage(p.type);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->sampleBytes, p.bytes);
    EXPECT_EQ(d->imageBytes + sn::kSampleStampBytes, p.bytes);
    int n = -1;
    const ParInfo *info = deviceGetParsInfo(kA, p.type << 8 | 1, &n, 0.0f);
    ASSERT_EQ(n, p.count);
    for (int k = 0; k < n; ++k) {
      EXPECT_EQ(static_cast<unsigned>(info[k].TypeWord), p.words[static_cast<std::size_t>(k)]) << k;
      EXPECT_EQ(static_cast<unsigned>(info[k].NameWord), p.names[static_cast<std::size_t>(k)]) << k;
    }
  }
  // A sample taken with another network form or frequency range is not of the same system.
  sn::SornMeasSample s{};
  s.netzform = r.p.meas.netzform;
  s.freqRange = static_cast<std::uint8_t>(sn::cdevinfoGetFreqRange(r) & 0xFF);
  EXPECT_EQ(sn::vmeasNotSameSystem(r, s), 1);
  s.netzform = static_cast<std::uint8_t>(s.netzform + 1);
  EXPECT_EQ(sn::vmeasNotSameSystem(r, s), 0);
  char copy[4] = {};
  EXPECT_EQ(sn::vmeasMemCpy(copy, "abc", 4), 4u);
  EXPECT_STREQ(copy, "abc");
}

} // namespace
} // namespace sorntest

#include <qxm/builder/recording.h>

namespace sorntest {
namespace {

// A failing draw of the canvas picture: its code returned, the bitmap released once, the
// controls up to VECTOR made, the later ids left as they were.
TEST_F(Meas, AFailingPictureDrawReleasesItsBitmap) {
  sn::VMEAS_Q3 = -555;
  qxm::builder::RecordingFacade draw;
  draw.failCode = UIEInvalidBitmap;
  draw.failIf = [](const std::string &c) { return c.rfind("canvasDrawBitmap", 0) == 0; };
  EXPECT_EQ(qxm::builder::buildPanel(sn::vmeasPanel(), 0, sn::panelCallbacks(), draw), UIEInvalidBitmap);
  EXPECT_EQ(draw.liveBitmaps(), 0);
  EXPECT_EQ(draw.calls("discardBitmap").size(), 1u);
  EXPECT_EQ(sn::VMEAS_VECTOR, 77);
  EXPECT_EQ(sn::VMEAS_Q3, -555);
}

} // namespace
} // namespace sorntest

namespace sorntest {
namespace {

// Hidden and shown again: a new panel, stopped, showing the newest recorded sample.
TEST_F(Meas, HiddenAndShownAgainShowsTheNewestSampleStopped) {
  sn::DeviceConfig &r = addDevice(kA);
  measBlock(r, 4);
  balanced();
  int panel = openPage(r, kA);
  ASSERT_GT(panel, 0);
  ASSERT_EQ(ui.commit(panel, sn::VMEAS_ID_START), 0);
  ui.advance(3.0);
  ASSERT_EQ(sn::visuGetNumSamples(r, 1), 2);
  sn::vmeasHidePanel(&r);
  EXPECT_LE(r.panel(sn::SLOT_VMEAS), 0);
  panel = openPage(r, kA);
  ASSERT_GT(panel, 0);
  EXPECT_EQ(sn::visuGetNumSamples(r, 1), 2);
  EXPECT_EQ(attr(panel, sn::VMEAS_TIMER, ATTR_ENABLED), 0);
  EXPECT_EQ(attr(panel, sn::VMEAS_STOP, ATTR_DIMMED), 1);
  EXPECT_EQ(val(panel, sn::VMEAS_SLIDE), 1);
  EXPECT_DOUBLE_EQ(num(panel, sn::VMEAS_U2N), 230.0);
}

} // namespace
} // namespace sorntest
