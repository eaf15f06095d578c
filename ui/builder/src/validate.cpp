// Checks of a panel description: what would make the engine send a wrong or reordered
// call is refused before the first call is made.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "qxm/builder/engine.h"
#include "qxm/ui/kinddata.h"
#include "values.h"

namespace qxm::builder {
namespace {

bool inOrder(const std::vector<int> &order, int code) {
  return std::find(order.begin(), order.end(), code) != order.end();
}

struct Checker {
  const CallbackTable &callbacks;
  std::vector<std::string> problems;

  void add(const std::string &where, const std::string &what) { problems.push_back(where + ": " + what); }

  void value(const std::string &where, int code, const Value &v, int dataType, bool panel) {
    if (const auto *c = std::get_if<CallbackRef>(&v)) {
      const CallbackBinding *b = c->name ? findCallback(callbacks, c->name) : nullptr;
      if (!b || (panel ? !b->panel : !b->control))
        add(where,
            std::string("no ") + (panel ? "panel" : "control") + " callback named " + (c->name ? c->name : "(null)"));
      return;
    }
    if (const double *d = std::get_if<double>(&v); d && isRangeCode(code) && isIntType(dataType)) {
      // Whole numbers within the widest integer type's range (unsigned 32-bit at the top).
      if (!std::isfinite(*d) || *d != std::trunc(*d) || *d > 4294967295.0 || *d < -2147483648.0)
        add(where, "code " + std::to_string(code) + " needs an integer in this data type");
    }
    const bool wantRamp = code == OP_RAMP, wantCell = code == OP_ACTIVE_CELL;
    const bool wantText = code == OP_PICTURE;
    if (wantRamp != std::holds_alternative<Ramp>(v) && !std::holds_alternative<Omit>(v))
      add(where, "code " + std::to_string(code) + ": ramp value misplaced");
    if (const Ramp *r = std::get_if<Ramp>(&v); r && (r->count < 0 || (r->count > 0 && !r->map)))
      add(where, "a ramp of " + std::to_string(r->count) + " entries needs their map");
    if (wantCell != std::holds_alternative<Cell>(v) && !std::holds_alternative<Omit>(v))
      add(where, "code " + std::to_string(code) + ": cell value misplaced");
    if (wantText && !std::holds_alternative<const char *>(v) && !std::holds_alternative<Omit>(v))
      add(where, "picture step needs a text");
    if (const auto *t = std::get_if<const char *>(&v); t && !*t)
      add(where, "code " + std::to_string(code) + ": null text");
  }

  void block(const std::string &where, const std::vector<Op> &ops, const std::vector<std::vector<Op>> &overrides,
             std::size_t count) {
    const int dataType = blockDataType(ops, nullptr);
    for (const Op &op : ops) {
      if (op.code < 0)
        add(where, "pseudo code in a table block");
      value(where, op.code, op.value, dataType, false);
    }
    if (overrides.size() > count)
      add(where, "more overrides than objects");
    for (std::size_t i = 0; i < overrides.size(); ++i) {
      const int dt = blockDataType(ops, &overrides[i]);
      for (const Op &op : overrides[i]) {
        if (!findOp(ops, op.code))
          add(where, "override of code " + std::to_string(op.code) + " not in the block");
        value(where, op.code, op.value, dt, false);
      }
    }
  }

  void table(const std::string &where, const TableSpec &t) {
    if (t.rows <= 0 || t.columns <= 0)
      add(where, "table without rows or columns");
    block(where + " rows", t.rowBlock, t.rowOverrides, static_cast<std::size_t>(std::max(t.rows, 0)));
    block(where + " columns", t.columnBlock, t.columnOverrides, static_cast<std::size_t>(std::max(t.columns, 0)));
    if (t.cellBlocks.size() != 1 && t.cellBlocks.size() != static_cast<std::size_t>(t.columns))
      add(where, "cell blocks: one for all columns or one per column");
    for (const auto &cells : t.cellBlocks)
      block(where + " cells", cells, {}, 0);
    // Each cell's overrides against its own column's block.
    if (t.cellOverrides.size() > static_cast<std::size_t>(std::max(t.rows, 0) * std::max(t.columns, 0)))
      add(where, "more cell overrides than cells");
    else if (!t.cellBlocks.empty() && t.columns > 0)
      for (std::size_t i = 0; i < t.cellOverrides.size(); ++i) {
        const std::size_t column = i % static_cast<std::size_t>(t.columns);
        const auto &cells =
            t.cellBlocks.size() == 1 ? t.cellBlocks[0] : t.cellBlocks[std::min(column, t.cellBlocks.size() - 1)];
        const std::vector<Op> &own = t.cellOverrides[i];
        const int dt = blockDataType(cells, &own);
        for (const Op &op : own) {
          if (!findOp(cells, op.code))
            add(where + " cell " + std::to_string(i + 1),
                "override of code " + std::to_string(op.code) + " not in the block");
          value(where, op.code, op.value, dt, false);
        }
      }
  }

  void graph(const std::string &where, const KindTemplate &kind, const ControlSpec &c) {
    const GraphSpec &g = *c.graph;
    if (c.style != CTRL_GRAPH)
      add(where, "graph steps on a control that is no graph");
    const std::pair<bool, int> steps[] = {{!g.axes.empty(), OP_AXES},        {!g.scaling.empty(), OP_AXIS_SCALING},
                                          {!g.items.empty(), OP_AXIS_ITEMS}, {!g.timeFormats.empty(), OP_TIME_FORMATS},
                                          {!g.cursors.empty(), OP_CURSORS},  {true, OP_AXIS_SELECT}};
    for (const auto &[used, step] : steps)
      if (used && !inOrder(kind.order, step))
        add(where, "graph step " + std::to_string(step) + " is not in the frame's order for this kind");
    const auto axis = [&](int a, const char *what) {
      if (!validAxis(a))
        add(where, std::string(what) + ": axis " + std::to_string(a) + " is none of 0 to 3");
    };
    for (const AxisOp &op : g.axes) {
      if (op.axes.empty())
        add(where, "axis setting " + std::to_string(op.code) + " on no axis");
      if (op.code < 0)
        add(where, "pseudo code as an axis setting");
      for (const int a : op.axes) {
        axis(a, "axis setting");
        // An x-axis code after a y axis was selected (or the reverse) would land on the
        // wrong axis.
        const qxui::GraphAxisOf dir = qxui::graphAxisOf(op.code);
        if (validAxis(a) && dir != qxui::GraphAxisOf::None && (dir == qxui::GraphAxisOf::X) != isXAxis(a))
          add(where, "code " + std::to_string(op.code) + " does not belong to axis " + std::to_string(a));
      }
      value(where, op.code, op.value, -1, false);
    }
    for (const AxisScaling &sc : g.scaling) {
      axis(sc.axis, "scaling");
      if (sc.mode != VAL_MANUAL && sc.mode != VAL_AUTOSCALE)
        add(where, "scaling mode " + std::to_string(sc.mode));
      if (!std::isfinite(sc.min) || !std::isfinite(sc.max) || (sc.mode == VAL_MANUAL && !(sc.min < sc.max)))
        add(where, "scaling range is not a finite minimum below the maximum");
    }
    for (const AxisItemSpec &item : g.items) {
      axis(item.axis, "axis item");
      if (!std::isfinite(item.value))
        add(where, "axis item " + item.label + " at no finite value");
    }
    for (const AxisTimeFormat &f : g.timeFormats) {
      axis(f.axis, "time format");
      if (!f.text)
        add(where, "time format without a text");
    }
    if (g.cursors.size() > 10)
      add(where, "more than 10 cursors");
    for (const CursorSpec &cs : g.cursors) {
      if (!std::isfinite(cs.x) || !std::isfinite(cs.y))
        add(where, "cursor at no finite place");
      for (const Op &op : cs.attrs) {
        if (op.code < 0)
          add(where, "pseudo code as a cursor setting");
        value(where, op.code, op.value, -1, false);
      }
    }
  }

  void control(const std::string &panel, const FrameProfile &profile, const ControlSpec &c) {
    const std::string where = panel + "." + (c.name ? c.name : "(null)");
    if (!c.name || !c.label)
      return add(where, "control needs a name and a label");
    const KindTemplate *kind = findKind(profile, c.style);
    if (!kind)
      return add(where, "no attribute order for style " + std::to_string(c.style));
    const int dataType = controlDataType(*kind, c);
    for (const Op &op : c.ops) {
      if (op.target != Target::Self || !inOrder(kind->order, op.code))
        add(where, "code " + std::to_string(op.code) + " is not in the frame's order for this kind");
      value(where, op.code, op.value, dataType, false);
    }
    // A default the control overrides is never sent.
    for (const Op &op : kind->defaults)
      if (std::none_of(c.ops.begin(), c.ops.end(), [&](const Op &o) { return o.code == op.code; }))
        value(where + " (frame default)", op.code, op.value, dataType, false);
    if (!c.items.empty() && !inOrder(kind->order, OP_ITEMS))
      add(where, "list items but no item step in the order");
    if (c.table && !inOrder(kind->order, OP_TABLE))
      add(where, "table but no table step in the order");
    if (!c.pages.empty() && !inOrder(kind->order, OP_TAB_PAGES))
      add(where, "tab pages but no page step in the order");
    if (c.table)
      table(where, *c.table);
    if (c.graph)
      graph(where, *kind, c);
    for (const ListItem &item : c.items)
      if (!item.label)
        add(where, "list item without label");
    for (const TabPageSpec &page : c.pages) {
      if (!page.page) {
        add(where, "tab page without a builder");
        continue;
      }
      for (const std::string &p : validate(*page.page, callbacks))
        problems.push_back(where + " page " + p);
      for (const Op &op : page.attrs)
        value(where + " page", op.code, op.value, -1, false);
    }
  }
};

} // namespace

std::vector<std::string> validate(const PanelSpec &spec, const CallbackTable &callbacks) {
  Checker check{callbacks, {}};
  const std::string name = spec.name ? spec.name : "(null)";
  if (!spec.profile || !spec.title) {
    check.add(name, "panel needs a profile and a title");
    return check.problems;
  }
  for (const HeadOp &h : spec.head) {
    if (h.code < 0)
      check.add(name, "pseudo code in the panel head");
    check.value(name, h.code, h.value, -1, true);
  }
  std::set<std::string> names;
  std::set<const int *> globals;
  for (const ControlSpec &c : spec.controls) {
    check.control(name, *spec.profile, c);
    if (c.name && !names.insert(c.name).second)
      check.add(name, std::string("duplicate control name ") + c.name);
    if (c.global && !globals.insert(c.global).second)
      check.add(name, std::string("duplicate global of ") + (c.name ? c.name : "(null)"));
  }
  for (const auto *list : {&spec.zOrder, &spec.tabOrder})
    for (const Place &p : *list)
      if (!p.name || !findControl(spec, p.name))
        check.add(name, std::string("z/tab place for unknown control ") + (p.name ? p.name : "(null)"));
  return check.problems;
}

namespace {

// Everything validate() reads of a description, its frame and its callback table, as bytes:
// two descriptions with the same key get the same verdict. Texts are keyed by content where
// the check compares or looks them up (names, callback names), else by whether they are
// given at all, which is all the check asks of them.
class Key {
public:
  // 32-bit words: one appended is a store, where a byte string's append is a call.
  std::vector<std::uint32_t> bytes;
  std::string_view view() const {
    return {reinterpret_cast<const char *>(bytes.data()), bytes.size() * sizeof(std::uint32_t)};
  }

  void panel(const PanelSpec &spec) {
    text(spec.name);
    pointer(spec.profile);
    given(spec.title);
    if (spec.profile)
      frame(*spec.profile);
    number(spec.head.size());
    for (const HeadOp &h : spec.head) {
      number(h.code);
      value(h.value);
    }
    number(spec.controls.size());
    for (const ControlSpec &c : spec.controls)
      control(c);
    for (const auto *list : {&spec.zOrder, &spec.tabOrder}) {
      number(list->size());
      for (const Place &p : *list)
        text(p.name);
    }
  }

  void callbacks(const CallbackTable &table) {
    number(table.size());
    for (const CallbackBinding &b : table) {
      text(b.name);
      number((b.control ? 1 : 0) | (b.panel ? 2 : 0));
    }
  }

private:
  // The bytes of v in whole words, the last one padded with zeros.
  void words(const void *v, std::size_t n) {
    const auto *p = static_cast<const unsigned char *>(v);
    for (; n >= 4; p += 4, n -= 4) {
      std::uint32_t w;
      std::memcpy(&w, p, 4);
      bytes.push_back(w);
    }
    if (n > 0) {
      std::uint32_t w = 0;
      std::memcpy(&w, p, n);
      bytes.push_back(w);
    }
  }
  template <class T> void raw(const T &v) { words(&v, sizeof v); }
  // Codes, values and counts all fit 32 bits; sizes beyond that are cut, their elements still
  // keyed one by one.
  void number(long long v) { bytes.push_back(static_cast<std::uint32_t>(v)); }
  void pointer(const void *p) { raw(p); }
  void given(const char *t) { number(t ? 1 : 0); }
  void text(const char *t) {
    if (!t)
      return number(-1);
    const std::size_t n = std::strlen(t);
    number(static_cast<long long>(n));
    words(t, n);
  }

  void value(const Value &v) {
    number(static_cast<long long>(v.index()));
    payload(v);
  }
  // What a value holds beyond its kind.
  void payload(const Value &v) {
    if (const int *i = std::get_if<int>(&v))
      number(*i);
    else if (const double *d = std::get_if<double>(&v))
      raw(*d);
    else if (const auto *t = std::get_if<const char *>(&v))
      given(*t);
    else if (const auto *c = std::get_if<CallbackRef>(&v))
      text(c->name);
  }
  void ops(const std::vector<Op> &list) {
    number(list.size());
    for (const Op &op : list) {
      // A code of 24 bits, the target and the value's kind share one word (the top bit
      // clear); any other code is keyed whole after a word with the top bit set.
      const auto kind = static_cast<std::uint32_t>(op.value.index());
      const auto target = static_cast<std::uint32_t>(op.target) & 3u;
      if (op.code >= -(1 << 23) && op.code < (1 << 23)) {
        bytes.push_back((static_cast<std::uint32_t>(op.code) & 0xFFFFFFu) | target << 24 | kind << 26);
      } else {
        bytes.push_back(0x80000000u | target << 24 | kind << 26);
        number(op.code);
      }
      payload(op.value);
    }
  }
  void opLists(const std::vector<std::vector<Op>> &lists) {
    number(lists.size());
    for (const auto &list : lists)
      ops(list);
  }
  void ints(const std::vector<int> &list) {
    number(list.size());
    for (const int i : list)
      number(i);
  }

  void frame(const FrameProfile &f) {
    number(f.kinds.size());
    for (const KindTemplate &k : f.kinds) {
      ints(k.styles);
      ints(k.order);
      ops(k.defaults);
    }
  }

  void table(const TableSpec &t) {
    number(t.rows);
    number(t.columns);
    ops(t.rowBlock);
    opLists(t.rowOverrides);
    ops(t.columnBlock);
    opLists(t.columnOverrides);
    opLists(t.cellBlocks);
    opLists(t.cellOverrides);
  }

  void graph(const GraphSpec &g) {
    number(g.axes.size());
    for (const AxisOp &a : g.axes) {
      ints(a.axes);
      number(a.code);
      value(a.value);
    }
    number(g.scaling.size());
    for (const AxisScaling &s : g.scaling) {
      number(s.axis);
      number(s.mode);
      raw(s.min);
      raw(s.max);
    }
    number(g.items.size());
    for (const AxisItemSpec &i : g.items) {
      number(i.axis);
      raw(i.value);
    }
    number(g.timeFormats.size());
    for (const AxisTimeFormat &t : g.timeFormats) {
      number(t.axis);
      given(t.text);
    }
    number(g.cursors.size());
    for (const CursorSpec &c : g.cursors) {
      ops(c.attrs);
      raw(c.x);
      raw(c.y);
    }
  }

  void control(const ControlSpec &c) {
    pointer(c.global);
    text(c.name);
    given(c.label);
    number(c.style);
    ops(c.ops);
    number(c.items.size());
    for (const ListItem &item : c.items)
      given(item.label);
    number(c.table ? 1 : 0);
    if (c.table)
      table(*c.table);
    number(c.graph ? 1 : 0);
    if (c.graph)
      graph(*c.graph);
    number(c.pages.size());
    for (const TabPageSpec &page : c.pages) {
      number(page.page ? 1 : 0);
      if (page.page)
        panel(*page.page);
      ops(page.attrs);
    }
  }
};

} // namespace

bool soundDescription(const PanelSpec &spec, const CallbackTable &callbacks) {
  // Descriptions are built again and again (one panel a device); each distinct one is
  // checked once. The key is the content, not the address: a description changed in place,
  // or another one made where a discarded one lay, is checked again.
  static std::mutex lock;
  // Ordered, not hashed: a key of a few thousand words is compared at memcmp's pace, and keys
  // of different descriptions part within their first words, where a hash reads them whole.
  struct Less {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return a < b; }
  };
  static std::set<std::string, Less> sound;
  // Descriptions made with values of the moment (graph items, cursors) may each be new: the
  // set is emptied before it grows past what the program's panels need.
  constexpr std::size_t kMostKept = 1024;
  thread_local Key key;
  key.bytes.clear();
  key.panel(spec);
  key.callbacks(callbacks);
  {
    const std::lock_guard<std::mutex> hold(lock);
    if (sound.find(key.view()) != sound.end())
      return true;
  }
  if (!validate(spec, callbacks).empty())
    return false;
  const std::lock_guard<std::mutex> hold(lock);
  if (sound.size() >= kMostKept)
    sound.clear();
  sound.emplace(key.view());
  return true;
}

} // namespace qxm::builder
