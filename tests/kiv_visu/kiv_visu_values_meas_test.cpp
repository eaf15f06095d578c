// The Kiv measured-values page writes a value or a unit again when other code changed its
// control since the page wrote it: after values, units and decimals set by other code, with
// the sample the same or moved on, the page looks as a panel built afresh and given the sample
// once.
#include "meas_device.h"
#include "vmeas_look.h"

#include <qxm/kiv/panels/vmeas.h>
#include <qxm/kiv/visu/frame.h>
#include <qxm/kiv/visu/visu.h>
#include <qxm/kiv/visu/vmeas.h>

#include "qxm/panel_readers.h"

#include <cstdio>
#include <functional>
#include <string>

namespace kivtest {
namespace {

constexpr int kPage = 1;

std::string labelText(int panel, int control) {
  char t[256] = {};
  GetCtrlAttribute(panel, control, ATTR_LABEL_TEXT, t);
  return t;
}

class KivVmeasWritten : public Core {
protected:
  void SetUp() override {
    Core::SetUp();
    measDevice(device(), 400.0f, healthy());
    r = &addDevice(0x10005);
    kv::visuDisplayPanel(r, kPage);
    ui.commit(panel(), kv::VMEAS_ID_START);
  }
  int panel() const { return kv::visuPanelOf(r, kPage); }
  kv::KivMeasSample &sample() { return *reinterpret_cast<kv::KivMeasSample *>(kv::visuHistory(r, kPage)->record(0)); }
  // The units' texts, every value bit for bit with its decimals.
  static std::string look(int p) {
    std::string o;
    for (int c : vmeasUnitTexts())
      o += qxm::test::text(p, c) + "|";
    for (int c : vmeasValues())
      o += valueBits(p, c);
    // The connection check: its lamps and the labels and visibility it gives the values.
    for (int c : {kv::VMEAS_SKLEMM, kv::VMEAS_KLED,  kv::VMEAS_SOK,   kv::VMEAS_ST1,   kv::VMEAS_ST2,   kv::VMEAS_ST3,
                  kv::VMEAS_ST4,    kv::VMEAS_SOPEN, kv::VMEAS_SVERT, kv::VMEAS_SVERP, kv::VMEAS_SNULL, kv::VMEAS_UNBU,
                  kv::VMEAS_SPERC,  kv::VMEAS_U1N,   kv::VMEAS_U2N,   kv::VMEAS_U3N,   kv::VMEAS_U12,   kv::VMEAS_U23,
                  kv::VMEAS_U31,    kv::VMEAS_I1,    kv::VMEAS_I2,    kv::VMEAS_I3})
      o += std::to_string(qxm::test::attr(p, c, ATTR_VISIBLE)) + "/" +
           std::to_string(qxm::test::attr(p, c, ATTR_LABEL_COLOR)) + "/" + labelText(p, c) + " ";
    for (int c : {kv::VMEAS_KLED, kv::VMEAS_ST1, kv::VMEAS_ST2, kv::VMEAS_ST3, kv::VMEAS_ST4, kv::VMEAS_UNBU}) {
      double v = 0;
      GetCtrlVal(p, c, &v);
      o += std::to_string(v) + " ";
    }
    return o;
  }
  // A panel built afresh and given the recorded sample once, in the page's place for the call.
  std::string lookAfresh() {
    return vmeasLookAfresh(
        r, kPage,
        [&](int fresh) {
          int check = 0;
          GetCtrlVal(panel(), kv::VMEAS_ANSCHL, &check);
          SetCtrlVal(fresh, kv::VMEAS_ANSCHL, check);
        },
        look);
  }
  kv::DeviceConfig *r = nullptr;
};

TEST_F(KivVmeasWritten, ControlsOtherCodeChangedAreWrittenAgain) {
  const struct {
    const char *change;
    std::function<void()> apply;
  } steps[] = {
      {"the same again", [] {}},
      {"a voltage, a power and a factor set by other code",
       [&] {
         SetCtrlVal(panel(), kv::VMEAS_U2N, 1.0);
         SetCtrlVal(panel(), kv::VMEAS_P1, 2.0);
         SetCtrlVal(panel(), kv::VMEAS_PF2, 0.5);
       }},
      {"unit texts set by other code",
       [&] {
         SetCtrlVal(panel(), kv::VMEAS_UU12, "x");
         SetCtrlVal(panel(), kv::VMEAS_UI3, "y");
         SetCtrlVal(panel(), kv::VMEAS_US, "z");
       }},
      {"a current's decimals set by other code", [&] { SetCtrlAttribute(panel(), kv::VMEAS_I2, ATTR_PRECISION, 0); }},
      {"a value moved and its control written over",
       [&] {
         sample().v[kv::kmU3N] = 229.5f;
         SetCtrlVal(panel(), kv::VMEAS_U3N, 0.0);
       }},
      {"kilovolts, a unit written over", [&] { sample().uNenn = 20000, SetCtrlVal(panel(), kv::VMEAS_UU1N, "V"); }},
      {"the check on", [&] { SetCtrlVal(panel(), kv::VMEAS_ANSCHL, 1); }},
      {"a lamp, a label and the unbalance set by other code",
       [&] {
         SetCtrlAttribute(panel(), kv::VMEAS_SOK, ATTR_VISIBLE, 0);
         SetCtrlVal(panel(), kv::VMEAS_KLED, 1);
         SetCtrlAttribute(panel(), kv::VMEAS_U2N, ATTR_LABEL_COLOR, 0x00FF00);
         SetCtrlAttribute(panel(), kv::VMEAS_U1N, ATTR_LABEL_COLOR, 0);
         SetCtrlAttribute(panel(), kv::VMEAS_I3, ATTR_LABEL_COLOR, 0x0000FF);
         SetCtrlAttribute(panel(), kv::VMEAS_UNBU, ATTR_VISIBLE, 1);
       }},
      {"lamps alone set by other code",
       [&] {
         SetCtrlAttribute(panel(), kv::VMEAS_SOK, ATTR_VISIBLE, 1);
         SetCtrlVal(panel(), kv::VMEAS_ST3, 1);
       }},
      {"a phase swapped", [&] { sample().v[kv::kmPF2] = -0.45f; }},
      {"a label set by other code while swapped",
       [&] { SetCtrlAttribute(panel(), kv::VMEAS_U3N, ATTR_LABEL_COLOR, 0); }},
      {"the check off", [&] { SetCtrlVal(panel(), kv::VMEAS_ANSCHL, 0); }},
      {"the same again at the end", [] {}},
  };
  for (const auto &step : steps) {
    SCOPED_TRACE(step.change);
    step.apply();
    kv::vmeasVisuToPanel(r, -1);
    EXPECT_EQ(look(panel()), lookAfresh());
  }
}

} // namespace
} // namespace kivtest
