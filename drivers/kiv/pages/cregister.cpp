// The Modbus image page CFLOAT of a Kiv device: the quantity of each of the 60 floats the device
// publishes at registers 6000-6119, kept as 60 quantity words (type << 8 | offset) at registers
// 6200-6259 (firmware 293 on) and in parameter sets from version 1.17882 on, and the popup menu
// a row is chosen from, built anew at every opening from the quantities the device has.
#include "qxm/kiv/core/config.h"
#include "qxm/kiv/core/device.h"
#include "qxm/kiv/core/layout.h"
#include "qxm/kiv/core/meastype.h"
#include "qxm/kiv/core/record.h"
#include "qxm/kiv/pages/ring_extra.h"
#include "qxm/kiv/pages/word_log.h"
#include "qxm/kiv/panels/comm.h"
#include "qxm/kiv/pages/param_text.h"

#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/wrap.h>
#include <qxm/ui/ui.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace qxm::kiv {

namespace fw = qxm::framework;

namespace {
constexpr int kFloatRegister = 6200, kSlotsOfImage = 60;
constexpr int kFirstRowNumber = 46000;
// The host's parameter-text buffer.
constexpr std::size_t kParamTextCapacity = 3000;
// The longest item text of the menu.
constexpr std::size_t kItemText = 104;
constexpr float kCurrentVersion = 1.34f;

int panelOf(const DeviceConfig *r) { return r->notebook.slot[CFLOAT]; }

std::string nameOf(const KivMeasTypeView &v, std::uint16_t word) {
  return cmeasGetTypeName(v, word >> 8, word & 0xFF, 1);
}

// The constant names of the menu's items.
const char *const kBasicNames[44] = {"U",   "U1N", "U2N", "U3N", "U12", "U23", "U31", "UNE", "I",   "I1",    "I2",
                                     "I3",  "IN",  "IB",  "IB1", "IB2", "IB3", "P",   "P1",  "P2",  "P3",    "Q",
                                     "Q1",  "Q2",  "Q3",  "S",   "S1",  "S2",  "S3",  "F",   "PF",  "PF1",   "PF2",
                                     "PF3", "QF",  "QF1", "QF2", "QF3", "LF",  "LF1", "LF2", "LF3", "UMEAN", "IMEAN"};
const char *const kSymmNames[16] = {"UR1", "UR2", "U0",  "IR1", "IR2", "I01", "UR12", "IR12",
                                    "U01", "I01", "U1X", "U2X", "U3X", "U1X", "U2X",  "U3X"};
const char *meanName(int k) {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (int i = 1; i <= 12; ++i)
      n.push_back("M" + std::to_string(i));
    for (int i = 1; i <= 12; ++i)
      n.push_back("TR_" + std::to_string(i));
    return n;
  }();
  return names[static_cast<std::size_t>(k)].c_str();
}

const char *itemName(int group, int k) {
  if (k < 0)
    return "";
  switch (group) {
  case 1: return k < 44 ? kBasicNames[k] : "";
  case 40: return k < 16 ? kSymmNames[k] : "";
  case 13:
  case 14: return k < 24 ? meanName(k) : "";
  default: return "";
  }
}
} // namespace

// ---- the block ----

void cregisterSetDefaultValue(DeviceConfig *record) { record->p.floats = KivFloatBlock{}; }

void cfloatSetParsToBuffer(DeviceConfig *record, char *block) {
  if (record && block)
    std::memcpy(block, record->p.floats.words, sizeof record->p.floats.words);
}

void cfloatGetParsFromBuffer(DeviceConfig *record, const char *block, float version) {
  if (!record || !block)
    return;
  if (!kivFullSet(version)) {
    cregisterSetDefaultValue(record);
    return;
  }
  std::memcpy(record->p.floats.words, block, sizeof record->p.floats.words);
}

void cregisterCheckLimits(DeviceConfig *record) {
  const KivMeasTypeView view = meastypeView(*record);
  for (std::uint16_t &w : record->p.floats.words)
    if (!cmeasValid(view, w >> 8, w & 0xFF))
      w = 0;
}

int cfloatReadData(DeviceConfig *record) {
  if (!cdevinfoHasModbusImage(record))
    return 0;
  char block[sizeof(KivFloatBlock)] = {};
  const int r = kivRead(record, kFloatRegister, kSlotsOfImage, block);
  if (r < 0)
    return r;
  // The device's words are kept as they are, also one naming a quantity this record does not
  // offer (a mean entry the device has and the record does not): the page shows what it holds
  // and the next write gives it back unchanged.
  cfloatGetParsFromBuffer(record, block, kCurrentVersion);
  return r;
}

int cfloatWriteData(DeviceConfig *record) {
  char block[sizeof(KivFloatBlock)] = {};
  cfloatSetParsToBuffer(record, block);
  if (!cdevinfoHasModbusImage(record))
    return 0;
  return kivWrite(record, kFloatRegister, kSlotsOfImage, block);
}

int cregisterGetMeasType(DeviceConfig *record, const std::uint16_t *words, int index, int count, char *text,
                         std::size_t capacity) {
  if (!text || capacity == 0)
    return 0;
  text[0] = '\0';
  if (!record || !words)
    return 0;
  const KivMeasTypeView view = meastypeView(*record);
  if (index >= 0) {
    if (index < count)
      std::snprintf(text, capacity, "%s", nameOf(view, words[index]).c_str());
    return 0;
  }
  // Joined whole names only: a name that does not fit ends the text before it.
  std::size_t used = 0;
  for (int i = 0; i < count; ++i) {
    const std::string name = (i > 0 ? ", " : "") + nameOf(view, words[i]);
    if (used + name.size() + 1 > capacity)
      break;
    std::memcpy(text + used, name.c_str(), name.size() + 1);
    used += name.size();
  }
  return count;
}

int cfloatGetParamValue(DeviceConfig *record, int entry, int subIndex, char *text) {
  if (!paramTextEmptied(text))
    return 0;
  if (record && entry == 1)
    cregisterGetMeasType(record, record->p.floats.words, subIndex, kSlotsOfImage, text, kParamTextCapacity);
  return 0;
}

// ---- the page ----

void cregisterVisibleControls(DeviceConfig *record) {
  if (const int panel = panelOf(record); panel > 0)
    SetCtrlAttribute(panel, CFLOAT_MEASTYPES, ATTR_DIMMED, cdevinfoHasModbusImage(record) ? 0 : 1);
}

namespace {
// The rows of the list as the record names its words: the register number, a column line,
// the quantity's name (a word naming no quantity this record offers by its code: it is what
// the device holds and what the next write gives back).
std::vector<KivListItem> floatRows(const DeviceConfig &record) {
  static const std::vector<std::string> numbers = [] {
    std::vector<std::string> n;
    for (int i = 0; i < kSlotsOfImage; ++i) {
      char row[32];
      std::snprintf(row, sizeof row, "%d   ", kFirstRowNumber + 2 * i);
      fw::ListCtrlAppendVLine(row, sizeof row);
      n.emplace_back(row);
    }
    return n;
  }();
  constexpr std::size_t kRowText = 207;
  const KivMeasTypeView view = meastypeView(record);
  std::vector<KivListItem> rows(kSlotsOfImage);
  for (int i = 0; i < kSlotsOfImage; ++i) {
    const std::uint16_t w = record.p.floats.words[i];
    std::string &row = rows[i].text;
    row = numbers[i];
    if (cmeasValid(view, w >> 8, w & 0xFF) != 0)
      row += nameOf(view, w);
    else
      row += "(" + std::to_string(w >> 8) + ", " + std::to_string(w & 0xFF) + ")";
    if (row.size() > kRowText)
      row.resize(kRowText);
    rows[i].value = static_cast<int>(w);
  }
  return rows;
}

// The rows last composed for a page, with what decided them: the 60 words, the record's view of
// its quantities and the language words the names were made of. A page built anew on a handle
// of an old one finds rows that still fit their key; its list is checked on its own.
struct FloatRowsMemo {
  std::uint16_t words[kSlotsOfImage] = {};
  KivMeasTypeView view;
  KivWordLog names;
  std::vector<KivListItem> rows;
  unsigned generation = 0; // moved by every composing of the rows
};

const std::vector<KivListItem> &floatRowsOf(int panel, const DeviceConfig &record, unsigned *generation) {
  static std::map<int, FloatRowsMemo> memos;
  FloatRowsMemo &m = memos[panel];
  const KivMeasTypeView view = meastypeView(record);
  static_assert(sizeof m.words == sizeof record.p.floats.words);
  if (std::memcmp(m.words, record.p.floats.words, sizeof m.words) == 0 && m.view == view && m.names.unchanged()) {
    *generation = m.generation;
    return m.rows;
  }
  {
    const KivWordLog::Recording recording(m.names);
    m.rows = floatRows(record);
  }
  std::memcpy(m.words, record.p.floats.words, sizeof m.words);
  m.view = view;
  *generation = ++m.generation;
  return m.rows;
}

// The rows a page's list was last filled with (their generation), in which character set, and
// the list's revision right after: a list nothing changed since holds those rows.
struct ListHeld {
  unsigned generation = 0;
  int charset = 0;
  std::uint64_t revision = 0;
};
std::map<int, ListHeld> &listsHeld() {
  static std::map<int, ListHeld> held;
  return held;
}
} // namespace

void cfloatSetConfigToPanel(DeviceConfig *record) {
  const int panel = panelOf(record);
  if (panel <= 0)
    return;
  cregisterVisibleControls(record);
  // The list is filled again only when its rows read otherwise; rows not composed anew for a
  // list that nothing changed since it was filled with them are not even compared.
  unsigned generation = 0;
  const std::vector<KivListItem> &rows = floatRowsOf(panel, *record, &generation);
  std::uint64_t revision = 0;
  const int charset = framework::GetCharacterSetID();
  const auto it = listsHeld().find(panel);
  if (it == listsHeld().end() || it->second.generation != generation || it->second.charset != charset ||
      GetCtrlRevision(panel, CFLOAT_MEASTYPES, &revision) < 0 || revision != it->second.revision)
    kivListFill(panel, CFLOAT_MEASTYPES, rows);
  if (record->page.floatRow >= 0 && record->page.floatRow < kSlotsOfImage)
    SetCtrlIndex(panel, CFLOAT_MEASTYPES, record->page.floatRow);
  if (listsHeld().size() >= 256 && !listsHeld().count(panel))
    listsHeld().clear(); // pages discarded since are let go now and then
  if (GetCtrlRevision(panel, CFLOAT_MEASTYPES, &revision) >= 0)
    listsHeld()[panel] = {generation, charset, revision};
  else
    listsHeld().erase(panel);
}

int cfloatGetConfigFromPanel(DeviceConfig *record, int control) {
  const int panel = panelOf(record);
  if (panel <= 0 || CFLOAT_MEASTYPES <= 0 || control != CFLOAT_MEASTYPES)
    return 0;
  int row = 0;
  GetCtrlIndex(panel, CFLOAT_MEASTYPES, &row);
  if (row < 0 || row >= kSlotsOfImage)
    return 0;
  const RecordHandle h = kivHandleOf(record);
  cregisterRunMeasTypePopupMenu(record, row);
  // The menu ran the event loop.
  if ((record = kivResolve(h)))
    record->page.floatRow = row;
  return 0;
}

void cregisterUpdateLanguage(DeviceConfig *record) {
  const int panel = panelOf(record);
  if (panel <= 0)
    return;
  fw::cviSetLangIdCtrlValue(panel, CFLOAT_STRMEASVAL, 545, -1, 0);
  cfloatSetConfigToPanel(record);
}

int cfloatHelp(int event, int eventData1, int eventData2, int control) {
  if (CFLOAT_MEASTYPES <= 0 || control != CFLOAT_MEASTYPES)
    return 0;
  return fw::HelpEvent(event, eventData1, eventData2, 1638);
}

// ---- the quantity menu ----

const page_rules::QuantityMenuLayout &cregisterMenuLayout() {
  static const page_rules::QuantityMenuLayout layout{
      {{1, 545, 44, "M1"}, {13, 358, 24, "M5", " t1"}, {14, 358, 24, "M5", " t2"}, {40, 856, 16, "SYMM"}}, itemName, 2};
  return layout;
}

int cregisterInitMenu(DeviceConfig *record, int current) {
  const KivMeanBlock &mean = record->p.mean;
  const bool means[2] = {cmeanAlmostOneIsValid(record, mean.group[0].type, mean.group[0].offset) != 0,
                         cmeanAlmostOneIsValid(record, mean.group[1].type, mean.group[1].offset) != 0};
  const KivMeasTypeView view = meastypeView(*record);
  page_rules::QuantityMenuRules rules;
  rules.showGroup = [&means](int group) { return group == 13 ? means[0] : group == 14 ? means[1] : true; };
  rules.offered = [&view](int code) { return cmeasValid(view, code >> 8, code & 0xFF); };
  rules.name = [&view](int code) { return cmeasGetTypeName(view, code >> 8, code & 0xFF, 1).substr(0, kItemText - 1); };
  rules.constantNames = true;
  rules.current = current;
  return page_rules::quantityMenuBuild(cregisterMenuLayout(), record->page.measMenu, rules);
}

int cregisterGetMeasTypeFromMenu(const DeviceConfig *record, int item) {
  return page_rules::quantityMenuChoice(cregisterMenuLayout(), record->page.measMenu, item);
}

void cregisterRunMeasTypePopupMenu(DeviceConfig *record, int slot) {
  if (slot < 0 || slot >= kSlotsOfImage)
    return;
  const RecordHandle h = kivHandleOf(record);
  cregisterInitMenu(record, record->p.floats.words[slot]);
  const page_rules::QuantityMenu &m = record->page.measMenu;
  if (m.menuBar <= 0)
    return;
  const int panel = panelOf(record);
  int x = 0, y = 0, left = 0, right = 0, keys = 0;
  GetRelativeMouseState(panel, 0, &x, &y, &left, &right, &keys);
  const int chosen = RunPopupMenu(m.menuBar, m.menu, panel, y, x, 0, 0, 0, 0);
  // The popup ran the event loop: the record may be gone.
  if (!(record = kivResolve(h)))
    return;
  const int word = cregisterGetMeasTypeFromMenu(record, chosen);
  if (word >= 0)
    record->p.floats.words[slot] = static_cast<std::uint16_t>(word);
}

} // namespace qxm::kiv
