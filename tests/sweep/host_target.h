#pragma once
// The sweep's target: the real host library with the TCP plug-in, the file plug-in and one
// family's driver plug-in against qxm-devsim on loopback, driven through the headless UI
// model. Popups are answered at random as they come (the test driver's responder); the
// pages and controls to act on are the ones the driver built, found in the UI model.
#include "families.h"
#include "sweep.h"

#include <qxm/ui/testdriver.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace bustest {
class Child;
class Devsim;
} // namespace bustest
namespace qxm::host {
struct SystemBusInfo;
}

namespace sweep {

// An item of a popup menu as the coverage counts it (see popupItems).
struct PopupItem {
  int id = 0;
  std::string key;
  bool dimmed = false;
};
std::vector<PopupItem> popupItems(int bar, int menu);

class HostTarget final : public Target {
public:
  // The host set up in folder with the family's driver and device (the test's fixture made
  // the folder the program folder and reset the host's hooks).
  HostTarget(const Family &family, qxui::test::Driver &ui, const std::string &folder);
  ~HostTarget() override;
  // The device found or inserted, its parameter set read; false (with why) when that fails.
  bool open(std::string *why);
  void close();

  Buffer snapshot() override;
  Buffer asFileCarries(Buffer b) override;
  int read() override;
  int write() override;
  int save(const std::string &path) override;
  int load(const std::string &path) override;
  std::vector<std::string> takeAccessLog() override;
  int unit() const override { return unit_; }
  const Gate &gate() const override { return gate_; }
  bool protectionOn() override;
  unsigned granted() override;
  bool writesWholeSet() override;
  std::vector<Range> deviceOwned() const override;
  std::vector<Range> loginRefreshed() const override { return f_.loginRefreshed; }
  bool present() override { return present_; }
  bool onBus() override { return onBus_ && !portWrong_; }
  std::string pageAction(Rng &rng) override;
  std::string controlAction(Rng &rng) override;
  std::string hostAction(Rng &rng) override;
  std::string deviceEvent(Rng &rng) override;
  void advance(double seconds) override;
  double now() override;
  std::vector<std::string> foreignFiles() override { return foreign_; }
  std::vector<std::string> takeUiFailures() override;
  std::string folder() override { return folder_; }
  std::string fieldsAt(const std::vector<std::size_t> &offsets) override;
  DeviceImage deviceImage() override;
  std::vector<GateBlock> writeSets() const override { return f_.writeSets; }
  // The removal first: the operands of one expression run in no fixed order, and the record
  // was inserted again before it was removed (the step left no device).
  std::string freshRecord() override {
    beginStep();
    const std::string removed = present_ ? removeDevice() + ", " : std::string();
    return removed + reinsert();
  }
  std::string fineValues(std::uint64_t seed) override;
  std::map<int, std::uint32_t> fineHeld() override;
  std::optional<Buffer> cleanRead() override;
  std::vector<std::string> secretsInTheClear() override;
  std::string leaveForGood() override;
  std::string errorText(int code) override;
  bool blocksSaves() override { return lateAndLasting; }
  std::optional<BlockedSave> saveBlocked(const std::string &path, int how) override;
  std::vector<Judged> takeJudged() override;
  std::string visitAction(Rng &rng) override;
  std::string editAction(Rng &rng) override;
  void reshowPages() override;
  // The popup answers also follow what the sweep has reached (fresh menu items first, menus
  // with items left): kept with the random state, an action run again chooses as it did.
  std::uint64_t keepRandom() override {
    keptCov_ = cov_;
    keptOpeners_ = menuOpeners_;
    keptPopupOpeners_ = popupOpeners_;
    keptActing_ = acting_;
    return rng().state();
  }
  void restoreRandom(std::uint64_t s) override {
    rng().restore(s);
    cov_ = keptCov_;
    menuOpeners_ = keptOpeners_;
    popupOpeners_ = keptPopupOpeners_;
    acting_ = keptActing_;
  }

  // A read or a write of all devices (the host's own, with its search), the sweep's device
  // table kept as it was when the search made a new system without the device.
  std::string readAll();
  std::string writeAll();
  // The device menu opened (and, in the soaks, opened again while it has items left to reach).
  std::string deviceMenu();
  // The program's language switched between English and German, the driver told.
  std::string switchLanguage();
  // The configuration printout of the device (ConvertFile), into the data folder.
  std::string printConfiguration();
  // The connection label printed from its page (the device menu's item, then the page's print
  // button), for the families whose devices have one.
  std::string printLabel();
  // The unit the sweep's device answers at now, and a command to the simulator.
  int unitNow() const { return unit_; }
  std::string simulator(const std::string &command) { return simCommand(command); }

  void setRng(Rng *rng) { rng_ = rng; }
  // The bus is a serial line (Modbus RTU over a pty pair, the serial plug-in) in place of TCP:
  // set before open.
  bool serialLine = false;
  // The line's answers come on the sweep's clock by the delays the simulator gives them (false:
  // on real time, the plug-in's waits racing the simulator's, as a real line runs).
  bool lineOnItsClock = true;
  // The device's faults include answers near and past the interface's time-out and faults that
  // last (a broken block until the faults are cleared), besides the short ones.
  bool lateAndLasting = true;
  // Coverage: the controls, panels and menu items the sweep acted on, of those it saw, and
  // of those the driver built (shown or not).
  struct Coverage {
    std::set<std::string> seenControls, reachedControls, seenPanels, reachedPanels, seenItems, reachedItems;
    std::set<std::string> builtControls, builtPanels;
  };
  const Coverage &coverage() const { return cov_; }
  // A digest of every device access taken so far, in order (two runs that made the same
  // requests with the same outcomes give the same digest).
  std::uint64_t accessDigest() const { return digest_; }
  // The simulator's digest of every answer it gave, values included.
  std::string answerDigest() { return simCommand("digest"); }
  // The device accesses taken since the last call, kept only while keepAccesses is on (a
  // trace that shows where two runs part).
  bool keepAccesses = false;
  std::vector<std::string> takeKeptAccesses() { return std::exchange(kept_, {}); }

private:
  const Family &f_;
  Gate gate_; // the family's, with its protection word
  qxui::test::Driver &ui_;
  std::string folder_;
  std::unique_ptr<bustest::Devsim> sim_;
  std::uintmax_t logRead_ = 0; // the bytes of the simulator's access log taken so far
  std::vector<std::string> newLogLines();
  std::vector<std::uint8_t> tcp_, rtu_;
  std::unique_ptr<bustest::Child> line_; // the pty pair of the serial line
  // The serial plug-in's answer time-outs (its own, not settings): a request's, and a search's.
  static constexpr int kLineTimeoutMs = 1000, kLineSearchTimeoutMs = 150;
  // The holding registers a search reads from a unit whose identity answer is not its family's.
  static constexpr std::pair<int, int> kSearchedRegisters[] = {{0, 32}, {1075, 1077}, {4096, 4097}};
  // The delays of a late answer to a request of the fault range ("id,0", "hold,FIRST-LAST"):
  // one near the time-out, one past it.
  std::vector<std::string> lateAnswers(const std::string &range) const;
  Rng *rng_ = nullptr;
  Rng own_{1};
  int hostPanel_ = 0;
  int hostTree_ = 0;
  int deviceMenu_ = 0;
  int addr_ = 0;
  int index_ = -1; // the device's row in the host's bus table
  int unit_ = 0;   // the device's unit now: the address dialog moves it
  int version_ = 0;
  char description_[100] = {};
  bool present_ = false;
  bool onBus_ = true;   // the device answers (it has not left the bus)
  bool gone_ = false;   // it left for good: it does not come back
  std::string message_; // the text of the last message popup since a read or write began
  // The soaks' planted password: the login (index into the family's) that has it, -1 none.
  static constexpr const char *kPlantedPassword = "Qy7Pl4ntK9";
  int planted_ = -1;
  bool reportOn_ = false; // the debug report and the printouts are on (the soaks)
  SecretSearch secrets_;
  std::size_t printedSeen_ = 0; // the pages printed that the secret search has looked at
  std::string savedDataDir_;
  void plantSecrets();
  std::string systemFiles(Rng &rng);

  // Copies of the program's language files, each damaged one way (cut, bytes that are no
  // text, line ends without CR, emptied): a language change takes one now and then.
  std::vector<std::pair<std::string, std::string>> damagedLanguages_; // folder, how
  bool languageDamaged_ = false;                                      // the words now come from a damaged copy
  std::map<int, int> goodWords_; // a language's word count from the program's own files
  bool portWrong_ = false;       // the interface settings name a port nobody listens on
  void damageLanguages();

public:
  std::string programSettings(Rng &rng);
  // The interface's settings changed between steps (the time-out, the port), as its settings
  // panel saves them; the port comes back the next time.
  std::string interfaceSettings(Rng &rng);
  // A file the program wrote in its data folder damaged (cut, garbled or emptied); what reads
  // it next meets it.
  std::string damageSettingsFile(Rng &rng);

private:
  int readProgramSettings();
  std::vector<Judged> judged_;
  // The soaks' second device of the family (its full address, -1: none).
  static constexpr int kTwinUnit = 7;
  int twinAddr_ = -1, twinIndex_ = -1;
  std::vector<std::string> pendingLog_; // the log a twin action took, for the step's checks
  // The soaks play a second device of the family (QXM_SWEEP_TWIN=0: without it).
  bool twin() const {
    const char *v = std::getenv("QXM_SWEEP_TWIN");
    return lateAndLasting && !f_.devices.empty() && !(v && *v == '0');
  }
  void openTwin();
  std::string keepTable(const qxm::host::SystemBusInfo &before);
  std::string twinAction(Rng &rng);
  void plantPassword();
  bool protection_ = false;
  // The rights of the logins the sweep gave, by the device's protection and rights words at
  // the time: a login holds while the device's block says the same.
  std::map<std::string, unsigned> grants_;
  // The login the driver holds now: the last one the sweep gave, with the block's words then.
  struct Session {
    std::string key;
    unsigned rights = 0;
  } session_;
  std::string securityKey();
  std::string startKey_;     // the block's words when the step began
  unsigned stepGrants_ = 0;  // given during the current step (its own writes may change the block)
  bool ownKeyWrite_ = false; // the program wrote the block's words during the current step
  int answers_ = 0;          // popup answers within the current step
  bool writing_ = false;     // a write of the set (or of all devices) runs
  // The write's confirmation: whether it was asked and whether its last answer was yes (a
  // declined write may end with 0, no error, as one that wrote).
  bool confirmAsked_ = false, confirmYes_ = false;
  // The record's firmware word as the last write of the set sent it, per firmwareOwned entry.
  std::vector<int> writtenFirmware_;
  // The set bytes the record's options left to the device as the last write of the set sent it.
  std::vector<Range> writtenOptionOwned_;
  std::vector<std::string> uiFailures_;
  std::vector<std::string> foreign_;
  Coverage cov_;
  std::string acting_;                   // the control acted on last ("PANEL/CONTROL")
  std::set<std::string> menuOpeners_;    // controls whose popup menu has items left to reach
  bool menuLeft_ = false;                // the last popup menu answered had items left to reach
  static constexpr int kMenuRounds = 40; // a menu opened again within a step at most so often
  Coverage keptCov_;                     // what keepRandom saw, for restoreRandom
  std::set<std::string> keptOpeners_;
  std::string keptActing_;
  // Controls that showed a popup never acted on (also in menuOpeners_ until then), by the
  // popup's coverage name.
  std::map<std::string, std::string> popupOpeners_;
  std::map<std::string, std::string> keptPopupOpeners_;
  int lang_ = 0;
  std::uint64_t digest_ = 0xCBF29CE484222325ull;
  std::vector<std::string> kept_;

  Rng &rng() { return rng_ ? *rng_ : own_; }
  bool respond(qxui::test::Driver &d, const std::string &kind, const std::string &what);
  void answerInput(qxui::test::Driver &d);
  static bool isConfirmation(int panel);
  static bool popupWaits(); // a popup is installed
  void answerLogin(qxui::test::Driver &d, int panel);
  std::string actOn(int panel, int control, Rng &rng);
  std::string actOnControl(int panel, int control, Rng &rng);
  std::set<int> popupsLeft() const; // the popups over a window shown and never acted on
  std::vector<std::pair<int, int>> candidates(int onlyPanel = 0);
  std::vector<std::pair<int, int>> shownTabs();
  // Of the candidates, those on a page never acted on, else the controls never acted on.
  std::vector<std::pair<int, int>> unreached(const std::vector<std::pair<int, int>> &c);
  // The pages of a tab control whose panel was never acted on.
  std::vector<int> unreachedTabPages(int panel, int tab);
  std::string toPageLeft(Rng &rng);
  // The panel a swap of the family's makes of the panel of that coverage name at its place
  // ("CCONF/CIO_8_9/CDOUT" of "CCONF/CIO_8_9/CDIN") while it was never reached, else empty;
  // *button: the swap's button.
  std::string swapLeft(const std::string &panel, const char **button = nullptr) const;
  std::string toWindowLeft(Rng &rng);
  // A page that a device-menu item showed, by its coverage name, with
  // the item's constant name: the user goes back there by that item while the page has
  // controls left that were seen and never acted on (the display unit's view page: its rows
  // were acted on once each in a soak's fifty visits).
  std::map<std::string, std::string> menuPages_;
  std::string chosenItem_; // the constant name of the item the last popup menu chose
  // The fitting the device has now (its profile), and the panels first built under each.
  std::string fitting_;
  std::map<std::string, std::set<int>> floatsOf_; // the f32 registers of each fitting's profile
  // The floats fineValues gave values of full precision: the bits it gave each first register
  // and what the two held before.
  struct FineGiven {
    std::uint32_t given, held;
  };
  std::map<int, FineGiven> fineGiven_;
  std::map<std::string, std::set<std::string>> fittingPanels_;
  static constexpr int kFittingHolds = 25; // device events after a come-back without option changes
  int fittingHolds_ = 0;
  std::string toMenuPageLeft(Rng &rng);
  std::vector<bool> windowDone_; // per family window: every page of it reached
  std::string wantedItem_;       // the popup menu's item the next popup chooses (constant name)
  std::string removeDevice();
  std::string leaveBus();
  std::string comeBack(Rng &rng);
  std::string changeOptions(Rng &rng);
  long holdNow(int reg);
  std::string reinsert();
  void beginStep() {
    answers_ = 0;
    follow();
  }
  void follow();
  void selectDevice();
  void followDirections();
  void keepAtHostsAddress(const std::vector<std::string> &log);
  std::string onUnit(const std::string &command) const;
  std::string simCommand(const std::string &c);
};

} // namespace sweep
