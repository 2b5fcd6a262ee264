#pragma once

#include <cstddef>

/** How often the calling thread has allocated so far, through malloc, its relatives or new. */
size_t countAllocations();

/** The bytes that the process holds on the heap. */
size_t getHeapBytes();
