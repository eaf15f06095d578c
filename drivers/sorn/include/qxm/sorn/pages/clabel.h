#pragma once
// The connection-label page of a Sorn device: the label's texts composed from the record, the
// preview on the page CLABEL, the paper offsets and the font size handed to the drawing, and
// the printout through the print dialog.
#include "qxm/sorn/pages/labeldraw.h"

#include <string>

namespace qxm::sorn {

struct DeviceConfig;

inline constexpr int kLabelHelp = 2257;
inline constexpr int kLabelLineMax = kLabelLineSize - 1;

// Whether a label page is open (the device menu dims its print-label item meanwhile).
int clabelIsPanelOpened();
// Builds the page on first use (a failed build is reported and nothing is shown), binds it to
// the record, relabels, shows and draws it: 0, or the build's error.
int clabelDisplayPanel(DeviceConfig &r);
void clabelHidePanel(DeviceConfig &r);
// The record's page discarded (its configuration closes); the open state goes with it when it
// was this page.
void clabelDiscardPanel(DeviceConfig &r);
void clabelUpdateLanguage(DeviceConfig &r);

// ---- the texts ----
// Each line is cut to kLabelLineMax characters within its slot.
void clabelGetTextes(const DeviceConfig &r, LabelTexts &texts, LedTexts &ledTexts);
void clabelGetInputString(const DeviceConfig &r, char *text);
void clabelGetModuleString(const DeviceConfig &r, int slot, char *text);
void clabelGetMeasuredTypeString(const DeviceConfig &r, int slot, char *text);
void clabelGetDigitalString(const DeviceConfig &r, int slot, char *text);
void clabelGetModbusString(const DeviceConfig &r, char *text);
void clabelGetDirections(const DeviceConfig &r, LabelDirections &directions);
LabelFlags clabelGetFlags(const DeviceConfig &r);

// ---- the page ----
void SetCanvasSize(DeviceConfig &r);
// The preview onto the canvas; when no image can be had the canvas stays as it was.
void DrawCanvas(DeviceConfig &r);
void clabelGetPaperOffsets(int panel);
void clabelGetFontSize(int panel);
// The printout owned by the host's main panel: PrintOnePage's result; a failure is reported
// (action 1, the record's address), Cancel and a printout are not.
// The name of the label's document and PDF: "Sorn <bus address> <description>".
std::string clabelDocumentName(const DeviceConfig &r);
int clabelShowPrintDialog(DeviceConfig &r);
int clabelHelp(int event, int eventData1, int eventData2, int control);
int cmCLABEL(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int cmLabelPanel(int panel, int event, void *callbackData, int eventData1, int eventData2);

} // namespace qxm::sorn
