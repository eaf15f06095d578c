// The download panel of the update module.
#include "qxm/host/update_panel.h"

#include "qxm/builder/engine.h"
#include "qxm/core/words.h"
#include "qxm/core/lang.h"
#include "qxm/host/sprach.h"
#include "qxm/host/sprach_ui.h"
#include "qxm/host/ftp.h"
#include "qxm/host/update.h"
#include "qxm/ui/attributes.h"
#include "qxm/ui/cursors.h"
#include "qxm/ui/events.h"
#include "qxm/ui/styles.h"
#include "qxm/ui/ui.h"

#include <initializer_list>
#include <iterator>

namespace qxm::host {

namespace {

// Word numbers for the language table. Those up to kWordCancel label the panel in UpdateLanguage;
// those from kWordFailed on are looked up by updateErrorText, which brings an English fallback for
// each.
constexpr int kWordInstall = LW(962);
constexpr int kWordSuccess = LW(963);
constexpr int kWordDownload = LW(964);
constexpr int kWordReady = LW(965);
constexpr int kWordNewVersion = LW(966);
constexpr int kWordCancel = LW(40);
constexpr int kWordFailed = LW(1960);
constexpr int kWordMismatch = LW(1962);
constexpr int kWordNotStarted = LW(1963);
constexpr int kWordNoSignature = LW(2800);
constexpr int kWordBadSignature = LW(2801);
constexpr int kWordNoKey = LW(2802);
constexpr int kWordTooLarge = LW(2803);
constexpr int kWordInsecure = LW(2804);
constexpr int kWordBadAccount = LW(2805);
constexpr int kWordNotPrivate = LW(2806);
constexpr int kWordTooSlow = LW(2807);

constexpr const char *kTitle = "QX-Manager";

// Handle of the one panel that the helpers and callbacks below work on, whatever panel they are
// passed. It is 0 until DisplayDownloadPanel builds the panel, and closing the popup does not
// reset it.
int gPanel = 0;

using builder::CallbackRef;
using builder::ControlSpec;

// The progress bar runs from red through yellow to green.
constexpr ColorMapEntry kProgressRamp[] = {
    {{.valDouble = 0.0}, 0xFF0000}, {{.valDouble = 50.0}, 0xFFFF00}, {{.valDouble = 100.0}, 0x00FF00}};

// The panel, its controls in the order of their ids (DNLD_DECORATION ... DNLD_TIMER). The
// installation and its text come up hidden: they are offered once a package has arrived.
builder::PanelSpec describeDNLD() {
  builder::PanelSpec p{"DNLD", &builder::dialogFrame(), kTitle, 157, 361, 360, 540, {}, {}, {}, {}};
  const std::vector<builder::Op> box = {{ATTR_HEIGHT, 110}, {ATTR_WIDTH, 500}};
  // The three buttons share top and width and differ in name, label, left edge and callback. The
  // callback is given by name here and must match an entry of the table in BuildDNLD.
  const auto button = [](const char *name, const char *label, int left, const char *callback, bool shown = true) {
    ControlSpec c{nullptr,
                  name,
                  CTRL_SQUARE_COMMAND_BUTTON,
                  label,
                  303,
                  left,
                  {{ATTR_WIDTH, 100}, {ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{callback}}}};
    if (!shown)
      c.ops.push_back({ATTR_VISIBLE, 0});
    return c;
  };
  // The progress slide is an indicator, so the user cannot move it. The timer at the end ticks
  // every half second and, through cmdTimer, carries a running download forward.
  p.controls = {
      {nullptr, "DECORATION", CTRL_BOX_DECORATION, "", 20, 20, box},
      {nullptr, "DECORATION_2", CTRL_BOX_DECORATION, "", 150, 20, box},
      {nullptr, "DECORATION_3", CTRL_LINE_DECORATION, "", 280, 20, {{ATTR_WIDTH, 500}}},
      {nullptr, "TXTNEWVERSION", CTRL_TEXT_MSG, "A new software version is available for download.", 55, 78, {}},
      {nullptr,
       "TXTINSTALL",
       CTRL_TEXT_MSG,
       "The software is now ready for installation.",
       54,
       76,
       {{ATTR_VISIBLE, 0}}},
      {nullptr, "TXTSUCCESS", CTRL_TEXT_MSG, "Success", 166, 56, {}},
      {nullptr,
       "PROGRESS",
       CTRL_NUMERIC_HSLIDE,
       "",
       192,
       55,
       {{ATTR_MIN_VALUE, 0.0},
        {ATTR_MAX_VALUE, 100.0},
        {ATTR_CTRL_MODE, VAL_INDICATOR},
        {ATTR_WIDTH, 430},
        {builder::OP_RAMP, builder::Ramp{0x00FF00, 3, 1, kProgressRamp}}}},
      button("DNLOAD", "__Download", 95, "cmdDownloadInstallFile"),
      button("INSTALL", "__Install", 219, "cmdDownloadInstall", false),
      button("CANCEL", "__Cancel", 341, "cmdDownloadStop"),
      {nullptr,
       "TIMER",
       CTRL_TIMER,
       "",
       0,
       0,
       {{ATTR_INTERVAL, 0.5}, {ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{"cmdTimer"}}}},
  };
  return p;
}

void set(int control, int attribute, qxui::AttrValue value) { SetCtrlAttribute(gPanel, control, attribute, value); }

// Hidden controls vanish from the panel, whereas those treated by dim stay visible but take no
// input.
void show(std::initializer_list<int> controls, bool visible) {
  for (int c : controls)
    set(c, ATTR_VISIBLE, visible ? 1 : 0);
}

void dim(std::initializer_list<int> controls, bool dimmed) {
  for (int c : controls)
    set(c, ATTR_DIMMED, dimmed ? 1 : 0);
}

// A null word and an empty one both give the fallback, so a language without this entry still
// shows a text.
std::string word(int n, const char *fallback) {
  const char *w = sprachGetWord(n);
  return w && *w ? w : fallback;
}

// Why a package is not offered or not started, told to the user.
void tellFailure(int rc) { MessagePopup(kTitle, updateErrorText(rc).c_str()); }

// Back to the offer: the download may be tried again.
void offerDownload() {
  // Undoes the hourglass and the dimming set by cmdDownloadInstallFile. Callers do this before
  // tellFailure, so that the panel is usable again when the message comes up.
  SetMouseCursor(VAL_DEFAULT_CURSOR);
  dim({DNLD_DNLOAD, DNLD_CANCEL, DNLD_PROGRESS}, false);
}

} // namespace

// Takes the codes of the download and of the installation alike. A code without a case of its own,
// such as kInstallNoPackage when a download cannot be started, gets the general text at the end.
std::string updateErrorText(int code) {
  switch (code) {
  case kInstallMismatch:
    return word(kWordMismatch, "The size or checksum of the package does not match; it is not installed.");
  case kInstallNotStarted: return word(kWordNotStarted, "The installation could not be started.");
  case kInstallNoSignature: return word(kWordNoSignature, "The package has no signature and is not installed.");
  case kInstallBadSignature:
    return word(kWordBadSignature, "The package's signature does not match the update key; it is not installed.");
  case kInstallNoKey:
    return word(kWordNoKey, "No update key is set up: the package cannot be checked and is not installed.");
  case kInstallNotPrivate: return word(kWordNotPrivate, "Other users could change the package; it is not installed.");
  case kFtpTooLarge:
    return word(kWordTooLarge, "The server sent more than it announced; the download was stopped and deleted.");
  case kFtpInsecure: return word(kWordInsecure, "The update server offers no verified encrypted connection.");
  case kFtpBadAccount: return word(kWordBadAccount, "The update server's user name must not hold /, \\ or ..");
  case kFtpTimeout: return word(kWordTooSlow, "The update server answers too slowly.");
  default: return word(kWordFailed, "The download failed.");
  }
}

int BuildDNLD(int parent) {
  // Static, so the description is made and tied to its callbacks once, on the first call; later
  // calls build from the same one.
  static const builder::CheckedPanel panel(describeDNLD(), {{"cmdDownloadInstallFile", cmdDownloadInstallFile},
                                                            {"cmdDownloadInstall", cmdDownloadInstall},
                                                            {"cmdDownloadStop", cmdDownloadStop},
                                                            {"cmdTimer", cmdTimer}});
  return builder::buildPanel(panel, parent);
}

int downloadPanel() { return gPanel; }
// Only swaps the handle: the former panel is not discarded, and the new one must have the DNLD
// controls, since the callbacks address them by id.
void setDownloadPanel(int panel) { gPanel = panel; }

void UpdateLanguage() {
  // Ids as the translation table names them; texts in the language's character set.
  static int ids[] = {DNLD_DNLOAD, DNLD_INSTALL, DNLD_CANCEL, DNLD_TXTNEWVERSION, DNLD_TXTINSTALL, DNLD_TXTSUCCESS};
  // The entries keep pointers into `ids`, which therefore has to be static like this table.
  // Buttons get their text as a label, the text messages as a value.
  static const core::LanguageEntry kTexts[] = {
      {core::kLangLabel, kWordDownload, &ids[0], 0, 0}, {core::kLangLabel, kWordInstall, &ids[1], 0, 0},
      {core::kLangLabel, kWordCancel, &ids[2], 0, 0},   {core::kLangValue, kWordNewVersion, &ids[3], 0, 0},
      {core::kLangValue, kWordReady, &ids[4], 0, 0},    {core::kLangValue, kWordSuccess, &ids[5], 0, 0},
  };
  sprachUpdatePanel(gPanel, kTexts, static_cast<int>(std::size(kTexts)));
}

int DisplayDownloadPanel() {
  // Built on first use and kept for later displays. If building fails, gPanel stays as it was, so
  // the next call tries again, and the caller gets the negative code.
  if (gPanel <= 0) {
    const int panel = BuildDNLD(0);
    if (panel < 0)
      return panel;
    gPanel = panel;
  }
  SetPanelAttribute(gPanel, ATTR_TOP, VAL_AUTO_CENTER);
  SetPanelAttribute(gPanel, ATTR_LEFT, VAL_AUTO_CENTER);
  // Done at every display, not just after building, so a language changed in between takes effect.
  UpdateLanguage();
  return InstallPopup(gPanel);
}

int cmdDownloadInstallFile(int panel, int control, int event, void *, int, int) {
  if (event != EVENT_COMMIT)
    return 0;
  SetMouseCursor(VAL_HOUR_GLASS_CURSOR);
  // Dimmed before the start, so that a second click cannot begin another download. Cancel remains
  // dimmed as well until the download ends in DownloadInstallFileCallb or fails to start.
  dim({DNLD_CANCEL, DNLD_DNLOAD}, true);
  SetCtrlVal(gPanel, DNLD_PROGRESS, 0.0);
  // Success here means only that the download has begun; its outcome arrives later in
  // DownloadInstallFileCallb.
  if (ftpStartDownloadInstallFile(DownloadInstallFileCallb) < 0) {
    offerDownload();
    tellFailure(kInstallNoPackage);
  }
  return 0;
}

int cmdTimer(int panel, int control, int event, void *, int, int) {
  // The timer also ticks while nothing is being downloaded; those ticks end here.
  if (event != EVENT_TIMER_TICK || !FtpDownloading())
    return 0;
  // Collects the worker's figures here; at its end the completion routine runs on this thread.
  const int percent = ftpDownloadPoll();
  // Asked a second time because the poll may just have ended the download and run
  // DownloadInstallFileCallb. Writing `percent` then would overwrite the 100 that routine has set.
  if (FtpDownloading())
    SetCtrlVal(gPanel, DNLD_PROGRESS, static_cast<double>(percent));
  return 0;
}

void DownloadInstallFileCallb(int result) {
  // Only a complete download is verified; a failed one keeps its own code, so that the user reads
  // the real cause.
  const int rc = result == 0 ? ftpVerifyDownload() : result;
  if (rc != 0) {
    // Nothing that failed or did not check out is offered for installation (nor kept).
    offerDownload();
    tellFailure(rc);
    return;
  }
  SetCtrlVal(gPanel, DNLD_PROGRESS, 100.0);
  // Install appears only on this path, after the check has returned 0. Download is dimmed, as the
  // package is already there, and Cancel is freed so that the user can still decline.
  show({DNLD_INSTALL, DNLD_TXTINSTALL}, true);
  show({DNLD_TXTNEWVERSION}, false);
  dim({DNLD_DNLOAD, DNLD_PROGRESS}, true);
  dim({DNLD_CANCEL}, false);
  SetMouseCursor(VAL_DEFAULT_CURSOR);
}

int cmdDownloadInstall(int panel, int control, int event, void *, int, int) {
  if (event != EVENT_COMMIT)
    return 0;
  ftpClose();
  const int rc = ftpStartInstaller();
  // On failure the popup stays open with Install still shown, so the user can try again or cancel.
  if (rc < 0) {
    tellFailure(rc);
    return 0;
  }
  RemovePopup(gPanel);
  // The program ends while the system's installer replaces it.
  QuitUserInterface(0);
  return 0;
}

// Reachable before a download and after its end, since Cancel is dimmed in between. The popup is
// taken down but the panel is kept, and DisplayDownloadPanel shows the same one next time.
int cmdDownloadStop(int panel, int control, int event, void *, int, int) {
  if (event != EVENT_COMMIT)
    return 0;
  ftpClose();
  RemovePopup(gPanel);
  return 0;
}

} // namespace qxm::host
