/*
 * Converts between String and standard UTF-8 byte strings, and checks bytes for strict UTF-8.
 */
#include "core/text/UTF8Bytes.h"

#include "core/text/encodings/Surrogates.h"
#include "core/text/encodings/Transcoding.h"
#include "core/text/encodings/UTF8Codec.h"

#include <algorithm>
#include <new>
#include <utility>

namespace orlo {

std::string toUTF8Bytes(const String& text)
{
    const TextView view(text);
    const ICharEncoding& utf8 = *getUTF8Encoding();
    // Measuring first gives the exact size, as encodeText() writes straight into the string's
    // storage.
    const std::int64_t size = measureText(view, utf8).byteLength;
    if (!std::in_range<int>(size))
        throw std::bad_alloc();

    std::string bytes(static_cast<std::size_t>(size), '\0');
    encodeText(view, utf8, reinterpret_cast<std::uint8_t*>(bytes.data()));
    return bytes;
}

String fromUTF8Bytes(std::string_view bytes)
{
    if (!std::in_range<int>(bytes.size()))
        throw std::bad_alloc();
    // An empty view may carry a null pointer, which fromUTF8() would turn into a null string
    // instead of an empty one.
    return bytes.empty() ? String() : String::fromUTF8(bytes.data(), static_cast<int>(bytes.size()));
}

bool isWellFormedUTF8(std::string_view bytes)
{
    while (!bytes.empty()) {
        const auto available = static_cast<int>(std::min<std::size_t>(bytes.size(), UTF8Codec::kMaxCharSize));
        const DecodedChar decoded = UTF8Codec::decode(reinterpret_cast<const std::uint8_t*>(bytes.data()), available);
        // A character decoded from more bytes than sizeOf() gives for it, such as an ASCII letter
        // in two, is not in its shortest form.
        if (decoded.size != UTF8Codec::sizeOf(decoded.value) || isSurrogate(decoded.value))
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(decoded.size));
    }
    return true;
}

} // namespace orlo
