// Control kinds a trend window relies on, through real widgets: an operable LED, a graph
// cursor that snaps to the plotted points, graph refreshing held off, hidden x labels and x
// precision, an indicator splitter, the colour picker, a toggle with on and off texts, a
// numeric labelled left of its field and a heading broken at a lone CR; and every style the
// model makes shown by a widget of its kind.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <typeinfo>
#include <string>
#include <vector>

#include "qttest.h"
#include "qxm/ui/constants.h"
#include "qxm/ui/kinddata.h"
#include "qxm/ui/qtview.h"

namespace qv = qxm::ui::qt;
using qxqttest::settle;

namespace {

std::vector<std::string> gSeen;
int record(int, int control, int event, void *, int eventData1, int) {
  gSeen.push_back(std::to_string(control) + ":" + std::to_string(event) + ":" + std::to_string(eventData1));
  return 0;
}

class QtKinds : public testing::Test {
protected:
  void SetUp() override {
    gSeen.clear();
    p = NewPanel(0, "Kinds", 10, 10, 500, 700);
  }
  void TearDown() override { qxqttest::discardPanels(); }
  QWidget *shown(int control) {
    DisplayPanel(p);
    settle();
    return qv::controlWidget(p, control);
  }
  int p = 0;
};

TEST_F(QtKinds, AHotLedTogglesOnAClickAndCommits) {
  const int led = NewCtrl(p, CTRL_ROUND_LED, "", 10, 10);
  SetCtrlAttribute(p, led, ATTR_WIDTH, 16);
  SetCtrlAttribute(p, led, ATTR_HEIGHT, 16);
  SetCtrlAttribute(p, led, ATTR_CALLBACK_FUNCTION_POINTER, record);
  QWidget *w = shown(led);
  ASSERT_NE(w, nullptr);
  int on = -1;
  QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, 8)); // indicator: nothing changes
  settle();
  GetCtrlVal(p, led, &on);
  EXPECT_EQ(on, 0);
  SetCtrlAttribute(p, led, ATTR_CTRL_MODE, VAL_HOT);
  SetCtrlAttribute(p, led, ATTR_ON_COLOR, 0x99FF00);
  SetCtrlAttribute(p, led, ATTR_OFF_COLOR, 0xC0C0C0);
  settle();
  gSeen.clear();
  QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, 8));
  settle();
  GetCtrlVal(p, led, &on);
  EXPECT_EQ(on, 1);
  const std::string id = std::to_string(led);
  ASSERT_EQ(gSeen.size(), 3u);
  EXPECT_EQ(gSeen[0].rfind(id + ":3:", 0), 0u) << "the click, at the panel's y";
  EXPECT_EQ(gSeen[1], id + ":2:0");
  EXPECT_EQ(gSeen[2], id + ":1:0");
  EXPECT_EQ(w->grab().toImage().pixelColor(8, 8).green() > 200, true) << "drawn in the on colour";
  QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, 8));
  settle();
  GetCtrlVal(p, led, &on);
  EXPECT_EQ(on, 0);
}

class QtGraphKinds : public QtKinds {
protected:
  void SetUp() override {
    QtKinds::SetUp();
    g = NewCtrl(p, CTRL_GRAPH, "", 10, 10);
    SetCtrlAttribute(p, g, ATTR_WIDTH, 400);
    SetCtrlAttribute(p, g, ATTR_HEIGHT, 250);
    SetCtrlAttribute(p, g, ATTR_CTRL_MODE, VAL_HOT);
    SetCtrlAttribute(p, g, ATTR_PLOT_BGCOLOR, 0xCCFFFF);
    const float t[] = {0.0f, 10.0f, 20.0f, 30.0f};
    const float y[] = {20.0f, 80.0f, 20.0f, 80.0f};
    PlotXY(p, g, t, y, 4, VAL_FLOAT, VAL_FLOAT, VAL_FAT_LINE, VAL_NO_POINT, VAL_SOLID, 1, 0xFF0000);
    SetAxisScalingMode(p, g, VAL_BOTTOM_XAXIS, VAL_MANUAL, 0.0, 30.0);
    SetAxisScalingMode(p, g, VAL_LEFT_YAXIS, VAL_MANUAL, 0.0, 100.0);
  }
  int g = 0;
};

TEST_F(QtGraphKinds, AClickPutsASnappingCursorOnTheNearestPoint) {
  SetCtrlAttribute(p, g, ATTR_NUM_CURSORS, 1);
  SetCursorAttribute(p, g, 1, ATTR_CURSOR_MODE, VAL_SNAP_TO_POINT);
  SetCtrlAttribute(p, g, ATTR_CALLBACK_FUNCTION_POINTER, record);
  QWidget *w = shown(g);
  ASSERT_NE(w, nullptr);
  const qxui::PlotRect r = qxui::graphPlotRect(*qxui::findControl(p, g, nullptr));
  // Near t = 10 (y 80), a little to the right and below.
  const QPoint at(r.left + r.width * 12 / 30, r.top + r.height * 30 / 100);
  QTest::mouseClick(w, Qt::LeftButton, {}, at);
  settle();
  double x = 0, y = 0;
  ASSERT_EQ(GetGraphCursor(p, g, 1, &x, &y), 0);
  EXPECT_DOUBLE_EQ(x, 10.0);
  EXPECT_DOUBLE_EQ(y, 80.0);
  const std::string id = std::to_string(g);
  EXPECT_NE(std::find(gSeen.begin(), gSeen.end(), id + ":2:1"), gSeen.end()) << "the event names cursor 1";
}

TEST_F(QtGraphKinds, RefreshOffKeepsThePictureUntilSwitchedOn) {
  QWidget *w = shown(g);
  ASSERT_NE(w, nullptr);
  const QImage before = w->grab().toImage();
  SetCtrlAttribute(p, g, ATTR_REFRESH_GRAPH, 0);
  DeleteGraphPlot(p, g, -1, VAL_IMMEDIATE_DRAW);
  settle();
  EXPECT_EQ(w->grab().toImage(), before) << "the deleted trace is still shown";
  SetCtrlAttribute(p, g, ATTR_REFRESH_GRAPH, 1);
  settle();
  EXPECT_NE(w->grab().toImage(), before);
}

TEST_F(QtGraphKinds, XLabelsWithOneDecimalOrHidden) {
  SetCtrlAttribute(p, g, ATTR_ACTIVE_XAXIS, VAL_BOTTOM_XAXIS);
  SetCtrlAttribute(p, g, ATTR_XPRECISION, 1);
  shown(g);
  const std::vector<std::string> labels = qv::graphAxisLabels(p, g, VAL_BOTTOM_XAXIS);
  ASSERT_FALSE(labels.empty());
  for (const std::string &l : labels)
    EXPECT_EQ(l.find('.'), l.size() - 2) << l;
  SetCtrlAttribute(p, g, ATTR_XLABEL_VISIBLE, 0);
  settle();
  EXPECT_TRUE(qv::graphAxisLabels(p, g, VAL_BOTTOM_XAXIS).empty());
  EXPECT_FALSE(qv::graphAxisLabels(p, g, VAL_LEFT_YAXIS).empty());
}

// A hidden graph under a shown one: a click lands on the shown one.
TEST_F(QtGraphKinds, AHiddenGraphUnderAnotherGetsNoClick) {
  const int under = NewCtrl(p, CTRL_GRAPH, "", 10, 10);
  SetCtrlAttribute(p, under, ATTR_WIDTH, 400);
  SetCtrlAttribute(p, under, ATTR_HEIGHT, 250);
  SetCtrlAttribute(p, under, ATTR_CTRL_MODE, VAL_HOT);
  SetCtrlAttribute(p, under, ATTR_VISIBLE, 0);
  SetCtrlAttribute(p, under, ATTR_CALLBACK_FUNCTION_POINTER, record);
  SetCtrlAttribute(p, g, ATTR_CALLBACK_FUNCTION_POINTER, record);
  QWidget *w = shown(g);
  QTest::mouseClick(qv::panelWidget(p), Qt::LeftButton, {}, w->geometry().center());
  settle();
  for (const std::string &e : gSeen)
    EXPECT_NE(e.rfind(std::to_string(under) + ":", 0), 0u) << e;
}

TEST_F(QtKinds, AnIndicatorSplitterDoesNotFollowTheMouse) {
  const int split = NewCtrl(p, CTRL_SPLITTER, "", 100, 10);
  SetCtrlAttribute(p, split, ATTR_WIDTH, 200);
  SetCtrlAttribute(p, split, ATTR_HEIGHT, 4);
  SetCtrlAttribute(p, split, ATTR_CTRL_MODE, VAL_INDICATOR);
  SetCtrlAttribute(p, split, ATTR_CALLBACK_FUNCTION_POINTER, record);
  QWidget *bar = shown(split);
  ASSERT_NE(bar, nullptr);
  auto send = [bar](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    QMouseEvent e(type, at, bar->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                  {});
    QCoreApplication::sendEvent(bar, &e);
  };
  send(QEvent::MouseButtonPress, QPoint(50, 2), Qt::LeftButton);
  send(QEvent::MouseMove, QPoint(50, 42), Qt::LeftButton);
  EXPECT_EQ(bar->y(), 100) << "no move while dragging";
  send(QEvent::MouseButtonRelease, QPoint(50, 42), Qt::NoButton);
  settle();
  int top = 0;
  GetCtrlAttribute(p, split, ATTR_TOP, &top);
  EXPECT_EQ(top, 100);
  for (const std::string &e : gSeen)
    EXPECT_EQ(e.find(":21:"), std::string::npos) << e;
}

TEST_F(QtKinds, TheColourPickerSetsTheValueAsRgb) {
  const int c = NewCtrl(p, CTRL_COLOR_NUMERIC, "", 10, 10);
  SetCtrlAttribute(p, c, ATTR_CTRL_MODE, VAL_NORMAL);
  SetCtrlVal(p, c, 0x0033CC);
  SetCtrlAttribute(p, c, ATTR_CALLBACK_FUNCTION_POINTER, record);
  auto *b = qobject_cast<QPushButton *>(shown(c));
  ASSERT_NE(b, nullptr);
  QTimer::singleShot(50, [] {
    auto *dialog = qobject_cast<QColorDialog *>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->currentColor(), QColor(0x00, 0x33, 0xCC));
    dialog->setCurrentColor(QColor(0xFF, 0x66, 0x66));
    dialog->accept();
  });
  b->click();
  settle();
  int rgb = 0;
  GetCtrlVal(p, c, &rgb);
  EXPECT_EQ(rgb, 0xFF6666);
  const std::string id = std::to_string(c);
  EXPECT_NE(std::find(gSeen.begin(), gSeen.end(), id + ":2:0"), gSeen.end());
  EXPECT_EQ(std::find(gSeen.begin(), gSeen.end(), id + ":1:0"), gSeen.end()) << "normal mode: no commit";
}

TEST_F(QtKinds, ToggleTextsNumericLabelLeftAndACarriageReturnBreak) {
  const int t = NewCtrl(p, CTRL_TOGGLE_BUTTON, "", 10, 10);
  SetCtrlAttribute(p, t, ATTR_WIDTH, 23);
  SetCtrlAttribute(p, t, ATTR_HEIGHT, 17);
  SetCtrlAttribute(p, t, ATTR_LABEL_VISIBLE, 0);
  SetCtrlAttribute(p, t, ATTR_LABEL_POINT_SIZE, 9);
  SetCtrlAttribute(p, t, ATTR_LABEL_BOLD, 1);
  SetCtrlAttribute(p, t, ATTR_ON_COLOR, 0xECE9D8);
  SetCtrlAttribute(p, t, ATTR_OFF_COLOR, 0xECE9D8);
  SetCtrlAttribute(p, t, ATTR_ON_TEXT, "/");
  SetCtrlAttribute(p, t, ATTR_OFF_TEXT, "\\");
  const int n = NewCtrl(p, CTRL_NUMERIC, "7", 100, 49);
  SetCtrlAttribute(p, n, ATTR_WIDTH, 55);
  SetCtrlAttribute(p, n, ATTR_LABEL_LEFT, 32);
  SetCtrlAttribute(p, n, ATTR_LABEL_TOP, 104);
  const int msg = NewCtrl(p, CTRL_TEXT_MSG, "", 200, 10);
  SetCtrlVal(p, msg, "Output\rdegree");

  auto *b = qobject_cast<QAbstractButton *>(shown(t));
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->text(), QStringLiteral("\\"));
  EXPECT_TRUE(b->font().bold());
  const QFont plain = qobject_cast<QWidget *>(qv::controlWidget(p, msg))->font();
  EXPECT_LT(b->font().pixelSize() > 0 ? b->font().pixelSize() : b->font().pointSize(),
            plain.pixelSize() > 0 ? plain.pixelSize() : plain.pointSize())
      << "9 points: smaller than the 13-point default";
  QTest::mouseClick(b, Qt::LeftButton);
  settle();
  EXPECT_EQ(b->text(), QStringLiteral("/"));
  EXPECT_EQ(b->palette().color(QPalette::Button), QColor(0xEC, 0xE9, 0xD8));

  QLabel *label = nullptr;
  for (QLabel *l : qv::panelWidget(p)->findChildren<QLabel *>())
    if (l->text() == QStringLiteral("7"))
      label = l;
  ASSERT_NE(label, nullptr);
  const QWidget *field = qv::controlWidget(p, n);
  EXPECT_LE(label->geometry().right(), field->geometry().left()) << "left of the field";
  EXPECT_EQ(label->geometry().top(), 104);

  auto *m = qobject_cast<QLabel *>(qv::controlWidget(p, msg));
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->text(), QStringLiteral("Output\ndegree"));
  EXPECT_GT(m->height(), m->fontMetrics().height() + 4) << "two lines tall";
}

// Every style the model can make is shown by a view of its kind: a widget of its own (no
// empty area standing in for a kind without a view) where the control lies; a timer has none.
TEST_F(QtKinds, EveryStyleTheModelMakesHasAWidgetOfItsKind) {
  int made = 0;
  for (int style = 0; style < 1024; ++style) {
    const qxui::StyleInfo *info = qxui::styleInfo(style);
    if (!info)
      continue;
    const int c = NewCtrl(p, style, "", 30, 20); // top, left
    ASSERT_GT(c, 0) << "style " << style;
    QWidget *w = shown(c);
    if (info->kind == qxui::CtrlKind::Timer) {
      EXPECT_EQ(w, nullptr) << "style " << style;
    } else {
      ASSERT_NE(w, nullptr) << "style " << style;
      EXPECT_NE(typeid(*w), typeid(QWidget)) << "style " << style << " is shown as an empty area";
      EXPECT_EQ(w->pos(), QPoint(20, 30)) << "style " << style;
      EXPECT_TRUE(w->isVisible()) << "style " << style;
    }
    DiscardCtrl(p, c);
    ++made;
  }
  EXPECT_GT(made, 0);
}

} // namespace
