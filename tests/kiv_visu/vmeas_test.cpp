// The Kiv measured-values page: the connection check, the phasor diagram as canvas
// operations, the panel as built, and the page's reading, display and layout against the fake
// device (registers 100-187 and 190).
#include "meas_device.h"

#include <qxm/framework/exports.h>
#include <qxm/framework/phasor.h>
#include <qxm/kiv/core/device.h>
#include <qxm/kiv/core/record.h>
#include <qxm/kiv/pages/cmeas.h>
#include <qxm/kiv/panels/panels.h>
#include <qxm/kiv/panels/vmeas.h>
#include <qxm/builder/engine.h>
#include <qxm/kiv/visu/frame.h>
#include <qxm/kiv/visu/pages.h>
#include <qxm/kiv/visu/visu.h>
#include <qxm/kiv/visu/vmeas.h>
#include <qxm/kiv/visu/zeiger.h>
#include <qxm/core/parinfo.h>
#include <qxm/visu/visu.h>
#include <qxm/ui/events.h>
#include <qxm/ui/kinddata.h>

#include "qxm/panel_readers.h"
#include "../ostra_visu/canvas_ops.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace kivtest {
namespace {

using kv::KivMeasSample;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Op = qxm::framework::CanvasOp;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr int kAddr = 0x10005;

// ---- the routines the check and the display share ----

TEST(KivShared, CalcAcosAndEqualCosPhi) {
  struct {
    double x, q, angle;
  } acos[] = {{1.5, 0, 0.0},
              {-1.5, 0, 3.14159265359},
              {0.5, 0, std::acos(0.5)},
              {0.5, 10, -std::acos(0.5)},
              {0.5, std::nan(""), std::acos(0.5)},
              {0.5, -3, std::acos(0.5)}};
  for (const auto &c : acos)
    EXPECT_DOUBLE_EQ(qxm::visu::calcAcos(c.x, c.q), c.angle) << c.x << " " << c.q;
  EXPECT_EQ(qxm::visu::equalCosPhi(0.2f, 0.0f, 1, 1, 1, 1, 1, 1), 1);
  EXPECT_EQ(qxm::visu::equalCosPhi(0.0f, 0.2f, 1, 1, 1, 1, -0.5f, -0.5f), 1);
  EXPECT_EQ(qxm::visu::equalCosPhi(1, 1, 1, 1, 1, 1, 0.25f, 0.0f), 0);
  EXPECT_EQ(qxm::visu::equalCosPhi(1, 1, kNaN, 1, 1, 1, 0, 0), 0);
}

// ---- the connection check ----

TEST(KivConnectionCheck, CasesByForm) {
  struct Case {
    const char *what;
    KivMeasSample s;
    std::uint32_t code;
  };
  std::vector<Case> cases;
  cases.push_back({"healthy four-wire", healthy(), 0});
  {
    KivMeasSample s = healthy();
    s.v[kv::kmU2N] = 0;
    cases.push_back({"4LU U2N missing", s, 0x201});
  }
  {
    KivMeasSample s = healthy(1);
    s.v[kv::kmU23] = 0;
    cases.push_back({"3LG U23 missing: bit 0 only", s, 0x1});
  }
  {
    KivMeasSample s = healthy(0);
    s.v[kv::kmP] = -100;
    s.unbalance = 0;
    cases.push_back({"1L P negative, v 0", s, 0x60});
  }
  {
    KivMeasSample s = healthy(1);
    s.v[kv::kmP] = -100;
    s.unbalance = 50;
    cases.push_back({"3LG P negative, v 50", s, 0x40});
  }
  {
    KivMeasSample s = healthy();
    s.unbalance = 950;
    s.v[kv::kmPF1] = 0.95f;
    s.v[kv::kmPF2] = -0.45f;
    s.v[kv::kmPF3] = -0.55f;
    s.v[kv::kmPF] = 0.1f;
    s.v[kv::kmP2] = s.v[kv::kmP3] = -500;
    cases.push_back({"4LU swapped pattern, polarity dropped", s, 0x40004});
  }
  {
    KivMeasSample s = healthy();
    s.unbalance = 901;
    cases.push_back({"v 901 alone", s, 0x4});
  }
  for (int v : {500, 400, 600}) {
    KivMeasSample s = healthy();
    s.unbalance = static_cast<std::int16_t>(v);
    s.v[kv::kmU1N] = 0.8f * 230;
    s.v[kv::kmU2N] = s.v[kv::kmU3N] = 1.1f * 230;
    cases.push_back({"4LU displaced star point", s, v == 500 ? 0x4000080u : 0u});
  }
  {
    KivMeasSample s = healthy(7);
    s.v[kv::kmU12] = 0;
    cases.push_back({"unknown form", s, 0});
    s.unbalance = 950;
    cases.push_back({"unknown form, v 950", s, 0x4});
  }
  {
    KivMeasSample s = healthy();
    s.v[kv::kmU1N] = kNaN;
    s.v[kv::kmI2] = kNaN;
    s.v[kv::kmP3] = kNaN;
    cases.push_back({"not a number is never below", s, 0});
  }
  {
    KivMeasSample s = healthy(5);
    s.v[kv::kmI2] = 0.05f; // below 2 % of 5 A
    cases.push_back({"2L I2 missing", s, 0x8002});
  }
  for (const Case &c : cases)
    EXPECT_EQ(kv::vmeasGetAnschlErr(&c.s), c.code) << c.what;
  EXPECT_EQ(kv::vmeasGetAnschlErr(nullptr), 0u);
}

// ---- the phasor diagram ----

std::vector<Op> ofKind(const qxm::framework::PhasorDrawing &d, Op::Kind k) {
  std::vector<Op> out;
  for (const Op &op : d)
    if (op.kind == k)
      out.push_back(op);
  return out;
}
// The tip of the arrow whose label is drawn (label text -> its point).
qxm::framework::PointI labelAt(const qxm::framework::PhasorDrawing &d, const std::string &label) {
  for (const Op &op : d)
    if (op.kind == Op::Kind::Text && op.text == label)
      return op.points[0];
  return {-9999, -9999};
}
kv::PhasorSystemRecord symmetric(int form) {
  kv::PhasorSystemRecord r;
  r.netzform = form;
  r.uNenn = 400;
  r.iNenn = 5;
  r.u1N = r.u2N = r.u3N = 230.94;
  r.u12 = r.u23 = r.u31 = 400;
  r.i1 = r.i2 = r.i3 = 5;
  return r;
}

TEST(KivPhasor, TheWorkedCase) {
  kv::PhasorSystemRecord r = symmetric(4);
  const auto d = kv::DrawSystemOps(174, 174, r);
  EXPECT_EQ(labelAt(d, "U1"), (qxm::framework::PointI{173, 87}));
  EXPECT_EQ(labelAt(d, "U2"), (qxm::framework::PointI{44, 161}));
  EXPECT_EQ(labelAt(d, "U3"), (qxm::framework::PointI{44, 12}));
  for (const char *i : {"I1", "I2", "I3"})
    EXPECT_EQ(labelAt(d, i), labelAt(d, std::string("U") + (i + 1)));
  // Equal lengths: the current first and wider, the voltage on top.
  std::vector<int> widths = {};
  for (const Op &op : ofKind(d, Op::Kind::PenWidth))
    widths.push_back(op.value);
  ASSERT_EQ(widths.size(), 8u); // circle, triangle, 3 x 2 phasors
  EXPECT_EQ(widths[2], 3);
  EXPECT_EQ(widths[3], 2);
  // The batch: cleared, background, a circle of radius 86 inside the 174-pixel canvas (its
  // right and bottom edge on pixel 173), the default pen at the end.
  EXPECT_EQ(d.front().kind, Op::Kind::StartBatch);
  EXPECT_EQ(d[2].kind, Op::Kind::Background);
  EXPECT_EQ(d[2].value, kv::kPhasorBackground);
  const auto ovals = ofKind(d, Op::Kind::Oval);
  ASSERT_EQ(ovals.size(), 1u);
  EXPECT_EQ(ovals[0].points[0], (qxm::framework::PointI{1, 1}));
  EXPECT_EQ(ovals[0].points[1], (qxm::framework::PointI{172, 172}));
  for (auto [w, h] : {std::pair{174, 174}, std::pair{175, 160}, std::pair{1, 1}}) {
    kv::PhasorSystemRecord any = symmetric(4);
    const auto oval = ofKind(kv::DrawSystemOps(w, h, any), Op::Kind::Oval).at(0).points;
    EXPECT_GE(std::min(oval[0].x, oval[0].y), 0) << w;
    EXPECT_LT(oval[0].x + oval[1].x, w) << w;
    EXPECT_LT(oval[0].y + oval[1].y, h) << w;
  }
  EXPECT_EQ(d[d.size() - 2].kind, Op::Kind::DefaultPen);
  EXPECT_EQ(d.back().kind, Op::Kind::EndBatch);
  // The triangle labels with their alignment codes.
  for (const Op &op : ofKind(d, Op::Kind::Text)) {
    const int expected = op.text == "U12" ? VAL_CENTER : op.text == "U23" ? VAL_CENTER_LEFT : VAL_BASELINE_LEFT;
    EXPECT_EQ(op.alignment, expected) << op.text;
    EXPECT_EQ(op.typeface, "NIAppMetaFont");
  }
}

TEST(KivPhasor, FormsAndTheRotatingField) {
  struct {
    int form;
    std::vector<std::string> labels;
  } cases[] = {{0, {"U1", "I1"}},
               {5, {"U1", "I1", "U2", "I2"}},
               {2, {"U12", "U23", "U31", "U1", "I1", "U2", "I2", "U3", "I3"}},
               {1, {"U12", "U23", "U31", "U1", "I1", "U2", "I2", "U3", "I3"}}};
  for (auto &c : cases) {
    kv::PhasorSystemRecord r = symmetric(c.form);
    r.phi1 = 0.5;
    const auto d = kv::DrawSystemOps(174, 174, r);
    std::vector<std::string> labels;
    for (const Op &op : ofKind(d, Op::Kind::Text))
      labels.push_back(op.text);
    std::sort(labels.begin(), labels.end());
    std::sort(c.labels.begin(), c.labels.end());
    EXPECT_EQ(labels, c.labels) << c.form;
    // U1 to the right of the centre on its horizontal line.
    EXPECT_EQ(labelAt(d, "U1").y, 87) << c.form;
    EXPECT_GT(labelAt(d, "U1").x, 87) << c.form;
    if (c.form == 5) {
      EXPECT_LT(labelAt(d, "U2").x, 87);
    }
    if (c.form == 1 || c.form == 2) {
      // One angle for all three currents: each turned the same way off its voltage.
      EXPECT_EQ(r.phi2, 0.5);
      EXPECT_EQ(r.phi3, 0.5);
    }
  }
  kv::PhasorSystemRecord cw = symmetric(4), ccw = symmetric(4);
  ccw.linksdrehend = 1;
  const auto a = kv::DrawSystemOps(174, 174, cw), b = kv::DrawSystemOps(174, 174, ccw);
  EXPECT_EQ(labelAt(a, "U2"), labelAt(b, "U3"));
  EXPECT_EQ(labelAt(a, "U3"), labelAt(b, "U2"));
}

TEST(KivPhasor, EdgeGeometry) {
  // A short arrow keeps a head of length 10 with half-width 1.
  qxm::framework::PhasorDrawing d;
  kv::DrawPfeil(d, {0, 0}, {6, 0}, 10, 3);
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[1].points[1], (qxm::framework::PointI{-4, 1}));
  EXPECT_EQ(d[1].points[2], (qxm::framework::PointI{-4, -1}));
  d.clear();
  kv::DrawPfeil(d, {3, 3}, {3, 3}, 10, 3);
  EXPECT_TRUE(d.empty());
  // All line voltages 0: the search stops at once, the star point at the origin.
  double mx = 1, my = 1;
  kv::FindMitte(0, 0, 0, &mx, &my);
  EXPECT_EQ(mx, 0.0);
  EXPECT_EQ(my, 0.0);
  kv::PhasorSystemRecord zero = symmetric(4);
  zero.u12 = zero.u23 = zero.u31 = 0;
  zero.i1 = zero.i2 = zero.i3 = 0;
  const auto z = kv::DrawSystemOps(174, 174, zero);
  EXPECT_TRUE(ofKind(z, Op::Kind::Line).empty());
  EXPECT_EQ(labelAt(z, "U1"), (qxm::framework::PointI{87, 87})); // at its tip, the centre
  // An unknown form takes its line voltages from the phase voltages.
  kv::PhasorSystemRecord odd = symmetric(7);
  odd.u12 = odd.u23 = odd.u31 = 0;
  const auto o = kv::DrawSystemOps(174, 174, odd);
  EXPECT_NEAR(odd.u12, 400.0, 0.1);
  EXPECT_EQ(ofKind(o, Op::Kind::Polygon).size(), 9u);
  // U1 on the star point turns the picture a quarter: in form 5 U2 then points down.
  kv::PhasorSystemRecord two = symmetric(5);
  two.u1N = 0;
  const auto t = kv::DrawSystemOps(174, 174, two);
  EXPECT_EQ(labelAt(t, "U2").x, 87);
  EXPECT_GT(labelAt(t, "U2").y, 87);
  EXPECT_DOUBLE_EQ(kv::GetPhi(0, 0), -3.14159265359 / 2);
  EXPECT_DOUBLE_EQ(kv::GetPhi(-5, 0), 3.14159265359);
}

// Every label stands at the tip of its arrow and each side's label at the side's middle, however
// short the arrows are (far below the reference, or nothing measured: all at the centre).
TEST(KivPhasor, EveryLabelStandsAtItsTip) {
  const struct {
    const char *what;
    double scale;
    int form;
  } cases[] = {{"half the reference", 0.5, 4},
               {"1 % of the reference", 0.01, 4},
               {"0.5 %", 0.005, 1},
               {"nothing", 0.0, 4},
               {"two-phase, nothing", 0.0, 5},
               {"single phase", 0.01, 0},
               {"two-phase, 3 %", 0.03, 5}};
  const qxm::framework::PointI centre{87, 87};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    kv::PhasorSystemRecord r = symmetric(c.form);
    r.u1N = r.u2N = r.u3N = 230.94 * c.scale;
    r.u12 = r.u23 = r.u31 = 400 * c.scale;
    r.i1 = r.i2 = r.i3 = 5 * c.scale;
    const auto d = kv::DrawSystemOps(174, 174, r);
    const Op *lastLine = nullptr;
    int phaseLabels = 0;
    for (const Op &op : d) {
      if (op.kind == Op::Kind::Line) {
        lastLine = &op;
      } else if (op.kind == Op::Kind::Text) {
        if (op.text.size() == 2) {
          ++phaseLabels;
          // The arrow drawn just before its label, or none at all: a tip on the centre.
          EXPECT_EQ(op.points[0], lastLine ? lastLine->points[1] : centre) << op.text;
        }
        lastLine = nullptr;
      }
    }
    // Each side's label at the middle between the corners it names (the voltages' tips).
    for (const char *side : {"U12", "U23", "U31"}) {
      if (c.form == 0 || c.form == 5)
        break;
      const auto a = labelAt(d, std::string("U") + side[1]), b = labelAt(d, std::string("U") + side[2]);
      EXPECT_EQ(labelAt(d, side),
                (qxm::framework::PointI{(a.x - 87 + b.x - 87) / 2 + 87, (a.y - 87 + b.y - 87) / 2 + 87}))
          << side;
    }
    EXPECT_EQ(phaseLabels, c.form == 0 ? 2 : c.form == 5 ? 4 : 6);
    if (c.scale == 0.0) {
      for (const Op &t : ofKind(d, Op::Kind::Text))
        EXPECT_EQ(t.points[0], centre) << t.text;
    }
  }
}

TEST(KivPhasor, NoReferenceOrFarAboveItStaysInRange) {
  for (double un : {0.0, -5.0, static_cast<double>(kNaN)}) {
    kv::PhasorSystemRecord r = symmetric(4);
    r.uNenn = un;
    const auto d = kv::DrawSystemOps(174, 174, r);
    EXPECT_EQ(ofKind(d, Op::Kind::Oval).size(), 1u);
    EXPECT_TRUE(ofKind(d, Op::Kind::Line).empty());
    EXPECT_TRUE(ofKind(d, Op::Kind::Text).empty());
  }
  kv::PhasorSystemRecord big = symmetric(4);
  big.u1N = big.u2N = big.u3N = 1000 * 230.94;
  big.u12 = big.u23 = big.u31 = 1000 * 400.0;
  big.i1 = big.i2 = big.i3 = 5e9;
  const auto d = kv::DrawSystemOps(174, 174, big);
  for (const Op &op : d)
    if (op.kind != Op::Kind::Oval)
      for (const auto &p : op.points) {
        EXPECT_GE(p.x, -174);
        EXPECT_LE(p.x, 348);
        EXPECT_GE(p.y, -174);
        EXPECT_LE(p.y, 348);
      }
  // Still U1 to the right.
  EXPECT_GT(labelAt(d, "U1").x, 87);
  EXPECT_EQ(labelAt(d, "U1").y, 87);
  EXPECT_DOUBLE_EQ(kv::pAbs(100000, 100000), std::sqrt(2e10));
  EXPECT_DOUBLE_EQ(kv::pAbs(0, 1), 2.0);
}

// ---- the panel and the page ----

std::string labelOf(int panel, int control) {
  char t[256] = {};
  GetCtrlAttribute(panel, control, ATTR_LABEL_TEXT, t);
  return t;
}

class KivMeas : public Core {
protected:
  void SetUp() override {
    Core::SetUp();
    measDevice(device(), 400.0f, healthy());
    r = &addDevice(kAddr);
    hostCalls().clear();
  }
  int panel() const { return kv::visuPanelOf(r, 1); }
  int show() {
    kv::visuDisplayPanel(r, 1);
    return panel();
  }
  void start() { ui.commit(panel(), kv::VMEAS_ID_START); }
  void tick() { kv::cmVMEAS(panel(), kv::VMEAS_ID_TIMER, EVENT_TIMER_TICK, nullptr, 0, 0); }
  std::string text(int control) { return qxm::test::text(panel(), control); }
  int attr(int control, int a) { return qxm::test::attr(panel(), control, a); }
  double value(int control) {
    double v = 0;
    GetCtrlVal(panel(), control, &v);
    return v;
  }
  int count() { return kv::visuGetNumSamples(r, 1); }
  void setFloat(int k, float v) { device().set(100 + 2 * k, &v, 4); }

  kv::DeviceConfig *r = nullptr;
};

TEST_F(KivMeas, ThePanelAsBuilt) {
  ASSERT_GT(show(), 0);
  struct {
    int id, literal;
  } literals[] = {{kv::VMEAS_LED, 24},   {kv::VMEAS_STOP, 28},  {kv::VMEAS_ANSCHL, 30}, {kv::VMEAS_START, 31},
                  {kv::VMEAS_CLOSE, 33}, {kv::VMEAS_TIMER, 77}, {kv::VMEAS_SLIDE, 123}, {kv::VMEAS_ST1, 127}};
  for (const auto &l : literals)
    EXPECT_EQ(l.id, l.literal);
  // The description: sound against the driver's callbacks, its rows in the order the ids are
  // generated from, the tab order as designed.
  EXPECT_EQ(qxm::builder::validate(kv::vmeasPanel(), kv::panelCallbacks()), std::vector<std::string>{});
  const std::vector<std::string> names = {
#define QXM_NAME(n) #n,
      QXM_KIV_VMEAS_CONTROLS(QXM_NAME)
#undef QXM_NAME
  };
  ASSERT_EQ(kv::vmeasPanel().controls.size(), names.size());
  for (std::size_t n = 0; n < names.size(); ++n)
    EXPECT_EQ(kv::vmeasPanel().controls[n].name, names[n]) << n;
  for (auto [control, tab] : {std::pair{kv::VMEAS_F, 0}, std::pair{kv::VMEAS_ST4, 2}, std::pair{kv::VMEAS_LINE1N, 125},
                              std::pair{kv::VMEAS_U1N, 124}, std::pair{kv::VMEAS_STOP, 67}})
    EXPECT_EQ(attr(control, ATTR_CTRL_TAB_POSITION), tab) << control;
  // A second build gives the same ids.
  const int other = kv::BuildVMEAS(0);
  ASSERT_GT(other, 0);
  EXPECT_EQ(kv::VMEAS_SLIDE, 123);
  int n = 0;
  GetPanelAttribute(other, ATTR_NUM_CTRLS, &n);
  EXPECT_EQ(n, 126);
  EXPECT_EQ(qxm::test::withoutCallback(other, 2, 127, &kv::cmVMEAS).size(), 126u - 62u);
  EXPECT_EQ(qxm::test::value(other, kv::VMEAS_LED), 1) << "fresh";
  DiscardPanel(other);
  // Build states: the check block hidden, STOP dimmed, the LED lit, the timer off.
  for (int c :
       {kv::VMEAS_SKLEMM, kv::VMEAS_SOK, kv::VMEAS_SPERC, kv::VMEAS_SNULL, kv::VMEAS_SVERP, kv::VMEAS_SOPEN,
        kv::VMEAS_SVERT, kv::VMEAS_KLED, kv::VMEAS_UNBU, kv::VMEAS_ST1, kv::VMEAS_ST2, kv::VMEAS_ST3, kv::VMEAS_ST4})
    EXPECT_EQ(attr(c, ATTR_VISIBLE), 0) << c;
  EXPECT_EQ(attr(kv::VMEAS_STOP, ATTR_DIMMED), 1);
  EXPECT_EQ(attr(kv::VMEAS_TIMER, ATTR_ENABLED), 0);
  EXPECT_EQ(qxm::test::value(panel(), kv::VMEAS_LED), 1);
  EXPECT_EQ(text(kv::VMEAS_F), "Hz");
  EXPECT_EQ(text(kv::VMEAS_UF), "Hz");
}

TEST_F(KivMeas, StartReadsAndShowsTheFirstSample) {
  show();
  device().takeLog();
  start();
  const auto log = device().takeLog();
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[log.size() - 2], "R 100 88");
  EXPECT_EQ(log.back(), "R 190 1");
  EXPECT_TRUE(kv::visuIsRunning(r, 1));
  EXPECT_EQ(count(), 1);
  EXPECT_EQ(attr(kv::VMEAS_SLIDE, ATTR_MAX_VALUE), 0);
  // Reference 400 V (from the measurement block) and 5 A: V with 2 decimals, kW with 4.
  EXPECT_EQ(text(kv::VMEAS_UU1N), "V");
  EXPECT_EQ(text(kv::VMEAS_UI1), "A");
  EXPECT_EQ(text(kv::VMEAS_UP), "kW");
  EXPECT_EQ(text(kv::VMEAS_UQ), "kVar");
  EXPECT_EQ(text(kv::VMEAS_US), "kVA");
  EXPECT_DOUBLE_EQ(value(kv::VMEAS_U1N), 230.0);
  EXPECT_EQ(attr(kv::VMEAS_U1N, ATTR_PRECISION), 2);
  EXPECT_DOUBLE_EQ(value(kv::VMEAS_P), 3.0);
  EXPECT_EQ(attr(kv::VMEAS_P, ATTR_PRECISION), 4);
  EXPECT_NEAR(value(kv::VMEAS_PF1), 0.9, 1e-6);
  // The phasor diagram replaced the start picture: three voltage and three current arrows.
  const qxui::Control *canvas = qxui::findControl(panel(), kv::VMEAS_VECTOR, nullptr);
  ASSERT_NE(canvas, nullptr);
  std::vector<std::string> texts;
  for (const auto &op : canvas->as<qxui::CanvasData>()->ops)
    if (op.kind == qxui::CanvasOp::Kind::Text)
      texts.push_back(op.text);
  EXPECT_THAT(texts, ::testing::UnorderedElementsAre("U12", "U23", "U31", "U1", "U2", "U3", "I1", "I2", "I3"));
  // The hidden unbalance value.
  EXPECT_FLOAT_EQ(static_cast<float>(value(kv::VMEAS_UNBU)), 0.5f);
  // The sample keeps the 180 bytes read and the range code.
  const auto *s = reinterpret_cast<const KivMeasSample *>(kv::visuHistory(r, 1)->record(0));
  EXPECT_EQ(s->system & 0xFF, 4u);
  EXPECT_EQ(s->unbalance, 5);
  EXPECT_EQ(s->freqRange, 0);
  EXPECT_FLOAT_EQ(s->uNenn, 400.0f);
}

TEST_F(KivMeas, PrefixesFrequencyAndUnbalance) {
  show();
  start();
  // The reference decides: 20 kV -> kV, 3 decimals; 1.5 MV -> MV, 4 decimals.
  for (auto [reference, unit, precision] :
       {std::tuple{20000.0f, "kV", 3}, std::tuple{1500000.0f, "MV", 4}, std::tuple{400.0f, "V", 2}}) {
    auto *s = reinterpret_cast<KivMeasSample *>(kv::visuHistory(r, 1)->record(0));
    s->uNenn = reference;
    kv::vmeasVisuToPanel(r, -1);
    EXPECT_EQ(text(kv::VMEAS_UU12), unit);
    EXPECT_EQ(attr(kv::VMEAS_U12, ATTR_PRECISION), precision);
  }
  // The decimals set once for a reference and a network form stay with the panel's fields; a
  // form that writes fields the last one did not (the system current) sets theirs as well.
  {
    auto *s = reinterpret_cast<KivMeasSample *>(kv::visuHistory(r, 1)->record(0));
    const std::uint32_t system = s->system;
    s->system = (system & ~0xFFu) | 0u; // one phase: no system current field
    kv::vmeasVisuToPanel(r, -1);
    SetCtrlAttribute(panel(), kv::VMEAS_I, ATTR_PRECISION, 0); // not the decimals of 5 A
    s->system = system;
    kv::vmeasVisuToPanel(r, -1);
    EXPECT_EQ(attr(kv::VMEAS_I, ATTR_PRECISION), 4); // 5 A: 4 decimals
    EXPECT_EQ(attr(kv::VMEAS_U12, ATTR_PRECISION), 2);
  }
  for (auto [f, shown] : {std::pair{44.0f, "<  45.0"}, std::pair{45.0f, " 45.000"}, std::pair{50.02f, " 50.020"},
                          std::pair{65.0f, " 65.000"}, std::pair{70.0f, ">  65.0"}}) {
    auto *s = reinterpret_cast<KivMeasSample *>(kv::visuHistory(r, 1)->record(0));
    s->v[kv::kmF] = f;
    s->unbalance = 523;
    kv::vmeasVisuToPanel(r, 0);
    EXPECT_EQ(text(kv::VMEAS_F), shown) << f;
  }
  EXPECT_FLOAT_EQ(static_cast<float>(value(kv::VMEAS_UNBU)), 52.3f);
}

// The device's option word (bits 9-11) tells its frequency range: each sample keeps the code of
// its reading and the frequency is judged against that range's limits.
TEST_F(KivMeas, TheFrequencyRangeComesFromTheOptionWord) {
  show();
  const struct {
    int code;
    float f;
    const char *shown;
  } cases[] = {{4, 400.0f, "400.000"}, {4, 350.0f, "< 360.0"}, {4, 450.0f, "> 440.0"},
               {3, 16.7f, " 16.700"},  {0, 50.0f, " 50.000"},  {0, 400.0f, ">  65.0"}};
  for (const auto &c : cases) {
    device().reg(4) = static_cast<std::uint16_t>(0x00F3 | c.code << 9);
    setFloat(kv::kmF, c.f);
    start();
    ASSERT_TRUE(kv::visuIsRunning(r, 1)) << c.code;
    const auto *s = reinterpret_cast<const KivMeasSample *>(kv::visuHistory(r, 1)->record(count() - 1));
    EXPECT_EQ(s->freqRange, c.code);
    EXPECT_EQ(text(kv::VMEAS_F), c.shown) << c.code << " " << c.f;
    ui.commit(panel(), kv::VMEAS_ID_STOP);
  }
}

TEST_F(KivMeas, FormZeroShowsUInTheU1NPlace) {
  KivMeasSample v = healthy(0);
  v.v[kv::kmU] = 231;
  v.v[kv::kmU1N] = 7;
  v.v[kv::kmI] = 4;
  v.v[kv::kmIB] = 2;
  measDevice(device(), 400.0f, v, 0);
  r->p.meas.netForm = 0;
  show();
  start();
  EXPECT_DOUBLE_EQ(value(kv::VMEAS_U1N), 231.0);
  EXPECT_DOUBLE_EQ(value(kv::VMEAS_I1), 4.0);
  EXPECT_DOUBLE_EQ(value(kv::VMEAS_IB1), 2.0);
  for (int c : {kv::VMEAS_U, kv::VMEAS_UU, kv::VMEAS_I, kv::VMEAS_UI, kv::VMEAS_IB})
    EXPECT_EQ(attr(c, ATTR_VISIBLE), 0) << c;
  for (int c : {kv::VMEAS_U1N, kv::VMEAS_I1, kv::VMEAS_IB1, kv::VMEAS_L1, kv::VMEAS_N, kv::VMEAS_LINE1N})
    EXPECT_EQ(attr(c, ATTR_VISIBLE), 1) << c;
  for (int c : {kv::VMEAS_L2, kv::VMEAS_LINE12, kv::VMEAS_V21})
    EXPECT_EQ(attr(c, ATTR_VISIBLE), 0) << c;
}

TEST_F(KivMeas, TheWiringPictureByForm) {
  show();
  // Conductors L1 L2 L3 N, then the six connection bars 12 23 31 1N 2N 3N.
  struct {
    int form;
    const char *conductors, *bars;
  } cases[] = {{0, "1001", "000100"},  {1, "1110", "111000"},  {2, "1111", "000000"},  {3, "1110", "111000"},
               {4, "1111", "111111"},  {5, "1101", "100110"},  {17, "1110", "111000"}, {19, "1110", "111000"},
               {20, "1111", "111111"}, {33, "1110", "111000"}, {49, "1110", "111000"}};
  const int conductors[] = {kv::VMEAS_LINE1, kv::VMEAS_LINE2, kv::VMEAS_LINE3, kv::VMEAS_NEUTRAL};
  const int bars[] = {kv::VMEAS_LINE12, kv::VMEAS_LINE23, kv::VMEAS_LINE31,
                      kv::VMEAS_LINE1N, kv::VMEAS_LINE2N, kv::VMEAS_LINE3N};
  for (const auto &c : cases) {
    kv::vmeasLayout(r, c.form);
    for (int k = 0; k < 4; ++k)
      EXPECT_EQ(attr(conductors[k], ATTR_VISIBLE), c.conductors[k] - '0') << c.form << " conductor " << k;
    for (int k = 0; k < 6; ++k)
      EXPECT_EQ(attr(bars[k], ATTR_VISIBLE), c.bars[k] - '0') << c.form << " bar " << k;
  }
}

TEST_F(KivMeas, TheCheckBlockFollowsTheToggle) {
  show();
  KivMeasSample s = healthy();
  s.unbalance = 950;
  s.v[kv::kmPF1] = 0.95f;
  s.v[kv::kmPF2] = -0.45f;
  s.v[kv::kmPF3] = -0.55f;
  s.v[kv::kmPF] = 0.1f;
  const std::uint32_t code = kv::vmeasGetAnschlErr(&s);
  SetCtrlVal(panel(), kv::VMEAS_ANSCHL, 1);
  kv::vmeasAnschlToPanel(panel(), code);
  EXPECT_EQ(attr(kv::VMEAS_ST2, ATTR_VISIBLE), 1);
  EXPECT_EQ(qxm::test::value(panel(), kv::VMEAS_ST2), 1);
  EXPECT_EQ(attr(kv::VMEAS_SOK, ATTR_VISIBLE), 0);
  for (int c : {kv::VMEAS_U2N, kv::VMEAS_U3N, kv::VMEAS_U23})
    EXPECT_EQ(attr(c, ATTR_LABEL_COLOR), 0xFF0000) << c;
  EXPECT_EQ(attr(kv::VMEAS_U1N, ATTR_LABEL_COLOR), 0);
  EXPECT_EQ(labelOf(panel(), kv::VMEAS_U2N), "U3N");
  EXPECT_EQ(labelOf(panel(), kv::VMEAS_U3N), "U2N");
  EXPECT_EQ(labelOf(panel(), kv::VMEAS_U1N), "U1N");
  // Healthy: OK shown, every lamp off.
  kv::vmeasAnschlToPanel(panel(), 0);
  EXPECT_EQ(attr(kv::VMEAS_SOK, ATTR_VISIBLE), 1);
  EXPECT_EQ(qxm::test::value(panel(), kv::VMEAS_KLED), 0);
  // Off: everything hidden, the labels black and back to their own names.
  kv::vmeasAnschlToPanel(panel(), code);
  SetCtrlVal(panel(), kv::VMEAS_ANSCHL, 0);
  kv::vmeasAnschlToPanel(panel(), code);
  for (int c : {kv::VMEAS_SKLEMM, kv::VMEAS_KLED, kv::VMEAS_ST2, kv::VMEAS_SOK, kv::VMEAS_SVERT})
    EXPECT_EQ(attr(c, ATTR_VISIBLE), 0) << c;
  EXPECT_EQ(attr(kv::VMEAS_U2N, ATTR_LABEL_COLOR), 0);
  EXPECT_EQ(labelOf(panel(), kv::VMEAS_U2N), "U2N");
  EXPECT_EQ(labelOf(panel(), kv::VMEAS_U3N), "U3N");
}

// The lamps set code after code, and with the toggle turned, look after every step as a panel
// built afresh and given the last code without open inputs (which decides the names) and then
// the step's own.
TEST_F(KivMeas, TheCheckBlockLooksAsSetAfreshAfterEveryStep) {
  show();
  const int lamps[] = {kv::VMEAS_SKLEMM, kv::VMEAS_KLED, kv::VMEAS_SOK,   kv::VMEAS_ST1,   kv::VMEAS_ST2,
                       kv::VMEAS_ST3,    kv::VMEAS_ST4,  kv::VMEAS_SOPEN, kv::VMEAS_SVERT, kv::VMEAS_SVERP,
                       kv::VMEAS_SNULL,  kv::VMEAS_UNBU, kv::VMEAS_SPERC, kv::VMEAS_U1N,   kv::VMEAS_U2N,
                       kv::VMEAS_U3N,    kv::VMEAS_U12,  kv::VMEAS_U23,   kv::VMEAS_U31,   kv::VMEAS_I1,
                       kv::VMEAS_I2,     kv::VMEAS_I3};
  const auto lampsLook = [&](int p) {
    std::string o;
    for (int c : lamps) {
      int visible = -1, colour = -1;
      GetCtrlAttribute(p, c, ATTR_VISIBLE, &visible);
      GetCtrlAttribute(p, c, ATTR_LABEL_COLOR, &colour);
      o += std::to_string(visible) + "/" + std::to_string(colour) + " ";
    }
    for (int c : {kv::VMEAS_KLED, kv::VMEAS_ST1, kv::VMEAS_ST2, kv::VMEAS_ST3, kv::VMEAS_ST4})
      o += std::to_string(qxm::test::value(p, c));
    return o;
  };
  const auto names = [&](int p) {
    return labelOf(p, kv::VMEAS_U1N) + " " + labelOf(p, kv::VMEAS_U2N) + " " + labelOf(p, kv::VMEAS_U3N);
  };
  // A panel built afresh and given one code (with the toggle as given).
  const auto freshWith = [&](int on, std::uint32_t code) {
    const int p = kv::BuildVMEAS(0);
    SetCtrlVal(p, kv::VMEAS_ANSCHL, on);
    kv::vmeasAnschlToPanel(p, code);
    return p;
  };
  const std::uint32_t swapped = 1u << 17, open = 0x100;
  const struct {
    int on;
    std::uint32_t code;
  } steps[] = {{1, 0},        {1, swapped}, {1, swapped},  {1, swapped | open}, {1, swapped | open}, {1, 1u << 18},
               {0, 1u << 18}, {0, 0},       {1, 1u << 18}, {1, open},           {1, 1u << 19},       {1, 0},
               {0, 0},        {1, 0}};
  std::uint32_t named = 0; // the last code without open inputs (0 with the toggle off)
  for (const auto &step : steps) {
    SCOPED_TRACE(std::to_string(step.on) + " " + std::to_string(step.code));
    SetCtrlVal(panel(), kv::VMEAS_ANSCHL, step.on);
    kv::vmeasAnschlToPanel(panel(), step.code);
    const std::uint32_t effective = step.on ? step.code : 0;
    if (!(effective & kv::kCheckOpen))
      named = effective;
    // The lamps as the step's code alone gives them, the names as the last code that set them.
    const int lampsOnly = freshWith(step.on, step.code), namesOnly = freshWith(1, named);
    EXPECT_EQ(lampsLook(panel()), lampsLook(lampsOnly));
    EXPECT_EQ(names(panel()), names(namesOnly));
    DiscardPanel(lampsOnly);
    DiscardPanel(namesOnly);
  }
}

TEST_F(KivMeas, ABusyBusSkipsTheTickAnErrorStopsThePage) {
  show();
  start();
  hostCalls().clear();
  const auto saved = qxm::framework::DeviceImportsTable.GetData;
  static int calls;
  calls = 0;
  // The second block busy: nothing appended, no report.
  qxm::framework::DeviceImportsTable.GetData = [](int, int, int, int, int, char *) -> int {
    return ++calls == 2 ? QXM_ERR_BUS_BLOCKED : 0;
  };
  tick();
  qxm::framework::DeviceImportsTable.GetData = saved;
  EXPECT_TRUE(kv::visuIsRunning(r, 1));
  EXPECT_EQ(count(), 1);
  EXPECT_THAT(hostCalls(), IsEmpty());
  device().faultRegister = 190;
  tick();
  EXPECT_FALSE(kv::visuIsRunning(r, 1));
  EXPECT_EQ(count(), 1);
}

TEST_F(KivMeas, HistoryRoundTripAndParameterInfo) {
  show();
  start();
  for (int n = 0; n < 3; ++n) {
    setFloat(kv::kmU1N, 200.0f + n);
    tick();
  }
  ASSERT_EQ(count(), 4);
  std::vector<char> out(4 * 196);
  kv::vmeasSetParsToBuffer(r, out.data());
  kv::vmeasSetParsToBuffer(r, nullptr);
  kv::visuAnnounceSamples(r, 1, 4);
  EXPECT_EQ(kv::visuGetParsFromBuffer(r, out.data(), 1), 4);
  std::vector<char> again(4 * 196);
  kv::vmeasSetParsToBuffer(r, again.data());
  EXPECT_EQ(out, again);
  const auto info = kv::vmeasParamInfo();
  EXPECT_EQ(qxm::core::parSetSize(info), 196);
  const int words[] = {54, 524, 0, 556, 517, 362, 545, 604, 567};
  ASSERT_EQ(info.size(), std::size(words));
  for (std::size_t i = 0; i < info.size(); ++i)
    EXPECT_EQ(info[i].NameWord, words[i]) << i;
}

TEST_F(KivMeas, HelpIdsByControl) {
  static int asked = 0;
  qxm::framework::DeviceImportsTable.DisplayContextHelp = [](int id) {
    asked = id;
    return 0;
  };
  show();
  struct {
    int control, id;
  } cases[] = {{kv::VMEAS_DATE, 1639},  {kv::VMEAS_VECTOR, 1639}, {kv::VMEAS_ANSCHL, 1640}, {kv::VMEAS_U, 1641},
               {kv::VMEAS_U31, 1647},   {kv::VMEAS_I, 1649},      {kv::VMEAS_IB3, 1657},    {kv::VMEAS_P, 1658},
               {kv::VMEAS_S3, 1669},    {kv::VMEAS_F, 1670},      {kv::VMEAS_PF, 1671},     {kv::VMEAS_LF3, 1682},
               {kv::VMEAS_UMEAN, 1683}, {kv::VMEAS_IMEAN, 1684},  {kv::VMEAS_UNE, 0},       {kv::VMEAS_SLIDE, 0}};
  for (const auto &c : cases) {
    asked = 0;
    kv::cmVMEAS(panel(), c.control, EVENT_RIGHT_CLICK, nullptr, 0, 0);
    ui.pass();
    EXPECT_EQ(asked, c.id) << c.control;
  }
  qxm::framework::DeviceImportsTable.DisplayContextHelp = nullptr;
}

// Trying every angle through GetMitte in order, the first with the smallest residual below
// 200000 winning and a residual of 0 ending the search: the star point the diagram has always
// drawn.
void everyAngleTried(double x1, double x2, double h, double *mx, double *my) {
  double best = 200000.0, current = 200000.0, bestAngle = 0.0;
  for (int n = 0; n < 7200 && !(current <= 0.0); ++n) {
    const double alpha = 3.14159265359 * n / 3600.0;
    current = kv::GetMitte(x1, x2, h, mx, my, alpha);
    if (current < best) {
      best = current;
      bestAngle = alpha;
    }
  }
  kv::GetMitte(x1, x2, h, mx, my, bestAngle);
}

// The star-point search finds, to the bit, what trying every angle finds: for triangles of
// line voltages (round, unbalanced, flat, obtuse, tiny, huge, sample-to-sample noise) and for
// the search's inputs drawn at random (of either sign, near-flat, not finite).
TEST(KivPhasor, StarPointSearchMatchesEveryAngleTried) {
  struct Triangle {
    double u12, u31, u23;
  };
  std::vector<Triangle> triangles = {{400, 400, 400},  {398.2, 399.9, 401.5}, {400, 230, 230}, {100, 380, 410},
                                     {400, 0, 400},    {1e-3, 2e-3, 1.5e-3},  {400, 200, 200}, {400, 10, 395},
                                     {1e-9, 400, 400}, {400, 400, 1e-9},      {1e6, 1e6, 1e6}, {0, 0, 0}};
  unsigned seed = 12345;
  const auto uniform = [&] {
    seed = seed * 1103515245u + 12345u;
    return static_cast<double>((seed >> 8) % 1000000u) / 1000000.0;
  };
  // Line voltages around their nominal value, as a device reports them sample by sample.
  for (int n = 0; n < 300; ++n)
    triangles.push_back({300.0 + 200.0 * uniform(), 300.0 + 200.0 * uniform(), 300.0 + 200.0 * uniform()});
  // Any three sides at scales from millivolts to megavolts, triangles or not.
  for (int n = 0; n < 300; ++n) {
    const double scale = std::pow(10.0, -3.0 + 9.0 * uniform());
    triangles.push_back({scale * uniform(), scale * uniform(), scale * uniform()});
  }
  struct Input {
    double x1, x2, h;
  };
  std::vector<Input> inputs;
  for (const Triangle &t : triangles) {
    Input in{};
    kv::GetDreieckXY(t.u12, t.u31, t.u23, &in.x1, &in.x2, &in.h);
    inputs.push_back(in);
  }
  const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
  for (const Input &in : std::initializer_list<Input>{{nan, 200, 346},
                                                      {200, inf, 346},
                                                      {-inf, 200, 346},
                                                      {1e300, 1e300, 1e300},
                                                      {1e-300, 2e-300, 1e-300},
                                                      {-200, 200, 0},
                                                      {200, -200, 1e-9},
                                                      {0, 0, 5},
                                                      {5, 0, 0},
                                                      {0, 5, 0},
                                                      {-400, 100, -300}})
    inputs.push_back(in);
  for (int n = 0; n < 300; ++n) {
    const double scale = std::pow(10.0, -2.0 + 6.0 * uniform());
    inputs.push_back({scale * (2 * uniform() - 1), scale * (2 * uniform() - 1), scale * (2 * uniform() - 1)});
  }
  for (const Input &in : inputs) {
    SCOPED_TRACE(testing::Message() << in.x1 << " " << in.x2 << " " << in.h);
    double ex = 0, ey = 0, mx = -1, my = -1;
    everyAngleTried(in.x1, in.x2, in.h, &ex, &ey);
    kv::FindMitte(in.x1, in.x2, in.h, &mx, &my);
    // Bit for bit, a NaN the same NaN's place.
    EXPECT_EQ(std::memcmp(&mx, &ex, sizeof mx), 0) << mx << " " << ex;
    EXPECT_EQ(std::memcmp(&my, &ey, sizeof my), 0) << my << " " << ey;
  }
}

// The diagram is replayed only when its drawing differs from the one the canvas shows or
// something else touched the canvas; after each step the canvas shows what drawing the record
// afresh shows.
TEST_F(Core, PhasorsAreReplayedOnlyWhenTheCanvasOrTheDrawingChanged) {
  const int p = NewPanel(0, "", 0, 0, 400, 400), canvas = NewCtrl(p, CTRL_CANVAS, "", 10, 10);
  const int q = NewPanel(0, "", 0, 0, 400, 400), fresh = NewCtrl(q, CTRL_CANVAS, "", 10, 10);
  for (int panel : {p, q}) {
    SetCtrlAttribute(panel, panel == p ? canvas : fresh, ATTR_WIDTH, 174);
    SetCtrlAttribute(panel, panel == p ? canvas : fresh, ATTR_HEIGHT, 174);
  }
  kv::PhasorSystemRecord shown = symmetric(4);
  kv::PhasorSystemRecord first = shown;
  kv::DrawSystem(p, canvas, &first);
  struct Case {
    const char *change;
    std::function<void()> apply;
    bool drawn;
  } const cases[] = {
      {"nothing", [] {}, false},
      {"a reading below a pixel", [&] { shown.u1N += 0.001; }, false},
      {"the canvas cleared", [&] { CanvasClear(p, canvas, MakeRect(0, 0, -1, -1)); }, true},
      {"another current", [&] { shown.i2 = 2.5; }, true},
      {"the rotating field reversed", [&] { shown.linksdrehend = 1; }, true},
      {"the same again", [] {}, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.change);
    c.apply();
    unsigned long long before = 0, after = 0;
    ASSERT_EQ(GetCanvasDrawing(p, canvas, &before), 0);
    kv::PhasorSystemRecord r = shown, expected = shown;
    kv::DrawSystem(p, canvas, &r);
    ASSERT_EQ(GetCanvasDrawing(p, canvas, &after), 0);
    EXPECT_EQ(after != before, c.drawn);
    CanvasClear(q, fresh, MakeRect(0, 0, -1, -1));
    ASSERT_EQ(qxm::framework::phaseReplay(q, fresh, kv::DrawSystemOps(174, 174, expected)), 0);
    EXPECT_EQ(ostratest::canvasOps(p, canvas), ostratest::canvasOps(q, fresh));
  }
  DiscardPanel(p);
  DiscardPanel(q);
}

} // namespace
} // namespace kivtest
