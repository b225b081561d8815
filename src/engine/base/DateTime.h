#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class eTimeKind { Unspecified, Utc, Local };

struct CalendarDate {
    int Year = 1;
    int Month = 1;
    int Day = 1;
    int DayOfYear = 1;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
};

/// A reading of a clock, in 100-nanosecond ticks since 1 January of year 1. Comparing and subtracting ignore the kind.
class DateTime {
public:
    static constexpr int64_t c_TICKS_PER_SECOND = 10'000'000;
    static constexpr int64_t c_MAX_TICKS = 3'155'378'975'999'999'999;

    DateTime() = default;
    /// Ticks outside the years 1 to 9999 stop at that range's end.
    explicit DateTime(int64_t i_Ticks, eTimeKind i_Kind = eTimeKind::Unspecified);

    static DateTime MaxValue() { return DateTime(c_MAX_TICKS); }
    static DateTime FromUnixSeconds(double i_Seconds);
    static DateTime UtcNow();
    static DateTime Now() { return UtcNow().ToLocal(); }
    /// Replaces the system's wall clock, in seconds since 1970, for this run.
    static void SetClock(std::function<double()> i_UnixSeconds);

    /// The stored form: ticks in the low 62 bits, the kind above; a local time keeps its UTC ticks.
    int64_t Pack() const;
    static std::optional<DateTime> Unpack(int64_t i_Packed);
    /// The stored form as decimal text; none when the text is anything else.
    static std::optional<DateTime> ParsePacked(std::string_view i_Text);
    std::string PackedText() const { return std::to_string(Pack()); }

    int64_t Ticks() const { return m_Ticks; }
    eTimeKind Kind() const { return m_Kind; }
    CalendarDate Calendar() const;
    double UnixSeconds() const;
    DateTime ToLocal() const;
    DateTime ToUtc() const;
    DateTime AddSeconds(double i_Seconds) const;
    double SecondsSince(DateTime i_Earlier) const;

    bool operator==(const DateTime& i_Other) const { return m_Ticks == i_Other.m_Ticks; }
    auto operator<=>(const DateTime& i_Other) const { return m_Ticks <=> i_Other.m_Ticks; }

private:
    int64_t m_Ticks = 0;
    eTimeKind m_Kind = eTimeKind::Unspecified;
};

}  // namespace engine
