// Callbacks the Ostra panels install. The pages that own them come with the driver; until
// then they are stubs that take every event and do nothing.
#include "qxm/ostra/panels/vfloat.h"

int visuCallb(int, int, void *, int, int) { return 0; }

int cmVFLOAT(int, int, int, void *, int, int) { return 0; }

namespace qxm::ostra {

const builder::CallbackTable &panelCallbacks() {
  static const builder::CallbackTable table = {
      {"visuCallb", nullptr, &visuCallb},
      {"cmVFLOAT", &cmVFLOAT, nullptr},
  };
  return table;
}

} // namespace qxm::ostra
