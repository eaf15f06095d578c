// The harmonics page of a Kiv device: reading the harmonic blocks (the float block only with the
// Modbus image, else substituted from the register words), the history, and the display on
// VHARM with its values page and its two bar-graph pages.
#include "qxm/kiv/visu/vharm.h"

#include "qxm/kiv/core/device.h"
#include "qxm/kiv/core/meastype.h"
#include "qxm/kiv/core/notebook.h"
#include "qxm/kiv/core/record.h"
#include "qxm/kiv/pages/cdevinfo.h"
#include "qxm/kiv/pages/cmeas.h"
#include "qxm/kiv/panels/vharm.h"
#include "qxm/kiv/visu/pages.h"
#include "qxm/kiv/visu/visu.h"
#include "qxm/kiv/visu/vmeas.h"

#include <qxm/visu/visu.h>
#include <qxm/abi/errors.h>
#include <qxm/core/lang.h>
#include <qxm/core/words.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/wrap.h>
#include <qxm/device_clock/clock.h>
#include <qxm/measurement/meas_config.h>
#include <qxm/measurement/meas_pages.h>
#include <qxm/visu/applied.h>
#include <qxm/visu/harm.h>
#include <qxm/ui/events.h>
#include <qxm/ui/ui.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <iterator>

namespace qxm::kiv {

namespace fw = qxm::framework;
namespace ov = qxm::visu;

namespace {

constexpr int kPage = 3;
// Each register takes two bytes, so the last block ends at 604 + 2 * 32 = 668; the remaining 12
// bytes of the image stay zero.
constexpr int kImageBytes = 680;
constexpr int kActionSampleEnd = 9, kActionDisplay = 10;
constexpr int kHelpPage = 1686, kHelpU = 1687, kHelpI = 1688;
constexpr double kInterval = 4.0;
// Bits 6 and 10 to 15: the first unbalance factor and the six per-phase values. These are what
// vharmResetOptional can fill from the register words, so the two must be changed together.
constexpr unsigned kMaskWithoutImage = 0xFC40;

// The blocks in their order: wire address, registers, image offset, read only with the image.
struct Block {
  // The offset counts bytes in the image, while registers counts 16-bit words.
  int addr, registers, offset;
  bool imageOnly;
};
// The first block fills bytes 0 to 13 and the second bytes 16 to 603 (16 + 2 * 294 = 604), where
// the third begins. The offsets must match the layout of KivHarmonicsSample behind its header,
// since the image is stored there unconverted.
constexpr Block kBlocks[] = {{189, 7, 0, false}, {199, 294, 16, false}, {989, 32, 604, true}};

core::LanguageEntry gLanguage[] = {
    {core::kLangValue, LW(50), &VHARM_L1_5, -1, 0}, {core::kLangLabel, LW(45), &VHARM_DATE, -1, 0},
    {core::kLangLabel, LW(54), &VHARM_TIME, -1, 0}, {core::kLangLabel, LW(80), &VHARM_START, -1, 0},
    {core::kLangLabel, LW(81), &VHARM_STOP, -1, 0}, {core::kLangLabel, LW(15), &VHARM_CLOSE, -1, 0},
};
core::LanguageEntry gValsLanguage[] = {
    {core::kLangValue, LW(609), &VHARMVALS_STRHARM, -1, 0},
    {core::kLangValue, LW(856), &VHARMVALS_STRUNB, -1, 0},
};

int panelOf(const DeviceConfig *r) { return visuPanelOf(r, kPage); }
// Without a record the answer is -1, which vharmBuilt and the panel comparisons treat as no page.
int slotOf(const DeviceConfig *r, int slot) { return r ? r->notebook.slot[slot] : -1; }

bool hasImage(const DeviceConfig *r) { return cdevinfoHasModbusImage(r) != 0; }

// Put together anew on each call, so the panel handle is the one the notebook slot holds now and
// not that of a discarded page.
ov::HarmCursorTab uTab(const DeviceConfig *r) {
  return {slotOf(r, VHARM_TAB2), VHARMU_GRAPHU, {VHARMU_VU1, VHARMU_VU2, VHARMU_VU3, VHARMU_HARMU}};
}
ov::HarmCursorTab iTab(const DeviceConfig *r) {
  return {slotOf(r, VHARM_TAB3), VHARMI_GRAPHI, {VHARMI_VI1, VHARMI_VI2, VHARMI_VI3, VHARMI_HARMI}};
}

// The sample's six phases as rows of the shared bar-graph routines (orders 2-50 used).
void rowsOf(const KivHarmonicsSample &s, std::uint16_t rows[6][ov::kHarmRowWords]) {
  // Rows 0 to 2 are the voltages and rows 3 to 5 the currents; vharmVisuToPanel relies on this
  // when it hands rows + 3 to the current graph.
  for (int p = 0; p < 6; ++p) {
    // The callers pass uninitialised arrays, so the words behind the copied orders have to be
    // cleared here.
    std::fill(rows[p], rows[p] + ov::kHarmRowWords, std::uint16_t{0});
    std::copy(s.levels[p], s.levels[p] + kHarmOrders, rows[p]);
  }
}

// The pointer leads into the history itself: what vharmGetConfigData and vharmResetOptional write
// through it changes the recorded sample. It is null without a history or while the history is
// empty.
KivHarmonicsSample *newest(DeviceConfig *r) {
  drivercore::History *h = visuHistory(r, kPage);
  return h && h->count() > 0 ? reinterpret_cast<KivHarmonicsSample *>(h->record(h->count() - 1)) : nullptr;
}

// The slide's sample: the slide's maximum follows the history; a value outside it means the
// newest. -1 without a sample.
int slideIndex(DeviceConfig *r, int wanted) { return visuSlideToSample(r, kPage, VHARM_SLIDE, wanted); }

int slideValue(DeviceConfig *r) {
  int value = 0;
  GetCtrlVal(panelOf(r), VHARM_SLIDE, &value);
  return value;
}

// The tab page slots are cleared along with the panel, so vharmBuilt answers false afterwards and
// no callback or redraw works on handles of a discarded page.
void close(DeviceConfig *r, int closeHostWindow) {
  visuDiscardPage(r, kPage, closeHostWindow);
  for (int s : {VHARM_TAB1, VHARM_TAB2, VHARM_TAB3})
    r->notebook.slot[s] = -1;
}

// The old one-page panel's controls that route to cmVHARM, and any control of a panel that is
// not the record's VHARM, do nothing.
int commit(DeviceConfig *, int, int) { return 0; }

const KivPageFunctions kFunctions = [] {
  KivPageFunctions f;
  f.ctl = {VHARM_ID_START, VHARM_ID_STOP, VHARM_ID_CLOSE, VHARM_ID_SLIDE, VHARM_ID_LED, VHARM_ID_TIMER};
  // The page builds the tabbed VHARM here; the one-page layout comes only from vharmEagerBuild.
  f.build = BuildVHARM;
  f.displayPanel = vharmDisplayPanel;
  f.hidePanel = vharmHidePanel;
  f.close = close;
  f.visuToPanel = vharmVisuToPanel;
  f.startValues = vharmStartValues;
  f.getValues = vharmGetValues;
  f.help = vharmHelp;
  f.updateTitle = vharmUpdateTitle;
  f.updateLanguage = vharmUpdateLanguage;
  // The null sample makes the visibility follow the record's present configuration instead of a
  // recorded one.
  f.visibleControls = [](DeviceConfig *r, int) { vharmVisibleControls(r, nullptr); };
  f.commit = commit;
  return f;
}();

const char *const kVoltageUnits[] = {"V", "kV", "MV", "GV"};
const char *const kCurrentUnits[] = {"A", "kA", "MA", "GA"};
// An index outside 0 to 3 falls back to the unit without a prefix, so the table is never read past
// its end.
const char *unitOf(const char *const (&texts)[4], int index) { return texts[index >= 0 && index < 4 ? index : 0]; }

// Answers what HelpEvent returns for a listed control and 0 for others; tabCallback stops handling
// the event when the answer is not 0. Ids of 0 or below are passed over, so they cannot match an
// event that carries control 0.
int helpOn(int event, int d1, int d2, int control, std::initializer_list<int> controls, int id) {
  for (int c : controls)
    if (c > 0 && c == control)
      return fw::HelpEvent(event, d1, d2, id);
  return 0;
}

// The record of a harmonics panel; a click, a double click or the focus on any of its controls
// tells the host that the harmonics page is the selected parameter.
DeviceConfig *recordOf(int panel, void *callbackData, int event) {
  // Events may come without callback data; the panel's own attribute then names the record, which
  // noteTabPages and vharmEagerBuild store there.
  if (!callbackData)
    GetPanelAttribute(panel, ATTR_CALLBACK_DATA, &callbackData);
  DeviceConfig *r = static_cast<DeviceConfig *>(callbackData);
  // The pointer is looked up in the device table before anything is read through it, so one that
  // is not in the table ends here.
  if (!r || kivTable().indexOf(r) < 0)
    return nullptr;
  fw::cviNotifyIfMouseClicked(devGeraeteID, utilsGetDevAddr(*r), visuParamType(kPage), event);
  return r;
}

// The bar-graph pages' callback: a commit shows the slide's sample again (a new range or colour
// takes effect), a move or click on the graph reads the cursor out, on any other control the
// readouts go and both cursors are parked.
int tabCallback(int tabSlot, int graphIndex, int panel, int control, int event, void *callbackData, int d1, int d2,
                int (*help)(int, int, int, int)) {
  // While a panel is being discarded neither its record nor its slots are looked at.
  if (event == EVENT_DISCARD)
    return 0;
  DeviceConfig *r = recordOf(panel, callbackData, event);
  // The panel must be the very page held in this tab's slot; events of a page that has been
  // replaced are dropped.
  if (!r || !vharmBuilt(r) || panel != slotOf(r, tabSlot))
    return 0;
  if (help(event, d1, d2, control))
    return 0;
  // Taken before the redraw, because the record pointer may no longer be valid after it; the
  // handle tells whether the record still exists.
  const RecordHandle h = kivHandleOf(r);
  if (event == EVENT_COMMIT) {
    // The slide's value is held to the samples present: with 5 samples 0 to 4 are possible, with
    // none max(0, -1) gives 0. A negative value therefore shows the oldest sample here, whereas
    // vharmVisuToPanel alone would take it as the newest.
    vharmVisuToPanel(r, std::clamp(slideValue(r), 0, std::max(0, visuGetNumSamples(r, kPage) - 1)));
    if (!(r = kivResolve(h)) || !vharmBuilt(r))
      return 0;
  }
  // A commit ends here too, after its redraw; the cursors are touched only by a value change or a
  // left click.
  if (event != EVENT_VAL_CHANGED && event != EVENT_LEFT_CLICK)
    return 0;
  if (control == (graphIndex == 0 ? int{VHARMU_ID_GRAPHU} : int{VHARMI_ID_GRAPHI}))
    vharmGetCursorPosition(r, graphIndex);
  else
    ov::vharmVisibleCursor(uTab(r), iTab(r), 0, 1);
  return 0;
}

void tabCaption(int panel, int tab, int index, int word) {
  char text[fw::kLanguageTextSize] = {};
  // Without a string for the word, the tab keeps the caption and character set it had.
  if (!fw::cviGetLanguageString(word, text, sizeof text, -1, 1))
    return;
  SetTabPageAttribute(panel, tab, index, ATTR_LABEL_CHARSET, fw::GetCharacterSetID());
  SetTabPageAttribute(panel, tab, index, ATTR_LABEL_TEXT, text);
}

void factorCaption(int panel, int control, const char *ratio) {
  char word[fw::kLanguageTextSize] = {};
  if (!fw::cviGetLanguageString(LW(890), word, sizeof word, -1, 0))
    return;
  // The 16 extra bytes hold the colon, the blank and the ratio: the longest, "UR2/UR1", needs 2 +
  // 7 = 9.
  char text[fw::kLanguageTextSize + 16];
  std::snprintf(text, sizeof text, "%s: %s", word, ratio);
  qxm::visu::TextToControl(panel, control, text);
}

} // namespace

const KivPageFunctions &vharmFunctions() { return kFunctions; }

// Panel and all three tab pages must be there. The one-page layout has a panel but no tab slots,
// and this is how the rest of the code tells the two apart.
bool vharmBuilt(const DeviceConfig *r) {
  return r && panelOf(r) > 0 && slotOf(r, VHARM_TAB1) > 0 && slotOf(r, VHARM_TAB2) > 0 && slotOf(r, VHARM_TAB3) > 0;
}

// ---- acquisition ----

int vharmStartValues(DeviceConfig *record) {
  // The versions and the measurement block come into the record together or not at all.
  const RecordHandle h = kivHandleOf(record);
  const int rc = cdevinfoReadForStart(record, {cdevinfoReadFirmwareVersions, cmeasReadData}, false);
  // The handle is resolved before the result is judged: a device removed during the reading ends
  // the start quietly with 0, whatever the read returned.
  if (!(record = kivResolve(h)))
    return 0;
  if (rc < 0)
    return rc;
  if (vharmBuilt(record))
    ov::vharmVisibleCursor(uTab(record), iTab(record), 0, 1);
  // No graph is chosen yet, so the readings that follow leave the parked cursors alone until
  // vharmGetCursorPosition notes one.
  record->visu.harmCursorGraph = -1;
  drivercore::History *hist = visuHistory(record, kPage);
  // The history is started only after the configuration was read, so a failed read returns before
  // the recorded samples are touched.
  if (!hist || !hist->start())
    return QXM_ERR_NO_MEMORY;
  // The first sample is read at once, and its result becomes the result of the start.
  return vharmGetValues(record);
}

int vharmGetValues(DeviceConfig *record) {
  // Zeroed because a skipped float block and the gaps between the blocks go into the sample as
  // they are.
  char image[kImageBytes] = {};
  const RecordHandle h = kivHandleOf(record);
  // Asked once before the reads, so that the choice of blocks and the substitution further down
  // rest on the same answer.
  const bool image989 = hasImage(record);
  const int addr = utilsGetDevAddr(*record);
  int rc = 0;
  for (const Block &b : kBlocks) {
    if (b.imageOnly && !image989)
      continue;
    // The read waits in an event loop in which the device may be removed; hence the handle, and
    // the check after every block.
    rc = fw::cviGetData(devGeraeteID, addr, QXM_COM_HOLDING, b.addr, b.registers, image + b.offset);
    // A block that ends the reading leaves before anything is appended, so the history never
    // receives a sample made of only some of the blocks.
    if (const std::optional<int> end = visuReadEnd(rc, h, record))
      return *end;
  }
  char *sample = nullptr;
  // The image lands behind the sample's header, at kSampleHeaderBytes.
  const int appended = visuAppendReading(&record, kPage, image, kSampleHeaderBytes, kImageBytes, &sample);
  if (appended < 0 || !(record = kivResolve(h)))
    return appended;
  visuReport(record, kActionDisplay, 0);
  // Both steps work on the newest sample, so they must come after the append, and before the
  // display, which draws from a copy of the sample.
  vharmGetConfigData(record);
  if (!image989)
    vharmResetOptional(record);
  vharmVisuToPanel(record, -1);
  if (!(record = kivResolve(h)))
    return 0;
  // A cursor the user placed stays in use: its readouts are refreshed from the sample now shown.
  if (record->visu.harmCursorGraph == 0 || record->visu.harmCursorGraph == 1)
    vharmGetCursorPosition(record, record->visu.harmCursorGraph);
  visuReport(record, kActionSampleEnd, 0);
  return rc;
}

// The page has no asynchronous reading: the request does nothing and the callback ignores its
// data.
int vharmGetValuesAsync(DeviceConfig *) { return 0; }
int vharmAsyncDataCallback(DeviceConfig *, int, int, const char *, int) { return 0; }

int vharmGetUnbVisibleBitMask(DeviceConfig *record) {
  if (!record)
    return 0;
  const KivMeasTypeView view = meastypeView(*record);
  // Bit k of the result comes from offset 2 * k, so offset 12 decides bit 6. Bits 0 to 9 stand for
  // the ten rows in vharmVisibleControls' groups, bits 10 to 15 for U1 to U3 and I1 to I3.
  unsigned mask = 0;
  for (int k = 0; k < 16; ++k)
    if (meastypeGetValidBit(view, 40, 2 * k))
      mask |= 1u << k;
  if (!hasImage(record))
    mask &= kMaskWithoutImage;
  return static_cast<int>(mask);
}

void vharmGetConfigData(DeviceConfig *record) {
  KivHarmonicsSample *s = newest(record);
  if (!s)
    return;
  // Network form, mask and nominal values are kept with the sample, so an older one is still shown
  // with the configuration it was recorded under after the device's has changed.
  s->netForm = static_cast<std::uint8_t>(record->p.meas.netForm);
  s->unbalanceMask = static_cast<std::uint16_t>(vharmGetUnbVisibleBitMask(record));
  cmeasGetUInenn(record, &s->uNom, &s->iNom);
}

void vharmResetOptional(DeviceConfig *record) {
  KivHarmonicsSample *s = newest(record);
  if (!s)
    return;
  // Components and the other three factors have no register words to stand in for them. Their
  // zeros are not seen, as kMaskWithoutImage hides those rows.
  std::fill(std::begin(s->component), std::end(s->component), 0.0f);
  std::fill(std::begin(s->factor), std::end(s->factor), 0.0f);
  // The words are unsigned tenths of a percent.
  s->factor[0] = static_cast<float>(s->unbalanceWord / 10.0);
  // A word of 123 becomes 12.3.
  for (int n = 0; n < 3; ++n) {
    s->thd[n] = static_cast<float>(s->thdWord[n] / 10.0);
    s->tdd[n] = static_cast<float>(s->tddWord[n] / 10.0);
  }
}

// ---- display ----

namespace {
// The panel's three tab pages in the record's slots (-1 for one the panel lacks), each page
// carrying the record.
void noteTabPages(DeviceConfig *record, int panel) {
  // The slots in the order of the tab pages: values, voltage graph, current graph.
  const int slots[3] = {VHARM_TAB1, VHARM_TAB2, VHARM_TAB3};
  for (int k = 0; k < 3; ++k) {
    // Preset so that a failed query leaves -1 and the slot is marked empty.
    int page = -1;
    GetPanelHandleFromTabPage(panel, VHARM_TAB, k, &page);
    record->notebook.slot[slots[k]] = page > 0 ? page : -1;
    if (page > 0)
      SetPanelAttribute(page, ATTR_CALLBACK_DATA, record);
  }
}
} // namespace

void vharmInitPanel(DeviceConfig *record) {
  // A panel that is not VHARM in the slot (the one-page layout of an eager build) gives way.
  if (panelOf(record) > 0 && !vharmBuilt(record))
    close(record, 1);
  // Reached with no panel either because none was built or because the one-page layout was just
  // closed.
  if (panelOf(record) <= 0) {
    if (visuBuildPage(record, kPage) <= 0)
      return;
  }
  const int panel = panelOf(record);
  DisplayPanel(panel);
  // Run for an existing panel as well, so the slots and the pages' callback data are set afresh on
  // each call.
  noteTabPages(record, panel);
}

void vharmDisplayPanel(DeviceConfig *record) {
  const RecordHandle h = kivHandleOf(record);
  vharmInitPanel(record);
  // Building and showing the panel may have cost the record or the page, so both are checked
  // again, and once more after the language update.
  if (!(record = kivResolve(h)) || !vharmBuilt(record))
    return;
  vharmUpdateLanguage(record);
  if (!(record = kivResolve(h)) || !vharmBuilt(record))
    return;
  const int panel = panelOf(record);
  fw::cviAdjustPanelToParent(panel, -1);
  fw::cviSetDebugTimerInterval(panel, VHARM_TIMER, kInterval);
}

void vharmHidePanel(DeviceConfig *record) { visuHidePageWindow(record, kPage); }

void vharmVisibleControls(DeviceConfig *record, const KivHarmonicsSample *sample) {
  if (!vharmBuilt(record))
    return;
  // Form and mask come from the same source, the sample or else the record, so captions and rows
  // cannot describe two different configurations.
  const int form = sample ? sample->netForm : record->p.meas.netForm;
  const unsigned mask = sample ? sample->unbalanceMask : static_cast<unsigned>(vharmGetUnbVisibleBitMask(record));
  const int vals = slotOf(record, VHARM_TAB1), u = slotOf(record, VHARM_TAB2), i = slotOf(record, VHARM_TAB3);
  const int captions[6] = {VHARMVALS_STRU1, VHARMVALS_STRU2, VHARMVALS_STRU3,
                           VHARMVALS_STRI1, VHARMVALS_STRI2, VHARMVALS_STRI3};
  // The captions' names follow the form alone, their texts the character set too: named and
  // written only when one of them changed for the panel or something changed a caption since.
  struct Captions {
    int form = -1, charset = -1;
    std::uint64_t revision[6] = {};
  };
  // Kept per values page for the life of the program, since several devices may have this page
  // open at once.
  static ov::PanelKeys<Captions> shownCaptions;
  Captions *shown = shownCaptions.find(vals);
  if (!shown)
    shown = &shownCaptions.add(vals);
  const int charset = fw::GetCharacterSetID();
  // The revisions are compared only if form and character set still agree; the first caption that
  // was changed elsewhere, or whose revision cannot be read, ends the loop and has all six written
  // again.
  bool held = shown->form == form && shown->charset == charset;
  for (int n = 0; held && n < 6; ++n) {
    std::uint64_t now = 0;
    held = GetCtrlRevision(vals, captions[n], &now) >= 0 && now == shown->revision[n];
  }
  if (!held) {
    std::string names[6];
    meastypeGet_U_I_Names(form, names);
    // Stored before the loop, because a failure in it sets the form back to -1.
    shown->form = form;
    shown->charset = charset;
    for (int n = 0; n < 6; ++n) {
      qxm::visu::TextToControl(vals, captions[n], names[n].c_str());
      // The revision is read after the text was written, so it includes this write. If it cannot
      // be read, form -1 makes the next call write the captions again.
      if (GetCtrlRevision(vals, captions[n], &shown->revision[n]) < 0)
        shown->form = -1;
    }
  }
  // Three sets of six, each in the order U1 to U3, I1 to I3.
  const int ids[18] = {VHARMU_U1,    VHARMU_U2,    VHARMU_U3,    VHARMI_I1,    VHARMI_I2,    VHARMI_I3,
                       VHARMU_CU1,   VHARMU_CU2,   VHARMU_CU3,   VHARMI_CI1,   VHARMI_CI2,   VHARMI_CI3,
                       VHARMU_STRU1, VHARMU_STRU2, VHARMU_STRU3, VHARMI_STRI1, VHARMI_STRI2, VHARMI_STRI3};
  ov::vharmSetMeasNamesAndVisibility(form, u, i, ids, nullptr);
  // The row number is the mask bit that shows it; 0 means the row has no third control.
  const int groups[10][3] = {
      {VHARMVALS_STRUR1, VHARMVALS_TXTUR1, VHARMVALS_UR1},  {VHARMVALS_STRUR2, VHARMVALS_TXTUR2, VHARMVALS_UR2},
      {VHARMVALS_STRU0, VHARMVALS_TXTU0, VHARMVALS_U0},     {VHARMVALS_STRIR1, VHARMVALS_TXTIR1, VHARMVALS_IR1},
      {VHARMVALS_STRIR2, VHARMVALS_TXTIR2, VHARMVALS_IR2},  {VHARMVALS_STRI0, VHARMVALS_TXTI0, VHARMVALS_I0},
      {VHARMVALS_STRUNB_UR2_UR1, VHARMVALS_UNB_UR2_UR1, 0}, {VHARMVALS_STRUNB_IR2_IR1, VHARMVALS_UNB_IR2_IR1, 0},
      {VHARMVALS_STRUNB_U0_UR1, VHARMVALS_UNB_U0_UR1, 0},   {VHARMVALS_STRUNB_I0_IR1, VHARMVALS_UNB_I0_IR1, 0}};
  // The value rows follow the mask alone: shown or hidden only when it changed for the panel.
  static ov::AppliedKeys<unsigned> shownRows;
  // Nothing below runs while the mask is unchanged, so anything that depends on more than the mask
  // has to stand above this line.
  if (!shownRows.take(vals, mask & 0xFFFFu))
    return;
  // With the mask 0xFC40 only row 6, UR2/UR1, is shown of these ten, and the loop after it shows
  // all six phase values.
  for (int k = 0; k < 10; ++k)
    ov::vharmSet3ControlsVisible(vals, (mask >> k) & 1u, groups[k][0], groups[k][1], groups[k][2]);
  const int values[6] = {VHARMVALS_U1, VHARMVALS_U2, VHARMVALS_U3, VHARMVALS_I1, VHARMVALS_I2, VHARMVALS_I3};
  for (int k = 0; k < 6; ++k)
    ov::vharmCtrlVisible(vals, values[k], (mask >> (10 + k)) & 1u);
}

void vharmVisuToPanel(DeviceConfig *record, int index) {
  if (!vharmBuilt(record))
    return;
  // Set before the sample is looked for, so the title is right on an empty page too.
  vharmUpdateTitle(record);
  const int shown = slideIndex(record, index);
  if (shown < 0)
    return;
  KivHarmonicsSample s;
  // The drawing works on a copy, so it holds no pointer into the history.
  std::memcpy(&s, visuHistory(record, kPage)->record(shown), sizeof s);
  vharmVisibleControls(record, &s);
  const int vals = slotOf(record, VHARM_TAB1), u = slotOf(record, VHARM_TAB2), i = slotOf(record, VHARM_TAB3);
  // The bars follow the sample's own network form, as its names and visibility do.
  const unsigned lineMask = static_cast<unsigned>(measurement::cmeasLineMask(s.netForm));
  // The prefix is chosen from the nominal value, not from each reading, so the three components of
  // a quantity share one unit and the label does not change from sample to sample.
  const int ku = measurement::cmeasCalcUnitIndex(s.uNom, 1), ki = measurement::cmeasCalcUnitIndex(s.iNom, 1);
  visu::StampToControls(device_clock::cclockTimeStampToControl, panelOf(record), VHARM_DATE, VHARM_TIME, s.stamp, 1);
  const int thd[3] = {VHARMU_U1, VHARMU_U2, VHARMU_U3}, tdd[3] = {VHARMI_I1, VHARMI_I2, VHARMI_I3};
  for (int n = 0; n < 3; ++n) {
    SetCtrlVal(u, thd[n], static_cast<double>(s.thd[n]));
    SetCtrlVal(i, tdd[n], static_cast<double>(s.tdd[n]));
  }
  std::uint16_t rows[6][ov::kHarmRowWords];
  rowsOf(s, rows);
  // The line mask holds the voltages in bits 0 to 2 and the currents in bits 3 to 5: 0x0F would
  // draw three voltages and one current.
  ov::vharmDrawGraph({u, VHARMU_GRAPHU, VHARMU_URANGE, {VHARMU_CU1, VHARMU_CU2, VHARMU_CU3}}, rows, lineMask & 7u);
  ov::vharmDrawGraph({i, VHARMI_GRAPHI, VHARMI_IRANGE, {VHARMI_CI1, VHARMI_CI2, VHARMI_CI3}}, rows + 3,
                     (lineMask >> 3) & 7u);
  const int uComp[3] = {VHARMVALS_UR1, VHARMVALS_UR2, VHARMVALS_U0};
  const int iComp[3] = {VHARMVALS_IR1, VHARMVALS_IR2, VHARMVALS_I0};
  // The components' decimals and unit labels follow the nominal values alone: set again only
  // when they changed for this panel.
  static visu::AppliedKeys<visu::DecimalsKey> dressed;
  // True for the first show on a values page and whenever a nominal value differs from the last
  // one applied there.
  const bool dress = dressed.take(vals, visu::DecimalsKey{0, s.uNom, s.iNom});
  for (int n = 0; n < 3; ++n) {
    // The short way sets only the number, scaled by the same prefix as the label already in place:
    // with a kilo prefix, 230000 V appears as 230.
    if (!dress) {
      SetCtrlVal(vals, uComp[n], static_cast<double>(s.component[n]) / visu::vmeasPrefixFactor(ku));
      SetCtrlVal(vals, iComp[n], static_cast<double>(s.component[3 + n]) / visu::vmeasPrefixFactor(ki));
      continue;
    }
    vmeasValueToControl(vals, uComp[n], s.component[n], ku, s.uNom);
    vmeasValueToControl(vals, iComp[n], s.component[3 + n], ki, s.iNom);
    SetCtrlAttribute(vals, uComp[n], ATTR_LABEL_TEXT, unitOf(kVoltageUnits, ku));
    SetCtrlAttribute(vals, iComp[n], ATTR_LABEL_TEXT, unitOf(kCurrentUnits, ki));
  }
  // The order is that of the sample's factor array and of mask bits 6 to 9; entry 0 is also the
  // one vharmResetOptional fills from the register word.
  const int factors[4] = {VHARMVALS_UNB_UR2_UR1, VHARMVALS_UNB_IR2_IR1, VHARMVALS_UNB_U0_UR1, VHARMVALS_UNB_I0_IR1};
  for (int n = 0; n < 4; ++n)
    SetCtrlVal(vals, factors[n], static_cast<double>(s.factor[n]));
  const int valsThd[6] = {VHARMVALS_U1, VHARMVALS_U2, VHARMVALS_U3, VHARMVALS_I1, VHARMVALS_I2, VHARMVALS_I3};
  for (int n = 0; n < 3; ++n) {
    SetCtrlVal(vals, valsThd[n], static_cast<double>(s.thd[n]));
    SetCtrlVal(vals, valsThd[3 + n], static_cast<double>(s.tdd[n]));
  }
}

void vharmGetCursorPosition(DeviceConfig *record, int graph) {
  if (!vharmBuilt(record) || (graph != 0 && graph != 1))
    return;
  // Noted before a sample is looked for, so a graph clicked on an empty page gets its readouts
  // with the next reading.
  record->visu.harmCursorGraph = graph;
  const ov::HarmCursorTab tab = graph == 0 ? uTab(record) : iTab(record);
  // The order is read from the clicked graph alone, but the readouts are written with both tabs at
  // hand.
  const int order = ov::vharmSnapCursor(tab.panel, tab.graph);
  const int shown = slideIndex(record, slideValue(record));
  if (shown < 0)
    return;
  KivHarmonicsSample s;
  std::memcpy(&s, visuHistory(record, kPage)->record(shown), sizeof s);
  std::uint16_t rows[6][ov::kHarmRowWords];
  rowsOf(s, rows);
  ov::vharmShowOrder(uTab(record), iTab(record), order, rows);
}

int vharmUpdateTitle(DeviceConfig *record) { return visuSetPageTitle(record, kPage, LW(609), LW(675), "%s, %s"); }

void vharmUpdateLanguage(DeviceConfig *record) {
  if (!vharmBuilt(record))
    return;
  const int panel = panelOf(record), vals = slotOf(record, VHARM_TAB1);
  fw::languageUpdatePanel(panel, gLanguage, static_cast<int>(std::size(gLanguage)));
  fw::languageUpdatePanel(vals, gValsLanguage, static_cast<int>(std::size(gValsLanguage)));
  vharmUpdateTitle(record);
  const int tabWords[3] = {LW(609), LW(364), LW(365)};
  for (int k = 0; k < 3; ++k)
    tabCaption(panel, VHARM_TAB, k, tabWords[k]);
  fw::cviSetLangIdCtrlValue(vals, VHARMVALS_STRUI, LW(891), -1, 0);
  const int texts[6] = {VHARMVALS_TXTUR1, VHARMVALS_TXTUR2, VHARMVALS_TXTU0,
                        VHARMVALS_TXTIR1, VHARMVALS_TXTIR2, VHARMVALS_TXTI0};
  // The six words are numbered consecutively, so the order of the controls above decides which
  // text each one gets.
  for (int k = 0; k < 6; ++k)
    fw::cviSetLangIdCtrlValue(vals, texts[k], LW(884) + k, -1, 0);
  factorCaption(vals, VHARMVALS_STRUNB_UR2_UR1, "UR2/UR1");
  factorCaption(vals, VHARMVALS_STRUNB_U0_UR1, "U0/UR1");
  factorCaption(vals, VHARMVALS_STRUNB_IR2_IR1, "IR2/IR1");
  factorCaption(vals, VHARMVALS_STRUNB_I0_IR1, "I0/IR1");
}

int vharmHelp(int event, int d1, int d2, int control) {
  return helpOn(event, d1, d2, control, {VHARM_DATE, VHARM_TIME, VHARM_START, VHARM_STOP, VHARM_CLOSE}, kHelpPage);
}

int vharmHelpVals(int event, int d1, int d2, int control) {
  return helpOn(event, d1, d2, control,
                {VHARMVALS_UR1,
                 VHARMVALS_UR2,
                 VHARMVALS_U0,
                 VHARMVALS_IR1,
                 VHARMVALS_IR2,
                 VHARMVALS_I0,
                 VHARMVALS_UNB_UR2_UR1,
                 VHARMVALS_UNB_IR2_IR1,
                 VHARMVALS_UNB_U0_UR1,
                 VHARMVALS_UNB_I0_IR1,
                 VHARMVALS_U1,
                 VHARMVALS_U2,
                 VHARMVALS_U3,
                 VHARMVALS_I1,
                 VHARMVALS_I2,
                 VHARMVALS_I3,
                 VHARMVALS_STRTHD,
                 VHARMVALS_STRTDD,
                 VHARMVALS_STRUI,
                 VHARMVALS_STRUNB,
                 VHARMVALS_TXTUR1,
                 VHARMVALS_TXTUR2,
                 VHARMVALS_TXTU0,
                 VHARMVALS_TXTIR1,
                 VHARMVALS_TXTIR2,
                 VHARMVALS_TXTI0,
                 VHARMVALS_STRUNB_UR2_UR1,
                 VHARMVALS_STRUNB_IR2_IR1,
                 VHARMVALS_STRUNB_U0_UR1,
                 VHARMVALS_STRUNB_I0_IR1},
                kHelpPage);
}

int vharmHelpU(int event, int d1, int d2, int control) {
  return helpOn(event, d1, d2, control,
                {VHARMU_GRAPHU, VHARMU_VU1, VHARMU_VU2, VHARMU_VU3, VHARMU_CU1, VHARMU_CU2, VHARMU_CU3, VHARMU_U1,
                 VHARMU_U2, VHARMU_U3},
                kHelpU);
}

int vharmHelpI(int event, int d1, int d2, int control) {
  return helpOn(event, d1, d2, control,
                {VHARMI_GRAPHI, VHARMI_VI1, VHARMI_VI2, VHARMI_VI3, VHARMI_CI1, VHARMI_CI2, VHARMI_CI3, VHARMI_I1,
                 VHARMI_I2, VHARMI_I3},
                kHelpI);
}

int vharmEagerBuild(DeviceConfig *record) {
  const int panel = panelOf(record);
  if (!record || panel <= 0)
    return 0;
  // The tabbed panel is already right here. Its pages must be noted, or vharmInitPanel would take
  // it for the one-page layout and discard it.
  if (hasImage(record)) {
    noteTabPages(record, panel);
    return 0;
  }
  // Without the Modbus image the eager build puts the one-page layout into the slot; the page
  // replaces it by VHARM when it is first displayed.
  close(record, 0);
  const int kiv = BuildVHARMKIV(0);
  // Stored even when the build failed: a slot without a valid handle makes vharmInitPanel build
  // the page when it is displayed.
  visuPanelSlot(record, kPage) = kiv;
  if (kiv <= 0)
    return -1;
  HidePanel(kiv);
  // Lets recordOf find the device for events of this layout. Its tab slots stay -1, so vharmBuilt
  // is false and cmVHARM does nothing more for it.
  SetPanelAttribute(kiv, ATTR_CALLBACK_DATA, record);
  return 0;
}

// ---- callbacks ----

int cmVHARM(int panel, int control, int event, void *callbackData, int eventData1, int eventData2) {
  if (event == EVENT_DISCARD)
    return 0;
  // Runs before the layout is checked, so a click on the one-page layout still tells the host
  // which page is selected.
  DeviceConfig *r = recordOf(panel, callbackData, event);
  // The one-page layout's controls that name this callback do nothing.
  if (!r || !vharmBuilt(r) || panel != panelOf(r))
    return 0;
  return visuControlCallback(kPage, panel, control, event, callbackData, eventData1, eventData2);
}

int cmVHARMU(int panel, int control, int event, void *callbackData, int eventData1, int eventData2) {
  return tabCallback(VHARM_TAB2, 0, panel, control, event, callbackData, eventData1, eventData2, vharmHelpU);
}

int cmVHARMI(int panel, int control, int event, void *callbackData, int eventData1, int eventData2) {
  return tabCallback(VHARM_TAB3, 1, panel, control, event, callbackData, eventData1, eventData2, vharmHelpI);
}

int cmHARMVALS(int panel, int control, int event, void *callbackData, int eventData1, int eventData2) {
  if (event == EVENT_DISCARD)
    return 0;
  DeviceConfig *r = recordOf(panel, callbackData, event);
  if (!r || !vharmBuilt(r) || panel != slotOf(r, VHARM_TAB1))
    return 0;
  // The values page reacts with help alone, and its result is not passed on: the callback returns
  // 0 either way.
  vharmHelpVals(event, eventData1, eventData2, control);
  return 0;
}

} // namespace qxm::kiv
