// The Sorn user-rights, trim and Modbus popups against the fake device: what each commit takes
// into the record, what reaches the device, what is reported, and the popups as built.
#include "fixture.h"

#include <qxm/builder/engine.h>
#include <qxm/sorn/core/notebook.h>
#include <qxm/sorn/pages/csecure.h>
#include <qxm/sorn/panels/cconf.h>
#include <qxm/sorn/panels/cmodb.h>
#include <qxm/sorn/panels/ctrim.h>
#include <qxm/sorn/panels/cuser.h>
#include <qxm/sorn/pages/cmodb.h>
#include <qxm/sorn/pages/ctrim.h>

#include <cstring>
#include <string>
#include <tuple>
#include <vector>

namespace sorntest {
namespace {

using ::testing::ElementsAre;
constexpr int kAddr = (1 << 16) | 3;
constexpr std::uint8_t kAnalogInput = 0x42; // kind 2, range 4

std::vector<std::string> reports() {
  std::vector<std::string> out;
  for (const auto &c : hostCalls())
    if (c.rfind("ErrorMessage", 0) == 0)
      out.push_back(c);
  return out;
}

int intVal(int panel, int control) {
  int v = -1;
  GetCtrlVal(panel, control, &v);
  return v;
}

std::string textVal(int panel, int control) {
  std::string v;
  GetCtrlVal(panel, control, &v);
  return v;
}

int attr(int panel, int control, int code) {
  int v = -1;
  GetCtrlAttribute(panel, control, code, &v);
  return v;
}

int panelAttr(int panel, int code) {
  int v = -1;
  GetPanelAttribute(panel, code, &v);
  return v;
}

class Popups : public Core {
protected:
  sn::DeviceConfig &rec(int address = kAddr) {
    sn::DeviceConfig &r = addDevice(address);
    device().takeLog();
    return r;
  }
  void clearHost() {
    device().takeLog();
    hostCalls().clear();
  }
  // The rights popup opened by the administrator.
  int openRights(sn::DeviceConfig &r) {
    answerLogin("dedid", "dedid");
    sn::csecureDisplayUserPanel(r);
    EXPECT_TRUE(ui.script().empty());
    clearHost();
    return r.panel(sn::SLOT_CUSER);
  }
  std::uint16_t deviceWord(int reg) {
    std::uint16_t v = 0;
    const auto b = device().get(reg, 2);
    std::memcpy(&v, b.data(), 2);
    return v;
  }
};

// ---- user rights ----

TEST_F(Popups, OnlyTheAdministratorOpensTheRightsPopup) {
  sn::DeviceConfig &r = rec();
  protectDevice(0x7F);
  answerLogin("wibo", "wibo");
  sn::csecureDisplayUserPanel(r);
  EXPECT_TRUE(ui.script().empty());
  EXPECT_LE(r.panel(sn::SLOT_CUSER), 0);
  EXPECT_THAT(reports(), ElementsAre("ErrorMessage(1,8,65539,-46)"));
  // A cancelled login shows and reports nothing.
  hostCalls().clear();
  answerLogin("dedid", "dedid", false);
  sn::csecureDisplayUserPanel(r);
  EXPECT_LE(r.panel(sn::SLOT_CUSER), 0);
  EXPECT_TRUE(reports().empty());
  // With protection off the administrator is asked all the same.
  protectDevice(0, sn::kProtectionOff);
  answerLogin("dedid", "dedid");
  sn::csecureDisplayUserPanel(r);
  EXPECT_TRUE(ui.script().empty());
  EXPECT_GT(r.panel(sn::SLOT_CUSER), 0);
}

// Found by the sweep's soak (seed 20, step 1891, "no write past the gate"): the rights popup
// stood open while the device's protection and rights changed; SAVE wrote the whole block
// under the administrator's old login. A login holds only under the block it was granted
// under; the same for a new password.
TEST_F(Popups, TheRightsPopupSavesOnlyWhileTheLoginHolds) {
  sn::DeviceConfig &r = rec();
  protectDevice(0x11);
  const int panel = openRights(r);
  ASSERT_GT(panel, 0);
  protectDevice(0x04); // the device's user rights change under the open popup
  clearHost();
  ui.commit(panel, CUSER_SAVE);
  EXPECT_THAT(device().takeLog(), ElementsAre("R 4400 33")); // read, nothing written
  EXPECT_THAT(reports(), ElementsAre("ErrorMessage(1,65288,65539,-46)"));
  EXPECT_EQ(sn::csecureWritePassword(r), QXM_ERR_ACCESS_DENIED);
  // Under the block it was granted under, SAVE writes.
  protectDevice(0x11);
  answerLogin("dedid", "dedid");
  sn::csecureDisplayUserPanel(r);
  clearHost();
  ui.commit(panel, CUSER_SAVE);
  EXPECT_THAT(device().takeLog(), ElementsAre("R 4400 33", "W 4400 33"));
}

TEST_F(Popups, TheRightsPopupEditsTheAccountsRights) {
  sn::DeviceConfig &r = rec();
  protectDevice(0x11, sn::kProtectionOn, "wibo", "geheim");
  const int panel = openRights(r);
  ASSERT_GT(panel, 0);
  // It opens on "User" with the user's name, masked password and rights.
  EXPECT_EQ(intVal(panel, CUSER_USERINDEX), 3);
  EXPECT_EQ(textVal(panel, CUSER_USER), "wibo");
  EXPECT_EQ(textVal(panel, CUSER_PASSWORD), "geheim");
  EXPECT_EQ(attr(panel, CUSER_PASSWORD, ATTR_TEXT_MASKED), 1);
  EXPECT_EQ(intVal(panel, CUSER_ACTIVE), 1);
  EXPECT_EQ(intVal(panel, CUSER_RIGHT0), 1);
  EXPECT_EQ(intVal(panel, CUSER_RIGHT4), 1);
  EXPECT_EQ(intVal(panel, CUSER_RIGHT1), 0);

  // Only box 3 ticked: the user's word is 0x08.
  for (const int box : {CUSER_RIGHT0, CUSER_RIGHT4})
    ui.setValue(panel, box, 0);
  ui.setValue(panel, CUSER_RIGHT3, 1);
  ui.commit(panel, CUSER_RIGHT3);
  EXPECT_EQ(r.p.pw.userRights, 0x08);
  // All seven: 0x7F.
  for (const int box : {CUSER_RIGHT0, CUSER_RIGHT1, CUSER_RIGHT2, CUSER_RIGHT4, CUSER_RIGHT5, CUSER_RIGHT6})
    ui.setValue(panel, box, 1);
  ui.commit(panel, CUSER_RIGHT6);
  EXPECT_EQ(r.p.pw.userRights, 0x7F);
  EXPECT_EQ(r.p.pw.publicRights, 0x0FFF); // the other account's word untouched

  // "Operator": the name and password hide, the boxes show the public rights (bits 0-6 of
  // 0x0FFF) and the switch alone stores nothing else.
  ui.setIndex(panel, CUSER_USERINDEX, 0);
  ui.commit(panel, CUSER_USERINDEX);
  EXPECT_EQ(r.login.account, 1);
  EXPECT_EQ(attr(panel, CUSER_USER, ATTR_VISIBLE), 0);
  EXPECT_EQ(attr(panel, CUSER_PASSWORD, ATTR_VISIBLE), 0);
  EXPECT_EQ(intVal(panel, CUSER_RIGHT6), 1);
  EXPECT_EQ(r.p.pw.publicRights, 0x0FFF);
  // A box commit changes bits 0-6 only: the bits no box shows stay as the device gave them,
  // and the password stays the user's.
  ui.commit(panel, CUSER_RIGHT2);
  EXPECT_EQ(r.p.pw.publicRights, 0x0FFF);
  ui.setValue(panel, CUSER_RIGHT2, 0);
  ui.commit(panel, CUSER_RIGHT2);
  EXPECT_EQ(r.p.pw.publicRights, 0x0FFB);
  EXPECT_EQ(std::string(r.p.pw.userPassword), "geheim");

  // "aktiv" sets and clears the protection word, whichever account is chosen.
  ui.setValue(panel, CUSER_ACTIVE, 0);
  ui.commit(panel, CUSER_ACTIVE);
  EXPECT_EQ(r.p.pw.state, sn::kProtectionOff);
  ui.setIndex(panel, CUSER_USERINDEX, 1);
  ui.commit(panel, CUSER_USERINDEX);
  ui.setValue(panel, CUSER_ACTIVE, 1);
  ui.commit(panel, CUSER_ACTIVE);
  EXPECT_EQ(r.p.pw.state, sn::kProtectionOn);
  EXPECT_TRUE(device().takeLog().empty()); // nothing written before Save
}

// A right ticked and a name typed, then Close (or the notebook closed with the popup open):
// the record holds the block as the device does, and so does the printout; the record kept
// the edits, and the printout stated them. A Save with nothing edited, each account shown,
// writes the block back as the device holds it (bits 7-15 of the rights words included, which
// no box shows: they were cleared).
TEST_F(Popups, TheRightsPopupChangesNothingTheUserDidNotSave) {
  sn::DeviceConfig &r = rec();
  protectDevice(0x0F11);
  ASSERT_EQ(deviceGetParsData(kAddr), 0);
  const sn::PwInfo held = r.p.pw;
  const auto printout = [&r] {
    std::string all;
    for (int index = 0; index < 6; ++index) {
      char text[256] = "";
      sn::csecureGetParamValue(r, index, 0, text);
      all += std::string(text) + "|";
    }
    return all;
  };
  const std::string printed = printout();
  for (const bool notebook : {false, true}) {
    SCOPED_TRACE(notebook);
    if (notebook) {
      ASSERT_EQ(sn::configDisplayPanel(r), 0);
    }
    const int panel = openRights(r);
    ASSERT_GT(panel, 0);
    ui.setValue(panel, CUSER_RIGHT1, 1);
    ui.commit(panel, CUSER_RIGHT1);
    ui.setValue(panel, CUSER_USER, "Anna");
    ui.commit(panel, CUSER_USER);
    ASSERT_EQ(r.p.pw.userRights, 0x0F13);
    if (notebook)
      sn::configClose(r, 0);
    else
      ui.commit(panel, CUSER_CLOSE);
    EXPECT_EQ(std::memcmp(&r.p.pw, &held, sizeof held), 0);
    EXPECT_EQ(printout(), printed);
  }
  const std::vector<std::uint8_t> block = device().get(sn::kSecurityRegister, sizeof held);
  const int panel = openRights(r);
  ui.setIndex(panel, CUSER_USERINDEX, 0);
  ui.commit(panel, CUSER_USERINDEX);
  ui.commit(panel, CUSER_SAVE);
  ui.setIndex(panel, CUSER_USERINDEX, 1);
  ui.commit(panel, CUSER_USERINDEX);
  ui.commit(panel, CUSER_SAVE);
  EXPECT_THAT(device().takeLog(), ::testing::Contains("W 4400 33"));
  EXPECT_EQ(device().get(sn::kSecurityRegister, sizeof held), block);
}

TEST_F(Popups, TheRightsPopupKeepsTwentyCharactersAndFiltersSigns) {
  sn::DeviceConfig &r = rec();
  protectDevice(0x01);
  const int panel = openRights(r);
  ASSERT_GT(panel, 0);
  // Typed key by key: every change filters the entry; a sign goes, also in first place.
  ui.setValue(panel, CUSER_USER, "");
  ui.typeText(panel, CUSER_USER, "-Anna_1");
  EXPECT_EQ(textVal(panel, CUSER_USER), "Anna1");
  // All 20 characters of a name and a password are kept, the 21st is not.
  ui.setValue(panel, CUSER_USER, "abcdefghijklmnopqrstU");
  ui.setValue(panel, CUSER_PASSWORD, "ABCDEFGHIJKLMNOPQRSTu");
  ui.commit(panel, CUSER_PASSWORD);
  EXPECT_EQ(std::string(r.p.pw.userName, 20), "abcdefghijklmnopqrst");
  EXPECT_EQ(std::string(r.p.pw.userPassword, 20), "ABCDEFGHIJKLMNOPQRST");
}

TEST_F(Popups, SaveWritesTheWholeBlockForTheAdministratorOnly) {
  sn::DeviceConfig &r = rec();
  protectDevice(0x01);
  const int panel = openRights(r);
  ASSERT_GT(panel, 0);
  ui.setValue(panel, CUSER_PASSWORD, "neu");
  ui.commit(panel, CUSER_SAVE);
  // The login is checked against the device's block before the write.
  EXPECT_THAT(device().takeLog(), ElementsAre("R 4400 33", "W 4400 33"));
  EXPECT_TRUE(reports().empty());
  EXPECT_EQ(std::string(reinterpret_cast<const char *>(device().get(4423, 20).data())), "neu");
  EXPECT_EQ(std::string(reinterpret_cast<const char *>(device().get(4403, 20).data())), "dedid");
  int cursor = -1;
  GetMouseCursor(&cursor);
  EXPECT_EQ(cursor, VAL_DEFAULT_CURSOR);

  // A write that fails is reported; the popup and the record keep the edits.
  ui.setValue(panel, CUSER_RIGHT5, 1);
  device().faultRegister = 4400;
  ui.commit(panel, CUSER_SAVE);
  EXPECT_THAT(reports(), ElementsAre("ErrorMessage(1,65288,65539,-11)"));
  EXPECT_EQ(r.p.pw.userRights, 0x21);
  EXPECT_EQ(panelAttr(panel, ATTR_VISIBLE), 1);
  device().faultRegister = -1;

  // The popup stood open while another action logged the user in: Save writes nothing.
  clearHost();
  answerLogin("wibo", "neu");
  EXPECT_EQ(sn::csecureCheckAuthorized(r, 1, 1 | 2, 0), 0);
  EXPECT_EQ(r.login.level, 3);
  clearHost();
  ui.commit(panel, CUSER_SAVE);
  EXPECT_TRUE(device().takeLog().empty());
  EXPECT_THAT(reports(), ElementsAre("ErrorMessage(1,65288,65539,-46)"));

  // Close hides the popup; the next opening shows "User" again.
  ui.setIndex(panel, CUSER_USERINDEX, 0);
  ui.commit(panel, CUSER_USERINDEX);
  ui.commit(panel, CUSER_CLOSE);
  EXPECT_EQ(panelAttr(panel, ATTR_VISIBLE), 0);
  EXPECT_EQ(openRights(r), panel);
  EXPECT_EQ(intVal(panel, CUSER_USERINDEX), 3);
}

// ---- trim ----

class Trim : public Popups {
protected:
  sn::DeviceConfig &analog() {
    sn::DeviceConfig &r = rec();
    r.p.hw.modules[1] = kAnalogInput;
    r.p.hw.modules[3] = kAnalogInput;
    return r;
  }
  // The trim right for the user "wibo"; the login done once.
  void loginWithTrim(sn::DeviceConfig &r, std::uint16_t rights = sn::kRightTrim) {
    protectDevice(rights);
    answerLogin("wibo", "wibo");
    EXPECT_EQ(sn::csecureCheckAuthorized(r, sn::kRightTrim, 2, 0), 0);
    clearHost();
  }
  void commit(int panel, double offset, double gain) {
    SetCtrlVal(panel, CTRIM_OFS, offset);
    SetCtrlVal(panel, CTRIM_GAIN, gain);
    ui.commit(panel, CTRIM_OFS);
  }
};

TEST_F(Trim, ValuesAreClampedAndWrittenAsOnePair) {
  sn::DeviceConfig &r = analog();
  loginWithTrim(r);
  ASSERT_EQ(sn::ctrimDisplayPanel(r, 1), 0);
  const int panel = r.panel(sn::SLOT_CTRIM);
  EXPECT_EQ(textVal(panel, CTRIM_STRMODUL), "Modul"); // no title word: the German texts stay
  struct Case {
    double offset, gain;
    float offsetStored, gainStored;
  };
  const Case cases[] = {{12.5, 80, 10, 90}, {-11, 111, -10, 110}, {0.25, 100.5, 0.25f, 100.5f}};
  for (const Case &c : cases) {
    clearHost();
    commit(panel, c.offset, c.gain);
    EXPECT_FLOAT_EQ(r.p.io[1].anout.offset, c.offsetStored);
    EXPECT_FLOAT_EQ(r.p.io[1].anout.gain, c.gainStored);
    double shown = 0;
    GetCtrlVal(panel, CTRIM_OFS, &shown);
    EXPECT_FLOAT_EQ(static_cast<float>(shown), c.offsetStored);
    // The gate's read, then one write of offset and gain at 4020 + 20.
    EXPECT_THAT(device().takeLog(), ElementsAre("R 4400 33", "W 4040 4"));
    float written[2];
    std::memcpy(written, device().get(4040, 8).data(), 8);
    EXPECT_FLOAT_EQ(written[0], c.offsetStored);
    EXPECT_FLOAT_EQ(written[1], c.gainStored);
  }
  EXPECT_TRUE(reports().empty());
}

// The record holds a pair outside the popup's bounds (the device's own): the field left as it
// shows it keeps it when the other one is typed; it went out as its bound.
TEST_F(Trim, AFieldLeftUntouchedKeepsTheDevicesValue) {
  sn::DeviceConfig &r = analog();
  loginWithTrim(r);
  r.p.io[1].anout.offset = -12.375f;
  r.p.io[1].anout.gain = 111.125f;
  ASSERT_EQ(sn::ctrimDisplayPanel(r, 1), 0);
  const int panel = r.panel(sn::SLOT_CTRIM);
  SetCtrlVal(panel, CTRIM_OFS, 1.5);
  ui.commit(panel, CTRIM_OFS);
  float written[2];
  std::memcpy(written, device().get(4040, 8).data(), 8);
  EXPECT_EQ(written[0], 1.5f);
  EXPECT_EQ(written[1], 111.125f);
  EXPECT_EQ(r.p.io[1].anout.gain, 111.125f);
}

TEST_F(Trim, AFailedOrRefusedSavePutsBackTheExactPreviousPair) {
  sn::DeviceConfig &r = analog();
  loginWithTrim(r);
  ASSERT_EQ(sn::ctrimDisplayPanel(r, 1), 0);
  const int panel = r.panel(sn::SLOT_CTRIM);
  commit(panel, 0.25, 100.5);
  clearHost();
  device().faultRegister = 4040;
  commit(panel, 3, 95);
  EXPECT_THAT(reports(), ElementsAre("ErrorMessage(1,8,65539,-11)"));
  EXPECT_EQ(r.p.io[1].anout.offset, 0.25f);
  EXPECT_EQ(r.p.io[1].anout.gain, 100.5f);
  double shown = 0;
  GetCtrlVal(panel, CTRIM_GAIN, &shown);
  EXPECT_EQ(static_cast<float>(shown), 100.5f);
  device().faultRegister = -1;

  // Without the trim right: -46 reported after the login, nothing written, the pair back.
  protectDevice(sn::kRightConfiguration);
  r.login = {};
  clearHost();
  answerLogin("wibo", "wibo");
  commit(panel, 4, 96);
  EXPECT_TRUE(ui.script().empty());
  EXPECT_THAT(device().takeLog(), ElementsAre("R 4400 33"));
  EXPECT_THAT(reports(), ElementsAre("ErrorMessage(1,8,65539,-46)"));
  EXPECT_EQ(r.p.io[1].anout.gain, 100.5f);

  // A cancelled login keeps the typed pair in the record, unwritten and unreported.
  clearHost();
  answerLogin("wibo", "wibo", false);
  commit(panel, 5, 97);
  EXPECT_THAT(device().takeLog(), ElementsAre("R 4400 33"));
  EXPECT_TRUE(reports().empty());
  EXPECT_EQ(r.p.io[1].anout.gain, 97.0f);
}

TEST_F(Trim, OnlyAnalogInputPositionsZeroToThreeAreWritten) {
  sn::DeviceConfig &r = analog();
  loginWithTrim(r);
  // Positions 4-7 would write into other blocks; a position without an analog input too.
  for (const int position : {5, 0, 8})
    EXPECT_EQ(sn::ctrimSecureSaveGainOfs(r, position), QXM_ERR_BAD_PARAMETER) << position;
  EXPECT_EQ(sn::ctrimDisplayPanel(r, 5), QXM_ERR_BAD_PARAMETER);
  EXPECT_TRUE(device().takeLog().empty());
  // -1 walks the analog inputs among 0-3 in order.
  EXPECT_EQ(sn::ctrimSaveGainOfs(r, -1), 0);
  EXPECT_THAT(device().takeLog(), ElementsAre("W 4040 4", "W 4080 4"));
  // Without analog inputs: nothing written, 0.
  r.p.hw.modules[1] = r.p.hw.modules[3] = 0x49;
  EXPECT_EQ(sn::ctrimSaveGainOfs(r, -1), 0);
  EXPECT_TRUE(device().takeLog().empty());
}

TEST_F(Trim, LanguageAndClose) {
  sn::DeviceConfig &r = analog();
  hostWords()[552] = "Trimming";
  hostWords()[517] = "I/O module";
  // The popup never built: nothing happens.
  sn::ctrimUpdateLanguage(r);
  EXPECT_LE(r.panel(sn::SLOT_CTRIM), 0);
  ASSERT_EQ(sn::ctrimDisplayPanel(r, 3), 0);
  const int panel = r.panel(sn::SLOT_CTRIM);
  EXPECT_EQ(textVal(panel, CTRIM_STRMODUL), "I/O module");
  EXPECT_EQ(intVal(panel, CTRIM_MODULE), 3);
  EXPECT_EQ(sn::ctrimGetModuleIndex(r), 3);
  ui.commit(panel, CTRIM_OK);
  EXPECT_EQ(panelAttr(panel, ATTR_VISIBLE), 0);
  EXPECT_EQ(r.panel(sn::SLOT_CTRIM), panel); // kept for the next use
}

// ---- Modbus ----

class Modbus : public Popups {
protected:
  void deviceSettings(std::uint16_t address, std::uint32_t baud, std::uint16_t flags) {
    const sn::ModbusConfig m{address, baud, flags};
    device().set(sn::kModbusRegister, &m, sizeof m);
  }
};

TEST_F(Modbus, AReadErrorReportsAndOpensNothing) {
  sn::DeviceConfig &r = rec();
  device().faultRegister = 4100;
  EXPECT_LT(sn::cmodbDisplayPanel(r), 0);
  EXPECT_LE(r.panel(sn::SLOT_CMODB), 0);
  EXPECT_THAT(reports(), ElementsAre("ErrorMessage(2,8,65539,-11)"));
}

TEST_F(Modbus, TheDeviceSettingsShownAndSavedFromTheRings) {
  sn::DeviceConfig &r = rec();
  deviceSettings(17, 115200, 0xFFF5);
  ASSERT_GE(sn::cmodbDisplayPanel(r), 0);
  const int panel = r.panel(sn::SLOT_CMODB);
  ASSERT_GT(panel, 0);
  EXPECT_EQ(intVal(panel, CMODB_RESPDELAY), 5);
  EXPECT_EQ(intVal(panel, CMODB_DATA), 8);
  EXPECT_EQ(intVal(panel, CMODB_DEVADDR), 17);
  unsigned baud = 0;
  GetCtrlVal(panel, CMODB_BAUD, &baud);
  EXPECT_EQ(baud, 115200u);
  // Saving with stop bits 1, parity none, delay 5: flags 0x0015, 3 registers from 4101.
  ui.setIndex(panel, CMODB_STOP, 0);
  ui.setIndex(panel, CMODB_PARITY, 0);
  ui.setIndex(panel, CMODB_BAUD, 2);
  clearHost();
  answerConfirm(true);
  ui.commit(panel, CMODB_SAVE);
  EXPECT_TRUE(ui.script().empty());
  EXPECT_THAT(device().takeLog(), ElementsAre("W 4101 3"));
  EXPECT_EQ(deviceWord(4103), 0x0015);
  EXPECT_EQ(deviceWord(4101), 9600);
  EXPECT_EQ(deviceWord(4100), 17);
  EXPECT_TRUE(reports().empty());
  EXPECT_EQ(r.panel(sn::SLOT_CMODB), -1); // closed after the save
  char text[256];
  sn::cmodbGetParamValue(r, 1, 0, text);
  EXPECT_STREQ(text, "17");
  sn::cmodbGetParamValue(r, 2, 0, text);
  EXPECT_STREQ(text, "9600");
}

// A device whose rate, parity, stop bits or response delay (codes 8-15) the popup's rings do
// not list: each ring shows the device's setting as an item of its own, named as the printout
// names it, and a save with nothing edited writes the device's settings back as they were,
// bits 8-15 of the flags included (it wrote the ring's default item, and the device went to
// another rate or framing; a delay code 0x000F went out as 0x0007, 0x0108 as 0).
TEST_F(Modbus, SettingsTheRingsDoNotListAreShownAndSavedAsTheyStand) {
  sn::DeviceConfig &r = rec();
  const struct {
    const char *what;
    std::uint32_t baud;
    std::uint16_t flags;
    const int *ring; // the popup's controls get their ids when it is first built
    int shown;
    int printoutRow, printoutPart; // the printout's text of the setting
  } cases[] = {
      {"1200 baud", 1200, 0x0015, &CMODB_BAUD, 1200, 2, 0},
      {"parity code 3", 9600, 0x00D5, &CMODB_PARITY, 3, 3, 2},
      {"stop-bit code 0", 19200, 0x0085, &CMODB_STOP, 0, 3, 1},
      {"delay code 15", 9600, 0x001F, &CMODB_RESPDELAY, 15, 3, 0},
      {"delay code 9", 9600, 0x0019, &CMODB_RESPDELAY, 9, 3, 0},
      {"delay code 8 and bit 8", 9600, 0x0118, &CMODB_RESPDELAY, 8, 3, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    deviceSettings(17, c.baud, c.flags);
    ASSERT_GE(sn::cmodbDisplayPanel(r), 0);
    const int panel = r.panel(sn::SLOT_CMODB);
    ASSERT_GT(panel, 0);
    const int ring = *c.ring;
    unsigned value = 0;
    GetCtrlVal(panel, ring, &value);
    EXPECT_EQ(value, static_cast<unsigned>(c.shown));
    int index = -1;
    std::string label;
    EXPECT_GE(GetCtrlIndex(panel, ring, &index), 0);
    GetLabelFromIndex(panel, ring, index, &label);
    char printed[256];
    sn::cmodbGetParamValue(r, c.printoutRow, c.printoutPart, printed);
    EXPECT_EQ(label, printed) << "named as the printout names it";
    clearHost();
    answerConfirm(true);
    ui.commit(panel, CMODB_SAVE);
    EXPECT_THAT(device().takeLog(), ElementsAre("W 4101 3"));
    EXPECT_EQ(deviceWord(4101) | deviceWord(4102) << 16, c.baud);
    EXPECT_EQ(deviceWord(4103), c.flags);
    EXPECT_EQ(r.p.modbus.serialFlags, c.flags);
  }
}

TEST_F(Modbus, DecliningOrAFailingWriteClosesAndKeepsTheRecord) {
  sn::DeviceConfig &r = rec();
  deviceSettings(3, 19200, 0x0010);
  ASSERT_GE(sn::cmodbDisplayPanel(r), 0);
  int panel = r.panel(sn::SLOT_CMODB);
  ui.setIndex(panel, CMODB_BAUD, 6);
  clearHost();
  answerConfirm(false);
  ui.commit(panel, CMODB_SAVE);
  EXPECT_TRUE(device().takeLog().empty());
  EXPECT_EQ(r.panel(sn::SLOT_CMODB), -1);
  EXPECT_EQ(r.p.modbus.baudRate, 19200u);

  ASSERT_GE(sn::cmodbDisplayPanel(r), 0);
  panel = r.panel(sn::SLOT_CMODB);
  ui.setIndex(panel, CMODB_BAUD, 6);
  ui.setIndex(panel, CMODB_RESPDELAY, 7);
  clearHost();
  device().faultRegister = 4101;
  answerConfirm(true);
  ui.commit(panel, CMODB_SAVE);
  EXPECT_THAT(reports(), ElementsAre("ErrorMessage(1,65288,65539,-11)"));
  EXPECT_EQ(r.panel(sn::SLOT_CMODB), -1);
  EXPECT_EQ(r.p.modbus.baudRate, 19200u);
  EXPECT_EQ(r.p.modbus.serialFlags, 0x0010);

  // "schliessen" closes without writing.
  device().faultRegister = -1;
  ASSERT_GE(sn::cmodbDisplayPanel(r), 0);
  clearHost();
  ui.commit(r.panel(sn::SLOT_CMODB), CMODB_OK);
  EXPECT_EQ(r.panel(sn::SLOT_CMODB), -1);
  EXPECT_TRUE(device().takeLog().empty());
}

TEST_F(Modbus, EachDeviceHasItsOwnPopup) {
  sn::DeviceConfig &a = rec(kAddr);
  sn::DeviceConfig &b = rec((1 << 16) | 4);
  ASSERT_GE(sn::cmodbDisplayPanel(a), 0);
  ASSERT_GE(sn::cmodbDisplayPanel(b), 0);
  ASSERT_NE(a.panel(sn::SLOT_CMODB), b.panel(sn::SLOT_CMODB));
  clearHost();
  ui.commit(b.panel(sn::SLOT_CMODB), CMODB_OK);
  EXPECT_EQ(b.panel(sn::SLOT_CMODB), -1);
  EXPECT_GT(a.panel(sn::SLOT_CMODB), 0);
}

// ---- the panels as built ----

std::vector<int> tabOrder(int panel, const std::vector<int> &controls) {
  std::vector<int> out;
  for (const int c : controls)
    out.push_back(attr(panel, c, ATTR_CTRL_TAB_POSITION));
  return out;
}

std::vector<int> upTo(int n) {
  std::vector<int> v;
  for (int i = 0; i < n; ++i)
    v.push_back(i);
  return v;
}

TEST_F(Popups, TheModbusPanelAsBuilt) {
  for (auto &f : qxm::builder::validate(sn::cmodbPanel(), sn::panelCallbacks()))
    ADD_FAILURE() << f;
  const int p = BuildCMODB(0);
  ASSERT_GT(p, 0);
  EXPECT_THAT((std::vector<int>{CMODB_STRSTOP_2, CMODB_SAVE, CMODB_DECORATION_15, CMODB_BAUD}),
              ElementsAre(2, 4, 11, 17));
  EXPECT_EQ(intVal(p, CMODB_DEVADDR), 0);
  char text[64];
  for (const auto &[control, shown] :
       {std::pair{CMODB_BAUD, "57600"}, std::pair{CMODB_PARITY, "none"}, std::pair{CMODB_DATA, "8"},
        std::pair{CMODB_STOP, "1"}, std::pair{CMODB_RESPDELAY, "100ms"}}) {
    int index = -1;
    GetCtrlIndex(p, control, &index);
    GetLabelFromIndex(p, control, index, text);
    EXPECT_STREQ(text, shown);
  }
  EXPECT_EQ(attr(p, CMODB_DATA, ATTR_CTRL_MODE), VAL_INDICATOR);
  EXPECT_EQ(attr(p, CMODB_DEVADDR, ATTR_CTRL_MODE), VAL_INDICATOR);
  EXPECT_EQ(panelAttr(p, ATTR_SCALE_CONTENTS_ON_RESIZE), 0);
  EXPECT_EQ(tabOrder(p, {CMODB_RESPDELAY, CMODB_STRSTOP_2, CMODB_SAVE, CMODB_OK, CMODB_STOP, CMODB_STRSTOP, CMODB_DATA,
                         CMODB_STRDATA, CMODB_PARITY, CMODB_STRPARITY, CMODB_BAUD, CMODB_STRBAUD, CMODB_DEVADDR,
                         CMODB_STRDEVADDR, CMODB_STRMODB, CMODB_DECORATION_15}),
            upTo(16));
  DiscardPanel(p);
}

TEST_F(Popups, TheTrimPanelAsBuilt) {
  for (auto &f : qxm::builder::validate(sn::ctrimPanel(), sn::panelCallbacks()))
    ADD_FAILURE() << f;
  const int p = BuildCTRIM(0);
  ASSERT_GT(p, 0);
  double v = -1;
  GetCtrlVal(p, CTRIM_OFS, &v);
  EXPECT_DOUBLE_EQ(v, 0.0);
  GetCtrlVal(p, CTRIM_GAIN, &v);
  EXPECT_DOUBLE_EQ(v, 100.0);
  for (const int c : {CTRIM_LED, CTRIM_INFOMODULE, CTRIM_MODULE, CTRIM_KANAL})
    EXPECT_EQ(intVal(p, c), 0);
  EXPECT_EQ(attr(p, CTRIM_MODULE, ATTR_VISIBLE), 0);
  // The hidden numbers' labels left of their fields.
  for (const auto &[number, left, width] : {std::tuple{CTRIM_KANAL, 280, 30}, std::tuple{CTRIM_MODULE, 75, 57}}) {
    EXPECT_EQ(attr(p, number, ATTR_LABEL_LEFT), left);
    EXPECT_EQ(attr(p, number, ATTR_LABEL_TOP), 414);
    EXPECT_EQ(attr(p, number, ATTR_LABEL_WIDTH), width);
    EXPECT_EQ(attr(p, number, ATTR_LABEL_HEIGHT), 15);
  }
  // The close button's size, and the gauges' "%" labels 11 x 15 right of their displays.
  EXPECT_EQ(attr(p, CTRIM_OK, ATTR_WIDTH), 87);
  EXPECT_EQ(attr(p, CTRIM_OK, ATTR_HEIGHT), 29);
  for (const auto &[gauge, left] : {std::pair{CTRIM_GAIN, 523}, std::pair{CTRIM_OFS, 198}}) {
    EXPECT_EQ(attr(p, gauge, ATTR_LABEL_WIDTH), 11);
    EXPECT_EQ(attr(p, gauge, ATTR_LABEL_HEIGHT), 15);
    EXPECT_EQ(attr(p, gauge, ATTR_LABEL_LEFT), left);
    EXPECT_EQ(attr(p, gauge, ATTR_LABEL_TOP), 347);
  }
  GetCtrlAttribute(p, CTRIM_OFS, ATTR_MIN_VALUE, &v);
  EXPECT_DOUBLE_EQ(v, -10.0);
  GetCtrlAttribute(p, CTRIM_GAIN, ATTR_MAX_VALUE, &v);
  EXPECT_DOUBLE_EQ(v, 110.0);
  EXPECT_EQ(panelAttr(p, ATTR_SCALE_CONTENTS_ON_RESIZE), 1);
  EXPECT_EQ(tabOrder(p, {CTRIM_INFOMODULE, CTRIM_STRMODUL, CTRIM_KANAL, CTRIM_MODULE, CTRIM_STRGAIN, CTRIM_GAIN,
                         CTRIM_DECORATION_2, CTRIM_STROFS, CTRIM_LED, CTRIM_OK, CTRIM_OFS, CTRIM_DECORATION,
                         CTRIM_DECORATION_3}),
            upTo(13));
  DiscardPanel(p);
}

TEST_F(Popups, TheRightsPanelAsBuilt) {
  for (auto &f : qxm::builder::validate(sn::cuserPanel(), sn::panelCallbacks()))
    ADD_FAILURE() << f;
  const int p = BuildCUSER(0);
  ASSERT_GT(p, 0);
  EXPECT_THAT((std::vector<int>{CUSER_SAVE, CUSER_PASSWORD, CUSER_RIGHT0, CUSER_USERINDEX}), ElementsAre(2, 5, 24, 29));
  EXPECT_EQ(intVal(p, CUSER_USERINDEX), 3);
  EXPECT_EQ(textVal(p, CUSER_USER), ""); // no built-in name or password in the panel data
  EXPECT_EQ(textVal(p, CUSER_PASSWORD), "");
  for (const int box :
       {CUSER_ACTIVE, CUSER_RIGHT0, CUSER_RIGHT1, CUSER_RIGHT2, CUSER_RIGHT3, CUSER_RIGHT4, CUSER_RIGHT5, CUSER_RIGHT6})
    EXPECT_EQ(intVal(p, box), 0);
  EXPECT_EQ(panelAttr(p, ATTR_SCALE_CONTENTS_ON_RESIZE), 1);
  EXPECT_EQ(tabOrder(p, {CUSER_USERINDEX,  CUSER_STRDISPLAY, CUSER_RIGHT6,     CUSER_STRPWD,    CUSER_DECORATION_2,
                         CUSER_DECORATION, CUSER_STRACTIVE,  CUSER_ACTIVE,     CUSER_STRMANI1,  CUSER_STRMETER,
                         CUSER_STRALARMS,  CUSER_STRANIN,    CUSER_STRCONFIRM, CUSER_RIGHT5,    CUSER_STRSIMU,
                         CUSER_RIGHT4,     CUSER_STRTRIM,    CUSER_RIGHT3,     CUSER_RIGHT2,    CUSER_STRLIMIT,
                         CUSER_RIGHT1,     CUSER_STRCONFIG,  CUSER_RIGHT0,     CUSER_STRRIGHTS, CUSER_USER,
                         CUSER_PASSWORD,   CUSER_CLOSE,      CUSER_SAVE}),
            upTo(28));
  DiscardPanel(p);
}

// The monitor fit of the three popups (design size scaled, truncated, centred).
TEST_F(Popups, ThePopupsFitTheMonitor) {
  struct Case {
    int (*build)(int);
    int p, width, height, panelWidth, panelHeight;
  };
  const Case cases[] = {{BuildCMODB, 100, 1920, 1200, 345, 242}, {BuildCMODB, 0, 1920, 1200, 302, 206},
                        {BuildCUSER, 100, 1920, 1080, 713, 383}, {BuildCUSER, 50, 1920, 1080, 668, 372},
                        {BuildCUSER, 100, 1280, 1024, 475, 363}, {BuildCTRIM, 100, 1920, 1080, 749, 492},
                        {BuildCTRIM, 50, 1920, 1080, 702, 478}};
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.panelWidth) + "x" + std::to_string(c.panelHeight));
    ui.setResolutionAdjustment(c.p);
    ui.setMonitor(1, 0, 0, c.width, c.height);
    const int panel = c.build(0);
    ASSERT_GT(panel, 0);
    EXPECT_EQ(panelAttr(panel, ATTR_WIDTH), c.panelWidth);
    EXPECT_EQ(panelAttr(panel, ATTR_HEIGHT), c.panelHeight);
    DiscardPanel(panel);
  }
}

TEST_F(Popups, ABuildOnAMissingParentReturnsItsError) {
  for (int (*build)(int) : {BuildCMODB, BuildCUSER, BuildCTRIM})
    EXPECT_LT(build(987654), 0);
}

} // namespace
} // namespace sorntest

namespace sorntest {
namespace {

std::vector<int> &helpShown() {
  static std::vector<int> shown;
  return shown;
}

// Context help on a right click: the rights popup's topics by control (none on the
// display-mode text), 2258 on the Modbus popup's captions and values, none on its buttons.
// "aktiv" and "MODBUS" carry no callback, so they show none either.
TEST_F(Popups, HelpTopicsOfTheRightsAndModbusPopups) {
  qxm::framework::DeviceImportsTable.DisplayContextHelp = [](int id) {
    helpShown().push_back(id);
    return 0;
  };
  helpShown().clear();
  sn::DeviceConfig &r = rec();
  protectDevice(0x01);
  const int rights = openRights(r);
  ASSERT_GT(rights, 0);
  for (const int c : {CUSER_SAVE, CUSER_STRACTIVE, CUSER_PASSWORD, CUSER_RIGHT6, CUSER_STRANIN, CUSER_STRDISPLAY})
    ui.rightClick(rights, c);
  ASSERT_GE(sn::cmodbDisplayPanel(r), 0);
  const int modb = r.panel(sn::SLOT_CMODB);
  for (const int c : {CMODB_STRMODB, CMODB_STRBAUD, CMODB_RESPDELAY, CMODB_SAVE, CMODB_STRSTOP_2})
    ui.rightClick(modb, c);
  ui.advance(0.1);
  EXPECT_THAT(helpShown(), ElementsAre(1611, 1613, 1615, 1615, 2258, 2258));
  qxm::framework::DeviceImportsTable.DisplayContextHelp = nullptr;
}

} // namespace
} // namespace sorntest

namespace sorntest {
namespace {

// The login and the save question run the host's events: a device removed meanwhile ends
// the trim and the Modbus save quietly, with nothing written.
TEST_F(Popups, ADeviceRemovedInsideAPopupEndsTheSaveQuietly) {
  sn::DeviceConfig &r = rec();
  r.p.hw.modules[1] = kAnalogInput;
  protectDevice(sn::kRightTrim);
  ASSERT_EQ(sn::ctrimDisplayPanel(r, 1), 0);
  const int trim = r.panel(sn::SLOT_CTRIM);
  clearHost();
  // The host removes the device while the login waits; the next user event anywhere ends the
  // wait, since the login popup went with the device.
  const int elsewhere = NewPanel(0, "host", 0, 0, 100, 100);
  const int button = NewCtrl(elsewhere, CTRL_SQUARE_COMMAND_BUTTON, "x", 10, 10);
  ui.script().act([&](qxui::test::Driver &d) {
    ASSERT_EQ(deviceRemoveDevice(kAddr), 0);
    d.commit(elsewhere, button);
  });
  SetCtrlVal(trim, CTRIM_OFS, 1.0);
  ui.commit(trim, CTRIM_OFS);
  EXPECT_TRUE(ui.script().empty());
  EXPECT_THAT(device().takeLog(), ElementsAre("R 4400 33"));
  EXPECT_TRUE(reports().empty());

  sn::DeviceConfig &again = rec();
  ASSERT_GE(sn::cmodbDisplayPanel(again), 0);
  const int modb = again.panel(sn::SLOT_CMODB);
  clearHost();
  ui.script().act([](qxui::test::Driver &d) {
    ASSERT_EQ(deviceRemoveDevice(kAddr), 0);
    d.commit(qxm::framework::confirmPanel(), qxm::framework::CONFIRM_CONFIRM);
  });
  ui.commit(modb, CMODB_SAVE);
  EXPECT_TRUE(ui.script().empty());
  EXPECT_TRUE(device().takeLog().empty());

  // The user-rights popup: the record gone during its login is not read afterwards (the
  // sanitizer build sees a read of the freed record).
  sn::DeviceConfig &third = rec();
  protectDevice(sn::kRightConfiguration);
  clearHost();
  ui.script().act([&](qxui::test::Driver &d) {
    ASSERT_EQ(deviceRemoveDevice(kAddr), 0);
    d.commit(elsewhere, button);
  });
  sn::csecureDisplayUserPanel(third);
  EXPECT_TRUE(ui.script().empty());
  EXPECT_EQ(sn::devGetConfigFromAddr(kAddr), nullptr);
}

} // namespace
} // namespace sorntest
