// The notebook on the Qt view (offscreen): built into a host panel of the design screen,
// shown, and written to screenshots/<platform>/ in this build folder for review.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "qxm/captionfit.h"
// Has to stand before the two headers below, since a macro affects just what is included after it.
#define QXM_BUILDING_DRIVER 1
#include <qxm/abi/device.h>
#include <qxm/framework/exports.h>

#include <algorithm>
#include <cstring>
#include <fstream>

#include "qxm/ostra/core/device.h"
#include "qxm/ostra/pages/cmodule.h"
#include "qxm/ostra/pages/ctrlimport.h"
#include "qxm/ostra/core/notebook.h"
#include "qxm/core/version_word.h"
#include "qxm/ostra/pages/chour.h"
#include "qxm/ostra/pages/climit.h"
#include "qxm/ostra/pages/clogic.h"
#include "qxm/ostra/panels/clogic.h"
#include "qxm/ostra/panels/callback_ids.h"
#include "qxm/ostra/panels/cclock.h"
#include "qxm/ostra/pages/cdisplay.h"
#include "qxm/ostra/panels/cconf.h"
#include "qxm/ostra/panels/cdisturb.h"
#include "qxm/ostra/panels/clogger.h"
#include "qxm/ostra/panels/clogmeter.h"
#include "qxm/ostra/panels/clogset.h"
#include "qxm/ostra/panels/cdisplay.h"
#include "qxm/ostra/pages/ctftdisp.h"
#include "qxm/ostra/panels/cdsppage.h"
#include "qxm/ostra/panels/cmodb.h"
#include "qxm/ostra/panels/ctftpages.h"
#include "qxm/ostra/panels/cpw.h"
#include "qxm/ostra/panels/ctrim.h"
#include "qxm/ostra/panels/cuser.h"
#include "qxm/ui/qtview.h"
#include "qxm/ui/ui.h"

namespace {

// Gives the folder for the pictures and creates it if needed; an existing folder is no error. The
// platform name comes from the running Qt application, so this may be called only after
// qt::initialise. Pictures from different platforms land in separate folders and don't overwrite
// each other.
std::string shotDir() {
  const std::string dir = std::string(QXM_SCREENSHOT_DIR) + "/" + QGuiApplication::platformName().toStdString();
  std::filesystem::create_directories(dir);
  return dir;
}

// The notebook shown in a white host panel of 900 x 700; the notebook's handle (negative on
// failure) into cconf.
// The text a text message shows on the view ("" when it is no label).
std::string shownText(int panel, int control) {
  // The cast gives null both for a missing widget and for one that is no QLabel, so either case
  // ends in the empty string.
  const auto *label = qobject_cast<const QLabel *>(qxm::ui::qt::controlWidget(panel, control));
  return label ? label->text().toStdString() : "";
}

// Returns the host's handle, even when the notebook could not be built, so callers must check
// *cconf before they use it. The caller also discards the host, and the notebook goes with it as
// its child.
int shownNotebook(int *cconf) {
  // The sizes are given as height and then width: 700 high and 900 wide.
  const int host = NewPanel(0, "QX-Manager", 20, 20, 700, 900);
  SetPanelAttribute(host, ATTR_BACKCOLOR, 0xFFFFFF);
  *cconf = BuildCCONF(host);
  DisplayPanel(host);
  if (*cconf > 0)
    DisplayPanel(*cconf);
  return host;
}

TEST(OstraScreens, NotebookWithEachContainer) {
  int cconf = 0;
  const int host = shownNotebook(&cconf);
  ASSERT_GT(cconf, 0);
  EXPECT_EQ(qxm::ui::qt::screenshot(host, shotDir() + "/cconf-device.png"), 0);
  EXPECT_EQ(qxm::test::captionFaults(host), std::vector<std::string>{});
  // Tab pages are addressed by their index in the notebook, here 11 for the logger and 14 for the
  // TFT container. Inserting a page before them would shift these numbers throughout the tests.
  SetActiveTabPage(cconf, CCONF_TAB, 11);
  EXPECT_EQ(qxm::ui::qt::screenshot(host, shotDir() + "/cconf-logger.png"), 0);
  SetActiveTabPage(cconf, CCONF_TAB, 14);
  EXPECT_EQ(qxm::ui::qt::screenshot(host, shotDir() + "/cconf-tft.png"), 0);
  EXPECT_EQ(qxm::test::captionFaults(host), std::vector<std::string>{});
  // The page table with the default pages of a four-wire device, the second page selected.
  int container = -1, pages = -1;
  // The page table sits two levels down: tab page 14 of the notebook is a container panel, and
  // page 1 of that container's own tab is the table's panel.
  GetPanelHandleFromTabPage(cconf, CCONF_TAB, 14, &container);
  GetPanelHandleFromTabPage(container, CTFTDISP_TFTTAB, 1, &pages);
  auto record = std::make_unique<qxm::ostra::DeviceConfig>();
  // The page functions find their panel through the record, so the handle has to be entered before
  // any of them is called.
  record->panels[qxm::ostra::PNL_CTFTPAGES] = pages;
  // The order matters: the defaults fill the record, the matrix is written from it, and the
  // selected cell is shown once it has been made active.
  qxm::ostra::ctftdispSetDefaultValue(*record);
  qxm::ostra::ctftdispSetMatrixToPanel(*record);
  SetActiveTableCell(pages, CTFTPAGES_MATRIX, Point{2, 1});
  qxm::ostra::ctftdispDisplaySelectedCell(*record);
  // The container still has its own active page, so the table has to be brought to the front
  // before the picture is taken.
  SetActiveTabPage(container, CTFTDISP_TFTTAB, 1);
  EXPECT_EQ(qxm::ui::qt::screenshot(host, shotDir() + "/cconf-tft-pages.png"), 0);
  DiscardPanel(host);
}

// The TFT page popup on a trend page: row 1 only.
TEST(OstraScreens, TftPagePopup) {
  const int host = NewPanel(0, "QX-Manager", 20, 20, 1000, 1900);
  const int popup = BuildCDSPPAGE(host);
  ASSERT_GT(popup, 0);
  DisplayPanel(host);
  // The test puts the popup into this state by hand: it sets the mode and the texts of row 1 and
  // then hides the controls of the other rows itself, so the page's own code is not run here.
  SetCtrlVal(popup, CDSPPAGE_MODE, static_cast<unsigned short>(3));
  SetCtrlVal(popup, CDSPPAGE_TAG, "Wirkleistung Bezug");
  SetCtrlVal(popup, CDSPPAGE_STRLINE1, "Trend, Mittelwerte (PIN)");
  for (int *c : {&CDSPPAGE_LINE2, &CDSPPAGE_LINE3, &CDSPPAGE_LINE4, &CDSPPAGE_STRLINE2, &CDSPPAGE_STRLINE3,
                 &CDSPPAGE_STRLINE4, &CDSPPAGE_TXT2, &CDSPPAGE_TXT3, &CDSPPAGE_TXT4, &CDSPPAGE_PICTURERING})
    SetCtrlAttribute(popup, *c, ATTR_VISIBLE, 0);
  DisplayPanel(popup);
  EXPECT_EQ(qxm::ui::qt::screenshot(popup, shotDir() + "/cdsppage.png"), 0);
  EXPECT_EQ(qxm::test::captionFaults(popup), std::vector<std::string>{});
  DiscardPanel(host);
}

// The three LED display pages and the TFT page table at their design size.
TEST(OstraScreens, LedDisplayPages) {
  const struct {
    // The builders share one signature, a parent handle in and a panel handle or a negative code
    // out, so one loop can serve them all.
    int (*build)(int);
    const char *file;
  } pages[] = {{BuildCDISPPAR, "cdisppar.png"},
               {BuildCDISPFULL, "cdispfull.png"},
               {BuildCDISPHARM, "cdispharm.png"},
               {BuildCTFTPAGES, "ctftpages.png"}};
  for (const auto &page : pages) {
    const int p = page.build(0);
    ASSERT_GT(p, 0) << page.file;
    DisplayPanel(p);
    EXPECT_EQ(qxm::ui::qt::screenshot(p, shotDir() + "/" + page.file), 0);
    EXPECT_EQ(qxm::test::captionFaults(p), std::vector<std::string>{}) << page.file;
    // Discarded before the next one is built, so just one of these panels exists at a time.
    DiscardPanel(p);
  }
  // The tables as a device with a 4LU network shows them, the default screens active.
  auto record = std::make_unique<qxm::ostra::DeviceConfig>();
  qxm::ostra::DeviceConfig &r = *record;
  qxm::ostra::cdisplaySetDefaultValue(r);
  // Set after the defaults, which could otherwise overwrite it, and before the tables are filled
  // from the record.
  r.p.meas.netzform = 4;
  // The panels built in the loop above are gone, so both are built again, this time with their
  // handles in the record where the table functions look for them.
  r.panels[qxm::ostra::PNL_CDISPFULL] = BuildCDISPFULL(0);
  r.panels[qxm::ostra::PNL_CDISPHARM] = BuildCDISPHARM(0);
  // The harmonic setting is put into the control before the choice is applied, and the choice
  // before the table is written, so that the table shows the result of both.
  SetCtrlVal(r.panels[qxm::ostra::PNL_CDISPHARM], CDISPHARM_HARM, 10);
  qxm::ostra::cdispharmChooseHarmonics(r, CDISPHARM_GERADE);
  qxm::ostra::cdispfullSetTableToControl(r, MakeRect(1, 1, 23, 8));
  qxm::ostra::cdispharmSetTableToControl(r, MakeRect(1, 1, 49, 6));
  for (const auto &[entry, file] : {std::pair{qxm::ostra::PNL_CDISPFULL, "cdispfull-shown.png"},
                                    std::pair{qxm::ostra::PNL_CDISPHARM, "cdispharm-shown.png"}}) {
    DisplayPanel(r.panels[entry]);
    EXPECT_EQ(qxm::ui::qt::screenshot(r.panels[entry], shotDir() + "/" + file), 0);
    DiscardPanel(r.panels[entry]);
  }
}

// The measurement and mean-value pages as the notebook holds them, every caption whole.
TEST(OstraScreens, MeasurementAndMeanPages) {
  int cconf = 0;
  const int host = shownNotebook(&cconf);
  ASSERT_GT(cconf, 0);
  SetActiveTabPage(cconf, CCONF_TAB, 1);
  EXPECT_EQ(qxm::ui::qt::screenshot(host, shotDir() + "/cconf-meas.png"), 0);
  EXPECT_EQ(qxm::test::captionFaults(host), std::vector<std::string>{});
  SetActiveTabPage(cconf, CCONF_TAB, 2);
  EXPECT_EQ(qxm::ui::qt::screenshot(host, shotDir() + "/cconf-mean.png"), 0);
  EXPECT_EQ(qxm::test::captionFaults(host), std::vector<std::string>{});
  DiscardPanel(host);
}

// The limit page as the notebook holds it, filled by the page from a record with two limits
// (a voltage and a power shown in kW).
TEST(OstraScreens, LimitPage) {
  int cconf = 0;
  const int host = shownNotebook(&cconf);
  ASSERT_GT(cconf, 0);
  SetActiveTabPage(cconf, CCONF_TAB, 3);
  auto r = std::make_unique<qxm::ostra::DeviceConfig>();
  // The record starts value-initialised. The measurement defaults go in first, then two of the
  // limits; the other limits keep their start values.
  r->p.meas = qxm::ostra::cmeasDefaultValues;
  r->p.limits.quantity[0] = 256 + 4; // U12
  r->p.limits.onValue[0] = 300.0f;
  r->p.limits.offValue[0] = 280.0f;
  r->p.limits.quantity[1] = 256 + 17; // active power
  // The record holds the power in watts. Shown in kW, 22500 becomes 22.5 and -1500 becomes -1.5,
  // so the picture covers a fraction and a negative value.
  r->p.limits.onValue[1] = 22500.0f;
  r->p.limits.offValue[1] = -1500.0f;
  // Writes the handle straight into the record, and must succeed before climitSetConfigToPanel,
  // which works on the panel entered there.
  ASSERT_EQ(GetPanelHandleFromTabPage(cconf, CCONF_TAB, 3, &r->panels[qxm::ostra::PNL_CLIMIT]), 0);
  qxm::ostra::climitSetConfigToPanel(*r);
  EXPECT_EQ(qxm::ui::qt::screenshot(host, shotDir() + "/cconf-limit.png"), 0);
  EXPECT_EQ(qxm::test::captionFaults(host), std::vector<std::string>{});
  DiscardPanel(host);
}

// The login popup as the driver shows it: a preset name and three typed characters masked.
TEST(OstraScreens, LoginPopup) {
  const int host = NewPanel(0, "QX-Manager", 20, 20, 1000, 1900);
  const int cpw = BuildCPW(host);
  ASSERT_GT(cpw, 0);
  DisplayPanel(host);
  SetCtrlVal(cpw, CPW_USER, "wibo");
  // The asterisks are the value itself: the caller passes a string that is already masked, one
  // character for each typed one.
  SetCtrlVal(cpw, CPW_PASSWORD, "***");
  DisplayPanel(cpw);
  EXPECT_EQ(qxm::ui::qt::screenshot(cpw, shotDir() + "/cpw.png"), 0);
  EXPECT_EQ(qxm::test::captionFaults(cpw), std::vector<std::string>{});
  DiscardPanel(host);
}

// Shows the popup with a user name and German labels. The labels are longer than a short default
// might be, so the caption check tells whether the layout has room for them.
TEST(OstraScreens, ChangePasswordPopup) {
  const int host = NewPanel(0, "QX-Manager", 20, 20, 1000, 1900);
  const int edit = BuildCEDITPW(host);
  ASSERT_GT(edit, 0);
  DisplayPanel(host);
  SetCtrlVal(edit, CEDITPW_USER, "wibo");
  // The labels as the German words give them.
  SetCtrlAttribute(edit, CEDITPW_USER, ATTR_LABEL_TEXT, "Benutzername");
  // \xE4 is a single byte of a Latin-1 text. The escape ends before the t, which is not a
  // hexadecimal digit.
  SetCtrlAttribute(edit, CEDITPW_CONFIRM, ATTR_LABEL_TEXT, "Bitte best\xE4tigen");
  DisplayPanel(edit);
  EXPECT_EQ(qxm::ui::qt::screenshot(edit, shotDir() + "/ceditpw.png"), 0);
  EXPECT_EQ(qxm::test::captionFaults(edit), std::vector<std::string>{});
  DiscardPanel(host);
}

// Shows the Modbus popup on a white host with a baud rate and a parity chosen by the test. The
// popup is a child of the host and is discarded with it.
TEST(OstraScreens, ModbusSettingsPopup) {
  const int host = NewPanel(0, "QX-Manager", 20, 20, 700, 900);
  SetPanelAttribute(host, ATTR_BACKCOLOR, 0xFFFFFF);
  const int p = BuildCMODB(host);
  ASSERT_GT(p, 0);
  // The u suffix gives the value an unsigned type, unlike the parity on the next line, which is
  // passed as int.
  SetCtrlVal(p, CMODB_BAUD, 115200u);
  SetCtrlVal(p, CMODB_PARITY, 2);
  DisplayPanel(host);
  DisplayPanel(p);
  EXPECT_EQ(qxm::ui::qt::screenshot(p, shotDir() + "/cmodb.png"), 0);
  EXPECT_EQ(qxm::test::captionFaults(p), std::vector<std::string>{});
  DiscardPanel(host);
}

// The clock window as the clock page shows it, and the notebook on the time-zone, Ethernet and
// Profibus pages.
TEST(OstraScreens, ClockWindowAndClockPages) {
  const int host = NewPanel(0, "QX-Manager", 20, 20, 1000, 1900);
  SetPanelAttribute(host, ATTR_BACKCOLOR, 0xFFFFFF);
  const int clock = BuildCCLOCK(host);
  ASSERT_GT(clock, 0);
  // Fixed texts instead of the current time keep the picture the same from run to run.
  SetCtrlVal(clock, CCLOCK_EVDATE, "14.09.05");
  SetCtrlVal(clock, CCLOCK_EVTIME, "15:47:55");
  DisplayPanel(host);
  DisplayPanel(clock);
  EXPECT_EQ(qxm::ui::qt::screenshot(clock, shotDir() + "/cclock.png"), 0);
  EXPECT_EQ(qxm::test::captionFaults(clock), std::vector<std::string>{});
  DiscardPanel(host);

  // The second half uses a new host of the notebook's usual size, 700 high and 900 wide; the
  // larger one for the clock window has been discarded.
  const int frame = NewPanel(0, "QX-Manager", 20, 20, 700, 900);
  const int cconf = BuildCCONF(frame);
  ASSERT_GT(cconf, 0);
  DisplayPanel(frame);
  DisplayPanel(cconf);
  SetActiveTabPage(cconf, CCONF_TAB, 16);
  EXPECT_EQ(qxm::ui::qt::screenshot(frame, shotDir() + "/cconf-zone.png"), 0);
  int zone = 0;
  GetPanelHandleFromTabPage(cconf, CCONF_TAB, 16, &zone);
  // The check is run on the page's own panel here, not on the whole frame, so a fault is reported
  // for this page alone.
  EXPECT_EQ(qxm::test::captionFaults(zone), std::vector<std::string>{});
  SetActiveTabPage(cconf, CCONF_TAB, 12);
  int interf = 0;
  // The Ethernet and Profibus pages share notebook page 12, whose panel has a tab of its own. The
  // handle obtained here is needed to reach its pages 0 and 1.
  GetPanelHandleFromTabPage(cconf, CCONF_TAB, 12, &interf);
  EXPECT_EQ(qxm::ui::qt::screenshot(frame, shotDir() + "/cconf-ethernet.png"), 0);
  int page = 0;
  GetPanelHandleFromTabPage(interf, CINTERF_TAB, 0, &page);
  EXPECT_EQ(qxm::test::captionFaults(page), std::vector<std::string>{});
  // Switches the inner tab while the notebook stays on page 12. page is then filled again, now
  // with the second page's handle.
  SetActiveTabPage(interf, CINTERF_TAB, 1);
  EXPECT_EQ(qxm::ui::qt::screenshot(frame, shotDir() + "/cconf-profibus.png"), 0);
  GetPanelHandleFromTabPage(interf, CINTERF_TAB, 1, &page);
  EXPECT_EQ(qxm::test::captionFaults(page), std::vector<std::string>{});
  DiscardPanel(frame);
}

// The user-rights popup with a user's name, a masked password and some rights ticked.
TEST(OstraScreens, UserRightsPopup) {
  const int host = NewPanel(0, "QX-Manager", 20, 20, 1000, 1900);
  const int p = BuildCUSER(host);
  ASSERT_GT(p, 0);
  // The title bar is switched on before the popup is displayed, so that it is part of the picture.
  SetPanelAttribute(p, ATTR_TITLEBAR_VISIBLE, 1);
  SetCtrlVal(p, CUSER_USER, "wibo");
  SetCtrlVal(p, CUSER_PASSWORD, "wibo");
  // Ticks a sample of the boxes and leaves the others alone, so the picture shows both states.
  for (int *box : {&CUSER_ACTIVE, &CUSER_RIGHT0, &CUSER_RIGHT3, &CUSER_RIGHT8, &CUSER_RIGHT11})
    SetCtrlVal(p, *box, 1);
  DisplayPanel(host);
  DisplayPanel(p);
  EXPECT_EQ(qxm::ui::qt::screenshot(p, shotDir() + "/cuser.png"), 0);
  EXPECT_EQ(qxm::test::captionFaults(p), std::vector<std::string>{});
  // The longest texts the English and German words give the rows.
  const struct {
    int *control;
    // One of the texts is split after \xFC because the next letter, c, is a hexadecimal digit and
    // would be read as part of the escape. Adjacent literals are joined only after their escapes
    // have been read.
    const char *text;
  } words[] = {{&CUSER_STRCONFIG, "Configurations"},
               {&CUSER_STRCONFIRM, "Acknowledgement"},
               {&CUSER_STRDISTURB, "Disturbance recorder"},
               {&CUSER_STRRESET1, "R\xFC"
                                  "cksetzen"},
               {&CUSER_STRMINMAX, "Extreme values"},
               {&CUSER_STRPWD, "Password protection"},
               {&CUSER_STRANIN, "Analogausg\xE4nge"},
               {&CUSER_STRTRIM, "Trimming"}};
  for (const auto &w : words)
    SetCtrlVal(p, *w.control, w.text);
  SetCtrlAttribute(p, CUSER_USER, ATTR_LABEL_TEXT, "Benutzername");
  // The same popup is photographed a second time with the replaced texts, so the caption check
  // runs once for the built texts and once for these longer ones.
  EXPECT_EQ(qxm::ui::qt::screenshot(p, shotDir() + "/cuser-words.png"), 0);
  EXPECT_EQ(qxm::test::captionFaults(p), std::vector<std::string>{});
  DiscardPanel(host);
}

// The calibration popup with both gauges away from their defaults.
TEST(OstraScreens, CalibrationPopup) {
  const int host = NewPanel(0, "QX-Manager", 20, 20, 1000, 1900);
  const int p = BuildCTRIM(host);
  ASSERT_GT(p, 0);
  SetPanelAttribute(p, ATTR_TITLEBAR_VISIBLE, 1);
  // The gauges are set with floating-point literals, since the values are passed on as doubles:
  // -2.5 for the offset gauge and 104.0 for the gain gauge.
  SetCtrlVal(p, CTRIM_OFS, -2.5);
  SetCtrlVal(p, CTRIM_GAIN, 104.0);
  DisplayPanel(host);
  DisplayPanel(p);
  EXPECT_EQ(qxm::ui::qt::screenshot(p, shotDir() + "/ctrim.png"), 0);
  EXPECT_EQ(qxm::test::captionFaults(p), std::vector<std::string>{});
  // Reads the text from the Qt label itself, so it confirms what arrived on the view and not just
  // the value held by the control.
  EXPECT_EQ(shownText(p, CTRIM_STRMODUL), "Modul");
  EXPECT_EQ(shownText(p, CTRIM_STRGAIN), "GAIN");
  DiscardPanel(host);
}

} // namespace

// A main of its own is needed because Qt must be started before the tests and shut down after
// them. Tests defined below it still run, as they register themselves during static
// initialisation, before main is entered.
int main(int argc, char **argv) {
  // The last argument 0 leaves a platform already set in the environment as it is, so the tests
  // can also run on a real display. Qt reads the variable when it starts, so this has to come
  // before initialise.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // GoogleTest removes its own options from argc and argv, so Qt gets just the remaining ones.
  testing::InitGoogleTest(&argc, argv);
  if (qxm::ui::qt::initialise(argc, argv) < 0)
    return 1;
  // The result is kept until Qt has been shut down, so that the exit code still tells whether a
  // test failed.
  const int rc = RUN_ALL_TESTS();
  qxm::ui::qt::shutdown();
  return rc;
}

// The four pages of the logger container as the notebook holds them, every caption whole.
TEST(OstraScreens, LoggerPages) {
  const int frame = NewPanel(0, "QX-Manager", 20, 20, 700, 900);
  const int cconf = BuildCCONF(frame);
  ASSERT_GT(cconf, 0);
  DisplayPanel(frame);
  DisplayPanel(cconf);
  SetActiveTabPage(cconf, CCONF_TAB, 11);
  int logpar = 0;
  // logpar is the container panel on page 11; its inner tab holds the four pages visited below.
  GetPanelHandleFromTabPage(cconf, CCONF_TAB, 11, &logpar);
  // Indexed by the inner tab's page number, so the order here must follow the order of the tab
  // pages: 0 is clogset and 3 is cdisturb.
  const char *const names[] = {"clogset", "clogger", "clogmeter", "cdisturb"};
  for (int page = 0; page < 4; ++page) {
    SetActiveTabPage(logpar, CLOGPAR_TAB, page);
    EXPECT_EQ(qxm::ui::qt::screenshot(frame, shotDir() + "/cconf-" + names[page] + ".png"), 0);
    int panel = 0;
    GetPanelHandleFromTabPage(logpar, CLOGPAR_TAB, page, &panel);
    EXPECT_EQ(qxm::test::captionFaults(panel), std::vector<std::string>{}) << names[page];
  }
  // The captions show the texts they were built with.
  const struct {
    int page;
    // A pointer to the global that holds the control's id; it is followed in the loop, after the
    // notebook's build has assigned the ids.
    const int *control;
    const char *text;
  } captions[] = {{0, &CLOGSET_STRMEM, "Speicher"},   {0, &CLOGSET_SMEAN1, "Leistungsmittelwerte"},
                  {0, &CLOGSET_SIMEAN1, "s"},         {1, &CLOGGER_STRSYNC2, "Synchronisierung"},
                  {2, &CLOGMETER_HOURSTR, "Stunden"}, {3, &CDISTURB_STRTRIGGER, "Trigger"},
                  {3, &CDISTURB_SOURCE, "LIM1"}};
  for (const auto &c : captions) {
    int panel = 0;
    GetPanelHandleFromTabPage(logpar, CLOGPAR_TAB, c.page, &panel);
    // The page is made active before its label is read from the view.
    SetActiveTabPage(logpar, CLOGPAR_TAB, c.page);
    EXPECT_EQ(shownText(panel, *c.control), c.text);
  }
  // Each memory bar and the total bar show their value beside the 200-pixel bar.
  int settings = 0;
  GetPanelHandleFromTabPage(logpar, CLOGPAR_TAB, 0, &settings);
  SetActiveTabPage(logpar, CLOGPAR_TAB, 0);
  for (int control : {CLOGSET_MMEAN1, CLOGSET_MDISTURB, CLOGSET_MTOTAL}) {
    QWidget *bar = qxm::ui::qt::controlWidget(settings, control);
    ASSERT_NE(bar, nullptr);
    // The widget must be wider than the bar alone, or there would be no room for the value. It
    // also makes sure the pixel loop below has columns to visit.
    ASSERT_GT(bar->width(), 210) << control;
    const QImage shot = bar->grab().toImage();
    int ink = 0;
    // Starts at column 203, a little past the 200-pixel bar, so that the bar's own edge isn't
    // counted as text.
    for (int x = 203; x < shot.width(); ++x)
      for (int y = 0; y < shot.height(); ++y)
        ink += qGray(shot.pixel(x, y)) < 100;
    EXPECT_GT(ink, 5) << control;
  }
  DiscardPanel(frame);
}

// The I/O pages with their position controls, for a device with the digital option and the
// German words: I/O 1-3 (relay, input, output), I/O 4,5 (relays), I/O 6,7 (a synchronising
// input and a meter input) and, turned into outputs, I/O 8,9 (logic link, meter pulses).
TEST(OstraScreens, IoPagesWithTheirControls) {
  namespace os = qxm::ostra;
  // The list is static so that the lambda given to the device below can use it without a capture;
  // with a capture it would not convert to a plain function pointer.
  static std::vector<std::string> words = [] {
    // The empty entry at index 0 makes the first line of the file word 1, so word numbers can
    // index the list directly.
    std::vector<std::string> w{""};
    std::ifstream in(std::string(QXM_LANGUAGE_DIR) + "/LangGERMAN.txt", std::ios::binary);
    for (std::string line; std::getline(in, line);)
      w.push_back(line.substr(0, line.find('\r')));
    return w;
  }();
  DeviceImports t{};
  t.GetLanguageString = [](int word, char *text) {
    // Word 0, a negative word or one past the end of the list gives an empty text instead of
    // reading outside the list.
    std::strcpy(text, word > 0 && word < static_cast<int>(words.size()) ? words[word].c_str() : "");
    return 0;
  };
  ASSERT_EQ(deviceInit(0, 0, 12, &t), 0);
  char description[] = "Screens";
  ASSERT_EQ(deviceNewDevice(4, (1 << 16) | 5, 0, description), 0);
  os::DeviceConfig &r = *os::ostraRecordAt(0);
  // The slots count from 0, so entry 0 belongs to I/O 1 and entry 5 to I/O 6.
  const std::uint8_t modules[os::kIoSlots] = {84, 3, 4, 84, 84, 11, 11, 12, 12, 11, 11};
  std::copy(std::begin(modules), std::end(modules), r.p.hw.modules);
  // Runs after the modules have been copied in, so the defaults are made for a record that already
  // has its modules.
  os::cmoduleSetDefaultValue(r, -1);
  // Ten bytes are the nine characters of the text and its terminating zero.
  std::memcpy(r.p.logic.onText[0], "Pumpe ein", 10);
  std::memcpy(r.p.logic.offText[0], "Pumpe aus", 10);
  const int host = NewPanel(0, "QX-Manager", 20, 20, 700, 900);
  SetPanelAttribute(host, ATTR_BACKCOLOR, 0xFFFFFF);
  ASSERT_EQ(os::configInit(r, host, 0, 0), 0);
  // These changes come after configInit has built the pages, so cmoduleSetConfigToPanel below has
  // to carry them to the panels. Index 5 is I/O 6, and indexes 7 and 8 are I/O 8 and 9.
  os::CtrlImportSetDinFunction(r, 5, 0x33);
  os::CtrlImportSetDoutFunction(r, 7, 1);
  os::CtrlImportSetDoutFunction(r, 8, 5);
  os::cmoduleSetConfigToPanel(r, -1);
  const int cconf = r.panels[os::PNL_CCONF];
  DisplayPanel(host);
  DisplayPanel(cconf);
  const char *const names[] = {"cio-1-3", "cio-4-5", "cio-6-7", "cio-8-9", "cio-10-11"};
  // The tabs run opposite to no name: tab 5 is names[0], "cio-1-3", and tab 9 is names[4],
  // "cio-10-11". They are visited from the last to the first.
  for (int tab : {9, 8, 7, 6, 5}) {
    SetActiveTabPage(cconf, CCONF_TAB, tab);
    EXPECT_EQ(qxm::ui::qt::screenshot(host, shotDir() + "/" + names[tab - 5] + ".png"), 0);
  }
  for (int p = 0; p < os::kIoSlots; ++p)
    EXPECT_EQ(qxm::test::captionFaults(os::cmoduleGetIoControlHandle(r, p)), std::vector<std::string>{}) << p;
  // The page is closed while its record and the host still exist. The host goes next, then the
  // device, and the reset at the end clears the shared records so that later tests don't find this
  // one.
  os::configClose(r, 0);
  DiscardPanel(host);
  deviceClose();
  os::ostraReset();
}

// The logic page with a device's logic shown, its two popups and the operating-hour page.
TEST(OstraScreens, LogicPagesAndPopups) {
  int cconf = 0;
  const int host = shownNotebook(&cconf);
  ASSERT_GT(cconf, 0);
  auto record = std::make_unique<qxm::ostra::DeviceConfig>();
  qxm::ostra::DeviceConfig &r = *record;
  // The defaults come first because the lines below change single fields of them; called later, it
  // could overwrite those changes.
  qxm::ostra::clogicSetDefaultValue(r);
  // A device with an LED display and firmware that blinks: every control of the page shows.
  r.p.hw.options |= qxm::ostra::kOptDisplay;
  r.p.hw.cu = qxm::core::versionMake(1, 20, 1628);
  r.p.logic.input[0] = 0;
  r.p.logic.input[4] = 17;
  r.p.logic.logic1[1] = 254;
  r.p.logic.logic2[2] = 27030;
  // As a bit pattern 0x0137 has bits 0, 1, 2, 4, 5 and 8 set, and the 0x0005 below has bits 0 and
  // 2, so the picture shows a mixture of set and clear entries.
  r.p.logic.switches = 0x0137;
  r.p.logic.state[1] = 3;
  r.p.logic.confirm[1] = 30;
  r.p.logic.led = 0x0005;
  r.p.logic.delayOn[0] = 25;
  r.p.logic.follow[0] = 1;
  r.p.logic.dout[0] = 3;
  // All three handles are entered before the two SetConfigToPanel calls, which get nothing but the
  // record and so have to find their panels in it.
  GetPanelHandleFromTabPage(cconf, CCONF_TAB, 4, &r.panels[qxm::ostra::PNL_CLOGIC]);
  GetPanelHandleFromTabPage(cconf, CCONF_TAB, 10, &r.panels[qxm::ostra::PNL_CHOUR]);
  r.panels[qxm::ostra::PNL_CCONF] = cconf;
  qxm::ostra::clogicSetConfigToPanel(r);
  qxm::ostra::chourSetConfigToPanel(r);
  SetActiveTabPage(cconf, CCONF_TAB, 4);
  EXPECT_EQ(qxm::ui::qt::screenshot(host, shotDir() + "/cconf-logic.png"), 0);
  EXPECT_EQ(qxm::test::captionFaults(host), std::vector<std::string>{});
  // The signal names stand clear of the delay buttons and every other control.
  EXPECT_EQ(qxm::test::textOverControls(host), std::vector<std::string>{});
  SetActiveTabPage(cconf, CCONF_TAB, 10);
  EXPECT_EQ(qxm::ui::qt::screenshot(host, shotDir() + "/cconf-hours.png"), 0);
  EXPECT_EQ(qxm::test::captionFaults(host), std::vector<std::string>{});
  const struct {
    int (*build)(int);
    const char *file;
  } popups[] = {{BuildCLOGICT, "clogict.png"}, {BuildCLOGICOUT, "clogicout.png"}};
  // The popups are built as children of the host and left open after their pictures; discarding
  // the host at the end removes them both.
  for (const auto &popup : popups) {
    const int p = popup.build(host);
    ASSERT_GT(p, 0) << popup.file;
    DisplayPanel(p);
    EXPECT_EQ(qxm::ui::qt::screenshot(p, shotDir() + "/" + popup.file), 0);
    EXPECT_EQ(qxm::test::captionFaults(p), std::vector<std::string>{}) << popup.file;
  }
  DiscardPanel(host);
}
