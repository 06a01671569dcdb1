/*
 * Checks the text form of saved times: month, day and year, then a 24-hour clock to whole seconds.
 * Format and Parse are tried separately and against each other, and a time comes back equal apart
 * from its fraction of a second. Parse yields an empty optional for text that is not such a time.
 */
#include "progress/PlayerDataTime.h"

#include <gtest/gtest.h>

using namespace morsel;
using namespace std::chrono;

namespace {

engine::LocalTime At(int y, unsigned m, unsigned d, int h, int min, int s, int ms = 0)
{
    return local_days{year{y} / month{m} / day{d}} + hours{h} + minutes{min} + seconds{s} + milliseconds{ms};
}

TEST(PlayerDataTimeTest, TimesAreWrittenMonthFirstToWholeSeconds)
{
    // 2.999 seconds is written as 02: the fraction is cut off, not rounded.
    EXPECT_EQ(PlayerDataTime::Format(At(2024, 3, 7, 9, 5, 2, 999)), "03/07/2024 09:05:02");
    EXPECT_EQ(PlayerDataTime::Format(At(2024, 12, 25, 23, 59, 59)), "12/25/2024 23:59:59");
    EXPECT_EQ(PlayerDataTime::Parse("03/07/2024 09:05:02"), At(2024, 3, 7, 9, 5, 2));
    const engine::LocalTime time = At(1999, 1, 31, 0, 0, 1, 500);
    EXPECT_EQ(PlayerDataTime::Parse(PlayerDataTime::Format(time)), floor<seconds>(time));
}

TEST(PlayerDataTimeTest, TheMarkersComeBackAsMarkers)
{
    EXPECT_EQ(PlayerDataTime::Format(PlayerDataTime::NotScheduled()), "12/31/9999 23:59:59");
    EXPECT_EQ(PlayerDataTime::Format(PlayerDataTime::Never()), "01/01/0001 00:00:00");
    EXPECT_EQ(PlayerDataTime::Parse(PlayerDataTime::Format(PlayerDataTime::NotScheduled())),
              PlayerDataTime::NotScheduled());
    EXPECT_EQ(PlayerDataTime::Parse(PlayerDataTime::Format(PlayerDataTime::Never())),
              PlayerDataTime::Never());
    // The year 12000 would not fit four digits, so the time is held at the upper marker.
    EXPECT_EQ(PlayerDataTime::Format(At(12000, 1, 1, 0, 0, 0)), "12/31/9999 23:59:59")
        << "kept within the markers";
}

TEST(PlayerDataTimeTest, TextOfAnotherFormOrNoRealDateIsNotATime)
{
    // Some texts break the pattern; others fit it but name no real moment, such as 29 February
    // 2023 or hour 24.
    for (const char* text :
         {"", "07/03/2024", "7/3/2024 09:05:02", "03/07/2024 9:05:02", "03-07-2024 09:05:02",
          "03/07/2024 09:05:02 PM", "13/01/2024 00:00:00", "02/30/2024 00:00:00", "02/29/2023 00:00:00",
          "01/01/0000 00:00:00", "03/07/2024 24:00:00", "03/07/2024 09:60:00", "03/07/2024 09:05:60",
          "0a/07/2024 09:05:02", "03/07/2024T09:05:02"})
        EXPECT_EQ(PlayerDataTime::Parse(text), std::nullopt) << text;
    EXPECT_EQ(PlayerDataTime::Parse("02/29/2024 00:00:00"), At(2024, 2, 29, 0, 0, 0)) << "a leap day";
}

} // namespace
