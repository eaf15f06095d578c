// The Sorn digital and analog I/O panels: the shared descriptions in their Sorn variant with
// the ids the pages name literally, the per-position id table, the Sorn places and widths, and
// the state right after the build.
#include "fixture.h"

#include <qxm/builder/engine.h>
#include <qxm/panel_readers.h>
#include <qxm/sorn/panels/cconf.h>
#include <qxm/sorn/panels/vanalog.h>
#include <qxm/sorn/panels/vdigital.h>
#include <qxm/sorn/visu/frame.h>
#include <qxm/sorn/visu/vanalog.h>
#include <qxm/sorn/visu/vdigital.h>

namespace sorntest {
namespace {

using IoPanels = Core;

// Reads one integer attribute. v starts at -1, a value no check in these tests expects, so a read
// that writes nothing shows up as a mismatch. Attributes of type double, such as a timer's
// interval, must not go through here, because the call writes the attribute's own type through the
// pointer.
int attr(int panel, int control, int attribute) {
  int v = -1;
  GetCtrlAttribute(panel, control, attribute, &v);
  return v;
}
// The help topics the host was asked to show.
std::vector<int> gHelp;
// Calls a panel's help callback directly with a right click on one control and returns the topic
// it requested, or 0 if it requested none. If several topics arrive, the last one counts. gHelp is
// cleared first so that an earlier control's topic cannot be returned for this one.
int askedHelp(int (*help)(int, int, int, int), int control) {
  gHelp.clear();
  auto &t = qxm::framework::DeviceImportsTable;
  // The imports table is shared by the whole process, so the previous entry is kept here and put
  // back before returning; otherwise later tests would still record into gHelp.
  auto *before = t.DisplayContextHelp;
  // The table holds a plain function pointer, so the lambda cannot capture anything. That is why
  // the topics go into a variable at namespace scope.
  t.DisplayContextHelp = [](int id) {
    gHelp.push_back(id);
    return 0;
  };
  help(EVENT_RIGHT_CLICK, 0, 0, control);
  // Pending events are handled while the recording entry is still installed, so a topic requested
  // from a deferred call is recorded too.
  ProcessSystemEvents();
  t.DisplayContextHelp = before;
  return gHelp.empty() ? 0 : gHelp.back();
}

// For controls with an int value only, such as the slide, the lamp or a switch. GetCtrlVal writes
// the control's own data type through the pointer, so a text control needs a character buffer
// instead, as the analog test uses for its caption.
int value(int panel, int control) {
  int v = -1;
  GetCtrlVal(panel, control, &v);
  return v;
}

// Builds the panel alone, without a device or a page, so that the values checked are those of the
// description before any page code has changed them.
TEST_F(IoPanels, DigitalIdsPlacesAndFreshState) {
  const auto &spec = sn::vdigitalPanel();
  // 76 controls take the ids 2 to 77, the same range the callback check below walks through.
  // Adding a control means changing both numbers.
  qxm::test::expectSoundSpec(spec, sn::panelCallbacks(), 76);
  const int p = sn::BuildVDIGITAL(0);
  ASSERT_GT(p, 0);
// Expands to one check per name in the control list, comparing the built panel's id with the
// constant the pages use. #n puts the control's name into the failure message. The macro is
// undefined afterwards because the analog test defines it again with another prefix.
#define QXM_CHECK_ID(n) EXPECT_EQ(sn::VDIGITAL_##n, sn::VDIGITAL_ID_##n) << #n;
  QXM_VDIGITAL_CONTROLS(QXM_CHECK_ID)
#undef QXM_CHECK_ID
  EXPECT_EQ((std::vector<int>{sn::VDIGITAL_STOP, sn::VDIGITAL_START, sn::VDIGITAL_CLOSE, sn::VDIGITAL_SLIDE,
                              sn::VDIGITAL_LED, sn::VDIGITAL_TIMER, sn::VDIGITAL_SIMU}),
            (std::vector<int>{14, 15, 16, 22, 27, 28, 34}));
  // The ids of C, OUT, DIR, CO and IO of each position.
  const int table[11][5] = {{55, 66, 77, 46, 33}, {67, 65, 76, 45, 32}, {68, 64, 69, 44, 29}, {53, 63, 75, 43, 23},
                            {54, 62, 74, 42, 21}, {51, 61, 73, 41, 18}, {52, 60, 72, 38, 17}, {47, 59, 71, 37, 11},
                            {48, 58, 70, 36, 10}, {39, 57, 50, 31, 7},  {40, 56, 49, 30, 6}};
  // The five pointer arrays are in position order, so index n belongs to position n + 1. The ids
  // follow no formula (C runs 55, 67, 68, 53, ...), which is why each one is listed.
  const int *const c[] = {&sn::VDIGITAL_C1, &sn::VDIGITAL_C2,  &sn::VDIGITAL_C3, &sn::VDIGITAL_C4,
                          &sn::VDIGITAL_C5, &sn::VDIGITAL_C6,  &sn::VDIGITAL_C7, &sn::VDIGITAL_C8,
                          &sn::VDIGITAL_C9, &sn::VDIGITAL_C10, &sn::VDIGITAL_C11};
  const int *const out[] = {&sn::VDIGITAL_OUT1, &sn::VDIGITAL_OUT2,  &sn::VDIGITAL_OUT3, &sn::VDIGITAL_OUT4,
                            &sn::VDIGITAL_OUT5, &sn::VDIGITAL_OUT6,  &sn::VDIGITAL_OUT7, &sn::VDIGITAL_OUT8,
                            &sn::VDIGITAL_OUT9, &sn::VDIGITAL_OUT10, &sn::VDIGITAL_OUT11};
  const int *const dir[] = {&sn::VDIGITAL_DIR1, &sn::VDIGITAL_DIR2,  &sn::VDIGITAL_DIR3, &sn::VDIGITAL_DIR4,
                            &sn::VDIGITAL_DIR5, &sn::VDIGITAL_DIR6,  &sn::VDIGITAL_DIR7, &sn::VDIGITAL_DIR8,
                            &sn::VDIGITAL_DIR9, &sn::VDIGITAL_DIR10, &sn::VDIGITAL_DIR11};
  const int *const co[] = {&sn::VDIGITAL_CO1, &sn::VDIGITAL_CO2,  &sn::VDIGITAL_CO3, &sn::VDIGITAL_CO4,
                           &sn::VDIGITAL_CO5, &sn::VDIGITAL_CO6,  &sn::VDIGITAL_CO7, &sn::VDIGITAL_CO8,
                           &sn::VDIGITAL_CO9, &sn::VDIGITAL_CO10, &sn::VDIGITAL_CO11};
  const int *const io[] = {&sn::VDIGITAL_IO1, &sn::VDIGITAL_IO2,  &sn::VDIGITAL_IO3, &sn::VDIGITAL_IO4,
                           &sn::VDIGITAL_IO5, &sn::VDIGITAL_IO6,  &sn::VDIGITAL_IO7, &sn::VDIGITAL_IO8,
                           &sn::VDIGITAL_IO9, &sn::VDIGITAL_IO10, &sn::VDIGITAL_IO11};
  // Gathers one control of each kind into a row in the table's column order. For n = 3 that is C4,
  // OUT4, DIR4, CO4 and IO4, expected as 53, 63, 75, 43 and 23.
  for (int n = 0; n < 11; ++n)
    EXPECT_EQ((std::vector<int>{*c[n], *out[n], *dir[n], *co[n], *io[n]}),
              (std::vector<int>(std::begin(table[n]), std::end(table[n]))))
        << "position " << n + 1;
  // Every control but the numbers and the LED calls cmVDIGITAL.
  EXPECT_EQ(qxm::test::withoutCallback(p, 2, 77, &sn::cmVDIGITAL),
            (std::vector<int>{27, 39, 40, 47, 48, 51, 52, 53, 54, 55, 67, 68}));
  // The Sorn places.
  EXPECT_EQ(attr(p, sn::VDIGITAL_DATE, ATTR_LEFT), 166);
  EXPECT_EQ(attr(p, sn::VDIGITAL_TIME, ATTR_LEFT), 252);
  EXPECT_EQ(attr(p, sn::VDIGITAL_STOP, ATTR_LEFT), 575);
  EXPECT_EQ(attr(p, sn::VDIGITAL_START, ATTR_LEFT), 495);
  EXPECT_EQ(attr(p, sn::VDIGITAL_CLOSE, ATTR_LEFT), 670);
  EXPECT_EQ(attr(p, sn::VDIGITAL_SIMU, ATTR_LEFT), 442);
  EXPECT_EQ(attr(p, sn::VDIGITAL_SIMU, ATTR_LABEL_POINT_SIZE), 14);
  EXPECT_EQ(attr(p, sn::VDIGITAL_DIO4_2, ATTR_WIDTH), 140);
  EXPECT_EQ(attr(p, sn::VDIGITAL_DECORATION_15, ATTR_WIDTH), 737);
  // Fresh: slide 0 of 0 ... 10, lamp on, STOP dimmed, timer off at 2 s, simulation off.
  EXPECT_EQ(value(p, sn::VDIGITAL_SLIDE), 0);
  // This is the maximum from the description only. A page opened without samples sets it to 0, as
  // the digital page test checks.
  EXPECT_EQ(attr(p, sn::VDIGITAL_SLIDE, ATTR_MAX_VALUE), 10);
  EXPECT_EQ(value(p, sn::VDIGITAL_LED), 1);
  EXPECT_EQ(attr(p, sn::VDIGITAL_STOP, ATTR_DIMMED), 1);
  EXPECT_EQ(attr(p, sn::VDIGITAL_TIMER, ATTR_ENABLED), 0);
  // Read without attr() because the interval is a double.
  double interval = 0;
  GetCtrlAttribute(p, sn::VDIGITAL_TIMER, ATTR_INTERVAL, &interval);
  EXPECT_EQ(interval, 2.0);
  EXPECT_EQ(value(p, sn::VDIGITAL_SIMU), 0);
  // A direction ring: 1 shows its second picture (an output).
  int items = 0, index = -1;
  GetNumListItems(p, sn::VDIGITAL_DIR4, &items);
  EXPECT_EQ(items, 2);
  // Sets the ring by value and reads back the list index, which proves that value 1 stands at
  // index 1. The pages write directions as values 0 and 1 and rely on this.
  SetCtrlVal(p, sn::VDIGITAL_DIR4, 1);
  GetCtrlIndex(p, sn::VDIGITAL_DIR4, &index);
  EXPECT_EQ(index, 1);
  // Help 2240 on the page's own controls, none on the slide or the number texts.
  for (int c : {sn::VDIGITAL_SLIDE, sn::VDIGITAL_C1, sn::VDIGITAL_DIO4_2, sn::VDIGITAL_TIMER})
    EXPECT_EQ(askedHelp(sn::vdigitalHelp, c), 0) << c;
  for (int c : {sn::VDIGITAL_IO11, sn::VDIGITAL_DIO4, sn::VDIGITAL_GRAPH, sn::VDIGITAL_SIMU})
    EXPECT_EQ(askedHelp(sn::vdigitalHelp, c), 2240) << c;
  // No device page owns this panel, so the test discards it itself.
  DiscardPanel(p);
}

// The same checks for the analog panel: 37 controls with the ids 2 to 38.
TEST_F(IoPanels, AnalogIdsPlacesAndFreshState) {
  const auto &spec = sn::vanalogPanel();
  qxm::test::expectSoundSpec(spec, sn::panelCallbacks(), 37);
  const int p = sn::BuildVANALOG(0);
  ASSERT_GT(p, 0);
#define QXM_CHECK_ID(n) EXPECT_EQ(sn::VANALOG_##n, sn::VANALOG_ID_##n) << #n;
  QXM_SORN_VANALOG_CONTROLS(QXM_CHECK_ID)
#undef QXM_CHECK_ID
  // Ids 2-38 in the Sorn order, outputs numbered 1-4.
  const int *const order[] = {&sn::VANALOG_DECORATION_19,
                              &sn::VANALOG_DECORATION_18,
                              &sn::VANALOG_STRINTERF,
                              &sn::VANALOG_DECORATION_17,
                              &sn::VANALOG_TIME,
                              &sn::VANALOG_U4,
                              &sn::VANALOG_DATE,
                              &sn::VANALOG_STRNUM4,
                              &sn::VANALOG_U3,
                              &sn::VANALOG_STRNUM3,
                              &sn::VANALOG_U2,
                              &sn::VANALOG_STRNUM2,
                              &sn::VANALOG_OUT4,
                              &sn::VANALOG_U1,
                              &sn::VANALOG_STRNUM1,
                              &sn::VANALOG_OUT3,
                              &sn::VANALOG_DECORATION_16,
                              &sn::VANALOG_DECORATION_15,
                              &sn::VANALOG_STOP,
                              &sn::VANALOG_START,
                              &sn::VANALOG_CLOSE,
                              &sn::VANALOG_OUT2,
                              &sn::VANALOG_LED,
                              &sn::VANALOG_SLIDE,
                              &sn::VANALOG_TIMER,
                              &sn::VANALOG_GRAPH,
                              &sn::VANALOG_OUT1,
                              &sn::VANALOG_SIMU,
                              &sn::VANALOG_DISPMODE,
                              &sn::VANALOG_C4,
                              &sn::VANALOG_C3,
                              &sn::VANALOG_C2,
                              &sn::VANALOG_C1,
                              &sn::VANALOG_SIMU4,
                              &sn::VANALOG_SIMU3,
                              &sn::VANALOG_SIMU2,
                              &sn::VANALOG_SIMU1};
  // The first entry, k = 0, must have id 2 and the last, k = 36, id 38. The macro check only shows
  // that two sets of ids agree; this loop fixes the numbers themselves, so a control inserted in
  // the middle fails here from that place on.
  for (int k = 0; k < 37; ++k)
    EXPECT_EQ(*order[k], k + 2) << k;
  // Unlike on the digital panel, C1 to C4 do call the panel's callback here; the lamp alone does
  // not.
  EXPECT_EQ(qxm::test::withoutCallback(p, 2, 38, &sn::cmVANALOG), std::vector<int>{sn::VANALOG_LED});
  // Captions, widths and places of the Sorn panel.
  char caption[32] = {};
  // GetCtrlVal is not told the buffer's size, so a caption must fit into 32 characters with its
  // terminating zero.
  GetCtrlVal(p, sn::VANALOG_STRNUM4, caption);
  EXPECT_STREQ(caption, "I/O 4");
  EXPECT_EQ(attr(p, sn::VANALOG_STRNUM4, ATTR_WIDTH), 35);
  EXPECT_EQ(attr(p, sn::VANALOG_DECORATION_19, ATTR_WIDTH), 182);
  EXPECT_EQ(attr(p, sn::VANALOG_DECORATION_15, ATTR_WIDTH), 736);
  EXPECT_EQ(attr(p, sn::VANALOG_DISPMODE, ATTR_WIDTH), 735);
  EXPECT_EQ(attr(p, sn::VANALOG_TIME, ATTR_LEFT), 231);
  EXPECT_EQ(attr(p, sn::VANALOG_DATE, ATTR_LEFT), 145);
  // The buttons stand a few pixels away from the digital panel's (STOP 576 against 575, CLOSE 676
  // against 670), so the two tests cannot share these numbers.
  EXPECT_EQ(attr(p, sn::VANALOG_STOP, ATTR_LEFT), 576);
  EXPECT_EQ(attr(p, sn::VANALOG_START, ATTR_LEFT), 496);
  EXPECT_EQ(attr(p, sn::VANALOG_CLOSE, ATTR_LEFT), 676);
  EXPECT_EQ(attr(p, sn::VANALOG_SIMU, ATTR_LEFT), 446);
  EXPECT_EQ(attr(p, sn::VANALOG_SIMU, ATTR_LABEL_LEFT), 363);
  EXPECT_EQ(attr(p, sn::VANALOG_C1, ATTR_LEFT), 27);
  // Fresh: signals shown, simulation off, lamp on, STOP dimmed.
  EXPECT_EQ(value(p, sn::VANALOG_DISPMODE), 1);
  EXPECT_EQ(value(p, sn::VANALOG_SIMU), 0);
  EXPECT_EQ(value(p, sn::VANALOG_LED), 1);
  EXPECT_EQ(attr(p, sn::VANALOG_STOP, ATTR_DIMMED), 1);
  EXPECT_EQ(attr(p, sn::VANALOG_TIMER, ATTR_ENABLED), 0);
  // Help 2239 on the page's own controls, none on the captions, units or the slide.
  for (int c : {sn::VANALOG_SLIDE, sn::VANALOG_U1, sn::VANALOG_STRNUM1, sn::VANALOG_STRINTERF})
    EXPECT_EQ(askedHelp(sn::vanalogHelp, c), 0) << c;
  for (int c : {sn::VANALOG_OUT4, sn::VANALOG_SIMU1, sn::VANALOG_DECORATION_19, sn::VANALOG_DISPMODE})
    EXPECT_EQ(askedHelp(sn::vanalogHelp, c), 2239) << c;
  DiscardPanel(p);
}

} // namespace
} // namespace sorntest
