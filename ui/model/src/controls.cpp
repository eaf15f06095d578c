// Controls: creation, attributes, typed values, lists and text boxes.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>

#include "internal.h"

namespace qxui {

using namespace detail;

namespace {

// Both modes narrowed to the byte StyleInfo keeps, so that the rows below stay short.
constexpr std::uint8_t kI = VAL_INDICATOR, kH = VAL_HOT;

// Each row gives the kind, the starting data type and the starting mode that NewCtrl copies into a
// new control. The order of the rows is free, because kStyleIndex finds them by style number. That
// index keeps a row's place plus one in a byte, so the table can hold at most 255 rows.
constexpr StyleInfo kStyles[] = {
    {CTRL_NUMERIC, CtrlKind::Numeric, VAL_DOUBLE, kH},
    {CTRL_NUMERIC_BAR, CtrlKind::Numeric, VAL_DOUBLE, kI},
    {CTRL_NUMERIC_HSLIDE, CtrlKind::Numeric, VAL_DOUBLE, kH},
    {CTRL_NUMERIC_GAUGE, CtrlKind::Numeric, VAL_DOUBLE, kH},
    {CTRL_COLOR_NUMERIC, CtrlKind::ColorNumeric, VAL_INTEGER, kH},
    {CTRL_STRING, CtrlKind::String, VAL_STRING, kH},
    {CTRL_STRING_LS, CtrlKind::String, VAL_STRING, kH},
    {CTRL_TEXT_MSG, CtrlKind::TextMsg, VAL_STRING, kI},
    {CTRL_TEXT_BOX, CtrlKind::TextBox, VAL_STRING, kH},
    {CTRL_PICTURE_COMMAND_BUTTON, CtrlKind::CommandButton, VAL_INTEGER, kH},
    {CTRL_SQUARE_COMMAND_BUTTON, CtrlKind::CommandButton, VAL_INTEGER, kH},
    {CTRL_SQUARE_PICTURE_COMMAND_BUTTON, CtrlKind::CommandButton, VAL_INTEGER, kH},
    {CTRL_TOGGLE_BUTTON, CtrlKind::ToggleButton, VAL_INTEGER, kH},
    {CTRL_HSWITCH, CtrlKind::Binary, VAL_INTEGER, kH},
    {CTRL_CHECK_BOX, CtrlKind::Binary, VAL_INTEGER, kH},
    {CTRL_SQUARE_CHECK_BOX, CtrlKind::Binary, VAL_INTEGER, kH},
    {CTRL_BINARY_SWITCH, CtrlKind::Binary, VAL_INTEGER, kH},
    {CTRL_ROUND_LED, CtrlKind::Led, VAL_INTEGER, kI},
    {CTRL_SQUARE_LED, CtrlKind::Led, VAL_INTEGER, kI},
    {CTRL_RECT_LED, CtrlKind::Led, VAL_INTEGER, kI},
    {CTRL_PICTURE_RING, CtrlKind::Ring, VAL_INTEGER, kH},
    {CTRL_RING, CtrlKind::Ring, VAL_INTEGER, kH},
    {CTRL_RING_LS, CtrlKind::Ring, VAL_INTEGER, kH},
    {CTRL_RING_VSLIDE, CtrlKind::Ring, VAL_INTEGER, kH},
    {CTRL_RING_HSLIDE, CtrlKind::Ring, VAL_INTEGER, kH},
    {CTRL_PICTURE_RING_FLIP, CtrlKind::Ring, VAL_INTEGER, kH},
    {CTRL_LIST_BOX, CtrlKind::ListBox, VAL_INTEGER, kH},
    {CTRL_LINE_DECORATION, CtrlKind::Decoration, VAL_INTEGER, kI},
    {CTRL_BOX_DECORATION, CtrlKind::Decoration, VAL_INTEGER, kI},
    {CTRL_SMALL_BOX_DECORATION, CtrlKind::Decoration, VAL_INTEGER, kI},
    {CTRL_FRAME_DECORATION, CtrlKind::Decoration, VAL_INTEGER, kI},
    {CTRL_SHAPE_DECORATION, CtrlKind::Decoration, VAL_INTEGER, kI},
    {CTRL_GRAPH, CtrlKind::Graph, VAL_DOUBLE, kI},
    {CTRL_PICTURE, CtrlKind::Picture, VAL_INTEGER, kI},
    {CTRL_TIMER, CtrlKind::Timer, VAL_INTEGER, kI},
    {CTRL_CANVAS, CtrlKind::Canvas, VAL_INTEGER, kI},
    {CTRL_TABLE, CtrlKind::Table, VAL_DOUBLE, kH},
    {CTRL_SPLITTER, CtrlKind::Splitter, VAL_INTEGER, kH},
    {CTRL_TAB, CtrlKind::Tab, VAL_INTEGER, kH},
    {CTRL_TREE, CtrlKind::Tree, VAL_INTEGER, kH},
};

// The table lives inside the function so that it exists on first use: kinds register themselves
// from static initialisers, as the canvas does, and those may run before this source's own statics
// are set up. A null slot means that the kind has no hooks and the generic code serves it.
std::array<KindOps *, static_cast<std::size_t>(CtrlKind::Count)> &kindTable() {
  static std::array<KindOps *, static_cast<std::size_t>(CtrlKind::Count)> t{};
  return t;
}

// NewCtrl gives these two kinds their ListData.
bool isList(const Control &c) { return c.kind == CtrlKind::Ring || c.kind == CtrlKind::ListBox; }

// Kinds whose value is the text of the control rather than a number.
bool textValued(const Control &c) {
  // The text of a text message sits in label, that of the other two in text; the code that sets,
  // reads or defaults a value has to choose between them.
  return c.kind == CtrlKind::String || c.kind == CtrlKind::TextMsg || c.kind == CtrlKind::TextBox;
}

// Setting or reading a value on these kinds is refused with UIEOperationNotApplicable, whereas
// DefaultCtrl accepts them and does nothing.
bool valueless(const Control &c) {
  return c.kind == CtrlKind::CommandButton || c.kind == CtrlKind::Decoration || c.kind == CtrlKind::Timer;
}

// A number converted to another data type: exact where it fits, else truncated and clamped.
double convertNumber(double v, int dataType) {
  // A finite value is clamped before it is narrowed, since converting a double outside the float
  // range is undefined. The narrowing also rounds, so the double kept is one a float can hold. NaN
  // and the infinities pass through both floating types as they are.
  if (dataType == VAL_FLOAT || dataType == VAL_DOUBLE) {
    if (dataType == VAL_FLOAT && std::isfinite(v))
      return static_cast<double>(static_cast<float>(std::clamp(v, dataTypeMin(VAL_FLOAT), dataTypeMax(VAL_FLOAT))));
    return v;
  }
  // An integer type has no infinity or NaN: plus infinity becomes the type's maximum, while minus
  // infinity and NaN, for which v > 0 is false, become its minimum.
  if (!std::isfinite(v))
    return v > 0 ? dataTypeMax(dataType) : dataTypeMin(dataType);
  // Truncation goes toward zero, so 3.9 gives 3 and -3.9 gives -3; the clamp then turns 300 into
  // 255 for an unsigned char.
  return std::clamp(std::trunc(v), dataTypeMin(dataType), dataTypeMax(dataType));
}

// Finds a panel and one of its controls together. A null result means that *err holds the reason;
// on success *err is left as it was and *c is set.
Panel *livePanel(int panel, int control, Control **c, int *err) {
  Panel *p = findPanel(panel);
  if (!p) {
    *err = UIEInvalidPanel;
    return nullptr;
  }
  *c = p->control(control);
  if (!*c) {
    *err = UIEInvalidControl;
    return nullptr;
  }
  return p;
}

// LOOKUP is defined further down, which works because macros are expanded where they are used.
// Beyond LOOKUP's names this one declares l, and it makes the calling function return
// UIEOperationNotApplicable for a control without list data.
#define LOOKUP_LIST(panel, control) \
  LOOKUP(panel, control)            \
  auto *l = c->as<ListData>();      \
  if (!l)                           \
    return UIEOperationNotApplicable;

// Declares c, err_ and p in the calling function and returns from it with the error when either
// look-up fails. It can therefore stand only once in a scope, and only in functions that return an
// int code.
#define LOOKUP(panel, control)                     \
  Control *c = nullptr;                            \
  int err_ = 0;                                    \
  Panel *p = livePanel(panel, control, &c, &err_); \
  if (!p)                                          \
    return err_;

// Changes the data type and brings everything stored under the old one along: limits, default,
// increment, the value and the list items. Between two number types the values are converted;
// between text and number they are dropped, as there is no conversion. All refusals come before
// the first change, so a failed call leaves the control as it was.
int changeDataType(Panel &p, Control &c, int dataType) {
  if (dataType < 0 || dataType >= VAL_NUM_DATA_TYPES)
    return UIEValueOutOfRange;
  // These kinds are tied to text: asking for VAL_STRING succeeds without doing anything, and a
  // number type is refused.
  if (textValued(c))
    return dataType == VAL_STRING ? 0 : UIEOperationNotApplicable;
  bool wasString = c.dataType == VAL_STRING, toString = dataType == VAL_STRING;
  // Text is open to lists, to unknown kinds and to the kinds from Graph onward. The comparison
  // leans on the order of the CtrlKind enumerators, so a kind added before Graph is refused text
  // without further code.
  if (toString && !isList(c) && c.kind != CtrlKind::Unknown && c.kind < CtrlKind::Graph)
    return UIEOperationNotApplicable;
  c.dataType = static_cast<std::uint8_t>(dataType);
  // Attributes that were not set are skipped, so they go on following the data type through
  // readDataTypeAttr.
  for (int code : {ATTR_MAX_VALUE, ATTR_MIN_VALUE, ATTR_DFLT_VALUE, ATTR_INCR_VALUE}) {
    Scalar v;
    if (!c.attrs.get(code, &v))
      continue;
    if (wasString != toString) {
      // Erased rather than zeroed: the attribute then reads as the new type's own default.
      c.attrs.erase(code);
    } else if (!toString) {
      // A maximum of 1000 on a control turned into an unsigned char is stored as 255.
      v.number = convertNumber(v.number, dataType);
      c.attrs.set(code, v);
    }
  }
  if (wasString != toString) {
    // The old value has no meaning in the new type, so the control starts again from 0 or from the
    // empty text.
    c.number = 0;
    c.text.clear();
  } else if (!toString) {
    c.number = convertNumber(c.number, dataType);
  }
  // Labels and the chosen index are kept; just the values behind the items change.
  if (auto *l = c.as<ListData>()) {
    for (ListItem &it : l->items) {
      if (wasString != toString) {
        // After a switch to text each item holds the empty text, so a search for "" finds the
        // first item until the values are replaced.
        it.value = Scalar{};
        if (toString)
          it.value.kind = Scalar::Kind::Text;
      } else if (!toString) {
        // Values may fall together here: 1.2 and 1.7 both become 1 in an integer type, and
        // findItem then returns the earlier one.
        it.value.number = convertNumber(it.value.number, dataType);
      }
    }
  }
  (void)p;
  return 0;
}

// Reads a data-type attribute: the set value or the type's default.
int readDataTypeAttr(const Control &c, int code, const OutValue &out) {
  // A value that was set wins over the defaults below, whatever the data type.
  Scalar v;
  if (c.attrs.get(code, &v))
    return writeScalar(out, v);
  // Text has no limits or increment; these read as 0 and the default as the empty text.
  if (c.dataType == VAL_STRING)
    return code == ATTR_DFLT_VALUE ? writeText(out, "") : writeNumber(out, 0);
  switch (code) {
  // An unset limit is the limit of the present data type, so it moves by itself when the data type
  // changes.
  case ATTR_MAX_VALUE: return writeNumber(out, dataTypeMax(c.dataType));
  case ATTR_MIN_VALUE: return writeNumber(out, dataTypeMin(c.dataType));
  case ATTR_INCR_VALUE: return writeNumber(out, 1);
  default: return writeNumber(out, 0);
  }
}

// The common end of choosing by index and choosing by value. It sends its own notice, so callers
// return its result directly and add none.
int setListIndex(Panel &p, Control &c, int index) {
  auto *l = c.as<ListData>();
  if (!l)
    return UIEOperationNotApplicable;
  // An empty list refuses every index, and -1 cannot be set from outside; it comes about only when
  // the list has no items.
  if (index < 0 || static_cast<std::size_t>(index) >= l->items.size())
    return UIEIndexOutOfRange;
  // The choice the list holds, chosen again, changes nothing (pages choose every list's item on
  // each show); the views took the user's choices into the model as they were made.
  if (l->index == index)
    return 0;
  l->index = index;
  noteChange(Change::What::CtrlValue, p.handle, c.id);
  return 0;
}

// Index of the item whose value equals v (in the list's data type), or an error.
int findItem(const Control &c, const AttrValue &v, int *index) {
  // Writes *index only on success. Where several items share a value, the lowest index is
  // returned.
  auto *l = c.as<ListData>();
  if (!l)
    return UIEOperationNotApplicable;
  if (c.dataType == VAL_STRING) {
    // A number is not turned into text for the comparison; it is refused.
    if (v.kind() != AttrValue::Kind::Text)
      return UIEDataTypeMismatch;
    for (std::size_t i = 0; i < l->items.size(); ++i)
      if (l->items[i].value.text == v.asText()) {
        *index = static_cast<int>(i);
        return 0;
      }
    return UIEValueOutOfRange;
  }
  // The argument passes through the same conversion that itemValue applies to an item's value, so
  // a plain == on the doubles is enough. A NaN equals nothing and ends in UIEValueOutOfRange.
  double d;
  int rc = numberForDataType(c.dataType, v, &d);
  if (rc < 0)
    return rc;
  for (std::size_t i = 0; i < l->items.size(); ++i)
    if (l->items[i].value.number == d) {
      *index = static_cast<int>(i);
      return 0;
    }
  return UIEValueOutOfRange;
}

// Starts a full wait from this moment: with an interval of 5 at clock time 12, nextDue becomes 17,
// and any waiting already done is lost. Without a set interval 1.0 is used. A control without
// TimerData is left alone, so NewCtrl has to create that data first.
void armTimerNow(Control &c) {
  if (auto *t = c.as<TimerData>()) {
    Scalar iv;
    double interval = c.attrs.get(ATTR_INTERVAL, &iv) ? iv.number : 1.0;
    t->nextDue = state().clock->now() + interval;
    loopBackend().wake(); // a backend with its own timer reschedules it
  }
}

} // namespace

namespace detail {
void armTimer(Control &c) { armTimerNow(c); }

// Converts a value to what an item of this list holds. Insert and replace call it before they
// touch the list, so a value that does not fit leaves the items unchanged.
int itemValue(const Control &c, const AttrValue &v, Scalar *out) {
  *out = Scalar{};
  if (c.dataType == VAL_STRING) {
    if (v.kind() != AttrValue::Kind::Text)
      return UIEDataTypeMismatch;
    out->kind = Scalar::Kind::Text;
    out->text = v.asText();
    return 0;
  }
  return numberForDataType(c.dataType, v, &out->number);
}
} // namespace detail

namespace {
// A style's entry by its number (every style lies below 1024), one plus its index; 0: none.
constexpr std::size_t kStyleNumbers = 1024;
// Built at compile time, so a style number outside 0 to 1023 in kStyles stops the build instead of
// writing past the array. If a style appeared twice, the later row would win.
constexpr auto kStyleIndex = [] {
  std::array<std::uint8_t, kStyleNumbers> index{};
  for (std::size_t i = 0; i < std::size(kStyles); ++i)
    index[static_cast<std::size_t>(kStyles[i].style)] = static_cast<std::uint8_t>(i + 1);
  return index;
}();
} // namespace

// Gives null for a number outside the range and for one without a row; NewCtrl turns either into a
// control of unknown kind. The result points into the static table and needs no release.
const StyleInfo *styleInfo(int style) {
  if (style < 0 || static_cast<std::size_t>(style) >= kStyleNumbers)
    return nullptr;
  const std::uint8_t i = kStyleIndex[static_cast<std::size_t>(style)];
  return i ? &kStyles[i - 1] : nullptr;
}

// Stores the pointer without taking ownership, so the hooks object must outlive its use, as a
// static does. A second registration for a kind replaces the first.
void registerKind(CtrlKind kind, KindOps *ops) { kindTable()[static_cast<std::size_t>(kind)] = ops; }

// Null for a kind that has no hooks, which callers have to test before calling through it.
KindOps *kindOps(CtrlKind kind) { return kindTable()[static_cast<std::size_t>(kind)]; }

// Counts what the list holds on the heap. Capacity is used instead of size because spare room is
// allocated too, and a string of capacity 15 or less is taken to lie inside its own object and
// adds nothing.
std::size_t ListData::bytes() const {
  std::size_t n = items.capacity() * sizeof(ListItem);
  for (const ListItem &it : items)
    n += (it.label.capacity() > 15 ? it.label.capacity() + 1 : 0) +
         (it.value.text.capacity() > 15 ? it.value.text.capacity() + 1 : 0);
  return n;
}

// Written out because data is an owned pointer that has to be cloned: copy and source then share
// no list, timer or other kind data. callbackData is copied as a bare pointer, so both controls
// refer to the same caller's object. A new field of Control must be added here by hand, or copied
// panels lose it.
Control::Control(const Control &o)
    : id(o.id), style(o.style), kind(o.kind), dataType(o.dataType), mode(o.mode), flags(o.flags), top(o.top),
      left(o.left), width(o.width), height(o.height), number(o.number), text(o.text), label(o.label),
      callback(o.callback), callbackData(o.callbackData), attrs(o.attrs), data(o.data ? o.data->clone() : nullptr) {}

// The copy is made in full before anything is replaced, so a clone or allocation that throws
// leaves this control as it was.
Control &Control::operator=(const Control &o) {
  if (this != &o) {
    Control tmp(o);
    *this = std::move(tmp);
  }
  return *this;
}

// Counts what the control holds outside its own object; the sizeof of the Control is not in the
// sum.
std::size_t Control::bytes() const {
  std::size_t n = attrs.bytes();
  if (text.capacity() > 15)
    n += text.capacity() + 1;
  if (label.capacity() > 15)
    n += label.capacity() + 1;
  if (data)
    n += sizeof(KindData) + 16 + data->bytes();
  return n;
}

// Copies a panel with its controls and, by recursion, its child panels, and returns the new handle
// or a negative error. A child that cannot be copied is left out without failing the whole copy.
int copyPanel(int source, int newParent) {
  Panel *src = findPanel(source);
  if (!src)
    return UIEInvalidPanel;
  int h = NewPanel(newParent, src->title.c_str(), src->top, src->left, src->height, src->width);
  if (h < 0)
    return h;
  // Both pointers are taken after NewPanel, so none is held across the creation of a panel.
  src = findPanel(source);
  Panel *dst = findPanel(h);
  dst->callback = src->callback;
  dst->callbackData = src->callbackData;
  dst->attrs = src->attrs;
  dst->closeCtrl = src->closeCtrl;
  dst->activeCtrl = src->activeCtrl;
  dst->cursor = src->cursor;
  dst->dropFiles = src->dropFiles;
  // The slots are copied whole, discarded ones included. Ids follow from slot positions, so the
  // stacking order, closeCtrl and activeCtrl copied around this line fit the new panel without
  // translation.
  dst->controls = src->controls;
  dst->zOrder = src->zOrder;
  dst->contentScaleX = src->contentScaleX;
  dst->contentScaleY = src->contentScaleY;
  if (src->data)
    dst->data = src->data->clone();
  for (Control &c : dst->controls) {
    if (!c.live())
      continue;
    // The cloned timer data still carries the source's due time. The copy is registered under its
    // own handle and armed again, so it first fires a full interval from now.
    if (c.kind == CtrlKind::Timer) {
      addTimer(h, c.id);
      armTimerNow(c);
    }
    noteChange(Change::What::CtrlCreated, h, c.id);
  }
  std::vector<std::pair<int, int>> map;
  // The loop runs over a copy of the child list: the recursion creates panels, and when a panel is
  // copied into itself its own list of children grows meanwhile.
  for (int child : std::vector<int>(src->children)) {
    int copy = copyPanel(child, h);
    if (copy > 0)
      map.emplace_back(child, copy);
  }
  // Looked up again, as the recursion has created more panels since dst was taken.
  dst = findPanel(h);
  // The hooks run last, when the child panels have been copied. map pairs each source child with
  // its copy, so a kind that refers to child panels can move its references over; children that
  // failed to copy are absent from it.
  for (Control &c : dst->controls)
    if (c.live())
      if (KindOps *ops = kindOps(c.kind))
        ops->copied(*dst, c, map);
  return h;
}

} // namespace qxui

using namespace qxui;
using namespace qxui::detail;

// Appends a control to the panel and returns its id. The order matters: fields first, then the
// kind's data, then the timer, then the kind's hook, and last the notice, so whoever hears of the
// control finds it complete.
int NewCtrl(int panel, int style, const char *label, int top, int left) {
  State &s = state();
  Panel *p = panelAt(s, panel);
  // A panel that is being discarded takes no new controls.
  if (!p || p->discarding)
    return UIEInvalidPanel;
  // An unknown style is not an error: it yields a control of kind Unknown with integer data that
  // can still store attributes.
  const StyleInfo *si = styleInfo(style);
  // The first control gets 2, the third 4. Discarded controls keep their slots, so the count only
  // grows and no id comes up twice.
  const int id = static_cast<int>(p->controls.size()) + 2;
  // The front of zOrder is the front of the stacking, so a new control lies over the earlier ones.
  p->zOrder.insert(p->zOrder.begin(), id);
  // Made where it stays, not moved there.
  Control &nc = p->controls.emplace_back();
  nc.id = id;
  nc.style = static_cast<std::int16_t>(style);
  nc.kind = si ? si->kind : CtrlKind::Unknown;
  nc.dataType = si ? si->dataType : static_cast<std::uint8_t>(VAL_INTEGER);
  nc.mode = si ? si->mode : static_cast<std::uint8_t>(VAL_HOT);
  nc.flags = CF_LIVE | CF_VISIBLE | CF_LABEL_VISIBLE;
  nc.top = top;
  nc.left = left;
  if (label)
    nc.label = label;
  // In place before the create hook runs, as the generic list functions refuse a control without
  // it.
  if (isList(nc))
    nc.data = std::make_unique<ListData>();
  if (nc.kind == CtrlKind::Timer) {
    nc.data = std::make_unique<TimerData>();
    // A new timer runs at once; it need not be enabled first.
    nc.flags |= CF_ENABLED;
  }
  if (nc.kind == CtrlKind::Timer) {
    // Armed before it is registered, so the timer list does not receive an entry without a due
    // time.
    armTimerNow(nc);
    addTimer(panel, nc.id);
  }
  if (KindOps *ops = kindOps(nc.kind))
    ops->create(*p, nc);
  noteCtrlChange(s, *p, nc, Change::What::CtrlCreated);
  return nc.id;
}

// Announces the discard to the control's callback, lets the kind tidy up, and then empties the
// slot. Each stage needs the control still intact for the one before it.
int DiscardCtrl(int panel, int control) {
  LOOKUP(panel, control)
  if (c->flags & CF_DISCARDING)
    return UIEInvalidControl;
  // Set before the event goes out: a callback that discards the same control again gets
  // UIEInvalidControl instead of starting a second discard.
  c->flags |= CF_DISCARDING;
  dispatchCtrlEvent(panel, control, EVENT_DISCARD, 0, 0);
  // The callback may have discarded the whole panel, so both pointers are looked up again. If the
  // control is gone by then, the goal is reached and the call succeeds.
  p = findPanel(panel);
  c = p ? p->control(control) : nullptr;
  if (!c)
    return 0;
  // Called while the control still has its data and attributes, which the move below destroys.
  if (KindOps *ops = kindOps(c->kind))
    ops->discard(*p, *c);
  forgetTimer(panel, control);
  // Keep the slot (ids are never reused); free what it held.
  Control dead;
  // The id has to survive in the empty slot, as it marks the position that later ids are counted
  // from.
  dead.id = control;
  *c = std::move(dead);
  std::erase(p->zOrder, control);
  // The panel must not go on naming a control that no longer exists as its active or closing one.
  if (p->activeCtrl == control)
    p->activeCtrl = 0;
  if (p->closeCtrl == control)
    p->closeCtrl = 0;
  noteChange(Change::What::CtrlDiscarded, panel, control);
  return 0;
}

// Offers the attribute to the kind's hook first, then handles the callback pair, then stores
// everything else through the switch. The cases record in changed whether the set made a
// difference, and one notice at the end serves them all; a case that returns by itself has done
// its own reporting.
int SetCtrlAttribute(int panel, int control, int attribute, AttrValue value) {
  // Panels are built by some three hundred of these calls each: the look-ups and the notice
  // of the change are made inline.
  State &s = state();
  Panel *p = nullptr;
  Control *c = nullptr;
  if (int err = liveControl(panel, control, &p, &c))
    return err;
  KindOps *const ops = kindOps(c->kind);
  if (ops) {
    // Four outcomes: kNotHandled passes the attribute on to the generic code, kUnchanged is
    // success without a notice, other results from 0 up are success with one, and negative results
    // are errors. A canvas refuses ATTR_NUM_CANVAS_OPS here but leaves its pen to the code below.
    int rc = ops->setAttribute(*p, *c, attribute, value);
    if (rc != kNotHandled) {
      if (rc == kUnchanged)
        return 0;
      if (rc >= 0) // the hook may have reached other panels: the handles are looked up again
        noteChange(Change::What::CtrlAttribute, panel, control, attribute);
      return rc;
    }
  }
  // setCommonAttr's steps, the value's check inline: the callback and its data are the only
  // attributes it sets itself.
  int rc = attrValueFits(attribute, value);
  if (rc < 0)
    return rc;
  if (attribute == ATTR_CALLBACK_DATA || attribute == ATTR_CALLBACK_FUNCTION_POINTER) {
    rc = setCommonAttr(*c, attribute, value);
    if (rc >= 0)
      touchPanel(panel); // no view shows a callback
    return rc;
  }
  int iv = 0;
  // Leaves the number in iv; a negative result is the error to return.
  auto needInt = [&]() { return intArg(value, &iv); };
  // Pages set every visibility, precision and colour on each tick: a set of the value the
  // control holds changes nothing a view shows, and the views do not hear of it.
  bool changed = true;
  switch (attribute) {
  case ATTR_DIMMED:
  case ATTR_VISIBLE:
  case ATTR_LABEL_VISIBLE: {
    if ((rc = needInt()) < 0)
      return rc;
    std::uint16_t bit = attribute == ATTR_DIMMED    ? CF_DIMMED
                        : attribute == ATTR_VISIBLE ? CF_VISIBLE
                                                    : CF_LABEL_VISIBLE;
    // Any nonzero value sets the bit. The new flags are worked out whole and compared, so setting
    // 5 on a control that is already visible counts as no change.
    const auto flags = static_cast<std::uint16_t>(iv ? (c->flags | bit) : (c->flags & ~bit));
    changed = flags != c->flags;
    c->flags = flags;
    break;
  }
  case ATTR_LEFT:
  case ATTR_TOP:
  case ATTR_WIDTH:
  case ATTR_HEIGHT: {
    if ((rc = needInt()) < 0)
      return rc;
    // Positions may be negative, which puts a control beyond the panel's edge; sizes may not.
    if (iv < 0 && (attribute == ATTR_WIDTH || attribute == ATTR_HEIGHT))
      return UIEValueOutOfRange;
    std::int32_t &field = attribute == ATTR_LEFT    ? c->left
                          : attribute == ATTR_TOP   ? c->top
                          : attribute == ATTR_WIDTH ? c->width
                                                    : c->height;
    changed = field != iv;
    field = iv;
    break;
  }
  case ATTR_CTRL_MODE:
    if ((rc = needInt()) < 0)
      return rc;
    // The range test takes VAL_INDICATOR as the lowest mode and VAL_NORMAL as the highest.
    if (iv < VAL_INDICATOR || iv > VAL_NORMAL)
      return UIEValueOutOfRange;
    changed = c->mode != iv;
    c->mode = static_cast<std::uint8_t>(iv);
    break;
  case ATTR_LABEL_TEXT:
    changed = c->label != value.asText();
    if (changed)
      c->label = value.asText();
    break;
  case ATTR_ZPLANE_POSITION: {
    // Moves the control to that place in the stacking (0 in front); the others close up.
    if ((rc = needInt()) < 0)
      return rc;
    if (iv < 0)
      return UIEValueOutOfRange;
    // With the order 5, 6, 7, moving 7 to 0 gives 7, 5, 6. A place past the end is cut down to the
    // back. The place is counted with the control taken out, so putting 6 back at 1 gives was 1
    // and at 1, and the order is rightly seen as unchanged.
    const auto was = std::find(p->zOrder.begin(), p->zOrder.end(), control) - p->zOrder.begin();
    std::erase(p->zOrder, control);
    const auto at = std::min(static_cast<std::size_t>(iv), p->zOrder.size());
    p->zOrder.insert(p->zOrder.begin() + static_cast<std::ptrdiff_t>(at), control);
    changed = static_cast<std::size_t>(was) != at;
    break;
  }
  case ATTR_DATA_TYPE:
    if ((rc = needInt()) < 0)
      return rc;
    // Compared before the call, because changeDataType overwrites the type being compared.
    changed = iv != c->dataType;
    if ((rc = changeDataType(*p, *c, iv)) < 0)
      return rc;
    break;
  case ATTR_MAX_VALUE:
  case ATTR_MIN_VALUE:
  case ATTR_DFLT_VALUE:
  case ATTR_INCR_VALUE: {
    Scalar v;
    if (c->dataType == VAL_STRING) {
      // Limits and increments make no sense for text; just the default can be set, and only from a
      // text.
      if (attribute != ATTR_DFLT_VALUE)
        return UIEOperationNotApplicable;
      if (value.kind() != AttrValue::Kind::Text)
        return UIEDataTypeMismatch;
      v.kind = Scalar::Kind::Text;
      v.text = value.asText();
    } else if ((rc = numberForDataType(c->dataType, value, &v.number)) < 0) {
      return rc;
    }
    // The attribute store itself reports whether the value differs from the one it held.
    changed = c->attrs.set(attribute, v);
    break;
  }
  case ATTR_INTERVAL:
    if (c->kind == CtrlKind::Timer) {
      double d = value.kind() == AttrValue::Kind::Int ? static_cast<double>(value.asInt()) : value.asDouble();
      // Written as !(d > 0) so that a NaN is refused along with zero and negative intervals.
      if (!(d > 0) || !std::isfinite(d))
        return UIEValueOutOfRange;
      c->attrs.set(ATTR_INTERVAL, Scalar::fromArg(d));
      // Setting the interval restarts the wait even when the value is the same. No view displays a
      // timer's interval, so touchPanel takes the place of a notice.
      armTimerNow(*c);
      touchPanel(panel);
      return 0;
    }
    // For kinds other than timers this is an ordinary stored attribute.
    changed = storeArg(c->attrs, attribute, value);
    break;
  case ATTR_ENABLED:
    if (c->kind == CtrlKind::Timer) {
      if ((rc = needInt()) < 0)
        return rc;
      bool was = c->flags & CF_ENABLED;
      c->flags = static_cast<std::uint16_t>(iv ? (c->flags | CF_ENABLED) : (c->flags & ~CF_ENABLED));
      // Only the step from off to on starts a new wait; enabling a running timer again does not
      // postpone it.
      if (iv && !was)
        armTimerNow(*c);
      touchPanel(panel);
      return 0;
    }
    changed = storeArg(c->attrs, attribute, value);
    break;
  case ATTR_CTRL_INDEX:
    if ((rc = needInt()) < 0)
      return rc;
    // SetCtrlIndex checks the index and sends a value notice of its own, so the attribute notice
    // below is skipped.
    return SetCtrlIndex(panel, control, iv);
  case ATTR_TEXT_SELECTION_START:
  case ATTR_TEXT_SELECTION_LENGTH:
    if ((rc = needInt()) < 0)
      return rc;
    if (iv < 0)
      return UIEValueOutOfRange;
    changed = c->attrs.setInt(attribute, iv);
    break;
  default:
    // Colours, precisions, fonts' sizes: ints, as storeArg stores them, without its steps.
    if (value.kind() == AttrValue::Kind::Int && value.asInt() >= INT32_MIN && value.asInt() <= INT32_MAX)
      changed = c->attrs.setInt(attribute, static_cast<int>(value.asInt()));
    else
      changed = storeArg(c->attrs, attribute, value);
    break;
  }
  // Reached with p and c still good, as no case that comes here calls a hook. The kind's
  // attributeChanged runs only after a real change; a canvas counts as a new drawing because of
  // it.
  if (changed) {
    noteCtrlChange(s, *p, *c, Change::What::CtrlAttribute, attribute);
    if (ops)
      ops->attributeChanged(*p, *c, attribute);
  }
  return 0;
}

// Mirrors SetCtrlAttribute: the kind's hook first, then the fields kept in the control, and last
// the attribute store. Reading has no side effects here.
int GetCtrlAttribute(int panel, int control, int attribute, OutValue value) {
  // Tested before the look-ups, so a null target is reported even when the handles are wrong too.
  if (!value.target())
    return UIENullPointer;
  LOOKUP(panel, control)
  if (KindOps *ops = kindOps(c->kind)) {
    int rc = ops->getAttribute(*p, *c, attribute, value);
    if (rc != kNotHandled)
      return rc;
  }
  switch (attribute) {
  case ATTR_CALLBACK_DATA:
    // The pointer is written through a cast with no conversion, so the target has to be of exactly
    // this kind.
    if (value.kind() != OutValue::Kind::Pointer)
      return UIEBadValueType;
    if (!value.target())
      return UIENullPointer;
    *static_cast<void **>(value.target()) = c->callbackData;
    return 0;
  case ATTR_CALLBACK_FUNCTION_POINTER:
    if (value.kind() != OutValue::Kind::CtrlCallback)
      return UIEBadValueType;
    if (!value.target())
      return UIENullPointer;
    *static_cast<CtrlCallbackPtr *>(value.target()) = c->callback;
    return 0;
  case ATTR_DIMMED: return writeNumber(value, (c->flags & CF_DIMMED) != 0);
  case ATTR_VISIBLE: return writeNumber(value, (c->flags & CF_VISIBLE) != 0);
  case ATTR_LABEL_VISIBLE: return writeNumber(value, (c->flags & CF_LABEL_VISIBLE) != 0);
  case ATTR_LEFT: return writeNumber(value, c->left);
  case ATTR_TOP: return writeNumber(value, c->top);
  case ATTR_WIDTH: return writeNumber(value, c->width);
  case ATTR_HEIGHT: return writeNumber(value, c->height);
  case ATTR_CTRL_MODE: return writeNumber(value, c->mode);
  case ATTR_LABEL_TEXT: return writeText(value, c->label);
  case ATTR_DATA_TYPE: return writeNumber(value, c->dataType);
  case ATTR_CTRL_STYLE: return writeNumber(value, c->style);
  // The place in the stacking, with 0 in front, as the setter takes it.
  case ATTR_ZPLANE_POSITION: {
    const auto it = std::find(p->zOrder.begin(), p->zOrder.end(), control);
    return writeNumber(value, static_cast<double>(it - p->zOrder.begin()));
  }
  case ATTR_MAX_VALUE:
  case ATTR_MIN_VALUE:
  case ATTR_DFLT_VALUE:
  case ATTR_INCR_VALUE: return readDataTypeAttr(*c, attribute, value);
  case ATTR_ENABLED:
    if (c->kind == CtrlKind::Timer)
      return writeNumber(value, (c->flags & CF_ENABLED) != 0);
    // Other kinds keep this among their stored attributes, which the last line reads.
    break;
  case ATTR_TEXT_SELECTION_START:
    // Comes from caretStart and not straight from the stored attribute; other kinds fall through
    // to the store.
    if (c->kind == CtrlKind::String || c->kind == CtrlKind::TextBox)
      return writeNumber(value, caretStart(*c));
    break;
  case ATTR_CTRL_INDEX: {
    auto *l = c->as<ListData>();
    if (!l)
      return UIEOperationNotApplicable;
    // For an empty list this succeeds and gives -1, while GetCtrlVal on the same list is an error.
    return writeNumber(value, l->index);
  }
  case ATTR_NUM_ITEMS: {
    auto *l = c->as<ListData>();
    if (!l)
      return UIEOperationNotApplicable;
    return writeNumber(value, static_cast<double>(l->items.size()));
  }
  default: break;
  }
  return readAttr(c->attrs, attribute, value);
}

// Puts a control back to its default value. Unlike SetCtrlVal it does not compare first, so the
// notice goes out even when the value was already the default.
int DefaultCtrl(int panel, int control) {
  // Every control a panel description gives a value is set to its default while it is built:
  // the look-ups and the notice are made inline, as for an attribute.
  State &s = state();
  Panel *p = nullptr;
  Control *c = nullptr;
  if (int err = liveControl(panel, control, &p, &c))
    return err;
  if (KindOps *ops = kindOps(c->kind)) {
    // A canvas answers 0 here, and thus a value notice follows although it has no value.
    int rc = ops->defaultCtrl(*p, *c);
    if (rc != kNotHandled) {
      if (rc >= 0)
        noteChange(Change::What::CtrlValue, panel, control);
      return rc;
    }
  }
  // The default is read where it is stored, without a copy in a scalar.
  std::string_view defaultText;
  const bool textDefault = c->kind == CtrlKind::TextMsg || c->dataType == VAL_STRING;
  // defaultText is a view into the attribute store, so it must be used before the attributes
  // change.
  const bool hasDefault = textDefault && c->attrs.textOf(ATTR_DFLT_VALUE, &defaultText);
  if (auto *l = c->as<ListData>()) {
    // The default index is stored without regard to the items, which may have been deleted since;
    // one that no longer fits falls back to the first item.
    int idx = c->attrs.getInt(ATTR_DFLT_INDEX, 0);
    if (idx < 0 || static_cast<std::size_t>(idx) >= l->items.size())
      idx = 0;
    l->index = l->items.empty() ? -1 : idx;
  } else if (valueless(*c)) {
    // Nothing to reset, and still a success.
    return 0;
  } else if (c->kind == CtrlKind::TextMsg) {
    // A text message keeps its text unless a default text was given.
    if (hasDefault)
      c->label.assign(defaultText);
  } else if (c->dataType == VAL_STRING) {
    c->text.assign(defaultText); // empty without a default
  } else {
    // A default that holds no number (a pointer) leaves 0, as a never-set one.
    double number = 0;
    c->number = c->attrs.numberOf(ATTR_DFLT_VALUE, &number) > 0 ? number : 0.0;
  }
  noteCtrlChange(s, *p, *c, Change::What::CtrlValue);
  return 0;
}

namespace {
// SetCtrlVal past the look-up: every kind, data type and argument.
[[gnu::noinline]] int setCtrlValOf(Panel *p, Control *c, int panel, int control, AttrValue value) {
  // The kind's hook comes before all generic rules, even the refusal for kinds without a value.
  // After it the notice goes by the handles, not through p and c.
  if (KindOps *ops = kindOps(c->kind)) {
    int rc = ops->setValue(*p, *c, value);
    if (rc != kNotHandled) {
      if (rc >= 0)
        noteChange(Change::What::CtrlValue, panel, control);
      return rc;
    }
  }
  if (valueless(*c))
    return UIEOperationNotApplicable;
  int rc;
  // A list is set by value, not by index: with the values 10, 20 and 30, setting 20 chooses index
  // 1. A value that no item holds is an error and leaves the choice alone.
  if (isList(*c)) {
    int idx;
    if ((rc = findItem(*c, value, &idx)) < 0)
      return rc;
    return setListIndex(*p, *c, idx);
  }
  // A value the control already holds, set again, changes nothing: pages set every value on each
  // tick, and the views need not hear of it nor the panel's revision move.
  if (c->dataType == VAL_STRING) {
    if (value.kind() != AttrValue::Kind::Text)
      return UIEDataTypeMismatch;
    const char *t = value.asText();
    // Setting a text box adds to its end: "ab" set on a box holding "ab" gives "abab". An equal
    // text is therefore a change, and just an empty one is not; ResetTextBox is the call that
    // replaces.
    if (c->kind == CtrlKind::TextBox) {
      if (!t || !*t)
        return 0;
      c->text += t;
    } else {
      // The reference lets one comparison and one assignment serve both places a text value can be
      // kept.
      std::string &held = c->kind == CtrlKind::TextMsg ? c->label : c->text;
      if (t && held == t)
        return 0;
      held = t;
    }
  } else {
    double d;
    if ((rc = numberForDataType(c->dataType, value, &d)) < 0)
      return rc;
    // Bit for bit: 0 and -0 show differently, and a NaN set again is the same.
    if (std::bit_cast<std::uint64_t>(d) == std::bit_cast<std::uint64_t>(c->number))
      return 0;
    c->number = d;
  }
  noteValueChange(*p, *c);
  return 0;
}
} // namespace

namespace {
// The kinds whose value is a number the generic code sets (no list, no text, no behaviour of
// their own): the numerics, lamps, switches and buttons a page's tick sets dozens of.
constexpr std::uint32_t kPlainValueKinds =
    1u << static_cast<unsigned>(CtrlKind::Numeric) | 1u << static_cast<unsigned>(CtrlKind::ColorNumeric) |
    1u << static_cast<unsigned>(CtrlKind::Led) | 1u << static_cast<unsigned>(CtrlKind::Binary) |
    1u << static_cast<unsigned>(CtrlKind::ToggleButton);

// The ranges of the integer data types, by number (the others hold no entry that is used).
struct IntRange {
  // Both ends belong to the range.
  long long lo, hi;
};
// Indexed by the data type's number, so the rows must stay in the order of the VAL_ constants. The
// zero rows go unread, because plainNumber has returned for float, double and text before it looks
// a range up.
constexpr IntRange kIntRanges[VAL_NUM_DATA_TYPES] = {
    {-128, 127},                   // VAL_CHAR
    {-2147483648LL, 2147483647LL}, // VAL_INTEGER
    {-32768, 32767},               // VAL_SHORT_INTEGER
    {0, 0},                        // VAL_FLOAT
    {0, 0},                        // VAL_DOUBLE
    {0, 0},                        // VAL_STRING
    {0, 65535},                    // VAL_UNSIGNED_SHORT_INTEGER
    {0, 4294967295LL},             // VAL_UNSIGNED_INTEGER
    {0, 255},                      // VAL_UNSIGNED_CHAR
};

// The number numberForDataType makes of an argument that a control of the data type takes,
// worked out in place; false leaves the argument to it (a text, a value out of range, a
// fraction for an integer type: every error comes from there).
inline bool plainNumber(int dataType, const AttrValue &v, double *out) {
  constexpr long long kExact = 1LL << 53; // beyond it an int is no double exactly
  // As unsigned, a negative type turns into a huge number, so one comparison covers both ends.
  if (static_cast<unsigned>(dataType) >= VAL_NUM_DATA_TYPES)
    return false;
  if (v.kind() == AttrValue::Kind::Double) {
    const double d = v.asDouble();
    if (dataType == VAL_DOUBLE) {
      *out = d;
      return true;
    }
    // The value is held as the nearest float: 0.1 becomes about 0.100000001, which is what a later
    // set of 0.1 is compared with.
    if (dataType == VAL_FLOAT) {
      // A NaN and the infinities go the long way; they are set all the same.
      if (!(std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max())))
        return false;
      *out = static_cast<double>(static_cast<float>(d));
      return true;
    }
    if (dataType == VAL_STRING)
      return false;
    // An integer type: in range (which no NaN is), and whole when it survives the trip through
    // 64 bits, as the full conversion tests it by trunc.
    const IntRange r = kIntRanges[dataType];
    // The range comes first because converting a NaN or an oversized double to a 64-bit integer is
    // undefined. Then 3.5 becomes 3, which differs from 3.5, and is left to the full conversion.
    if (!(d >= static_cast<double>(r.lo) && d <= static_cast<double>(r.hi)) ||
        static_cast<double>(static_cast<long long>(d)) != d)
      return false;
    *out = d;
    return true;
  }
  // Texts, pointers and the like are left to the full path, as is any number meant for a text
  // control.
  if (v.kind() != AttrValue::Kind::Int || dataType == VAL_STRING)
    return false;
  const long long i = v.asInt();
  if (dataType == VAL_DOUBLE || dataType == VAL_FLOAT) {
    // Within this limit the step to double is exact. For a float type the second step can still
    // round: 16777217 is held as 16777216.
    if (i > kExact || i < -kExact)
      return false;
    const auto d = static_cast<double>(i);
    *out = dataType == VAL_FLOAT ? static_cast<double>(static_cast<float>(d)) : d;
    return true;
  }
  // An int is whole already, so only the range is left to test: 70000 for an unsigned short gives
  // false, and the full conversion decides on the error.
  const IntRange r = kIntRanges[dataType];
  if (i < r.lo || i > r.hi)
    return false;
  *out = static_cast<double>(i);
  return true;
}
} // namespace

// A short path for plain numbers in front of setCtrlValOf. Both have to agree on what is stored
// and when a notice goes out, so a change to one must be made in the other.
int SetCtrlVal(int panel, int control, AttrValue value) {
  Panel *p = nullptr;
  Control *c = nullptr;
  if (int err = liveControl(panel, control, &p, &c))
    return err;
  // Pages set dozens of values a tick, mostly as the controls hold them: a number a plain
  // control takes is converted, compared and left here; the rest (and every error) in full.
  double d;
  if ((kPlainValueKinds >> static_cast<unsigned>(c->kind) & 1) && !kindOps(c->kind) &&
      plainNumber(c->dataType, value, &d)) {
    // Bit for bit, as setCtrlValOf tells a held number.
    if (std::bit_cast<std::uint64_t>(d) != std::bit_cast<std::uint64_t>(c->number)) {
      // The new number is in place before the notice, so whoever reads the control on hearing of
      // it finds the new value.
      c->number = d;
      noteValueChange(*p, *c);
    }
    // Reached for a held value as well: setting it again is a success without a notice.
    return 0;
  }
  return setCtrlValOf(p, c, panel, control, value);
}

int GetCtrlVal(int panel, int control, OutValue value) {
  if (!value.target())
    return UIENullPointer;
  Panel *p = nullptr;
  Control *c = nullptr;
  if (int err = liveControl(panel, control, &p, &c))
    return err;
  // Pages read their boxes and switches back on every tick: a plain control's number goes into
  // a double or an int here, as writeNumber writes it; other targets and every error go there.
  if ((kPlainValueKinds >> static_cast<unsigned>(c->kind) & 1) && c->dataType != VAL_STRING && !kindOps(c->kind)) {
    const double v = c->number;
    if (value.kind() == OutValue::Kind::F64) {
      *static_cast<double *>(value.target()) = v;
      return 0;
    }
    // The number goes into an int directly only if it is in range and whole: 3.0 is written as 3,
    // while 3.5 is left to writeNumber. A NaN fails the comparisons, so it does not reach the
    // cast.
    if (value.kind() == OutValue::Kind::I32 && v >= static_cast<double>(INT32_MIN) &&
        v <= static_cast<double>(INT32_MAX) && static_cast<double>(static_cast<std::int32_t>(v)) == v) {
      *static_cast<std::int32_t *>(value.target()) = static_cast<std::int32_t>(v);
      return 0;
    }
    return writeNumber(value, v);
  }
  // Comes after the short path, which is closed to kinds with hooks, so no hook is passed over.
  if (KindOps *ops = kindOps(c->kind)) {
    int rc = ops->getValue(*p, *c, value);
    if (rc != kNotHandled)
      return rc;
  }
  if (valueless(*c))
    return UIEOperationNotApplicable;
  if (auto *l = c->as<ListData>()) {
    // With no item chosen there is no value to give.
    if (l->index < 0)
      return UIEIndexOutOfRange;
    // The value of the chosen item, not its index; SetCtrlVal with this value finds the item
    // again, or an earlier one with the same value.
    return writeScalar(value, l->items[static_cast<std::size_t>(l->index)].value);
  }
  if (c->kind == CtrlKind::TextMsg)
    return writeText(value, c->label);
  if (c->dataType == VAL_STRING)
    return writeText(value, c->text);
  return writeNumber(value, c->number);
}

// An emptied list gives -1 and success.
int GetCtrlIndex(int panel, int control, int *index) {
  if (!index)
    return UIENullPointer;
  LOOKUP_LIST(panel, control)
  *index = l->index;
  return 0;
}

// A control that is not a list is refused inside setListIndex, so the plain LOOKUP is enough.
int SetCtrlIndex(int panel, int control, int index) {
  LOOKUP(panel, control)
  return setListIndex(*p, *c, index);
}

// Inserts before the given index; -1 and the number of items both append.
int InsertListItem(int panel, int control, int index, const char *label, AttrValue value) {
  LOOKUP_LIST(panel, control)
  int n = static_cast<int>(l->items.size());
  if (index == -1)
    index = n;
  if (index < 0 || index > n)
    return UIEIndexOutOfRange;
  // The item is completed before it goes in, so a value of the wrong type leaves the list
  // untouched.
  ListItem it;
  int rc = itemValue(*c, value, &it.value);
  if (rc < 0)
    return rc;
  it.label = label ? label : "";
  l->items.insert(l->items.begin() + index, std::move(it));
  // The first item put into an empty list becomes the chosen one. Later the choice stays with its
  // item: with index 2 chosen, an insertion at 2 moves it to 3, and one at 3 leaves it.
  if (l->index < 0)
    l->index = 0;
  else if (index <= l->index)
    ++l->index;
  noteChange(Change::What::CtrlItems, panel, control);
  return 0;
}

int ReplaceListItem(int panel, int control, int index, const char *label, AttrValue value) {
  LOOKUP_LIST(panel, control)
  if (index < 0 || static_cast<std::size_t>(index) >= l->items.size())
    return UIEIndexOutOfRange;
  // Converted aside, so a refused value keeps the old label and value together.
  Scalar v;
  int rc = itemValue(*c, value, &v);
  if (rc < 0)
    return rc;
  // Label and value are replaced, but the item's image and the list's choice stay.
  ListItem &it = l->items[static_cast<std::size_t>(index)];
  it.label = label ? label : "";
  it.value = std::move(v);
  noteChange(Change::What::CtrlItems, panel, control);
  return 0;
}

int DeleteListItem(int panel, int control, int index, int count) {
  LOOKUP_LIST(panel, control)
  int n = static_cast<int>(l->items.size());
  if (index < 0 || index >= n)
    return UIEIndexOutOfRange;
  // A negative count, or one reaching past the end, means all the rest: of 5 items, index 3 with
  // count 4 removes 2.
  if (count < 0 || index + count > n)
    count = n - index;
  l->items.erase(l->items.begin() + index, l->items.begin() + index + count);
  // Keeps the choice on its item where that survives. Deleting 2 of 5 items at index 1 turns a
  // chosen 4 into 2. A chosen 2 was itself deleted, so the choice goes to 1, the item that
  // followed the gap, or to the last item if none did.
  if (l->items.empty())
    l->index = -1;
  else if (l->index >= index + count)
    l->index -= count;
  else if (l->index >= index)
    l->index = std::min(index, static_cast<int>(l->items.size()) - 1);
  noteChange(Change::What::CtrlItems, panel, control);
  return 0;
}

int ClearListCtrl(int panel, int control) {
  LOOKUP_LIST(panel, control)
  l->items.clear();
  // -1 marks that nothing is chosen; the next insertion chooses its item.
  l->index = -1;
  noteChange(Change::What::CtrlItems, panel, control);
  return 0;
}

int GetNumListItems(int panel, int control, int *count) {
  if (!count)
    return UIENullPointer;
  LOOKUP_LIST(panel, control)
  *count = static_cast<int>(l->items.size());
  return 0;
}

// The shared look-up for reading one item. Null means that *err is set. The pointer leads into the
// list's vector, so it holds only until items are inserted or deleted.
static const ListItem *itemAt(int panel, int control, int index, int *err) {
  Control *c = findControl(panel, control, err);
  if (!c)
    return nullptr;
  auto *l = c->as<ListData>();
  if (!l) {
    *err = UIEOperationNotApplicable;
    return nullptr;
  }
  if (index < 0 || static_cast<std::size_t>(index) >= l->items.size()) {
    *err = UIEIndexOutOfRange;
    return nullptr;
  }
  return &l->items[static_cast<std::size_t>(index)];
}

// Reads an item without choosing it.
int GetValueFromIndex(int panel, int control, int index, OutValue value) {
  if (!value.target())
    return UIENullPointer;
  int err = 0;
  const ListItem *it = itemAt(panel, control, index, &err);
  return it ? writeScalar(value, it->value) : err;
}

int GetLabelFromIndex(int panel, int control, int index, OutValue label) {
  if (!label.target())
    return UIENullPointer;
  int err = 0;
  const ListItem *it = itemAt(panel, control, index, &err);
  return it ? writeText(label, it->label) : err;
}

int SetListItemImage(int panel, int control, int index, int bitmap) {
  int err = 0;
  const ListItem *it = itemAt(panel, control, index, &err);
  if (!it)
    return err;
  // Taken after the item is found, so a wrong index does not leave a held bitmap behind.
  int held = holdBitmap(bitmap); // the item keeps its own copy
  if (held < 0)
    return held;
  // itemAt hands out const for its readers; the item itself lies in a list that may be changed.
  const_cast<ListItem *>(it)->image = held;
  noteChange(Change::What::CtrlItems, panel, control);
  return 0;
}

// When nothing matches, *index keeps what it held. The choice does not move.
int GetIndexFromValue(int panel, int control, int *index, AttrValue value) {
  if (!index)
    return UIENullPointer;
  LOOKUP(panel, control)
  return findItem(*c, value, index);
}

// Replaces the whole text, where SetCtrlVal appends; null empties the box. The notice goes out
// even if the text is the same.
int ResetTextBox(int panel, int control, const char *text) {
  LOOKUP(panel, control)
  if (c->kind != CtrlKind::TextBox)
    return UIEOperationNotApplicable;
  c->text = text ? text : "";
  noteChange(Change::What::CtrlValue, panel, control);
  return 0;
}

int GetNumTextBoxLines(int panel, int control, int *count) {
  if (!count)
    return UIENullPointer;
  LOOKUP(panel, control)
  if (c->kind != CtrlKind::TextBox)
    return UIEOperationNotApplicable;
  // Lines end with LF (CR LF); a last line without its end counts too.
  int n = static_cast<int>(std::count(c->text.begin(), c->text.end(), '\n'));
  if (!c->text.empty() && c->text.back() != '\n')
    ++n;
  *count = n;
  return 0;
}

// Finds the first entry whose threshold is not below the value, which needs the entries in
// ascending order, as SetNumericColorRamp leaves them. With thresholds 10 and 20 and no blending,
// 10 takes the first colour and 15 the second. An empty ramp gives -1, meaning no colour.
int RampData::colorOf(double value) const {
  if (entries.empty())
    return -1;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (value > entries[i].first)
      continue;
    // The first entry has no lower neighbour to blend from, and the last test keeps the divisor
    // below above zero.
    if (!interpolate || i == 0 || entries[i].first <= entries[i - 1].first)
      return entries[i].second;
    // Between two entries: the colours blend channel by channel.
    const double t = (value - entries[i - 1].first) / (entries[i].first - entries[i - 1].first);
    const int a = entries[i - 1].second, b = entries[i].second;
    int rgb = 0;
    // Each channel is blended by itself, so none carries into the next. Halfway from 0x000000 to
    // 0xFF0000 red is 127.5, rounded to 128, which gives 0x800000.
    for (int shift : {16, 8, 0}) {
      const int ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
      rgb |= static_cast<int>(std::lround(ca + (cb - ca) * t)) << shift;
    }
    return rgb;
  }
  // The value lies above the last threshold.
  return highColor;
}

// Builds a ramp aside and swaps it in whole, so an error leaves the old one in force. A count of 0
// is allowed and installs an empty ramp, with which colorOf returns -1 and highColor goes unused.
int SetNumericColorRamp(int panel, int control, const void *colorMap, int highColor, int count, int interpolate) {
  int err = 0;
  Control *c = findControl(panel, control, &err);
  if (!c)
    return err;
  if (count < 0 || (count > 0 && !colorMap))
    return UIEValueOutOfRange;
  if (c->kind != CtrlKind::Numeric)
    return UIEOperationNotApplicable;
  auto ramp = std::make_unique<RampData>();
  const auto *entries = static_cast<const ColorMapEntry *>(colorMap);
  for (int i = 0; i < count; ++i) {
    const auto &v = entries[i].dataValue;
    double value = 0;
    // The union member to read follows the control's data type at the time of the call. The
    // thresholds are kept as doubles, so a later change of data type does not convert them.
    switch (c->dataType) {
    case VAL_CHAR: value = v.valChar; break;
    case VAL_INTEGER: value = v.valInt; break;
    case VAL_SHORT_INTEGER: value = v.valShort; break;
    case VAL_FLOAT: value = v.valFloat; break;
    case VAL_UNSIGNED_SHORT_INTEGER: value = v.valUShort; break;
    case VAL_UNSIGNED_INTEGER: value = v.valUInt; break;
    case VAL_UNSIGNED_CHAR: value = v.valUChar; break;
    default: value = v.valDouble; break;
    }
    // Only the three colour bytes are kept, so an entry's colour cannot be mistaken for the -1
    // that colorOf gives for no ramp.
    ramp->entries.emplace_back(value, entries[i].color & 0xFFFFFF);
  }
  // Callers may give the entries in any order. The sort is stable, so of two equal thresholds the
  // one given first stays in front, and that is the one colorOf finds.
  std::stable_sort(ramp->entries.begin(), ramp->entries.end(),
                   [](const auto &a, const auto &b) { return a.first < b.first; });
  ramp->highColor = highColor & 0xFFFFFF;
  ramp->interpolate = interpolate != 0;
  c->data = std::move(ramp);
  // The ramp is no attribute of its own, so views hear of it as a change of the fill colour.
  noteChange(Change::What::CtrlAttribute, panel, control, ATTR_FILL_COLOR);
  return 0;
}
