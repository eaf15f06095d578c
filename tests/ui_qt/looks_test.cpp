// What the generated pages rely on in the window, checked on the pixels the view draws:
// stacking by the model's z order, clicks through decorations, picture rings and buttons,
// colour ramps, dimmed looks and content scaling.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <string>
#include <vector>

#include "demo.h"
#include "qttest.h"
#include "qxm/captionfit.h"
#include "qxm/ui/model.h"
#include "qxm/ui/qtview.h"

namespace qv = qxm::ui::qt;

namespace {

std::vector<std::pair<int, int>> gClicks; // (control, event)

int recordEvents(int, int control, int event, void *, int, int) {
  gClicks.emplace_back(control, event);
  return 0;
}

using qxqttest::settle;

QImage grab(int panel) {
  settle();
  return qv::panelWidget(panel)->grab().toImage();
}

// The colour at the centre of a control as the panel shows it.
QRgb centre(int panel, int control, const QImage &image) {
  const QWidget *w = qv::controlWidget(panel, control);
  const QPoint at = w->geometry().center();
  return image.pixel(at) & 0xFFFFFF;
}

// The darkest pixel of a widget (its text on a light face).
int darkest(QWidget *w) {
  const QImage image = w->grab().toImage();
  int low = 255;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      low = std::min(low, qGray(image.pixel(x, y)));
  return low;
}

// A left click where the user clicks: through the window, so the widget under the mouse
// gets it.
void clickAt(int panel, int control) {
  QWidget *w = qv::controlWidget(panel, control);
  QWidget *top = w->window();
  const QPoint at = w->mapTo(top, w->rect().center());
  QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
  settle();
}

class Looks : public testing::Test {
protected:
  void SetUp() override { gClicks.clear(); }
  void TearDown() override { qxqttest::discardPanels(); }
};

TEST_F(Looks, ALateBoxAndALatePictureLieBehindTheControlsTheStackingRunPutsInFront) {
  const int p = NewPanel(0, "Stacking", 50, 50, 200, 300);
  SetPanelAttribute(p, ATTR_BACKCOLOR, 0xFFFFFF);
  const int button = NewCtrl(p, CTRL_SQUARE_COMMAND_BUTTON, "start", 20, 20);
  SetCtrlAttribute(p, button, ATTR_CMD_BUTTON_COLOR, 0x00FF00);
  const int sw = NewCtrl(p, CTRL_TOGGLE_BUTTON, "", 100, 20);
  SetCtrlAttribute(p, sw, ATTR_CMD_BUTTON_COLOR, 0x0000FF);
  // Made after them, covering both, then sent to the back as the builders' z run does.
  const int box = NewCtrl(p, CTRL_BOX_DECORATION, "", 10, 10);
  SetCtrlAttribute(p, box, ATTR_WIDTH, 150);
  SetCtrlAttribute(p, box, ATTR_HEIGHT, 60);
  SetCtrlAttribute(p, box, ATTR_FRAME_COLOR, 0xFF0000);
  const int picture = NewCtrl(p, CTRL_PICTURE, "", 90, 10);
  const int bitmap = qxdemo::squareBitmap(0xFFFF00);
  SetCtrlBitmap(p, picture, 0, bitmap);
  DiscardBitmap(bitmap);
  SetCtrlAttribute(p, picture, ATTR_WIDTH, 150);
  SetCtrlAttribute(p, picture, ATTR_HEIGHT, 60);
  DisplayPanel(p);
  const QImage before = grab(p);
  EXPECT_EQ(centre(p, button, before), 0xFF0000u) << "made later, the box lies in front until moved";
  EXPECT_EQ(centre(p, sw, before), 0xFFFF00u);

  int z = 0;
  for (int id : {button, sw, box, picture})
    SetCtrlAttribute(p, id, ATTR_ZPLANE_POSITION, z++);
  int read = -1;
  GetCtrlAttribute(p, picture, ATTR_ZPLANE_POSITION, &read);
  EXPECT_EQ(read, 3);
  const QImage after = grab(p);
  EXPECT_NE(centre(p, button, after), 0xFF0000u);
  EXPECT_NE(centre(p, sw, after), 0xFFFF00u);
  EXPECT_EQ(after.pixel(12, 12) & 0xFFFFFF, 0xFF0000u) << "the box still shows around the button";

  // A later move brings a control in front of one it lay behind.
  SetCtrlAttribute(p, box, ATTR_ZPLANE_POSITION, 0);
  EXPECT_EQ(centre(p, button, grab(p)), 0xFF0000u);
}

TEST_F(Looks, ClicksReachTheControlUnderATransparentFrame) {
  const int p = NewPanel(0, "Frame", 50, 50, 200, 300);
  const int button = NewCtrl(p, CTRL_SQUARE_COMMAND_BUTTON, "OK", 40, 40);
  SetCtrlAttribute(p, button, ATTR_CALLBACK_FUNCTION_POINTER, recordEvents);
  const int frame = NewCtrl(p, CTRL_FRAME_DECORATION, "", 20, 20); // in front of the button
  SetCtrlAttribute(p, frame, ATTR_WIDTH, 200);
  SetCtrlAttribute(p, frame, ATTR_HEIGHT, 100);
  SetCtrlAttribute(p, frame, ATTR_FRAME_COLOR, VAL_TRANSPARENT);
  SetCtrlAttribute(p, frame, ATTR_CALLBACK_FUNCTION_POINTER, recordEvents);
  DisplayPanel(p);
  settle();
  clickAt(p, button);
  bool committed = false;
  for (auto [control, event] : gClicks) {
    EXPECT_NE(control, frame);
    committed = committed || (control == button && event == EVENT_COMMIT);
  }
  EXPECT_TRUE(committed);
}

TEST_F(Looks, PictureButtonsRingsAndRamps) {
  const qxdemo::Demo d = qxdemo::buildDemo();
  QImage image = grab(d.looks);
  EXPECT_EQ(centre(d.looks, d.pictButton, image), 0x00A000u) << "the picture button shows its picture";

  // The inversion ring's face turns on a click (its callback turns the value).
  EXPECT_EQ(centre(d.looks, d.flipRing, image), 0x2060FFu);
  clickAt(d.looks, d.flipRing);
  int v = -1;
  GetCtrlVal(d.looks, d.flipRing, &v);
  EXPECT_EQ(v, 1);
  EXPECT_EQ(centre(d.looks, d.flipRing, grab(d.looks)), 0xFF8000u);
  clickAt(d.looks, d.flipRing);
  EXPECT_EQ(centre(d.looks, d.flipRing, grab(d.looks)), 0x2060FFu);
  // A ring whose program leaves the value alone offers its items; the one chosen shows.
  QTimer::singleShot(50, [] {
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 2);
    menu->setActiveAction(menu->actions().at(1));
    QTest::keyClick(menu, Qt::Key_Return);
  });
  clickAt(d.looks, d.gateRing);
  GetCtrlVal(d.looks, d.gateRing, &v);
  EXPECT_EQ(v, 1);
  EXPECT_EQ(centre(d.looks, d.gateRing, grab(d.looks)), 0xFF8000u);
  // The face follows values set by the program.
  SetCtrlVal(d.looks, d.gateRing, 0);
  EXPECT_EQ(centre(d.looks, d.gateRing, grab(d.looks)), 0x2060FFu);

  // A vertical bar shows its ramp's bands over the scale and its fill as a column from the
  // bottom; above the value the bands show through.
  SetCtrlAttribute(d.looks, d.rampBar, ATTR_BAR_FILL_COLOR, 0x202020);
  SetCtrlVal(d.looks, d.rampBar, 450);
  const QWidget *bar = qv::controlWidget(d.looks, d.rampBar);
  const QImage shot = grab(d.looks);
  const auto at = [&](int x, int value) { // value on the bar's 0 ... 1000 scale
    const int y = bar->geometry().bottom() - 2 - value * (bar->height() - 4) / 1000;
    return shot.pixel(bar->geometry().left() + x, y) & 0xFFFFFF;
  };
  const int edge = 2, middle = bar->width() / 2;
  struct Point {
    int x, value;
    QRgb colour;
  } const points[] = {{edge, 100, 0xFF8080},   {edge, 450, 0xFFFF80},   {edge, 800, 0x80FF80},
                      {middle, 100, 0x202020}, {middle, 420, 0x202020}, {middle, 800, 0x80FF80}};
  for (const Point &pt : points) {
    EXPECT_EQ(at(pt.x, pt.value), pt.colour) << pt.x << " " << pt.value;
  }
}

// A drop-down ring draws its face in its text background and its text in its text colour
// (a display ring in the seven-segment font: red digits on black); a ring without a text
// background keeps the style's light face.
TEST_F(Looks, ARingsFaceAndTextTakeItsColours) {
  const int p = NewPanel(0, "Rings", 50, 50, 120, 300);
  auto ring = [p](int top) {
    const int r = NewCtrl(p, CTRL_RING, "", top, 20);
    SetCtrlAttribute(p, r, ATTR_LABEL_VISIBLE, 0);
    SetCtrlAttribute(p, r, ATTR_WIDTH, 200);
    InsertListItem(p, r, -1, "33.33", -2);
    InsertListItem(p, r, -1, "33.3", -1);
    return r;
  };
  const int display = ring(20);
  SetCtrlAttribute(p, display, ATTR_TEXT_FONT, "NI7SEG");
  SetCtrlAttribute(p, display, ATTR_TEXT_COLOR, 0xFF0000);
  SetCtrlAttribute(p, display, ATTR_TEXT_BGCOLOR, 0x000000);
  const int plain = ring(60);
  DisplayPanel(p);
  settle();
  struct Share {
    double dark = 0, red = 0;
  };
  auto shares = [p](int control) {
    const QImage image = qv::controlWidget(p, control)->grab().toImage();
    Share s;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        s.dark += qGray(c.rgb()) < 48 ? 1 : 0;
        s.red += c.red() > 180 && c.green() < 90 && c.blue() < 90 ? 1 : 0;
      }
    const double n = image.width() * image.height();
    return Share{s.dark / n, s.red / n};
  };
  const Share shown = shares(display);
  EXPECT_GT(shown.dark, 0.6) << "a black face";
  EXPECT_GT(shown.red, 0.005) << "red digits";
  const Share light = shares(plain);
  EXPECT_LT(light.dark, 0.2);
  EXPECT_EQ(light.red, 0.0);

  // The face follows a later change of the attribute; transparent leaves the style's face.
  SetCtrlAttribute(p, display, ATTR_TEXT_BGCOLOR, 0xFFFFFF);
  settle();
  EXPECT_LT(shares(display).dark, 0.2);
  SetCtrlAttribute(p, display, ATTR_TEXT_BGCOLOR, VAL_TRANSPARENT);
  settle();
  EXPECT_LT(shares(display).dark, 0.2);
  EXPECT_GT(shares(display).red, 0.005);
}

TEST_F(Looks, DimmedControlsAndTabsLookDimmed) {
  const qxdemo::Demo d = qxdemo::buildDemo();
  settle();
  QWidget *start = qv::controlWidget(d.looks, d.start);
  QWidget *stop = qv::controlWidget(d.looks, d.stop);
  EXPECT_LT(darkest(start), 80) << "the enabled caption is dark";
  EXPECT_GT(darkest(stop), darkest(start) + 40) << "the dimmed caption is light";
  // Dimming and undimming through the model.
  SetCtrlAttribute(d.looks, d.stop, ATTR_DIMMED, 0);
  settle();
  EXPECT_LT(darkest(stop), 80);

  // A dimmed tab's caption is lighter than an enabled one's.
  SetTabPageAttribute(d.heavy, d.tab, 0, ATTR_DIMMED, 1);
  settle();
  auto *bar = qv::controlWidget(d.heavy, d.tab)->findChild<QTabBar *>();
  ASSERT_NE(bar, nullptr);
  const QImage tabs = bar->grab().toImage();
  auto darkestIn = [&tabs](const QRect &r) {
    int low = 255;
    for (int y = r.top() + 3; y < r.bottom() - 3; ++y)
      for (int x = r.left() + 3; x < r.right() - 3; ++x)
        low = std::min(low, qGray(tabs.pixel(x, y)));
    return low;
  };
  EXPECT_GT(darkestIn(bar->tabRect(0)), darkestIn(bar->tabRect(1)) + 40);

  // A child panel's title stays readable on a light title bar.
  const qxui::Panel *child = qxui::findPanel(d.looksChild);
  ASSERT_NE(child, nullptr);
  auto *title = qv::panelWidget(d.looksChild)->parentWidget()->findChild<QLabel *>();
  ASSERT_NE(title, nullptr);
  EXPECT_LT(qGray(title->palette().color(QPalette::WindowText).rgb()), 100);
}

// A row of labelled numerics whose labels lie left of them, close to the neighbour, and a
// table whose columns fill it: scaled to 70 % and 130 %, no label reaches another control and
// the table needs no scroll bar.
TEST_F(Looks, ScaledContentsKeepLabelsOffTheirNeighbours) {
  for (double f : {0.7, 1.3}) {
    SCOPED_TRACE(f);
    const int p = NewPanel(0, "Scaling", 50, 50, 200, 600);
    std::vector<int> ctrls;
    for (int i = 0; i < 4; ++i) {
      const int left = 20 + i * 145;
      const int c = NewCtrl(p, CTRL_NUMERIC, "Spannung", 20, left + 70);
      SetCtrlAttribute(p, c, ATTR_WIDTH, 60);
      SetCtrlAttribute(p, c, ATTR_LABEL_LEFT, left);
      SetCtrlAttribute(p, c, ATTR_LABEL_TOP, 22);
      SetCtrlAttribute(p, c, ATTR_LABEL_WIDTH, 62);
      ctrls.push_back(c);
    }
    const int table = NewCtrl(p, CTRL_TABLE, "", 70, 20);
    SetCtrlAttribute(p, table, ATTR_WIDTH, 400);
    SetCtrlAttribute(p, table, ATTR_HEIGHT, 110);
    SetCtrlAttribute(p, table, ATTR_ROW_LABELS_WIDTH, 40);
    SetCtrlAttribute(p, table, ATTR_COLUMN_LABELS_HEIGHT, 22);
    InsertTableColumns(p, table, -1, 3, VAL_CELL_STRING);
    InsertTableRows(p, table, -1, 4, VAL_CELL_DEFAULT);
    for (int col = 1; col <= 3; ++col)
      SetTableColumnAttribute(p, table, col, ATTR_COLUMN_WIDTH, 110);
    for (int row = 1; row <= 4; ++row)
      SetTableRowAttribute(p, table, row, ATTR_ROW_HEIGHT, 20);
    SetPanelAttribute(p, ATTR_SCALE_CONTENTS_ON_RESIZE, 1);
    SetPanelAttribute(p, ATTR_WIDTH, static_cast<int>(600 * f));
    SetPanelAttribute(p, ATTR_HEIGHT, static_cast<int>(200 * f));
    SetPanelAttribute(p, ATTR_SCALE_CONTENTS_ON_RESIZE, 0);
    DisplayPanel(p);
    settle();
    QWidget *frame = qv::panelWidget(p);
    std::vector<QRect> controls;
    for (int c : ctrls)
      controls.push_back(qv::controlWidget(p, c)->geometry());
    for (QLabel *label : frame->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
      if (!label->isVisible() || label->property("qxCtrl").isValid())
        continue;
      for (const QRect &r : controls)
        EXPECT_FALSE(label->geometry().intersects(r))
            << label->text().toStdString() << " at " << label->x() << " overlaps a control at " << r.x();
    }
    for (const std::string &fault : qxm::test::captionFaults(p))
      ADD_FAILURE() << fault;
    auto *t = qobject_cast<QTableWidget *>(qv::controlWidget(p, table));
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(t->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(t->verticalScrollBar()->isVisible());
    int width = 0;
    GetTableColumnAttribute(p, table, 1, ATTR_COLUMN_WIDTH, &width);
    EXPECT_EQ(width, static_cast<int>(std::lround(110 * f)));
    DiscardPanel(p);
    settle();
  }
}

} // namespace
