// The digital position controls on the headless UI: built by kind over their boxes, what
// they show per function, what a commit stores, the direction swap after the callback, and
// the record staying as read while the notebook builds and shows.
#include <qxm/builder/engine.h>
#include <qxm/io/digital.h>
#include <qxm/ostra/pages/cclock.h>
#include <qxm/ostra/pages/clogger.h>
#include <qxm/ostra/pages/cmean.h>
#include <qxm/ostra/pages/cmeters.h>
#include <qxm/ostra/pages/cmodule.h>
#include <qxm/ostra/pages/ctrlimport.h>
#include <qxm/ostra/pages/dioctrl.h>
#include <qxm/ostra/core/notebook.h>
#include <qxm/ostra/panels/cconf.h>
#include <qxm/ostra/panels/cdio.h>
#include <qxm/ostra/panels/cio.h>
#include <qxm/ostra/panels/clogic.h>
#include <qxm/ostra/panels/vfloat.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "fixture.h"

namespace ostratest {
namespace {

using namespace qxm::ostra;

constexpr std::uint8_t kDigitalOption[kIoSlots] = {84, 3, 4, 84, 84, 11, 11, 11, 11, 11, 11};

int attr(int panel, int control, int attribute) {
  int v = -1;
  GetCtrlAttribute(panel, control, attribute, &v);
  return v;
}
bool visible(int panel, int control) { return attr(panel, control, ATTR_VISIBLE) == 1; }
bool dimmed(int panel, int control) { return attr(panel, control, ATTR_DIMMED) == 1; }
int value(int panel, int control) {
  int v = -1;
  GetCtrlVal(panel, control, &v);
  return v;
}
std::string text(int panel, int control) {
  char t[256] = "";
  GetCtrlVal(panel, control, t);
  return t;
}
int items(int panel, int control) {
  int n = 0;
  GetNumListItems(panel, control, &n);
  return n;
}

class Controls : public Core {
protected:
  DeviceConfig *r = nullptr;
  void SetUp() override {
    Core::SetUp();
    hostWords().insert({{902, "relais"},
                        {562, "digitalausgang"},
                        {385, "Digitaleingang"},
                        {124, "---"},
                        {514, "Logikfunktion"},
                        {857, "Impulsausgang"}});
    r = &addDevice((1 << 16) | 5);
    std::copy(std::begin(kDigitalOption), std::end(kDigitalOption), r->p.hw.modules);
    r->p.hw.options &= ~static_cast<std::uint32_t>(kOptLogger);
    cmoduleSetDefaultValue(*r, -1);
    for (int k = 0; k < 4; ++k)
      r->p.logic.dout[k] = 0;
    cclockSetSync(*r, 0);
    cloggerSetSync(*r, 0);
    cmeanSetSync(*r, 0, 0);
    cmeanSetSync(*r, 1, 0);
  }
  void open() {
    ASSERT_EQ(configDisplayPanel(*r), 0);
    r = devGetConfigFromAddr((1 << 16) | 5);
  }
  int control(int position) const { return r->ioControl[static_cast<std::size_t>(position)]; }
};

TEST_F(Controls, PanelsAreSoundAndLieOverTheirBoxes) {
  for (const auto *spec : {&cdinPanel(), &cdoutPanel()})
    EXPECT_TRUE(qxm::builder::validate(*spec, panelCallbacks()).empty()) << spec->name;
  EXPECT_EQ(cdinPanel().controls.size(), 32u);
  EXPECT_EQ(cdoutPanel().controls.size(), 22u);
  // Every control but the "/" text and the group frames (input), the group frame and the two
  // logic pictures (output) calls the control's callback; the background frame too.
  const auto withoutCallback = [](int panel, CtrlCallbackPtr own) {
    int count = 0;
    GetPanelAttribute(panel, ATTR_NUM_CTRLS, &count);
    std::vector<int> out;
    for (int id = 2; id < 2 + count; ++id) {
      CtrlCallbackPtr cb = nullptr;
      GetCtrlAttribute(panel, id, ATTR_CALLBACK_FUNCTION_POINTER, &cb);
      if (cb != own)
        out.push_back(id);
    }
    std::sort(out.begin(), out.end());
    return out;
  };
  const int in = BuildCDIN(0), out = BuildCDOUT(0);
  ASSERT_GT(in, 0);
  ASSERT_GT(out, 0);
  std::vector<int> inWithout{CDIN_STRDIV, CDIN_DECORATION, CDIN_DECORATION_8};
  std::vector<int> outWithout{CDOUT_DECORATION, CDOUT_PON1, CDOUT_POFF1};
  std::sort(inWithout.begin(), inWithout.end());
  std::sort(outWithout.begin(), outWithout.end());
  EXPECT_EQ(withoutCallback(in, &::cmCDIN), inWithout);
  EXPECT_EQ(withoutCallback(out, &::cmCDOUT), outWithout);
  DiscardPanel(in);
  DiscardPanel(out);
  open();
  // Inputs at 1 and 5-10, outputs and relays at 0, 2, 3, 4; each over its own box.
  for (int p = 0; p < kIoSlots; ++p) {
    SCOPED_TRACE(p);
    const int h = control(p);
    ASSERT_GT(h, 0);
    const int page = cmoduleGetIoPanelHandle(*r, p), box = cmoduleGetDecorationId(*r, p);
    for (int a : {ATTR_TOP, ATTR_LEFT, ATTR_HEIGHT, ATTR_WIDTH}) {
      int mine = 0;
      GetPanelAttribute(h, a, &mine);
      EXPECT_EQ(mine, attr(page, box, a)) << a;
    }
    const IoCtrlInfo *info = DinCtrlGetInfoData(h);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->position, p);
    EXPECT_EQ(info->busy, 0);
    const bool input = kDigitalOption[p] % 8 == 3;
    EXPECT_EQ(std::string(input ? "CDIN" : "CDOUT"), [&] {
      char name[32] = "";
      GetPanelAttribute(h, ATTR_CONSTANT_NAME, name);
      return std::string(name);
    }());
  }
  for (int p = 0; p < kIoSlots; ++p) {
    int v = -1, parent = -1;
    GetPanelAttribute(control(p), ATTR_VISIBLE, &v);
    GetPanelAttribute(control(p), ATTR_PANEL_PARENT, &parent);
    EXPECT_EQ(v, 1) << p;
    EXPECT_EQ(parent, cmoduleGetIoPanelHandle(*r, p)) << p;
  }
  EXPECT_EQ(cmoduleGetDecorationId(*r, 5), CIO_6_7_IO6);
  EXPECT_EQ(cmoduleGetDecorationId(*r, 11), -1);
  // Closing discards every control and keeps the references to the positions.
  cclockSetSync(*r, 6);
  configHidePanel(*r);
  for (int p = 0; p < kIoSlots; ++p)
    EXPECT_EQ(control(p), -1);
  EXPECT_EQ(cclockGetSync(*r), 6);
}

TEST_F(Controls, BuildingAndShowingKeepTheMeterExponentsAndBlocksAsRead) {
  for (int p : {1, 5, 6, 7, 8, 9, 10})
    cmetersSetExponent(*r, p, 3);
  r->p.io[5].digital.pulseCount = 1000;
  r->p.io[5].digital.unitOrMeasType = 0x15;
  open();
  cmoduleGetConfigFromPanel(*r, -1);
  cmoduleCheckLimits(*r);
  for (int p : {1, 5, 6, 7, 8, 9, 10})
    EXPECT_EQ(cmetersGetExponent(*r, p), 3) << p;
  EXPECT_EQ(r->p.io[5].digital.pulseCount, 1000);
  EXPECT_EQ(r->p.io[5].digital.unitOrMeasType & 0x7FF, 0x15);
  // Exponent 3 shows as 0 decimals with k.
  EXPECT_EQ(value(control(5), CDIN_LED), 0);
  EXPECT_EQ(value(control(5), CDIN_DISPV), 3);
}

TEST_F(Controls, InputShowsWhatItsFunctionAndTypeNeed) {
  open();
  struct Case {
    std::uint8_t flags;
    int clockSource; // 0 none, else I/O number
    bool meter, interval, debounce, typeDimmed, edgeDimmed;
  };
  const Case cases[] = {
      {0x01, 0, false, false, true, true, true},   // status
      {0x05, 0, false, false, true, true, true},   // tariff switching
      {0x00, 0, true, false, false, true, false},  // meter
      {0x00, 6, false, true, false, false, false}, // sync, pulse type
      {0x01, 6, false, true, true, false, true},   // sync, change of state
  };
  const int h = control(5);
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.flags) << " " << c.clockSource);
    r->p.io[5].digital.flags = c.flags;
    cclockSetSync(*r, static_cast<std::uint16_t>(c.clockSource));
    cmoduleSetConfigToPanel(*r, 5);
    EXPECT_EQ(visible(h, CDIN_METER), c.meter);
    EXPECT_EQ(visible(h, CDIN_STRUNIT), c.meter);
    EXPECT_EQ(visible(h, CDIN_INTERVAL), c.interval);
    EXPECT_EQ(visible(h, CDIN_STRPRELL), c.debounce);
    EXPECT_NE(visible(h, CDIN_STRPULSLEN), c.debounce);
    EXPECT_EQ(dimmed(h, CDIN_TYPE), c.typeDimmed);
    EXPECT_EQ(dimmed(h, CDIN_FLANKE), c.edgeDimmed);
  }
  // The direction button only where the position can change.
  EXPECT_FALSE(visible(control(1), CDIN_SETOUT));
  EXPECT_TRUE(visible(h, CDIN_SETOUT));
}

TEST_F(Controls, ChoosingSynchronisationMakesTheClockTheOnlyDimmedTarget) {
  open();
  const int h = control(5);
  ASSERT_EQ(ui.setValue(h, CDIN_FUNC, 3), 0);
  ASSERT_EQ(ui.commit(h, CDIN_FUNC), 0);
  EXPECT_EQ(cclockGetSync(*r), 6);
  EXPECT_EQ(cmoduleGetInputFunction(*r, 5), 0x13);
  EXPECT_EQ(value(h, CDIN_SRTC), 1);
  EXPECT_TRUE(dimmed(h, CDIN_SRTC));
  for (int box : {CDIN_SMEAN, CDIN_SPMEAN}) {
    EXPECT_TRUE(visible(h, box));
    EXPECT_EQ(value(h, box), 0);
    EXPECT_FALSE(dimmed(h, box));
  }
  EXPECT_FALSE(visible(h, CDIN_SLOGGER)) << "no logger";
  EXPECT_TRUE(visible(h, CDIN_INTERVAL));
  // A second target: neither is dimmed; the first mean source names I/O 6.
  ASSERT_EQ(ui.setValue(h, CDIN_SMEAN, 1), 0);
  ASSERT_EQ(ui.commit(h, CDIN_SMEAN), 0);
  EXPECT_EQ(cmeanGetSync(*r, 0), 6);
  EXPECT_FALSE(dimmed(h, CDIN_SRTC));
  // Another input takes the clock over: the control at 5 shows only the mean target.
  CtrlImportSetDinFunction(*r, 7, 0x13);
  EXPECT_EQ(cclockGetSync(*r), 8);
  EXPECT_EQ(value(h, CDIN_SRTC), 0);
  EXPECT_TRUE(dimmed(h, CDIN_SMEAN));
}

TEST_F(Controls, ReadBackClampsAndACancelledUnitMenuKeepsTheUnit) {
  open();
  const int h = control(6);
  r->p.io[6].digital.unitOrMeasType = 0x12;
  cmoduleSetConfigToPanel(*r, 6);
  struct Case {
    int count, length, wantCount, wantLength;
  };
  for (const Case c : {Case{0, 10, 1, 30}, Case{20000, 255, 10000, 250}, Case{500, 100, 500, 100}}) {
    ui.setValue(h, CDIN_METER, c.count);
    ui.setValue(h, CDIN_LEN, c.length);
    ASSERT_EQ(ui.commit(h, CDIN_LEN), 0);
    EXPECT_EQ(r->p.io[6].digital.pulseCount, c.wantCount) << c.count;
    EXPECT_EQ(r->p.io[6].digital.pulseLength, c.wantLength) << c.length;
  }
  ui.script().dismissPopupMenu();
  ASSERT_EQ(ui.commit(h, CDIN_UNIT), 0);
  EXPECT_EQ(r->p.io[6].digital.unitOrMeasType & 0x7FF, 0x12);
  // A block the function ring cannot show (tariff bit without state bit) reads back as it is.
  r->p.io[6].digital.flags = 0x04;
  cmoduleSetConfigToPanel(*r, 6);
  cmoduleGetConfigFromPanel(*r, 6);
  EXPECT_EQ(cmoduleGetInputFunction(*r, 6), 0);
  EXPECT_EQ(r->p.io[6].digital.flags, 0x04);
  // No prefix with 2 decimals is exponent 0; the next show gives 0 decimals.
  ui.setValue(h, CDIN_DISPV, 0);
  ui.setValue(h, CDIN_LED, 2);
  ASSERT_EQ(ui.commit(h, CDIN_LED), 0);
  EXPECT_EQ(cmetersGetExponent(*r, 6), 0);
  EXPECT_EQ(value(h, CDIN_LED), 0);
}

// A pulse exponent the ring does not list (one a device or file holds) stays through a commit of
// another control and a read of the panel, until the user picks an item of the ring.
TEST_F(Controls, AnExponentTheRingDoesNotOfferStaysUntilOneIsPicked) {
  open();
  const struct { int position, ring, other; } controls[] = {{6, CDIN_V, CDIN_LEN}, {2, CDOUT_V, CDOUT_LEN}};
  for (const auto &c : controls) {
    SCOPED_TRACE(c.position);
    r->p.io[c.position].digital.pulseExponent = 1;
    cmoduleSetConfigToPanel(*r, c.position);
    const int h = control(c.position);
    // Shown as it stands, an item of its own named by its number.
    EXPECT_EQ(value(h, c.ring), 1);
    int index = -1, items = 0;
    GetCtrlIndex(h, c.ring, &index);
    GetNumListItems(h, c.ring, &items);
    char label[16] = "";
    GetLabelFromIndex(h, c.ring, index, label);
    EXPECT_STREQ(label, "1");
    EXPECT_EQ(items, 5);
    ASSERT_EQ(ui.commit(h, c.other), 0);
    cmoduleGetConfigFromPanel(*r, c.position);
    EXPECT_EQ(r->p.io[c.position].digital.pulseExponent, 1);
    ASSERT_EQ(ui.setValue(h, c.ring, 6), 0);
    ASSERT_EQ(ui.commit(h, c.ring), 0);
    EXPECT_EQ(r->p.io[c.position].digital.pulseExponent, 6) << "picked on the ring";
    // The next showing of a listed exponent removes the item.
    cmoduleSetConfigToPanel(*r, c.position);
    GetNumListItems(h, c.ring, &items);
    EXPECT_EQ(items, 4);
    EXPECT_EQ(value(h, c.ring), 6);
  }
}

// A status input prints "---" for its unit and edge and its debounce time as its length, as
// its control shows it; a meter input its unit, its
// pulse rate as its control shows it and its setting words; the direction is the
// control's.
TEST_F(Controls, PrintoutTextsOfAStatusAndAMeterInput) {
  hostWords().insert({{406, "Statuswort"},
                      {558, "Impuls"},
                      {564, "steigend"},
                      {565, "fallend"},
                      {212, "Eingang"},
                      {55, "Ein"},
                      {56, "Aus"},
                      {59, "Aktiviert"},
                      {60, "Deaktivieren"}});
  DigitalIoPars status = cdinDefault;
  status.flags = 0x01;
  DigitalIoPars meter = cdinDefault;
  meter.pulseCount = 1000;
  meter.pulseExponent = 3;
  meter.flags = 0x0E;            // rising, bit 2, tariff switching
  meter.unitOrMeasType = 0x1BC8; // kWh
  struct Case {
    const DigitalIoPars *block;
    int entry, sub;
    const char *text;
  };
  const Case cases[] = {
      {&status, 1, 0, "---"},     {&status, 3, 0, "100 ms"}, {&status, 4, 1, "---"},      {&status, 4, 0, "Statuswort"},
      {&meter, 1, 0, "kWh"},      {&meter, 2, 0, "---"},     {&meter, 3, 0, "100 ms"},    {&meter, 4, 0, "Impuls"},
      {&meter, 4, 1, "steigend"}, {&meter, 4, 2, "Ein"},     {&meter, 4, 3, "Aktiviert"}, {&meter, 4, 4, "Ein"},
      {&meter, 4, 5, "Eingang"},  {&meter, 0, 0, ""},        {&meter, 5, 0, ""},          {&meter, 6, 0, ""}};
  for (const Case &c : cases) {
    char t[64] = "x";
    r->p.io[1].digital = *c.block; // position 1 holds a digital input
    DinCtrlGetParamValue(-1, c.entry, c.sub, t, *c.block, *r, 1);
    EXPECT_STREQ(t, c.text) << c.entry << "/" << c.sub;
  }
  // The pulse rate as the control shows it: the count per the exponent ring's prefix and the
  // unit beside it (an exponent the ring lacks by its number), never the count times the
  // power of ten.
  // A meter input without tariff switching shows its meter group (with it, the function the
  // flags give hides the group, and the case above prints none).
  for (const auto &[count, exponent, shown] :
       {std::tuple{1000, 3, "1000 / kWh"}, {1357, 0, "1357 / Wh"}, {9753, 9, "9753 / GWh"}, {77, 5, "77 / 5 Wh"}}) {
    DigitalIoPars d = meter;
    d.flags = 0x02; // rising
    r->p.io[1].digital = d;
    d.pulseCount = static_cast<std::uint16_t>(count);
    d.pulseExponent = static_cast<std::uint8_t>(exponent);
    char t[64] = "x";
    DinCtrlGetParamValue(-1, 2, 0, t, d, *r, 1);
    EXPECT_STREQ(t, shown) << count << " / " << exponent;
  }
  // A synchronising input's control hides the meter group: no rate is printed.
  DigitalIoPars sync = meter;
  sync.flags = 0x02;
  r->p.io[1].digital = sync;
  r->p.clock.syncSource = 2;
  char t[64] = "x";
  DinCtrlGetParamValue(-1, 2, 0, t, sync, *r, 1);
  EXPECT_STREQ(t, "---");
}

TEST_F(Controls, OutputFunctionsByPositionAndTheirGroups) {
  std::memcpy(r->p.logic.onText[1], "Pumpe laeuft und laeuft", sizeof r->p.logic.onText[1]); // full, unterminated
  std::strncpy(r->p.logic.offText[1], "Pumpe steht", sizeof r->p.logic.offText[1]);
  open();
  // Relays offer 0-4 under the relay title; position 2 also offers meter pulses.
  EXPECT_EQ(items(control(3), CDOUT_FUNCTION), 5);
  EXPECT_EQ(text(control(3), CDOUT_STRDOUT), "Relais");
  EXPECT_EQ(items(control(2), CDOUT_FUNCTION), 6);
  EXPECT_EQ(text(control(2), CDOUT_STRDOUT), "Digitalausgang");
  EXPECT_FALSE(visible(control(2), CDOUT_SETIN));
  const int h = control(2);
  ui.setValue(h, CDOUT_FUNCTION, 5);
  ASSERT_EQ(ui.commit(h, CDOUT_FUNCTION), 0);
  EXPECT_EQ(r->p.io[2].digital.unitOrMeasType, 0x700);
  EXPECT_EQ(r->p.io[2].digital.flags & 0x83, 0x82);
  EXPECT_TRUE(visible(h, CDOUT_METER));
  EXPECT_FALSE(visible(h, CDOUT_STRON));
  ui.setValue(h, CDOUT_FUNCTION, 2);
  ASSERT_EQ(ui.commit(h, CDOUT_FUNCTION), 0);
  EXPECT_EQ(r->p.logic.dout[1], 3);
  EXPECT_EQ(r->p.io[2].digital.unitOrMeasType, 0);
  EXPECT_EQ(r->p.io[2].digital.flags & 0x83, 0x81);
  EXPECT_TRUE(visible(h, CDOUT_STRON));
  EXPECT_EQ(text(h, CDOUT_STRON), "Pumpe laeuft und lae");
  EXPECT_EQ(text(h, CDOUT_STROFF), "Pumpe steht");
  // The same logic output on another position moves there; this control shows 0 at once.
  CtrlImportSetDoutFunction(*r, 0, 2);
  EXPECT_EQ(r->p.logic.dout[1], 1);
  EXPECT_EQ(value(h, CDOUT_FUNCTION), 0);
  EXPECT_FALSE(visible(h, CDOUT_STRON));
  EXPECT_FALSE(visible(h, CDOUT_METER));
}

// The logic page names the output each logic output drives, as it stands after every change
// of an output's function: linked, moved to another logic output or position, released.
TEST_F(Controls, TheLogicPageNamesWhatEachLogicOutputDrivesAfterAFunctionChange) {
  open();
  const int logic = r->panels[PNL_CLOGIC];
  ASSERT_GT(logic, 0);
  const int *const summaries[4] = {&CLOGIC_STROUT1, &CLOGIC_STROUT2, &CLOGIC_STROUT3, &CLOGIC_STROUT4};
  // The first line of each logic output's summary ("I/O: n" and its sense).
  const auto drives = [&] {
    std::vector<std::string> out;
    for (const int *c : summaries) {
      const std::string t = text(logic, *c);
      out.push_back(t.substr(0, t.find('\r')));
    }
    return out;
  };
  const auto choose = [&](int position, int function) {
    const int h = control(position);
    ui.setValue(h, CDOUT_FUNCTION, function);
    ASSERT_EQ(ui.commit(h, CDOUT_FUNCTION), 0);
  };
  struct Step {
    const char *what;
    int position, function;
    std::vector<std::string> shown;
  };
  const std::string none = " I/O: - ON", io1 = " I/O: 1 ON", io3 = " I/O: 3 ON";
  const Step steps[] = {
      {"I/O 3 follows logic output 2", 2, 2, {none, io3, none, none}},
      {"I/O 3 moves to logic output 3", 2, 3, {none, none, io3, none}},
      {"logic output 3 moves to I/O 1", 0, 3, {none, none, io1, none}},
      {"I/O 1 emits nothing", 0, 0, {none, none, none, none}},
      {"I/O 3 follows logic output 1", 2, 1, {io3, none, none, none}},
      {"I/O 3 emits meter pulses", 2, 5, {none, none, none, none}},
  };
  for (const Step &s : steps) {
    SCOPED_TRACE(s.what);
    choose(s.position, s.function);
    EXPECT_EQ(drives(), s.shown);
  }
}

// The check makes every output that does not emit meter pulses a static output, an unused
// one included (0x80 and 0x82 become 0x81); meter pulses make it a pulse output.
TEST_F(Controls, TheCheckMakesAnUnusedOutputAStaticOutput) {
  r->p.io[2].digital.flags = 0x80;
  r->p.io[3].digital.flags = 0x82;
  open();
  cmoduleCheckLimits(*r);
  EXPECT_EQ(r->p.io[2].digital.flags, 0x81);
  EXPECT_EQ(r->p.io[3].digital.flags, 0x81);
  const int h = control(2);
  for (const auto &[function, flags] : {std::pair{5, 0x82}, std::pair{0, 0x81}, std::pair{2, 0x81}}) {
    ui.setValue(h, CDOUT_FUNCTION, function);
    ASSERT_EQ(ui.commit(h, CDOUT_FUNCTION), 0);
    EXPECT_EQ(r->p.io[2].digital.flags, flags) << function;
  }
}

// The block of a position as its defaults, apart from the flag bits the check sets by function.
void expectDefaults(const DigitalIoPars &got, const DigitalIoPars &want) {
  EXPECT_EQ(got.unitOrMeasType, want.unitOrMeasType);
  EXPECT_EQ(got.pulseCount, want.pulseCount);
  EXPECT_EQ(got.pulseLength, want.pulseLength);
  EXPECT_EQ(got.flags & 0x80, want.flags & 0x80);
}

TEST_F(Controls, TheDirectionButtonSwapsAfterTheCallbackHasReturned) {
  open();
  const int in = control(6);
  cmoduleSetInputFunction(*r, 6, 0x23);
  ASSERT_EQ(cmeanGetSync(*r, 0), 7);
  // The swap runs from the event loop once the button's callback has returned (under ASan
  // nothing reads the input control's freed record).
  ASSERT_EQ(ui.commit(in, CDIN_SETOUT), 0);
  const int out = control(6);
  ASSERT_GT(out, 0);
  EXPECT_EQ(DinCtrlGetInfoData(in), nullptr);
  EXPECT_NE(DoutCtrlGetInfoData(out), nullptr);
  EXPECT_EQ(r->p.hw.modules[6], 12);
  expectDefaults(r->p.io[6].digital, cdoutDefault);
  EXPECT_EQ(cmeanGetSync(*r, 0), 0) << "the input's references went";
  EXPECT_TRUE(visible(out, CDOUT_SETIN));
  ASSERT_EQ(ui.commit(out, CDOUT_SETIN), 0);
  EXPECT_EQ(r->p.hw.modules[6], 11);
  expectDefaults(r->p.io[6].digital, cdinDefault);
  // A swap still pending when the device goes does nothing.
  DinCtrlSetOutputDirection(DinCtrlGetInfoData(control(6)));
  ASSERT_EQ(deviceRemoveDevice((1 << 16) | 5), 0);
  ui.pass();
  EXPECT_EQ(devGetConfigFromAddr((1 << 16) | 5), nullptr);
}

TEST_F(Controls, DeferredCreationForARemovedDeviceDoesNothing) {
  open();
  cmoduleDiscardIO(*r, 5);
  ASSERT_EQ(control(5), -1);
  cmoduleDelayedCreateIo(*r, 5);
  ui.pass();
  EXPECT_GT(control(5), 0);
  cmoduleDiscardIO(*r, 5);
  cmoduleDelayedCreateIo(*r, 5);
  ASSERT_EQ(deviceRemoveDevice((1 << 16) | 5), 0);
  ui.pass(); // nothing to create: the record is gone
  EXPECT_EQ(devGetConfigFromAddr((1 << 16) | 5), nullptr);
}

TEST_F(Controls, BufferRowsTakeTheControlsCopy) {
  open();
  const int h = control(5);
  ui.setValue(h, CDIN_METER, 321);
  ASSERT_EQ(ui.commit(h, CDIN_METER), 0);
  DigitalIoPars inControl{};
  DinCtrlGetParameterInfo(h, &inControl);
  inControl.pulseCount = 322; // edited in the control, not yet in the record
  DinCtrlSetParameterInfo(h, &inControl);
  std::uint8_t row[8] = {};
  cmoduleSetIo6ToBuffer(*r, row);
  DigitalIoPars packed{};
  std::memcpy(&packed, row, sizeof packed);
  EXPECT_EQ(packed.pulseCount, 322);
  packed.pulseCount = 77;
  std::memcpy(row, &packed, sizeof packed);
  cmoduleGetIo6FromBuffer(*r, row);
  DinCtrlGetParameterInfo(h, &inControl);
  EXPECT_EQ(inControl.pulseCount, 77) << "the control shows the unpacked row";
}

TEST_F(Controls, RightClickOpensTheControlsHelpAndOutputTextsNameTheMeter) {
  open();
  const struct {
    int position, control;
    const char *call;
  } cases[] = {{5, CDIN_FUNC, "DisplayContextHelp(1838)"},
               {5, CDIN_METER, "DisplayContextHelp(1842)"},
               {2, CDOUT_FUNCTION, "DisplayContextHelp(1848)"},
               {2, CDOUT_STRIO, "DisplayContextHelp(1846)"}};
  for (const auto &c : cases) {
    hostCalls().clear();
    ui.rightClick(control(c.position), c.control);
    EXPECT_THAT(hostCalls(), testing::Contains(c.call)) << c.call;
  }
  // An output's printout: the emitted meter's name, "---" for the length of a static output;
  // an analog or empty position prints nothing.
  r->p.io[2].digital.unitOrMeasType = 0x700;
  r->p.io[2].digital.flags = 0x81;
  cmoduleCopyToControlData(*r, 2);
  char t[64] = "x";
  cmoduleGetDigitalParamValue(*r, 2, 1, 0, t);
  EXPECT_EQ(std::string(t), CtrlImportGetMeasTypeName(*r, 0x700));
  EXPECT_NE(std::string(t), "");
  cmoduleGetDigitalParamValue(*r, 2, 3, 0, t);
  EXPECT_STREQ(t, "---");
  cmoduleDiscardIO(*r, 9); // the module goes, then the new one comes
  r->p.hw.modules[9] = 73;
  cmoduleGetDigitalParamValue(*r, 9, 1, 0, t);
  EXPECT_STREQ(t, "");
}

TEST_F(Controls, PositionsOutsideTheTableAreRefusedByTheControlSteps) {
  open();
  const auto handles = r->ioControl;
  for (int bad : {11, -2, 100}) {
    cmoduleCopyToControlData(*r, bad);
    cmoduleCopyFromControlData(*r, bad);
    cmoduleSetConfigToPanel(*r, bad);
    cmoduleGetConfigFromPanel(*r, bad);
    cmoduleCheckLimits(*r, bad);
    cmoduleUpdateLanguage(*r, bad);
    cmoduleResize(*r, bad);
    cmoduleDiscardIoControlPanel(*r, bad);
    cmoduleDiscardIO(*r, bad);
    cmoduleDelayedCreateIo(*r, bad);
    EXPECT_EQ(cmoduleCreateIo(*r, bad), 0) << bad;
    EXPECT_EQ(cmoduleGetDecorationId(*r, bad), -1) << bad;
  }
  ui.pass();
  EXPECT_EQ(r->ioControl, handles);
  // A handle below 1 copies nothing and gives itself back.
  DigitalIoPars block{};
  EXPECT_EQ(DinCtrlGetParameterInfo(0, &block), 0);
  EXPECT_EQ(DoutCtrlSetParameterInfo(-28, &block), -28);
  EXPECT_EQ(DinCtrlGetInfoData(-1), nullptr);
  DinCtrlDiscard(0);
}

// A device may hold a unit prefix its meter's exponent does not give (a write cut between the
// meter block and the I/O block leaves it so): a show and a take with nothing picked keep both,
// a commit of another control too, and only a pick of the decimals or prefix ring sets the
// prefix the rings show.
TEST_F(Controls, AUnitPrefixTheExponentDoesNotGiveStaysUntilTheRingsArePicked) {
  open();
  const int h = control(6);
  constexpr std::uint16_t kGiga = 5 << 11;
  r->p.io[6].digital.unitOrMeasType = 0x03C8 | kGiga;
  CtrlImportSetIoExponent(*r, 6, 0);
  cmoduleSetConfigToPanel(*r, 6);
  cmoduleGetConfigFromPanel(*r, 6);
  EXPECT_EQ(r->p.io[6].digital.unitOrMeasType, 0x03C8 | kGiga);
  EXPECT_EQ(CtrlImportGetIoExponent(*r, 6), 0);
  ASSERT_EQ(ui.commit(h, CDIN_LEN), 0);
  EXPECT_EQ(r->p.io[6].digital.unitOrMeasType, 0x03C8 | kGiga);
  EXPECT_EQ(CtrlImportGetIoExponent(*r, 6), 0);
  // The user picks the k prefix: the unit word and the exponent follow the rings.
  ASSERT_EQ(ui.setValue(h, CDIN_DISPV, 3), 0);
  ASSERT_EQ(ui.commit(h, CDIN_DISPV), 0);
  const int e = CtrlImportGetIoExponent(*r, 6);
  EXPECT_EQ(r->p.io[6].digital.unitOrMeasType, 0x03C8 | (qxm::io::exponentToPrefixStep(e) << 11));
  EXPECT_EQ(qxm::io::exponentToPrefixStep(e), 3);
}
} // namespace
} // namespace ostratest
