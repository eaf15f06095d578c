#pragma once
// The phasor diagram of a page's newest sample on its canvas. A tick whose sample moves no
// pixel of the diagram (readings that differ below a pixel) leaves the canvas alone: the
// diagram is drawn again only when what it is drawn from moved, or when anything else touched
// the canvas since (cleared, drawn on, pen or size set, the panel built again), as the
// canvas's own drawing number tells.
#include <qxm/framework/phasor.h>

namespace qxm::visu {

// Draws the state's diagram on the canvas as framework::phaseDrawVectors does, leaving the
// state as that leaves it; 0 or the first negative UI error.
int drawPhasors(int panel, int canvas, framework::PhaseState &state);
// Replays a diagram a page computed itself, unless the canvas shows it already (the same
// drawing replayed last, nothing else done to the canvas since); 0 or the first negative UI
// error.
int replayPhasorDrawing(int panel, int canvas, framework::PhasorDrawing drawing);

} // namespace qxm::visu
