// Panels, the system, monitors and the mouse.
#include <algorithm>
#include <array>
#include <cmath>

#include "internal.h"

namespace qxui {

using detail::state;

std::size_t Panel::bytes() const {
  std::size_t n = sizeof(Panel) + attrs.bytes() + (children.capacity() + zOrder.capacity()) * sizeof(int) +
                  controls.capacity() * sizeof(Control);
  if (title.capacity() > 15)
    n += title.capacity() + 1;
  for (const Control &c : controls)
    n += c.bytes();
  return n;
}

Panel *findPanel(int panel) {
  auto &panels = state().panels;
  if (panel <= 0 || static_cast<std::size_t>(panel) >= panels.size())
    return nullptr;
  return panels[static_cast<std::size_t>(panel)].get();
}

Control *findControl(int panel, int control, int *error) {
  Panel *p = findPanel(panel);
  if (!p) {
    if (error)
      *error = UIEInvalidPanel;
    return nullptr;
  }
  Control *c = p->control(control);
  if (!c && error)
    *error = UIEInvalidControl;
  return c;
}

std::vector<int> panelHandles() {
  std::vector<int> out;
  auto &panels = state().panels;
  for (std::size_t i = 1; i < panels.size(); ++i)
    if (panels[i])
      out.push_back(static_cast<int>(i));
  return out;
}

void panelOrigin(int panel, int *x, int *y) {
  int ax = 0, ay = 0;
  for (Panel *p = findPanel(panel); p; p = findPanel(p->parent)) {
    ax += p->left;
    ay += p->top;
  }
  *x = ax;
  *y = ay;
}

std::size_t modelBytes() {
  std::size_t n = 0;
  auto &s = state();
  n += s.panels.capacity() * sizeof(void *);
  for (auto &p : s.panels)
    if (p)
      n += p->bytes();
  for (auto &m : s.menuBars)
    if (m)
      n += sizeof(MenuBar) + m->nodes.capacity() * sizeof(MenuNode);
  return n;
}

// ---- panel attributes ------------------------------------------------------------------------------

namespace {

using Type = detail::AttrType;

struct AttrInfo {
  int code;
  Type type;
};

// Value types of the codes the layer knows; other codes take any value.
constexpr AttrInfo kAttrTypes[] = {
    {ATTR_CONSTANT_NAME, Type::Text},
    {ATTR_CALLBACK_DATA, Type::Pointer},
    {ATTR_CALLBACK_FUNCTION_POINTER, Type::Callback},
    {ATTR_TITLE, Type::Text},
    {ATTR_TITLE_FONT, Type::Text},
    {ATTR_PANEL_PARENT, Type::ReadOnly},
    {ATTR_LABEL_TEXT, Type::Text},
    {ATTR_LABEL_FONT, Type::Text},
    {ATTR_CTRL_TEXT_652, Type::Text},
    {ATTR_TEXT_FONT, Type::Text},
    {ATTR_ON_TEXT, Type::Text},
    {ATTR_OFF_TEXT, Type::Text},
    {ATTR_MAX_VALUE, Type::DataType},
    {ATTR_MIN_VALUE, Type::DataType},
    {ATTR_DFLT_VALUE, Type::DataType},
    {ATTR_INCR_VALUE, Type::DataType},
    {ATTR_INTERVAL, Type::Double},
    {ATTR_ITEM_NAME, Type::Text},
    {ATTR_XNAME, Type::Text},
    {ATTR_YNAME, Type::Text},
    {ATTR_XAXIS_GAIN, Type::Double},
    {ATTR_YAXIS_GAIN, Type::Double},
    {ATTR_XAXIS_OFFSET, Type::Double},
    {ATTR_YAXIS_OFFSET, Type::Double},
    {ATTR_CTRL_VAL_DEFAULT_NUMERIC, Type::Double},
    {ATTR_DFLT_STRING_CELL_VALUE, Type::Text},
    {ATTR_CTRL_STYLE, Type::ReadOnly},
    {ATTR_NUM_CTRLS, Type::ReadOnly},
    {ATTR_SEPARATOR, Type::ReadOnly},
    {ATTR_SUBMENU_ID, Type::ReadOnly},
    {ATTR_POPUP, Type::ReadOnly},
    {ATTR_NUM_ITEMS, Type::ReadOnly},
    {ATTR_PLOT_AREA_WIDTH, Type::ReadOnly},
    {ATTR_PLOT_AREA_LEFT, Type::ReadOnly},
    // integers and colours with a behaviour or a read-back in the system's code
    {ATTR_DIMMED, Type::Int},
    {ATTR_VISIBLE, Type::Int},
    {ATTR_LEFT, Type::Int},
    {ATTR_TOP, Type::Int},
    {ATTR_WIDTH, Type::Int},
    {ATTR_HEIGHT, Type::Int},
    {ATTR_FRAME_COLOR, Type::Int},
    {ATTR_BACKCOLOR, Type::Int},
    {ATTR_TITLE_COLOR, Type::Int},
    {ATTR_TITLE_BACKCOLOR, Type::Int},
    {ATTR_LABEL_COLOR, Type::Int},
    {ATTR_LABEL_BGCOLOR, Type::Int},
    {ATTR_TEXT_COLOR, Type::Int},
    {ATTR_TEXT_BGCOLOR, Type::Int},
    {ATTR_CMD_BUTTON_COLOR, Type::Int},
    {ATTR_ON_COLOR, Type::Int},
    {ATTR_OFF_COLOR, Type::Int},
    {ATTR_FILL_COLOR, Type::Int},
    {ATTR_PICT_BGCOLOR, Type::Int},
    {ATTR_ZPLANE_POSITION, Type::Int},
    {ATTR_CTRL_TAB_POSITION, Type::Int},
    {ATTR_CTRL_MODE, Type::Int},
    {ATTR_DATA_TYPE, Type::Int},
    {ATTR_DFLT_INDEX, Type::Int},
    {ATTR_PRECISION, Type::Int},
    {ATTR_MAX_ENTRY_LENGTH, Type::Int},
    {ATTR_TEXT_CHARSET, Type::Int},
    {ATTR_LABEL_CHARSET, Type::Int},
    {ATTR_TITLE_CHARSET, Type::Int},
    {ATTR_SHORTCUT_KEY, Type::Int},
    {ATTR_ENABLED, Type::Int},
    {ATTR_CHECKED, Type::Int},
    {ATTR_XFORMAT, Type::Int},
    {ATTR_YFORMAT, Type::Int},
    {ATTR_XDIVISIONS, Type::Int},
    {ATTR_YDIVISIONS, Type::Int},
    {ATTR_XPRECISION, Type::Int},
    {ATTR_YPRECISION, Type::Int},
    {ATTR_XLABEL_VISIBLE, Type::Int},
    {ATTR_YLABEL_VISIBLE, Type::Int},
    {ATTR_REFRESH_GRAPH, Type::Int},
    {ATTR_CURSOR_MODE, Type::Int},
};

// Values read for a never-set attribute (all others read 0, "" or NULL).
struct AttrDefault {
  int code;
  double value;
};
constexpr AttrDefault kAttrDefaults[] = {
    {ATTR_VISIBLE, 1},
    {ATTR_LABEL_VISIBLE, 1},
    {ATTR_XLABEL_VISIBLE, 1},
    {ATTR_YLABEL_VISIBLE, 1},
    {ATTR_REFRESH_GRAPH, 1},
    {ATTR_TITLEBAR_VISIBLE, 1},
    {ATTR_PRECISION, 2},
    {ATTR_MAX_ENTRY_LENGTH, -1},
    {ATTR_TEXT_CHARSET, -1},
    {ATTR_LABEL_CHARSET, -1},
    {ATTR_TITLE_CHARSET, -1},
    {ATTR_MENU_BAR_CHARSET, -1},
    {ATTR_BACKCOLOR, 0xC0C0C0},
    {ATTR_FRAME_COLOR, 0xC0C0C0},
    {ATTR_TEXT_BGCOLOR, 0xFFFFFF},
    {ATTR_CMD_BUTTON_COLOR, 0xC0C0C0},
    {ATTR_ON_COLOR, 0x00FF00},
    {ATTR_OFF_COLOR, 0x808080},
    {ATTR_TITLE_BACKCOLOR, 0x000080},
    {ATTR_TITLE_COLOR, 0xFFFFFF},
    {ATTR_TEXT_POINT_SIZE, 13},
    {ATTR_LABEL_POINT_SIZE, 13},
    {ATTR_TITLE_POINT_SIZE, 13},
    {ATTR_INTERVAL, 1.0},
    {ATTR_ENABLED, 1},
    {ATTR_SHOW_INCDEC_ARROWS, 1},
    {ATTR_CHECK_RANGE, 1},
    {ATTR_FORMAT, VAL_FLOAT_FORMAT_PLAIN},
    {ATTR_INCR_VALUE, 1},
    {ATTR_FILL_COLOR, 0x0000FF},
    {ATTR_GRID_COLOR, 0x808080},
    {ATTR_XFORMAT, VAL_FLOAT_FORMAT_PLAIN},
    {ATTR_YFORMAT, VAL_FLOAT_FORMAT_PLAIN},
    {ATTR_COLUMN_LABELS_VISIBLE, 1},
};

} // namespace

namespace detail {

// First of the library's objects, last to go; hidden, so that each call reaches it directly.
[[gnu::visibility("hidden")]] State gState __attribute__((init_priority(101)));

// A direct table of every code, made when the library is compiled: every attribute set
// asks it (canvas pens and graph attributes lie above 2048 and are set many times a tick).
constexpr std::array<AttrType, kAttrCodes> kAttrTypeOf = [] {
  std::array<AttrType, kAttrCodes> t{};
  t.fill(Type::Any);
  for (const AttrInfo &a : kAttrTypes)
    t[static_cast<std::size_t>(a.code)] = a.type;
  return t;
}();

bool attrDefault(int code, double *v) {
  for (const AttrDefault &a : kAttrDefaults)
    if (a.code == code) {
      *v = a.value;
      return true;
    }
  return false;
}

int checkAttrValue(int code, const AttrValue &v) { return attrValueFits(code, v); }

bool storeArg(AttrStore &attrs, int code, const AttrValue &v) {
  if (v.kind() == AttrValue::Kind::Int && v.asInt() >= -2147483648LL && v.asInt() <= 2147483647LL)
    return attrs.setInt(code, static_cast<int>(v.asInt()));
  if (v.kind() == AttrValue::Kind::Text)
    return attrs.setText(code, v.asText());
  return attrs.set(code, Scalar::fromArg(v));
}

void *pointerArg(const AttrValue &v) { return v.kind() == AttrValue::Kind::Pointer ? v.asPointer() : nullptr; }

// Reads a stored attribute or its default into out.
int readAttr(const AttrStore &attrs, int code, const OutValue &out) {
  double d = 0;
  // Numbers (character sets, colours, sizes: read on every tick of some pages) go straight out.
  const int stored = attrs.numberOf(code, &d);
  if (stored > 0)
    return writeNumber(out, d);
  if (stored < 0) {
    Scalar v;
    attrs.get(code, &v);
    return writeScalar(out, v);
  }
  attrDefault(code, &d);
  switch (out.kind()) {
  case OutValue::Kind::Text:
  case OutValue::Kind::String: return writeText(out, "");
  case OutValue::Kind::Pointer:
  case OutValue::Kind::CtrlCallback:
  case OutValue::Kind::PanelCallback:
  case OutValue::Kind::MenuCallback:
    if (!out.target())
      return UIENullPointer;
    *static_cast<void **>(out.target()) = nullptr;
    return 0;
  default: return writeNumber(out, d);
  }
}

int intArg(const AttrValue &v, int *out) {
  if (v.kind() == AttrValue::Kind::Int && v.asInt() >= -2147483648LL && v.asInt() <= 4294967295LL) {
    *out = static_cast<int>(static_cast<std::uint32_t>(v.asInt()));
    return 0;
  }
  if (v.kind() == AttrValue::Kind::Double && std::trunc(v.asDouble()) == v.asDouble() &&
      std::fabs(v.asDouble()) <= 2147483647.0) {
    *out = static_cast<int>(v.asDouble());
    return 0;
  }
  return UIEBadValueType;
}

void forgetPanel(int panel) {
  State &s = state();
  s.popups.erase(std::remove(s.popups.begin(), s.popups.end(), panel), s.popups.end());
  s.timers.erase(std::remove_if(s.timers.begin(), s.timers.end(), [&](auto &t) { return t.first == panel; }),
                 s.timers.end());
  // A popup that goes gives the input back to the popup under it, which still waits; else
  // the panel it lay in takes over, as when it is hidden. Never no panel while one is on the
  // screen: the program places its menus and messages over the active panel.
  if (s.activePanel == panel) {
    const Panel *p = findPanel(panel);
    const Panel *parent = p ? findPanel(p->parent) : nullptr;
    s.activePanel = !s.popups.empty()                                  ? s.popups.back()
                    : parent && parent->visible && !parent->discarding ? p->parent
                                                                       : 0;
  }
}

bool modalBlocked(int panel) {
  State &s = state();
  // A wait holds user input back, except in a modal loop run inside it.
  if (s.waitDepth > 0 && s.loopDepth <= s.waitLoopDepth)
    return true;
  if (s.popups.empty())
    return false;
  int top = s.popups.back();
  for (Panel *p = findPanel(panel); p; p = findPanel(p->parent))
    if (p->handle == top)
      return false;
  return true;
}

void setPanelShown(Panel &p, bool shown) {
  if (p.visible == shown)
    return;
  p.visible = shown;
  auto &list = state().shownPanels;
  const auto at = std::lower_bound(list.begin(), list.end(), p.handle);
  if (shown)
    list.insert(at, p.handle);
  else if (at != list.end() && *at == p.handle)
    list.erase(at);
}

void resetModel() {
  State &s = state();
  for (auto &p : s.panels)
    p.reset();
  for (auto &m : s.menuBars)
    m.reset();
  if (s.panels.empty())
    s.panels.resize(1);
  if (s.menuBars.empty())
    s.menuBars.resize(1);
  s.timers.clear();
  s.deferred.clear();
  s.frames.clear();
  s.popups.clear();
  s.shownPanels.clear();
  s.changes.clear();
  s.changeKeys.clear();
  s.activePanel = 0;
  s.cursor = VAL_DEFAULT_CURSOR;
  s.resolutionAdjustment = 0;
  s.languageCharset = VAL_CHARSET_DEFAULT;
  s.popupTexts.clear();
  s.monitors = {{1, 0, 0, 1920, 1080}};
  s.mouseX = s.mouseY = s.mouseLeft = s.mouseRight = s.mouseKeys = 0;
  s.keyTokens.clear();
  s.dropTokens.clear();
  s.typedPanel = s.typedControl = 0;
  s.focusPanel = s.focusControl = 0;
  s.tickTime = -1;
  s.loopDepth = 0;
  s.waitDepth = 0;
  s.waitLoopDepth = 0;
  s.runningTimers.clear();
  s.polling = false;
  s.debugOutput = -1;
  resetKinds();
}

} // namespace detail

using namespace detail;

static void centre(Panel &p, bool horizontal) {
  int pw, ph;
  if (Panel *parent = findPanel(p.parent)) {
    pw = parent->width;
    ph = parent->height;
  } else {
    const Monitor &m = state().monitors.front();
    pw = m.width;
    ph = m.height;
  }
  if (horizontal)
    p.left = (pw - p.width) / 2;
  else
    p.top = (ph - p.height) / 2;
}

// The size the content scaling works from: below ATTR_MIN_WIDTH/HEIGHT_FOR_SCALING the
// contents keep the scale of that size.
static int scalingExtent(const Panel &p, int size, int minCode) { return std::max(size, p.attrs.getInt(minCode, 0)); }

static int scaled(int v, double f) { return static_cast<int>(std::lround(v * f)); }

// Scales the panel's contents when its size changes while ATTR_SCALE_CONTENTS_ON_RESIZE is
// on: controls' places and sizes, labels placed explicitly (place and size), table column
// widths, row heights and label strips, (through Panel::fontScale) the fonts, and what a kind
// holds beyond its own box (KindOps::scaled: the pages an attached-page tab control shows).
static void scaleContents(Panel &p, int oldWidth, int oldHeight) {
  if (!p.attrs.getInt(ATTR_SCALE_CONTENTS_ON_RESIZE, 0))
    return;
  const int ow = scalingExtent(p, oldWidth, ATTR_MIN_WIDTH_FOR_SCALING);
  const int oh = scalingExtent(p, oldHeight, ATTR_MIN_HEIGHT_FOR_SCALING);
  const double fx = ow > 0 ? static_cast<double>(scalingExtent(p, p.width, ATTR_MIN_WIDTH_FOR_SCALING)) / ow : 1.0;
  const double fy = oh > 0 ? static_cast<double>(scalingExtent(p, p.height, ATTR_MIN_HEIGHT_FOR_SCALING)) / oh : 1.0;
  if (fx == 1.0 && fy == 1.0)
    return;
  p.contentScaleX *= fx;
  p.contentScaleY *= fy;
  const int handle = p.handle;
  std::vector<int> tables;
  struct Before {
    int id, width, height;
  };
  std::vector<Before> kinds;
  for (Control &c : p.controls) {
    if (!c.live())
      continue;
    if (kindOps(c.kind))
      kinds.push_back({c.id, c.width, c.height});
    c.left = scaled(c.left, fx);
    c.width = scaled(c.width, fx);
    c.top = scaled(c.top, fy);
    c.height = scaled(c.height, fy);
    for (auto [code, f] :
         {std::pair{ATTR_LABEL_LEFT, fx}, {ATTR_LABEL_TOP, fy}, {ATTR_LABEL_WIDTH, fx}, {ATTR_LABEL_HEIGHT, fy}}) {
      Scalar v;
      if (c.attrs.get(code, &v) && v.kind == Scalar::Kind::Number &&
          v.number != static_cast<double>(static_cast<int>(VAL_AUTO_CENTER)))
        c.attrs.setInt(code, scaled(static_cast<int>(v.number), f));
    }
    if (c.kind == CtrlKind::Table)
      tables.push_back(c.id);
    noteChange(Change::What::CtrlAttribute, handle, c.id, ATTR_WIDTH);
  }
  // Tables through their own calls (rows and columns keep their attributes apart).
  for (int t : tables) {
    int rows = 0, cols = 0, v = 0;
    GetNumTableRows(handle, t, &rows);
    GetNumTableColumns(handle, t, &cols);
    for (int col = 1; col <= cols; ++col)
      if (GetTableColumnAttribute(handle, t, col, ATTR_COLUMN_WIDTH, &v) >= 0)
        SetTableColumnAttribute(handle, t, col, ATTR_COLUMN_WIDTH, std::max(1, scaled(v, fx)));
    for (int row = 1; row <= rows; ++row)
      if (GetTableRowAttribute(handle, t, row, ATTR_ROW_HEIGHT, &v) >= 0)
        SetTableRowAttribute(handle, t, row, ATTR_ROW_HEIGHT, std::max(1, scaled(v, fy)));
    for (auto [code, f] : {std::pair{ATTR_ROW_LABELS_WIDTH, fx}, {ATTR_COLUMN_LABELS_HEIGHT, fy}})
      if (GetCtrlAttribute(handle, t, code, &v) >= 0 && v > 0)
        SetCtrlAttribute(handle, t, code, std::max(1, scaled(v, f)));
  }
  for (const Before &b : kinds)
    if (Control *c = p.control(b.id); c && c->live())
      if (KindOps *ops = kindOps(c->kind))
        ops->scaled(p, *c, b.width, b.height);
}

} // namespace qxui

using namespace qxui;
using namespace qxui::detail;

int InitUserInterface() {
  State &s = state();
  if (s.panels.empty())
    s.panels.resize(1);
  if (s.menuBars.empty())
    s.menuBars.resize(1);
  return 0;
}

int NewPanel(int parent, const char *title, int top, int left, int height, int width) {
  InitUserInterface();
  if (parent != 0) {
    Panel *pp = findPanel(parent);
    if (!pp || pp->discarding)
      return UIEInvalidPanel;
  }
  State &s = state();
  auto p = std::make_unique<Panel>();
  int handle = static_cast<int>(s.panels.size());
  p->handle = handle;
  p->parent = parent;
  p->title = title ? title : "";
  p->height = height;
  p->width = width;
  p->top = top;
  p->left = left;
  s.panels.push_back(std::move(p));
  Panel &np = *s.panels.back();
  if (top == VAL_AUTO_CENTER)
    centre(np, false);
  if (left == VAL_AUTO_CENTER)
    centre(np, true);
  if (Panel *pp = findPanel(parent))
    pp->children.push_back(handle);
  noteChange(Change::What::PanelCreated, handle);
  return handle;
}

int SetPanelAttribute(int panel, int attribute, AttrValue value) {
  Panel *p = findPanel(panel);
  if (!p)
    return UIEInvalidPanel;
  int rc = setCommonAttr(*p, attribute, value);
  if (rc != kNotHandled) {
    if (rc >= 0)
      touchPanel(panel); // no view shows a callback
    return rc;
  }
  int iv = 0;
  auto needInt = [&]() { return intArg(value, &iv); };
  // Pages set their titles and places again on every show: a set of the value the panel
  // holds changes nothing, its revision stays and the views do not hear of it.
  bool changed = true;
  switch (attribute) {
  case ATTR_TITLE:
    changed = p->title != value.asText();
    if (changed)
      p->title = value.asText();
    break;
  case ATTR_VISIBLE:
    if ((rc = needInt()) < 0)
      return rc;
    return iv ? DisplayPanel(panel) : HidePanel(panel);
  case ATTR_LEFT:
  case ATTR_TOP:
  case ATTR_WIDTH:
  case ATTR_HEIGHT: {
    if ((rc = needInt()) < 0)
      return rc;
    const int oldL = p->left, oldT = p->top, oldW = p->width, oldH = p->height;
    if (attribute == ATTR_LEFT) {
      p->left = iv;
      if (iv == VAL_AUTO_CENTER)
        centre(*p, true);
    } else if (attribute == ATTR_TOP) {
      p->top = iv;
      if (iv == VAL_AUTO_CENTER)
        centre(*p, false);
    } else if (attribute == ATTR_WIDTH) {
      if (iv < 0)
        return UIEValueOutOfRange;
      p->width = iv;
    } else {
      if (iv < 0)
        return UIEValueOutOfRange;
      p->height = iv;
    }
    if (p->width != oldW || p->height != oldH)
      scaleContents(*p, oldW, oldH);
    // Compared where the set leaves the panel: a centring that finds the panel centred
    // already moves nothing.
    changed = p->left != oldL || p->top != oldT || p->width != oldW || p->height != oldH;
    break;
  }
  case ATTR_ACTIVE_CTRL:
    if ((rc = needInt()) < 0)
      return rc;
    return SetActiveCtrl(panel, iv);
  case ATTR_CLOSE_CTRL:
    if ((rc = needInt()) < 0)
      return rc;
    if (iv != 0 && !p->control(iv))
      return UIEInvalidControl;
    if (p->closeCtrl != iv) {
      p->closeCtrl = iv;
      touchPanel(panel);
    }
    return 0;
  case ATTR_MOUSE_CURSOR:
    if ((rc = needInt()) < 0)
      return rc;
    changed = p->cursor != iv;
    p->cursor = iv;
    break;
  case ATTR_MENU_BAR:
    if ((rc = needInt()) < 0)
      return rc;
    return SetPanelMenuBar(panel, iv);
  case ATTR_DROP_FILES:
    if ((rc = needInt()) < 0)
      return rc;
    if (p->dropFiles != (iv != 0)) {
      p->dropFiles = iv != 0;
      touchPanel(panel);
    }
    return 0;
  default: changed = storeArg(p->attrs, attribute, value); break;
  }
  if (changed)
    noteChange(Change::What::PanelAttribute, panel, 0, attribute);
  return 0;
}

int GetPanelAttribute(int panel, int attribute, OutValue value) {
  if (!value.target())
    return UIENullPointer;
  Panel *p = findPanel(panel);
  if (!p)
    return UIEInvalidPanel;
  switch (attribute) {
  case ATTR_CALLBACK_DATA:
    if (value.kind() != OutValue::Kind::Pointer)
      return UIEBadValueType;
    *static_cast<void **>(value.target()) = p->callbackData;
    return 0;
  case ATTR_CALLBACK_FUNCTION_POINTER:
    if (value.kind() != OutValue::Kind::PanelCallback)
      return UIEBadValueType;
    *static_cast<PanelCallbackPtr *>(value.target()) = p->callback;
    return 0;
  case ATTR_TITLE: return writeText(value, p->title);
  case ATTR_VISIBLE: return writeNumber(value, p->visible);
  case ATTR_LEFT: return writeNumber(value, p->left);
  case ATTR_TOP: return writeNumber(value, p->top);
  case ATTR_WIDTH: return writeNumber(value, p->width);
  case ATTR_HEIGHT: return writeNumber(value, p->height);
  case ATTR_PANEL_PARENT: return writeNumber(value, p->parent);
  case ATTR_ACTIVE_CTRL: return writeNumber(value, p->activeCtrl);
  case ATTR_CLOSE_CTRL: return writeNumber(value, p->closeCtrl);
  case ATTR_MOUSE_CURSOR: return writeNumber(value, p->cursor);
  case ATTR_MENU_BAR: return writeNumber(value, p->menuBar);
  case ATTR_DROP_FILES: return writeNumber(value, p->dropFiles);
  case ATTR_POPUP: {
    auto &pop = state().popups;
    return writeNumber(value, std::find(pop.begin(), pop.end(), panel) != pop.end());
  }
  case ATTR_NUM_CTRLS: {
    int n = 0;
    for (const Control &c : p->controls)
      n += c.live();
    return writeNumber(value, n);
  }
  default: return readAttr(p->attrs, attribute, value);
  }
}

int DisplayPanel(int panel) {
  Panel *p = findPanel(panel);
  if (!p || p->discarding)
    return UIEInvalidPanel;
  // A window shown again (its page chosen once more) is shown anew: the view brings it to the
  // front, above the windows the user clicked since.
  if (!p->visible || !p->parent) {
    setPanelShown(*p, true);
    noteChange(Change::What::PanelShown, panel);
  }
  state().activePanel = panel;
  return 0;
}

int HidePanel(int panel) {
  Panel *p = findPanel(panel);
  if (!p)
    return UIEInvalidPanel;
  auto &pop = state().popups;
  if (std::find(pop.begin(), pop.end(), panel) != pop.end()) {
    pop.erase(std::remove(pop.begin(), pop.end(), panel), pop.end());
    noteChange(Change::What::PopupStack, panel);
  }
  if (p->visible) {
    setPanelShown(*p, false);
    noteChange(Change::What::PanelHidden, panel);
  }
  if (state().activePanel == panel)
    state().activePanel = !pop.empty()                                                         ? pop.back()
                          : p->parent && findPanel(p->parent) && findPanel(p->parent)->visible ? p->parent
                                                                                               : 0;
  return 0;
}

int DiscardPanel(int panel) {
  Panel *p = findPanel(panel);
  if (!p || p->discarding)
    return UIEInvalidPanel;
  p->discarding = true;
  forgetPanel(panel);
  // Children first, then the controls in id order, then the panel itself.
  std::vector<int> children = p->children;
  for (int child : children)
    DiscardPanel(child);
  for (std::size_t i = 0; i < p->controls.size(); ++i) {
    int id = static_cast<int>(i) + 2;
    if (p->control(id))
      DiscardCtrl(panel, id);
  }
  dispatchPanelEvent(panel, EVENT_DISCARD, 0, 0);
  p = findPanel(panel);
  if (p->menuBar)
    DiscardMenuBar(p->menuBar);
  if (Panel *parent = findPanel(p->parent)) {
    auto &ch = parent->children;
    ch.erase(std::remove(ch.begin(), ch.end(), panel), ch.end());
  }
  forgetPanel(panel);
  setPanelShown(*p, false);
  noteChange(Change::What::PanelDiscarded, panel);
  state().panels[static_cast<std::size_t>(panel)].reset();
  return 0;
}

// The highest revision of the panel and of the panels on it. Every change takes a revision
// higher than all before, and a child made or discarded moves its parent's own: the highest
// moves with every change anywhere on the panel.
static std::uint64_t subtreeRevision(const Panel &p) {
  std::uint64_t r = p.revision;
  for (int child : p.children)
    if (const Panel *c = findPanel(child))
      r = std::max(r, subtreeRevision(*c));
  return r;
}

// Pages ask it for each control they leave alone on a tick: the look-up is made in place.
int GetCtrlRevision(int panel, int control, std::uint64_t *revision) {
  if (!revision)
    return UIENullPointer;
  Panel *p = nullptr;
  Control *c = nullptr;
  if (int err = liveControl(panel, control, &p, &c))
    return err;
  *revision = c->revision;
  return 0;
}

// Pages ask it for all the controls they may leave alone on a tick, in one call.
int GetCtrlRevisions(int panel, const int *controls, int count, std::uint64_t *revisions) {
  if (count < 0)
    return UIEValueOutOfRange;
  if (count > 0 && (!controls || !revisions))
    return UIENullPointer;
  const Panel *p = findPanel(panel);
  if (!p)
    return UIEInvalidPanel;
  for (int n = 0; n < count; ++n) {
    const Control *c = p->control(controls[n]);
    revisions[n] = c ? c->revision : 0;
  }
  return 0;
}

// A panel's number as of gives it, for the two calls below.
template <class Of> static int panelRevision(int panel, std::uint64_t *revision, Of of) {
  if (!revision)
    return UIENullPointer;
  const Panel *p = findPanel(panel);
  if (!p)
    return UIEInvalidPanel;
  *revision = of(*p);
  return 0;
}

int GetPanelRevision(int panel, std::uint64_t *revision) { return panelRevision(panel, revision, subtreeRevision); }

int GetPanelContentRevision(int panel, std::uint64_t *revision) {
  return panelRevision(panel, revision, [](const Panel &p) { return p.content; });
}

int SetCtrlOutsideContent(int panel, int control, int outside) {
  Panel *p = nullptr;
  Control *c = nullptr;
  if (int err = liveControl(panel, control, &p, &c))
    return err;
  // Nothing a view shows, and no revision moves: the mark only says what the content
  // revision counts from now on.
  c->flags = static_cast<std::uint16_t>(outside ? (c->flags | CF_OUTSIDE_CONTENT) : (c->flags & ~CF_OUTSIDE_CONTENT));
  return 0;
}

int GetActivePanel() { return findPanel(state().activePanel) ? state().activePanel : 0; }

int SetActivePanel(int panel) {
  if (!findPanel(panel))
    return UIEInvalidPanel;
  state().activePanel = panel;
  return 0;
}

int GetActiveCtrl(int panel) {
  Panel *p = findPanel(panel);
  if (!p)
    return UIEInvalidPanel;
  return p->control(p->activeCtrl) ? p->activeCtrl : 0;
}

int SetActiveCtrl(int panel, int control) {
  Panel *p = findPanel(panel);
  if (!p)
    return UIEInvalidPanel;
  if (control != 0 && !p->control(control))
    return UIEInvalidControl;
  p->activeCtrl = control;
  // The program moves the keyboard within the panel that holds it.
  if (State &s = state(); s.focusPanel == panel)
    s.focusControl = control;
  noteChange(Change::What::PanelAttribute, panel, 0, ATTR_ACTIVE_CTRL);
  return 0;
}

int EnableDragAndDrop(int panel) { return SetPanelAttribute(panel, ATTR_DROP_FILES, 1); }

namespace {
// The system attributes: each an int of the layer's state.
int *systemAttribute(int attribute) {
  switch (attribute) {
  case ATTR_RESOLUTION_ADJUSTMENT: return &state().resolutionAdjustment;
  case ATTR_LANGUAGE_CHARSET: return &state().languageCharset;
  default: return nullptr;
  }
}
} // namespace

int GetSystemAttribute(int attribute, OutValue value) {
  if (attribute == ATTR_POPUP_TEXTS)
    return writeText(value, state().popupTexts);
  const int *v = systemAttribute(attribute);
  return v ? writeNumber(value, *v) : UIEInvalidAttribute;
}

int SetSystemAttribute(int attribute, AttrValue value) {
  if (attribute == ATTR_POPUP_TEXTS) {
    if (value.kind() != AttrValue::Kind::Text)
      return UIEDataTypeMismatch;
    state().popupTexts = value.asText();
    return 0;
  }
  int *target = systemAttribute(attribute);
  if (!target)
    return UIEInvalidAttribute;
  int v;
  int rc = intArg(value, &v);
  if (rc < 0)
    return rc;
  *target = v;
  return 0;
}

int GetMonitorFromPanel(int panel, int *monitor) {
  if (!monitor)
    return UIENullPointer;
  Panel *p = findPanel(panel);
  if (!p)
    return UIEInvalidPanel;
  int x, y;
  panelOrigin(panel, &x, &y);
  x += p->width / 2;
  y += p->height / 2;
  const auto &mons = state().monitors;
  *monitor = mons.front().id;
  for (const Monitor &m : mons)
    if (x >= m.left && x < m.left + m.width && y >= m.top && y < m.top + m.height) {
      *monitor = m.id;
      break;
    }
  return 0;
}

int GetMonitorAttribute(int monitor, int attribute, int *value) {
  if (!value)
    return UIENullPointer;
  for (const Monitor &m : state().monitors) {
    if (m.id != monitor)
      continue;
    switch (attribute) {
    case ATTR_LEFT: *value = m.left; return 0;
    case ATTR_TOP: *value = m.top; return 0;
    case ATTR_WIDTH: *value = m.width; return 0;
    case ATTR_HEIGHT: *value = m.height; return 0;
    default: return UIEInvalidAttribute;
    }
  }
  return UIEInvalidMonitor;
}

void qxui::setMonitors(const std::vector<MonitorRect> &monitors) {
  std::vector<Monitor> list;
  for (const MonitorRect &m : monitors)
    if (m.width > 0 && m.height > 0)
      list.push_back({static_cast<int>(list.size()) + 1, m.left, m.top, m.width, m.height});
  if (!list.empty())
    state().monitors = std::move(list);
}

int SetMouseCursor(int cursor) {
  state().cursor = cursor;
  noteChange(Change::What::CursorChanged, 0);
  return 0;
}

int GetMouseCursor(int *cursor) {
  if (!cursor)
    return UIENullPointer;
  *cursor = state().cursor;
  return 0;
}

static void setIf(int *p, int v) {
  if (p)
    *p = v;
}

int GetRelativeMouseState(int panel, int control, int *x, int *y, int *leftButton, int *rightButton, int *keys) {
  Panel *p = findPanel(panel);
  if (!p)
    return UIEInvalidPanel;
  int ox, oy;
  panelOrigin(panel, &ox, &oy);
  if (control != 0) {
    int err = 0;
    Control *c = findControl(panel, control, &err);
    if (!c)
      return err;
    ox += c->left;
    oy += c->top;
  }
  State &s = state();
  setIf(x, s.mouseX - ox);
  setIf(y, s.mouseY - oy);
  setIf(leftButton, s.mouseLeft);
  setIf(rightButton, s.mouseRight);
  setIf(keys, s.mouseKeys);
  return 0;
}

int GetGlobalMouseState(int *panel, int *x, int *y, int *leftButton, int *rightButton, int *keys) {
  State &s = state();
  // The panel under the mouse: the last-created visible panel containing the point. A
  // program with many devices holds many hidden panels: only the visible ones are visited,
  // last first, and the first that holds the point is the one.
  int under = 0;
  for (auto it = s.shownPanels.rbegin(); it != s.shownPanels.rend() && !under; ++it) {
    const Panel *p = panelAt(s, *it);
    if (p == nullptr || !p->visible)
      continue;
    int ox = 0, oy = 0;
    for (const Panel *q = p; q; q = panelAt(s, q->parent)) {
      ox += q->left;
      oy += q->top;
    }
    if (s.mouseX >= ox && s.mouseX < ox + p->width && s.mouseY >= oy && s.mouseY < oy + p->height)
      under = *it;
  }
  setIf(panel, under);
  setIf(x, s.mouseX);
  setIf(y, s.mouseY);
  setIf(leftButton, s.mouseLeft);
  setIf(rightButton, s.mouseRight);
  setIf(keys, s.mouseKeys);
  return 0;
}

Point MakePoint(int x, int y) { return Point{x, y}; }
Rect MakeRect(int top, int left, int height, int width) { return Rect{top, left, height, width}; }
int MakeColor(int red, int green, int blue) { return ((red & 0xFF) << 16) | ((green & 0xFF) << 8) | (blue & 0xFF); }
