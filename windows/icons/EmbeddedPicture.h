#pragma once

#include "core/text/String.h"
#include "windows/support/Handles.h"

// A picture as the text of an "embeddedresourceicon" URI: base64, unpadded, of its width and its height (32 bits each,
// little-endian) and its rows from the top, each pixel as blue, green, red, alpha.
namespace orlo::win32 {

/// `pixels` is the top row; each next row lies `stride` bytes further, or back for a negative stride.
String encodePicture(const void* pixels, int stride, int height);

/// Gives no icon for a size that no bitmap can have. Throws CEndOfStreamError when the text ends early.
IconHandle decodePicture(const String& text);

} // namespace orlo::win32
