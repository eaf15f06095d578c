#pragma once
// What the end-to-end tests of the Kiv notebook's pages and popups share, on the Kiv host
// fixture: panels and controls by their builder names, the save's question confirmed, a login
// typed into the login popup when it shows, and the next popup menu answered by an item's
// constant name. Include after "kiv_host.h"; the target needs the Kiv driver's and the
// framework's include folders.
#include <qxm/framework/dialog.h>
#include <qxm/kiv/panels/access.h>
#include <qxm/ui/model.h>

#include "qxm/control_named.h"

#include <string>
#include <vector>

namespace {

class KivPageTest : public KivHostTest {
protected:
  // The panel of that builder name; 0 when there is none.
  static int panelNamed(const char *name) {
    for (int p : qxui::panelHandles()) {
      std::string n;
      GetPanelAttribute(p, ATTR_CONSTANT_NAME, &n);
      if (n == name)
        return p;
    }
    return 0;
  }
  // A control of a panel by its constant name; 0 when it has none.
  static int ctrlNamed(int panel, const std::string &name) { return qxm::test::ctrlNamed(panel, name); }
  void confirm() {
    ui.script().act([](qxui::test::Driver &d) { d.commit(GetActivePanel(), qxm::framework::CONFIRM_CONFIRM); });
  }
  // The next login popup gets the name and password, then OK (or Cancel).
  void login(const char *name, const char *password, bool ok = true) {
    ui.script().act([name, password, ok](qxui::test::Driver &d) {
      const int cpw = GetActivePanel();
      d.setValue(cpw, CPW_ID_USER, name);
      d.typeText(cpw, CPW_ID_PASSWORD, password);
      d.commit(cpw, ok ? CPW_ID_PASSOK : CPW_ID_PASSCANCEL);
    });
  }
  // The next popup menu is answered with its first item of that constant name (the menu is
  // built while it opens, so its ids are known only then).
  void choosePopupItem(const std::string &constant) {
    ui.setResponder([constant](qxui::test::Driver &d, const std::string &kind, const std::string &what) {
      const auto bar = what.find("of bar ");
      if (kind != "popupmenu" || bar == std::string::npos)
        return false;
      const int menuBar = std::stoi(what.substr(bar + 7));
      for (int id = 1; qxui::findMenuBar(menuBar) && id < 4096; ++id) {
        char c[64] = "";
        if (GetMenuBarAttribute(menuBar, id, ATTR_CONSTANT_NAME, c) >= 0 && constant == c) {
          d.script().choosePopupMenuItem(id);
          return true;
        }
      }
      return false;
    });
  }
};

} // namespace
