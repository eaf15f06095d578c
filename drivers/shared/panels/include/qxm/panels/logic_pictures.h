#pragma once
// The pictures of the logic pages of the Ostra, Kiv and Sorn drivers in the layer's picture-text
// form, drawn by pictures/logic_pictures.cpp when the library loads (the pointers are constants;
// the text behind them is there before any function of the library runs).
namespace qxm::panels::logicpictures {
extern const char *const kGate1[6]; // AND, NAND, OR, NOR, XOR, NXOR over three inputs
extern const char *const kGate2[6]; // the same four, XOR and NXOR of their own over four inputs
// The same six as boxes filling a 115 x 106 ring unscaled, the inputs' wires running in under
// the box and the output a 5-pixel wire at rows 62-66 (the Kiv logic page's gate ring).
extern const char *const kGateBox[6];
extern const char *const kInversion[2];
extern const char *const kFlipFlop[3];
extern const char *const kDelay;
extern const char *const kBackground;
extern const char *const kOnRow; // the popups' row pictures
extern const char *const kOffRow;
} // namespace qxm::panels::logicpictures
