/*
 * Converts text between encodings in two passes over the same characters: measureText adds up the
 * sizes, and encodeText writes into a buffer with room for that total. Both choose the codecs by
 * encoding id once and then run forEachChar over the source. Malformed source bytes and characters
 * that the target lacks are left out by both, which keeps the two results in step.
 */
#include "core/text/encodings/Transcoding.h"

#include "core/text/encodings/FixedWidthCodecs.h"
#include "core/text/encodings/ForEachChar.h"
#include "core/text/encodings/UTF16Codec.h"
#include "core/text/encodings/UTF8Codec.h"

namespace orlo {
namespace {

/// Serves an encoding that is none of ours, at the price of virtual calls for each character.
struct ForeignCodec {
    const ICharEncoding& encoding;

    // The size of U+0000 is taken for that of one code unit.
    int unitSize() const { return encoding.getEncodedSize(0); }
    int sizeOf(char32_t character) const { return encoding.getEncodedSize(character); }
    void encode(char32_t character, std::uint8_t* out) const
    {
        encoding.encodeChar(character, out, sizeOf(character), 0);
    }

    DecodedChar decode(const std::uint8_t* in, int available) const
    {
        char32_t character = 0;
        const int size = encoding.decodeCharAt(character, in, available, 0);
        return size > 0 ? DecodedChar{character, size} : DecodedChar{};
    }
};

// Whichever codec is chosen, the action has to return the same type, or the return type could not
// be deduced.
template <class Action>
auto withCodec(const ICharEncoding& encoding, Action action)
{
    switch (encoding.getId()) {
    case kUTF16EncodingId:
        return action(UTF16Codec());
    case kUTF32EncodingId:
        return action(UTF32Codec());
    case kUTF8EncodingId:
        return action(UTF8Codec());
    case kCPEncodingId:
        return action(CodePageCodec());
    case kLatin1EncodingId:
        return action(Latin1Codec());
    default:
        return action(ForeignCodec{encoding});
    }
}

/// Picks the pair of codecs once, so that the loop over the characters is compiled for exactly that pair.
template <class Action>
auto withCodecs(const ICharEncoding& source, const ICharEncoding& target, Action action)
{
    return withCodec(source, [&](auto from) { return withCodec(target, [&](auto to) { return action(from, to); }); });
}

} // namespace

EncodedSize measureText(const TextView& text, const ICharEncoding& target)
{
    return withCodecs(*text.encoding, target, [&](auto from, auto to) {
        EncodedSize total;
        forEachChar(from, text.data, text.byteLength, [&](char32_t character) {
            // A size of 0 adds nothing: the UTF-8 bytes ED A0 80 hold U+D800, which UTF-16 cannot
            // encode, so they count towards neither total.
            const int size = to.sizeOf(character);
            total.byteLength += size;
            total.length += size != 0;
        });
        return total;
    });
}

std::uint8_t* encodeText(const TextView& text, const ICharEncoding& target, std::uint8_t* out)
{
    return withCodecs(*text.encoding, target, [&](auto from, auto to) {
        std::uint8_t* next = out;
        forEachChar(from, text.data, text.byteLength, [&](char32_t character) {
            if (const int size = to.sizeOf(character); size != 0) {
                to.encode(character, next);
                next += size;
            }
        });
        return next;
    });
}

} // namespace orlo
