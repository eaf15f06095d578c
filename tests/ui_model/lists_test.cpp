// Rings and list boxes by value and by index; text boxes.
#include "fixture.h"

using namespace uitest;

namespace {

class RingTest : public UiTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    p = panel();
    r = NewCtrl(p, CTRL_RING, "Ring", 0, 0);
    for (int v : {10, 20, 30})
      ASSERT_EQ(InsertListItem(p, r, -1, ("item" + std::to_string(v)).c_str(), v), 0);
  }
  int index() {
    int i = -9;
    EXPECT_EQ(GetCtrlIndex(p, r, &i), 0);
    return i;
  }
  int value() {
    int v = -9;
    EXPECT_EQ(GetCtrlVal(p, r, &v), 0);
    return v;
  }
  int p = 0, r = 0;
};

TEST_F(RingTest, ValueSelectsTheItemAndIndexGivesItsValue) {
  EXPECT_EQ(index(), 0); // the first inserted item is chosen
  ASSERT_EQ(SetCtrlVal(p, r, 30), 0);
  EXPECT_EQ(index(), 2);
  ASSERT_EQ(SetCtrlIndex(p, r, 1), 0);
  EXPECT_EQ(value(), 20);
  EXPECT_EQ(SetCtrlVal(p, r, 25), UIEValueOutOfRange);
  EXPECT_EQ(index(), 1);
  EXPECT_EQ(SetCtrlIndex(p, r, 3), UIEIndexOutOfRange);
  EXPECT_EQ(SetCtrlIndex(p, r, -1), UIEIndexOutOfRange);
  int idx = -1;
  EXPECT_EQ(GetIndexFromValue(p, r, &idx, 30), 0);
  EXPECT_EQ(idx, 2);
  int count = 0;
  GetNumListItems(p, r, &count);
  EXPECT_EQ(count, 3);
  char label[16];
  ASSERT_EQ(GetLabelFromIndex(p, r, 2, label), 0);
  EXPECT_STREQ(label, "item30");
}

TEST_F(RingTest, InsertAndDeleteKeepTheChosenItem) {
  SetCtrlIndex(p, r, 1); // 20
  ASSERT_EQ(InsertListItem(p, r, 0, "first", 5), 0);
  EXPECT_EQ(value(), 20);
  EXPECT_EQ(index(), 2);
  EXPECT_EQ(InsertListItem(p, r, 9, "bad", 1), UIEIndexOutOfRange);
  ASSERT_EQ(DeleteListItem(p, r, 0, 1), 0);
  EXPECT_EQ(value(), 20);
  ASSERT_EQ(DeleteListItem(p, r, 1, 1), 0); // the chosen one goes: its successor is chosen
  EXPECT_EQ(value(), 30);
  ASSERT_EQ(DeleteListItem(p, r, 0, -1), 0);
  EXPECT_EQ(index(), -1);
  int v = 0;
  EXPECT_EQ(GetCtrlVal(p, r, &v), UIEIndexOutOfRange);
}

TEST_F(RingTest, ReplaceRelabelsAndClearEmpties) {
  SetCtrlIndex(p, r, 2);
  ASSERT_EQ(ReplaceListItem(p, r, 2, "neu", 30), 0);
  EXPECT_EQ(value(), 30);
  std::string label;
  GetLabelFromIndex(p, r, 2, &label);
  EXPECT_EQ(label, "neu");
  short s = 0;
  ASSERT_EQ(GetValueFromIndex(p, r, 2, &s), 0);
  EXPECT_EQ(s, 30);
  EXPECT_EQ(ReplaceListItem(p, r, 3, "x", 1), UIEIndexOutOfRange);
  ASSERT_EQ(ClearListCtrl(p, r), 0);
  EXPECT_EQ(index(), -1);
  ASSERT_EQ(InsertListItem(p, r, -1, "again", 7), 0);
  EXPECT_EQ(value(), 7);
}

TEST_F(RingTest, ItemValuesFollowTheDataType) {
  int d = NewCtrl(p, CTRL_RING, "", 0, 0);
  SetCtrlAttribute(p, d, ATTR_DATA_TYPE, VAL_UNSIGNED_CHAR);
  EXPECT_EQ(InsertListItem(p, d, -1, "x", 256), UIEValueOutOfRange);
  EXPECT_EQ(InsertListItem(p, d, -1, "x", 1.5), UIEValueOutOfRange);
  ASSERT_EQ(InsertListItem(p, d, -1, "x", 200.0), 0);
  unsigned char u = 0;
  GetValueFromIndex(p, d, 0, &u);
  EXPECT_EQ(u, 200);

  int s = NewCtrl(p, CTRL_RING, "", 0, 0);
  ASSERT_EQ(SetCtrlAttribute(p, s, ATTR_DATA_TYPE, VAL_STRING), 0);
  EXPECT_EQ(InsertListItem(p, s, -1, "A", 1), UIEDataTypeMismatch);
  InsertListItem(p, s, -1, "Alpha", "a");
  InsertListItem(p, s, -1, "Beta", "b");
  ASSERT_EQ(SetCtrlVal(p, s, "b"), 0);
  std::string v;
  GetCtrlVal(p, s, &v);
  EXPECT_EQ(v, "b");
  // Picture rings take items without a label.
  int pic = NewCtrl(p, CTRL_PICTURE_RING, "", 0, 0);
  ASSERT_EQ(InsertListItem(p, pic, -1, nullptr, 0), 0);
  const unsigned char px[3] = {1, 2, 3};
  int bmp = 0;
  ASSERT_EQ(NewBitmap(-1, 24, 1, 1, nullptr, px, nullptr, &bmp), 0);
  ASSERT_EQ(SetListItemImage(p, pic, 0, bmp), 0);
  EXPECT_EQ(SetListItemImage(p, pic, 1, bmp), UIEIndexOutOfRange);
  EXPECT_EQ(SetListItemImage(p, pic, 0, bmp + 100), UIEInvalidBitmap); // unknown bitmap
  DiscardBitmap(bmp);
}

TEST_F(RingTest, ListCallsOnOtherKindsAreRefused) {
  int n = NewCtrl(p, CTRL_NUMERIC, "", 0, 0);
  int i = 0;
  EXPECT_EQ(InsertListItem(p, n, -1, "x", 1), UIEOperationNotApplicable);
  EXPECT_EQ(GetCtrlIndex(p, n, &i), UIEOperationNotApplicable);
  EXPECT_EQ(ClearListCtrl(p, n), UIEOperationNotApplicable);
  EXPECT_EQ(ResetTextBox(p, n, "x"), UIEOperationNotApplicable);
}

TEST_F(UiTest, TextBoxAppendsOnSetAndReplacesOnReset) {
  int p = panel();
  int t = NewCtrl(p, CTRL_TEXT_BOX, "", 0, 0);
  ASSERT_EQ(SetCtrlVal(p, t, "one\r\n"), 0);
  ASSERT_EQ(SetCtrlVal(p, t, "two\r\n"), 0);
  ASSERT_EQ(SetCtrlVal(p, t, "three"), 0);
  std::string s;
  GetCtrlVal(p, t, &s);
  EXPECT_EQ(s, "one\r\ntwo\r\nthree");
  int lines = 0;
  GetNumTextBoxLines(p, t, &lines);
  EXPECT_EQ(lines, 3);
  ASSERT_EQ(ResetTextBox(p, t, "fresh\r\n"), 0);
  GetCtrlVal(p, t, &s);
  EXPECT_EQ(s, "fresh\r\n");
  GetNumTextBoxLines(p, t, &lines);
  EXPECT_EQ(lines, 1);
  ASSERT_EQ(SetCtrlVal(p, t, "more"), 0);
  GetCtrlVal(p, t, &s);
  EXPECT_EQ(s, "fresh\r\nmore");
  // A text message and a string replace.
  int m = NewCtrl(p, CTRL_TEXT_MSG, "old", 0, 0);
  SetCtrlVal(p, m, "new");
  GetCtrlVal(p, m, &s);
  EXPECT_EQ(s, "new");
}

} // namespace
