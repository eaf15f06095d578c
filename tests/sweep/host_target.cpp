#include "host_target.h"
#include "virtual_line.h"
#include "virtual_time.h"

#include "child.h"
#include "fine_values.h"
#include "plugin.h"
#include "system_hooks.h"
#include "tcp_host.h"

#include "qxm/host/appevent.h"
#include "qxm/host/bus.h"
#include "qxm/host/convert.h"
#include "qxm/host/device.h"
#include "qxm/host/driver.h"
#include "qxm/host/err.h"
#include "qxm/host/imports.h"
#include "qxm/host/interface.h"
#include "qxm/host/mainset.h"
#include "qxm/host/menu.h"
#include "qxm/host/readall.h"
#include "qxm/host/report.h"
#include "qxm/host/search.h"
#include "qxm/host/startup.h"
#include "qxm/host/sprach.h"
#include "qxm/host/system.h"

#include <qxm/core/lang.h>
#include <qxm/framework/dialog.h>
#include <qxm/core/parinfo.h>
#include <qxm/ui/kinddata.h>
#include <qxm/ui/kinds.h>
#include <qxm/ui/model.h>
#include <qxm/ui/ui.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>
#include <chrono>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>
#include <type_traits>

#include <csignal>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace sweep {

namespace fs = std::filesystem;
using namespace qxm::host;

namespace {

constexpr int kAbsent = -9999; // what an action on a removed device gives: the host offers none
constexpr int kDeclined = 1;   // a write whose confirmation was declined

std::string constantName(int panel, int control = 0) {
  std::string s;
  if (control == 0)
    GetPanelAttribute(panel, ATTR_CONSTANT_NAME, &s);
  else
    GetCtrlAttribute(panel, control, ATTR_CONSTANT_NAME, &s);
  if (s.empty()) {
    if (control == 0) {
      // A panel without a name of its own goes by the names of its first controls: its title
      // may carry the device's type, its name and the language (the Pavi notebook counted as
      // a panel each for every name the sweep gave the device). Without named controls it goes
      // by the kinds of its first controls and their count. Either name is the same in every
      // run, so the coverage judges such panels as it judges named ones.
      const qxui::Panel *p = qxui::findPanel(panel);
      std::string held, kinds;
      int live = 0;
      for (int n = 0; const qxui::Control &c : p ? p->controls : std::vector<qxui::Control>{}) {
        if (!c.live())
          continue;
        if (live++ < 3)
          kinds += (kinds.empty() ? "" : ",") + std::to_string(static_cast<int>(c.kind));
        std::string name;
        if (n < 3 && GetCtrlAttribute(panel, c.id, ATTR_CONSTANT_NAME, &name) >= 0 && !name.empty())
          held += (n++ ? "," : "") + name;
      }
      s = !held.empty() ? "(" + held + ")" : "(kinds " + kinds + " of " + std::to_string(live) + ")";
    } else {
      s = "#" + std::to_string(control);
    }
  }
  return s;
}

// The coverage's name of a panel: its constant name below those of the panels that hold it
// ("CONNERRORS/SET", the wiring window's settings tab, is not the program's settings panel
// "SET"). An owner without a constant name (a window titled with the device) is left out, so
// that the name stays the same wherever the device is.
std::string panelKey(int panel) {
  std::string key = constantName(panel);
  for (const qxui::Panel *x = qxui::findPanel(panel); x && x->parent > 0;) {
    const qxui::Panel *owner = qxui::findPanel(x->parent);
    if (!owner)
      break;
    std::string name;
    GetPanelAttribute(owner->handle, ATTR_CONSTANT_NAME, &name);
    if (!name.empty())
      key = name + "/" + key;
    x = owner;
  }
  return key;
}

// "PANEL/CONTROL" of the coverage.
std::string controlKey(int panel, int control) { return panelKey(panel) + "/" + constantName(panel, control); }

// A page of a tab control is shown while it is the tab's active page: the tab draws it, its
// own panel is not made visible. (Judged by the panel's visibility alone, the notebook pages
// of the Ostra and Sorn drivers were never acted on: 775 of the Ostra catalogue's controls.)
bool activeTabPage(const qxui::Panel &page) {
  const qxui::Panel *owner = qxui::findPanel(page.parent);
  if (!owner)
    return false;
  for (const qxui::Control &c : owner->controls) {
    int active = -1, handle = 0;
    if (c.live() && c.kind == qxui::CtrlKind::Tab && GetActiveTabPage(owner->handle, c.id, &active) >= 0 &&
        active >= 0 && GetPanelHandleFromTabPage(owner->handle, c.id, active, &handle) >= 0 && handle == page.handle)
      return (c.flags & qxui::CF_VISIBLE) != 0;
  }
  return false;
}

bool shown(int panel) {
  for (int p = panel; p > 0;) {
    const qxui::Panel *x = qxui::findPanel(p);
    if (!x || x->discarding || (!x->visible && !activeTabPage(*x)))
      return false;
    p = x->parent;
  }
  return true;
}

bool operableKind(qxui::CtrlKind k) {
  using K = qxui::CtrlKind;
  switch (k) {
  case K::Numeric:
  case K::ColorNumeric:
  case K::String:
  case K::TextBox:
  case K::CommandButton:
  case K::ToggleButton:
  case K::Binary:
  case K::Ring:
  case K::ListBox:
  case K::Table:
  case K::Tab:
  case K::Tree:
  case K::Graph:
  case K::Canvas:
  case K::Picture: return true;
  default: return false;
  }
}

std::string fmt(double v) {
  char b[40];
  std::snprintf(b, sizeof b, "%g", v);
  return b;
}

} // namespace

HostTarget::HostTarget(const Family &family, qxui::test::Driver &ui, const std::string &folder)
    : f_(family), gate_(family.gate), ui_(ui), folder_(folder) {
  gate_.protectionReg = family.protectionReg;
  gate_.protectionOnValue = family.protectionOn;
  ui_.setFailureHandler([this](const std::string &f) { uiFailures_.push_back(f); });
  ui_.setResponder([this](qxui::test::Driver &d, const std::string &kind, const std::string &what) {
    return respond(d, kind, what);
  });
}

HostTarget::~HostTarget() { close(); }

std::vector<Range> HostTarget::deviceOwned() const {
  std::vector<Range> owned = f_.owned;
  for (std::size_t i = 0; i < f_.firmwareOwned.size(); ++i) {
    const Family::FirmwareOwned &o = f_.firmwareOwned[i];
    if (!sim_)
      break;
    const std::string answer = sim_->command("get " + std::to_string(unit_) + " hold " + std::to_string(o.reg) + " 1");
    const bool deviceOld = o.byDevice && answer.rfind("ok ", 0) == 0 && std::atoi(answer.c_str() + 3) <= o.upTo;
    const bool recordOld = i < writtenFirmware_.size() && writtenFirmware_[i] >= 0 && writtenFirmware_[i] <= o.upTo;
    if (deviceOld || recordOld)
      owned.push_back(o.range);
  }
  owned.insert(owned.end(), writtenOptionOwned_.begin(), writtenOptionOwned_.end());
  return owned;
}

// The user picks the device in the host's tree: the host's current row and the driver's
// current record are its own (a read of all devices leaves the host at the last row it read).
void HostTarget::selectDevice() {
  if (index_ >= 0 && index_ < systemBusInfo.count)
    BusIndex = index_;
  DeviceSetDevice(f_.code, addr_);
}

std::string HostTarget::simCommand(const std::string &c) {
  sweep::line::settle(); // the requests sent are served before the device is changed
  return sim_ ? sim_->command(c) : std::string("error");
}

namespace {
// The simulator's profile folders: the fixtures' hold the other fittings a device that left the
// bus comes back with.
std::vector<std::string> profileFolders() {
  std::vector<std::string> folders{std::string(QXM_SOURCE_DIR) + "/tools/devsim/profiles"};
  for (const char *fixtures : {"pavi", "ostra", "kiv", "sorn", "dresk"})
    folders.push_back(std::string(QXM_SOURCE_DIR) + "/tests/fixtures/" + fixtures);
  return folders;
}
} // namespace

bool HostTarget::open(std::string *why) {
  std::vector<std::string> args;
  for (const std::string &folder : profileFolders()) {
    args.push_back("--profiles");
    args.push_back(folder);
  }
  const std::vector<std::string> &devices = lateAndLasting && !f_.soakDevices.empty() ? f_.soakDevices : f_.devices;
  fitting_ = devices.empty() ? std::string() : devices[0].substr(devices[0].find('=') + 1);
  for (const std::string &d : devices) {
    args.push_back("--device");
    args.push_back(d);
  }
  // A second device of the family, as the first is delivered (the soaks, unless QXM_SWEEP_TWIN=0).
  if (twin()) {
    args.push_back("--device");
    args.push_back(std::to_string(kTwinUnit) + devices[0].substr(devices[0].find('=')));
  }
  // The serial line: a pty pair, the plug-in on one end and the simulator on the other.
  const std::string hostEnd = folder_ + "/line-host", deviceEnd = folder_ + "/line-device";
  if (serialLine) {
    // socat under a shell that ends it when its input (our pipe) ends, however this process
    // ends: killed, a soak left the pty pair running.
    line_ = std::make_unique<bustest::Child>(std::vector<std::string>{
        "sh", "-c", "socat \"$@\" </dev/null & s=$!; trap 'kill $s' TERM; cat >/dev/null; kill $s; wait", "sh",
        "pty,raw,echo=0,link=" + hostEnd, "pty,raw,echo=0,link=" + deviceEnd});
    for (int i = 0; i < 100 && !(fs::exists(hostEnd) && fs::exists(deviceEnd)); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (!fs::exists(hostEnd) || !fs::exists(deviceEnd))
      return *why = "no pty pair (socat)", false;
    // The line's timing on the sweep's clock: the simulator answers at once and says how late
    // each answer is meant to come; the plug-in's waits on the line are answered from that.
    const std::string timing = folder_ + "/line-timing";
    for (const char *a : {"--rtu", deviceEnd.c_str(), "--baud", "115200"})
      args.push_back(a);
    if (lineOnItsClock) {
      sweep::line::start(hostEnd, timing);
      args.push_back("--rtu-timing");
      args.push_back(timing);
    }
    setenv("QXM_SERIAL_PORT", hostEnd.c_str(), 1);
  }
  sim_ = std::make_unique<bustest::Devsim>(args);
  logRead_ = 0;
  // The files the program writes (settings, the debug log, printouts) go to a data folder of
  // the sweep's own: a soak does not meet another's, nor a file an earlier run left.
  if (const char *was = std::getenv("QXM_DATA_DIR"))
    savedDataDir_ = was;
  setenv("QXM_DATA_DIR", (folder_ + "/data").c_str(), 1);
  // The device's time moves with its requests and the sweep's own clock, not with the
  // machine's: a seed replays with the same live values in a fast tree and a slow one.
  simCommand("clock virtual " + std::to_string(kVirtualEpoch));
  // Every request's log line carries the protection word it met: the gate judges each write
  // by the state it ran in.
  if (f_.protectionReg >= 0)
    simCommand("watch " + std::to_string(f_.unit) + " " + std::to_string(f_.protectionReg));
  tcp_ = serialLine ? std::vector<std::uint8_t>() : bustest::tcpRecord(sim_->port(), f_.timeoutMs, 1, 8);
  // On the line an absent unit stays silent for the whole time-out: the search asks only the
  // units from the device's to the second one's.
  const int lastUnit = twin() ? std::max(f_.unit, kTwinUnit) : f_.unit;
  rtu_ = bustest::rtuRecord(115200, std::min(f_.unit, lastUnit), lastUnit);
  linkStagedPlugins(folder_, {serialLine ? "WexoTreiber.so" : "PlimoTreiber.so", "ZeilenTreiber.so"});
  linkStagedPlugins(folder_, {f_.plugin});
  const int code = f_.code;
  const std::string plugin = f_.plugin;
  driverLoaderHooks().fileName = [code, plugin](int id) {
    return (id & 0xFF) == (code & 0xFF) ? plugin : std::string("NulvTreiber.so"); // the family byte
  };
  driverConnectHooks();
  interfaceHooks() = {};
  if (serialLine)
    interfaceHooks().loadSettings = [this](int typeCode) -> void * {
      if (typeCode != QXM_TYPE_IF_RS232)
        return nullptr;
      void *p = std::malloc(rtu_.size());
      std::memcpy(p, rtu_.data(), rtu_.size());
      return p;
    };
  else {
    serveTcpSettings(tcp_);
    // The interface's settings panel saves what it took, as the program keeps it in its file.
    interfaceHooks().saveSettings = [this](int typeCode, void *record) -> int {
      if (typeCode != QXM_TYPE_IF_TCP || !record)
        return QXM_ERR_BAD_PARAMETER;
      std::memcpy(tcp_.data(), record, tcp_.size());
      return 0;
    };
  }
  qxm::test::connectSystemFiles();
  sprachChangeLanguage(qxm::core::kLangEnglish, QXM_STAGE_DIR);
  lang_ = qxm::core::kLangEnglish;
  // The word names, as the program's start loads them: a printout's captions ("[IDLA_...]")
  // are replaced by them (without, every printout the soaks made kept its captions raw).
  if (sprachLoadIdNames(QXM_STAGE_DIR) != 0)
    return *why = "the word names did not load", false;
  if (InterfaceInit(serialLine ? QXM_IF_RS232 : QXM_IF_TCP, 0, -1, 0, 0) != 0)
    return *why = serialLine ? "the serial interface did not start" : "the TCP interface did not start", false;
  hostPanel_ = NewPanel(0, "QX-Manager", 0, 0, 900, 1200);
  // The host window's own control (its device tree), where the user goes on working when no
  // popup waits.
  hostTree_ = NewCtrl(hostPanel_, CTRL_SQUARE_COMMAND_BUTTON, "", 0, 0);
  DisplayPanel(hostPanel_);
  // The host's menu bar with its device menu, where the driver adds its items.
  const int bar = NewMenuBar(hostPanel_);
  deviceMenu_ = NewMenu(bar, "Ger\xE4t", -1);
  mainPanel = hostPanel_;
  mainMenuHandle = bar;
  // A driver asks the host for these handles as it loads and builds its menus in that bar.
  // The other application events stay unanswered, as the sweep has always played them.
  importsHooks().applicationEvent = [](int code, void *data) {
    return code == QXM_APPL_EVENT_MAIN_HANDLES ? ApplicationEvent(code, data) : 0;
  };
  int index = -1;
  if (f_.search) {
    if (systemReadBusConfiguration() != 0)
      return *why = "the bus search failed", false;
    for (int i = 0; i < systemBusInfo.count && index < 0; ++i)
      if (systemBusInfo.entries[i].DeviceID == f_.code && systemBusInfo.entries[i].BusAddr == f_.unit)
        index = i;
    if (index < 0)
      return *why = "the search did not find the device", false;
    version_ = systemBusInfo.entries[index].Version;
    std::snprintf(description_, sizeof description_, "%s", systemBusInfo.entries[index].Description);
  } else {
    index = InsertBusInfo(systemBusInfo.count, f_.insertType, f_.unit, 0, 1, "SWEEP");
    if (index < 0)
      return *why = "the device could not be inserted", false;
    std::snprintf(description_, sizeof description_, "SWEEP");
  }
  if (deviceLoadDll(f_.code, hostPanel_, deviceMenu_) != 0)
    return *why = "the driver did not load", false;
  addr_ = FullAddr(index);
  index_ = index;
  unit_ = f_.unit;
  BusIndex = index;
  if (DeviceNewDevice(f_.code, addr_, version_, description_) != 0)
    return *why = "the driver refused the device", false;
  present_ = true;
  selectDevice();
  if (DeviceGetParsData(f_.code, addr_) != 0)
    return *why = "the first read failed", false;
  if (twin())
    openTwin();
  protectionOn();
  if (std::getenv("QXM_SWEEP_DUMP_FIELDS")) {
    const Buffer b = snapshot();
    std::vector<std::size_t> all;
    for (std::size_t i = 0; i < b.size(); ++i)
      all.push_back(i);
    std::fprintf(stderr, "%s\n", fieldsAt(all).c_str());
  }
  // The load step's other files: a set saved from each of the family's other variants (the
  // device at its unit made one of them, read and saved), the device's own set, and damaged
  // copies of it. The device is then back in its delivery state and read again.
  if (lateAndLasting && !f_.variants.empty()) {
    const std::string u = std::to_string(unit_);
    for (const std::string &v : f_.variants) {
      simCommand("remove " + u);
      simCommand("add " + u + "=" + v);
      selectDevice();
      const std::string file = folder_ + "/variant-" + v + ".txt";
      if (DeviceGetParsData(f_.code, addr_) == 0 && save(file) == 0)
        foreign_.push_back(file);
    }
    simCommand("remove " + u);
    simCommand("add " + devices[0]);
    if (f_.protectionReg >= 0)
      simCommand("watch " + u + " " + std::to_string(f_.protectionReg));
    selectDevice();
    if (DeviceGetParsData(f_.code, addr_) != 0)
      return *why = "the read after the variants failed", false;
    protectionOn();
  }
  const std::string own = folder_ + "/own.txt";
  if (save(own) == 0) {
    foreign_.push_back(own);
    std::ifstream in(own, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    const std::string text = s.str();
    auto put = [&](const std::string &name, const std::string &content) {
      std::ofstream(folder_ + "/" + name, std::ios::binary) << content;
      foreign_.push_back(folder_ + "/" + name);
    };
    put("truncated.txt", text.substr(0, text.size() / 2));
    put("empty.txt", "");
    std::string garbled = text;
    for (std::size_t i = 7; i < garbled.size(); i += 13)
      garbled[i] = static_cast<char>(garbled[i] ^ 0x5A);
    put("garbled.txt", garbled);
    std::string lines = text;
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (lines[i] == '=')
        lines.insert(i + 1, "999999999999999999999;-1e300;");
    put("values.txt", lines.substr(0, std::min<std::size_t>(lines.size(), 200000)));
  }
  if (lateAndLasting) {
    plantSecrets();
    damageLanguages();
  }
  takeAccessLog();
  return true;
}

// The second device of the family, found by the search or inserted, with its set read. The
// sweep acts on it now and then through the device functions alone (its pages stay closed).
void HostTarget::openTwin() {
  int index = -1;
  for (int i = 0; i < systemBusInfo.count && index < 0; ++i)
    if ((systemBusInfo.entries[i].DeviceID & 0xFF) == (f_.code & 0xFF) && systemBusInfo.entries[i].BusAddr == kTwinUnit)
      index = i;
  if (index < 0 && !f_.search)
    index = InsertBusInfo(systemBusInfo.count, f_.insertType, kTwinUnit, 0, 1, "SWEEP 2");
  if (index < 0)
    return;
  char text[100];
  std::snprintf(text, sizeof text, "%s", systemBusInfo.entries[index].Description);
  const int addr = FullAddr(index);
  if (DeviceNewDevice(f_.code, addr, systemBusInfo.entries[index].Version, text) != 0)
    return;
  twinAddr_ = addr;
  twinIndex_ = index;
  BusIndex = twinIndex_;
  DeviceSetDevice(f_.code, twinAddr_);
  DeviceGetParsData(f_.code, twinAddr_);
  selectDevice();
}

// An action on the second device: a read, a write or a save and load of its set. The first
// device's record stays as it was, and no request of it goes to the first device.
std::string HostTarget::twinAction(Rng &r) {
  if (twinAddr_ < 0)
    return "the other device: none";
  const bool present = present_;
  const Buffer before = snapshot();
  pendingLog_ = takeAccessLog();
  BusIndex = twinIndex_;
  DeviceSetDevice(f_.code, twinAddr_);
  const int k = r.below(3);
  std::string text;
  if (k == 0) {
    text = "read the other device -> " + std::to_string(DeviceGetParsData(f_.code, twinAddr_));
  } else if (k == 1) {
    writing_ = true;
    text = "write the other device -> " + std::to_string(DeviceSetParsData(f_.code, twinAddr_));
    writing_ = false;
  } else {
    const std::string path = folder_ + "/other.txt";
    int type = -1;
    const int saved = DeviceSaveParsFile(f_.code, 0, path.c_str());
    text = "save the other device -> " + std::to_string(saved) + ", load it -> " +
           std::to_string(saved == 0 ? DeviceLoadParsFile(f_.code, 0, path.c_str(), &type) : saved);
  }
  const std::vector<std::string> log = takeAccessLog();
  pendingLog_.insert(pendingLog_.end(), log.begin(), log.end());
  selectDevice();
  std::string wrote;
  for (const std::string &line : log)
    if (const auto a = parseAccess(line); a && a->unit == unit_ && a->unit != kTwinUnit)
      wrote += (wrote.empty() ? "" : "; ") + line;
  // A device removed while the action's popup ran closes, and its close may end a simulation
  // on it (Sorn seed 271828, step 12780): those requests are the removal's, not the action's.
  const bool removedMeanwhile = present && !present_;
  if (!wrote.empty() && !removedMeanwhile)
    judged_.push_back({"one device at a time: an action on another device of the family makes no request of this one",
                       text + ": " + wrote});
  if (present && present_) {
    const Buffer after = snapshot();
    if (const auto d = bufferDiff(before, after); !d.empty())
      judged_.push_back({"one device at a time: an action on another device of the family leaves this one's record",
                         text + ": " + describeDiff(before, after, d) + fieldsAt(d)});
  }
  return text;
}

// The soaks run with the debug report on at its fullest and print the configuration now and
// then; they give the user login a password of their own on the device, which no log, saved
// file or printout may then show.
void HostTarget::plantSecrets() {
  for (std::size_t i = 0; i < f_.logins.size() && planted_ < 0; ++i)
    if (f_.logins[i].passwordReg >= 0 && f_.logins[i].rights == 0)
      planted_ = static_cast<int>(i);
  if (planted_ >= 0)
    plantPassword();
  reportOn_ = true;
  reportInit(3);
  // The configuration printout: the templates of the program, the page in the data folder,
  // opened by nobody.
  convertHooks().programFolder = [] { return fs::path(QXM_STAGE_DIR); };
  convertHooks().open = [](const std::string &) { return 0; };
  secrets_ = SecretSearch({folder_}, {kPlantedPassword});
}

void HostTarget::plantPassword() {
  if (planted_ < 0)
    return;
  std::string words;
  std::string text = kPlantedPassword;
  text.resize(20, '\0');
  for (std::size_t k = 0; k < text.size(); k += 2)
    words += " " + std::to_string(static_cast<unsigned char>(text[k]) | static_cast<unsigned char>(text[k + 1]) << 8);
  simCommand("set " + std::to_string(unit_) + " hold " +
             std::to_string(f_.logins[static_cast<std::size_t>(planted_)].passwordReg) + words);
}

// The files of the folder, and the text of every page printed since the last call (the label,
// a printout that went to the printer).
std::vector<std::string> HostTarget::secretsInTheClear() {
  if (planted_ < 0)
    return {};
  std::vector<std::string> found = secrets_.search();
  const std::vector<qxui::Surface> &pages = qxui::printedPages();
  for (; printedSeen_ < pages.size(); ++printedSeen_)
    for (const qxui::SurfaceOp &op : pages[printedSeen_].ops)
      if (op.text.find(kPlantedPassword) != std::string::npos) {
        found.push_back("printed page " + std::to_string(printedSeen_) + " holds the planted password");
        break;
      }
  return found;
}

void HostTarget::close() {
  if (!sim_)
    return;
  if (mainSettings) { // the program settings the steps read: the next run starts without them
    mainsetDiscardPanel();
    std::free(mainSettings);
    mainSettings = nullptr;
  }
  if (reportOn_) {
    reportOn_ = false;
    reportChangeMode(0);
    reportClose();
    convertResetHooks();
  }
  if (savedDataDir_.empty())
    unsetenv("QXM_DATA_DIR");
  else
    setenv("QXM_DATA_DIR", savedDataDir_.c_str(), 1);
  ui_.setResponder(nullptr);
  ui_.setFailureHandler(nullptr);
  ui_.script().clear();
  mainPanel = 0;
  mainMenuHandle = 0;
  deviceCloseDlls();
  importsHooks().applicationEvent = nullptr;
  InterfaceCloseDll();
  InterfaceType = 0;
  interfaceHooks() = {};
  dateiSetHooks({});
  sim_.reset();
  if (line_) {
    sweep::line::stop();
    line_.reset();
    unsetenv("QXM_SERIAL_PORT");
  }
}

// ---- the parameter set ------------------------------------------------------------------------------

Buffer HostTarget::snapshot() {
  if (!present_)
    return {};
  selectDevice();
  const DeviceInfo *d = DeviceGetDeviceInfo(f_.code, addr_, 0, kDeviceDataVersion);
  if (!d)
    return {};
  const int type = d->ParamType;
  const int sets = d->ParSets;
  const int size = DeviceGetParSize(f_.code, addr_, type, kDeviceDataVersion);
  if (size <= 0 || sets < 0)
    return {};
  Buffer b(static_cast<std::size_t>(size) * static_cast<std::size_t>(sets + 2));
  DeviceGetParsFromPanel(f_.code, f_.code, type, reinterpret_cast<char *>(b.data()), kDeviceDataVersion);
  b.resize(static_cast<std::size_t>(size) * static_cast<std::size_t>(sets));
  return b;
}

int HostTarget::read() {
  if (!present_)
    return kAbsent;
  message_.clear();
  selectDevice();
  return DeviceGetParsData(f_.code, addr_);
}

std::optional<Buffer> HostTarget::cleanRead() {
  if (!present_)
    return std::nullopt;
  simCommand("faults off");
  const int r = read();
  simCommand("faults on");
  if (r != 0 || !present_)
    return std::nullopt;
  return snapshot();
}

int HostTarget::write() {
  if (!present_)
    return kAbsent;
  message_.clear();
  if (std::getenv("QXM_SWEEP_DEBUG"))
    std::fprintf(stderr, "write begins, granted %u\n", granted());
  selectDevice();
  writing_ = true;
  confirmAsked_ = confirmYes_ = false;
  int rc = DeviceSetParsData(f_.code, addr_);
  writing_ = false;
  // Declined: nothing was written, whatever the driver answers (the Sorn driver 1, the Pavi
  // driver 0, no error); the sweep judges it as a write that did not happen.
  if (rc == 0 && confirmAsked_ && !confirmYes_)
    rc = kDeclined;
  followDirections();
  if (f_.heldAfterWrite && present_)
    for (const std::string &c : f_.heldAfterWrite([this](int reg) { return holdNow(reg); }))
      simCommand(onUnit(c));
  // The firmware and the options the record had as it was written decide which blocks the
  // write sent.
  writtenFirmware_.clear();
  writtenOptionOwned_.clear();
  if (!f_.optionOwned.empty() && present_)
    writtenOptionOwned_ = optionOwnedRanges(f_, snapshot());
  if (!f_.firmwareOwned.empty() && present_) {
    const Buffer b = snapshot();
    for (const Family::FirmwareOwned &o : f_.firmwareOwned)
      writtenFirmware_.push_back(o.setOffset >= 0 && b.size() >= static_cast<std::size_t>(o.setOffset) + 2
                                     ? b[static_cast<std::size_t>(o.setOffset)] |
                                           b[static_cast<std::size_t>(o.setOffset) + 1] << 8
                                     : -1);
  }
  return rc;
}

// The device's module byte of a position of switchable direction names the direction its
// block was given.
void HostTarget::followDirections() {
  const std::string u = std::to_string(unit_);
  const auto word = [&](int reg) {
    std::istringstream in(simCommand("get " + u + " hold " + std::to_string(reg) + " 1"));
    std::string ok;
    long v = -1;
    in >> ok >> v;
    return ok == "ok" ? v : -1;
  };
  for (const Family::Direction &d : f_.directions) {
    const long flags = word(d.flagsReg), modules = word(d.moduleReg);
    if (flags < 0 || modules < 0)
      continue;
    const long byte = (modules >> d.shift) & 0xFF;
    if ((byte & 0x0F) != 0x0B && (byte & 0x0F) != 0x0C)
      continue;
    const long now = (byte & 0xF0) | ((flags >> 8) & 0x80 ? 0x0C : 0x0B);
    const long set = (modules & ~(0xFFL << d.shift)) | (now << d.shift);
    if (set != modules)
      simCommand("set " + u + " hold " + std::to_string(d.moduleReg) + " " + std::to_string(set));
  }
}

int HostTarget::save(const std::string &path) {
  if (!present_)
    return kAbsent;
  selectDevice();
  return DeviceSaveParsFile(f_.code, 0, path.c_str());
}

int HostTarget::load(const std::string &path) {
  if (!present_)
    return kAbsent;
  selectDevice();
  int parType = -1;
  return DeviceLoadParsFile(f_.code, 0, path.c_str(), &parType);
}

// The field that holds byte `off` of a set, below the entries of `list` (index `first` of the
// whole list) laid out from `position`: a structure's member, a union's selected alternative's
// (a union's name word is the number of its alternative, no word), a plain entry by its name.
static std::string fieldHolding(qxm::core::ParList list, int first, int position, int off) {
  const int n = static_cast<int>(list.size());
  for (int k = 0; k < n; k = qxm::core::dateiGetNextIndex(list, k)) {
    const unsigned t = list[k].TypeWord;
    const int end = qxm::core::dateiNextParBufferIndex(list.subspan(k), t, position);
    if (off < position || off >= end) {
      position = end;
      continue;
    }
    const int next = qxm::core::dateiGetNextIndex(list, k);
    if (qxm::core::isStruct(t))
      return fieldHolding(list.subspan(k + 1, next - k - 1), first + k + 1, position, off);
    if (qxm::core::isUnion(t)) {
      int j = k + 1;
      for (int m = 0; m < list[k].NameWord && j < next; ++m)
        j = qxm::core::dateiGetNextIndex(list, j);
      const int to = j < next ? qxm::core::dateiGetNextIndex(list, j) : j;
      return " #" + std::to_string(first + k) + " union, alternative " + std::to_string(list[k].NameWord) + ":" +
             (j < next ? fieldHolding(list.subspan(j, to - j), first + j, position, off) : " none");
    }
    char word[120] = {};
    sprachGetExpression(list[k].NameWord, word, sizeof word);
    return " #" + std::to_string(first + k) + " '" + word + "' (word " + std::to_string(list[k].NameWord) + ", at " +
           std::to_string(position) + ")";
  }
  return {};
}

// The text fields (STR) of list, as [start, end) offsets from position.
static void textFields(qxm::core::ParList list, int position, std::vector<std::pair<int, int>> &out) {
  const int n = static_cast<int>(list.size());
  for (int k = 0; k < n; k = qxm::core::dateiGetNextIndex(list, k)) {
    const unsigned t = list[k].TypeWord;
    const int end = qxm::core::dateiNextParBufferIndex(list.subspan(k), t, position);
    const int next = qxm::core::dateiGetNextIndex(list, k);
    if (qxm::core::isStruct(t)) {
      textFields(list.subspan(k + 1, next - k - 1), position, out);
    } else if (qxm::core::isUnion(t)) {
      int j = k + 1;
      for (int m = 0; m < list[k].NameWord && j < next; ++m)
        j = qxm::core::dateiGetNextIndex(list, j);
      if (j < next)
        textFields(list.subspan(j, qxm::core::dateiGetNextIndex(list, j) - j), position, out);
    } else if (!qxm::core::isEnumTyped(t) && qxm::core::typeCode(t) == qxm::core::kStr) {
      out.emplace_back(position, end);
    }
    position = end;
  }
}

Buffer HostTarget::asFileCarries(Buffer b) {
  if (!present_ || b.empty())
    return b;
  const DeviceInfo *d = DeviceGetDeviceInfo(f_.code, addr_, 0, kDeviceDataVersion);
  int n = 0;
  ParInfo *list = d ? DeviceGetParsInfo(f_.code, addr_, d->ParamType, &n, kDeviceDataVersion) : nullptr;
  if (!list || n <= 0)
    return b;
  const qxm::core::ParList pl(list, static_cast<std::size_t>(n));
  const std::size_t setSize = static_cast<std::size_t>(qxm::core::parSetSize(pl));
  if (setSize == 0)
    return b;
  std::vector<std::pair<int, int>> texts;
  textFields(pl, 0, texts);
  for (std::size_t set = 0; set + setSize <= b.size(); set += setSize)
    for (const auto &[from, to] : texts) {
      bool ended = false;
      for (std::size_t i = set + static_cast<std::size_t>(from); i < set + static_cast<std::size_t>(to); ++i) {
        if (ended)
          b[i] = 0;
        ended = ended || b[i] == 0;
      }
    }
  return b;
}

std::string HostTarget::fieldsAt(const std::vector<std::size_t> &offsets) {
  if (!present_ || offsets.empty())
    return {};
  const DeviceInfo *d = DeviceGetDeviceInfo(f_.code, addr_, 0, kDeviceDataVersion);
  int n = 0;
  ParInfo *list = d ? DeviceGetParsInfo(f_.code, addr_, d->ParamType, &n, kDeviceDataVersion) : nullptr;
  if (!list || n <= 0)
    return {};
  const qxm::core::ParList pl(list, static_cast<std::size_t>(n));
  const int setSize = qxm::core::parSetSize(pl);
  std::string out = "; fields:";
  std::string last;
  for (std::size_t off : offsets) {
    // The sets follow one another: a byte of a later set is named as in the first.
    const int at = setSize > 0 ? static_cast<int>(off % static_cast<std::size_t>(setSize)) : static_cast<int>(off);
    const std::string one = fieldHolding(pl, 0, 0, at);
    if (!one.empty() && one != last)
      out += one;
    last = one;
  }
  return out;
}

std::string HostTarget::fineValues(std::uint64_t seed) {
  follow();
  if (!sim_ || !present_ || fitting_.empty())
    return "fine values: none";
  auto it = floatsOf_.find(fitting_);
  if (it == floatsOf_.end()) {
    std::set<int> floats = bustest::profileFloatRegisters(profileFolders(), fitting_);
    for (int reg : f_.fixedFloats)
      floats.erase(reg);
    it = floatsOf_.emplace(fitting_, std::move(floats)).first;
  }
  const std::set<int> &floats = it->second;
  if (floats.empty())
    return "fine values: no float";
  // The registers as the device holds them now, one answer for the span of the floats.
  const int first = *floats.begin(), count = *floats.rbegin() + 2 - first;
  std::istringstream in(
      simCommand("get " + std::to_string(unit_) + " hold " + std::to_string(first) + " " + std::to_string(count)));
  std::string ok;
  in >> ok;
  if (ok != "ok")
    return "fine values: the device's registers unread";
  std::vector<long> held;
  for (long v = 0; in >> v;)
    held.push_back(v);
  const auto holds = [&](int reg) {
    const auto i = static_cast<std::size_t>(reg - first);
    return reg >= first && i < held.size() ? held[i] : -1L;
  };
  const auto bitsAt = [&](int reg) {
    return static_cast<std::uint32_t>((holds(reg + 1) & 0xFFFF) << 16 | (holds(reg) & 0xFFFF));
  };
  // A float that still holds what an earlier step gave it (a write since failed, or put it
  // back as given) is not moved again: moved twice, a value the checks hold to a bound ends
  // further from it than one step's move, and what it held before the first is the value the
  // checks give back.
  std::set<int> moving;
  int kept = 0;
  std::map<int, long> asked;
  const auto holdNow = [this, &asked](int reg) {
    if (const auto at = asked.find(reg); at != asked.end())
      return at->second;
    std::istringstream in(simCommand("get " + std::to_string(unit_) + " hold " + std::to_string(reg) + " 1"));
    std::string ok;
    long w = -1;
    in >> ok >> w;
    return asked[reg] = ok == "ok" ? w : -1L;
  };
  for (int reg : floats) {
    if (f_.floatNow && !f_.floatNow(reg, holdNow)) {
      fineGiven_.erase(reg);
      continue;
    }
    const auto given = fineGiven_.find(reg);
    if (given != fineGiven_.end() && given->second.given == bitsAt(reg) && holds(reg) >= 0) {
      ++kept;
      continue;
    }
    fineGiven_.erase(reg);
    moving.insert(reg);
  }
  // One that holds what a kept one holds (a check made it that one's value) stays equal to it.
  std::set<std::uint32_t> keptBits;
  for (int reg : floats)
    if (!moving.count(reg) && fineGiven_.count(reg))
      keptBits.insert(bitsAt(reg));
  for (auto it = moving.begin(); it != moving.end();)
    it = keptBits.count(bitsAt(*it)) ? moving.erase(it) : std::next(it);
  int set = 0;
  for (const std::string &c : bustest::fineValueCommands(unit_, moving, holds, seed)) {
    if (simCommand(c).rfind("ok", 0) != 0)
      continue;
    ++set;
    // "set UNIT hold REG LO HI"
    const char *at = c.c_str() + c.find(" hold ") + 6;
    char *end = nullptr;
    const int reg = static_cast<int>(std::strtol(at, &end, 10));
    const long lo = std::strtol(end, &end, 10), hi = std::strtol(end, &end, 10);
    fineGiven_[reg] = {static_cast<std::uint32_t>((hi & 0xFFFF) << 16 | (lo & 0xFFFF)), bitsAt(reg)};
  }
  return "fine values: " + std::to_string(set) + " of " + std::to_string(floats.size()) + " floats" +
         (kept > 0 ? ", " + std::to_string(kept) + " kept as given before" : std::string());
}

std::map<int, std::uint32_t> HostTarget::fineHeld() {
  std::map<int, std::uint32_t> held;
  for (const auto &[reg, g] : fineGiven_)
    held[reg] = g.held;
  return held;
}

DeviceImage HostTarget::deviceImage() {
  DeviceImage image;
  if (!sim_)
    return image;
  if (const Family::Unjudged &u = f_.unjudged; u.reg >= 0) {
    const std::string answer = simCommand("get " + std::to_string(unit_) + " hold " + std::to_string(u.reg) + " 1");
    const bool deviceOld = answer.rfind("ok ", 0) == 0 && std::atoi(answer.c_str() + 3) <= u.upTo;
    const Buffer b = u.setOffset >= 0 ? snapshot() : Buffer{};
    const std::size_t at = static_cast<std::size_t>(u.setOffset);
    const bool recordOld = b.size() >= at + 2 && (b[at] | b[at + 1] << 8) <= u.upTo;
    if (deviceOld || recordOld)
      return image; // not judged: see the family's table
  }
  const auto take = [&](const char *area, int last, auto &into) {
    constexpr int kChunk = 1000;
    for (int first = 0; first <= last; first += kChunk) {
      const int n = std::min(kChunk, last + 1 - first);
      std::istringstream in(simCommand("get " + std::to_string(unit_) + " " + area + " " + std::to_string(first) + " " +
                                       std::to_string(n)));
      std::string ok;
      in >> ok;
      if (ok != "ok")
        return false;
      for (long v = 0; in >> v;)
        into.push_back(static_cast<std::remove_reference_t<decltype(into[0])>>(v));
    }
    return true;
  };
  if (!take("hold", f_.lastHold, image.hold) || !take("coil", f_.lastCoil, image.coils))
    return {};
  return image;
}

// The simulator's log lines written since the last call, read on from where that call stopped,
// whole lines only. Read from its start at each call (and again to skip what was taken), the
// log cost a pass over every access of the run several times a step: a soak's rate fell as
// it grew (Kiv: 141 steps/s at 3,000 steps, 100 at 10,000).
std::vector<std::string> HostTarget::newLogLines() {
  std::vector<std::string> lines;
  std::ifstream in(sim_->logPath(), std::ios::binary);
  if (!in.seekg(static_cast<std::streamoff>(logRead_)))
    return lines;
  const std::string added((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::size_t from = 0;
  for (std::size_t nl; (nl = added.find('\n', from)) != std::string::npos; from = nl + 1)
    lines.push_back(added.substr(from, nl - from));
  logRead_ += from;
  return lines;
}

std::vector<std::string> HostTarget::takeAccessLog() {
  std::vector<std::string> log = std::exchange(pendingLog_, {});
  sweep::line::settle();
  const std::vector<std::string> now = newLogLines();
  log.insert(log.end(), now.begin(), now.end());
  for (const std::string &line : log) {
    for (unsigned char ch : line)
      digest_ = (digest_ ^ ch) * 0x100000001B3ull;
    digest_ = (digest_ ^ '\n') * 0x100000001B3ull;
    if (keepAccesses)
      kept_.push_back(line);
  }
  keepAtHostsAddress(log);
  if (f_.protectionReg >= 0)
    for (const std::string &line : log)
      if (const auto a = parseAccess(line); a && a->unit == unit_ && (a->fc == 16 || a->fc == 6) &&
                                            a->addr < f_.protectionReg + 3 && a->addr + a->count > f_.protectionReg)
        ownKeyWrite_ = true;
  if (std::getenv("QXM_SWEEP_DEBUG"))
    for (const std::string &line : log)
      if (const auto a = parseAccess(line); a && (a->fc == 16 || a->fc == 6) && a->addr >= 2019 && a->addr < 2052)
        std::fprintf(stderr, "security write: %s; device now %s\n", line.c_str(),
                     simCommand("get " + std::to_string(unit_) + " hold 2019 33").c_str());
  return log;
}

std::string HostTarget::securityKey() {
  if (f_.protectionReg < 0)
    return {};
  return simCommand("get " + std::to_string(unit_) + " hold " + std::to_string(f_.protectionReg) + " 3");
}

bool HostTarget::protectionOn() {
  follow(); // asked at the start of every step
  if (f_.protectionReg < 0)
    return false;
  const std::string a = simCommand("get " + std::to_string(unit_) + " hold " + std::to_string(f_.protectionReg) + " 1");
  protection_ = a == "ok " + std::to_string(f_.protectionOn);
  startKey_ = securityKey(); // asked at the start of every step
  return protection_;
}

unsigned HostTarget::granted() {
  // The step's own writes (the user-rights popup's SAVE, a reset) may change the block: what
  // held when it began counts.
  unsigned rights = stepGrants_;
  for (const std::string &key : {startKey_, securityKey()})
    if (const auto it = grants_.find(key); it != grants_.end())
      rights |= it->second;
  return rights;
}

// The driver holds one login: the last one given replaces the one before, so the blocks a
// write reaches follow its rights alone, not those of every login given under the block's
// words (a login with the limits right only after one with every right wrote the limits
// alone, and its read-back was compared as a whole set's: Ostra seed 80006, step 2892).
bool HostTarget::writesWholeSet() {
  if (!protectionOn())
    return true;
  const unsigned rights = session_.key == startKey_ || session_.key == securityKey() ? session_.rights : 0u;
  if (f_.setRights)
    return (rights & f_.setRights) == f_.setRights;
  if (!(rights & f_.gate.defaultRight))
    return false;
  for (const GateBlock &b : f_.gate.blocks)
    if (!(rights & b.right))
      return false;
  return true;
}

// ---- popups --------------------------------------------------------------------------------------------

// The items of a popup and the names they are counted by. An item counts once whatever the
// language it is shown in and whatever else the menu holds: by the constant names the driver
// gave its item and the submenus above it, below the popup's own menu name. The drivers'
// quantity popups are built from what the device measures now, so one item stands at another
// place in every shape of the menu; counted by place, "U12" of the Kiv limit popup was four
// items. An item without a constant name (or one whose name a sibling shares) is counted by its
// place in its menu, and then its popup's number of entries is part of the name, which sets
// apart the drivers' popups of one menu name.
std::vector<PopupItem> popupItems(int bar, int menu) {
  std::vector<PopupItem> out;
  qxui::MenuBar *mb = qxui::findMenuBar(bar);
  const qxui::MenuNode *root = mb ? mb->node(menu) : nullptr;
  if (!root)
    return out;
  const std::string byName = root->name, byPlace = root->name + "#" + std::to_string(root->children.size());
  struct Todo {
    int menu;
    std::string path; // from the root, named segments and places mixed
    bool named;       // every segment so far a constant name
  };
  std::vector<Todo> todo{{menu, "", true}};
  while (!todo.empty()) {
    const Todo t = todo.back();
    todo.pop_back();
    qxui::MenuNode *n = mb->node(t.menu);
    if (!n)
      continue;
    std::vector<int> live;
    std::map<std::string, int> uses;
    std::vector<std::string> constant;
    for (int c : n->children) {
      qxui::MenuNode *it = mb->node(c);
      if (!it || !it->live || it->separator)
        continue;
      std::string name;
      if (GetMenuBarAttribute(bar, c, ATTR_CONSTANT_NAME, &name) < 0)
        name.clear();
      live.push_back(c);
      constant.push_back(name);
      if (!name.empty())
        ++uses[name];
    }
    for (std::size_t i = 0; i < live.size(); ++i) {
      qxui::MenuNode *it = mb->node(live[i]);
      const bool named = t.named && !constant[i].empty() && uses[constant[i]] == 1;
      const std::string path = t.path + "/" + (named ? constant[i] : std::to_string(i + 1));
      if (it->subMenu)
        todo.push_back({it->subMenu, path, named});
      else
        out.push_back({live[i], (named ? byName : byPlace) + path, it->dimmed});
    }
  }
  return out;
}

bool HostTarget::respond(qxui::test::Driver &d, const std::string &kind, const std::string &what) {
  if (++answers_ > 300)
    return false; // a modal loop the user cannot leave: reported as unanswered
  Rng &r = rng();
  qxui::test::Script &s = d.script();
  if (std::getenv("QXM_SWEEP_DEBUG"))
    std::fprintf(stderr, "respond %s: %s\n", kind.c_str(), what.c_str());
  // Its modal loop runs once it is answered: a loop that never ends is this popup's.
  doing("a " + kind + " popup, answered: " + what.substr(0, 80));
  if (kind == "message") {
    message_ = what;
    // An error report runs the event loop as any popup does: the device may go meanwhile.
    if (f_.removeInModal && r.chance(5))
      removeDevice();
    s.answerMessage();
  } else if (kind == "confirm") {
    if (f_.removeInModal && r.chance(5))
      removeDevice();
    s.answerConfirm(r.below(2));
  } else if (kind == "prompt") {
    const std::vector<std::string> texts{"1", "0", "-5", "99999999", "", std::string(300, '7'), "abc", "nan"};
    if (r.chance(20))
      s.cancelPrompt();
    else
      s.answerPrompt(r.pick(texts));
  } else if (kind == "file") {
    if (r.chance(30) || foreign_.empty())
      s.cancelFileSelect();
    else
      s.answerFileSelect(r.chance(50) ? folder_ + "/sweep-popup.txt" : r.pick(foreign_), 1 + r.below(2));
  } else if (kind == "popupmenu") {
    // The device may go first; its menus may go with it, so the items are taken after that
    // (taken before, an item of a menu discarded with the record was chosen: Ostra seeds
    // 91001-91004, the checker's fault).
    if (f_.removeInModal && r.chance(3))
      removeDevice();
    int menu = 0, bar = 0;
    std::sscanf(what.c_str(), "RunPopupMenu(menu %d) of bar %d", &menu, &bar);
    std::vector<int> items;
    std::vector<std::string> names;
    for (const PopupItem &it : popupItems(bar, menu)) {
      cov_.seenItems.insert(it.key);
      if (!it.dimmed) {
        items.push_back(it.id);
        names.push_back(it.key);
      }
    }
    // The way to a window of pages goes through one item (chosen without drawing a number).
    int wanted = -1;
    // An item without a constant name is wanted by its coverage name ("key:" before it).
    for (std::size_t i = 0; !wantedItem_.empty() && i < items.size() && wanted < 0; ++i) {
      std::string name;
      if ((GetMenuBarAttribute(bar, items[i], ATTR_CONSTANT_NAME, &name) >= 0 && name == wantedItem_) ||
          "key:" + names[i] == wantedItem_)
        wanted = static_cast<int>(i);
    }
    wantedItem_.clear();
    chosenItem_.clear();
    const auto choose = [&](int item) {
      GetMenuBarAttribute(bar, item, ATTR_CONSTANT_NAME, &chosenItem_);
      if (chosenItem_.empty())
        for (std::size_t i = 0; i < items.size(); ++i)
          if (items[i] == item)
            chosenItem_ = "key:" + names[i];
      s.choosePopupMenuItem(item);
    };
    if (wanted >= 0) {
      cov_.reachedItems.insert(names[static_cast<std::size_t>(wanted)]);
      choose(items[static_cast<std::size_t>(wanted)]);
    } else if (items.empty() || r.chance(10)) {
      s.dismissPopupMenu();
    } else {
      int k = r.below(static_cast<int>(items.size()));
      // The soaks go mostly where they have not been: of two thousand items a uniform choice
      // reached one in ten.
      if (lateAndLasting) {
        std::vector<int> fresh;
        for (std::size_t i = 0; i < names.size(); ++i)
          if (!cov_.reachedItems.count(names[i]))
            fresh.push_back(static_cast<int>(i));
        // The control that opened a menu with items left to reach is worth acting on again.
        if (fresh.size() > 1)
          menuOpeners_.insert(acting_);
        else
          menuOpeners_.erase(acting_);
        menuLeft_ = fresh.size() > 1;
        if (!fresh.empty() && r.chance(85))
          k = r.pick(fresh);
      }
      cov_.reachedItems.insert(names[static_cast<std::size_t>(k)]);
      choose(items[static_cast<std::size_t>(k)]);
    }
  } else if (kind == "print") {
    if (r.chance(50))
      s.cancelPrint();
    else
      s.answerPrint();
  } else {
    s.act([this](qxui::test::Driver &dd) { answerInput(dd); });
  }
  return true;
}

bool HostTarget::popupWaits() {
  for (int p : qxui::panelHandles()) {
    int popup = 0;
    if (GetPanelAttribute(p, ATTR_POPUP, &popup) >= 0 && popup)
      return true;
  }
  return false;
}

// The drivers' confirmation popup: its two buttons at their places.
bool HostTarget::isConfirmation(int panel) {
  const qxui::Control *yes = qxui::findControl(panel, qxm::framework::CONFIRM_CONFIRM, nullptr);
  const qxui::Control *no = qxui::findControl(panel, qxm::framework::CONFIRM_CANCEL, nullptr);
  return yes && no && yes->live() && no->live() && yes->kind == qxui::CtrlKind::CommandButton &&
         no->kind == qxui::CtrlKind::CommandButton;
}

void HostTarget::answerInput(qxui::test::Driver &d) {
  Rng &r = rng();
  const int p = GetActivePanel();
  if (p > 0 && f_.loginPanel && constantName(p) == f_.loginPanel) {
    answerLogin(d, p);
    return;
  }
  if (f_.removeInModal && r.chance(3))
    removeDevice();
  auto c = candidates(p);
  if (c.empty() && !popupWaits()) {
    // The popup went while its loop waited (the device removed with it): the user goes on
    // working in the host window, and the loop sees its popup gone. Acting on nothing, the
    // sweep left the loop waiting for an event only the user makes (Sorn seed 1001, step
    // 505; Ostra seed 2002, step 1895: the checker's fault).
    const int rc = d.commit(hostPanel_, hostTree_);
    if (std::getenv("QXM_SWEEP_DEBUG"))
      std::fprintf(stderr, "host window click -> %d\n", rc);
    return;
  }
  if (c.empty()) {
    if (p > 0)
      d.panelEvent(p, EVENT_CLOSE);
    return;
  }
  // The set's write asks for a confirmation first: answered at random like any popup, five
  // writes in six ended there or at a refusal, and the gate and the read-back were hardly
  // ever reached (a gate skipped for the limits in the Ostra driver went unseen by the fixed
  // seeds). The write steps are there to write: their confirmation is mostly confirmed.
  const bool confirmation = writing_ && isConfirmation(p);
  confirmAsked_ = confirmAsked_ || confirmation;
  if (confirmation && r.chance(80)) {
    d.commit(p, qxm::framework::CONFIRM_CONFIRM);
    confirmYes_ = true;
    return;
  }
  // A popup is mostly answered by its buttons.
  std::vector<std::pair<int, int>> buttons;
  for (const auto &pc : c) {
    const qxui::Control *x = qxui::findControl(pc.first, pc.second, nullptr);
    if (x && x->kind == qxui::CtrlKind::CommandButton)
      buttons.push_back(pc);
  }
  const auto &pick = (!buttons.empty() && r.chance(70)) ? r.pick(buttons) : r.pick(c);
  const std::string done = actOn(pick.first, pick.second, r);
  if (confirmation)
    confirmYes_ = pick.first == p && pick.second == qxm::framework::CONFIRM_CONFIRM &&
                  done.find("right-click") == std::string::npos;
  if (std::getenv("QXM_SWEEP_DEBUG"))
    std::fprintf(stderr, "popup answer: %s\n", done.c_str());
}

void HostTarget::answerLogin(qxui::test::Driver &d, int panel) {
  Rng &r = rng();
  auto named = [panel](const char *name) {
    const qxui::Panel *p = qxui::findPanel(panel);
    if (p)
      for (const qxui::Control &c : p->controls)
        if (c.live() && constantName(panel, c.id) == name)
          return c.id;
    return 0;
  };
  cov_.builtPanels.insert(f_.loginPanel);
  cov_.seenPanels.insert(f_.loginPanel);
  cov_.reachedPanels.insert(f_.loginPanel);
  // The device may go while the login waits, as with any popup.
  if (f_.removeInModal && r.chance(3))
    removeDevice();
  const int k = r.below(100);
  if (std::getenv("QXM_SWEEP_DEBUG"))
    std::fprintf(stderr, "login answer %d\n", k);
  if (k < 15 || f_.logins.empty()) {
    d.commit(panel, named("PASSCANCEL"));
    return;
  }
  const Login &login = f_.logins[static_cast<std::size_t>(r.below(static_cast<int>(f_.logins.size())))];
  bool right = k >= 35;
  if (!right && login.passwordReg >= 0 &&
      simCommand("get " + std::to_string(unit_) + " hold " + std::to_string(login.passwordReg) + " 1") == "ok 0")
    right = true; // the account has no password (the administrator may set an empty one): any is right
  const bool plantedOne = planted_ >= 0 && &login == &f_.logins[static_cast<std::size_t>(planted_)];
  d.setValue(panel, named("USER"), login.name);
  d.typeText(panel, named("PASSWORD"), k >= 35 ? (plantedOne ? kPlantedPassword : login.password) : "falsch");
  if (right) {
    unsigned rights = login.rights;
    if (rights == 0 && f_.userRightsReg >= 0) {
      std::istringstream in(
          simCommand("get " + std::to_string(unit_) + " hold " + std::to_string(f_.userRightsReg) + " 1"));
      std::string ok;
      in >> ok >> rights;
    }
    rights |= f_.loginRight;
    grants_[securityKey()] |= rights;
    session_ = {securityKey(), rights};
    stepGrants_ |= rights;
  }
  if (std::getenv("QXM_SWEEP_DEBUG"))
    std::fprintf(stderr, "login %s right %d rights now %u\n", login.name, right ? 1 : 0, granted());
  d.commit(panel, named("PASSOK"));
}

// ---- pages and controls --------------------------------------------------------------------------------

// Whether the panel is a page of a tab control of its parent.
static bool tabPage(const qxui::Panel &x) {
  const qxui::Panel *owner = qxui::findPanel(x.parent);
  for (const qxui::Control &c : owner ? owner->controls : std::vector<qxui::Control>{}) {
    int n = 0;
    if (!c.live() || c.kind != qxui::CtrlKind::Tab || GetNumTabPages(owner->handle, c.id, &n) < 0)
      continue;
    for (int i = 0; i < n; ++i) {
      int handle = 0;
      if (GetPanelHandleFromTabPage(owner->handle, c.id, i, &handle) >= 0 && handle == x.handle)
        return true;
    }
  }
  return false;
}

// Whether the panel lies over a window (a panel that is no tab page) without being one of its
// tab pages: a popup the driver shows there by its own call, no tab leads to it.
static bool overWindow(int panel) {
  const qxui::Panel *x = qxui::findPanel(panel);
  const qxui::Panel *owner = x ? qxui::findPanel(x->parent) : nullptr;
  return owner && !tabPage(*x) && !tabPage(*owner);
}

std::vector<std::pair<int, int>> HostTarget::candidates(int onlyPanel) {
  std::vector<std::pair<int, int>> out;
  for (int p : qxui::panelHandles()) {
    if (p == hostPanel_ || (onlyPanel && p != onlyPanel))
      continue;
    const qxui::Panel *x = qxui::findPanel(p);
    const std::string pname = panelKey(p);
    // The catalogue: every panel the driver built and the controls a user could act on
    // there, shown now or not; a panel first built or first shown under a fitting is put down
    // to it (the Ostra digital inputs' panels of I/O 8-11 are built with every fitting and
    // shown only with one: put down to the first, that one was not asked for again).
    const bool visible = shown(p);
    const bool built = cov_.builtPanels.insert(pname).second;
    if (lateAndLasting && (built || (visible && !cov_.seenPanels.count(pname))))
      fittingPanels_[fitting_].insert(pname);
    if (visible)
      cov_.seenPanels.insert(pname);
    bool actable = false;
    for (const qxui::Control &c : x->controls) {
      if (!c.live() || !operableKind(c.kind))
        continue;
      const bool pointOnly = c.kind == qxui::CtrlKind::Table || c.kind == qxui::CtrlKind::Tab ||
                             c.kind == qxui::CtrlKind::Tree || c.kind == qxui::CtrlKind::Graph ||
                             c.kind == qxui::CtrlKind::Canvas || c.kind == qxui::CtrlKind::Picture;
      if (c.mode == VAL_INDICATOR && !pointOnly)
        continue;
      const std::string cname = pname + "/" + constantName(p, c.id);
      cov_.builtControls.insert(cname);
      if (!visible || !(c.flags & qxui::CF_VISIBLE) || (c.flags & qxui::CF_DIMMED))
        continue;
      cov_.seenControls.insert(cname);
      out.push_back({p, c.id});
      actable = true;
    }
    // A page with nothing of its own to act on now (the I/O pages under which each module's
    // control lies, a page whose every setting the fitting dims) is reached when it is shown.
    if (visible && !actable)
      cov_.reachedPanels.insert(pname);
  }
  return out;
}

// The shown popups over a window that were never acted on.
std::set<int> HostTarget::popupsLeft() const {
  std::set<int> out;
  for (int p : qxui::panelHandles())
    if (p != hostPanel_ && shown(p) && overWindow(p) && !cov_.reachedPanels.count(panelKey(p)))
      out.insert(p);
  return out;
}

std::string HostTarget::actOn(int panel, int control, Rng &r) {
  if (!lateAndLasting)
    return actOnControl(panel, control, r);
  const std::set<int> before = popupsLeft();
  const std::string opener = controlKey(panel, control);
  std::string text = actOnControl(panel, control, r);
  // A control that showed a popup is worth acting on again until the popup was acted on: gone
  // with its window first, nothing else leads back to it.
  for (int p : popupsLeft())
    if (!before.count(p)) {
      popupOpeners_[opener] = panelKey(p);
      menuOpeners_.insert(opener);
      if (std::getenv("QXM_SWEEP_DEBUG"))
        std::fprintf(stderr, "popup %s shown by %s\n", panelKey(p).c_str(), opener.c_str());
    }
  for (auto it = popupOpeners_.begin(); it != popupOpeners_.end();)
    if (cov_.reachedPanels.count(it->second)) {
      menuOpeners_.erase(it->first);
      it = popupOpeners_.erase(it);
    } else {
      ++it;
    }
  return text;
}

std::string HostTarget::actOnControl(int panel, int control, Rng &r) {
  const qxui::Control *c = qxui::findControl(panel, control, nullptr);
  if (!c)
    return "no control";
  const std::string name = controlKey(panel, control);
  acting_ = name;
  doing(name);
  cov_.reachedControls.insert(name);
  cov_.reachedPanels.insert(panelKey(panel));
  using K = qxui::CtrlKind;
  const K kind = c->kind;
  int rc = 0;
  std::string what;
  if (r.chance(8)) {
    rc = ui_.rightClick(panel, control);
    return name + " right-click -> " + std::to_string(rc);
  }
  switch (kind) {
  case K::Numeric:
  case K::ColorNumeric: {
    qxui::Scalar lo, hi;
    double a = qxui::dataTypeMin(c->dataType), b = qxui::dataTypeMax(c->dataType);
    if (c->attrs.get(ATTR_MIN_VALUE, &lo) && lo.kind == qxui::Scalar::Kind::Number)
      a = lo.number;
    if (c->attrs.get(ATTR_MAX_VALUE, &hi) && hi.kind == qxui::Scalar::Kind::Number)
      b = hi.number;
    const double step = c->dataType == VAL_DOUBLE || c->dataType == VAL_FLOAT ? 0.001 : 1;
    const double values[] = {a,
                             b,
                             a - step,
                             b + step,
                             std::round(r.uniform(a, b)),
                             r.uniform(a, b),
                             1e12,
                             -1e12,
                             std::numeric_limits<double>::quiet_NaN()};
    const double v = values[r.below(9)];
    what = "value " + fmt(v);
    doing(name + " " + what);
    rc = ui_.setValue(panel, control, v);
    if (rc < 0)
      rc = ui_.commit(panel, control);
    break;
  }
  case K::String:
  case K::TextBox: {
    const std::vector<std::string> texts{"", std::string(300, 'W'), "12.5", "-1", "Halle \xE4", "1e999"};
    const std::string &t = r.pick(texts);
    what = "text of " + std::to_string(t.size());
    doing(name + " " + what);
    rc = ui_.setValue(panel, control, t.c_str());
    break;
  }
  case K::Ring:
  case K::ListBox: {
    int n = 0;
    GetNumListItems(panel, control, &n);
    const int choices[] = {0, n - 1, r.below(n > 0 ? n : 1), n, -1};
    const int i = choices[r.below(5)];
    what = "item " + std::to_string(i) + " of " + std::to_string(n);
    doing(name + " " + what);
    rc = ui_.setIndex(panel, control, i);
    break;
  }
  case K::Table: {
    int rows = 0, cols = 0;
    GetNumTableRows(panel, control, &rows);
    GetNumTableColumns(panel, control, &cols);
    if (rows <= 0 || cols <= 0) {
      rc = ui_.click(panel, control);
      what = "click on an empty table";
      break;
    }
    const Point cell = MakePoint(1 + r.below(cols), 1 + r.below(rows));
    const int k = r.below(4);
    what = "cell " + std::to_string(cell.y) + "," + std::to_string(cell.x);
    doing(name + " " + what);
    if (k == 0) {
      rc = qxui::input::setActiveTableCell(panel, control, cell);
      rc = rc < 0 ? rc : ui_.doubleClick(panel, control);
      what += " double-click";
    } else if (k == 1) {
      rc = qxui::input::setActiveTableCell(panel, control, cell);
      rc = rc < 0 ? rc : ui_.rightClick(panel, control);
      what += " right-click";
    } else {
      const double values[] = {0, 1, -1, 1e9, std::numeric_limits<double>::quiet_NaN(), r.uniform(-100, 1000)};
      const double v = values[r.below(6)];
      rc = qxui::input::editTableCell(panel, control, cell, v);
      if (rc < 0)
        rc = qxui::input::editTableCell(panel, control, cell, r.chance(50) ? "" : "12,5");
      what += " edit " + fmt(v);
    }
    break;
  }
  case K::Tab: {
    int n = 0;
    GetNumTabPages(panel, control, &n);
    int i = r.below(n > 0 ? n : 1);
    // The soaks mostly turn to a page they have not acted on yet (a page of a page of the
    // notebook was hardly ever shown long enough to be acted on).
    if (lateAndLasting && r.chance(70))
      if (const auto fresh = unreachedTabPages(panel, control); !fresh.empty())
        i = r.pick(fresh);
    what = "tab " + std::to_string(i);
    doing(name + " " + what);
    rc = qxui::input::setActiveTabPage(panel, control, i);
    break;
  }
  case K::Tree: {
    int n = 0;
    GetNumTreeItems(panel, control, &n);
    const int events[] = {EVENT_LEFT_CLICK, EVENT_LEFT_DOUBLE_CLICK, EVENT_RIGHT_CLICK};
    const int i = r.below(n > 0 ? n : 1);
    rc = n > 0 ? qxui::input::treeItemEvent(panel, control, events[r.below(3)], i) : ui_.click(panel, control);
    what = "tree item " + std::to_string(i);
    break;
  }
  case K::Graph:
  case K::Canvas:
  case K::Picture: rc = r.chance(50) ? ui_.click(panel, control) : ui_.doubleClick(panel, control); break;
  default: rc = ui_.click(panel, control); break;
  }
  return name + " " + what + (what.empty() ? "click" : "") + " -> " + std::to_string(rc);
}

std::string HostTarget::pageAction(Rng &r) {
  beginStep();
  const int k = r.below(100);
  if (!present_ && k < 70)
    return "page: no device";
  // The soaks go on to a window of pages left to reach, a part of the way each time (the
  // families without one draw no number for it: their printed seeds replay as before).
  windowDone_.resize(f_.windows.size());
  const bool windowLeft = std::find(windowDone_.begin(), windowDone_.end(), false) != windowDone_.end();
  if (lateAndLasting && present_ && k < 70 && windowLeft && r.chance(30))
    if (std::string went = toWindowLeft(r); !went.empty())
      return went;
  if (k < 35) {
    doing("open the notebook");
    selectDevice();
    return "open the notebook -> " + std::to_string(DeviceDispParPanel(f_.code, addr_, 0));
  }
  if (k < 70) {
    doing("the device menu");
    return deviceMenu();
  }
  if (k < 85) {
    auto tabs = shownTabs();
    if (tabs.empty())
      return "tab: none shown";
    if (lateAndLasting && r.chance(70)) {
      std::vector<std::pair<int, int>> fresh;
      for (const auto &t : tabs)
        if (!unreachedTabPages(t.first, t.second).empty())
          fresh.push_back(t);
      if (!fresh.empty())
        tabs = fresh;
    }
    const auto &t = r.pick(tabs);
    return actOn(t.first, t.second, r);
  }
  if (k < 95) {
    std::vector<int> tops;
    for (int p : qxui::panelHandles()) {
      const qxui::Panel *x = qxui::findPanel(p);
      if (x && x->parent == 0 && p != hostPanel_ && shown(p))
        tops.push_back(p);
    }
    if (tops.empty())
      return "close: no page shown";
    const int p = r.pick(tops);
    const std::string name = constantName(p);
    doing("close " + name);
    return "close " + name + " -> " + std::to_string(ui_.closePanel(p));
  }
  doing("hide the notebook");
  selectDevice();
  return "hide the notebook -> " + std::to_string(DeviceHideParPanel(f_.code, addr_, 0));
}

std::string HostTarget::deviceMenu() {
  selectDevice();
  // The user opens the device menu with a right-click on the host's tree: when the panel
  // that was active has gone (a closed notebook), the host's window is the active one, as
  // it is on the desktop. Without this the popup found no panel and was never played.
  if (GetActivePanel() <= 0)
    SetActivePanel(hostPanel_);
  acting_ = "device menu";
  menuLeft_ = false;
  std::set<int> before;
  for (int p : qxui::panelHandles())
    if (shown(p))
      before.insert(p);
  chosenItem_.clear();
  std::string text = "device menu -> " + std::to_string(DevicePopupMenu(f_.code));
  if (!chosenItem_.empty())
    for (int p : qxui::panelHandles())
      if (p != hostPanel_ && shown(p) && !before.count(p))
        menuPages_.emplace(panelKey(p), chosenItem_);
  // The soaks open a menu with items left to reach again within the step (one item a step
  // reached a fifth of two thousand).
  for (int again = 0; lateAndLasting && menuLeft_ && present_ && again < kMenuRounds; ++again) {
    menuLeft_ = false;
    selectDevice();
    if (GetActivePanel() <= 0)
      SetActivePanel(hostPanel_);
    text += ", again -> " + std::to_string(DevicePopupMenu(f_.code));
  }
  return text;
}

// The tab controls shown, where the user may go on to another page.
std::vector<std::pair<int, int>> HostTarget::shownTabs() {
  std::vector<std::pair<int, int>> tabs;
  for (const auto &pc : candidates()) {
    const qxui::Control *x = qxui::findControl(pc.first, pc.second, nullptr);
    if (x && x->kind == qxui::CtrlKind::Tab)
      tabs.push_back(pc);
  }
  return tabs;
}

// The no-edit step's visits: the notebook opened, a tab of a shown page, a page closed, the
// notebook hidden. Nothing that acts (a button, a menu item).
std::string HostTarget::visitAction(Rng &r) {
  beginStep();
  if (!present_)
    return "visit: no device";
  const int k = r.below(100);
  if (k < 30) {
    selectDevice();
    return "open the notebook -> " + std::to_string(DeviceDispParPanel(f_.code, addr_, 0));
  }
  if (k < 80) {
    const auto tabs = shownTabs();
    if (tabs.empty())
      return "tab: none shown";
    const auto &t = r.pick(tabs);
    int n = 0;
    GetNumTabPages(t.first, t.second, &n);
    const int i = r.below(n > 0 ? n : 1);
    return constantName(t.first) + "/" + constantName(t.first, t.second) + " tab " + std::to_string(i) + " -> " +
           std::to_string(qxui::input::setActiveTabPage(t.first, t.second, i));
  }
  if (k < 90) {
    selectDevice();
    return "hide the notebook -> " + std::to_string(DeviceHideParPanel(f_.code, addr_, 0));
  }
  selectDevice();
  return "open the notebook again -> " + std::to_string(DeviceDispParPanel(f_.code, addr_, 0));
}

// One edit: a value of a shown setting (a number, a text, a ring or list item, a switch).
std::string HostTarget::editAction(Rng &r) {
  beginStep();
  using K = qxui::CtrlKind;
  std::vector<std::pair<int, int>> values;
  for (const auto &pc : candidates()) {
    const qxui::Control *x = qxui::findControl(pc.first, pc.second, nullptr);
    if (x && (x->kind == K::Numeric || x->kind == K::ColorNumeric || x->kind == K::String || x->kind == K::TextBox ||
              x->kind == K::Ring || x->kind == K::ListBox || x->kind == K::Binary))
      values.push_back(pc);
  }
  if (values.empty())
    return "edit: none shown";
  const auto &pick = r.pick(values);
  return actOn(pick.first, pick.second, r);
}

// Opening the notebook shows every page from the record.
void HostTarget::reshowPages() {
  if (!present_)
    return;
  selectDevice();
  DeviceDispParPanel(f_.code, addr_, 0);
}

std::vector<int> HostTarget::unreachedTabPages(int panel, int tab) {
  std::vector<int> out;
  int n = 0;
  GetNumTabPages(panel, tab, &n);
  for (int i = 0; i < n; ++i) {
    int handle = 0;
    if (GetPanelHandleFromTabPage(panel, tab, i, &handle) >= 0 && handle > 0 &&
        !cov_.reachedPanels.count(panelKey(handle)))
      out.push_back(i);
  }
  return out;
}

std::vector<std::pair<int, int>> HostTarget::unreached(const std::vector<std::pair<int, int>> &c) {
  std::vector<std::pair<int, int>> newPanel, newControl;
  for (const auto &pc : c) {
    if (!cov_.reachedPanels.count(panelKey(pc.first)))
      newPanel.push_back(pc);
    else if (!cov_.reachedControls.count(controlKey(pc.first, pc.second)))
      newControl.push_back(pc);
  }
  return newPanel.empty() ? newControl : newPanel;
}

static int enabledControl(int panel, const std::string &name);

std::string HostTarget::controlAction(Rng &r) {
  beginStep();
  if (std::getenv("QXM_SWEEP_DEBUG"))
    for (int p : qxui::panelHandles()) {
      const qxui::Panel *x = qxui::findPanel(p);
      int live = 0, vis = 0;
      for (const qxui::Control &c : x->controls)
        live += c.live(), vis += c.live() && (c.flags & qxui::CF_VISIBLE) && !(c.flags & qxui::CF_DIMMED);
      std::fprintf(stderr, "panel %d %s parent %d visible %d shown %d controls %d/%d\n", p, constantName(p).c_str(),
                   x->parent, x->visible, shown(p), vis, live);
    }
  const auto c = candidates();
  if (c.empty())
    return "control: none shown";
  // A popup a page showed over its window and never acted on: the user answers it while it is
  // there. Left for a step that went elsewhere, the Sorn delay popup (behind the logic page's
  // delay buttons) went with the notebook and was never reached in a 20,000-step soak (seed
  // 5151).
  if (lateAndLasting) {
    std::vector<std::pair<int, int>> popup;
    for (const auto &pc : c)
      if (!cov_.reachedPanels.count(panelKey(pc.first)) && overWindow(pc.first))
        popup.push_back(pc);
    if (!popup.empty() && r.chance(85)) {
      const auto &pick = r.pick(popup);
      return "to the popup " + panelKey(pick.first) + ": " + actOn(pick.first, pick.second, r);
    }
  }
  // A control that waits, dimmed, for a switch of its panel and was never acted on: the user
  // turns the switch, then acts on it (the Pavi table's entry popup behind its EDIT button,
  // live only while the table's ACTIVE box is on, was left in four 3000-step soaks of five).
  if (lateAndLasting && !f_.switches.empty() && r.chance(50))
    for (const auto &pc : c)
      for (const Family::Switch &s : f_.switches) {
        if (constantName(pc.first, pc.second) != s.by || cov_.reachedControls.count(panelKey(pc.first) + "/" + s.waits))
          continue;
        const int waiting = enabledControl(pc.first, s.waits);
        return "to " + std::string(s.waits) + ": " + actOn(pc.first, waiting ? waiting : pc.second, r);
      }
  // A button that puts a panel never reached in its panel's place: the user presses it, then
  // acts on that panel.
  if (lateAndLasting && !f_.swaps.empty() && r.chance(50))
    for (const auto &pc : c) {
      const char *button = nullptr;
      const std::string becomes = swapLeft(panelKey(pc.first), &button);
      if (becomes.empty() || constantName(pc.first, pc.second) != button)
        continue;
      std::string text = "to " + becomes + ": " + actOn(pc.first, pc.second, r);
      std::vector<std::pair<int, int>> there;
      for (const auto &now : present_ ? candidates() : std::vector<std::pair<int, int>>{})
        if (panelKey(now.first) == becomes)
          there.push_back(now);
      if (!there.empty()) {
        const auto &pick = r.pick(there);
        text += "; " + actOn(pick.first, pick.second, r);
      }
      return text;
    }
  // The soaks go mostly where they have not been: a page never acted on first, then a
  // control never acted on.
  if (lateAndLasting && !menuOpeners_.empty() && r.chance(50)) {
    std::vector<std::pair<int, int>> openers;
    for (const auto &pc : c)
      if (menuOpeners_.count(controlKey(pc.first, pc.second)))
        openers.push_back(pc);
    if (!openers.empty()) {
      const auto pick = r.pick(openers);
      const std::string name = controlKey(pick.first, pick.second);
      menuLeft_ = false;
      std::string text = actOn(pick.first, pick.second, r);
      // Acted on again while its menu has items left and it is still there to act on.
      for (int again = 0; menuLeft_ && present_ && again < kMenuRounds; ++again) {
        const auto now = candidates(pick.first);
        if (std::find(now.begin(), now.end(), pick) == now.end() || controlKey(pick.first, pick.second) != name)
          break;
        menuLeft_ = false;
        // A menu a right-click opened opens again the same way (on the same table cell).
        if (text.find("right-click") != std::string::npos)
          text += "; again: right-click -> " + std::to_string(ui_.rightClick(pick.first, pick.second));
        else
          text += "; again: " + actOn(pick.first, pick.second, r);
      }
      return text;
    }
  }
  // A menu with items left or a page never reached that no page shown holds: the user goes
  // to its page.
  if (lateAndLasting && r.chance(40))
    if (std::string went = toPageLeft(r); !went.empty())
      return went;
  if (lateAndLasting && r.chance(40))
    if (std::string went = toMenuPageLeft(r); !went.empty())
      return went;
  if (lateAndLasting && r.chance(75))
    if (const auto fresh = unreached(c); !fresh.empty()) {
      const auto &pick = r.pick(fresh);
      return actOn(pick.first, pick.second, r);
    }
  const auto &pick = r.pick(c);
  return actOn(pick.first, pick.second, r);
}

// Whether the page is a top panel or a page of a tab whose panel is so, all the way up to a
// top panel or to a window shown: the user shows it by turning tabs and opening the notebook. (A panel a driver shows
// by its own call is not: going there did nothing, and took two control steps in five of the display unit's soak.)
static bool tabReachable(int panel) {
  for (int p = panel; p > 0;) {
    const qxui::Panel *x = qxui::findPanel(p);
    if (!x || x->discarding)
      return false;
    // A window shown holds it (the wiring window over its page): its tabs lead there.
    if (p != panel && shown(p))
      return true;
    const qxui::Panel *owner = qxui::findPanel(x->parent);
    if (!owner)
      return true;
    bool page = false;
    for (const qxui::Control &c : owner->controls) {
      int n = 0;
      if (!c.live() || c.kind != qxui::CtrlKind::Tab || GetNumTabPages(owner->handle, c.id, &n) < 0)
        continue;
      for (int i = 0; i < n && !page; ++i) {
        int handle = 0;
        page = GetPanelHandleFromTabPage(owner->handle, c.id, i, &handle) >= 0 && handle == p;
      }
    }
    // A panel its page holds in place and the driver shows there (a module's panel in a box of
    // an I/O page, shown while the position holds that module) goes with the page: the
    // digital inputs' panels of Ostra I/O 8-11 were built and shown and never gone to.
    if (!page && !x->visible)
      return false;
    p = x->parent;
  }
  return false;
}

// A page the user goes to: the page of a control whose popup menu has items left to reach, or
// a page the driver built that the sweep never reached, shown: each tab above it turned to it,
// the notebook opened when its window is closed. Nothing when every such page is shown already.
std::string HostTarget::toPageLeft(Rng &r) {
  std::vector<std::pair<int, std::string>> hidden; // (panel, what is left there)
  std::set<std::string> panels, controlsLeft;
  for (const std::string &opener : menuOpeners_)
    if (const std::size_t slash = opener.rfind('/'); slash != std::string::npos)
      panels.insert(opener.substr(0, slash));
  // The pages with controls seen there and never acted on: a page a fitting seldom offers (the
  // Kiv disturbance page) was shown a few times in a soak and its controls left.
  for (const std::string &c : cov_.seenControls)
    if (const std::size_t slash = c.rfind('/'); slash != std::string::npos && !cov_.reachedControls.count(c))
      controlsLeft.insert(c.substr(0, slash));
  for (int p : qxui::panelHandles()) {
    if (p == hostPanel_ || shown(p))
      continue;
    const std::string name = panelKey(p);
    if (panels.count(name))
      hidden.push_back({p, "a menu with items left on " + name});
    else if (const std::string becomes = swapLeft(name); !becomes.empty() && tabReachable(p))
      hidden.push_back({p, name + ", to make it " + becomes});
    else if (controlsLeft.count(name) && tabReachable(p) && !menuPages_.count(name))
      hidden.push_back({p, "controls left on " + name});
    else if (const qxui::Panel *x = qxui::findPanel(p); x && x->parent > 0 && tabReachable(p) &&
                                                        constantName(p)[0] != '\'' && cov_.builtPanels.count(name) &&
                                                        !cov_.reachedPanels.count(name)) // a page, not a popup
      hidden.push_back({p, name + ", never reached"});
  }
  if (hidden.empty())
    return {};
  const auto &[panel, what] = r.pick(hidden);
  std::string text = "to the page of " + what + ":";
  for (int p = panel; p > 0;) {
    const qxui::Panel *x = qxui::findPanel(p);
    if (!x || (p != panel && shown(p)))
      break;
    const qxui::Panel *owner = qxui::findPanel(x->parent);
    if (!owner) {
      if (!x->visible) {
        selectDevice();
        text += " open the notebook -> " + std::to_string(DeviceDispParPanel(f_.code, addr_, 0));
      }
      break;
    }
    for (const qxui::Control &c : owner->controls) {
      int n = 0;
      if (!c.live() || c.kind != qxui::CtrlKind::Tab || GetNumTabPages(owner->handle, c.id, &n) < 0)
        continue;
      for (int i = 0; i < n; ++i) {
        int handle = 0;
        if (GetPanelHandleFromTabPage(owner->handle, c.id, i, &handle) >= 0 && handle == p)
          text += " " + constantName(owner->handle) + " tab " + std::to_string(i) + " -> " +
                  std::to_string(qxui::input::setActiveTabPage(owner->handle, c.id, i));
      }
    }
    p = x->parent;
  }
  return text;
}

std::string HostTarget::swapLeft(const std::string &panel, const char **button) const {
  const std::size_t slash = panel.rfind('/');
  const std::size_t at = slash == std::string::npos ? 0 : slash + 1;
  for (const Family::Swap &s : f_.swaps) {
    if (panel.compare(at, std::string::npos, s.panel) != 0)
      continue;
    const std::string becomes = panel.substr(0, at) + s.becomes;
    if (cov_.reachedPanels.count(becomes))
      continue;
    if (button)
      *button = s.button;
    return becomes;
  }
  return {};
}

// The shown panel of that constant name whose owner is shown (or that has none), or 0.
static int shownPanelNamed(const std::string &name) {
  for (int p : qxui::panelHandles())
    if (constantName(p) == name && shown(p))
      return p;
  return 0;
}

// The control of that constant name on the panel, live, shown and enabled, or 0.
static int enabledControl(int panel, const std::string &name) {
  const qxui::Panel *x = qxui::findPanel(panel);
  for (const qxui::Control &c : x ? x->controls : std::vector<qxui::Control>{})
    if (c.live() && constantName(panel, c.id) == name && (c.flags & qxui::CF_VISIBLE) && !(c.flags & qxui::CF_DIMMED))
      return c.id;
  return 0;
}

// A step on the way to a window of pages the sweep has not acted on every page of: the page
// that opens it shown through the device menu, its values started, the window opened once
// values are there, then a page of the window never acted on turned to and one of its
// controls acted on. Nothing when each window's pages have all been reached.
std::string HostTarget::toMenuPageLeft(Rng &r) {
  if (!present_)
    return {};
  std::vector<std::pair<std::string, std::string>> left; // (page, item)
  for (const auto &[page, item] : menuPages_) {
    bool shownNow = false;
    for (int p : qxui::panelHandles())
      shownNow = shownNow || (shown(p) && panelKey(p) == page);
    if (shownNow)
      continue;
    const std::string prefix = page + "/";
    for (auto it = cov_.seenControls.lower_bound(prefix); it != cov_.seenControls.end() && it->rfind(prefix, 0) == 0;
         ++it)
      if (!cov_.reachedControls.count(*it)) {
        left.emplace_back(page, item);
        break;
      }
  }
  if (left.empty())
    return {};
  const auto &[page, item] = r.pick(left);
  wantedItem_ = item;
  std::string text = "to " + page + " by the menu: " + deviceMenu();
  wantedItem_.clear();
  for (int p : qxui::panelHandles())
    if (present_ && shown(p) && panelKey(p) == page)
      if (const auto fresh = unreached(candidates(p)); !fresh.empty()) {
        const auto &pick = r.pick(fresh);
        return text + "; " + actOn(pick.first, pick.second, r);
      }
  return text;
}

std::string HostTarget::toWindowLeft(Rng &r) {
  windowDone_.resize(f_.windows.size());
  for (std::size_t w = 0; w < f_.windows.size(); ++w) {
    if (windowDone_[w])
      continue;
    const Family::Window &win = f_.windows[w];
    std::string text = "to the window of " + std::string(win.page) + ":";
    int page = shownPanelNamed(win.page);
    if (!page) {
      wantedItem_ = win.item;
      text += " " + deviceMenu();
      wantedItem_.clear();
      if (!present_ || !(page = shownPanelNamed(win.page)))
        return text + ", no page";
    }
    // The window: a panel the page holds, with a tab of pages.
    int window = 0, tab = 0;
    for (int p : qxui::panelHandles()) {
      const qxui::Panel *x = qxui::findPanel(p);
      if (!x || x->parent != page || !shown(p))
        continue;
      for (const qxui::Control &c : x->controls)
        if (c.live() && c.kind == qxui::CtrlKind::Tab)
          window = p, tab = c.id;
    }
    if (!window) {
      const int open = enabledControl(page, win.opener);
      if (!open) {
        // The values are on their way once started: the steps' own time brings them.
        if (const int start = enabledControl(page, win.start))
          text += " " + controlKey(page, start) + " -> " + std::to_string(ui_.click(page, start));
        return text;
      }
      text += " " + controlKey(page, open) + " -> " + std::to_string(ui_.click(page, open));
      return text;
    }
    // The window's own controls (its tab, its buttons) too: the step turned its tab itself and
    // went on to the pages, and the window was acted on only when the control step came by
    // while it was open (the Ostra wiring window, in some soaks never).
    if (!cov_.reachedPanels.count(panelKey(window)))
      if (const auto own = candidates(window); !own.empty()) {
        const auto &pick = r.pick(own);
        return text + " " + actOn(pick.first, pick.second, r);
      }
    const std::vector<int> left = unreachedTabPages(window, tab);
    if (left.empty()) {
      windowDone_[w] = true;
      continue;
    }
    int active = -1, handle = 0;
    GetActiveTabPage(window, tab, &active);
    if (std::find(left.begin(), left.end(), active) == left.end()) {
      active = left.front();
      text += " " + controlKey(window, tab) + " tab " + std::to_string(active) + " -> " +
              std::to_string(qxui::input::setActiveTabPage(window, tab, active));
    }
    if (GetPanelHandleFromTabPage(window, tab, active, &handle) < 0 || handle <= 0)
      return text;
    const auto there = candidates(handle);
    if (there.empty()) {
      cov_.reachedPanels.insert(panelKey(handle)); // nothing of its own to act on: shown is reached
      return text + " " + panelKey(handle) + " shown";
    }
    const auto &pick = r.pick(there);
    return text + " " + actOn(pick.first, pick.second, r);
  }
  return {};
}

// ---- host and device --------------------------------------------------------------------------------

std::string HostTarget::removeDevice() {
  if (!present_)
    return "remove: already removed";
  present_ = false;
  // What the record's login may still write while it goes (ending a simulation) counts.
  stepGrants_ |= granted();
  grants_.clear();
  session_ = {};
  return "remove the device -> " + std::to_string(DeviceRemoveDevice(f_.code, addr_));
}

std::string HostTarget::reinsert() {
  char text[100];
  std::snprintf(text, sizeof text, "%s", description_);
  const int rc = DeviceNewDevice(f_.code, addr_, version_, text);
  present_ = rc == 0;
  grants_.clear();
  session_ = {};
  if (present_)
    selectDevice();
  return "re-insert the device -> " + std::to_string(rc);
}

// The address dialog moves the device to another unit, and the host's bus table and the
// driver's record go with it. The sweep follows: its device events, gate and reads go to the
// unit the device has now. (Kept at the old address, a re-insert made a second record for a
// unit no longer on the bus, and the host's file save then described one record's set with
// the other's layout: the checker's fault, seed 2002 of the Kiv family, step 1642.)
void HostTarget::follow() {
  if (index_ < 0)
    return;
  const int now = FullAddr(index_);
  if (now < 0 || now == addr_ || systemBusInfo.entries[index_].DeviceID != f_.code)
    return;
  // A read of all devices while the device is away makes a new system of what the search found:
  // the other device of the family then takes the row, and this device has not moved there.
  if (now == twinAddr_)
    return;
  addr_ = now;
  unit_ = qxm_addr_bus(now);
}

// The simulator keeps one address for both of a device's interfaces, so an address change on
// the interface the PC does not speak through (which the driver writes into the device only,
// the host keeping the device where it was) moved the simulated device away from the PC, and
// every later step of the soak met an absent unit (Ostra seed 1001, step 124: the rest of the
// run read nothing). The device goes on answering the PC where the host has it.
void HostTarget::keepAtHostsAddress(const std::vector<std::string> &log) {
  follow();
  int movedTo = -1;
  for (const std::string &line : log) {
    const std::size_t at = line.rfind(" address ");
    if (const auto a = at != std::string::npos ? parseAccess(line) : std::nullopt; a && a->unit == unit_)
      movedTo = std::atoi(line.c_str() + at + 9);
  }
  if (movedTo >= 0 && movedTo != unit_)
    simCommand("move " + std::to_string(movedTo) + " " + std::to_string(unit_));
}

// A family's simulator command for its own unit, sent to the unit the device has now.
std::string HostTarget::onUnit(const std::string &command) const {
  const std::string own = " " + std::to_string(f_.unit) + " ";
  const std::size_t at = command.find(own);
  if (at == std::string::npos || unit_ == f_.unit)
    return command;
  return command.substr(0, at) + " " + std::to_string(unit_) + " " + command.substr(at + own.size());
}

std::string HostTarget::hostAction(Rng &r) {
  beginStep();
  if (!present_)
    return reinsert();
  const int k = r.below(100);
  if (k < 20) {
    doing("remove the device");
    return removeDevice();
  }
  if (k < 40) {
    doing("switch the language");
    return switchLanguage();
  }
  if (k < 70) {
    // The soaks print the configuration now and then (the parameter texts of every page).
    if (reportOn_ && r.chance(25)) {
      const bool label = std::strcmp(f_.name, "sorn") == 0 && r.chance(40);
      doing(label ? "print the label" : "print the configuration");
      return label ? printLabel() : printConfiguration();
    }
    if (reportOn_ && r.chance(35)) {
      doing("the system files");
      return systemFiles(r);
    }
    if (reportOn_ && !serialLine && r.chance(15)) {
      doing("the interface settings");
      return interfaceSettings(r);
    }
    if (twinAddr_ >= 0 && r.chance(25)) {
      doing("an action on the second device");
      return twinAction(r);
    }
    doing("read all devices");
    return readAll();
  }
  doing("write all devices");
  return writeAll();
}

// The soaks take the new language now and then from a damaged copy of the files: the program
// goes on with what it could take, and the next change from its own files gives every word
// again.
std::string HostTarget::switchLanguage() {
  lang_ = lang_ == qxm::core::kLangEnglish ? qxm::core::kLangGerman : qxm::core::kLangEnglish;
  const std::pair<std::string, std::string> *damaged =
      !damagedLanguages_.empty() && rng().chance(25) ? &rng().pick(damagedLanguages_) : nullptr;
  const int before = sprachGetLangId();
  const int rc = sprachChangeLanguage(lang_, damaged ? damaged->first : std::string(QXM_STAGE_DIR));
  std::string text = "language " + std::to_string(lang_) + (damaged ? " from a copy " + damaged->second : "") + " -> " +
                     std::to_string(rc);
  if (rc != 0)
    lang_ = before; // the old words stay
  else if (!damaged) {
    const int words = sprachGetAnzahl();
    if (!goodWords_.count(lang_))
      goodWords_[lang_] = words;
    else if (languageDamaged_ && goodWords_[lang_] != words)
      judged_.push_back(
          {"goes on: after a damaged language file the program's own gives every word again",
           text + ": " + std::to_string(words) + " words, " + std::to_string(goodWords_[lang_]) + " before"});
  }
  if (rc == 0)
    languageDamaged_ = damaged != nullptr;
  return text + ", driver -> " + std::to_string(DeviceUpdateLanguage(f_.code, addr_, lang_));
}

// The copies of the language folder, each file damaged alike: cut in the middle of a line, a
// line in every 37 of bytes that are no Windows-1252 text (a zero among them), every CR LF a
// bare LF, emptied. The name file stays whole.
void HostTarget::damageLanguages() {
  const fs::path own = fs::path(QXM_STAGE_DIR) / "Language";
  const char *kinds[] = {"cut", "bytes", "lf", "empty"};
  for (const char *how : kinds) {
    const fs::path to = fs::path(folder_) / (std::string("lang-") + how);
    std::error_code ec;
    fs::create_directories(to / "Language", ec);
    for (const char *name : {"LangGERMAN.txt", "LangENGLISH.txt", "LangID.txt"}) {
      std::ifstream in(own / name, std::ios::binary);
      std::stringstream whole;
      whole << in.rdbuf();
      std::string t = whole.str();
      if (std::strcmp(name, "LangID.txt") != 0) {
        if (std::strcmp(how, "cut") == 0) {
          t.resize(t.size() * 2 / 5);
        } else if (std::strcmp(how, "bytes") == 0) {
          std::string out;
          std::size_t line = 0, at = 0;
          for (std::size_t end; (end = t.find("\r\n", at)) != std::string::npos; at = end + 2, ++line)
            out += (line % 37 == 36 ? std::string("\x81\x8D\x8F\x90\x9D\0\xFF", 7) : t.substr(at, end - at)) + "\r\n";
          t = out + t.substr(at);
        } else if (std::strcmp(how, "lf") == 0) {
          std::string out;
          for (char c : t)
            if (c != '\r')
              out += c;
          t = out;
        } else {
          t.clear();
        }
      }
      std::ofstream(to / "Language" / name, std::ios::binary | std::ios::trunc) << t;
    }
    damagedLanguages_.push_back({to.string(), how});
  }
}

// The time-out shorter or longer than the sweep's (a late answer then in time or not), the
// port one nobody listens on (every request fails until it is set back), or the sweep's own.
std::string HostTarget::interfaceSettings(Rng &r) {
  if (serialLine)
    return "interface settings: the serial line keeps its own";
  int type = 0;
  std::vector<std::uint8_t> rec(tcp_.size());
  if (InterfaceGetSettings(&type, rec.data()) != 0 || rec.size() < sizeof(TcpSettings))
    return "interface settings: none";
  TcpSettings c{};
  std::memcpy(&c, rec.data(), sizeof c);
  const int port = sim_->port();
  std::string what;
  if (portWrong_ || r.chance(40)) {
    c.Port = port;
    c.TimeoutMs = f_.timeoutMs;
    what = "the sweep's own";
  } else if (r.chance(50)) {
    c.Port = 1;
    what = "port 1, where nobody listens";
  } else {
    c.TimeoutMs = r.chance(50) ? f_.timeoutMs / 2 : f_.timeoutMs * 3;
    what = "time-out " + std::to_string(c.TimeoutMs) + " ms";
  }
  std::memcpy(rec.data(), &c, sizeof c);
  const int rc = InterfaceSetSettings(0, rec.data());
  portWrong_ = c.Port != port;
  return "interface settings: " + what + " -> " + std::to_string(rc);
}

std::string HostTarget::printConfiguration() {
  selectDevice();
  return "print the configuration -> " + std::to_string(ConvertFile(f_.code, addr_));
}

static int shownPanelNamed(const std::string &name);
static int enabledControl(int panel, const std::string &name);

std::string HostTarget::printLabel() {
  wantedItem_ = "PRTLABEL";
  const std::string menu = deviceMenu();
  const int page = shownPanelNamed("CLABEL");
  const int print = page > 0 ? enabledControl(page, "PRINTGDI") : 0;
  if (print <= 0)
    return "print the connection label: " + menu + ", no label page";
  return "print the connection label: " + menu + ", " + actOn(page, print, rng());
}

// The table is put back after the transfer has run: within one expression the two calls are
// unsequenced, and the table was compared before the read (the other device's new system
// stayed, and the next step took its row for this device moved: Kiv seed 7206 with the second
// device, step 404).
std::string HostTarget::readAll() {
  beginStep();
  const auto table = std::make_unique<SystemBusInfo>(systemBusInfo);
  const int rc = systemReadDevices();
  return "read all -> " + std::to_string(rc) + keepTable(*table);
}

std::string HostTarget::writeAll() {
  beginStep();
  const auto table = std::make_unique<SystemBusInfo>(systemBusInfo);
  writing_ = true;
  const int rc = systemWriteDevices();
  writing_ = false;
  return "write all -> " + std::to_string(rc) + keepTable(*table);
}

// A search of read all or write all that met the other device alone makes a new system of it,
// which the program's tree would build anew with its records; the sweep keeps no such tree, and
// the old record went on talking to the device of its row. The table the sweep had comes back.
std::string HostTarget::keepTable(const SystemBusInfo &before) {
  if (index_ < 0 || index_ >= before.count)
    return {};
  const bool same = index_ < systemBusInfo.count && systemBusInfo.count == before.count &&
                    systemBusInfo.entries[index_].BusAddr == before.entries[index_].BusAddr;
  if (same)
    return {};
  systemBusInfo = before;
  systemGetBusInfo();
  return " (a new system without the device: the sweep's table put back)";
}

long HostTarget::holdNow(int reg) {
  const std::string a = simCommand("get " + std::to_string(unit_) + " hold " + std::to_string(reg) + " 1");
  return a.rfind("ok ", 0) == 0 ? std::atol(a.c_str() + 3) : -1;
}

std::string HostTarget::changeOptions(Rng &r) {
  std::string t;
  // The soaks also fit the device with what the fixed seeds' changes never give it.
  const bool other = lateAndLasting && !f_.soakOptionChanges.empty() && r.chance(30);
  // The identification words before the change, for what follows from it.
  std::vector<long> was;
  if (f_.followOptions) {
    std::istringstream in(simCommand("get " + std::to_string(unit_) + " hold 0 32"));
    std::string ok;
    in >> ok;
    for (long v = 0; ok == "ok" && in >> v;)
      was.push_back(v);
  }
  const auto before = [&was](int reg) {
    return reg >= 0 && static_cast<std::size_t>(reg) < was.size() ? was[static_cast<std::size_t>(reg)] : -1L;
  };
  for (const std::string &c : r.pick(other ? f_.soakOptionChanges : f_.optionChanges))
    t += onUnit(c) + " " + simCommand(onUnit(c)) + "; ";
  if (f_.followOptions)
    for (const std::string &c : f_.followOptions(before, [this](int reg) { return holdNow(reg); }))
      t += "then " + c.substr(0, 24) + "... " + simCommand(onUnit(c)) + "; ";
  return "option or firmware: " + t;
}

// The device leaves the bus (unplugged, powered off): every request meets silence or the
// gateway's refusal, and nothing the program does may pass for done.
std::string HostTarget::leaveBus() {
  onBus_ = false;
  return "the device leaves the bus -> " + simCommand("remove " + std::to_string(unit_));
}

// The device leaves the bus and never comes back (sold, broken): the record stays in the
// program, and every read, write and start from now on meets nothing.
std::string HostTarget::leaveForGood() {
  beginStep();
  gone_ = true;
  const std::string was = onBus_ ? simCommand("remove " + std::to_string(unit_)) : std::string("already away");
  onBus_ = false;
  // The record stays in the program: one the user removed before is there again.
  const std::string back = present_ ? std::string() : ", " + reinsert();
  return "the device leaves the bus for good -> " + was + back;
}

// The program's message for a code: its error table's (in the language now), else the message
// popup the action showed itself.
std::string HostTarget::errorText(int code) {
  std::string text;
  if (const ErrorEntry *e = errFindEntry(code)) {
    const char *w = e->word > 0 ? sprachGetWord(e->word) : nullptr;
    text = w && *w ? w : e->text ? e->text : "";
  }
  if (text.find_first_not_of(" \t\r\n") == std::string::npos)
    text = message_;
  return text.find_first_not_of(" \t\r\n") == std::string::npos ? std::string() : text;
}

// A save the system does not let write, run in a child process so that the limit or the mount
// stays there: the disk full after half the old file (a file size limit, which holds for root
// as a full disk does), or the file's folder read-only (a read-only bind mount in a mount
// namespace of the child's own; a folder's modes do not stop root). The code and its message
// come back through a pipe.
std::optional<Target::BlockedSave> HostTarget::saveBlocked(const std::string &path, int how) {
  if (!present_)
    return std::nullopt;
  std::error_code ec;
  const auto size = fs::file_size(path, ec);
  if (ec)
    return std::nullopt;
  int pipe[2];
  if (::pipe(pipe) != 0)
    return std::nullopt;
  selectDevice();
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child < 0) {
    ::close(pipe[0]);
    ::close(pipe[1]);
    return std::nullopt;
  }
  if (child == 0) {
    ::close(pipe[0]);
    bool ready = true;
    if (how == 0) {
      std::signal(SIGXFSZ, SIG_IGN);
      rlimit limit{};
      ready = ::getrlimit(RLIMIT_FSIZE, &limit) == 0;
      limit.rlim_cur = std::max<rlim_t>(1, static_cast<rlim_t>(size / 2));
      ready = ready && ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    } else {
      const std::string dir = fs::path(path).parent_path().string();
      ready = ::unshare(CLONE_NEWNS) == 0 && ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
              ::mount(dir.c_str(), dir.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
              ::mount(nullptr, dir.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
    }
    std::string out = "unavailable";
    if (ready) {
      const int rc = DeviceSaveParsFile(f_.code, 0, path.c_str());
      out = std::to_string(rc) + "\n" + errorText(rc);
    }
    for (std::size_t at = 0; at < out.size();) {
      const ssize_t n = ::write(pipe[1], out.data() + at, out.size() - at);
      if (n <= 0)
        break;
      at += static_cast<std::size_t>(n);
    }
    ::_exit(0);
  }
  ::close(pipe[1]);
  std::string got;
  char buf[512];
  for (ssize_t n; (n = ::read(pipe[0], buf, sizeof buf)) > 0;)
    got.append(buf, static_cast<std::size_t>(n));
  ::close(pipe[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (got.empty() || got == "unavailable")
    return std::nullopt;
  BlockedSave b;
  b.rc = std::atoi(got.c_str());
  b.means = how == 0 ? "the disk full after " + std::to_string(size / 2) + " bytes" : "the folder read-only";
  // The child's message, for errorText: its popups ran there.
  message_ = got.substr(std::min(got.size(), got.find('\n') + 1));
  return b;
}

// It comes back at the unit it left, in the delivery state of one of the family's fittings.
std::string HostTarget::comeBack(Rng &r) {
  const std::string u = std::to_string(unit_);
  // Mostly a fitting not tried yet, or one under which a panel was first built that the sweep
  // has not reached: the pages only that fitting offers (the Ostra digital inputs at I/O 8-11)
  // were built once in 6000 steps and never reached.
  std::vector<std::string> wanted;
  for (const std::string &f : f_.fittings) {
    const auto it = fittingPanels_.find(f);
    bool left = it == fittingPanels_.end();
    for (const std::string &p : it != fittingPanels_.end() ? it->second : std::set<std::string>{})
      left = left || !cov_.reachedPanels.count(p) || !swapLeft(p).empty();
    if (left)
      wanted.push_back(f);
  }
  // A page only one fitting opens, never reached: that fitting first.
  std::vector<std::string> opens;
  for (const Family::Fitted &x : f_.fitted)
    if (!cov_.reachedPanels.count(x.panel))
      opens.push_back(x.fitting);
  if (!opens.empty())
    wanted = opens;
  const std::string fitting = !wanted.empty() && r.chance(70) ? r.pick(wanted) : r.pick(f_.fittings);
  fitting_ = fitting;
  fittingPanels_.try_emplace(fitting);
  fittingHolds_ = kFittingHolds;
  std::string t = "the device comes back as " + fitting + " -> " + simCommand("add " + u + "=" + fitting);
  onBus_ = t.size() >= 2 && t.compare(t.size() - 2, 2, "ok") == 0;
  if (onBus_ && f_.protectionReg >= 0)
    simCommand("watch " + u + " " + std::to_string(f_.protectionReg));
  if (onBus_)
    plantPassword();
  return t;
}

// The system file saved (the table and every device's file), then a damaged copy of it loaded:
// a load that fails leaves the device table and the record as they were. Or a settings file
// the program wrote is damaged (what reads it next meets it).
std::string HostTarget::systemFiles(Rng &r) {
  if (r.chance(30))
    return programSettings(r);
  if (r.chance(30))
    return damageSettingsFile(r);
  const std::string system = folder_ + "/system.txt";
  const int saved = systemSaveParsFile(system.c_str());
  std::string text = "save the system -> " + std::to_string(saved);
  if (saved != 0)
    return text;
  std::ifstream in(system, std::ios::binary);
  std::stringstream whole;
  whole << in.rdbuf();
  std::string t = whole.str();
  const int how = r.below(3);
  if (how == 0)
    t.resize(t.size() / 2);
  else if (how == 1)
    for (std::size_t i = 5; i < t.size(); i += 11)
      t[i] = static_cast<char>(t[i] ^ 0x3C);
  else
    for (std::size_t i = 0; i < t.size(); ++i)
      if (t[i] == '=')
        t.insert(i + 1, "-99999999999;");
  // Its device files lie in the folder named after it ("system.d1" takes those of "system").
  const std::string damaged = folder_ + "/system.d" + std::to_string(how) + ".txt";
  std::ofstream(damaged, std::ios::binary | std::ios::trunc) << t;
  const auto table = std::make_unique<SystemBusInfo>(systemBusInfo);
  const bool present = present_;
  const Buffer before = snapshot();
  const int loaded = systemLoadParsFile(damaged.c_str());
  text += ", load a damaged copy (" + std::to_string(how) + ") -> " + std::to_string(loaded);
  bool same = table->count == systemBusInfo.count;
  for (int i = 0; same && i < table->count; ++i)
    same = table->entries[i].DeviceID == systemBusInfo.entries[i].DeviceID &&
           table->entries[i].BusAddr == systemBusInfo.entries[i].BusAddr &&
           table->entries[i].MasterAddr == systemBusInfo.entries[i].MasterAddr;
  const char *property = "nothing lost: a system load that fails leaves the device table and the record as they were";
  if (loaded < 0 && !same)
    judged_.push_back({property, "the load (" + std::to_string(loaded) + ") changed the device table"});
  if (loaded < 0 && present && present_) {
    const Buffer after = snapshot();
    if (const auto d = bufferDiff(before, after); !d.empty())
      judged_.push_back({property, "the load (" + std::to_string(loaded) +
                                       ") changed the record: " + describeDiff(before, after, d) + fieldsAt(d)});
  }
  if (!same) {
    // A copy that still made a table (another one): the user loads the right system again.
    systemBusInfo = *table;
    systemGetBusInfo();
    text += " (another table: the sweep's put back)";
  }
  return text;
}

std::string HostTarget::damageSettingsFile(Rng &r) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(folder_ + "/data", ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec) && it->path().extension() != ".Log" && it->path().extension() != ".old" &&
        it->path().extension() != ".html")
      files.push_back(it->path());
  if (files.empty())
    return "damage a settings file: none written";
  std::sort(files.begin(), files.end());
  const fs::path &f = r.pick(files);
  std::ifstream in(f, std::ios::binary);
  std::stringstream whole;
  whole << in.rdbuf();
  std::string t = whole.str();
  in.close();
  const int how = r.below(3);
  if (how == 0)
    t.resize(t.size() / 2);
  else if (how == 1)
    for (std::size_t i = 3; i < t.size(); i += 7)
      t[i] = static_cast<char>(t[i] ^ 0x5A);
  else
    t.clear();
  std::ofstream(f, std::ios::binary | std::ios::trunc) << t;
  // The program starts again and reads its settings.
  return "damage the settings file " + f.filename().string() + " (" + std::to_string(how) +
         "), the program settings read at the start -> " + std::to_string(readProgramSettings());
}

// The program's settings changed on their panel (a time zone, temperature unit or date
// format, which the drivers' pages follow), saved as the program saves them when it ends and
// read again as the next start reads them: the settings file the damage step then meets. The
// interface stays the sweep's (its ring would start another plug-in).
std::string HostTarget::programSettings(Rng &r) {
  if (!mainSettings)
    mainsetLoadSettings();
  if (mainsetDisplayPanel() < 0)
    return "program settings: no panel";
  const int rings[] = {SET_TIMEZONE, SET_TEMPUNIT, SET_DATEFORMAT};
  const char *names[] = {"time zone", "temperature unit", "date format"};
  const int k = r.below(3), item = r.below(2);
  const int rc = ui_.setIndex(mainsetPanel, rings[k], item);
  std::string text =
      std::string("program settings: ") + names[k] + " item " + std::to_string(item) + " -> " + std::to_string(rc);
  mainsetClose();
  return text + ", saved on closing, read at the start -> " + std::to_string(readProgramSettings());
}

// The program's settings read as a start reads them; what it takes from the file reaches the
// drivers as a change on the panel does. The interface stays the sweep's.
int HostTarget::readProgramSettings() {
  const int interfaceType = InterfaceType;
  const int loaded = mainsetLoadSettings();
  InterfaceType = interfaceType;
  SetTemperatureUnit(TemperatureUnitCode);
  SetDateFormat(DateFormatCode);
  if (sprachGetLangId() != lang_ && present_) {
    lang_ = sprachGetLangId();
    DeviceUpdateLanguage(f_.code, addr_, lang_);
  }
  return loaded;
}

std::string HostTarget::deviceEvent(Rng &r) {
  beginStep();
  const std::string u = std::to_string(unit_);
  // A port nobody listens on is the user's slip: set right at the next chance.
  if (portWrong_)
    return interfaceSettings(r);
  // The soaks' device may leave the bus for a long while (the program meets nothing there for
  // tens of steps) and come back with another fitting.
  if (lateAndLasting && !f_.fittings.empty()) {
    if (gone_)
      return "the device stays away for good";
    if (!onBus_)
      return r.chance(10) ? comeBack(r) : "the device stays away";
    // A fitting it came back with holds for a while on the bus too (the Ostra digital fitting
    // left again twenty steps after it came, its I/O 8-11 panels never reached).
    if (fittingHolds_ == 0 && r.chance(2))
      return leaveBus();
  }
  const int k = r.below(100);
  if (k < 40 && !f_.faultRanges.empty()) {
    std::vector<std::string> kinds{"silent", "exception=1", "exception=2", "exception=4", "exception=6", "exception=11",
                                   "short",  "close",       "garbage",     "delay=100",   "wrongunit"};
    // The soaks' answers also meet the line: noise before them, a byte lost, and on the serial
    // line a broken checksum.
    if (lateAndLasting)
      kinds.insert(kinds.end(), {"noise", "drop"});
    if (serialLine)
      kinds.push_back("badcrc");
    const int way = lateAndLasting ? r.below(100) : 0;
    // The soaks fault the identity answer too (a search's, a device check's).
    const bool identity = lateAndLasting && r.chance(8);
    const std::string range = identity ? std::string("id,0") : r.pick(f_.faultRanges);
    const std::vector<std::string> late = lateAnswers(range);
    std::string spec = u + "," + range + ",";
    if (way < 75)
      spec += r.pick(kinds) + ",times=" + std::to_string(1 + r.below(3));
    else if (way < 85)
      spec += r.pick(late) + ",times=" + std::to_string(1 + r.below(2));
    else { // a fault that lasts: a broken block of the device, until the faults are cleared
      // (a late answer costs real time: never one that lasts)
      std::string kind = r.pick(kinds);
      if (kind.rfind("delay", 0) == 0)
        kind = "exception=4";
      spec += kind + (r.chance(50) ? ",times=" + std::to_string(10 + r.below(40)) : std::string());
    }
    return "fault " + spec + " -> " + simCommand("fault " + spec);
  }
  if (k < 50)
    return "clear the faults -> " + simCommand("clear");
  if (k < 65 && f_.protectionReg >= 0) {
    const bool on = r.chance(50);
    std::string t = simCommand("set " + u + " hold " + std::to_string(f_.protectionReg) + " " +
                               std::to_string(on ? f_.protectionOn : f_.protectionOff));
    if (f_.userRightsReg >= 0 && r.chance(50)) {
      const int rights[] = {0, 1, 4, 0x21, 0x0FFF};
      const int v = rights[r.below(5)];
      t += ", user rights " + std::to_string(v) + " " +
           simCommand("set " + u + " hold " + std::to_string(f_.userRightsReg) + " " + std::to_string(v));
    }
    return std::string("protection ") + (on ? "on" : "off") + " -> " + t;
  }
  // A fitting the device came back with holds for a while: an option change rewrites its
  // modules (the Ostra digital fitting lasted three steps, its I/O 8-11 pages never shown).
  if (fittingHolds_ > 0)
    --fittingHolds_;
  else if (k < 78 && !f_.optionChanges.empty())
    return changeOptions(r);
  if (!f_.liveValues.empty()) {
    if (r.chance(20))
      return "live values move again -> " + simCommand("unpin " + u);
    const int at = r.pick(f_.liveValues);
    // f32, low half first: NaN, the largest finite value both ways, zero, infinity.
    const char *words[] = {"0 32704", "65535 32639", "65535 -129", "0 0", "0 32640"};
    const char *w = words[r.below(5)];
    const std::string pinned = simCommand("pin " + u + " " + std::to_string(at));
    return "live value " + std::to_string(at) + " jumps to " + w + " -> " + pinned + " " +
           simCommand("set " + u + " hold " + std::to_string(at) + " " + w);
  }
  return "device: nothing";
}

// Answers late: near the interface's time-out (still in time) and past it (the host has given
// up). Over TCP the answer past it comes into a connection the host has closed. A serial line
// has no request numbers: once it gave up, the plug-in waits until the line has been quiet for
// one time-out, discarding what comes. On the line the delays are played on the sweep's clock
// (virtual_line.h), so an answer a tenth of a time-out before or after it is decided the same
// way in every run. The search asks with its short time-out: the identity and the registers the
// search reads when the identity fails get delays of that one, which a single device's check
// (the normal time-out) takes as in time.
std::vector<std::string> HostTarget::lateAnswers(const std::string &range) const {
  if (!serialLine)
    return {"delay=" + std::to_string(f_.timeoutMs * 2 / 3), "delay=" + std::to_string(f_.timeoutMs * 2)};
  const auto searched = [&range] {
    if (range.rfind("id,", 0) == 0)
      return true;
    int first = 0, last = 0;
    const int n = std::sscanf(range.c_str(), "hold,%d-%d", &first, &last);
    if (n < 1)
      return false;
    if (n == 1)
      last = first;
    for (const auto &[from, to] : kSearchedRegisters)
      if (first <= to && last >= from)
        return true;
    return false;
  };
  const int timeout = searched() ? kLineSearchTimeoutMs : kLineTimeoutMs;
  if (!lineOnItsClock) // on real time the machine's latency decides near the time-out: half of one away
    return {"delay=" + std::to_string(timeout / 2), "delay=" + std::to_string(timeout * 3 / 2)};
  return {"delay=" + std::to_string(timeout * 9 / 10), "delay=" + std::to_string(timeout * 11 / 10)};
}

void HostTarget::advance(double seconds) {
  beginStep();
  ui_.advance(seconds);
  simCommand("clock advance " + fmt(seconds));
}

double HostTarget::now() { return ui_.now(); }

std::vector<Target::Judged> HostTarget::takeJudged() { return std::exchange(judged_, {}); }

std::vector<std::string> HostTarget::takeUiFailures() {
  answers_ = 0; // the step is over
  // The UI driver logs every event it delivers, which the sweep never reads: kept, it held
  // most of the process's memory after a few thousand steps (7 MB of 17 at Ostra's 1,500th).
  ui_.clearLog();
  // A login that rewrote the block's words itself (the rights popup's SAVE) keeps its session
  // on the device: its rights follow the block to its new words. A block changed by the
  // device alone carries nothing over.
  if (ownKeyWrite_) {
    const std::string key = securityKey();
    if (key != startKey_)
      if (const unsigned held = granted())
        grants_[key] |= held;
    if (session_.key == startKey_)
      session_.key = key;
  }
  ownKeyWrite_ = false;
  stepGrants_ = 0;
  ui_.clearFailures();
  return std::exchange(uiFailures_, {});
}

} // namespace sweep
