// The logic pages' pictures (gate symbols, inversions, flip-flops, the delay button, the schematic
// behind the four paths and the popups' row marks): line art of this project, drawn once when the
// library loads into buffers of their own, in the UI layer's picture-text form (one quoted line
// a row, after the size and the colour table).
#include "qxm/panels/logic_pictures.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace qxm::panels::logicpictures {
namespace {

constexpr const char *kFace = "#ECE9D8";
constexpr const char *kInk = "#203060";
constexpr const char *kWire = "#505050";
constexpr const char *kOn = "#00A000";
constexpr const char *kOff = "#A0A0A0";
constexpr const char *kWhite = "#FFFFFF";

// 5 x 7 glyphs, '#' set.
struct Glyph {
  char ch;
  const char *rows[7];
};
constexpr Glyph kGlyphs[] = {
    {'&', {".##..", "#..#.", "#.#..", ".#...", "#.#.#", "#..#.", ".##.#"}},
    {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'=', {".....", ".....", "#####", ".....", "#####", ".....", "....."}},
    {'>', {"#....", ".##..", "...##", ".##..", "#....", ".....", "#####"}},
    {'S', {".###.", "#...#", "#....", ".###.", "....#", "#...#", ".###."}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
    {'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
};

const Glyph &glyph(char ch) {
  for (const Glyph &g : kGlyphs)
    if (g.ch == ch)
      return g;
  std::abort(); // a drawing names a glyph this table lacks: a fault of this file
}

struct Colour {
  char key;
  const char *value;
};

// A picture's pixels, one colour key each; drawing outside the picture is clipped.
class Canvas {
public:
  Canvas(int w, int h, char bg = 'a') : w_(w), h_(h), px_(static_cast<std::size_t>(w * h), bg) {}

  void dot(int x, int y, char c) {
    if (x >= 0 && x < w_ && y >= 0 && y < h_)
      px_[static_cast<std::size_t>(y * w_ + x)] = c;
  }
  void hline(int x0, int x1, int y, char c, int t = 1) {
    for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x)
      for (int k = 0; k < t; ++k)
        dot(x, y + k, c);
  }
  void vline(int x, int y0, int y1, char c, int t = 1) {
    for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y)
      for (int k = 0; k < t; ++k)
        dot(x + k, y, c);
  }
  // A frame t pixels thick, filled inside with `fill` where it is not 0.
  void rect(int x0, int y0, int x1, int y1, char c, char fill = 0, int t = 1) {
    if (fill)
      for (int y = y0; y <= y1; ++y)
        hline(x0, x1, y, fill);
    for (int k = 0; k < t; ++k) {
      hline(x0 + k, x1 - k, y0 + k, c);
      hline(x0 + k, x1 - k, y1 - k, c);
      vline(x0 + k, y0 + k, y1 - k, c);
      vline(x1 - k, y0 + k, y1 - k, c);
    }
  }
  // A ring of radius r: the pixels whose centre lies within 0.6 of it, and with `fill` the
  // pixels within r - 0.5 of the centre filled. Compared in whole numbers (the distances
  // squared, scaled), which no rounding can tip.
  void circle(int cx, int cy, int r, char c, char fill = 0) {
    for (int y = cy - r - 1; y <= cy + r + 1; ++y)
      for (int x = cx - r - 1; x <= cx + r + 1; ++x) {
        const int d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
        if (fill && 4 * d2 <= (2 * r - 1) * (2 * r - 1))
          dot(x, y, fill);
        else if ((5 * r - 3) * (5 * r - 3) < 25 * d2 && 25 * d2 < (5 * r + 3) * (5 * r + 3))
          dot(x, y, c);
      }
  }
  void text(int x, int y, const char *s, char c, int scale = 1) {
    for (; *s; ++s, x += 6 * scale) {
      const Glyph &g = glyph(*s);
      for (int gy = 0; gy < 7; ++gy)
        for (int gx = 0; gx < 5; ++gx)
          if (g.rows[gy][gx] == '#')
            for (int a = 0; a < scale; ++a)
              for (int b = 0; b < scale; ++b)
                dot(x + gx * scale + a, y + gy * scale + b, c);
    }
  }

  // The picture text: the size line, the colour table in key order, then a line a row.
  std::string xpm(std::vector<Colour> keys) const {
    std::sort(keys.begin(), keys.end(), [](const Colour &a, const Colour &b) { return a.key < b.key; });
    char line[64];
    std::snprintf(line, sizeof line, "\"%d %d %zu 1\"\n", w_, h_, keys.size());
    std::string out = line;
    for (const Colour &k : keys) {
      std::snprintf(line, sizeof line, "\"%c c %s\"\n", k.key, k.value);
      out += line;
    }
    for (int y = 0; y < h_; ++y) {
      out += '"';
      out.append(px_.data() + static_cast<std::size_t>(y * w_), static_cast<std::size_t>(w_));
      out += "\"\n";
    }
    return out;
  }

private:
  int w_, h_;
  std::string px_;
};

// The colours of the gates and the inversions.
std::vector<Colour> lineArt() { return {{'a', "None"}, {'i', kInk}, {'w', kWhite}, {'l', kWire}}; }

// A gate box with its symbol, input stubs and the output, with a bubble when negated.
std::string gate(int size, const char *symbol, bool negated, int inputs) {
  Canvas c(size, size);
  const int m = size / 8;
  const int x0 = 2 * m, x1 = size - 2 * m - (negated ? 6 : 0);
  const int y0 = m, y1 = size - m - 1;
  c.rect(x0, y0, x1, y1, 'i', 'w', 2);
  const int w = static_cast<int>(std::strlen(symbol)) * 6 * 2;
  c.text((x0 + x1) / 2 - w / 2 + 1, y0 + 6, symbol, 'i', 2);
  for (int k = 0; k < inputs; ++k)
    c.hline(0, x0 - 1, y0 + (y1 - y0) * (k + 1) / (inputs + 1), 'l');
  const int mid = size / 2;
  if (negated) {
    c.circle(x1 + 4, mid, 3, 'i', 'w');
    c.hline(x1 + 8, size - 1, mid, 'l');
  } else {
    c.hline(x1 + 1, size - 1, mid, 'l');
  }
  return c.xpm(lineArt());
}

// A gate box filling a 115 x 106 picture ring unscaled: no input stubs (the page's three input
// wires run in under the box) and a wire-thick output leaving at rows 62-66, where the page's
// output wire goes on.
std::string gateBox(const char *symbol, bool negated) {
  Canvas c(115, 106);
  const int x0 = 31, x1 = 84 - (negated ? 8 : 0);
  const int y0 = 12, y1 = 92;
  c.rect(x0, y0, x1, y1, 'i', 'w', 2);
  const int w = static_cast<int>(std::strlen(symbol)) * 6 * 2;
  c.text((x0 + x1) / 2 - w / 2 + 1, y0 + 8, symbol, 'i', 2);
  if (negated) {
    c.circle(x1 + 5, 64, 4, 'i', 'w');
    c.hline(x1 + 10, 114, 62, 'l', 5);
  } else {
    c.hline(x1 + 1, 114, 62, 'l', 5);
  }
  return c.xpm(lineArt());
}

std::string inversion(bool on) {
  Canvas c(25, 20);
  if (on) {
    c.hline(0, 15, 10, 'l');
    c.circle(19, 10, 3, 'i', 'w');
    c.hline(23, 24, 10, 'l');
  } else {
    c.hline(0, 24, 10, 'l');
  }
  return c.xpm(lineArt());
}

// 0 a plain wire, 1 a flip-flop, 2 the same lit.
std::string flipFlop(int kind) {
  Canvas c(39, 34);
  if (kind == 0) {
    c.hline(0, 38, 17, 'l');
    return c.xpm({{'a', "None"}, {'l', kWire}});
  }
  c.rect(7, 2, 31, 31, 'i', kind == 1 ? 'w' : 'y', 2);
  c.text(11, 6, "S", 'i');
  c.text(11, 21, "R", 'i');
  c.text(22, 6, "Q", 'i');
  c.hline(0, 6, 9, 'l');
  c.hline(32, 38, 17, 'l');
  c.vline(19, 32, 33, 'l');
  return c.xpm({{'a', "None"}, {'i', kInk}, {'w', kWhite}, {'y', "#FFF0A0"}, {'l', kWire}});
}

std::string delay() {
  Canvas c(44, 44, 'f');
  c.rect(0, 0, 43, 43, 'i', 'w');
  c.rect(2, 2, 41, 41, 's');
  c.circle(21, 21, 13, 'i', 'w');
  c.vline(21, 11, 21, 'i');
  c.hline(21, 29, 21, 'i');
  c.dot(21, 10, 'i');
  c.dot(32, 21, 'i');
  c.dot(21, 32, 'i');
  c.dot(10, 21, 'i');
  return c.xpm({{'f', kFace}, {'i', kInk}, {'w', kWhite}, {'s', "#C0C0C0"}});
}

std::string rowMark(bool on) {
  Canvas c(20, 20);
  c.circle(9, 9, 7, 'i', on ? 'g' : 'o');
  c.text(7, 6, on ? "1" : "0", 'w');
  return c.xpm({{'a', "None"}, {'i', kInk}, {'g', kOn}, {'o', kOff}, {'w', kWhite}});
}

// The wires of the four paths, in panel coordinates shifted by the picture's place.
std::string background() {
  constexpr int ox = 85, oy = 33;
  Canvas c(600, 460, 'f');
  const auto h = [&](int x0, int x1, int y) { c.hline(x0 - ox, x1 - ox, y - oy, 'l'); };
  const auto v = [&](int x, int y0, int y1) { c.vline(x - ox, y0 - oy, y1 - oy, 'l'); };
  constexpr int kInvTops[4][3] = {{42, 62, 82}, {142, 162, 182}, {232, 252, 272}, {326, 346, 366}};
  constexpr int kGate1Tops[4] = {34, 128, 223, 317};
  constexpr int kGate2Tops[4] = {47, 157, 267, 377};
  constexpr int kDelayTops[4] = {85, 195, 305, 415};
  constexpr int kFlipFlopTops[4] = {97, 207, 317, 427};
  for (int p = 0; p < 4; ++p) {
    for (int t : kInvTops[p])
      h(85, 120, t + 10);
    const int g1 = kGate1Tops[p] + 40;
    int sw[4];
    for (int i = 0; i < 4; ++i)
      sw[i] = 59 + 110 * p + 20 * i + 6; // the four switches' wires
    h(190, 280, g1);
    v(280, std::min(g1, sw[0]), std::max(g1, sw[0]));
    v(280, sw[0], sw[3]);
    for (int y : sw) {
      h(280, 300, y);
      h(312, 345, y);
      c.dot(280 - ox - 1, y - oy, 'l');
    }
    const int g2 = kGate2Tops[p] + 50;
    const int d = kDelayTops[p] + 22;
    h(430, 443, g2);
    v(443, g2, d);
    h(443, 452, d);
    const int ff = kFlipFlopTops[p] + 17;
    h(494, 515, d);
    v(515, ff, d);
    h(515, 540, ff);
    h(577, 648, ff);
  }
  return c.xpm({{'f', kFace}, {'l', kWire}});
}

// Room for a picture's text: its rows, the size line and colour table, the closing NUL.
constexpr std::size_t room(int w, int h, int colours) {
  return static_cast<std::size_t>(h * (w + 3) + (colours + 1) * 24 + 1);
}

// The buffers are zero until the drawing below fills them, and their addresses are constants, so
// the tables of pointers below are set before any code runs.
char gate1Text[6][room(80, 80, 4)];
char gate2Text[2][room(100, 100, 4)];
char gateBoxText[6][room(115, 106, 4)];
char inversionText[2][room(25, 20, 4)];
char flipFlopText[3][room(39, 34, 5)];
char delayText[room(44, 44, 4)];
char backgroundText[room(600, 460, 2)];
char onText[room(20, 20, 5)];
char offText[room(20, 20, 5)];

template <std::size_t N> void put(char (&buffer)[N], const std::string &text) {
  if (text.size() >= N)
    std::abort(); // a drawing larger than its room above: a fault of this file
  std::memcpy(buffer, text.c_str(), text.size() + 1);
}

// Draws every picture when the library loads.
const bool kDrawn = [] {
  // AND, NAND, OR, NOR, XOR, NXOR
  constexpr const char *kSymbols[6] = {"&", "&", ">1", ">1", "=1", "=1"};
  for (int k = 0; k < 6; ++k) {
    put(gate1Text[k], gate(80, kSymbols[k], k % 2 == 1, 3));
    put(gateBoxText[k], gateBox(kSymbols[k], k % 2 == 1));
  }
  put(gate2Text[0], gate(100, "=1", false, 4));
  put(gate2Text[1], gate(100, "=1", true, 4));
  for (int k = 0; k < 2; ++k)
    put(inversionText[k], inversion(k == 1));
  for (int k = 0; k < 3; ++k)
    put(flipFlopText[k], flipFlop(k));
  put(delayText, delay());
  put(backgroundText, background());
  put(onText, rowMark(true));
  put(offText, rowMark(false));
  return true;
}();

} // namespace

// The second stage's AND, NAND, OR and NOR are the first stage's pictures; its XOR and NXOR take
// four inputs.
const char *const kGate1[6] = {gate1Text[0], gate1Text[1], gate1Text[2], gate1Text[3], gate1Text[4], gate1Text[5]};
const char *const kGate2[6] = {gate1Text[0], gate1Text[1], gate1Text[2], gate1Text[3], gate2Text[0], gate2Text[1]};
const char *const kGateBox[6] = {gateBoxText[0], gateBoxText[1], gateBoxText[2],
                                 gateBoxText[3], gateBoxText[4], gateBoxText[5]};
const char *const kInversion[2] = {inversionText[0], inversionText[1]};
const char *const kFlipFlop[3] = {flipFlopText[0], flipFlopText[1], flipFlopText[2]};
const char *const kDelay = delayText;
const char *const kBackground = backgroundText;
const char *const kOnRow = onText;
const char *const kOffRow = offText;

} // namespace qxm::panels::logicpictures
