// The shared cross-page rules over fake page steps: the order of the steps and the result.
#include <qxm/page_rules/depend.h>

#include <gtest/gtest.h>

#include <string>

namespace {

using qxm::page_rules::dependUpdateLogicInOuts;

TEST(OstraConfigDepend, LogicInOutsChecksInputsThenOutputsThenShowsTheIo) {
  std::string steps;
  const int result = dependUpdateLogicInOuts([&] { steps += "in "; }, [&] { steps += "out "; },
                                             [&] {
                                               steps += "show";
                                               return -7;
                                             });
  EXPECT_EQ(steps, "in out show");
  EXPECT_EQ(result, -7); // the show's result, an error included
}

TEST(OstraConfigDepend, LogicInOutsSkipsAbsentSteps) {
  std::string steps;
  // One check covering inputs and outputs.
  EXPECT_EQ(dependUpdateLogicInOuts([&] { steps += "logic "; }, nullptr,
                                    [&] {
                                      steps += "show";
                                      return 0;
                                    }),
            0);
  EXPECT_EQ(steps, "logic show");
  steps.clear();
  EXPECT_EQ(dependUpdateLogicInOuts(
                nullptr, [&] { steps += "out"; }, nullptr),
            0);
  EXPECT_EQ(steps, "out");
}

} // namespace
