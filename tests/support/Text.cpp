/*
 * Turns a String into UTF-8 bytes by its byte length, and prints it in quotes for GoogleTest, so
 * that a null string, shown bare, differs from the text "null".
 */
#include "tests/support/Text.h"

#include "core/text/StringConversions.h"

#include <ostream>

namespace orlo {

std::string utf8(const String& text)
{
    const String converted = toUTF8String(text);
    return {static_cast<const char*>(converted->getData()), static_cast<std::size_t>(converted->getByteLength())};
}

void PrintTo(const String& text, std::ostream* out)
{
    if (text->isNull())
        *out << "null";
    else
        *out << '"' << utf8(text) << '"';
}

} // namespace orlo
