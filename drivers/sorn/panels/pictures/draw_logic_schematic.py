#!/usr/bin/env python3
"""Draws the wires behind the Sorn logic page (eight inputs, four first-stage gates, the bus of
their outputs Y1-Y4 to the line switches of the two second-stage gates, the delays, flip-flops
and outputs) at half the picture's size, which the picture control stretches to its 600 x 460
box, and writes it in the UI layer's picture-text form to logic_schematic.cpp beside this
script. The gate, inversion, flip-flop and delay symbols are the shared ones.

Run it after changing the drawing: python3 draw_logic_schematic.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "shared", "panels", "pictures"))
from draw_logic_pictures import FACE, WIRE, Canvas, c_string  # noqa: E402

# The picture's place on the page and the drawing's scale.
OX, OY = 131, 33
SCALE = 2


def main():
    c = Canvas(600 // SCALE, 460 // SCALE, "f")

    def h(x0, x1, y):
        c.hline((x0 - OX) // SCALE, (x1 - OX) // SCALE, (y - OY) // SCALE, "l")

    def v(x, y0, y1):
        c.vline((x - OX) // SCALE, (y0 - OY) // SCALE, (y1 - OY) // SCALE, "l")

    def dot(x, y):
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                c.dot((x - OX) // SCALE + dx, (y - OY) // SCALE + dy, "l")

    # The inputs run from the source buttons to the inversions.
    for top in (56, 76, 156, 176, 246, 266, 340, 360):
        h(131, 134, top + 10)
    # The first-stage outputs Y1-Y4 each feed one bus line, which reaches line k of both
    # second-stage gates through its switch.
    gate_tops = (34, 128, 223, 317)
    bus_x = (290, 302, 314, 326)
    switch_tops = ((169, 189, 209, 229), (279, 299, 319, 339))
    for k, top in enumerate(gate_tops):
        y = top + 40
        taps = [switch_tops[a][k] + 6 for a in range(2)]
        h(259, bus_x[k], y)
        v(bus_x[k], min(y, *taps), max(y, *taps))
        dot(bus_x[k], y)
        for t in taps:
            h(bus_x[k], 345, t)
            dot(bus_x[k], t)
    # From the switches into the second-stage gates.
    for a, gate_left in enumerate((381, 382)):
        for t in switch_tops[a]:
            h(358, gate_left, t + 6)
    # Each output: the second-stage gate, the delay, the flip-flop with its reset, the output.
    for gate_top, delay_top, ff_top, reset_top in ((157, 195, 207, 247), (267, 305, 317, 357)):
        out = gate_top + 50
        d = delay_top + 22
        ff = ff_top + 17
        h(481, 489, out)
        v(489, out, d)
        h(489, 497, d)
        h(541, 585, d if d < ff_top + 34 else ff)
        h(624, 700, ff)
        v(604, ff_top + 34, reset_top)
    with open(os.path.join(HERE, "logic_schematic.cpp"), "w") as f:
        f.write("// The wires behind the Sorn logic page in the UI layer's picture-text form, drawn at\n"
                "// half size by draw_logic_schematic.py (run it to change them). Line art of this project.\n"
                "// clang-format off\n"
                '#include "qxm/sorn/panels/clogic.h"\n\n'
                "namespace qxm::sorn {\n\n"
                + c_string("kSornLogicSchematic", c.xpm({"f": FACE, "l": WIRE}))
                + "\n} // namespace qxm::sorn\n")


if __name__ == "__main__":
    main()
