// The Ostra printout end to end: the host reads a simulated device (two variants: analog
// outputs at I/O 8-10, or digital I/O there) through OstraTreiber.so and the TCP plug-in,
// prints its configuration with the family's template, and for each page of the notebook a
// few printed values are compared with what the page shows.
#include "driver_fixture.h"

#include "child.h"
#include "plugin.h"
#include "system_hooks.h"
#include "ostra_host.h"
#include "print_page.h"

#include "qxm/host/sprach.h"

#include <qxm/framework/dialog.h>

#include <qxm/ostra/panels/canout.h>
#include <qxm/ostra/panels/cconf.h>
#include <qxm/ostra/panels/cdio.h>
#include <qxm/ostra/panels/cdevinfo.h>
#include <qxm/ostra/panels/cether.h>
#include <qxm/ostra/panels/climit.h>
#include <qxm/ostra/panels/clogger.h>
#include <qxm/ostra/panels/chour.h>
#include <qxm/ostra/panels/cdisplay.h>
#include <qxm/ostra/panels/clogic.h>
#include <qxm/ostra/panels/clogmeter.h>
#include <qxm/ostra/panels/cmean.h>
#include <qxm/ostra/panels/cmeas.h>
#include <qxm/ostra/panels/cregister.h>
#include <qxm/ostra/panels/ctftpar.h>
#include <qxm/ostra/panels/czone.h>

#include <gmock/gmock.h>

#include <deque>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

using namespace qxm::host;
using namespace qxm::test;
namespace pr = qxm::test::print;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// The parameters of the list the page leaves out, and why.
const std::vector<pr::LeftOut> kLeftOut = {
    {pr::range(20, 24), "account data (rights, user names, passwords): never printed"},
    {{132, 146, 160, 174, 206, 222, 233, 238, 255, 274}, "reserve words no page shows"},
    {pr::range(50, 120, 7), "each I/O position's settings word: printed part by part, the driver's texts of the "
                            "entry before its divider"},
    {pr::range(49, 119, 7), "each I/O position's byte after the pulse counter (named divider): it holds the pulse "
                            "length, which the row of the entry before prints with its unit"},
    {pr::range(288, 887), "the TFT pages' own fields: the page list of entry 289 prints them all"},
    {{12}, "the second memory size: the device-information page shows only the logger memory"},
};

// A page of a container tab (logger, interfaces, display, TFT, registers).
int inner(int container, int index) {
  for (int control = 2; control < 40; ++control) {
    int p = 0;
    if (GetPanelHandleFromTabPage(container, control, index, &p) >= 0 && p > 0)
      return p;
  }
  return 0;
}

// The item a ring shows.
std::string ringLabel(int panel, int control) {
  int index = -1;
  std::string label;
  GetCtrlIndex(panel, control, &index);
  GetLabelFromIndex(panel, control, index, &label);
  return label;
}

class OstraPrint : public OstraHostWindowTest, public ::testing::WithParamInterface<const char *> {
protected:
  int cconf = 0;
  const char *profile() const override { return GetParam(); }
  void SetUp() override {
    OstraHostWindowTest::SetUp();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_GE(sprachChangeLanguage(qxm::core::kLangEnglish, QXM_STAGE_DIR), 0);
    ASSERT_EQ(sprachLoadIdNames(QXM_STAGE_DIR), 0);
  }
  void TearDown() override {
    convertResetHooks();
    OstraHostWindowTest::TearDown();
  }
  // The notebook shown (every page built and filled) and the page printed.
  std::string notebookAndPage() {
    EXPECT_EQ(DeviceDispParPanel(4, FullAddr(0), 0), 0);
    cconf = GetActivePanel();
    return pr::printPage(4, FullAddr(0), folder / "out");
  }
  int tab(int index) { return tabPage(cconf, CCONF_ID_TAB, index); }
};

TEST_P(OstraPrint, EveryParameterIsPrintedOrLeftOutWithAReason) { pr::expectCoverage(4, FullAddr(0), kLeftOut); }

TEST_P(OstraPrint, ThePrintedValuesAreTheNotebooks) {
  const std::string page = notebookAndPage();
  ASSERT_FALSE(page.empty());
  ASSERT_GT(cconf, 0);
  EXPECT_THAT(page, Not(HasSubstr("[PARS_")));
  EXPECT_THAT(page, Not(HasSubstr("[VAL__")));
  EXPECT_THAT(page, Not(HasSubstr("[NAME__")));
  EXPECT_THAT(page, Not(HasSubstr("[IDLA_")));

  // Device information: texts, the device ID in the page's decimal form, firmware, address.
  const int devinfo = tab(0);
  EXPECT_EQ(pr::cell(page, 14), text(devinfo, CDEVINFO_ID_DESCR));
  EXPECT_EQ(pr::cell(page, 9), std::to_string(integer(devinfo, CDEVINFO_ID_DEVID)));
  EXPECT_EQ(pr::cell(page, 9), "74565");
  EXPECT_EQ(pr::cell(page, 4), text(devinfo, CDEVINFO_ID_VERSCU));
  EXPECT_EQ(pr::number(pr::cell(page, 16)), value(devinfo, CDEVINFO_ID_DEVADDR1));
  // The Modbus settings word in the page's parts: parity (the driver's capitalised text), stop bits.
  std::string parity = pr::trimmed(pr::cell(page, "18_3"));
  for (char &c : parity)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  EXPECT_EQ(parity, ringLabel(devinfo, CDEVINFO_ID_PARITY1));
  EXPECT_EQ(pr::number(pr::cell(page, "18_2")), value(devinfo, CDEVINFO_ID_STOP1));
  // Under the page's captions: the identifier under its field's label "ID", the data bits under
  // the page's caption of theirs.
  std::string idLabel;
  GetCtrlAttribute(devinfo, CDEVINFO_ID_DEVID, ATTR_LABEL_TEXT, &idLabel);
  EXPECT_EQ(idLabel, "ID");
  EXPECT_EQ(pr::rowCaption(page, "9"), idLabel);
  EXPECT_THAT(page, HasSubstr("<tr><td>" + pr::asUtf8(text(devinfo, CDEVINFO_ID_STRDATA)) + "</td><td>8</td></tr>"));

  // Measurement: the network form's ring text, rated frequency and transformer with units.
  const int meas = tab(1);
  EXPECT_EQ(pr::cell(page, 26), ringLabel(meas, CMEAS_ID_NETZFORM));
  EXPECT_EQ(pr::number(pr::cell(page, 29)), value(meas, CMEAS_ID_RATEDFREQ));
  EXPECT_THAT(pr::cell(page, 29), HasSubstr("Hz"));
  EXPECT_EQ(pr::number(pr::cell(page, 30)), value(meas, CMEAS_ID_URPRIM));
  EXPECT_THAT(pr::cell(page, 30), HasSubstr("V"));
  // The settings word part by part, in the page's words: the frequency source ring, the
  // check boxes ("On"/"Off") and the quadrant picture's text.
  EXPECT_EQ(pr::cell(page, "28_1"), ringLabel(meas, CMEAS_ID_SOURCE));
  const std::pair<const char *, int> boxes[] = {{"28_2", CMEAS_ID_CONSTFREQ},   {"28_3", CMEAS_ID_DIRECTION},
                                                {"28_5", CMEAS_ID_NORMAL},      {"28_6", CMEAS_ID_UNFILT},
                                                {"28_7", CMEAS_ID_AUTOSCALE_U}, {"28_8", CMEAS_ID_AUTOSCALE_I}};
  for (const auto &[part, control] : boxes)
    EXPECT_EQ(pr::cell(page, part), integer(meas, control) ? "On" : "Off") << part;
  EXPECT_EQ(pr::cell(page, "28_4"), text(meas, CMEAS_ID_STRDIRECTION));

  // The logger memory as the page shows it, in MBytes.
  char mbytes[32];
  std::snprintf(mbytes, sizeof mbytes, "%.2f MBytes", value(devinfo, CDEVINFO_ID_LOGSIZE));
  EXPECT_EQ(pr::cell(page, 11), mbytes);

  // Mean values: the interval in seconds; the synchronisation by its I/O number, "-" for the
  // device clock; the quantities by name.
  const int mean = tab(2);
  EXPECT_EQ(pr::cell(page, 41), ringLabel(mean, CMEAN_ID_INTERVAL));
  EXPECT_EQ(pr::cell(page, 40), integer(mean, CMEAN_ID_SYNC1) ? std::to_string(integer(mean, CMEAN_ID_SYNC1)) : "-");
  EXPECT_EQ(pr::cell(page, 42), integer(mean, CMEAN_ID_SYNC2) ? std::to_string(integer(mean, CMEAN_ID_SYNC2)) : "-");
  EXPECT_EQ(pr::cell(page, "39_1"), "P");

  // Limits: member 5 (U12, 395 V on, 385 V off) as the table's cells show them (four places),
  // a blank and the unit; member 8 (P) in the unit the table shows it in.
  EXPECT_EQ(pr::cell(page, "178_5"), "U12");
  EXPECT_EQ(pr::cell(page, "179_5"), "395.0000 V");
  EXPECT_EQ(pr::cell(page, "180_5"), "385.0000 V");
  EXPECT_EQ(pr::cell(page, "179_8"), "-0.5000 kW");

  // I/O position 2, a digital input counting pulses: its edge (its function and the rest of
  // its control: EveryIoPositionPrintsWhatItsControlShows).
  EXPECT_EQ(pr::cell(page, "55_2"), "falling");
  if (std::string(GetParam()) != "ostra") {
    EXPECT_EQ(pr::cell(page, 122), ""); // no analog output there: the row is not shown
  }

  // The pulse length is printed once, with its unit; no row shows its byte as a "divider".
  EXPECT_THAT(pr::cell(page, 54), HasSubstr(" ms"));
  EXPECT_EQ(pr::cell(page, 56), "(missing)");

  // Logger: the min/max interval as its ring names it, the read-out day as a number; the memory
  // split and the synchronisation have no printout text.
  EXPECT_EQ(pr::cell(page, 210), "15 Min");
  EXPECT_EQ(pr::cell(page, 214), std::to_string(integer(inner(tab(11), 2), CLOGMETER_ID_DOM)));
  EXPECT_EQ(pr::cell(page, 216), "");
  EXPECT_EQ(pr::cell(page, 217), "");

  // LED display (printed as "-" on this device, its values still the page's): the mode and
  // its two switches in the printout's words, the refresh interval in milliseconds, the page
  // times in seconds as numbers, and the preferred page as its ring names it.
  const int led = inner(tab(13), 0);
  EXPECT_EQ(ringLabel(led, CDISPPAR_ID_MODE), "Reduced Mode");
  EXPECT_EQ(pr::cell(page, "226_1"), "Reduced");
  EXPECT_EQ(pr::cell(page, "226_2"), integer(led, CDISPPAR_ID_AUTOSCALLE) ? "auto " : "fix ");
  EXPECT_EQ(pr::cell(page, "226_3"), integer(led, CDISPPAR_ID_VORZFLAG) ? "On " : "Off ");
  EXPECT_EQ(pr::cell(page, 228), pr::shownNumber(led, CDISPPAR_ID_REFRATE) + " s");
  EXPECT_EQ(pr::cell(page, 230), std::to_string(integer(led, CDISPPAR_ID_REMAINTIME)));
  EXPECT_EQ(pr::cell(page, 231), std::to_string(integer(led, CDISPPAR_ID_BACKTIME)));
  EXPECT_EQ(pr::cell(page, 232), ringLabel(led, CDISPPAR_ID_PREFINDEX));
  // The user pages one per row, their four rows' quantities in columns (none filled here).
  EXPECT_EQ(pr::cell(page, "234_1"), "---");
  EXPECT_EQ(pr::cell(page, "237_20"), "---");

  // Interfaces: TCP/IP address and port as the Ethernet page shows them.
  const int ether = inner(tab(12), 0);
  EXPECT_EQ(pr::cell(page, 247), text(ether, CETHER_ID_IP));
  EXPECT_EQ(pr::number(pr::cell(page, 252)), value(ether, CETHER_ID_PORT));

  // TFT display: language ring and brightness; the page list keeps its line breaks.
  const int tft = inner(tab(14), 0);
  EXPECT_EQ(pr::trimmed(pr::cell(page, 285)), ringLabel(tft, CTFTPAR_ID_LANGUAGE));
  EXPECT_EQ(pr::number(pr::cell(page, "281_1")), value(tft, CTFTPAR_ID_BRIGHT));
  EXPECT_EQ(pr::number(pr::cell(page, "281_2")), value(tft, CTFTPAR_ID_BRIGHT_2));
  // The refresh interval and the page times with the page's unit.
  EXPECT_EQ(pr::number(pr::cell(page, 282)), value(tft, CTFTPAR_ID_REFRATE));
  EXPECT_EQ(pr::number(pr::cell(page, "283_1")), value(tft, CTFTPAR_ID_BACKTIME));
  EXPECT_EQ(pr::number(pr::cell(page, "283_2")), value(tft, CTFTPAR_ID_REMAINTIME));
  for (const char *time : {"282", "283_1", "283_2"})
    EXPECT_THAT(pr::cell(page, time), ::testing::EndsWith(" s")) << time;
  EXPECT_THAT(pr::cell(page, 289), HasSubstr("<br>001: "));
  EXPECT_THAT(page, Not(HasSubstr("&lt;br&gt;")));

  // Register maps: 16-bit map member 1 (U1N, factor 10), float map member 2 (U1N).
  EXPECT_EQ(pr::cell(page, "242_1"), "U1N");
  EXPECT_EQ(pr::number(pr::cell(page, "243_1")), 10.0);
  EXPECT_EQ(pr::cell(page, "245_2"), "U1N");

  // Time zone: the zone and the switching rules as the page's rings show them.
  const int zone = tab(16);
  EXPECT_EQ(pr::cell(page, 271), ringLabel(zone, CZONE_ID_TZLIST));
  EXPECT_EQ(pr::cell(page, 260), ringLabel(zone, CZONE_ID_MONTHDLT));
  EXPECT_EQ(pr::cell(page, 266), ringLabel(zone, CZONE_ID_MONTHSTD));
  EXPECT_EQ(pr::cell(page, 267), ringLabel(zone, CZONE_ID_DOWSTD));
  EXPECT_EQ(pr::number(pr::cell(page, 264)), value(zone, CZONE_ID_DELTADLT));
  EXPECT_THAT(pr::cell(page, 264), HasSubstr(" Min"));
  EXPECT_FALSE(pr::cell(page, 260).empty());

  // Clock: the window's source, interval and adjustment (the delivery state).
  EXPECT_EQ(pr::cell(page, 254), "no synchronisation");
  EXPECT_EQ(pr::cell(page, 256), "---");
  EXPECT_EQ(pr::cell(page, 257), "0.0000 s / day");
  // Profibus (an option this device has not got, printed as "-"): the page's fields in words.
  EXPECT_EQ(pr::cell(page, 273), "126");
  EXPECT_EQ(pr::cell(page, "275_1"), "On");
  EXPECT_EQ(pr::cell(page, "278_4"), "Off");

  // No value of the page is a raw number in exponent form.
  EXPECT_THAT(page, Not(HasSubstr("e+0")));
  EXPECT_THAT(page, Not(HasSubstr("e-0")));

  // Options the device has not got print as "-": no LED display; TCP/IP, logger and TFT there.
  EXPECT_THAT(page, HasSubstr("<h2>Display (LED)</h2>\n<table class=\"kv has--\">"));
  EXPECT_THAT(page, HasSubstr("<h2>Display (TFT)</h2>\n<table class=\"kv has-x\">"));
  EXPECT_THAT(page, HasSubstr("<h2>Interface: BUS</h2>\n<table class=\"kv has--\">"));
  EXPECT_THAT(page, HasSubstr("<h2>Interface: TCP/IP</h2>\n<table class=\"kv has-x\">"));

  // No password, user name or rights.
  EXPECT_THAT(page, Not(HasSubstr("******")));
  EXPECT_THAT(page, Not(HasSubstr("wibo")));
  EXPECT_THAT(page, Not(HasSubstr(">Rights<")));
}

// Every I/O position prints its module as the device page's ring names it; a digital position
// its kind of signal (a status word for a status input and a static output, else pulses) under
// the caption its control gives the kind, and its direction (a relay is an output whatever its
// settings word holds, an input with tariff switching an input), an input its length as its
// field shows it (a status input's debounce time too); an analog output its limitation rings,
// settling time, points and trims as their boxes show them.
TEST_P(OstraPrint, EveryIoPositionPrintsWhatItsControlShows) {
  const std::string page = notebookAndPage();
  ASSERT_GT(cconf, 0);
  const int devinfo = tab(0);
  const int moduleRings[11] = {CDEVINFO_ID_IOTYPE1, CDEVINFO_ID_IOTYPE2,  CDEVINFO_ID_IOTYPE3, CDEVINFO_ID_IOTYPE4,
                               CDEVINFO_ID_IOTYPE5, CDEVINFO_ID_IOTYPE6,  CDEVINFO_ID_IOTYPE7, CDEVINFO_ID_IOTYPE8,
                               CDEVINFO_ID_IOTYPE9, CDEVINFO_ID_IOTYPE10, CDEVINFO_ID_IOTYPE11};
  // The I/O tabs and the first position each holds.
  const std::pair<int, int> ioTabs[] = {{5, 1}, {6, 4}, {7, 6}, {8, 8}, {9, 10}};
  int digital = 0, analog = 0, relays = 0;
  for (const auto &[tabIndex, first] : ioTabs) {
    const int io = tab(tabIndex);
    ASSERT_GT(io, 0) << tabIndex;
    const std::vector<int> controls = pr::childPanelsTopDown(io);
    for (std::size_t k = 0; k < controls.size(); ++k) {
      const int n = first + static_cast<int>(k), panel = controls[k];
      SCOPED_TRACE("I/O " + std::to_string(n));
      char constant[32] = "";
      GetPanelAttribute(panel, ATTR_CONSTANT_NAME, constant);
      const std::string kind = constant;
      // The position's module by its kind's symbol, whatever the ring names its range or relay.
      const std::string module = ringLabel(devinfo, moduleRings[n - 1]);
      EXPECT_FALSE(module.empty());
      EXPECT_EQ(pr::cell(page, "0_" + std::to_string(n)), kind == "CDIN" ? "DIN" : kind == "CDOUT" ? "DOUT" : "ANOUT");
      const std::string settings = std::to_string(48 + 7 * (n - 1)) + "_";
      if (kind == "CDIN") {
        ++digital;
        const bool status = ringLabel(panel, CDIN_ID_FUNC) == "Status input";
        EXPECT_EQ(pr::cell(page, settings + "1"), status ? "Status word" : "Pulse");
        EXPECT_EQ(pr::rowCaption(page, settings + "1"), text(panel, CDIN_ID_STRTYP));
        EXPECT_EQ(pr::cell(page, settings + "6"), "Input");
        EXPECT_EQ(pr::cell(page, 47 + 7 * (n - 1)), std::to_string(integer(panel, CDIN_ID_LEN)) + " ms");
      } else if (kind == "CDOUT") {
        ++digital;
        relays += module == "Relay";
        const bool pulses = ringLabel(panel, CDOUT_ID_FUNCTION) == "Pulse output";
        EXPECT_EQ(pr::cell(page, settings + "1"), pulses ? "Pulse" : "Status word");
        EXPECT_EQ(pr::rowCaption(page, settings + "1"), "Type");
        EXPECT_EQ(pr::cell(page, settings + "6"), "Output");
      } else if (kind == "CANOUT") {
        ++analog;
        const int base = 121 + 14 * (n - 8);
        const std::string unitX = text(panel, CANOUT_ID_UNITX), unitY = text(panel, CANOUT_ID_UNITY);
        // The range extension in percent of the steps the rings give; the settling time as its
        // box shows it; the points and trims as their fields show them.
        const char *const below[] = {"0%", "-5%", "-10%", "-15%", "-20%"};
        const char *const above[] = {"0%", "5%", "10%", "15%", "20%"};
        EXPECT_EQ(pr::cell(page, base + 2), std::string(below[4 - integer(panel, CANOUT_ID_LOLIM)]) + " ... " +
                                                above[integer(panel, CANOUT_ID_HILIM)]);
        EXPECT_EQ(pr::cell(page, base + 10), std::to_string(integer(panel, CANOUT_ID_FILT)) + " ms");
        const int xs[3] = {CANOUT_ID_X0, CANOUT_ID_X1, CANOUT_ID_X2},
                  ys[3] = {CANOUT_ID_Y0, CANOUT_ID_Y1, CANOUT_ID_Y2};
        const auto shown = [&](int control, const std::string &unit) {
          const std::string u = pr::trimmed(unit);
          return pr::shownNumber(panel, control) + (u.empty() ? "" : " " + u);
        };
        for (int i = 0; i < 3; ++i) {
          EXPECT_EQ(pr::cell(page, base + 4 + i), shown(xs[i], unitX)) << i;
          EXPECT_EQ(pr::cell(page, base + 7 + i), shown(ys[i], unitY)) << i;
        }
        EXPECT_EQ(pr::cell(page, base + 12), shown(CANOUT_ID_OFFS, "%"));
        EXPECT_EQ(pr::cell(page, base + 13), shown(CANOUT_ID_GAIN, "%"));
      }
    }
  }
  // Both variants have relays at 1, 4 and 5 and digital positions; "ostra" three analog outputs.
  EXPECT_EQ(relays, 3);
  EXPECT_GE(digital, 7);
  EXPECT_EQ(analog, std::string(GetParam()) == "ostra" ? 3 : 0);
  if (std::string(GetParam()) == "ostra") {
    // The delivery state's analog output 8: no widening, the shortest settling time (20 ms).
    EXPECT_EQ(pr::cell(page, 123), "0% ... 0%");
    EXPECT_EQ(pr::cell(page, 131), "20 ms");
  }
  EXPECT_EQ(pr::cell(page, "83_6"), "Input"); // I/O 6 with tariff switching
  // The device list names every module byte by its kind's symbol, the twelfth too.
  const std::string list = pr::cell(page, 0);
  EXPECT_EQ(std::count(list.begin(), list.end(), ','), 11) << list;
  EXPECT_EQ(list.rfind(", ---"), list.size() - 5) << list;
}

// The measurement page's bimetal settling time under its own caption and unit, and the logic
// outputs' display marks named by the display the device has.
TEST_P(OstraPrint, CaptionsAndUnitsAreThePagesOwn) {
  const std::string page = notebookAndPage();
  ASSERT_GT(cconf, 0);
  const int meas = tab(1);
  EXPECT_EQ(pr::rowCaption(page, "37"), "Bimetal current IB");
  EXPECT_EQ(pr::cell(page, 37), std::to_string(integer(meas, CMEAS_ID_IB)) + " " + text(meas, CMEAS_ID_STRMIN));
  // The logic page's labels of its display marks ("TFT 1" or "LED 1"): the row shows the same.
  char label[32] = "";
  GetCtrlAttribute(tab(4), CLOGIC_ID_LED1, ATTR_LABEL_TEXT, label);
  const std::string kind = std::string(label).substr(0, 3);
  const auto row = page.rfind("<tr>", page.find("data-p=\"190_1\""));
  ASSERT_NE(row, std::string::npos);
  const std::string caption = page.substr(row, page.find("</td>", row) - row + 5);
  const std::string shown = kind == "TFT" ? "tft-x" : "led--";
  EXPECT_NE(caption.find("class=\"" + shown + "\">" + kind + "</span>"), std::string::npos) << caption;
}

// A printout of a device whose set was never read says that its values are the delivery
// defaults (they would pass for the device's, under its address and firmware); once the set
// is read, the notice is gone.
TEST_P(OstraPrint, APrintoutBeforeAnyReadSaysItPrintsTheDeliveryDefaults) {
  const std::string notice = "Not read from the device: the values printed are the delivery defaults";
  EXPECT_EQ(pr::cell(pr::printPage(4, FullAddr(0), folder / "out"), 13), "");
  ASSERT_EQ(DeviceRemoveDevice(4, FullAddr(0)), 0);
  char description[] = "OSTRA";
  ASSERT_EQ(DeviceNewDevice(4, FullAddr(0), systemBusInfo.entries[0].Version, description), 0);
  DeviceSetDevice(4, FullAddr(0));
  std::string page = pr::printPage(4, FullAddr(0), folder / "out");
  EXPECT_EQ(pr::cell(page, 13), notice);
  // The model rows print the record's defaults: display fitted, no logger, one RS-485 bus.
  EXPECT_EQ(pr::cell(page, "1_2"), "x");
  EXPECT_EQ(pr::cell(page, "1_1"), "-");
  EXPECT_EQ(pr::cell(page, 1), "RS485 MODBUS/RTU");
  ASSERT_EQ(DeviceGetParsData(4, FullAddr(0)), 0);
  page = pr::printPage(4, FullAddr(0), folder / "out");
  EXPECT_EQ(pr::cell(page, 13), "");
}

// The model as the device page shows it: each option box and the bus type as its ring names
// it; the overrange in per cent beside the ranges; an input's toggle rate with its meter.
TEST_P(OstraPrint, TheModelOverrangeAndToggleRateAreThePagesOwn) {
  const std::string page = notebookAndPage();
  ASSERT_GT(cconf, 0);
  const int devinfo = tab(0), meas = tab(1);
  EXPECT_EQ(pr::cell(page, 1), ringLabel(devinfo, CDEVINFO_ID_BUSTYPE));
  EXPECT_THAT(page, Not(HasSubstr("MODBUS over TCP")));
  const std::pair<const char *, int> boxes[] = {{"1_1", CDEVINFO_ID_LOGGER},
                                                {"1_2", CDEVINFO_ID_DISPLAY},
                                                {"1_3", CDEVINFO_ID_TFT},
                                                {"1_4", CDEVINFO_ID_ROGOWSKI}};
  for (const auto &[part, control] : boxes)
    EXPECT_EQ(pr::cell(page, part), integer(devinfo, control) ? "x" : "-") << part;
  EXPECT_THAT(page, HasSubstr("td.box-x::after { content: \"On\""));
  char percent[32];
  std::snprintf(percent, sizeof percent, "%.2f %%", value(meas, CMEAS_ID_UMAX));
  EXPECT_EQ(pr::cell(page, "34_1"), percent);
  std::snprintf(percent, sizeof percent, "%.2f %%", value(meas, CMEAS_ID_IMAX));
  EXPECT_EQ(pr::cell(page, "35_1"), percent);
  // I/O 2 counts pulses: its control shows the toggle-rate box; relay 1 has none.
  const std::vector<int> io13 = pr::childPanelsTopDown(tab(5));
  ASSERT_EQ(io13.size(), 3u);
  EXPECT_EQ(pr::cell(page, "55_7"), integer(io13[1], CDIN_ID_TARIFF) ? "On" : "Off");
  EXPECT_EQ(pr::cell(page, "48_7"), "");
}

// The time zones are named in the language in force: switched to German after the notebook
// was filled in English, the zone ring and the printout name the zone as a notebook opened in
// German does.
TEST_P(OstraPrint, TheTimeZoneIsNamedInTheLanguageInForce) {
  notebookAndPage();
  ASSERT_GT(cconf, 0);
  const std::string english = ringLabel(tab(16), CZONE_ID_TZLIST);
  ASSERT_GE(sprachChangeLanguage(qxm::core::kLangGerman, QXM_STAGE_DIR), 0);
  ASSERT_EQ(sprachLoadIdNames(QXM_STAGE_DIR), 0);
  DeviceUpdateLanguage(4, FullAddr(0), qxm::core::kLangGerman);
  const std::string switched = ringLabel(tab(16), CZONE_ID_TZLIST);
  const std::string printed = pr::cell(pr::printPage(4, FullAddr(0), folder / "out"), 271);
  // The same device in a notebook opened in German.
  ASSERT_EQ(DeviceRemoveDevice(4, FullAddr(0)), 0);
  char description[] = "OSTRA";
  ASSERT_EQ(DeviceNewDevice(4, FullAddr(0), systemBusInfo.entries[0].Version, description), 0);
  DeviceSetDevice(4, FullAddr(0));
  ASSERT_EQ(DeviceGetParsData(4, FullAddr(0)), 0);
  ASSERT_EQ(DeviceDispParPanel(4, FullAddr(0), 0), 0);
  cconf = GetActivePanel();
  const std::string german = ringLabel(tab(16), CZONE_ID_TZLIST);
  EXPECT_NE(german, english);
  EXPECT_EQ(switched, german);
  EXPECT_EQ(printed, pr::asUtf8(german));
}

// A description with markup in it is printed as text, not as markup.
TEST_P(OstraPrint, MarkupInADeviceTextComesOutEscaped) {
  sim->command("set 3 hold 2097 0x623C 0x263E 0"); // "<b>&"
  ASSERT_EQ(DeviceGetParsData(4, FullAddr(0)), 0);
  const std::string page = pr::printPage(4, FullAddr(0), folder / "out");
  EXPECT_EQ(pr::cell(page, 14), "&lt;b&gt;&amp;");
}

// Settings the delivery state leaves at zero: the clock synchronised by digital input 2 every
// hour with an adjustment prints in the words of its page; the logger's synchronisation by the
// same input has no printout text.
TEST_P(OstraPrint, ClockAndLoggerSettingsPrintAsTheirPagesShowThem) {
  sim->command("set 3 hold 1639 2 0 3600 0 1000 0"); // I/O 2, 3600 s, trim 1000
  sim->command("set 3 hold 4126 2");                 // logger synchronised by I/O 2
  ASSERT_EQ(DeviceGetParsData(4, FullAddr(0)), 0);
  const std::string page = notebookAndPage();
  EXPECT_EQ(pr::cell(page, 254), "Digital input I/O  2");
  EXPECT_EQ(pr::cell(page, 256), "1 h");
  EXPECT_EQ(pr::cell(page, 257), "0.0864 s / day");
  // The logger's synchronisation has no printout text (its page names it "Digital input 2").
  EXPECT_EQ(ringLabel(inner(tab(11), 1), CLOGGER_ID_SYNC), "Digital input 2");
  EXPECT_EQ(pr::cell(page, 217), "");
}

// The logic module, the operating-hour counters and the meter read-out: each input's source
// and inversion as the page shows them, each counter's source by its short text, the read-out
// hour and day as numbers (32 for the last day).
TEST_P(OstraPrint, LogicCountersAndReadOutPrintAsTheirPagesShowThem) {
  sim->command("set 3 hold 3099 0x1717");        // inputs 1 and 2: the bus input
  sim->command("set 3 hold 3105 1");             // input 1 inverted
  sim->command("set 3 hold 3212 0xFFFF 0xFEFE"); // counters 1 and 2: constant 1
  sim->command("set 3 hold 4119 0x0505 0x2020"); // monthly at 5:00, on the last day
  ASSERT_EQ(DeviceGetParsData(4, FullAddr(0)), 0);
  const std::string page = notebookAndPage();
  const int logic = tab(4);
  const int inputs[12] = {CLOGIC_ID_STRIN1, CLOGIC_ID_STRIN2,  CLOGIC_ID_STRIN3,  CLOGIC_ID_STRIN4,
                          CLOGIC_ID_STRIN5, CLOGIC_ID_STRIN6,  CLOGIC_ID_STRIN7,  CLOGIC_ID_STRIN8,
                          CLOGIC_ID_STRIN9, CLOGIC_ID_STRIN10, CLOGIC_ID_STRIN11, CLOGIC_ID_STRIN12};
  for (int k = 0; k < 12; ++k)
    EXPECT_EQ(pr::cell(page, "182_" + std::to_string(k + 1)), text(logic, inputs[k])) << k;
  EXPECT_EQ(pr::cell(page, "182_1"), "BUS");
  EXPECT_EQ(pr::cell(page, "183_1"), "INV");
  EXPECT_EQ(pr::cell(page, "183_2"), " - ");
  EXPECT_EQ(pr::cell(page, "184_1"), "AND");
  EXPECT_EQ(pr::cell(page, "191_4"), "  0.0 s");
  EXPECT_EQ(pr::cell(page, 195), "ON");
  // An output's state flags by their codes (a latched output: "QUITT ").
  EXPECT_EQ(pr::cell(page, "193_1"), "QUITT ");
  // An output without state flags keeps its row (the table of outputs shows every row).
  EXPECT_THAT(page, HasSubstr("table.keep tr:has(> td[data-p]:empty) { display: table-row; }"));

  const int hours = tab(10);
  const int counters[3] = {CHOUR_ID_OPRCNTR1, CHOUR_ID_OPRCNTR2, CHOUR_ID_OPRCNTR3};
  // The counters' sources by their short texts (the page names them in full: "Default state 1").
  const char *const shortTexts[3] = {"1", "1", "0"};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(pr::cell(page, "203_" + std::to_string(k + 1)), shortTexts[k]) << k;
    EXPECT_THAT(text(hours, counters[k]), ::testing::EndsWith(shortTexts[k])) << k;
  }
  EXPECT_EQ(pr::cell(page, "203_4"), "(missing)"); // the page has no counter 4

  const int meters = inner(tab(11), 2);
  EXPECT_EQ(pr::cell(page, 211), ringLabel(meters, CLOGMETER_ID_RDMODE));
  // The hour and the day as numbers (the page's rings: "5:00" and "last", the day 32).
  EXPECT_EQ(ringLabel(meters, CLOGMETER_ID_HOURS), "5:00");
  EXPECT_EQ(pr::cell(page, 212), "5");
  EXPECT_EQ(ringLabel(meters, CLOGMETER_ID_DOM), "last");
  EXPECT_EQ(pr::cell(page, 214), "32");
}

// The printout is the record's, not the device's: after the read the device reports another
// firmware and no options, and the page still prints what the notebook holds.
TEST_P(OstraPrint, TheRecordIsPrintedNotWhatTheDeviceHasSince) {
  EXPECT_EQ(DeviceDispParPanel(4, FullAddr(0), 0), 0);
  cconf = GetActivePanel();
  const std::string firmware = text(tab(0), CDEVINFO_ID_VERSCU);
  ASSERT_FALSE(firmware.empty());
  sim->command("set 3 hold 6 0 0");                 // no options
  sim->command("set 3 hold 9 0 0 0 0 0 0 0 0 0 0"); // every version 0
  const std::string page = pr::printPage(4, FullAddr(0), folder / "out");
  EXPECT_EQ(pr::cell(page, 4), firmware);
  EXPECT_THAT(page, HasSubstr("<h2>Display (TFT)</h2>\n<table class=\"kv has-x\">"));
  EXPECT_THAT(page, HasSubstr("<h2>Interface: TCP/IP</h2>\n<table class=\"kv has-x\">"));
  EXPECT_THAT(page, HasSubstr("<h2>Time zone</h2>\n<table class=\"kv\">"));
  EXPECT_FALSE(pr::cell(page, 271).empty());
}

INSTANTIATE_TEST_SUITE_P(Variants, OstraPrint, ::testing::Values("ostra", "ostra_digital"));

// A device whose every page is set up away from the delivery state (ostra_print.prof): the
// printout is compared row by row with the notebook control each row comes from, in German
// and in English.
class OstraPrintEverySetting : public OstraHostWindowTest, public ::testing::WithParamInterface<int> {
protected:
  int cconf = 0;
  const char *profile() const override { return "ostra_print"; }
  void SetUp() override {
    OstraHostWindowTest::SetUp();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_GE(sprachChangeLanguage(GetParam(), QXM_STAGE_DIR), 0);
    ASSERT_EQ(sprachLoadIdNames(QXM_STAGE_DIR), 0);
    EXPECT_EQ(DeviceDispParPanel(4, FullAddr(0), 0), 0);
    cconf = GetActivePanel();
    page = pr::printPage(4, FullAddr(0), folder / "out");
  }
  void TearDown() override {
    convertResetHooks();
    OstraHostWindowTest::TearDown();
  }
  std::string page;
  int tab(int index) { return tabPage(cconf, CCONF_ID_TAB, index); }
  static std::string tableText(int panel, int control, int column, int row) {
    char t[256] = "";
    GetTableCellVal(panel, control, MakePoint(column, row), t);
    return t;
  }
  static std::string tableNumber(int panel, int control, int column, int row, const char *format) {
    double v = 0;
    GetTableCellVal(panel, control, MakePoint(column, row), &v);
    char t[64];
    std::snprintf(t, sizeof t, format, v);
    return t;
  }
  static std::string onOff(int panel, int control) {
    return std::string(integer(panel, control) ? (GetParam() == qxm::core::kLangGerman ? "Ein" : "On")
                                               : (GetParam() == qxm::core::kLangGerman ? "Aus" : "Off"));
  }
  static std::string fmt(const char *format, double v, const std::string &unit = "") {
    char t[96];
    std::snprintf(t, sizeof t, format, v, unit.c_str());
    return t;
  }
};

// One row of the comparison: the printed cell, what its control shows, and the device's
// setting it must be (so a page that shows the delivery state fails too).
struct PrintedRow {
  std::string cell, control, device;
};

TEST_P(OstraPrintEverySetting, EveryPrintedRowIsTheNotebooksControl) {
  ASSERT_FALSE(page.empty());
  ASSERT_GT(cconf, 0);
  const bool german = GetParam() == qxm::core::kLangGerman;
  const int devinfo = tab(0), meas = tab(1), mean = tab(2), limit = tab(3), logic = tab(4), hours = tab(10);
  const int logger = inner(tab(11), 1), meters = inner(tab(11), 2), ether = inner(tab(12), 0), tft = inner(tab(14), 0),
            reg16 = inner(tab(15), 1), zone = tab(16);
  const std::vector<int> io13 = pr::childPanelsTopDown(tab(5));
  ASSERT_EQ(io13.size(), 3u);
  const int dout3 = io13[2];
  const std::vector<int> io89 = pr::childPanelsTopDown(tab(8)), io1011 = pr::childPanelsTopDown(tab(9));
  ASSERT_EQ(io89.size(), 2u);
  ASSERT_FALSE(io1011.empty());
  const int a8 = io89[0], a10 = io1011[0];
  const std::vector<PrintedRow> rows = {
      // Device information and Modbus.
      {"14", text(devinfo, CDEVINFO_ID_DESCR), "Feeder 3 incomer"},
      {"17", fmt("%.0f", value(devinfo, CDEVINFO_ID_BAUD1)), "38400"},
      {"18_2", fmt("%.0f", value(devinfo, CDEVINFO_ID_STOP1)), "2"},
      // Measurement.
      {"26", ringLabel(meas, CMEAS_ID_NETZFORM), ringLabel(meas, CMEAS_ID_NETZFORM)},
      {"28_1", ringLabel(meas, CMEAS_ID_SOURCE), ringLabel(meas, CMEAS_ID_SOURCE)},
      {"28_2", onOff(meas, CMEAS_ID_CONSTFREQ), german ? "Ein" : "On"},
      {"28_3", onOff(meas, CMEAS_ID_DIRECTION), german ? "Aus" : "Off"},
      {"28_6", onOff(meas, CMEAS_ID_UNFILT), german ? "Ein" : "On"},
      {"28_7", onOff(meas, CMEAS_ID_AUTOSCALE_U), german ? "Ein" : "On"},
      {"28_8", onOff(meas, CMEAS_ID_AUTOSCALE_I), german ? "Aus" : "Off"},
      {"29", fmt("%.2f Hz", value(meas, CMEAS_ID_RATEDFREQ)), "60.00 Hz"},
      // Means.
      {"39_4", "U12", "U12"},
      {"39_5", "S", "S"},
      {"40", integer(mean, CMEAN_ID_SYNC1) ? std::to_string(integer(mean, CMEAN_ID_SYNC1)) : "-",
       integer(mean, CMEAN_ID_SYNC1) ? std::to_string(integer(mean, CMEAN_ID_SYNC1)) : "-"},
      {"41", ringLabel(mean, CMEAN_ID_INTERVAL), "10 Min"},
      {"43", ringLabel(mean, CMEAN_ID_INTERVAL2), "30 Min"},
      // Limits: the quantity by its symbol (the table shows it after the quantity's name), ON
      // and OFF values as the table's cells show them (four places) in the unit of the
      // transformer ratings.
      {"178_1", "U12",
       tableText(limit, CLIMIT_ID_TABLE, 1, 1).substr(tableText(limit, CLIMIT_ID_TABLE, 1, 1).rfind(' ') + 1)},
      {"178_2", "I1",
       tableText(limit, CLIMIT_ID_TABLE, 1, 2).substr(tableText(limit, CLIMIT_ID_TABLE, 1, 2).rfind(' ') + 1)},
      {"178_3", "P",
       tableText(limit, CLIMIT_ID_TABLE, 1, 3).substr(tableText(limit, CLIMIT_ID_TABLE, 1, 3).rfind(' ') + 1)},
      {"179_1", "21.0000 kV", "21.0000 kV"},
      {"180_1", "20.5000 kV", "20.5000 kV"},
      {"179_3", "0.5000 MW", "0.5000 MW"},
      // Logic: inputs, the gate, the driven output, delays, texts.
      {"182_1", text(logic, CLOGIC_ID_STRIN1), "LIM 1"},
      {"182_2", text(logic, CLOGIC_ID_STRIN2), "LIM 2"},
      {"195", "TRIP", "TRIP"},
      {"199", "NORMAL", "NORMAL"},
      // Pulse rates as their controls show them: the count per the prefix and unit beside it
      // (I/O 3 an output of 500 pulses per kWh of the incoming energy).
      {"60",
       std::to_string(integer(dout3, CDOUT_ID_PULSE)) + " / " + pr::trimmed(ringLabel(dout3, CDOUT_ID_V)) +
           pr::trimmed(text(dout3, CDOUT_ID_STRU)),
       "500 / kWh"},
      // Analog outputs I/O 8 and I/O 10: the range extension as the rings' steps in percent,
      // the settling time as the box shows it, a point and the trims as their fields show them
      // (X0 in MW, as its box).
      {"123",
       std::string(4 - integer(a8, CANOUT_ID_LOLIM) == 1 ? "-5%" : "?") + " ... " +
           (integer(a8, CANOUT_ID_HILIM) == 1 ? "5%" : "?"),
       "-5% ... 5%"},
      {"131", std::to_string(integer(a8, CANOUT_ID_FILT)) + " ms", "70 ms"},
      {"125", fmt("%.2f %s", value(a8, CANOUT_ID_X0), pr::trimmed(text(a8, CANOUT_ID_UNITX))), "-3.00 MW"},
      {"151",
       std::string(4 - integer(a10, CANOUT_ID_LOLIM) == 1 ? "-5%" : "?") + " ... " +
           (integer(a10, CANOUT_ID_HILIM) == 2 ? "10%" : "?"),
       "-5% ... 10%"},
      {"159", std::to_string(integer(a10, CANOUT_ID_FILT)) + " ms", "220 ms"},
      {"156", fmt("%.2f %s", value(a10, CANOUT_ID_Y0), text(a10, CANOUT_ID_UNITY)), "4.00 mA"},
      {"161", fmt("%.2f %%", value(a10, CANOUT_ID_OFFS)), "0.50 %"},
      {"162", fmt("%.2f %%", value(a10, CANOUT_ID_GAIN)), "99.25 %"},
      // Operating-hour counters: the sources by their short texts (the page names them in full).
      {"203_1", "I/O 2", text(hours, CHOUR_ID_OPRCNTR1).rfind(' ') != std::string::npos ? "I/O 2" : "?"},
      {"203_2", "LIM 5",
       text(hours, CHOUR_ID_OPRCNTR2).substr(text(hours, CHOUR_ID_OPRCNTR2).rfind(' ') + 1) == "5" ? "LIM 5" : "?"},
      {"203_3", "1", text(hours, CHOUR_ID_OPRCNTR3).substr(text(hours, CHOUR_ID_OPRCNTR3).rfind(' ') + 1)},
      // Logger.
      {"210", ringLabel(logger, CLOGGER_ID_INTERVALT3), "10 Min"},
      {"211", ringLabel(meters, CLOGMETER_ID_RDMODE), ringLabel(meters, CLOGMETER_ID_RDMODE)},
      {"212", std::to_string(integer(meters, CLOGMETER_ID_HOURS)), "5"},
      {"214", std::to_string(integer(meters, CLOGMETER_ID_DOM)), std::to_string(integer(meters, CLOGMETER_ID_DOM))},
      {"217", "", ringLabel(logger, CLOGGER_ID_SYNC).empty() ? "?" : ""},
      // Ethernet.
      {"247", text(ether, CETHER_ID_IP), "192.168.10.50"},
      {"252", fmt("%.0f", value(ether, CETHER_ID_PORT)), "5020"},
      // TFT.
      {"281_1", fmt("%.0f", value(tft, CTFTPAR_ID_BRIGHT)), "8"},
      {"281_2", fmt("%.0f", value(tft, CTFTPAR_ID_BRIGHT_2)), "5"},
      {"282", fmt("%.1f s", value(tft, CTFTPAR_ID_REFRATE)), "1.0 s"},
      {"283_1", fmt("%.0f s", value(tft, CTFTPAR_ID_BACKTIME)), "60 s"},
      {"283_2", fmt("%.0f s", value(tft, CTFTPAR_ID_REMAINTIME)), "8 s"},
      {"284_2", ringLabel(tft, CTFTPAR_ID_DISPSAVE), "5 min"},
      {"285", ringLabel(tft, CTFTPAR_ID_LANGUAGE), ringLabel(tft, CTFTPAR_ID_LANGUAGE)},
      // Register maps: the factors as their fields show them (three places).
      {"242_5", "U12", "U12"},
      {"243_1", fmt("%.3f", value(reg16, C16BIT_ID_GAIN1)), "1.000"},
      {"243_2", fmt("%.3f", value(reg16, C16BIT_ID_GAIN2)), "100.000"},
      {"243_3", fmt("%.3f", value(reg16, C16BIT_ID_GAIN3)), "0.010"},
      {"243_4", fmt("%.3f", value(reg16, C16BIT_ID_GAIN4)), "0.001"},
      {"245_7", "P", "P"},
      // Time zone and clock.
      {"271", ringLabel(zone, CZONE_ID_TZLIST), ringLabel(zone, CZONE_ID_TZLIST)},
      {"260", ringLabel(zone, CZONE_ID_MONTHDLT), ringLabel(zone, CZONE_ID_MONTHDLT)},
      {"266", ringLabel(zone, CZONE_ID_MONTHSTD), ringLabel(zone, CZONE_ID_MONTHSTD)},
      {"264", fmt("%.0f Min", value(zone, CZONE_ID_DELTADLT)), "-240 Min"},
      {"270", fmt("%.0f Min", value(zone, CZONE_ID_DELTASTD)), "-300 Min"},
      {"261", ringLabel(zone, CZONE_ID_DOWDLT), ringLabel(zone, CZONE_ID_DOWDLT)},
      {"262", fmt("%.0f", value(zone, CZONE_ID_HOURDLT)), fmt("%.0f", value(zone, CZONE_ID_HOURDLT))},
      {"268", fmt("%.0f", value(zone, CZONE_ID_HOURSTD)), fmt("%.0f", value(zone, CZONE_ID_HOURSTD))},
      {"256", "1 h", "1 h"},
  };
  // The page is UTF-8, the controls hold the program's Windows-1252 texts.
  const auto utf8 = [](const std::string &in) {
    std::string out;
    for (unsigned char c : in)
      if (c < 0x80) {
        out += static_cast<char>(c);
      } else {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
      }
    return out;
  };
  for (const PrintedRow &row : rows) {
    SCOPED_TRACE("row " + row.cell);
    EXPECT_EQ(pr::trimmed(pr::cell(page, row.cell)), utf8(row.control));
    EXPECT_EQ(row.control, row.device);
  }
}

// The family's map: the notebook control that shows each value cell's parameter (the device
// of ostra_print.prof: relays at I/O 1, 4 and 5, digital inputs at 2, 6 and 7, a digital
// output at 3, analog outputs at 8 to 10, no module at 11).
const std::vector<pr::Shows> &ostraShows() {
  static const std::vector<pr::Shows> map = [] {
    using R = pr::Reads;
    static std::deque<std::string> names; // the generated rows' control names
    const auto name = [](std::string n) { return names.emplace_back(std::move(n)).c_str(); };
    std::vector<pr::Shows> m = {
        {"14", "CDEVINFO", -1, "DESCR", R::Text},
        // The model's options as the device page's boxes, the bus type as its ring.
        {"1_1", "CDEVINFO", -1, "LOGGER", R::Mark},
        {"1_2", "CDEVINFO", -1, "DISPLAY", R::Mark},
        {"1_3", "CDEVINFO", -1, "TFT", R::Mark},
        {"1_4", "CDEVINFO", -1, "ROGOWSKI", R::Mark},
        {"1", "CDEVINFO", -1, "BUSTYPE", R::Ring},
        {"15", "CDEVINFO", -1, "TAG", R::Text},
        {"2", "CDEVINFO", -1, "NLB", R::Lead},
        {"11", "CDEVINFO", -1, "LOGSIZE", R::Lead},
        {"26", "CMEAS", -1, "NETZFORM", R::Ring},
        {"28_1", "CMEAS", -1, "SOURCE", R::Ring},
        {"28_2", "CMEAS", -1, "CONSTFREQ", R::Box},
        {"28_3", "CMEAS", -1, "DIRECTION", R::Box},
        {"28_6", "CMEAS", -1, "UNFILT", R::Box},
        {"28_7", "CMEAS", -1, "AUTOSCALE_U", R::Box},
        {"28_8", "CMEAS", -1, "AUTOSCALE_I", R::Box},
        {"29", "CMEAS", -1, "RATEDFREQ", R::Number, ""},
        {"30", "CMEAS", -1, "URPRIM", R::Number, "UPUNIT"},
        {"31", "CMEAS", -1, "URSEC", R::Number, "=V"},
        {"32", "CMEAS", -1, "IRPRIM", R::Number, "IPUNIT"},
        {"33", "CMEAS", -1, "IRSEC", R::Number, "=A"},
        {"34", "CMEAS", -1, "UMSEC", R::Number, "=V"},
        {"35", "CMEAS", -1, "IMSEC", R::Number, "=A"},
        {"34_1", "CMEAS", -1, "UMAX", R::Lead},
        {"35_1", "CMEAS", -1, "IMAX", R::Lead},
        {"36", "CMEAS", -1, "EFF", R::Lead},
        {"37", "CMEAS", -1, "IB", R::Lead},
        {"211", "CLOGMETER", -1, "RDMODE", R::Ring},
        {"220", "CDISTURB", -1, "PRETRIG", R::Lead},
        {"223", "CDISTURB", -1, "SAMPLES", R::Lead},
        {"227", "CDISPPAR", -1, "BRIGHT", R::Lead},
        {"232", "CDISPPAR", -1, "PREFINDEX", R::Ring},
        {"41", "CMEAN", -1, "INTERVAL", R::Ring},
        {"43", "CMEAN", -1, "INTERVAL2", R::Ring},
        {"210", "CLOGGER", -1, "INTERVALT3", R::Ring},
        {"228", "CDISPPAR", -1, "REFRATE", R::Lead},
        {"230", "CDISPPAR", -1, "REMAINTIME", R::Lead},
        {"231", "CDISPPAR", -1, "BACKTIME", R::Lead},
        {"247", "CETHER", -1, "IP", R::Text},
        {"248", "CETHER", -1, "SUBNET", R::Text},
        {"249", "CETHER", -1, "GATEWAY", R::Text},
        {"250", "CETHER", -1, "NTP1", R::Text},
        {"251", "CETHER", -1, "NTP2", R::Text},
        {"252", "CETHER", -1, "PORT", R::Lead},
        {"259", "CZONE", -1, "RULEDLT", R::Ring},
        {"260", "CZONE", -1, "MONTHDLT", R::Ring},
        {"261", "CZONE", -1, "DOWDLT", R::Ring},
        {"262", "CZONE", -1, "HOURDLT", R::Lead},
        {"263", "CZONE", -1, "MINDLT", R::Lead},
        {"264", "CZONE", -1, "DELTADLT", R::Lead},
        {"265", "CZONE", -1, "RULESTD", R::Ring},
        {"266", "CZONE", -1, "MONTHSTD", R::Ring},
        {"267", "CZONE", -1, "DOWSTD", R::Ring},
        {"268", "CZONE", -1, "HOURSTD", R::Lead},
        {"269", "CZONE", -1, "MINSTD", R::Lead},
        {"270", "CZONE", -1, "DELTASTD", R::Lead},
        {"271", "CZONE", -1, "TZLIST", R::Ring},
        {"273", "CPROFI", -1, "SLAVEADDR", R::Lead},
        {"275_1", "CPROFI", -1, "CHKUSERPRM", R::Box},
        {"275_2", "CPROFI", -1, "CHKGOONLINE", R::Box},
        {"275_3", "CPROFI", -1, "CHKSLAVE_ADD", R::Box},
        {"276", "CPROFI", -1, "BAUD", R::Ring},
        {"277", "CPROFI", -1, "REALBAUD", R::Ring},
        {"278_1", "CPROFI", -1, "CHKPRMFAULT", R::Box},
        {"278_2", "CPROFI", -1, "CHKCFGFAULT", R::Box},
        {"278_3", "CPROFI", -1, "CHKOFFLINE", R::Box},
        {"278_4", "CPROFI", -1, "CHKDETECTED", R::Box},
        {"281_1", "CTFTPAR", -1, "BRIGHT", R::Lead},
        {"281_2", "CTFTPAR", -1, "BRIGHT_2", R::Lead},
        {"282", "CTFTPAR", -1, "REFRATE", R::Lead},
        {"284_1", "CTFTPAR", -1, "PAGE", R::Text},
        {"284_2", "CTFTPAR", -1, "DISPSAVE", R::Ring},
        {"283_1", "CTFTPAR", -1, "BACKTIME", R::Lead},
        {"283_2", "CTFTPAR", -1, "REMAINTIME", R::Lead},
        {"285", "CTFTPAR", -1, "LANGUAGE", R::Ring},
        {"286", "CTFTPAR", -1, "DATEFORMATE", R::Ring},
    };
    // The mean values' quantities by their symbols.
    static const char *const kMeans[12] = {"11", "12", "13", "14", "15", "16", "17", "18", "19", "1A", "1B", "1C"};
    for (int k = 0; k < 12; ++k)
      m.push_back({"39_" + std::to_string(k + 1), "CMEAN", -1, name(std::string("MEAN") + kMeans[k]), R::Within});
    // The register map's factors.
    for (int k = 1; k <= 20; ++k)
      m.push_back({"243_" + std::to_string(k), "C16BIT", -1, name("GAIN" + std::to_string(k)), R::Lead});
    // The I/O positions: the digital block of each (45 + 7 per position), the analog block
    // of positions 8 to 10 (122 + 14 per position). Places count the positions' controls.
    for (int n = 1; n <= 10; ++n) {
      const int d = 45 + 7 * (n - 1), place = n - 1;
      const auto at = [](int c, int part = 0) { return std::to_string(c) + (part ? "_" + std::to_string(part) : ""); };
      // The pulse rate (d+1) and the kind of signal (d+3_1) are in the parameter text's own
      // form (ostraNotPrinted); I/O 7, a status input, prints its debounce time.
      // A meter input's and a pulse output's rate: the count, then its prefix ring's item.
      if (n == 2 || n == 3) {
        m.push_back({at(d + 1), "CIO_*", place, n == 2 ? "METER" : "PULSE", R::Lead});
        m.push_back({at(d + 1), "CIO_*", place, "V", R::Holds});
      }
      if (n == 2 || n == 6 || n == 7) {
        m.push_back({at(d + 2), "CIO_*", place, "LEN", R::Lead});
        m.push_back({at(d + 3, 2), "CIO_*", place, "FLANKE", R::Ring});
        // An input's tariff-switching box (part 7), printed as its control shows it.
        m.push_back({at(d + 3, 7), "CIO_*", place, "TARIFF", R::Box});
      } else if (n == 1 || n == 3 || n == 4 || n == 5) {
        m.push_back({at(d + 2), "CIO_*", place, "LEN", R::Lead});
      } else {
        const int a = 122 + 14 * (n - 8);
        // The range extension is in the parameter text's own form (ostraNotPrinted); the input
        // points are printed in the quantity's base unit, the box shows them with its prefix.
        for (pr::Shows s : std::vector<pr::Shows>{{at(a + 2), "CIO_*", place, "MEAS", R::Ring},
                                                  {at(a + 3), "CIO_*", place, "X0", R::Number, "UNITX"},
                                                  {at(a + 4), "CIO_*", place, "X1", R::Number, "UNITX"},
                                                  {at(a + 5), "CIO_*", place, "X2", R::Number, "UNITX"},
                                                  {at(a + 9), "CIO_*", place, "FILT", R::Lead},
                                                  {at(a + 6), "CIO_*", place, "Y0", R::Lead},
                                                  {at(a + 7), "CIO_*", place, "Y1", R::Lead},
                                                  {at(a + 8), "CIO_*", place, "Y2", R::Lead},
                                                  {at(a + 11), "CIO_*", place, "OFFS", R::Lead},
                                                  {at(a + 12), "CIO_*", place, "GAIN", R::Lead}})
          m.push_back(s);
      }
    }
    return m;
  }();
  return map;
}

// What the notebook shows and the printout does not print, and the value cells no setting
// control shows, and why.
std::vector<pr::NotPrinted> ostraNotPrinted() {
  std::vector<pr::NotPrinted> n = {
      {"0", "the modules of all positions in one list (each position's own is 0_n)"},
      {"0_*", "each position's module: the device's fitting, read from the device"},
      {"13", "the notice that the set printed is the delivery defaults: no setting"},
      {"3", "a firmware version, read from the device: no setting"},
      {"4", "as 3"},
      {"5", "as 3"},
      {"6", "as 3"},
      {"7", "as 3"},
      {"8", "the mains frequency the device measured at the read: no setting"},
      {"9", "the device identifier, read from the device: no setting"},
      {"10", "the MAC address, read from the device: no setting"},
      {"16", "the Modbus settings: set in their own dialog, not on the notebook"},
      {"17", "as 16"},
      {"18_1", "as 16"},
      {"18_2", "as 16"},
      {"18_3", "as 16"},
      {"19", "the password protection: the state the login page's password gives"},
      {"27", "the frequency range in the form the parameter text fixes (\"%5.1f ... %5.1f Hz\")"},
      {"28_4", "the quadrant assignment in the parameter text's letters; the page's box only turns it"},
      {"28_5", "the interrupted-signal flag: this device's page has no control of it"},
      {"40", "the mean values' synchronisation by its I/O number (\"-\" the device clock) as the parameter "
             "text gives it (compared in EveryPrintedRowIsTheNotebooksControl)"},
      {"42", "as 40"},
      {"CMEAN.SYNC1", "see 40"},
      {"CMEAN.SYNC2", "see 40"},
      {"178_*", "the limit table: a table, not a setting control (compared in "
                "EveryPrintedRowIsTheNotebooksControl)"},
      {"179_*", "as 178"},
      {"180_*", "as 178"},
      {"182_*",
       "the logic page: its sources, gates and switches are picture rings and buttons without text "
       "(compared in EveryPrintedRowIsTheNotebooksControl and LogicCountersAndReadOutPrintAsTheirPagesShowThem)"},
      {"183_*", "as 182"},
      {"184_*", "as 182"},
      {"185_*", "as 182"},
      {"186_*", "as 182"},
      {"187_*", "as 182"},
      {"188_*", "as 182"},
      {"189_*", "as 182"},
      {"190_*", "as 182 (the display marks named by the display, CaptionsAndUnitsAreThePagesOwn)"},
      {"191_*", "as 182"},
      {"192_*", "as 182"},
      {"193_*", "as 182"},
      {"194_*", "as 182"},
      {"195", "as 182 (the texts compared in EveryPrintedRowIsTheNotebooksControl)"},
      {"196", "as 195"},
      {"197", "as 195"},
      {"198", "as 195"},
      {"199", "as 195"},
      {"200", "as 195"},
      {"201", "as 195"},
      {"202", "as 195"},
      {"203_*", "the operating hours counters' sources: text fields of the hours page (compared in "
                "EveryPrintedRowIsTheNotebooksControl)"},
      {"205", "the logger's lists as the parameter text joins them (codes, not the rings' words)"},
      {"207", "as 205"},
      {"208", "as 205"},
      {"209", "as 205"},
      {"213", "the read-out weekday: printed whatever the read mode; the meters page hides it for a monthly "
              "read-out"},
      {"212", "the read-out hour as the parameter text gives it (a number; compared in "
              "EveryPrintedRowIsTheNotebooksControl)"},
      {"214", "the read-out day as the parameter text gives it (a number, 32 the last day)"},
      {"217", "the logger's synchronisation: the parameter text has none"},
      {"CLOGGER.SYNC", "see 217"},
      {"CLOGMETER.HOURS", "see 212"},
      {"CLOGMETER.DOM", "see 214"},
      {"215", "the logger's mode as the parameter text joins the enabled lists (the page's boxes)"},
      {"216", "the memory split: the parameter text has none"},
      {"219", "the disturbance recorder's settings word in the parameter text's words"},
      {"221", "the recorder's trigger source in the parameter text's code"},
      {"224", "the recorder's quantities as the parameter text joins them (codes)"},
      {"229", "the display's time zone: this page has no field of it (the time zone page sets it)"},
      {"226_1", "the LED display mode in the parameter text's words (\"Reduced\"; the ring: \"Reduced Mode\")"},
      {"226_2", "automatic scaling as \"auto \" or \"fix \""},
      {"226_3", "the return to the preferred page as \"On \" or \"Off \""},
      {"CDISPPAR.MODE", "see 226_1"},
      {"CDISPPAR.AUTOSCALLE", "see 226_2"},
      {"CDISPPAR.VORZFLAG", "see 226_3"},
      {"234_*", "the display's selection tables (tables, not setting controls)"},
      {"235_*", "as 234"},
      {"236_*", "as 234"},
      {"237_*", "as 234"},
      {"239", "as 234"},
      {"240", "the display activation table: a table"},
      {"242_*", "the register map's quantities in the parameter text's codes"},
      {"245_*", "the float register map's list: the page's list box shows each code with its name"},
      {"254", "the clock's synchronisation as the parameter text names the source position"},
      {"256", "the clock's pulse interval (compared in EveryPrintedRowIsTheNotebooksControl)"},
      {"257", "the clock's adjustment as the parameter text gives it (seconds per day)"},
      {"280_4", "the user pages box of the TFT page change: \"On \" or \"Off \" as the parameter text gives it"},
      {"280_1", "the TFT page change in the parameter text's words (\"None \", \"Back \", \"Loop \")"},
      {"CTFTPAR.MODE", "see 280_1"},
      {"287_*", "the TFT page list: the page's list box of pages (compared in EveryPrintedRowIsTheNotebooksControl)"},
      {"289", "as 287"},
      // Controls.
      {"CDEVINFO.OPTION", "the I/O option: printed as the modules it fits (0_n)"},
      {"CMEAS.FREQ", "see 27"},
      {"CMEAS.QUADRANT", "see 28_4"},
      {"CMEAS.UMPRIM", "the primary voltage range: derived from the secondary range (34) and the transformer"},
      {"CMEAS.IMPRIM", "as UMPRIM, for the current (35)"},
      {"CMEAN.MEAN2*", "the power means' quantities: printed in the logger's list (205) as codes"},
      {"CLOGIC.*", "see 182"},
      {"CLOGSET.*", "the memory split: printed as one text (216)"},
      {"CLOGGER.MEAN*", "see 205"},
      {"CLOGGER.MINMAX*", "see 208"},
      {"CLOGGER.EN*", "see 215"},
      {"CLOGMETER.METER*", "see 209"},
      {"CDISTURB.MEASTYPE*", "see 224"},
      {"CDISPPAR.USERPAGEINDEX", "the user page the selection table shows: a view choice"},
      {"CDISPHARM.HARM", "the harmonics display's highest order: the parameter list has no entry of it"},
      {"CTFTPAR.USERMATRIX", "the TFT user matrix: printed as the user pages (280_4)"},
      {"CTFTPAR.LOOPS", "see 287"},
      {"CFLOAT.MEASTYPES", "see 245"},
      {"C16BIT.REG*", "the register map's raw values: derived from the quantities and factors (242, 243)"},
      {"CETHER.SYNC", "the Ethernet time synchronisation: the parameter text has no form for it"},
      {"CZONE.ENABLED", "daylight saving on or off: printed as the rules (259, 265)"},
      {"CDIN.LED", "the input's LED mark: a picture ring without text"},
      {"CDIN.DISPV", "the unit's prefix beside the pulse rate: printed with the rate"},
      {"CDIN.TYPE", "the pulse type: printed as the function (d+3_1) the position's use decides"},
      {"CDIN.SRTC", "a synchronising input's targets: the parameter text gives no part for them"},
      {"CDIN.SMEAN", "as SRTC"},
      {"CDIN.SPMEAN", "as SRTC"},
      {"CDIN.SLOGGER", "as SRTC"},
      {"CDIN.INTERVAL", "a synchronising input's interval: printed with the clock (256)"},
      {"CDOUT.METER", "an output's meter: printed as its unit (d+0)"},
      {"CDIN.FUNC", "an input's function: printed as the kind of signal its settings word gives (d+3_1)"},
      {"CDOUT.FUNCTION", "an output's function: printed as the kind of signal its settings word gives (d+3_1)"},
      {"CANOUT.LIN", "the characteristic: printed in the parameter text's words (linear, quadratic)"},
      {"CANOUT.LOLIM", "see the analog block's range extension (a+1)"},
      {"CANOUT.HILIM", "as LOLIM"},
      {"CANOUT.QUAD", "as LIN"},
      {"CANOUT.INV", "the inversion: printed with the characteristic, its word after \", \" (see CANOUT.LIN)"},
  };
  // Each position's digital block: the unit (the meter's unit), the parts of the settings
  // word the position's use gives, and the blocks of positions without a digital module.
  for (int p = 1; p <= 11; ++p) {
    const int d = 45 + 7 * (p - 1);
    n.push_back({std::to_string(d), "the meter's unit as the parameter text names it"});
    if (p <= 7) {
      if (p != 2 && p != 3)
        n.push_back({std::to_string(d + 1), "the pulse rate of a relay or a status input: its control hides the "
                                            "meter group (the text is held by PrintoutTextsOfAStatusAndAMeterInput)"});
      n.push_back({std::to_string(d + 3) + "_1", "the kind of signal as the parameter text names it from the "
                                                 "settings word: status word or pulse"});
    }
    n.push_back({std::to_string(d + 3) + "_3", "the LED mark: a picture ring without text"});
    n.push_back({std::to_string(d + 3) + "_6", "the direction of a position: its control's kind, no setting"});
    if (p != 2 && p != 6 && p != 7) {
      n.push_back({std::to_string(d + 3) + "_2", "an output's edge: an output shows none"});
      n.push_back({std::to_string(d + 3) + "_7", "the toggle rate: only an input's meter has one"});
    }
    if (p >= 8)
      for (int k : {1, 2})
        n.push_back({std::to_string(d + k), "the digital block of an analog position or an empty one: printed empty"}),
            n.push_back({std::to_string(d + 3) + "_1", "as the digital block"});
  }
  for (int p = 8; p <= 11; ++p) {
    const int a = 122 + 14 * (p - 8);
    n.push_back({std::to_string(a), "see CANOUT.LIN"});
    if (p <= 10) {
      n.push_back({std::to_string(a + 1), "the range extension as the parameter text gives it: the steps in percent "
                                          "(compared in EveryPrintedRowIsTheNotebooksControl)"});
    }
    if (p == 11)
      for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12})
        n.push_back({std::to_string(a + k), "the analog block of a position without a module: printed empty"});
  }
  return n;
}

// Every value cell is the control of its map row as that control shows it, or excused; every
// setting the notebook shows is a mapped control or excused.
TEST_P(OstraPrintEverySetting, EveryValueCellAndEveryShownSettingIsMapped) {
  ASSERT_GT(cconf, 0);
  const bool english = GetParam() == qxm::core::kLangEnglish;
  pr::expectShownAsPrinted(page, cconf, CCONF_ID_TAB, ostraShows(), english);
  std::set<std::string> cells, controls;
  pr::mapped(cconf, CCONF_ID_TAB, ostraShows(), cells, controls);
  // QXM_ORACLE_DUMP lists the value cells the map has not got, with what the page prints.
  if (std::getenv("QXM_ORACLE_DUMP"))
    for (const std::string &c : pr::valueCells(pr::readText(pr::templateOf(4))))
      if (!cells.count(c))
        std::printf("CELL %s [%s] = '%s'\n", c.c_str(), pr::rowCaption(page, c).c_str(), pr::cell(page, c).c_str());
  int cellCount = 0, controlCount = 0;
  pr::expectEverySettingMapped(pr::readText(pr::templateOf(4)), cconf, cells, controls, ostraNotPrinted(), &cellCount,
                               &controlCount);
  EXPECT_GT(cellCount, 0);
  EXPECT_GT(controlCount, 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, OstraPrintEverySetting,
                         ::testing::Values(qxm::core::kLangGerman, qxm::core::kLangEnglish),
                         [](const auto &info) { return info.param == qxm::core::kLangGerman ? "German" : "English"; });

// A device whose every printed number holds a value of full float precision, no digit of it
// round (ostra_digits.prof): each printed number reads digit for digit as its field shows it,
// with the unit the page shows beside it.
class OstraPrintDigits : public OstraPrintEverySetting {
protected:
  const char *profile() const override { return "ostra_digits"; }
};

TEST_P(OstraPrintDigits, EveryNumberIsPrintedWithTheDigitsItsFieldShows) {
  ASSERT_FALSE(page.empty());
  ASSERT_GT(cconf, 0);
  pr::expectShownAsPrinted(page, cconf, CCONF_ID_TAB, ostraShows(), GetParam() == qxm::core::kLangEnglish, true);
  // The limit table: each threshold as its cell shows it, then the unit column's text.
  pr::expectLimitTablePrinted(page, tab(3), CLIMIT_ID_TABLE, 16, 179, 180);
  // The values of the device, as the page shows them (a wrong read cannot pass unseen).
  EXPECT_EQ(pr::trimmed(pr::cell(page, "179_1")), "21.3579 kV");
  EXPECT_EQ(pr::trimmed(pr::cell(page, "180_2")), "171.3579 A");
  EXPECT_EQ(pr::trimmed(pr::cell(page, "179_3")), "0.5136 MW");
}

INSTANTIATE_TEST_SUITE_P(Languages, OstraPrintDigits,
                         ::testing::Values(qxm::core::kLangGerman, qxm::core::kLangEnglish),
                         [](const auto &info) { return info.param == qxm::core::kLangGerman ? "German" : "English"; });

// A printout made straight after the read, before the notebook was ever shown, prints every
// cell as the printout made once the notebook is shown (and so as its pages show them), for
// devices of several settings, in either language.
class OstraPrintBeforeTheNotebook : public OstraHostTest, public ::testing::WithParamInterface<pr::PrintedDevice> {
protected:
  const char *profile() const override { return GetParam().profile; }
  std::vector<const char *> plugins() const override { return {"PlimoTreiber.so", "OstraTreiber.so"}; }
  void TearDown() override {
    convertResetHooks();
    OstraHostTest::TearDown();
  }
};

TEST_P(OstraPrintBeforeTheNotebook, EveryCellIsPrintedAsOnceTheNotebookIsShown) {
  ASSERT_GE(sprachChangeLanguage(GetParam().language, QXM_STAGE_DIR), 0);
  ASSERT_EQ(sprachLoadIdNames(QXM_STAGE_DIR), 0);
  openDeviceInHostWindow();
  ASSERT_FALSE(HasFatalFailure());
  const std::string before = pr::expectPrintedAsOnceShown(
      4, FullAddr(0), folder, [this] { EXPECT_EQ(DeviceDispParPanel(4, FullAddr(0), 0), 0); });
  // The device of every setting: each printed cell is its control as the notebook now shows it.
  if (std::string(GetParam().profile) == "ostra_print")
    pr::expectShownAsPrinted(before, GetActivePanel(), CCONF_ID_TAB, ostraShows(),
                             GetParam().language == qxm::core::kLangEnglish);
}

INSTANTIATE_TEST_SUITE_P(Devices, OstraPrintBeforeTheNotebook,
                         ::testing::Values(pr::PrintedDevice{"ostra_print", qxm::core::kLangGerman},
                                           pr::PrintedDevice{"ostra_print", qxm::core::kLangEnglish},
                                           pr::PrintedDevice{"ostra", qxm::core::kLangEnglish},
                                           pr::PrintedDevice{"ostra_digital", qxm::core::kLangGerman},
                                           pr::PrintedDevice{"ostra_fw113", qxm::core::kLangEnglish}),
                         pr::printedDeviceName);

// The profile is a state the program itself writes: a read and a write with nothing edited
// leave every register of the parameter set as it was (so no page's check rewrote a block).
class OstraPrintProfile : public OstraHostWindowTest {
protected:
  const char *profile() const override { return "ostra_print"; }
};

TEST_F(OstraPrintProfile, AReadAndAWriteLeaveEveryRegisterAsItWas) {
  const std::pair<int, int> blocks[] = {{1568, 7},  {1640, 6},   {2000, 4},    {2098, 40},  {2200, 18}, {2300, 44},
                                        {2350, 80}, {2600, 16},  {2700, 80},   {3100, 115}, {3300, 60}, {3400, 60},
                                        {4000, 15}, {4070, 58},  {4200, 10},   {4400, 124}, {4900, 11}, {4950, 4},
                                        {4954, 4},  {10000, 15}, {10100, 3200}};
  std::vector<std::string> before;
  for (const auto &[reg, count] : blocks)
    before.push_back(regs(reg, count));
  ui.script().act([](qxui::test::Driver &d) { d.commit(GetActivePanel(), qxm::framework::CONFIRM_CONFIRM); });
  ASSERT_EQ(DeviceSetParsData(4, FullAddr(0)), 0);
  EXPECT_GT(requests(16, 2199, 18), 0); // the measurement block was written
  EXPECT_GT(requests(16, 3099, 115), 0) << "logic";
  for (std::size_t k = 0; k < std::size(blocks); ++k)
    EXPECT_EQ(regs(blocks[k].first, blocks[k].second), before[k]) << "register " << blocks[k].first;
}

// A device on firmware 1.13 has no time zone and no disturbance recorder: the notebook dims
// those pages, and their sections print the record's settings as the pages show them (the
// sections' headings give no text to mark them by); a device without the logger option prints
// its recorder as "-".
class OstraPrintOldFirmware : public OstraHostWindowTest {
protected:
  const char *profile() const override { return "ostra_fw113"; }
  void TearDown() override {
    convertResetHooks();
    OstraHostWindowTest::TearDown();
  }
};

TEST_F(OstraPrintOldFirmware, SectionsTheFirmwareHasNotGotPrintTheRecordsSettings) {
  ASSERT_GE(sprachChangeLanguage(qxm::core::kLangEnglish, QXM_STAGE_DIR), 0);
  ASSERT_EQ(sprachLoadIdNames(QXM_STAGE_DIR), 0);
  EXPECT_EQ(DeviceDispParPanel(4, FullAddr(0), 0), 0);
  const std::string page = pr::printPage(4, FullAddr(0), folder / "out");
  EXPECT_THAT(page, HasSubstr("<h2>Time zone</h2>\n<table class=\"kv\">"));
  EXPECT_THAT(page, HasSubstr("<table>\n<tr><th></th><th>Summer time</th>"));
  // The recorder is marked by the logger option, which this device has, like the logger.
  EXPECT_THAT(page, HasSubstr("<h2>Disturbance recorder</h2>\n<table class=\"kv has-x\">"));
  EXPECT_THAT(page, HasSubstr("<h2>Logger</h2>\n<table class=\"kv has-x\">"));
  EXPECT_FALSE(pr::cell(page, 223).empty());
  EXPECT_FALSE(pr::cell(page, 271).empty());
}

} // namespace
