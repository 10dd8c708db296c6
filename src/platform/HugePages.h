#pragma once

#include <cstddef>
#include <memory>

// A large map takes hundreds of megabytes. Having the system hand them over in pages of 4 KiB costs more than
// drawing the whole map into them.

namespace outland {

inline constexpr std::size_t kHugePageBytes = 2 << 20;

/// Uninitialised memory that the system backs with huge pages where it can.
void* allocateHugePages(std::size_t bytes);
void freeHugePages(void* memory);

/// For containers that are sized once and may be very large.
template <typename T>
struct HugePageAllocator {
    using value_type = T;

    HugePageAllocator() = default;
    template <typename Other>
    explicit HugePageAllocator(const HugePageAllocator<Other>&) {}

    T* allocate(std::size_t count) {
        return isSmall(count) ? std::allocator<T>().allocate(count)
                              : static_cast<T*>(allocateHugePages(count * sizeof(T)));
    }
    void deallocate(T* memory, std::size_t count) {
        isSmall(count) ? std::allocator<T>().deallocate(memory, count) : freeHugePages(memory);
    }

    bool operator==(const HugePageAllocator&) const = default;

private:
    static bool isSmall(std::size_t count) { return count * sizeof(T) < kHugePageBytes; }
};

} // namespace outland
