// Loads an interface plug-in the way the host does (dlopen, the 16 exports by name) and
// hands it a small fake InterfaceImports whose settings store is a vector.
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "child.h"
#include "qxm/abi/errors.h"
#include "qxm/abi/interface.h"
#include "qxm/abi/params.h"
#include "qxm/abi/typecodes.h"
#include "settings.h"

namespace bustest {

struct FakeHost {
  std::vector<uint8_t> stored; // the settings file; empty: none
  std::vector<uint8_t> saved;  // the last record written
  int saves = 0;
  int loadedType = 0;
  std::function<void()> onSave; // runs inside SaveSettings (re-entrancy tests)
};

inline FakeHost &fakeHost() {
  static FakeHost h;
  return h;
}

extern "C" {
inline int fakeMainPanel(void) { return 1; }
inline int fakeMenuBar(void) { return 2; }
inline int fakeLanguageString(int, char *text) {
  text[0] = '\0';
  return 0;
}
inline int fakeShowError(int, int) { return 0; }
inline void *fakeLoadSettings(int typeCode) {
  auto &h = fakeHost();
  h.loadedType = typeCode;
  if (h.stored.empty())
    return nullptr;
  void *p = std::malloc(h.stored.size());
  std::memcpy(p, h.stored.data(), h.stored.size());
  return p;
}
inline int fakeSaveSettings(int typeCode, void *record) {
  auto &h = fakeHost();
  size_t n = typeCode == QXM_TYPE_IF_TCP ? QXM_TCP_SETTINGS_BYTES : QXM_RS232_SETTINGS_BYTES;
  h.saved.assign(static_cast<uint8_t *>(record), static_cast<uint8_t *>(record) + n);
  ++h.saves;
  if (h.onSave)
    h.onSave();
  return 0;
}
inline int fakeShowHelp(int) { return 0; }
}

inline const InterfaceImports *fakeImports() {
  static const InterfaceImports imports = {fakeMainPanel,    fakeMenuBar,      fakeLanguageString, fakeShowError,
                                           fakeLoadSettings, fakeSaveSettings, fakeShowHelp};
  return &imports;
}

class Plugin {
public:
  explicit Plugin(const std::string &file) {
    handle_ = ::dlopen((stageDir() + "/" + file).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_)
      throw std::runtime_error(::dlerror());
#define QXM_BIND(name)                                           \
  name = reinterpret_cast<name##_fn *>(::dlsym(handle_, #name)); \
  if (!name)                                                     \
    throw std::runtime_error("missing export " #name);
    QXM_INTERFACE_EXPORTS(QXM_BIND)
#undef QXM_BIND
  }
  ~Plugin() {
    if (interfaceClose)
      interfaceClose();
    ::dlclose(handle_);
  }
  Plugin(const Plugin &) = delete;
  Plugin &operator=(const Plugin &) = delete;

#define QXM_MEMBER(name) name##_fn *name = nullptr;
  QXM_INTERFACE_EXPORTS(QXM_MEMBER)
#undef QXM_MEMBER

  int open() { return interfaceOpen(0, 0, fakeImports(), 0); }

private:
  void *handle_ = nullptr;
};

// The host's settings loader for the TCP plug-in: a heap copy of `record` (the plug-in frees
// it), nothing for any other type code. `record` must outlive the loader.
inline std::function<void *(int)> tcpSettingsLoader(const std::vector<uint8_t> &record) {
  return [&record](int typeCode) -> void * {
    if (typeCode != QXM_TYPE_IF_TCP)
      return nullptr;
    void *p = std::malloc(record.size());
    std::memcpy(p, record.data(), record.size());
    return p;
  };
}

// Settings records as a settings file hands them over.
inline std::vector<uint8_t> tcpRecord(int port, int timeoutMs = 1000, int first = 1, int last = 16,
                                      const std::string &host = "127.0.0.1") {
  TcpSettings c = qxmbus::defaultTcp();
  c.Port = port;
  c.TimeoutMs = timeoutMs;
  c.FirstUnit = static_cast<uint16_t>(first);
  c.LastUnit = static_cast<uint16_t>(last);
  if (!qxmbus::setHost(c, host))
    throw std::invalid_argument("host name longer than its field");
  std::vector<uint8_t> rec(sizeof c);
  qxmbus::toBytes(c, rec.data());
  return rec;
}

inline std::vector<uint8_t> rtuRecord(int baud, int first, int last, int dataBits = 8) {
  Rs232Settings c = qxmbus::defaultRtu();
  c.BaudRate = baud;
  c.FirstAddr = static_cast<uint8_t>(first);
  c.LastAddr = static_cast<uint8_t>(last);
  c.DataBits = dataBits;
  std::vector<uint8_t> rec(sizeof c);
  qxmbus::toBytes(c, rec.data());
  return rec;
}

// A pty pair between the plug-in's end `a` and a peer's end `b`: the paced line at 19,200 baud,
// which takes as long as a wire, or socat's, which hands every byte on at once. Both ends exist
// when it returns.
inline std::unique_ptr<Child> ptyPair(bool paced, const std::string &a, const std::string &b) {
  std::unique_ptr<Child> line;
  if (paced) {
    line = std::make_unique<Child>(
        std::vector<std::string>{stageDir() + "/qxm-paced-line", "--baud", "19200", "--link-a", a, "--link-b", b});
    if (line->readLine() != "ready")
      throw std::runtime_error("no paced line");
  } else {
    line = std::make_unique<Child>(
        std::vector<std::string>{"socat", "pty,raw,echo=0,link=" + a, "pty,raw,echo=0,link=" + b});
  }
  if (!waitForPath(a) || !waitForPath(b))
    throw std::runtime_error("no pty pair");
  return line;
}

// One injected fault and the code the host gets for it.
struct FaultCase {
  const char *fault;
  int code;
};

// An answer that names another unit than the one asked (`fault` is the simulator's
// wrongunit fault on that unit): a read and a write give `code` (TCP: the wrong-answer code,
// the answer carrying the request's transaction number; RTU: the time-out, another unit's
// frame being dropped while the asked one stays silent) and leave the caller's buffer as it
// was, and the request after each is answered normally. Register 10 of the generic profile
// holds the unit's own id.
inline void expectForeignAnswersRefused(Plugin &p, const std::function<std::string(const std::string &)> &command,
                                        int unit, const std::string &fault, int code = QXM_ERR_BAD_TELEGRAM) {
  SCOPED_TRACE(fault);
  const std::string u = std::to_string(unit);
  ASSERT_EQ(command("fault " + u + ",hold,10-11," + fault + ",times=1"), "ok");
  uint16_t regs[2] = {0xBEEF, 0xBEEF};
  EXPECT_EQ(p.interfaceReadData(unit, QXM_COM_HOLDING, 10, 2, reinterpret_cast<char *>(regs)), code);
  EXPECT_EQ(regs[0], 0xBEEF);
  EXPECT_EQ(regs[1], 0xBEEF);
  ASSERT_EQ(p.interfaceReadData(unit, QXM_COM_HOLDING, 10, 2, reinterpret_cast<char *>(regs)), 0);
  EXPECT_EQ(regs[0], unit);

  ASSERT_EQ(command("fault " + u + ",coil,0-7," + fault + ",times=1"), "ok");
  uint8_t bits[2] = {0xEE, 0xEE};
  EXPECT_EQ(p.interfaceReadData(unit, QXM_COM_COILS, 0, 9, reinterpret_cast<char *>(bits)), code);
  EXPECT_EQ(bits[0], 0xEE);
  EXPECT_EQ(bits[1], 0xEE);

  ASSERT_EQ(command("fault " + u + ",hold,12," + fault + ",times=1"), "ok");
  uint16_t value = 0x4242;
  EXPECT_EQ(p.interfaceWriteData(unit, QXM_COM_HOLDING, 12, 1, reinterpret_cast<char *>(&value)), code);
  EXPECT_EQ(value, 0x4242);
  ASSERT_EQ(p.interfaceWriteData(unit, QXM_COM_HOLDING, 12, 1, reinterpret_cast<char *>(&value)), 0);
  EXPECT_EQ(command("get " + u + " hold 12 1"), "ok 16962");
}

} // namespace bustest
