#pragma once
// The UI layer's facade: panels, controls, menus, timers, deferred calls and popups with
// integer handles, numeric attribute codes and C callbacks. One instance per process
// (libqxui.so), used from the UI thread only.
//
// Result convention: every call but MakePoint/MakeRect/MakeColor returns an int; a
// negative result is one of the UIE* codes of errors.h. A stale or unknown handle, id or
// index gives an error code, never a crash. A discarded panel's or menu bar's handle is
// never handed out again within a run.
//
// Values: Set* calls take a qxui::AttrValue (int, double, text, callback or pointer,
// built implicitly from the argument). Get* calls take a typed out-pointer; the value is
// converted exactly between integer and floating types (never reinterpreted) and the call
// fails with UIEValueOutOfRange when it does not fit the caller's type. Texts are read
// into a char array (its size is taken from the array), a std::string, or a pointer plus
// an explicit size; a text that does not fit gives UIEBufferTooSmall. Texts are the
// system's single-byte texts; the model never recodes them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "qxm/ui/constants.h"

// Callback shapes.
using CtrlCallbackPtr = int (*)(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
using PanelCallbackPtr = int (*)(int panel, int event, void *callbackData, int eventData1, int eventData2);
using MenuCallbackPtr = void (*)(int menuBar, int menuItem, void *callbackData, int panel);
using DeferredCallbackPtr = void (*)(void *callbackData);

struct Point {
  int x;
  int y;
};
struct Rect {
  int top;
  int left;
  int height; // -1: to the full extent
  int width;  // -1: to the full extent
};

namespace qxui {

// One attribute or control value as passed to a Set* call. Texts are not copied: the
// pointer must stay valid for the call only.
class AttrValue {
public:
  enum class Kind : std::uint8_t { Int, Double, Text, CtrlCallback, PanelCallback, MenuCallback, Pointer };

  constexpr AttrValue(int v) : kind_(Kind::Int), i_(v) {}
  constexpr AttrValue(unsigned v) : kind_(Kind::Int), i_(v) {}
  constexpr AttrValue(long v) : kind_(Kind::Int), i_(v) {}
  constexpr AttrValue(unsigned long v) : kind_(Kind::Int), i_(static_cast<long long>(v)) {}
  constexpr AttrValue(long long v) : kind_(Kind::Int), i_(v) {}
  constexpr AttrValue(unsigned long long v) : kind_(Kind::Int), i_(static_cast<long long>(v)) {}
  constexpr AttrValue(short v) : kind_(Kind::Int), i_(v) {}
  constexpr AttrValue(unsigned short v) : kind_(Kind::Int), i_(v) {}
  constexpr AttrValue(signed char v) : kind_(Kind::Int), i_(v) {}
  constexpr AttrValue(unsigned char v) : kind_(Kind::Int), i_(v) {}
  constexpr AttrValue(char v) : kind_(Kind::Int), i_(v) {}
  constexpr AttrValue(bool v) : kind_(Kind::Int), i_(v ? 1 : 0) {}
  constexpr AttrValue(double v) : kind_(Kind::Double), d_(v) {}
  constexpr AttrValue(float v) : kind_(Kind::Double), d_(v) {}
  constexpr AttrValue(const char *v) : kind_(Kind::Text), t_(v ? v : "") {}
  AttrValue(const std::string &v) : kind_(Kind::Text), t_(v.c_str()) {}
  constexpr AttrValue(CtrlCallbackPtr v) : kind_(Kind::CtrlCallback), cc_(v) {}
  constexpr AttrValue(PanelCallbackPtr v) : kind_(Kind::PanelCallback), pc_(v) {}
  constexpr AttrValue(MenuCallbackPtr v) : kind_(Kind::MenuCallback), mc_(v) {}
  constexpr AttrValue(void *v) : kind_(Kind::Pointer), p_(v) {}
  constexpr AttrValue(const void *v) : kind_(Kind::Pointer), p_(const_cast<void *>(v)) {}
  constexpr AttrValue(std::nullptr_t) : kind_(Kind::Pointer), p_(nullptr) {}

  constexpr Kind kind() const { return kind_; }
  constexpr long long asInt() const { return i_; }
  constexpr double asDouble() const { return d_; }
  constexpr const char *asText() const { return t_; }
  constexpr CtrlCallbackPtr asCtrlCallback() const { return cc_; }
  constexpr PanelCallbackPtr asPanelCallback() const { return pc_; }
  constexpr MenuCallbackPtr asMenuCallback() const { return mc_; }
  constexpr void *asPointer() const { return p_; }
  // True for Int and Double.
  constexpr bool isNumber() const { return kind_ == Kind::Int || kind_ == Kind::Double; }

private:
  Kind kind_;
  union {
    long long i_;
    double d_;
    const char *t_;
    CtrlCallbackPtr cc_;
    PanelCallbackPtr pc_;
    MenuCallbackPtr mc_;
    void *p_;
  };
};

// A typed out-pointer of a Get* call (built implicitly from the caller's pointer).
class OutValue {
public:
  enum class Kind : std::uint8_t {
    I8,
    U8,
    I16,
    U16,
    I32,
    U32,
    I64,
    U64,
    F32,
    F64,
    Text,
    String,
    CtrlCallback,
    PanelCallback,
    MenuCallback,
    Pointer
  };
  OutValue(signed char *p) : kind_(Kind::I8), p_(p) {}
  OutValue(unsigned char *p) : kind_(Kind::U8), p_(p) {}
  OutValue(short *p) : kind_(Kind::I16), p_(p) {}
  OutValue(unsigned short *p) : kind_(Kind::U16), p_(p) {}
  OutValue(int *p) : kind_(Kind::I32), p_(p) {}
  OutValue(unsigned *p) : kind_(Kind::U32), p_(p) {}
  OutValue(long *p) : kind_(sizeof(long) == 8 ? Kind::I64 : Kind::I32), p_(p) {}
  OutValue(unsigned long *p) : kind_(sizeof(long) == 8 ? Kind::U64 : Kind::U32), p_(p) {}
  OutValue(long long *p) : kind_(Kind::I64), p_(p) {}
  OutValue(unsigned long long *p) : kind_(Kind::U64), p_(p) {}
  OutValue(float *p) : kind_(Kind::F32), p_(p) {}
  OutValue(double *p) : kind_(Kind::F64), p_(p) {}
  template <std::size_t N> OutValue(char (&buf)[N]) : kind_(Kind::Text), p_(buf), size_(N) {}
  OutValue(char *buf, std::size_t size) : kind_(Kind::Text), p_(buf), size_(size) {}
  OutValue(std::string *s) : kind_(Kind::String), p_(s) {}
  OutValue(CtrlCallbackPtr *p) : kind_(Kind::CtrlCallback), p_(reinterpret_cast<void *>(p)) {}
  OutValue(PanelCallbackPtr *p) : kind_(Kind::PanelCallback), p_(reinterpret_cast<void *>(p)) {}
  OutValue(MenuCallbackPtr *p) : kind_(Kind::MenuCallback), p_(reinterpret_cast<void *>(p)) {}
  OutValue(void **p) : kind_(Kind::Pointer), p_(p) {}

  Kind kind() const { return kind_; }
  void *target() const { return p_; }
  std::size_t size() const { return size_; }

private:
  Kind kind_;
  void *p_;
  std::size_t size_ = 0;
};

// Text out-buffer of fixed-size calls such as FileSelectPopup.
inline constexpr int MAX_PATHNAME_LEN = 260;

} // namespace qxui

// ---- run time, event loop, deferred calls, timing ------------------------------------------
int InitUserInterface();         // 0; safe to call more than once
int RunUserInterface();          // runs until QuitUserInterface; returns its code
int QuitUserInterface(int code); // ends the innermost running loop
int ProcessDrawEvents();         // hands pending changes to the views
int ProcessSystemEvents();       // one loop pass (input, due timers, deferred calls)
int PostDeferredCall(DeferredCallbackPtr function, void *callbackData);
int InstallPopup(int panel);                                        // shows the panel as a modal popup
int RemovePopup(int panel);                                         // panel 0: the topmost installed popup
int GetUserEvent(int wait, int *panel, int *control);               // event code or 0 when none
void Delay(double seconds);                                         // blocking wait: no events are delivered
double Timer();                                                     // seconds of the layer's clock
int GetTimerTickTime(double *time);                                 // inside a tick callback: the tick's due time
int SetKeyPressEventKey(int eventData2, int keyCode);               // replaces the key of a key press
int GetDroppedFiles(int eventData2, const char *const **fileNames); // NULL-terminated list
void Beep();
// Returns the previous state. Library errors never stop the program here: every call
// reports its error through its result.
int SetBreakOnLibraryErrors(int newState);
void DebugPrintf(const char *format, ...) __attribute__((format(printf, 1, 2)));
const char *GetUILErrorString(int error);

// ---- panels, monitors, system --------------------------------------------------------------
int NewPanel(int parent, const char *title, int top, int left, int height, int width);
int SetPanelAttribute(int panel, int attribute, qxui::AttrValue value);
int GetPanelAttribute(int panel, int attribute, qxui::OutValue value);
int DisplayPanel(int panel); // shows it and makes it the active panel
int HidePanel(int panel);
int DiscardPanel(int panel); // EVENT_DISCARD to its controls, children, itself
// A number that moves with every change of the panel, of its controls (values, attributes, list
// items, table cells) and of its child panels, whoever made it: the program, the user, a view.
// Two reads that give the same number saw the panel in the same state; no two states of any
// panels in a run share a number.
int GetPanelRevision(int panel, std::uint64_t *revision);
// The same for one control: moves with every change of its value, attributes, items or cells,
// whoever made it; a control made anew never has the number of one before.
int GetCtrlRevision(int panel, int control, std::uint64_t *revision);
// GetCtrlRevision for count controls of one panel at once, the panel looked up once:
// revisions[n] is the revision of controls[n], or 0 where that id names no live control of the
// panel (never made, discarded, out of range): a control has a revision from when it is made,
// and none is ever 0, so a 0 never equals a revision kept from before. 0; UIEInvalidPanel for a
// panel that is gone (nothing written then), UIENullPointer, UIEValueOutOfRange for count < 0.
int GetCtrlRevisions(int panel, const int *controls, int count, std::uint64_t *revisions);
// The panel's own revision (its child panels left out) but for the changes of its controls
// marked outside its content: a lamp lit while a page reads, which would otherwise move the
// number on every reading. Two reads that give the same number saw the panel and every other
// control of it in the same state, so a page that noted it after its last show knows by one
// question that nothing else changed the panel since. A change of the panel itself (its
// attributes, a control made or discarded) moves it. UIEInvalidPanel, UIENullPointer.
int GetPanelContentRevision(int panel, std::uint64_t *revision);
// Marks the control (outside nonzero) as outside the panel's content, or takes the mark off.
// Neither moves a revision; the control's own revision moves with its changes as before.
// UIEInvalidPanel, UIEInvalidControl.
int SetCtrlOutsideContent(int panel, int control, int outside);
int GetActivePanel(); // 0 when none
int SetActivePanel(int panel);
int GetActiveCtrl(int panel); // control id, 0 none, or a negative code
int SetActiveCtrl(int panel, int control);
int GetPanelMenuBar(int panel);              // 0 when none
int SetPanelMenuBar(int panel, int menuBar); // 0 detaches
int EnableDragAndDrop(int panel);
int GetSystemAttribute(int attribute, qxui::OutValue value);
int SetSystemAttribute(int attribute, qxui::AttrValue value);
int GetMonitorFromPanel(int panel, int *monitor);
int GetMonitorAttribute(int monitor, int attribute, int *value);
int SetMouseCursor(int cursor);
int GetMouseCursor(int *cursor);
int GetRelativeMouseState(int panel, int control, int *x, int *y, int *leftButton, int *rightButton, int *keys);
int GetGlobalMouseState(int *panel, int *x, int *y, int *leftButton, int *rightButton, int *keys);

// ---- controls -------------------------------------------------------------------------------
int NewCtrl(int panel, int style, const char *label, int top, int left); // id 2, 3, ...
int DiscardCtrl(int panel, int control);
int SetCtrlAttribute(int panel, int control, int attribute, qxui::AttrValue value);
int GetCtrlAttribute(int panel, int control, int attribute, qxui::OutValue value);
int DefaultCtrl(int panel, int control);
int SetCtrlVal(int panel, int control, qxui::AttrValue value); // text box: appends
int GetCtrlVal(int panel, int control, qxui::OutValue value);
int GetCtrlIndex(int panel, int control, int *index); // -1 when the list is empty
int SetCtrlIndex(int panel, int control, int index);
int InsertListItem(int panel, int control, int index, const char *label, qxui::AttrValue value);
int ReplaceListItem(int panel, int control, int index, const char *label, qxui::AttrValue value);
int DeleteListItem(int panel, int control, int index, int count); // count -1: to the end
int ClearListCtrl(int panel, int control);
int GetNumListItems(int panel, int control, int *count);
int GetValueFromIndex(int panel, int control, int index, qxui::OutValue value);
int GetIndexFromValue(int panel, int control, int *index, qxui::AttrValue value);
int GetLabelFromIndex(int panel, int control, int index, qxui::OutValue label);
int SetListItemImage(int panel, int control, int index, int bitmap);
int ResetTextBox(int panel, int control, const char *text); // replaces the content
int GetNumTextBoxLines(int panel, int control, int *count);
// One entry of a numeric's colour ramp: the value in the control's data type, its colour.
struct ColorMapEntry {
  union {
    char valChar;
    int valInt;
    short valShort;
    float valFloat;
    double valDouble;
    unsigned char valUChar;
    unsigned int valUInt;
    unsigned short valUShort;
  } dataValue;
  int color;
};
// colorMap: count ColorMapEntry items (values read in the control's data type). Bars and
// slides fill in the colour of their value; a ramp of no entries changes nothing.
int SetNumericColorRamp(int panel, int control, const void *colorMap, int highColor, int count, int interpolate);

// ---- menus ----------------------------------------------------------------------------------
int NewMenuBar(int panel);                              // panel 0: a menu bar attached to no panel (popups)
int NewMenu(int menuBar, const char *name, int before); // before -1: append
int NewMenuItem(int menuBar, int menu, const char *label, int before, int shortcutKey, MenuCallbackPtr callback,
                void *callbackData); // label NULL or "": separator
int NewSubMenu(int menuBar, int item);
int InsertSeparator(int menuBar, int menu, int before);
int DiscardMenuItem(int menuBar, int item);
int DiscardSubMenu(int menuBar, int subMenu);
int DiscardMenu(int menuBar, int menu);
int EmptyMenu(int menuBar, int menu); // discards every item of the menu
int DiscardMenuBar(int menuBar);
int SetMenuBarAttribute(int menuBar, int menuOrItem, int attribute, qxui::AttrValue value);
int GetMenuBarAttribute(int menuBar, int menuOrItem, int attribute, qxui::OutValue value);
// Runs the menu as a modal popup at (top, left) relative to the panel; a pin rectangle of
// zeros means none. Returns the chosen item id (after running its callback, if any) or 0
// when the user dismissed the menu.
int RunPopupMenu(int menuBar, int menu, int panel, int top, int left, int pinTop, int pinLeft, int pinHeight,
                 int pinWidth);

// ---- popups ---------------------------------------------------------------------------------
int MessagePopup(const char *title, const char *message);
int ConfirmPopup(const char *title, const char *message); // 1 yes, 0 no
int PromptPopup(const char *title, const char *message, char *responseBuffer, int maxLength);
enum : int { VAL_LOAD_BUTTON = 0, VAL_SAVE_BUTTON = 1, VAL_SELECT_BUTTON = 2, VAL_OK_BUTTON = 3 };
// pathName must hold qxui::MAX_PATHNAME_LEN bytes. Returns 0 nothing chosen (cancel),
// 1 an existing file chosen, 2 a new file name (save), negative on error.
int FileSelectPopup(const char *defaultDirectory, const char *defaultFileSpec, const char *fileTypeList,
                    const char *title, int buttonLabel, int restrictDirectory, int restrictExtension, int allowCancel,
                    int allowMakeDirectory, char *pathName);

// ---- value constructors -------------------------------------------------------------------------
Point MakePoint(int x, int y);
Rect MakeRect(int top, int left, int height, int width);
int MakeColor(int red, int green, int blue);

// ---- tables, tab pages, trees, graphs, canvases, bitmaps, splitters, drawing surfaces -------
#include "qxm/ui/kinds.h"
