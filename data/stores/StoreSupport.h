#pragma once

#include "core/io/IURI.h"
#include "data/stores/IValueStore.h"

#include <optional>
#include <span>

namespace orlo {

// What the implementations of IValueStore have in common.

/// Ends a getter: tells `found`, unless that is null, whether there is a value, and passes the value on.
template <class T>
std::optional<T> reportFound(std::optional<T> value, bool* found)
{
    if (found)
        *found = value.has_value();
    return value;
}

P<IConstEnum> enumerateNames(std::span<const String> names);

/// Throws CInvalidArgError for an infinity or a NaN, which no settings file can hold.
void checkFinite(double value, const char* method);

/// Whether the settings file is there to be read. One that has gone since it was read or written lacks all that its
/// store holds.
bool isFileThere(const IURI& file);

/// Throws CInvalidArgError when a new key in a store at `level`, the root's being 1, would make the file too deep to
/// be read again.
void checkRoomForKey(int level, const char* method);

} // namespace orlo
