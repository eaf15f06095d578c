// The digital position controls of a Sorn device on the headless UI: what the input and the
// output control show per function, what a commit stores and checks, the relays, the printout
// texts, the unit menu and the context help.
#include "fixture.h"

#include <qxm/framework/backend.h>
#include <qxm/framework/exports.h>
#include <qxm/sorn/core/notebook.h>
#include <qxm/sorn/pages/cmodule.h>
#include <qxm/sorn/core/config.h>
#include <qxm/sorn/pages/dioctrl.h>
#include <qxm/sorn/panels/cdio.h>
#include <qxm/sorn/panels/cio.h>

#include "qxm/panel_readers.h"

#include <cstring>
#include <string>

namespace sorntest {
namespace {

constexpr int kA = (1 << 16) | 3;
constexpr std::uint8_t kSornX[8] = {0x49, 0x49, 0x0B, 0x0C, 0x54, 0x54, 0xFF, 0xFF};

using qxm::test::attr;
using qxm::test::text;
using qxm::test::value;
bool visible(int panel, int control) { return attr(panel, control, ATTR_VISIBLE) == 1; }
bool dimmed(int panel, int control) { return attr(panel, control, ATTR_DIMMED) == 1; }
std::vector<int> itemValues(int panel, int control) {
  int n = 0;
  GetNumListItems(panel, control, &n);
  std::vector<int> v;
  for (int i = 0; i < n; ++i) {
    int x = 0;
    GetValueFromIndex(panel, control, i, &x);
    v.push_back(x);
  }
  return v;
}

class DigitalControls : public Core {
protected:
  sn::DeviceConfig *r = nullptr;
  void SetUp() override {
    Core::SetUp();
    hostWords().insert({{124, "---"},
                        {406, "Statuswort"},
                        {857, "Impulsausgang"},
                        {562, "Digitalausgang"},
                        {902, "Relais"},
                        {212, "Eingang"},
                        {213, "Ausgang"},
                        {558, "Impuls"},
                        {564, "steigend"},
                        {565, "fallend"},
                        {55, "Ein"},
                        {56, "Aus"}});
    r = &addDevice(kA);
    std::memcpy(r->p.hw.modules, kSornX, 8);
    sn::cmoduleSetDefaultValue(*r, -1);
    ASSERT_EQ(sn::configDisplayPanel(*r), 0);
  }
  int handle(int p) const { return sn::cmoduleGetIoControlHandle(*r, p); }
  sn::SornDigitalPars &block(int p) { return r->p.io[p].digital; }
  // The record's block shown again, as after a read or a load.
  void show(int p) { sn::cmoduleSetConfigToPanel(*r, p); }
  std::string print(int p, int entry, int sub = 0) {
    char t[sn::kParamTextCapacity] = "x";
    sn::cmoduleGetDigitalParamValue(*r, p, entry, sub, t);
    return t;
  }
};

// ---- the output ----

TEST_F(DigitalControls, AnOutputsBlockIsCheckedWhenShown) {
  const struct {
    int function;
    std::uint16_t time, rate, wantTime, wantRate;
    std::uint8_t flags, wantFlags;
  } cases[] = {
      {0, 10, 0, 30, 1, 0x00, 0x81},
      {1, 300, 12000, 250, 10000, 0x00, 0x81},
      {2, 100, 500, 100, 500, 0x00, 0x82},
      {2, 30, 1, 30, 1, 0x5D, 0xDE}, // bits 2-6 pass through
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.function);
    block(3) = {static_cast<std::uint16_t>(c.function), 2048, c.rate, 0, c.flags, c.time};
    show(3);
    EXPECT_EQ(block(3).time, c.wantTime);
    EXPECT_EQ(block(3).pulseValue, c.rate ? c.wantRate : 1);
    EXPECT_EQ(block(3).flags, c.wantFlags);
    EXPECT_EQ(block(3).unitCode, c.function == 2 ? 2048 : 0) << "the meter only for meter pulses";
    EXPECT_EQ(value(handle(3), sn::CDOUT_LEN), c.wantTime);
  }
  // A meter the catalogue does not know goes even with meter pulses.
  block(3) = {2, 0x0900, 5, 0, 0x82, 100};
  show(3);
  EXPECT_EQ(block(3).unitCode, 0);
}

TEST_F(DigitalControls, ChoosingAnOutputFunctionSetsTheMeter) {
  const int h = handle(3);
  block(3).unitCode = 0;
  show(3);
  ASSERT_EQ(ui.setValue(h, sn::CDOUT_FUNCTION, 2), 0);
  ASSERT_EQ(ui.commit(h, sn::CDOUT_FUNCTION), 0);
  EXPECT_EQ(block(3).function, 2);
  EXPECT_EQ(block(3).unitCode, 2048);
  EXPECT_EQ(block(3).flags & 0x83, 0x82);
  EXPECT_TRUE(visible(h, sn::CDOUT_METER));
  EXPECT_TRUE(visible(h, sn::CDOUT_PULSE));
  for (int function : {1, 0}) {
    ASSERT_EQ(ui.setValue(h, sn::CDOUT_FUNCTION, function), 0);
    ASSERT_EQ(ui.commit(h, sn::CDOUT_FUNCTION), 0);
    EXPECT_EQ(block(3).function, function);
    EXPECT_EQ(block(3).unitCode, 0) << function;
    EXPECT_EQ(block(3).flags & 0x83, 0x81);
    EXPECT_FALSE(visible(h, sn::CDOUT_METER));
  }
  for (int c : {sn::CDOUT_STRLOGV, sn::CDOUT_PON1, sn::CDOUT_POFF1, sn::CDOUT_STRON, sn::CDOUT_STROFF})
    EXPECT_FALSE(visible(h, c)) << "the logic controls stay hidden";
}

TEST_F(DigitalControls, RelaysOfferNoMeterPulsesAndNoDirection) {
  for (int p : {3, 4, 5}) {
    SCOPED_TRACE(p);
    const int h = handle(p);
    const bool relay = p >= 4;
    const std::vector<int> functions = relay ? std::vector<int>{0, 1} : std::vector<int>{0, 1, 2};
    EXPECT_EQ(itemValues(h, sn::CDOUT_FUNCTION), functions);
    EXPECT_EQ(text(h, sn::CDOUT_STRDOUT), relay ? "Relais" : "Digitalausgang");
    EXPECT_EQ(visible(h, sn::CDOUT_SETIN), !relay);
    EXPECT_EQ(text(h, sn::CDOUT_STRIO), "I/O " + std::to_string(p + 1));
  }
  // A relay holding meter pulses (from a file) shows and keeps them, through the read before a
  // write too, until a commit on the control.
  block(4) = {2, 2048, 10, 0, 0x82, 100};
  show(4);
  EXPECT_EQ(itemValues(handle(4), sn::CDOUT_FUNCTION), (std::vector<int>{0, 1, 2}));
  int shown = -1;
  GetCtrlVal(handle(4), sn::CDOUT_FUNCTION, &shown);
  EXPECT_EQ(shown, 2);
  sn::cmoduleGetConfigFromPanel(*r, 4);
  EXPECT_EQ(block(4).function, 2);
  ASSERT_EQ(ui.setValue(handle(4), sn::CDOUT_LEN, 120), 0);
  ASSERT_EQ(ui.commit(handle(4), sn::CDOUT_LEN), 0);
  EXPECT_EQ(block(4).function, 0) << "dropped by the commit";
  EXPECT_EQ(block(4).time, 120);
}

// The default pulse exponent 1 is no item of the exponent ring (0, 3, 6, 9): shown as an item
// of its own, it stays through commits of other controls and a read of the panel, until the
// user picks an item on the ring.
TEST_F(DigitalControls, AnExponentTheRingDoesNotOfferStaysUntilOneIsPicked) {
  const struct {
    int position, ring, other, otherValue;
  } controls[] = {{2, sn::CDIN_V, sn::CDIN_LEN, 120}, {3, sn::CDOUT_V, sn::CDOUT_LEN, 120}};
  for (const auto &c : controls) {
    SCOPED_TRACE(c.position);
    const int h = handle(c.position);
    ASSERT_EQ(block(c.position).exponent, 1);
    show(c.position);
    int shown = -1;
    GetCtrlVal(h, c.ring, &shown);
    EXPECT_EQ(shown, 1) << "an item of its own";
    ASSERT_EQ(ui.setValue(h, c.other, c.otherValue), 0);
    ASSERT_EQ(ui.commit(h, c.other), 0);
    sn::cmoduleGetConfigFromPanel(*r, c.position);
    EXPECT_EQ(block(c.position).exponent, 1);
    ASSERT_EQ(ui.setValue(h, c.ring, 6), 0);
    ASSERT_EQ(ui.commit(h, c.ring), 0);
    EXPECT_EQ(block(c.position).exponent, 6) << "picked on the ring";
    EXPECT_EQ(itemValues(h, c.ring), (std::vector<int>{9, 6, 3, 0})) << "its own item gone";
    ASSERT_EQ(ui.setValue(h, c.ring, 3), 0); // an offered exponent reads as the ring holds it
    sn::cmoduleGetConfigFromPanel(*r, c.position);
    EXPECT_EQ(block(c.position).exponent, 3);
  }
}

// An input function the ring does not list (0, not used, as the default block holds it; 5 and
// above) stays through a take of the page, whichever item the ring shows; picked on the ring,
// a listed function replaces it.
TEST_F(DigitalControls, AnInputFunctionTheRingDoesNotOfferStaysUntilOneIsPicked) {
  const int h = handle(2);
  for (int function : {0, 5, 9}) {
    SCOPED_TRACE(function);
    block(2) = sn::cdinDefault;
    block(2).function = 3;
    show(2);
    block(2).function = static_cast<std::uint16_t>(function);
    show(2);
    sn::cmoduleGetConfigFromPanel(*r, 2);
    EXPECT_EQ(block(2).function, function);
    ASSERT_EQ(ui.setValue(h, sn::CDIN_LEN, 120), 0);
    ASSERT_EQ(ui.commit(h, sn::CDIN_LEN), 0);
    EXPECT_EQ(block(2).function, function) << "another control committed";
    ASSERT_EQ(ui.setValue(h, sn::CDIN_FUNC, 2), 0);
    ASSERT_EQ(ui.commit(h, sn::CDIN_FUNC), 0);
    EXPECT_EQ(block(2).function, 2) << "picked on the ring";
  }
}

TEST_F(DigitalControls, TheBuildShowsTheRecordUncheckedTheRefreshChecks) {
  sn::cmoduleDiscardIO(*r, 3);
  block(3).time = 10;
  const int h = sn::DoutCtrlBuild(sn::cmoduleGetIoPanelHandle(*r, 3), sn::CIO_3_4_IO4, 3, *r);
  ASSERT_GT(h, 0);
  EXPECT_EQ(sn::cmoduleGetIoControlHandle(*r, 3), h) << "registered by the build";
  EXPECT_EQ(value(h, sn::CDOUT_LEN), 10);
  EXPECT_EQ(block(3).time, 10);
  sn::cmoduleSetConfigToPanel(*r, 3);
  EXPECT_EQ(value(h, sn::CDOUT_LEN), 30);
  EXPECT_EQ(block(3).time, 30);
}

TEST_F(DigitalControls, OutputPrintoutTexts) {
  hostWords().insert({{406, "Statuswort"}, {857, "Impulsausgang"}});
  const struct {
    std::uint16_t rate;
    std::uint8_t exponent;
    int function;
    const char *functionText;
    bool meter; // the meter group shown, its values printed
  } cases[] = {{1000, 3, 2, "Impulsausgang", true}, {5, 0, 1, "Statuswort", false}};
  for (const auto &c : cases) {
    block(3) = {static_cast<std::uint16_t>(c.function), 2048, c.rate, c.exponent, 0x80, 100};
    show(3);
    const int h = sn::cmoduleGetIoControlHandle(*r, 3);
    char unit[64] = "";
    GetCtrlVal(h, sn::CDOUT_STRU, unit);
    // By the block's entries: 1 the function as its ring, 2 the quantity, 3 the pulse rate as
    // the control shows it (pulses per the exponent ring's prefix and the unit), 6 the time,
    // the meter's only for a meter pulse output; the input's settings (5) an output has not.
    EXPECT_EQ(print(3, 1), c.functionText);
    std::string shownUnit = unit;
    shownUnit.erase(0, shownUnit.find_first_not_of(' '));
    EXPECT_EQ(print(3, 3), c.meter ? "1000 / k" + shownUnit : "");
    EXPECT_EQ(print(3, 6), c.meter ? "100 ms" : "");
    EXPECT_EQ(print(3, 2).empty(), !c.meter) << "the meter's name";
    EXPECT_EQ(print(3, 5, 7), "Ausgang");
    EXPECT_EQ(print(3, 5, 0), "");
    EXPECT_EQ(print(3, 0), "");
    EXPECT_EQ(print(3, 4), "");
  }
  // Without a notebook the record's block prints the same.
  block(3) = {2, 2048, 5, 0, 0x80, 100};
  show(3);
  const std::string shown = print(3, 3);
  sn::configHidePanel(*r);
  EXPECT_EQ(print(3, 3), shown);
  EXPECT_EQ(shown.rfind("5 / ", 0), 0u) << shown;
}

// ---- the input ----

TEST_F(DigitalControls, AnInputStoresItsRangesWhenRead) {
  sn::cmoduleDiscardIO(*r, 2);
  block(2).pulseValue = 0;
  const int h = sn::cmoduleCreateIo(*r, 2);
  EXPECT_EQ(value(h, sn::CDIN_METER), 0) << "the default's pulse rate 0, shown as it is";
  sn::cmoduleGetConfigFromPanel(*r, 2);
  EXPECT_EQ(block(2).pulseValue, 1);
  const struct {
    int rate, length, wantRate, wantLength;
  } cases[] = {{65535, 10, 10000, 30}, {500, 255, 500, 250}, {0, 100, 1, 100}};
  for (const auto &c : cases) {
    ui.setValue(h, sn::CDIN_METER, c.rate);
    ui.setValue(h, sn::CDIN_LEN, c.length);
    ASSERT_EQ(ui.commit(h, sn::CDIN_LEN), 0);
    EXPECT_EQ(block(2).pulseValue, c.wantRate) << c.rate;
    EXPECT_EQ(block(2).time, c.wantLength) << c.length;
    EXPECT_EQ(block(2).flags & 0x80, 0);
  }
}

// The captions as the panels are designed, in the words of the German file: where the
// designed word reads otherwise ("Anzeige" for "Darstellung", "Impulszähler" for "Puls",
// "Logikfunktion" for "Logikverknüpfung") a word of that caption stands; "Zustandsänderung"
// says "Zustandswechsel". The output's meter group lies on a box in the page's colour.
TEST_F(DigitalControls, TheCaptionsReadAsDesigned) {
  hostWords().insert({{42, "Anzeige"},
                      {791, "Impulsz\xE4hler"},
                      {637, "Zustands\xE4nderung"},
                      {514, "Logikfunktion"},
                      {563, "Impulsrate"},
                      {1152, "Impulse"},
                      {1565, "Puls"},
                      {1972, "Logikverkn\xFCpfung"},
                      {2567, "Darstellung"}});
  sn::configUpdateLanguage(*r);
  const int in = handle(2), out = handle(3);
  EXPECT_EQ(text(in, sn::CDIN_STRVIS), "Darstellung");
  EXPECT_EQ(text(in, sn::CDIN_STRPULS), "Puls");
  char item[64] = "";
  GetLabelFromIndex(in, sn::CDIN_TYPE, 0, item);
  EXPECT_STREQ(item, "Impuls");
  GetLabelFromIndex(in, sn::CDIN_TYPE, 1, item);
  EXPECT_STREQ(item, "Zustands\xE4nderung");
  EXPECT_EQ(text(out, sn::CDOUT_STRRATE), "Impulsrate");
  EXPECT_EQ(text(out, sn::CDOUT_STRPULS), "Impulse");
  EXPECT_EQ(text(out, sn::CDOUT_STRLOGV), "Logikverkn\xFCpfung");
  EXPECT_EQ(attr(out, sn::CDOUT_DECORATION, ATTR_CTRL_STYLE), CTRL_BOX_DECORATION);
  EXPECT_EQ(attr(out, sn::CDOUT_DECORATION, ATTR_FRAME_COLOR), 0xECE9D8);
}

TEST_F(DigitalControls, AnInputShowsWhatItsFunctionAndTypeNeed) {
  const struct {
    int function;
    std::uint8_t flags;
    bool meter, debounce, typeDimmed, edgeDimmed;
  } cases[] = {
      {1, 0x01, false, true, true, true},    {2, 0x02, true, false, true, false}, {3, 0x01, false, true, false, true},
      {3, 0x00, false, false, false, false}, {4, 0x05, false, true, true, true},  {0, 0x00, false, false, false, false},
      {5, 0x01, false, false, false, false},
  };
  const int h = handle(2);
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.function << " " << int(c.flags));
    block(2).function = static_cast<std::uint16_t>(c.function);
    block(2).flags = c.flags;
    show(2);
    for (int m : {sn::CDIN_METER, sn::CDIN_TARIFF, sn::CDIN_UNIT, sn::CDIN_LED, sn::CDIN_STRUNIT})
      EXPECT_EQ(visible(h, m), c.meter);
    EXPECT_EQ(visible(h, sn::CDIN_STRPRELL), c.debounce);
    EXPECT_NE(visible(h, sn::CDIN_STRPULSLEN), c.debounce);
    EXPECT_EQ(dimmed(h, sn::CDIN_TYPE), c.typeDimmed);
    EXPECT_EQ(dimmed(h, sn::CDIN_FLANKE), c.edgeDimmed);
    EXPECT_FALSE(visible(h, sn::CDIN_INTERVAL));
    EXPECT_TRUE(visible(h, sn::CDIN_SETOUT));
  }
  // The ring offers the functions 1-4, and a held function it does not offer (5, the last
  // case) as an item of its own, which goes with the next show of an offered one.
  EXPECT_EQ(itemValues(h, sn::CDIN_FUNC), (std::vector<int>{1, 2, 3, 4, 5}));
  block(2).function = 1;
  show(2);
  EXPECT_EQ(itemValues(h, sn::CDIN_FUNC), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(text(h, sn::CDIN_STRIO), "I/O 3");
}

TEST_F(DigitalControls, AChosenInputFunctionPresetsTypeAndEdge) {
  const int h = handle(2);
  const struct {
    int function;
    std::uint8_t before, after;
  } cases[] = {{2, 0x01, 0x02}, {1, 0x02, 0x03}, {4, 0x00, 0x05}, {3, 0x03, 0x03}, {3, 0x00, 0x00}};
  for (const auto &c : cases) {
    block(2).flags = c.before;
    show(2);
    ASSERT_EQ(ui.setValue(h, sn::CDIN_FUNC, c.function), 0);
    ASSERT_EQ(ui.commit(h, sn::CDIN_FUNC), 0);
    EXPECT_EQ(block(2).function, c.function);
    EXPECT_EQ(block(2).flags, c.after) << c.function;
    EXPECT_EQ(value(h, sn::CDIN_TYPE), c.after & 1);
    EXPECT_EQ(value(h, sn::CDIN_FLANKE), (c.after >> 1) & 1);
  }
  // The tariff box sets or clears bit 3 alone.
  block(2) = {2, 0x0012, 100, 0, 0x02, 50};
  show(2);
  for (int tick : {1, 0}) {
    ASSERT_EQ(ui.setValue(h, sn::CDIN_TARIFF, tick), 0);
    ASSERT_EQ(ui.commit(h, sn::CDIN_TARIFF), 0);
    EXPECT_EQ(block(2).flags, tick ? 0x0A : 0x02);
  }
}

TEST_F(DigitalControls, APrefixChosenForTheMeterIsBlankAgainAfterTheFill) {
  const int h = handle(2);
  block(2) = {2, 0x0012, 100, 0, 0x02, 50};
  show(2);
  ASSERT_EQ(ui.setValue(h, sn::CDIN_DISPV, 3), 0); // a ring commits its choice
  EXPECT_EQ(block(2).unitCode, 0x0012 | 3 << 11) << "the read takes it into the record";
  EXPECT_EQ(value(h, sn::CDIN_DISPV), 0);
  EXPECT_EQ(value(h, sn::CDIN_LED), 0);
  sn::SornDigitalPars copy{};
  sn::DinCtrlGetParameterInfo(h, &copy);
  EXPECT_EQ(copy.unitCode, 0x0012) << "the fill leaves no prefix in the copy";
}

TEST_F(DigitalControls, TheUnitMenuLeftWithoutAChoiceKeepsTheUnit) {
  const int h = handle(2);
  block(2) = {2, 0x0012, 100, 0, 0x02, 50};
  show(2);
  ui.script().dismissPopupMenu();
  ASSERT_EQ(ui.commit(h, sn::CDIN_UNIT), 0);
  EXPECT_EQ(block(2).unitCode & 0x7FF, 0x12);
  EXPECT_TRUE(ui.script().empty());
}

TEST_F(DigitalControls, InputPrintoutTexts) {
  hostWords().insert({{638, "Status"}, {858, "Z\xE4hlereingang"}, {637, "Zustands\xE4nderung"}});
  block(2) = {1, 0x0012, 7, 3, 0x01, 60}; // a state-change input
  show(2);
  // By the block's entries: the function as its ring names it, the unit, the pulse rate (the
  // exponent, entry 4, is part of it; a status input shows no meter group), the settings'
  // parts (the pulse type as its ring), the time (here the debounce time).
  EXPECT_EQ(print(2, 1), "Status");
  EXPECT_EQ(print(2, 2), "---");
  EXPECT_EQ(print(2, 3), "");
  EXPECT_EQ(print(2, 4), "");
  EXPECT_EQ(print(2, 5, 0), "Zustands\xE4nderung");
  EXPECT_EQ(print(2, 5, 1), "---");
  EXPECT_EQ(print(2, 5, 7), "Eingang");
  EXPECT_EQ(print(2, 6), "60 ms");
  for (int sub : {3, 4, 5, 6, 8, -1})
    EXPECT_EQ(print(2, 5, sub), "") << sub;
  block(2) = {2, 0x0012, 7, 3, 0x02, 60}; // a meter input on the rising edge
  show(2);
  EXPECT_EQ(print(2, 1), "Z\xE4hlereingang");
  // The pulses per the exponent ring's prefix and the unit: never the product 7000.
  EXPECT_EQ(print(2, 3).rfind("7 / k", 0), 0u) << print(2, 3);
  EXPECT_EQ(print(2, 5, 0), "Impuls");
  EXPECT_EQ(print(2, 5, 1), "steigend");
  EXPECT_EQ(print(2, 5, 2), "Aus");
  EXPECT_EQ(print(2, 6), "60 ms");
  EXPECT_EQ(print(2, 7), "");
  EXPECT_EQ(sn::cdidGetFunctionString(0), "-");
  EXPECT_EQ(sn::cdidGetFunctionString(7), "7");
}

TEST_F(DigitalControls, ARightClickShowsTheControlsHelpTopic) {
  static std::vector<int> asked;
  asked.clear();
  qxm::framework::DeviceImportsTable.DisplayContextHelp = [](int id) {
    asked.push_back(id);
    return 0;
  };
  const int in = handle(2), out = handle(3);
  block(2).function = 2;
  block(3).function = 2;
  show(2);
  show(3);
  const int before = block(2).pulseValue;
  for (int c : {sn::CDIN_FUNC, sn::CDIN_V, sn::CDIN_DISPV, sn::CDIN_TARIFF})
    ui.rightClick(in, c);
  for (int c : {sn::CDOUT_SETIN, sn::CDOUT_LEN, sn::CDOUT_STRU, sn::CDOUT_DECORATION})
    ui.rightClick(out, c);
  ui.pass();
  EXPECT_EQ(asked, (std::vector<int>{2136, 2143, 2145, 2149, 2148}));
  EXPECT_EQ(block(2).pulseValue, before);
  qxm::framework::DeviceImportsTable.DisplayContextHelp = nullptr;
}

} // namespace
} // namespace sorntest
