// Bitmaps: the text form, pixel buffers, image files, JPEG saving, and ownership: every
// holder keeps its own copy, and each bitmap id is discarded exactly once.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "fixture.h"
#include "qxm/ui/kinddata.h"

using namespace uitest;
namespace fs = std::filesystem;

namespace {

constexpr const char *kRedDot = "1 1 1 1\n. c #FF0000\n.";

int bitmapFromText(const char *text) {
  int bmp = -1;
  EXPECT_EQ(GetUserBitmapFromText(text, VAL_BITMAP_TEXT_VERSION, &bmp), 0);
  return bmp;
}

TEST_F(UiTest, BitmapTextFormCases) {
  struct Case {
    const char *name;
    const char *text;
    int rc;
    bool made;
    std::uint32_t firstPixel;
  } cases[] = {
      {"rows one a line", "2 1 2 1\na c #00FF00\nb c None\nab", 0, true, 0xFF00FF00u},
      {"whole XPM file", "/* XPM */\nstatic char *x[] = {\n\"1 1 1 2\",\n\"ab c #123\",\n\"ab\"};", 0, true,
       0xFF112233u},
      {"named colour", "1 1 1 1\nx c white\nx", 0, true, 0xFFFFFFFFu},
      {"CR LF lines", "1 1 1 1\r\nx c #0000FF\r\nx\r\n", 0, true, 0xFF0000FFu},
      {"empty text: no bitmap", "", 0, false, 0},
      {"a placeholder text: no bitmap", "Bild12345ab", 0, false, 0},
      {"too few rows", "2 2 1 1\nx c #000000\nxx", UIEInvalidBitmap, false, 0},
      {"unknown pixel", "1 1 1 1\nx c #000000\ny", UIEInvalidBitmap, false, 0},
      {"bad colour", "1 1 1 1\nx c #GG0000\nx", UIEInvalidBitmap, false, 0},
      {"huge size", "100000 100000 1 1\nx c #000000\nx", UIEInvalidBitmap, false, 0},
      {"damaged XPM file", "/* XPM */ static char *x[] = {\"junk\"};", UIEInvalidBitmap, false, 0},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.name);
    int bmp = -1;
    EXPECT_EQ(GetUserBitmapFromText(k.text, 102, &bmp), k.rc);
    if (k.made) {
      ASSERT_GT(bmp, 0);
      EXPECT_EQ(qxui::bitmapImage(bmp)->argb[0], k.firstPixel);
      EXPECT_EQ(DiscardBitmap(bmp), 0);
    } else {
      EXPECT_EQ(bmp, 0);
    }
  }
  int bmp = 0;
  EXPECT_EQ(GetUserBitmapFromText(kRedDot, 101, &bmp), UIEValueOutOfRange);
  EXPECT_EQ(GetUserBitmapFromText(nullptr, 102, &bmp), UIENullPointer);
  EXPECT_EQ(qxui::liveBitmapCount(), 0);
}

TEST_F(UiTest, EachHolderKeepsItsOwnCopyAndBitmapsAreDiscardedOnce) {
  int p = panel();
  int pic = NewCtrl(p, CTRL_PICTURE, "", 0, 0);
  int ring = NewCtrl(p, CTRL_PICTURE_RING, "", 0, 0);
  int button = NewCtrl(p, CTRL_PICTURE_COMMAND_BUTTON, "", 0, 0);
  int tab = NewCtrl(p, CTRL_TAB, "", 0, 0);
  int table = NewCtrl(p, CTRL_TABLE, "", 0, 0);
  int num = NewCtrl(p, CTRL_NUMERIC, "", 0, 0);
  InsertListItem(p, ring, -1, nullptr, 0);
  InsertListItem(p, ring, -1, nullptr, 1);
  int src = panel();
  InsertPanelAsTabPage(p, tab, -1, src);
  DiscardPanel(src);
  InsertTableRows(p, table, -1, 1, VAL_CELL_PICTURE);
  InsertTableColumns(p, table, -1, 1, VAL_CELL_PICTURE);
  // The builders' pattern: make, hand over, discard at once, forget the id.
  auto handOver = [](const std::function<int(int)> &give) {
    int bmp = bitmapFromText(kRedDot);
    EXPECT_EQ(give(bmp), 0);
    EXPECT_EQ(DiscardBitmap(bmp), 0);
    EXPECT_EQ(DiscardBitmap(bmp), UIEInvalidBitmap); // a second discard is an error
  };
  handOver([&](int b) { return SetCtrlBitmap(p, pic, 0, b); });
  handOver([&](int b) { return SetCtrlBitmap(p, ring, 1, b); });
  handOver([&](int b) { return SetCtrlBitmap(p, button, 0, b); });
  handOver([&](int b) { return SetCtrlBitmap(p, tab, 0, b); });
  handOver([&](int b) { return SetTableCellVal(p, table, MakePoint(1, 1), b); });
  EXPECT_EQ(qxui::liveBitmapCount(), 0);
  // Every holder still shows its picture.
  auto pictureOf = [&](int control) { return qxui::findControl(p, control, nullptr)->as<qxui::PictureData>()->image; };
  ASSERT_TRUE(pictureOf(pic));
  ASSERT_TRUE(pictureOf(button));
  auto *l = qxui::findControl(p, ring, nullptr)->as<qxui::ListData>();
  ASSERT_TRUE(qxui::bitmapImage(l->items[1].image));
  EXPECT_EQ(l->items[0].image, 0);
  EXPECT_EQ(qxui::bitmapImage(l->items[1].image)->argb[0], 0xFFFF0000u);
  EXPECT_EQ(DiscardBitmap(l->items[1].image), UIEInvalidBitmap); // not the caller's to discard
  ASSERT_TRUE(qxui::findControl(p, table, nullptr)->as<qxui::TableData>()->cell(1, 1)->image);
  // Reading a control's picture hands out a new bitmap the caller discards.
  int copy = 0;
  ASSERT_EQ(GetCtrlBitmap(p, pic, 0, &copy), 0);
  ASSERT_GT(copy, 0);
  int w = 0, h = 0;
  GetBitmapInfo(copy, &w, &h);
  EXPECT_EQ(w, 1);
  EXPECT_EQ(DiscardBitmap(copy), 0);
  ASSERT_EQ(GetCtrlBitmap(p, ring, 0, &copy), 0);
  EXPECT_EQ(copy, 0); // no picture: bitmap 0
  // Bitmap 0 removes a picture; controls without pictures refuse.
  EXPECT_EQ(SetCtrlBitmap(p, pic, 0, 0), 0);
  EXPECT_FALSE(pictureOf(pic));
  EXPECT_EQ(SetCtrlBitmap(p, num, 0, 0), UIEOperationNotApplicable);
  EXPECT_EQ(SetCtrlBitmap(p, ring, 2, 0), UIEIndexOutOfRange);
  EXPECT_EQ(SetCtrlBitmap(p, pic, 0, 4711), UIEInvalidBitmap);
  // A copied panel's picture ring items still show their images.
  int frame = panel();
  int tab2 = NewCtrl(frame, CTRL_TAB, "", 0, 0);
  InsertPanelAsTabPage(frame, tab2, -1, p);
  int page = 0;
  GetPanelHandleFromTabPage(frame, tab2, 0, &page);
  DiscardPanel(p);
  auto *l2 = qxui::findControl(page, ring, nullptr)->as<qxui::ListData>();
  EXPECT_TRUE(qxui::bitmapImage(l2->items[1].image));
}

class FileTest : public UiTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    dir = fs::temp_directory_path() / ("qxui_bitmaps_" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override {
    fs::remove_all(dir);
    UiTest::TearDown();
  }
  std::string write(const char *name, const std::vector<unsigned char> &bytes) {
    fs::path f = dir / name;
    std::ofstream(f, std::ios::binary)
        .write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return f.string();
  }
  fs::path dir;
};

// A 2 x 2 BMP: 24 bits, bottom-up rows padded to 4 bytes.
std::vector<unsigned char> bmp24() {
  std::vector<unsigned char> f = {'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0,  0,
                                  2,   0,   0,  0, 2, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0,  0, 16, 0,
                                  0,   0,   0,  0, 0, 0, 0, 0, 0, 0, 0,  0, 0, 0, 0,  0, 0,  0};
  // bottom row: blue, white; top row: red, green (B, G, R order)
  const unsigned char rows[] = {255, 0, 0, 255, 255, 255, 0, 0, 0, 0, 255, 0, 255, 0, 0, 0};
  f.resize(54 + sizeof rows);
  std::copy(std::begin(rows), std::end(rows), f.begin() + 54);
  return f;
}

TEST_F(FileTest, PngJpegAndBmpFilesAndJpegSaving) {
  const std::vector<unsigned char> png = {
      0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
      0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0xF4, 0x22, 0x7F, 0x8A, 0x00, 0x00, 0x00,
      0x0D, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0xF8, 0xCF, 0xC0, 0x00, 0x46, 0x00, 0x0E, 0xFA, 0x02, 0xFE,
      0xF5, 0x1E, 0x4C, 0xA9, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
  int b = 0;
  ASSERT_EQ(GetBitmapFromFile(write("dot.png", png).c_str(), &b), 0);
  auto img = qxui::bitmapImage(b);
  EXPECT_EQ(img->width, 2);
  EXPECT_EQ(img->argb[0], 0xFFFF0000u);
  EXPECT_EQ(img->argb[1] >> 24, 0u); // transparent
  DiscardBitmap(b);
  ASSERT_EQ(GetBitmapFromFile(write("Plan.BMP", bmp24()).c_str(), &b), 0);
  img = qxui::bitmapImage(b);
  EXPECT_EQ(img->argb[0], 0xFFFF0000u); // top-left red
  EXPECT_EQ(img->argb[1], 0xFF00FF00u);
  EXPECT_EQ(img->argb[2], 0xFF0000FFu);
  EXPECT_EQ(img->argb[3], 0xFFFFFFFFu);
  // Saved as JPEG (quality 100) and read back: the dropped background picture's path.
  std::string jpg = (dir / "Background.jpg").string();
  ASSERT_EQ(SaveBitmapToJPEGFile(b, jpg.c_str(), 100), 0);
  DiscardBitmap(b);
  ASSERT_EQ(GetBitmapFromFile(jpg.c_str(), &b), 0);
  int w = 0, h = 0;
  GetBitmapInfo(b, &w, &h);
  EXPECT_EQ(w, 2);
  EXPECT_EQ(h, 2);
  EXPECT_EQ(SaveBitmapToJPEGFile(b, jpg.c_str(), 0), UIEValueOutOfRange);
  EXPECT_EQ(SaveBitmapToJPEGFile(b, (dir / "no" / "such" / "x.jpg").c_str(), 90), UIEGeneral);
  EXPECT_TRUE(fs::exists(jpg)); // a failed save elsewhere leaves the old file alone
  DiscardBitmap(b);
  // The background picture control shows a file.
  int p = panel();
  int pic = NewCtrl(p, CTRL_PICTURE, "", 0, 0);
  ASSERT_EQ(DisplayImageFile(p, pic, jpg.c_str()), 0);
  EXPECT_TRUE(qxui::findControl(p, pic, nullptr)->as<qxui::PictureData>()->image);
}

// A 2 x 2 picture of 8 bits a pixel with a palette of two colours (red, blue); the top right
// pixel takes palette index topRight.
std::vector<unsigned char> bmp8(unsigned char topRight) {
  std::vector<unsigned char> f(54 + 8 + 8, 0);
  const auto le32 = [&](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
      f[at + static_cast<std::size_t>(i)] = static_cast<unsigned char>(v >> (8 * i));
  };
  f[0] = 'B';
  f[1] = 'M';
  le32(2, static_cast<std::uint32_t>(f.size()));
  le32(10, 62); // the pixels after the palette
  le32(14, 40);
  le32(18, 2);
  le32(22, 2);
  f[26] = 1;
  f[28] = 8;
  le32(46, 2);                                                  // two colours used
  f[56] = 0xFF;                                                 // red (B, G, R, 0)
  f[58] = 0xFF;                                                 // blue
  const unsigned char rows[] = {0, 1, 0, 0, 1, topRight, 0, 0}; // bottom row first
  std::copy(std::begin(rows), std::end(rows), f.begin() + 62);
  return f;
}

TEST_F(FileTest, DamagedOrMissingFilesAreErrors) {
  int good = 0;
  ASSERT_EQ(GetBitmapFromFile(write("pal.bmp", bmp8(0)).c_str(), &good), 0);
  EXPECT_EQ(qxui::bitmapImage(good)->argb[1], 0xFFFF0000u);
  DiscardBitmap(good);
  std::vector<unsigned char> beyondPalette = bmp8(5); // index 5 of a palette of 2
  std::vector<unsigned char> cutShort = bmp8(0);
  cutShort.resize(66); // the top row cut short
  std::vector<unsigned char> truncated = bmp24();
  truncated.resize(60);
  std::vector<unsigned char> hugeBmp = bmp24();
  hugeBmp[18] = 0xFF;
  hugeBmp[19] = 0xFF;
  hugeBmp[20] = 0xFF; // width 16 million
  std::vector<unsigned char> badPalette = bmp24();
  badPalette[28] = 8; // 8 bits a pixel, a palette of 256 past the end of the file
  std::vector<unsigned char> brokenJpeg = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0};
  std::vector<unsigned char> brokenPng = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 0};
  std::vector<unsigned char> text = {'h', 'e', 'l', 'l', 'o'};
  struct Case {
    const char *name;
    const std::vector<unsigned char> *bytes;
  } cases[] = {{"t.bmp", &truncated}, {"h.bmp", &hugeBmp},    {"p.bmp", &badPalette}, {"i.bmp", &beyondPalette},
               {"s.bmp", &cutShort},  {"b.jpg", &brokenJpeg}, {"b.png", &brokenPng},  {"x.wmf", &text}};
  for (const Case &k : cases) {
    SCOPED_TRACE(k.name);
    int b = -1;
    EXPECT_EQ(GetBitmapFromFile(write(k.name, *k.bytes).c_str(), &b), UIEInvalidBitmap);
    EXPECT_EQ(b, 0);
  }
  int b = -1;
  EXPECT_EQ(GetBitmapFromFile((dir / "missing.jpg").c_str(), &b), UIEInvalidBitmap);
  EXPECT_EQ(GetBitmapFromFile("", &b), UIENullPointer);
  EXPECT_EQ(qxui::liveBitmapCount(), 0);
}

// Damaged copies of good files and texts (bytes changed, files cut short) are refused or
// read, never read past their end (the sanitizer build checks that).
TEST_F(FileTest, MutatedImagesNeverCrash) {
  int b = 0;
  ASSERT_EQ(GetUserBitmapFromText("3 2 2 1\na c #102030\nb c None\naba\nbab", 102, &b), 0);
  std::string jpgPath = (dir / "good.jpg").string();
  ASSERT_EQ(SaveBitmapToJPEGFile(b, jpgPath.c_str(), 75), 0);
  DiscardBitmap(b);
  std::ifstream in(jpgPath, std::ios::binary);
  std::vector<unsigned char> jpg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::vector<unsigned char>> seeds = {bmp24(), jpg};
  std::uint32_t rng = 12345;
  auto next = [&] { return rng = rng * 1103515245u + 12345u; };
  int read = 0;
  for (int round = 0; round < 400; ++round) {
    std::vector<unsigned char> f = seeds[static_cast<std::size_t>(round) % seeds.size()];
    for (int k = 0; k < 1 + round % 4; ++k)
      f[next() % f.size()] = static_cast<unsigned char>(next() >> 16);
    if (round % 5 == 0)
      f.resize(next() % f.size());
    int rc = GetBitmapFromFile(write("m.img", f).c_str(), &b);
    ASSERT_TRUE(rc == 0 || rc == UIEInvalidBitmap) << rc;
    if (rc == 0) {
      ++read;
      DiscardBitmap(b);
    }
  }
  EXPECT_GT(read, 0); // some damage is harmless (pixel bytes)
  std::string xpm = "/* XPM */\n\"4 2 3 1\",\n\"a c #FF0000\",\n\"b c white\",\n\"c c None\",\n\"abca\",\n\"cbac\"";
  for (int round = 0; round < 400; ++round) {
    std::string t = xpm;
    t[next() % t.size()] = static_cast<char>(next() >> 16);
    if (round % 3 == 0)
      t.resize(next() % t.size());
    int rc = GetUserBitmapFromText(t.c_str(), 102, &b);
    ASSERT_TRUE(rc == 0 || rc == UIEInvalidBitmap) << t;
    if (rc == 0 && b)
      DiscardBitmap(b);
  }
  EXPECT_EQ(qxui::liveBitmapCount(), 0);
}

TEST_F(UiTest, NewBitmapFromPixelBuffers) {
  const unsigned char rgb[] = {10, 20, 30, 0, 0, 0, 40, 50, 60, 0, 0, 0}; // 1 x 2, padded rows
  int b = 0;
  ASSERT_EQ(NewBitmap(6, 24, 1, 2, nullptr, rgb, nullptr, &b), 0);
  auto img = qxui::bitmapImage(b);
  EXPECT_EQ(img->argb[0], 0xFF0A141Eu);
  EXPECT_EQ(img->argb[1], 0xFF28323Cu);
  DiscardBitmap(b);
  const int table[] = {0};
  EXPECT_EQ(NewBitmap(-1, 24, 1, 1, table, rgb, nullptr, &b), UIEValueOutOfRange);
  EXPECT_EQ(NewBitmap(-1, 8, 1, 1, nullptr, rgb, nullptr, &b), UIEValueOutOfRange);
  EXPECT_EQ(NewBitmap(2, 24, 1, 1, nullptr, rgb, nullptr, &b), UIEValueOutOfRange);
  EXPECT_EQ(NewBitmap(-1, 24, 0, 1, nullptr, rgb, nullptr, &b), UIEValueOutOfRange);
  EXPECT_EQ(NewBitmap(-1, 24, 1, 1, nullptr, nullptr, nullptr, &b), UIENullPointer);
}

} // namespace
