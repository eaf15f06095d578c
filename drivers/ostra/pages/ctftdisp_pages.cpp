// The TFT editor's page table (rebuilt from the pages, the selected cell shown below it),
// its cell menu, the loop menu and the page-choice menu. Each menu is built anew at every
// opening; a dismissed menu changes nothing.
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/utf8.h>
#include <qxm/framework/wrap.h>

#include <algorithm>
#include <cstring>

#include "qxm/ostra/core/device.h"
#include "qxm/ostra/pages/ctftdisp.h"
#include "qxm/ostra/panels/cconf.h"
#include "qxm/ostra/panels/ctftpages.h"
#include "qxm/ostra/panels/ctftpar.h"

namespace qxm::ostra {
namespace fw = framework;

namespace {

using namespace pagecolor;

// Draws the page list as a table and turns menu choices into changes of the device record. The
// active table cell is translated into a page index and a position code, kept in r.tft, and these
// decide which fields below the table are visible and what they show. The menus act on that page
// or on the selected loop slot, then redraw the table, the loop list or the settings. Table
// rebuilds read the cell stored by the cell menu to put the selection back. Functions that need a
// panel return early when its handle is not positive.
int tablePanel(const DeviceConfig &r) { return r.panels[PNL_CTFTPAGES]; }
int parPanel(const DeviceConfig &r) { return r.panels[PNL_CTFTPAR]; }

// A word the language source does not supply comes back as an empty string, which callers test
// before replacing a caption.
std::string word(int w) {
  char text[fw::kLanguageTextSize];
  return fw::cviGetLanguageString(w, text, sizeof text, -1, 0) ? text : "";
}

// A fresh popup menu "F" in the record's slots.
bool newMenu(int &bar, int &menu) { return ctftdispNewMenu(bar, menu, "F"); }

// Returns the item id, which callers keep and later compare with the chosen one. Zero or a
// negative value means the item was not made, and no attribute is set then.
int addItem(int bar, int menu, const std::string &label, const char *name, bool dimmed, bool checked) {
  // An empty label would make a separator: a word missing from the language file still
  // leaves an item to choose.
  const int item = NewMenuItem(bar, menu, label.empty() ? "?" : label.c_str(), -1, 0, nullptr, nullptr);
  if (item > 0) {
    SetMenuBarAttribute(bar, item, ATTR_CONSTANT_NAME, name);
    if (dimmed)
      SetMenuBarAttribute(bar, item, ATTR_DIMMED, 1);
    if (checked)
      SetMenuBarAttribute(bar, item, ATTR_CHECKED, 1);
  }
  return item;
}

// Gives the zero-based list index, or -1 without a settings panel; callers treat a negative result
// as nothing to act on.
int loopPosition(const DeviceConfig &r) {
  int e = -1;
  if (parPanel(r) > 0)
    GetCtrlIndex(parPanel(r), CTFTPAR_LOOPS, &e);
  return e;
}

// A non-zero code means the cell is not the page's own cell, so it gets the same dots as no page
// at all.
void showNames(DeviceConfig &r, int page, int code) {
  const int p = tablePanel(r);
  // Pointers, because the control ids are variables: their values are read when the function runs.
  int *const names[4] = {&CTFTPAGES_STRMEAS1, &CTFTPAGES_STRMEAS2, &CTFTPAGES_STRMEAS3, &CTFTPAGES_STRMEAS4};
  if (page < 0 || code != 0) {
    SetCtrlVal(p, CTFTPAGES_STRTITLE, "...");
    for (int *n : names)
      SetCtrlVal(p, *n, "...");
    return;
  }
  for (int row = 0; row < 4; ++row)
    SetCtrlVal(p, *names[row], ctftdispGetMeasTypeName(r, page, row).c_str());
  const TftPage &pg = r.p.tftPages[page];
  const int language = r.p.tftSettings.displayLanguage;
  // strnlen bounds the read, so a title that fills all kTftTitleSize bytes without a terminating
  // zero is still taken correctly.
  const std::string title = fw::utf8ConvertFromUtf8(fw::utf8GetCodePageIndex(language),
                                                    std::string(pg.title, strnlen(pg.title, kTftTitleSize)));
  fw::utf8SetCodePage(p, CTFTPAGES_STRTITLE, language);
  SetCtrlVal(p, CTFTPAGES_STRTITLE, title.c_str());
  // Types 4, 5 and 6 become ring values 0, 1 and 2. Other types leave the ring untouched, which
  // does not show because ctftdispVisibleControls hides it for them.
  if (pg.pageType >= 4 && pg.pageType <= 6)
    SetCtrlVal(p, CTFTPAGES_PICTURERING, pg.pageType - 4);
}

} // namespace

// Starts from everything hidden, so an index out of range or a non-zero position shows no field.
// The page type then switches on the picture ring, the first name or all four names.
void ctftdispVisibleControls(DeviceConfig &r) {
  const int p = tablePanel(r);
  if (p <= 0)
    return;
  const int page = r.tft.tftSelectedPage;
  bool picture = false, first = false, others = false;
  if (page >= 0 && page < kTftPages && r.tft.tftSelectedPosition == 0) {
    switch (r.p.tftPages[page].pageType) {
    case 3: first = true; break;
    case 4:
    case 6: picture = true; break;
    case 5: picture = first = true; break;
    // Type 8 has neither names nor a picture; without this case it would fall into the default and
    // show four names.
    case 8: break;
    default: first = others = true; break;
    }
  }
  SetCtrlAttribute(p, CTFTPAGES_PICTURERING, ATTR_VISIBLE, picture ? 1 : 0);
  SetCtrlAttribute(p, CTFTPAGES_STRMEAS1, ATTR_VISIBLE, first ? 1 : 0);
  for (int *c : {&CTFTPAGES_STRMEAS2, &CTFTPAGES_STRMEAS3, &CTFTPAGES_STRMEAS4})
    SetCtrlAttribute(p, *c, ATTR_VISIBLE, others ? 1 : 0);
}

// Throws the whole table away and builds it again, since one changed flag or page can shift the
// cells of the pages after it.
void ctftdispSetMatrixToPanel(DeviceConfig &r) {
  const int p = tablePanel(r);
  if (p <= 0)
    return;
  ctftdispVisibleControls(r);
  int size[2];
  ctftdispGetTableSize(r, size);
  const int m = CTFTPAGES_MATRIX;
  // Table indices start at 1, and -1 as the count deletes through to the end; in the insert calls
  // below, -1 as the position appends.
  DeleteTableRows(p, m, 1, -1);
  DeleteTableColumns(p, m, 1, -1);
  InsertTableColumns(p, m, -1, size[0], VAL_CELL_STRING);
  InsertTableRows(p, m, -1, size[1], VAL_CELL_STRING);
  for (int c = 1; c <= size[0]; ++c) {
    // A page is chosen and changed through the cell menu only: the cells take no typing,
    // which the page would never take into the record.
    SetTableColumnAttribute(p, m, c, ATTR_CELL_MODE, VAL_INDICATOR);
    SetTableColumnAttribute(p, m, c, ATTR_COLUMN_WIDTH, 100);
    SetTableColumnAttribute(p, m, c, ATTR_TEXT_POINT_SIZE, 8);
    SetTableColumnAttribute(p, m, c, ATTR_LABEL_POINT_SIZE, 8);
  }
  for (int row = 1; row <= size[1]; ++row)
    SetTableRowAttribute(p, m, row, ATTR_ROW_HEIGHT, 60);
  for (int i = 0; i < kTftPages; ++i) {
    if (r.p.tftPages[i].pageType == 0)
      break; // this page and every later one have no cell
    const TftCell cell = ctftdispGetCellPosition(r, i, nullptr);
    // Point takes the column as x and the row as y.
    const Point at{cell.column, cell.row};
    SetTableCellVal(p, m, at, ctftdispGetCellString(r, i, false).c_str());
    // A grey cell is a page whose enabled bit is off; it keeps its place in the table.
    SetTableCellAttribute(p, m, at, ATTR_TEXT_BGCOLOR, (r.p.tftPages[i].pageFlags & kTftEnabled) ? kWhite : kGrey);
  }
  // Deleting the rows loses the active cell, so it is set again from the stored one. The test for
  // a positive column rejects a cell never stored, as columns count from 1. The cell must be
  // active before the display call, which reads it back from the control.
  if (r.tft.tftSelectedPage >= 0 && r.tft.tftActiveCell[0] > 0) {
    SetActiveTableCell(p, m, Point{r.tft.tftActiveCell[0], r.tft.tftActiveCell[1]});
    ctftdispDisplaySelectedCell(r);
  }
}

// Takes the active cell as the truth and refreshes r.tft from it. Both values are stored before
// ctftdispVisibleControls runs, because that function reads them from there.
void ctftdispDisplaySelectedCell(DeviceConfig &r) {
  const int p = tablePanel(r);
  if (p <= 0)
    return;
  Point cell{0, 0};
  GetActiveTableCell(p, CTFTPAGES_MATRIX, &cell);
  int code = 0;
  r.tft.tftSelectedPage = ctftdispGetPageIndex(r, cell.x, cell.y, &code);
  r.tft.tftSelectedPosition = code;
  ctftdispVisibleControls(r);
  showNames(r, r.tft.tftSelectedPage, code);
}

// Makes the corner of the selection opposite the active cell the new active cell. With columns 2
// to 4 selected, active column 4 gives 2, and active column 2 gives 2 + 3 - 1 = 4. A selection of
// one cell yields that same cell.
void ctftdispSetSingleCellSelection(DeviceConfig &r) {
  const int p = tablePanel(r);
  if (p <= 0)
    return;
  Rect sel{};
  Point active{0, 0};
  GetTableSelection(p, CTFTPAGES_MATRIX, &sel);
  GetActiveTableCell(p, CTFTPAGES_MATRIX, &active);
  if (sel.height <= 0 || sel.width <= 0)
    return;
  const int column = active.x > sel.left ? sel.left : sel.left + sel.width - 1;
  const int row = active.y > sel.top ? sel.top : sel.top + sel.height - 1;
  SetActiveTableCell(p, CTFTPAGES_MATRIX, Point{column, row});
}

// The test for a positive control keeps an event without a control from matching an id variable
// that holds 0. A result of 0 means no topic was found here.
int ctftdispHelpMatrix(int event, int eventData1, int eventData2, int control) {
  if (control > 0 && control == CTFTPAGES_RESET)
    return fw::HelpEvent(event, eventData1, eventData2, 2015);
  if (control > 0 && control == CTFTPAGES_CLEAR)
    return fw::HelpEvent(event, eventData1, eventData2, 2016);
  return 0;
}

// Captions whose word is empty keep their text. The names are written again just for a selected
// page, as they depend on the language as well.
void ctftdispPagesUpdateLanguage(DeviceConfig &r) {
  const int p = tablePanel(r);
  if (p <= 0)
    return;
  if (const std::string t = word(1159); !t.empty())
    SetCtrlVal(p, CTFTPAGES_STRTAB, t.c_str());
  for (const auto &[control, w] : {std::pair{&CTFTPAGES_RESET, 1107}, std::pair{&CTFTPAGES_CLEAR, 780}})
    if (const std::string t = word(w); !t.empty())
      SetCtrlAttribute(p, *control, ATTR_LABEL_TEXT, t.c_str());
  if (r.tft.tftSelectedPage >= 0)
    showNames(r, r.tft.tftSelectedPage, r.tft.tftSelectedPosition);
}

// ---- cell menu ----
void ctftdispShowCellMenu(DeviceConfig &r) {
  const int panel = tablePanel(r);
  if (panel <= 0)
    return;
  Point cell{0, 0};
  GetActiveTableCell(panel, CTFTPAGES_MATRIX, &cell);
  int k = 0;
  // k receives the position code: 0 for the page's own cell, another value for a cell that merely
  // belongs to it.
  const int page = ctftdispGetPageIndex(r, cell.x, cell.y, &k);
  TftEditState &t = r.tft;
  // Remembered so that ctftdispSetMatrixToPanel can activate the same cell again after rebuilding
  // the table.
  t.tftActiveCell[0] = cell.x;
  t.tftActiveCell[1] = cell.y;
  t.tftSelectedPage = page;
  if (!newMenu(t.cellMenuBar, t.cellMenu))
    return;
  const bool none = page < 0;
  const bool empty = r.p.tftPages[0].pageType == 0;
  // Without a page no item bears a check mark.
  const std::uint16_t flags = none ? 0 : r.p.tftPages[page].pageFlags;
  // Edit, row end, delete and enable need a real page under the cell. Insert stays available with
  // a non-zero k or an empty list, as long as the cell maps to an index.
  const bool fixed = k != 0 || empty;
  // The order here fixes the meaning of cellItems[0] to cellItems[4] in the branches below; change
  // both together.
  const struct {
    int word;
    const char *name;
    bool dimmed, checked;
  } items[5] = {{41, "E", fixed || none, false},
                {996, "I", none, false},
                {997, "I", fixed || none, (flags & kTftRowEnd) != 0},
                {780, "D", fixed, false},
                {59, "D", fixed || none, (flags & kTftEnabled) != 0}};
  // Zeroed because the loop stops at the first item that fails. The slots left over then hold 0,
  // which cannot equal a chosen id, as those are positive.
  std::fill(std::begin(t.cellItems), std::end(t.cellItems), 0);
  for (int i = 0; i < 5; ++i)
    if ((t.cellItems[i] = addItem(t.cellMenuBar, t.cellMenu, word(items[i].word), items[i].name, items[i].dimmed,
                                  items[i].checked)) <= 0)
      break;
  if (none)
    return; // a cell that stands for no page shows no menu
  const int chosen = ostraRunMenuAtMouse(r, t.cellMenuBar, t.cellMenu, panel);
  if (chosen <= 0)
    return;
  TftPage &pg = r.p.tftPages[page];
  if (chosen == t.cellItems[0]) {
    cdsppageShowPanel(r);
    return;
  }
  if (chosen == t.cellItems[1]) {
    // The position code goes along to tell where the new page belongs. A negative result leaves
    // the selection alone and just shows the message.
    const int inserted = ctftdispCreateNewPage(r, page, k);
    if (inserted < 0) {
      MessagePopup(word(1008).c_str(), word(1012).c_str());
      return;
    }
    // Selected before the page panel opens, so that the shared state already names the new page
    // and not the one clicked.
    t.tftSelectedPage = inserted;
    cdsppageShowPanel(r);
    return;
  }
  if (chosen == t.cellItems[2]) {
    // Toggling the bit changes where rows break, hence the full table rebuild at the end.
    pg.pageFlags ^= kTftRowEnd;
  } else if (chosen == t.cellItems[3]) {
    // The loop and the start page refer to pages by index, so their displays are refreshed after a
    // removal as well.
    ctftdispRemovePage(r, page);
    ctftdispSetLoopConfigToPanel(r);
    ctftdispSetConfigToPanel(r);
  } else if (chosen == t.cellItems[4]) {
    pg.pageFlags ^= kTftEnabled;
  }
  ctftdispSetMatrixToPanel(r);
}

// ---- loop and page-choice menus ----
void ctftdispShowLoopMenu(DeviceConfig &r) {
  const int panel = parPanel(r);
  const int e = loopPosition(r);
  if (panel <= 0 || e < 0)
    return;
  TftEditState &t = r.tft;
  if (!newMenu(t.loopMenuBar, t.loopMenu))
    return;
  std::fill(std::begin(t.loopItems), std::end(t.loopItems), 0);
  const std::pair<int, const char *> items[3] = {{41, "E"}, {996, "I"}, {780, "D"}};
  for (int i = 0; i < 3; ++i)
    if ((t.loopItems[i] = addItem(t.loopMenuBar, t.loopMenu, word(items[i].first), items[i].second, false, false)) <= 0)
      break;
  const int chosen = ostraRunMenuAtMouse(r, t.loopMenuBar, t.loopMenu, panel);
  if (chosen <= 0)
    return;
  if (chosen == t.loopItems[0]) {
    ctftdispShowLoopMatrixMenu(r, 0);
  } else if (chosen == t.loopItems[1]) {
    // The page menu comes before the list refresh because it reads the slot from the list's
    // selection, which a refresh would lose. The refresh is still needed afterwards: if the page
    // menu is dismissed, nothing else shows the new element.
    ctftdispCreateLoopElement(r, e);
    ctftdispShowLoopMatrixMenu(r, 0);
    ctftdispSetLoopConfigToPanel(r);
  } else if (chosen == t.loopItems[2]) {
    ctftdispRemoveLoopElement(r, e);
    ctftdispSetLoopConfigToPanel(r);
  }
  // Rebuilding the list drops its selection, so the former position is selected again.
  SetCtrlIndex(panel, CTFTPAR_LOOPS, e);
}

void ctftdispShowLoopMatrixMenu(DeviceConfig &r, int startPage) {
  const int panel = parPanel(r);
  const int e = loopPosition(r);
  if (panel <= 0 || e < 0)
    return;
  // Read up front because dispIndex holds the screen saver in its high byte, and writing a new
  // start page must carry it over.
  const int saver = ctftdispGetScreenSave(r);
  // 255 stands for no page, so a slot beyond the loop puts a check mark on no item.
  const int current = startPage ? ctftdispGetDispIndex(r) : (e < kTftLoopSize ? r.p.tftSettings.pageLoop[e] : 255);
  TftEditState &t = r.tft;
  // -1 never equals a chosen id, so pages without an item cannot be hit by the search below.
  std::fill(std::begin(t.pageItems), std::end(t.pageItems), -1);
  if (!newMenu(t.pageMenuBar, t.pageMenu))
    return;
  for (int i = 0; i < kTftPages && r.p.tftPages[i].pageType != 0; ++i)
    if ((t.pageItems[i] =
             addItem(t.pageMenuBar, t.pageMenu, ctftdispGetLoopMatrixCellString(r, i), "E", false, i == current)) <= 0)
      break;
  const int chosen = ostraRunMenuAtMouse(r, t.pageMenuBar, t.pageMenu, panel);
  if (chosen <= 0)
    return;
  const auto *hit = std::find(std::begin(t.pageItems), std::end(t.pageItems), chosen);
  if (hit == std::end(t.pageItems))
    return;
  // Items are stored under their page number, so the offset in the array is the page index.
  const int q = static_cast<int>(hit - std::begin(t.pageItems));
  if (startPage) {
    // Start page 3 with a saver of 5 minutes gives 3 + 256 * 5 = 1283.
    r.p.tftSettings.dispIndex = static_cast<std::uint16_t>(q + 256 * saver);
    ctftdispSetConfigToPanel(r);
  } else if (e < kTftLoopSize) {
    r.p.tftSettings.pageLoop[e] = static_cast<std::uint8_t>(q);
    ctftdispSetLoopConfigToPanel(r);
  }
}

// Discards the bar of the previous opening, so each pair of slots holds one bar at a time. If
// NewMenuBar fails, bar keeps a value that is not positive and the next call has nothing to
// discard.
bool ctftdispNewMenu(int &bar, int &menu, const char *title) {
  if (bar > 0)
    DiscardMenuBar(bar);
  bar = NewMenuBar(0);
  if (bar <= 0)
    return false;
  menu = NewMenu(bar, title, -1);
  fw::cviSetMenuCharacterSet(bar);
  return menu > 0;
}

} // namespace qxm::ostra
