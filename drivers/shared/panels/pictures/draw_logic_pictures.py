"""The canvas the Sorn logic schematic's script (drivers/sorn/panels/pictures) draws its wires
with, and the writer of a drawing as a C string in the UI layer's picture-text form. The shared
logic pictures (gates, inversions, flip-flops, the delay button, the row marks) are drawn by
logic_pictures.cpp beside this file when the library loads.
"""

FACE = "#ECE9D8"
WIRE = "#505050"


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

    def xpm(self, colours):
        keys = sorted(colours)
        lines = ['"%d %d %d 1"' % (self.w, self.h, len(keys))]
        lines += ['"%s c %s"' % (k, colours[k]) for k in keys]
        lines += ['"%s"' % "".join(r) for r in self.px]
        return "\n".join(lines) + "\n"


def c_string(name, text):
    lines = text.split("\n")[:-1]
    body = "\n".join('    "%s\\n"' % l.replace('"', '\\"') for l in lines)
    return "const char *const %s =\n%s;\n" % (name, body)
