#pragma once
// Shared fixture of the UI model tests: a fresh headless layer per test, a recorder for
// callbacks, and a check that no modal popup went unanswered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qxm/ui/model.h"
#include "qxm/ui/testdriver.h"
#include "qxm/ui/ui.h"

namespace uitest {

// Events seen by the recording callbacks, as "name:ctrl:event" strings.
inline std::vector<std::string> &events() {
  static std::vector<std::string> e;
  return e;
}

inline int recordCtrl(int, int control, int event, void *, int, int) {
  events().push_back("c" + std::to_string(control) + ":" + std::to_string(event));
  return 0;
}

inline int recordPanel(int panel, int event, void *, int, int) {
  events().push_back("p" + std::to_string(panel) + ":" + std::to_string(event));
  return 0;
}

class UiTest : public ::testing::Test {
protected:
  void SetUp() override { events().clear(); }
  void TearDown() override {
    for (const std::string &f : ui.failures())
      ADD_FAILURE() << "unexpected UI failure: " << f;
  }
  int panel(int parent = 0) { return NewPanel(parent, "Test", 10, 20, 300, 400); }

  qxui::test::Driver ui;
};

} // namespace uitest
