// Which view shows a control: by its kind (and for some kinds its style).
#include <QAbstractItemView>
#include <QMetaObject>
#include <QWidget>

#include "internal.h"
#include "kind.h"

namespace qxm::ui::qt::detail {

using qxui::CtrlKind;

namespace {

// A timer: nothing to show.
class NoWidgetView final : public KindView {
public:
  QWidget *make(KindHost &, int, const qxui::Control &, QWidget *) const override { return nullptr; }
  void sync(KindHost &, int, const qxui::Control &, QWidget *) const override {}
  bool separateLabel() const override { return false; }
};

// A kind this view does not know: an empty area where the control lies.
class EmptyAreaView final : public KindView {
public:
  QWidget *make(KindHost &, int, const qxui::Control &, QWidget *parent) const override { return new QWidget(parent); }
  void sync(KindHost &, int, const qxui::Control &, QWidget *) const override {}
};

} // namespace

const KindView &noWidgetView() { return theView<NoWidgetView>(); }

const KindView &emptyAreaView() { return theView<EmptyAreaView>(); }

// Every kind is named here: a kind the model gains without a view fails to compile (-Wswitch).
const KindView &kindView(const qxui::Control &c) {
  switch (c.kind) {
  case CtrlKind::Numeric: return numericView(c);
  case CtrlKind::ColorNumeric: return colorNumericView();
  case CtrlKind::String: return textFieldView();
  case CtrlKind::TextMsg: return textMsgView();
  case CtrlKind::TextBox: return textBoxView();
  case CtrlKind::CommandButton: return commandButtonView();
  case CtrlKind::ToggleButton:
  case CtrlKind::Binary: return toggleView();
  case CtrlKind::Led: return ledView();
  case CtrlKind::Ring: return ringView(c);
  case CtrlKind::ListBox: return listBoxView();
  case CtrlKind::Decoration: return decorationView();
  case CtrlKind::Timer: return noWidgetView();
  case CtrlKind::Graph: return graphView();
  case CtrlKind::Canvas: return canvasView();
  case CtrlKind::Picture: return pictureView();
  case CtrlKind::Table: return tableView();
  case CtrlKind::Splitter: return splitterView();
  case CtrlKind::Tab: return tabView();
  case CtrlKind::Tree: return treeView();
  case CtrlKind::Unknown:
  case CtrlKind::Count: break;
  }
  return emptyAreaView();
}

void FieldView::palette(int panel, const qxui::Control &c, QWidget *, QPalette &pal) const {
  pal.setColor(QPalette::Base, color(ctrlInt(panel, c.id, ATTR_TEXT_BGCOLOR, 0xFFFFFF)));
}

void commitItemEditor(QWidget *w, QWidget *focus) {
  if (auto *items = qobject_cast<QAbstractItemView *>(w); items && focus != w && items->isAncestorOf(focus))
    QMetaObject::invokeMethod(items, "commitData", Qt::DirectConnection, Q_ARG(QWidget *, focus));
}

} // namespace qxm::ui::qt::detail
