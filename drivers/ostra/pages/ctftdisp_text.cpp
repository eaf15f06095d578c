// TFT page texts (rows, cells, labels), the page table's geometry and the printout texts.
#include "qxm/ostra/core/meas.h"
#include "qxm/ostra/pages/ctftdisp.h"
#include "qxm/ostra/pages/printtext.h"

#include <qxm/core/number_text.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/utf8.h>
#include <qxm/framework/wrap.h>
#include <qxm/measurement/meastype.h>

#include <cstdio>
#include <cstring>

namespace qxm::ostra {
// Turns the TFT page records of a device into text for the page table, the cell labels and the
// printout. A page's type picks the wording, and its cell codes, split into a high and a low byte,
// pick the quantity; the cell, loop-matrix and printout texts are all built up from the row texts.
// The geometry functions derive columns and rows by walking the pages in order, because a page
// stores no position, just a flag that ends its row. The two printout functions collect their text
// in a string and hand it to one bounded copy into the host's buffer. Page numbers index the table
// unchecked in the text functions, so callers must keep them below kTftPages.
const builder::PanelSpec &ctftparPanel();
using namespace qxm::measurement;
namespace {

// The buffer holds 127 characters and the terminator, and snprintf cuts anything longer. Long
// pieces such as cell texts are therefore appended outside this call.
std::string format(const char *f, auto... args) {
  char b[128];
  std::snprintf(b, sizeof b, f, args...);
  return b;
}

// A language word as it stands, or with a capital first letter.
std::string word(int w, int capital = 0) {
  char text[framework::kLanguageTextSize];
  // A word the host lacks becomes an empty string, which lets a caller test for it and fall back,
  // as the screen-saver text does.
  return framework::cviGetLanguageString(w, text, sizeof text, -1, capital) ? text : "";
}

// Linear search for a code's low byte. A code not in the table gives nullptr, which the callers
// turn into "---"; it must not reach a std::string or a %s.
const char *byLowByte(int low, std::initializer_list<std::pair<int, const char *>> table) {
  for (const auto &[k, v] : table)
    if (k == low)
      return v;
  return nullptr;
}

const std::initializer_list<std::pair<int, const char *>> kTrend = {
    {0, "PIN"}, {5, "POUT"}, {10, "QIND"}, {15, "QCAP"}, {20, "QIN"}, {25, "QOUT"}, {30, "S"}};
const std::initializer_list<std::pair<int, const char *>> kPower = {{17, "P"}, {18, "P1"}, {19, "P2"}, {20, "P3"}};
const std::initializer_list<std::pair<int, const char *>> kPfMin = {{39, "PF_MIN_IN_L"}, {8, "PFG_MIN_IN_L"}};

constexpr std::size_t kPrintCapacity = 3000; // the host's print buffer, terminator included
constexpr const char *kBreak = "<br>";

// Copies text into the host's buffer; a text too long is cut after its last whole entry.
void putBounded(const std::string &s, char *text) {
  std::size_t n = s.size();
  // At most 2999 characters fit beside the terminator. The search for a break starts at 2999 - 4 =
  // 2995, so the break it finds lies wholly inside that room; the text then ends just before it.
  // Without any break the cut falls at 2999, inside an entry.
  if (n > kPrintCapacity - 1) {
    const std::size_t cut = s.rfind(kBreak, kPrintCapacity - 1 - std::strlen(kBreak));
    n = cut == std::string::npos ? kPrintCapacity - 1 : cut;
  }
  std::memcpy(text, s.data(), n);
  // memcpy copies no terminator, so it is set here, also for an empty text.
  text[n] = '\0';
}

// Entry sub of count entries, or with sub negative all of them, one a line.
template <class F> void entryOrAll(std::string &out, int sub, int count, F entry) {
  // The entry callback appends to the output itself. Breaks go between entries, with none at the
  // end, and an entry that appends nothing still keeps its line. A sub of count or more adds
  // nothing.
  if (sub < 0)
    for (int k = 0; k < count; ++k) {
      if (k)
        out += kBreak;
      entry(k);
    }
  else if (sub < count)
    entry(sub);
}

} // namespace

// The last parameter is an index into the cell codes, not a language word: rows lie two apart, so
// row 1 is index 2. It hides the word() helper inside this function.
std::string ctftdispGetRowString(const DeviceConfig &r, int page, int word) {
  const TftPage &p = r.p.tftPages[page];
  const int code = ctftdispGetDisplayMesuredType(p.cellCodes, word);
  const int high = code >> 8, low = code & 0xFF;
  // For harmonics the low byte picks the letter: 0 gives E, anything else O. Code 0x2501 becomes
  // "HO(I)" and 0x2800 becomes "MAX(HE(U))".
  const char *eo = low == 0 ? "E" : "O";
  switch (p.pageType) {
  case 1: {
    std::string s;
    meastypeGetTypeStr(ostraMeasConfig(r), code, s);
    return s;
  }
  case 2:
    switch (high) {
    case 0x22: return format("H%s(U)", eo);
    case 0x25: return format("H%s(I)", eo);
    case 0x28: return format("MAX(H%s(U))", eo);
    case 0x2B: return format("MAX(H%s(I))", eo);
    default: return "---";
    }
  case 3: {
    const char *q = byLowByte(low, kTrend);
    // Low byte 15, for example, gives "TR,M(QCAP)"; the high byte plays no part here.
    return q ? format("TR,M(%s)", q) : "---";
  }
  case 5: {
    const char *q = byLowByte(low, kPower);
    return q ? q : "---";
  }
  case 7: {
    const char *q = byLowByte(low, kPfMin);
    return q ? q : "---";
  }
  default: return "---";
  }
}

// The long, translated counterpart of the row text. It takes a row and doubles it to reach the
// code, where ctftdispGetRowString expects the index already doubled.
std::string ctftdispGetMeasTypeName(const DeviceConfig &r, int page, int row) {
  const TftPage &p = r.p.tftPages[page];
  const int code = ctftdispGetDisplayMesuredType(p.cellCodes, 2 * row);
  const int high = code >> 8, low = code & 0xFF;
  switch (p.pageType) {
  case 1: {
    std::string s;
    meastypeGetMeasTypeName(r.p.mean.meanTypes, code, s);
    return s;
  }
  case 2: {
    // A high byte of 0 counts as an empty cell and is answered before any words are fetched;
    // another unknown high byte ends in "Illegal Value" below.
    if (high == 0)
      return "---";
    const std::string parity = word(low == 1 ? 132 : 131, 1);
    const std::string harm = word(610, 1);
    const char *which = high == 0x22 || high == 0x28 ? "U" : high == 0x25 || high == 0x2B ? "I" : nullptr;
    if (!which)
      return "Illegal Value";
    // Only 0x22, 0x25, 0x28 and 0x2B get this far, so the comparison with 0x28 separates the two
    // maxima from the two plain values.
    return std::string(high >= 0x28 ? "Max. " : "") + harm + " (" + which + ")  : " + parity;
  }
  case 3: {
    const char *q = byLowByte(low, kTrend);
    return q ? word(577) + ", " + word(358) + " (" + q + ")" : "---";
  }
  case 5: {
    const char *q = byLowByte(low, kPower);
    return q ? word(201) + " " + q : "---";
  }
  case 7: {
    const char *q = byLowByte(low, kPfMin);
    return q ? word(1009) + " " + q : "---";
  }
  default: return "";
  }
}

// Builds the cell from a fixed heading, the row texts or both, joined by a comma for one-line use
// or by a line break. Four-row pages read indices 0, 2, 4 and 6; type 7 reads 0 and 2 and has no
// heading.
std::string ctftdispGetCellString(const DeviceConfig &r, int page, bool oneLine) {
  const char *sep = oneLine ? ", " : "\r\n";
  const TftPage &p = r.p.tftPages[page];
  switch (p.pageType) {
  case 0: return "---";
  case 1: {
    std::string s;
    for (int row = 0; row < 4; ++row)
      s += (row ? sep : "") + ctftdispGetRowString(r, page, 2 * row);
    return s;
  }
  case 2: return std::string("HARMONICS") + sep + ctftdispGetRowString(r, page, 0);
  case 3: return std::string("TREND") + sep + ctftdispGetRowString(r, page, 0);
  case 4: return "VECTOR";
  case 5: return std::string("POWER") + sep + ctftdispGetRowString(r, page, 0);
  case 6: return "ALARMS";
  case 7: return ctftdispGetRowString(r, page, 0) + sep + ctftdispGetRowString(r, page, 2);
  case 8: return "LOG STAT";
  default: return "";
  }
}

std::string ctftdispGetLoopMatrixCellString(const DeviceConfig &r, int page) {
  const TftPage &p = r.p.tftPages[page];
  const int section = framework::utf8GetCodePageIndex(r.p.tftSettings.displayLanguage);
  // strnlen bounds the read because a title that fills its field need not have a terminator.
  std::string title = framework::utf8ConvertFromUtf8(section, std::string(p.title, strnlen(p.title, kTftTitleSize)));
  // Padding or cutting to 20 comes after the conversion, so it counts bytes of the display's code
  // page and not UTF-8 bytes; the columns after the title depend on it.
  title.resize(20, ' ');
  return format("%3d %s :  ", page, title.c_str()) + ctftdispGetCellString(r, page, true);
}

// ---- table geometry ----
TftCell ctftdispGetCellPosition(const DeviceConfig &r, int page, int *hole) {
  // Counts over the pages before the wanted one, so that page's own row-end flag does not matter.
  // If page 1 ends a row, page 2 has no pages before it in its row and one finished row, which
  // gives column 1, row 2. An empty page takes no place but sets the hole mark.
  int holes = 0, rows = 0, inRow = 0;
  for (int i = 0; i < page && i < kTftPages; ++i) {
    const TftPage &p = r.p.tftPages[i];
    if (p.pageType == 0)
      holes = 1;
    else if (p.pageFlags & kTftRowEnd) {
      ++rows;
      inRow = 0;
    } else {
      ++inRow;
    }
  }
  if (hole)
    *hole = holes;
  return {inRow + 1, rows + 1};
}

// Stops at the first empty page, unlike ctftdispGetCellPosition, which steps over it. Each size is
// one more than the table uses: three pages with a row end on the second give a longest row of 2
// and a remembered row of 2, so 3 by 3.
void ctftdispGetTableSize(const DeviceConfig &r, int size[2]) {
  int longest = 0, inRow = 0, rows = 0, remembered = 0;
  for (const TftPage &p : r.p.tftPages) {
    if (p.pageType == 0)
      break;
    longest = std::max(longest, ++inRow);
    if (p.pageFlags & kTftRowEnd) {
      ++rows;
      inRow = 0;
      remembered = rows + 1;
    }
  }
  size[0] = longest + 1;
  size[1] = remembered + 1;
}

// Finds the page at a cell, both counted from 1. Position code 0 is a hit, or no match when the
// result is -1; 1 means the column lies past the row's end; 2 means the first cell of the row
// below the last page. For the cells directly adjoining, the result is the page they follow.
int ctftdispGetPageIndex(const DeviceConfig &r, int column, int row, int *positionCode) {
  int code = 0;
  int size[2];
  ctftdispGetTableSize(r, size);
  int last = -1;
  int result = -1;
  for (int i = 0; i < kTftPages; ++i) {
    // The last page has no successor, so it stands in for its own; reading one further would leave
    // the array.
    const TftPage *next = i == 99 ? &r.p.tftPages[99] : &r.p.tftPages[i + 1];
    if (i == 99)
      last = 99;
    if (next->pageType == 0) {
      // Once the last page before a gap is known, pages followed by an empty one are skipped.
      if (last >= 0)
        continue;
      last = i;
    }
    // A row ends at its flag, or at the last page even when that carries none.
    const bool flag = (r.p.tftPages[i].pageFlags & kTftRowEnd) || last >= 0;
    const TftCell cell = ctftdispGetCellPosition(r, i, nullptr);
    if (cell.column == column && cell.row == row) {
      result = i;
      break;
    }
    if (cell.row == row && flag) {
      // With a row ending at column 3, column 4 returns that page with code 1, while column 5
      // returns -1 with code 1.
      if (column == cell.column + 1) {
        code = 1;
        result = i;
        break;
      }
      if (column > cell.column + 1) {
        code = 1;
        break;
      }
    } else if (column == 1 && row == cell.row + 1 && last >= 0) {
      code = 2;
      result = i;
      break;
    }
  }
  if (positionCode)
    *positionCode = code;
  return result;
}

// ---- printout ----
int ctftdispGetParamValue(const DeviceConfig &r, int index, int sub, char *text) {
  if (!text)
    return 0;
  const TftSettings &s = r.p.tftSettings;
  std::string out;
  // Prints one part of the mode byte; part 1 has no text. The mask with 3 keeps the index inside
  // the four entries. A mode of 0x12 prints "Loop ", "--- " and "On ".
  auto mode = [&](int part) {
    static const char *const kPageChange[] = {"None ", "Back ", "Loop ", ""};
    switch (part) {
    case 0: out += kPageChange[s.tftMode & 3]; break;
    case 2: out += (s.tftMode & 0x08) ? "Auto " : "--- "; break;
    case 3: out += (s.tftMode & 0x10) ? "On " : "Off "; break;
    default: break;
    }
  };
  switch (index) {
  case 1:
    if (sub < 0)
      for (int part = 0; part < 4; ++part)
        mode(part);
    else
      mode(sub);
    break;
  case 2:
    // One byte holds both brightnesses the page shows: the screen's (low nibble) and the
    // screen saver's (high nibble); the whole byte would read as neither.
    if (sub == 0)
      out = format("%d", s.brightness & 0x0F);
    else if (sub == 1)
      out = format("%d", s.brightness >> 4);
    else
      out = format("%d", s.brightness);
    break;
  // The refresh interval as its field shows it: the seconds it holds (a float), one place.
  case 3: out = core::shownNumberText(static_cast<double>(static_cast<float>(s.refreshRate / 1000.0)), 1); break;
  case 4:
    // Two times share one word: 0x050A prints "5 " for sub 0 and "10 " for sub 1. Any other sub
    // leaves the text empty.
    if (sub == 0)
      out = format("%d ", s.pageTimes >> 8);
    else if (sub == 1)
      out = format("%d ", s.pageTimes & 0xFF);
    break;
  // One word holds the start page (low byte) and the screen-saver delay in minutes (high
  // byte); the page shows them in two controls, and so does the printout: the start page as
  // the page's label names it, the delay as its ring's item (one it lacks as "N min").
  case 5:
    if (sub == 0) {
      const int start = ctftdispGetDispIndex(r);
      // A start value of kTftPages or more names no page and would index past the table, so it is
      // printed as a number.
      out = start < kTftPages ? ctftdispGetLoopMatrixCellString(r, start) : format("%d", start);
    } else if (sub == 1) {
      // The page names "no screen saver" in the language in use, where the host has the word.
      const int saver = ctftdispGetScreenSave(r);
      out = saver == 0 ? word(58) : "";
      if (out.empty())
        out = printtext::ringItem(ctftparPanel(), "DISPSAVE", saver, std::to_string(saver) + " min");
    }
    break;
  case 6: out = s.displayLanguage == 0 ? "English " : s.displayLanguage == 1 ? "Deutsch " : ""; break;
  case 7: out = s.dateFormat == 0 ? "DD.MM.YY " : s.dateFormat == 1 ? "YY-MM-DD " : ""; break;
  case 8: {
    entryOrAll(out, sub, kTftLoopSize, [&](int pos) {
      const int page = s.pageLoop[pos];
      // A loop entry outside the page table prints nothing, but its line in the full list remains.
      if (page < kTftPages)
        out += ctftdispGetCellString(r, page, true);
    });
    break;
  }
  default: break;
  }
  // Runs for unknown indexes too, so the host's buffer then holds an empty text and not its former
  // content.
  putBounded(out, text);
  return 0;
}

int ctftdispGetPageParamValue(const DeviceConfig &r, int index, int sub, char *text) {
  if (!text)
    return 0;
  std::string out;
  // Each page gets its three-digit number in front, such as "007: ". The full list can outgrow the
  // host's buffer, in which case putBounded drops whole pages from the end.
  if (index == 1)
    entryOrAll(out, sub, kTftPages,
               [&](int page) { out += format("%03d: ", page) + ctftdispGetCellString(r, page, true); });
  putBounded(out, text);
  return 0;
}

} // namespace qxm::ostra
