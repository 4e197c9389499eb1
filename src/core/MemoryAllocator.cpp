#include "core/MemoryAllocator.h"

#include <malloc.h>

namespace vendrix {

void KeepFreedMemoryForReuse()
{
    constexpr int kKeptBytes = 64 * 1024 * 1024;
    constexpr int kTopPadBytes = 16 * 1024 * 1024;
    // Fixed values also end the allocator's own adjustment of its thresholds.
    ::mallopt(M_TRIM_THRESHOLD, kKeptBytes);
    ::mallopt(M_TOP_PAD, kTopPadBytes);
}

} // namespace vendrix
