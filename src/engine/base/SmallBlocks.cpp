#include "engine/base/SmallBlocks.h"

#include <array>
#include <new>

namespace engine {
namespace {

constexpr std::size_t c_STEP = alignof(std::max_align_t);
constexpr std::size_t c_SIZES = 16;
constexpr int c_MOST_KEPT = 1024;  ///< Of one size on one thread; more go back to the system.

struct FreeBlock {
    FreeBlock* Next;
};

struct Shelf {
    FreeBlock* First = nullptr;
    int Count = 0;
};

// Trivially destructible, so that a block given back while its thread ends still finds its shelf. What waits on the
// shelves of an ended thread is not handed back.
constinit thread_local std::array<Shelf, c_SIZES> s_Shelves{};

// The address sanitizer should see a block that is used after it was given back.
#ifdef __SANITIZE_ADDRESS__
constexpr bool c_KEEPS = false;
#else
constexpr bool c_KEEPS = true;
#endif

/// The shelf for blocks of this size, or c_SIZES for one too large or empty.
std::size_t shelfOf(std::size_t i_Bytes)
{
    return i_Bytes == 0 || i_Bytes > c_SIZES * c_STEP ? c_SIZES : (i_Bytes - 1) / c_STEP;
}

}  // namespace

void* small_blocks::Take(std::size_t i_Bytes)
{
    const std::size_t index = shelfOf(i_Bytes);
    if (index == c_SIZES)
        return ::operator new(i_Bytes);
    Shelf& shelf = s_Shelves[index];
    if (!c_KEEPS || !shelf.First)
        return ::operator new((index + 1) * c_STEP);
    FreeBlock* block = shelf.First;
    shelf.First = block->Next;
    --shelf.Count;
    return block;
}

void small_blocks::Give(void* i_Memory, std::size_t i_Bytes) noexcept
{
    const std::size_t index = shelfOf(i_Bytes);
    if (!c_KEEPS || index == c_SIZES || s_Shelves[index].Count >= c_MOST_KEPT)
        return ::operator delete(i_Memory);
    Shelf& shelf = s_Shelves[index];
    shelf.First = new (i_Memory) FreeBlock{shelf.First};
    ++shelf.Count;
}

}  // namespace engine
