#include "platform/HugePages.h"

#include <new>

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

namespace outland {

void* allocateHugePages(std::size_t bytes) {
    void* memory = ::operator new (bytes, std::align_val_t{kHugePageBytes});
#ifdef MADV_HUGEPAGE
    madvise(memory, bytes, MADV_HUGEPAGE); // Only advice: if it is refused, ordinary pages will do.
#endif
    return memory;
}

void freeHugePages(void* memory) {
    ::operator delete (memory, std::align_val_t{kHugePageBytes});
}

} // namespace outland
