#pragma once
// The model behind the facade, for the code that extends or mirrors it: the control kinds
// of the heavier controls (tables, tab pages, trees, graphs, canvases, pictures, splitters,
// bitmaps) plug in through KindOps and KindData without reshaping the store; the Qt view
// reads panels, controls and menus from here. UI thread only.
//
// Storage is compact: a control holds its typed core state (id, style, kind, data type,
// flags, geometry, label, value, callback) plus only the attributes that were set
// (AttrStore); kind-specific state (list items, timer, table cells, ...) hangs off
// Control::data and exists only for kinds that need it.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "qxm/ui/eventloop.h"
#include "qxm/ui/ui.h"

namespace qxui {

enum class CtrlKind : std::uint8_t {
  Unknown,
  Numeric,
  ColorNumeric,
  String,
  TextMsg,
  TextBox,
  CommandButton,
  ToggleButton,
  Binary, // switches, check boxes, binary switches
  Led,
  Ring,
  ListBox,
  Decoration,
  Timer,
  // kinds whose behaviour the heavier-controls part adds
  Graph,
  Canvas,
  Picture,
  Table,
  Splitter,
  Tab,
  Tree,
  Count
};

struct StyleInfo {
  int style;
  CtrlKind kind;
  std::uint8_t dataType; // default ATTR_DATA_TYPE
  std::uint8_t mode;     // default ATTR_CTRL_MODE
};
// The style's entry, or nullptr for a style the layer does not know.
const StyleInfo *styleInfo(int style);

// ---- values ----------------------------------------------------------------------------------
// A stored scalar: a number (every data type but VAL_STRING fits a double exactly), a text,
// a pointer or a callback.
struct Scalar {
  enum class Kind : std::uint8_t { Number, Text, Pointer, CtrlCallback, PanelCallback, MenuCallback };
  Kind kind = Kind::Number;
  double number = 0;
  std::string text;
  void *pointer = nullptr;                   // also holds callbacks
  static Scalar fromArg(const AttrValue &v); // ints become exact doubles where they fit
};

// Converts a Set* argument to a number of the data type (exactly: a value that does not fit
// the type, or a fraction for an integer type, is UIEValueOutOfRange; a text is
// UIEDataTypeMismatch). Float values are rounded to single precision.
int numberForDataType(int dataType, const AttrValue &v, double *out);
// Writes a number / text into a typed out-pointer with the same exactness rules.
int writeNumber(const OutValue &out, double v);
int writeText(const OutValue &out, std::string_view text);
int writeScalar(const OutValue &out, const Scalar &v);
// Range of a numeric data type.
double dataTypeMin(int dataType);
double dataTypeMax(int dataType);

// ---- attribute store -----------------------------------------------------------------------------
// The attributes an object had set, sorted by code: 8 bytes per attribute. Texts are kept
// once per process in a reference-counted pool (the same font and constant names recur on
// thousands of controls); doubles, pointers and callbacks sit in a small side table.
class AttrStore {
public:
  AttrStore() = default;
  ~AttrStore();
  AttrStore(const AttrStore &other);
  AttrStore &operator=(const AttrStore &other);
  AttrStore(AttrStore &&other) noexcept;
  AttrStore &operator=(AttrStore &&other) noexcept;

  // Each set tells whether the store changed: false when the code already held that value
  // (numbers bit for bit, texts by content).
  bool set(int code, const Scalar &v);
  bool setInt(int code, int v);
  bool setText(int code, std::string_view text);
  bool has(int code) const;
  // The stored value; false when never set.
  bool get(int code, Scalar *out) const;
  // The stored number without a Scalar (the most read): 1 with *out set, 0 when never set,
  // -1 when the code holds a text, a pointer or a callback.
  int numberOf(int code, double *out) const;
  int getInt(int code, int fallback) const;
  // getInt for `count` consecutive codes from firstCode in one search (a canvas reads its
  // pen's three codes for every operation it records).
  void getInts(int firstCode, int count, const int *fallbacks, int *out) const;
  // The stored text without a copy (valid while the store holds it); false when the code
  // holds no text.
  bool textOf(int code, std::string_view *out) const;
  void erase(int code);
  void clear();
  std::size_t size() const { return slots_.size(); }
  std::size_t bytes() const; // heap bytes held, for the benchmark
  // Same codes with the same values (lets equal stores be shared, e.g. by table cells).
  bool operator==(const AttrStore &other) const;
  std::size_t hash() const;

private:
  enum Tag : std::uint8_t { Inline, Text, Wide };
  struct Slot {
    std::uint16_t code;
    Tag tag;
    std::uint8_t pad = 0;
    std::int32_t value; // the int, a text-pool id or a side-table index
  };
  struct WideValue {
    Scalar::Kind kind;
    union {
      double number;
      void *pointer;
    };
  };
  // Slot arrays of the sizes stores mostly hold (room for eight, then sixteen) are kept on
  // free lists of their own when a store lets them go: dressing a control takes no call of
  // the heap once the model has held as many stores before. Others come from the heap.
  struct SlotAllocator {
    using value_type = Slot;
    template <class U> struct rebind {
      using other = SlotAllocator; // slots only
    };
    SlotAllocator() = default;
    Slot *allocate(std::size_t n);
    void deallocate(Slot *p, std::size_t n) noexcept;
    bool operator==(const SlotAllocator &) const { return true; }
  };
  std::vector<Slot, SlotAllocator> slots_;
  std::unique_ptr<std::vector<WideValue>> wide_;
  Slot *find(int code);
  const Slot *find(int code) const;
  // The slot of code, made (fresh) where the order puts it when the code was not set.
  Slot *slotFor(int code, bool *fresh);
  void release(Slot &s);
  void retainAll();
};

// Number of distinct texts held by the attribute stores' pool (for tests and the benchmark).
std::size_t pooledTexts();

// ---- store -------------------------------------------------------------------------------------------
// Which class a control's kind data is: given by the class itself when the data is made (and
// copied with it), so Control::as<T>() is one compare, not a walk of the type information.
// One tag a class: a class of its own derives from TaggedKindData with a tag of its own.
enum class KindDataTag : std::uint8_t { List, Ramp, Timer, Table, Tab, Tree, Graph, Canvas, Picture, Splitter };
// Kind-specific state of a control. Cloned when a panel is copied (tab pages).
struct KindData {
  explicit KindData(KindDataTag tag) : tag_(tag) {}
  virtual ~KindData() = default;
  virtual std::unique_ptr<KindData> clone() const = 0;
  virtual std::size_t bytes() const { return 0; } // heap bytes beyond the object
  KindDataTag tag() const { return tag_; }

private:
  KindDataTag tag_;
};
// The base of each kind data class: its tag, set by its every constructor.
template <KindDataTag Tag> struct TaggedKindData : KindData {
  static constexpr KindDataTag kTag = Tag;
  TaggedKindData() : KindData(Tag) {}
};

struct ListItem {
  std::string label;
  Scalar value;  // Number, or Text on VAL_STRING rings
  int image = 0; // bitmap id (picture rings)
};
struct ListData final : TaggedKindData<KindDataTag::List> {
  std::vector<ListItem> items;
  int index = -1; // chosen item, -1 when empty
  std::unique_ptr<KindData> clone() const override { return std::make_unique<ListData>(*this); }
  std::size_t bytes() const override;
};
// A numeric's colour ramp (SetNumericColorRamp): values up to each entry take its colour,
// values above the last one the high colour; with interpolation the colours blend between
// entries. A ramp without entries leaves the fill colour alone.
struct RampData final : TaggedKindData<KindDataTag::Ramp> {
  std::vector<std::pair<double, int>> entries; // (value, 0xRRGGBB), ascending values
  int highColor = 0;
  bool interpolate = false;
  std::unique_ptr<KindData> clone() const override { return std::make_unique<RampData>(*this); }
  // The colour of a value, or -1 when the ramp has no entries.
  int colorOf(double value) const;
};
struct TimerData final : TaggedKindData<KindDataTag::Timer> {
  double nextDue = 0; // clock time of the next tick
  std::unique_ptr<KindData> clone() const override { return std::make_unique<TimerData>(*this); }
};

enum CtrlFlag : std::uint16_t {
  CF_LIVE = 1 << 0,
  CF_VISIBLE = 1 << 1,
  CF_DIMMED = 1 << 2,
  CF_LABEL_VISIBLE = 1 << 3,
  CF_ENABLED = 1 << 4, // timers
  CF_DISCARDING = 1 << 5,
  // Its changes leave the panel's content revision (Panel::content) where it was.
  CF_OUTSIDE_CONTENT = 1 << 6,
};

struct Control {
  int id = 0;
  std::int16_t style = 0;
  CtrlKind kind = CtrlKind::Unknown;
  std::uint8_t dataType = VAL_DOUBLE;
  std::uint8_t mode = VAL_HOT;
  std::uint16_t flags = 0;
  std::int32_t top = 0, left = 0, width = 0, height = 0;
  double number = 0; // value of numeric data types
  std::string text;  // value of VAL_STRING controls, text-box content
  std::string label; // caption; also the text of text messages
  CtrlCallbackPtr callback = nullptr;
  void *callbackData = nullptr;
  AttrStore attrs;
  std::unique_ptr<KindData> data;
  // The panel revision its last change took (GetCtrlRevision).
  std::uint64_t revision = 0;

  Control() = default;
  Control(const Control &other);
  Control &operator=(const Control &other);
  Control(Control &&) noexcept = default;
  Control &operator=(Control &&) noexcept = default;
  bool live() const { return flags & CF_LIVE; }
  // The kind data as T, or nullptr when the control holds none or another class: every kind
  // data class is final, so its tag alone tells.
  template <class T> T *as() const {
    static_assert(std::is_final_v<T> && std::is_base_of_v<KindData, T>);
    KindData *d = data.get();
    return d && d->tag() == T::kTag ? static_cast<T *>(d) : nullptr;
  }
  std::size_t bytes() const;
};

struct Panel {
  int handle = 0;
  int parent = 0;
  std::vector<int> children;
  std::string title;
  int top = 0, left = 0, height = 0, width = 0;
  bool visible = false;
  bool discarding = false;
  bool dropFiles = false;
  PanelCallbackPtr callback = nullptr;
  void *callbackData = nullptr;
  int menuBar = 0;
  int activeCtrl = 0;
  int closeCtrl = 0;
  int cursor = VAL_DEFAULT_CURSOR;
  AttrStore attrs;
  std::vector<Control> controls; // id = index + 2; discarded ones stay as dead slots
  // Stacking of the live controls, front to back (ATTR_ZPLANE_POSITION is the index): a new
  // control goes in front of the others.
  std::vector<int> zOrder;
  // How far the content scaling (ATTR_SCALE_CONTENTS_ON_RESIZE) has scaled the panel's
  // contents since it was made, across and down; fonts follow the smaller of the two.
  double contentScaleX = 1.0, contentScaleY = 1.0;
  std::unique_ptr<KindData> data; // panel-level state of other parts (tab pages, ...)
  // Moved by every change of the panel and its controls, and by a child panel made or discarded
  // (GetPanelRevision adds the changes of the children).
  std::uint64_t revision = 0;
  // The same but for the changes of the controls marked CF_OUTSIDE_CONTENT
  // (GetPanelContentRevision).
  std::uint64_t content = 0;

  // The live control of that id (its place on the panel plus 2; a discarded one stays as a
  // dead slot), or nullptr. Inline: pages ask it for every control they check on a tick.
  Control *control(int id) {
    const auto slot = static_cast<std::size_t>(id) - 2; // ids below 2 wrap around
    return slot < controls.size() && controls[slot].live() ? &controls[slot] : nullptr;
  }
  const Control *control(int id) const { return const_cast<Panel *>(this)->control(id); }
  std::size_t bytes() const;
  // The factor the view scales the controls' fonts by.
  double fontScale() const { return contentScaleX < contentScaleY ? contentScaleX : contentScaleY; }
};

// The panel, or nullptr for an unknown, discarded or 0 handle.
Panel *findPanel(int panel);
// The control; on failure nullptr and *error set to UIEInvalidPanel / UIEInvalidControl.
Control *findControl(int panel, int control, int *error);
// Whether the control holds the keyboard focus: the user moved it there (the view or a test
// driver reports EVENT_GOT_FOCUS) and has not moved it away since. A page that refreshes its
// fields leaves this one as it is, so that what the user types there is not written over.
bool holdsFocus(int panel, int control);
// Whether a key (an EVENT_KEYPRESS key code) changes what the field it reaches shows: a
// character, Backspace, Delete, a paste or a cut. Tab, Return, Escape, the arrows, Home, End
// and the function keys move through a field or leave it, and change nothing in it.
bool editsText(int keyCode);
// Handles of all live panels in creation order.
std::vector<int> panelHandles();
// Absolute position of a panel's client area on the screen.
void panelOrigin(int panel, int *x, int *y);
// A deep copy of the panel with its controls (ids, attributes, values, callbacks and
// callback data kept) and its child panels, as a child of newParent; returns the handle.
int copyPanel(int source, int newParent);

// ---- kinds ---------------------------------------------------------------------------------------------
inline constexpr int kNotHandled = 1 << 30;
// A hook's success that changed nothing (the attribute held that value already): no revision
// moves and no view hears of it; the caller gets 0.
inline constexpr int kUnchanged = 1 << 29;

// Behaviour of one control kind. Every hook may return kNotHandled to leave the call to
// the generic code (attributes stored and read back, value in Control::number/text).
class KindOps {
public:
  virtual ~KindOps() = default;
  virtual void create(Panel &, Control &) {}
  // 0 (or kUnchanged when it held that value), an error, or kNotHandled.
  virtual int setAttribute(Panel &, Control &, int, const AttrValue &) { return kNotHandled; }
  // After the generic code changed an attribute setAttribute left to it (never when the
  // attribute held the value).
  virtual void attributeChanged(Panel &, Control &, int /*attribute*/) {}
  virtual int getAttribute(const Panel &, const Control &, int, const OutValue &) { return kNotHandled; }
  virtual int setValue(Panel &, Control &, const AttrValue &) { return kNotHandled; }
  virtual int getValue(const Panel &, const Control &, const OutValue &) { return kNotHandled; }
  virtual int defaultCtrl(Panel &, Control &) { return kNotHandled; }
  virtual void discard(Panel &, Control &) {}
  // After copyPanel: the control of the copy, with the handles of the source's child
  // panels mapped to those of their copies (pairs of old, new).
  virtual void copied(Panel &, Control &, const std::vector<std::pair<int, int>> &) {}
  // After the panel scaled its contents on a resize: the control has its new place and size,
  // oldWidth and oldHeight are its size before.
  virtual void scaled(Panel &, Control &, int /*oldWidth*/, int /*oldHeight*/) {}
};
// Installs the behaviour of a kind (replacing the previous one). Not owned.
void registerKind(CtrlKind kind, KindOps *ops);
KindOps *kindOps(CtrlKind kind);

// ---- menus ------------------------------------------------------------------------------------------------
struct MenuNode {
  int id = 0;
  bool live = false;
  bool isMenu = false; // menu or submenu; else an item
  bool separator = false;
  bool checked = false, dimmed = false, bold = false;
  int parent = 0;  // item: its menu; submenu: its item; top menu: 0
  int subMenu = 0; // item: its submenu
  int image = 0;
  int shortcut = 0;
  std::string name;
  MenuCallbackPtr callback = nullptr;
  void *callbackData = nullptr;
  std::vector<int> children; // menu: its items in order
  AttrStore attrs;
};
struct MenuBar {
  int handle = 0;
  int panel = 0;
  int charset = VAL_CHARSET_DEFAULT; // ATTR_MENU_BAR_CHARSET (menu or item 0)
  int showImages = 0;                // ATTR_SHOW_IMAGES on the bar itself
  std::vector<int> menus;            // top menus in order
  std::vector<MenuNode> nodes;       // id = index + 1
  MenuNode *node(int id);
};
MenuBar *findMenuBar(int menuBar);

// ---- events --------------------------------------------------------------------------------------------------
// Calls the control's callback (logged for the test driver). Returns 1 when it swallowed
// the event, 0 otherwise or without a callback, negative for a stale handle.
int dispatchCtrlEvent(int panel, int control, int event, int eventData1, int eventData2);
int dispatchPanelEvent(int panel, int event, int eventData1, int eventData2);
// Records a change for the views.
void noteChange(Change::What what, int panel, int control = 0, int attribute = 0);

// Heap bytes held by the model (panels, controls, menus), for the benchmark.
std::size_t modelBytes();

} // namespace qxui
