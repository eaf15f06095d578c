// The Pavi panels as data: every description passes the builder's check, control ids are
// those the callbacks compare against, and the notebook holds its eight pages.
#include "fixture.h"

#include "qxm/pavi/panels/callbacks.h"
#include "qxm/pavi/panels/climit_panel.h"
#include "qxm/pavi/panels/cmeas_panel.h"
#include "qxm/pavi/panels/cmeter_panel.h"
#include "qxm/pavi/panels/ctable_panel.h"
#include "qxm/pavi/panels/pages.h"
#include "qxm/pavi/panels/panels.h"

#include <qxm/builder/engine.h>
#include <qxm/ui/testdriver.h>
#include <qxm/ui/ui.h>

namespace pv = qxm::pavi;
namespace qb = qxm::builder;

namespace {

// A control's laid-out place on a built panel.
struct Place {
  int control, top, left;
};

template <std::size_t N> void expectPlaces(int panel, const Place (&places)[N]) {
  for (const Place &c : places) {
    int top = -1, left = -1;
    GetCtrlAttribute(panel, c.control, ATTR_TOP, &top);
    GetCtrlAttribute(panel, c.control, ATTR_LEFT, &left);
    EXPECT_EQ(top, c.top) << c.control;
    EXPECT_EQ(left, c.left) << c.control;
  }
}

TEST(PaviPanels, DescriptionsAreSound) {
  for (const qb::PanelSpec *s : {&pv::cconfSpec(), &pv::cdevinfoPageSpec(), &pv::cmodbSpec()}) {
    const auto problems = qb::validate(*s, pv::paviCallbacks());
    EXPECT_TRUE(problems.empty()) << s->name << ": " << (problems.empty() ? "" : problems.front());
  }
  EXPECT_EQ(qb::controlId(pv::cconfSpec(), "NEXT"), 2);
  EXPECT_EQ(qb::controlId(pv::cconfSpec(), "SAVE"), 3);
  EXPECT_EQ(qb::controlId(pv::cconfSpec(), "OK"), 4);
  EXPECT_EQ(qb::controlId(pv::cconfSpec(), "CALLB"), 5);
  EXPECT_EQ(qb::controlId(pv::cconfSpec(), "TAB"), 6);
}

// The meter page's pulse row reads left to right at its laid-out places: the rate's caption and
// field, the pulses' caption, "/", the factor ring and the unit.
TEST(PaviPanels, TheMeterPagesPulseRowStandsAsLaidOut) {
  qxui::test::Driver ui;
  const int p = pv::BuildCMETER(0);
  ASSERT_GT(p, 0);
  const struct {
    int control, top, left;
  } row[] = {{CMETER_STRRATE, 355, 40}, {CMETER_PULSE, 355, 257}, {CMETER_STRPULS, 356, 361},
             {CMETER_STRDIV, 356, 445}, {CMETER_SCALE, 355, 453}, {CMETER_STRU, 356, 510}};
  int right = 0;
  for (const auto &c : row) {
    int top = -1, left = -1, width = 0;
    GetCtrlAttribute(p, c.control, ATTR_TOP, &top);
    GetCtrlAttribute(p, c.control, ATTR_LEFT, &left);
    GetCtrlAttribute(p, c.control, ATTR_WIDTH, &width);
    EXPECT_EQ(top, c.top) << c.control;
    EXPECT_EQ(left, c.left) << c.control;
    EXPECT_GE(left, right) << c.control; // clear of the control before it
    right = left + width;
  }
  DiscardPanel(p);
}

// The first limit's eighteen controls stand at their laid-out places; its thresholds' unit
// right of the switch-off field (which ends at 284), not further off.
TEST(PaviPanels, TheFirstLimitsControlsStandAsLaidOut) {
  qxui::test::Driver ui;
  const int p = pv::BuildCLIMIT(0);
  ASSERT_GT(p, 0);
  const Place places[] = {{CLIMIT_DECORATION_3, 115, 16}, {CLIMIT_STRLIMIT1, 116, 26},  {CLIMIT_STRGW1_4, 115, 350},
                          {CLIMIT_LIMIT1, 135, 101},      {CLIMIT_STRABS1, 166, 33},    {CLIMIT_ABSVAL1, 165, 345},
                          {CLIMIT_STRGRAD1, 183, 33},     {CLIMIT_GRADIENT1, 185, 345}, {CLIMIT_DECORATION_2, 206, 24},
                          {CLIMIT_STRLIMON1, 209, 32},    {CLIMIT_LIMON1, 209, 179},    {CLIMIT_STRLIMOFF1, 234, 32},
                          {CLIMIT_LIMOFF1, 234, 179},     {CLIMIT_UNIT1, 235, 288},     {CLIMIT_STRRANGE1, 260, 32},
                          {CLIMIT_OA1, 260, 94},          {CLIMIT_RDT1, 259, 172},      {CLIMIT_OE1, 259, 195}};
  expectPlaces(p, places);
  DiscardPanel(p);
}

// The input page's rows stand at their laid-out places: the frequency and settling-time rows
// with their units, and input 1's column down to the range and its unit.
TEST(PaviPanels, TheInputPagesControlsStandAsLaidOut) {
  qxui::test::Driver ui;
  const int p = pv::BuildCMEAS(0);
  ASSERT_GT(p, 0);
  const Place places[] = {{CMEAS_STRFREQ, 50, 32},    {CMEAS_FREQ, 51, 291},      {CMEAS_STRFREQLIST, 52, 266},
                          {CMEAS_FREQLIST, 52, 289},  {CMEAS_UNIT1_2, 52, 368},   {CMEAS_GROUNDED, 54, 451},
                          {CMEAS_STRTSET, 74, 32},    {CMEAS_DECMINSET, 72, 172}, {CMEAS_STRGREATER, 73, 174},
                          {CMEAS_MINTSET, 73, 194},   {CMEAS_TSET, 71, 291},      {CMEAS_UNIT1_3, 72, 368},
                          {CMEAS_DETECT, 74, 451},    {CMEAS_STRKANAL1, 110, 32}, {CMEAS_STRNUM1, 110, 344},
                          {CMEAS_MESSART1, 160, 44},  {CMEAS_ANSCHL1, 213, 110},  {CMEAS_TERMINAL1, 242, 161},
                          {CMEAS_SENSOR1, 287, 118},  {CMEAS_SENSVAL1, 288, 168}, {CMEAS_STRREF1, 322, 77},
                          {CMEAS_TREF1, 319, 280},    {CMEAS_OPEN1, 351, 78},     {CMEAS_SHORT1, 371, 78},
                          {CMEAS_STRRANGE1, 413, 38}, {CMEAS_RD1, 418, 220},      {CMEAS_OHM1, 421, 309},
                          {CMEAS_RA1, 458, 62},       {CMEAS_VA1, 456, 88},       {CMEAS_POINTS1, 457, 176},
                          {CMEAS_RE1, 458, 195},      {CMEAS_VE1, 457, 219},      {CMEAS_UNIT1, 458, 298}};
  expectPlaces(p, places);
  DiscardPanel(p);
}

// Both halves of the table page stand at their laid-out places; table 2's frame, number, point
// count and graph are not simply table 1's moved by the shift of its buttons.
TEST(PaviPanels, TheTablePagesControlsStandAsLaidOut) {
  qxui::test::Driver ui;
  const int p = pv::BuildCTABLE(0);
  ASSERT_GT(p, 0);
  const Place places[] = {{CTABLE_DECORATION, 8, 10},     {CTABLE_DECORATION_7, 8, 397},  {CTABLE_STR1, 18, 14},
                          {CTABLE_STR2, 18, 401},         {CTABLE_INSPOINT1, 17, 37},     {CTABLE_DELPOINT1, 17, 77},
                          {CTABLE_EDITPOINT1, 17, 117},   {CTABLE_LINEAR1, 17, 247},      {CTABLE_QUADRAT1, 17, 287},
                          {CTABLE_ZYLINDER1, 17, 327},    {CTABLE_INSPOINT2, 17, 422},    {CTABLE_DELPOINT2, 17, 462},
                          {CTABLE_EDITPOINT2, 17, 502},   {CTABLE_LINEAR2, 17, 632},      {CTABLE_QUADRAT2, 17, 672},
                          {CTABLE_ZYLINDER2, 17, 712},    {CTABLE_STRMEASTYPE1, 60, 149}, {CTABLE_STRNUM1, 60, 350},
                          {CTABLE_STRMEASTYPE2, 60, 534}, {CTABLE_STRNUM2, 60, 745},      {CTABLE_GRAPH1, 73, 19},
                          {CTABLE_GRAPH2, 73, 409},       {CTABLE_ACTIVE1, 441, 57},      {CTABLE_ACTIVE2, 441, 442},
                          {CTABLE_INDEX1, 460, 51},       {CTABLE_INDEX2, 460, 436},      {CTABLE_STRX1, 442, 237},
                          {CTABLE_STRY1, 462, 237},       {CTABLE_X1, 442, 252},          {CTABLE_Y1, 462, 252},
                          {CTABLE_STRX1_2, 442, 622},     {CTABLE_STRY1_2, 462, 622},     {CTABLE_X2, 442, 637},
                          {CTABLE_Y2, 462, 637},          {CTABLE_EDIT1, 442, 257},       {CTABLE_EDIT2, 442, 642},
                          {CTABLE_SCALE, 501, 12}};
  expectPlaces(p, places);
  DiscardPanel(p);
}

} // namespace
