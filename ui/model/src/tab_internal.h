#pragma once
// What the two tab kinds share (tab.cpp, easytab.cpp).
#include "kinds_internal.h"

namespace qxui::kinds {

// Drops pages whose panel is gone (discarded by their code) and keeps the active page.
void pruneTabs(Panel &panel, Control &c, TabData &t);
// Attached pages: only the active page is visible.
void showActivePage(const TabData &t);
// The tab control's data (pruned), or nullptr with *err.
TabData *tabData(int panel, int control, Panel **p, Control **c, int *err);
int activatePage(Panel &p, Control &c, TabData &t, int index);
// The user picks page index: EVENT_ACTIVE_TAB_CHANGE (old, new).
int userActivate(int panel, int tab, int index);
// An attached page leaves its tab control: title bar and size as before, hidden.
void detachPage(const TabPage &pg);
// An attached page to that size, its contents scaled with it.
void resizePage(int pagePanel, int width, int height);
// The control's panel scaled its contents (the control had oldWidth x oldHeight): the attached
// pages scale with its page body, each from its natural size.
void scaleAttachedPages(Control &c, TabData &t, int oldWidth, int oldHeight);
int setPageAttr(TabPage &pg, int attribute, const AttrValue &v);
int getPageAttr(const TabPage &pg, int attribute, const OutValue &out);

} // namespace qxui::kinds

// Declares p, c and t (the tab data found by finder) for a facade call, or returns the error.
#define QX_TAB(finder, panel, tab)               \
  Panel *p = nullptr;                            \
  Control *c = nullptr;                          \
  int err = 0;                                   \
  TabData *t = finder(panel, tab, &p, &c, &err); \
  if (!t)                                        \
    return err;
