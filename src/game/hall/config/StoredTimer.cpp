#include "game/hall/config/StoredTimer.h"

#include "engine/base/DateTime.h"
#include "engine/base/Numbers.h"
#include "engine/storage/Prefs.h"

using namespace engine;

void StoredTimer::Start() const
{
    Prefs::SetString(Key, DateTime::Now().PackedText());
}

void StoredTimer::Complete() const
{
    Prefs::SetString(Key, DateTime::MaxValue().PackedText());
}

int StoredTimer::SecondsLeft(int i_Wait) const
{
    const auto start = DateTime::ParsePacked(Prefs::GetString(Key));
    if (!start) {
        Start();
        return i_Wait;
    }
    if (*start == DateTime::MaxValue())
        return SaturatingAdd(i_Wait, std::numeric_limits<int>::min());
    const DateTime now = DateTime::Now();
    // A clock set back past the start would stretch the wait by as much; the wait begins again instead.
    if (now < *start) {
        Start();
        return i_Wait;
    }
    return SaturatingSubtract(i_Wait, TruncateToInt(now.SecondsSince(*start)));
}
