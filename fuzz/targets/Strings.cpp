// A text of any bytes in any encoding gives the same answers as its characters do in UTF-32.

#include "core/text/CCharCursor.h"
#include "core/text/String.h"
#include "fuzz/Fuzz.h"

#include <algorithm>

namespace orlo {
namespace {

std::u32string charactersOf(const String& text)
{
    std::u32string characters;
    for (const char32_t character : CCharCursor(text))
        characters += character;
    require(std::ssize(characters) == text->getLength());
    return characters;
}

String inUTF32(const String& text)
{
    const std::u32string characters = charactersOf(text);
    return String::fromUTF32(characters.data(), static_cast<int>(characters.size()));
}

String consumeText(FuzzedDataProvider& input)
{
    const std::string bytes = input.ConsumeRandomLengthString();
    const auto size = static_cast<int>(bytes.size());
    const String texts[] = {
        String::fromUTF8(bytes.data(), size),
        String::fromUTF16(reinterpret_cast<const unsigned char*>(bytes.data()), size),
        String::fromCodePage(bytes.data(), size),
        String::fromLatin1(bytes.data(), size),
    };
    return input.PickValueInArray(texts);
}

std::vector<std::int64_t> ask(const String& text, const String& other, int at)
{
    return {text->hashCode(),
            text->charAtChecked(at),
            text->compare(other, at),
            text->compareNoCase(other, at),
            text->startsWithAt(other, at),
            text->endsWithNoCase(other),
            text->find(other, at).index,
            text->findNoCase(other, at).index,
            text->findLast(other, at).index,
            text->findLastNoCase(other).index,
            text->count(other)};
}

std::vector<std::u32string> cut(const String& text, const String& other, int at)
{
    StringPos position = text->getPosition(at);
    return {charactersOf(text.substring(at)), charactersOf(text.substring(0, at)),
            charactersOf(text.trim(other->charAtChecked(0))), charactersOf(text->nextToken(position, other))};
}

} // namespace

void fuzz(FuzzedDataProvider& input)
{
    const String text = consumeText(input);
    const String other = consumeText(input);
    const int at = input.ConsumeIntegralInRange(0, text->getLength());

    require(ask(text, other, at) == ask(inUTF32(text), inUTF32(other), at));
    require(cut(text, other, at) == cut(inUTF32(text), inUTF32(other), at));

    // An edit may join malformed units into a character, or meet one that its encoding lacks. Its length holds even so.
    charactersOf(text + other);
    charactersOf(text.replaceAll(other, text.substring(0, std::min(at, 4))));
    charactersOf(text->replace(at, -1, other));
    charactersOf(text->toUpper());
}

} // namespace orlo
