#pragma once

#include "engine/base/PerRun.h"

#include <vector>

namespace engine {

/// The components of one kind that take part in drawing, in the order they joined.
template <class T>
class Roster {
public:
    static const std::vector<T*>& All() { return *s_Members; }
    static void Join(T* i_Member) { s_Members->push_back(i_Member); }
    static void Leave(T* i_Member) { std::erase(*s_Members, i_Member); }

private:
    static inline PerRun<std::vector<T*>> s_Members;
};

}  // namespace engine
