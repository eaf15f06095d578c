// The meters page shown tick after tick sets only the meters, boxes and hours that changed:
// after every change (a count, an exponent, the tariff, the hours, a reset box, values and
// texts changed by other code) its three tab pages and the frame's controls look exactly as
// those of the page built afresh and started once on the same device.
#include "page.h"

#include <qxm/panel_look.h>
#include <qxm/ostra/panels/callback_ids.h>
#include <qxm/ostra/panels/vmeters.h>
#include <qxm/ostra/visu/visu_frame.h>
#include <qxm/ui/model.h>

#include <cstring>
#include <functional>
#include <sstream>
#include <string>

namespace ostratest {
namespace {

constexpr int kAddr = 0x10005;

template <class T> void setWord(int reg, T v) { device().set(reg, &v, sizeof v); }

// Every live control of a panel: id, flags, value, text, label and the attributes the page sets.
std::string look(int panel) {
  std::ostringstream o;
  const qxui::Panel *p = qxui::findPanel(panel);
  if (!p)
    return "no panel";
  for (const qxui::Control &c : p->controls)
    if (c.live()) {
      o << c.id << ":" << c.flags << " " << c.number << " '" << c.text << "' '" << c.label << "'";
      for (int a : {ATTR_PRECISION, ATTR_TEXT_COLOR, ATTR_TEXT_CHARSET, ATTR_FORMAT}) {
        int v = -1;
        if (GetCtrlAttribute(panel, c.id, a, &v) < 0)
          v = -1;
        o << " " << v;
      }
      o << "\n";
    }
  return o.str();
}

class MetersTickLook : public PageTest {
protected:
  void setIo(int position, std::uint16_t unit, std::uint8_t flags) {
    std::uint8_t b[8] = {static_cast<std::uint8_t>(unit), static_cast<std::uint8_t>(unit >> 8), 0, 0, 0, 0, 0, flags};
    device().set(2300 + 4 * position, b, 8);
  }
  // I/O 2 a meter input without tariff switching, I/O 6 one with; counts at exponent 1.
  void SetUp() override {
    Core::SetUp();
    ASSERT_NO_FATAL_FAILURE(restartHost());
    device().fullOptions(5);
    setIo(1, 968, 0x00);
    setIo(5, 968, 0x08);
    for (int k = 0; k < 14; ++k)
      setWord<std::uint32_t>(1540 + 2 * k, 1000u * static_cast<std::uint32_t>(k + 1));
    for (int k = 0; k < 7; ++k)
      setWord<std::uint16_t>(1568 + k, 1);
    for (int k = 0; k < 24; ++k)
      setWord<std::uint32_t>(1580 + 2 * k, 12345u + static_cast<std::uint32_t>(k));
    setWord<std::uint16_t>(1628, 1);
    for (int k = 0; k < 4; ++k)
      setWord<std::int32_t>(1650 + 2 * k, 3725 + k);
  }
  static int panelOf(os::DeviceConfig &r, int slot) { return r.panels[static_cast<std::size_t>(slot)]; }
  std::string tabsLook(os::DeviceConfig &r) {
    return qxmtest::shownControls(panelOf(r, os::PNL_VMETERS)) + "|\n" + look(panelOf(r, os::PNL_VMETERINT)) + "|\n" +
           look(panelOf(r, os::PNL_VMETERFREE)) + "|\n" + look(panelOf(r, os::PNL_VHOURS));
  }
  // The page of the device at fullAddr shown and started (before: on the page built).
  os::DeviceConfig &started(int fullAddr, const std::function<void(os::DeviceConfig &)> &before) {
    os::DeviceConfig &r = *os::devGetConfigFromAddr(fullAddr);
    os::visuDiscardPage(r, 5, 0);
    deviceSetDevice(fullAddr);
    deviceDispParPanel(0x501);
    before(r);
    const int frame = panelOf(r, os::PNL_VMETERS);
    EXPECT_EQ(ui.commit(frame, VMETERS_START), 0);
    EXPECT_EQ(os::visuGetNumSamples(r, 5), 1);
    return r;
  }
};

TEST_F(MetersTickLook, EveryTickLooksAsAPageStartedAfresh) {
  const auto nothing = [](os::DeviceConfig &) {};
  addDevice(kAddr);
  os::DeviceConfig &late = started(kAddr, nothing);
  // The page shows meter lines of its own inputs (read with the start).
  ASSERT_EQ(late.p.io[5].digital.flags, 0x08);
  struct Step {
    const char *change;
    std::function<void()> device;                  // the device's registers, both pages read
    std::function<void(os::DeviceConfig &)> other; // the user or other code, on the ticking page
  };
  const auto none = [] {};
  const Step steps[] = {
      {"nothing", none, nothing},
      {"an internal count", [] { setWord<std::uint32_t>(1582, 99999u); }, nothing},
      {"a free LT count", [] { setWord<std::uint32_t>(1556, 42u); }, nothing},
      {"the internal exponent", [] { setWord<std::uint16_t>(1628, 4); }, nothing},
      {"the exponent of I/O 6", [] { setWord<std::uint16_t>(1569, 0); }, nothing},
      {"low tariff", [] { setWord<std::uint16_t>(1629, 1); }, nothing},
      {"the operating hours", [] { setWord<std::int32_t>(1652, 7322); }, nothing},
      {"reset boxes ticked on every tab page", none,
       [](os::DeviceConfig &r) {
         SetCtrlVal(panelOf(r, os::PNL_VMETERINT), VMETERINT_RQIND, 1);
         SetCtrlVal(panelOf(r, os::PNL_VMETERFREE), VMETERFREE_RE6, 1);
         SetCtrlVal(panelOf(r, os::PNL_VHOURS), VHOURS_RE2, 1);
       }},
      {"one of them unticked", none,
       [](os::DeviceConfig &r) { SetCtrlVal(panelOf(r, os::PNL_VMETERFREE), VMETERFREE_RE6, 0); }},
      {"values, a unit and hours changed by other code", none,
       [](os::DeviceConfig &r) {
         SetCtrlVal(panelOf(r, os::PNL_VMETERINT), VMETERINT_PINHT, 1.5);
         SetCtrlVal(panelOf(r, os::PNL_VMETERINT), VMETERINT_UQINDLT, "x");
         SetCtrlVal(panelOf(r, os::PNL_VMETERFREE), VMETERFREE_E2HT, 7.0);
         SetCtrlVal(panelOf(r, os::PNL_VHOURS), VHOURS_DURM1, 33);
       }},
      {"a tariff lamp and the set button hidden by other code", none,
       [](os::DeviceConfig &r) {
         SetCtrlAttribute(panelOf(r, os::PNL_VMETERS), VMETERS_LEDHT, ATTR_VISIBLE, 0);
         SetCtrlAttribute(panelOf(r, os::PNL_VMETERS), VMETERS_METERSET, ATTR_VISIBLE, 0);
       }},
      {"nothing after all that", none, nothing},
  };
  for (const Step &st : steps) {
    SCOPED_TRACE(st.change);
    st.device();
    st.other(late);
    // The boxes are read with the tick: the fresh page has them ticked as well.
    std::uint32_t internal = 0, free = 0, hours = 0;
    os::vmetersGetReset(late, &internal, &free, &hours);
    ASSERT_GE(os::vmetersGetValues(late), 0);
    const std::string ticked = tabsLook(late);
    // The page built afresh and started on the same device (the next tick follows on it).
    os::DeviceConfig &fresh =
        started(kAddr, [&](os::DeviceConfig &r) { os::vmetersSetReset(r, internal, free, hours); });
    ASSERT_EQ(ticked.find("no panel"), std::string::npos);
    EXPECT_EQ(ticked, tabsLook(fresh));
  }
}

// Browsing the readings shows each one's boxes, the tab pages untouched in between.
TEST_F(MetersTickLook, EachReadingShowsItsOwnBoxes) {
  addDevice(kAddr);
  os::DeviceConfig &r = started(kAddr, [](os::DeviceConfig &) {});
  const int pi = panelOf(r, os::PNL_VMETERINT), ph = panelOf(r, os::PNL_VHOURS);
  SetCtrlVal(pi, VMETERINT_RQIND, 1);
  SetCtrlVal(ph, VHOURS_RE2, 1);
  ASSERT_GE(os::vmetersGetValues(r), 0); // reading 1 with both boxes
  SetCtrlVal(pi, VMETERINT_RQIND, 0);
  SetCtrlVal(ph, VHOURS_RE2, 0);
  ASSERT_GE(os::vmetersGetValues(r), 0); // reading 2 without
  for (int index : {1, 2, 1, 0, 1}) {
    SCOPED_TRACE(index);
    os::vmetersVisuToPanel(r, index);
    EXPECT_EQ(value(pi, VMETERINT_RQIND), index == 1 ? 1 : 0);
    EXPECT_EQ(value(ph, VHOURS_RE2), index == 1 ? 1 : 0);
  }
}

// A reading's lines follow the record's measurement configuration, changed between readings and
// back, as made afresh from it: I/O 2 and 6 meter inputs or state inputs, the lines measured.
TEST_F(MetersTickLook, EachReadingsLinesFollowTheConfiguration) {
  addDevice(kAddr);
  os::DeviceConfig &r = started(kAddr, [](os::DeviceConfig &) {});
  const std::uint8_t meter = r.p.io[1].digital.flags;
  const std::uint8_t netz = r.p.meas.netzform;
  struct Config {
    std::uint8_t io2Flags, io6Flags, netzform;
  } const configs[] = {{meter, 0x01, netz},
                       {0x01, 0x01, netz},
                       {0x01, 0x01, os::kNetz1L},
                       {meter, 0x08, os::kNetz1L},
                       {meter, 0x08, netz}};
  for (const Config &c : configs) {
    SCOPED_TRACE(testing::Message() << int(c.io2Flags) << " " << int(c.io6Flags) << " " << int(c.netzform));
    r.p.io[1].digital.flags = c.io2Flags;
    r.p.io[5].digital.flags = c.io6Flags;
    r.p.meas.netzform = c.netzform;
    ASSERT_GE(os::vmetersGetValues(r), 0);
    os::MetersSample s;
    std::memcpy(&s, os::visuSample(r, 5, os::visuGetNumSamples(r, 5) - 1), sizeof s);
    EXPECT_EQ(s.freeVisible, os::vmetersGetFreeVisibleMask(r));
    EXPECT_EQ(s.internalVisible, os::vmetersGetIntVisibleMask(r));
  }
}

} // namespace
} // namespace ostratest
