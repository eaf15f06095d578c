// The host-callback wrappers with and without their slots, the element-size rule and the
// information answers of the Ostra back end.
#include "fixture.h"

#include <qxm/abi/errors.h>
#include <qxm/framework/wrap.h>

#include <cstring>
#include <functional>

using namespace fwtest;

namespace {

// Runs each host-callback wrapper twice from one table of cases, once with an empty import table
// and once with the recording one, and then covers the wrappers that fill buffers or show
// messages. The recording callbacks take their answers from hostResults() and hostWords() and note
// their arguments in hostCalls(). A test therefore sets the answers after init() and before the
// call. The last tests check element sizes and the information tables of the Ostra back end, which
// need no answers from the host.
char buffer[8];

// One wrapper call with its expected result for both tables. The call is stored as a function
// without arguments, so wrappers with different parameter lists fit the same table.
struct Slot {
  const char *what;
  std::function<int()> call;
  int without;          // result with a null table
  const char *hostSees; // with the recording table (results set to 7)
  int with;
};

// GoogleTest finds this overload by the argument's type and prints the row's name in a failure
// message instead of the raw bytes of the struct.
void PrintTo(const Slot &s, std::ostream *os) { *os << s.what; }

class Wrappers : public Framework, public ::testing::WithParamInterface<Slot> {};

TEST_P(Wrappers, WithoutTheSlot) {
  // The embed row passes 1 as its panel handle, so a panel is created before the call even though
  // the variable itself is not used.
  const int panel = NewPanel(0, "p", 0, 0, 50, 50);
  (void)panel;
  init(DeviceImports{});
  EXPECT_EQ(GetParam().call(), GetParam().without);
  EXPECT_THAT(hostCalls(), IsEmpty());
}

TEST_P(Wrappers, WithTheSlotArgumentsPassUnchanged) {
  init();
  // The slots named here answer 7, a value that differs from the results expected without a slot,
  // so a wrapper that ignored its host would be noticed. ErrorMessage is not in the list, which is
  // why its row expects 0, and GetInterface answers through InterfaceType instead.
  for (const char *slot : {"GetData", "SetData", "GetSlaveNum", "GetDataAsync", "SelectedParameter",
                           "NotifyDescription", "DisplayHelpText", "EmbedWindow", "CloseParentWindow",
                           "RaiseParentWindow", "GetDevID", "SetInterface", "GetLocalTimeStamp", "GetUtcTimeStamp"})
    hostResults()[slot] = 7;
  hostResults()["InterfaceType"] = 1;
  EXPECT_EQ(GetParam().call(), GetParam().with);
  // The matcher also demands exactly one host call, so a wrapper that called twice would fail.
  EXPECT_THAT(hostCalls(), ElementsAre(GetParam().hostSees));
}

// Nine characters long, which is the number the help text row expects the host to see.
char help[] = "some help";
short devId;

// Addresses are written in hex and recorded in decimal: 0x105 is 261, 0x101 is 257 and 0x201 is
// 513. Without a slot the data calls answer -19, the stamps return their input 100 and the error
// report returns its own error code 3. The lambdas run inside the tests, not while the table is
// built.
INSTANTIATE_TEST_SUITE_P(
    Table, Wrappers,
    ::testing::Values(
        Slot{"read", [] { return fw::cviGetData(4, 0x105, 5, 100, 3, buffer); }, -19, "GetData(4,261,5,100,3)", 7},
        Slot{"write", [] { return fw::cviSetData(4, 0x105, 0, 100, 3, buffer); }, -19, "SetData(4,261,0,100,3)", 7},
        Slot{"async", [] { return fw::cviGetDataAsync(4, 0x101, 0x105, 0, 9, 2, buffer); }, -19,
             "GetDataAsync(4,257,261,0,9,2)", 7},
        Slot{"slave count", [] { return fw::cviGetSlaveNum(3); }, 0, "GetSlaveNum(3)", 7},
        Slot{"interface type", [] { return fw::GetInterfaceId(4); }, 0, "GetInterface(4)", 1},
        Slot{"help text", [] { return fw::HelpPopup(help); }, 0, "DisplayHelpText(9)", 7},
        Slot{"selected page", [] { return fw::cviNotifySelectedParameter(4, 0x105, 0x201); }, 0,
             "SelectedParameter(4,261,513)", 7},
        Slot{"description", [] { return fw::cviDeviceNotifyDescription(4, 0x105); }, 0, "NotifyDescription(4,261)", 7},
        Slot{"device id", [] { return fw::cviGetDevID(4, 0x105, &devId); }, -19, "GetDevID(4,261)", 7},
        Slot{"interface settings", [] { return fw::cviSetInterface(4, 5, buffer); }, -19, "SetInterface(4,5)", 7},
        Slot{"local stamp", [] { return fw::cviGetLocalTimeStamp(100); }, 100, "GetLocalTimeStamp(100)", 7},
        Slot{"utc stamp", [] { return fw::cviGetUtcTimeStamp(100); }, 100, "GetUtcTimeStamp(100)", 7},
        Slot{"embed", [] { return fw::cviPreparePanelForDotNet(4, 0x105, 8, 1, 0); }, 0, "EmbedWindow(4,261,8,0)", 7},
        Slot{"close window", [] { return fw::cviCloseMdiParentWindow(4, 1); }, 0, "CloseParentWindow(4)", 7},
        Slot{"raise window", [] { return fw::cviSelectParentWindow(1); }, 0, "RaiseParentWindow()", 7},
        Slot{"error report", [] { return fw::cviErrorMessage(1, 4, 0x105, 3); }, 3, "ErrorMessage(1,4,261,3)", 0}));

TEST_F(Framework, InterfaceSettingsRecordIsCopiedWithinTheCallersSize) {
  init();
  hostResults()["InterfaceType"] = 0;
  hostResults()["InterfaceBaud"] = 19200;
  // The guard stands directly behind the record, so a copy longer than the size passed in would
  // overwrite some of its 0xEE bytes.
  struct {
    int record[10];
    unsigned char guard[16];
  } out{};
  std::memset(out.guard, 0xEE, sizeof out.guard);
  int type = -1;
  EXPECT_EQ(fw::cviGetInterface(4, &type, out.record, sizeof out.record), 0);
  EXPECT_EQ(type, 0);
  EXPECT_EQ(out.record[1], 19200);
  for (unsigned char g : out.guard)
    ASSERT_EQ(g, 0xEE);
  EXPECT_THAT(hostCalls(), ElementsAre("GetInterface(4)"));

  hostResults()["InterfaceType"] = 1;
  // A null record of size 0 is a valid request for the type alone.
  EXPECT_EQ(fw::cviGetInterface(4, &type, nullptr, 0), 0);
  EXPECT_EQ(type, 1);
  EXPECT_EQ(fw::GetInterfaceId(4), 1);
}

TEST_F(Framework, InterfaceSettingsWithoutTheSlotLeaveTheRecord) {
  init(DeviceImports{});
  int record[4] = {1, 2, 3, 4};
  int type = 7;
  // On failure the type is still written, from 7 to 0, while the record keeps the caller's values.
  EXPECT_EQ(fw::cviGetInterface(4, &type, record, sizeof record), QXM_ERR_SOFTWARE);
  EXPECT_EQ(type, 0);
  EXPECT_THAT(record, ElementsAre(1, 2, 3, 4));
  EXPECT_EQ(fw::GetInterfaceId(4), 0);
}

TEST_F(Framework, AsyncImportIsOfferedOnlyWithItsSlot) {
  DeviceImports t = recordingTable();
  t.GetDataAsync = nullptr;
  init(t);
  EXPECT_EQ(fw::cviHasAsyncImport(), 0);
  // A second init() replaces the table, so the answer follows the current slots and not the first
  // ones seen.
  init();
  EXPECT_EQ(fw::cviHasAsyncImport(), 1);
}

TEST_F(Framework, ErrorWithoutSlotIsSilentForSuccessAndShownForAFailure) {
  init(DeviceImports{});
  EXPECT_EQ(fw::cviErrorMessage(1, 4, 0x105, 0), 0);
  EXPECT_TRUE(ui.logText().find("MessagePopup") == std::string::npos);
  // The reply is queued first because the failure opens a message box during the call. An error of
  // 0 opens none.
  ui.script().answerMessage();
  fw::cviErrorMessage(5, 4, 263, -4);
  EXPECT_NE(ui.logText().find("MessagePopup: Error: Action=5, DeviceID=4, DeviceAddr=263, Error=-4"), std::string::npos)
      << ui.logText();
}

TEST_F(Framework, WithoutEmbeddingSlotAPanelKeepsItsTitleBar) {
  init(DeviceImports{});
  const int p = NewPanel(0, "p", 0, 0, 50, 50);
  // The bar is hidden beforehand so that the 1 read back must come from the wrapper.
  SetPanelAttribute(p, ATTR_TITLEBAR_VISIBLE, 0);
  fw::cviPreparePanelForDotNet(4, 0x105, 8, p, 0);
  int visible = 0;
  GetPanelAttribute(p, ATTR_TITLEBAR_VISIBLE, &visible);
  EXPECT_EQ(visible, 1);
}

TEST_F(Framework, LanguageStringIsBrokenCapitalisedAndBounded) {
  init();
  hostWords()[5] = "abcdefghij klmnopqrstuvw xyz abc"; // blanks at 10, 24 and 28
  char text[fw::kLanguageTextSize];
  // The break replaces the first blank at or after position 20. That is the one at 24, so the
  // first line is 24 characters long; the seven characters left need no further break.
  ASSERT_NE(fw::cviGetLanguageString(5, text, 20, 1), nullptr);
  EXPECT_STREQ(text, "Abcdefghij klmnopqrstuvw\rxyz abc");
  ASSERT_NE(fw::cviGetLanguageString(5, text, -1, 0), nullptr);
  EXPECT_STREQ(text, "abcdefghij klmnopqrstuvw xyz abc");
  char small[6];
  // The size includes the terminating zero, so 6 bytes hold "Abcde". The -1 in the width argument
  // turns line breaking off.
  ASSERT_NE(fw::cviGetLanguageString(5, small, sizeof small, -1, 1), nullptr);
  EXPECT_STREQ(small, "Abcde");
  // Capitalising also covers letters beyond ASCII: the byte 0xE4 becomes 0xC4.
  hostWords()[6] = std::string("\xE4rger");
  fw::cviGetLanguageString(6, text, -1, 1);
  EXPECT_STREQ(text, "\xC4rger");
  // A word without text and a host without the slot give no text and leave the buffer.
  std::strcpy(text, "keep");
  EXPECT_EQ(fw::cviGetLanguageString(7, text, -1, 1), nullptr);
  init(DeviceImports{});
  EXPECT_EQ(fw::cviGetLanguageString(5, text, -1, 1), nullptr);
  EXPECT_STREQ(text, "keep");
}

TEST(ParSize, FlatRule) {
  struct Case {
    uint16_t typeWord;
    int size;
  };
  // The size is the element size times the count, with a count of 0 taken as one: three words give
  // 6, ten file names 2600, a double with count 0 gives 8. Structs, unions and unknown types give
  // 1 whatever their count, and a heading gives 0.
  for (const Case &c : {Case{qxm_par_type_word(QXM_PAR_WORD, 3), 6}, Case{qxm_par_type_word(QXM_PAR_FNAME, 10), 2600},
                        Case{qxm_par_enum_type_word(2, 5), 2}, Case{qxm_par_type_word(QXM_PAR_STRUCT, 4), 1},
                        Case{qxm_par_type_word(QXM_PAR_UNION, 2), 1}, Case{qxm_par_type_word(QXM_PAR_DOUBLE, 0), 8},
                        Case{qxm_par_type_word(QXM_PAR_STR, 12), 12}, Case{qxm_par_type_word(QXM_PAR_HEADING, 0), 0},
                        Case{qxm_par_type_word(QXM_PAR_LONG64, 2), 16}, Case{qxm_par_type_word(QXM_PAR_TIME, 0), 4},
                        Case{qxm_par_type_word(QXM_PAR_UNKNOWN, 3), 1}, Case{qxm_par_type_word(20, 0), 1}})
    EXPECT_EQ(fw::ParSize(c.typeWord), c.size) << std::hex << c.typeWord;
  const ParInfo list[] = {{qxm_par_type_word(QXM_PAR_STRUCT, 2), 0},
                          {qxm_par_type_word(QXM_PAR_WORD, 0), 0},
                          {qxm_par_type_word(QXM_PAR_FLOAT, 0), 0}};
  // The struct entry adds 1, the word 2 and the float 4, which makes 7.
  EXPECT_EQ(fw::GetParameterBlockSize(list, 3), 7);
  EXPECT_EQ(fw::GetParameterBlockSize(list, 0), 0);
}

TEST_F(Framework, OstraInformationAnswers) {
  init();
  int types = -1, n = -1;
  // Enumeration lists answer the device's counts, never beyond the pairs they hold; an
  // unknown type leaves the outputs alone.
  EXPECT_EQ(deviceGetEnumInfo(4, &types, &n), nullptr);
  EXPECT_EQ(types, -1);
  EXPECT_EQ(n, -1);
  // n is the number of pairs in the list, so index 5 below is the last one that may be read.
  const EnumInfo *l0 = deviceGetEnumInfo(0, &types, &n);
  ASSERT_NE(l0, nullptr);
  EXPECT_EQ(n, 6);
  EXPECT_EQ(types, 2);
  EXPECT_EQ(l0[5].Value, 16);
  EXPECT_EQ(l0[5].NameWord, 537);
  for (int list : {1, 2, 3}) {
    ASSERT_NE(deviceGetEnumInfo(list, &types, &n), nullptr);
    EXPECT_EQ(n, 1) << list;
  }
  EXPECT_EQ(deviceGetEnumInfo(1, &types, &n)[0].NameWord, 424);
  EXPECT_EQ(deviceGetEnumInfo(3, &types, &n)[0].Value, 47);
  // Parameter information: kind 5 has none and a zero count.
  n = 9;
  EXPECT_EQ(deviceGetParsInfo(0x105, 5, &n, 1.0f), nullptr);
  EXPECT_EQ(n, 0);
  const ParInfo *set = deviceGetParsInfo(0x105, 0, &n, 1.0f);
  ASSERT_NE(set, nullptr);
  // The sizes of the listed parameters must add up to the block the back end keeps. n still holds
  // this count when the device information is compared with it below.
  EXPECT_EQ(fw::GetParameterBlockSize(set, n), qxm::recording_backend::kParamBytes);
  // Device information by kind.
  EXPECT_EQ(deviceGetDeviceInfo(0x105, 0, 1.0f)->Parameters, n);
  EXPECT_EQ(deviceGetDeviceInfo(0x105, 2, 1.0f)->ParamType, 2);
  EXPECT_EQ(deviceGetDeviceInfo(0x105, 3, 1.0f)->ParamType, 1);
  EXPECT_EQ(deviceGetDeviceInfo(0x105, 4, 1.0f)->Parameters, 9);
  EXPECT_EQ(deviceGetDeviceInfo(0x105, 5, 1.0f), nullptr);
}

} // namespace
