// What the user types is what the model holds, in every gesture a desktop user makes: a number
// field and a table cell take a typed text by one rule whatever the desktop's locale, the key
// that opens a cell's editor is typed into it, Escape gives the old value back, and no control
// character reaches a text from a text box or a string cell. Real key and mouse events go to
// the widget that has the focus, as a keyboard sends them.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "qttest.h"
#include "qxm/ui/constants.h"
#include "qxm/ui/qtview.h"

namespace qv = qxm::ui::qt;
using qxqttest::settle;

namespace {

int gCommits = 0, gReturns = 0;
int count(int, int, int event, void *, int key, int) {
  if (event == EVENT_COMMIT)
    ++gCommits;
  if (event == EVENT_KEYPRESS && (key & VAL_VKEY_MASK) == VAL_ENTER_VKEY)
    ++gReturns;
  return 0;
}

// A page as the notebooks have them: a number field with two decimals and one of whole
// numbers, a table of numbers (four decimals, whole numbers) and texts, a second field, a
// string field, text boxes of one and of two lines' height and a button.
struct Form {
  int panel = 0, number = 0, whole = 0, table = 0, other = 0, text = 0, box = 0, tall = 0, button = 0;
};

constexpr double kNumber = 12.34, kWhole = 7, kCell = 2.7183, kWholeCell = 9;

Form buildForm() {
  Form f;
  f.panel = NewPanel(0, "Typing", 40, 40, 420, 620);
  SetPanelAttribute(f.panel, ATTR_CALLBACK_FUNCTION_POINTER, count);
  auto numeric = [&](const char *label, int top, int left, int type, double min, double max, double value) {
    const int id = NewCtrl(f.panel, CTRL_NUMERIC, label, top, left);
    SetCtrlAttribute(f.panel, id, ATTR_DATA_TYPE, type);
    SetCtrlAttribute(f.panel, id, ATTR_PRECISION, 2);
    SetCtrlAttribute(f.panel, id, ATTR_MIN_VALUE, min);
    SetCtrlAttribute(f.panel, id, ATTR_MAX_VALUE, max);
    SetCtrlAttribute(f.panel, id, ATTR_WIDTH, 90);
    SetCtrlAttribute(f.panel, id, ATTR_CALLBACK_FUNCTION_POINTER, count);
    SetCtrlVal(f.panel, id, value);
    return id;
  };
  f.number = numeric("Primary", 20, 10, VAL_DOUBLE, -1000.0, 1000.0, kNumber);
  f.whole = numeric("Periods", 20, 130, VAL_INTEGER, 0, 1000, static_cast<int>(kWhole));
  f.other = numeric("Secondary", 20, 250, VAL_DOUBLE, -1000.0, 1000.0, 1.0);
  f.table = NewCtrl(f.panel, CTRL_TABLE, "Limits", 70, 10);
  SetCtrlAttribute(f.panel, f.table, ATTR_WIDTH, 400);
  SetCtrlAttribute(f.panel, f.table, ATTR_HEIGHT, 90);
  SetCtrlAttribute(f.panel, f.table, ATTR_MIN_VALUE, -1000.0);
  SetCtrlAttribute(f.panel, f.table, ATTR_MAX_VALUE, 1000.0);
  SetCtrlAttribute(f.panel, f.table, ATTR_CALLBACK_FUNCTION_POINTER, count);
  SetCtrlAttribute(f.panel, f.table, ATTR_CELL_MODE, VAL_HOT);
  InsertTableColumns(f.panel, f.table, -1, 3, VAL_CELL_NUMERIC);
  SetTableColumnAttribute(f.panel, f.table, 3, ATTR_CELL_TYPE, VAL_CELL_STRING);
  InsertTableRows(f.panel, f.table, -1, 2, VAL_CELL_DEFAULT);
  for (int row = 1; row <= 2; ++row) {
    SetTableCellAttribute(f.panel, f.table, MakePoint(1, row), ATTR_PRECISION, 4);
    SetTableCellVal(f.panel, f.table, MakePoint(1, row), kCell);
    SetTableCellAttribute(f.panel, f.table, MakePoint(2, row), ATTR_DATA_TYPE, VAL_INTEGER);
    SetTableCellVal(f.panel, f.table, MakePoint(2, row), static_cast<int>(kWholeCell));
    SetTableCellVal(f.panel, f.table, MakePoint(3, row), "Feeder");
  }
  f.text = NewCtrl(f.panel, CTRL_STRING, "Tag", 190, 10);
  SetCtrlAttribute(f.panel, f.text, ATTR_CALLBACK_FUNCTION_POINTER, count);
  SetCtrlVal(f.panel, f.text, "Tag");
  auto box = [&](const char *label, int top, int height) {
    const int id = NewCtrl(f.panel, CTRL_TEXT_BOX, label, top, 10);
    SetCtrlAttribute(f.panel, id, ATTR_WIDTH, 300);
    SetCtrlAttribute(f.panel, id, ATTR_HEIGHT, height);
    SetCtrlAttribute(f.panel, id, ATTR_CALLBACK_FUNCTION_POINTER, count);
    ResetTextBox(f.panel, id, "Line");
    return id;
  };
  f.box = box("Description", 240, 21);
  f.tall = box("Remark", 290, 47);
  f.button = NewCtrl(f.panel, CTRL_SQUARE_COMMAND_BUTTON, "Apply", 360, 10);
  SetCtrlAttribute(f.panel, f.button, ATTR_CALLBACK_FUNCTION_POINTER, count);
  DisplayPanel(f.panel);
  settle();
  QWidget *w = qv::controlWidget(f.panel, f.number);
  w->window()->activateWindow();
  (void)QTest::qWaitForWindowActive(w->window(), 2000);
  return f;
}

// ---- a keyboard and a mouse -------------------------------------------------------------------

QWidget *focused() { return QApplication::focusWidget(); }

// A key to the widget that has the focus (as a keyboard sends it), then the view settles.
void press(Qt::Key key, Qt::KeyboardModifiers mods = {}) {
  QWidget *f = focused();
  ASSERT_NE(f, nullptr) << "no widget has the focus";
  QTest::keyClick(f, key, mods);
  settle();
}

// Each character of the text, as typed, to whichever widget has the focus at that moment.
void type(const QString &text) {
  for (QChar ch : text) {
    QWidget *f = focused();
    ASSERT_NE(f, nullptr) << "no widget has the focus";
    QTest::keyClick(f, ch.toLatin1());
    settle();
  }
}

void click(QWidget *w, QPoint at = {-1, -1}) {
  QTest::mouseClick(w, Qt::LeftButton, {}, at.x() < 0 ? QPoint(w->width() / 2, w->height() / 2) : at);
  settle();
}

// A double click as a window system delivers it to a widget: press, release, press, double
// click, release.
void doubleClick(QWidget *w, QPoint at) {
  QTest::mouseClick(w, Qt::LeftButton, {}, at);
  QTest::mousePress(w, Qt::LeftButton, {}, at);
  QTest::mouseDClick(w, Qt::LeftButton, {}, at);
  QTest::mouseRelease(w, Qt::LeftButton, {}, at);
  settle();
}

void paste(const QString &text) {
  QGuiApplication::clipboard()->setText(text);
  press(Qt::Key_V, Qt::ControlModifier);
}

// ---- what is typed and what the model must then hold ---------------------------------------------

// A text typed and what a field or cell of decimals and one of whole numbers hold once it is
// left (NAN: refused, the old value stays and shows again).
struct Typed {
  const char *text;
  double decimal, whole;
};

const std::vector<Typed> kTexts = {
    {"3,5", 3.5, NAN},     {"3.5", 3.5, NAN},  {".5", 0.5, NAN},    {"-0", 0, 0},      {"1e3", 1000, 1000},
    {"2,5E-1", 0.25, NAN}, {"2500", NAN, NAN}, {"-1001", NAN, NAN}, {"abc", NAN, NAN}, {"", NAN, NAN},
    {"1,000.5", NAN, NAN}, {"12 3", NAN, NAN}, {"+42", 42, 42},
};

const char *const kLocales[] = {"C", "de_DE"};

class Typing : public testing::TestWithParam<const char *> {
public:
  void SetUp() override {
    QLocale::setDefault(QLocale(QString::fromLatin1(GetParam())));
    gCommits = 0;
    f = buildForm();
  }
  void TearDown() override {
    qxqttest::discardPanels();
    QLocale::setDefault(QLocale::c());
  }
  QTableWidget *table() { return qobject_cast<QTableWidget *>(qv::controlWidget(f.panel, f.table)); }
  QDoubleSpinBox *spin(int control) { return qobject_cast<QDoubleSpinBox *>(qv::controlWidget(f.panel, control)); }
  // The cell editor open in the table, if any.
  QLineEdit *openEditor() {
    for (QLineEdit *e : table()->viewport()->findChildren<QLineEdit *>())
      if (e->isVisible())
        return e;
    return nullptr;
  }
  QPoint cellAt(int column, int row) {
    QTableWidget *t = table();
    return t->visualItemRect(t->item(row - 1, column - 1)).center();
  }
  double held(int control) {
    double v = NAN;
    GetCtrlVal(f.panel, control, &v);
    return v;
  }
  double heldCell(int column, int row) {
    double v = NAN;
    GetTableCellVal(f.panel, f.table, MakePoint(column, row), &v);
    return v;
  }
  std::string heldText(int control) {
    std::string s;
    GetCtrlVal(f.panel, control, &s);
    return s;
  }
  Form f;
};

// The ways a typed field or cell is left.
struct Leave {
  const char *name;
  std::function<void(Typing &)> run;
};

const std::vector<Leave> kLeaves = {
    {"Return", [](Typing &) { press(Qt::Key_Return); }},
    {"Tab", [](Typing &) { press(Qt::Key_Tab); }},
    {"a click into another field", [](Typing &t) { click(qv::controlWidget(t.f.panel, t.f.other), QPoint(8, 10)); }},
    {"a click on a button", [](Typing &t) { click(qv::controlWidget(t.f.panel, t.f.button)); }},
};

// What a number field shows of a value it holds.
QString fieldText(double v, int decimals) { return QString::number(v == 0 ? 0.0 : v, 'f', decimals); }

TEST_P(Typing, ANumberFieldTakesWhatIsTypedInEveryGesture) {
  // How the user replaces the field's text before typing.
  struct Gesture {
    const char *name;
    std::function<void(QDoubleSpinBox *, const QString &)> enter;
  };
  const std::vector<Gesture> gestures = {
      {"select all, type",
       [](QDoubleSpinBox *s, const QString &text) {
         click(s, QPoint(8, s->height() / 2));
         press(Qt::Key_A, Qt::ControlModifier);
         type(text);
       }},
      {"double click, type",
       [](QDoubleSpinBox *s, const QString &text) {
         doubleClick(s->findChild<QLineEdit *>(), QPoint(8, s->height() / 2));
         type(text);
       }},
      {"click, Backspace over the text, type",
       [](QDoubleSpinBox *s, const QString &text) {
         click(s, QPoint(8, s->height() / 2));
         press(Qt::Key_End);
         for (int i = static_cast<int>(s->text().size()); i > 0; --i)
           press(Qt::Key_Backspace);
         type(text);
       }},
      {"select all, paste",
       [](QDoubleSpinBox *s, const QString &text) {
         click(s, QPoint(8, s->height() / 2));
         press(Qt::Key_A, Qt::ControlModifier);
         paste(text);
       }},
  };
  std::size_t way = 0;
  for (const Gesture &g : gestures)
    for (const Typed &t : kTexts)
      for (const bool whole : {false, true}) {
        const int control = whole ? f.whole : f.number;
        const double was = whole ? kWhole : kNumber;
        SetCtrlVal(f.panel, control, was);
        settle();
        const Leave &leave = kLeaves[way++ % kLeaves.size()];
        SCOPED_TRACE(std::string(whole ? "whole-number field" : "field") + ", " + g.name + " '" + t.text +
                     "', left by " + leave.name);
        QDoubleSpinBox *s = spin(control);
        g.enter(s, QString::fromLatin1(t.text));
        leave.run(*this);
        const double want = std::isnan(whole ? t.whole : t.decimal) ? was : (whole ? t.whole : t.decimal);
        const double v = held(control);
        EXPECT_EQ(v, want);
        EXPECT_FALSE(std::signbit(v)) << "held " << v;
        EXPECT_EQ(s->text().toStdString(), fieldText(want, whole ? 0 : 2).toStdString());
      }
}

TEST_P(Typing, EscapeInANumberFieldGivesTheOldValueBack) {
  QDoubleSpinBox *s = spin(f.number);
  click(s, QPoint(8, s->height() / 2));
  press(Qt::Key_A, Qt::ControlModifier);
  type("3,5");
  press(Qt::Key_Escape);
  EXPECT_EQ(s->text().toStdString(), "12.34");
  press(Qt::Key_Tab);
  EXPECT_EQ(held(f.number), kNumber);
  EXPECT_EQ(gCommits, 0);
}

// How the user opens a cell's editor and types into it.
struct CellGesture {
  const char *name;
  std::function<void(Typing &, int column, int row, const QString &)> enter;
};

const std::vector<CellGesture> kCellGestures = {
    {"single click, type",
     [](Typing &t, int c, int r, const QString &text) {
       click(t.table()->viewport(), t.cellAt(c, r));
       type(text);
     }},
    {"double click, type",
     [](Typing &t, int c, int r, const QString &text) {
       doubleClick(t.table()->viewport(), t.cellAt(c, r));
       type(text);
     }},
    {"F2, select all, type",
     [](Typing &t, int c, int r, const QString &text) {
       click(t.table()->viewport(), t.cellAt(c, r));
       press(Qt::Key_F2);
       press(Qt::Key_A, Qt::ControlModifier);
       type(text);
     }},
    {"single click, Backspace, type",
     [](Typing &t, int c, int r, const QString &text) {
       click(t.table()->viewport(), t.cellAt(c, r));
       press(Qt::Key_Backspace);
       type(text);
     }},
    {"double click, select all, paste",
     [](Typing &t, int c, int r, const QString &text) {
       doubleClick(t.table()->viewport(), t.cellAt(c, r));
       press(Qt::Key_A, Qt::ControlModifier);
       paste(text);
     }},
};

TEST_P(Typing, ATableCellTakesWhatIsTypedInEveryGesture) {
  std::vector<Leave> leaves = kLeaves;
  leaves.push_back({"a click on another cell", [](Typing &t) { click(t.table()->viewport(), t.cellAt(3, 2)); }});
  std::size_t way = 0;
  for (const CellGesture &g : kCellGestures)
    for (const Typed &t : kTexts)
      for (const bool whole : {false, true}) {
        const int column = whole ? 2 : 1;
        const double was = whole ? kWholeCell : kCell;
        SetTableCellVal(f.panel, f.table, MakePoint(column, 1), was);
        settle();
        const Leave &leave = leaves[way++ % leaves.size()];
        SCOPED_TRACE(std::string(whole ? "whole-number cell" : "cell") + ", " + g.name + " '" + t.text + "', left by " +
                     leave.name);
        g.enter(*this, column, 1, QString::fromLatin1(t.text));
        leave.run(*this);
        const double want = std::isnan(whole ? t.whole : t.decimal) ? was : (whole ? t.whole : t.decimal);
        const double v = heldCell(column, 1);
        EXPECT_EQ(v, want);
        EXPECT_FALSE(std::signbit(v)) << "held " << v;
        EXPECT_EQ(table()->item(0, column - 1)->text().toStdString(), fieldText(want, whole ? 0 : 4).toStdString());
        // Tab takes the editor on to the next cell; no editor stays open on the cell left.
        if (openEditor()) {
          EXPECT_NE(table()->currentIndex(), table()->model()->index(0, column - 1)) << "an editor stays open";
          press(Qt::Key_Escape);
        }
      }
}

TEST_P(Typing, EscapeInACellGivesTheOldValueBackAndARefreshLeavesTheEditorAlone) {
  click(table()->viewport(), cellAt(1, 1));
  type("250");
  // The program refreshes the table while the editor is open: what is typed stays.
  SetTableCellVal(f.panel, f.table, MakePoint(1, 2), 1.5);
  SetTableCellVal(f.panel, f.table, MakePoint(1, 1), kCell);
  ProcessDrawEvents();
  settle();
  auto *editor = qobject_cast<QLineEdit *>(focused());
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->text().toStdString(), "250");
  press(Qt::Key_Escape);
  EXPECT_EQ(heldCell(1, 1), kCell);
  EXPECT_EQ(table()->item(0, 0)->text().toStdString(), "2.7183");
  EXPECT_EQ(gCommits, 0);
  // Typed again and left, it is taken; the page hears of the Return once.
  type("250");
  gReturns = 0;
  press(Qt::Key_Return);
  EXPECT_EQ(gReturns, 1);
  EXPECT_EQ(heldCell(1, 1), 250.0);
  EXPECT_EQ(table()->item(0, 0)->text().toStdString(), "250.0000");
}

TEST_P(Typing, NoControlCharacterReachesAText) {
  struct Case {
    const char *what;
    std::function<void(Typing &)> run;
    std::function<std::string(Typing &)> held;
    std::string want;
    int commits; // at least
  };
  const auto cellText = [](Typing &t) {
    std::string s;
    GetTableCellVal(t.f.panel, t.f.table, MakePoint(3, 1), &s);
    return s;
  };
  const auto into = [](Typing &t, int control) {
    QWidget *w = qv::controlWidget(t.f.panel, control);
    click(w, QPoint(w->width() - 4, w->height() / 2));
    press(Qt::Key_A, Qt::ControlModifier);
  };
  const std::vector<Case> cases = {
      {"a string cell typed over with a single click",
       [](Typing &t) {
         click(t.table()->viewport(), t.cellAt(3, 1));
         type("WXYZ");
         press(Qt::Key_Return);
       },
       cellText, "WXYZ", 1},
      {"a tab and a line break pasted into a string cell",
       [](Typing &t) {
         doubleClick(t.table()->viewport(), t.cellAt(3, 1));
         press(Qt::Key_A, Qt::ControlModifier);
         paste("A\tB\r\nC");
         press(Qt::Key_Tab);
       },
       cellText, "ABC", 1},
      {"a tab and a line break pasted into a string field",
       [&](Typing &t) {
         into(t, t.f.text);
         paste("A\tB\nC");
         press(Qt::Key_Return);
       },
       [](Typing &t) { return t.heldText(t.f.text); }, "ABC", 1},
      {"Return in a one-line text box",
       [&](Typing &t) {
         into(t, t.f.box);
         type("ABCD");
         press(Qt::Key_Return);
       },
       [](Typing &t) { return t.heldText(t.f.box); }, "ABCD", 1},
      {"Return in a text box two lines high",
       [&](Typing &t) {
         into(t, t.f.tall);
         type("ABCD");
         press(Qt::Key_Return);
         type("E");
         click(qv::controlWidget(t.f.panel, t.f.button));
       },
       [](Typing &t) { return t.heldText(t.f.tall); }, "ABCDE", 2},
      {"a line break and a tab pasted into a text box",
       [&](Typing &t) {
         into(t, t.f.box);
         paste("X\nY\tZ");
         click(qv::controlWidget(t.f.panel, t.f.button));
       },
       [](Typing &t) { return t.heldText(t.f.box); }, "XYZ", 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    gCommits = 0;
    c.run(*this);
    EXPECT_EQ(c.held(*this), c.want);
    EXPECT_GE(gCommits, c.commits);
  }
}

// A table whose cells were never given a cell mode takes typing, as the model takes their edit
// (the Pavi table-entry popup's points).
TEST_P(Typing, ACellWhoseModeWasNeverSetTakesTyping) {
  const int p = NewPanel(0, "Points", 60, 60, 200, 300);
  const int t = NewCtrl(p, CTRL_TABLE, "", 10, 10);
  InsertTableColumns(p, t, -1, 1, VAL_CELL_NUMERIC);
  SetTableColumnAttribute(p, t, 1, ATTR_DATA_TYPE, VAL_FLOAT);
  InsertTableRows(p, t, -1, 2, VAL_CELL_NUMERIC);
  DisplayPanel(p);
  settle();
  auto *w = qobject_cast<QTableWidget *>(qv::controlWidget(p, t));
  ASSERT_NE(w, nullptr);
  w->window()->activateWindow();
  (void)QTest::qWaitForWindowActive(w->window(), 2000);
  click(w->viewport(), w->visualItemRect(w->item(0, 0)).center());
  type("4,25");
  press(Qt::Key_Return);
  double v = 0;
  GetTableCellVal(p, t, MakePoint(1, 1), &v);
  EXPECT_EQ(v, 4.25);
}

// A page that marks a field while the user types there (its colour, its step) leaves the typing
// as it is, caret included: the next keys go on where the user left off and the field takes
// the whole number. Only a new value the program gives the field replaces what is typed.
TEST_P(Typing, WhatIsTypedStaysWhileThePageChangesHowTheFieldLooks) {
  struct Change {
    const char *what;
    std::function<void(int panel, int control)> run;
  };
  const std::vector<Change> changes = {
      {"its background", [](int p, int c) { SetCtrlAttribute(p, c, ATTR_TEXT_BGCOLOR, 0xCCFF00); }},
      {"its text colour", [](int p, int c) { SetCtrlAttribute(p, c, ATTR_TEXT_COLOR, 0x0000FF); }},
      {"its step", [](int p, int c) { SetCtrlAttribute(p, c, ATTR_INCR_VALUE, 0.5); }},
      {"the value it holds, set again", [](int p, int c) { SetCtrlVal(p, c, kNumber); }},
  };
  QDoubleSpinBox *s = spin(f.number);
  for (const Change &c : changes) {
    SCOPED_TRACE(c.what);
    SetCtrlVal(f.panel, f.number, kNumber);
    SetCtrlAttribute(f.panel, f.number, ATTR_TEXT_BGCOLOR, 0xFFFFFF);
    SetCtrlAttribute(f.panel, f.number, ATTR_TEXT_COLOR, 0);
    SetCtrlAttribute(f.panel, f.number, ATTR_INCR_VALUE, 1.0);
    settle();
    click(s, QPoint(8, s->height() / 2));
    press(Qt::Key_A, Qt::ControlModifier);
    type("42");
    c.run(f.panel, f.number);
    settle();
    EXPECT_EQ(s->text().toStdString(), "42");
    type(",5");
    press(Qt::Key_Return);
    EXPECT_EQ(held(f.number), 42.5);
    EXPECT_EQ(s->text().toStdString(), "42.50");
  }
  // Tabbed into, the field's text is selected, so that the first key replaces it: the page's
  // changes leave the selection as it is.
  for (const Change &c : changes) {
    SCOPED_TRACE(std::string(c.what) + ", the text selected");
    SetCtrlVal(f.panel, f.number, kNumber);
    settle();
    click(qv::controlWidget(f.panel, f.whole), QPoint(8, 10));
    press(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_TRUE(focused() == s || s->isAncestorOf(focused()));
    c.run(f.panel, f.number);
    settle();
    EXPECT_EQ(s->findChild<QLineEdit *>()->selectedText().toStdString(), "12.34");
    type("7");
    press(Qt::Key_Return);
    EXPECT_EQ(held(f.number), 7.0);
  }
  // A new value is the program's answer: it replaces what was typed.
  click(s, QPoint(8, s->height() / 2));
  press(Qt::Key_A, Qt::ControlModifier);
  type("7");
  SetCtrlVal(f.panel, f.number, 99.5);
  settle();
  EXPECT_EQ(s->text().toStdString(), "99.50");
}

INSTANTIATE_TEST_SUITE_P(Locales, Typing, testing::ValuesIn(kLocales),
                         [](const auto &info) { return std::string(info.param); });

} // namespace

namespace {

// The program formats some numbers with the C library (texts, printouts): on a desktop in a
// German locale (ctest runs this under one too) it writes them as the fields and cells show
// them, with a point.
TEST(DesktopLocale, TheCLibraryWritesNumbersWithAPoint) {
  char text[16] = {};
  std::snprintf(text, sizeof text, "%.1f", 3.5);
  EXPECT_STREQ(text, "3.5");
  EXPECT_EQ(std::strtod("2.5", nullptr), 2.5);
}

} // namespace
