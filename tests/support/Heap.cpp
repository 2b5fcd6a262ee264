/*
 * Counts allocations per thread and measures the process's heap, so that a test can compare the
 * numbers before and after a piece of code. With AddressSanitizer it uses the sanitizer's hooks.
 * Otherwise it replaces the C library's allocation functions with ones that count and pass the
 * call on.
 */
#include "tests/support/Heap.h"

#include <cerrno>
#include <malloc.h>

namespace
{
// Needs no set-up at run time, so malloc can use it from its very first call.
thread_local size_t numAllocations = 0;
}

// NOLINTBEGIN(bugprone-reserved-identifier, readability-inconsistent-declaration-parameter-name)
#if defined(__SANITIZE_ADDRESS__)

// The sanitizer owns the heap, and offers hooks.
extern "C" int __sanitizer_install_malloc_and_free_hooks (void (*) (const volatile void*, size_t),
                                                          void (*) (const volatile void*));
extern "C" size_t __sanitizer_get_current_allocated_bytes();

// Installed during static initialisation. Earlier allocations are missed, so only differences
// between counts mean something.
[[maybe_unused]] static const auto hooks = __sanitizer_install_malloc_and_free_hooks (
    [] (const volatile void*, size_t) { ++numAllocations; }, [] (const volatile void*) {});

size_t getHeapBytes()
{
    return __sanitizer_get_current_allocated_bytes();
}

#else

// These take the place of the C library's entry points, which operator new calls too.
#pragma GCC visibility push(default)
extern "C"
{
    void* __libc_malloc (size_t);
    void* __libc_calloc (size_t, size_t);
    void* __libc_realloc (void*, size_t);
    void* __libc_memalign (size_t, size_t);

    void* malloc (size_t size) noexcept
    {
        ++numAllocations;
        return __libc_malloc (size);
    }

    void* calloc (size_t count, size_t size) noexcept
    {
        ++numAllocations;
        return __libc_calloc (count, size);
    }

    void* realloc (void* block, size_t size) noexcept
    {
        // Counts as one allocation even if the block shrinks or stays where it is.
        ++numAllocations;
        return __libc_realloc (block, size);
    }

    void* aligned_alloc (size_t alignment, size_t size) noexcept
    {
        ++numAllocations;
        return __libc_memalign (alignment, size);
    }

    int posix_memalign (void** block, size_t alignment, size_t size) noexcept
    {
        *block = aligned_alloc (alignment, size);
        return *block != nullptr ? 0 : ENOMEM;
    }
}
#pragma GCC visibility pop

size_t getHeapBytes()
{
    const auto info = mallinfo2();
    // Large blocks are mapped separately and appear only in hblkhd, so both fields are needed.
    return info.uordblks + info.hblkhd;
}

#endif
// NOLINTEND(bugprone-reserved-identifier, readability-inconsistent-declaration-parameter-name)

size_t countAllocations()
{
    return numAllocations;
}
