// The disturbance-recorder page: the panel CDISTURB as the builder makes it (ids, state after
// the build, fit, a failing call), the record shown on it (trigger flags, recorder fields with
// the signal byte on the boxes), a commit answered with the record's values, help, the block
// of the parameter set, and the page filled whenever a set is shown or the logic page commits.
#include "fixture.h"

#include <qxm/builder/engine.h>
#include <qxm/builder/recording.h>
#include <qxm/framework/exports.h>
#include <qxm/kiv/core/callbacks.h>
#include <qxm/kiv/core/notebook.h>
#include <qxm/kiv/pages/cdisturb.h>
#include <qxm/kiv/panels/panels.h>
#include <qxm/ui/constants.h>
#include <qxm/ui/model.h>

#include <cstring>
#include <string>
#include <vector>

namespace kivtest {
namespace {

using namespace qxm::builder;
using qxm::kiv::cdisturbPanel;

int val(int p, int c) {
  int v = 0;
  GetCtrlVal(p, c, &v);
  return v;
}
std::string str(int p, int c, int attr) {
  std::string s;
  GetCtrlAttribute(p, c, attr, &s);
  return s;
}

// The 16 signal boxes as two bytes, recorder 1 first (bit k: signal k on).
std::vector<int> signalBytes(int p) {
  const int boxes[2][8] = {{CDISTURB_S1U1, CDISTURB_S1U2, CDISTURB_S1U3, CDISTURB_S1I1, CDISTURB_S1I2, CDISTURB_S1I3,
                            CDISTURB_S1IN, CDISTURB_S1UNE},
                           {CDISTURB_S2U1, CDISTURB_S2U2, CDISTURB_S2U3, CDISTURB_S2I1, CDISTURB_S2I2, CDISTURB_S2I3,
                            CDISTURB_S2IN, CDISTURB_S2UNE}};
  std::vector<int> out(2, 0);
  for (int r = 0; r < 2; ++r)
    for (int k = 0; k < 8; ++k)
      out[static_cast<std::size_t>(r)] |= val(p, boxes[r][k]) << k;
  return out;
}

std::vector<int> pathBoxes(int p) {
#define QXM_KIV_PATH(n) CDISTURB_L##n,
  const int boxes[] = {QXM_KIV_CDISTURB_PATHS(QXM_KIV_PATH)};
#undef QXM_KIV_PATH
  std::vector<int> on;
  for (int i = 0; i < 32; ++i)
    if (val(p, boxes[i]))
      on.push_back(i + 1);
  return on;
}

class CdisturbPanel : public ::testing::Test {
protected:
  qxui::test::Driver ui;
};

TEST_F(CdisturbPanel, SoundWithIdsInCreationOrder) {
  EXPECT_EQ(validate(cdisturbPanel(), qxm::kiv::panelCallbacks()), std::vector<std::string>{});
  EXPECT_EQ(cdisturbPanel().controls.size(), 104u);
  int id = 2;
#define QXM_CHECK_ID(n) EXPECT_EQ(controlId(cdisturbPanel(), #n), id++) << #n;
  QXM_KIV_CDISTURB_CONTROLS(QXM_CHECK_ID)
#undef QXM_CHECK_ID
  EXPECT_EQ(CDISTURB_ID_TEXTMSG_80, 105);
  int withCallback = 0;
  for (const ControlSpec &c : cdisturbPanel().controls)
    for (const Op &o : c.ops)
      withCallback += o.code == ATTR_CALLBACK_FUNCTION_POINTER;
  EXPECT_EQ(withCallback, 57);
}

TEST_F(CdisturbPanel, StateRightAfterTheBuild) {
  ui.setResolutionAdjustment(0);
  const int host = NewPanel(0, "Host", 0, 0, 1000, 1400);
  for (const int parent : {host, 0}) {
    SCOPED_TRACE(parent);
    const int p = qxm::kiv::BuildCDISTURB(parent);
    ASSERT_GT(p, 0);
    std::string title;
    GetPanelAttribute(p, ATTR_TITLE, &title);
    EXPECT_EQ(title, "St\xF6rschreiber");
    EXPECT_EQ(pathBoxes(p), std::vector<int>{});
    EXPECT_EQ(signalBytes(p), (std::vector<int>{0, 0}));
    EXPECT_EQ(val(p, CDISTURB_ACTIVE1) + val(p, CDISTURB_ACTIVE2), 0);
    EXPECT_EQ(val(p, CDISTURB_BITS1) + val(p, CDISTURB_BITS2), 0);
    EXPECT_EQ(val(p, CDISTURB_MODE), 0);
    EXPECT_EQ(val(p, CDISTURB_TRIGG1) + val(p, CDISTURB_TRIGG2), 0);
    EXPECT_EQ(val(p, CDISTURB_DATA1), 5);
    EXPECT_EQ(val(p, CDISTURB_DATA2), 1);
    // The sample width reads "8" on and "16" off.
    EXPECT_EQ(str(p, CDISTURB_BITS1, ATTR_ON_TEXT), "8");
    EXPECT_EQ(str(p, CDISTURB_BITS2, ATTR_OFF_TEXT), "16");
    int items = 0;
    GetNumListItems(p, CDISTURB_DATA2, &items);
    EXPECT_EQ(items, 6);
    std::string hint;
    GetCtrlVal(p, CDISTURB_TEXTMSG_78, &hint);
    EXPECT_EQ(hint, "Durch das W\xE4hlen einer Checkbox\nwird die gew\xFCnschte \nLogikverkn\xFCpfung angezeigt ");
  }
}

TEST_F(CdisturbPanel, TheFitScalesAllFourValuesWithoutCentring) {
  const struct {
    int w, h, percent;
    int top, left, height, width;
  } cases[] = {
      {1920, 1080, 0, 57, 88, 509, 770},  {1920, 1080, -1, 57, 88, 509, 770},  {1280, 1024, 100, 57, 67, 510, 586},
      {1920, 1080, 50, 58, 94, 523, 824}, {1680, 1020, 100, 57, 88, 509, 770},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " at " << c.percent);
    ui.setMonitor(1, 0, 0, c.w, c.h);
    ui.setResolutionAdjustment(c.percent);
    const int p = qxm::kiv::BuildCDISTURB(0);
    ASSERT_GT(p, 0);
    int top = 0, left = 0, height = 0, width = 0;
    GetPanelAttribute(p, ATTR_TOP, &top);
    GetPanelAttribute(p, ATTR_LEFT, &left);
    GetPanelAttribute(p, ATTR_HEIGHT, &height);
    GetPanelAttribute(p, ATTR_WIDTH, &width);
    EXPECT_EQ(top, c.top);
    EXPECT_EQ(left, c.left);
    EXPECT_EQ(height, c.height);
    EXPECT_EQ(width, c.width);
    DiscardPanel(p);
  }
}

// A call failing in the middle of the build (the creation of the path box L20): its code comes
// back, the controls made before it stay with their ids, the failing one's global holds the code.
TEST_F(CdisturbPanel, AFailingCallEndsTheBuildAndKeepsWhatWasMade) {
  ui.setResolutionAdjustment(0);
  RecordingFacade clean;
  ASSERT_GT(buildPanel(cdisturbPanel(), 0, qxm::kiv::panelCallbacks(), clean), 0);
  int creations = 0, at = -1;
  for (std::size_t i = 0; i < clean.log.size() && at < 0; ++i)
    if (clean.log[i].rfind("newCtrl", 0) == 0 && ++creations == CDISTURB_ID_L20 - 1)
      at = static_cast<int>(i);
  ASSERT_GT(at, 0);
  const std::size_t before = qxui::panelHandles().size();
  RecordingFacade rec;
  rec.failAt = at;
  rec.failCode = -12;
  EXPECT_EQ(buildPanel(cdisturbPanel(), 0, qxm::kiv::panelCallbacks(), rec), -12);
  EXPECT_EQ(qxui::panelHandles().size(), before + 1);
  EXPECT_EQ(CDISTURB_L19, CDISTURB_ID_L19);
  EXPECT_EQ(CDISTURB_L20, -12);
}

class CdisturbPage : public Core {
protected:
  kv::DeviceConfig *r = nullptr;
  int page = 0;
  void SetUp() override {
    Core::SetUp();
    r = &addDevice(5);
    // Option bit 3: the recorder has a tab.
    unsigned char ident[kv::kIdentBytes] = {1, 2, 3, 4, 3, 1, 0xFB, 0};
    std::memcpy(static_cast<void *>(&r->p.ident), ident, sizeof ident);
    ASSERT_EQ(kv::configRebuildPanels(r, 0), 0);
    page = r->notebook.cdisturb;
    ASSERT_GT(page, 0);
  }
  void commit(int control) { kv::cmCDISTURB(page, control, EVENT_COMMIT, nullptr, 0, 0); }
};

TEST_F(CdisturbPage, ACommitShowsTheRecordOnEveryControl) {
  const struct {
    const char *what;
    std::uint16_t mode;
    std::uint8_t data, signals;
    int ring, width, mode_;
    std::vector<int> boxes;
  } cases[] = {
      {"defaults", 0, 1, 0xFF, 1, 0, 0, {0xFF, 0xFF}},
      {"32 per period, 8 bits", 0, 0x07, 0x07, 3, 1, 0, {0x07, 0xFF}},
      {"nothing, 16 bits, UNE only", 0, 0x80, 0x80, 0, 0, 0, {0x80, 0xFF}},
      {"endless", 1, 1, 0xFF, 1, 0, 1, {0xFF, 0xFF}},
  };
  r->p.logic.follow[16] = 0x20;
  r->p.logic.follow[0] = 0xDF;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    r->p.disturb = kv::KivDisturbBlock{};
    r->p.disturb.mode = c.mode;
    r->p.disturb.data[0] = c.data;
    r->p.disturb.signalBits[0] = c.signals;
    commit(CDISTURB_MODE);
    EXPECT_EQ(pathBoxes(page), std::vector<int>{17});
    EXPECT_EQ(val(page, CDISTURB_MODE), c.mode_);
    EXPECT_EQ(val(page, CDISTURB_DATA1), c.ring);
    EXPECT_EQ(val(page, CDISTURB_BITS1), c.width);
    EXPECT_EQ(val(page, CDISTURB_DATA2), 1);
    EXPECT_EQ(val(page, CDISTURB_BITS2), 0);
    EXPECT_EQ(val(page, CDISTURB_ACTIVE1) + val(page, CDISTURB_ACTIVE2), 0);
    EXPECT_EQ(val(page, CDISTURB_TRIGG1) + val(page, CDISTURB_TRIGG2), 0);
    EXPECT_EQ(signalBytes(page), c.boxes);
  }
  // A change on the page is undone at once: the page only displays.
  const kv::KivDisturbBlock before = r->p.disturb;
  for (const int control : {CDISTURB_TRIGG2, CDISTURB_ACTIVE1, CDISTURB_DATA2, CDISTURB_S2IN, CDISTURB_BITS2}) {
    SetCtrlVal(page, control, 2);
    commit(control);
    EXPECT_EQ(std::memcmp(&before, &r->p.disturb, sizeof before), 0);
  }
  EXPECT_EQ(val(page, CDISTURB_TRIGG2), 0);
  EXPECT_EQ(val(page, CDISTURB_ACTIVE1), 0);
  EXPECT_EQ(val(page, CDISTURB_DATA2), 1);
  EXPECT_EQ(val(page, CDISTURB_S2IN), 1);
  // A path box brings up the logic page and keeps the state the click gave it.
  SetCtrlVal(page, CDISTURB_L32, 1);
  commit(CDISTURB_L32);
  EXPECT_EQ(val(page, CDISTURB_L32), 1);
  EXPECT_EQ(r->page.logicIndex, 31);
}

// The mode and pretrigger rings hold only their own items: a code they do not list adds no item
// and leaves the ring at the item it showed.
TEST_F(CdisturbPage, TheRingsKeepTheirOwnItemsForCodesTheyDoNotList) {
  const auto shown = [this](int ring) {
    int index = -1, value = -1;
    std::string label;
    GetCtrlIndex(page, ring, &index);
    GetValueFromIndex(page, ring, index, &value);
    GetLabelFromIndex(page, ring, index, &label);
    return std::to_string(value) + " " + label;
  };
  const auto count = [this](int ring) {
    int n = 0;
    GetNumListItems(page, ring, &n);
    return n;
  };
  const struct {
    const char *what;
    std::uint16_t mode;
    std::uint8_t pretrigger1, pretrigger2;
    const char *mode_, *trigger1, *trigger2;
    int modeItems, triggerItems;
  } cases[] = {
      {"listed: endless, 75 % and 50 %", 1, 2, 1, "1 endlos", "2 75%", "1 50%", 2, 3},
      {"mode 2, pretrigger 3 and 200", 2, 3, 200, "1 endlos", "2 75%", "1 50%", 2, 3},
      {"listed again", 0, 0, 2, "0 einmalig", "0 25%", "2 75%", 2, 3},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    r->p.disturb = kv::KivDisturbBlock{};
    r->p.disturb.mode = c.mode;
    r->p.disturb.pretrigger[0] = c.pretrigger1;
    r->p.disturb.pretrigger[1] = c.pretrigger2;
    kv::cdisturbSetConfigToPanel(r);
    EXPECT_EQ(shown(CDISTURB_MODE), c.mode_);
    EXPECT_EQ(shown(CDISTURB_TRIGG1), c.trigger1);
    EXPECT_EQ(shown(CDISTURB_TRIGG2), c.trigger2);
    EXPECT_EQ(count(CDISTURB_MODE), c.modeItems);
    EXPECT_EQ(count(CDISTURB_TRIGG1), c.triggerItems);
    EXPECT_EQ(count(CDISTURB_TRIGG2), c.triggerItems);
  }
}

TEST_F(CdisturbPage, HelpAndLogicPaths) {
  static int helpId;
  helpId = 0;
  qxm::framework::DeviceImportsTable.DisplayContextHelp = [](int id) {
    helpId = id;
    return 0;
  };
  const struct {
    int control, id;
  } cases[] = {{CDISTURB_L1, 1588},     {CDISTURB_L32, 1588},     {CDISTURB_S2IN, 1589},   {CDISTURB_S1U1, 1589},
               {CDISTURB_DATA1, 1590},  {CDISTURB_BITS2, 1590},   {CDISTURB_MODE, 1591},   {CDISTURB_ACTIVE2, 1592},
               {CDISTURB_TRIGG1, 1593}, {CDISTURB_TEXTMSG_35, 0}, {CDISTURB_DECORATION, 0}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.control);
    helpId = 0;
    EXPECT_EQ(kv::cdisturbHelp(EVENT_RIGHT_CLICK, 0, 0, c.control) != 0, c.id != 0);
    ui.advance(0.1);
    EXPECT_EQ(helpId, c.id);
  }
  EXPECT_EQ(kv::cdisturbHelp(EVENT_LEFT_CLICK, 0, 0, CDISTURB_MODE), 0);
  // A right click asks for help and changes nothing on the page.
  SetCtrlVal(page, CDISTURB_DATA1, 4);
  kv::cmCDISTURB(page, CDISTURB_DATA1, EVENT_RIGHT_CLICK, nullptr, 0, 0);
  EXPECT_EQ(val(page, CDISTURB_DATA1), 4);
  EXPECT_EQ(kv::cdisturbGetLogicPath(CDISTURB_L1), 0);
  EXPECT_EQ(kv::cdisturbGetLogicPath(CDISTURB_L32), 31);
  EXPECT_EQ(kv::cdisturbGetLogicPath(CDISTURB_MODE), -1);
  EXPECT_EQ(kv::cdisturbGetLogicPath(0), -1);
  // Nothing of the recorder is printed, whatever the host's buffer held.
  char text[8] = "junk";
  EXPECT_EQ(kv::cdisturbGetParamValue(r, 2, 0, text), 0);
  EXPECT_STREQ(text, "");
}

TEST_F(CdisturbPage, TheBlockOfTheParameterSet) {
  char block[10];
  std::memset(block, 0x55, sizeof block);
  kv::cdisturbSetParsToBuffer(r, block);
  EXPECT_EQ(std::vector<char>(block, block + 10), (std::vector<char>{0, 0, 0, 0, 0, 0, 1, 1, '\xFF', '\xFF'}));
  const char other[10] = {0x34, 0x12, 2, 1, 1, 0, 0x07, '\x80', 0x0F, 0x70};
  kv::cdisturbGetParsFromBuffer(r, other);
  EXPECT_EQ(r->p.disturb.mode, 0x1234);
  EXPECT_EQ(r->p.disturb.pretrigger[0], 2);
  EXPECT_EQ(r->p.disturb.data[1], 0x80);
  EXPECT_EQ(r->p.disturb.signalBits[1], 0x70);
  kv::cdisturbSetParsToBuffer(r, block);
  EXPECT_EQ(std::memcmp(block, other, 10), 0);
  kv::cdisturbSetParsToBuffer(r, nullptr);
  kv::cdisturbGetParsFromBuffer(r, nullptr);
  EXPECT_EQ(r->p.disturb.mode, 0x1234);
  // A parameter set taken from a buffer leaves the recorder's fields as they were.
  std::vector<char> set(kv::kFullSetBytes, 0);
  kv::configSetParsToBuffer(r, set.data(), kv::kOwnVersion);
  std::memset(set.data() + 3074, 0, 10);
  kv::configGetParsFromBuffer(r, set.data(), kv::kOwnVersion);
  EXPECT_EQ(r->p.disturb.mode, 0x1234);
  EXPECT_EQ(r->p.disturb.signalBits[1], 0x70);
}

// The page shows a set as soon as the notebook shows it, and a trigger flag as soon as the
// logic page takes it, not only after a click on the page itself.
TEST_F(CdisturbPage, TheShownSetAndTheLogicPagesTakeOverFillThePage) {
  device().fullProfile(5);
  device().reg(1 + 3) = 0x00FB;
  ASSERT_EQ(kv::configReadParsFromDevice(r), 0);
  page = r->notebook.cdisturb;
  ASSERT_GT(page, 0);
  EXPECT_EQ(signalBytes(page), (std::vector<int>{0xFF, 0xFF}));
  EXPECT_EQ(val(page, CDISTURB_DATA1), 1);
  EXPECT_EQ(pathBoxes(page), std::vector<int>{});
  r->p.logic.follow[4] = 0x20;
  r->p.disturb.signalBits[1] = 0x01;
  kv::configSetParsToPanel(r, nullptr, kv::kOwnVersion);
  EXPECT_EQ(pathBoxes(page), std::vector<int>{5});
  EXPECT_EQ(signalBytes(page), (std::vector<int>{0xFF, 0x01}));
  r->p.logic.follow[4] = 0;
  r->p.logic.follow[7] = 0x20;
  kv::cmCLOGIC(r->notebook.clogic, 40, EVENT_COMMIT, nullptr, 0, 0);
  EXPECT_EQ(pathBoxes(page), std::vector<int>{8});
}

// The monitor turns unusable once the page before the recorder page is built (no display is
// fitted), so the recorder page's fit fails part-way through its build: the notebook reports
// the failure, and closing it leaves no panel of it behind.
void breakAtTheRecorderPage(int panel) {
  std::string n;
  GetPanelAttribute(panel, ATTR_CONSTANT_NAME, &n);
  if (n != "CDEVINFO")
    return;
  qxui::test::Driver::current()->setResolutionAdjustment(100);
  qxui::test::Driver::current()->setMonitor(1, 0, 0, 1680, -1020);
}

TEST_F(CdisturbPage, ANotebookBuildStoppedAtTheRecorderPageLeavesNothingBehind) {
  const int parent = r->notebook.parent;
  kv::configClose(r, 0);
  const std::size_t before = qxui::panelHandles().size();
  const unsigned char ident[kv::kIdentBytes] = {1, 2, 3, 4, 0, 1, 0xFB, 0};
  const BuildObserver old = setBuildObserver(breakAtTheRecorderPage);
  const int rc = kv::configInit(r, parent, 0, ident);
  setBuildObserver(old);
  EXPECT_EQ(rc, -1);
  EXPECT_LE(r->notebook.cdisturb, 0);
  EXPECT_EQ(r->notebook.climit, -1);
  // Nothing reaches a page that is not there.
  kv::cdisturbSetConfigToPanel(r);
  kv::configClose(r, 0);
  EXPECT_EQ(qxui::panelHandles().size(), before);
}

} // namespace
} // namespace kivtest
