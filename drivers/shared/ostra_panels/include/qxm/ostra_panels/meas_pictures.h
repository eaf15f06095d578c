#pragma once
// The pictures of the measurement pages (Ostra CMEAS, Kiv CMEAS) in the layer's picture-text
// form: the quadrant assignments "L-C-L-C" and "L-L-C-C" (85 x 72, the items 0 and 1 of the
// quadrant ring) and the voltage and current transformers between the primary and the
// secondary fields (166 x 126).

namespace qxm::ostra {
extern const char *const kQuadrantPictures[2];
extern const char *const kTransformerPicture;
} // namespace qxm::ostra
