#pragma once
// The analog-input trim popup of a Sorn device: what the notebook calls.
namespace qxm::sorn {

struct DeviceConfig;

// The positions that can hold an analog-input block (the device keeps one for positions 0-3).
inline constexpr int kTrimPositions = 4;
inline constexpr int kTrimRegister = 4020;
inline constexpr int kTrimStride = 20;
inline constexpr float kOffsetMin = -10.0f;
inline constexpr float kOffsetMax = 10.0f;
inline constexpr float kGainMin = 90.0f;
inline constexpr float kGainMax = 110.0f;

// The pair a refused or failed save puts back, kept exactly.
struct TrimRestore {
  float offset = 0.0f;
  float gain = 100.0f;
};

// Builds the popup on first use and shows it for position 0-3 (-20 for another position, or
// the build's error). No menu item, page or host request opens it.
int ctrimDisplayPanel(DeviceConfig &r, int position);
void ctrimHidePanel(DeviceConfig &r);
// The position the popup shows (-1 without popup).
int ctrimGetModuleIndex(const DeviceConfig &r);
void ctrimSetConfigToPanel(DeviceConfig &r);
// Both gauges into the shown position, clamped (offset -10 ... 10, gain 90 ... 110); the
// previous pair is kept for a failed save.
void ctrimGetOfsGainFromPanel(DeviceConfig &r);
void ctrimSaveOfsGainStates(DeviceConfig &r);
void ctrimRestoreOfsGainStates(DeviceConfig &r);
// One write of 4 registers at 4020 + 20 x position: offset, then gain. -1 walks the analog-input
// positions among 0-3 (the first error stops; none: 0); a position outside 0-3 or without an
// analog-input module: -20, nothing written.
int ctrimSaveGainOfs(DeviceConfig &r, int position);
// The gate for the trim right (8), then the write: 1 cancelled, the gate's error, -46 without
// the right, else the write's result. The login popup runs the host's events: a caller looks
// its record up again afterwards.
int ctrimSecureSaveGainOfs(DeviceConfig &r, int position);
void ctrimUpdateLanguage(DeviceConfig &r);
// The commit of a gauge: take, save behind the gate, report and put back on failure, show.
void ctrimCommitValues(DeviceConfig &r);

} // namespace qxm::sorn
