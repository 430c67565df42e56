/*
 * Decides whether a string can serve as an XML name by looking up its characters in two tables of
 * ranges, both ends included. Every character has to be in one of them, and the first character in
 * the first table.
 */
#include "data/stores/xml/XmlName.h"

#include "core/text/CCharCursor.h"
#include "core/text/String.h"

#include <algorithm>
#include <span>

namespace orlo {
namespace {

struct CharRange {
    char32_t first;
    char32_t last;
};

constexpr CharRange kAllowedAnywhere[] = {
    {'A', 'Z'},       {'_', '_'},       {'a', 'z'},       {0xC0, 0xD6},       {0xD8, 0xF6},     {0xF8, 0x2FF},
    {0x370, 0x37D},   {0x37F, 0x1FFF},  {0x200C, 0x200D}, {0x2070, 0x218F},   {0x2C00, 0x2FEF}, {0x3001, 0xD7FF},
    {0xF900, 0xFDCF}, {0xFDF0, 0xFEFE}, {0xFF00, 0xFFFD}, {0x10000, 0xEFFFF},
};

// These characters pass inside a name but not at its start.
constexpr CharRange kAllowedAfterTheStart[] = {
    {'-', '.'}, {'0', '9'}, {':', ':'}, {0xB7, 0xB7}, {0x300, 0x36F}, {0x203F, 0x2040}, {0xFEFF, 0xFEFF},
};

bool isIn(std::span<const CharRange> ranges, char32_t character)
{
    return std::ranges::any_of(ranges,
                               [=](CharRange range) { return character >= range.first && character <= range.last; });
}

} // namespace

bool isXmlName(const String& name)
{
    for (const char32_t character : CCharCursor(name)) {
        if (!isIn(kAllowedAnywhere, character) && !isIn(kAllowedAfterTheStart, character))
            return false;
    }
    // "-a" passes the loop through the second table but fails here, while "a-1" passes both.
    return isIn(kAllowedAnywhere, name->charAtChecked(0));
}

} // namespace orlo
