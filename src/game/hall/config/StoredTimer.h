#pragma once

#include <string_view>

/// A wait by the wall clock, whose start is in the preference store. A start that is absent or unreadable is now.
struct StoredTimer {
    std::string_view Key;

    void Start() const;
    /// From now on, no wait has anything left.
    void Complete() const;
    /// What is left of a wait of that many seconds; negative once it is overdue. Never more than the wait: a start
    /// that lies ahead of the clock becomes now.
    int SecondsLeft(int i_Wait) const;
};
