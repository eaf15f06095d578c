// Lists a show leaves as they are when it would fill them with the very items they hold: each
// still follows the record, the language and the firmware, and a list emptied behind the
// page's back is filled again.
#include "fixture.h"

#include <qxm/kiv/core/record.h>
#include <qxm/kiv/panels/panels.h>

#include <qxm/framework/unit.h>

#include <cstdio>
#include <string>
#include <vector>

namespace kivtest {
namespace {

using Strings = std::vector<std::string>;

Strings itemsOf(int panel, int list) {
  int n = 0;
  GetNumListItems(panel, list, &n);
  Strings items;
  for (int i = 0; i < n; ++i) {
    std::string label;
    int value = 0;
    GetLabelFromIndex(panel, list, i, &label);
    GetValueFromIndex(panel, list, i, &value);
    items.push_back(label + "=" + std::to_string(value));
  }
  return items;
}

// The text of a Modbus image row after its register number and column line.
std::string rowName(int panel, int row) {
  std::string label;
  GetLabelFromIndex(panel, CFLOAT_MEASTYPES, row, &label);
  const auto line = label.find("vline");
  return line == std::string::npos ? label : label.substr(line + 5);
}

class ListFill : public Core {
protected:
  kv::DeviceConfig *r = nullptr;
  void SetUp() override {
    Core::SetUp();
    hostWords()[124] = "---";
    hostWords()[4] = "Englisch";
    hostWords()[3] = "Deutsch";
    r = &addDevice(5);
    r->p.ident.versions[kv::kFirmwareWord] = 293;
  }
  int floats() const { return r->notebook.slot[kv::CFLOAT]; }
};

TEST_F(ListFill, ModbusImageRowsFollowTheWordsTheLanguageAndAListEmptiedElsewhere) {
  kv::cfloatSetConfigToPanel(r);
  ASSERT_GT(floats(), 0);
  EXPECT_EQ(rowName(floats(), 0), "---");
  const Strings shown = itemsOf(floats(), CFLOAT_MEASTYPES);
  ASSERT_EQ(shown.size(), 60u);
  // The same record shown again: the same rows.
  kv::cfloatSetConfigToPanel(r);
  EXPECT_EQ(itemsOf(floats(), CFLOAT_MEASTYPES), shown);
  // A word changed by a read or a file: its row names the new quantity, the others stay.
  r->p.floats.words[3] = 0x0102;
  r->p.floats.words[4] = 0x07FF; // no such quantity: shown by its code
  kv::cfloatSetConfigToPanel(r);
  Strings now = itemsOf(floats(), CFLOAT_MEASTYPES);
  EXPECT_NE(rowName(floats(), 3), "---");
  EXPECT_EQ(rowName(floats(), 4), "(7, 255)");
  EXPECT_EQ(now[3].substr(now[3].rfind('=')), "=258");
  EXPECT_EQ(now[0], shown[0]);
  // The name of an unassigned row is a word of the language.
  hostWords()[124] = "(none)";
  kv::cfloatSetConfigToPanel(r);
  EXPECT_EQ(rowName(floats(), 0), "(none)");
  // A list emptied behind the page's back is filled again.
  ClearListCtrl(floats(), CFLOAT_MEASTYPES);
  kv::cfloatSetConfigToPanel(r);
  now = itemsOf(floats(), CFLOAT_MEASTYPES);
  ASSERT_EQ(now.size(), 60u);
  EXPECT_EQ(rowName(floats(), 4), "(7, 255)");
}

// The rows a show made last are made again whenever what names them changed: a word another
// quantity's name reads (one the shared unbalance text asks for too), the record's mean
// groups a mean reference is named from, or the word source itself.
TEST_F(ListFill, ModbusImageRowsAreMadeAgainWhenWhatNamesThemChanged) {
  r->p.floats.words[0] = 0x0D00; // mean group 1, first entry
  r->p.mean.group[0].type[0] = 1;
  r->p.mean.group[0].offset[0] = 2;
  r->p.floats.words[1] = 0x280C; // an unbalance ratio
  r->p.floats.words[2] = 0x0102;
  hostWords()[357] = "Mean";
  hostWords()[941] = "ratio";
  kv::cfloatSetConfigToPanel(r);
  const std::string mean = rowName(floats(), 0), ratio = rowName(floats(), 1), plain = rowName(floats(), 2);
  ASSERT_NE(mean.find("Mean"), std::string::npos) << mean;
  ASSERT_NE(ratio.find("ratio"), std::string::npos) << ratio;

  r->p.mean.group[0].offset[0] = 4;
  kv::cfloatSetConfigToPanel(r);
  EXPECT_NE(rowName(floats(), 0), mean);
  EXPECT_EQ(rowName(floats(), 2), plain);

  hostWords()[941] = "share";
  kv::cfloatSetConfigToPanel(r);
  EXPECT_NE(rowName(floats(), 1).find("share"), std::string::npos) << rowName(floats(), 1);

  // Another word source with the same language: its words name the rows.
  const qxm::framework::LanguageHooks found = qxm::framework::unitLanguageHooks();
  qxm::framework::LanguageHooks other = found;
  other.languageString = [](int word, char *text, int, int) -> char * {
    std::snprintf(text, 16, "w%d", word);
    return text;
  };
  qxm::framework::unitSetLanguageHooks(other);
  kv::cfloatSetConfigToPanel(r);
  const std::string fromOther = rowName(floats(), 3);
  qxm::framework::unitSetLanguageHooks(found);
  EXPECT_EQ(fromOther, "w124");
  kv::cfloatSetConfigToPanel(r);
  EXPECT_EQ(rowName(floats(), 3), "---");
}

TEST_F(ListFill, DisplayLanguagesFollowTheWordsAndTheFirmware) {
  const int page = r->notebook.display[0];
  ASSERT_GT(page, 0);
  kv::cdisplaySetConfigToPanel(r, 1);
  const Strings seven = itemsOf(page, CDISPLAY_LANGUAGE);
  ASSERT_EQ(seven.size(), 7u);
  EXPECT_EQ(seven[0], "Englisch=0");
  hostWords()[4] = "English";
  kv::cdisplaySetConfigToPanel(r, 1);
  EXPECT_EQ(itemsOf(page, CDISPLAY_LANGUAGE)[0], "English=0");
  // An older display offers two; a language it lacks stays as an item of its own, and goes
  // again with the newer firmware.
  r->p.displays.display[0].language = 4;
  r->p.ident.versions[7] = 257; // display 1: 1.01
  kv::cdisplaySetConfigToPanel(r, 1);
  EXPECT_EQ(itemsOf(page, CDISPLAY_LANGUAGE), (Strings{"English=0", "Deutsch=1", "4=4"}));
  r->p.ident.versions[7] = 258;
  kv::cdisplaySetConfigToPanel(r, 1);
  const Strings again = itemsOf(page, CDISPLAY_LANGUAGE);
  ASSERT_EQ(again.size(), 7u);
  int value = -1;
  GetCtrlVal(page, CDISPLAY_LANGUAGE, &value);
  EXPECT_EQ(value, 4);
}

} // namespace
} // namespace kivtest
