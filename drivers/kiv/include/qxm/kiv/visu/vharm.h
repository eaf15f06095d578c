#pragma once
// The harmonics page (page 3) of a Kiv device: the harmonic contents (orders 2-50) of three
// voltages and three currents, their THD and TDD, and on devices with the Modbus image the
// symmetrical components and unbalance factors, read every 4 s and shown on VHARM with its
// tab pages VHARMVALS, VHARMU and VHARMI.
#include "qxm/kiv/visu/frame.h"

#include <cstdint>

namespace qxm::kiv {

struct DeviceConfig;

inline constexpr int kHarmOrders = 49; // orders 2-50 of one phase

// One sample, 696 bytes.
struct KivHarmonicsSample {
  std::uint32_t stamp;
  std::uint32_t system;
  float uNenn, iNenn;
  std::uint16_t unbalanceWord;          // register 189, 0.1 %
  std::uint16_t thdWord[3];             // 190-192
  std::uint16_t tddWord[3];             // 193-195
  std::uint16_t spare;                  // zero
  std::uint16_t levels[6][kHarmOrders]; // U1, U2, U3, I1, I2, I3 (registers 199-492)
  float component[6];                   // UR1, UR2, U0, IR1, IR2, I0
  float factor[4];                      // UR2/UR1, IR2/IR1, U0/UR1, I0/IR1 in %
  float thd[3], tdd[3];                 // in %
  std::uint8_t netForm;
  std::uint8_t spare2; // zero
  std::uint16_t unbalanceMask;
  float uNom, iNom;
};
static_assert(sizeof(KivHarmonicsSample) == 696);

const KivPageFunctions &vharmFunctions();

int vharmStartValues(DeviceConfig *record);
// One reading (synchronous whatever the host offers): 0 with the bus busy (no sample), the
// first failing read's error, -28 when the history cannot grow, else the last read's result.
int vharmGetValues(DeviceConfig *record);
// The page has no asynchronous path: both answer 0 and change nothing.
int vharmGetValuesAsync(DeviceConfig *record);
int vharmAsyncDataCallback(DeviceConfig *record, int addr, int count, const char *buffer, int error);
// The unbalance visibility mask of the record (bit k: float k of the 989 block shown); at most
// 0xFC40 without the Modbus image.
int vharmGetUnbVisibleBitMask(DeviceConfig *record);
// Network form, mask and nominal values of the record into the newest sample.
void vharmGetConfigData(DeviceConfig *record);
// Without the Modbus image: the newest sample's float block from its register words.
void vharmResetOptional(DeviceConfig *record);

// VHARM and its three tab pages exist (slot 12 holds VHARM, slots 13-15 its pages).
bool vharmBuilt(const DeviceConfig *record);
void vharmInitPanel(DeviceConfig *record);
void vharmDisplayPanel(DeviceConfig *record);
void vharmHidePanel(DeviceConfig *record);
void vharmVisuToPanel(DeviceConfig *record, int index);
// Names and visibility by the sample's network form and mask (null: the record's).
void vharmVisibleControls(DeviceConfig *record, const KivHarmonicsSample *sample);
// Reads out the order under the cursor of graph 0 (voltages) or 1 (currents) on both tabs.
void vharmGetCursorPosition(DeviceConfig *record, int graph);
int vharmUpdateTitle(DeviceConfig *record);
void vharmUpdateLanguage(DeviceConfig *record);
int vharmHelp(int event, int eventData1, int eventData2, int control);
int vharmHelpVals(int event, int eventData1, int eventData2, int control);
int vharmHelpU(int event, int eventData1, int eventData2, int control);
int vharmHelpI(int event, int eventData1, int eventData2, int control);
// After an eager build: the tab pages of a VHARM fetched, or for a device without the Modbus
// image the one-page panel VHARMKIV put into the slot instead.
int vharmEagerBuild(DeviceConfig *record);

} // namespace qxm::kiv
