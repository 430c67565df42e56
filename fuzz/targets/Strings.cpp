// A text of any bytes, in any encoding and cut anywhere, gives the answers that std::u32string gives for its
// characters.

#include "core/text/CCharCursor.h"
#include "core/text/ICharEncoding.h"
#include "core/text/String.h"
#include "fuzz/Fuzz.h"

#include <algorithm>
#include <cstring>

namespace orlo {
namespace {

// Decodes a text through the cursor into the model that the checks compare with. Since the count
// must equal getLength, each call is a check of its own, even where the result is dropped.
std::u32string charactersOf(const String& text)
{
    std::u32string characters;
    for (const char32_t character : CCharCursor(text))
        characters += character;
    require(std::ssize(characters) == text->getLength());
    return characters;
}

String inUTF32(const std::u32string& characters)
{
    return String::fromUTF32(characters.data(), static_cast<int>(characters.size()));
}

String consumeText(FuzzedDataProvider& input)
{
    const std::string bytes = input.ConsumeRandomLengthString();
    const auto size = static_cast<int>(bytes.size());
    // Up to three bytes at the end that fill no unit are left out: 7 bytes give one unit. They are
    // copied because a string's bytes need not be aligned for char32_t.
    std::u32string units(bytes.size() / sizeof(char32_t), U'\0');
    std::memcpy(units.data(), bytes.data(), units.size() * sizeof(char32_t));

    // All five texts are built before one is picked, so every input runs through each of the
    // decoders.
    const String texts[] = {
        String::fromUTF8(bytes.data(), size),
        String::fromUTF16(reinterpret_cast<const unsigned char*>(bytes.data()), size),
        String::fromCodePage(bytes.data(), size),
        String::fromLatin1(bytes.data(), size),
        inUTF32(units),
    };
    const String text = input.PickValueInArray(texts);
    if (!input.ConsumeBool())
        return text;
    // Both ends count characters, not bytes. A begin equal to the length leaves an empty text.
    const int begin = input.ConsumeIntegralInRange(0, text->getLength());
    return text.substring(begin, input.ConsumeIntegralInRange(begin, text->getLength()));
}

/// Whether a search gave that index, with an offset from which the rest of the text follows.
bool isAt(const String& text, StringPos found, std::size_t index)
{
    if (index == std::u32string::npos)
        return found == StringPos::npos;
    // The index alone could be right while the offset is wrong, so the rest of the text is also
    // cut at the found position and compared.
    return found.index == static_cast<int>(index)
        && charactersOf(text.substring(found)) == charactersOf(text).substr(index);
}

// Expects at to lie between 0 and the length of the text, since substr throws beyond the end.
void checkSearches(const String& text, const String& other, int at)
{
    const std::u32string whole = charactersOf(text);
    const std::u32string part = charactersOf(other);
    const IString::CodePointSet set(part.data(), other->getLength());

    // Equal characters must hash alike whatever the encoding, so the same text in UTF-32 serves as
    // the reference.
    require(text->hashCode() == inUTF32(whole)->hashCode());
    // The standard comparison may return any negative or positive number; clamped, it becomes the
    // -1, 0 or 1 that compare must give exactly.
    require(text->compare(other, at) == std::clamp(whole.substr(at).compare(part), -1, 1));
    require(text->startsWithAt(other, at) == whole.substr(at).starts_with(part));
    require(text->endsWith(other) == whole.ends_with(part));
    require(isAt(text, text->find(other, at), whole.find(part, at)));
    // A match may begin at the given index but not after it: in "abab", searching "ab" backwards
    // from 1 gives 0, and from 2 gives 2.
    require(isAt(text, text->findLast(other, at), whole.rfind(part, at)));
    require(isAt(text, text->findFirstOf(set, at), whole.find_first_of(part, at)));
    require(isAt(text, text->findLastOf(set, at), whole.find_last_of(part, at)));
}

void checkSearchesWithoutCase(const String& text, const String& other, int at)
{
    // The index found in the lowered characters is later applied to the text as it was, so this
    // holds only while lowering turns each character into exactly one.
    const std::u32string whole = charactersOf(inUTF32(charactersOf(text)).toLower());
    const std::u32string part = charactersOf(inUTF32(charactersOf(other)).toLower());

    require(text->compareNoCase(other, at) == std::clamp(whole.substr(at).compare(part), -1, 1));
    require(text->endsWithNoCase(other) == whole.ends_with(part));
    require(isAt(text, text->findNoCase(other, at), whole.find(part, at)));
    require(isAt(text, text->findLastNoCase(other, at), whole.rfind(part, at)));
}

void checkCuts(const String& text, const String& other, int at)
{
    const std::u32string whole = charactersOf(text);
    const std::u32string part = charactersOf(other);
    const IString::CodePointSet set(part.data(), other->getLength());

    // When at equals the length, the model yields the terminating zero, so charAt has to return
    // zero there too.
    require(text->charAt(at) == whole[at]);
    require(charactersOf(text.substring(0, at)) + charactersOf(text.substring(at)) == whole);
    // If every character is in the set, the search gives npos, and adding 1 wraps it to 0, which
    // leaves the empty text.
    require(charactersOf(text->trimRightAnyOf(set)) == whole.substr(0, whole.find_last_not_of(part) + 1));
    require(charactersOf(text->trimLeftAnyOf(set))
            == whole.substr(std::min(whole.find_first_not_of(part), whole.size())));

    // Rebuilds the text from its tokens. nextToken moves the position and sets it to npos with the
    // last token, and the break then skips the loop's step, so a separator is added only between
    // tokens: "a,b" cut at "," gives two tokens and one separator.
    std::u32string joined;
    int separators = 0;
    for (StringPos position = StringPos::begin;; joined += part, ++separators) {
        joined += charactersOf(text->nextToken(position, other));
        if (position == StringPos::npos)
            break;
    }
    require(joined == whole && separators == text->count(other));
}

/// An edit may join malformed units into a character, or meet a character that the encoding lacks.
bool editsExactly(const String& text, const String& other)
{
    // Adds up what the characters take when encoded afresh. A sum that differs from the byte
    // length shows units that did not decode as they stand.
    int byteLength = 0;
    for (const char32_t character : CCharCursor(text))
        byteLength += text->getEncoding()->getEncodedSize(character);
    const char32_t highest = text->hasEncoding(kLatin1EncodingId) ? U'\xFF' : U'\U0010FFFF';
    return byteLength == text->getByteLength()
        && std::ranges::all_of(charactersOf(other), [=](char32_t character) { return character <= highest; });
}

void checkEdits(const String& text, const String& other, int at)
{
    const std::u32string whole = charactersOf(text);
    const std::u32string part = charactersOf(other);
    const std::u32string inserted = charactersOf(text->replace(at, 0, other));
    const std::u32string replaced = charactersOf(text.replaceAll(other, "<>"));
    // There is no model for upper case, so only the character count of the result is checked,
    // inside charactersOf.
    charactersOf(text->toUpper());

    // The edits above run for every input; only the comparison of their results is limited to
    // texts where it holds.
    if (editsExactly(text, other)) {
        require(inserted == whole.substr(0, at) + part + whole.substr(at));
        require(replaced == charactersOf(inUTF32(whole).replaceAll(inUTF32(part), "<>")));
    }
}

} // namespace

void fuzz(FuzzedDataProvider& input)
{
    const String text = consumeText(input);
    const String other = consumeText(input);
    // The upper bound is included, so the checks also meet the position just behind the last
    // character.
    const int at = input.ConsumeIntegralInRange(0, text->getLength());

    checkSearches(text, other, at);
    checkSearchesWithoutCase(text, other, at);
    checkCuts(text, other, at);
    checkEdits(text, other, at);
}

} // namespace orlo
