#pragma once
// What the Ostra and the Sorn measurement page CMEAS describe alike: the connection types of
// the network-form ring (the Kiv page's ring too) and the faces of the page's texts.
#include <vector>

#include "qxm/builder/spec.h"

namespace qxm::panels {

// The network-form ring's items, each with the device's code of that connection.
const std::vector<builder::ListItem> &connectionTypeItems();

// Headings (NIApp bold), captions (NIAppMetaFont) and unit texts (NIDialog), all 12 points;
// a platform text keeps the platform font.
enum class CmeasFace { Heading, Caption, Unit, Platform };
// The font of a text of that face, as the ops that set it (none for the platform font).
std::vector<builder::Op> cmeasFaceOps(CmeasFace face);

} // namespace qxm::panels
