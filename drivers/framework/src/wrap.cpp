// The host-callback wrappers: one per slot, each with its result for a host that left the
// slot empty.
#include "qxm/framework/wrap.h"

#include "qxm/framework/exports.h"

#include <qxm/abi/errors.h>
#include <qxm/core/lang.h>
#include <qxm/ui/ui.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>

namespace qxm::framework {

namespace {

const DeviceImports &slots() { return DeviceImportsTable; }
constexpr int kMissing = QXM_ERR_SOFTWARE;

// Upper case of one single-byte character: ASCII, and the lower-case letters of the upper
// half that the Western and Cyrillic code pages place 0x20 above their capitals.
char upperCase(char c) {
  const auto u = static_cast<unsigned char>(c);
  if (u >= 'a' && u <= 'z')
    return static_cast<char>(u - 0x20);
  const bool cyrillic = LanguageID == qxm::core::kLangRussian;
  if (u >= 0xE0 && (cyrillic || (u != 0xF7 && u != 0xFF)))
    return static_cast<char>(u - 0x20);
  return c;
}

} // namespace

int cviGetData(int DeviceID, int DeviceAddr, int ComType, int Addr, int Anzahl, char *Buffer) {
  return slots().GetData ? slots().GetData(DeviceID, DeviceAddr, ComType, Addr, Anzahl, Buffer) : kMissing;
}

int cviSetData(int DeviceID, int DeviceAddr, int ComType, int Addr, int Anzahl, char *Buffer) {
  return slots().SetData ? slots().SetData(DeviceID, DeviceAddr, ComType, Addr, Anzahl, Buffer) : kMissing;
}

int cviHasAsyncImport() { return slots().GetDataAsync ? 1 : 0; }

int cviGetDataAsync(int DeviceID, int ParameterType, int DeviceAddr, int ComType, int Addr, int Anzahl, char *Buffer) {
  return slots().GetDataAsync ? slots().GetDataAsync(DeviceID, ParameterType, DeviceAddr, ComType, Addr, Anzahl, Buffer)
                              : kMissing;
}

char *cviGetLanguageString(int word, char *text, std::size_t size, int lineLen, int capital) {
  if (!text || size == 0 || !slots().GetLanguageString)
    return nullptr;
  // The host writes at most kLanguageTextSize bytes; the word is cut to the caller's buffer.
  std::array<char, kLanguageTextSize + 1> word_{};
  slots().GetLanguageString(word, word_.data());
  word_.back() = '\0';
  std::string s(word_.data());
  if (s.empty())
    return nullptr;
  if (s.size() >= size)
    s.resize(size - 1);
  qxm::core::limitLineLength(s, lineLen);
  if (capital == 1)
    s[0] = upperCase(s[0]);
  std::memcpy(text, s.c_str(), s.size() + 1);
  return text;
}

char *cviGetLanguageString(int word, char *text, int lineLen, int capital) {
  return cviGetLanguageString(word, text, kLanguageTextSize, lineLen, capital);
}

int cviErrorMessage(int Action, int DeviceID, int DeviceAddr, int Error) {
  if (slots().ErrorMessage)
    return slots().ErrorMessage(Action, DeviceID, DeviceAddr, Error);
  if (Error >= 0)
    return Error;
  char text[128];
  std::snprintf(text, sizeof text, "Action=%d, DeviceID=%d, DeviceAddr=%d, Error=%d", Action, DeviceID, DeviceAddr,
                Error);
  return MessagePopup("Error", text);
}

int cviGetSlaveNum(int MasterAddr) { return slots().GetSlaveNum ? slots().GetSlaveNum(MasterAddr) : 0; }

int GetInterfaceId(int DeviceID) {
  // The host fills its settings record too; the driver wants the type only.
  int type = 0;
  cviGetInterface(DeviceID, &type, nullptr, 0);
  return type;
}

int cviGetInterface(int DeviceID, int *type, void *record, std::size_t size) {
  if (type)
    *type = 0;
  if (!slots().GetInterface)
    return kMissing;
  int t = 0;
  std::array<int, kInterfaceRecordBytes / sizeof(int)> full{};
  const int r = slots().GetInterface(DeviceID, &t, full.data());
  if (type)
    *type = t;
  if (record && size > 0)
    std::memcpy(record, full.data(), std::min(size, sizeof full));
  return r;
}

int HelpPopup(char *text) {
  if (!slots().DisplayHelpText || !text)
    return 0;
  return slots().DisplayHelpText(text, static_cast<int>(std::strlen(text)));
}

int cviNotifySelectedParameter(int DeviceID, int DeviceAddr, int ParamType) {
  return slots().SelectedParameter ? slots().SelectedParameter(DeviceID, DeviceAddr, ParamType) : 0;
}

int cviDeviceNotifyDescription(int DeviceID, int DeviceAddr) {
  return slots().NotifyDescription ? slots().NotifyDescription(DeviceID, DeviceAddr) : 0;
}

int cviGetDevID(int DeviceID, int DeviceAddr, short *DevID) {
  return slots().GetDevID ? slots().GetDevID(DeviceID, DeviceAddr, DevID) : kMissing;
}

int cviSetInterface(int DeviceID, int addr, void *record) {
  return slots().SetInterface ? slots().SetInterface(DeviceID, addr, record) : kMissing;
}

int cviGetLocalTimeStamp(int stamp) { return slots().GetLocalTimeStamp ? slots().GetLocalTimeStamp(stamp) : stamp; }
int cviGetUtcTimeStamp(int stamp) { return slots().GetUtcTimeStamp ? slots().GetUtcTimeStamp(stamp) : stamp; }

int cviPreparePanelForDotNet(int DeviceID, int DeviceAddr, int kind, int panel, int x) {
  if (!slots().EmbedWindow) {
    SetPanelAttribute(panel, ATTR_TITLEBAR_VISIBLE, 1);
    return 0;
  }
  SetPanelAttribute(panel, ATTR_WINDOW_STYLE_580, 0);
  SetPanelAttribute(panel, ATTR_WINDOW_STYLE_581, 0);
  // Panels of this UI layer have no native window of their own to hand over.
  return slots().EmbedWindow(DeviceID, DeviceAddr, kind, nullptr, x);
}

int cviCloseMdiParentWindow(int DeviceID, int panel) {
  return slots().CloseParentWindow ? slots().CloseParentWindow(DeviceID, nullptr) : 0;
}

int cviSelectParentWindow(int panel) { return slots().RaiseParentWindow ? slots().RaiseParentWindow(nullptr) : 0; }

int ParSize(int typeWord) {
  const auto t = static_cast<unsigned>(typeWord);
  if (t & QXM_PAR_ENUM_FLAG)
    return 2;
  const int n = (t >> 8) & 0xFF ? static_cast<int>((t >> 8) & 0xFF) : 1;
  switch (t & 0xFF) {
  case 0:
  case 1:
  case 10:
  case 12: return n;
  case 2:
  case 3:
  case 4:
  case 5: return 2 * n;
  case 6:
  case 8:
  case 9:
  case 13:
  case 14:
  case 15:
  case 17: return 4 * n;
  case 7:
  case 16:
  case 18: return 8 * n;
  case 11: return QXM_PAR_FNAME_BYTES * n;
  case 124: return 0;
  default: return 1; // STRUCT, UNION, 127 and unknown codes
  }
}

int GetParameterBlockSize(const ParInfo *list, int count) {
  int size = 0;
  for (int i = 0; list && i < count; ++i)
    size += ParSize(list[i].TypeWord);
  return size;
}

EnumInfo *enumListAnswer(std::span<const EnumList> lists, int EnumType, int *Types, int *Anzahl) {
  if (EnumType < 0 || static_cast<std::size_t>(EnumType) >= lists.size())
    return nullptr;
  const EnumList &l = lists[static_cast<std::size_t>(EnumType)];
  const int held = static_cast<int>(l.pairs.size());
  if (Anzahl)
    *Anzahl = l.count >= 0 && l.count < held ? l.count : held;
  if (Types)
    *Types = l.types;
  // The boundary hands lists out as non-const; nobody writes through them.
  return const_cast<EnumInfo *>(l.pairs.data());
}

} // namespace qxm::framework
