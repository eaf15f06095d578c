// What the user typed is what the notebook holds and writes, however it was typed and the field
// was left.
//
// For every editable number, text, text box, table cell and ring of every page of a family's
// notebook (found in the panels the driver built, not listed here), through the Qt view on the
// offscreen platform with real key and mouse events to the widget that has the focus: a new
// value is typed or picked, in one of the gestures a user has (select all, a double click,
// Backspace over the old text, a paste; a single click, a double click, F2 on a cell), in one of
// the forms people type a number ("3,5" or "3.5", an exponent, -0) or a text that must be
// refused (no number, empty, beyond the field's range, a group separator), a Return or a pasted
// tab or line break in a text; then the field is left in one of the ways a user has. The
// gestures, forms and ways go round over the fields so that each page sees them. Right after
// leaving, the field must show and the model hold what was typed (the old value for a refused
// text, no control character in a text). Once every page is done the notebook is written (SAVE,
// its question answered), the device's registers must have taken the write, and a program
// started anew must read every field back as it was shown before the write. Run in the C and a
// German locale (ctest runs both).
#include "harness.h"

using namespace nbp;

namespace {

TEST_P(NotebookProperty, EveryFieldLeftAnyWayIsWrittenAsShown) {
  const FamilyCase &f = GetParam();
  book = openNotebook();
  ASSERT_GT(book, 0) << f.name << ": the notebook does not open";
  const std::vector<long> before = registers();
  std::vector<Way> ways = {Way::Return, Way::Tab,         Way::ShiftTab, Way::ClickField, Way::ClickTab,
                           Way::Save,   Way::MenuCommand, Way::Shortcut, Way::Next};
  if (!hasTabs())
    ways.erase(std::remove(ways.begin(), ways.end(), Way::ClickTab), ways.end());
  if (ctrlNamed(book, "NEXT") <= 0)
    ways.erase(std::remove(ways.begin(), ways.end(), Way::Next), ways.end());
  std::size_t wayAt = 0;
  editEveryPage(ways, &wayAt);
  ASSERT_FALSE(last.empty()) << f.name << ": no editable field";
  // The write: SAVE with the mouse, its question confirmed.
  ASSERT_TRUE(notebookShown() || (book = openNotebook()) > 0);
  const auto beforeWrite = shownNow();
  ASSERT_TRUE(leave(Way::Save, {}, book, 0)) << f.name << ": no SAVE";
  const std::vector<long> after = registers();
  int changed = 0;
  for (std::size_t i = 0; i < before.size(); ++i)
    changed += before[i] != after[i];
  EXPECT_GT(changed, 0) << f.name << ": the write changed no register";
  // Read again by a program started anew, so that nothing but the device holds what was
  // written: every field shows what it showed before the write.
  closeNotebook();
  ASSERT_FALSE(HasFatalFailure());
  std::fprintf(stderr, "%s: the write changed %d registers\n", f.name, changed);
  if (!std::getenv("QXM_PROPERTY_SAME")) {
    closeMain();
    startProgram();
  }
  ASSERT_FALSE(HasFatalFailure());
  book = openNotebook();
  ASSERT_GT(book, 0);
  const auto afterRead = shownNow(&beforeWrite);
  for (const auto &[key, was] : beforeWrite) {
    const Edit &e = last[key];
    if (selectors[key.first].count(key.second) || keptOffDevice(f.name, key.first))
      continue;
    const auto it = afterRead.find(key);
    const std::string read = it == afterRead.end() ? "(not shown)" : it->second;
    if (read != was)
      fault(std::string(f.name) + " page " + e.page + " control " + e.control + " (" + e.kind + ") left by " + e.way +
            ": typed '" + e.typed + "', shown '" + was + "', written and read back '" + read + "'");
  }
  // Closing the notebook, on every page: the record holds what the field showed as the
  // notebook went (the next read shows the device again, so the notebook is opened anew).
  const std::size_t pageCount = allPages().size();
  for (std::size_t k = 0; k < pageCount; ++k) {
    const std::vector<PageRef> pages = allPages();
    if (k >= pages.size())
      break;
    const PageRef ref = pages[k];
    if ((!ref.empty() && !choosable(ref.back())) || !reach(ref))
      continue;
    const int panel = pagePanel(ref, book);
    const auto list = fields(panel);
    if (list.empty())
      continue;
    const Field field = list[k % list.size()];
    const int control = field.control;
    const std::string name = fieldName(panel, field), pageName = pageKey(ref);
    const std::string before = shown(panel, field);
    const Entry entry = enter(panel, field, ++edits);
    const std::string was = shown(panel, field);
    controlsSeen.insert({pageName, name});
    ASSERT_TRUE(leave(Way::Close, ref, panel, control)) << f.name << ": no " << f.close;
    waysOnPages[Way::Close].insert(pageName);
    // A page the notebook discards as it goes keeps no record to look at.
    if (const std::string model = held(panel, field), now = shown(panel, field);
        model != "(gone)" && widget(panel, control) &&
        (model != now || (!entry.want.empty() && now != entry.want && field.kind != Kind::Ring &&
                          byModel(panel, field, before, entry.want) != now)))
      fault(std::string(f.name) + " page " + pageName + " " + kindName(field.kind) + " " + name +
            " left by closing the notebook: typed '" + entry.typed + "' (to show '" + entry.want + "'), shown '" + now +
            "' (before leaving '" + was + "'), the record holds '" + model + "'");
    book = openNotebook();
    ASSERT_GT(book, 0);
  }
  std::fprintf(stderr, "%s: %zu fields on %zu pages, %d edits; ways:", f.name, controlsSeen.size(), allPages().size(),
               edits);
  for (const auto &[way, pages] : waysOnPages)
    std::fprintf(stderr, " [%s: %zu pages]", wayName(way), pages.size());
  std::fprintf(stderr, "; pages not reached:");
  for (const std::string &p : unreached)
    std::fprintf(stderr, " %s", p.c_str());
  std::fprintf(stderr, "; selectors:");
  for (const auto &[page, names] : selectors)
    for (const std::string &n : names)
      std::fprintf(stderr, " %s/%s", page.c_str(), n.c_str());
  std::fprintf(stderr, "; values the pages hold otherwise than typed, by their rules:");
  for (const std::string &r : pageRules)
    std::fprintf(stderr, " [%s]", r.c_str());
  std::fprintf(stderr, "; popups closed:");
  for (const std::string &p : answerer->closed)
    std::fprintf(stderr, " %s", p.c_str());
  std::fprintf(stderr, "\n");
}

// A device text typed into its box on the device page and ended with a Return, or pasted with
// a line break in it, is written to the device's registers as typed: no CR, LF or other control
// character reaches a register (two characters a register, the first in the low byte).
TEST_P(NotebookProperty, DeviceTextsReachTheRegistersAsTyped) {
  struct Text {
    const char *control;
    int address, registers;
  };
  const std::map<std::string, std::vector<Text>> texts = {
      {"Ostra", {{"DESCR", 2097, 24}, {"TAG", 2121, 16}}},
      {"Kiv", {{"DESCR", 2094, 24}}},
      {"Sorn", {{"DESCR", 33, 24}, {"TAG", 57, 16}}},
      {"Pavi", {{"DESCR", 518, 4}}},
  };
  const auto it = texts.find(GetParam().name);
  if (it == texts.end())
    GTEST_SKIP() << GetParam().name << " has no device text box";
  book = openNotebook();
  ASSERT_GT(book, 0);
  const std::vector<PageRef> pages = allPages();
  ASSERT_FALSE(pages.empty());
  ASSERT_TRUE(reach(pages.front()));
  const int panel = pagePanel(pages.front(), book);
  std::vector<std::string> typed;
  for (std::size_t i = 0; i < it->second.size(); ++i) {
    const int control = ctrlNamed(panel, it->second[i].control);
    ASSERT_GT(control, 0) << it->second[i].control;
    QWidget *w = widget(panel, control);
    ASSERT_TRUE(w && focus(w)) << it->second[i].control;
    key(Qt::Key_A, Qt::ControlModifier);
    typed.push_back(i % 2 ? "WXYZ" : "ABCD");
    if (i % 2) {
      paste(QStringLiteral("WX\r\nYZ"));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    } else {
      typeKeys(QStringLiteral("ABCD"));
      key(Qt::Key_Return);
    }
    settle();
  }
  ASSERT_TRUE(leave(Way::Save, {}, book, 0));
  for (std::size_t i = 0; i < it->second.size(); ++i) {
    const Text &t = it->second[i];
    std::istringstream in(sim->command("get " + std::to_string(unit) + " hold " + std::to_string(t.address) + " " +
                                       std::to_string(t.registers)));
    std::string ok, bytes;
    in >> ok;
    ASSERT_EQ(ok, "ok") << t.control;
    for (long v = 0; in >> v;) {
      bytes += static_cast<char>(v & 0xFF);
      bytes += static_cast<char>((v >> 8) & 0xFF);
    }
    EXPECT_EQ(bytes.substr(0, bytes.find('\0')), typed[i]) << t.control << " at register " << t.address;
  }
}

INSTANTIATE_TEST_SUITE_P(Families, NotebookProperty,
                         ::testing::Values(FamilyCase{"Ostra", "1=ostra", "CCONF", "OK"},
                                           FamilyCase{"Kiv", "2=kiv", "CCONF", "OK"},
                                           FamilyCase{"Sorn", "3=sorn", "CCONF", "OK"},
                                           FamilyCase{"Pavi", "4=pavi", "CCONF", "OK"},
                                           FamilyCase{"Dresk", "5=dresk_alone", "PARS", "CLOSE"}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace

int main(int argc, char **argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  testing::InitGoogleTest(&argc, argv);
  if (qxm::ui::qt::initialise(argc, argv) < 0)
    return 1;
  bindStartupServices();
  bindStartupPlatform();
  mainBindPlatform();
  const int rc = RUN_ALL_TESTS();
  qxm::ui::qt::shutdown();
  return rc;
}
