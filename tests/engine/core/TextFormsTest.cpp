/*
 * Checks the parsers for numbers, dates and colours from two sides: good text must give its exact
 * value or survive a round trip, and malformed or out-of-range text must give an empty result
 * instead of a partial one.
 */
#include <gtest/gtest.h>

#include "engine/core/Color.h"
#include "engine/core/DateTime.h"
#include "engine/core/Numbers.h"

namespace Halcyra {
namespace {

TEST(TextFormsTest, NumbersAreReadWholeOrNotAtAll) {
  EXPECT_EQ(ParseInt(" +12 "), 12);
  EXPECT_EQ(ParseDouble("-1.5e2"), -150);
  // 2147483648 is one above the largest 32-bit int and must be refused, not wrapped.
  for (const char* text : {"", "+", "+-1", "1.0", "1 2", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
  for (const char* text : {"", ".", "1,5", "1e999", "nan", "0x10"}) EXPECT_FALSE(ParseDouble(text)) << text;
}

TEST(TextFormsTest, DatesGoThereAndBack) {
  for (const char* text : {"2040-12-31 23:59:59", "1969-01-01 00:00:01"}) {
    EXPECT_EQ(DateTime::Parse(text).value().ToString(), text);
  }
  // 2040 is a leap year, and days count from 1.
  EXPECT_EQ(DateTime::Parse("2040-12-31 23:59:59").value().DayOfYear(), 366);
  for (const char* text : {"", "2030-02-29 00:00:00", "2030-01-15 24:00:00", "2030-01-15T12:00:00"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

TEST(TextFormsTest, ColoursGoThereAndBack) {
  for (const char* text : {"#FF2060", "#20c040", "#3040F0", "#808080"}) {
    const Color color = ParseHtmlColor(text).value();
    EXPECT_LT(glm::distance(FromHsv(ToHsv(color)), color), 1e-5f) << text;
  }
  // 0x33 is 51, and 51 / 255 is 0.2.
  EXPECT_EQ(ParseHtmlColor("#FF000033"), Color(1, 0, 0, 0.2f));
  for (const char* text : {"", "#FFF", "FF00000", "#FF00G0"}) EXPECT_FALSE(ParseHtmlColor(text)) << text;
}

}  // namespace
}  // namespace Halcyra
