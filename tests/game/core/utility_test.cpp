/*
 * Checks the helpers for stored dates, time spans, money and ground zones through their exact
 * results. The date tests also read the log, since text that cannot be read is reported there and
 * yields the default date instead of a failure.
 */
#include "game/core/utility.h"

#include "tests/support/world_test.h"

namespace core {
namespace {

using testing::ElementsAre;
using UtilityTest = tests::WorldTest;

TEST_F(UtilityTest, DatesGoToTheirStoredFormAndBack) {
  const engine::DateTime date = *engine::DateTime::From(2024, 5, 17, 13, 45, 9);
  EXPECT_EQ(Utility::ConvertToString(date), "2024’-‘05’-‘17’T’13’:’45’:’09");
  EXPECT_EQ(Utility::ConvertToDateTime("2024’-‘05’-‘17’T’13’:’45’:’09"), date);
  EXPECT_EQ(Utility::ConvertToString({}), "0001’-‘01’-‘01’T’00’:’00’:’00");
  EXPECT_EQ(Utility::ConvertToDateTime(""), engine::DateTime());
}

TEST_F(UtilityTest, AnyOtherDateIsLoggedAndMeansNever) {
  // The four texts fail for different reasons: plain separators, a 30th of February, a letter
  // among the seconds, and a space where the T and its quote belong.
  for (const char* text : {"2024-05-17T13:45:09", "2024’-‘02’-‘30’T’13’:’45’:’09",
                           "2024’-‘05’-‘17’T’13’:’45’:’0x", "2024’-‘05’-‘17’ ’13’:’45’:’09"}) {
    EXPECT_EQ(Utility::ConvertToDateTime(text), engine::DateTime()) << text;
    // Taking the errors empties the log, so each text is held to exactly one error of its own.
    EXPECT_EQ(log.TakeErrors().size(), 1u) << text;
  }
}

TEST_F(UtilityTest, SpansShowTheirTwoLargestUnits) {
  const std::tuple<float, const char*, const char*> cases[] = {
      {0, "0s", "00:00"},          {8.1f, "9s", "00:09"},     {59.2f, "1m 0s", "01:00"},
      {3599.5f, "1h 0m", "01:00"}, {90061, "1d 1h", "01:01"},
  };
  // Fractions round up before the split: 59.2 becomes 60 and shows as a full minute, and 3599.5
  // becomes a full hour. 90061 is 1 day, 1 hour, 1 minute and 1 second, of which the words keep
  // two units.
  for (const auto& [seconds, inWords, onClock] : cases) {
    EXPECT_EQ(Utility::FloatToTimeFormat(seconds), inWords);
    EXPECT_EQ(Utility::FloatToTimeShortFormat(seconds), onClock);
  }
}

TEST_F(UtilityTest, MoneySplitsIntoDenominations) {
  // Each denomination is worth 100 of the next: 12 * 10000 + 34 * 100 + 56 = 123456. A negative
  // amount gives zeros.
  EXPECT_THAT(Utility::ConvertMoney(123456), ElementsAre(12, 34, 56));
  EXPECT_THAT(Utility::ConvertMoney(99), ElementsAre(0, 0, 99));
  EXPECT_THAT(Utility::ConvertMoney(-123456), ElementsAre(0, 0, 0));
}

TEST_F(UtilityTest, AZoneIncludesItsBorderAtAnyHeight) {
  // With centre (1, 0, 1) and size (4, 1, 6), the zone spans x from -1 to 3 and z from -2 to 4.
  // The point is its very corner, and its height of 50 does not count.
  EXPECT_TRUE(Utility::ZoneContainsPoint({3, 50, -2}, {1, 0, 1}, {4, 1, 6}));
  EXPECT_FALSE(Utility::ZoneContainsPoint({3.1f, 0, 1}, {1, 0, 1}, {4, 1, 6}));
}

}  // namespace
}  // namespace core
