#pragma once
// The program's own wiring for a bench that drives the whole host: a program folder with the
// interface plug-in, the file plug-in and the staged drivers linked from the stage, the bus
// table, and the main window with its tree as start-up makes them.
#include "qxm/host/bus.h"
#include "qxm/host/driver.h"
#include "qxm/host/mainwin.h"
#include "qxm/host/startup.h"
#include "qxm/host/tree.h"
#include "qxm/sys/paths.h"
#include "qxm/ui/testdriver.h"

#include <qxm/framework/dialog.h>

#include <filesystem>
#include <string>

inline void wireHostProgram(const std::filesystem::path &folder, const char *interfacePlugin) {
  namespace fs = std::filesystem;
  fs::create_directories(folder);
  for (const char *file : {interfacePlugin, "ZeilenTreiber.so", "OstraTreiber.so", "KivTreiber.so", "SornSTreiber.so",
                           "PavisTreiber.so", "TafelTreiber.so"})
    if (fs::exists(fs::path(QXM_STAGE_DIR) / file))
      fs::create_symlink(fs::path(QXM_STAGE_DIR) / file, folder / file);
  qxm::sys::setProgramFolderOverride(folder);
  qxm::host::driverLoaderHooks() = {};
  qxm::host::InitBusInfo(0);
  qxm::host::mainPanel = qxm::host::BuildTST(0);
  qxm::host::panelBitmap = qxm::host::BuildP2(qxm::host::mainPanel);
  qxm::host::ctrlTree = qxm::host::TST_TREE;
  qxm::host::InitTree(qxm::host::mainPanel, qxm::host::ctrlTree);
  qxm::host::mainConnectHooks();
}

// A popup of the host or a driver answered as a user does: a message acknowledged, a
// confirmation and an input popup confirmed. False for any other kind, which stays unanswered.
inline bool answerPopupAsAUser(qxui::test::Driver &d, const std::string &kind) {
  if (kind == "message")
    d.script().answerMessage();
  else if (kind == "confirm")
    d.script().answerConfirm(1);
  else if (kind == "input")
    d.script().act([](qxui::test::Driver &u) { u.commit(GetActivePanel(), qxm::framework::CONFIRM_CONFIRM); });
  else
    return false;
  return true;
}
