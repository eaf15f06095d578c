#include "qxm/ui/qtview.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <memory>

namespace qxm::ui::qt {

namespace {
std::unique_ptr<QApplication> g_app;
}

int initialise(int &argc, char **argv) {
  if (!g_app)
    g_app = std::make_unique<QApplication>(argc, argv);
  return 0;
}

int runPlaceholderWindow(const char *title) {
  if (!g_app)
    return -1;
  QMainWindow win;
  win.setWindowTitle(QString::fromUtf8(title));
  auto *label = new QLabel(QString::fromUtf8(title), &win);
  label->setAlignment(Qt::AlignCenter);
  win.setCentralWidget(label);
  win.resize(800, 600);
  win.show();
  return g_app->exec();
}

} // namespace qxm::ui::qt
