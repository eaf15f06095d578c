// Buttons that run something on a click: command buttons (a commit event) and colour
// numerics (the colour dialog, its choice the control's value).
#include <QColorDialog>
#include <QPushButton>

#include "internal.h"
#include "kind.h"

namespace qxm::ui::qt::detail {

namespace {

// Two kinds of control share a plain QPushButton here and differ in what a click does: one sends
// the model a commit event, the other runs a colour dialog and hands the choice in as user input.
// The click handlers capture the panel and control ids, not the Control they were made from, so a
// later click depends on no reference to it. State flows back only through sync(), which writes
// the caption and picture, or the colour, from the model to the button.
class CommandButtonView final : public KindView {
public:
  QWidget *make(KindHost &host, int panel, const qxui::Control &c, QWidget *parent) const override {
    auto *b = new QPushButton(parent);
    QObject::connect(b, &QPushButton::clicked, host.receiver(),
                     [panel, id = c.id] { qxui::input::event(panel, id, EVENT_COMMIT); });
    return b;
  }
  void sync(KindHost &, int panel, const qxui::Control &c, QWidget *w) const override {
    auto *b = static_cast<QPushButton *>(w);
    b->setText(mnemonicText(c.label, labelCharset(panel, c.id)));
    const auto *pic = c.as<qxui::PictureData>();
    const QImage image = pic ? toImage(pic->image) : QImage();
    // An empty icon takes away the picture of an earlier sync once the model has none.
    b->setIcon(image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image)));
    // A picture button shows its picture over its face; a text button beside the text.
    const bool pictureButton = c.style == CTRL_PICTURE_COMMAND_BUTTON || c.style == CTRL_SQUARE_PICTURE_COMMAND_BUTTON;
    // A 64x32 picture on an 86x30 picture button has 80x24 to fill and gets 48x24, its proportions
    // kept. On a text button of that size each side is only cut to the button: 64x30.
    if (!image.isNull())
      b->setIconSize(pictureButton ? image.size().scaled(b->size() - QSize(6, 6), Qt::KeepAspectRatio)
                                   : image.size().boundedTo(b->size()));
  }
  void palette(int panel, const qxui::Control &c, QWidget *, QPalette &pal) const override {
    pal.setColor(QPalette::Button, color(ctrlInt(panel, c.id, ATTR_CMD_BUTTON_COLOR, 0xC0C0C0)));
  }
  QSize defaultSize(const qxui::Control &) const override { return {80, 24}; }
  bool separateLabel() const override { return false; } // the caption is on its face
};

class ColorNumericView final : public KindView {
public:
  QWidget *make(KindHost &host, int panel, const qxui::Control &c, QWidget *parent) const override {
    auto *b = new QPushButton(parent);
    QObject::connect(b, &QPushButton::clicked, host.receiver(), [&host, panel, id = c.id] {
      int rgb = 0;
      GetCtrlVal(panel, id, &rgb);
      QColorDialog dlg(color(rgb)); // no Qt parent: see placePopup
      placePopup(&dlg);
      // A cancelled dialog gives a default QColor, which is invalid, so the one check below covers
      // it.
      const QColor chosen = dlg.exec() == QDialog::Accepted ? dlg.selectedColor() : QColor();
      // Packed as 0xRRGGBB: red 0x12, green 0x34 and blue 0x56 give 0x123456.
      if (chosen.isValid())
        qxui::input::setValue(panel, id, (chosen.red() << 16) | (chosen.green() << 8) | chosen.blue());
      // Runs after a cancel too; the button takes its colour from the model, not from the dialog.
      host.resync(panel, id);
    });
    return b;
  }
  void sync(KindHost &, int, const qxui::Control &c, QWidget *w) const override {
    auto *b = static_cast<QPushButton *>(w);
    // The number holds the colour as 0xRRGGBB: 16744448 is 0xFF8000 and becomes "#ff8000".
    b->setStyleSheet(QStringLiteral("background-color: %1;").arg(color(static_cast<int>(c.number)).name()));
  }
  QSize defaultSize(const qxui::Control &) const override { return {40, 20}; }
};

} // namespace

const KindView &commandButtonView() { return theView<CommandButtonView>(); }

const KindView &colorNumericView() { return theView<ColorNumericView>(); }

} // namespace qxm::ui::qt::detail
