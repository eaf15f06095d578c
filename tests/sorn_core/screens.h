#pragma once
// What the Qt view tests of the Sorn notebook share: the words of the shipped language files
// for the fixture's host, and a panel written to screenshots/ with its captions checked.
#include "fixture.h"

#include "qxm/captionfit.h"
#include "qxm/ui/qtview.h"
#include "qxm/ui/ui.h"

#include <QCoreApplication>

#include <filesystem>
#include <fstream>
#include <string>

namespace sorntest {

// The words of the German language file, or of the English one beside it.
inline void loadWords(bool english = false) {
  std::string path = QXM_LANG_FILE;
  if (english)
    path.replace(path.rfind("GERMAN"), 6, "ENGLISH");
  hostWords().clear();
  std::ifstream in(path, std::ios::binary);
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    if (!line.empty())
      hostWords()[n] = line;
  }
}

inline void shot(int panel, const std::string &name) {
  ProcessDrawEvents();
  QCoreApplication::processEvents();
  const std::string dir = QXM_SCREENSHOT_DIR;
  std::filesystem::create_directories(dir);
  EXPECT_EQ(qxm::ui::qt::screenshot(panel, dir + "/" + name + ".png"), 0);
  for (const std::string &fault : qxm::test::captionFaults(panel))
    ADD_FAILURE() << name << ": " << fault;
}

} // namespace sorntest
