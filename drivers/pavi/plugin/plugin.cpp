// PavisTreiber.so: the framework's exports over the Pavi driver core.
#include "qxm/pavi/core/device.h"

const qxm::framework::DriverBackend &qxmDriverBackend() { return qxm::pavi::pavisBackend(); }
