// The host's calls into drivers: results without a driver, what a loaded driver receives, and
// a device's parameter files through the file plug-in seam.
#include "driver_fixture.h"

#include <qxm/abi/errors.h>

#include <gmock/gmock.h>

#include <cstdlib>
#include <functional>

using namespace qxm::host;
using namespace qxm::test;
namespace testdriver = qxm::testdriver;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using Wrappers = DriverHostTest;

constexpr int kAddr = 0x20105; // index 1, master 1, bus address 5
constexpr float kV = 1.34f;

struct Call {
  const char *what;
  std::function<int()> call;
  int withoutDriver;
  const char *driverSees; // nullptr: several calls, checked elsewhere
  int withDriver;         // results of int exports are set to 7
};

void PrintTo(const Call &c, std::ostream *os) { *os << c.what; }

char buffer[8];
int n = 0;

const std::vector<Call> &calls() {
  static const std::vector<Call> table = {
      {"RemoveDevice", [] { return DeviceRemoveDevice(4, kAddr); }, -30, "deviceRemoveDevice(131333)", 7},
      {"DispParPanel", [] { return DeviceDispParPanel(4, kAddr, 0x101); }, -30, nullptr, 0},
      {"SetParsToPanel", [] { return DeviceSetParsToPanel(4, 4, 0x101, buffer, kV); }, -30,
       "deviceSetParsToPanel(4,257,1.34)", 0},
      {"GetParsFromPanel", [] { return DeviceGetParsFromPanel(4, 4, 2, buffer, kV); }, -30,
       "deviceGetParsFromPanel(4,2,1.34)", 0},
      {"GetParsData", [] { return DeviceGetParsData(4, kAddr); }, -30, "deviceGetParsData(131333)", 7},
      {"SetParsData", [] { return DeviceSetParsData(4, kAddr); }, -30, "deviceSetParsData(131333)", 7},
      {"UpdateLanguage", [] { return DeviceUpdateLanguage(4, kAddr, 9); }, -30, "deviceUpdateLanguage(131333,9)", 0},
      {"SetTempUnitCode", [] { return DeviceSetTempUnitCode(4, kAddr, 262); }, -30, "deviceSetTempUnitCode(131333,262)",
       0},
      {"SetDateFormat", [] { return DeviceSetDateFormat(4, kAddr, 1); }, -30, "deviceSetDateFormat(131333,1)", 0},
      {"IsConnected", [] { return DeviceIsConnected(65284, kAddr); }, -30, "deviceIsConnected(65284,131333)", 7},
      {"SetDeviceInfo", [] { return DeviceSetDeviceInfo(4, 1, 2, 3, kV); }, -30, "deviceSetInfo(1,2,3,1.34)", 7},
      // Drivers key devices by master and bus address: the index bits stay behind.
      {"ChangeAddr", [] { return DeviceChangeAddr(4, 0x30107, kAddr, 1); }, -19, "deviceChangeAddr(263,261,1)", 7},
      {"PrintValues", [] { return DevicePrintValues(4, kAddr); }, -30, "devicePrintValues(131333)", 7},
      {"HideParPanel", [] { return DeviceHideParPanel(4, kAddr, 3); }, -30, "deviceHideParPanel(131333,3)", 0},
      {"StartMeasure", [] { return DeviceStartMeasure(4, kAddr); }, -30, "deviceStartMeasure(131333)", 7},
      {"StopMeasure", [] { return DeviceStopMeasure(4, kAddr); }, -30, "deviceStopMeasure(131333)", 7},
      {"Action", [] { return DeviceAction(4, kAddr, 16, 2); }, -30, "deviceAction(131333,16,2)", 7},
      {"ParamString", [] { return DeviceParamString(4, kAddr, 3, 1, buffer); }, -30, "deviceParamString(131333,3,1)",
       0},
      {"GetSlaveInfo", [] { return DeviceGetSlaveInfo(4, 1, &n, buffer, buffer); }, -19, "deviceGetSlaveInfo(4,1)", 7},
      {"GetMasterMemAddr", [] { return DeviceGetMasterMemAddr(4, 1, 5, 100); }, -30, "deviceGetMasterMemAddr(1,5,100)",
       7},
      {"NewDevice", [] { return DeviceNewDevice(4, kAddr, 0x1020000, nullptr); }, -30, nullptr, 0},
      {"PopupMenu", [] { return DevicePopupMenu(4); }, -30, nullptr, 0},
      {"GetParSize", [] { return DeviceGetParSize(4, kAddr, 0, kV); }, -30, "deviceGetParsInfo(131333,0,1.34)", 0},
      {"GetTotalSize", [] { return DeviceGetTotalSize(4, 0, kV); }, -30, nullptr, 0},
      {"SaveParsFile", [] { return DeviceSaveParsFile(4, 0, "x"); }, -30, nullptr, -19},
      {"LoadParsFile", [] { return DeviceLoadParsFile(4, 0, "x", &n); }, -30, nullptr, -19},
  };
  return table;
}

class Wrapper : public DriverHostTest, public ::testing::WithParamInterface<Call> {};

TEST_P(Wrapper, WithoutDriver) {
  install(8); // another family is loaded
  ASSERT_EQ(load(8), 0);
  EXPECT_EQ(GetParam().call(), GetParam().withoutDriver);
}

TEST_P(Wrapper, WithDriver) {
  testdriver::State *s = loaded(4);
  for (const char *e : {"deviceRemoveDevice", "deviceGetParsData", "deviceSetParsData", "deviceIsConnected",
                        "deviceSetInfo", "deviceChangeAddr", "devicePrintValues", "deviceStartMeasure",
                        "deviceStopMeasure", "deviceAction", "deviceGetSlaveInfo", "deviceGetMasterMemAddr"})
    s->results[e] = 7;
  EXPECT_EQ(GetParam().call(), GetParam().withDriver);
  if (GetParam().driverSees) {
    EXPECT_THAT(s->calls, ElementsAre(GetParam().driverSees));
  }
}

INSTANTIATE_TEST_SUITE_P(All, Wrapper, ::testing::ValuesIn(calls()),
                         [](const auto &info) { return std::string(info.param.what); });

TEST_F(Wrappers, RecordCallsWithoutDriverAnswerNull) {
  int count = 5, types = 5;
  EXPECT_EQ(DeviceGetParsInfo(4, kAddr, 0, &count, kV), nullptr);
  EXPECT_EQ(DeviceGetEnumInfo(4, 1, &types, &count), nullptr);
  EXPECT_EQ(DeviceGetDeviceInfo(4, kAddr, 0, kV), nullptr);
  EXPECT_EQ(count, 5);
  DeviceSetDevice(4, kAddr); // nothing to call, nothing happens
}

TEST_F(Wrappers, RecordCallsReachTheDriver) {
  testdriver::State *s = loaded(4);
  s->parInfo = {{0x0002, 10}, {0x0006, 11}};
  s->enumInfo = {{1, 20}};
  s->enumTypes = 2;
  int count = 0, types = 0;
  EXPECT_EQ(DeviceGetParsInfo(4, kAddr, 1, &count, kV), s->parInfo.data());
  EXPECT_EQ(count, 2);
  EXPECT_EQ(DeviceGetEnumInfo(260, 3, &types, &count), s->enumInfo.data());
  EXPECT_EQ(types, 2);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(DeviceGetDeviceInfo(4, kAddr, 0, kV), &s->deviceInfo);
  EXPECT_THAT(s->calls, ElementsAre("deviceGetParsInfo(131333,1,1.34)", "deviceGetEnumInfo(3)",
                                    "deviceGetDeviceInfo(131333,0,1.34)"));
}

TEST_F(Wrappers, SelectingADeviceDeselectsEveryDriver) {
  std::vector<std::string> dims;
  deviceHooks().dimMenuExceptLast = [&](int bar, int menu) {
    dims.push_back(std::to_string(bar) + "/" + std::to_string(menu));
  };
  const int top = NewPanel(0, "Main", 0, 0, 400, 600);
  const int bar = NewMenuBar(top);
  const int pictures = NewPanel(top, "Pictures", 0, 0, 100, 100);
  std::string named;
  importsHooks().setSaveValuesItemName = [&](const std::string &t) { named = t; };
  loadHeld({2, 4, 8});
  install(3);
  ASSERT_EQ(deviceLoadDll(3, pictures, kMenuId), 0); // the menu context of the last load counts
  DeviceSetDevice(65284, kAddr);
  EXPECT_THAT(journal, ElementsAre("2:deviceSetDevice(0)", "4:deviceSetDevice(0)", "8:deviceSetDevice(0)",
                                   "4:deviceSetDevice(131333)"));
  EXPECT_THAT(dims, ElementsAre(std::to_string(bar) + "/12"));
  EXPECT_EQ(named, ""); // 65284 has no model name

  journal.clear();
  DeviceDispParPanel(8, kAddr, 0x201);
  EXPECT_THAT(journal, ElementsAre("8:deviceSetDevice(131333)", "8:deviceDispParPanel(513)"));
}

TEST_F(Wrappers, NewDeviceHandsOverTheSettings) {
  deviceHooks().temperatureUnitCode = [] { return QXM_TEMP_UNIT_FAHRENHEIT; };
  deviceHooks().dateFormatCode = [] { return QXM_DATE_FORMAT_YMD; };
  testdriver::State *s = loaded(4);
  s->description = "Feeder 1";
  char description[100] = {};
  EXPECT_EQ(DeviceNewDevice(4, kAddr, 7, description), 0);
  EXPECT_STREQ(description, "Feeder 1");
  EXPECT_THAT(s->calls, ElementsAre("deviceNewDevice(4,131333,7)", "deviceSetTempUnitCode(131333,262)",
                                    "deviceSetDateFormat(131333,1)", "deviceUpdateLanguage(131333,9)"));
  s->calls.clear();
  s->results["deviceNewDevice"] = QXM_ERR_TABLE_FULL;
  EXPECT_EQ(DeviceNewDevice(4, kAddr, 7, description), QXM_ERR_TABLE_FULL);
  EXPECT_THAT(s->calls, ElementsAre("deviceNewDevice(4,131333,7)"));
}

TEST_F(Wrappers, PopupMenuAtTheMouse) {
  testdriver::State *s = loaded(4);
  s->results["devicePopupMenu"] = 3;
  const int panel = NewPanel(0, "Tree", 0, 0, 300, 300);
  DisplayPanel(panel);
  ui.setMouse(panel, 120, 45);
  EXPECT_EQ(DevicePopupMenu(4), 3);
  // The driver takes the vertical position first.
  EXPECT_THAT(s->calls, ElementsAre("devicePopupMenu(" + std::to_string(panel) + ",45,120)"));
}

TEST_F(Wrappers, SlaveInfoAndMappingWithoutOptionalExports) {
  loaded(2, Variant::noOptional);
  int count = 9;
  EXPECT_EQ(DeviceGetSlaveInfo(2, 1, &count, buffer, buffer), 0);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(DeviceGetMasterMemAddr(2, 1, 5, 100), QXM_ERR_SOFTWARE);
}

// ---- Parameter files ----

class ParsFiles : public DriverHostTest {
protected:
  testdriver::State *s = nullptr;
  std::vector<std::string> files;
  FileInfo written{};
  std::vector<unsigned char> writtenBytes;

  void SetUp() override {
    DriverHostTest::SetUp();
    table({{4, 1, 0}, {8, 3, 0}}, 0);
    s = loaded(4);
    s->parInfo = {{0x0002, 1}};
    s->deviceInfo = DeviceInfo{4, 0, 1, 0x0001, 0};
    deviceHooks().parSetSize = [](const ParInfo *, int count) { return 1000 * count; };
    deviceHooks().writeAnyFile = [this](FileInfo *info, char *data) {
      written = *info;
      writtenBytes.assign(data, data + 4);
      return 0;
    };
  }

  // A file plug-in that reads a file of the given kind (and type code) with 8 bytes 1..8.
  void fileHolds(int deviceID, int paramType, int parSets, int error = 0) {
    deviceHooks().loadAnyFile = [=, this](FileInfo *info, int *err) -> char * {
      files.push_back(std::to_string(info->DeviceID) + "/" + std::to_string(info->ParamType) + "/" + info->FileName);
      *err = error;
      if (error)
        return nullptr;
      info->DeviceID = deviceID;
      info->ParamType = paramType;
      info->ParSets = parSets;
      char *data = static_cast<char *>(std::malloc(8));
      for (int i = 0; i < 8; ++i)
        data[i] = static_cast<char>(i + 1);
      return data;
    };
  }
};

TEST_F(ParsFiles, SaveHandsTheDriverRoomForTwoMoreSets) {
  s->fillBytes = 3000; // the driver fills every byte it may: sanitizers catch a short buffer
  s->measureBuffer = true;
  EXPECT_EQ(DeviceSaveParsFile(4, 0, "/tmp/set.txt"), 0);
  EXPECT_GE(s->fillBufferSize, 3000u);
  EXPECT_EQ(written.DeviceID, 4);
  EXPECT_EQ(written.ParamType, 1); // the kind the driver names
  EXPECT_EQ(written.ParSets, 1);
  EXPECT_FLOAT_EQ(written.Version, kV);
  EXPECT_STREQ(written.FileName, "/tmp/set.txt");
  EXPECT_THAT(writtenBytes, ElementsAre(0x5A, 0x5A, 0x5A, 0x5A));
  // The current device is made the driver's selected one first: the panel values come from it.
  EXPECT_THAT(s->calls, ElementsAre("deviceSetDevice(65537)", "deviceGetDeviceInfo(65537,0,1.34)",
                                    "deviceGetParsInfo(65537,1,1.34)", "deviceGetParsFromPanel(4,1,1.34)"));
  EXPECT_EQ(DeviceSaveParsFile(4, 0, nullptr), 0);
  EXPECT_STREQ(written.FileName, " ");
}

TEST_F(ParsFiles, SaveWithoutDescriptionIsRefused) {
  s->hasDeviceInfo = false;
  EXPECT_EQ(DeviceSaveParsFile(4, 0, "x"), QXM_ERR_SOFTWARE);
  EXPECT_EQ(DeviceGetTotalSize(4, 0, kV), QXM_ERR_SOFTWARE);
  EXPECT_EQ(written.DeviceID, 0);
}

TEST_F(ParsFiles, TotalSize) {
  s->deviceInfo.ParSets = 3;
  EXPECT_EQ(DeviceGetTotalSize(4, 0, kV), 3000);
}

TEST_F(ParsFiles, LoadReportsTheKindReadAndFeedsTheDriver) {
  fileHolds(4, 0x0301, 2);
  s->copyBytes = 8;
  int kind = 0;
  EXPECT_EQ(DeviceLoadParsFile(4, -1, "/tmp/m.txt", &kind), 0);
  EXPECT_EQ(kind, 0x0301);
  EXPECT_THAT(files, ElementsAre("4/-1//tmp/m.txt"));
  EXPECT_EQ(s->deviceInfo.ParSets, 2); // the driver learns how many sets the buffer holds
  EXPECT_THAT(s->received, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
  EXPECT_THAT(s->calls, ElementsAre("deviceSetDevice(65537)", "deviceGetDeviceInfo(65537,-1,1.34)",
                                    "deviceSetParsToPanel(4,769,1.34)"));
}

TEST_F(ParsFiles, LoadErrorGivesTheDriverNothing) {
  fileHolds(4, 0, 1, QXM_ERR_FILE_FORMAT);
  int kind = 0;
  EXPECT_EQ(DeviceLoadParsFile(4, 0, nullptr, &kind), QXM_ERR_FILE_FORMAT);
  EXPECT_THAT(files, ElementsAre("4/0/ "));
  EXPECT_THAT(s->calls, ElementsAre("deviceSetDevice(65537)", "deviceGetDeviceInfo(65537,0,1.34)"));
}

TEST_F(ParsFiles, LoadOfAnyTypeGoesToTheDriverOfTheFile) {
  install(8);
  testdriver::State *other = hold(8);
  ASSERT_EQ(load(8), 0);
  other->calls.clear();
  fileHolds(264, 0, 1);
  int kind = 0;
  EXPECT_EQ(DeviceLoadParsFile(-1, -1, "f", &kind), 0);
  EXPECT_THAT(s->calls, IsEmpty());
  EXPECT_THAT(other->calls, ElementsAre("deviceSetParsToPanel(264,0,1.34)"));
  // A file of a type no loaded driver serves reaches nobody.
  fileHolds(5, 0, 1);
  EXPECT_EQ(DeviceLoadParsFile(-1, -1, "f", &kind), QXM_ERR_UNKNOWN_DEVICE);
}

} // namespace
