// A template line against a small parameter set with a union, and the same bytes as
// "ProgramInfo.txt": nothing may read outside the list or the buffer, lines stay bounded.
#include "qxm/core/parinfo.h"
#include "qxm/host/convert.h"
#include "qxm/host/device.h"
#include "qxm/host/err.h"
#include "qxm/host/help.h"
#include "qxm/host/menu.h"
#include "qxm/host/sprach.h"
#include "qxm/host/update.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace qxm::core;
using namespace qxm::host;

namespace {

const ParInfo kList[] = {
    {withCount(kWord, 0), 1},   {withCount(kUnion, 2), 1}, {withCount(kStruct, 1), 2}, {withCount(kByte, 0), 3},
    {withCount(kStruct, 2), 4}, {withCount(kWord, 0), 5},  {withCount(kFloat, 0), 6},  {withCount(kWord, 3), 7},
    {withCount(kStr, 5), 8},    {withCount(kUnion, 7), 9}, // a selector past its alternatives
};

} // namespace

// The host services the sources name, standing in for the host library: Russian words with
// markup in them, the names IDLA_A to IDLA_Z, no driver, nothing shown or opened.
namespace qxm::host {
const char *sprachGetWord(int n) { return n > 0 && n < 100 ? "<w\xC4\xE0>&\"[VAL__0]" : nullptr; }
int sprachGetIdFromName(std::string_view name) {
  return name.size() == 6 && name.substr(0, 5) == "IDLA_" && name[5] >= 'A' && name[5] <= 'Z' ? name[5] - 'A' : -1;
}
int GetLanguageId() { return 25; }
void errorSaveMessage(std::string_view) {}
void ShowError(int) {}
int hlpShowExplorer(const std::string &, int) { return 0; }
int DeviceGetParsFromPanel(int, int, int, char *, float) { return -30; }
int DeviceGetParsFromPanelOf(int, int, int, int, char *, float) { return -30; }
ParInfo *DeviceGetParsInfo(int, int, int, int *, float) { return nullptr; }
EnumInfo *DeviceGetEnumInfo(int, int, int *, int *) { return nullptr; }
int DeviceParamString(int, int, int, int, char *) { return -30; }
int DeviceGetParSize(int, int, int, float) { return -30; }
int DateFormatCode = 0;
} // namespace qxm::host
// The message a page no browser opened brings, and the cursor set back before it; the fuzz
// tree has no UI layer.
int MessagePopup(const char *, const char *) { return 0; }
namespace qxm::commonui {
int Sanduhr(int) { return 0; }
} // namespace qxm::commonui

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static const bool once = [] {
    convertHooks().paramString = [](int, int, int element, int sub, char *text) {
      text[0] = static_cast<char>('A' + (element & 15));
      text[1] = static_cast<char>('0' + (sub & 7));
      text[2] = '\0';
      return 0;
    };
    return true;
  }();
  (void)once;
  uint8_t buffer[19];
  for (size_t i = 0; i < sizeof buffer; ++i)
    buffer[i] = size ? data[i % size] : 0;
  ConvertContext c;
  c.type = 4;
  c.list = kList;
  c.buffer = std::span<const uint8_t>(buffer, sizeof buffer);
  std::string line(reinterpret_cast<const char *>(data), size);
  convertLine(c, line);
  if (line.size() > kConvertMaxOutLine + size)
    std::abort();

  ProgramInfo info;
  if (ftpParseProgramInfo(std::string_view(reinterpret_cast<const char *>(data), size), info) == 0 &&
      (info.sizeMB < 0 || (!info.sha256.empty() && info.sha256.size() != 64)))
    std::abort();
  return 0;
}
