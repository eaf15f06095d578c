// Trees: items in tree order with value, label, images, colour, emphasis and expansion;
// insertion as first child or as the next sibling; deletion with the children; the active
// item; the image list; the user's clicks and drags.
#include <algorithm>

#include "kinds_internal.h"

namespace qxui {

using namespace detail;
using namespace kinds;

namespace {

// Checked on insertion. It also keeps positions well inside the range of int, which the casts from
// size_t rely on.
constexpr int kMaxItems = 1000000;

// Returns the first match in tree order, so with duplicate values the later items can't be found
// this way. Callers take -1 as "no match" and anything lower as an error code.
int findValue(const Control &c, const TreeData &t, const AttrValue &v) {
  Scalar s;
  if (int rc = itemValue(c, v, &s); rc < 0)
    return rc;
  for (std::size_t i = 0; i < t.items.size(); ++i) {
    const Scalar &iv = t.items[i].value;
    // Text is compared with text and numbers exactly, with no tolerance for rounding.
    if (s.kind == Scalar::Kind::Text ? iv.text == s.text : iv.number == s.number)
      return static_cast<int>(i);
  }
  return -1;
}

class TreeOps final : public KindOps {
public:
  void create(Panel &, Control &c) override { c.data = std::make_unique<TreeData>(); }
  int setAttribute(Panel &, Control &c, int attribute, const AttrValue &v) override {
    auto *t = c.as<TreeData>();
    // The item count follows from the items and can't be set. Other attributes are passed back as
    // not handled.
    if (!t || attribute != ATTR_CTRL_INDEX)
      return attribute == ATTR_NUM_ITEMS ? UIEInvalidAttribute : kNotHandled;
    int iv;
    if (intArg(v, &iv) < 0)
      return UIEBadValueType;
    // -1 is valid and means no active item. With three items the range is -1 to 2.
    if (iv < -1 || iv >= static_cast<int>(t->items.size()))
      return UIEIndexOutOfRange;
    t->active = iv;
    return 0;
  }
  int getAttribute(const Panel &, const Control &c, int attribute, const OutValue &out) override {
    auto *t = c.as<TreeData>();
    if (!t)
      return kNotHandled;
    if (attribute == ATTR_CTRL_INDEX)
      return writeNumber(out, t->active);
    if (attribute == ATTR_NUM_ITEMS)
      return writeNumber(out, static_cast<double>(t->items.size()));
    return kNotHandled;
  }
  // Makes the first item with this value active; it doesn't change the value of an item. That is
  // the counterpart of getValue(), which returns the active item's value and fails when there is
  // none.
  int setValue(Panel &, Control &c, const AttrValue &v) override {
    auto *t = c.as<TreeData>();
    if (!t)
      return UIEOperationNotApplicable;
    int i = findValue(c, *t, v);
    if (i < 0)
      return i == -1 ? UIEValueOutOfRange : i;
    t->active = i;
    return 0;
  }
  int getValue(const Panel &, const Control &c, const OutValue &out) override {
    auto *t = c.as<TreeData>();
    if (!t)
      return UIEOperationNotApplicable;
    if (t->active < 0)
      return UIEIndexOutOfRange;
    return writeScalar(out, t->items[static_cast<std::size_t>(t->active)].value);
  }
  int defaultCtrl(Panel &, Control &c) override {
    if (auto *t = c.as<TreeData>())
      t->active = t->items.empty() ? -1 : 0;
    return 0;
  }
};

TreeOps gOps;
// The comma expression registers the operations during static initialisation. It stands below gOps
// because objects in one source file are initialised in order.
[[maybe_unused]] const bool gRegistered = (registerKind(CtrlKind::Tree, &gOps), true);

// The pointer goes into the item vector, so inserting or deleting items makes it invalid. On
// failure the result is nullptr and the code is in *err.
TreeItem *itemAt(int panel, int tree, int index, Control **c, int *err) {
  Panel *p = nullptr;
  TreeData *t = lookup<TreeData>(panel, tree, &p, c, err, CtrlKind::Tree);
  if (!t)
    return nullptr;
  if (index < 0 || static_cast<std::size_t>(index) >= t->items.size()) {
    *err = UIEIndexOutOfRange;
    return nullptr;
  }
  return &t->items[static_cast<std::size_t>(index)];
}

// The checks depend on the attribute and the value, not on the item, and come before the write, so
// a rejected call leaves the item unchanged.
int setItemAttr(TreeItem &it, int attribute, const AttrValue &v) {
  int rc = checkAttrValue(attribute, v);
  if (rc < 0)
    return rc;
  if (attribute == ATTR_LABEL_TEXT) {
    if (v.kind() != AttrValue::Kind::Text)
      return UIEBadValueType;
    it.label = v.asText();
    return 0;
  }
  int iv = 0;
  bool intCode = attribute == ATTR_TREE_IMAGE || attribute == ATTR_TREE_COLLAPSED_IMAGE ||
                 attribute == ATTR_TREE_EMPHASIS || attribute == ATTR_TREE_EXPANDED || attribute == ATTR_LABEL_COLOR;
  if (intCode && intArg(v, &iv) < 0)
    return UIEBadValueType;
  switch (attribute) {
  case ATTR_TREE_IMAGE: it.image = iv; return 0;
  case ATTR_TREE_COLLAPSED_IMAGE: it.collapsedImage = iv; return 0;
  case ATTR_TREE_EMPHASIS: it.emphasis = iv != 0; return 0;
  case ATTR_TREE_EXPANDED: it.expanded = iv != 0; return 0;
  case ATTR_LABEL_COLOR: it.color = iv; return 0;
  // Both follow from where the item stands in the tree, so they can be read but not set.
  case ATTR_TREE_LEVEL:
  case ATTR_TREE_PARENT: return UIEInvalidAttribute;
  default: storeArg(it.attrs, attribute, v); return 0;
  }
}

} // namespace

// Items are a flat list in tree order, so the parent is the nearest earlier item with a lower
// level. With levels 0, 1, 2, 1, the search from index 3 passes 2 and 1 and stops at 0. Top items
// give -1.
int TreeData::parent(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= items.size())
    return -1;
  int level = items[static_cast<std::size_t>(index)].level;
  for (int i = index - 1; i >= 0; --i)
    if (items[static_cast<std::size_t>(i)].level < level)
      return i;
  return -1;
}

// Returns the index just past the item and its descendants. With levels 0, 1, 2, 1, 0, index 1
// gives 3 and index 0 gives 4. An index out of range gives the item count, so callers check the
// range first.
int TreeData::subtreeEnd(int index) const {
  int n = static_cast<int>(items.size());
  if (index < 0 || index >= n)
    return n;
  int level = items[static_cast<std::size_t>(index)].level;
  int end = index + 1;
  while (end < n && items[static_cast<std::size_t>(end)].level > level)
    ++end;
  return end;
}

namespace input {

int treeItemEvent(int panel, int tree, int event, int index) {
  int rc = reachable(panel, tree, false);
  if (rc < 0)
    return rc;
  Control *c = nullptr;
  int err = 0;
  if (!itemAt(panel, tree, index, &c, &err))
    return err;
  if (event >= EVENT_LEFT_CLICK && event <= EVENT_RIGHT_DOUBLE_CLICK)
    detail::clickActivates(panel);
  auto *t = c->as<TreeData>();
  // Clicking the item that is already active sends no value change. Otherwise the active index is
  // set before the event, so the callback reads the new item, and the change comes before the
  // click itself.
  if ((event == EVENT_LEFT_CLICK || event == EVENT_VAL_CHANGED) && t->active != index) {
    t->active = index;
    noteChange(Change::What::CtrlValue, panel, tree);
    dispatchCtrlEvent(panel, tree, EVENT_VAL_CHANGED, 0, index);
  }
  // A value change has been dealt with above and must not be sent twice.
  if (event != EVENT_VAL_CHANGED)
    dispatchCtrlEvent(panel, tree, event, 0, index);
  return finishInput(0);
}

// Sends the events but moves no item; any reordering is up to the program's callback.
int dragTreeItem(int panel, int tree, int from, int onto) {
  int rc = reachable(panel, tree, true);
  if (rc < 0)
    return rc;
  Control *c = nullptr;
  int err = 0;
  if (!itemAt(panel, tree, from, &c, &err) || !itemAt(panel, tree, onto, &c, &err))
    return err;
  // A callback that returns 1 for the drag stops it, and no drop follows.
  if (dispatchCtrlEvent(panel, tree, EVENT_DRAG, 0, from) == 1)
    return finishInput(1);
  return finishInput(dispatchCtrlEvent(panel, tree, EVENT_DROP, from, onto));
}

} // namespace input

} // namespace qxui

using namespace qxui;
using namespace qxui::kinds;

int InsertTreeItem(int panel, int tree, int relation, int relativeIndex, const char *label, AttrValue value) {
  // All checks and the value conversion come before the insertion, so an error leaves the tree as
  // it was.
  QX_KIND(TreeData, CtrlKind::Tree, panel, tree)
  int n = static_cast<int>(d->items.size());
  if (relation != VAL_SIBLING && relation != VAL_CHILD)
    return UIEValueOutOfRange;
  if (relativeIndex < -1 || relativeIndex >= n)
    return UIEIndexOutOfRange;
  if (n >= kMaxItems)
    return UIEValueOutOfRange;
  TreeItem item;
  int rc = itemValue(*c, value, &item.value);
  if (rc < 0)
    return rc;
  item.label = label ? label : "";
  int at;
  // -1 appends at the end of the whole tree and keeps the level of a new TreeItem, whatever the
  // relation.
  if (relativeIndex == -1) {
    at = n;
  } else if (relation == VAL_CHILD) {
    // A new child goes in front of the existing children. With levels 0, 1, 2, 1, a child of 0
    // lands at index 1 with level 1.
    at = relativeIndex + 1;
    item.level = d->items[static_cast<std::size_t>(relativeIndex)].level + 1;
  } else {
    // The sibling must go behind the whole subtree, or it would take over the children of the
    // item. With the same levels, a sibling of 1 lands at index 3.
    at = d->subtreeEnd(relativeIndex);
    item.level = d->items[static_cast<std::size_t>(relativeIndex)].level;
  }
  d->items.insert(d->items.begin() + at, std::move(item));
  // Keeps the same item active after the shift: active 3 and an insertion at 1 gives 4. With none
  // active, -1 stays -1.
  if (d->active >= at)
    ++d->active;
  noteChange(Change::What::CtrlItems, panel, tree);
  return at;
}

int DeleteTreeItem(int panel, int tree, int index) {
  QX_KIND(TreeData, CtrlKind::Tree, panel, tree)
  int n = static_cast<int>(d->items.size());
  if (index < 0 || index >= n)
    return UIEIndexOutOfRange;
  int end = d->subtreeEnd(index);
  d->items.erase(d->items.begin() + index, d->items.begin() + end);
  // Compares old positions with the deleted range. With levels 0, 1, 2, 1, 0, deleting index 1
  // removes two items: an active 4 becomes 2, and an active 2, now gone, becomes 1. The limit uses
  // the shortened list, so deleting the last item activates the one before it.
  if (d->active >= end)
    d->active -= end - index;
  else if (d->active >= index)
    d->active = d->items.empty() ? -1 : std::min(index, static_cast<int>(d->items.size()) - 1);
  noteChange(Change::What::CtrlItems, panel, tree);
  return 0;
}

int ClearTree(int panel, int tree) {
  QX_KIND(TreeData, CtrlKind::Tree, panel, tree)
  d->items.clear();
  // The images are kept, so indices returned by AddTreeImage stay valid for items added later.
  d->active = -1;
  noteChange(Change::What::CtrlItems, panel, tree);
  return 0;
}

int GetNumTreeItems(int panel, int tree, int *count) {
  if (!count)
    return UIENullPointer;
  QX_KIND(TreeData, CtrlKind::Tree, panel, tree)
  *count = static_cast<int>(d->items.size());
  return 0;
}

int SetTreeItemValue(int panel, int tree, int index, AttrValue value) {
  Control *c = nullptr;
  int err = 0;
  TreeItem *it = itemAt(panel, tree, index, &c, &err);
  if (!it)
    return err;
  Scalar v;
  // The value is converted into a local first, so a failed conversion leaves the item's old value
  // in place.
  if (int rc = itemValue(*c, value, &v); rc < 0)
    return rc;
  it->value = std::move(v);
  noteChange(Change::What::CtrlItems, panel, tree);
  return 0;
}

int GetTreeItemValue(int panel, int tree, int index, OutValue value) {
  if (!value.target())
    return UIENullPointer;
  Control *c = nullptr;
  int err = 0;
  TreeItem *it = itemAt(panel, tree, index, &c, &err);
  return it ? writeScalar(value, it->value) : err;
}

int GetTreeItemFromValue(int panel, int tree, int *index, AttrValue value) {
  if (!index)
    return UIENullPointer;
  QX_KIND(TreeData, CtrlKind::Tree, panel, tree)
  int i = findValue(*c, *d, value);
  // No match isn't an error here: *index becomes -1 and the call returns 0. On a real error *index
  // isn't written.
  if (i < -1)
    return i;
  *index = i;
  return 0;
}

int SetTreeItemAttribute(int panel, int tree, int index, int attribute, AttrValue value) {
  QX_KIND(TreeData, CtrlKind::Tree, panel, tree)
  int rc = 0;
  if (index == VAL_ALL_TREE_ITEMS) {
    // Each item gets the same checks, so a bad value fails at the first one before anything is
    // written. An empty tree returns 0 without checking the attribute at all.
    for (TreeItem &it : d->items)
      if ((rc = setItemAttr(it, attribute, value)) < 0)
        return rc;
  } else {
    if (index < 0 || static_cast<std::size_t>(index) >= d->items.size())
      return UIEIndexOutOfRange;
    if ((rc = setItemAttr(d->items[static_cast<std::size_t>(index)], attribute, value)) < 0)
      return rc;
  }
  noteChange(Change::What::CtrlItems, panel, tree);
  return 0;
}

int GetTreeItemAttribute(int panel, int tree, int index, int attribute, OutValue value) {
  if (!value.target())
    return UIENullPointer;
  Control *c = nullptr;
  int err = 0;
  TreeItem *it = itemAt(panel, tree, index, &c, &err);
  if (!it)
    return err;
  const auto *t = c->as<TreeData>();
  switch (attribute) {
  case ATTR_LABEL_TEXT: return writeText(value, it->label);
  case ATTR_TREE_IMAGE: return writeNumber(value, it->image);
  case ATTR_TREE_COLLAPSED_IMAGE: return writeNumber(value, it->collapsedImage);
  case ATTR_TREE_EMPHASIS: return writeNumber(value, it->emphasis);
  case ATTR_TREE_EXPANDED: return writeNumber(value, it->expanded);
  case ATTR_LABEL_COLOR: return writeNumber(value, it->color);
  case ATTR_TREE_LEVEL: return writeNumber(value, it->level);
  // Worked out by a backward search on each call, so it stays right after insertions and
  // deletions.
  case ATTR_TREE_PARENT: return writeNumber(value, t->parent(index));
  default: return readStored(it->attrs, attribute, value);
  }
}

// -1 is accepted here and leaves no item active.
int SetActiveTreeItem(int panel, int tree, int index) { return SetCtrlAttribute(panel, tree, ATTR_CTRL_INDEX, index); }

int GetActiveTreeItem(int panel, int tree, int *index) {
  if (!index)
    return UIENullPointer;
  // With no active item this writes -1 and still returns 0.
  QX_KIND(TreeData, CtrlKind::Tree, panel, tree)
  *index = d->active;
  return 0;
}

int AddTreeImage(int panel, int tree, int bitmap) {
  QX_KIND(TreeData, CtrlKind::Tree, panel, tree)
  int err = 0;
  ImageRef img = imageArg(bitmap, &err);
  if (!img)
    return err ? err : UIEInvalidBitmap;
  // New images go at the end, so the indices returned earlier stay the same. The first image gets
  // 0.
  d->images.push_back(std::move(img)); // the tree's own copy
  noteChange(Change::What::CtrlItems, panel, tree);
  return static_cast<int>(d->images.size()) - 1;
}

int GetNumTreeImages(int panel, int tree, int *count) {
  if (!count)
    return UIENullPointer;
  QX_KIND(TreeData, CtrlKind::Tree, panel, tree)
  *count = static_cast<int>(d->images.size());
  return 0;
}
