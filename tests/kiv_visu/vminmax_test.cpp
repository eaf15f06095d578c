// The Kiv min/max page: the panel as built, the reading of registers 500-667, the display by
// slot and class, the layout by network form, and the reset of chosen groups behind the MinMax
// right, against the fake device.
#include "meas_device.h"

#include <qxm/builder/engine.h>
#include <qxm/core/parinfo.h>
#include <qxm/framework/exports.h>
#include <qxm/kiv/core/device.h>
#include <qxm/kiv/core/record.h>
#include <qxm/kiv/panels/panels.h>
#include <qxm/kiv/panels/vminmax.h>
#include <qxm/kiv/visu/frame.h>
#include <qxm/kiv/visu/pages.h>
#include <qxm/kiv/visu/visu.h>
#include <qxm/kiv/visu/vminmax.h>
#include <qxm/ui/events.h>

#include "qxm/panel_readers.h"

#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace kivtest {
namespace {

using kv::KivMinMaxSample;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// In decimal this is 65541, the number that stands third in the expected ErrorMessage strings
// below.
constexpr int kAddr = 0x10005;

// The coil writes the page made: "addr count bytes...".
std::vector<std::string> &coilWrites() {
  // Static, because the SetData replacement is a lambda without captures and can reach only
  // objects that outlive it. The list therefore also survives from one test to the next, and SetUp
  // has to clear it.
  static std::vector<std::string> w;
  return w;
}
// What the replaced SetData returns for a coil write. A test sets an error code here to make the
// write fail; SetUp puts it back to 0.
int gCoilResult = 0;

// Fixture: the fake device filled with values that can be recomputed from the slot number, and
// SetData replaced so that coil writes are recorded as text instead of being sent. The tests drive
// the page through its own callbacks and then read the panel, the history or the recorded calls.
class KivMinMax : public Core {
protected:
  void SetUp() override {
    Core::SetUp();
    measDevice(device(), 400.0f, healthy());
    // Slot k: stamp 1,765,000,000 + 3,600 k, value 100 + k.
    for (int k = 0; k < kv::kMinMaxSlots; ++k) {
      // A stamp and a value take 4 bytes, two registers, hence the step of 2. Slot 41 has its
      // stamp at 582 and its value at 666, so the stamps end just before 584 and the values at
      // 667.
      const std::uint32_t stamp = 1765000000u + 3600u * static_cast<unsigned>(k);
      const float value = 100.0f + static_cast<float>(k);
      device().set(500 + 2 * k, &stamp, 4);
      device().set(584 + 2 * k, &value, 4);
    }
    r = &addDevice(kAddr);
    hostCalls().clear();
    coilWrites().clear();
    gCoilResult = 0;
    // The imports table is shared by the whole process, so the earlier pointer is kept for
    // TearDown to put back.
    saved = qxm::framework::DeviceImportsTable.SetData;
    qxm::framework::DeviceImportsTable.SetData = [](int, int, int com, int addr, int n, char *b) -> int {
      // Writes other than coils report success and are neither recorded nor passed on.
      if (com != QXM_COM_COILS)
        return 0;
      std::string s = std::to_string(addr) + " " + std::to_string(n);
      char hex[4];
      // Rounds up to whole bytes: 42 coils give (42 + 7) / 8 = 6.
      for (int i = 0; i < (n + 7) / 8; ++i) {
        // The cast keeps a byte such as 0xFF from being sign-extended where char is signed, which
        // would print more than two digits. The buffer holds exactly a blank, two digits and the
        // terminator.
        std::snprintf(hex, sizeof hex, " %02X", static_cast<unsigned char>(b[i]));
        s += hex;
      }
      coilWrites().push_back(s);
      return gCoilResult;
    };
  }
  void TearDown() override {
    qxm::framework::DeviceImportsTable.SetData = saved;
    Core::TearDown();
  }
  // The 2 selects the min/max page in the visu calls of this fixture. The handle is asked for anew
  // at each use and not kept.
  int panel() const { return kv::visuPanelOf(r, 2); }
  int show() {
    kv::visuDisplayPanel(r, 2);
    return panel();
  }
  void start() { ui.commit(panel(), kv::VMINMAX_ID_START); }
  // Calls the timer's callback directly, so a test does not wait for the 10 s interval.
  void tick() { kv::cmVMINMAX(panel(), kv::VMINMAX_ID_TIMER, EVENT_TIMER_TICK, nullptr, 0, 0); }
  std::string text(int control) { return qxm::test::text(panel(), control); }
  int attr(int control, int a) { return qxm::test::attr(panel(), control, a); }
  double value(int control) {
    double v = 0;
    GetCtrlVal(panel(), control, &v);
    return v;
  }
  void tickBox(int box, int on = 1) { SetCtrlVal(panel(), box, on); }
  int count() { return kv::visuGetNumSamples(r, 2); }
  // Points into the history itself, not at a copy: tests change a stored sample through it and
  // then have the page draw it again.
  KivMinMaxSample *sample(int n) { return reinterpret_cast<KivMinMaxSample *>(kv::visuHistory(r, 2)->record(n)); }
  // The recorded host calls that report an error for this action. The comma in the prefix keeps
  // action 1 from also matching 10 or 11.
  std::vector<std::string> reports(int action) {
    std::vector<std::string> out;
    const std::string prefix = "ErrorMessage(" + std::to_string(action) + ",";
    for (const std::string &c : hostCalls())
      if (c.rfind(prefix, 0) == 0)
        out.push_back(c);
    return out;
  }

  kv::DeviceConfig *r = nullptr;
  decltype(qxm::framework::DeviceImportsTable.SetData) saved = nullptr;
};

TEST_F(KivMinMax, ThePanelAsBuilt) {
  ASSERT_GT(show(), 0);
  EXPECT_EQ(qxm::builder::validate(kv::vminmaxPanel(), kv::panelCallbacks()), std::vector<std::string>{});
  const std::vector<std::string> names = {
#define QXM_NAME(n) #n,
      QXM_KIV_VMINMAX_CONTROLS(QXM_NAME)
#undef QXM_NAME
  };
  // An ASSERT, because the loop below indexes the controls by position and must not run on a list
  // of another size.
  ASSERT_EQ(kv::vminmaxPanel().controls.size(), 198u);
  for (std::size_t n = 0; n < names.size(); ++n)
    EXPECT_EQ(kv::vminmaxPanel().controls[n].name, names[n]) << n;
  // The ids are pinned as plain numbers. From 2 to 199 there is room for exactly the 198 controls
  // counted above.
  for (auto [id, literal] :
       {std::pair{kv::VMINMAX_RESET, 2}, std::pair{kv::VMINMAX_LED, 10}, std::pair{kv::VMINMAX_TIME, 11},
        std::pair{kv::VMINMAX_STOP, 12}, std::pair{kv::VMINMAX_START, 13}, std::pair{kv::VMINMAX_DATE, 14},
        std::pair{kv::VMINMAX_CLOSE, 15}, std::pair{kv::VMINMAX_SLIDE, 55}, std::pair{kv::VMINMAX_TIMER, 103},
        std::pair{kv::VMINMAX_MIN3, 199}})
    EXPECT_EQ(id, literal);
  EXPECT_EQ(attr(kv::VMINMAX_STOP, ATTR_DIMMED), 1);
  EXPECT_EQ(attr(kv::VMINMAX_TIMER, ATTR_ENABLED), 0);
  EXPECT_EQ(qxm::test::value(panel(), kv::VMINMAX_LED), 1);
  EXPECT_EQ(attr(kv::VMINMAX_RESET, ATTR_CTRL_TAB_POSITION), 0);
  double interval = 0;
  GetCtrlAttribute(panel(), kv::VMINMAX_TIMER, ATTR_INTERVAL, &interval);
  EXPECT_DOUBLE_EQ(interval, 10.0);
  // A new panel shows blanks, not the design's placeholders.
  EXPECT_EQ(text(kv::VMINMAX_U12MAXD), " ");
  EXPECT_EQ(text(kv::VMINMAX_FMINT), " ");
  const auto info = kv::vminmaxParamInfo();
  // The same 360 bytes are the distance between samples in the host buffer checked in the next
  // test.
  EXPECT_EQ(qxm::core::parSetSize(info), 360);
  ASSERT_EQ(info.size(), 10u);
  EXPECT_EQ(info[6].NameWord, 586);
  EXPECT_EQ(info[9].NameWord, 113);
}

TEST_F(KivMinMax, StartReadsShowsAndKeepsTheHistory) {
  show();
  device().takeLog();
  start();
  // The second read covers stamps and values in one go: 42 slots, two registers for the stamp and
  // two for the value, make 168.
  EXPECT_THAT(device().takeLog(), ElementsAre("R 2200 16", "R 500 168"));
  EXPECT_EQ(count(), 1);
  const KivMinMaxSample *s = sample(0);
  EXPECT_EQ(s->system & 0xFFFF0000u, 0u);
  EXPECT_FLOAT_EQ(s->uNenn, 400.0f);
  EXPECT_EQ(s->slotStamp[4], 1765000000u + 4 * 3600u);
  EXPECT_FLOAT_EQ(s->value[41], 141.0f);
  EXPECT_EQ(s->spare, 0);
  // 400 V and 5 A: V with 2 decimals, A with 4, kW with 4 (value / 1000), F with 3.
  EXPECT_EQ(text(kv::VMINMAX_UU), "V");
  EXPECT_EQ(text(kv::VMINMAX_UI), "A");
  EXPECT_EQ(text(kv::VMINMAX_UP), "kW");
  EXPECT_DOUBLE_EQ(value(kv::VMINMAX_U12MAX), 104.0);
  EXPECT_EQ(attr(kv::VMINMAX_U12MAX, ATTR_PRECISION), 2);
  EXPECT_EQ(attr(kv::VMINMAX_I2MAX, ATTR_PRECISION), 4);
  // Slot 17 holds 117, shown in kilo units as 0.117. The tolerance allows for the value being
  // stored as a float.
  EXPECT_NEAR(value(kv::VMINMAX_PMAX), 0.117, 1e-6);
  EXPECT_EQ(attr(kv::VMINMAX_FMAX, ATTR_PRECISION), 3);
  EXPECT_EQ(attr(kv::VMINMAX_PFMINII, ATTR_PRECISION), 4);
  EXPECT_NE(text(kv::VMINMAX_U12MAXD), " ");
  // The power-factor minima: incoming inductive and capacitive, then outgoing inductive and
  // capacitive (slots 37-40), each in the row of its direction and kind.
  for (const auto &[control, slot] : {std::pair{kv::VMINMAX_PFMINII, 37}, std::pair{kv::VMINMAX_PFMINCI, 38},
                                      std::pair{kv::VMINMAX_PFMINIO, 39}, std::pair{kv::VMINMAX_PFMINCO, 40}})
    EXPECT_DOUBLE_EQ(value(control), 100.0 + slot) << slot;
  // The decimals follow the reference of the sample shown: 20 kV in kV with 3, back to 2 in V.
  for (auto [reference, precision] : {std::pair{20000.0f, 3}, std::pair{400.0f, 2}}) {
    auto *shown = reinterpret_cast<KivMinMaxSample *>(kv::visuHistory(r, 2)->record(0));
    shown->uNenn = reference;
    // With one sample in the history, -1 draws that sample. The last pair is 400 V again, so the
    // checks below find the reference as it was read.
    kv::vminmaxVisuToPanel(r, -1);
    EXPECT_EQ(attr(kv::VMINMAX_U12MAX, ATTR_PRECISION), precision) << reference;
  }
  // Form 4: the I1 row shows slot 9 under "I1".
  EXPECT_DOUBLE_EQ(value(kv::VMINMAX_I1MAX), 109.0);
  char label[16] = {};
  GetCtrlAttribute(panel(), kv::VMINMAX_I1MAX, ATTR_LABEL_TEXT, label);
  EXPECT_STREQ(label, "I1");
  // Three samples into a host buffer: 1,080 bytes, oldest first.
  tick();
  tick();
  ASSERT_EQ(count(), 3);
  std::vector<char> out(3 * 360);
  kv::vminmaxSetParsToBuffer(r, out.data());
  EXPECT_EQ(std::memcmp(out.data(), sample(0), 360), 0);
  // The third sample starts at 2 * 360 = 720.
  EXPECT_EQ(std::memcmp(out.data() + 720, sample(2), 360), 0);
}

TEST_F(KivMinMax, TheSharedRowAndTheLayoutByForm) {
  show();
  start();
  // The shared row shows slot 8 (108) under "I " for forms 0 to 2 and slot 9 (109) under "I1" for
  // the others. Forms above 16 cannot be reduced to their low four bits: 17, 33 and 49 are laid
  // out like form 3, not like form 1, while 20 is laid out like 4.
  struct {
    int form;
    const char *label;
    double shown;
    int u12, u1n, max2, max3;
  } cases[] = {{0, "I ", 108, 0, 0, 0, 1},  {1, "I ", 108, 1, 0, 0, 0},  {2, "I ", 108, 0, 0, 0, 1},
               {3, "I1", 109, 1, 0, 1, 0},  {4, "I1", 109, 1, 1, 1, 1},  {5, "I1", 109, 0, 1, 1, 1},
               {17, "I1", 109, 1, 0, 1, 0}, {19, "I1", 109, 1, 0, 1, 0}, {20, "I1", 109, 1, 1, 1, 1},
               {33, "I1", 109, 1, 0, 1, 0}, {49, "I1", 109, 1, 0, 1, 0}};
  for (const auto &c : cases) {
    // The extra bit 0x800 makes sure that the page picks the form out of the word instead of
    // comparing the whole word.
    sample(0)->system = static_cast<std::uint32_t>(c.form) | 0x800;
    kv::vminmaxVisuToPanel(r, 0);
    char label[16] = {};
    GetCtrlAttribute(panel(), kv::VMINMAX_I1MAX, ATTR_LABEL_TEXT, label);
    EXPECT_STREQ(label, c.label) << c.form;
    EXPECT_DOUBLE_EQ(value(kv::VMINMAX_I1MAX), c.shown) << c.form;
    EXPECT_EQ(attr(kv::VMINMAX_U12MAX, ATTR_VISIBLE), c.u12) << c.form;
    EXPECT_EQ(attr(kv::VMINMAX_U1NMIN, ATTR_VISIBLE), c.u1n) << c.form;
    EXPECT_EQ(attr(kv::VMINMAX_MAX2, ATTR_VISIBLE), c.max2) << c.form;
    EXPECT_EQ(attr(kv::VMINMAX_MAX3, ATTR_VISIBLE), c.max3) << c.form;
    // The record keeps its own form.
    EXPECT_EQ(r->p.meas.netForm, 4);
  }
  // A slot stamp 0 shows "---".
  sample(0)->slotStamp[0] = 0;
  kv::vminmaxVisuToPanel(r, 0);
  EXPECT_EQ(text(kv::VMINMAX_UMAXD), "---");
  EXPECT_EQ(text(kv::VMINMAX_UMAXT), "---");
}

TEST_F(KivMinMax, ResetMasks) {
  show();
  const int all[] = {kv::VMINMAX_URESMAX,    kv::VMINMAX_URESMIN, kv::VMINMAX_IRESMAX,
                     kv::VMINMAX_IAVGRESMAX, kv::VMINMAX_FRES,    kv::VMINMAX_PRESMAX,
                     kv::VMINMAX_QRESMAX,    kv::VMINMAX_SRESMAX, kv::VMINMAX_PFRESMIN};
  // Coil n is bit n % 8 of byte n / 8, lowest bit first. FRES covers two slots, 29 (byte 3, 0x20)
  // and 41 (byte 5, 0x02); PFRESMIN covers 37 to 40, which gives E0 in byte 4 and 01 in byte 5.
  // With 42 coils the last byte has two bits in use, so the full mask ends in 03. Without a tick
  // the write still goes out, with zeros.
  struct {
    std::vector<int> boxes;
    const char *written;
  } cases[] = {{{}, "499 42 00 00 00 00 00 00"},
               {{kv::VMINMAX_FRES}, "499 42 00 00 00 20 00 02"},
               {{kv::VMINMAX_URESMAX, kv::VMINMAX_PFRESMIN}, "499 42 FF 00 00 00 E0 01"},
               {{std::begin(all), std::end(all)}, "499 42 FF FF FF FF FF 03"}};
  for (const auto &c : cases) {
    coilWrites().clear();
    for (int b : c.boxes)
      tickBox(b);
    EXPECT_EQ(kv::vminmaxResetValues(r), 0);
    EXPECT_THAT(coilWrites(), ElementsAre(c.written));
    // A successful write clears the boxes, which is also why the next case can start from an
    // unticked page.
    for (int b : all)
      EXPECT_EQ(qxm::test::value(panel(), b), 0) << b;
  }
  // A failed write keeps the ticks and is reported by the callback.
  tickBox(kv::VMINMAX_FRES);
  gCoilResult = QXM_ERR_MB_DEVICE_FAILURE;
  hostCalls().clear();
  ui.commit(panel(), kv::VMINMAX_ID_RESET);
  EXPECT_EQ(qxm::test::value(panel(), kv::VMINMAX_FRES), 1);
  EXPECT_THAT(reports(1), ElementsAre("ErrorMessage(1,3,65541," + std::to_string(QXM_ERR_MB_DEVICE_FAILURE) + ")"));
  // Display of single bits: 33 ticks URESMIN alone, 41 FRES alone.
  KivMinMaxSample s{};
  s.resetMask[4] = 0x02; // bit 33
  kv::DisplayResetValues(panel(), &s);
  for (int b : all)
    EXPECT_EQ(qxm::test::value(panel(), b), b == kv::VMINMAX_URESMIN) << b;
  s = KivMinMaxSample{};
  s.resetMask[5] = 0x02; // bit 41
  kv::DisplayResetValues(panel(), &s);
  for (int b : all)
    EXPECT_EQ(qxm::test::value(panel(), b), b == kv::VMINMAX_FRES) << b;
  // The boxes ticked at a reading travel with its sample.
  SetCtrlVal(panel(), kv::VMINMAX_URESMAX, 1);
  SetCtrlVal(panel(), kv::VMINMAX_FRES, 1);
  start();
  // Both groups in one mask: URESMAX sets bits 0 to 7, FRES bits 29 and 41.
  const std::array<std::uint8_t, 6> expected = {0xFF, 0, 0, 0x20, 0, 0x02};
  EXPECT_EQ(std::memcmp(sample(0)->resetMask, expected.data(), 6), 0);
}

TEST_F(KivMinMax, ABusyBusSkipsTheTickNoAnswerStopsThePage) {
  show();
  start();
  hostCalls().clear();
  const auto get = qxm::framework::DeviceImportsTable.GetData;
  qxm::framework::DeviceImportsTable.GetData = [](int, int, int, int, int, char *) -> int {
    return QXM_ERR_BUS_BLOCKED;
  };
  tick();
  // Put back before the checks, so that the second tick below reaches the fake device again.
  qxm::framework::DeviceImportsTable.GetData = get;
  EXPECT_TRUE(kv::visuIsRunning(r, 2));
  EXPECT_EQ(count(), 1);
  EXPECT_THAT(hostCalls(), IsEmpty());
  // Register 500 lies in the page's large read, so this tick fails with a timeout. Unlike the
  // blocked bus, that ends the run and is reported under action 4; neither case adds a sample.
  device().faultRegister = 500;
  device().faultCode = QXM_ERR_TIMEOUT;
  tick();
  EXPECT_FALSE(kv::visuIsRunning(r, 2));
  EXPECT_EQ(count(), 1);
  EXPECT_THAT(reports(4), ElementsAre("ErrorMessage(4,3,65541," + std::to_string(QXM_ERR_TIMEOUT) + ")"));
}

// The page reads its block at every tick itself, also where the host could answer later.
TEST_F(KivMinMax, TheTickReadsAtOnceEvenWhereTheHostOffersAsynchronousReads) {
  show();
  start();
  ASSERT_EQ(count(), 1);
  static int asked = 0;
  // The static keeps its count when the test is run again in the same process, so it is set to 0
  // here.
  asked = 0;
  auto &table = qxm::framework::DeviceImportsTable;
  table.GetDataAsync = [](int, int, int, int, int, int, char *) -> int {
    ++asked;
    return 0;
  };
  tick();
  table.GetDataAsync = nullptr;
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(count(), 2);
}

TEST_F(KivMinMax, AProtectedDeviceRefusesTheReset) {
  show();
  tickBox(kv::VMINMAX_URESMAX);
  // Login required and refused.
  device().reg(2020) = kv::kSecurityLogin;
  hostCalls().clear();
  // The login's answers must be in place before the commit, which runs the reset callback and its
  // login.
  scriptLogin(ui, "niemand", "falsch"); // a name no account has
  ui.commit(panel(), kv::VMINMAX_ID_RESET);
  // The refusal comes before any coil is written. The tick stays, as after a failed write, and the
  // report uses the same action 1 with the access code instead.
  EXPECT_THAT(coilWrites(), IsEmpty());
  EXPECT_EQ(qxm::test::value(panel(), kv::VMINMAX_URESMAX), 1);
  EXPECT_THAT(reports(1), ElementsAre("ErrorMessage(1,3,65541," + std::to_string(QXM_ERR_ACCESS_DENIED) + ")"));
}

} // namespace
} // namespace kivtest
