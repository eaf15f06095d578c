// The connection types and text faces of the Ostra and Sorn measurement pages. Texts are
// Windows-1252.
#include "qxm/panels/cmeas_parts.h"

#include "qxm/ui/constants.h"

namespace qxm::panels {

using namespace builder;

// Supplies the choices of a connection-type list and the font settings of a text by its role. The
// list is in reading order, not by value, so an index must not be taken for a value: index 1 has
// the value 5. The U12, U23 and U31 entries are 1 plus 16, 32 and 48.
const std::vector<ListItem> &connectionTypeItems() {
  static const std::vector<ListItem> items = {{"Einphasennetz", 0},
                                              {"Zweiphasennetz", 5},
                                              {"3-Leiternetz, gleichbelastet", 1},
                                              {"3-Leiternetz, gleichbelastet (U12)", 17},
                                              {"3-Leiternetz, gleichbelastet (U23)", 33},
                                              {"3-Leiternetz, gleichbelastet (U31)", 49},
                                              {"3-Leiternetz, ungleichbelastet", 19},
                                              {"3-Leiternezt, ungleichbelastet (Aron)", 3},
                                              {"4-Leiternetz, gleichbelastet", 2},
                                              {"4-Leiternetz, ungleichbelastet", 4},
                                              {"4-Leiternetz, ungleichbelastet (Open-Y)", 20}};
  return items;
}

// Returns ops to be added to a control's own, with size and weight set together so that no face
// inherits half of another.
std::vector<Op> cmeasFaceOps(CmeasFace face) {
  switch (face) {
  case CmeasFace::Heading: return {{ATTR_TEXT_FONT, "NIApp"}, {ATTR_TEXT_POINT_SIZE, 12}, {ATTR_TEXT_BOLD, 1}};
  case CmeasFace::Caption: return {{ATTR_TEXT_FONT, "NIAppMetaFont"}, {ATTR_TEXT_POINT_SIZE, 12}, {ATTR_TEXT_BOLD, 0}};
  case CmeasFace::Unit: return {{ATTR_TEXT_FONT, "NIDialog"}, {ATTR_TEXT_POINT_SIZE, 12}, {ATTR_TEXT_BOLD, 0}};
  // Platform leads to the empty list below, which sets no font at all.
  case CmeasFace::Platform: break;
  }
  return {};
}

} // namespace qxm::panels
