/*
 * Keeps time as a clamped tick count with a kind, and converts it to and from Unix seconds, the
 * local zone, calendar fields and a packed integer. The current time comes from a replaceable
 * clock, or from the system when none is set. Zone conversions shift the ticks themselves, so a
 * local time holds the ticks of its local reading.
 */
#include "engine/base/DateTime.h"

#include "engine/base/Format.h"
#include "engine/base/PerRun.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace engine {
namespace {

constexpr int64_t c_UNIX_EPOCH_SECONDS = 62'135'596'800;
constexpr int c_KIND_SHIFT = 62;
constexpr uint64_t c_TICKS_MASK = (uint64_t{1} << c_KIND_SHIFT) - 1;

PerRun<std::function<double()>> s_Clock;

std::time_t toUnix(int64_t i_Ticks)
{
    // Divides before subtracting: ticks in a DateTime are not negative, so this rounds down even
    // for times before 1970.
    return i_Ticks / DateTime::c_TICKS_PER_SECOND - c_UNIX_EPOCH_SECONDS;
}

// The zone's distance from UTC at that instant, positive to the east. It varies with daylight
// saving, so it has to be looked up for each time.
int64_t zoneOffsetAt(int64_t i_UtcTicks)
{
    const std::time_t time = toUnix(i_UtcTicks);
    std::tm local{};
    localtime_r(&time, &local);
    return local.tm_gmtoff * DateTime::c_TICKS_PER_SECOND;
}

}  // namespace

DateTime::DateTime(int64_t i_Ticks, eTimeKind i_Kind)
    : m_Ticks(std::clamp<int64_t>(i_Ticks, 0, c_MAX_TICKS)), m_Kind(i_Kind)
{}

DateTime DateTime::FromUnixSeconds(double i_Seconds)
{
    return DateTime(c_UNIX_EPOCH_SECONDS * c_TICKS_PER_SECOND, eTimeKind::Utc).AddSeconds(i_Seconds);
}

DateTime DateTime::UtcNow()
{
    using namespace std::chrono;
    return FromUnixSeconds(*s_Clock ? (*s_Clock)() : duration<double>(system_clock::now().time_since_epoch()).count());
}

void DateTime::SetClock(std::function<double()> i_UnixSeconds)
{
    s_Clock = std::move(i_UnixSeconds);
}

int64_t DateTime::Pack() const
{
    // The ticks stay below 2^62, leaving two bits for the kind. Local is 2, which sets the top bit
    // and makes the packed number negative.
    const auto ticks = static_cast<uint64_t>(m_Kind == eTimeKind::Local ? ToUtc().m_Ticks : m_Ticks);
    return static_cast<int64_t>(ticks | static_cast<uint64_t>(m_Kind) << c_KIND_SHIFT);
}

std::optional<DateTime> DateTime::Unpack(int64_t i_Packed)
{
    const auto ticks = static_cast<int64_t>(static_cast<uint64_t>(i_Packed) & c_TICKS_MASK);
    if (ticks > c_MAX_TICKS)
        return std::nullopt;
    // Negative means that the upper kind bit is set. What remains shifts down to 0 or 1,
    // Unspecified or Utc.
    if (i_Packed < 0)
        return DateTime(ticks, eTimeKind::Utc).ToLocal();
    return DateTime(ticks, static_cast<eTimeKind>(i_Packed >> c_KIND_SHIFT));
}

std::optional<DateTime> DateTime::ParsePacked(std::string_view i_Text)
{
    const auto packed = ParseInteger(i_Text);
    return packed ? Unpack(*packed) : std::nullopt;
}

CalendarDate DateTime::Calendar() const
{
    // Local ticks already include the zone offset, so they are split as if they were UTC;
    // localtime_r would add the offset twice.
    const std::time_t time = toUnix(m_Ticks);
    std::tm date{};
    gmtime_r(&time, &date);
    return {date.tm_year + 1900, date.tm_mon + 1, date.tm_mday, date.tm_yday + 1,
            date.tm_hour,        date.tm_min,     date.tm_sec};
}

double DateTime::UnixSeconds() const
{
    return ToUtc().SecondsSince(FromUnixSeconds(0));
}

DateTime DateTime::ToLocal() const
{
    return m_Kind == eTimeKind::Local ? *this : DateTime(m_Ticks + zoneOffsetAt(m_Ticks), eTimeKind::Local);
}

DateTime DateTime::ToUtc() const
{
    // An Unspecified time is taken as local here, whereas ToLocal takes it as UTC.
    if (m_Kind == eTimeKind::Utc)
        return *this;
    // The offset depends on the UTC time being sought, so a first guess finds the instant for the
    // second look-up. If the zone goes from +1 to +2 hours at 01:00 UTC, local 01:30 first finds
    // +2, then +1, and gives 00:30.
    const int64_t roughlyUtc = m_Ticks - zoneOffsetAt(m_Ticks);
    return DateTime(m_Ticks - zoneOffsetAt(roughlyUtc), eTimeKind::Utc);
}

DateTime DateTime::AddSeconds(double i_Seconds) const
{
    // Clamping before rounding keeps the number within int64_t, and the sum of two such values
    // still fits. The constructor then clamps the result.
    constexpr auto c_LIMIT = static_cast<double>(c_MAX_TICKS);
    return DateTime(m_Ticks + std::llround(std::clamp(i_Seconds * c_TICKS_PER_SECOND, -c_LIMIT, c_LIMIT)), m_Kind);
}

double DateTime::SecondsSince(DateTime i_Earlier) const
{
    return static_cast<double>(m_Ticks - i_Earlier.m_Ticks) / c_TICKS_PER_SECOND;
}

}  // namespace engine
