// The value lists of the display page: the content list of the window being edited by its
// window type (meters, I/O slots, mean entries, mains quantities large and small and extreme
// values by network-form group, user pages), the quantity catalogue of a user-page line, and
// the text of every entry (the parameter texts use them too).
#include "qxm/kiv/core/meastype.h"
#include "qxm/kiv/core/record.h"
#include "qxm/kiv/pages/ring_extra.h"
#include "qxm/kiv/panels/cdisplay.h"

#include <qxm/core/words.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/wrap.h>
#include <qxm/ui/ui.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace qxm::kiv {

namespace fw = qxm::framework;

namespace {

// Text of the item that closes a filled list, while kTwelveDashes is the sole item of a list
// without entries. Both items carry kEmptyEntry, so a setting read back from the page does not
// tell which of the two was chosen.
const char *const kTenDashes = "----------";
const char *const kTwelveDashes = "------------";

} // namespace

// Maps a network form to the row set, 0 to 4, that indexes the count arrays and the name tables
// below; 17 gives 1 and 19 gives 2, for example. An unknown form gives -1, which must be tested
// before it is used as an index. The check of a window's content compares groups rather than
// forms, so a change from form 1 to 33 keeps the entry and one from 1 to 3 drops it.
int cdisplayNetGroup(int netzform) {
  switch (netzform) {
  case 0:
  case 2: return 0;
  case 1:
  case 17:
  case 33:
  case 49: return 1;
  case 3:
  case 19: return 2;
  case 4:
  case 20: return 3;
  case 5: return 4;
  default: return -1;
  }
}

namespace {

// Number of rows in kMeasA to kMeasE, in group order. The tables are reached through plain
// pointers that carry no length, so a row added or removed there must be counted here too. The
// counts have to stay even because the small-letter list takes the rows in pairs.
constexpr int kMeasEntries[5] = {4, 6, 8, 16, 12};
// Number of rows in kMinMaxA to kMinMaxE, bound to those tables in the same way; here one row is
// one entry, so an odd count would do.
constexpr int kMinMaxEntries[5] = {6, 8, 10, 16, 12};

using Names = const char *const[3];

// Three quantities per entry of the large-letter list, by group.
const Names kMeasA[] = {{"U", "I", "IB"}, {"P", "Q", "S"}, {"PF", "QF", "LF"}, {"F", "THD.U", "TDD.I"}};
// A "-" fills a field that has no quantity, as each row must supply three strings to the
// formatting; it is printed as it stands.
const Names kMeasB[] = {
    {"U12", "U23", "U31"}, {"I", "IB", "-"}, {"P", "Q", "S"}, {"PF", "QF", "LF"}, {"THD.U12", "THD.U23", "THD.U31"},
    {"TDD.I", "F", "-"}};
const Names kMeasC[] = {{"U12", "U23", "U31"},
                        {"I", "I2", "I3"},
                        {"IB1", "IB2", "IB3"},
                        {"P", "Q", "S"},
                        {"PF", "QF", "LF"},
                        {"F", "Um", "Im"},
                        {"THD.U12", "THD.U23", "THD.U31"},
                        {"TDD.I1", "TDD.I2", "TDD.I3"}};
// Row order is part of the stored setting, since a window keeps just the entry number: moving a
// row makes saved windows name another quantity. It also decides the small-letter pairs; entry 6
// there joins rows 12 and 13, from "F" to "unb.U".
const Names kMeasD[] = {{"U1N", "U2N", "U3N"},
                        {"U12", "U23", "U31"},
                        {"I1", "I2", "I3"},
                        {"IB1", "IB2", "IB3"},
                        {"P", "Q", "S"},
                        {"P1", "P2", "P3"},
                        {"Q1", "Q2", "Q3"},
                        {"S1", "S2", "S3"},
                        {"PF", "QF", "LF"},
                        {"PF1", "PF2", "PF3"},
                        {"QF1", "QF2", "QF3"},
                        {"LF1", "LF2", "LF3"},
                        {"F", "UNE", "IN"},
                        {"Um", "Im", "unb.U"},
                        {"THD.U1", "THD.U2", "THD.U3"},
                        {"TDD.I1", "TDD.I2", "TDD.I3"}};
const Names kMeasE[] = {{"U1N", "U2N", "U"},  {"II", "I2", "IN"},        {"IB1", "IB2", "-"},
                        {"F", "Um", "Im"},    {"P", "P1", "P2"},         {"Q", "Q1", "Q2"},
                        {"S", "S1", "S2"},    {"PF", "PF1", "PF2"},      {"QF", "QF1", "QF2"},
                        {"LF", "LF1", "LF2"}, {"THD.U1", "THD.U2", "-"}, {"TDD.I1", "TDD.I2", "-"}};
// Indexed by cdisplayNetGroup, so the order must match its return values and kMeasEntries.
const Names *const kMeas[5] = {kMeasA, kMeasB, kMeasC, kMeasD, kMeasE};

// The extreme values, by group.
const Names kMinMaxA[] = {{"Umax", "Imax", "IBmax"},
                          {"Pmax", "Qmax", "S"},
                          {"PFmin( in,ind)", "QFmin( in,cap)", "-"},
                          {"PFmin(out,ind)", "QFmin(out,cap)", "-"},
                          {"Fmax", "Fmin", "-"},
                          {"THD.Umax", "THD.Imax", "-"}};
const Names kMinMaxB[] = {{"U12max", "U23max", "U31max"},
                          {"U12min", "U23min", "U31min"},
                          {"Imax", "IBmax", "-"},
                          {"Pmax", "Qmax", "Smax"},
                          {"PFmin( in,ind)", "QFmin( in,cap)", "-"},
                          {"PFmin(out,ind)", "QFmin(out,cap)", "-"},
                          {"THD.U12max", "THD.U23max", "THD.U31max"},
                          {"TDD.Imax", "-", "-"}};
const Names kMinMaxC[] = {{"U12max", "U23max", "U31max"},
                          {"U12min", "U23min", "U31min"},
                          {"I1max", "I2max", "I3max"},
                          {"IB1max", "IB2max", "IB3max"},
                          {"Pmax", "Qmax", "Smax"},
                          {"PFmin( in,ind)", "PFmin( in,cap)", "-"},
                          {"PFmin(out,ind)", "PFmin(out,cap)", "-"},
                          {"Fmax", "Fmin", "-"},
                          {"THD.U12max", "THD.U23max", "THD.U31max"},
                          {"TDD.I1max", "TDD.I2max", "TDD.I3max"}};
const Names kMinMaxD[] = {{"U1Nmax", "U2Nmax", "U3Nmax"},
                          {"U1Nmin", "U2Nmin", "U3Nmin"},
                          {"U12max", "U23max", "U31max"},
                          {"U12min", "U23min", "U31min"},
                          {"I1max", "I2max", "I3max"},
                          {"IB1max", "IB2max", "IB3max"},
                          {"Pmax", "Qmax", "Smax"},
                          {"P1max", "P2max", "P3max"},
                          {"Q1max", "Q2max", "Q3max"},
                          {"S1max", "S2max", "S3max"},
                          {"PFmin( in,ind)", "PFmin( in,cap)", "-"},
                          {"PFmin(out,ind)", "PFmin(out,cap)", "-"},
                          {"Fmax", "Fmin", "-"},
                          {"UNEmax", "UNmax", "unb.Umax"},
                          {"THD.U1max", "THD.U2max", "THD.U3max"},
                          {"TDD.I1max", "TDD.I2max", "TDD.I3max"}};
const Names kMinMaxE[] = {{"U1Nmax", "U2Nmax", "Umax"},
                          {"U1Nmin", "U2Nmin", "Umin"},
                          {"I1max", "I2max", "INmax"},
                          {"IB1max", "IB2max", "-"},
                          {"Pmax", "P1max", "P2max"},
                          {"Qmax", "Q1max", "Q2max"},
                          {"Smax", "S1max", "S2max"},
                          {"PFmin( in,ind)", "PFmin( in,cap)", "-"},
                          {"PFmin(out,ind)", "PFmin(out,cap)", "-"},
                          {"Fmax", "Fmin", "-"},
                          {"THD.U1max", "THD.U2max", "-"},
                          {"TDD.I1max", "TDD.I2max", "-"}};
// Same group order as kMeas. The blank in "( in,ind)" brings that name to the 14 characters of
// "(out,ind)", the width of the first two columns.
const Names *const kMinMax[5] = {kMinMaxA, kMinMaxB, kMinMaxC, kMinMaxD, kMinMaxE};

const char *const kMeters[6] = {"Pin ", "Pout", "Qind", "Qcap", "Qin ", "Qout"};

// Callers pass a format with exactly three %s. The longest result now is the extreme-value row
// with 14 + 1 + 14 + 1 + 10 = 40 characters; snprintf would cut anything beyond 63.
std::string format(const char *f, const char *a, const char *b, const char *c) {
  char s[64];
  std::snprintf(s, sizeof s, f, a, b, c);
  return s;
}

// Begins a list: nothing on an unbuilt page, else the list emptied and in the language's
// character set.
bool begin(int panel, int control) {
  if (panel <= 0)
    return false;
  ClearListCtrl(panel, control);
  kivRingRefilled(panel, control);
  SetCtrlAttribute(panel, control, ATTR_TEXT_CHARSET, fw::GetCharacterSetID());
  return true;
}

// Entries 0 to 47 are four runs of twelve, and the runs alternate between the two mean groups:
// entry 29 is run 2, hence group 0, slot 5. The caller must rule out negative entries first, as
// entry % 12 would then index before the array.
const KivMeanGroup &meanGroup(const DeviceConfig *r, int entry) { return r->p.mean.group[(entry / 12) % 2]; }
// A slot counts as unused when type and offset are both zero; type 0 with another offset is a real
// quantity. cdisplayIsMeanValid applies the same test, and the two must agree or the list would
// offer entries that the check clears.
bool meanSet(const DeviceConfig *r, int entry) {
  const KivMeanGroup &g = meanGroup(r, entry);
  return g.type[entry % 12] != 0 || g.offset[entry % 12] != 0;
}

} // namespace

// Gives the number of entries, not of quantities: group 3 has 16 with three quantities each, or 8
// with six each. An unknown form gives 0, so list loops do nothing and the validity check refuses
// any entry.
int cdisplayMeasCount(int netzform, int threePerEntry) {
  const int g = cdisplayNetGroup(netzform);
  if (g < 0)
    return 0;
  return threePerEntry ? kMeasEntries[g] : kMeasEntries[g] / 2;
}

int cdisplayMinMaxCount(int netzform) {
  const int g = cdisplayNetGroup(netzform);
  return g < 0 ? 0 : kMinMaxEntries[g];
}

// Leaves text untouched when the entry does not exist, which is why the list builders hand in an
// empty string. Otherwise text must have room for kDisplayEntryTextBytes. The row set follows the
// record's present network form, not the one noted in the display's settings.
void cdisplayGetMeasString(DeviceConfig *record, int entry, int threePerEntry, char *text) {
  if (!record || !text)
    return;
  const int netzform = record->p.meas.netForm;
  const int g = cdisplayNetGroup(netzform);
  if (g < 0 || entry < 0 || entry >= cdisplayMeasCount(netzform, threePerEntry))
    return;
  const Names *m = kMeas[g];
  if (threePerEntry) {
    std::snprintf(text, kDisplayEntryTextBytes, "%s",
                  format("%7s,%7s,%7s", m[entry][0], m[entry][1], m[entry][2]).c_str());
    return;
  }
  // Entry 1 takes rows 2 and 3, entry 2 rows 4 and 5, and so on. The second row gets columns of 6
  // instead of 7, which the names in the odd rows fit; a longer name there would not be cut but
  // would push the columns out of line.
  const Names &a = m[2 * entry], &b = m[2 * entry + 1];
  std::snprintf(text, kDisplayEntryTextBytes, "%s,%s", format("%7s,%7s,%7s", a[0], a[1], a[2]).c_str(),
                format("%6s,%6s,%6s", b[0], b[1], b[2]).c_str());
}

// As with the mains quantities, an entry out of range leaves text as the caller set it.
void cdisplayGetMinMaxString(DeviceConfig *record, int entry, char *text) {
  if (!record || !text)
    return;
  const int netzform = record->p.meas.netForm;
  const int g = cdisplayNetGroup(netzform);
  if (g < 0 || entry < 0 || entry >= cdisplayMinMaxCount(netzform))
    return;
  // The one entry whose fields the device lays out otherwise.
  if (g == 4 && entry == 2) {
    // Names the same three quantities as row 2 of kMinMaxE, so a change to that row does not show
    // unless this text is changed as well.
    std::snprintf(text, kDisplayEntryTextBytes, "%s", "         I1max,        I2max,      INmax");
    return;
  }
  const Names &n = kMinMax[g][entry];
  std::snprintf(text, kDisplayEntryTextBytes, "%s", format("%14s,%14s,%10s", n[0], n[1], n[2]).c_str());
}

// The range 0 to 5 matches the limit the settings check applies to a meter window; the record is
// not needed.
void cdisplayGetMeterString(DeviceConfig *, int entry, char *text) {
  if (text && entry >= 0 && entry < 6)
    std::snprintf(text, kDisplayEntryTextBytes, "%s", kMeters[entry]);
}

// Entries 0 to 3 are the slots, shown counting from 1, so entry 0 reads "I/O  1"; entry 4 is the
// relay.
void cdisplayGetIoString(DeviceConfig *, int entry, char *text) {
  if (!text || entry < 0 || entry > 4)
    return;
  if (entry == 4)
    std::snprintf(text, kDisplayEntryTextBytes, "Relais");
  else
    std::snprintf(text, kDisplayEntryTextBytes, "I/O  %d", entry + 1);
}

// Unlike the other text functions this one writes text whenever it is given, with dashes for an
// entry that is out of range or unused. For entry 29 it takes slot 5 of group 0 and form 29 / 12 =
// 2, "t1: ... (Min/Max)".
void cdisplayGetMeanString(DeviceConfig *record, int entry, char *text) {
  if (!text)
    return;
  std::snprintf(text, kDisplayEntryTextBytes, "-----");
  if (!record || entry < 0 || entry > 47 || !meanSet(record, entry))
    return;
  const KivMeanGroup &g = meanGroup(record, entry);
  const std::string name = cmeasGetTypeName(meastypeView(*record), g.type[entry % 12], g.offset[entry % 12], 0);
  static const char *const kForms[4] = {"t1: %s", "t2: %s", "t1: %s (Min/Max)", "t2: %s (Min/Max)"};
  std::string s = kForms[entry / 12];
  // The name is put in by replacement, not used through printf, so a percent sign in it stays
  // plain text.
  s.replace(s.find("%s"), 2, name);
  // Copies the terminator along when the text fits; when it is too long, the next line ends the
  // cut text in the last byte.
  std::memcpy(text, s.c_str(), std::min(s.size() + 1, kDisplayEntryTextBytes));
  text[kDisplayEntryTextBytes - 1] = '\0';
}

// Returns 1 for a missing or impossible page as well, so cdisplayIsCustomValid, its negation,
// refuses a window that points to such a page.
int cdisplayIsMeasListEmty(const KivDisplaySettings *d, int page) {
  if (!d || page == kEmptyEntry || page < 0 || page >= kDisplayUserPages)
    return 1;
  for (const KivDisplayLine &l : d->zeile[page])
    if (l.type != 0 || l.offset != 0)
      return 0;
  return 1;
}

void GetCustomizedString(DeviceConfig *record, const KivDisplaySettings *d, int page, char *text) {
  if (!record || !d || !text || page < 0 || page >= kDisplayUserPages)
    return;
  const KivMeasTypeView view = meastypeView(*record);
  char head[8];
  std::snprintf(head, sizeof head, "%2d: ", page + 1);
  std::string s = head;
  for (int l = 0; l < kDisplayLines; ++l) {
    // Works on copies because the conversion takes pointers to both values, and the settings must
    // keep the type and offset as stored.
    int kind = d->zeile[page][l].type, index = d->zeile[page][l].offset;
    cmeasConvertBaseOffsAddr(record, &kind, &index);
    s += (l ? "," : "") + cmeasGetTypeStr(view, kind, index);
  }
  std::snprintf(text, kDisplayEntryTextBytes, "%s", s.c_str());
}

// The value kEmptyEntry is what the settings check writes for content that is no longer valid, so
// this item gives the page something to select in that case.
void InsertEmptyItem(int panel, int control) {
  if (panel > 0)
    InsertListItem(panel, control, -1, kTenDashes, kEmptyEntry);
}

// Clears the list itself, so it can also follow begin or a loop that inserted nothing.
void cdisplayCreateEmptyList(int panel, DeviceConfig *, int control) {
  if (panel <= 0)
    return;
  ClearListCtrl(panel, control);
  kivRingRefilled(panel, control);
  InsertListItem(panel, control, -1, kTwelveDashes, kEmptyEntry);
}

// Each item's value is its entry number, which the page reads back into measVals unchanged. With
// an unknown network form the list holds just the dashes.
void cdisplayCreateMeasList(int panel, DeviceConfig *record, int control, int threePerEntry) {
  if (!record || !begin(panel, control))
    return;
  const int n = cdisplayMeasCount(record->p.meas.netForm, threePerEntry);
  for (int i = 0; i < n; ++i) {
    char s[kDisplayEntryTextBytes] = "";
    cdisplayGetMeasString(record, i, threePerEntry, s);
    InsertListItem(panel, control, -1, s, i);
  }
  InsertEmptyItem(panel, control);
}

void cdisplayCreateMinMaxList(int panel, DeviceConfig *record, int control) {
  if (!record || !begin(panel, control))
    return;
  const int n = cdisplayMinMaxCount(record->p.meas.netForm);
  for (int i = 0; i < n; ++i) {
    char s[kDisplayEntryTextBytes] = "";
    cdisplayGetMinMaxString(record, i, s);
    InsertListItem(panel, control, -1, s, i);
  }
  InsertEmptyItem(panel, control);
}

void cdisplayCreateMeterList(int panel, DeviceConfig *record, int control) {
  if (!begin(panel, control))
    return;
  for (int i = 0; i < 6; ++i) {
    char s[kDisplayEntryTextBytes] = "";
    cdisplayGetMeterString(record, i, s);
    InsertListItem(panel, control, -1, s, i);
  }
  InsertEmptyItem(panel, control);
}

void cdisplayCreateIoList(int panel, DeviceConfig *record, int control) {
  if (!record || !begin(panel, control))
    return;
  for (int i = 0; i <= 4; ++i) {
    // A slot without a module is left out but the others keep their numbers: with slot 2 empty the
    // values are 0, 1, 3 and 4. The relay entry has no module to ask for and is offered
    // regardless.
    if (i < 4 && cdevinfoGetModuleType(record, i) == 0)
      continue;
    char s[kDisplayEntryTextBytes] = "";
    cdisplayGetIoString(record, i, s);
    InsertListItem(panel, control, -1, s, i);
  }
  InsertEmptyItem(panel, control);
}

// Lists the four forms one after another, so a used slot appears twice, once plain and once as
// Min/Max: slot 5 of group 0 gives the values 5 and 29.
void cdisplayCreateMeanList(int panel, DeviceConfig *record, int control) {
  if (!record || !begin(panel, control))
    return;
  int inserted = 0;
  for (int pass = 0; pass < 4; ++pass)
    for (int i = 0; i < 12; ++i) {
      const int entry = 12 * pass + i;
      if (!meanSet(record, entry))
        continue;
      char s[kDisplayEntryTextBytes] = "";
      cdisplayGetMeanString(record, entry, s);
      InsertListItem(panel, control, -1, s, entry);
      ++inserted;
    }
  // With no mean configured the list is rebuilt with the longer dashes as its single item.
  if (inserted)
    InsertEmptyItem(panel, control);
  else
    cdisplayCreateEmptyList(panel, record, control);
}

// Fills the content list for the type of the window being edited and sets the caption beside it. A
// window index out of range falls back to window 0. The settings are expected to have passed the
// check, which turns unknown types into kWinNone.
void cdisplayCreateLineList(int panel, DeviceConfig *record, const KivDisplaySettings *d, int control) {
  if (panel <= 0 || !record || !d)
    return;
  const int w = d->windowIndex >= 0 && d->windowIndex < kDisplayWindows ? d->windowIndex : 0;
  // Needed for the user pages, which insert straight into the list; the other builders clear it
  // again themselves. Its result can be ignored since the panel was tested above.
  begin(panel, control);
  int caption = 0;
  switch (d->actWin[w]) {
  case kWinAlarms:
  case kWinNone:
    cdisplayCreateEmptyList(panel, record, control);
    caption = d->actWin[w] == kWinAlarms ? LW(120) : LW(124);
    break;
  case kWinMeters:
    cdisplayCreateMeterList(panel, record, control);
    caption = LW(362);
    break;
  case kWinIo:
    cdisplayCreateIoList(panel, record, control);
    caption = LW(630);
    break;
  case kWinMeans:
    cdisplayCreateMeanList(panel, record, control);
    caption = LW(358);
    break;
  case kWinLarge:
  case kWinSmall:
    cdisplayCreateMeasList(panel, record, control, d->actWin[w] == kWinLarge);
    caption = LW(747);
    break;
  case kWinMinMax:
    cdisplayCreateMinMaxList(panel, record, control);
    caption = LW(699);
    break;
  case kWinUser: {
    char w763[fw::kLanguageTextSize];
    // The text serves only as a test here: if the language cannot supply it, the list stays empty
    // and the caption keeps its old words.
    if (!fw::cviGetLanguageString(LW(763), w763, -1, 0))
      return;
    int inserted = 0;
    for (int p = 0; p < kDisplayUserPages; ++p)
      if (!cdisplayIsMeasListEmty(d, p)) {
        char s[kDisplayEntryTextBytes] = "";
        GetCustomizedString(record, d, p, s);
        // The value is the page index from 0, though the text shows it from 1. Empty pages are
        // skipped, so the values may have gaps.
        InsertListItem(panel, control, -1, s, p);
        ++inserted;
      }
    if (inserted)
      InsertEmptyItem(panel, control);
    else
      cdisplayCreateEmptyList(panel, record, control);
    caption = LW(763);
    break;
  }
  default: return;
  }
  char text[fw::kLanguageTextSize];
  // A caption that cannot be read leaves the old one standing; the list has already been filled by
  // then.
  if (caption && fw::cviGetLanguageString(caption, text, -1, 0))
    fw::cviSetCtrlValue(panel, CDISPLAY_STRMEASVALS2, text);
}

// Fills the list of one user-page line. The page takes an item's value apart as type = value /
// 1000 and offset = value % 1000, and selects by 1000 * type + offset, so 3015 means type 3,
// offset 15. The values must keep this form and offsets must stay below 1000.
void cdisplayCreateMeasType(int panel, DeviceConfig *record, int control) {
  if (!record || !begin(panel, control))
    return;
  for (const KivListItem &item : cmeasQuantityItems(*record, {{0, 0, 1}, {1, 86, 2}, {2, 6, 1}, {4, 82, 2}, {5, 6, 1}}))
    InsertListItem(panel, control, -1, item.text.c_str(), item.value);
}

} // namespace qxm::kiv
