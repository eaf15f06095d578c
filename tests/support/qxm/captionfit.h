#pragma once
// The caption check of the panel tests: every caption of a shown panel fits the widget that
// draws it (text width from the widget's font metrics against the room the widget gives
// it). Panel tests of the Qt view call captionFaults(panel) after DisplayPanel and expect
// an empty list; a fault names the text, the room it needs and the room it has.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "qxm/ui/model.h"
#include "qxm/ui/qtview.h"
#include "qxm/ui/ui.h"

namespace qxm::test {

namespace captionfit_detail {

inline QString plain(QString text) {
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  text.remove(QLatin1Char('&'));
  text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
  return text;
}

inline std::string describe(const QWidget *w, const QString &text, int need, int have) {
  const QVariant id = w->property("qxCtrl");
  std::string where =
      id.isValid() ? "control " + std::to_string(id.toInt()) : std::string(w->metaObject()->className());
  return where + " \"" + text.toStdString() + "\" needs " + std::to_string(need) + " px, has " + std::to_string(have);
}

} // namespace captionfit_detail

// The captions of the panel's widgets (buttons, check boxes, labels, text messages and the shown
// item of a ring, its shown child panels included) that do not fit; empty when all fit or the panel has no
// widgets.
inline std::vector<std::string> captionFaults(int panel) {
  using namespace captionfit_detail;
  std::vector<std::string> faults;
  QWidget *frame = qxm::ui::qt::panelWidget(panel);
  if (!frame)
    return {"panel " + std::to_string(panel) + " has no widgets"};
  for (QWidget *w : frame->findChildren<QWidget *>()) {
    if (!w->isVisibleTo(frame) || w->width() <= 0)
      continue;
    const QFontMetrics fm(w->font());
    if (auto *check = qobject_cast<QCheckBox *>(w)) {
      const QString text = plain(check->text());
      if (text.isEmpty())
        continue;
      QStyleOptionButton opt;
      opt.initFrom(check);
      const int indicator = check->style()->pixelMetric(QStyle::PM_IndicatorWidth, &opt, check) +
                            check->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &opt, check);
      const int need = indicator + fm.horizontalAdvance(text);
      if (need > check->width())
        faults.push_back(describe(w, text, need, check->width()));
    } else if (auto *button = qobject_cast<QPushButton *>(w)) {
      const QString text = plain(button->text());
      if (text.isEmpty())
        continue;
      // The face's frame takes two pixels on each side.
      const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
      const int need = fm.horizontalAdvance(text) + icon + 4;
      if (need > button->width())
        faults.push_back(describe(w, text, need, button->width()));
    } else if (auto *box = qobject_cast<QComboBox *>(w)) {
      // The shown item fits the box's text field (the style draws the text one pixel in from
      // each side of it).
      const QString text = box->currentText();
      if (text.isEmpty())
        continue;
      QStyleOptionComboBox opt;
      opt.initFrom(box);
      opt.editable = box->isEditable();
      const int room =
          box->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, box).width() - 2;
      const int icon = box->itemIcon(box->currentIndex()).isNull() ? 0 : box->iconSize().width() + 4;
      const int need = fm.horizontalAdvance(text) + icon;
      if (need > room)
        faults.push_back(describe(w, text, need, room));
    } else if (auto *label = qobject_cast<QLabel *>(w)) {
      const QString text = label->text();
      if (text.isEmpty() || label->textFormat() == Qt::RichText)
        continue;
      const QRect room = label->contentsRect();
      if (label->wordWrap()) {
        const int need = fm.boundingRect(room, Qt::TextWordWrap, text).height();
        if (need > room.height())
          faults.push_back(describe(w, text, need, room.height()) + " (height)");
      } else {
        const QSize need = fm.size(0, text);
        if (need.width() > room.width())
          faults.push_back(describe(w, text, need.width(), room.width()));
      }
    }
  }
  // A widget that reaches past the panel's client area is cut there too.
  for (QWidget *w : frame->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
    auto *label = qobject_cast<QLabel *>(w);
    if (!label || !label->isVisibleTo(frame))
      continue;
    const QString text = label->text();
    if (!text.isEmpty() && w->geometry().right() >= frame->width())
      faults.push_back(describe(w, text, w->geometry().right() + 1, frame->width()) + " (panel edge)");
  }
  return faults;
}

// The controls of a shown panel (its shown child panels included) whose separate label's text
// runs into the control: a label grown to its text in a font wider than the panel was laid
// out for lies over the value it names. Empty when none does.
inline std::vector<std::string> labelOverlaps(int panel) {
  std::vector<std::string> faults;
  QWidget *frame = qxm::ui::qt::panelWidget(panel);
  if (!frame)
    return {"panel " + std::to_string(panel) + " has no widgets"};
  for (QWidget *w : frame->findChildren<QWidget *>()) {
    auto *label = qobject_cast<QLabel *>(w);
    const QVariant of = w->property("qxLabelOf");
    if (!label || !of.isValid() || !label->isVisibleTo(frame) || label->text().isEmpty())
      continue;
    for (QWidget *c : w->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
      if (c == w || !c->isVisibleTo(frame) || c->property("qxCtrl") != of)
        continue;
      const QFontMetrics fm(label->font());
      const QRect text = fm.boundingRect(label->contentsRect(), static_cast<int>(label->alignment()), label->text())
                             .translated(label->pos());
      const QRect over = text.intersected(c->geometry());
      if (over.width() > 1 && over.height() > 1)
        faults.push_back("control " + std::to_string(of.toInt()) + " label \"" + label->text().toStdString() +
                         "\" lies " + std::to_string(over.width()) + " x " + std::to_string(over.height()) +
                         " px over its control (label at " + std::to_string(label->x()) + "," +
                         std::to_string(label->y()) + ", control at " + std::to_string(c->x()) + "," +
                         std::to_string(c->y()) + ", text " + std::to_string(text.x()) + "+" +
                         std::to_string(text.width()) + " in " + std::to_string(label->width()) + ")");
    }
  }
  return faults;
}

// The model's kind of the control a widget draws (Unknown for a widget of no control).
inline qxui::CtrlKind ctrlKindOf(QWidget *w) {
  const QVariant p = w->property("qxPanel"), id = w->property("qxCtrl");
  const qxui::Control *c = p.isValid() && id.isValid() ? qxui::findControl(p.toInt(), id.toInt(), nullptr) : nullptr;
  return c ? c->kind : qxui::CtrlKind::Unknown;
}

// A kind of control a user reads or operates: a button, a field, a ring, a lamp, a check box.
inline bool solidKind(qxui::CtrlKind k) {
  using K = qxui::CtrlKind;
  return k == K::Numeric || k == K::ColorNumeric || k == K::String || k == K::CommandButton || k == K::ToggleButton ||
         k == K::Binary || k == K::Led || k == K::Ring || k == K::ListBox;
}

// The texts of a shown panel (text messages and controls' own labels, its shown child panels
// included) that run into another control a user reads or operates (a button, a field, a
// ring, a lamp, a check box) beside them: a text laid out for narrower glyphs than the real
// window's reaches into its neighbour. Boxes, pictures and graphs under a text do not count,
// nor does a text that lies on a control as its caption. Empty when none does.
inline std::vector<std::string> textOverControls(int panel) {
  std::vector<std::string> faults;
  QWidget *frame = qxm::ui::qt::panelWidget(panel);
  if (!frame)
    return {"panel " + std::to_string(panel) + " has no widgets"};
  for (QWidget *w : frame->findChildren<QWidget *>()) {
    auto *label = qobject_cast<QLabel *>(w);
    if (!label || !label->isVisibleTo(frame) || label->text().isEmpty() || label->textFormat() == Qt::RichText)
      continue;
    const QVariant of = w->property("qxLabelOf");
    if (!of.isValid() && ctrlKindOf(w) != qxui::CtrlKind::TextMsg)
      continue;
    const QVariant self = of.isValid() ? of : w->property("qxCtrl");
    const QFontMetrics fm(label->font());
    const int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect text = fm.boundingRect(label->contentsRect(), flags, label->text()).translated(label->pos());
    for (QWidget *c : w->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
      if (c == w || !c->isVisibleTo(frame) || c->property("qxCtrl") == self || qobject_cast<QLabel *>(c) ||
          !solidKind(ctrlKindOf(c)))
        continue;
      // A text centred on a control is its caption (a number on a key); one whose middle lies
      // beside the control has run into it.
      const QRect over = text.intersected(c->geometry());
      if (over.width() > 1 && over.height() > 1 && !c->geometry().contains(text.center()))
        faults.push_back("text \"" + label->text().toStdString() + "\" (control " + std::to_string(self.toInt()) +
                         ") lies " + std::to_string(over.width()) + " x " + std::to_string(over.height()) +
                         " px over control " + std::to_string(c->property("qxCtrl").toInt()) + " (text " +
                         std::to_string(text.x()) + "," + std::to_string(text.y()) + " " +
                         std::to_string(text.width()) + " x " + std::to_string(text.height()) + ", control at " +
                         std::to_string(c->x()) + "," + std::to_string(c->y()) + ")");
    }
  }
  return faults;
}

// The controls of a shown panel (its shown child panels and tab pages included) that begin
// inside the area their panel is shown in and reach past its edge by more than three pixels
// (a box's edge line lost under a tab control's own border is not counted), so that the user
// sees them cut: a page taller than the body of its tab control, a box wider than its panel.
// Controls wholly outside (hidden helpers placed beyond the panel) are not cut. Empty when
// none is.
inline std::vector<std::string> cutControls(int panel) {
  std::vector<std::string> faults;
  QWidget *frame = qxm::ui::qt::panelWidget(panel);
  if (!frame)
    return {"panel " + std::to_string(panel) + " has no widgets"};
  std::vector<QWidget *> frames{frame};
  for (QWidget *w : frame->findChildren<QWidget *>())
    if (w->property("qxPanel").isValid() && !w->property("qxCtrl").isValid() && w->isVisibleTo(frame))
      frames.push_back(w);
  for (QWidget *f : frames)
    for (QWidget *c : f->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
      if (!c->property("qxCtrl").isValid() || !c->isVisibleTo(frame) || c->width() <= 0 || c->height() <= 0)
        continue;
      const QRect g = c->geometry();
      const int right = g.right() + 1 - f->width(), bottom = g.bottom() + 1 - f->height();
      if (g.left() < f->width() && g.top() < f->height() && (right > 3 || bottom > 3))
        faults.push_back("control " + std::to_string(c->property("qxCtrl").toInt()) + " of panel " +
                         std::to_string(f->property("qxPanel").toInt()) + " at " + std::to_string(g.x()) + "," +
                         std::to_string(g.y()) + " " + std::to_string(g.width()) + " x " + std::to_string(g.height()) +
                         " is cut by " + std::to_string(std::max(right, 0)) + " x " +
                         std::to_string(std::max(bottom, 0)) + " px at its panel's edge (" +
                         std::to_string(f->width()) + " x " + std::to_string(f->height()) + ")");
    }
  return faults;
}

// The texts of a shown panel above whose base line a box's edge in front of them runs (a
// caption laid on the top edge of its group's frame loses its accents under the line: an "Ü"
// reads "U"). Empty when none does.
inline std::vector<std::string> textsCrossedByFrames(int panel) {
  std::vector<std::string> faults;
  QWidget *frame = qxm::ui::qt::panelWidget(panel);
  if (!frame)
    return {"panel " + std::to_string(panel) + " has no widgets"};
  for (QWidget *w : frame->findChildren<QWidget *>()) {
    auto *label = qobject_cast<QLabel *>(w);
    if (!label || !label->isVisibleTo(frame) || label->text().isEmpty() || ctrlKindOf(w) != qxui::CtrlKind::TextMsg ||
        label->textFormat() == Qt::RichText)
      continue;
    const QFontMetrics fm(label->font());
    const int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect box = fm.boundingRect(label->contentsRect(), flags, label->text());
    // The rows above the base line, where accents and umlaut dots lie (the other language's
    // text, or another word, may need them where this one does not).
    const QRect glyphs = QRect(box.left(), box.top(), box.width(), fm.ascent()).translated(label->pos());
    const QObjectList &siblings = w->parentWidget()->children();
    const auto at = siblings.indexOf(w);
    for (qsizetype i = at + 1; i < siblings.size(); ++i) {
      auto *c = qobject_cast<QWidget *>(siblings[i]);
      if (!c || !c->isVisibleTo(frame) || ctrlKindOf(c) != qxui::CtrlKind::Decoration)
        continue;
      const QRect g = c->geometry();
      if (g.left() >= glyphs.right() || g.right() <= glyphs.left())
        continue;
      for (int edge : {g.top(), g.bottom()})
        if (edge > glyphs.top() && edge < glyphs.bottom())
          faults.push_back("text \"" + label->text().toStdString() + "\" (control " +
                           std::to_string(w->property("qxCtrl").toInt()) + ", glyphs " + std::to_string(glyphs.top()) +
                           ".." + std::to_string(glyphs.bottom()) + ") is crossed by the edge at " +
                           std::to_string(edge) + " of box " + std::to_string(c->property("qxCtrl").toInt()) +
                           " in front of it");
    }
  }
  return faults;
}

// The pairs of controls a user reads or operates (fields, rings, buttons, lamps, check boxes)
// of a shown panel that lie over each other in the real window: a control drawn taller than the
// panel was laid out for covers its neighbour. Empty when none does.
inline std::vector<std::string> controlsOverControls(int panel) {
  std::vector<std::string> faults;
  QWidget *frame = qxm::ui::qt::panelWidget(panel);
  if (!frame)
    return {"panel " + std::to_string(panel) + " has no widgets"};
  std::vector<QWidget *> controls;
  for (QWidget *c : frame->findChildren<QWidget *>())
    if (c->property("qxPanel").toInt() == panel && c->isVisibleTo(frame) && !qobject_cast<QLabel *>(c) &&
        solidKind(ctrlKindOf(c)))
      controls.push_back(c);
  for (std::size_t i = 0; i < controls.size(); ++i)
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      const auto box = [frame](QWidget *c) { return QRect(c->mapTo(frame, QPoint(0, 0)), c->size()); };
      const QRect over = box(controls[i]).intersected(box(controls[j]));
      if (over.width() > 0 && over.height() > 0)
        faults.push_back("control " + std::to_string(controls[i]->property("qxCtrl").toInt()) + " lies " +
                         std::to_string(over.width()) + " x " + std::to_string(over.height()) + " px over control " +
                         std::to_string(controls[j]->property("qxCtrl").toInt()));
    }
  return faults;
}

} // namespace qxm::test
