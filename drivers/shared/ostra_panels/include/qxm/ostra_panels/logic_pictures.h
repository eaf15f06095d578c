#pragma once
// The logic pages' pictures in the layer's picture-text form, drawn by
// src/draw_logic_pictures.py: the gate symbols over three inputs (80 x 80, also the Kiv logic
// page's gate ring), the Ostra page's four-input gates, inversions, flip-flops, delay button
// and schematic, and the on and off marks (20 x 20) beside the ON and OFF texts.
namespace qxm::ostra::logicpictures {
extern const char *const kGate1[6]; // AND, NAND, OR, NOR, XOR, NXOR over three inputs
extern const char *const kGate2[6]; // the same four, XOR and NXOR of their own over four inputs
extern const char *const kInversion[2];
extern const char *const kFlipFlop[3];
extern const char *const kDelay;
extern const char *const kBackground;
extern const char *const kOnRow; // the on and off marks
extern const char *const kOffRow;
} // namespace qxm::ostra::logicpictures
