// The pictures of the measurement page in the layer's picture-text form: the quadrant
// assignments "L-C-L-C" and "L-L-C-C" (85 x 72) and the voltage and current transformers
// between the primary and the secondary fields (166 x 126), both pictures put together at
// compile time from the pieces they repeat.
// clang-format off
#include "qxm/panels/cmeas_pictures.h"

#include <cstddef>

namespace qxm::panels {
namespace {
// The axes both quadrant assignments share, the quadrants left empty.
constexpr char kQuadrantAxes[] =
    "\"85 72 4 1\"\n"
    "\"a c None\"\n"
    "\". c #404040\"\n"
    "\"l c #0050C0\"\n"
    "\"k c #C03020\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aaa..aa..aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa....aa..aa..aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa......a..aa..aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..........aa..aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aaa....aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aaa....aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aaaaa....aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aaaaa....aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa.aaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa...aaaaa\"\n"
    "\"aaaa.............................................................................aaaa\"\n"
    "\"aaaa.............................................................................aaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa...aaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa.aaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa....aaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa....aaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aa..aaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aa..aaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa....aaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa....aaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    ;

// A quadrant assignment: the axes with a letter in each quadrant (top left, top right, bottom
// left, bottom right), "L" in blue, "C" in red, each 9 x 15 pixels.
struct QuadrantPicture {
  // As long as the axes with their closing zero; letters replace pixels one for one, so the length
  // stays the same.
  char text[sizeof kQuadrantAxes];
};

// Copies the axes and paints four letters over them at compile time. The parameter is an array of
// five, four letters and the closing zero, so a literal of another length does not compile. The
// letters come in reading order: top left, top right, bottom left, bottom right.
constexpr QuadrantPicture quadrants(const char (&letters)[5]) {
  QuadrantPicture p{};
  // Copies the closing zero too, which the text needs as a C string.
  for (std::size_t i = 0; i < sizeof kQuadrantAxes; ++i)
    p.text[i] = kQuadrantAxes[i];
  // The pixel rows follow the five lines of size and colours; each row is 85 pixels in quotes.
  std::size_t header = 0;
  // Leaves `header` just behind the fifth line break, on the opening quote of the first pixel row,
  // because the step still runs after the last count. Here that is 65: the lines take 12, 11 and
  // three times 14 characters. Counting the line breaks keeps this right when a colour line
  // changes its length, but another colour needs a higher limit.
  for (int line = 0; line < 5; ++header)
    if (kQuadrantAxes[header] == '\n')
      ++line;
  // A row takes 88 characters: 85 pixels, two quotes and the line break; the 1 skips the opening
  // quote. Pixel (20, 14) is thus at 65 + 14 * 88 + 1 + 20 = 1318. The result is a reference into
  // the text, so assigning to it paints. x has to stay below 85, since beyond it the quotes and
  // the line break would be overwritten, and y below 72.
  const auto pixel = [&](int x, int y) -> char & { return p.text[header + static_cast<std::size_t>(y) * 88 + 1 + x]; };
  // The upper left corner of each letter as x and y, in the order of `letters`. With 9 x 15 pixels
  // the letters cover columns 20 to 28 and 58 to 66 and rows 14 to 28 and 46 to 60, which is
  // inside the picture.
  constexpr int kPlaces[4][2] = {{20, 14}, {58, 14}, {20, 46}, {58, 46}};
  for (int q = 0; q < 4; ++q) {
    // Any character other than "C" is drawn as an "L".
    const bool c = letters[q] == 'C';
    const int x = kPlaces[q][0], y = kPlaces[q][1];
    for (int dy = 0; dy < 15; ++dy) {
      // "C": a bar over and under a stem on its left; "L": a stem on a foot.
      const bool bar = c ? dy < 3 || dy >= 12 : dy >= 12;
      // `to` is exclusive. The bars of the "C" start 3 pixels in, which leaves its corners open:
      // at x = 20 they cover 23 to 28 and the stem 20 to 22. The foot of the "L" starts at x and
      // covers the full 9 pixels, 20 to 28.
      const int from = c && bar ? x + 3 : x, to = bar ? x + 9 : x + 3;
      // 'k' and 'l' are the red and blue entries of the colour lines in kQuadrantAxes and have to
      // be renamed together with them.
      for (int px = from; px < to; ++px)
        pixel(px, y + dy) = c ? 'k' : 'l';
    }
  }
  return p;
}

// The name counts the quadrants anticlockwise from the top right, the argument goes in reading
// order. L-C-L-C puts "L" top right, "C" top left, "L" bottom left and "C" bottom right, which
// reads as "CLLC".
constexpr QuadrantPicture kQuadrantLCLC = quadrants("CLLC");
// Here both orders happen to give the same word: "L" in the two upper quadrants, "C" in the two
// lower ones.
constexpr QuadrantPicture kQuadrantLLCC = quadrants("LLCC");

// Rows of the transformer picture, each 166 pixels in quotes: an empty row, the pair of coils
// on the line (both transformers are drawn alike), the rows of the letters "U" and "I" under
// them (the sides of the U, the bar under the U and over and under the I, the stem of the I).
constexpr char kTransformerHead[] =
    "\"166 126 3 1\"\n"
    "\"a c None\"\n"
    "\". c #404040\"\n"
    "\"b c #0050C0\"\n"
    ;
// Takes 169 characters, 166 pixels with two quotes and the line break, like each pixel row of this
// picture. 'a' is the transparent colour.
constexpr char kEmptyRow[] =
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    ;
// 29 rows, with the line and its arrowhead in grey and the coils in blue. The block is used twice,
// so a row more or less here changes the picture's height by two, and the empty rows or the size
// line have to make up for it.
constexpr char kCoils[] =
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaabbbbbaaaaaaaaaaaaaaaaabbbbbaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaabbbbbbbbbbbaaaaaaaaaaabbbbbbbbbbbaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaabbbbbbbbbbbbbbbaaaaaaabbbbbbbbbbbbbbbaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaabbbbbbaaaaaaabbbbbbaaabbbbbbaaaaaaabbbbbbaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaabbbbaaaaaaaaaaaaabbbbabbbbaaaaaaaaaaaaabbbbaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaabbbbaaaaaaaaaaaaaaabbbbbbbaaaaaaaaaaaaaaabbbbaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaabbbaaaaaaaaaaaaaaaaabbbbbaaaaaaaaaaaaaaaaabbbaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaabbbaaaaaaaaaaaaaaaaaaabbbaaaaaaaaaaaaaaaaaaabbbaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaabbaaaaaaaaaaaaaaaaaaaabbbaaaaaaaaaaaaaaaaaaaabbaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaabbbaaaaaaaaaaaaaaaaaaabbbbbaaaaaaaaaaaaaaaaaaabbbaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaabbbaaaaaaaaaaaaaaaaaaabbbbbaaaaaaaaaaaaaaaaaaabbbaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaabbaaaaaaaaaaaaaaaaaaaabbabbaaaaaaaaaaaaaaaaaaaabbaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa.aaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaabbbaaaaaaaaaaaaaaaaaaabbbabbbaaaaaaaaaaaaaaaaaaabbbaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaabbbaaaaaaaaaaaaaaaaaaabbbabbbaaaaaaaaaaaaaaaaaaabbbaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa...aaaaa\"\n"
    "\"aaaa......................................................bbbaaaaaaaaaaaaaaaaaaabbbabbbaaaaaaaaaaaaaaaaaaabbb.....................................................aaaa\"\n"
    "\"aaaa......................................................bbbaaaaaaaaaaaaaaaaaaabbbabbbaaaaaaaaaaaaaaaaaaabbb.....................................................aaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaabbbaaaaaaaaaaaaaaaaaaabbbabbbaaaaaaaaaaaaaaaaaaabbbaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa...aaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaabbaaaaaaaaaaaaaaaaaaaabbabbaaaaaaaaaaaaaaaaaaaabbaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..aaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaabbbaaaaaaaaaaaaaaaaaaabbbbbaaaaaaaaaaaaaaaaaaabbbaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa.aaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaabbbaaaaaaaaaaaaaaaaaaabbbbbaaaaaaaaaaaaaaaaaaabbbaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaabbaaaaaaaaaaaaaaaaaaaabbbaaaaaaaaaaaaaaaaaaaabbaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaabbbaaaaaaaaaaaaaaaaaaabbbaaaaaaaaaaaaaaaaaaabbbaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaabbbaaaaaaaaaaaaaaaaabbbbbaaaaaaaaaaaaaaaaabbbaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaabbbbaaaaaaaaaaaaaaabbbbbbbaaaaaaaaaaaaaaabbbbaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaabbbbaaaaaaaaaaaaabbbbabbbbaaaaaaaaaaaaabbbbaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaabbbbbbaaaaaaabbbbbbaaabbbbbbaaaaaaabbbbbbaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaabbbbbbbbbbbbbbbaaaaaaabbbbbbbbbbbbbbbaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaabbbbbbbbbbbaaaaaaaaaaabbbbbbbbbbbaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaabbbbbaaaaaaaaaaaaaaaaabbbbbaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    ;
// Two strokes of 3 pixels with a gap of 3, as wide as the bar below. Twelve of these rows and
// three of the bar make a letter of 9 x 15, the same size as the letters of the quadrant pictures.
constexpr char kUSides[] =
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa...aaa...aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    ;
// Closes the "U" at the bottom and the "I" at both ends, so changing its width alters both
// letters.
constexpr char kLetterBar[] =
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa.........aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    ;
// Nine of these rows between two bars of three give the "I" the 15 rows of the "U".
constexpr char kIStem[] =
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa...aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
    ;

// A piece of a picture standing `times` times one after the other.
struct Run {
  // Points to one of the constant arrays above and owns nothing. As they exist for the whole
  // program, their addresses can be used in constant expressions.
  const char *text;
  // join goes by this length and does not look for a zero. For kCoils it covers all 29 rows.
  std::size_t size; // without the closing zero
  // The piece repeats as a whole, which is how one line of text becomes a band of equal rows.
  int times;
};

// Takes the length from the array type, so it needs the array itself and not a pointer to it. N
// counts the closing zero, and N - 1 leaves it out: a zero copied between two pieces would end the
// joined text there.
template <std::size_t N> constexpr Run run(const char (&text)[N], int times = 1) { return {text, N - 1, times}; }

// The voltage transformer over the current transformer, 126 rows.
constexpr Run kTransformerRuns[] = {
    run(kTransformerHead),                                              //
    run(kEmptyRow, 18), run(kCoils), run(kEmptyRow, 2),                 // voltage transformer
    run(kUSides, 12),   run(kLetterBar, 3),                             // U
    run(kEmptyRow, 16), run(kCoils), run(kEmptyRow, 2),                 // current transformer
    run(kLetterBar, 3), run(kIStem, 9), run(kLetterBar, 3)};            // I

// Gives the length join needs as its template argument, so it must be usable at compile time and
// has to see the same runs as join.
constexpr std::size_t joinedSize(const Run *runs, std::size_t count) {
  // Starts at 1 for the one closing zero of the whole text.
  std::size_t n = 1;
  // For the transformer picture this adds 53 characters of header and 126 rows of 169, which is
  // 21294, and so ends at 21348. The counts must not be negative, as the cast would turn them into
  // huge sizes.
  for (std::size_t r = 0; r < count; ++r)
    n += runs[r].size * static_cast<std::size_t>(runs[r].times);
  return n;
}

// Wraps the array because a function cannot return a bare one.
template <std::size_t N> struct Joined {
  char text[N];
};

// Writes the runs one after the other. N has to be the joinedSize of the same runs: with a smaller
// N the constant evaluation would write past the array and fail to compile, with a larger one
// zeros would be left at the end.
template <std::size_t N> constexpr Joined<N> join(const Run *runs, std::size_t count) {
  // Zeroes the whole text. The loops fill all but the last character, so the closing zero comes
  // from here.
  Joined<N> out{};
  // Runs on across all pieces and ends at N - 1, for the transformer picture at 21347.
  std::size_t at = 0;
  // The repetition lies outside the loop over the characters, so a piece of several rows is
  // written complete before it starts again.
  for (std::size_t r = 0; r < count; ++r)
    for (int t = 0; t < runs[r].times; ++t)
      for (std::size_t i = 0; i < runs[r].size; ++i)
        out.text[at++] = runs[r].text[i];
  return out;
}

// The runs are passed as a pointer, which does not know their number, so it is taken from the
// array here and follows when a run is added.
constexpr std::size_t kTransformerRunCount = sizeof kTransformerRuns / sizeof kTransformerRuns[0];
// constexpr makes the compiler build the text, so nothing is joined at start-up. The same runs and
// count go in twice, first for the size and then for the contents. Neither step compares the rows
// with the size line in kTransformerHead: 18 + 29 + 2 + 12 + 3 for the upper half and 16 + 29 + 2
// + 3 + 9 + 3 for the lower have to add up to its 126.
constexpr auto kTransformer =
    join<joinedSize(kTransformerRuns, kTransformerRunCount)>(kTransformerRuns, kTransformerRunCount);

} // namespace

// Index 0 is L-C-L-C, index 1 L-L-C-C. The pointers lead into constants that last as long as the
// program, so users may keep them and must not free them.
const char *const kQuadrantPictures[2] = {kQuadrantLCLC.text, kQuadrantLLCC.text};
// Points to the joined text, which is one string with a line break after each row, not an array of
// lines.
const char *const kTransformerPicture = kTransformer.text;
} // namespace qxm::panels
