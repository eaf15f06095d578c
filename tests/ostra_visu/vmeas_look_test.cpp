// The measured-values page's look (which controls it shows and dims) after a run of samples
// equals that of the page built afresh for the shown sample: a sample that changes what decides
// it leaves none of the controls as the sample before had them.
#include "page.h"

#include <qxm/ostra/visu/visu.h>
#include <qxm/ostra/visu/visu_frame.h>
#include <qxm/ostra/visu/vmeas.h>
#include <qxm/ostra/panels/vmeas.h>

#include <sstream>
#include <string>

namespace ostratest {
namespace {

constexpr int kAddr = 0x10005;

// Every live control's id with its visibility and dimming, a shown control's decimals.
std::string look(int panel) {
  std::ostringstream o;
  const qxui::Panel *p = qxui::findPanel(panel);
  if (!p)
    return "no panel";
  for (const qxui::Control &c : p->controls)
    if (c.live()) {
      int decimals = -1;
      if (!(c.flags & qxui::CF_VISIBLE) || GetCtrlAttribute(panel, c.id, ATTR_PRECISION, &decimals) < 0)
        decimals = -1;
      o << c.id << ":" << ((c.flags & qxui::CF_VISIBLE) ? 1 : 0) << ((c.flags & qxui::CF_DIMMED) ? 1 : 0) << "."
        << decimals << " ";
    }
  return o.str();
}

class MeasLook : public Core {
protected:
  os::DeviceConfig *r = nullptr;
  void SetUp() override {
    Core::SetUp();
    device().fullOptions(5);
    fourWireNet();
    r = &addDevice(kAddr);
    deviceSetDevice(kAddr);
  }
  // A sample taken under the given form (the record's form when it is appended).
  void append(int form) {
    r->p.meas.netzform = static_cast<std::uint8_t>(form);
    float image[59] = {};
    for (int k = 0; k < 55; ++k)
      image[k] = static_cast<float>(k) + 0.5f;
    os::visuAppendSample(*r, 1, image, 236);
  }
  int panel() const { return r->panels[os::PNL_VMEAS]; }
};

TEST_F(MeasLook, EveryChangeOfWhatDecidesTheLookIsShown) {
  struct Step {
    const char *change;
    int sampleForm, deviceForm;
    float uPrim;
    bool started; // the page started afresh: no sample shown yet
  } const steps[] = {
      {"a four-wire sample", os::kNetz4LU, os::kNetz4LU, 400, false},
      {"the same once more", os::kNetz4LU, os::kNetz4LU, 400, false},
      {"a 20 kV primary", os::kNetz4LU, os::kNetz4LU, 20000, false},
      {"a single-phase sample", os::kNetz1L, os::kNetz1L, 20000, false},
      {"back to 400 V", os::kNetz1L, os::kNetz1L, 400, false},
      {"the device made four-wire, the sample kept", os::kNetz1L, os::kNetz4LU, 400, false},
      {"the page started", os::kNetz1L, os::kNetz4LU, 400, true},
      {"a two-line sample", os::kNetz2L, os::kNetz2L, 400, false},
      {"a three-wire sample", os::kNetz3LG, os::kNetz3LG, 400, false},
      {"back to four wires", os::kNetz4LU, os::kNetz4LU, 400, false},
  };
  const auto apply = [&](const Step &s) {
    r->p.meas.uPrim = s.uPrim;
    if (s.started) {
      r->p.meas.netzform = static_cast<std::uint8_t>(s.deviceForm);
      os::vmeasVisibleControls(*r, nullptr);
      return;
    }
    append(s.sampleForm);
    r->p.meas.netzform = static_cast<std::uint8_t>(s.deviceForm);
    os::vmeasVisuToPanel(*r, -1);
  };
  os::visuDisplayPanel(*r, 1);
  for (const Step &s : steps) {
    SCOPED_TRACE(s.change);
    apply(s);
    const std::string late = look(panel());
    // The page built again shows the same step on a panel that saw nothing before.
    os::visuDiscardPage(*r, 1, 0);
    os::visuDisplayPanel(*r, 1);
    ASSERT_GT(panel(), 0);
    apply(s);
    EXPECT_EQ(late, look(panel()));
  }
}

} // namespace
} // namespace ostratest
