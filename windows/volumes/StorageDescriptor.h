#pragma once

#include "core/text/String.h"

#include <cstddef>
#include <span>

// Reads the buffer that a storage device has filled with its STORAGE_DEVICE_DESCRIPTOR.
namespace orlo::win32 {

/// Whether the medium is removable or the device hangs on a bus that is made for unplugging.
bool describesRemovableDevice(std::span<const std::byte> descriptor);

/// The serial number, cleaned and decoded; empty when there is none, or it does not lie inside the buffer.
String readSerialNumber(std::span<const std::byte> descriptor);

/// Some drivers report printable text as hexadecimal 16-bit words, second character first. Decodes such a text and
/// leaves any other as it is, but for the spaces at its ends.
String decodeHexSerialNumber(const String& text);

} // namespace orlo::win32
