// Two-state controls: toggle buttons, switches and check boxes (the value 0 or 1 the user
// switches with a click), and LEDs.
#include <QCheckBox>
#include <QPushButton>

#include "internal.h"
#include "kind.h"
#include "widgets.h"

namespace qxm::ui::qt::detail {

using qxui::CtrlKind;

namespace {

// A toggle button with on and off texts shows them on its face, its label beside it.
bool toggleTexts(const qxui::Control &c) {
  return c.kind == CtrlKind::ToggleButton && (c.attrs.has(ATTR_ON_TEXT) || c.attrs.has(ATTR_OFF_TEXT));
}

// A check box draws its caption on its face unless the designer placed its label.
bool inlineCheckBoxCaption(int panel, const qxui::Control &c) {
  return c.kind == CtrlKind::Binary && c.style == CTRL_CHECK_BOX && !labelPlaced(panel, c);
}

// Toggle buttons and binary switches are push buttons that stay down; check boxes are boxes.
class ToggleView final : public KindView {
public:
  QWidget *make(KindHost &host, int panel, const qxui::Control &c, QWidget *parent) const override {
    QAbstractButton *b = nullptr;
    if (c.kind == CtrlKind::Binary && (c.style == CTRL_CHECK_BOX || c.style == CTRL_SQUARE_CHECK_BOX))
      b = new QCheckBox(parent);
    else
      b = new QPushButton(parent);
    b->setCheckable(true);
    QObject::connect(b, &QAbstractButton::clicked, host.receiver(), [&host, panel, id = c.id](bool on) {
      if (host.syncing())
        return;
      qxui::input::setValue(panel, id, on ? 1 : 0);
      host.resync(panel, id);
    });
    return b;
  }
  void sync(KindHost &, int panel, const qxui::Control &c, QWidget *w) const override {
    const int control = c.id;
    const int tcs = textCharset(panel, control);
    auto *b = static_cast<QAbstractButton *>(w);
    const bool on = c.number != 0;
    b->setChecked(on);
    if (qobject_cast<QCheckBox *>(w)) {
      b->setText(inlineCheckBoxCaption(panel, c) ? decode(c.label, labelCharset(panel, control)) : QString());
    } else if (c.kind == CtrlKind::Binary) {
      // Without texts of its own a switch says "On"/"Off", unless it is too small to hold them
      // (a schematic's switch): then its pressed look alone shows the state.
      const std::string t = ctrlText(panel, control, on ? ATTR_ON_TEXT : ATTR_OFF_TEXT);
      const bool room = c.height <= 0 || c.height >= 16;
      b->setText(!t.empty() ? decode(t, tcs) : !room ? QString() : on ? QStringLiteral("On") : QStringLiteral("Off"));
    } else if (toggleTexts(c)) {
      // A toggle with on and off texts shows them; its label lies beside it.
      b->setText(decode(ctrlText(panel, control, on ? ATTR_ON_TEXT : ATTR_OFF_TEXT), tcs));
    } else {
      b->setText(mnemonicText(c.label, labelCharset(panel, control)));
    }
  }
  void palette(int panel, const qxui::Control &c, QWidget *w, QPalette &pal) const override {
    if (c.kind == CtrlKind::ToggleButton)
      pal.setColor(QPalette::Button, color(ctrlInt(panel, c.id, ATTR_CMD_BUTTON_COLOR, 0xC0C0C0)));
    // Two-state buttons and switches take their on or off colour where one is given.
    if (!qobject_cast<QCheckBox *>(w)) {
      const int code = c.number != 0 ? ATTR_ON_COLOR : ATTR_OFF_COLOR;
      if (c.attrs.has(code) && ctrlInt(panel, c.id, code) != VAL_TRANSPARENT)
        pal.setColor(QPalette::Button, color(ctrlInt(panel, c.id, code)));
    }
  }
  QSize defaultSize(const qxui::Control &c) const override {
    if (c.kind == CtrlKind::ToggleButton)
      return {80, 24};
    return c.style == CTRL_SQUARE_CHECK_BOX ? QSize(15, 15)
           : c.style == CTRL_CHECK_BOX      ? QSize(120, 18)
                                            : QSize(60, 24);
  }
  // A toggle's caption is on its face unless the face shows on and off texts; a check box
  // carries its caption unless the designer placed its label.
  bool labelShown(int panel, const qxui::Control &c) const override {
    return c.kind == CtrlKind::ToggleButton ? toggleTexts(c) : !inlineCheckBoxCaption(panel, c);
  }
  bool faceInLabelFont(const qxui::Control &c) const override { return toggleTexts(c); }
};

class LedView final : public KindView {
public:
  QWidget *make(KindHost &host, int panel, const qxui::Control &c, QWidget *parent) const override {
    auto *l = new Led(parent);
    l->round = c.style == CTRL_ROUND_LED;
    // Hot or normal, a click switches the LED; an indicator LED (the default) takes no input.
    l->clicked = [&host, panel, id = c.id] {
      const qxui::Control *ctl = qxui::findControl(panel, id, nullptr);
      if (host.syncing() || !ctl || ctl->mode == VAL_INDICATOR)
        return;
      qxui::input::setValue(panel, id, ctl->number != 0 ? 0 : 1);
      host.resync(panel, id);
    };
    return l;
  }
  void sync(KindHost &, int panel, const qxui::Control &c, QWidget *w) const override {
    auto *l = static_cast<Led *>(w);
    l->on = c.number != 0;
    l->onColor = color(ctrlInt(panel, c.id, ATTR_ON_COLOR, 0x00FF00));
    l->offColor = color(ctrlInt(panel, c.id, ATTR_OFF_COLOR, 0x808080));
    l->update();
  }
  QSize defaultSize(const qxui::Control &) const override { return {16, 16}; }
};

} // namespace

const KindView &toggleView() { return theView<ToggleView>(); }

const KindView &ledView() { return theView<LedView>(); }

} // namespace qxm::ui::qt::detail
