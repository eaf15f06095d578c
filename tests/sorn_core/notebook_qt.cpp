// The Sorn notebook as the Qt view shows it (offscreen, with the German words of the language
// file at two screen sizes, and with the English ones): written to screenshots/ for a look,
// every caption checked to fit.
#include "screens.h"

#include <qxm/sorn/core/notebook.h>
#include <qxm/sorn/core/config.h>
#include <qxm/sorn/panels/cconf.h>
#include <qxm/sorn/panels/cdevinfo.h>
#include <qxm/ui/keys.h>

#include <cstdio>
#include <vector>

namespace sorntest {
namespace {

using NotebookScreens = Core;

TEST_F(NotebookScreens, NotebookWithTheDevicePage) {
  const struct {
    int width, height;
    bool english;
  } screens[] = {{1280, 1024, false}, {1920, 1080, false}, {1280, 1024, true}};
  int bus = 3;
  for (const auto &s : screens) {
    loadWords(s.english);
    ui.setMonitor(0, 0, 0, s.width, s.height);
    sn::DeviceConfig &r = addDevice((1 << 16) | bus++);
    ASSERT_EQ(sn::configReadParsFromDevice(r), 0);
    ASSERT_EQ(sn::configDisplayPanel(r), 0);
    shot(r.panel(sn::SLOT_CCONF),
         "cconf_" + std::to_string(s.width) + "x" + std::to_string(s.height) + (s.english ? "_en" : ""));
    sn::configClose(r, 1);
  }
}

// The tag typed with a hyphen and taken with Return, then a set holding "P101" loaded: the
// one-line box shows the tag each time.
TEST_F(NotebookScreens, TheTagAfterReturnAndALoad) {
  loadWords(false);
  ui.setMonitor(0, 0, 0, 1280, 1024);
  sn::DeviceConfig &r = addDevice((1 << 16) | 3);
  ASSERT_EQ(sn::configReadParsFromDevice(r), 0);
  ASSERT_EQ(sn::configDisplayPanel(r), 0);
  const int page = r.panel(sn::SLOT_CDEVINFO);
  SetCtrlAttribute(page, sn::CDEVINFO_TAG, ATTR_TEXT_SELECTION_START, 0);
  SetCtrlAttribute(page, sn::CDEVINFO_TAG, ATTR_TEXT_SELECTION_LENGTH, 32);
  ui.typeText(page, sn::CDEVINFO_TAG, "Q-7");
  ui.keyPress(page, sn::CDEVINFO_TAG, VAL_ENTER_VKEY);
  shot(r.panel(sn::SLOT_CCONF), "cdevinfo_tag_return");
  std::vector<std::uint8_t> buffer(sn::kBufferBytes, 0);
  std::snprintf(r.p.texts.tag, sizeof r.p.texts.tag, "P101");
  sn::configSetParsToBuffer(r, buffer.data());
  sn::configGetParsFromBuffer(r, buffer.data(), 1.23f);
  sn::configSetParsToPanel(r, nullptr, 1.23f);
  shot(r.panel(sn::SLOT_CCONF), "cdevinfo_tag_loaded");
  sn::configClose(r, 1);
}

} // namespace
} // namespace sorntest
