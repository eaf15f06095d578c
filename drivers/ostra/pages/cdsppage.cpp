// The TFT page popup: edits the page tftSelectedPage (type, title, enabled switch, the rows
// through quantity menus); Cancel puts back the copy taken at the opening. Not modal: the
// notebook's TFT tab stays dimmed while it is open.
#include <qxm/framework/lang.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/utf8.h>
#include <qxm/framework/wrap.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "qxm/ostra/core/device.h"
#include "qxm/ostra/core/notebook.h"
#include "qxm/ostra/pages/cdisplay_menu.h"
#include "qxm/ostra/pages/ctftdisp.h"
#include "qxm/ostra/panels/cconf.h"
#include "qxm/ostra/panels/cdsppage.h"

namespace qxm::ostra {
namespace fw = framework;

namespace {

constexpr int kTftTab = 14;

int popup(const DeviceConfig &r) { return r.panels[PNL_CDSPPAGE]; }

// Gives null for a selection outside 0 to kTftPages - 1, so callers must test it. The pointer
// leads into the record and is dead once the device has gone.
TftPage *editedPage(DeviceConfig &r) {
  const int p = r.tft.tftSelectedPage;
  return p >= 0 && p < kTftPages ? &r.p.tftPages[p] : nullptr;
}

// A word that cannot be read comes back as an empty string, which callers either skip or let
// item() replace.
std::string word(int w) {
  char text[fw::kLanguageTextSize];
  return fw::cviGetLanguageString(w, text, sizeof text, -1, 0) ? text : "";
}

// The format must be a literal with one or two %s. With one, b is passed but ignored, as printf
// does with surplus arguments; results over 255 characters are cut.
std::string fill(const char *format, const std::string &a, const std::string &b = {}) {
  char text[256];
  std::snprintf(text, sizeof text, format, a.c_str(), b.c_str());
  return text;
}

void dimTftTab(const DeviceConfig &r, int dimmed) {
  if (r.panels[PNL_CCONF] > 0)
    SetTabPageAttribute(r.panels[PNL_CCONF], CCONF_TAB, kTftTab, ATTR_DIMMED, dimmed);
}

// A fresh menu "L"; false when the bar could not be made.
bool newMenu(int &bar, int &menu) { return ctftdispNewMenu(bar, menu, "L"); }

// An empty label becomes "?", so that a missing language word still leaves an item that can be
// seen and picked. Position -1 appends it at the end.
int item(int bar, int menu, const std::string &label) {
  return NewMenuItem(bar, menu, label.empty() ? "?" : label.c_str(), -1, 0, nullptr, nullptr);
}

// Builds the items into the entries; the codes only once every item exists.
template <std::size_t N>
void buildItems(int bar, int menu, int (&entries)[N][2], const std::string (&labels)[N], const int (&codes)[N],
                std::size_t count = N) {
  // Clears the used entries first, so that ids from an earlier menu cannot match if the building
  // stops halfway.
  for (std::size_t i = 0; i < count; ++i)
    entries[i][0] = entries[i][1] = 0;
  for (std::size_t i = 0; i < count; ++i)
    if ((entries[i][0] = item(bar, menu, labels[i])) <= 0)
      return;
  for (std::size_t i = 0; i < count; ++i)
    entries[i][1] = codes[i];
}

// The code of the entry holding the item id; -1 when none does.
template <std::size_t N> int decodeItem(const int (&entries)[N][2], int itemId) {
  // Unused entries hold id 0, so without the test for itemId above 0 a dismissed menu would match
  // one of them and return its code.
  for (const auto &e : entries)
    if (e[0] == itemId && itemId > 0)
      return e[1];
  return -1;
}

// The menu of a row of a page of type 2, 3, 5 or 7: the chosen code, -1 for no choice, or
// kGone when the device went while the menu was open.
constexpr int kGone = -2;
int runTypeMenu(DeviceConfig &r, int type) {
  bool gone = false;
  const auto runAtMouse = [&](int bar, int menu, int panel) { return ostraRunMenuAtMouse(r, bar, menu, panel, &gone); };
  // gone is looked at before the entries, because they live in the record that has gone with the
  // device.
  const auto decode = [&gone](const auto &entries, int itemId) { return gone ? kGone : decodeItem(entries, itemId); };
  TftEditState &t = r.tft;
  const int panel = popup(r);
  switch (type) {
  case 2: {
    // Eight entries of an id and a code make 16 ints. With -1 in all of them, an entry that is
    // never filled matches no item id.
    std::fill(&t.harmItems[0][0], &t.harmItems[0][0] + 16, -1);
    if (!newMenu(t.harmMenuBar, t.harmMenu))
      return -1;
    const std::string harm = word(610);
    int sub[2] = {0, 0};
    for (int g = 0; g < 2; ++g) {
      // Group 0 is labelled with word 131 and group 1 with word 132, each opening a submenu of its
      // own.
      const int top = item(t.harmMenuBar, t.harmMenu, fill("%s (%s)", harm, word(g ? 132 : 131)));
      sub[g] = top > 0 ? NewSubMenu(t.harmMenuBar, top) : -1;
    }
    const std::string u = word(199), i = word(200);
    for (int g = 0; g < 2; ++g) {
      if (sub[g] <= 0)
        return -1;
      const std::string labels[4] = {u, i, fill("Max(%s)", u), fill("Max(%s)", i)};
      for (int k = 0; k < 4; ++k) {
        t.harmItems[4 * g + k][0] = item(t.harmMenuBar, sub[g], labels[k]);
        // The code advances by 0x0300 for each label and by 1 for the group: g = 1, k = 2 fills
        // entry 6 with 0x2200 + 0x0600 + 1 = 0x2801. The bases 0x2200, 0x2500, 0x2800 and 0x2B00
        // are the L1 submenus of the display's quantity catalogue.
        t.harmItems[4 * g + k][1] = (0x2200 + 0x0300 * k) + g;
      }
    }
    return decode(t.harmItems, runAtMouse(t.harmMenuBar, t.harmMenu, panel));
  }
  case 3: {
    if (!newMenu(t.meansMenuBar, t.meansMenu))
      return -1;
    const std::string prefix = fill("%s, %s ", word(577), word(358));
    const std::string labels[7] = {fill("%s (PIN)", prefix),  fill("%s (POUT)", prefix), fill("%s (QIND)", prefix),
                                   fill("%s (QCAP)", prefix), fill("%s (QIN)", prefix),  fill("%s (QOUT)", prefix),
                                   fill("%s (S)", prefix)};
    // Paired with the labels by index, so the two lists must keep the same order; the codes lie 5
    // apart.
    const int codes[7] = {0x0D00, 0x0D05, 0x0D0A, 0x0D0F, 0x0D14, 0x0D19, 0x0D1E};
    buildItems(t.meansMenuBar, t.meansMenu, t.meansItems, labels, codes);
    return decode(t.meansItems, runAtMouse(t.meansMenuBar, t.meansMenu, panel));
  }
  case 5: {
    if (!newMenu(t.powerMenuBar, t.powerMenu))
      return -1;
    const std::string w = word(201);
    const std::string labels[4] = {fill("%s P", w), fill("%s P1", w), fill("%s P2", w), fill("%s P3", w)};
    const int codes[4] = {0x0111, 0x0112, 0x0113, 0x0114};
    buildItems(t.powerMenuBar, t.powerMenu, t.powerItems, labels, codes);
    return decode(t.powerItems, runAtMouse(t.powerMenuBar, t.powerMenu, panel));
  }
  case 7: {
    if (!newMenu(t.pfMinMenuBar, t.pfMinMenu))
      return -1;
    // The power entries are cleared too: a stale power item must never decode here.
    std::fill(&t.powerItems[0][0], &t.powerItems[0][0] + 8, 0);
    const std::string w = word(1009);
    // Only two of the four labels are filled, and the count of 2 passed below keeps the empty ones
    // from becoming "?" items. The array has four places because the power entries are used again
    // here.
    const std::string labels[4] = {fill("%s PF_MIN_IN_L", w), fill("%s PFG_MIN_IN_L", w)};
    const int codes[4] = {0x0427, 0x0B08};
    buildItems(t.pfMinMenuBar, t.pfMinMenu, t.powerItems, labels, codes, 2);
    return decode(t.powerItems, runAtMouse(t.pfMinMenuBar, t.pfMinMenu, panel));
  }
  default: return -1;
  }
}

void setRowVisible(int panel, int row, bool shown) {
  // Holds addresses, so the ids are read at each call. A row is its button, its name field and its
  // text, shown or hidden together.
  int *const controls[4][3] = {{&CDSPPAGE_LINE1, &CDSPPAGE_STRLINE1, &CDSPPAGE_TXT1},
                               {&CDSPPAGE_LINE2, &CDSPPAGE_STRLINE2, &CDSPPAGE_TXT2},
                               {&CDSPPAGE_LINE3, &CDSPPAGE_STRLINE3, &CDSPPAGE_TXT3},
                               {&CDSPPAGE_LINE4, &CDSPPAGE_STRLINE4, &CDSPPAGE_TXT4}};
  for (int *c : controls[row])
    SetCtrlAttribute(panel, *c, ATTR_VISIBLE, shown ? 1 : 0);
}

} // namespace

void cdsppageVisibleControls(DeviceConfig &r) {
  const int panel = popup(r);
  const TftPage *page = editedPage(r);
  if (panel <= 0 || !page)
    return;
  // The starting values are those of a page with four quantities, type 1. Types 2, 3 and 7 keep
  // one row, 4 and 6 only the picture ring, 5 one row and the ring, and 8 neither.
  int rows = 4;
  bool picture = false;
  switch (page->pageType) {
  case 2:
  case 3:
  case 7: rows = 1; break;
  case 4:
  case 6:
    rows = 0;
    picture = true;
    break;
  case 5:
    rows = 1;
    picture = true;
    break;
  case 8: rows = 0; break;
  default: break;
  }
  for (int row = 0; row < 4; ++row)
    setRowVisible(panel, row, row < rows);
  SetCtrlAttribute(panel, CDSPPAGE_PICTURERING, ATTR_VISIBLE, picture ? 1 : 0);
}

void cdsppageUpdateLanguage(DeviceConfig &r) {
  const int panel = popup(r);
  if (panel <= 0)
    return;
  const std::string title = word(1008);
  fw::cviSetDotNetPanelTitle(devGeraeteID, utilsGetCurrentDeviceAddr(r), panel, r.p.texts.description, title.c_str());
  for (const auto &[control, w] : {std::pair{&CDSPPAGE_STRNAME, 1001}, std::pair{&CDSPPAGE_STRMODE, 1002},
                                   std::pair{&CDSPPAGE_STRACTIVE, 59}, std::pair{&CDSPPAGE_STRCONTENT, 1003}})
    if (const std::string t = word(w); !t.empty())
      SetCtrlVal(panel, *control, t.c_str());
  const int items[8] = {763, 610, 577, 1005, 1006, 120, 1009, 943};
  int selected = 0;
  // The loop below deletes and inserts the list's items, which can move the selection, so its
  // index is kept here and set again at the end.
  GetCtrlIndex(panel, CDSPPAGE_MODE, &selected);
  for (int i = 0; i < 8; ++i) {
    // The trend item names the power means it shows.
    const std::string t = i == 2 ? word(577) + ", " + word(843) : word(items[i]);
    // An item whose word is missing keeps its old text. The trend item is joined from two words,
    // so with both missing it is ", " and not empty.
    if (!t.empty() && t != ", ") {
      // Deleting and inserting at the same index keeps the order. The item's value i + 1 is the
      // page type, which the panel transfers read and write directly.
      DeleteListItem(panel, CDSPPAGE_MODE, i, 1);
      InsertListItem(panel, CDSPPAGE_MODE, i, t.c_str(), static_cast<unsigned short>(i + 1));
    }
  }
  SetCtrlIndex(panel, CDSPPAGE_MODE, selected);
}

void cdsppageShowPanel(DeviceConfig &r) {
  TftPage *page = editedPage(r);
  if (!page)
    return;
  // Taken before anything can be edited, as cdsppageCancelInput can only restore what is in this
  // copy.
  ctftdispCopyPage(*page, r.tft.tftPageBackup);
  if (popup(r) <= 0) {
    // The popup is built once and then reused, as a child of the configuration panel if that
    // exists and of the parent panel otherwise.
    const int built = BuildCDSPPAGE(r.panels[PNL_CCONF] > 0 ? r.panels[PNL_CCONF] : r.panels[PNL_PARENT]);
    r.panels[PNL_CDSPPAGE] = built;
    if (built <= 0)
      return;
    // The panel keeps the address of this record, so it must not outlive it.
    SetPanelAttribute(built, ATTR_CALLBACK_DATA, static_cast<void *>(&r));
  }
  // The language comes first because it rebuilds the mode list, in which the next call selects the
  // page's type. The tab is dimmed last, so a panel that could not be built leaves it usable.
  cdsppageUpdateLanguage(r);
  cdsppageSetConfigToPanel(r);
  DisplayPanel(popup(r));
  dimTftTab(r, 1);
}

void cdsppageHidePanel(DeviceConfig &r) {
  const int panel = popup(r);
  if (panel > 0) {
    fw::cviCloseMdiParentWindow(devGeraeteID, panel);
    configHidePopup(r, PNL_CDSPPAGE);
  }
  // Done even without a popup, so the tab cannot stay dimmed after the panel has gone.
  dimTftTab(r, 0);
}

void cdsppageCancelInput(DeviceConfig &r) {
  // The copy goes to the page selected now, so the selection must be the same as when the copy was
  // taken. The panel itself is not refreshed.
  if (TftPage *page = editedPage(r))
    ctftdispCopyPage(r.tft.tftPageBackup, *page);
}

void cdsppageSetConfigToPanel(DeviceConfig &r) {
  const int panel = popup(r);
  TftPage *page = editedPage(r);
  if (panel <= 0 || !page)
    return;
  cdsppageVisibleControls(r);
  ResetTextBox(panel, CDSPPAGE_TAG, "");
  SetCtrlVal(panel, CDSPPAGE_MODE, page->pageType);
  const int language = r.p.tftSettings.displayLanguage;
  // The code page is set before the text, and the title is converted to the same display language,
  // so that field and text agree.
  fw::utf8SetCodePage(panel, CDSPPAGE_TAG, language);
  // The stored title may fill its kTftTitleSize bytes without a terminator; strnlen stops the read
  // at that limit.
  const std::string title = fw::utf8ConvertFromUtf8(fw::utf8GetCodePageIndex(language),
                                                    std::string(page->title, strnlen(page->title, kTftTitleSize)));
  SetCtrlVal(panel, CDSPPAGE_TAG, title.c_str());
  SetCtrlVal(panel, CDSPPAGE_ENABLED, (page->pageFlags & kTftEnabled) ? 1 : 0);
  int *const names[4] = {&CDSPPAGE_STRLINE1, &CDSPPAGE_STRLINE2, &CDSPPAGE_STRLINE3, &CDSPPAGE_STRLINE4};
  for (int row = 0; row < 4; ++row)
    SetCtrlVal(panel, *names[row], ctftdispGetMeasTypeName(r, r.tft.tftSelectedPage, row).c_str());
  // Picture pages are types 4 to 6 and the ring counts from 0, so type 5 selects value 1.
  if (page->pageType >= 4 && page->pageType <= 6)
    SetCtrlVal(panel, CDSPPAGE_PICTURERING, page->pageType - 4);
}

void cdsppageRecordReplaced(DeviceConfig &r) {
  if (popup(r) <= 0)
    return;
  // The old copy belongs to the replaced data, and a later Cancel would put that page into the new
  // record, so the copy is taken again.
  if (const TftPage *page = editedPage(r))
    ctftdispCopyPage(*page, r.tft.tftPageBackup);
  cdsppageSetConfigToPanel(r);
}

void cdsppageGetConfigFromPanel(DeviceConfig &r, int control) {
  const int panel = popup(r);
  TftPage *page = editedPage(r);
  if (panel <= 0 || !page)
    return;
  unsigned short type = 0;
  GetCtrlVal(panel, CDSPPAGE_MODE, &type);
  page->pageType = type;
  // Only operating the mode control itself resets the page. For other controls the type is merely
  // stored again and the rows stay.
  if (control == CDSPPAGE_MODE)
    ctftdispSetEmptyPage(*page, type, "...");
  // The text box has no length limit; what fits the buffer is more than a title keeps.
  std::string text(1024, '\0');
  GetCtrlVal(panel, CDSPPAGE_TAG, qxui::OutValue(text.data(), text.size()));
  // The buffer is 1024 bytes of zeros, so the text is cut at its first terminator; otherwise the
  // padding would go into the conversion.
  text.resize(std::strlen(text.c_str()));
  const std::string utf8 = fw::utf8ConvertToUtf8(fw::utf8GetCodePageIndex(r.p.tftSettings.displayLanguage), text);
  ctftdispSetTitle(page->title, utf8.c_str());
  int enabled = 0;
  GetCtrlVal(panel, CDSPPAGE_ENABLED, &enabled);
  // Changes the enabled bit alone; the other page flags keep their values.
  if (enabled)
    page->pageFlags |= kTftEnabled;
  else
    page->pageFlags &= static_cast<std::uint16_t>(~kTftEnabled);
}

void cdsppageCheckForInputMenu(DeviceConfig &r, int control) {
  TftPage *page = editedPage(r);
  if (popup(r) <= 0 || !page)
    return;
  const int rows[4] = {CDSPPAGE_LINE1, CDSPPAGE_LINE2, CDSPPAGE_LINE3, CDSPPAGE_LINE4};
  // find returns the end when the control is none of the four, which makes row 4 and leaves at the
  // next test.
  const int row = static_cast<int>(std::find(rows, rows + 4, control) - rows);
  if (row >= 4)
    return;
  if (page->pageType == 1) {
    // The TFT variant of the display's quantity menu, with the row's present code checked.
    const int current = ctftdispGetDisplayMesuredType(page->cellCodes, 2 * row);
    // This is the menu and registry of the LED display page too, so the build discards what was
    // made there. Each opening builds anew, so neither page depends on the other's leftovers.
    cdisplayBuildMenu(r, MenuKind::Quantity, MenuVariant::Tft, current);
    const DisplayMenus &m = r.displayState.menus;
    if (m.quantityBar <= 0)
      return; // no menu: the popup is not refreshed
    bool gone = false;
    const int item = m.quantityMenu > 0 ? ostraRunMenuAtMouse(r, m.quantityBar, m.quantityMenu, popup(r), &gone) : 0;
    if (gone)
      return; // the device went while the menu was open
    // An id the build did not make is no choice: the row stays.
    if (const int code = item > 0 ? cdisplayMenuCode(r, MenuKind::Quantity, item, -1) : -1; code >= 0) {
      // Code 0, the none item, is a choice as well and is stored; only -1 leaves the row. A row's
      // code sits at 2 * row, so the third row uses index 4.
      page->cellCodes[2 * row] = static_cast<std::uint16_t>(code);
      ctftdispGetDeviceMesuredType(code, page->cellCodes, 2 * row);
    }
    cdsppageSetConfigToPanel(r);
    return;
  }
  // A choice of no entry (dismissed, or an item no entry holds) leaves the row as it is.
  const int code = runTypeMenu(r, page->pageType);
  // page points into the record, so this return must come before it is used and before the panel
  // is refreshed.
  if (code == kGone)
    return;
  if (code >= 0)
    page->cellCodes[2 * row] = static_cast<std::uint16_t>(code);
  cdsppageSetConfigToPanel(r);
}

} // namespace qxm::ostra
