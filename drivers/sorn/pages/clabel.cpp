// The connection-label page of a Sorn device: the texts of the label composed from the record
// (the input with its transformers, frequency and network, the six I/O positions, the Modbus
// settings, the LED designations and the description), the preview on CLABEL, the settings
// handed to the label drawing and the printout.
#include "qxm/sorn/pages/clabel.h"

#include "qxm/sorn/core/cdevinfo.h"
#include "qxm/sorn/core/device.h"
#include "qxm/sorn/core/meastype.h"
#include "qxm/sorn/core/record.h"
#include "qxm/sorn/pages/cled.h"
#include "qxm/sorn/pages/cmodb.h"
#include "qxm/sorn/panels/clabel.h"

#include <qxm/abi/device.h>
#include <qxm/core/words.h>
#include <qxm/framework/exports.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/unit.h>
#include <qxm/framework/wrap.h>
#include <qxm/net/modbus.h>

#include <qxm/ui/errors.h>
#include <qxm/ui/ui.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace qxm::sorn {
namespace fw = framework;

namespace {

// The panel of the open label page, 0 when none is open. One page at a time is open through
// the menu; remembering which lets a discarded page of another record leave it alone.
int gOpenPanel = 0;

constexpr int kWordLabelTitle = LW(2481);
constexpr int kWordPdfSaved = LW(2482);

constexpr int kKindAnalogOutput = 1;
constexpr int kKindDigitalInput = 3;
constexpr int kKindDigitalOutput = 4;

int page(const DeviceConfig &r) { return r.panel(SLOT_CLABEL); }

// A composed line into its slot, cut to the slot.
void put(char *slot, const std::string &line) {
  const std::size_t n = std::min(line.size(), static_cast<std::size_t>(kLabelLineMax));
  std::memcpy(slot, line.data(), n);
  slot[n] = '\0';
}

template <class... A> std::string format(const char *f, A... a) {
  const int n = std::snprintf(nullptr, 0, f, a...);
  if (n <= 0)
    return {};
  std::string s(static_cast<std::size_t>(n) + 1, '\0');
  std::snprintf(s.data(), s.size(), f, a...);
  s.resize(static_cast<std::size_t>(n));
  return s;
}

struct Network {
  int form;
  const char *text;
  bool lineToNeutral; // the label shows the voltages divided by the square root of 3
};
constexpr Network kNetworks[] = {{0, "~", true},    {1, "3~", false},  {2, "3N~", true},  {3, "3~", false},
                                 {4, "3N~", false}, {5, "2N~", false}, {17, "3~", false}, {19, "3~", false},
                                 {33, "3~", false}, {49, "3~", false}, {20, "3N~", false}};

// "%1.1f%s" of a value without transformer (ratio strictly between 0.99 and 1.01), else the
// primary with its prefix over the secondary; a ratio that is not a number takes the second.
std::string transformer(double primary, double secondary, double ratio, const char *unit, const char *base) {
  if (ratio > 0.99 && ratio < 1.01)
    return format("%1.1f%s", primary, unit);
  return format("%1.1f%s/%1.1f%s", primary, unit, secondary, base);
}

void reportLabel(int deviceId, int address, int code) {
  fw::cviErrorMessage(QXM_ACTION_WRITE, deviceId, address, code);
}

std::string word(int w) {
  char text[fw::kLanguageTextSize] = {};
  return fw::cviGetLanguageString(w, text, sizeof text, -1, 0) ? text : "";
}

// Without a printer the page went into a PDF file; the user is told where it lies, as the
// configuration printout tells where its page lies.
void tellWhereThePdfWent() {
  std::string path(1024, '\0');
  const int n = GetPrintOnePageFile(path.data(), static_cast<int>(path.size()));
  if (n <= 0)
    return;
  if (n >= static_cast<int>(path.size())) {
    path.assign(static_cast<std::size_t>(n) + 1, '\0');
    GetPrintOnePageFile(path.data(), n + 1);
  }
  path.resize(static_cast<std::size_t>(n));
  MessagePopup(word(kWordLabelTitle).c_str(), (word(kWordPdfSaved) + "\n" + path).c_str());
}

// Everything the drawing takes, composed from the record.
struct Composed {
  LabelTexts texts{};
  LedTexts ledTexts{};
  LabelDirections directions{};
  LabelFlags flags = 0;
};
Composed compose(const DeviceConfig &r) {
  Composed c;
  clabelGetTextes(r, c.texts, c.ledTexts);
  clabelGetDirections(r, c.directions);
  c.flags = clabelGetFlags(r);
  return c;
}

} // namespace

// ---- the texts ----

void clabelGetInputString(const DeviceConfig &r, char *text) {
  const SornMeasPars &m = r.p.meas;
  static const char *const kVoltage[] = {"V", "kV", "MV"};
  static const char *const kCurrent[] = {"A", "kA", "MA"};
  static const double kFactor[] = {1.0, 1e3, 1e6};
  const int kU = cmeasCalcUnitIndex(m.uPrim, 1), kI = cmeasCalcUnitIndex(m.iPrim, 1);
  const char *network = "";
  double d = 1.0;
  for (const Network &n : kNetworks)
    if (n.form == m.netzform) {
      network = n.text;
      d = n.lineToNeutral ? std::sqrt(3.0) : 1.0;
    }
  const double vp = m.uPrim, vs = m.uSec, ip = m.iPrim, is = m.iSec;
  const std::string voltage = transformer(vp / kFactor[kU] / d, vs / d, vp / vs, kVoltage[kU], "V");
  const std::string current = transformer(ip / kFactor[kI], is, ip / is, kCurrent[kI], "A");
  put(text, format("%s; %s; %1.1fHz; %s", voltage.c_str(), current.c_str(), static_cast<double>(m.ratedFreq), network));
}

void clabelGetMeasuredTypeString(const DeviceConfig &r, int slot, char *text) {
  const SornAnOutPars &a = r.p.io[slot].anout;
  const int q = a.measType;
  const MeasTypeView view = meastypeView(r);
  int unit = meastypeGetUnitCode(view, q);
  double x[3];
  for (int k = 0; k < 3; ++k)
    x[k] = cmeasSetScaledVal(r, a.x[k], q, &unit);
  char unitText[fw::kUnitTextSize] = {};
  fw::unitString(unit, unitText);
  std::string symbol;
  meastypeGetTypeStr(view, q, symbol);
  const std::string input = format("%s; %1.1f...%1.1f...%1.1f%s", symbol.c_str(), x[0], x[1], x[2], unitText);
  const std::string output = format("%1.1f...%1.1f...%1.1f%s", static_cast<double>(a.y[0]), static_cast<double>(a.y[1]),
                                    static_cast<double>(a.y[2]), "mA");
  put(text, input + "; " + output);
}

void clabelGetDigitalString(const DeviceConfig &, int slot, char *text) { put(text, format("I/O %d", slot + 1)); }

void clabelGetModuleString(const DeviceConfig &r, int slot, char *text) {
  switch (cdevinfoGetModuleType(r, slot)) {
  case kKindAnalogOutput: clabelGetMeasuredTypeString(r, slot, text); break;
  case kKindDigitalInput:
  case kKindDigitalOutput: clabelGetDigitalString(r, slot, text); break;
  default: text[0] = '\0'; break;
  }
}

void clabelGetModbusString(const DeviceConfig &r, char *text) {
  text[0] = '\0';
  if (!cdevinfoHasRs485(r))
    return;
  const int flags = r.p.modbus.serialFlags;
  // The label reads the same in every language: the parity as the pages' rings list it, a code 3
  // as they show it, an item of its own.
  const int code = (flags >> 6) & 0x03;
  static const char *const kParity[] = {"none", "odd", "even"};
  const std::string parity = code < 3 ? kParity[code] : net::modbusParityText(3);
  put(text, format("%d   %uBd; %s; %d stop bits", r.p.modbus.deviceAddr, static_cast<unsigned>(r.p.modbus.baudRate),
                   parity.c_str(), (flags >> 4) & 0x03));
}

void clabelGetTextes(const DeviceConfig &r, LabelTexts &texts, LedTexts &ledTexts) {
  clabelGetInputString(r, texts.line[0]);
  for (int slot = 0; slot < kLabelRows - 1; ++slot)
    clabelGetModuleString(r, slot, texts.line[1 + slot]);
  clabelGetModbusString(r, texts.line[kLabelModbusLine]);
  // The designations as the LED page shows and keeps them; the description prints at most 47
  // characters.
  for (int led = 0; led < 2; ++led)
    std::snprintf(ledTexts.line[led], sizeof ledTexts.line[led], "%s", cledDesignation(r, led).c_str());
  std::memcpy(ledTexts.line[2], r.p.texts.description, sizeof r.p.texts.description - 1);
  ledTexts.line[2][sizeof r.p.texts.description - 1] = '\0';
}

void clabelGetDirections(const DeviceConfig &r, LabelDirections &directions) {
  directions.row[0] = 0;
  for (int slot = 0; slot < kLabelRows - 1; ++slot) {
    const int kind = cdevinfoGetModuleType(r, slot);
    directions.row[1 + slot] = kind == kKindAnalogOutput || kind == kKindDigitalOutput ? 1 : 0;
  }
}

LabelFlags clabelGetFlags(const DeviceConfig &r) { return cdevinfoHasRs485(r) ? kLabelFlagRs485 : 0; }

// ---- the page ----

int clabelIsPanelOpened() { return gOpenPanel > 0 ? 1 : 0; }

int clabelDisplayPanel(DeviceConfig &r) {
  if (page(r) < 1) {
    const int built = BuildCLABEL(r.panel(SLOT_PARENT));
    if (built < 1) {
      const int code = built < 0 ? built : UIEGeneral;
      reportLabel(cdevinfoGetDeviceID(r), utilsGetDevAddr(r), code);
      r.panel(SLOT_CLABEL) = -1;
      return code;
    }
    r.panel(SLOT_CLABEL) = built;
  }
  // Bound on every opening, so the page always prints the record that opened it.
  SetPanelAttribute(page(r), ATTR_CALLBACK_DATA, static_cast<void *>(&r));
  clabelUpdateLanguage(r);
  DisplayPanel(page(r));
  SetCanvasSize(r);
  DrawCanvas(r);
  gOpenPanel = page(r);
  return 0;
}

void clabelHidePanel(DeviceConfig &r) {
  if (page(r) > 0)
    HidePanel(page(r));
  if (gOpenPanel == page(r))
    gOpenPanel = 0;
}

void clabelDiscardPanel(DeviceConfig &r) {
  if (page(r) <= 0)
    return;
  if (gOpenPanel == page(r))
    gOpenPanel = 0;
  DiscardPanel(page(r));
  r.panel(SLOT_CLABEL) = -1;
}

void clabelUpdateLanguage(DeviceConfig &r) {
  const int panel = page(r);
  if (panel <= 0)
    return;
  fw::cviSetLangIdCtrlValue(panel, CLABEL_STROFFS, LW(259), -1, 0);
  fw::cviSetLangIdCtrlValue(panel, CLABEL_STRHOR, LW(986), -1, 0);
  fw::cviSetLangIdCtrlValue(panel, CLABEL_STRVERT, LW(987), -1, 0);
  fw::cviSetLangIdCtrlLabelText(panel, CLABEL_OK, LW(15), -1, 0);
  fw::cviSetLangIdCtrlLabelText(panel, CLABEL_PRINTGDI, LW(26), -1, 0);
  fw::cviSetLangIdCtrlLabelText(panel, CLABEL_SIZE, LW(985), -1, 0);
}

void SetCanvasSize(DeviceConfig &r) {
  SetCtrlAttribute(page(r), CLABEL_CANVAS, ATTR_WIDTH, gdiGetDefaultPixels(gdiGetMaxWidth()));
  SetCtrlAttribute(page(r), CLABEL_CANVAS, ATTR_HEIGHT, gdiGetDefaultPixels(gdiGetMaxHeight()));
}

void DrawCanvas(DeviceConfig &r) {
  const int panel = page(r);
  if (panel <= 0)
    return;
  const Composed c = compose(r);
  SetCanvasSize(r);
  const int w = gdiGetDefaultPixels(gdiGetMaxWidth()), h = gdiGetDefaultPixels(gdiGetMaxHeight());
  const PixelBuffer pixels = gdiPaintBuffer(w, h, w, h, c.flags, c.texts, c.ledTexts, c.directions);
  if (!pixels)
    return;
  // The slide shows the size the label is drawn at: a size at which some text would leave the
  // label came down to the largest that fits, and the printouts take that one too.
  const double drawn = gdiGetDrawnFontSize();
  double shown = 0;
  if (GetCtrlVal(panel, CLABEL_SIZE, &shown) >= 0 && shown != drawn)
    SetCtrlVal(panel, CLABEL_SIZE, drawn);
  gdiSetFontSize(drawn);
  int bitmap = 0;
  if (NewBitmap(-1, 24, w, h, nullptr, pixels.get(), nullptr, &bitmap) < 0)
    return;
  // The image covers the whole canvas: what was drawn before goes, so the canvas keeps one
  // image however often the font size changes.
  const Rect whole = MakeRect(0, 0, -1, -1);
  CanvasStartBatchDraw(panel, CLABEL_CANVAS);
  CanvasClear(panel, CLABEL_CANVAS, whole);
  CanvasDrawBitmap(panel, CLABEL_CANVAS, bitmap, whole, whole);
  CanvasEndBatchDraw(panel, CLABEL_CANVAS);
  DiscardBitmap(bitmap);
}

void clabelGetPaperOffsets(int panel) {
  const double least = std::trunc(gdiGetMarkerLength());
  double h = 0, v = 0;
  GetCtrlVal(panel, CLABEL_HOROFFSET, &h);
  GetCtrlVal(panel, CLABEL_VERTOFFSET, &v);
  // An offset of no number is raised like one too small.
  if (!(h >= least)) {
    h = least;
    SetCtrlVal(panel, CLABEL_HOROFFSET, h);
  }
  if (!(v >= least)) {
    v = least;
    SetCtrlVal(panel, CLABEL_VERTOFFSET, v);
  }
  gdiSetPaperOffset(h, v);
}

void clabelGetFontSize(int panel) {
  double percent = 100;
  // A size of no number keeps the one the label has.
  if (GetCtrlVal(panel, CLABEL_SIZE, &percent) >= 0 && std::isfinite(percent))
    gdiSetFontSize(percent);
}

std::string clabelDocumentName(const DeviceConfig &r) {
  // The family, the bus address and the description in one line, so that the label's PDF
  // says which device it belongs to.
  std::string description(r.p.texts.description, strnlen(r.p.texts.description, sizeof r.p.texts.description));
  for (char &ch : description)
    if (static_cast<unsigned char>(ch) < 0x20)
      ch = ' ';
  const auto first = description.find_first_not_of(' ');
  description = first == std::string::npos ? std::string() : description.substr(first);
  description.erase(description.find_last_not_of(' ') + 1);
  std::string name = "Sorn " + std::to_string(utilsGetDevAddr(r) & 0xFF);
  return description.empty() ? name : name + " " + description;
}

int clabelShowPrintDialog(DeviceConfig &r) {
  const Composed c = compose(r);
  const std::string document = clabelDocumentName(r);
  const int deviceId = cdevinfoGetDeviceID(r), address = utilsGetDevAddr(r);
  // The host's main window owns the dialog; without one the dialog has no owner.
  int visible = 0;
  const int owner =
      fw::mainPanel > 0 && GetPanelAttribute(fw::mainPanel, ATTR_VISIBLE, &visible) >= 0 ? fw::mainPanel : 0;
  // The dialog runs the event loop: the record may be gone after it, so the report uses the
  // values taken before.
  const int result = gdiGetPrintDialog(owner, document, c.flags, c.texts, c.ledTexts, c.directions);
  if (result < 0)
    reportLabel(deviceId, address, result);
  else if (result > 0)
    tellWhereThePdfWent();
  return result;
}

int clabelHelp(int event, int eventData1, int eventData2, int control) {
  const int helped[] = {CLABEL_VERTOFFSET, CLABEL_HOROFFSET, CLABEL_PRINTGDI, CLABEL_OK, CLABEL_CANVAS, CLABEL_SIZE};
  for (int c : helped)
    if (c == control)
      return fw::HelpEvent(event, eventData1, eventData2, kLabelHelp);
  return 0;
}

int cmCLABEL(int panel, int control, int event, void *, int eventData1, int eventData2) {
  if (event == EVENT_DISCARD)
    return 0;
  void *data = nullptr;
  if (GetPanelAttribute(panel, ATTR_CALLBACK_DATA, &data) < 0 || !data)
    return 0;
  DeviceConfig &r = *static_cast<DeviceConfig *>(data);
  if (clabelHelp(event, eventData1, eventData2, control))
    return 0;
  if (event == EVENT_COMMIT) {
    if (control == CLABEL_VERTOFFSET || control == CLABEL_HOROFFSET) {
      clabelGetPaperOffsets(panel);
    } else if (control == CLABEL_PRINTGDI) {
      clabelGetPaperOffsets(panel);
      clabelHidePanel(r);
      clabelShowPrintDialog(r);
    } else if (control == CLABEL_OK) {
      clabelHidePanel(r);
    }
  } else if (event == EVENT_VAL_CHANGED && control == CLABEL_SIZE) {
    clabelGetFontSize(panel);
    DrawCanvas(r);
  }
  return 0;
}

int cmLabelPanel(int, int, void *, int, int) { return 0; }

} // namespace qxm::sorn
