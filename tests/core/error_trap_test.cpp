/*
 * Runs throwing statements through an ErrorTrap and checks which errors get reported. The trap
 * catches what a statement throws, finds its code, and reports it under the trap's context unless
 * the code is on its list or the trap is silent. The statement after it still runs. ReportedErrors
 * collects the reports made while it exists, and the tests read them from entries().
 */
#include "core/error_trap.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <system_error>
#include <typeinfo>

#include "support/test_support.h"

namespace orbelune {
namespace {

TEST(ErrorTrapTest, ReportsOtherCodesAndGoesOn) {
  test::ReportedErrors reported;
  // The codes in braces are passed over without a report.
  const ErrorTrap trap{"Show - Make_DCs", {5, 6, 380}};
  std::vector<int> ran;
  trap([&] { ran.push_back(1); throw RuntimeError(6); });
  trap([&] { ran.push_back(2); throw RuntimeError(13); });
  trap([&] { ran.push_back(3); throw RuntimeError(380); });
  trap([&] { ran.push_back(4); throw std::bad_alloc(); });
  trap([&] { ran.push_back(5); });
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4, 5}));
  // Four of the five statements throw; 6 and 380 are on the list, which leaves 13 and the 7 that
  // bad_alloc becomes. The assertion stops the test before the entries are indexed.
  ASSERT_EQ(reported.entries().size(), 2u);
  EXPECT_EQ(reported.entries()[0].context, "Show - Make_DCs");
  EXPECT_EQ(reported.entries()[0].code, 13);
  EXPECT_EQ(reported.entries()[1].code, 7);
}

TEST(ErrorTrapTest, ExceptionsOfTheStandardLibraryAreRuntimeErrorsWithACode) {
  namespace fs = std::filesystem;
  const auto fsError = [](std::errc e) {
    return fs::filesystem_error("temp_directory_path", std::make_error_code(e));
  };
  // System errors are told apart by their errc, the others by type. filesystem_error derives from
  // system_error, which shares the base runtime_error with overflow_error, so handling a base
  // class first would lose the finer codes.
  const struct { std::function<void()> statement; std::int32_t code; } cases[] = {
      {[&] { throw fsError(std::errc::not_a_directory); }, kPathNotFound},
      {[&] { throw fsError(std::errc::no_such_file_or_directory); }, kFileNotFound},
      {[&] { throw fsError(std::errc::permission_denied); }, kPermissionDenied},
      {[&] { throw fsError(std::errc::read_only_file_system); }, kPermissionDenied},
      {[&] { throw fsError(std::errc::no_space_on_device); }, kDiskFull},
      {[&] { throw fsError(std::errc::bad_file_descriptor); }, kPathFileAccess},
      {[] { throw std::system_error(std::make_error_code(std::errc::too_many_files_open)); },
       kTooManyFiles},
      {[] { (void)std::string("abc").at(7); }, kSubscriptOutOfRange},
      {[] { throw std::invalid_argument("x"); }, kInvalidCall},
      {[] { throw std::overflow_error("x"); }, kOverflow},
      {[] { throw std::bad_alloc(); }, kOutOfMemory},
      {[] { throw std::bad_cast(); }, kInternalError},
  };
  // One trap serves all the cases. Two of them give kPermissionDenied and both must be reported,
  // so by default a trap does not hold back a code it has already told.
  const ErrorTrap trap{"Sub Main", {}};
  for (const auto& c : cases) {
    // A new collector for each case keeps the expected count at one.
    test::ReportedErrors reported;
    bool after = false;
    trap(c.statement);
    trap([&] { after = true; });
    EXPECT_TRUE(after);
    ASSERT_EQ(reported.entries().size(), 1u);
    EXPECT_EQ(reported.entries()[0].code, c.code);
    EXPECT_EQ(reported.entries()[0].context, "Sub Main");
  }
  // A silent trap swallows them too.
  ErrorTrap::Silent()([&] { throw fsError(std::errc::not_a_directory); });
}

TEST(ErrorTrapTest, SilentTrapReportsNothing) {
  test::ReportedErrors reported;
  const ErrorTrap quietly = ErrorTrap::Silent();
  // Code 13 is reported by an ordinary trap that does not list it; here no list is needed to keep
  // it quiet.
  quietly([] { throw RuntimeError(13); });
  quietly([] { throw RuntimeError(91); });
  EXPECT_TRUE(reported.entries().empty());
}

TEST(ErrorTrapTest, ReportingEachCodeOnceTellsARepeatedFailureOnceUntilForgotten) {
  test::ReportedErrors reported;
  ErrorTrap trap{"Module1 - Show Image", {6}};
  trap.ReportingEachCodeOnce();
  std::vector<int> ran;
  // Code 11 is thrown in three frames but reported in the first only, and 6 is on the list. With
  // the 9 that follows, two entries result.
  for (int frame = 0; frame < 3; ++frame) {
    trap([&] { ran.push_back(frame); throw RuntimeError(11); });
    trap([] { throw RuntimeError(6); });
  }
  trap([] { throw RuntimeError(9); });
  EXPECT_EQ(ran, (std::vector<int>{0, 1, 2})) << "every statement still runs";
  ASSERT_EQ(reported.entries().size(), 2u);
  EXPECT_EQ(reported.entries()[0].code, 11);
  EXPECT_EQ(reported.entries()[1].code, 9);
  // Clears the memory of told codes but not the reports already collected, so the next 11 becomes
  // the third entry.
  trap.ForgetReported();
  trap([] { throw RuntimeError(11); });
  EXPECT_EQ(reported.entries().size(), 3u) << "a new run tells it again";
}

TEST(ErrorDescriptionTest, NamesTheCodesTheProgramRaises) {
  EXPECT_EQ(ErrorDescription(13), "Type mismatch");
  EXPECT_EQ(ErrorDescription(6), "Overflow");
  EXPECT_EQ(ErrorDescription(5), "Invalid procedure call or argument");
  EXPECT_EQ(ErrorDescription(380), "Invalid property value");
  // A code without a text of its own must still give some description.
  EXPECT_FALSE(ErrorDescription(12345).empty());
}

}  // namespace
}  // namespace orbelune
