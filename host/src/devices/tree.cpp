// The device tree: one item per device-table entry, in table order, each item's value its
// entry's index.
#include "qxm/host/tree.h"

#include "qxm/host/appevent.h"
#include "qxm/host/bus.h"
#include "qxm/host/checksystem.h"
#include "qxm/host/device.h"
#include "qxm/host/driver.h"
#include "qxm/host/err.h"
#include "qxm/host/help.h"
#include "qxm/host/imports.h"
#include "qxm/host/interface.h"
#include "qxm/host/menu.h"
#include "qxm/host/plugintable.h"
#include "qxm/host/sprach.h"
#include "qxm/host/startup.h"
#include "qxm/commonui/cursor.h"

#include <qxm/abi/errors.h>
#include <qxm/abi/interface.h>
#include <qxm/abi/typecodes.h>
#include <qxm/ui/cursors.h>
#include <qxm/ui/events.h>
#include <qxm/ui/keys.h>
#include <qxm/ui/ui.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

using qxm::commonui::Sanduhr;
using qxm::commonui::SetCursorPanel;

namespace qxm::host {

namespace {

int tableCount() { return systemBusInfo.count; }
BusInfo &entryAt(int index) { return systemBusInfo.entries[index]; }
bool inTable(int index) { return index >= 0 && index < tableCount(); }
int resolve(int index) { return index < 0 ? BusIndex : index; }

int numItems() {
  int n = 0;
  if (GetNumTreeItems(mainPanel, ctrlTree, &n) < 0)
    return 0;
  return n;
}

int itemOfValue(int value) {
  int item = -1;
  if (GetTreeItemFromValue(mainPanel, ctrlTree, &item, value) < 0)
    return -1;
  return item;
}

// The driver's parameter that holds a family's description text.
int descriptionParameter(int deviceID) {
  switch (deviceID) {
  case QXM_TYPE_KIV: return 36;
  case QXM_TYPE_OSTRA: return 15;
  case QXM_TYPE_PAVIS:
  case QXM_TYPE_PAVIB:
  case QXM_TYPE_PAVIC:
  case QXM_TYPE_PAVIQ:
  case QXM_TYPE_PAVIX: return 9;
  case QXM_TYPE_JASP: return 1;
  default: return 0;
  }
}

bool hostCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == ':' || c == '[' || c == ']' ||
         c == '_';
}

bool terminalAttached() { return ::isatty(STDIN_FILENO) && ::isatty(STDOUT_FILENO); }

} // namespace

int systemGetTreeImageIndex(int deviceID, int state) {
  if (state == QXM_ERR_UNKNOWN_DEVICE || state == QXM_ERR_WRONG_DEVICE_TYPE)
    return 2;
  if (state < 0)
    return 3;
  switch (deviceID) {
  case QXM_TYPE_KIV_61850: return 4;
  case QXM_TYPE_MELVA: return 5;
  case QXM_TYPE_DRESK: return 6;
  case QXM_TYPE_KIV: return 7;
  case QXM_TYPE_OSTRA: return 8;
  case QXM_TYPE_PAVIS:
  case QXM_TYPE_PAVIB:
  case QXM_TYPE_PAVIC:
  case QXM_TYPE_PAVIQ:
  case QXM_TYPE_PAVIX: return 9;
  case QXM_TYPE_JASP: return 11;
  case QXM_TYPE_SORNS:
  case QXM_TYPE_SORNF:
  case QXM_TYPE_SORNE:
  case QXM_TYPE_SORNC:
  case QXM_TYPE_SORNX: return 12;
  case QXM_TYPE_KIV_PYX: return 13;
  case QXM_TYPE_KALVO: return 14;
  default: return 0;
  }
}

int systemSetTreeImage(int index, int state) {
  if (index < 0 || index >= numItems() || !inTable(index))
    return 0;
  const int image = systemGetTreeImageIndex(entryAt(index).DeviceID, state);
  SetTreeItemAttribute(mainPanel, ctrlTree, index, ATTR_TREE_IMAGE, image);
  SetTreeItemAttribute(mainPanel, ctrlTree, index, ATTR_TREE_COLLAPSED_IMAGE, image);
  return image;
}

std::string treeItemText(int index) {
  if (!inTable(index))
    return {};
  const BusInfo &e = entryAt(index);
  const char *name = DeviceGetName(e.DeviceID);
  std::string text = name != nullptr ? std::string(name) + " " : std::string("--- ");
  char addr[16];
  std::snprintf(addr, sizeof addr, " %d ", e.BusAddr);
  text += addr;
  text.append(e.Description, strnlen(e.Description, kDescriptionSize));
  return text;
}

void SetTreeItemText(int index, int fetch) {
  index = resolve(index);
  if (!inTable(index))
    return;
  BusInfo &e = entryAt(index);
  if (fetch == 1) {
    const int n = descriptionParameter(e.DeviceID);
    if (n > 0) {
      // The driver writes the text into a buffer of the entry's size; it stays terminated.
      char text[kDescriptionSize + 400] = {};
      std::memcpy(text, e.Description, kDescriptionSize);
      DeviceParamString(e.DeviceID, FullAddr(index), n, 0, text);
      std::memcpy(e.Description, text, kDescriptionSize - 1);
      e.Description[kDescriptionSize - 1] = '\0';
      blankControlCharacters(e.Description);
    }
  }
  SetTreeItemAttribute(mainPanel, ctrlTree, index, ATTR_LABEL_TEXT, treeItemText(index));
}

void ReplaceTreeText() { SetTreeItemText(BusIndex, 0); }

void SetTreeItemHeight() {
  SetTreeItemAttribute(mainPanel, ctrlTree, VAL_ALL_TREE_ITEMS, ATTR_TEXT_POINT_SIZE, kTreeTextPointSize);
}

namespace {

// The level an entry's item has: a slave sits under its master when the nearest device on
// the bus before it is that master; everything else, masters always, sits on the top level.
// Item i is entry i in every case, so the levels are all the tree may choose.
std::vector<int> tableLevels() {
  std::vector<int> levels(static_cast<std::size_t>(tableCount()), 0);
  int top = -1;
  for (int i = 0; i < tableCount(); ++i) {
    const BusInfo &e = entryAt(i);
    const bool underTop = !DeviceIsMaster(i) && e.MasterAddr > 0 && top >= 0 && DeviceIsMaster(top) &&
                          !DeviceHasMaster(top) && entryAt(top).BusAddr == e.MasterAddr;
    levels[static_cast<std::size_t>(i)] = underTop ? 1 : 0;
    if (!underTop)
      top = i;
  }
  return levels;
}

int itemAttr(int item, int attribute) {
  int v = 0;
  GetTreeItemAttribute(mainPanel, ctrlTree, item, attribute, &v);
  return v;
}

// What an item shows beyond its label; the label always comes from the table.
struct ItemLook {
  int image = -1; // -1: the family's image
  int collapsedImage = -1;
  int color = kTreeUnreadColor;
  int emphasis = 1;
};

ItemLook lookOf(int item) {
  return {itemAttr(item, ATTR_TREE_IMAGE), itemAttr(item, ATTR_TREE_COLLAPSED_IMAGE), itemAttr(item, ATTR_LABEL_COLOR),
          itemAttr(item, ATTR_TREE_EMPHASIS)};
}

void applyLook(int item, const ItemLook &look) {
  if (look.image < 0) {
    systemSetTreeImage(item, 0);
  } else {
    SetTreeItemAttribute(mainPanel, ctrlTree, item, ATTR_TREE_IMAGE, look.image);
    SetTreeItemAttribute(mainPanel, ctrlTree, item, ATTR_TREE_COLLAPSED_IMAGE, look.collapsedImage);
  }
  SetTreeItemAttribute(mainPanel, ctrlTree, item, ATTR_LABEL_COLOR, look.color);
  SetTreeItemAttribute(mainPanel, ctrlTree, item, ATTR_TREE_EMPHASIS, look.emphasis);
}

// Appends entry i's item at the end of the tree on its level.
void appendItem(int i, int level) {
  const int n = numItems();
  const std::string label = treeItemText(i);
  if (n == 0 || level == 0)
    InsertTreeItem(mainPanel, ctrlTree, VAL_SIBLING, -1, label.c_str(), i);
  else if (itemAttr(n - 1, ATTR_TREE_LEVEL) < level)
    InsertTreeItem(mainPanel, ctrlTree, VAL_CHILD, n - 1, label.c_str(), i);
  else
    InsertTreeItem(mainPanel, ctrlTree, VAL_SIBLING, n - 1, label.c_str(), i);
}

// Builds the items of entries 0..count-1 anew; looks[i] is what item i showed (none: a new
// item).
void layoutTree(const std::vector<std::optional<ItemLook>> &looks, int count) {
  const std::vector<int> levels = tableLevels();
  ClearTree(mainPanel, ctrlTree);
  for (int i = 0; i < count; ++i) {
    appendItem(i, levels[static_cast<std::size_t>(i)]);
    const auto &look = static_cast<std::size_t>(i) < looks.size() ? looks[static_cast<std::size_t>(i)] : std::nullopt;
    applyLook(i, look.value_or(ItemLook{}));
  }
}

// True when the tree holds count items and item i is entry i on its level with the entry's
// label. A rebuild shows the first entries only while it runs.
bool treeMatchesTable(int count) {
  if (numItems() != count)
    return false;
  const std::vector<int> levels = tableLevels();
  for (int i = 0; i < count; ++i) {
    int value = -1;
    std::string label;
    GetTreeItemValue(mainPanel, ctrlTree, i, &value);
    GetTreeItemAttribute(mainPanel, ctrlTree, i, ATTR_LABEL_TEXT, &label);
    if (value != i || itemAttr(i, ATTR_TREE_LEVEL) != levels[static_cast<std::size_t>(i)] || label != treeItemText(i))
      return false;
  }
  return true;
}

// The looks of the present items by the entry each will show: values from `from` on move up
// by `shift` (an entry was inserted before them).
std::vector<std::optional<ItemLook>> currentLooks(int from, int shift) {
  std::vector<std::optional<ItemLook>> looks(static_cast<std::size_t>(tableCount()));
  for (int item = 0; item < numItems(); ++item) {
    int value = -1;
    if (GetTreeItemValue(mainPanel, ctrlTree, item, &value) < 0 || value < 0)
      continue;
    const int entry = value >= from ? value + shift : value;
    if (entry < tableCount())
      looks[static_cast<std::size_t>(entry)] = lookOf(item);
  }
  return looks;
}

// Puts entry index's new item at position index, on its level, without touching the others;
// false when the tree's shape does not allow it.
bool insertInPlace(int index, int level) {
  const int n = numItems();
  if (index > n || (index == 0 && n > 0))
    return false;
  const std::string label = treeItemText(index);
  int at = -1;
  if (n == 0) {
    at = InsertTreeItem(mainPanel, ctrlTree, VAL_SIBLING, -1, label.c_str(), index);
  } else {
    int relative = index - 1;
    if (level == itemAttr(relative, ATTR_TREE_LEVEL) + 1) {
      at = InsertTreeItem(mainPanel, ctrlTree, VAL_CHILD, relative, label.c_str(), index);
    } else {
      while (relative >= 0 && itemAttr(relative, ATTR_TREE_LEVEL) > level)
        relative = itemAttr(relative, ATTR_TREE_PARENT);
      if (relative < 0 || itemAttr(relative, ATTR_TREE_LEVEL) != level)
        return false;
      at = InsertTreeItem(mainPanel, ctrlTree, VAL_SIBLING, relative, label.c_str(), index);
    }
  }
  if (at == index)
    return true;
  if (at >= 0)
    DeleteTreeItem(mainPanel, ctrlTree, at);
  return false;
}

} // namespace

namespace {

// The devices a rebuild kept without their family's plug-in: "MODEL address" each.
std::vector<std::string> driverlessSeen;
bool driverlessBehindMaster = false;

std::string wordOr(int n, const char *fallback) {
  const char *w = sprachGetWord(n);
  return w != nullptr && *w != '\0' ? std::string(w) : std::string(fallback);
}

// One message after a rebuild that kept devices without their plug-in.
void tellDriverless() {
  if (driverlessSeen.empty())
    return;
  std::string text = wordOr(kWordDriverlessList, "This installation has no driver for these devices:");
  for (const std::string &device : driverlessSeen)
    text += "\n  " + device;
  text +=
      "\n" + wordOr(kWordDriverlessStay, "They stay in the device tree; their own pages and menu are not available.");
  if (driverlessBehindMaster)
    text += "\n" + wordOr(kWordDriverlessControllers, "Controllers behind a display unit stay on that unit's pages.");
  const std::string title = wordOr(kWordDriverlessTitle, "Driver missing");
  driverlessSeen.clear();
  driverlessBehindMaster = false;
  MessagePopup(title.c_str(), text.c_str());
}

// Inserts entry index's item. With keepDriverless, an entry whose family has no plug-in here
// (the load fails with -21) still gets its item, from the host's type table, and no driver.
// rebuildLevels: a rebuild's levels of the whole table, which appends entry after entry to a
// tree that shows the entries before it; nullptr for a single insert anywhere.
int insertTreeItem(int index, bool keepDriverless, const std::vector<int> *rebuildLevels = nullptr) {
  index = resolve(index);
  if (!inTable(index))
    return QXM_ERR_BAD_PARAMETER;
  BusInfo &e = entryAt(index);
  bool driverless = false;
  if (!deviceIsModuleLoaded(e.DeviceID)) {
    const int rc = deviceLoadDll(e.DeviceID, panelBitmap, MAIN_CFG);
    driverless = rc == QXM_ERR_PLUGIN_LOAD && keepDriverless;
    if (rc < 0 && !driverless)
      return rc;
  }
  int rc = 0;
  if (driverless) {
    errorSaveMessage(" ");
    const char *name = DeviceGetName(e.DeviceID);
    driverlessSeen.push_back(std::string(name != nullptr ? name : "---") + " " + std::to_string(e.BusAddr) + " (" +
                             DeviceGetDllFileName(e.DeviceID) + ")");
    driverlessBehindMaster = driverlessBehindMaster || e.MasterAddr > 0;
  } else {
    rc = DeviceNewDevice(e.DeviceID, FullAddr(index), e.Version, e.Description);
    SetCursorPanel();
    if (rc < 0)
      return rc;
  }

  // A rebuild's next entry goes after the last item: nothing moves, so neither the present
  // items' looks nor a check of the whole tree is needed, and only the new item is set up
  // (item by item, a rebuild of n entries would cost n * n).
  const int n = numItems();
  const bool appending = rebuildLevels != nullptr && index == n;
  // The items from index on show the entries one place further on.
  const std::vector<std::optional<ItemLook>> looks =
      appending ? std::vector<std::optional<ItemLook>>{} : currentLooks(index, 1);
  for (int v = n - 1; v >= index; --v) {
    const int item = itemOfValue(v);
    if (item >= 0)
      SetTreeItemValue(mainPanel, ctrlTree, item, v + 1);
  }
  const int level = (rebuildLevels != nullptr ? *rebuildLevels : tableLevels())[static_cast<std::size_t>(index)];
  const bool inPlace = insertInPlace(index, level);
  if (inPlace) {
    applyLook(index, ItemLook{});
    for (int i = index + 1; i < numItems(); ++i)
      SetTreeItemText(i, 0);
  }
  if (appending && inPlace) {
    SetTreeItemAttribute(mainPanel, ctrlTree, index, ATTR_TREE_EXPANDED, 1);
    SetTreeItemAttribute(mainPanel, ctrlTree, index, ATTR_TEXT_POINT_SIZE, kTreeTextPointSize);
  } else {
    // An entry between a master and its slaves, for one, changes the levels after it.
    if (!treeMatchesTable(n + 1))
      layoutTree(appending ? currentLooks(n + 1, 0) : looks, n + 1);
    SetTreeItemAttribute(mainPanel, ctrlTree, VAL_ALL_TREE_ITEMS, ATTR_TREE_EXPANDED, 1);
    SetTreeItemHeight();
  }
  SetActiveTreeItem(mainPanel, ctrlTree, index);
  ProcessDrawEvents();
  return rc;
}

} // namespace

int systemInsertTreeItem(int index) { return insertTreeItem(index, false); }

bool deviceHasDriver(int index) {
  index = resolve(index);
  return inTable(index) && deviceIsModuleLoaded(entryAt(index).DeviceID) > 0;
}

void systemTreeFollowTable() {
  if (treeMatchesTable(tableCount()))
    return;
  layoutTree(currentLooks(tableCount(), 0), tableCount());
  SetTreeItemAttribute(mainPanel, ctrlTree, VAL_ALL_TREE_ITEMS, ATTR_TREE_EXPANDED, 1);
  SetTreeItemHeight();
  if (inTable(BusIndex))
    SetActiveTreeItem(mainPanel, ctrlTree, BusIndex);
}

int systemDeleteTreeItem(int value) {
  const int item = value >= 0 ? itemOfValue(value) : -1;
  if (item >= 0)
    DeleteTreeItem(mainPanel, ctrlTree, item);
  // Values equal positions again (also after a failed insert made room for nothing).
  const int n = numItems();
  for (int i = 0; i < n; ++i)
    SetTreeItemValue(mainPanel, ctrlTree, i, i);
  return 0;
}

void InitTree(int panel, int tree) {
  ClearTree(panel, tree);
  SetCtrlAttribute(panel, tree, ATTR_TREE_EXPANDED, 1);
}

int CreateNewSystem() {
  int cursor = VAL_DEFAULT_CURSOR;
  GetMouseCursor(&cursor);
  SetCursorPanel();
  BusIndex = 0;
  InitTree(mainPanel, ctrlTree);
  deviceCloseDlls();
  SetCursorPanel();
  SetMouseCursor(cursor);
  systemGetBusInfo();
  // A device whose family has no plug-in in this installation (the controllers behind a
  // display unit, for one) stays in the tree without a driver, and the rebuild goes on.
  driverlessSeen.clear();
  driverlessBehindMaster = false;
  int rc = 0;
  const std::vector<int> levels = tableLevels();
  for (int i = 0; i < tableCount() && rc >= 0; ++i)
    rc = insertTreeItem(i, true, &levels);
  tellDriverless();
  return rc;
}

void SetTreeImage(int state, int index, int read) {
  if (state == QXM_ERR_ACCESS_DENIED)
    return;
  index = resolve(index);
  systemSetTreeImage(index, state);
  if (index >= numItems())
    return;
  if (read == 1) {
    SetTreeItemAttribute(mainPanel, ctrlTree, index, ATTR_LABEL_COLOR, kTreeReadColor);
    SetTreeItemAttribute(mainPanel, ctrlTree, index, ATTR_TREE_EMPHASIS, 0);
  }
  SetActiveTreeItem(mainPanel, ctrlTree, index);
}

int GetSelectedTreeDevice(int panel, int tree) {
  int item = -1;
  if (GetActiveTreeItem(panel, tree, &item) < 0 || item < 0)
    return -1;
  int value = -1;
  if (GetTreeItemValue(panel, tree, item, &value) < 0 || !inTable(value))
    return -1;
  BusIndex = value;
  return 0;
}

int IsEthernetOnly(int index) { return inTable(index) && entryAt(index).DeviceID == QXM_TYPE_KIV_61850 ? 1 : 0; }

int applReadParameter(int index) {
  index = resolve(index);
  if (!inTable(index))
    return QXM_ERR_BAD_PARAMETER;
  Sanduhr(1);
  if (!systemValid())
    CheckSystem();
  const BusInfo &e = entryAt(index);
  const int addr = FullAddr(index);
  int rc = DeviceIsConnected(e.DeviceID, addr);
  if (rc >= 0 || rc == QXM_ERR_MB_ILLEGAL_ADDRESS) {
    rc = 0;
    int kind = -1;
    unsigned char settings[QXM_TCP_SETTINGS_BYTES] = {};
    InterfaceGetSettings(&kind, settings);
    int baud = 0;
    std::memcpy(&baud, settings + 4, sizeof baud);
    const bool skipCheck = kind == QXM_IF_RS232 && baud == 9600 && e.DeviceID == QXM_TYPE_JASP;
    if (!skipCheck) {
      short id = 0;
      const int r = ImportDeviceGetDevID(e.DeviceID, addr, &id);
      if (r < 0) {
        Sanduhr(0);
        return r;
      }
      if ((id & 0xFF) != (e.DeviceID & 0xFF))
        rc = QXM_ERR_WRONG_DEVICE_TYPE;
    }
  }
  if (rc >= 0)
    rc = DeviceGetParsData(e.DeviceID, addr);
  if (rc >= 0) {
    DeviceSetParsToPanel(e.DeviceID, 1, 0, nullptr, kApplEventVersion);
    SetTreeImage(rc, BusIndex, 1);
  }
  Sanduhr(0);
  return rc;
}

std::string deviceWebAddress(const char *hostName) {
  if (hostName == nullptr)
    return {};
  const std::size_t n = strnlen(hostName, kWebHostMax + 1);
  if (n == 0 || n > kWebHostMax || !std::all_of(hostName, hostName + n, hostCharacter))
    return {};
  return "http://" + std::string(hostName, n);
}

int treeOpenWebPage() {
  char host[128] = {};
  InterfaceGetServerHostName(FullAddr(BusIndex), QXM_SERVER_TEXT_HOST_NAME, host, sizeof host);
  const std::string address = deviceWebAddress(host);
  if (address.empty()) {
    errReport(QXM_ERR_BAD_PARAMETER, "device web page: host name refused");
    return QXM_ERR_BAD_PARAMETER;
  }
  return hlpShowExplorer(address, mainPanel);
}

namespace {

void showIfNegative(int rc) {
  if (rc < 0)
    ShowError(rc);
}

void treeKey(int panel, int control, int key) {
  const int ch = std::toupper(key & VAL_ASCII_KEY_MASK);
  const bool ctrl = (key & VAL_MENUKEY_MODIFIER) != 0;
  const bool alt = (key & VAL_UNDERLINE_MODIFIER) != 0;
  const int vkey = key & VAL_VKEY_MASK;
  if (ctrl && ch == 'I')
    ApplicationTest();
  Sanduhr(1);
  if (GetSelectedTreeDevice(panel, control) == 0) {
    int index = BusIndex;
    if (vkey == VAL_BACKSPACE_VKEY) {
      systemDeleteTreeItem(BusIndex);
      systemDeleteBusInfo(BusIndex);
      systemTreeFollowTable();
      systemMenuDimmed(panel);
    } else if (!deviceHasDriver(BusIndex)) {
      // A device kept without its family's plug-in has no panels to open, read or write.
    } else if (alt && (ch == 'E' || ch == 'V')) {
      ApplicationEvent(ch == 'E' ? 21 : 22, &index);
    } else if (ctrl) {
      switch (ch) {
      case 'C': showIfNegative(ApplicationEvent(18, &index)); break;
      case 'E': ApplicationEvent(21, &index); break;
      case 'R':
        showIfNegative(applReadParameter(BusIndex));
        index = BusIndex;
        ApplicationEvent(21, &index);
        break;
      case 'T': ApplicationEvent(20, &index); break;
      case 'V': showIfNegative(ApplicationEvent(19, &index)); break;
      case 'W': showIfNegative(menuWriteParametersToDevice()); break;
      default: break;
      }
    }
  }
  Sanduhr(0);
}

} // namespace

int do_TreeCallback(int panel, int control, int event, void * /*callbackData*/, int eventData1, int eventData2) {
  if (event == EVENT_DISCARD)
    return 0;
  if (!(event == EVENT_RIGHT_CLICK && tableCount() > 0) && HelpEvent(event, eventData1, eventData2, kTreeHelpId))
    return 0;
  switch (event) {
  case EVENT_VAL_CHANGED:
  case EVENT_LEFT_CLICK:
    if (GetSelectedTreeDevice(panel, control) == 0)
      DeviceSetDevice(entryAt(BusIndex).DeviceID, FullAddr(BusIndex));
    break;
  case EVENT_LEFT_DOUBLE_CLICK: {
    if (tableCount() > 0 && IsEthernetOnly(BusIndex)) {
      treeOpenWebPage();
      break;
    }
    // A device without a driver has nothing to read and no pages to show.
    if (GetSelectedTreeDevice(panel, control) < 0 || !deviceHasDriver(BusIndex))
      break;
    const int rc = applReadParameter(BusIndex);
    if (rc < 0) {
      SetTreeImage(rc, BusIndex, 0);
      ShowError(rc);
    } else {
      int index = BusIndex;
      ApplicationEvent(21, &index);
    }
    break;
  }
  case EVENT_RIGHT_CLICK:
    if (GetSelectedTreeDevice(panel, control) < 0 || !deviceHasDriver(BusIndex))
      break;
    DeviceSetDevice(entryAt(BusIndex).DeviceID, FullAddr(BusIndex));
    if (IsEthernetOnly(BusIndex))
      treeOpenWebPage();
    else
      DevicePopupMenu(entryAt(BusIndex).DeviceID);
    break;
  case EVENT_RIGHT_DOUBLE_CLICK: {
    int id = kTreeHelpId;
    ApplicationEvent(29, &id);
    break;
  }
  case EVENT_KEYPRESS: treeKey(panel, control, eventData1); break;
  case EVENT_DRAG: std::printf("\r\nDrag    Item Index = %d", eventData2); break;
  case EVENT_DROP: std::printf("\r\nDropped Item Index = %d", eventData2); break;
  default: break;
  }
  return 0;
}

int ApplicationTest() {
  if (!terminalAttached())
    return 0;
  std::printf("Applikationstest\r\n I: Geraet hinzufuegen\r\n");
  std::fflush(stdout);
  const int c = std::getchar();
  if (c == 'i' || c == 'I')
    IntAddDevice();
  std::printf("...beendet\r\n");
  return 0;
}

int IntAddDevice() {
  if (!terminalAttached())
    return 0;
  int deviceId = 0, deviceAddr = 0, uniqueId = 0;
  std::printf(" DeviceId :");
  if (std::scanf("%d", &deviceId) != 1)
    return QXM_ERR_BAD_PARAMETER;
  std::printf(" DeviceAddr :");
  if (std::scanf("%d", &deviceAddr) != 1)
    return QXM_ERR_BAD_PARAMETER;
  std::printf(" UniqueID :");
  if (std::scanf("%d", &uniqueId) != 1)
    return QXM_ERR_BAD_PARAMETER;
  return consoleAddDevice(deviceId, deviceAddr, uniqueId);
}

int consoleAddDevice(int deviceId, int deviceAddr, int uniqueId) {
  const int n = tableCount();
  if (n >= kBusMaxDevices)
    return kErrTableFull;
  char name[2] = {};
  InterfaceAddDevice(deviceId, deviceAddr, uniqueId, name);
  // A fresh entry: nothing of a former device may stay behind in it.
  BusInfo &e = entryAt(n);
  e = BusInfo{};
  e.DeviceID = deviceId;
  e.BusAddr = deviceAddr;
  BusIndex = n;
  systemBusInfo.count = static_cast<std::uint16_t>(n + 1);
  systemTableChanged();
  return systemInsertTreeItem(BusIndex);
}

} // namespace qxm::host
