// Typed control values: one table over the data types, conversions and their errors.
#include <cmath>
#include <limits>

#include "fixture.h"

using namespace uitest;

namespace {

struct TypeCase {
  int dataType;
  double inRange; // a value the type holds exactly
  double tooBig;  // just outside the type (bounded types only)
  bool integer;
  bool bounded = true;
};

const TypeCase kTypes[] = {
    {VAL_CHAR, -128, 128, true},
    {VAL_INTEGER, -2147483648.0, 2147483648.0, true},
    {VAL_SHORT_INTEGER, 32767, 32768, true},
    {VAL_FLOAT, 0.5, 1e39, false},
    {VAL_DOUBLE, 1e300, 0, false, false},
    {VAL_UNSIGNED_SHORT_INTEGER, 65535, 65536, true},
    {VAL_UNSIGNED_INTEGER, 4294967295.0, 4294967296.0, true},
    {VAL_UNSIGNED_CHAR, 255, 256, true},
};

void PrintTo(const TypeCase &c, std::ostream *os) { *os << "data type " << c.dataType; }

class TypedValues : public UiTest, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(TypedValues, NumericControlHoldsItsDataType) {
  const TypeCase &tc = GetParam();
  int p = panel();
  int c = NewCtrl(p, CTRL_NUMERIC, "N", 0, 0);
  ASSERT_EQ(SetCtrlAttribute(p, c, ATTR_DATA_TYPE, tc.dataType), 0);

  // An int argument and a double argument of the same number are the same value.
  ASSERT_EQ(SetCtrlVal(p, c, 7), 0);
  double d = -1;
  ASSERT_EQ(GetCtrlVal(p, c, &d), 0);
  EXPECT_EQ(d, 7.0);
  ASSERT_EQ(SetCtrlVal(p, c, 7.0), 0);
  int i = -1;
  ASSERT_EQ(GetCtrlVal(p, c, &i), 0);
  EXPECT_EQ(i, 7);

  // The extreme value of the type survives a round trip.
  ASSERT_EQ(SetCtrlVal(p, c, tc.inRange), 0);
  ASSERT_EQ(GetCtrlVal(p, c, &d), 0);
  EXPECT_EQ(d, tc.inRange);

  // Outside the type: refused, the old value stays.
  if (tc.bounded) {
    EXPECT_EQ(SetCtrlVal(p, c, tc.tooBig), UIEValueOutOfRange);
    ASSERT_EQ(GetCtrlVal(p, c, &d), 0);
    EXPECT_EQ(d, tc.inRange);
    EXPECT_EQ(SetCtrlAttribute(p, c, ATTR_MAX_VALUE, tc.tooBig), UIEValueOutOfRange);
  }

  // A fraction: refused by integer types, kept (float: rounded) by floating types.
  int rc = SetCtrlVal(p, c, 2.25);
  if (tc.integer) {
    EXPECT_EQ(rc, UIEValueOutOfRange);
  } else {
    EXPECT_EQ(rc, 0);
    ASSERT_EQ(GetCtrlVal(p, c, &d), 0);
    EXPECT_EQ(d, 2.25);
  }

  // Text is never a number.
  EXPECT_EQ(SetCtrlVal(p, c, "12"), UIEDataTypeMismatch);

  // Range attributes travel in the data type too.
  ASSERT_EQ(SetCtrlAttribute(p, c, ATTR_DFLT_VALUE, 5), 0);
  ASSERT_EQ(GetCtrlAttribute(p, c, ATTR_DFLT_VALUE, &d), 0);
  EXPECT_EQ(d, 5.0);
}

INSTANTIATE_TEST_SUITE_P(AllNumericTypes, TypedValues, ::testing::ValuesIn(kTypes),
                         [](const auto &info) { return "type" + std::to_string(info.param.dataType); });

TEST_F(UiTest, ReadingIntoANarrowerTypeFailsInsteadOfTruncating) {
  int p = panel();
  int c = NewCtrl(p, CTRL_NUMERIC, "N", 0, 0);
  SetCtrlAttribute(p, c, ATTR_DATA_TYPE, VAL_UNSIGNED_INTEGER);
  ASSERT_EQ(SetCtrlVal(p, c, 70000u), 0);
  unsigned short s = 1;
  EXPECT_EQ(GetCtrlVal(p, c, &s), UIEValueOutOfRange);
  EXPECT_EQ(s, 1);
  unsigned u = 0;
  EXPECT_EQ(GetCtrlVal(p, c, &u), 0);
  EXPECT_EQ(u, 70000u);
  // -1 passed as an int is not reinterpreted as 0xFFFFFFFF.
  EXPECT_EQ(SetCtrlVal(p, c, -1), UIEValueOutOfRange);
  EXPECT_EQ(SetCtrlVal(p, c, 0xFFFFFFFFu), 0);
}

// A double control read into each integer type: whole values within the type's range are
// read, every other value (a part, beyond the range, infinite, not a number) is refused and the
// target kept.
TEST_F(UiTest, ReadingANumberIntoAnIntegerTypeTakesWholeValuesInRangeOnly) {
  int p = panel();
  int c = NewCtrl(p, CTRL_NUMERIC, "N", 0, 0);
  const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    double v;
    bool i8, u8, i16, u16, i32, u32;
  } cases[] = {
      {0.0, 1, 1, 1, 1, 1, 1},           {-0.0, 1, 1, 1, 1, 1, 1},          {1.5, 0, 0, 0, 0, 0, 0},
      {-1.0, 1, 0, 1, 0, 1, 0},          {127.0, 1, 1, 1, 1, 1, 1},         {128.0, 0, 1, 1, 1, 1, 1},
      {-128.0, 1, 0, 1, 0, 1, 0},        {-129.0, 0, 0, 1, 0, 1, 0},        {255.0, 0, 1, 1, 1, 1, 1},
      {256.0, 0, 0, 1, 1, 1, 1},         {32767.0, 0, 0, 1, 1, 1, 1},       {-32769.0, 0, 0, 0, 0, 1, 0},
      {65535.0, 0, 0, 0, 1, 1, 1},       {2147483647.0, 0, 0, 0, 0, 1, 1},  {2147483648.0, 0, 0, 0, 0, 0, 1},
      {-2147483648.0, 0, 0, 0, 0, 1, 0}, {-2147483648.5, 0, 0, 0, 0, 0, 0}, {4294967295.0, 0, 0, 0, 0, 0, 1},
      {4294967296.0, 0, 0, 0, 0, 0, 0},  {1e-300, 0, 0, 0, 0, 0, 0},        {inf, 0, 0, 0, 0, 0, 0},
      {-inf, 0, 0, 0, 0, 0, 0},          {nan, 0, 0, 0, 0, 0, 0},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.v);
    ASSERT_EQ(SetCtrlVal(p, c, k.v), 0);
    const auto check = [&](auto target, bool ok) {
      auto got = target;
      EXPECT_EQ(GetCtrlVal(p, c, &got), ok ? 0 : UIEValueOutOfRange);
      EXPECT_EQ(got, ok ? static_cast<decltype(target)>(k.v) : target);
    };
    check(static_cast<signed char>(7), k.i8);
    check(static_cast<unsigned char>(7), k.u8);
    check(static_cast<short>(7), k.i16);
    check(static_cast<unsigned short>(7), k.u16);
    check(7, k.i32);
    check(7u, k.u32);
  }
}

TEST_F(UiTest, FloatControlRoundsToSinglePrecision) {
  int p = panel();
  int c = NewCtrl(p, CTRL_NUMERIC, "N", 0, 0);
  SetCtrlAttribute(p, c, ATTR_DATA_TYPE, VAL_FLOAT);
  ASSERT_EQ(SetCtrlVal(p, c, 0.1), 0);
  double d = 0;
  GetCtrlVal(p, c, &d);
  EXPECT_EQ(d, static_cast<double>(0.1f));
  float f = 0;
  GetCtrlVal(p, c, &f);
  EXPECT_EQ(f, 0.1f);
}

TEST_F(UiTest, ChangingTheDataTypeConvertsValueAndRange) {
  int p = panel();
  int c = NewCtrl(p, CTRL_NUMERIC, "N", 0, 0); // double by default
  SetCtrlAttribute(p, c, ATTR_MAX_VALUE, 1000.0);
  SetCtrlVal(p, c, 300.0);
  ASSERT_EQ(SetCtrlAttribute(p, c, ATTR_DATA_TYPE, VAL_UNSIGNED_CHAR), 0);
  int v = 0, max = 0;
  GetCtrlVal(p, c, &v);
  GetCtrlAttribute(p, c, ATTR_MAX_VALUE, &max);
  EXPECT_EQ(v, 255);
  EXPECT_EQ(max, 255);
  EXPECT_EQ(SetCtrlAttribute(p, c, ATTR_DATA_TYPE, 9), UIEValueOutOfRange);
  EXPECT_EQ(SetCtrlAttribute(p, c, ATTR_DATA_TYPE, VAL_STRING), UIEOperationNotApplicable);
}

TEST_F(UiTest, RangeDefaultsAreTheDataTypeLimits) {
  int p = panel();
  int c = NewCtrl(p, CTRL_NUMERIC, "N", 0, 0);
  SetCtrlAttribute(p, c, ATTR_DATA_TYPE, VAL_SHORT_INTEGER);
  int mn = 0, mx = 0, inc = 0;
  GetCtrlAttribute(p, c, ATTR_MIN_VALUE, &mn);
  GetCtrlAttribute(p, c, ATTR_MAX_VALUE, &mx);
  GetCtrlAttribute(p, c, ATTR_INCR_VALUE, &inc);
  EXPECT_EQ(mn, -32768);
  EXPECT_EQ(mx, 32767);
  EXPECT_EQ(inc, 1);
  // Infinite limits are allowed on floating types.
  int d = NewCtrl(p, CTRL_NUMERIC, "D", 0, 0);
  EXPECT_EQ(SetCtrlAttribute(p, d, ATTR_MAX_VALUE, std::numeric_limits<double>::infinity()), 0);
}

TEST_F(UiTest, StringControlsTakeTextIntoBoundedBuffers) {
  int p = panel();
  int c = NewCtrl(p, CTRL_STRING, "S", 0, 0);
  ASSERT_EQ(SetCtrlVal(p, c, "Gerät 12"), 0);
  char big[32];
  ASSERT_EQ(GetCtrlVal(p, c, big), 0);
  EXPECT_STREQ(big, "Gerät 12");
  char small[4] = "xyz";
  EXPECT_EQ(GetCtrlVal(p, c, small), UIEBufferTooSmall);
  EXPECT_STREQ(small, "xyz");
  std::string s;
  EXPECT_EQ(GetCtrlVal(p, c, &s), 0);
  EXPECT_EQ(s, "Gerät 12");
  char raw[16]; // "Gerät 12" is 9 bytes here (UTF-8 source), plus the terminator
  EXPECT_EQ(GetCtrlVal(p, c, qxui::OutValue(raw, 10)), 0);
  EXPECT_EQ(GetCtrlVal(p, c, qxui::OutValue(raw, 9)), UIEBufferTooSmall);
  EXPECT_EQ(SetCtrlVal(p, c, 5), UIEDataTypeMismatch);
  int n = 0;
  EXPECT_EQ(GetCtrlVal(p, c, &n), UIEBadValueType);
}

TEST_F(UiTest, AttributesKeepTheirTypes) {
  int p = panel();
  int c = NewCtrl(p, CTRL_NUMERIC, "N", 0, 0);
  // Known codes check the value type.
  EXPECT_EQ(SetCtrlAttribute(p, c, ATTR_CONSTANT_NAME, 5), UIEBadValueType);
  EXPECT_EQ(SetCtrlAttribute(p, c, ATTR_CALLBACK_DATA, "x"), UIEBadValueType);
  EXPECT_EQ(SetCtrlAttribute(p, c, ATTR_TEXT_COLOR, 2.5), UIEBadValueType);
  EXPECT_EQ(SetCtrlAttribute(p, c, ATTR_CTRL_STYLE, 1), UIEInvalidAttribute);
  // Codes without a behaviour are stored and read back as given.
  ASSERT_EQ(SetCtrlAttribute(p, c, 2525, 0x12345678), 0);
  ASSERT_EQ(SetCtrlAttribute(p, c, 1599, 0.75), 0);
  ASSERT_EQ(SetCtrlAttribute(p, c, 652, ""), 0);
  ASSERT_EQ(SetCtrlAttribute(p, c, 1596, static_cast<int>(0x8000000F)), 0);
  ASSERT_EQ(SetCtrlAttribute(p, c, ATTR_TEXT_BGCOLOR, VAL_TRANSPARENT), 0);
  int i = 0;
  double d = 0;
  std::string t = "?";
  EXPECT_EQ(GetCtrlAttribute(p, c, 2525, &i), 0);
  EXPECT_EQ(i, 0x12345678);
  EXPECT_EQ(GetCtrlAttribute(p, c, 1599, &d), 0);
  EXPECT_EQ(d, 0.75);
  EXPECT_EQ(GetCtrlAttribute(p, c, 1599, &i), UIEValueOutOfRange);
  EXPECT_EQ(GetCtrlAttribute(p, c, 652, &t), 0);
  EXPECT_EQ(t, "");
  EXPECT_EQ(GetCtrlAttribute(p, c, 1596, &i), 0);
  EXPECT_EQ(static_cast<unsigned>(i), 0x8000000Fu);
  EXPECT_EQ(GetCtrlAttribute(p, c, ATTR_TEXT_BGCOLOR, &i), 0);
  EXPECT_EQ(i, VAL_TRANSPARENT);
  // Never-set attributes read their documented defaults.
  EXPECT_EQ(GetCtrlAttribute(p, c, ATTR_PRECISION, &i), 0);
  EXPECT_EQ(i, 2);
  EXPECT_EQ(GetCtrlAttribute(p, c, ATTR_TEXT_CHARSET, &i), 0);
  EXPECT_EQ(i, VAL_CHARSET_DEFAULT);
  EXPECT_EQ(GetCtrlAttribute(p, c, ATTR_OFF_COLOR, &i), 0);
  EXPECT_EQ(i, 0x808080);
  EXPECT_EQ(GetCtrlAttribute(p, c, 1777, &i), 0);
  EXPECT_EQ(i, 0);
  EXPECT_EQ(SetCtrlAttribute(p, c, 70000, 1), UIEInvalidAttribute);
}

// The looks a view draws for never-set attributes come from the model, per kind.
TEST_F(UiTest, NeverSetLooksReadTheirDefaultsPerKind) {
  int p = panel();
  struct Case {
    int style, attribute, want;
  };
  for (const Case &k :
       {Case{CTRL_NUMERIC_HSLIDE, ATTR_FILL_COLOR, 0x0000FF}, Case{CTRL_GRAPH, ATTR_PLOT_BGCOLOR, 0x000000},
        Case{CTRL_GRAPH, ATTR_GRID_COLOR, 0x808080}, Case{CTRL_CANVAS, ATTR_PICT_BGCOLOR, 0xFFFFFF},
        Case{CTRL_TABLE, ATTR_COLUMN_LABELS_VISIBLE, 1}}) {
    int c = NewCtrl(p, k.style, "", 0, 0);
    int v = -7;
    EXPECT_EQ(GetCtrlAttribute(p, c, k.attribute, &v), 0) << k.style << "/" << k.attribute;
    EXPECT_EQ(v, k.want) << k.style << "/" << k.attribute;
    ASSERT_EQ(SetCtrlAttribute(p, c, k.attribute, 0x123), 0);
    EXPECT_EQ(GetCtrlAttribute(p, c, k.attribute, &v), 0);
    EXPECT_EQ(v, 0x123);
  }
  // The caret of a text control stands at the end of its text until it is placed.
  for (int style : {CTRL_STRING, CTRL_TEXT_BOX}) {
    int c = NewCtrl(p, style, "", 0, 0);
    SetCtrlVal(p, c, "abcd");
    int caret = -1;
    EXPECT_EQ(GetCtrlAttribute(p, c, ATTR_TEXT_SELECTION_START, &caret), 0);
    EXPECT_EQ(caret, 4) << style;
    ASSERT_EQ(SetCtrlAttribute(p, c, ATTR_TEXT_SELECTION_START, 1), 0);
    EXPECT_EQ(GetCtrlAttribute(p, c, ATTR_TEXT_SELECTION_START, &caret), 0);
    EXPECT_EQ(caret, 1);
  }
}

TEST_F(UiTest, CallbackAndPointerAttributesRoundTrip) {
  int p = panel();
  int c = NewCtrl(p, CTRL_SQUARE_COMMAND_BUTTON, "OK", 0, 0);
  int record = 0;
  ASSERT_EQ(SetPanelAttribute(p, ATTR_CALLBACK_DATA, &record), 0);
  ASSERT_EQ(SetCtrlAttribute(p, c, ATTR_CALLBACK_FUNCTION_POINTER, recordCtrl), 0);
  ASSERT_EQ(SetPanelAttribute(p, ATTR_CALLBACK_FUNCTION_POINTER, recordPanel), 0);
  void *data = nullptr;
  CtrlCallbackPtr cb = nullptr;
  EXPECT_EQ(GetPanelAttribute(p, ATTR_CALLBACK_DATA, &data), 0);
  EXPECT_EQ(data, &record);
  EXPECT_EQ(GetCtrlAttribute(p, c, ATTR_CALLBACK_FUNCTION_POINTER, &cb), 0);
  EXPECT_EQ(cb, &recordCtrl);
  // A panel callback is not a control callback.
  EXPECT_EQ(SetCtrlAttribute(p, c, ATTR_CALLBACK_FUNCTION_POINTER, recordPanel), UIEBadValueType);
  ASSERT_EQ(SetCtrlAttribute(p, c, ATTR_CALLBACK_FUNCTION_POINTER, 0), 0);
  EXPECT_EQ(GetCtrlAttribute(p, c, ATTR_CALLBACK_FUNCTION_POINTER, &cb), 0);
  EXPECT_EQ(cb, nullptr);
}

} // namespace
