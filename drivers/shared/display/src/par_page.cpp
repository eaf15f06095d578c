// The display-parameter page: the block's fields read from and shown on CDISPPAR.
#include "qxm/display/par_page.h"

#include <qxm/core/range.h>

#include <algorithm>
#include <cmath>
#include <string>

#include <qxm/commonui/lang.h>
#include <qxm/core/words.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/wrap.h>
#include <qxm/panels/display_pages.h>

#include "qxm/display/tables.h"
#include "qxm/ui/ui.h"

namespace qxm::display {

namespace {

std::uint16_t *line(DisplayPars &d, int n) {
  std::uint16_t *rows[4] = {d.line1, d.line2, d.line3, d.line4};
  return rows[n];
}
const std::uint16_t *line(const DisplayPars &d, int n) { return line(const_cast<DisplayPars &>(d), n); }

template <class T> T value(int panel, int control, T fallback = T{}) {
  T v = fallback;
  GetCtrlVal(panel, control, &v);
  return v;
}

} // namespace

int displayParUserPageIndex(int panel) {
  if (panel <= 0)
    return 0;
  return std::clamp(value<int>(panel, CDISPPAR_USERPAGEINDEX, 1), 1, kUserPages) - 1;
}

void displayParCreatePageList(const DisplayPars &d, int panel) {
  ClearListCtrl(panel, CDISPPAR_PREFINDEX);
  commonui::cviSetCharacterSet(panel, CDISPPAR_PREFINDEX, framework::GetCharacterSetID());
  if (!displayIsPageListAvailable(d))
    InsertListItem(panel, CDISPPAR_PREFINDEX, -1, "---", -1);
  for (int page = 0; page < kUserPages; ++page)
    if (!displayIsPageEmpty(d, page))
      InsertListItem(panel, CDISPPAR_PREFINDEX, -1, std::to_string(page + 1).c_str(), page);
}

void displayParGetFromPanel(DisplayPars &d, int panel, int control) {
  d.modeFlags = value<unsigned char>(panel, CDISPPAR_MODE);
  d.modeFlags |= static_cast<std::uint8_t>((value<int>(panel, CDISPPAR_AUTOSCALLE) ? 1 : 0) << 3);
  d.modeFlags |= static_cast<std::uint8_t>((value<int>(panel, CDISPPAR_VORZFLAG) ? 1 : 0) << 4);
  d.bright = value<unsigned char>(panel, CDISPPAR_BRIGHT);
  // The nearest minute and millisecond: a typed 5.1 h (5.0999999 as a float) is 306 minutes,
  // 0.7 s 700 ms, so the page shows again what was typed.
  const double hours = core::clampToRange(static_cast<double>(value<float>(panel, CDISPPAR_UTC)), -546.0, 546.0);
  d.utcOffset = static_cast<std::int16_t>(std::lround(hours * 60.0));
  const double seconds = core::clampToRange(static_cast<double>(value<float>(panel, CDISPPAR_REFRATE)), 0.0, 32.767);
  d.refRate = static_cast<std::uint16_t>(std::lround(seconds * 1000.0));
  d.remainTime = value<unsigned char>(panel, CDISPPAR_REMAINTIME);
  d.backTime = value<unsigned char>(panel, CDISPPAR_BACKTIME);
  const int preferred = std::max(0, value<int>(panel, CDISPPAR_PREFINDEX));
  d.prefIndex = static_cast<std::uint8_t>(displayIsPageListAvailable(d) ? std::min(preferred, 255) : 0);
  int page = displayParUserPageIndex(panel);
  if (control > 0 && control == CDISPPAR_PREVUSER)
    page = std::max(0, page - 1);
  else if (control > 0 && control == CDISPPAR_NEXTUSER)
    page = std::min(kUserPages - 1, page + 1);
  SetCtrlVal(panel, CDISPPAR_USERPAGEINDEX, page + 1);
}

void displayParSetToPanel(const DisplayPars &d, int panel, const std::function<void(int control, int code)> &showName) {
  displayParCreatePageList(d, panel);
  SetCtrlVal(panel, CDISPPAR_MODE, static_cast<unsigned char>(d.modeFlags & 7));
  SetCtrlVal(panel, CDISPPAR_AUTOSCALLE, (d.modeFlags >> 3) & 1);
  SetCtrlVal(panel, CDISPPAR_VORZFLAG, (d.modeFlags >> 4) & 1);
  SetCtrlVal(panel, CDISPPAR_BRIGHT, d.bright);
  SetCtrlVal(panel, CDISPPAR_UTC, static_cast<float>(d.utcOffset / 60.0));
  SetCtrlVal(panel, CDISPPAR_REFRATE, static_cast<float>(d.refRate / 1000.0));
  SetCtrlVal(panel, CDISPPAR_REMAINTIME, d.remainTime);
  SetCtrlVal(panel, CDISPPAR_BACKTIME, d.backTime);
  SetCtrlVal(panel, CDISPPAR_PREFINDEX, displayIsPageListAvailable(d) ? static_cast<int>(d.prefIndex) : -1);
  const int page = displayParUserPageIndex(panel);
  const int fields[4] = {CDISPPAR_STRLINE1, CDISPPAR_STRLINE2, CDISPPAR_STRLINE3, CDISPPAR_STRLINE4};
  for (int n = 0; n < 4; ++n)
    showName(fields[n], line(d, n)[page]);
  showName(CDISPPAR_STRLINE4M, d.line4Meter);
}

int displayParHelp(int event, int eventData1, int eventData2, int control) {
  const HelpEntry map[] = {{CDISPPAR_STRDISPLAY, 1872},    {CDISPPAR_MODE, 1873},       {CDISPPAR_UTC, 1874},
                           {CDISPPAR_REFRATE, 1875},       {CDISPPAR_AUTOSCALLE, 1876}, {CDISPPAR_BRIGHT, 1877},
                           {CDISPPAR_STRROTATE, 1878},     {CDISPPAR_REMAINTIME, 1878}, {CDISPPAR_PREVUSER, 1879},
                           {CDISPPAR_USERPAGEINDEX, 1879}, {CDISPPAR_NEXTUSER, 1879},   {CDISPPAR_LINE1, 1879},
                           {CDISPPAR_LINE2, 1879},         {CDISPPAR_LINE3, 1879},      {CDISPPAR_LINE4, 1879},
                           {CDISPPAR_STRLINE1, 1879},      {CDISPPAR_STRLINE2, 1879},   {CDISPPAR_STRLINE3, 1879},
                           {CDISPPAR_STRLINE4, 1879},      {CDISPPAR_STRVORZUG1, 1880}, {CDISPPAR_PREFINDEX, 1880},
                           {CDISPPAR_BACKTIME, 1880},      {CDISPPAR_VORZFLAG, 1880},   {CDISPPAR_STRROW4, 1881},
                           {CDISPPAR_STRLINE4M, 1881},     {CDISPPAR_LINE4M, 1881}};
  return cdisplayHelp(event, eventData1, eventData2, control, map);
}

namespace {
constexpr std::uint8_t kBitLedNoBlink = 1u << 5;
}

void displayParGetLed(DisplayPars &d, int logicPanel, int box) {
  if (logicPanel <= 0 || box <= 0)
    return;
  if (value<int>(logicPanel, box))
    d.modeFlags &= static_cast<std::uint8_t>(~kBitLedNoBlink);
  else
    d.modeFlags |= kBitLedNoBlink;
}

void displayParSetLed(const DisplayPars &d, int logicPanel, int box) {
  if (logicPanel > 0 && box > 0)
    SetCtrlVal(logicPanel, box, (d.modeFlags & kBitLedNoBlink) ? 0 : 1);
}

void displayUpdateLanguage(int container, int tab, int par, int full, int harm, const DisplayPageWords &words) {
  namespace fw = framework;
  if (container > 0 && tab > 0) {
    const struct {
      int word;
      const char *suffix;
    } tabs[] = {{LW(232), ""}, {words.fullTab, " (Reduced Mode)"}, {LW(363), " (Reduced Mode)"}};
    for (int page = 0; page < 3; ++page) {
      char word[fw::kLanguageTextSize];
      if (!fw::cviGetLanguageString(tabs[page].word, word, -1, 1))
        continue;
      const std::string text = std::string(word) + tabs[page].suffix;
      fw::cviSetTabPageCharacterSet(container, tab, page);
      SetTabPageAttribute(container, tab, page, ATTR_LABEL_TEXT, text.c_str());
    }
  }
  const struct {
    int panel;
    int control;
    int word;
  } labels[] = {{par, CDISPPAR_STRDISPLAY, LW(32)},
                {par, CDISPPAR_STRRATE, LW(1133)},
                {par, CDISPPAR_STRAUTOSCALE, LW(1136)},
                {par, CDISPPAR_STRHELLIGKEIT, LW(107)},
                {par, CDISPPAR_STRMODE, LW(595)},
                {par, CDISPPAR_STRSYSVALS, LW(1105)},
                {par, CDISPPAR_STRPAGE1, LW(742)},
                {par, CDISPPAR_STRVORZUG1, LW(1106)},
                {par, CDISPPAR_STRREMAINTIME1, LW(1134)},
                {par, CDISPPAR_STRROTATE, LW(1104)},
                {par, CDISPPAR_STRREMAINTIME2, LW(1134)},
                {par, CDISPPAR_STRROW4, LW(898)},
                {par, CDISPPAR_STRPAGE, LW(742)},
                {par, CDISPPAR_STRACTIVE, LW(59)},
                {-1, 0, 0},
                {full, CDISPFULL_STRMARK, LW(899)},
                {full, CDISPFULL_STRACTIVE, words.activate},
                {full, CDISPFULL_STRDEACTIVE, LW(60)},
                {harm, CDISPHARM_STRMARK, LW(899)},
                {harm, CDISPHARM_STRACTIVE, words.activate},
                {harm, CDISPHARM_STRDEACTIVE, LW(60)},
                {harm, CDISPHARM_STRCHOICE, LW(900)},
                {harm, CDISPHARM_STRMAX, LW(796)}};
  for (const auto &l : labels) {
    if (l.panel < 0) {
      // The time-zone caption: the word and the fixed " - UTC".
      char word[fw::kLanguageTextSize];
      if (par > 0 && fw::cviGetLanguageString(LW(698), word, -1, 0))
        fw::cviSetCtrlValue(par, CDISPPAR_STRTIMEZONE, (std::string(word) + " - UTC").c_str());
      continue;
    }
    if (l.panel > 0 && l.control > 0)
      fw::cviSetLangIdCtrlValue(l.panel, l.control, l.word, -1, 0);
  }
}

} // namespace qxm::display
