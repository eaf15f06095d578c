#pragma once
// The Sorn trim popup CTRIM: the shared description on the Sorn popup frame.
#include "qxm/builder/spec.h"
#include "qxm/panels/ctrim.h"

namespace qxm::sorn {
const builder::PanelSpec &ctrimPanel();
}

// The popup's handle, or the builder's negative error.
int BuildCTRIM(int parent);
