#pragma once
// A run of steps on one Kiv values page, each compared with the page built afresh: after every
// step (a reading, an older sample shown, a change of the record or of the panel by other code)
// the page's panel looks exactly as a panel built again for the record and shown the same sample
// once. And the clock a test may move (time zone, date format), put back after it.
#include "../kiv_core/fixture.h"

#include <qxm/framework/exports.h>
#include <qxm/kiv/core/record.h>
#include <qxm/kiv/visu/frame.h>
#include <qxm/kiv/visu/visu.h>
#include <qxm/ui/model.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <sstream>
#include <span>
#include <string>

namespace kivtest {

// Every live control of a panel but one (the reading lamp): visibility, with dimming if asked,
// label, text, number (bit for bit), with decimals if asked.
struct LiveLook {
  int skip;
  bool dimming = false;
  bool decimals = false;
};
inline std::string liveControlsLook(int panel, const LiveLook &what) {
  const qxui::Panel *p = qxui::findPanel(panel);
  if (!p)
    return "no panel";
  std::ostringstream o;
  for (const qxui::Control &c : p->controls) {
    if (!c.live() || c.id == what.skip)
      continue;
    o << c.id << ":" << ((c.flags & qxui::CF_VISIBLE) ? 1 : 0);
    if (what.dimming)
      o << ((c.flags & qxui::CF_DIMMED) ? 1 : 0);
    o << " '" << c.label << "' '" << c.text << "' " << std::bit_cast<std::uint64_t>(c.number);
    if (what.decimals) {
      int decimals = -1;
      GetCtrlAttribute(panel, c.id, ATTR_PRECISION, &decimals);
      o << " ." << decimals;
    }
    o << "\n";
  }
  return o.str();
}

// The look of a panel built afresh for the record in the page's place and given a sample once by
// show (given the fresh panel); the page's own panel stays as it was.
inline std::string lookAfresh(kv::DeviceConfig *r, int page, const std::function<void(int fresh)> &show,
                              const std::function<std::string(int panel)> &look) {
  int &slot = kv::visuPanelSlot(r, page);
  const int kept = slot;
  slot = -1;
  kv::visuDisplayPanel(r, page);
  const int fresh = slot;
  show(fresh);
  const std::string l = look(fresh);
  DiscardPanel(fresh);
  slot = kept;
  return l;
}

struct ShownStep {
  const char *change;
  std::function<void()> apply;
  int index; // the sample shown after (-1: the newest)
};

// After each step the page's panel (late) looks as the panel built afresh for the step's sample.
inline void expectEveryStepLooksAsAfresh(std::span<const ShownStep> steps, const std::function<std::string()> &late,
                                         const std::function<std::string(int index)> &afresh) {
  for (const ShownStep &st : steps) {
    SCOPED_TRACE(st.change);
    st.apply();
    const std::string l = late();
    EXPECT_EQ(l, afresh(st.index));
  }
}

// The page shown, started and stopped: one sample recorded.
inline void showWithOneSample(qxui::test::Driver &ui, kv::DeviceConfig *r, int page, int start, int stop) {
  kv::visuDisplayPanel(r, page);
  const int panel = kv::visuPanelOf(r, page);
  ASSERT_GT(panel, 0);
  ui.commit(panel, start);
  ui.commit(panel, stop);
  ASSERT_EQ(kv::visuGetNumSamples(r, page), 1);
}

// The time zone and the date format as they stood when kept, put back by putBack.
struct KeptClock {
  decltype(qxm::framework::DeviceImportsTable.GetLocalTimeStamp) local = nullptr;
  int dateFormat = 0;
  void keep() {
    local = qxm::framework::DeviceImportsTable.GetLocalTimeStamp;
    dateFormat = qxm::framework::DateFormatCode;
  }
  void putBack() const {
    qxm::framework::DeviceImportsTable.GetLocalTimeStamp = local;
    qxm::framework::DateFormatCode = dateFormat;
  }
};

} // namespace kivtest
