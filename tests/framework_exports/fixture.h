#pragma once
// The framework in-process: the exports over a back-end table the test may change (the Ostra
// stub's by default), a recording host callback table, a headless UI layer.
#define QXM_BUILDING_DRIVER 1
#include <qxm/abi/device.h>
#include <qxm/framework/backend.h>
#include <qxm/framework/exports.h>
#include <qxm/recording_backend/recording_backend.h>
#include <qxm/ui/testdriver.h>
#include <qxm/ui/ui.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace fw = qxm::framework;
namespace stub = qxm::recording_backend;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace fwtest {

// The back end qxmDriverBackend() answers; tests null single entries.
qxm::framework::DriverBackend &backend();

// What the recording host saw, one line per slot call: "ErrorMessage(5,4,263,-4)".
std::vector<std::string> &hostCalls();
// Answers of the recording host by slot name (0 when unset); words by number for slot 2.
std::map<std::string, int> &hostResults();
std::map<int, std::string> &hostWords();
// The allowed-address list slot 4 writes (all 256 entries).
std::vector<unsigned char> &hostAllowed();

// Every slot filled with a recording callback.
DeviceImports recordingTable();

class Framework : public ::testing::Test {
protected:
  qxui::test::Driver ui;
  void SetUp() override;
  void TearDown() override;
  // deviceInit with the recording table (or the given one); the stub's record is emptied after.
  void init(const DeviceImports &t);
  void init() { init(recordingTable()); }
  std::vector<std::string> &stubCalls() { return qxm::recording_backend::state().calls; }
};

} // namespace fwtest
