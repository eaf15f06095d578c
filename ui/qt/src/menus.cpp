// Menu bars and the menus of the model's menu bars (also those popup menus are built from).
#include <QAction>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QKeySequence>
#include <QTimer>

#include "view.h"

namespace qxm::ui::qt::detail {

void View::syncMenuBar(int handle) {
  auto it = panels_.find(handle);
  const qxui::Panel *p = qxui::findPanel(handle);
  if (it == panels_.end() || !p || !it->second.window)
    return;
  PanelView &pv = it->second;
  qxui::MenuBar *bar = qxui::findMenuBar(p->menuBar);
  if (!bar) {
    if (pv.bar) {
      pv.bar->hide();
      pv.bar->deleteLater();
      pv.bar = nullptr;
    }
    return;
  }
  if (menuOpen_.count(handle)) {
    menuStale_.insert(handle);
    return;
  }
  if (!pv.bar) {
    // A child of the window beside its client area (not the window's own menu bar, which
    // would stand above the client area): raising controls and child panels inside the
    // client area never covers it.
    pv.bar = new QMenuBar(pv.window);
    pv.bar->setNativeMenuBar(false);
  }
  QMenuBar *mb = pv.bar;
  for (QAction *a : mb->actions())
    if (a->menu())
      a->menu()->deleteLater();
  mb->clear();
  const int menuBar = p->menuBar;
  for (int id : std::vector<int>(bar->menus)) {
    const qxui::MenuNode *m = bar->node(id);
    if (!m || !m->live)
      continue;
    QMenu *menu = mb->addMenu(mnemonicText(m->name, bar->charset));
    menu->menuAction()->setEnabled(!m->dimmed);
    fillMenu(menu, menuBar, id, false);
    connect(menu, &QMenu::aboutToShow, this,
            [this, handle, menuBar, id, menu] { openMenu(handle, menuBar, id, menu); });
    connect(menu, &QMenu::aboutToHide, this, [this, handle] { menuClosed(handle); });
  }
  placeMenuBar(handle);
  mb->show();
}

void View::placeMenuBar(int handle) {
  auto it = panels_.find(handle);
  if (it == panels_.end() || !it->second.bar || !it->second.frame)
    return;
  QMenuBar *mb = it->second.bar;
  const QRect client = it->second.frame->geometry();
  mb->setGeometry(client.left(), client.top(), client.width(), mb->sizeHint().height());
  mb->raise();
}

void View::openMenu(int handle, int menuBar, int menu, QMenu *shown) {
  menuOpen_.insert(handle);
  QPointer<QMenu> guard(shown);
  const int popupsBefore = popupMenusRun();
  // The bar is no panel control, so no mouse event told the model where the user clicked: a
  // title's callback that places a menu at the pointer (the Device title) would use the
  // place of the last click on a panel, far from the bar.
  if (QWidget *f = frame(handle)) {
    const QPoint at = f->mapFromGlobal(QCursor::pos());
    qxui::input::setMouse(handle, at.x(), at.y(), 0, 0, 0);
  }
  qxui::input::openMenu(menuBar, menu); // the callback's changes reach apply() before it returns
  if (!guard)
    return;
  // The title's callback brought up a menu of its own (the Device title shows the current
  // device's menu), and the user has answered it: the bar's menu does not drop after it as a
  // second menu, which took the user's next click and left the bar's titles highlighted.
  if (popupMenusRun() != popupsBefore) {
    QTimer::singleShot(0, guard, [guard] {
      if (guard)
        guard->close();
    });
    return;
  }
  for (QAction *a : guard->actions())
    if (a->menu())
      a->menu()->deleteLater();
  guard->clear();
  fillMenu(guard, menuBar, menu, false);
}

void View::menuClosed(int handle) {
  menuOpen_.erase(handle);
  if (!menuStale_.count(handle))
    return;
  // After the menu has gone: the bar shows the model again (titles, dimming, new menus).
  QTimer::singleShot(0, this, [this, handle] {
    if (!menuOpen_.count(handle) && menuStale_.erase(handle))
      syncMenuBar(handle);
  });
}

void fillMenu(QMenu *menu, int menuBar, int menuId, bool popup) {
  qxui::MenuBar *bar = qxui::findMenuBar(menuBar);
  const qxui::MenuNode *m = bar ? bar->node(menuId) : nullptr;
  if (!m)
    return;
  const bool images = m->attrs.getInt(ATTR_SHOW_IMAGES, bar->showImages) != 0;
  for (int id : std::vector<int>(m->children)) {
    bar = qxui::findMenuBar(menuBar);
    const qxui::MenuNode *n = bar ? bar->node(id) : nullptr;
    if (!n || !n->live)
      continue;
    if (n->separator) {
      menu->addSeparator();
      continue;
    }
    QAction *a = menu->addAction(mnemonicText(n->name, bar->charset));
    a->setData(id);
    a->setEnabled(!n->dimmed);
    if (n->checked) {
      a->setCheckable(true);
      a->setChecked(true);
    }
    if (n->bold) {
      QFont f = a->font();
      f.setBold(true);
      a->setFont(f);
    }
    if (images && n->image)
      a->setIcon(itemIcon(n->image));
    if (n->shortcut) {
      if (auto k = keyEvent(n->shortcut, bar->charset))
        a->setShortcut(QKeySequence(k->keyCombination()));
    }
    if (n->subMenu) {
      auto *sub = new QMenu(menu);
      fillMenu(sub, menuBar, n->subMenu, popup);
      a->setMenu(sub);
    } else if (!popup) {
      QObject::connect(
          a, &QAction::triggered, view(), [menuBar, id] { qxui::input::chooseMenuItem(menuBar, id); },
          Qt::QueuedConnection);
    }
  }
}

} // namespace qxm::ui::qt::detail
