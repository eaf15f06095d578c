// The Sorn connection label in the real host with SornSTreiber.so against a simulated SornX
// (20 kV and 1000 A transformers, analog outputs of U12 and I1, Modbus 19200 Bd even, LED
// designations) over the TCP plug-in, on the Qt view (offscreen) with no printer: the device
// menu's "Schild Drucken" opens the page with the device's label in the preview, the item is
// dimmed while it is open, the font slide redraws it, and "drucken" writes one PDF page into
// the data folder's Print folder. The preview and the printed page go to sorn_label/ in this
// build folder for a look.
#include "driver_fixture.h"

#include "child.h"
#include "plugin.h"
#include "system_hooks.h"

#include "qxm/sorn/panels/clabel.h"
#include "qxm/host/sprach.h"
#include "qxm/print_sandbox.h"
#include "sorn_host.h"

#include <qxm/ui/kinddata.h>
#include <qxm/ui/model.h>
#include <qxm/ui/qtview.h>

#include <QCoreApplication>
#include <QImage>
#include <QPrinterInfo>

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace qxm::host;
namespace fs = std::filesystem;
using ::testing::Contains;
using ::testing::IsSupersetOf;

namespace {

// Passes every drawing to the Qt view's backend and keeps a copy of what it renders and prints.
class Tap final : public qxui::DrawingBackend {
public:
  explicit Tap(qxui::DrawingBackend *real) : real_(real) {}
  std::vector<qxui::Surface> rendered, printed;
  std::vector<std::string> documents;
  int render(const qxui::Surface &s, unsigned char *rgb) override {
    rendered.push_back(s);
    return real_->render(s, rgb);
  }
  int printDialog(int owner, const std::string &name, PrintPageInfo *page) override {
    documents.push_back(name);
    return real_->printDialog(owner, name, page);
  }
  int printPage(const qxui::Surface &s, const std::string &name) override {
    printed.push_back(s);
    return real_->printPage(s, name);
  }
  int printPanel(const qxui::PanelPrintRequest &r) override { return real_->printPanel(r); }
  std::string printedFile() const override { return real_->printedFile(); }
  void measureText(const std::string &text, const std::string &font, int *w, int *h) override {
    real_->measureText(text, font, w, h);
  }
  qxui::DrawingBackend *real() const { return real_; }

private:
  qxui::DrawingBackend *real_;
};

std::vector<std::string> texts(const qxui::Surface &s) {
  std::vector<std::string> out;
  for (const qxui::SurfaceOp &o : s.ops)
    if (o.kind == qxui::SurfaceOp::Kind::Text)
      out.push_back(o.text);
  return out;
}
int fontHeight(const qxui::Surface &s) {
  for (const qxui::SurfaceOp &o : s.ops)
    if (o.kind == qxui::SurfaceOp::Kind::Font)
      return o.a;
  return -1;
}

class SornLabel : public SornHostTest {
protected:
  const char *profile() const override { return "sorn_label"; }

  void TearDown() override {
    if (tap_)
      qxui::setDrawingBackend(tap_->real());
    SornHostTest::TearDown();
  }
  // The device found and read, the driver under a host window whose menu bar takes its menu;
  // the drawings tapped.
  void open() {
    openWithDeviceMenu();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(DeviceGetParsData(deviceType(), FullAddr(0)), 0);
    DisplayPanel(hostPanel);
    tap_ = std::make_unique<Tap>(qxui::drawingBackend());
    ASSERT_NE(tap_->real(), nullptr) << "the Qt view draws";
    qxui::setDrawingBackend(tap_.get());
  }
  // The device's popup menu as the tree's right click runs it, an item chosen or none.
  void popup(int chosen) {
    DeviceSetDevice(deviceType(), FullAddr(0));
    if (chosen)
      ui.script().choosePopupMenuItem(chosen);
    else
      ui.script().dismissPopupMenu();
    DevicePopupMenu(deviceType());
  }
  int dimmed(int id) {
    int v = -1;
    GetMenuBarAttribute(bar, id, ATTR_DIMMED, &v);
    return v;
  }
  static std::string activeConstant() {
    char c[64] = "";
    GetPanelAttribute(GetActivePanel(), ATTR_CONSTANT_NAME, c);
    return c;
  }
  static fs::path shots() {
    const fs::path dir = fs::path(QXM_SCREENSHOT_DIR);
    fs::create_directories(dir);
    return dir;
  }
  std::unique_ptr<Tap> tap_;
};

TEST_F(SornLabel, TheMenuOpensTheDevicesLabelAndDruckenWritesOnePdfPage) {
  if (!QPrinterInfo::availablePrinters().isEmpty())
    GTEST_SKIP() << "a printer exists: printing would show the print dialog";
  qxm::test::PrintSandbox sandbox("qxm-sorn-label");
  open();
  const int printLabel = item({"DEV", "PRINT", "PRTLABEL"});
  ASSERT_GT(printLabel, 0);
  popup(printLabel);
  ASSERT_EQ(activeConstant(), "CLABEL");
  const int label = GetActivePanel();

  // The preview shows what the device holds: transformers, network, the six positions, the
  // Modbus line in the words of the pages' rings, the same in German (as it starts), and the
  // strip.
  ASSERT_EQ(tap_->rendered.size(), 1u);
  const std::vector<std::string> preview = texts(tap_->rendered[0]);
  EXPECT_THAT(preview,
              IsSupersetOf({std::string("20.0kV/100.0V; 1.0kA/5.0A; 50.0Hz; 3N~"),
                            std::string("A:   U12; 0.0...10.0...20.0kV; 4.0...12.0...20.0mA"),
                            std::string("B:   I1; 0.0...0.5...1.0kA; 4.0...12.0...20.0mA"), std::string("C:   I/O 3"),
                            std::string("D:   I/O 4"), std::string("E:   I/O 5"), std::string("F:   I/O 6"),
                            std::string("3   19200Bd; even; 1 stop bits"), std::string("MODBUS"), std::string("RS485"),
                            std::string("Modbus TX"), std::string("USB TX"), std::string("Feeder 7")}));
  // Really rendered onto the canvas: dark label pixels on white.
  const qxui::CanvasData *canvas = qxui::findControl(label, CLABEL_ID_CANVAS, nullptr)->as<qxui::CanvasData>();
  ASSERT_FALSE(canvas->ops.empty());
  std::size_t dark = 0;
  for (std::uint32_t px : canvas->ops.back().image->argb)
    dark += (px & 0xFF) < 0x80;
  EXPECT_GT(dark, 2000u);
  ProcessDrawEvents();
  QCoreApplication::processEvents();
  EXPECT_EQ(qxm::ui::qt::screenshot(label, (shots() / "clabel.png").string()), 0);

  // Dimmed in the device menu while the page is open.
  popup(0);
  EXPECT_EQ(dimmed(printLabel), 1);

  // The font slide redraws the preview at once: at 80 % every text fits; at 120 % the
  // analog-output line of A would run past the right cut mark, so the label comes down to the
  // largest size at which it fits, 103 %, and the slide shows it.
  ui.setValue(label, CLABEL_ID_SIZE, 80.0);
  ASSERT_EQ(tap_->rendered.size(), 2u);
  EXPECT_EQ(fontHeight(tap_->rendered[0]), 12);
  EXPECT_EQ(fontHeight(tap_->rendered[1]), 10);
  ui.setValue(label, CLABEL_ID_SIZE, 120.0);
  ASSERT_EQ(tap_->rendered.size(), 3u);
  EXPECT_EQ(fontHeight(tap_->rendered[2]), 12);
  double slide = 0;
  GetCtrlVal(label, CLABEL_ID_SIZE, &slide);
  EXPECT_DOUBLE_EQ(slide, 103.0);

  // "drucken": the page closes and, without a printer, one PDF page goes to the Print folder;
  // the user is told where.
  ui.clearLog();
  ui.script().answerMessage();
  ASSERT_EQ(ui.commit(label, CLABEL_ID_PRINTGDI), 0);
  EXPECT_TRUE(ui.script().empty());
  int visible = -1;
  GetPanelAttribute(label, ATTR_VISIBLE, &visible);
  EXPECT_EQ(visible, 0);
  // The document, and with it the PDF, is named after the device: family, address, description.
  EXPECT_EQ(tap_->documents, std::vector<std::string>{"Sorn 3 Feeder 7"});
  ASSERT_EQ(tap_->printed.size(), 1u);
  EXPECT_THAT(texts(tap_->printed[0]), Contains("20.0kV/100.0V; 1.0kA/5.0A; 50.0Hz; 3N~"));
  std::vector<fs::path> pdfs;
  for (const auto &e : fs::recursive_directory_iterator(sandbox.data))
    if (e.path().extension() == ".pdf")
      pdfs.push_back(e.path());
  ASSERT_EQ(pdfs.size(), 1u);
  EXPECT_EQ(pdfs[0].parent_path().filename(), "Print");
  EXPECT_EQ(pdfs[0].filename().string().rfind("Sorn 3 Feeder 7-", 0), 0u) << pdfs[0];
  std::vector<std::string> told;
  for (const qxui::test::LogEntry &e : ui.log())
    if (e.kind == qxui::test::LogEntry::Kind::Popup)
      told.push_back(e.text);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0],
            std::string("MessagePopup: ") + sprachGetWord(2481) + ": " + sprachGetWord(2482) + "\n" + pdfs[0].string());
  std::ifstream in(pdfs[0], std::ios::binary);
  const std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
  std::size_t pages = 0;
  for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
    pages += pdf.compare(at, 12, "/Type /Pages") != 0;
  EXPECT_EQ(pages, 1u);

  // The printed page as the printer got it, rendered for a look (a quarter of its size).
  const qxui::Surface &page = tap_->printed[0];
  std::vector<unsigned char> rgb(static_cast<std::size_t>(page.width) * static_cast<std::size_t>(page.height) * 3);
  ASSERT_EQ(tap_->real()->render(page, rgb.data()), 0);
  const QImage image(rgb.data(), page.width, page.height, page.width * 3, QImage::Format_RGB888);
  EXPECT_TRUE(image.scaled(page.width / 4, page.height / 4, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                  .save(QString::fromStdString((shots() / "printed-page.png").string())));

  // The item is usable again.
  popup(0);
  EXPECT_EQ(dimmed(printLabel), 0);
}

} // namespace
