// A control's kind data as each class asks for it (Control::as): the very class the data was
// made as and no other, for data of every class made directly and copied, and for the data the
// model makes for every control style, a numeric's colour ramp, a picture and attached tabs.
#include <array>
#include <memory>
#include <string>
#include <tuple>
#include <typeinfo>

#include "fixture.h"
#include "qxm/ui/kinddata.h"

using namespace uitest;
using qxui::Control;

namespace {

using Classes = std::tuple<qxui::ListData, qxui::RampData, qxui::TimerData, qxui::TableData, qxui::TabData,
                           qxui::TreeData, qxui::GraphData, qxui::CanvasData, qxui::PictureData, qxui::SplitterData>;
constexpr std::size_t kClasses = std::tuple_size_v<Classes>;

template <std::size_t... I> std::string mismatchesOf(const Control &c, std::index_sequence<I...>) {
  std::string bad;
  const auto check = [&](auto *asked, auto *cast, const char *name) {
    if (asked != cast)
      bad += std::string(" ") + name;
  };
  (check(c.as<std::tuple_element_t<I, Classes>>(), dynamic_cast<std::tuple_element_t<I, Classes> *>(c.data.get()),
         typeid(std::tuple_element_t<I, Classes>).name()),
   ...);
  return bad;
}
// The classes as<T> answers differently from a dynamic_cast for (empty: none).
std::string mismatches(const Control &c) { return mismatchesOf(c, std::make_index_sequence<kClasses>{}); }

template <std::size_t... I> std::array<bool, kClasses> heldOf(const Control &c, std::index_sequence<I...>) {
  return {(dynamic_cast<std::tuple_element_t<I, Classes> *>(c.data.get()) != nullptr)...};
}

template <std::size_t... I> std::array<std::unique_ptr<qxui::KindData>, kClasses> oneOfEach(std::index_sequence<I...>) {
  return {std::make_unique<std::tuple_element_t<I, Classes>>()...};
}

TEST_F(UiTest, KindDataOfEveryClassIsFoundAsItsClassAndNoOther) {
  Control none;
  EXPECT_EQ(mismatches(none), "");
  auto made = oneOfEach(std::make_index_sequence<kClasses>{});
  for (std::size_t i = 0; i < kClasses; ++i) {
    Control c;
    c.data = std::move(made[i]);
    EXPECT_EQ(mismatches(c), "") << "made as " << typeid(*c.data).name();
    const Control copy(c); // the copy's data is a clone
    EXPECT_EQ(mismatches(copy), "") << "copied from " << typeid(*c.data).name();
    EXPECT_EQ(heldOf(copy, std::make_index_sequence<kClasses>{}), heldOf(c, std::make_index_sequence<kClasses>{}));
  }

  // The data the model makes: every style there is, then a ramp, a picture and attached tabs.
  const int p = panel();
  for (int style = 0; style < 1024; ++style)
    NewCtrl(p, style, "", 0, 0);
  const int bar = NewCtrl(p, CTRL_NUMERIC_BAR, "", 0, 0);
  ColorMapEntry map[1] = {};
  map[0].dataValue.valDouble = 1;
  ASSERT_EQ(SetNumericColorRamp(p, bar, map, 0x80FF80, 1, 0), 0);
  const int pic = NewCtrl(p, CTRL_PICTURE, "", 0, 0);
  const unsigned char rgb[] = {10, 20, 30, 0};
  int bmp = 0;
  ASSERT_EQ(NewBitmap(4, 24, 1, 1, nullptr, rgb, nullptr, &bmp), 0);
  ASSERT_EQ(SetCtrlBitmap(p, pic, 0, bmp), 0);
  DiscardBitmap(bmp);
  const int canvas = NewCtrl(p, CTRL_CANVAS, "", 0, 0);
  ASSERT_EQ(EasyTab_ConvertFromCanvas(p, canvas), canvas);

  std::array<int, kClasses> holders{};
  int controls = 0;
  for (const Control &c : qxui::findPanel(p)->controls) {
    if (!c.live())
      continue;
    ++controls;
    EXPECT_EQ(mismatches(c), "") << "style " << c.style;
    EXPECT_EQ(mismatches(Control(c)), "") << "copy of style " << c.style;
    const auto held = heldOf(c, std::make_index_sequence<kClasses>{});
    for (std::size_t i = 0; i < kClasses; ++i)
      holders[i] += held[i];
  }
  EXPECT_GT(controls, 30);
  for (std::size_t i = 0; i < kClasses; ++i)
    EXPECT_GT(holders[i], 0) << "no control the model made holds class " << i;
}

} // namespace
