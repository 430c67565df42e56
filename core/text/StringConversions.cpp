/*
 * Converts a string to one encoding, reusing it where it already has that encoding and building a
 * new one otherwise.
 */
#include "core/text/StringConversions.h"

#include "core/text/SharedStrings.h"

namespace orlo {
namespace {

template <class StringClass>
P<IString> convert(const String& text, std::uint32_t encodingId)
{
    if (text->hasEncoding(encodingId))
        return text->getTerminated();
    // A newly built string would not be one of the TNullString kind, so null is passed on as the
    // target class's shared null string.
    if (text->isNull())
        return getNullString<StringClass>();
    return newObject<StringClass>(*text);
}

} // namespace

String toWCharString(const String& text)
{
    return convert<CWCharString>(text, kUTF16EncodingId);
}

String toUTF8String(const String& text)
{
    return convert<CUTF8String>(text, kUTF8EncodingId);
}

String toCPString(const String& text)
{
    return convert<CCPString>(text, kCPEncodingId);
}

String toLatin1String(const String& text)
{
    return convert<CLatin1String>(text, kLatin1EncodingId);
}

} // namespace orlo
