#pragma once
// Shared parts of the Qt view: text decoding, colours, key codes, the view and the loop.
#include <QColor>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "qxm/ui/eventloop.h"
#include "qxm/ui/kinddata.h"
#include "qxm/ui/model.h"

class QMainWindow;
class QLabel;
class QMenu;
class QMenuBar;
class QKeyEvent;

namespace qxm::ui::qt::detail {

// ---- texts ----------------------------------------------------------------------------------
// A single-byte text of the model in the given character set (VAL_CHARSET_*) as Unicode.
QString decode(std::string_view bytes, int charset = VAL_CHARSET_DEFAULT);
// Unicode typed by the user back to the character set's bytes.
std::string encode(const QString &text, int charset = VAL_CHARSET_DEFAULT);
// A menu or button caption: "__" marks the mnemonic, which Qt writes as '&'.
QString mnemonicText(std::string_view bytes, int charset);
// File names are the file system's bytes, shown as UTF-8.
QString fileName(std::string_view bytes);

// ---- numbers typed ----------------------------------------------------------------------------
// One rule for what a number field and a table cell take of a typed text, whatever the desktop's
// locale: blanks around it, an optional sign, digits with at most one decimal point, written
// '.' or ',' alike, and an optional exponent ("1e3", "2,5E-1"). Anything else is no number: a
// group separator ("1,000.5", "1.000,5") or a blank inside is never dropped in silence. A typed
// -0 is 0.
bool readTyped(const QString &text, double *value);
// What a field or cell of whole numbers (`whole`) or `decimals` decimals in [min, max] takes of
// a typed text: the number rounded to the decimals it shows; false (refused, the old value
// stays) for no number, a fraction where only whole numbers go, or a number beyond the range.
bool takeTyped(const QString &text, bool whole, int decimals, double min, double max, double *value);
// A number as fields and cells show it: '.' as the decimal point, no group separators, never
// "-0".
QString shownNumber(double value, int decimals);
// A typed text without its control characters (tabs, line breaks), as one-line texts keep it.
QString oneLine(QString text);

// ---- colours, fonts, keys ---------------------------------------------------------------------
QColor color(int rgb); // 0xRRGGBB; VAL_TRANSPARENT gives a transparent colour
// The font family a face name of the run-time is drawn with: its generic names ("NIDialog",
// "NIMenu", "VAL_DIALOG_META_FONT", ...) and the common Windows faces map to one
// metric-compatible family, so that texts take the room they were laid out for on every
// machine; other names are passed on.
QString fontFamily(const std::string &face);
// The dialog font at a pixel size (the run-time's sizes are pixel heights).
QFont uiFont(int pixelSize = 13);
// The font a control's attributes give: <prefix> FONT, POINT_SIZE, BOLD, ITALIC, ..., scaled
// with the panel's contents (ATTR_SCALE_CONTENTS_ON_RESIZE).
QFont ctrlFont(int panel, int control, bool label);
// A pixel size scaled with the panel's contents.
int scaledPixels(int panel, int size);
// Qt's alignment of a justification code: 0 left, 16 right, 32 centred, plus 128 centred
// vertically (the table cells' 144 and 160); the small codes 1 (right) and 2 (centred) too.
Qt::Alignment justification(int code, Qt::Alignment vertical = Qt::AlignVCenter);
// A text colour that stays readable on the background (the given one unless too close).
QColor readableOn(const QColor &background, const QColor &text);
// Text colours for the enabled states only: a dimmed widget keeps the style's dimmed look.
void setTextColor(QPalette &palette, QPalette::ColorRole role, const QColor &color);
// The model's key code of a Qt key press (0 when it has none).
int keyCode(const QKeyEvent &event, int charset);
// A Qt key event for a model key code (a key replaced by a key-press callback).
std::unique_ptr<QKeyEvent> keyEvent(int keyCode, int charset);

// ---- model reads ------------------------------------------------------------------------------
int ctrlInt(int panel, int control, int attribute, int fallback = 0);
double ctrlDouble(int panel, int control, int attribute, double fallback = 0);
std::string ctrlText(int panel, int control, int attribute);
int panelInt(int panel, int attribute, int fallback = 0);

// ---- the view ---------------------------------------------------------------------------------
class View;
View *view();

// The loop backend initialise() installs (made after the QApplication).
std::unique_ptr<qxui::LoopBackend> makeBackend();
// The view initialise() installs.
View *makeView();
void destroyView(View *view);
// Brings the widgets up to date with the model now.
void flush();
// The top-level window of a panel's widgets (its own or its top-level ancestor's).
QWidget *panelWindow(int panel);
// The window a modal dialog belongs to: the active panel's window, or nullptr.
QWidget *dialogParent();
// Places a parentless modal popup over the window of the active panel (centred, transient
// for it) when it shows. Popups have no Qt parent, so that a panel closed while one is open
// never deletes it.
void placePopup(QWidget *popup);
// How many popup menus the program has run so far (each one the user answered).
int popupMenusRun();
// Builds a Qt menu of a model menu (for menu bars and popup menus); each action carries its
// item id in data().
void fillMenu(QMenu *menu, int menuBar, int menuId, bool popup);

// The widget showing a panel as the user sees it (made now when the panel has none).
QWidget *shownPanel(int panel);
// True while the view writes model state into widgets (their signals are not user input).
bool syncing();

// The screens (screen.cpp): the model's monitor list follows them from initialise() on; a
// top-level window's geometry moved and cut to lie on the screen it is on.
void watchScreens();
QRect keepOnScreen(const QRect &window);
// Whether a top-level window of that geometry would cover the whole of its screen (never on
// the offscreen platform, whose screens are the model's).
bool fillsScreen(const QRect &window);

// The panel as the user sees it (its widgets made now if needed), or a null image.
QImage grabPanel(int panel);
// Renders drawing surfaces and prints (print.cpp).
std::unique_ptr<qxui::DrawingBackend> makeDrawingBackend();
// PrintPanel in the window: 1 printed, 0 cancelled, negative failure; *written (when given)
// receives the PDF file written.
int printPanel(const qxui::PanelPrintRequest &request, std::string *written);

// ---- images (images.cpp) --------------------------------------------------------------------
QIcon itemIcon(int bitmap);
QImage toImage(const qxui::ImageRef &image);
// A meta font by name (CreateMetaFont), else the desktop's font at dialog size.
QFont namedFont(const std::string &name);
// Shows the model's state of a control again after input (the model may have refused it).
void resyncCtrl(int panel, int control);

} // namespace qxm::ui::qt::detail
