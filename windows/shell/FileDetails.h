#pragma once

#include <cstdint>

namespace orlo::win32 {

/// What the shell does not tell of an item. Each value has all bits set unless the file system has supplied it.
struct FileDetails {
    static constexpr std::uint64_t kUnknownSize = ~std::uint64_t{0};
    static constexpr std::int64_t kUnknownTime = -1;

    std::uint64_t size = kUnknownSize;
    std::int64_t lastAccessTime = kUnknownTime;
    std::int64_t lastWriteTime = kUnknownTime;
    std::int64_t creationTime = kUnknownTime;
};

} // namespace orlo::win32
