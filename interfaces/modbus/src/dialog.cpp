// The settings dialog: one modal panel with a row per setting, built from a table of
// fields, polled with GetUserEvent until OK or Cancel.
#include "dialog.h"

#include <qxm/core/words.h>
#include <qxm/ui/attributes.h>
#include <qxm/ui/datatypes.h>
#include <qxm/ui/events.h>
#include <qxm/ui/styles.h>
#include <qxm/ui/ui.h>

#include <cstdio>
#include <string>
#include <type_traits>
#include <vector>

#include "qxm/abi/errors.h"
#include "settings.h"

namespace qxmbus {

namespace {

// The label is what the list shows; the value is what the control returns and what ends up in the
// settings record.
struct Item {
  std::string label;
  int value;
};

// The kind decides which members of a Field count: a Ring takes its choices from ringItems and
// ignores min and max, a Number is limited by them, and a Text goes through hostOf and setHost
// instead of get and set.
enum class Kind { Ring, Number, Text };

// One setting of a record R: its label, its control and how it is read and written.
template <typename R> struct Field {
  const char *name; // constant name of the control
  int word;         // language word of the label
  // A null fallback also shapes the layout: the field then gets no label and no row of its own,
  // but sits to the right of the field before it.
  const char *fallback;
  Kind kind;
  int min, max;
  // Plain function pointers, so the lambdas in the tables must not capture anything. Both are null
  // for a Text field, so every loop over the fields has to handle that kind before it calls them.
  int (*get)(const R &);
  void (*set)(R &, int);
};

// Texts of Russian (language id 25) are Windows-1251 and need the Cyrillic character set.
int g_charset = VAL_CHARSET_DEFAULT;

constexpr int kLeft = 20, kValueLeft = 190, kRowHeight = 32, kTop = 20, kWidth = 380;

// The text of a language word from the host, or the fallback while the host has none.
std::string word(int w, const char *fallback) {
  char text[100] = "";
  const InterfaceImports *imp = pluginImports();
  // The buffer starts empty, so a missing import table, a missing function and a host that writes
  // nothing all end in the fallback.
  if (imp && imp->GetLanguageString)
    imp->GetLanguageString(w, text);
  return text[0] ? text : fallback;
}

// The selection is made by value, not by position in the list, so the value must be among the
// items before it is set. With a stored baud rate of 14400, which the list lacks, an extra entry
// "14400" is added and selected, and OK writes 14400 back unchanged.
int addRing(int panel, int top, const char *name, const std::vector<Item> &items, int value) {
  int c = NewCtrl(panel, CTRL_RING, "", top, kValueLeft);
  SetCtrlAttribute(panel, c, ATTR_CONSTANT_NAME, name);
  SetCtrlAttribute(panel, c, ATTR_DATA_TYPE, VAL_INTEGER);
  bool present = false;
  for (const auto &it : items) {
    InsertListItem(panel, c, -1, it.label.c_str(), it.value);
    present = present || it.value == value;
  }
  // A value the list does not offer (from a file or a driver) stays selectable as it is.
  if (!present)
    InsertListItem(panel, c, -1, std::to_string(value).c_str(), value);
  SetCtrlVal(panel, c, value);
  return c;
}

int addNumber(int panel, int top, int left, const char *name, int min, int max, int value) {
  int c = NewCtrl(panel, CTRL_NUMERIC, "", top, left);
  SetCtrlAttribute(panel, c, ATTR_CONSTANT_NAME, name);
  SetCtrlAttribute(panel, c, ATTR_DATA_TYPE, VAL_INTEGER);
  SetCtrlAttribute(panel, c, ATTR_MIN_VALUE, min);
  SetCtrlAttribute(panel, c, ATTR_MAX_VALUE, max);
  // A stored value outside the range is shown at the nearest limit, and OK then writes that limit:
  // an address of 0 with the range 1 to 247 appears as 1 and is stored as 1.
  SetCtrlVal(panel, c, value < min ? min : value > max ? max : value);
  return c;
}

std::vector<Item> numbered(std::initializer_list<int> values) {
  std::vector<Item> items;
  for (int v : values)
    items.push_back({std::to_string(v), v});
  return items;
}

// The choices are found by the control's constant name, so a new ring in a table needs a branch
// here too. An unknown name gives an empty list, and addRing then offers just the current value.
std::vector<Item> ringItems(const char *name) {
  const std::string n = name;
  if (n == "BAUD")
    return numbered({1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200});
  // The numbers are what the record's Parity holds; the letters are for display.
  if (n == "PARITY")
    return {{"N", 0}, {"O", 1}, {"E", 2}};
  if (n == "DATABITS")
    return numbered({7, 8});
  if (n == "STOPBITS")
    return numbered({1, 2});
  if (n == "PORT") {
    std::vector<Item> items;
    // The port is stored as its 1-based place in the list from serialPorts, not as a path. If
    // "/dev/ttyUSB0" comes second, it shows as "ttyUSB0" with the value 2. A name without a slash
    // is shown whole, because npos + 1 wraps to 0.
    int i = 1;
    for (const auto &p : serialPorts())
      items.push_back({p.substr(p.find_last_of('/') + 1), i++});
    return items;
  }
  return {};
}

// The order here is the order on the panel and the order of the control ids. LAST must stay
// directly after FIRST, whose row it shares. The limit of 247 keeps the narrowing to uint8_t
// lossless.
const Field<Rs232Settings> kRtuFields[] = {
    {"PORT", LW(157), "Port", Kind::Ring, 1, 255, [](const Rs232Settings &s) { return int(s.Port); },
     [](Rs232Settings &s, int v) { s.Port = v; }},
    {"BAUD", LW(156), "Baud rate", Kind::Ring, 0, 0, [](const Rs232Settings &s) { return int(s.BaudRate); },
     [](Rs232Settings &s, int v) { s.BaudRate = v; }},
    {"PARITY", LW(159), "Parity", Kind::Ring, 0, 0, [](const Rs232Settings &s) { return int(s.Parity); },
     [](Rs232Settings &s, int v) { s.Parity = v; }},
    {"DATABITS", LW(158), "Data bits", Kind::Ring, 0, 0, [](const Rs232Settings &s) { return int(s.DataBits); },
     [](Rs232Settings &s, int v) { s.DataBits = v; }},
    {"STOPBITS", LW(160), "Stop bits", Kind::Ring, 0, 0, [](const Rs232Settings &s) { return int(s.StopBits); },
     [](Rs232Settings &s, int v) { s.StopBits = v; }},
    {"FIRST", LW(146), "Device address", Kind::Number, 1, 247, [](const Rs232Settings &s) { return int(s.FirstAddr); },
     [](Rs232Settings &s, int v) { s.FirstAddr = static_cast<uint8_t>(v); }},
    {"LAST", 0, nullptr, Kind::Number, 1, 247, [](const Rs232Settings &s) { return int(s.LastAddr); },
     [](Rs232Settings &s, int v) { s.LastAddr = static_cast<uint8_t>(v); }},
};

const Field<TcpSettings> kTcpFields[] = {
    {"HOST", LW(186), "Server", Kind::Text, 0, 0, nullptr, nullptr},
    {"TCPPORT", LW(161), "Port", Kind::Number, 1, 65535, [](const TcpSettings &s) { return int(s.Port); },
     [](TcpSettings &s, int v) { s.Port = v; }},
    {"TIMEOUT", LW(182), "Response time (ms)", Kind::Number, 20, 60000,
     [](const TcpSettings &s) { return int(s.TimeoutMs); }, [](TcpSettings &s, int v) { s.TimeoutMs = v; }},
    {"FIRST", LW(146), "Device address", Kind::Number, 1, 247, [](const TcpSettings &s) { return int(s.FirstUnit); },
     [](TcpSettings &s, int v) { s.FirstUnit = static_cast<uint16_t>(v); }},
    {"LAST", 0, nullptr, Kind::Number, 1, 247, [](const TcpSettings &s) { return int(s.LastUnit); },
     [](TcpSettings &s, int v) { s.LastUnit = static_cast<uint16_t>(v); }},
};

// Builds the rows; a field without a label continues the row before it (first - last).
template <typename R, size_t N> std::vector<int> buildRows(int panel, const Field<R> (&fields)[N], const R &rec) {
  std::vector<int> ids;
  // Starts one row above the first, since each labelled field moves down before it places
  // anything: -12 + 32 puts the first row at 20.
  int top = kTop - kRowHeight;
  for (const auto &f : fields) {
    if (f.fallback) {
      top += kRowHeight;
      int label = NewCtrl(panel, CTRL_TEXT_MSG, "", top + 3, kLeft);
      SetCtrlAttribute(panel, label, ATTR_TEXT_CHARSET, g_charset);
      SetCtrlVal(panel, label, word(f.word, f.fallback));
    }
    int c = 0;
    if (f.kind == Kind::Text) {
      c = NewCtrl(panel, CTRL_STRING, "", top, kValueLeft);
      SetCtrlAttribute(panel, c, ATTR_CONSTANT_NAME, f.name);
      SetCtrlAttribute(panel, c, ATTR_MAX_ENTRY_LENGTH, static_cast<int>(QXM_TCP_HOST_CHARS));
      // hostOf takes the TCP record, so the call must be left out when this template is built for
      // the serial settings, or it would not compile.
      if constexpr (std::is_same_v<R, TcpSettings>)
        SetCtrlVal(panel, c, hostOf(rec));
    } else if (f.kind == Kind::Ring) {
      c = addRing(panel, top, f.name, ringItems(f.name), f.get(rec));
    } else {
      // The second field of a pair starts at 280, with the dash at 262 between the two.
      int left = f.fallback ? kValueLeft : kValueLeft + 90;
      if (!f.fallback)
        SetCtrlVal(panel, NewCtrl(panel, CTRL_TEXT_MSG, "", top + 3, kValueLeft + 72), "-");
      c = addNumber(panel, top, left, f.name, f.min, f.max, f.get(rec));
    }
    // One id for each field, in table order, since readRows pairs ids[i] with fields[i]. Labels
    // and dashes are not recorded.
    ids.push_back(c);
  }
  return ids;
}

// False when a text does not fit its field: the record is then not taken at all.
template <typename R, size_t N>
bool readRows(int panel, const Field<R> (&fields)[N], const std::vector<int> &ids, R &rec) {
  // Fields are written into rec one after another, so after a false return rec may be partly
  // changed and the caller must drop it.
  for (size_t i = 0; i < N; ++i) {
    if (fields[i].kind == Kind::Text) {
      std::string host;
      GetCtrlVal(panel, ids[i], &host);
      if constexpr (std::is_same_v<R, TcpSettings>) {
        if (!setHost(rec, host)) {
          std::fprintf(stderr, "PlimoTreiber: the host name \"%s\" is longer than %d characters; the settings stay\n",
                       host.c_str(), static_cast<int>(QXM_TCP_HOST_CHARS));
          return false;
        }
      }
      continue;
    }
    int v = 0;
    // If a control cannot be read, its setting keeps the value rec already had.
    if (GetCtrlVal(panel, ids[i], &v) == 0)
      fields[i].set(rec, v);
  }
  return true;
}

// Shows the panel until OK (1) or Cancel / a closed panel (0).
int runModal(int panel, int ok, int cancel) {
  InstallPopup(panel);
  int result = 0;
  for (;;) {
    int visible = 0;
    // Checked before every event, because a panel that was closed or hidden can no longer deliver
    // OK or Cancel. The loop then ends with the result 0, as for Cancel.
    if (GetPanelAttribute(panel, ATTR_VISIBLE, &visible) < 0 || !visible)
      break;
    int p = 0, c = 0;
    int ev = GetUserEvent(1, &p, &c);
    if (ev < 0)
      break;
    if (ev == EVENT_COMMIT && p == panel && (c == ok || c == cancel)) {
      result = c == ok;
      break;
    }
  }
  RemovePopup(panel);
  return result;
}

template <typename R, size_t N> int dialog(const char *title, const Field<R> (&fields)[N]) {
  std::vector<uint8_t> bytes = pluginRecord();
  // fromBytes reads a whole R, so a shorter record must be turned away first.
  if (bytes.size() < sizeof(R))
    return QXM_ERR_INTERFACE_INIT;
  // A working copy: settings without a row in the table keep their values, and Cancel leaves the
  // plug-in's record alone.
  R rec = fromBytes<R>(bytes.data());
  InitUserInterface();
  int rows = 0;
  // Counts labelled fields only, as buildRows advances only for those. The TCP table has 5 fields
  // but 4 rows, so the buttons sit at 20 + 4 * 32 + 10 = 158 and the panel is 208 high.
  for (const auto &f : fields)
    rows += f.fallback != nullptr;
  const int buttonsTop = kTop + rows * kRowHeight + 10;
  std::string caption = word(LW(62), "Settings") + " " + title;
  int panel = NewPanel(0, caption.c_str(), VAL_AUTO_CENTER, VAL_AUTO_CENTER, buttonsTop + 50, kWidth);
  if (panel < 0) {
    std::fprintf(stderr, "%s: the settings dialog cannot be shown (%d)\n", title, panel);
    return QXM_ERR_SOFTWARE;
  }
  SetPanelAttribute(panel, ATTR_TITLE_CHARSET, g_charset);
  std::vector<int> ids = buildRows(panel, fields, rec);
  int ok = NewCtrl(panel, CTRL_SQUARE_COMMAND_BUTTON, word(LW(21), "OK").c_str(), buttonsTop, kLeft);
  SetCtrlAttribute(panel, ok, ATTR_CONSTANT_NAME, "OK");
  SetCtrlAttribute(panel, ok, ATTR_LABEL_CHARSET, g_charset);
  int cancel = NewCtrl(panel, CTRL_SQUARE_COMMAND_BUTTON, word(LW(40), "Cancel").c_str(), buttonsTop, kValueLeft);
  SetCtrlAttribute(panel, cancel, ATTR_CONSTANT_NAME, "CANCEL");
  SetCtrlAttribute(panel, cancel, ATTR_LABEL_CHARSET, g_charset);
  int rc = 0;
  if (runModal(panel, ok, cancel)) {
    if (!readRows(panel, fields, ids, rec)) {
      DiscardPanel(panel);
      return QXM_ERR_BAD_PARAMETER;
    }
    // pluginApplyRecord gets a pointer without a length, so the buffer is made as long as the
    // record that pluginRecord returned.
    std::vector<uint8_t> out(bytes.size());
    toBytes(rec, out.data());
    // The result of applying the record becomes the dialog's own. Cancel returns 0 without
    // applying anything.
    rc = pluginApplyRecord(out.data());
  }
  DiscardPanel(panel);
  return rc;
}

} // namespace

// The character set must be chosen before dialog runs, since the controls take it from g_charset
// as they are created. The flag picks the field table and with it the record type, which has to
// match the record the plug-in holds.
int runSettingsDialog(bool rtu, int languageId) {
  // The host hands the texts in its current language; only their character set is ours.
  g_charset = languageId == 25 ? VAL_CHARSET_CYRILLIC : VAL_CHARSET_DEFAULT;
  return rtu ? dialog("RS232/RS485", kRtuFields) : dialog("TCP/IP", kTcpFields);
}

} // namespace qxmbus
