#pragma once

#include <stdexcept>

namespace engine {

/// A bug: a precondition was broken. Inside a hook or callback it is caught, logged and counted.
class UsageError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// Bad data from outside. The message is one line that names the file, the place in it and the broken rule.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The machine cannot run the game (no display, no place to save). The message is one line for the player.
class StartError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void ThrowUsageError(const char* i_Message);

/// Asserts a precondition, in every build. The message should name the remedy.
inline void Require(bool i_Condition, const char* i_Message)
{
    if (!i_Condition) [[unlikely]]
        ThrowUsageError(i_Message);
}

/// Logs and counts the exception being handled.
void ReportCurrentException();

/// Runs game code so that an exception ends only that code, not the frame.
template <class Function>
void Guarded(Function&& i_Function)
{
    try {
        i_Function();
    } catch (...) {
        ReportCurrentException();
    }
}

}  // namespace engine
