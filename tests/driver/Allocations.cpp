#include "driver/Allocations.h"

#include <cstdlib>
#include <new>

static constinit thread_local int64_t s_Count = 0;

int64_t driver::AllocationCount()
{
    return s_Count;
}

// The address sanitizer needs its own operators; the count then stays 0.
#ifndef __SANITIZE_ADDRESS__

void* operator new(std::size_t i_Size)
{
    ++s_Count;
    if (void* memory = std::malloc(i_Size ? i_Size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* i_Memory) noexcept
{
    std::free(i_Memory);
}
void operator delete(void* i_Memory, std::size_t) noexcept
{
    std::free(i_Memory);
}

#endif
