// The Sorn meters page in-process: the panels, the count conversions, the recorded samples,
// the display of a sample, the set and reset boxes, the three writes behind the meters right
// (only the ticked meters' counts, one request per run of neighbours), help, and a login that
// keeps the page's timer running.
#include "fixture.h"

#include <qxm/framework/exports.h>
#include <qxm/framework/unit.h>
#include <qxm/builder/engine.h>
#include <qxm/sorn/core/notebook.h>
#include <qxm/sorn/pages/cmeters.h>
#include <qxm/sorn/panels/cconf.h>
#include <qxm/sorn/panels/vmeters.h>
#include <qxm/sorn/visu/frame.h>
#include <qxm/sorn/visu/visu.h>
#include <qxm/sorn/visu/vmeters.h>

#include <cmath>
#include <cstring>
#include <memory>

namespace sorntest {
namespace {

constexpr int kA = (1 << 16) | 3;
constexpr int kMetersPage = 0x501;

using Meters = Core;

// The coils the page writes (the fake device keeps holding registers only).
std::vector<std::string> gCoils;
int (*gSetData)(int, int, int, int, int, char *) = nullptr;
void recordCoils() {
  gCoils.clear();
  auto &t = qxm::framework::DeviceImportsTable;
  if (!gSetData)
    gSetData = t.SetData;
  t.SetData = [](int id, int addr, int com, int a, int n, char *b) -> int {
    if (com != QXM_COM_COILS)
      return gSetData(id, addr, com, a, n, b);
    std::uint32_t word = 0;
    for (int k = 0; k < n; ++k)
      word |= static_cast<std::uint32_t>((static_cast<unsigned char>(b[k / 8]) >> (k % 8)) & 1) << k;
    char text[32];
    std::snprintf(text, sizeof text, "%d:%d:%08X", a, n, word);
    gCoils.push_back(text);
    return 0;
  };
}

int gHelp = 0;

double dval(int panel, int control) {
  double v = -1;
  GetCtrlVal(panel, control, &v);
  return v;
}
int ival(int panel, int control) {
  int v = -1;
  GetCtrlVal(panel, control, &v);
  return v;
}
std::string sval(int panel, int control) {
  char t[256] = "";
  GetCtrlVal(panel, control, t);
  return t;
}
int attr(int panel, int control, int attribute) {
  int v = -1;
  GetCtrlAttribute(panel, control, attribute, &v);
  return v;
}
sn::SornMeterSample sample(sn::DeviceConfig &r, int index = -1) {
  sn::SornMeterSample s{};
  const qxm::drivercore::History *h = sn::visuHistory(r, 5);
  if (h && h->count() > 0)
    std::memcpy(&s, h->record(index < 0 ? h->count() - 1 : index), sizeof s);
  return s;
}
void putCount(int meter, std::uint32_t count) { device().set(282 + 2 * (meter - 1), &count, 4); }
// The writes of the device's log (a gate reads the security block before each).
std::vector<std::string> writes() {
  std::vector<std::string> w;
  for (const std::string &l : device().takeLog())
    if (l.rfind("W ", 0) == 0)
      w.push_back(l);
  return w;
}
std::uint32_t countOf(int meter) {
  std::uint32_t c = 0;
  const auto b = device().get(282 + 2 * (meter - 1), 4);
  std::memcpy(&c, b.data(), 4);
  return c;
}

// Meters 1-4: active energy in and out, reactive inductive and capacitive, at exponents -3, 0,
// 2 and 4; meter 5 at exponent 1; the others unused. Counts 1000 x meter; tariff 2.
void configure(sn::DeviceConfig &r) {
  sn::SornMetersPars &m = r.p.meters;
  m = {};
  const std::uint16_t types[5] = {0x0C00, 0x0C04, 0x0C0C, 0x0C10, 0x0C00};
  const std::uint8_t attrs[5] = {0x10, 0x21, 0x42, 0x8E, 0xFF};
  const std::int16_t exps[5] = {-3, 0, 2, 4, 1};
  for (int i = 0; i < 5; ++i) {
    m.meterType[i] = types[i];
    m.meterAttr[i] = attrs[i];
    m.meterExp[i] = exps[i];
  }
  device().set(5000, &m, 96);
  device().set(250, m.meterExp, 64);
  for (int n = 1; n <= 32; ++n)
    putCount(n, 1000u * static_cast<std::uint32_t>(n));
  const std::uint16_t tariff = 2;
  device().set(346, &tariff, 2);
}

struct Page {
  int panel, a, b;
};
Page openPage(sn::DeviceConfig &r) {
  configure(r);
  deviceSetDevice(kA);
  deviceDispParPanel(kMetersPage);
  return {r.panel(sn::SLOT_VMETERS_0), r.panel(sn::SornPanelSlot(sn::SLOT_VMETERS_0 + 1)),
          r.panel(sn::SornPanelSlot(sn::SLOT_VMETERS_0 + 2))};
}

TEST_F(Meters, PanelsAsBuilt) {
  for (const qxm::builder::PanelSpec *spec : {&sn::vmetersPanel(), &sn::vmeterPagePanel(0), &sn::vmeterPagePanel(1)})
    EXPECT_EQ(qxm::builder::validate(*spec, sn::panelCallbacks()), std::vector<std::string>{}) << spec->name;
  const int p = sn::BuildVMETERS(0);
  ASSERT_GT(p, 0);
  const int q = sn::BuildVMETERS(0);
  ASSERT_GT(q, 0);
  // Fixed ids 2-23, 17 belonging to no control, the same for a second build.
  EXPECT_EQ(sn::VMETERS_SETALL, 2);
  EXPECT_EQ(sn::VMETERS_TIME, 7);
  EXPECT_EQ(sn::VMETERS_METERRESET, 16);
  EXPECT_EQ(sn::VMETERS_STRTAR, 18);
  EXPECT_EQ(sn::VMETERS_TARIFF, 23);
  int visible = 0;
  EXPECT_LT(GetCtrlAttribute(p, 17, ATTR_VISIBLE, &visible), 0);
  char name[64] = "";
  GetCtrlAttribute(q, 23, ATTR_CONSTANT_NAME, name);
  EXPECT_STREQ(name, "TARIFF");
  // Two pages, labelled and holding their meters' lines.
  int pages = 0;
  GetNumTabPages(p, sn::VMETERS_TAB, &pages);
  ASSERT_EQ(pages, 2);
  int pa = 0, pb = 0;
  GetPanelHandleFromTabPage(p, sn::VMETERS_TAB, 0, &pa);
  GetPanelHandleFromTabPage(p, sn::VMETERS_TAB, 1, &pb);
  char label[32] = "";
  GetTabPageAttribute(p, sn::VMETERS_TAB, 1, ATTR_LABEL_TEXT, label);
  EXPECT_STREQ(label, "17..32");
  EXPECT_EQ(sval(pa, sn::VMETERA.strz[0]), "Z1");
  EXPECT_EQ(sval(pb, sn::VMETERB.strz[15]), "Z32");
  EXPECT_EQ(sval(pb, sn::VMETERB.att[3]), ". . .");
  // Meter 17's line lies on VMETERB where meter 1's lies on VMETERA.
  for (int k = 0; k < 16; ++k)
    for (auto field : {&sn::MeterPageIds::e, &sn::MeterPageIds::s, &sn::MeterPageIds::r, &sn::MeterPageIds::strz}) {
      EXPECT_EQ(attr(pa, (sn::VMETERA.*field)[k], ATTR_TOP), attr(pb, (sn::VMETERB.*field)[k], ATTR_TOP)) << k;
      EXPECT_EQ(attr(pa, (sn::VMETERA.*field)[k], ATTR_LEFT), attr(pb, (sn::VMETERB.*field)[k], ATTR_LEFT)) << k;
    }
  EXPECT_EQ(attr(pa, sn::VMETERA.e[2], ATTR_TOP), 70);
  EXPECT_EQ(attr(pa, sn::VMETERA.s[2], ATTR_TOP), 74);
  // The tariff ring: values 0-15, "---" shown.
  int items = 0;
  GetNumListItems(p, sn::VMETERS_TARIFF, &items);
  ASSERT_EQ(items, 16);
  for (int i = 0; i < 16; ++i) {
    int v = -1;
    GetValueFromIndex(p, sn::VMETERS_TARIFF, i, &v);
    EXPECT_EQ(v, i);
  }
  EXPECT_EQ(ival(p, sn::VMETERS_TARIFF), 15);
  // No reading by itself: timer off, STOP dimmed, the lamp lit, boxes unticked, values 0.
  EXPECT_EQ(attr(p, sn::VMETERS_TIMER, ATTR_ENABLED), 0);
  EXPECT_EQ(attr(p, sn::VMETERS_STOP, ATTR_DIMMED), 1);
  EXPECT_EQ(attr(p, sn::VMETERS_START, ATTR_DIMMED), 0);
  EXPECT_EQ(ival(p, sn::VMETERS_LED), 1);
  EXPECT_EQ(ival(p, sn::VMETERS_SETALL), 0);
  EXPECT_EQ(ival(pa, sn::VMETERA.s[0]), 0);
  EXPECT_EQ(dval(pb, sn::VMETERB.e[5]), 0.0);
  int w = 0, h = 0;
  GetPanelAttribute(p, ATTR_WIDTH, &w);
  GetPanelAttribute(p, ATTR_HEIGHT, &h);
  EXPECT_EQ(w, 770);
  EXPECT_EQ(h, 520);
  DiscardPanel(p);
  DiscardPanel(q);
}

// Count 123456789 at exponents -3 .. 4 (value, unit prefix, decimals) and typed back.
TEST_F(Meters, CountsShownAndTypedBack) {
  const int p = sn::BuildVMETERA(0);
  ASSERT_GT(p, 0);
  const int e = sn::VMETERA.e[0], u = sn::VMETERA.u[0];
  // The unit an active-energy meter counts in (Wh, no prefix).
  auto cfg = std::make_unique<sn::DeviceConfig>();
  cfg->p.meters.meterType[0] = 0x0C00;
  const int wh = sn::cmeterGetUnitCode(*cfg, 0);
  EXPECT_EQ(wh & 0xF800, 0);
  const struct {
    int exponent;
    double value;
    const char *unit;
    int decimals;
  } rows[] = {{-3, 123456789, "mWh", 0}, {-2, 1234567.89, " Wh", 2}, {-1, 12345678.9, " Wh", 1},
              {0, 123456789, " Wh", 0},  {1, 1234567.89, "kWh", 2},  {2, 12345678.9, "kWh", 1},
              {3, 123456789, "kWh", 0},  {4, 1234567.89, "MWh", 2}};
  for (const auto &row : rows) {
    const auto x = static_cast<std::int16_t>(row.exponent);
    sn::MeterValToControl(p, 123456789u, x, static_cast<std::uint16_t>(wh), e, u, 0, 0);
    EXPECT_NEAR(dval(p, e), row.value, 1e-6 * row.value) << row.exponent;
    EXPECT_EQ(sval(p, u), row.unit) << row.exponent;
    EXPECT_EQ(attr(p, e, ATTR_PRECISION), row.decimals) << row.exponent;
    EXPECT_EQ(sn::ControlToMeterVal(p, x, e, u), 123456789u) << row.exponent;
  }
  // A unit code with its own prefix k at exponent 0: count / 1000, no decimals.
  sn::MeterValToControl(p, 123456u, 0, static_cast<std::uint16_t>(wh | qxm::framework::unitGetSiCodeFromExponent(3)), e,
                        u, 0, 0);
  EXPECT_DOUBLE_EQ(dval(p, e), 123.456);
  EXPECT_EQ(attr(p, e, ATTR_PRECISION), 0);
  // Unit texts read back: a blank no prefix, "da" deca, "d" deci; clamps at 0 and 999,999,999.
  const struct {
    double value;
    const char *unit;
    int exponent;
    std::uint32_t count;
  } back[] = {{5, " Wh", 0, 5}, {5, "daWh", 0, 50}, {50, "dWh", 0, 5}, {-3, " Wh", 0, 0}, {2, "GWh", 0, 999999999}};
  for (const auto &row : back) {
    SetCtrlVal(p, e, row.value);
    SetCtrlVal(p, u, row.unit);
    EXPECT_EQ(sn::ControlToMeterVal(p, static_cast<std::int16_t>(row.exponent), e, u), row.count) << row.unit;
  }
  DiscardPanel(p);
}

TEST_F(Meters, RecordingAndShowingSamples) {
  sn::DeviceConfig &r = addDevice(kA);
  hostWords()[367] = "bezug";
  hostWords()[368] = "lieferung";
  const Page pg = openPage(r);
  ASSERT_GT(pg.panel, 0);
  ASSERT_GT(pg.a, 0);
  ASSERT_GT(pg.b, 0);
  device().takeLog();
  ASSERT_EQ(ui.commit(pg.panel, sn::VMETERS_START), 0);
  EXPECT_EQ(sn::visuGetNumSamples(r, 5), 1);
  EXPECT_THAT(device().takeLog(), ::testing::IsSupersetOf({"R 5000 48", "R 250 32", "R 282 64", "R 346 1"}));
  EXPECT_EQ(attr(pg.panel, sn::VMETERS_TIMER, ATTR_ENABLED), 1);
  sn::SornMeterSample s = sample(r);
  EXPECT_EQ(s.meterCounts[1], 2000u);
  EXPECT_EQ(s.tariff, 2u);
  EXPECT_EQ(s.meterExponents[0], -3);
  EXPECT_EQ(s.meterMeasTypes[3], 0x0C10);
  EXPECT_EQ(s.meterUnitCodes[31], 127);
  // Names, attributes, tariffs; a meter not in use keeps its line with "---".
  EXPECT_EQ(sval(pg.a, sn::VMETERA.att[0]), "Bezug");
  EXPECT_EQ(sval(pg.a, sn::VMETERA.att[1]), "Lieferung");
  // Tariff nibbles 0, 1, 2, 14, 15 as the configuration page's tariff list names them: no
  // tariff ("-"), tariff 1, 2, 14, 15.
  EXPECT_EQ(sval(pg.a, sn::VMETERA.tar[0]), "-");
  EXPECT_EQ(sval(pg.a, sn::VMETERA.tar[1]), "1");
  EXPECT_EQ(sval(pg.a, sn::VMETERA.tar[2]), "2");
  EXPECT_EQ(sval(pg.a, sn::VMETERA.tar[3]), "14");
  EXPECT_EQ(sval(pg.a, sn::VMETERA.att[4]), "-");
  EXPECT_EQ(sval(pg.a, sn::VMETERA.tar[4]), "15");
  EXPECT_EQ(sval(pg.a, sn::VMETERA.att[5]), "");
  EXPECT_EQ(sval(pg.b, sn::VMETERB.strz[0]), "---");
  EXPECT_EQ(attr(pg.b, sn::VMETERB.e[0], ATTR_VISIBLE), 1);
  EXPECT_DOUBLE_EQ(dval(pg.a, sn::VMETERA.e[1]), 2000.0);
  EXPECT_EQ(ival(pg.panel, sn::VMETERS_TARIFF), 2);

  // Growth by 25: the 26th sample makes room for 50, the 51st for 75.
  for (int i = 0; i < 50; ++i)
    ui.advance(5.0);
  const qxm::drivercore::History *h = sn::visuHistory(r, 5);
  EXPECT_EQ(h->count(), 51);
  EXPECT_EQ(h->capacity(), 75);
  // A busy bus passes a tick; a failed tariff read records nothing and stops the page.
  device().faultRegister = 282;
  device().faultCode = QXM_ERR_BUS_BLOCKED;
  ui.advance(5.0);
  EXPECT_EQ(h->count(), 51);
  EXPECT_EQ(attr(pg.panel, sn::VMETERS_TIMER, ATTR_ENABLED), 1);
  device().faultRegister = 346;
  device().faultCode = QXM_ERR_MB_DEVICE_FAILURE;
  ui.advance(5.0);
  EXPECT_EQ(h->count(), 51);
  EXPECT_EQ(attr(pg.panel, sn::VMETERS_TIMER, ATTR_ENABLED), 0);
  device().faultRegister = -1;

  // A tariff the list does not hold shows "---", which switches nothing.
  reinterpret_cast<sn::SornMeterSample *>(sn::visuHistory(r, 5)->record(50))->tariff = 20;
  sn::vmetersVisuToPanel(&r, -1);
  int shown = -1;
  GetCtrlIndex(pg.panel, sn::VMETERS_TARIFF, &shown);
  char label[64] = "";
  GetLabelFromIndex(pg.panel, sn::VMETERS_TARIFF, shown, label);
  EXPECT_STREQ(label, "---");
  device().takeLog();
  EXPECT_EQ(sn::vmetersChangeTariff(&r), 0);
  EXPECT_TRUE(device().takeLog().empty());
  sn::vmetersVisuToPanel(&r, 2);
  EXPECT_EQ(ival(pg.panel, sn::VMETERS_TARIFF), 2);

  // Stopped: a sample's recorded set marks tick the boxes once, a second showing unticks them.
  reinterpret_cast<sn::SornMeterSample *>(sn::visuHistory(r, 5)->record(3))->setMaskB = 0x8;
  sn::vmetersVisuToPanel(&r, 3);
  EXPECT_EQ(ival(pg.b, sn::VMETERB.s[3]), 1);
  EXPECT_EQ(ival(pg.panel, sn::VMETERS_SLIDE), 3);
  sn::vmetersVisuToPanel(&r, 3);
  EXPECT_EQ(ival(pg.b, sn::VMETERB.s[3]), 0);

  // Saved and loaded through the host's buffers: 376 bytes a sample, 11 entries.
  EXPECT_EQ(sn::visuGetParamCount(5), 11);
  std::vector<char> buffer(376u * 51u);
  sn::visuSetAnzahl(r, 5, 51);
  sn::visuSetParsToBuffer(r, buffer.data(), 5);
  sn::SornMeterSample first{};
  std::memcpy(&first, buffer.data(), sizeof first);
  EXPECT_EQ(first.meterCounts[1], 2000u);
}

TEST_F(Meters, TypingTicksAndOnlyTickedMetersAreWritten) {
  sn::DeviceConfig &r = addDevice(kA);
  const Page pg = openPage(r);
  ASSERT_GT(pg.panel, 0);
  // Before any reading: the ticked meter's typed count is written, nothing else.
  device().takeLog();
  SetCtrlVal(pg.a, sn::VMETERA.e[4], 77.0);
  SetCtrlVal(pg.a, sn::VMETERA.u[4], " Wh");
  SetCtrlVal(pg.a, sn::VMETERA.s[4], 1);
  ui.commit(pg.panel, sn::VMETERS_METERSET);
  EXPECT_EQ(writes(), std::vector<std::string>{"W 290 2"});
  EXPECT_EQ(countOf(5), 8u); // 77 Wh at exponent 1: 7.7 steps, rounded
  EXPECT_EQ(ival(pg.a, sn::VMETERA.s[4]), 0);

  ASSERT_EQ(ui.commit(pg.panel, sn::VMETERS_START), 0);
  // A key in E3 ticks S3 and makes E3 the edited control; one in E20 leaves A's edited control.
  ui.keyPress(pg.a, sn::VMETERA.e[2], '5');
  EXPECT_EQ(ival(pg.a, sn::VMETERA.s[2]), 1);
  EXPECT_EQ(r.visu.meterEditControlA, sn::VMETERA.e[2]);
  ui.keyPress(pg.b, sn::VMETERB.e[3], '5');
  EXPECT_EQ(ival(pg.b, sn::VMETERB.s[3]), 1);
  EXPECT_EQ(r.visu.meterEditControlA, sn::VMETERA.e[2]);
  EXPECT_EQ(r.visu.meterEditControlB, sn::VMETERB.e[3]);
  // S7 changed: no edited control on A.
  ui.setValue(pg.a, sn::VMETERA.s[6], 1);
  EXPECT_EQ(r.visu.meterEditControlA, 0);
  // SETALL ticks and unticks all 32; the reset boxes stay.
  SetCtrlVal(pg.panel, sn::VMETERS_SETALL, 1);
  ui.commit(pg.panel, sn::VMETERS_SETALL);
  std::uint32_t a = 0, b = 0;
  sn::vmetersGetSet(r, a, b);
  EXPECT_EQ(a, 0xFFFFu);
  EXPECT_EQ(b, 0xFFFFu);
  SetCtrlVal(pg.panel, sn::VMETERS_SETALL, 0);
  ui.commit(pg.panel, sn::VMETERS_SETALL);
  sn::vmetersGetSet(r, a, b);
  EXPECT_EQ(a | b, 0u);

  // A ticked meter keeps its typed value, yellow-green, while samples come.
  SetCtrlVal(pg.a, sn::VMETERA.e[1], 555.0);
  SetCtrlVal(pg.a, sn::VMETERA.s[1], 1);
  ui.advance(5.0);
  EXPECT_DOUBLE_EQ(dval(pg.a, sn::VMETERA.e[1]), 555.0);
  EXPECT_EQ(attr(pg.a, sn::VMETERA.e[1], ATTR_TEXT_BGCOLOR), 0xCCFF00);
  EXPECT_EQ(attr(pg.a, sn::VMETERA.e[0], ATTR_TEXT_BGCOLOR), 0xFFFFFF);
  EXPECT_EQ(sample(r).setMaskA, 0x2u);

  // Meters 2 and 3 ticked: one request of 4 registers; the others untouched.
  SetCtrlVal(pg.a, sn::VMETERA.e[2], 3.0);
  SetCtrlVal(pg.a, sn::VMETERA.s[2], 1);
  putCount(1, 4242);
  device().takeLog();
  ui.commit(pg.panel, sn::VMETERS_METERSET);
  EXPECT_EQ(writes(), std::vector<std::string>{"W 284 4"});
  EXPECT_EQ(countOf(2), 555u);
  EXPECT_EQ(countOf(3), 30u); // 3 kWh in steps of 100 Wh
  EXPECT_EQ(countOf(1), 4242u);
  EXPECT_EQ(ival(pg.a, sn::VMETERA.s[1]), 0);
  EXPECT_EQ(r.visu.meterEditControlA, 0);
  // The history holds what the device reported, not the typed counts.
  EXPECT_EQ(sample(r).meterCounts[1], 2000u);
  // Meters 5 and 9: two requests; none: nothing, and 0.
  SetCtrlVal(pg.a, sn::VMETERA.s[4], 1);
  SetCtrlVal(pg.a, sn::VMETERA.s[8], 1);
  device().takeLog();
  ui.commit(pg.panel, sn::VMETERS_METERSET);
  EXPECT_EQ(writes(), (std::vector<std::string>{"W 290 2", "W 298 2"}));
  EXPECT_EQ(sn::vmetersValuesToDevice(&r), 0);
  EXPECT_TRUE(writes().empty());

  // Reset of meters 1 and 17, then 32 alone, then none.
  recordCoils();
  SetCtrlVal(pg.a, sn::VMETERA.r[0], 1);
  SetCtrlVal(pg.b, sn::VMETERB.r[0], 1);
  ui.commit(pg.panel, sn::VMETERS_METERRESET);
  SetCtrlVal(pg.b, sn::VMETERB.r[15], 1);
  ui.commit(pg.panel, sn::VMETERS_METERRESET);
  ui.commit(pg.panel, sn::VMETERS_METERRESET);
  EXPECT_EQ(gCoils, (std::vector<std::string>{"999:32:00010001", "999:32:80000000"}));
  EXPECT_EQ(ival(pg.b, sn::VMETERB.r[15]), 0);
  // Tariff entry 3 to register 346.
  device().takeLog();
  ui.setValue(pg.panel, sn::VMETERS_TARIFF, 3);
  EXPECT_EQ(writes(), std::vector<std::string>{"W 346 1"});
  EXPECT_EQ(device().get(346, 2)[0], 3);
  EXPECT_EQ(sn::vmetersGetTariff(r), 3);

  // A failed write: reported with action 1, the page stopped, the boxes stay ticked.
  SetCtrlVal(pg.a, sn::VMETERA.s[0], 1);
  device().faultRegister = 282;
  hostCalls().clear();
  ui.commit(pg.panel, sn::VMETERS_METERSET);
  device().faultRegister = -1;
  EXPECT_THAT(hostCalls(), ::testing::Contains(::testing::StartsWith("ErrorMessage(1,8,")));
  EXPECT_EQ(attr(pg.panel, sn::VMETERS_TIMER, ATTR_ENABLED), 0);
  EXPECT_EQ(ival(pg.a, sn::VMETERA.s[0]), 1);
}

// Samples loaded from a file while the page runs: the next ticks append into the room the load
// made; a file of another layout is refused; a page hidden and shown again shows the newest.
TEST_F(Meters, LoadedHistoryHiddenPageAndTheAsynchronousPath) {
  sn::DeviceConfig &r = addDevice(kA);
  hostWords()[362] = "Z\xE4hler";
  Page pg = openPage(r);
  ASSERT_EQ(ui.commit(pg.panel, sn::VMETERS_START), 0);
  std::vector<char> buffer(376u * 30u);
  for (int i = 0; i < 30; ++i)
    std::memcpy(buffer.data() + 376 * i, sn::visuHistory(r, 5)->record(0), 376);
  sn::visuSetAnzahl(r, 5, 1);
  EXPECT_EQ(deviceSetInfo(kMetersPage, 30, 12, 1.0f), QXM_ERR_FILE_FORMAT);
  ASSERT_EQ(deviceSetInfo(kMetersPage, 30, 11, 1.0f), 0);
  sn::visuSetParsToPanel(r, buffer.data(), -1, 5);
  const qxm::drivercore::History *h = sn::visuHistory(r, 5);
  ASSERT_EQ(h->count(), 30);
  for (int i = 0; i < 21; ++i)
    ui.advance(5.0);
  EXPECT_EQ(h->count(), 51);
  EXPECT_GE(h->capacity(), 51);

  // A commit in a value field rewrites every field from the typed counts, white.
  SetCtrlVal(pg.a, sn::VMETERA.e[1], 1234.4);
  ui.commit(pg.a, sn::VMETERA.e[1]);
  EXPECT_DOUBLE_EQ(dval(pg.a, sn::VMETERA.e[1]), 1234.0);
  EXPECT_EQ(attr(pg.a, sn::VMETERA.e[1], ATTR_TEXT_BGCOLOR), 0xFFFFFF);
  EXPECT_EQ(sample(r).meterCounts[1], 2000u);

  ui.commit(pg.panel, sn::VMETERS_STOP);
  sn::visuHidePanel(r, 5);
  EXPECT_LT(r.panel(sn::SornPanelSlot(sn::SLOT_VMETERS_0 + 1)), 0);
  putCount(2, 999);
  sn::visuDisplayPanel(r, 5);
  pg = {r.panel(sn::SLOT_VMETERS_0), r.panel(sn::SornPanelSlot(sn::SLOT_VMETERS_0 + 1)),
        r.panel(sn::SornPanelSlot(sn::SLOT_VMETERS_0 + 2))};
  ASSERT_GT(pg.a, 0);
  EXPECT_DOUBLE_EQ(dval(pg.a, sn::VMETERA.e[1]), 2000.0);

  // The asynchronous host: both answers make one sample; a tick while they are pending asks
  // nothing; a failed answer drops the reading.
  static int asked = 0;
  asked = 0;
  auto &table = qxm::framework::DeviceImportsTable;
  table.GetDataAsync = [](int, int paramType, int, int, int addr, int n, char *) -> int {
    asked += paramType == kMetersPage && ((addr == 281 && n == 64) || (addr == 345 && n == 1));
    return 0;
  };
  ASSERT_EQ(ui.commit(pg.panel, sn::VMETERS_START), 0);
  ui.advance(5.0);
  EXPECT_EQ(asked, 2);
  std::uint32_t counts[32] = {};
  counts[1] = 777;
  std::uint16_t tariff = 5;
  deviceAsyncDataCallback(8, kMetersPage, kA, QXM_COM_HOLDING, 281, 64, reinterpret_cast<char *>(counts), 0);
  EXPECT_EQ(sn::visuGetNumSamples(r, 5), 0);
  deviceAsyncDataCallback(8, kMetersPage, kA, QXM_COM_HOLDING, 345, 1, reinterpret_cast<char *>(&tariff), 0);
  EXPECT_EQ(sn::visuGetNumSamples(r, 5), 1);
  EXPECT_EQ(sample(r).meterCounts[1], 777u);
  EXPECT_EQ(sample(r).tariff, 5u);
  ui.advance(5.0);
  EXPECT_EQ(asked, 4);
  deviceAsyncDataCallback(8, kMetersPage, kA, QXM_COM_HOLDING, 281, 64, nullptr, QXM_ERR_MB_DEVICE_FAILURE);
  deviceAsyncDataCallback(8, kMetersPage, kA, QXM_COM_HOLDING, 345, 1, reinterpret_cast<char *>(&tariff), 0);
  EXPECT_EQ(sn::visuGetNumSamples(r, 5), 1);
  ui.advance(5.0);
  EXPECT_EQ(asked, 6);
  table.GetDataAsync = nullptr;
}

// A record copied into another slot (as a table that moves its records down does) takes its
// pages along: the meters page and both its tab pages call back to the record in its new place.
TEST_F(Meters, TheTabPagesOfAMovedRecordCallBackToItsNewPlace) {
  sn::DeviceConfig &r = addDevice(kA);
  const Page pg = openPage(r);
  auto moved = std::make_unique<sn::DeviceConfig>();
  sn::configCopy(r, *moved);
  for (const int panel : {pg.panel, pg.a, pg.b}) {
    ASSERT_GT(panel, 0);
    void *data = nullptr;
    GetPanelAttribute(panel, ATTR_CALLBACK_DATA, &data);
    EXPECT_EQ(data, moved.get()) << panel;
  }
  sn::configCopy(*moved, r); // back, so the table's record owns its pages again
  EXPECT_TRUE(ui.failures().empty());
}

// The login popup runs a loop: the page's timer ticks behind it, the boxes and values read are
// those of the moment the login ends; a cancelled or refused login writes nothing.
TEST_F(Meters, ALoginWhileTheTimerTicks) {
  sn::DeviceConfig &r = addDevice(kA);
  const Page pg = openPage(r);
  ASSERT_GT(pg.panel, 0);
  protectDevice(0x4);
  ASSERT_EQ(ui.commit(pg.panel, sn::VMETERS_START), 0);

  // Cancelled after two ticks: nothing written, nothing reported, still reading.
  SetCtrlVal(pg.a, sn::VMETERA.s[0], 1);
  ui.script().act([](qxui::test::Driver &d) {
    d.advance(5.0);
    d.advance(5.0);
  });
  answerLogin("wibo", "wibo", false);
  device().takeLog();
  hostCalls().clear();
  ui.commit(pg.panel, sn::VMETERS_METERSET);
  EXPECT_THAT(device().takeLog(), ::testing::Not(::testing::Contains(::testing::StartsWith("W "))));
  EXPECT_THAT(hostCalls(), ::testing::Not(::testing::Contains(::testing::StartsWith("ErrorMessage(1,"))));
  EXPECT_EQ(attr(pg.panel, sn::VMETERS_TIMER, ATTR_ENABLED), 1);
  EXPECT_EQ(sn::visuGetNumSamples(r, 5), 3);

  // Refused: -46 and nothing sent.
  answerLogin("wibo", "wrong");
  device().takeLog();
  ui.commit(pg.panel, sn::VMETERS_METERSET);
  EXPECT_THAT(device().takeLog(), ::testing::Not(::testing::Contains(::testing::StartsWith("W "))));
  ASSERT_EQ(ui.commit(pg.panel, sn::VMETERS_START), 0);

  // Granted after two ticks: the value typed and the box ticked during the login are written,
  // and nothing else; the redraws behind the popup kept them.
  SetCtrlVal(pg.a, sn::VMETERA.s[0], 0);
  const int before = sn::visuGetNumSamples(r, 5);
  ui.script().act([pg](qxui::test::Driver &d) {
    SetCtrlVal(pg.b, sn::VMETERB.e[0], 9.0);
    SetCtrlVal(pg.b, sn::VMETERB.s[0], 1);
    d.advance(5.0);
    d.advance(5.0);
  });
  answerLogin("wibo", "wibo");
  device().takeLog();
  ui.commit(pg.panel, sn::VMETERS_METERSET);
  EXPECT_EQ(writes(), std::vector<std::string>{"W 314 2"});
  EXPECT_EQ(sn::visuGetNumSamples(r, 5), before + 2);
  EXPECT_EQ(countOf(17), 9u);
  EXPECT_EQ(countOf(1), 1000u);

  // A user without the meters right: -46 reported, nothing sent.
  r.login = {};
  protectDevice(0x30);
  SetCtrlVal(pg.a, sn::VMETERA.s[0], 1);
  answerLogin("wibo", "wibo");
  hostCalls().clear();
  device().takeLog();
  ui.commit(pg.panel, sn::VMETERS_METERSET);
  EXPECT_THAT(device().takeLog(), ::testing::Not(::testing::Contains(::testing::StartsWith("W "))));
  EXPECT_THAT(hostCalls(), ::testing::Contains("ErrorMessage(1,8," + std::to_string(kA) + ",-46)"));

  // The device removed during the login: nothing written, nothing reported for it.
  r.login = {};
  const int elsewhere = NewPanel(0, "host", 0, 0, 100, 100);
  const int button = NewCtrl(elsewhere, CTRL_SQUARE_COMMAND_BUTTON, "x", 10, 10);
  ui.script().act([&](qxui::test::Driver &d) {
    ASSERT_EQ(deviceRemoveDevice(kA), 0);
    d.commit(elsewhere, button);
  });
  hostCalls().clear();
  device().takeLog();
  ui.commit(pg.panel, sn::VMETERS_METERRESET);
  EXPECT_TRUE(ui.script().empty());
  EXPECT_THAT(device().takeLog(), ::testing::Not(::testing::Contains(::testing::StartsWith("W "))));
  EXPECT_THAT(hostCalls(), ::testing::Not(::testing::Contains(::testing::StartsWith("ErrorMessage(1,"))));
}

TEST_F(Meters, HelpOnTheListedControls) {
  sn::DeviceConfig &r = addDevice(kA);
  const Page pg = openPage(r);
  ASSERT_GT(pg.panel, 0);
  gHelp = 0;
  qxm::framework::DeviceImportsTable.DisplayContextHelp = [](int id) {
    gHelp = id;
    return 0;
  };
  ui.rightClick(pg.panel, sn::VMETERS_START);
  ui.pass();
  EXPECT_EQ(gHelp, 2237);
  EXPECT_EQ(sn::visuGetNumSamples(r, 5), 0);
  gHelp = 0;
  ui.rightClick(pg.b, sn::VMETERB.s[3]);
  ui.pass();
  EXPECT_EQ(gHelp, 2238);
  gHelp = 0;
  ui.rightClick(pg.a, sn::VMETERA.r[2]);
  ui.pass();
  EXPECT_EQ(gHelp, 2238);
  EXPECT_EQ(sn::vmetersHelp(EVENT_RIGHT_CLICK, 0, 0, sn::VMETERS_TARIFF), 0);
  EXPECT_EQ(sn::vmetersHelp(EVENT_RIGHT_CLICK, 0, 0, sn::VMETERS_SETALL), 0);
  EXPECT_EQ(sn::vmetersHelpA(EVENT_RIGHT_CLICK, 0, 0, sn::VMETERA.strz[0]), 0);
}

// The tariff column names each meter's tariff as the configuration page's tariff ring does
// ("No rate" for nibble 0, "Rate n" for n): "-" for none, the number n for tariff n.
TEST_F(Meters, TheTariffColumnNamesTheTariffAsTheNotebookDoes) {
  sn::DeviceConfig &r = addDevice(kA);
  const Page pg = openPage(r);
  ASSERT_GT(pg.a, 0);
  for (int nibble = 0; nibble < 16; ++nibble) {
    SCOPED_TRACE(nibble);
    std::uint8_t attributes[32] = {};
    attributes[0] = static_cast<std::uint8_t>(0x10 | nibble);
    sn::vmeterAttrAndTariffToControls(attributes, pg.a, sn::VMETERA.att[0], sn::VMETERA.tar[0], 0);
    EXPECT_EQ(sval(pg.a, sn::VMETERA.tar[0]), nibble == 0 ? std::string("-") : std::to_string(nibble));
  }
}

} // namespace
} // namespace sorntest
