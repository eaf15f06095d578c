#include "fixture.h"

#include <qxm/framework/dialog.h>
#include <qxm/framework/wrap.h>

#include <cstring>

namespace fwtest {

namespace {
qxm::framework::DriverBackend gBackend;
std::vector<std::string> gHost;
std::map<std::string, int> gResults;
std::map<int, std::string> gWords;
std::vector<unsigned char> gAllowed;

template <class... A> int rec(const char *slot, A... args) {
  std::string line = std::string(slot) + "(";
  bool first = true;
  for (long long a : std::initializer_list<long long>{static_cast<long long>(args)...}) {
    line += (first ? "" : ",") + std::to_string(a);
    first = false;
  }
  gHost.push_back(line + ")");
  auto it = gResults.find(slot);
  return it == gResults.end() ? 0 : it->second;
}
} // namespace

qxm::framework::DriverBackend &backend() { return gBackend; }
std::vector<std::string> &hostCalls() { return gHost; }
std::map<std::string, int> &hostResults() { return gResults; }
std::map<int, std::string> &hostWords() { return gWords; }
std::vector<unsigned char> &hostAllowed() { return gAllowed; }

DeviceImports recordingTable() {
  DeviceImports t{};
  t.GetData = [](int id, int addr, int com, int a, int n, char *) { return rec("GetData", id, addr, com, a, n); };
  t.SetData = [](int id, int addr, int com, int a, int n, char *) { return rec("SetData", id, addr, com, a, n); };
  t.GetLanguageString = [](int word, char *text) {
    auto it = gWords.find(word);
    std::strcpy(text, it == gWords.end() ? "" : it->second.c_str());
    return 0;
  };
  t.ErrorMessage = [](int a, int id, int addr, int e) { return rec("ErrorMessage", a, id, addr, e); };
  t.AllowedAddr = [](int id, int addr, unsigned char *list) {
    if (gAllowed.size() == QXM_ALLOWED_ADDR_ENTRIES)
      std::memcpy(list, gAllowed.data(), gAllowed.size());
    return rec("AllowedAddr", id, addr);
  };
  t.GetDevID = [](int id, int addr, short *devId) {
    *devId = static_cast<short>(gResults["DevID"]);
    return rec("GetDevID", id, addr);
  };
  t.ApplEvent = [](int code, void *data) { return rec("ApplEvent", code, *static_cast<int *>(data)); };
  t.GetSlaveNum = [](int addr) { return rec("GetSlaveNum", addr); };
  t.SetInterface = [](int id, int addr, void *) { return rec("SetInterface", id, addr); };
  t.GetInterface = [](int id, int *type, void *record) {
    *type = gResults["InterfaceType"];
    // The host may fill a record of its full size; the baud rate at byte 4.
    std::memset(record, 0x5A, fw::kInterfaceRecordBytes);
    static_cast<int *>(record)[1] = gResults["InterfaceBaud"];
    return rec("GetInterface", id);
  };
  t.GetLocalTimeStamp = [](int s) { return rec("GetLocalTimeStamp", s); };
  t.GetUtcTimeStamp = [](int s) { return rec("GetUtcTimeStamp", s); };
  t.DisplayContextHelp = [](int id) { return rec("DisplayContextHelp", id); };
  t.DisplayHelpText = [](char *text, int n) { return rec("DisplayHelpText", n); };
  t.AddressHasChanged = [](int id, int o, int n, int i) { return rec("AddressHasChanged", id, o, n, i); };
  t.EmbedWindow = [](int id, int addr, int kind, QxmWindow, int x) { return rec("EmbedWindow", id, addr, kind, x); };
  t.CloseParentWindow = [](int id, QxmWindow) { return rec("CloseParentWindow", id); };
  t.RaiseParentWindow = [](QxmWindow) { return rec("RaiseParentWindow"); };
  t.SelectedParameter = [](int id, int addr, int pt) { return rec("SelectedParameter", id, addr, pt); };
  t.GetDataAsync = [](int id, int pt, int addr, int com, int a, int n, char *) {
    return rec("GetDataAsync", id, pt, addr, com, a, n);
  };
  t.NotifyDescription = [](int id, int addr) { return rec("NotifyDescription", id, addr); };
  return t;
}

void Framework::SetUp() {
  ui.setFailureHandler([](const std::string &f) { ADD_FAILURE() << f; });
  qxm::framework::resetDriverState();
  qxm::recording_backend::reset();
  gBackend = qxm::recording_backend::ostraBackend();
  gHost.clear();
  gResults.clear();
  gWords.clear();
  gAllowed.clear();
}

void Framework::TearDown() {
  deviceClose();
  qxm::recording_backend::reset();
}

void Framework::init(const DeviceImports &t) {
  DeviceImports copy = t;
  ASSERT_EQ(deviceInit(0, 0, 12, &copy), 0);
  gHost.clear();
  qxm::recording_backend::state().calls.clear();
}

} // namespace fwtest

const qxm::framework::DriverBackend &qxmDriverBackend() { return fwtest::backend(); }
