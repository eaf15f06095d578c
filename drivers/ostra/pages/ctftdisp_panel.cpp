// The TFT editor's panel glue: the settings page CTFTPAR with its loop list, language and
// help. Panels that do not exist are skipped; nothing here talks to the device.
#include <qxm/drivercore/stored_item.h>
#include <qxm/family_pages/help_topics.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/utf8.h>
#include <qxm/framework/wrap.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "qxm/ostra/pages/ctftdisp.h"
#include "qxm/ostra/core/notebook.h"
#include "qxm/ostra/panels/cconf.h"
#include "qxm/ostra/panels/ctftpar.h"

namespace qxm::ostra {
namespace fw = framework;

namespace {

// Moves the display settings between the device record and the settings page, unpacking the
// combined bytes and words on the way out and packing them again on the way in. Showing the
// settings also refreshes the loop list and the page table, so one call brings the whole editor in
// line with the record. Reading back ends with the limit check, which sees the complete new
// settings. The language update replaces captions and ring texts but keeps ring values and
// selections, so the stored settings still match.
int parPanel(const DeviceConfig &r) { return r.panels[PNL_CTFTPAR]; }

// A language word with text; false (a caption keeps its text) when the host has none.
bool word(int w, char *text, std::size_t size, int capital = 0) {
  return fw::cviGetLanguageString(w, text, size, -1, capital) != nullptr && text[0] != '\0';
}

// The label of a page in the code page of the display language.
void setPageLabel(const DeviceConfig &r, int panel, int control, int page) {
  // The label is made from the page number each time, so it follows changes to the page.
  const std::string label = ctftdispGetLoopMatrixCellString(r, page);
  fw::utf8SetCodePage(panel, control, r.p.tftSettings.displayLanguage);
  SetCtrlVal(panel, control, label.c_str());
}

} // namespace

int ctftdispSetConfigToPanel(DeviceConfig &r) {
  const int p = parPanel(r);
  if (p > 0) {
    const TftSettings &s = r.p.tftSettings;
    // The high byte is the back time and the low byte the remain time: 7684 = 30 * 256 + 4 shows
    // 30 and 4.
    SetCtrlVal(p, CTFTPAR_BACKTIME, s.pageTimes >> 8);
    SetCtrlVal(p, CTFTPAR_REMAINTIME, s.pageTimes & 0xFF);
    // Stored in milliseconds, shown in seconds: 500 appears as 0.5.
    SetCtrlVal(p, CTFTPAR_REFRATE, static_cast<double>(s.refreshRate) / 1000.0);
    // tftMode holds the page change code in bits 0 and 1, autoscale in bit 3 and the user matrix
    // in bit 4. The value 25 (binary 11001) shows mode 1 with both switches on.
    SetCtrlVal(p, CTFTPAR_AUTOSCALLE, (s.tftMode >> 3) & 1);
    SetCtrlVal(p, CTFTPAR_USERMATRIX, (s.tftMode >> 4) & 1);
    // A setting the rings do not list (page change code 3, language 7, date format 2, a screen
    // saver of 10 min) is shown as stored, named by its number as the printout gives it, and
    // read back as it stands: the rings kept the item shown before, and the save sent it.
    const auto mode = static_cast<unsigned char>(s.tftMode & 3);
    drivercore::showStored(p, CTFTPAR_MODE, mode, {0, 1, 2}, std::to_string(mode));
    // Two brightness levels share one byte, the first in the low four bits: 0x77 shows 7 and 7.
    SetCtrlVal(p, CTFTPAR_BRIGHT, s.brightness & 0x0F);
    SetCtrlVal(p, CTFTPAR_BRIGHT_2, s.brightness >> 4);
    drivercore::showStored(p, CTFTPAR_LANGUAGE, static_cast<int>(s.displayLanguage), {0, 1, 2, 3, 4, 5, 6},
                           std::to_string(s.displayLanguage));
    drivercore::showStored(p, CTFTPAR_DATEFORMATE, static_cast<int>(s.dateFormat), {0, 1},
                           std::to_string(s.dateFormat));
    const int saver = ctftdispGetScreenSave(r);
    drivercore::showStored(p, CTFTPAR_DISPSAVE, saver, {0, 1, 2, 5, 15, 30, 60, 120, 180, 240},
                           std::to_string(saver) + " min");
    setPageLabel(r, p, CTFTPAR_PAGE, ctftdispGetDispIndex(r));
  }
  // Outside the panel test on purpose of order: each call checks the panel it needs, so the table
  // is refreshed even if the settings page is not open.
  ctftdispSetLoopConfigToPanel(r);
  ctftdispSetMatrixToPanel(r);
  return 0;
}

// The inverse of ctftdispSetConfigToPanel for the settings; loop and pages are not read here,
// since the menus write them straight into the record.
void ctftdispGetConfigFromPanel(DeviceConfig &r, int) {
  const int p = parPanel(r);
  if (p <= 0)
    return;
  TftSettings &s = r.p.tftSettings;
  // The panel shows the start page as a mere label, so its index is taken from the record before
  // dispIndex is overwritten below.
  const int start = ctftdispGetDispIndex(r);
  int back = 0, remain = 0, autoscale = 0, user = 0, language = 0, date = 0, saver = 0;
  // GetCtrlVal writes through an untyped pointer, so each variable must have the data type of its
  // control: bytes for these, a float for the refresh rate. A wrong type would overwrite
  // neighbouring memory or leave part of the value unset.
  unsigned char mode = 0, bright = 0, bright2 = 0;
  float seconds = 0;
  GetCtrlVal(p, CTFTPAR_BACKTIME, &back);
  GetCtrlVal(p, CTFTPAR_REMAINTIME, &remain);
  GetCtrlVal(p, CTFTPAR_AUTOSCALLE, &autoscale);
  GetCtrlVal(p, CTFTPAR_USERMATRIX, &user);
  GetCtrlVal(p, CTFTPAR_REFRATE, &seconds);
  GetCtrlVal(p, CTFTPAR_MODE, &mode);
  // Rounded: 0.7 in single precision is 0.69999..., which must still store 700 ms.
  seconds = std::clamp(seconds, 0.0f, 32.767f);
  s.refreshRate = static_cast<std::uint16_t>(std::lround(static_cast<double>(seconds) * 1000.0));
  // Builds the byte from the three controls: mode 2 with autoscale on and user matrix off gives 2
  // + 8 = 10.
  s.tftMode = static_cast<std::uint8_t>((mode & 3) | ((autoscale & 1) << 3) | ((user & 1) << 4));
  GetCtrlVal(p, CTFTPAR_BRIGHT, &bright);
  GetCtrlVal(p, CTFTPAR_BRIGHT_2, &bright2);
  s.brightness = static_cast<std::uint8_t>((bright & 0x0F) + 16 * (bright2 & 0x0F));
  GetCtrlVal(p, CTFTPAR_LANGUAGE, &language);
  GetCtrlVal(p, CTFTPAR_DATEFORMATE, &date);
  GetCtrlVal(p, CTFTPAR_DISPSAVE, &saver);
  // Masking both parts keeps them from spilling into each other: page 3 and 15 minutes give 3 +
  // 256 * 15 = 3843.
  s.dispIndex = static_cast<std::uint16_t>((start & 0xFF) + 256 * (saver & 0xFF));
  s.displayLanguage = static_cast<std::uint8_t>(language);
  s.dateFormat = static_cast<std::uint8_t>(date);
  s.pageTimes = static_cast<std::uint16_t>(256 * (back & 0xFF) + (remain & 0xFF));
  // Last, so that the limits are applied to the finished settings.
  ctftdispCheckLimits(r);
}

// Rebuilds the list from the record; the selection is lost, and a caller that needs it must set it
// again.
void ctftdispSetLoopConfigToPanel(DeviceConfig &r) {
  const int p = parPanel(r);
  if (p <= 0)
    return;
  ClearListCtrl(p, CTFTPAR_LOOPS);
  fw::utf8SetCodePage(p, CTFTPAR_LOOPS, r.p.tftSettings.displayLanguage);
  int last = -1;
  for (int e = 0; e < kTftLoopSize; ++e) {
    const int page = r.p.tftSettings.pageLoop[e];
    // Skips unused slots, among them those holding 255.
    if (page >= kTftPages)
      continue;
    InsertListItem(p, CTFTPAR_LOOPS, -1, ctftdispGetLoopMatrixCellString(r, page).c_str(), page);
    last = e;
  }
  // The extra line offers the slot after the last used one, so an empty loop still has something
  // to click. A loop of pages 4 and 7 in slots 0 and 1 gives last = 1 and a line with value 2.
  // With the final slot in use there is no extra line.
  if (last + 1 < kTftLoopSize)
    InsertListItem(p, CTFTPAR_LOOPS, -1, "---", last + 1);
}

void ctftdispUpdateLanguage(DeviceConfig &r) {
  const int container = r.panels[PNL_CTFTDISP];
  if (container <= 0)
    return;
  configUpdateTab(container, CTFTDISP_TFTTAB, 0, 232, 1, nullptr);
  configUpdateTab(container, CTFTDISP_TFTTAB, 1, 993, 1, "(USER)");
  // The 16 spare bytes take the suffix: the word is fetched with the plain size, so the seven
  // characters of " (USER)" always fit behind it.
  char text[fw::kLanguageTextSize + 16];
  if (const int p = parPanel(r); p > 0) {
    for (const auto &[control, w] : {std::pair{&CTFTPAR_STRVORZUG1, 1106}, std::pair{&CTFTPAR_STRMODE, 994}})
      if (word(w, text, fw::kLanguageTextSize)) {
        std::strcat(text, " (USER)");
        SetCtrlVal(p, *control, text);
      }
    const std::pair<int *, int> captions[] = {
        {&CTFTPAR_STRDISPLAY, 32},      {&CTFTPAR_STRRATE, 1133},         {&CTFTPAR_STRAUTOSCALE, 1136},
        {&CTFTPAR_STRUSERMATRIX, 1007}, {&CTFTPAR_STRHELLIGKEIT, 107},    {&CTFTPAR_STRLANGUAGE, 764},
        {&CTFTPAR_STRDATUM, 910},       {&CTFTPAR_STRPAGE, 742},          {&CTFTPAR_STRREMAINTIME1, 1134},
        {&CTFTPAR_STRROTATE, 1104},     {&CTFTPAR_STRREMAINTIME2, 1134},  {&CTFTPAR_STRDISPPAGE, 1135},
        {&CTFTPAR_STRUSERLOOP, 1000},   {&CTFTPAR_STRHELLIGKEIT_2, 1010}, {&CTFTPAR_STRDISPSAVE, 1011}};
    // A word that is missing leaves the caption as it was, which keeps labels readable.
    for (const auto &[control, w] : captions)
      if (word(w, text, sizeof text))
        SetCtrlVal(p, *control, text);
    const struct {
      int *ring;
      int index;
      int word;
    } items[] = {
        {&CTFTPAR_MODE, 0, 998}, {&CTFTPAR_MODE, 1, 999}, {&CTFTPAR_MODE, 2, 1000}, {&CTFTPAR_DISPSAVE, 0, 58}};
    for (const auto &it : items)
      if (word(it.word, text, sizeof text)) {
        // Starts at 0 because the mode ring holds single bytes: just the lowest byte is written
        // for it, and the others must already be clear.
        int value = 0;
        // The item is replaced, not renamed, so its value is fetched first and given to the new
        // item. Otherwise the ring would return another setting for the same choice.
        GetValueFromIndex(p, *it.ring, it.index, &value);
        int selected = 0;
        GetCtrlIndex(p, *it.ring, &selected);
        DeleteListItem(p, *it.ring, it.index, 1);
        InsertListItem(p, *it.ring, it.index, text, value);
        // Deleting and inserting can move the selection, so the index noted before is put back.
        SetCtrlIndex(p, *it.ring, selected);
      }
  }
  ctftdispPagesUpdateLanguage(r);
  cdsppageUpdateLanguage(r);
}

// Pairs each help topic with its controls; topic 2011 serves two of them. The ids are read at each
// call, as they are variables.
int ctftdispHelp(int event, int eventData1, int eventData2, int control) {
  const family_pages::HelpTopic topics[] = {{2004, {&CTFTPAR_USERMATRIX}},  {2005, {&CTFTPAR_MODE}},
                                            {2006, {&CTFTPAR_REFRATE}},     {2007, {&CTFTPAR_AUTOSCALLE}},
                                            {2008, {&CTFTPAR_BRIGHT}},      {2009, {&CTFTPAR_LANGUAGE}},
                                            {2010, {&CTFTPAR_DATEFORMATE}}, {2011, {&CTFTPAR_MENU, &CTFTPAR_BACKTIME}},
                                            {2013, {&CTFTPAR_REMAINTIME}}};
  return family_pages::helpForControl(event, eventData1, eventData2, control, topics);
}

// Forgets the selection and the menu handles without discarding any bar. With -1 stored,
// ctftdispNewMenu skips its discard at the next opening and never touches a handle from before the
// reset.
void ctftdispResetEditor(DeviceConfig &r) {
  r.tft.tftSelectedPage = -1;
  r.tft.cellMenuBar = r.tft.loopMenuBar = r.tft.pageMenuBar = -1;
  r.tft.harmMenuBar = r.tft.meansMenuBar = r.tft.powerMenuBar = -1;
}

} // namespace qxm::ostra
