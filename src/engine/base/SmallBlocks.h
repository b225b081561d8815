#pragma once

#include <cstddef>

namespace engine {

/// Memory for the small things that come and go many times a frame, such as the closures of callbacks. A block of up to
/// 256 bytes that is given back waits on a list of its thread for the next request of its size, so a steady frame asks
/// the system for none. A block may be given back on another thread than the one that took it.
namespace small_blocks {

void* Take(std::size_t i_Bytes);
/// With the size it was taken with.
void Give(void* i_Memory, std::size_t i_Bytes) noexcept;

}  // namespace small_blocks

/// An allocator over those blocks, as for std::allocate_shared.
template <class T>
struct SmallBlockAllocator {
    using value_type = T;
    static_assert(alignof(T) <= alignof(std::max_align_t), "a small block is only aligned as the system's memory");

    SmallBlockAllocator() = default;
    template <class Other>
    SmallBlockAllocator(const SmallBlockAllocator<Other>&)
    {}

    T* allocate(std::size_t i_Count) { return static_cast<T*>(small_blocks::Take(i_Count * sizeof(T))); }
    void deallocate(T* i_Memory, std::size_t i_Count) noexcept { small_blocks::Give(i_Memory, i_Count * sizeof(T)); }

    template <class Other>
    bool operator==(const SmallBlockAllocator<Other>&) const
    {
        return true;
    }
};

/// A closure that std::function, when it is too large to be kept inside, puts in a small block:
/// `std::function<void()>(InSmallBlock{[=] { ... }})`.
template <class Function>
struct InSmallBlock : Function {
    static void* operator new(std::size_t i_Bytes) { return small_blocks::Take(i_Bytes); }
    static void operator delete(void* i_Memory, std::size_t i_Bytes) noexcept { small_blocks::Give(i_Memory, i_Bytes); }
};
template <class Function>
InSmallBlock(Function) -> InSmallBlock<Function>;

}  // namespace engine
