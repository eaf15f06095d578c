#pragma once
// The visualisation window VISU of a display unit: its controls (the 32 rows as id arrays
// indexed by row - 1, the other controls as globals), the sample store's operations and the
// callbacks the panel names.
#include "qxm/dresk/core/dresk.h"

#include <qxm/builder/spec.h>

#include <cstdint>

#define QXM_VISU_CONTROLS(X) \
  X(DECORATION)              \
  X(TXT1)                    \
  X(TXT2)                    \
  X(DECORATION_2)            \
  X(SPLITTDEVICES)           \
  X(DECORATION_3)            \
  X(SPLITTER)                \
  X(GRAPH2)                  \
  X(GRAPH)                   \
  X(SPLITTER_2)              \
  X(SOLLON)                  \
  X(VAR2)                    \
  X(RADIOBUTTON)             \
  X(LINE)                    \
  X(DECORATION_4)            \
  X(ERR)                     \
  X(STATUS)                  \
  X(DECORATION_5)            \
  X(SCROLL)                  \
  X(INTERVAL)                \
  X(START)                   \
  X(STOP)                    \
  X(RETURN)                  \
  X(TIMER)                   \
  X(HELP)                    \
  X(OK)

#define QXM_VISU_GLOBAL_DECL(n) extern int VISU_##n;
QXM_VISU_CONTROLS(QXM_VISU_GLOBAL_DECL)
#undef QXM_VISU_GLOBAL_DECL

// The row families, row n at index n - 1.
extern int VISU_LED[32];
extern int VISU_IST[32];
extern int VISU_STELL[32];
extern int VISU_C[32];
extern int VISU_P[32];

namespace qxm::dresk {

inline constexpr int kVisuHelp = 1210;
inline constexpr int kVisuControls = 186;
inline constexpr int kRegValues = 266;
inline constexpr int kValueRegisters = 10; // per controller
inline constexpr int kStoreBlock = 100;

// One controller in one sample.
struct DreskValueRecord {
  std::uint16_t addr;
  std::uint16_t status1;
  std::uint16_t status2;
  float ist;
  float stell;
  float soll;
  float time;
};
inline constexpr int kSetBytesPerSlave = 22; // a record in the host's kind-1 set
inline constexpr int kTraceRecordBytes = 24; // a record of the kind-3 trace

// The panel as data, and the callbacks it names.
const builder::PanelSpec &visuPanel();
const builder::CallbackTable &visuCallbacks();

// ---- the sample store and the measurement ----
float sampleTime(const DeviceConfig &r, int sample);
const DreskValueRecord *sampleRecord(const DeviceConfig &r, int sample, int position);
int visuGetDevices(int DeviceAddr, DeviceConfig &r);
int StartMeasure(DeviceConfig &r, int panel, int DeviceAddr, int quiet);
void StopMeasure(DeviceConfig &r, int panel);
int visuGetValues(int DeviceAddr, DeviceConfig &r);
void TimerInterval(int panel);
int SetMesswertInfo(int samples, int controllers);
// Device1Info from the record (its announced load when one is pending, else its store).
void fillDevice1Info(const DeviceConfig *r);
// The host buffers: kind 1 (sets of 4 + 22 n bytes) and kind 3 (24-byte records).
int ValuesToBuffer(const DeviceConfig &r, char *Buffer);
int BufferToValues(DeviceConfig &r, const char *Buffer);
int TraceValuesToBuffer(int address, const DeviceConfig *r, char *Buffer);

// ---- rows, lamps, graphs ----
int CtrIndex(int n, const int *family);
int GetCtrIndex(int id, const int *family);
bool lampOn(std::uint16_t status1, std::uint16_t status2);
int statusWord(std::uint16_t status1, std::uint16_t status2); // the language word of the status text
bool GetStatusStr(const DeviceConfig &r, int row0, char *text);
void visibleDeviceLED(DeviceConfig &r, int panel, int n, int visible);
void visibleDeviceLEDs(DeviceConfig &r, int panel);
void dimmDevice(DeviceConfig &r, int panel, int n, int dimmed);
void dimmControl(DeviceConfig &r, int panel, int ledId, int dimmed);
void GetEnabled(int panel, DeviceConfig &r);
void SetLED(int panel, int n, int state);
double UpdateNumbers(int panel, int mode, DeviceConfig &r);
void GraphAttributes(int panel, int graph, DeviceConfig &r);
void BildschirmIntervall(int panel, double x, int mode, DeviceConfig &r);
void visuUpdateVals(int panel, int graph, DeviceConfig &r);
void visuRedraw(DeviceConfig &r);
// The highest row whose upper-graph toggle is on (0: none); the row splitter put beside the
// row after splitAddr.
int GetSplitAddr(int panel);
void SetSplitAddrPos(int panel, int splitAddr);
int SetMelvaSollwert(DeviceConfig &r, int control);
void visuUpdateStrings(DeviceConfig &r);

// ---- back ends ----
void devGetVisuParsFromPanel(char *Buffer, int page);
void devSetVisuParsToPanel(char *Buffer, int mode, int page);
void devGetTraceValues(int Anzahl, char *Buffer);
int devStartMeasureOf(int DeviceAddr);
int devStopMeasureOf(int DeviceAddr);
int visuAsyncDataCallback(int DeviceID, int page, int DeviceAddr, int ComType, int Addr, int Anzahl, char *Buffer,
                          int ErrCode);

// ---- callbacks ----
int cmVisuCallback(int panel, int event, void *callbackData, int eventData1, int eventData2);
int do_VisuStart(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int do_VisuStop(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int do_VisuTimInterval(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int do_VisuTimer(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int do_VisuEnable(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int do_NewStell(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int do_VisuSplitAddr(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int do_VisuRefresh(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int do_VisuReturn(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int cmVisuHelp(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int do_VisuGraph(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int do_VisuSplit(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
// Menu callbacks no menu installs (the device menu shows the window itself).
void m_visuStopMeasure(int menuBar, int menuItem, void *callbackData, int panel);
void m_visuPrintPanel(int menuBar, int menuItem, void *callbackData, int panel);

} // namespace qxm::dresk
