// Numeric controls: a spin box, a bar or slide, or a gauge (by the control's style).
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <algorithm>

#include "internal.h"
#include "kind.h"
#include "widgets.h"

namespace qxm::ui::qt::detail {

namespace {

class NumericBase : public FieldView {
public:
  QSize defaultSize(const qxui::Control &c) const override {
    return c.style == CTRL_NUMERIC_BAR      ? QSize(20, 100)
           : c.style == CTRL_NUMERIC_HSLIDE ? QSize(150, 24)
           : c.style == CTRL_NUMERIC_GAUGE  ? QSize(176, 220)
                                            : QSize(70, 20);
  }
};

// A number is one word: a double click selects all of it ("12.34", not "12"), so that what is
// typed next replaces the number.
class NumberLine final : public QLineEdit {
public:
  using QLineEdit::QLineEdit;

protected:
  void mouseDoubleClickEvent(QMouseEvent *event) override {
    QLineEdit::mouseDoubleClickEvent(event);
    selectAll();
  }
};

// A spin box that reads and shows numbers by the view's one rule (readTyped), whatever the
// desktop's locale. It shows what the user types, as typed, until the field is left; a text it
// cannot take then gives way to the value the field holds (no key is dropped on the way, so a
// text is never read as another number).
class NumberBox final : public QDoubleSpinBox {
public:
  explicit NumberBox(QWidget *parent) : QDoubleSpinBox(parent) { setLineEdit(new NumberLine(this)); }
  bool whole = false; // a field of whole numbers: a fraction is refused, not rounded

  QValidator::State validate(QString &input, int &) const override {
    double v = 0;
    return takeTyped(input, whole, decimals(), minimum(), maximum(), &v) ? QValidator::Acceptable
                                                                         : QValidator::Intermediate;
  }
  double valueFromText(const QString &text) const override {
    double v = value();
    takeTyped(text, whole, decimals(), minimum(), maximum(), &v);
    return v;
  }
  QString textFromValue(double v) const override { return shownNumber(v, decimals()); }
  QLineEdit *edit() const { return lineEdit(); }
  // No group separator is taken out of a text that is no number.
  void fixup(QString &) const override {}
};

// A number typed into the field stays in it until committed (Return, the focus leaving it,
// or the view before the model takes other input).
class SpinView final : public NumericBase {
public:
  QWidget *make(KindHost &host, int panel, const qxui::Control &c, QWidget *parent) const override {
    auto *s = new NumberBox(parent);
    s->setKeyboardTracking(false); // a typed value commits on Enter or when leaving
    QObject::connect(s, &QDoubleSpinBox::valueChanged, host.receiver(),
                     [&host, panel, id = c.id](double v) { host.enterNumber(panel, id, v); });
    return s;
  }
  void sync(KindHost &host, int panel, const qxui::Control &c, QWidget *w) const override {
    auto *s = static_cast<NumberBox *>(w);
    const int control = c.id;
    const bool indicator = c.mode == VAL_INDICATOR;
    // What the view writes is no user input: a range or precision that moves the value
    // must not come back as a commit.
    const QSignalBlocker quiet(s);
    // A number the user is typing, not yet taken, stays with its caret while the program
    // changes how the field looks (a page marks the field being edited by its colour): only a
    // new value replaces it. The range, precision and value set below each show the value anew.
    const QString shownValue = s->textFromValue(s->value());
    const bool typing = host.showingBatch() && !indicator && s->text() != shownValue;
    const QString typed = s->edit()->text();
    const int caret = s->edit()->cursorPosition(), from = s->edit()->selectionStart(),
              length = s->edit()->selectionLength();
    const int dt = c.dataType;
    s->whole = isIntegerType(dt);
    s->setDecimals(isIntegerType(dt) ? 0 : std::clamp(ctrlInt(panel, control, ATTR_PRECISION, 2), 0, 15));
    // A value the model holds outside the range (a device's own, which the page keeps unless
    // the user edits it) is shown as it is: the range would show its bound instead.
    const double lo = ctrlDouble(panel, control, ATTR_MIN_VALUE, qxui::dataTypeMin(dt));
    const double hi = ctrlDouble(panel, control, ATTR_MAX_VALUE, qxui::dataTypeMax(dt));
    s->setRange(std::min(lo, c.number), std::max(hi, c.number));
    s->setSingleStep(ctrlDouble(panel, control, ATTR_INCR_VALUE, 1));
    const bool arrows = !indicator && ctrlInt(panel, control, ATTR_SHOW_INCDEC_ARROWS, 1);
    s->setButtonSymbols(arrows ? QAbstractSpinBox::UpDownArrows : QAbstractSpinBox::NoButtons);
    s->setReadOnly(indicator);
    s->setAlignment(c.attrs.has(ATTR_TEXT_JUSTIFY) ? justification(ctrlInt(panel, control, ATTR_TEXT_JUSTIFY))
                                                   : Qt::AlignRight | Qt::AlignVCenter);
    s->setValue(c.number);
    if (typing && s->text() == shownValue) {
      const QSignalBlocker still(s->edit());
      s->edit()->setText(typed);
      if (length > 0)
        s->edit()->setSelection(from, length);
      else
        s->edit()->setCursorPosition(caret);
    }
  }
  void commit(KindHost &host, int panel, int control, QWidget *w, QWidget *focus) const override {
    auto *spin = static_cast<QDoubleSpinBox *>(w);
    if (spin != focus || spin->isReadOnly())
      return;
    // As Return would: the number the field shows goes to the model (valueChanged when it
    // differs from the last one the field took); a text that is no number gives way to the
    // model's value, so the field never shows what the model does not hold.
    spin->interpretText();
    if (spin->text() != spin->textFromValue(spin->value()))
      host.resync(panel, control);
  }
};

// A bar numeric or a slide. A vertical bar shows its whole colour ramp.
class BarView final : public NumericBase {
public:
  QWidget *make(KindHost &, int, const qxui::Control &, QWidget *parent) const override { return new Bar(parent); }
  void sync(KindHost &host, int panel, const qxui::Control &c, QWidget *w) const override {
    auto *bar = static_cast<Bar *>(w);
    const int control = c.id;
    bar->value = c.number;
    bar->min = ctrlDouble(panel, control, ATTR_MIN_VALUE);
    bar->max = ctrlDouble(panel, control, ATTR_MAX_VALUE);
    // A colour ramp gives the fill the colour of the value's zone.
    const auto *ramp = c.as<qxui::RampData>();
    const int rampColor = ramp ? ramp->colorOf(c.number) : -1;
    bar->fill = color(rampColor >= 0 ? rampColor : ctrlInt(panel, control, ATTR_FILL_COLOR));
    bar->bands.clear();
    // A vertical bar shows its whole ramp, its fill (981) and its housing (985) apart.
    if (c.style == CTRL_NUMERIC_BAR && rampColor >= 0) {
      for (const auto &[v, rgb] : ramp->entries)
        bar->bands.emplace_back(v, color(rgb));
      bar->high = color(ramp->highColor);
      bar->housing = color(ctrlInt(panel, control, ATTR_FILL_COLOR));
      bar->fill = c.attrs.has(ATTR_BAR_FILL_COLOR) ? color(ctrlInt(panel, control, ATTR_BAR_FILL_COLOR)) : bar->housing;
    }
    // A level bar given a digital display shows its value in a strip right of it, in the
    // control's text font on its text background.
    bar->readout = 0;
    if (c.style == CTRL_NUMERIC_HSLIDE && c.attrs.has(ATTR_SHOW_DIG_DISP) &&
        ctrlInt(panel, control, ATTR_SHOW_DIG_DISP) && w->height() <= w->width()) {
      bar->digits = std::max(0, ctrlInt(panel, control, ATTR_PRECISION, 0));
      const QFontMetrics fm(w->font());
      bar->readout = fm.horizontalAdvance(QString::number(bar->max, 'f', bar->digits)) + 8;
      bar->readoutBack =
          color(c.attrs.has(ATTR_TEXT_BGCOLOR) ? ctrlInt(panel, control, ATTR_TEXT_BGCOLOR) : VAL_TRANSPARENT);
      w->resize(w->width() + bar->readout, w->height());
    }
    bar->back = color(c.attrs.has(ATTR_TEXT_BGCOLOR) ? ctrlInt(panel, control, ATTR_TEXT_BGCOLOR) : 0xFFFFFF);
    if (bar->back.alpha() == 0)
      bar->back = Qt::white;
    if (c.mode == VAL_INDICATOR || c.style == CTRL_NUMERIC_BAR) {
      bar->onSet = nullptr;
    } else if (!bar->onSet) {
      bar->onSet = [&host, panel, control](double v) { host.enterNumber(panel, control, v); };
    }
    bar->update();
  }
};

// A gauge: a dial with a pointer and a digital display.
class GaugeView final : public NumericBase {
public:
  QWidget *make(KindHost &, int, const qxui::Control &, QWidget *parent) const override { return new Gauge(parent); }
  void sync(KindHost &host, int panel, const qxui::Control &c, QWidget *w) const override {
    auto *g = static_cast<Gauge *>(w);
    const int control = c.id;
    g->value = c.number;
    g->min = ctrlDouble(panel, control, ATTR_MIN_VALUE, 0);
    g->max = ctrlDouble(panel, control, ATTR_MAX_VALUE, 100);
    g->step = ctrlDouble(panel, control, ATTR_INCR_VALUE, 1);
    g->digits = isIntegerType(c.dataType) ? 0 : std::clamp(ctrlInt(panel, control, ATTR_PRECISION, 1), 0, 6);
    // The digital display's place is given in panel coordinates; by default it sits below the dial.
    const int dw = c.attrs.has(ATTR_DIG_DISP_WIDTH) ? ctrlInt(panel, control, ATTR_DIG_DISP_WIDTH) : 75;
    const int dh = c.attrs.has(ATTR_DIG_DISP_HEIGHT) ? ctrlInt(panel, control, ATTR_DIG_DISP_HEIGHT) : 23;
    const int dx =
        c.attrs.has(ATTR_DIG_DISP_LEFT) ? ctrlInt(panel, control, ATTR_DIG_DISP_LEFT) - c.left : (g->width() - dw) / 2;
    const int dy =
        c.attrs.has(ATTR_DIG_DISP_TOP) ? ctrlInt(panel, control, ATTR_DIG_DISP_TOP) - c.top : g->height() - dh;
    g->display = ctrlInt(panel, control, ATTR_SHOW_DIG_DISP, 1) ? QRect(dx, dy, dw, dh) : QRect();
    g->back = color(c.attrs.has(ATTR_TEXT_BGCOLOR) ? ctrlInt(panel, control, ATTR_TEXT_BGCOLOR) : 0xFFFFFF);
    if (g->back.alpha() == 0)
      g->back = Qt::white;
    if (c.mode == VAL_INDICATOR)
      g->onSet = nullptr;
    else if (!g->onSet)
      g->onSet = [&host, panel, control](double v) { host.enterNumber(panel, control, v); };
    g->update();
  }
};

} // namespace

const KindView &numericView(const qxui::Control &c) {
  if (c.style == CTRL_NUMERIC_BAR || c.style == CTRL_NUMERIC_HSLIDE)
    return theView<BarView>();
  if (c.style == CTRL_NUMERIC_GAUGE)
    return theView<GaugeView>();
  return theView<SpinView>();
}

} // namespace qxm::ui::qt::detail
