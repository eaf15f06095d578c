// What a panel shows without taking input: text messages and decorations.
#include <QLabel>

#include "internal.h"
#include "kind.h"
#include "widgets.h"

namespace qxm::ui::qt::detail {

namespace {

constexpr int kLabelHeight = 16;

class TextMsgView final : public KindView {
public:
  QWidget *make(KindHost &, int, const qxui::Control &, QWidget *parent) const override {
    auto *l = new QLabel(parent);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
  }
  void sync(KindHost &, int panel, const qxui::Control &c, QWidget *w) const override {
    auto *l = static_cast<QLabel *>(w);
    const int control = c.id;
    // A line ends at CR LF, LF or a lone CR (programs break headings with a CR).
    QString text = decode(c.label, ctrlInt(panel, control, ATTR_LABEL_CHARSET, textCharset(panel, control)));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    l->setText(text);
    l->setAlignment(justification(ctrlInt(panel, control, ATTR_TEXT_JUSTIFY, 0), Qt::AlignTop));
    l->setWordWrap(c.height > 0 && !text.contains(QLatin1Char('\n')) && c.height > 2 * kLabelHeight);
    // Text messages are sized to their text unless ATTR_SIZE_TO_TEXT was turned off.
    if (c.attrs.has(ATTR_SIZE_TO_TEXT) ? !ctrlInt(panel, c.id, ATTR_SIZE_TO_TEXT) : c.width > 0)
      return;
    const QFontMetrics fm(l->font());
    const QSize size = fm.size(0, l->text());
    l->setWordWrap(false);
    l->resize(size.width() + 2, size.height());
  }
  void palette(int panel, const qxui::Control &c, QWidget *w, QPalette &pal) const override {
    const int bg = c.attrs.has(ATTR_TEXT_BGCOLOR) ? ctrlInt(panel, c.id, ATTR_TEXT_BGCOLOR) : VAL_TRANSPARENT;
    w->setAutoFillBackground(bg != VAL_TRANSPARENT);
    pal.setColor(QPalette::Window, color(bg));
    // A dimmed text stays readable, greyed, as a dimmed control's label does (the style's
    // dimmed text all but vanishes on the panels' light faces).
    pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
  }
  bool separateLabel() const override { return false; } // the message is its label
};

class DecorationView final : public KindView {
public:
  QWidget *make(KindHost &, int, const qxui::Control &c, QWidget *parent) const override {
    auto *d = new Decoration(parent);
    d->style = c.style;
    return d;
  }
  void sync(KindHost &, int panel, const qxui::Control &c, QWidget *w) const override {
    auto *d = static_cast<Decoration *>(w);
    d->frame = color(ctrlInt(panel, c.id, ATTR_FRAME_COLOR, 0xC0C0C0));
    d->update();
  }
  QSize defaultSize(const qxui::Control &) const override { return {100, 60}; }
  bool separateLabel() const override { return false; }
};

} // namespace

const KindView &textMsgView() { return theView<TextMsgView>(); }

const KindView &decorationView() { return theView<DecorationView>(); }

} // namespace qxm::ui::qt::detail
