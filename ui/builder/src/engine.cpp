// The builder engine: one pass of UI calls per panel description. Every call's result is
// tested as it comes (but the colour ramp's, the discard of a copied tab page's original
// and the exit's picture release); the first negative result ends the build and is
// returned after the exit has released a held picture.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "qxm/builder/engine.h"
#include "values.h"
#include "qxm/ui/constants.h"

namespace qxm::builder {

Geometry fit(const FrameProfile &profile, Geometry design, int p, int monitorHeight, int monitorWidth) {
  // The factors are kept in single precision, as the panels were always fitted: results
  // such as 824 (not 825) or 184 (not 183) depend on it.
  const float fv =
      static_cast<float>(0.01 * (static_cast<double>(monitorHeight) / profile.designHeight - 1.0) * p + 1.0);
  const float fh = static_cast<float>(0.01 * (static_cast<double>(monitorWidth) / profile.designWidth - 1.0) * p + 1.0);
  const bool round = profile.roundFit;
  const auto scale = [round](int value, float factor) {
    const double product = static_cast<double>(factor) * static_cast<double>(static_cast<float>(value));
    // Truncation toward zero (or rounding where the frame asks for it); an absurd
    // percentage saturates instead of overflowing.
    const double whole = round ? std::round(static_cast<double>(static_cast<float>(product))) : std::trunc(product);
    return static_cast<int>(std::clamp(whole, double(INT_MIN), double(INT_MAX)));
  };
  Geometry g{scale(design.height, fv), scale(design.width, fh), design.top, design.left};
  if (profile.fit == Fit::All) {
    g.top = scale(design.top, fv);
    g.left = scale(design.left, fh);
  }
  return g;
}

int controlId(const PanelSpec &spec, const char *name) {
  for (std::size_t i = 0; i < spec.controls.size(); ++i)
    if (std::strcmp(spec.controls[i].name, name) == 0)
      return static_cast<int>(i) + 2;
  return -1;
}

namespace {

int build(const PanelSpec &spec, int parent, const CallbackTable &callbacks, Facade &ui,
          const std::vector<detail::ControlPlan> *plans = nullptr);

// The steps of a control's build, in its kind's order: visit(code, value) for each, until one
// returns a negative result.
template <class Visit> int eachStep(const FrameProfile &profile, const ControlSpec &c, Visit visit) {
  const KindTemplate &kind = *findKind(profile, c.style);
  const Value name{c.name};
  // A kind's order names some fifty codes, of which a control sets a handful: the masks
  // of the codes its own settings and the kind's defaults hold pass over the others
  // without searching either list.
  const std::uint64_t own = codeMask(c.ops), defaults = codeMask(kind.defaults);
  const std::uint64_t any = own | defaults | codeBit(ATTR_CONSTANT_NAME);
  for (const int code : kind.order) {
    const std::uint64_t bit = codeBit(code);
    // A real code (the pseudo codes are below zero) that neither list nor the name holds.
    if (code >= 0 && !(any & bit))
      continue;
    const Value *v = own & bit ? findOp(c.ops, code) : nullptr;
    if (!v && (defaults & bit))
      v = findOp(kind.defaults, code);
    if (!v && code == ATTR_CONSTANT_NAME)
      v = &name;
    // Only the pseudo codes, all below zero, stand for structure.
    const bool structural = code < 0 && ((code == OP_ITEMS && !c.items.empty()) || (code == OP_TABLE && c.table) ||
                                         (code == OP_TAB_PAGES && !c.pages.empty()) || (isGraphStep(code) && c.graph));
    if (!structural && (!v || std::holds_alternative<Omit>(*v)))
      continue;
    if (structural && v && std::holds_alternative<Omit>(*v))
      continue;
    const int r = visit(code, v ? *v : Value{});
    if (r < 0)
      return r;
  }
  return 0;
}

struct Run {
  Facade &ui;
  const CallbackTable &callbacks;
  const PanelSpec &spec;
  const FrameProfile &profile;
  const std::vector<detail::ControlPlan> *plans = nullptr; // the controls' steps, worked out before
  int panel = 0;
  int picture = 0; // the one bitmap held, 0 when none

  qxui::AttrValue ctrlValue(const Value &v, int code, int dataType) const {
    if (const auto *c = std::get_if<CallbackRef>(&v))
      return findCallback(callbacks, c->name)->control;
    return plainValue(v, code, dataType);
  }

  // Makes a bitmap from the text and, unless it is 0 ("no picture"), hands it to apply
  // and releases it under the frame's policy.
  template <class Apply> int withPicture(const char *text, Apply apply) {
    int bmp = 0;
    int r = ui.getUserBitmapFromText(text, VAL_BITMAP_TEXT_VERSION, &bmp);
    if (r < 0 || bmp == 0)
      return r;
    picture = bmp;
    if ((r = apply(bmp)) < 0)
      return r;
    r = ui.discardBitmap(picture);
    if (r >= 0 || profile.bitmaps == BitmapPolicy::NeverTwice)
      picture = 0;
    return r;
  }

  // One row, column or cell block. set(code, value) dresses the object itself; Target::Table
  // ops go to the table control.
  template <class Set> int block(int table, const std::vector<Op> &ops, const std::vector<Op> *overrides, Set set) {
    const int dataType = blockDataType(ops, overrides);
    for (const Op &op : ops) {
      const Value *v = &op.value;
      if (overrides)
        if (const Value *o = findOp(*overrides, op.code))
          v = o;
      if (std::holds_alternative<Omit>(*v))
        continue;
      const qxui::AttrValue value = plainValue(*v, op.code, dataType);
      const int r =
          op.target == Target::Table ? ui.setCtrlAttribute(panel, table, op.code, value) : set(op.code, value);
      if (r < 0)
        return r;
    }
    return 0;
  }

  // Every row (or column) 1..count with the shared block and its own overrides.
  template <class Set>
  int dressEach(int table, int count, const std::vector<Op> &ops, const std::vector<std::vector<Op>> &overrides,
                Set set) {
    for (int i = 1; i <= count; ++i) {
      const int r =
          block(table, ops, overridesAt(overrides, i), [&](int code, qxui::AttrValue v) { return set(i, code, v); });
      if (r < 0)
        return r;
    }
    return 0;
  }

  int table(int id, const TableSpec &t) {
    int r = ui.insertTableRows(panel, id, -1, t.rows, VAL_CELL_DEFAULT);
    if (r >= 0)
      r = dressEach(id, t.rows, t.rowBlock, t.rowOverrides, [&](int row, int code, qxui::AttrValue v) {
        return ui.setTableRowAttribute(panel, id, row, code, v);
      });
    if (r >= 0)
      r = ui.insertTableColumns(panel, id, -1, t.columns, VAL_CELL_DEFAULT);
    if (r >= 0)
      r = dressEach(id, t.columns, t.columnBlock, t.columnOverrides, [&](int col, int code, qxui::AttrValue v) {
        return ui.setTableColumnAttribute(panel, id, col, code, v);
      });
    if (r < 0)
      return r;
    for (int row = 1; row <= t.rows; ++row)
      for (int col = 1; col <= t.columns; ++col) {
        const Point cell = MakePoint(col, row);
        const auto &cellOps = t.cellBlocks.size() == 1 ? t.cellBlocks[0] : t.cellBlocks[col - 1];
        const std::vector<Op> *own = overridesAt(t.cellOverrides, (row - 1) * t.columns + col);
        if ((r = block(id, cellOps, own, [&](int code, qxui::AttrValue v) {
               return ui.setTableCellAttribute(panel, id, cell, code, v);
             })) < 0)
          return r;
        if (!t.cellPicture)
          continue;
        // The picture is stored as the cell's value while the cell is a picture cell; the
        // cell then gets back the type its settings gave it.
        if ((r = withPicture(t.cellPicture, [&](int bmp) {
               int type = 0;
               int s = ui.getTableCellAttribute(panel, id, cell, ATTR_CELL_TYPE, &type);
               if (s >= 0)
                 s = ui.setTableCellAttribute(panel, id, cell, ATTR_CELL_TYPE, VAL_CELL_PICTURE);
               if (s >= 0)
                 s = ui.setTableCellVal(panel, id, cell, bmp);
               if (s >= 0)
                 s = ui.setTableCellAttribute(panel, id, cell, ATTR_CELL_TYPE, type);
               return s;
             })) < 0)
          return r;
      }
    return 0;
  }

  int tabPages(int id, const std::vector<TabPageSpec> &pages) {
    for (const TabPageSpec &page : pages) {
      // The page was checked with the description it belongs to.
      const int source = build(*page.page, 0, callbacks, ui);
      if (source < 0)
        return source;
      const int index = ui.insertPanelAsTabPage(panel, id, -1, source);
      if (index < 0)
        return index;
      ui.discardPanel(source); // the copy lives on; a failed discard changes nothing here
      for (const Op &op : page.attrs) {
        if (std::holds_alternative<Omit>(op.value))
          continue;
        const int r = ui.setTabPageAttribute(panel, id, index, op.code, plainValue(op.value, op.code, -1));
        if (r < 0)
          return r;
      }
      if (page.picture) {
        const int r = withPicture(page.picture, [&](int bmp) { return ui.setCtrlBitmap(panel, id, index, bmp); });
        if (r < 0)
          return r;
      }
    }
    return 0;
  }

  int items(int id, const ControlSpec &c) {
    for (std::size_t i = 0; i < c.items.size(); ++i) {
      const ListItem &item = c.items[i];
      const int index = static_cast<int>(i);
      int r = ui.insertListItem(panel, id, index, item.label, plainValue(item.value, 0, -1));
      if (r >= 0 && item.picture)
        r = withPicture(item.picture, [&](int bmp) { return ui.setCtrlBitmap(panel, id, index, bmp); });
      if (r < 0)
        return r;
    }
    return 0;
  }

  // One graph step: the lists of the control's GraphSpec sent in their order.
  int graphStep(int id, const GraphSpec &g, int code) {
    int r = 0;
    switch (code) {
    case OP_AXES:
      for (const AxisOp &op : g.axes) {
        if (std::holds_alternative<Omit>(op.value))
          continue;
        for (const int axis : op.axes)
          if ((r = ui.setCtrlAttribute(panel, id, axisSelector(axis), axis)) < 0 ||
              (r = ui.setCtrlAttribute(panel, id, op.code, plainValue(op.value, op.code, -1))) < 0)
            return r;
      }
      return 0;
    case OP_AXIS_SCALING:
      for (const AxisScaling &a : g.scaling)
        if ((r = ui.setAxisScalingMode(panel, id, a.axis, a.mode, a.min, a.max)) < 0)
          return r;
      return 0;
    case OP_AXIS_ITEMS:
      for (const AxisItemSpec &item : g.items)
        if ((r = ui.insertAxisItem(panel, id, item.axis, -1, item.label.c_str(), item.value)) < 0)
          return r;
      return 0;
    case OP_TIME_FORMATS:
      for (const AxisTimeFormat &f : g.timeFormats)
        if ((r = ui.setAxisTimeFormat(panel, id, f.axis, f.format, f.text)) < 0)
          return r;
      return 0;
    case OP_CURSORS:
      if (g.cursors.empty())
        return 0;
      if ((r = ui.setCtrlAttribute(panel, id, ATTR_NUM_CURSORS, static_cast<int>(g.cursors.size()))) < 0)
        return r;
      for (std::size_t i = 0; i < g.cursors.size(); ++i) {
        const int cursor = static_cast<int>(i) + 1;
        const CursorSpec &cs = g.cursors[i];
        for (const Op &op : cs.attrs)
          if (!std::holds_alternative<Omit>(op.value) &&
              (r = ui.setCursorAttribute(panel, id, cursor, op.code, plainValue(op.value, op.code, -1))) < 0)
            return r;
        if ((r = ui.setGraphCursor(panel, id, cursor, cs.x, cs.y)) < 0)
          return r;
      }
      return 0;
    case OP_AXIS_SELECT:
      if ((r = ui.setCtrlAttribute(panel, id, ATTR_ACTIVE_XAXIS, VAL_BOTTOM_XAXIS)) < 0)
        return r;
      return ui.setCtrlAttribute(panel, id, ATTR_ACTIVE_YAXIS, VAL_LEFT_YAXIS);
    default: return 0;
    }
  }

  int step(int id, const ControlSpec &c, int code, const Value &v, int dataType) {
    if (isGraphStep(code))
      return graphStep(id, *c.graph, code);
    switch (code) {
    case OP_DEFAULT: return ui.defaultCtrl(panel, id);
    case OP_ITEMS: return items(id, c);
    case OP_RAMP: {
      const Ramp &ramp = std::get<Ramp>(v);
      ui.setNumericColorRamp(panel, id, ramp.map, ramp.highColor, ramp.count, ramp.interpolate);
      return 0; // never tested
    }
    case OP_PICTURE:
      return withPicture(std::get<const char *>(v), [&](int bmp) {
        if (c.style == CTRL_CANVAS) {
          const Rect whole = MakeRect(0, 0, -1, -1);
          return ui.canvasDrawBitmap(panel, id, bmp, whole, whole);
        }
        return ui.setCtrlBitmap(panel, id, 0, bmp);
      });
    case OP_TAB_PAGES: return tabPages(id, c.pages);
    case OP_TABLE: return table(id, *c.table);
    case OP_CLOSE_CTRL: return ui.setPanelAttribute(panel, ATTR_CLOSE_CTRL, id);
    case OP_ACTIVE_CELL: {
      const Cell &cell = std::get<Cell>(v);
      return ui.setActiveTableCell(panel, id, MakePoint(cell.column, cell.row));
    }
    default: return ui.setCtrlAttribute(panel, id, code, ctrlValue(v, code, dataType));
    }
  }

  int control(const ControlSpec &c, const detail::ControlPlan *plan) {
    const int id = ui.newCtrl(panel, c.style, c.label, c.top, c.left);
    if (c.global)
      *c.global = id; // written before the test: a failed creation leaves its code here
    if (id < 0)
      return id;
    if (plan) {
      // An attribute's argument was worked out with the plan; the other steps are made here.
      for (const detail::PlannedStep &s : plan->steps)
        if (const int r = s.code >= 0 ? ui.setCtrlAttribute(panel, id, s.code, s.argument)
                                      : step(id, c, s.code, s.value, plan->dataType);
            r < 0)
          return r;
      return 0;
    }
    const int dataType = controlDataType(*findKind(profile, c.style), c);
    return eachStep(profile, c, [&](int code, const Value &v) { return step(id, c, code, v, dataType); });
  }

  int places(const std::vector<Place> &list, int code) {
    for (const Place &p : list) {
      const ControlSpec *c = findControl(spec, p.name);
      const int id = c->global ? *c->global : controlId(spec, p.name);
      const int r = ui.setCtrlAttribute(panel, id, code, p.value);
      if (r < 0)
        return r;
    }
    return 0;
  }

  int body(int parent) {
    int r = 0;
    for (const HeadOp &h : spec.head) {
      if ((h.when == When::Child && parent == 0) || (h.when == When::TopLevel && parent != 0))
        continue;
      if (std::holds_alternative<Omit>(h.value))
        continue;
      const auto *c = std::get_if<CallbackRef>(&h.value);
      const qxui::AttrValue v =
          c ? qxui::AttrValue(findCallback(callbacks, c->name)->panel) : plainValue(h.value, h.code, -1);
      if ((r = ui.setPanelAttribute(panel, h.code, v)) < 0)
        return r;
    }
    for (std::size_t i = 0; i < spec.controls.size(); ++i)
      if ((r = control(spec.controls[i], plans ? &(*plans)[i] : nullptr)) < 0)
        return r;
    const bool zFirst = profile.blocks == Blocks::ZThenTab;
    if ((r = places(zFirst ? spec.zOrder : spec.tabOrder, zFirst ? ATTR_ZPLANE_POSITION : ATTR_CTRL_TAB_POSITION)) < 0)
      return r;
    if ((r = places(zFirst ? spec.tabOrder : spec.zOrder, zFirst ? ATTR_CTRL_TAB_POSITION : ATTR_ZPLANE_POSITION)) < 0)
      return r;
    for (const Op &op : profile.switches)
      if ((r = ui.setPanelAttribute(panel, op.code, plainValue(op.value, op.code, -1))) < 0)
        return r;
    if ((r = adjustToMonitor()) < 0)
      return r;
    const Centring centring = spec.centring ? *spec.centring : profile.centring;
    if (centring == Centring::Both && (r = ui.setPanelAttribute(panel, ATTR_TOP, VAL_AUTO_CENTER)) < 0)
      return r;
    if (centring != Centring::None && (r = ui.setPanelAttribute(panel, ATTR_LEFT, VAL_AUTO_CENTER)) < 0)
      return r;
    const int final618 = spec.final618 ? *spec.final618 : profile.final618;
    if (final618 >= 0 && (r = ui.setPanelAttribute(panel, ATTR_SCALE_CONTENTS_ON_RESIZE, final618)) < 0)
      return r;
    return 0;
  }

  int adjustToMonitor() {
    if (!profile.fitToMonitor)
      return 0;
    int p = 0;
    int r = ui.getSystemAttribute(ATTR_RESOLUTION_ADJUSTMENT, &p);
    if (r < 0)
      return r;
    if (p == -1)
      p = profile.minusOneAs;
    if (p == 0)
      return 0;
    int monitor = 0, height = 0, width = 0;
    if ((r = ui.getMonitorFromPanel(panel, &monitor)) < 0 ||
        (r = ui.getMonitorAttribute(monitor, ATTR_HEIGHT, &height)) < 0 ||
        (r = ui.getMonitorAttribute(monitor, ATTR_WIDTH, &width)) < 0)
      return r;
    const Geometry g = fit(profile, {spec.height, spec.width, spec.top, spec.left}, p, height, width);
    if (profile.scaleAroundFit && (r = ui.setPanelAttribute(panel, ATTR_SCALE_CONTENTS_ON_RESIZE, 1)) < 0)
      return r;
    if ((r = ui.setPanelAttribute(panel, ATTR_HEIGHT, g.height)) < 0 ||
        (r = ui.setPanelAttribute(panel, ATTR_WIDTH, g.width)) < 0)
      return r;
    if (profile.scaleAroundFit && (r = ui.setPanelAttribute(panel, ATTR_SCALE_CONTENTS_ON_RESIZE, 0)) < 0)
      return r;
    if (profile.fit == Fit::All && ((r = ui.setPanelAttribute(panel, ATTR_TOP, g.top)) < 0 ||
                                    (r = ui.setPanelAttribute(panel, ATTR_LEFT, g.left)) < 0))
      return r;
    return 0;
  }
};

} // namespace

namespace {
BuildObserver gObserver = nullptr;
int gDepth = 0; // builds in progress (a tab page is built inside its notebook's build)
} // namespace

BuildObserver setBuildObserver(BuildObserver observer) {
  const BuildObserver before = gObserver;
  gObserver = observer;
  return before;
}

namespace {

// The build of a description found sound.
int build(const PanelSpec &spec, int parent, const CallbackTable &callbacks, Facade &ui,
          const std::vector<detail::ControlPlan> *plans) {
  Run run{ui, callbacks, spec, *spec.profile, plans};
  run.panel = ui.newPanel(parent, spec.title, spec.top, spec.left, spec.height, spec.width);
  if (run.panel < 0)
    return run.panel;
  ++gDepth;
  const int r = run.body(parent);
  --gDepth;
  if (r >= 0 && gDepth == 0 && gObserver)
    gObserver(run.panel);
  if (r < 0) {
    if (run.picture != 0)
      ui.discardBitmap(run.picture); // the exit's release is not tested
    if (run.profile.discardOnFailure)
      ui.discardPanel(run.panel); // the failure is the result, whatever the discard answers
    return r;
  }
  return run.panel;
}

} // namespace

int buildPanel(const PanelSpec &spec, int parent, const CallbackTable &callbacks, Facade &ui) {
  if (!spec.profile || !soundDescription(spec, callbacks))
    return UIEGeneral;
  return build(spec, parent, callbacks, ui);
}

CheckedPanel::CheckedPanel(const PanelSpec &spec, const CallbackTable &callbacks) : spec_(spec), callbacks_(callbacks) {
  own(spec_);
  problems_ = validate(spec_, callbacks_);
  if (!problems_.empty())
    return;
  // What each control's build sends is worked out once, from the copies it will be built from.
  plans_.reserve(spec_.controls.size());
  for (const ControlSpec &c : spec_.controls) {
    detail::ControlPlan &plan = plans_.emplace_back();
    plan.dataType = controlDataType(*findKind(*spec_.profile, c.style), c);
    eachStep(*spec_.profile, c, [&](int code, const Value &v) {
      detail::PlannedStep &s = plan.steps.emplace_back(detail::PlannedStep{code, v});
      // The argument Run::ctrlValue gives: a named callback bound, else the plain value.
      if (code >= 0) {
        const auto *callback = std::get_if<CallbackRef>(&v);
        s.argument = callback ? qxui::AttrValue(findCallback(callbacks_, callback->name)->control)
                              : plainValue(v, code, plan.dataType);
      }
      return 0;
    });
  }
}

// Makes the copy's pointers point at copies of their own, tab pages and theirs included.
void CheckedPanel::own(PanelSpec &spec) {
  if (spec.profile)
    spec.profile = &frames_.emplace_back(*spec.profile);
  if (spec.centring)
    spec.centring = &centrings_.emplace_back(*spec.centring);
  if (spec.final618)
    spec.final618 = &finals_.emplace_back(*spec.final618);
  for (ControlSpec &c : spec.controls) {
    if (c.table)
      c.table = &tables_.emplace_back(*c.table);
    if (c.graph)
      c.graph = &graphs_.emplace_back(*c.graph);
    for (TabPageSpec &page : c.pages)
      if (page.page) {
        PanelSpec &copy = pages_.emplace_back(*page.page);
        own(copy);
        page.page = &copy;
      }
  }
}

int buildPanel(const CheckedPanel &panel, int parent, Facade &ui) {
  if (!panel.problems().empty())
    return UIEGeneral;
  return build(panel.spec(), parent, panel.callbacks(), ui, &panel.plans_);
}

} // namespace qxm::builder
