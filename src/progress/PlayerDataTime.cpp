#include "progress/PlayerDataTime.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <utility>

namespace morsel {
namespace {

using namespace std::chrono;

// The number of the given digits at that place of the text, or none when one is not a digit.
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t count)
{
    int value = 0;
    for (std::size_t index = at; index < at + count; ++index) {
        if (text[index] < '0' || text[index] > '9')
            return std::nullopt;
        value = value * 10 + (text[index] - '0');
    }
    return value;
}

} // namespace

engine::LocalTime PlayerDataTime::NotScheduled()
{
    return local_days{year{9999} / December / 31} + hours{23} + minutes{59} + seconds{59} + milliseconds{999};
}

engine::LocalTime PlayerDataTime::Never()
{
    return local_days{year{1} / January / 1} + milliseconds{0};
}

std::string PlayerDataTime::Format(engine::LocalTime time)
{
    const auto whole = floor<seconds>(std::clamp(time, Never(), NotScheduled()));
    const auto day = floor<days>(whole);
    const year_month_day date{day};
    const hh_mm_ss clock{whole - day};
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), static_cast<int>(date.year()),
                       clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

std::optional<engine::LocalTime> PlayerDataTime::Parse(std::string_view text)
{
    // MM/dd/yyyy HH:mm:ss
    constexpr std::string_view shape = "00/00/0000 00:00:00";
    if (text.size() != shape.size())
        return std::nullopt;
    for (std::size_t index = 0; index < shape.size(); ++index)
        if (shape[index] != '0' && text[index] != shape[index])
            return std::nullopt;
    constexpr std::array<std::pair<std::size_t, std::size_t>, 6> places{
        {{0, 2}, {3, 2}, {6, 4}, {11, 2}, {14, 2}, {17, 2}}};
    std::array<int, 6> numbers{};
    for (std::size_t index = 0; index < places.size(); ++index) {
        const auto number = Digits(text, places[index].first, places[index].second);
        if (!number)
            return std::nullopt;
        numbers[index] = *number;
    }
    const auto [month, day, yearNumber, hour, minute, second] = numbers;
    const year_month_day date{year{yearNumber}, std::chrono::month{static_cast<unsigned>(month)},
                              std::chrono::day{static_cast<unsigned>(day)}};
    if (!date.ok() || yearNumber < 1 || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    const engine::LocalTime time = local_days{date} + hours{hour} + minutes{minute} + seconds{second};
    return time == floor<seconds>(NotScheduled()) ? NotScheduled() : time;
}

} // namespace morsel
