#pragma once
// The calibration popup CTRIM: offset and gain correction of one analog position on two
// numeric gauges, a close button, and the position in a hidden field. Its description is
// shared with the Sorn driver.
#include "qxm/builder/spec.h"
#include "qxm/panels/ctrim.h"

namespace qxm::ostra {
using namespace qxm::panels;
const builder::PanelSpec &ctrimPanel();
} // namespace qxm::ostra

// Builds the popup as a child of parent: its handle, or the result of the first failing call.
int BuildCTRIM(int parent);
