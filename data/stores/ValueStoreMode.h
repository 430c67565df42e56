#pragma once

namespace orlo {

/// The access with which a store or a key is opened: a set of two flags.
enum class ValueStoreMode {
    none = 0,
    read = 1,
    write = 2, ///< Also creates a key that is missing.
    readWrite = 3,
};

constexpr bool includes(ValueStoreMode mode, ValueStoreMode flag)
{
    return (static_cast<int>(mode) & static_cast<int>(flag)) != 0;
}

} // namespace orlo
