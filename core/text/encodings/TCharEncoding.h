/*
 * Derives the operations of ICharEncoding from the few rules of a codec. Single reads go through
 * decodeCharAt, which checks the range; the forward searches retry it one code unit further on
 * until a character is well formed, and searchBackward does the same towards the start. Offsets
 * are in bytes, and the searches answer -1 when nothing is found. Where every character takes one
 * unit, counting and indexing are plain arithmetic.
 */
#pragma once

#include "core/object/CObject.h"
#include "core/text/ICharEncoding.h"
#include "core/text/encodings/ForEachChar.h"

#include <algorithm>

namespace orlo {

/// Every operation of ICharEncoding that follows from a codec's rules.
template <Codec C>
class TCharEncoding : public CObject, public virtual ICharEncoding {
public:
    int getMaxCharSize() const final { return C::kMaxCharSize; }

    int encodeChar(char32_t character, void* buffer, int bufferSize, int offset) const final
    {
        return encodeAt(m_codec, character, buffer, bufferSize, offset);
    }

    int getEncodedSize(char32_t character) const final { return m_codec.sizeOf(character); }

    int getCharSizeAt(const void* data, int byteLength, int offset) const final
    {
        char32_t character = 0;
        const int next = decodeCharAt(character, data, byteLength, offset);
        return next >= 0 ? next - offset : -1;
    }

    int countChars(const void* data, int byteLength, int offset) const final
    {
        if (!hasUnitAt(byteLength, offset))
            return 0;
        // Whole units are all characters here, and the division drops a tail that is cut short: 7
        // bytes of UTF-32 count as 1.
        if constexpr (kFixedWidth)
            return (byteLength - offset) / kUnitSize;

        int count = 0;
        forEachChar(m_codec, bytes(data) + offset, byteLength - offset, [&](char32_t) { ++count; });
        return count;
    }

    // Counts the bytes before the first zero unit. No length limits the search, so the data must
    // hold such a unit.
    int getTerminatedLength(const void* data) const final
    {
        if constexpr (kUnitSize == 1)
            return static_cast<int>(std::strlen(static_cast<const char*>(data)));

        int length = 0;
        while (loadUnit<std::conditional_t<kUnitSize == sizeof(char16_t), char16_t, char32_t>>(bytes(data) + length))
            length += kUnitSize;
        return length;
    }

    int getOffsetOfIndex(const void* data, int byteLength, int index) const final
    {
        // A character takes at least one unit, so an index beyond the number of units cannot
        // exist. The index just behind the last character is allowed and gives the offset at which
        // that character ends.
        if (index < 0 || index > byteLength / kUnitSize)
            return -1;
        if constexpr (kFixedWidth)
            return index * kUnitSize;

        int offset = 0;
        for (char32_t skipped = 0; index > 0 && offset >= 0; --index)
            offset = decodeNextChar(skipped, data, byteLength, offset);
        return offset;
    }

    int findCharStart(const void* data, int byteLength, int offset) const final
    {
        for (; hasUnitAt(byteLength, offset); offset += kUnitSize) {
            if (getCharSizeAt(data, byteLength, offset) > 0)
                return offset;
        }
        return -1;
    }

    int decodeCharAt(char32_t& character, const void* data, int byteLength, int offset) const final
    {
        return decodeAt(m_codec, character, data, byteLength, offset);
    }

    int decodeNextChar(char32_t& character, const void* data, int byteLength, int offset) const final
    {
        for (; hasUnitAt(byteLength, offset); offset += kUnitSize) {
            if (const int next = decodeCharAt(character, data, byteLength, offset); next >= 0)
                return next;
        }
        return -1;
    }

    bool canDecodeBackward() const override { return true; }

    // Unlike decodePrevChar, this reads up to `byteLength` for every unit size, so an offset
    // inside a UTF-8 sequence leads to the start of that very sequence.
    int getPrevCharOffset(const void* data, int byteLength, int offset) const override
    {
        char32_t character = 0;
        return searchBackward(character, data, byteLength, offset);
    }

    int decodeCharBefore(char32_t& character, const void* data, int byteLength, int offset) const override
    {
        // The limit at `offset` keeps out characters that reach beyond it, and the test below
        // those that end earlier: for the UTF-8 bytes C3 A9 80 and offset 3 the search finds the
        // character at 0, but it ends at 2, so the answer is -1. `character` has been overwritten
        // by then.
        const int start = searchBackward(character, data, std::min(byteLength, offset), offset);
        return start >= 0 && start + getCharSizeAt(data, byteLength, start) == offset ? start : -1;
    }

    int decodePrevChar(char32_t& character, const void* data, int byteLength, int offset) const override
    {
        // From inside a surrogate pair the pair is found, but from inside a byte sequence the character before it.
        return searchBackward(character, data, kUnitSize == 1 ? std::min(byteLength, offset) : byteLength, offset);
    }

    int decodeChars(char32_t* characters, int maxCount, int& count, const void* data, int byteLength, int offset,
                    int* offsets) const final
    {
        int done = 0;
        for (int at = offset; done < maxCount && hasUnitAt(byteLength, at);) {
            const DecodedChar decoded = m_codec.decode(bytes(data) + at, byteLength - at);
            if (decoded.size == 0) {
                at += kUnitSize;
                continue;
            }
            if (offsets)
                offsets[done] = offset;
            characters[done++] = decoded.value;
            // The result moves on only with a decoded character, so malformed units behind the
            // last one are not counted as read.
            offset = at += decoded.size;
        }
        count = done;
        return offset;
    }

    int decodeCharsBackward(char32_t* characters, int maxCount, int& count, const void* data, int byteLength,
                            int offset, int* offsets) const override
    {
        int done = 0;
        for (; done < maxCount; ++done) {
            // The qualified name calls this class's own version even where a derived class
            // overrides decodePrevChar.
            const int start = TCharEncoding::decodePrevChar(characters[done], data, byteLength, offset);
            if (start < 0)
                break;
            offset = start;
            if (offsets)
                offsets[done] = start;
        }
        count = done;
        return offset;
    }

protected:
    static constexpr int kUnitSize = C::unitSize();

    static const std::uint8_t* bytes(const void* data) { return static_cast<const std::uint8_t*>(data); }
    // Subtracting from the length, not adding to the offset, keeps a large offset from
    // overflowing.
    static bool hasUnitAt(int byteLength, int offset) { return offset >= 0 && offset <= byteLength - kUnitSize; }

private:
    // Relies on a codec that finds nothing malformed, since the shortcuts built on this count
    // units without decoding them.
    static constexpr bool kFixedWidth = C::kMaxCharSize == kUnitSize;

    /// Finds the nearest character that starts before `offset` and ends within `limit`.
    int searchBackward(char32_t& character, const void* data, int limit, int offset) const
    {
        for (int start = offset - kUnitSize; start >= 0; start -= kUnitSize) {
            if (decodeCharAt(character, data, limit, start) >= 0)
                return start;
        }
        return -1;
    }

    C m_codec;
};

} // namespace orlo
