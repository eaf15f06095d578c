#pragma once
// One control kind's view: the widget it makes for a control, how the widget shows the model's
// state, and how an edit the widget still holds reaches the model. The view (view.cpp) does
// what every kind shares (geometry, visibility, dimming, fonts, text colours, labels) and asks
// the kind's view for the rest; kindView() finds the view of a control.
#include <QPalette>
#include <QRect>
#include <QSize>

#include "qxm/ui/model.h"

class QObject;
class QWidget;

namespace qxm::ui::qt::detail {

// What a kind's view may ask of the view that holds its widgets.
class KindHost {
public:
  // True while the view writes the model into the widgets: their signals are no user input.
  virtual bool syncing() const = 0;
  // True while the view shows a batch of the program's changes, not the model's answer to
  // the user's own input (which always shows as the model holds it).
  virtual bool showingBatch() const = 0;
  // The object a widget's signals are connected through: they end with the view.
  virtual QObject *receiver() = 0;
  // After input the widget shows the model's state again (the model may have refused it).
  virtual void resync(int panel, int control) = 0;
  // A number typed or slid by the user, to the model in the control's data type; one the
  // widget commits during a sync reaches the model once the sync is over.
  virtual void enterNumber(int panel, int control, double value) = 0;
  // The user chose an item (nothing while syncing, or for no item).
  virtual void chooseIndex(int panel, int control, int index) = 0;
  // The caret or selection the user placed in a text field, kept in the model.
  virtual void setCaret(int panel, int control, int start, int length) = 0;
  // A tab control's page: the active one gets its widgets and shows (dimmed with its tab
  // unless enabled), another one hides.
  virtual void syncTabPage(int page, bool active, bool enabled) = 0;

protected:
  ~KindHost() = default;
};

class KindView {
public:
  virtual ~KindView() = default;
  // The widget of a control of this kind, a child of the panel's client area; nullptr for
  // a kind with nothing to show.
  virtual QWidget *make(KindHost &host, int panel, const qxui::Control &c, QWidget *parent) const = 0;
  // Shows the model's value and the kind's own looks (the view has placed the widget and
  // set its font, text colours and palette).
  virtual void sync(KindHost &host, int panel, const qxui::Control &c, QWidget *w) const = 0;
  // The kind's own colours, added to the text colours the view set in the palette.
  virtual void palette(int panel, const qxui::Control &c, QWidget *w, QPalette &pal) const {}
  // Hands an edit the widget still holds to the model (focus: the widget with the keyboard
  // focus, the widget itself or one inside it), before the model takes any other input.
  virtual void commit(KindHost &host, int panel, int control, QWidget *w, QWidget *focus) const {}
  // The size of a control made without one (the model keeps 0 until a size is set).
  virtual QSize defaultSize(const qxui::Control &c) const { return {150, 100}; }
  // Whether the kind shows its label beside it (a button or a text message carries it).
  virtual bool separateLabel() const { return true; }
  // Whether that label shows now (beside the kind's own rules: visible, not empty).
  virtual bool labelShown(int panel, const qxui::Control &c) const { return true; }
  // Whether the face draws its texts in the label's font (when no text font was set).
  virtual bool faceInLabelFont(const qxui::Control &c) const { return false; }
  // The widget came to the front (texts it keeps beside it come along).
  virtual void raised(QWidget *w) const {}
  // A mouse button went down on the widget, before the program has the click.
  virtual void pressed(QWidget *w) const {}
};

// A field the user types into or chooses from: its face in its text background (white unless
// set).
class FieldView : public KindView {
public:
  void palette(int panel, const qxui::Control &c, QWidget *w, QPalette &pal) const override;
};

// The one instance of a kind's view class.
template <class V> const KindView &theView() {
  static const V view;
  return view;
}

// The view of a control's kind (and, for kinds with widgets of several shapes, its style).
const KindView &kindView(const qxui::Control &c);

// Each family's views (kind_*.cpp), for kindView().
const KindView &numericView(const qxui::Control &c);
const KindView &colorNumericView();
const KindView &commandButtonView();
const KindView &toggleView();
const KindView &ledView();
const KindView &textFieldView();
const KindView &textBoxView();
const KindView &textMsgView();
const KindView &decorationView();
const KindView &ringView(const qxui::Control &c);
const KindView &listBoxView();
const KindView &tabView();
const KindView &tableView();
const KindView &treeView();
const KindView &canvasView();
const KindView &pictureView();
const KindView &splitterView();
const KindView &graphView();
// A control with nothing to show (a timer), and a kind this view does not know (an empty area).
const KindView &noWidgetView();
const KindView &emptyAreaView();

// Shared by the kinds and the labels.
bool isIntegerType(int dataType);
int textCharset(int panel, int control);
int labelCharset(int panel, int control);
// A label with a position of its own (not the automatic centring).
bool labelPlaced(int panel, const qxui::Control &c);
// The place on a tab control's widget where its active page lies; false for another widget.
bool tabBody(QWidget *tabWidget, QRect *body);
// An open cell editor inside an item view hands its text over, as leaving the cell would.
void commitItemEditor(QWidget *w, QWidget *focus);

} // namespace qxm::ui::qt::detail
