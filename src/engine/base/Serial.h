#pragma once

#include <atomic>
#include <cstdint>

namespace engine {

/// A number given to each object as it is made, a copy included, in the order of making. Where a pointer would do as a
/// key, this one keeps what is sorted by it in the same order however the heap lays the objects out.
class Serial {
public:
    Serial() : m_Value(s_Last.fetch_add(1, std::memory_order_relaxed) + 1) {}
    Serial(const Serial& /*i_Other*/) : Serial() {}
    Serial& operator=(const Serial& /*i_Other*/) { return *this; }

    std::uint64_t Value() const { return m_Value; }

private:
    static inline std::atomic<std::uint64_t> s_Last = 0;
    std::uint64_t m_Value;
};

}  // namespace engine
