#pragma once
// Frame profiles: how one family of builders orders, finishes and fits its panels. Every
// builder of a family runs through the same profile; its panels differ only in data.
#include <cstdint>
#include <vector>

#include "qxm/builder/spec.h"

namespace qxm::builder {

// Which design values the resolution adjustment scales (always in the order height,
// width, then top, left).
enum class Fit : std::uint8_t { HeightWidth, All };
enum class Blocks : std::uint8_t { ZThenTab, TabThenZ };
// What the exit does with a held picture whose DiscardBitmap failed in the normal path:
// RetryFailed releases it again at the failure exit; NeverTwice never passes a bitmap to
// DiscardBitmap a second time.
enum class BitmapPolicy : std::uint8_t { RetryFailed, NeverTwice };

// The attribute order (and the frame's house defaults) of one family of control styles.
struct KindTemplate {
  std::vector<int> styles;  // empty: every style no other template names
  std::vector<int> order;   // attribute codes and OP_* pseudo codes, in call order
  std::vector<Op> defaults; // values used where a control gives no override
};

struct FrameProfile {
  const char *name;
  int designWidth; // reference screen of the resolution adjustment
  int designHeight;
  Fit fit;
  Centring centring;
  int final618; // -1: scaling stays as switched; else written after the fit
  Blocks blocks;
  BitmapPolicy bitmaps;
  std::vector<Op> switches; // panel settings just before the fit (617, 800, 618 = 1)
  std::vector<KindTemplate> kinds;
  int minusOneAs = 0;          // the percentage the adjustment value -1 stands for
  bool scaleAroundFit = false; // contents scaling on for the fit's resize only (618 = 1, then 0)
  // A failing call discards the panel made so far (and its controls) before the error is
  // returned; otherwise the panel stays.
  bool discardOnFailure = false;
  // The fit rounds each scaled value to the nearest integer instead of truncating it.
  bool roundFit = false;
  // false: the panel keeps its design geometry whatever the monitor (no fit, and the
  // resolution adjustment is not asked for).
  bool fitToMonitor = true;
};

// Frame of the Ostra visualisation's free-values panel (1680 x 1020, all four geometry
// values scaled, centred in both directions, scaling left on).
const FrameProfile &visuFloatFrame();
// The other frames. Panels whose finish differs from their frame's (containers of tab
// pages, popups of a page frame) set PanelSpec::centring / final618.
const FrameProfile &visuMeasFrame();    // 1680 x 1020, height/width only, centred, 618 stays
const FrameProfile &visuLogStatFrame(); // visuPageFrame's fit with the graph pages' kinds
const FrameProfile &visuPageFrame();    // 1680 x 1020, all, centred, 618 -> 0; no kinds: orders per panel
const FrameProfile &configFrame();      // 1920 x 1040, all, no centring, 618 -> 0
const FrameProfile &configPopupFrame(); // 1920 x 1040, all, centred, 618 -> 0, never twice
const FrameProfile &configLogicFrame(); // the logic and limit pages: config's finish, the popups' order
// The LED/TFT display table pages: config's finish, the logic order with 646 and the table's
// 1514; a picture is held until its own release succeeded.
const FrameProfile &displayTableFrame();
const FrameProfile &sornPageFrame(); // 1680 x 1020, all, no centring, 618 -> 0
// Sorn pages whose description the Ostra driver shares: the display table pages on the
// display tables' orders (the data type after the shortcut key on every kind but the table),
// the other pages on the configuration orders, both on sornPageFrame's fit.
const FrameProfile &sornDisplayTableFrame();
const FrameProfile &sornConfigFrame();
const FrameProfile &kivLimitFrame(); // 1680 x 1020, all, no centring, 618 stays
// Kiv notebook frame, empty-slot page and the frame every configuration page is built on:
// kivLimitFrame's fit with one order for every kind (the notebook frame itself centres
// horizontally by a per-panel override).
const FrameProfile &kivConfigFrame();
// Kiv USB test panel: kivConfigFrame's order; the fit rounds, with contents scaling on for
// the resize only.
const FrameProfile &kivUsbTestFrame();
// Kiv configuration pages: kivConfigFrame's fit and finish with the page order of every kind
// (identity, visibility, callback, data type, list items, looks, range, default, size, label).
const FrameProfile &kivPageFrame();
// Kiv measurement-system page: the page order with a control's picture last; all four values
// scaled, then centred both ways, the scaling left on.
const FrameProfile &kivMeasPageFrame();
// Kiv mean-value page: the page order with the label's boldness; height and width scaled,
// centred both ways, the scaling switched on again at the end.
const FrameProfile &kivMeanPageFrame();
// Kiv logger and meter-logger pages: the mean-value page's fit and finish, with the memory
// bars' fill and (empty) colour ramp.
const FrameProfile &kivLoggerPageFrame();
const FrameProfile &visuMeanFrame();  // 1680 x 1020, all; tab pages: no centring, 618 -> 0
const FrameProfile &visuGraphFrame(); // 1680 x 1020, all, centred, 618 stays (pages -> 0)
const FrameProfile &kivFloatFrame();  // 1680 x 1020, height/width only, centred, 618 stays
// Kiv measured-values and min/max panels: visuGraphFrame's fit (all four values, centred both
// ways, 618 stays on) with the measured-value panels' kinds (bars, markers, frames, LEDs,
// toggle, check boxes, numerics, strings, texts, canvas, slide, timer).
const FrameProfile &kivVisuFrame();
// Kiv meters and mean-values panels: kivVisuFrame's kinds with kivFloatFrame's fit (height and
// width only, single precision, centred, 618 stays on).
const FrameProfile &kivVisuSizeFrame();
// Kiv digital I/O panel: kivVisuFrame with only height and width scaled (centred both ways).
const FrameProfile &kivDigitalFrame();
const FrameProfile &sornPopupFrame(); // 1680 x 1020, all, centred, tab block before z
// Pavi configuration panels: 1680 x 1020, all, no centring, 618 -> 0, the configuration order.
// The notebook centres horizontally and the Modbus popup both ways (per-panel centring).
const FrameProfile &paviConfigFrame();
// Pavi measured-value, meter and simulation windows (1680 x 1020): VISU scales all four
// values without centring and leaves the scaling on; VMETER scales all, centres and switches
// the scaling off; SIMU scales height and width and centres.
const FrameProfile &paviVisuFrame();
const FrameProfile &paviMeterFrame();
const FrameProfile &paviSimuFrame();
// Display-unit parameter panel: 1680 x 1020, all four values scaled, centred in every case,
// scaling left on; one order for every kind.
const FrameProfile &dreskParsFrame();
// Display-unit visualisation: 1280 x 994, -1 counts as 100, height and width scaled with
// contents scaling switched on for the resize only, centred in every case.
const FrameProfile &dreskVisuFrame();
// Wiring-check window and its two pages: 1680 x 1020, all four values scaled, centred (the
// pages keep their place), no panel switches, one order for every kind; a failing call
// discards the panel.
const FrameProfile &connErrFrame();
// Sorn logic and limit pages and the logic popups: the orders and finish of configLogicFrame
// and configPopupFrame on the Sorn design monitor of 1680 x 1020.
const FrameProfile &sornLogicFrame();
const FrameProfile &sornLogicPopupFrame();

// Dialogs the host and the driver framework build for themselves (settings, errors, the
// update's download, the splash, the device address): their design geometry as it stands (no
// fit, no centring, no panel switches), one order for every kind; a failing call discards the
// panel. A panel that centres says so per panel.
const FrameProfile &dialogFrame();

// The time format every visualisation graph gives its four axes (axes 0, 3, 1, 2; the
// format text "%X"); the axes keep showing numbers.
std::vector<AxisTimeFormat> visuAxisTimeFormats();

// Kiv configuration popups and communication pages: kivPageFrame's fit and finish (no
// centring; the popups that centre say so per panel) with the page order and the codes of
// buttons, bold labels, LEDs, timers and the close control.
const FrameProfile &kivPopupFrame();
// Kiv analog-input trim popup: 1680 x 1020, all four values scaled, centred, the scaling left
// on; the configuration popups' kinds (the numeric gauges with their digital displays).
const FrameProfile &kivTrimFrame();
// Kiv analog slot pages (analog output and input): the page order, all four values scaled,
// centred both ways, the scaling switched on again; graphs take the visualisation graphs'
// order with their axis steps.
const FrameProfile &kivAnalogPageFrame();

// Kiv logic and display pages: kivPopupFrame with text justification, label visibility and
// pictures.
const FrameProfile &kivPictureFrame();

// The Sorn connection-label page: sornPopupFrame with the canvas painted with its picture
// after its own settings.
const FrameProfile &sornLabelFrame();

} // namespace qxm::builder
