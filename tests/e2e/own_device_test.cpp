// Two devices of one family in the host, in every family, over the TCP plug-in against
// qxm-devsim: device A's window open, device B clicked in the tree, then a click into A's
// window. From then on A is the current device for the host and its driver alike: the
// parameter file saved holds A's set, the printed configuration is A's, Print values prints
// A's page and Write parameters writes A and nothing else. The oracle of each file and page
// is what the program gives for A when A is chosen in the tree, and that differs from B's.
#include "driver_fixture.h"
#include "tcp_host.h"

#include "child.h"
#include "plugin.h"
#include "system_hooks.h"
#include "qxm/host/convert.h"
#include "qxm/host/interface.h"
#include "qxm/host/mainwin.h"
#include "qxm/host/menu.h"
#include "qxm/host/startup.h"
#include "qxm/host/search.h"
#include "qxm/host/system.h"
#include "qxm/panels_inside.h"
#include "qxm/testutil.h"

#include <qxm/framework/dialog.h>
#include <qxm/ui/model.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace qxm::host;
using namespace qxm::test;

namespace {

struct Family {
  const char *name;
  int type;
  const char *plugin;
  const char *profile;
  const char *notebook; // the constant name of the window the parameter set shows in
};

void PrintTo(const Family &f, std::ostream *os) { *os << f.name; }

std::string readFile(const fs::path &file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class OwnDevice : public DriverHostTest, public ::testing::WithParamInterface<Family> {
protected:
  std::unique_ptr<bustest::Devsim> sim;
  std::vector<uint8_t> record;
  int hostPanel = 0;
  int a = 0, b = 0;                 // the devices' full addresses (units 3 and 4)
  std::vector<std::string> printed; // the print dialogs' calls, "PrintPanel(n)"
  ConvertHooks boundConvert;        // the printout's bindings as the test found them

  const Family &family() const { return GetParam(); }
  int type() const { return systemBusInfo.entries[0].DeviceID; }

  void SetUp() override {
    DriverHostTest::SetUp();
    boundConvert = convertHooks();
    const Family &f = family();
    sim = std::make_unique<bustest::Devsim>(
        std::vector<std::string>{"--profiles", std::string(QXM_SOURCE_DIR) + "/tools/devsim/profiles", "--device",
                                 std::string("3=") + f.profile, "--device", std::string("4=") + f.profile});
    record = bustest::tcpRecord(sim->port(), 1000, 1, 8);
    linkStagedPlugins(folder, {"PlimoTreiber.so"});
    linkStagedPlugins(folder, {"ZeilenTreiber.so"});
    std::filesystem::create_symlink(std::filesystem::path(QXM_STAGE_DIR) / f.plugin, folder / f.plugin);
    files[f.type & 0xFF] = f.plugin;
    driverConnectHooks();
    interfaceHooks() = {};
    serveTcpSettings(record);
    connectSystemFiles();
    ASSERT_EQ(InterfaceInit(QXM_IF_TCP, 0, -1, 0, 0), 0);
    hostPanel = NewPanel(0, "QX-Manager", 0, 0, 900, 1200);
    mainPanel = hostPanel;
    ASSERT_EQ(systemReadBusConfiguration(), 0);
    ASSERT_EQ(systemBusInfo.count, 2);
    ASSERT_EQ(deviceLoadDll(type(), hostPanel, -1), 0);
    for (int i = 0; i < 2; ++i)
      ASSERT_EQ(DeviceNewDevice(systemBusInfo.entries[i].DeviceID, FullAddr(i), systemBusInfo.entries[i].Version,
                                systemBusInfo.entries[i].Description),
                0);
    a = FullAddr(0);
    b = FullAddr(1);
    for (int i = 0; i < 2; ++i) {
      chooseInTree(i);
      ASSERT_EQ(DeviceGetParsData(type(), FullAddr(i)), 0) << "device " << i;
    }
    // Every question of a write is answered yes, every print dialog prints.
    ui.setResponder([this](qxui::test::Driver &d, const std::string &kind, const std::string &what) {
      if (kind == "confirm") {
        d.script().answerConfirm(1);
      } else if (kind == "print") {
        printed.push_back(what);
        d.script().answerPrint();
      } else if (kind == "input")
        d.script().act([](qxui::test::Driver &dd) { dd.commit(GetActivePanel(), qxm::framework::CONFIRM_CONFIRM); });
      else
        return false;
      return true;
    });
  }
  void TearDown() override {
    convertHooks() = boundConvert;
    InterfaceCloseDll();
    InterfaceType = 0;
    interfaceHooks() = {};
    dateiSetHooks({});
    mainPanel = 0;
    DriverHostTest::TearDown();
  }

  // A click on the device in the tree, as the tree's callback handles it.
  void chooseInTree(int index) {
    BusIndex = index;
    DeviceSetDevice(systemBusInfo.entries[index].DeviceID, FullAddr(index));
  }
  // A's window of the kind, shown as its menu or a double click in the tree shows it: the
  // shown panel of that constant name (B's is never shown), else the panel made active.
  int openWindowOfA(int paramType, const char *constant = nullptr) {
    chooseInTree(0);
    DeviceDispParPanel(type(), a, paramType);
    for (int p = 1; constant && p < 4096; ++p) {
      std::string name;
      int visible = 0;
      if (GetPanelAttribute(p, ATTR_CONSTANT_NAME, &name) >= 0 && name == constant &&
          GetPanelAttribute(p, ATTR_VISIBLE, &visible) >= 0 && visible)
        return p;
    }
    return GetActivePanel();
  }
  // File > Parameters > Save into the file.
  std::string saveParameterFile(const std::string &name) {
    const fs::path file = folder / name;
    ui.script().answerFileSelect(file.string());
    m_WriteParFile(0, 0, nullptr, 0);
    return readFile(file);
  }
  // File > Parameters > Print: the printed page.
  std::string printParameters(const std::string &name) {
    const fs::path out = folder / name;
    fs::create_directories(out);
    convertHooks().programFolder = [] { return fs::path(QXM_SOURCE_DIR) / "data"; };
    convertHooks().outputFolder = [out] { return out; };
    convertHooks().open = [](const std::string &) { return 0; };
    m_PrintParameter(0, 0, nullptr, 0);
    // The page without its line of when it was made.
    std::string page = readFile(out / OUT_FILE_NAME);
    for (auto made = page.find("<p class=\"info\">"); made != std::string::npos; made = page.find("<p class=\"info\">"))
      page.erase(made, page.find('\n', made) + 1 - made);
    return page;
  }
  // The writes ("unit 16 ...") the simulator saw, by unit.
  std::pair<int, int> writesTo3And4() {
    std::pair<int, int> n{0, 0};
    for (const std::string &line : sim->log()) {
      n.first += line.rfind("3 16 ", 0) == 0 || line.rfind("3 6 ", 0) == 0;
      n.second += line.rfind("4 16 ", 0) == 0 || line.rfind("4 6 ", 0) == 0;
    }
    return n;
  }
};

TEST_P(OwnDevice, AClickIntoAWindowMakesItsDeviceTheCurrentOneForEveryCommand) {
  const int windowOfA = openWindowOfA(QXM_PARAM_SET, family().notebook);
  ASSERT_GT(windowOfA, 0);
  // What the program gives for A and for B when each is chosen in the tree (A's window open, as
  // it stays for the rest).
  chooseInTree(0);
  const std::string fileOfA = saveParameterFile("a.txt");
  const std::string printOfA = printParameters("print-a");
  chooseInTree(1);
  const std::string fileOfB = saveParameterFile("b.txt");
  const std::string printOfB = printParameters("print-b");
  ASSERT_FALSE(fileOfA.empty());
  ASSERT_NE(fileOfA, fileOfB) << "the two devices hold the same set: the test tells nothing";
  ASSERT_NE(printOfA, printOfB);

  const auto clickIntoA = [&](int window) {
    chooseInTree(1);
    // The window gets the focus and the click.
    ui.panelEvent(window, EVENT_GOT_FOCUS);
    ui.panelEvent(window, EVENT_LEFT_CLICK);
    EXPECT_EQ(BusIndex, 0);
  };

  clickIntoA(windowOfA);
  EXPECT_TRUE(saveParameterFile("a-from-window.txt") == fileOfA) << "the file saved for A holds another set";
  clickIntoA(windowOfA);
  EXPECT_TRUE(printParameters("print-a-from-window") == printOfA) << "the page printed for A shows another set";

  clickIntoA(windowOfA);
  sim->clearLog();
  EXPECT_GE(menuWriteParametersToDevice(), 0);
  const auto [toA, toB] = writesTo3And4();
  EXPECT_GT(toA, 0);
  EXPECT_EQ(toB, 0);

  // Print values prints the page of the device named, A's measured-value page.
  const int pageOfA = openWindowOfA(qxm_param_type(QXM_PARAM_MEASURED, 1));
  ASSERT_GT(pageOfA, 0);
  clickIntoA(pageOfA);
  printed.clear();
  m_PrintValues(0, 0, nullptr, 0);
  EXPECT_EQ(printed, std::vector<std::string>{"PrintPanel(" + std::to_string(pageOfA) + ")"});
}

// A click on the background of any page of A's notebook (a tab page, a page inside one, an I/O
// position's control), after B was clicked in the tree, makes A the current device: the tree
// marks A, and the parameter file then saved holds A's set.
class OwnNotebook : public OwnDevice {};

TEST_P(OwnNotebook, AClickOnAnyPagesBackgroundMakesItsDeviceTheCurrentOne) {
  const int windowOfA = openWindowOfA(QXM_PARAM_SET, family().notebook);
  ASSERT_GT(windowOfA, 0);
  const std::vector<int> pages = panelsInside(windowOfA);
  ASSERT_FALSE(pages.empty());
  chooseInTree(0);
  const std::string fileOfA = saveParameterFile("a.txt");
  chooseInTree(1);
  const std::string fileOfB = saveParameterFile("b.txt");
  ASSERT_NE(fileOfA, fileOfB) << "the two devices hold the same set: the test tells nothing";

  for (int page : pages) {
    std::string name;
    GetPanelAttribute(page, ATTR_CONSTANT_NAME, &name);
    chooseInTree(1);
    ui.panelEvent(page, EVENT_LEFT_CLICK);
    EXPECT_EQ(BusIndex, 0) << name;
  }
  // The last page clicked was A's: the file saved now is A's.
  EXPECT_TRUE(saveParameterFile("a-from-page.txt") == fileOfA) << "the file saved for A holds another set";
}

const Family kOstra{"Ostra", 4, "OstraTreiber.so", "ostra", "CCONF"};
const Family kKiv{"Kiv", 3, "KivTreiber.so", "kiv", "CCONF"};
const Family kSorn{"Sorn", 8, "SornSTreiber.so", "sorn", "CCONF"};
const Family kPavi{"Pavi", 5, "PavisTreiber.so", "pavi", "CCONF"};
const Family kDresk{"Dresk", 2, "TafelTreiber.so", "dresk_alone", "PARS"};
std::string familyName(const ::testing::TestParamInfo<Family> &i) { return i.param.name; }

INSTANTIATE_TEST_SUITE_P(Families, OwnDevice, ::testing::Values(kOstra, kKiv, kSorn, kPavi, kDresk), familyName);
// The families whose parameter window is a notebook of pages.
INSTANTIATE_TEST_SUITE_P(Families, OwnNotebook, ::testing::Values(kOstra, kKiv, kSorn, kPavi), familyName);

} // namespace
