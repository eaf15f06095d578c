#pragma once
// The download panel "DNLD" of the update module: offers the new version, shows the download's
// progress, then offers the installation. Shown by DisplayDownloadPanel once ftpInitModule has
// found a newer version.
#include <string>

namespace qxm::host {

// Control ids of the panel, in creation order.
enum : int {
  DNLD_DECORATION = 2,
  DNLD_DECORATION_2,
  DNLD_DECORATION_3,
  DNLD_TXTNEWVERSION,
  DNLD_TXTINSTALL,
  DNLD_TXTSUCCESS,
  DNLD_PROGRESS,
  DNLD_DNLOAD,
  DNLD_INSTALL,
  DNLD_CANCEL,
  DNLD_TIMER,
};

// Builds the panel (hidden); its handle, or the first failing call's negative result.
int BuildDNLD(int parent);
// The panel built at start-up, or 0 (DisplayDownloadPanel then builds it).
int downloadPanel();
void setDownloadPanel(int panel);

// Centres the panel, sets its texts and shows it as a popup. 0 or negative.
int DisplayDownloadPanel();
// The language words into the buttons and texts.
void UpdateLanguage();

// The panel's callbacks.
int cmdDownloadInstallFile(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int cmdDownloadInstall(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int cmdDownloadStop(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int cmdTimer(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
// The end of a download, on the UI thread (called from ftpDownloadPoll in the timer).
void DownloadInstallFileCallb(int result);

// What the user is told for a failure of the update module (a kFtp* or kInstall* code, or
// what ftpInitModule returns), in the current language.
std::string updateErrorText(int code);

} // namespace qxm::host
