// Controls that hold a list of items and the user's choice of one: rings (a drop-down box,
// a picture ring or a slide, by the control's style) and list boxes.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QSlider>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cstring>
#include <functional>

#include "internal.h"
#include "kind.h"
#include "widgets.h"

namespace qxm::ui::qt::detail {

namespace {

constexpr const char *kVline = "\033vline";

class ListBox final : public QListWidget {
public:
  using QListWidget::QListWidget;
  std::function<void(int)> chooseCurrent;

protected:
  void mousePressEvent(QMouseEvent *e) override {
    const int before = currentRow();
    const QModelIndex at = indexAt(e->position().toPoint());
    QListWidget::mousePressEvent(e);
    // Nothing after the call: the commit may rebuild the panel and this list with it.
    if (e->button() == Qt::LeftButton && at.isValid() && at.row() == before && currentRow() == before && chooseCurrent)
      chooseCurrent(before);
  }
};

// List items with the vertical-line escape: the text before it, a line, the text after it.
class ListColumns final : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;
  int lineX = 0;

  void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override {
    const QString text = index.data(Qt::DisplayRole).toString();
    const qsizetype tab = text.indexOf(QLatin1Char('\t'));
    if (tab < 0 || lineX <= 0)
      return QStyledItemDelegate::paint(painter, option, index);
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    opt.text.clear();
    opt.widget->style()->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
    const QRect r = opt.rect.adjusted(3, 0, -3, 0);
    painter->save();
    painter->setPen(opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(QRect(r.left(), r.top(), lineX - 6, r.height()), Qt::AlignLeft | Qt::AlignVCenter,
                      text.left(tab));
    painter->drawLine(r.left() + lineX - 4, r.top(), r.left() + lineX - 4, r.bottom());
    painter->drawText(QRect(r.left() + lineX, r.top(), r.width() - lineX, r.height()), Qt::AlignLeft | Qt::AlignVCenter,
                      text.mid(tab + 1));
    painter->restore();
  }
};

// A ring slide names its positions: each item's text beside a vertical slide at the height of
// its position (the first item at the bottom), under a horizontal one at its position (the
// first item at the left), in the slide's font. The texts are siblings of the slide (the slide
// itself is only as large as its groove) and go with it.
void slideItemTexts(QSlider *s, const qxui::ListData &d, int charset) {
  QWidget *parent = s->parentWidget();
  if (!parent)
    return;
  const QString key = QStringLiteral("qxSlideItem%1").arg(reinterpret_cast<quintptr>(s));
  QList<QLabel *> texts = parent->findChildren<QLabel *>(key, Qt::FindDirectChildrenOnly);
  const int n = static_cast<int>(d.items.size());
  while (texts.size() > n)
    delete texts.takeLast();
  while (texts.size() < n) {
    auto *l = new QLabel(parent);
    l->setObjectName(key);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    QObject::connect(s, &QObject::destroyed, l, &QObject::deleteLater);
    texts.append(l);
  }
  const QRect g = s->geometry();
  constexpr int kEnd = 7; // the handle's half length: its centre stops short of the ends
  for (int i = 0; i < n; ++i) {
    QLabel *l = texts[i];
    l->setFont(s->font());
    // The slide's text colour, not the desktop's: the texts lie on the panel.
    QPalette pal = l->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
      pal.setColor(group, QPalette::WindowText, s->palette().color(group, QPalette::WindowText));
    l->setPalette(pal);
    l->setEnabled(s->isEnabled());
    l->setText(decode(d.items[static_cast<std::size_t>(i)].label, charset));
    l->adjustSize();
    if (s->orientation() == Qt::Horizontal) {
      const int span = std::max(0, g.width() - 2 * kEnd);
      const int x = n == 1 ? g.center().x() : g.left() + kEnd + span * i / (n - 1);
      l->move(x - l->width() / 2, g.bottom() + 2);
    } else {
      const int span = std::max(0, g.height() - 2 * kEnd);
      const int y = n == 1 ? g.center().y() : g.bottom() - kEnd - span * i / (n - 1);
      l->move(g.right() + 5, y - l->height() / 2);
    }
    l->setVisible(!s->isHidden());
    l->raise();
  }
}

// The item texts of a ring slide come to the front with it (a box behind the slide would
// hide them otherwise).
void raiseSlideTexts(QSlider *s) {
  if (QWidget *parent = s->parentWidget())
    for (QLabel *l : parent->findChildren<QLabel *>(QStringLiteral("qxSlideItem%1").arg(reinterpret_cast<quintptr>(s)),
                                                    Qt::FindDirectChildrenOnly))
      l->raise();
}

class RingBase : public KindView {
public:
  QSize defaultSize(const qxui::Control &c) const override {
    return c.style == CTRL_RING_VSLIDE ? QSize(24, 100) : c.style == CTRL_RING_HSLIDE ? QSize(100, 14) : QSize(120, 22);
  }
  void sync(KindHost &, int panel, const qxui::Control &c, QWidget *w) const override {
    if (const auto *d = c.as<qxui::ListData>())
      show(panel, c, *d, w);
  }

protected:
  virtual void show(int panel, const qxui::Control &c, const qxui::ListData &d, QWidget *w) const = 0;
};

// A drop-down box; an indicator opens no list and takes no keys.
class RingBoxView final : public RingBase {
public:
  QWidget *make(KindHost &host, int panel, const qxui::Control &c, QWidget *parent) const override {
    auto *box = new RingBox(parent);
    QObject::connect(box, &QComboBox::activated, host.receiver(),
                     [&host, panel, id = c.id](int index) { host.chooseIndex(panel, id, index); });
    return box;
  }
  // A drop-down ring draws its face in its text background where one is given (a display
  // ring: red digits on black); without one it keeps the style's face.
  void palette(int panel, const qxui::Control &c, QWidget *w, QPalette &pal) const override {
    const int bg = c.attrs.has(ATTR_TEXT_BGCOLOR) ? ctrlInt(panel, c.id, ATTR_TEXT_BGCOLOR) : VAL_TRANSPARENT;
    const QPalette style = QApplication::palette(w);
    for (auto role : {QPalette::Button, QPalette::Base}) // the face and the open list
      if (bg != VAL_TRANSPARENT)
        pal.setColor(role, color(bg));
      else
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
          pal.setBrush(group, role, style.brush(group, role));
  }

protected:
  void show(int panel, const qxui::Control &c, const qxui::ListData &d, QWidget *w) const override {
    auto *box = static_cast<RingBox *>(w);
    const int tcs = textCharset(panel, c.id);
    const bool indicator = c.mode == VAL_INDICATOR;
    // Items are rebuilt only when they changed: an open list stays open while values tick.
    bool same = box->count() == static_cast<int>(d.items.size());
    for (int i = 0; same && i < box->count(); ++i)
      same = box->itemText(i) == decode(d.items[static_cast<std::size_t>(i)].label, tcs) &&
             box->itemData(i).toInt() == d.items[static_cast<std::size_t>(i)].image;
    if (!same) {
      box->clear();
      for (const qxui::ListItem &item : d.items)
        box->addItem(itemIcon(item.image), decode(item.label, tcs), item.image);
    }
    box->setCurrentIndex(d.index);
    box->operable = !indicator;
    box->setFocusPolicy(indicator ? Qt::NoFocus : Qt::WheelFocus);
  }
};

// A picture ring: the chosen item's picture; the items offered in a menu of their pictures.
class PictureRingView final : public RingBase {
public:
  QWidget *make(KindHost &host, int panel, const qxui::Control &c, QWidget *parent) const override {
    auto *r = new PictureRing(parent);
    const int id = c.id;
    r->index = [panel, id] {
      const qxui::Control *ctl = qxui::findControl(panel, id, nullptr);
      const auto *d = ctl ? ctl->as<qxui::ListData>() : nullptr;
      return d ? d->index : -1;
    };
    r->choose = [&host, panel, id, r] {
      const qxui::Control *ctl = qxui::findControl(panel, id, nullptr);
      const auto *d = ctl ? ctl->as<qxui::ListData>() : nullptr;
      if (!d || d->items.size() < 2)
        return;
      QMenu menu; // no Qt parent: the ring may go while the menu is open (see placePopup)
      for (std::size_t i = 0; i < d->items.size(); ++i) {
        QAction *a = menu.addAction(itemIcon(d->items[i].image), decode(d->items[i].label));
        a->setData(static_cast<int>(i));
      }
      menu.setStyleSheet(QStringLiteral("QMenu { icon-size: %1px; }").arg(std::clamp(r->height(), 16, 64)));
      QPointer<QWidget> guard(r);
      if (QAction *chosen = menu.exec(r->mapToGlobal(QPoint(0, r->height()))); chosen && guard)
        host.chooseIndex(panel, id, chosen->data().toInt());
    };
    return r;
  }
  // The item chosen before the program has the click: the menu opens when the click left it.
  void pressed(QWidget *w) const override {
    if (auto *ring = static_cast<PictureRing *>(w); ring->index)
      ring->pressIndex = ring->index();
  }

protected:
  void show(int, const qxui::Control &c, const qxui::ListData &d, QWidget *w) const override {
    auto *r = static_cast<PictureRing *>(w);
    const bool valid = d.index >= 0 && static_cast<std::size_t>(d.index) < d.items.size();
    r->face = valid ? toImage(qxui::bitmapImage(d.items[static_cast<std::size_t>(d.index)].image)) : QImage();
    r->shownIndex = d.index;
    r->operable = c.mode != VAL_INDICATOR;
    r->update();
  }
};

// A ring slide: a slider over the items' positions, their texts beside it.
class RingSlideView final : public RingBase {
public:
  QWidget *make(KindHost &host, int panel, const qxui::Control &c, QWidget *parent) const override {
    auto *s = new QSlider(c.style == CTRL_RING_VSLIDE ? Qt::Vertical : Qt::Horizontal, parent);
    QObject::connect(s, &QSlider::valueChanged, host.receiver(),
                     [&host, panel, id = c.id](int index) { host.chooseIndex(panel, id, index); });
    return s;
  }
  void raised(QWidget *w) const override { raiseSlideTexts(static_cast<QSlider *>(w)); }

protected:
  void show(int panel, const qxui::Control &c, const qxui::ListData &d, QWidget *w) const override {
    auto *s = static_cast<QSlider *>(w);
    const bool indicator = c.mode == VAL_INDICATOR;
    s->setRange(0, std::max(0, static_cast<int>(d.items.size()) - 1));
    s->setValue(std::max(0, d.index));
    // An indicator looks operable but takes no input.
    s->setAttribute(Qt::WA_TransparentForMouseEvents, indicator);
    s->setFocusPolicy(indicator ? Qt::NoFocus : Qt::StrongFocus);
    slideItemTexts(s, d, textCharset(panel, c.id));
  }
};

class ListBoxView final : public FieldView {
public:
  QWidget *make(KindHost &host, int panel, const qxui::Control &c, QWidget *parent) const override {
    auto *list = new ListBox(parent);
    list->setItemDelegate(new ListColumns(list));
    auto choose = [&host, panel, id = c.id](int index) { host.chooseIndex(panel, id, index); };
    QObject::connect(list, &QListWidget::currentRowChanged, host.receiver(), choose);
    list->chooseCurrent = choose;
    return list;
  }
  void sync(KindHost &, int panel, const qxui::Control &c, QWidget *w) const override {
    const auto *d = c.as<qxui::ListData>();
    if (!d)
      return;
    auto *list = static_cast<ListBox *>(w);
    const int tcs = textCharset(panel, c.id);
    auto *columns = dynamic_cast<ListColumns *>(list->itemDelegate());
    if (columns)
      columns->lineX = 0;
    const QFontMetrics fm(list->font());
    QStringList texts;
    for (const qxui::ListItem &item : d->items) {
      // The list's vertical-line escape separates two columns: a line at one x for all rows.
      QString text = decode(item.label, tcs);
      const qsizetype at = text.indexOf(QLatin1String(kVline));
      if (at >= 0) {
        text.replace(at, static_cast<qsizetype>(std::strlen(kVline)), QLatin1Char('\t'));
        if (columns)
          columns->lineX = std::max(columns->lineX, fm.horizontalAdvance(text.left(at)) + 8);
      }
      texts << text;
    }
    bool same = list->count() == texts.size();
    for (int i = 0; same && i < list->count(); ++i)
      same = list->item(i)->text() == texts[i] &&
             list->item(i)->data(Qt::UserRole).toInt() == d->items[static_cast<std::size_t>(i)].image;
    if (!same) {
      list->clear();
      for (int i = 0; i < texts.size(); ++i) {
        const int image = d->items[static_cast<std::size_t>(i)].image;
        auto *item = new QListWidgetItem(itemIcon(image), texts[i]);
        item->setData(Qt::UserRole, image);
        list->addItem(item);
      }
    }
    list->setCurrentRow(d->index);
  }
  void commit(KindHost &, int, int, QWidget *w, QWidget *focus) const override { commitItemEditor(w, focus); }
};

} // namespace

const KindView &ringView(const qxui::Control &c) {
  if (c.style == CTRL_PICTURE_RING || c.style == CTRL_PICTURE_RING_FLIP)
    return theView<PictureRingView>();
  if (c.style == CTRL_RING_VSLIDE || c.style == CTRL_RING_HSLIDE)
    return theView<RingSlideView>();
  return theView<RingBoxView>();
}

const KindView &listBoxView() { return theView<ListBoxView>(); }

} // namespace qxm::ui::qt::detail
