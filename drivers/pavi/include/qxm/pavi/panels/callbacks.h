#pragma once
// The callbacks the Pavi panels name, bound by the builder through one table.
#include <qxm/builder/spec.h>

namespace qxm::pavi {

const builder::CallbackTable &paviCallbacks();

int cmCCONF(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int cmKonfigCallb(int panel, int event, void *callbackData, int eventData1, int eventData2);
// The pages': a click on a page's background tells the host the page's device.
int cmEasyTabCallb(int panel, int event, void *callbackData, int eventData1, int eventData2);
int cmCDEVINFO(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int cmCMODB(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);

} // namespace qxm::pavi
