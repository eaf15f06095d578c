// The model's images and meta fonts as Qt's.
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <algorithm>

#include "internal.h"
#include "qxm/ui/kinddata.h"

namespace qxm::ui::qt::detail {

// Converts the model's pixel data into Qt images and icons, and its meta fonts into QFont; bad or
// missing input yields a null image, an empty icon or the plain UI font.
QImage toImage(const qxui::ImageRef &image) {
  // Rows are read without further checks, so argb must hold width * height pixels: 16 x 16 needs
  // 256, and extras are ignored.
  if (!image || image->width <= 0 || image->height <= 0 ||
      image->argb.size() < static_cast<std::size_t>(image->width) * static_cast<std::size_t>(image->height))
    return {};
  QImage out(image->width, image->height, QImage::Format_ARGB32);
  for (int y = 0; y < image->height; ++y)
    std::copy_n(image->argb.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(image->width), image->width,
                reinterpret_cast<std::uint32_t *>(out.scanLine(y)));
  return out;
}

QIcon itemIcon(int bitmap) {
  if (bitmap <= 0)
    return {};
  const QImage image = toImage(qxui::bitmapImage(bitmap));
  return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

QFont namedFont(const std::string &name) {
  QFont f = uiFont();
  if (const qxui::MetaFont *mf = qxui::findMetaFont(name)) {
    f.setFamily(fontFamily(mf->typeface));
    // The size is set in pixels, and Qt refuses values below 1, so 0 becomes 1.
    f.setPixelSize(std::max(1, mf->pointSize));
    f.setBold(mf->bold);
    f.setItalic(mf->italic);
    f.setUnderline(mf->underline);
    f.setStrikeOut(mf->strikeout);
  }
  return f; // the run-time's generic fonts: the dialog font
}

} // namespace qxm::ui::qt::detail
