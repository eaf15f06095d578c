#!/usr/bin/env python3
"""Draws the logic page's pictures (gate symbols, inversions, flip-flops, the delay button,
the schematic behind the four paths and the popups' row marks) as line art and writes them in
the UI layer's picture-text form to logic_pictures.cpp next to this script.

Run it after changing a drawing: python3 draw_logic_pictures.py
"""
import os

FACE = "#ECE9D8"
INK = "#203060"
WIRE = "#505050"
ON = "#00A000"
OFF = "#A0A0A0"
WHITE = "#FFFFFF"

# 5 x 7 glyphs, '#' set.
GLYPHS = {
    "&": [".##..", "#..#.", "#.#..", ".#...", "#.#.#", "#..#.", ".##.#"],
    "1": ["..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "=": [".....", ".....", "#####", ".....", "#####", ".....", "....."],
    ">": ["#....", ".##..", "...##", ".##..", "#....", ".....", "#####"],
    "_": [".....", ".....", ".....", ".....", ".....", ".....", "#####"],
    "S": [".###.", "#...#", "#....", ".###.", "....#", "#...#", ".###."],
    "R": ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
    "Q": [".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"],
    "0": [".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."],
    "t": ["..#..", "..#..", "#####", "..#..", "..#..", "..#.#", "...#."],
}


class Canvas:
    def __init__(self, w, h, bg="a"):
        self.w, self.h = w, h
        self.px = [[bg] * w for _ in range(h)]

    def dot(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def hline(self, x0, x1, y, c, t=1):
        for x in range(min(x0, x1), max(x0, x1) + 1):
            for k in range(t):
                self.dot(x, y + k, c)

    def vline(self, x, y0, y1, c, t=1):
        for y in range(min(y0, y1), max(y0, y1) + 1):
            for k in range(t):
                self.dot(x + k, y, c)

    def rect(self, x0, y0, x1, y1, c, fill=None, t=1):
        if fill:
            for y in range(y0, y1 + 1):
                self.hline(x0, x1, y, fill)
        for k in range(t):
            self.hline(x0 + k, x1 - k, y0 + k, c)
            self.hline(x0 + k, x1 - k, y1 - k, c)
            self.vline(x0 + k, y0 + k, y1 - k, c)
            self.vline(x1 - k, y0 + k, y1 - k, c)

    def circle(self, cx, cy, r, c, fill=None):
        for y in range(cy - r - 1, cy + r + 2):
            for x in range(cx - r - 1, cx + r + 2):
                d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
                if fill and d <= r - 0.5:
                    self.dot(x, y, fill)
                elif abs(d - r) < 0.6:
                    self.dot(x, y, c)

    def text(self, x, y, s, c, scale=1):
        for ch in s:
            g = GLYPHS[ch]
            for gy, row in enumerate(g):
                for gx, v in enumerate(row):
                    if v == "#":
                        for a in range(scale):
                            for b in range(scale):
                                self.dot(x + gx * scale + a, y + gy * scale + b, c)
            x += 6 * scale

    def xpm(self, colours):
        keys = sorted(colours)
        lines = ['"%d %d %d 1"' % (self.w, self.h, len(keys))]
        lines += ['"%s c %s"' % (k, colours[k]) for k in keys]
        lines += ['"%s"' % "".join(r) for r in self.px]
        return "\n".join(lines) + "\n"


def gate(size, symbol, negated, inputs):
    """A gate box with its symbol, input stubs and the output, with a bubble when negated."""
    c = Canvas(size, size)
    m = size // 8
    x0, x1 = 2 * m, size - 2 * m - (6 if negated else 0)
    y0, y1 = m, size - m - 1
    c.rect(x0, y0, x1, y1, "i", fill="w", t=2)
    w = len(symbol) * 6 * 2
    c.text((x0 + x1) // 2 - w // 2 + 1, y0 + 6, symbol, "i", 2)
    for k in range(inputs):
        y = y0 + (y1 - y0) * (k + 1) // (inputs + 1)
        c.hline(0, x0 - 1, y, "l")
    mid = size // 2
    if negated:
        c.circle(x1 + 4, mid, 3, "i", fill="w")
        c.hline(x1 + 8, size - 1, mid, "l")
    else:
        c.hline(x1 + 1, size - 1, mid, "l")
    return c.xpm({"a": "None", "i": INK, "w": WHITE, "l": WIRE})


def gate_box(symbol, negated):
    """A gate box filling a 115 x 106 picture ring unscaled: no input stubs (the page's three
    input wires run in under the box) and a wire-thick output leaving at rows 62-66, where the
    page's output wire goes on."""
    c = Canvas(115, 106)
    x0, x1 = 31, 84 - (8 if negated else 0)
    y0, y1 = 12, 92
    c.rect(x0, y0, x1, y1, "i", fill="w", t=2)
    w = len(symbol) * 6 * 2
    c.text((x0 + x1) // 2 - w // 2 + 1, y0 + 8, symbol, "i", 2)
    if negated:
        c.circle(x1 + 5, 64, 4, "i", fill="w")
        c.hline(x1 + 10, 114, 62, "l", 5)
    else:
        c.hline(x1 + 1, 114, 62, "l", 5)
    return c.xpm({"a": "None", "i": INK, "w": WHITE, "l": WIRE})


def inversion(on):
    c = Canvas(25, 20)
    if on:
        c.hline(0, 15, 10, "l")
        c.circle(19, 10, 3, "i", fill="w")
        c.hline(23, 24, 10, "l")
    else:
        c.hline(0, 24, 10, "l")
    return c.xpm({"a": "None", "i": INK, "w": WHITE, "l": WIRE})


def flipflop(kind):
    c = Canvas(39, 34)
    if kind == 0:
        c.hline(0, 38, 17, "l")
        return c.xpm({"a": "None", "l": WIRE})
    c.rect(7, 2, 31, 31, "i", fill="w" if kind == 1 else "y", t=2)
    c.text(11, 6, "S", "i")
    c.text(11, 21, "R", "i")
    c.text(22, 6, "Q", "i")
    c.hline(0, 6, 9, "l")
    c.hline(32, 38, 17, "l")
    c.vline(19, 32, 33, "l")
    return c.xpm({"a": "None", "i": INK, "w": WHITE, "y": "#FFF0A0", "l": WIRE})


def delay():
    c = Canvas(44, 44, "f")
    c.rect(0, 0, 43, 43, "i", fill="w")
    c.rect(2, 2, 41, 41, "s")
    c.circle(21, 21, 13, "i", fill="w")
    c.vline(21, 11, 21, "i")
    c.hline(21, 29, 21, "i")
    for k in range(4):
        dx, dy = [(0, -11), (11, 0), (0, 11), (-11, 0)][k]
        c.dot(21 + dx, 21 + dy, "i")
    return c.xpm({"f": FACE, "i": INK, "w": WHITE, "s": "#C0C0C0"})


def row_mark(on):
    c = Canvas(20, 20)
    c.circle(9, 9, 7, "i", fill="g" if on else "o")
    c.text(7, 6, "1" if on else "0", "w")
    return c.xpm({"a": "None", "i": INK, "g": ON, "o": OFF, "w": WHITE})


def background():
    """The wires of the four paths, in panel coordinates shifted by the picture's place."""
    ox, oy = 85, 33
    c = Canvas(600, 460, "f")

    def h(x0, x1, y):
        c.hline(x0 - ox, x1 - ox, y - oy, "l")

    def v(x, y0, y1):
        c.vline(x - ox, y0 - oy, y1 - oy, "l")

    inv_tops = [[42, 62, 82], [142, 162, 182], [232, 252, 272], [326, 346, 366]]
    gate1_tops = [34, 128, 223, 317]
    switch_tops = [[59 + 110 * p + 20 * i for i in range(4)] for p in range(4)]
    gate2_tops = [47, 157, 267, 377]
    delay_tops = [85, 195, 305, 415]
    ff_tops = [97, 207, 317, 427]
    for p in range(4):
        for t in inv_tops[p]:
            h(85, 120, t + 10)
        g1 = gate1_tops[p] + 40
        sw = [t + 6 for t in switch_tops[p]]
        h(190, 280, g1)
        v(280, min(g1, sw[0]), max(g1, sw[0]))
        v(280, sw[0], sw[-1])
        for y in sw:
            h(280, 300, y)
            h(312, 345, y)
            c.dot(280 - ox - 1, y - oy, "l")
        g2 = gate2_tops[p] + 50
        d = delay_tops[p] + 22
        h(430, 443, g2)
        v(443, g2, d)
        h(443, 452, d)
        ff = ff_tops[p] + 17
        h(494, 515, d)
        v(515, ff, d)
        h(515, 540, ff)
        h(577, 648, ff)
    return c.xpm({"f": FACE, "l": WIRE})


def c_string(name, text):
    lines = text.split("\n")[:-1]
    body = "\n".join('    "%s\\n"' % l.replace('"', '\\"') for l in lines)
    return "const char *const %s =\n%s;\n" % (name, body)


def main():
    names = [("&", False), ("&", True), (">1", False), (">1", True), ("=1", False), ("=1", True)]
    out = ["// The logic page's pictures in the UI layer's picture-text form, drawn by",
           "// draw_logic_pictures.py (run it to change them). Line art of this project.",
           "// clang-format off",
           '#include "qxm/panels/logic_pictures.h"',
           "",
           "namespace qxm::panels::logicpictures {",
           "namespace {"]
    for k, (sym, neg) in enumerate(names):
        out.append(c_string("kGate1_%d" % k, gate(80, sym, neg, 3)))
    out.append(c_string("kGate2_4", gate(100, "=1", False, 4)))
    out.append(c_string("kGate2_5", gate(100, "=1", True, 4)))
    for k, (sym, neg) in enumerate(names):
        out.append(c_string("kGateBox_%d" % k, gate_box(sym, neg)))
    out.append(c_string("kInv0", inversion(False)))
    out.append(c_string("kInv1", inversion(True)))
    for k in range(3):
        out.append(c_string("kFf%d" % k, flipflop(k)))
    out.append(c_string("kDelayPicture", delay()))
    out.append(c_string("kBackgroundPicture", background()))
    out.append(c_string("kOnPicture", row_mark(True)))
    out.append(c_string("kOffPicture", row_mark(False)))
    out.append("} // namespace")
    out.append("")
    out.append("const char *const kGate1[6] = {kGate1_0, kGate1_1, kGate1_2, kGate1_3, kGate1_4, kGate1_5};")
    out.append("const char *const kGate2[6] = {kGate1_0, kGate1_1, kGate1_2, kGate1_3, kGate2_4, kGate2_5};")
    out.append("const char *const kGateBox[6] = {kGateBox_0, kGateBox_1, kGateBox_2, kGateBox_3, kGateBox_4, "
               "kGateBox_5};")
    out.append("const char *const kInversion[2] = {kInv0, kInv1};")
    out.append("const char *const kFlipFlop[3] = {kFf0, kFf1, kFf2};")
    out.append("const char *const kDelay = kDelayPicture;")
    out.append("const char *const kBackground = kBackgroundPicture;")
    out.append("const char *const kOnRow = kOnPicture;")
    out.append("const char *const kOffRow = kOffPicture;")
    out.append("")
    out.append("} // namespace qxm::panels::logicpictures")
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "logic_pictures.cpp"), "w") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
