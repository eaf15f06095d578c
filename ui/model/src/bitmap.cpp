// Bitmaps: the caller's ids, the holders' copies, the text form (XPM), pixel buffers and
// image files (PNG, JPEG, BMP), JPEG saving, and the images of pictures, picture buttons,
// picture-ring items and tab pages.
#include <bit>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <unordered_map>

#include <jpeglib.h>
#include <png.h>

#include "kinds_internal.h"

namespace qxui {

using namespace detail;

namespace {

// Pixels are 32-bit words 0xAARRGGBB, and the PNG reader writes bytes in the order B, G, R, A
// straight into them. That matches only where the lowest byte of a word comes first.
static_assert(std::endian::native == std::endian::little, "pixel words are read as BGRA bytes");

constexpr int kMaxSide = 16384;
// 64 Mi pixels, which at 4 bytes each is 256 MiB for one image. A 16384 x 4096 picture just fits;
// 16384 x 16384 passes the side limit but is refused here.
constexpr std::size_t kMaxPixels = std::size_t{64} << 20;
constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{256} << 20;

// Images are shared by reference, so several ids, controls and held copies may point at the same
// pixels; an image must not be changed once it has been given out. Both id maps draw from the one
// counter, so a caller's id never equals a held id, and the counter only rises, so a discarded id
// is not handed out again.
struct Store {
  int nextId = 1;
  std::unordered_map<int, ImageRef> bitmaps;                                 // the callers' bitmaps
  std::unordered_map<int, ImageRef> held;                                    // holders' copies (ring items): by id
  std::map<std::pair<std::size_t, std::vector<std::uint32_t>>, int> heldIds; // content -> id
};

Store &store() {
  static Store s;
  return s;
}

// Every decoder and NewBitmap asks this before allocating. The parameters are long long so that
// unsigned or negated header values arrive unclipped, and the sign tests come first so that the
// casts to size_t see positive numbers only.
bool sizeOk(long long w, long long h) {
  return w > 0 && h > 0 && w <= kMaxSide && h <= kMaxSide &&
         static_cast<std::size_t>(w) * static_cast<std::size_t>(h) <= kMaxPixels;
}

// Starts as opaque black. The size must have passed sizeOk, since nothing is checked here.
std::shared_ptr<Image> newImage(int w, int h) {
  auto img = std::make_shared<Image>();
  img->width = w;
  img->height = h;
  img->argb.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0xFF000000u);
  return img;
}

// ---- XPM text ----------------------------------------------------------------------------------------

int hexDigit(char ch) {
  if (ch >= '0' && ch <= '9')
    return ch - '0';
  if (ch >= 'a' && ch <= 'f')
    return ch - 'a' + 10;
  if (ch >= 'A' && ch <= 'F')
    return ch - 'A' + 10;
  return -1;
}

// A colour value of an XPM colour line: 0xAARRGGBB, false when not understood.
bool xpmColor(std::string v, std::uint32_t *out) {
  // Lower case makes "None" and "#FFaa00" match too. The cast to unsigned char is needed because
  // std::tolower is undefined for negative char values.
  for (char &ch : v)
    ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  if (v == "none" || v == "transparent") {
    *out = 0;
    return true;
  }
  static const std::pair<const char *, std::uint32_t> names[] = {
      {"black", 0x000000},  {"white", 0xFFFFFF}, {"red", 0xFF0000},  {"green", 0x00FF00}, {"blue", 0x0000FF},
      {"yellow", 0xFFFF00}, {"gray", 0x808080},  {"grey", 0x808080}, {"cyan", 0x00FFFF},  {"magenta", 0xFF00FF}};
  for (auto &[name, rgb] : names)
    if (v == name) {
      *out = 0xFF000000u | rgb;
      return true;
    }
  if (v.size() < 2 || v[0] != '#')
    return false;
  std::string hex = v.substr(1);
  for (char ch : hex)
    if (hexDigit(ch) < 0)
      return false;
  // Digits per component: 3, 6, 9 or 12 digits give 1, 2, 3 or 4. Any other count gives 0 or more
  // than 4 and is refused.
  std::size_t per = hex.size() % 3 == 0 ? hex.size() / 3 : 0;
  if (per == 0 || per > 4)
    return false;
  std::uint32_t rgb = 0;
  for (int k = 0; k < 3; ++k) {
    // the component's most significant byte (one digit: doubled)
    int hi = hexDigit(hex[static_cast<std::size_t>(k) * per]);
    // "#F80" has one digit each, so F becomes 0xFF, 8 becomes 0x88 and 0 becomes 0x00: 0xFFFF8800.
    // With 12 digits the first two of each four are used and the rest dropped.
    int lo = per > 1 ? hexDigit(hex[static_cast<std::size_t>(k) * per + 1]) : hi;
    rgb = (rgb << 8) | static_cast<std::uint32_t>(hi * 16 + lo);
  }
  *out = 0xFF000000u | rgb;
  return true;
}

// Takes either C source, where the rows are the quoted strings and all between them is skipped, or
// bare lines. One quote anywhere selects the first form. Escapes are not interpreted, and an
// unclosed last quote ends the list.
std::vector<std::string> xpmRows(const std::string &text) {
  std::vector<std::string> rows;
  if (text.find('"') != std::string::npos) {
    std::size_t pos = 0;
    while ((pos = text.find('"', pos)) != std::string::npos) {
      std::size_t end = text.find('"', pos + 1);
      if (end == std::string::npos)
        break;
      rows.push_back(text.substr(pos + 1, end - pos - 1));
      pos = end + 1;
    }
    return rows;
  }
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    rows.push_back(line);
    if (end == std::string::npos)
      break;
    start = end + 1;
  }
  // Blank lines at the end are dropped, so a text of nothing but line ends gives no rows and
  // counts as no image.
  while (!rows.empty() && rows.back().empty())
    rows.pop_back();
  return rows;
}

// 1 image made, 0 not an image at all, negative damaged.
int parseXpm(const std::string &text, ImageRef *out) {
  std::vector<std::string> rows = xpmRows(text);
  if (rows.empty())
    return 0;
  long w = 0, h = 0, ncolors = 0, cpp = 0;
  char extra = 0;
  // The header is width, height, number of colours and characters per pixel. A further field is
  // read but not used, so four or five matches both pass.
  int n = std::sscanf(rows[0].c_str(), "%ld %ld %ld %ld %c", &w, &h, &ncolors, &cpp, &extra);
  // Without four numbers the text is damaged only if it names itself XPM somewhere; otherwise it
  // is taken to be some other text, which is not an error.
  if (n < 4)
    return text.find("XPM") != std::string::npos ? UIEInvalidBitmap : 0;
  // Rows needed are one header, one per colour and one per pixel line: "2 2 3 1" needs 1 + 3 + 2 =
  // 6. Extra rows are ignored. This test is what allows the plain indexing of rows below.
  if (!sizeOk(w, h) || ncolors < 1 || ncolors > 65536 || cpp < 1 || cpp > 4 ||
      rows.size() < static_cast<std::size_t>(1 + ncolors + h))
    return UIEInvalidBitmap;
  std::unordered_map<std::string, std::uint32_t> colors;
  for (long i = 1; i <= ncolors; ++i) {
    const std::string &line = rows[static_cast<std::size_t>(i)];
    if (line.size() < static_cast<std::size_t>(cpp))
      return UIEInvalidBitmap;
    // The key is cut off by length before splitting into tokens, because a space is a legal pixel
    // character: in "  c None" with one character per pixel the key is the first space.
    std::string key = line.substr(0, static_cast<std::size_t>(cpp));
    std::vector<std::string> tokens;
    std::size_t pos = static_cast<std::size_t>(cpp);
    while (pos < line.size()) {
      while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t'))
        ++pos;
      std::size_t end = pos;
      while (end < line.size() && line[end] != ' ' && line[end] != '\t')
        ++end;
      if (end > pos)
        tokens.push_back(line.substr(pos, end - pos));
      pos = end;
    }
    std::string value;
    // Tokens are read in pairs of kind and value. The "c" (colour) entry wins; without one the
    // first pair's value is taken, so "a m black" gives black. A lone token leaves the value
    // empty, which xpmColor refuses.
    for (std::size_t t = 0; t + 1 < tokens.size(); t += 2)
      if (tokens[t] == "c")
        value = tokens[t + 1];
    if (value.empty() && tokens.size() >= 2)
      value = tokens[1];
    std::uint32_t argb;
    if (!xpmColor(value, &argb))
      return UIEInvalidBitmap;
    colors[key] = argb;
  }
  auto img = newImage(static_cast<int>(w), static_cast<int>(h));
  for (long y = 0; y < h; ++y) {
    const std::string &line = rows[static_cast<std::size_t>(1 + ncolors + y)];
    // A longer row is accepted and its tail ignored; a shorter one would make the substr below run
    // past the end.
    if (line.size() < static_cast<std::size_t>(w * cpp))
      return UIEInvalidBitmap;
    for (long x = 0; x < w; ++x) {
      auto it = colors.find(line.substr(static_cast<std::size_t>(x * cpp), static_cast<std::size_t>(cpp)));
      if (it == colors.end())
        return UIEInvalidBitmap;
      img->argb[static_cast<std::size_t>(y * w + x)] = it->second;
    }
  }
  *out = std::move(img);
  return 1;
}

// ---- BMP -------------------------------------------------------------------------------------------------

std::uint32_t le32(const unsigned char *p) {
  // Only the top byte needs the cast: shifted as an int, a value of 128 or more would reach the
  // sign bit. The bytes 36 00 00 00 (hex) give 54.
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t le16(const unsigned char *p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

int decodeBmp(const std::vector<unsigned char> &f, ImageRef *out) {
  // 54 bytes are the 14-byte file header and the smallest accepted info header of 40, so the fixed
  // offsets read below lie inside the file.
  if (f.size() < 54 || f[0] != 'B' || f[1] != 'M')
    return UIEInvalidBitmap;
  std::uint32_t offset = le32(&f[10]);
  std::uint32_t hdr = le32(&f[14]);
  if (hdr < 40 || 14 + static_cast<std::size_t>(hdr) > f.size())
    return UIEInvalidBitmap;
  auto w = static_cast<std::int32_t>(le32(&f[18]));
  auto h = static_cast<std::int32_t>(le32(&f[22]));
  int bpp = le16(&f[28]);
  std::uint32_t compression = le32(&f[30]);
  std::uint32_t used = le32(&f[46]);
  // A negative height marks rows stored from the top down. It is negated as long long because the
  // smallest 32-bit value has no positive 32-bit counterpart.
  bool topDown = h < 0;
  long long absH = topDown ? -static_cast<long long>(h) : h;
  if (!sizeOk(w, absH) || (compression != 0 && !(compression == 3 && bpp == 32)))
    return UIEInvalidBitmap;
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32)
    return UIEInvalidBitmap;
  std::vector<std::uint32_t> palette;
  if (bpp <= 8) {
    // A stored count of 0 means the full palette, 2 to the power of the bit depth: 16 entries for
    // 4 bits. The table follows the info header directly, 4 bytes an entry in the order B, G, R
    // and one unused.
    std::size_t count = used ? used : (1u << bpp);
    std::size_t at = 14 + hdr;
    if (count > 256 || at + count * 4 > f.size())
      return UIEInvalidBitmap;
    for (std::size_t i = 0; i < count; ++i)
      palette.push_back(0xFF000000u | (f[at + i * 4 + 2] << 16) | (f[at + i * 4 + 1] << 8) | f[at + i * 4]);
  }
  // Rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 =
  // 4 words, so 16 bytes for 15 bytes of pixels.
  std::size_t stride = ((static_cast<std::size_t>(w) * static_cast<std::size_t>(bpp) + 31) / 32) * 4;
  // The offset is tested first because the subtraction is unsigned and would wrap for an offset
  // beyond the end.
  if (offset > f.size() || stride * static_cast<std::size_t>(absH) > f.size() - offset)
    return UIEInvalidBitmap;
  auto img = newImage(w, static_cast<int>(absH));
  for (long long y = 0; y < absH; ++y) {
    // Rows normally run from the bottom up, so output row 0 of a 10-row image is read from stored
    // row 9.
    const unsigned char *row = &f[offset + stride * static_cast<std::size_t>(topDown ? y : absH - 1 - y)];
    for (int x = 0; x < w; ++x) {
      std::uint32_t px;
      if (bpp >= 24) {
        const unsigned char *q = row + static_cast<std::size_t>(x) * static_cast<std::size_t>(bpp / 8);
        px = 0xFF000000u | (q[2] << 16) | (q[1] << 8) | q[0];
      } else {
        int perByte = 8 / bpp;
        unsigned char byte = row[x / perByte];
        // The leftmost pixel sits in the highest bits. At 4 bits, x = 0 gives shift 4 and x = 1
        // gives shift 0; at 1 bit, x = 0 gives shift 7.
        int shift = (perByte - 1 - x % perByte) * bpp;
        std::size_t idx = (byte >> shift) & ((1u << bpp) - 1);
        // The palette may hold fewer entries than the bit depth can address, so an index can point
        // past its end.
        if (idx >= palette.size())
          return UIEInvalidBitmap;
        px = palette[idx];
      }
      img->argb[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] = px;
    }
  }
  *out = std::move(img);
  return 1;
}

// ---- PNG, JPEG ------------------------------------------------------------------------------------------

int decodePng(const std::vector<unsigned char> &f, ImageRef *out) {
  png_image img;
  std::memset(&img, 0, sizeof img);
  img.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&img, f.data(), f.size()))
    return UIEInvalidBitmap;
  // The first call has read only the header, so an oversized image is turned down before its
  // pixels are allocated. Leaving early must release the reader's state.
  if (!sizeOk(img.width, img.height)) {
    png_image_free(&img);
    return UIEInvalidBitmap;
  }
  img.format = PNG_FORMAT_BGRA; // little-endian words 0xAARRGGBB
  auto res = newImage(static_cast<int>(img.width), static_cast<int>(img.height));
  // A row stride of 0 means tightly packed rows, which is how argb is laid out. No background is
  // needed since the format keeps alpha.
  if (!png_image_finish_read(&img, nullptr, res->argb.data(), 0, nullptr)) {
    png_image_free(&img);
    return UIEInvalidBitmap;
  }
  *out = std::move(res);
  return 1;
}

// The library's manager must stay the first member: jpegFail gets a pointer to it and casts that
// back to the whole struct to reach the jump buffer.
struct JpegError {
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
};

// libjpeg requires that error_exit does not return, and its default ends the process. Jumping back
// to the setjmp turns a bad file into an ordinary false result.
void jpegFail(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegError *>(info->err)->jump, 1); }
// Drops warnings and trace messages, which the library would otherwise print. Warnings are not
// errors to it, so decoding goes on after one.
void jpegQuiet(j_common_ptr, int) {}

// Decodes into rgb (3 bytes a pixel); no C++ object lives across the jump.
bool jpegDecode(const unsigned char *data, std::size_t size, unsigned char **rgb, int *w, int *h) {
  jpeg_decompress_struct info;
  JpegError err;
  info.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = jpegFail;
  err.mgr.emit_message = jpegQuiet;
  *rgb = nullptr;
  // A library error at any later step lands here. The pixel buffer is reached through the caller's
  // pointer, so it can be freed whether or not it was allocated yet.
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&info);
    std::free(*rgb);
    *rgb = nullptr;
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
  jpeg_read_header(&info, TRUE);
  // Set between reading the header and starting, the one place where it takes effect; greyscale
  // files then also come out as three bytes a pixel.
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  if (!sizeOk(info.output_width, info.output_height) || info.output_components != 3) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  *w = static_cast<int>(info.output_width);
  *h = static_cast<int>(info.output_height);
  *rgb = static_cast<unsigned char *>(std::malloc(static_cast<std::size_t>(*w) * static_cast<std::size_t>(*h) * 3));
  if (!*rgb) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  // The library advances output_scanline itself, by the rows it delivered, so the target row is
  // worked out afresh on each pass.
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = *rgb + static_cast<std::size_t>(info.output_scanline) * static_cast<std::size_t>(*w) * 3;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

int decodeJpeg(const std::vector<unsigned char> &f, ImageRef *out) {
  unsigned char *rgb = nullptr;
  int w = 0, h = 0;
  if (!jpegDecode(f.data(), f.size(), &rgb, &w, &h))
    return UIEInvalidBitmap;
  auto img = newImage(w, h);
  for (std::size_t i = 0; i < img->argb.size(); ++i)
    img->argb[i] = 0xFF000000u | (rgb[i * 3] << 16) | (rgb[i * 3 + 1] << 8) | rgb[i * 3 + 2];
  std::free(rgb);
  *out = std::move(img);
  return 1;
}

// Takes packed RGB rows. With a null buffer and size 0 the library allocates the output with
// malloc and grows it as needed; the caller frees *outBuf with std::free, after a failure as well.
bool jpegEncode(const unsigned char *rgb, int w, int h, int quality, unsigned char **outBuf, unsigned long *outSize) {
  jpeg_compress_struct info;
  JpegError err;
  info.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = jpegFail;
  err.mgr.emit_message = jpegQuiet;
  *outBuf = nullptr;
  *outSize = 0;
  if (setjmp(err.jump)) {
    jpeg_destroy_compress(&info);
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, outBuf, outSize);
  info.image_width = static_cast<JDIMENSION>(w);
  info.image_height = static_cast<JDIMENSION>(h);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<unsigned char *>(rgb) +
                   static_cast<std::size_t>(info.next_scanline) * static_cast<std::size_t>(w) * 3;
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}

// The size is checked before any memory is taken, and a read that delivers fewer bytes than that
// size counts as failure. Every failure, a missing file included, gives UIEInvalidBitmap.
int readFile(const char *fileName, std::vector<unsigned char> *out) {
  std::error_code ec;
  std::filesystem::path path(fileName);
  auto size = std::filesystem::file_size(path, ec);
  if (ec || size > kMaxFileBytes)
    return UIEInvalidBitmap;
  std::ifstream in(path, std::ios::binary);
  if (!in)
    return UIEInvalidBitmap;
  out->resize(static_cast<std::size_t>(size));
  in.read(reinterpret_cast<char *>(out->data()), static_cast<std::streamsize>(size));
  return in.gcount() == static_cast<std::streamsize>(size) ? 0 : UIEInvalidBitmap;
}

int decodeFile(const char *fileName, ImageRef *img) {
  if (!fileName || !*fileName)
    return UIENullPointer;
  std::vector<unsigned char> f;
  int rc = readFile(fileName, &f);
  if (rc < 0)
    return rc;
  if (f.size() >= 8 && std::memcmp(f.data(), "\x89PNG\r\n\x1a\n", 8) == 0)
    return decodePng(f, img);
  if (f.size() >= 3 && f[0] == 0xFF && f[1] == 0xD8 && f[2] == 0xFF)
    return decodeJpeg(f, img);
  if (f.size() >= 2 && f[0] == 'B' && f[1] == 'M')
    return decodeBmp(f, img);
  return UIEInvalidBitmap;
}

} // namespace

// Resolves callers' ids and held ids alike, unlike imageArg. Id 0 finds nothing because numbering
// starts at 1.
ImageRef bitmapImage(int bitmap) {
  Store &s = store();
  if (auto it = s.bitmaps.find(bitmap); it != s.bitmaps.end())
    return it->second;
  if (auto it = s.held.find(bitmap); it != s.held.end())
    return it->second;
  return nullptr;
}

// Held copies are not counted.
int liveBitmapCount() { return static_cast<int>(store().bitmaps.size()); }

namespace kinds {

// A null result has two meanings: with *err 0 the caller passed bitmap 0, "no picture"; with *err
// negative the id is unknown. Held ids are refused here, as they do not belong to the program.
ImageRef imageArg(int bitmap, int *err) {
  *err = 0;
  if (bitmap == 0)
    return nullptr;
  auto &b = store().bitmaps;
  auto it = b.find(bitmap);
  if (it == b.end()) {
    *err = UIEInvalidBitmap;
    return nullptr;
  }
  return it->second;
}

int newBitmapId(ImageRef image) {
  Store &s = store();
  int id = s.nextId++;
  s.bitmaps[id] = std::move(image);
  return id;
}

} // namespace kinds

namespace detail {

// Returns an id that stays valid after the caller discards its own bitmap, 0 for bitmap 0, or a
// negative code. Held copies have no release of their own; they stay until resetKinds.
int holdBitmap(int bitmap) {
  int err = 0;
  ImageRef img = kinds::imageArg(bitmap, &err);
  if (!img)
    return err;
  // Equal images share one held copy, so rebuilding panels does not pile up copies.
  Store &s = store();
  // The size is part of the key because a 2 x 8 and a 4 x 4 image can have the same 16 pixel
  // words. A 16 x 16 image has the key 16 * 2^32 + 16.
  std::size_t key = static_cast<std::size_t>(img->width) << 32 | static_cast<std::size_t>(img->height);
  auto [it, added] = s.heldIds.try_emplace({key, img->argb}, 0);
  if (added) {
    it->second = s.nextId++;
    s.held[it->second] = img;
  }
  return it->second;
}

// The id counter is left as it is, so ids from before the reset remain unknown rather than naming
// new bitmaps. Images still referenced by a control live on.
void resetKinds() {
  Store &s = store();
  s.bitmaps.clear();
  s.held.clear();
  s.heldIds.clear();
  kinds::resetSurfaces();
  kinds::resetMetaFonts();
  kinds::resetTables();
}

} // namespace detail

} // namespace qxui

using namespace qxui;
using namespace qxui::kinds;

// A text that is no image at all returns 0 and leaves *bitmap at 0, so success alone does not mean
// a bitmap was made. Each successful call gives a new id for the caller to discard, even when the
// image comes from the cache.
int GetUserBitmapFromText(const char *text, int version, int *bitmap) {
  if (!text || !bitmap)
    return UIENullPointer;
  *bitmap = 0;
  if (version != VAL_BITMAP_TEXT_VERSION)
    return UIEValueOutOfRange;
  // Panels are built from the same few picture texts again and again (one panel a device):
  // each text is decoded once and its image, never changed, shared by every bitmap made of it.
  static std::unordered_map<std::string, ImageRef> decoded;
  const std::string key(text);
  if (const auto known = decoded.find(key); known != decoded.end()) {
    *bitmap = newBitmapId(known->second);
    return 0;
  }
  ImageRef img;
  int rc = parseXpm(key, &img);
  if (rc <= 0)
    return rc;
  // Icons only: a large picture is decoded each time rather than held for the process's life.
  if (static_cast<std::size_t>(img->width) * static_cast<std::size_t>(img->height) <= 256 * 256) {
    // Bounds the cache: 256 images of at most 65536 pixels, 256 KiB each, are at most 64 MiB of
    // pixels. Clearing drops only the cache's references; bitmaps already made keep their images.
    if (decoded.size() >= 256)
      decoded.clear();
    decoded.emplace(key, img);
  }
  *bitmap = newBitmapId(std::move(img));
  return 0;
}

int NewBitmap(int bytesPerRow, int pixelDepth, int width, int height, const int *colorTable, const unsigned char *bits,
              const unsigned char *mask, int *bitmap) {
  if (!bitmap || !bits)
    return UIENullPointer;
  *bitmap = 0;
  // Colour tables, masks and palette depths are not supported and give an error rather than a
  // wrong picture.
  if (colorTable || mask || (pixelDepth != 24 && pixelDepth != 32) || !sizeOk(width, height))
    return UIEValueOutOfRange;
  std::size_t bpp = static_cast<std::size_t>(pixelDepth / 8);
  // A negative bytesPerRow means rows without padding: 3 pixels of 24 bits take 9 bytes. A caller
  // with padded rows passes the real distance, such as 12; anything below 9, 0 included, is
  // refused.
  std::size_t stride = bytesPerRow < 0 ? static_cast<std::size_t>(width) * bpp : static_cast<std::size_t>(bytesPerRow);
  if (stride < static_cast<std::size_t>(width) * bpp)
    return UIEValueOutOfRange;
  auto img = newImage(width, height);
  for (int y = 0; y < height; ++y) {
    const unsigned char *row = bits + stride * static_cast<std::size_t>(y);
    for (int x = 0; x < width; ++x) {
      const unsigned char *q = row + static_cast<std::size_t>(x) * bpp;
      // Bytes come as R, G, B and, at 32 bits, alpha, the reverse of the colour order in BMP
      // files. Without a fourth byte the pixel is opaque.
      std::uint32_t a = bpp == 4 ? q[3] : 0xFFu;
      img->argb[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] =
          (a << 24) | (q[0] << 16) | (q[1] << 8) | q[2];
    }
  }
  *bitmap = newBitmapId(std::move(img));
  return 0;
}

int GetBitmapFromFile(const char *fileName, int *bitmap) {
  if (!bitmap)
    return UIENullPointer;
  *bitmap = 0;
  ImageRef img;
  int rc = decodeFile(fileName, &img);
  if (rc < 0)
    return rc;
  *bitmap = newBitmapId(std::move(img));
  return 0;
}

// Either out-pointer may be null when only one side is wanted. Bitmap 0 is an error here, although
// it passes imageArg without one.
int GetBitmapInfo(int bitmap, int *width, int *height) {
  int err = 0;
  ImageRef img = imageArg(bitmap, &err);
  if (!img)
    return err ? err : UIEInvalidBitmap;
  if (width)
    *width = img->width;
  if (height)
    *height = img->height;
  return 0;
}

int SaveBitmapToJPEGFile(int bitmap, const char *fileName, int quality) {
  if (!fileName || !*fileName)
    return UIENullPointer;
  int err = 0;
  ImageRef img = imageArg(bitmap, &err);
  if (!img)
    return err ? err : UIEInvalidBitmap;
  if (quality < 1 || quality > 100)
    return UIEValueOutOfRange;
  // JPEG has no alpha, so it is dropped. An XPM "none" pixel is stored as 0 and is therefore saved
  // as black.
  std::vector<unsigned char> rgb(img->argb.size() * 3);
  for (std::size_t i = 0; i < img->argb.size(); ++i) {
    rgb[i * 3] = static_cast<unsigned char>(img->argb[i] >> 16);
    rgb[i * 3 + 1] = static_cast<unsigned char>(img->argb[i] >> 8);
    rgb[i * 3 + 2] = static_cast<unsigned char>(img->argb[i]);
  }
  unsigned char *buf = nullptr;
  unsigned long size = 0;
  if (!jpegEncode(rgb.data(), img->width, img->height, quality, &buf, &size)) {
    std::free(buf);
    return UIEGeneral;
  }
  // Written beside the target and renamed, so a failed write never destroys the old file.
  std::filesystem::path path(fileName), tmp = path;
  // Appending to the full name keeps the temporary file in the target's directory, so the rename
  // stays within one file system.
  tmp += ".tmp";
  bool ok;
  {
    // The inner block ends the stream's life, so the file is closed before it is renamed or
    // removed.
    std::ofstream outFile(tmp, std::ios::binary | std::ios::trunc);
    outFile.write(reinterpret_cast<const char *>(buf), static_cast<std::streamsize>(size));
    ok = static_cast<bool>(outFile);
  }
  std::free(buf);
  std::error_code ec;
  if (ok)
    std::filesystem::rename(tmp, path, ec);
  if (!ok || ec) {
    std::filesystem::remove(tmp, ec);
    return UIEGeneral;
  }
  return 0;
}

// Gives up only the caller's id. Controls, held copies and the text cache have their own
// references and keep showing the picture.
int DiscardBitmap(int bitmap) { return store().bitmaps.erase(bitmap) ? 0 : UIEInvalidBitmap; }

namespace {

// The image slot of a control that shows one picture, created on first use.
PictureData *pictureOf(Control &c) {
  if (!c.data)
    c.data = std::make_unique<PictureData>();
  return c.as<PictureData>();
}

// For these kinds the only valid image index in SetCtrlBitmap is 0.
bool holdsOnePicture(const Control &c) {
  return c.kind == CtrlKind::Picture || c.kind == CtrlKind::CommandButton || c.kind == CtrlKind::ToggleButton;
}

} // namespace

// Bitmap 0 takes the picture away. The id is resolved before the control is touched, so an unknown
// bitmap changes nothing.
int SetCtrlBitmap(int panel, int control, int imageIndex, int bitmap) {
  int err = 0;
  Control *c = findControl(panel, control, &err);
  if (!c)
    return err;
  ImageRef img = imageArg(bitmap, &err);
  if (err < 0)
    return err;
  if (c->kind == CtrlKind::Tab) {
    auto *t = c->as<TabData>();
    if (!t || imageIndex < 0 || static_cast<std::size_t>(imageIndex) >= t->pages.size())
      return UIEIndexOutOfRange;
    t->pages[static_cast<std::size_t>(imageIndex)].image = std::move(img);
  } else if (auto *l = c->as<ListData>()) {
    if (imageIndex < 0 || static_cast<std::size_t>(imageIndex) >= l->items.size())
      return UIEIndexOutOfRange;
    // List items store an id, not an image reference, so they need a held copy that outlives the
    // caller's bitmap. The index is checked first, so a bad one leaves no copy behind.
    int held = bitmap ? detail::holdBitmap(bitmap) : 0;
    if (held < 0)
      return held;
    l->items[static_cast<std::size_t>(imageIndex)].image = held;
    // Items have their own kind of change notice; returning here keeps the attribute notice below
    // from being sent as well.
    noteChange(Change::What::CtrlItems, panel, control);
    return 0;
  } else if (holdsOnePicture(*c)) {
    if (imageIndex != 0)
      return UIEIndexOutOfRange;
    PictureData *pd = pictureOf(*c);
    if (!pd)
      return UIEOperationNotApplicable;
    pd->image = std::move(img);
  } else {
    return UIEOperationNotApplicable;
  }
  noteChange(Change::What::CtrlAttribute, panel, control, 0);
  return 0;
}

// Each call that finds a picture makes a new bitmap id, which the caller has to discard; the
// pixels are shared, not copied. Without a picture *bitmap becomes 0 and the call still succeeds.
int GetCtrlBitmap(int panel, int control, int imageIndex, int *bitmap) {
  if (!bitmap)
    return UIENullPointer;
  int err = 0;
  Control *c = findControl(panel, control, &err);
  if (!c)
    return err;
  ImageRef img;
  if (auto *t = c->as<TabData>()) {
    if (imageIndex < 0 || static_cast<std::size_t>(imageIndex) >= t->pages.size())
      return UIEIndexOutOfRange;
    img = t->pages[static_cast<std::size_t>(imageIndex)].image;
  } else if (auto *l = c->as<ListData>()) {
    if (imageIndex < 0 || static_cast<std::size_t>(imageIndex) >= l->items.size())
      return UIEIndexOutOfRange;
    // The item's id may be a held one, which imageArg would refuse.
    img = bitmapImage(l->items[static_cast<std::size_t>(imageIndex)].image);
  } else if (auto *pd = c->as<PictureData>()) {
    // A button that never had a picture has no PictureData yet; it passes the last test below and
    // reports 0 instead of an error.
    img = pd->image;
  } else if (!holdsOnePicture(*c)) {
    return UIEOperationNotApplicable;
  }
  *bitmap = img ? newBitmapId(std::move(img)) : 0;
  return 0;
}

int DisplayImageFile(int panel, int control, const char *fileName) {
  int err = 0;
  Control *c = findControl(panel, control, &err);
  if (!c)
    return err;
  if (c->kind != CtrlKind::Picture)
    return UIEOperationNotApplicable;
  ImageRef img;
  // Decoded before the control is changed, so a file that fails to load leaves the old picture in
  // place and sends no change notice.
  int rc = decodeFile(fileName, &img);
  if (rc < 0)
    return rc;
  pictureOf(*c)->image = std::move(img);
  noteChange(Change::What::CtrlAttribute, panel, control, 0);
  return 0;
}
