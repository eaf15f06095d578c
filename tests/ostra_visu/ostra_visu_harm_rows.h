#pragma once
// The harmonics and harmonic maxima pages show and hide their value rows, and dress their values
// with decimals and unit labels, only when the sample's masks or nominal values changed or
// something else changed the values panel since: after every step of a run (other masks and
// nominal values, the same again, rows, decimals and labels changed by other code) the values
// panel looks exactly as that of a page built afresh and shown the same sample once.
#include "ostra_visu_look.h"
#include "page.h"

#include <qxm/ostra/visu/visu_frame.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

namespace ostratest {

// One of the two pages: where it stands, its panels, the masks of the run and the controls other
// code changes.
struct HarmRowsPage {
  int page, type;
  int framePanel, valsPanel;
  // Control ids are the panels' globals, set when a panel is built: read at each use.
  const int *start, *stop;
  std::uint16_t allUnb, allVerz;               // every row
  std::uint16_t someUnb, someVerz;             // "other masks"
  std::uint16_t otherUnb, otherVerz;           // each alone after that
  const int *shownRow, *shownText, *hiddenRow; // rows shown and hidden by other code
  const int *decimalsRow, *labelRow;           // decimals and a label changed by other code
  void (*toPanel)(os::DeviceConfig &, int);
};

class HarmRowsTest : public PageTest {
protected:
  template <class Sample> void expectRowsLookAsAPageShownOnceAfresh(const HarmRowsPage &p) {
    constexpr int kAddr = 0x10005;
    device().fullOptions(5);
    fourWireNet();
    os::DeviceConfig &r = showPage(kAddr, p.page);
    const auto vals = [&] { return r.panels[p.valsPanel]; };
    // The page shown with one sample read.
    const auto open = [&] {
      const int frame = r.panels[p.framePanel];
      ASSERT_GT(frame, 0);
      ASSERT_EQ(ui.commit(frame, *p.start), 0);
      ui.commit(frame, *p.stop);
    };
    struct Masks {
      std::uint16_t unb, verz;
      float voltage, current;
    } masks = {p.allUnb, p.allVerz, 400.0f, 5.0f};
    // The sample read given the step's masks and nominal values, and shown.
    const auto show = [&] {
      Sample s;
      ASSERT_NE(os::visuSample(r, p.type, 0), nullptr);
      std::memcpy(&s, os::visuSample(r, p.type, 0), sizeof s);
      s.unbMask = masks.unb;
      s.verzMask = masks.verz;
      s.nominalVoltage = masks.voltage;
      s.nominalCurrent = masks.current;
      std::memcpy(os::visuSample(r, p.type, 0), &s, sizeof s);
      p.toPanel(r, 0);
    };
    struct Step {
      const char *change;
      std::function<void()> apply;
    } const steps[] = {
        {"a sample", [] {}},
        {"the same again", [] {}},
        {"other masks",
         [&] {
           masks = {p.someUnb, p.someVerz, 400.0f, 5.0f};
         }},
        {"other unbalance rows alone", [&] { masks.unb = p.otherUnb; }},
        {"other distortion rows alone", [&] { masks.verz = p.otherVerz; }},
        {"a row shown and another hidden by other code",
         [&] {
           SetCtrlAttribute(vals(), *p.shownRow, ATTR_VISIBLE, 1);
           SetCtrlAttribute(vals(), *p.shownText, ATTR_VISIBLE, 1);
           SetCtrlAttribute(vals(), *p.hiddenRow, ATTR_VISIBLE, 0);
         }},
        {"decimals and a label changed by other code",
         [&] {
           SetCtrlAttribute(vals(), *p.decimalsRow, ATTR_PRECISION, 6);
           SetCtrlAttribute(vals(), *p.labelRow, ATTR_LABEL_TEXT, "x");
         }},
        {"another nominal voltage", [&] { masks.voltage = 20000.0f; }},
        {"another nominal current", [&] { masks.current = 2000.0f; }},
        {"all rows",
         [&] {
           masks = {p.allUnb, p.allVerz, 20000.0f, 2000.0f};
         }},
    };
    open();
    for (const Step &st : steps) {
      SCOPED_TRACE(st.change);
      st.apply();
      show();
      const std::string late = panelLook(vals());
      // The page built again on panels that saw nothing before, shown the same sample once.
      os::visuDiscardPage(r, p.type, 0);
      deviceDispParPanel(p.page);
      open();
      show();
      EXPECT_EQ(late, panelLook(vals()));
    }
  }
};

} // namespace ostratest
