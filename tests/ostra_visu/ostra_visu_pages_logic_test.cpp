// The logic page sets a box, a description or the confirmation's look only when what it shows
// changed or something changed the control since: after every step of a run (new states, the
// same again, controls changed by other code, another confirmation or texts in the record, the
// simulation, an older sample) the panel looks exactly as that of a page built afresh and shown
// the same sample once, and a reading takes the boxes as the panel holds them.
#include "ostra_visu_look.h"
#include "page.h"

#include <qxm/ostra/panels/vlogic.h>
#include <qxm/ostra/visu/vlogic.h>
#include <qxm/ostra/visu/visu_frame.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

namespace ostratest {
namespace {

constexpr int kAddr = 0x10005;
constexpr int kType = 9;

TEST_F(Core, LogicBoxesAndTextsLookAsAPageShownOnceAfresh) {
  os::DeviceConfig &r = addDevice(kAddr);
  deviceSetDevice(kAddr);
  os::LogicPars &l = r.p.logic;
  const std::uint8_t confirm[4] = {26, 254, 255, 254}; // function 1 confirmed by an input
  std::memcpy(l.confirm, confirm, sizeof confirm);
  std::memset(l.onText, 0, sizeof l.onText);
  std::memset(l.offText, 0, sizeof l.offText);
  std::memcpy(l.onText[0], "Alarm Pumpe 1 aktiv!", 20);
  std::strcpy(l.offText[0], "Pumpe 1 ok");
  std::strcpy(l.onText[1], "ON2");
  std::strcpy(l.offText[1], "OFF2");
  const auto panel = [&] { return r.panels[os::PNL_VLOGIC]; };
  // A reading of outputs, delays, alarms, states, inputs, bus and forced words.
  const auto sample = [&](std::uint16_t out, std::uint16_t alarm, std::uint16_t state) {
    const std::uint16_t words[7] = {out, static_cast<std::uint16_t>(out >> 1), alarm, state, 0x801, 0x5, 0};
    os::visuAppendSample(r, kType, words, sizeof words);
  };
  struct Step {
    const char *change;
    std::function<void()> apply;
    int index = -1; // the sample the fresh page shows
  } const steps[] = {
      {"a reading", [&] { sample(0x5, 0x1, 0x2); }},
      {"the same again", [&] { sample(0x5, 0x1, 0x2); }},
      {"other states and alarms", [&] { sample(0xA, 0x2, 0x9); }},
      {"boxes and a text changed by other code, the same sample shown again",
       [&] {
         SetCtrlVal(panel(), VLOGIC_OUT2, 0);
         SetCtrlVal(panel(), VLOGIC_STAT1, 0);
         SetCtrlVal(panel(), VLOGIC_DESCR2, "elsewhere");
         SetCtrlAttribute(panel(), VLOGIC_RESET3, ATTR_VISIBLE, 1);
         SetCtrlAttribute(panel(), VLOGIC_CONFIRM, ATTR_DIMMED, 1);
         SetCtrlVal(panel(), VLOGIC_SIMU, 1);
         os::vlogicVisuToPanel(r, -1);
       }},
      {"a bus and a reset box ticked by the user, then a reading",
       [&] {
         SetCtrlVal(panel(), VLOGIC_BUS3, 1);
         SetCtrlVal(panel(), VLOGIC_RESET1, 1);
         sample(0xA, 0x2, 0x9);
       }},
      {"the boxes unticked again, then a reading",
       [&] {
         SetCtrlVal(panel(), VLOGIC_BUS3, 0);
         SetCtrlVal(panel(), VLOGIC_RESET1, 0);
         sample(0xA, 0x2, 0x9);
       }},
      {"other functions confirmed by inputs",
       [&] {
         const std::uint8_t others[4] = {254, 26, 27, 255};
         std::memcpy(l.confirm, others, sizeof others);
         sample(0xA, 0x2, 0x9);
       }},
      {"no function confirmed",
       [&] {
         const std::uint8_t none[4] = {254, 255, 254, 255};
         std::memcpy(l.confirm, none, sizeof none);
         sample(0xA, 0x2, 0x9);
       }},
      {"other texts in the record",
       [&] {
         std::strcpy(l.onText[1], "Druck hoch");
         std::strcpy(l.offText[0], "P1");
         sample(0xA, 0x3, 0x9);
       }},
      {"outputs 2 and 4 simulated",
       [&] {
         r.visu.simuWord[2] = 0xA000;
         sample(0xA, 0x3, 0x9);
       }},
      {"the simulation ended",
       [&] {
         r.visu.simuWord[2] = 0;
         sample(0xA, 0x3, 0x9);
       }},
      {"the first sample shown", [&] { os::vlogicVisuToPanel(r, 0); }, 0},
      {"the newest again", [&] { os::vlogicVisuToPanel(r, -1); }},
  };
  os::visuDisplayPanel(r, kType);
  for (const Step &s : steps) {
    SCOPED_TRACE(s.change);
    s.apply();
    const std::string late = panelLook(panel());
    // The page built again on a panel that saw nothing before, shown the same sample once.
    os::visuDiscardPage(r, kType, 0);
    os::visuDisplayPanel(r, kType);
    ASSERT_GT(panel(), 0);
    os::vlogicVisuToPanel(r, s.index);
    EXPECT_EQ(late, panelLook(panel()));
  }
  // The reading after the user's ticks took them from the panel, the next one their undoing.
  os::LogicSample ticked{}, unticked{};
  std::memcpy(&ticked, os::visuSample(r, kType, 3), sizeof ticked);
  std::memcpy(&unticked, os::visuSample(r, kType, 4), sizeof unticked);
  EXPECT_EQ(ticked.bus, 0x4);
  EXPECT_EQ(ticked.confirmSel, 0x1);
  EXPECT_EQ(unticked.bus, 0);
  EXPECT_EQ(unticked.confirmSel, 0);
}

} // namespace
} // namespace ostratest
