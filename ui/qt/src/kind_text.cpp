// Text fields: string controls (one line) and text boxes (lines). The model edits their
// texts from the keys (input.cpp); the widgets show the text and the model's caret, and tell
// the model where the user placed the caret or drew a selection.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <algorithm>

#include "internal.h"
#include "kind.h"

namespace qxm::ui::qt::detail {

namespace {

class StringView final : public FieldView {
public:
  QWidget *make(KindHost &host, int panel, const qxui::Control &c, QWidget *parent) const override {
    auto *e = new QLineEdit(parent);
    e->setDragEnabled(false);
    e->setAcceptDrops(false);
    // A caret placed or a selection drawn with the mouse is where the next key edits.
    auto caret = [&host, panel, id = c.id, e] {
      if (host.syncing())
        return;
      const bool sel = e->hasSelectedText();
      host.setCaret(panel, id, sel ? e->selectionStart() : e->cursorPosition(), sel ? e->selectionLength() : 0);
    };
    QObject::connect(e, &QLineEdit::cursorPositionChanged, host.receiver(), caret);
    QObject::connect(e, &QLineEdit::selectionChanged, host.receiver(), caret);
    return e;
  }
  void sync(KindHost &, int panel, const qxui::Control &c, QWidget *w) const override {
    auto *e = static_cast<QLineEdit *>(w);
    const int control = c.id;
    const bool indicator = c.mode == VAL_INDICATOR;
    e->setReadOnly(indicator);
    e->setEchoMode(ctrlInt(panel, control, ATTR_TEXT_MASKED, 0) ? QLineEdit::Password : QLineEdit::Normal);
    e->setAlignment(justification(ctrlInt(panel, control, ATTR_TEXT_JUSTIFY, 0)));
    if (const QString t = decode(c.text, textCharset(panel, control)); e->text() != t)
      e->setText(t);
    const int size = static_cast<int>(c.text.size());
    const int start = std::clamp(ctrlInt(panel, control, ATTR_TEXT_SELECTION_START), 0, size);
    const int len = std::clamp(ctrlInt(panel, control, ATTR_TEXT_SELECTION_LENGTH), 0, size - start);
    // The model's caret is where typed keys go; an indicator takes none, and a text longer
    // than its field is read from its start.
    if (len > 0)
      e->setSelection(start, len);
    else
      e->setCursorPosition(indicator ? 0 : start);
  }
  QSize defaultSize(const qxui::Control &) const override { return {120, 20}; }
};

class TextBoxView final : public FieldView {
public:
  QWidget *make(KindHost &host, int panel, const qxui::Control &c, QWidget *parent) const override {
    auto *e = new QPlainTextEdit(parent);
    e->setAcceptDrops(false);
    // Tab and Shift+Tab move to the next and previous field, as in every other field of a page;
    // a text box holds no tab characters.
    e->setTabChangesFocus(true);
    auto caret = [&host, panel, id = c.id, e] {
      if (host.syncing())
        return;
      // The model's lines end with CR LF, the widget's with LF.
      const QString text = e->toPlainText();
      const QTextCursor cur = e->textCursor();
      auto toModel = [&text](int pos) { return pos + static_cast<int>(text.left(pos).count(QLatin1Char('\n'))); };
      const int start = toModel(cur.selectionStart());
      host.setCaret(panel, id, start, toModel(cur.selectionEnd()) - start);
    };
    QObject::connect(e, &QPlainTextEdit::cursorPositionChanged, host.receiver(), caret);
    QObject::connect(e, &QPlainTextEdit::selectionChanged, host.receiver(), caret);
    return e;
  }
  void sync(KindHost &, int panel, const qxui::Control &c, QWidget *w) const override {
    auto *e = static_cast<QPlainTextEdit *>(w);
    const int control = c.id;
    e->setReadOnly(c.mode == VAL_INDICATOR);
    scrollBars(panel, c, e);
    QString text = decode(c.text, textCharset(panel, control));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (e->toPlainText() != text)
      e->setPlainText(text);
    // Never set, the model's caret is at the end: appended lines stay in sight.
    const int size = static_cast<int>(c.text.size());
    const int start = std::clamp(ctrlInt(panel, control, ATTR_TEXT_SELECTION_START), 0, size);
    const int end = std::clamp(start + ctrlInt(panel, control, ATTR_TEXT_SELECTION_LENGTH), start, size);
    auto toWidget = [&c](int pos) {
      return pos - static_cast<int>(std::count(c.text.begin(), c.text.begin() + pos, '\r'));
    };
    QTextCursor cur = e->textCursor();
    cur.setPosition(toWidget(start));
    cur.setPosition(toWidget(end), QTextCursor::KeepAnchor);
    e->setTextCursor(cur);
  }
  QSize defaultSize(const qxui::Control &) const override { return {200, 80}; }

private:
  static void scrollBars(int panel, const qxui::Control &c, QPlainTextEdit *e) {
    // The scroll bars the box asks for (1 horizontal, 2 vertical, 3 both, 0 none); never set, a
    // vertical one as needed. A bar is shown only where the box has room for its arrows and
    // slider: a one-line box never shows a bar squeezed into its height.
    const bool set = c.attrs.has(ATTR_SCROLL_BARS);
    const int bars = set ? ctrlInt(panel, c.id, ATTR_SCROLL_BARS) : 2;
    const int frame = 2 * e->frameWidth();
    const bool vRoom = e->height() - frame >= e->verticalScrollBar()->sizeHint().height();
    const bool hRoom = e->width() - frame >= e->horizontalScrollBar()->sizeHint().width();
    auto policy = [set](bool asked, bool room) {
      return !asked || !room ? Qt::ScrollBarAlwaysOff : set ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded;
    };
    e->setVerticalScrollBarPolicy(policy(bars & 2, vRoom));
    e->setHorizontalScrollBarPolicy(bars & 1 && hRoom ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  }
};

} // namespace

const KindView &textFieldView() { return theView<StringView>(); }

const KindView &textBoxView() { return theView<TextBoxView>(); }

} // namespace qxm::ui::qt::detail
