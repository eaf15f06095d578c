// The heavier control kinds: tables, tab controls, trees, graphs, canvases, pictures and
// splitters, and the images of the model's bitmaps.
#include <QFrame>
#include <QLabel>

#include "internal.h"

namespace qxm::ui::qt::detail {

QIcon itemIcon(int) { return QIcon(); }

QWidget *makeHeavy(int, const qxui::Control &, QWidget *parent) {
  auto *f = new QFrame(parent);
  f->setFrameShape(QFrame::Box);
  return f;
}

void syncHeavy(int, const qxui::Control &, QWidget *) {}

} // namespace qxm::ui::qt::detail
