#pragma once
// The view: mirrors the model's panels, controls and menu bars into widgets, lazily (a panel
// gets widgets when it is shown, with its ancestors), one batch of changes per loop pass, and
// hands the user's input to qxui::input. Its parts: view.cpp (batches, controls, labels),
// windows.cpp (panels and their windows), menus.cpp (menu bars), input.cpp (edits the widgets
// hold, keys, mouse, focus, drops); each control kind's widgets are its kind's view (kind.h).
#include <QLabel>
#include <QMenuBar>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <map>
#include <set>
#include <vector>

#include "internal.h"
#include "kind.h"
#include "qxm/ui/model.h"
#include "widgets.h"

class QKeyEvent;
class QMenu;

namespace qxm::ui::qt::detail {

class KeepOver;
class RaiseWatch;

class View final : public QObject, public qxui::View, public KindHost {
public:
  View() { qxui::addView(this); }
  ~View() override {
    qxui::removeView(this);
    clear();
  }

  void apply(const std::vector<qxui::Change> &changes) override;
  void takePendingEdit(int panel, int control) override;
  bool eventFilter(QObject *object, QEvent *event) override;

  QWidget *frame(int panel) {
    auto it = panels_.find(panel);
    return it == panels_.end() ? nullptr : it->second.frame.data();
  }
  QWidget *window(int panel) {
    for (const qxui::Panel *p = qxui::findPanel(panel); p; p = qxui::findPanel(p->parent))
      if (!p->parent) {
        auto it = panels_.find(p->handle);
        return it == panels_.end() ? nullptr : it->second.outer.data();
      }
    return nullptr;
  }
  QWidget *ctrl(int panel, int control) {
    auto it = panels_.find(panel);
    if (it == panels_.end())
      return nullptr;
    auto c = it->second.ctrls.find(control);
    return c == it->second.ctrls.end() ? nullptr : c->second.w.data();
  }
  // The widget showing the panel as the user sees it (window with menu bar, or the frame).
  QWidget *shown(int panel) {
    auto it = panels_.find(panel);
    if (it == panels_.end())
      return nullptr;
    return it->second.window ? static_cast<QWidget *>(it->second.window.data()) : it->second.frame.data();
  }
  void ensurePanel(int panel);
  bool makePanel(int panel);
  void clear();
  bool isSyncing() const { return syncing_; }
  void resyncCtrl(int panel, int control) { resync(panel, control); }

  // What the kinds' views ask of the view.
  bool syncing() const override { return syncing_; }
  bool showingBatch() const override { return batch_; }
  QObject *receiver() override { return this; }
  // After input the widget shows the model's state again (the model may have refused).
  void resync(int panel, int control) override {
    if (qxui::findControl(panel, control, nullptr))
      syncCtrl(panel, control);
  }
  void enterNumber(int panel, int control, double v) override;
  void chooseIndex(int panel, int control, int index) override {
    if (syncing_ || index < 0)
      return;
    qxui::input::setIndex(panel, control, index);
    resync(panel, control);
  }
  void setCaret(int panel, int control, int start, int length) override {
    syncing_ = true;
    SetCtrlAttribute(panel, control, ATTR_TEXT_SELECTION_START, start);
    SetCtrlAttribute(panel, control, ATTR_TEXT_SELECTION_LENGTH, length);
    syncing_ = false;
  }
  void syncTabPage(int page, bool active, bool enabled) override;

private:
  struct CtrlView {
    QPointer<QWidget> w;
    QPointer<QLabel> label;
    const KindView *kind = nullptr; // the view that made w
  };
  struct PanelView {
    QPointer<QWidget> outer;      // window or child holder
    QPointer<QWidget> frame;      // client area
    QPointer<PanelWindow> window; // top-level panels
    QPointer<QLabel> title;       // child panels' title bar
    QPointer<QMenuBar> bar;       // a window's menu bar, over the top of its client area
    QPointer<KeepOver> keepOver;  // a window's owner, once it has one
    std::map<int, CtrlView> ctrls;
  };

  // ---- panels and their windows (windows.cpp)
  void dropPanel(int panel);
  void syncPanel(int panel, bool children = true);
  void syncPanelGeometry(int panel);
  void userGeometry(int panel);
  // The tab control holding a page panel: its widget and whether the page is the active one.
  QWidget *tabOf(int pagePanel, bool *active);
  // Whether a panel is shown: its own flag, or for a tab page whether it is the active one.
  bool shownInModel(const qxui::Panel &p) {
    bool active = false;
    return tabPageOf(p.handle, &active) ? active : p.visible;
  }
  // Whether the panel is a page of a tab control in the model (whether or not the control
  // has its widget yet), whether it is the active page, and the tab control.
  static bool tabPageOf(int pagePanel, bool *active, int *tabCtrl = nullptr);
  // The program's main window: the oldest window on the screen with a title bar and a menu
  // bar that is no popup; 0 when none is older than `handle`.
  int mainWindowPanel(int handle) const;
  // Whether the active panel lies in a shown page window.
  bool pageActive();
  // A popup window is owned by the window the user works in (else by the main window) and is a
  // dialog to the window manager, which keeps such a transient window above its owner and
  // lets it take the focus when it maps: a click on the main window never buries it. Called
  // while the window is hidden.
  void keepOverOwner(int handle);
  // The page windows (windows of their own that are no popups and not the main window), the
  // one the user worked in last at the end.
  bool isPage(int handle);
  // The user made a window active. A page goes to the end of the order; the main window leaves
  // the pages over it, in the order the user worked in them, as they were before the click
  // that raised it: a page never gets lost behind the main window. Not while a popup installed
  // inside the main window waits: that brought the main window to the front, to be answered.
  void activated(int handle);
  // The pages go back over the main window `handle` (nothing when it is another window).
  void pagesOverMain(int handle);
  // The window manager may have raised the active window `window` (a click in it, a menu of it
  // closed): when it is the main window, the pages go back over it.
  void mayHaveRaised(QWidget *window);
  // An installed popup inside a window brings that window to the front while it waits.
  void frontForPopup(int handle, bool waiting);

  // ---- menu bars (menus.cpp)
  void syncMenuBar(int panel);
  // The menu bar lies over the top of the client area, as wide as it: the panel keeps that
  // band free for it, so the window is the panel's size and no empty band opens under the bar.
  void placeMenuBar(int panel);
  // The user opens a top menu: its opening callback runs in the model and the menu is
  // rebuilt from what the callback left before it shows. While a menu of a window is open,
  // rebuilding that window's menu bar waits until it closes.
  void openMenu(int panel, int menuBar, int menu, QMenu *shown);
  void menuClosed(int panel);

  // ---- controls and their labels (view.cpp)
  void makeCtrl(int panel, const qxui::Control &c);
  void dropCtrl(int panel, int control);
  void syncCtrl(int panel, int control);
  void syncLabel(int panel, const qxui::Control &c, const KindView &kind, QLabel *label);
  void watch(QWidget *w, int panel, int control);
  // The widgets lie in the model's stacking order, each label just above its control;
  // child panels lie above the controls.
  void stack(int panel);
  // Keyboard focus moves through the controls in their tab positions (else id order).
  void tabOrder(int panel);

  // ---- input (input.cpp)
  bool keyPress(int panel, int control, QObject *target, QKeyEvent *event);

  std::vector<int> pageOrder_;
  RaiseWatch *raiseWatch_ = nullptr;
  // The installed popups inside a window, each with the window that was in front before it.
  std::map<int, QPointer<QWidget>> frontBeforePopup_;
  std::map<int, PanelView> panels_;
  std::set<int> menuOpen_, menuStale_;
  std::set<int> focusWanted_; // panels whose active control is to take the focus at their next sync
  int raisedActive_ = 0;      // the active panel the last batch brought to the front
  bool syncing_ = false;
  bool batch_ = false; // apply() shows a batch of changes
  bool forwarding_ = false;
  int cursor_ = VAL_DEFAULT_CURSOR;
};

} // namespace qxm::ui::qt::detail
