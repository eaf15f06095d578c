#pragma once
// The pictures of the measurement pages (Ostra, Sorn and Kiv) in the layer's picture-text form:
// the quadrant assignments "L-C-L-C" and "L-L-C-C" (items 0 and 1 of the quadrant ring,
// 85 x 72) and the voltage and current transformers between the primary and the secondary
// fields (166 x 126).
namespace qxm::panels {
extern const char *const kQuadrantPictures[2];
extern const char *const kTransformerPicture;
} // namespace qxm::panels
