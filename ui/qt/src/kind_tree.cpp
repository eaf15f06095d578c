// Trees: items kept while the model's shape stays, clicks reported with their item, drops
// left to the program.
#include <QDropEvent>
#include <QMouseEvent>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>

#include "internal.h"
#include "kind.h"
#include "qxm/ui/kinddata.h"

namespace qxm::ui::qt::detail {

namespace {

// ---- trees ----------------------------------------------------------------------------------------------

class TreeWidget final : public QTreeWidget {
public:
  TreeWidget(QWidget *parent, int panel, int control) : QTreeWidget(parent), panel_(panel), control_(control) {
    setHeaderHidden(true);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    // A double click is the program's command (the host reads the device it opens); it
    // neither folds nor unfolds the item, which the branch arrow and the keys do.
    setExpandsOnDoubleClick(false);
  }

protected:
  // The model moves nothing on a drop: the program's callback decides.
  void dropEvent(QDropEvent *e) override {
    QTreeWidgetItem *from = currentItem();
    QTreeWidgetItem *onto = itemAt(e->position().toPoint());
    e->setDropAction(Qt::IgnoreAction);
    e->accept();
    if (from && onto && from != onto)
      qxui::input::dragTreeItem(panel_, control_, from->data(0, Qt::UserRole).toInt(),
                                onto->data(0, Qt::UserRole).toInt());
    resyncCtrl(panel_, control_);
  }
  // Only the left button double-clicks an item: a second right click soon after the first
  // is a right click of its own (it opens the item's menu again).
  void mouseDoubleClickEvent(QMouseEvent *e) override {
    if (e->button() == Qt::LeftButton)
      QTreeWidget::mouseDoubleClickEvent(e);
    else
      QTreeWidget::mousePressEvent(e);
  }
  // A right click makes its item the active one, as the user sees it selected, and is then
  // reported with it (the program opens its own menu).
  void mouseReleaseEvent(QMouseEvent *e) override {
    QTreeWidgetItem *item = e->button() == Qt::RightButton ? itemAt(e->position().toPoint()) : nullptr;
    if (!item || syncing()) {
      QTreeWidget::mouseReleaseEvent(e);
      return;
    }
    e->accept();
    const int index = item->data(0, Qt::UserRole).toInt();
    qxui::input::treeItemEvent(panel_, control_, EVENT_VAL_CHANGED, index);
    qxui::input::treeItemEvent(panel_, control_, EVENT_RIGHT_CLICK, index);
  }

private:
  int panel_, control_;
};

// The tree keeps its items while the model's shape (each item's parent) stays: an item the
// user is pressing, double-clicking or right-clicking is never replaced by a refresh under
// the pointer. Texts, looks, expansion and the active item are brought up to date in place.
void syncTree(int panel, const qxui::Control &c, QTreeWidget *t) {
  const auto *d = c.as<qxui::TreeData>();
  if (!d)
    return;
  const int n = static_cast<int>(d->items.size());
  QList<int> shape;
  shape.reserve(n);
  for (int i = 0; i < n; ++i)
    shape.append(d->parent(i));
  std::vector<QTreeWidgetItem *> made(static_cast<std::size_t>(n), nullptr);
  const bool sameShape = t->property("qxShape").value<QList<int>>() == shape;
  if (sameShape) {
    for (QTreeWidgetItemIterator it(t); *it; ++it) {
      const int i = (*it)->data(0, Qt::UserRole).toInt();
      if (i >= 0 && i < n)
        made[static_cast<std::size_t>(i)] = *it;
    }
  }
  // An emptied tree has no item to miss, yet its old items must go.
  if (!sameShape || std::find(made.begin(), made.end(), nullptr) != made.end()) {
    t->clear();
    for (int i = 0; i < n; ++i) {
      const int parent = shape[i];
      made[static_cast<std::size_t>(i)] = parent >= 0 && parent < i && made[static_cast<std::size_t>(parent)]
                                              ? new QTreeWidgetItem(made[static_cast<std::size_t>(parent)])
                                              : new QTreeWidgetItem(t);
      made[static_cast<std::size_t>(i)]->setData(0, Qt::UserRole, i);
    }
    t->setProperty("qxShape", QVariant::fromValue(shape));
  }
  const int tcs = ctrlInt(panel, c.id, ATTR_TEXT_CHARSET, VAL_CHARSET_DEFAULT);
  for (int i = 0; i < n; ++i) {
    const qxui::TreeItem &ti = d->items[static_cast<std::size_t>(i)];
    QTreeWidgetItem *item = made[static_cast<std::size_t>(i)];
    const QString text = decode(ti.label, tcs);
    if (item->text(0) != text)
      item->setText(0, text);
    item->setForeground(0, color(ti.color));
    QFont f = t->font();
    f.setBold(ti.emphasis);
    if (item->font(0) != f)
      item->setFont(0, f);
    const int image = (!ti.expanded && ti.collapsedImage >= 0) ? ti.collapsedImage : ti.image;
    const qint64 key = image >= 0 && static_cast<std::size_t>(image) < d->images.size() ? image : -1;
    if (item->data(0, Qt::UserRole + 1).toLongLong() != key + 1) { // the picture shown, +1 (0: none yet)
      item->setIcon(0,
                    key >= 0 ? QIcon(QPixmap::fromImage(toImage(d->images[static_cast<std::size_t>(key)]))) : QIcon());
      item->setData(0, Qt::UserRole + 1, key + 1);
    }
  }
  for (int i = 0; i < n; ++i)
    if (made[static_cast<std::size_t>(i)]->isExpanded() != d->items[static_cast<std::size_t>(i)].expanded)
      made[static_cast<std::size_t>(i)]->setExpanded(d->items[static_cast<std::size_t>(i)].expanded);
  if (d->active >= 0 && d->active < n && t->currentItem() != made[static_cast<std::size_t>(d->active)])
    t->setCurrentItem(made[static_cast<std::size_t>(d->active)]);
}

class TreeView final : public KindView {
public:
  QWidget *make(KindHost &, int panel, const qxui::Control &c, QWidget *parent) const override {
    const int id = c.id;
    auto *t = new TreeWidget(parent, panel, id);
    QObject::connect(t, &QTreeWidget::itemClicked, t, [panel, id](QTreeWidgetItem *item) {
      if (!syncing())
        qxui::input::treeItemEvent(panel, id, EVENT_LEFT_CLICK, item->data(0, Qt::UserRole).toInt());
    });
    QObject::connect(t, &QTreeWidget::itemDoubleClicked, t, [panel, id](QTreeWidgetItem *item) {
      if (!syncing())
        qxui::input::treeItemEvent(panel, id, EVENT_LEFT_DOUBLE_CLICK, item->data(0, Qt::UserRole).toInt());
    });
    auto expand = [panel, id](QTreeWidgetItem *item, bool open) {
      if (!syncing())
        SetTreeItemAttribute(panel, id, item->data(0, Qt::UserRole).toInt(), ATTR_TREE_EXPANDED, open ? 1 : 0);
    };
    QObject::connect(t, &QTreeWidget::itemExpanded, t, [expand](QTreeWidgetItem *i) { expand(i, true); });
    QObject::connect(t, &QTreeWidget::itemCollapsed, t, [expand](QTreeWidgetItem *i) { expand(i, false); });
    return t;
  }
  void sync(KindHost &, int panel, const qxui::Control &c, QWidget *w) const override {
    syncTree(panel, c, static_cast<QTreeWidget *>(w));
  }
  void commit(KindHost &, int, int, QWidget *w, QWidget *focus) const override { commitItemEditor(w, focus); }
};

} // namespace

const KindView &treeView() { return theView<TreeView>(); }

} // namespace qxm::ui::qt::detail
