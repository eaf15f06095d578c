// Rings set from a stored value show a value they do not list as it stands, and a take keeps it.
#include "fixture.h"

#include "qxm/pavi/core/devinfo.h"
#include "qxm/pavi/core/paramtext.h"
#include "qxm/pavi/pages/limits.h"
#include "qxm/pavi/pages/meas.h"
#include "qxm/pavi/panels/climit_panel.h"
#include "qxm/pavi/panels/panels.h"

#include <qxm/ui/ui.h>

#include <cctype>
#include <string>

extern int PAVIS_DEV_SET_MODB;

namespace pv = qxm::pavi;
using pavitest::host;
using pavitest::PaviCore;

namespace {

struct Shown {
  long value = -1;
  std::string label;
  int items = 0;
};

template <class T> Shown shown(int panel, int ring) {
  Shown s;
  T v{};
  GetCtrlVal(panel, ring, &v);
  s.value = static_cast<long>(v);
  int index = -1;
  GetCtrlIndex(panel, ring, &index);
  if (index >= 0)
    GetLabelFromIndex(panel, ring, index, &s.label);
  GetNumListItems(panel, ring, &s.items);
  return s;
}

// One settings word after another, each listed one after an unlisted one: the popup and the
// device page show each word's rate and parity, an item of its own for one their lists lack
// (128000 baud, parity code 1), gone again with the next listed word; a save with nothing
// edited sends the word back as the device holds it.
TEST_F(PaviCore, SerialRingsShowARateOrParityTheyDoNotListAsTheDeviceHoldsIt) {
  host().units[4] = pavitest::pavibRegisters(4, 1, 3, 129);
  pv::DeviceConfig *r = add(261, 4);
  pv::devSetDeviceAddr(4);
  host().interfaceType = 1; // TCP: nothing handed to the host's interface
  deviceDispParPanel(0);
  ASSERT_GT(r->win.CDEVINFO, 0);
  const struct Row {
    std::uint16_t word;
    long baud;
    const char *baudLabel;
    int popupBaudItems; // the device page lists 128000 among its eight
    long parity;
    const char *parityLabel;
    int parityItems;
  } rows[] = {
      {0x0402, 19200, "19200", 7, 0, "none", 3}, {0x0407, 128000, "128000", 8, 0, "none", 3},
      {0x040A, 19200, "19200", 7, 1, "-", 4},    {0x041F, 128000, "128000", 8, 3, "even", 3},
      {0x042F, 128000, "128000", 8, 1, "-", 4},  {0x0420, 9600, "9600", 7, 0, "none", 3},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.word);
    host().units[4][515] = row.word;
    ui.chooseMenuItem(host().menuBar, PAVIS_DEV_SET_MODB);
    ASSERT_GT(r->win.CMODB, 0);
    pv::cdevinfoSetSerialSettings(r);
    for (const int panel : {r->win.CMODB, r->win.CDEVINFO}) {
      const int baudRing = panel == r->win.CMODB ? CMODB_BAUD : CDEVINFO_BAUD;
      const int parityRing = panel == r->win.CMODB ? CMODB_PARITY : CDEVINFO_PARITY;
      const Shown baud = shown<unsigned>(panel, baudRing);
      EXPECT_EQ(baud.value, row.baud);
      EXPECT_EQ(baud.label, row.baudLabel);
      EXPECT_EQ(baud.items, panel == r->win.CMODB ? row.popupBaudItems : 8);
      const Shown parity = shown<int>(panel, parityRing);
      EXPECT_EQ(parity.value, row.parity);
      EXPECT_EQ(parity.label, row.parityLabel);
      EXPECT_EQ(parity.items, row.parityItems);
      // The printout names a parity the rings list in its own words ("None", "Odd ", "Even"),
      // one they do not list as the rings' item of its own.
      char printed[pv::kParamTextSize] = {};
      pv::GetModbusString(row.word, 1, printed);
      std::string word = printed;
      if (row.parityItems == 3) {
        EXPECT_EQ(word, row.parity == 0 ? "None" : row.parity == 2 ? "Odd " : "Even");
        for (char &c : word)
          c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        while (!word.empty() && word.back() == ' ')
          word.pop_back();
      }
      EXPECT_EQ(parity.label, word);
    }
    ui.commit(r->win.CMODB, CMODB_SAVE);
    EXPECT_EQ(host().units[4][515], row.word);
  }
}

// A variant the device-type ring does not list is shown by its number, and a take keeps the
// type word: taken from the item shown before, it turned the transmitter into another type,
// which the next write refused. A word with all of bits 8-15 set is the PAVIX, named as the
// printout names it.
TEST_F(PaviCore, TheDeviceTypeRingShowsAVariantItDoesNotListAndATakeKeepsIt) {
  host().units[4] = pavitest::pavibRegisters(4, 1, 3, 129);
  pv::DeviceConfig *r = add(261, 4);
  ASSERT_EQ(pv::configReadParsFromDevice(r), 0);
  pv::devSetDeviceAddr(4);
  deviceDispParPanel(0);
  const int p = r->win.CDEVINFO;
  ASSERT_GT(p, 0);
  const struct Row {
    std::uint16_t variantBits;
    long shownValue;
    const char *label;
    int items;
  } rows[] = {{0x0100, 1, "Pavib", 5},
              {0x0500, 5, "5", 6},
              {0x0300, 3, "Paviq", 5},
              {0x0E00, 14, "14", 6},
              {0xFF00, 255, "PAVIX", 5}};
  for (const Row &row : rows) {
    SCOPED_TRACE(row.variantBits);
    const auto keep = row.variantBits == 0xFF00 ? 0x00FF : 0xF0FF;
    const auto word = static_cast<std::uint16_t>((r->pars.typeWord & keep) | row.variantBits);
    r->pars.typeWord = word;
    pv::cdevinfoSetConfigToPanel(r);
    const Shown s = shown<int>(p, CDEVINFO_DEVTYPE);
    EXPECT_EQ(s.value, row.shownValue);
    EXPECT_EQ(s.label, row.label);
    EXPECT_EQ(s.items, row.items);
    pv::cdevinfoGetConfigFromPanel(r, 0);
    EXPECT_EQ(r->pars.typeWord & 0xFF00, row.variantBits == 0xFF00 ? 0xFF00 : (word & 0xFF00));
    if (row.variantBits == 0xFF00) {
      char printed[pv::kParamTextSize] = {};
      pv::GetDeviceInfoString(r, 5, printed);
      EXPECT_EQ(s.label, printed) << "the model printed as the ring names it";
    }
  }
  // The listed items, in order: the PAVIX first, then the four named ones.
  r->pars.typeWord = 0x0120;
  pv::cdevinfoSetConfigToPanel(r);
  const char *labels[] = {"PAVIX", "Pavis", "Pavib", "Pavic", "Paviq"};
  const int values[] = {255, 0, 1, 2, 3};
  for (int i = 0; i < 5; ++i) {
    std::string label;
    int value = -1;
    GetLabelFromIndex(p, CDEVINFO_DEVTYPE, i, &label);
    GetValueFromIndex(p, CDEVINFO_DEVTYPE, i, &value);
    EXPECT_EQ(label, labels[i]);
    EXPECT_EQ(value, values[i]);
  }
}

// A limit source the ring does not offer on this device (a difference of the inputs while
// their units differ, the meter on a transmitter without one) is shown and kept by a take:
// taken from the ring's first item, the limit lost its source on a save with nothing edited.
TEST_F(PaviCore, ALimitSourceTheRingDoesNotOfferIsShownAndKept) {
  host().words[212] = "Eingang";
  host().words[545] = "Ausgang";
  host().words[362] = "Z\xE4hler";
  host().units[4] = pavitest::pavibRegisters(4, 1, 3, 129);
  pv::DeviceConfig *r = add(261, 4);
  ASSERT_EQ(pv::configReadParsFromDevice(r), 0);
  pv::devSetDeviceAddr(4);
  deviceDispParPanel(0);
  const int p = r->win.CLIMIT;
  ASSERT_GT(p, 0);
  ASSERT_NE(pv::cmeasGetUnitType(r->pars.input.measType1), pv::cmeasGetUnitType(r->pars.input.measType2));
  const struct Row {
    std::uint8_t source;
    const char *label;
  } rows[] = {{1, "Eingang 1"}, {5, "Eingang 1 - Eingang 2"}, {2, "Eingang 2"}, {6, "Eingang 2 - Eingang 1"}};
  for (const Row &row : rows) {
    SCOPED_TRACE(static_cast<int>(row.source));
    r->pars.limitsA.source[0] = row.source;
    pv::climitSetConfigToPanel(r);
    const Shown s = shown<unsigned char>(p, CLIMIT_LIMIT1);
    EXPECT_EQ(s.value, row.source);
    EXPECT_EQ(s.label, row.label);
    pv::climitGetConfigFromPanel(r, 0);
    EXPECT_EQ(r->pars.limitsA.source[0] & 7, row.source);
  }
}

} // namespace
