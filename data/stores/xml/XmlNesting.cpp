#include "data/stores/xml/XmlNesting.h"

#include "data/text/NestingLimit.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include <tinyxml.h>

namespace orlo {
namespace {

constexpr TiXmlEncoding kEncoding = TIXML_ENCODING_UTF8;

/// Counts levels in a loop. It splits the text with TinyXML's own routines, which only a subclass may call, since any
/// other reading of comments, quotes and entities could be made to miss tags that TinyXML sees.
///
/// As with those routines, a null cursor means that the text has ended or is malformed.
class NestingScanner : private TiXmlDocument {
public:
    /// Null when no element is too deep.
    const char* findElementTooDeep(const char* cursor)
    {
        while (cursor && m_level <= kMaxNestingLevel)
            cursor = skipNode(SkipWhiteSpace(cursor, kEncoding));
        return cursor;
    }

private:
    const char* skipNode(const char* cursor)
    {
        if (!cursor || *cursor == '\0')
            return nullptr;
        if (cursor[0] != '<')
            return m_level > 0 ? TiXmlText("").Parse(cursor, nullptr, kEncoding) : nullptr;
        if (cursor[1] == '/')
            return leaveElement(cursor);

        const std::unique_ptr<TiXmlNode> node(Identify(cursor, kEncoding));
        if (!node->ToElement())
            return node->Parse(cursor, nullptr, kEncoding);
        return ++m_level > kMaxNestingLevel ? cursor : skipStartTag(cursor);
    }

    const char* skipStartTag(const char* cursor)
    {
        std::string name;
        cursor = ReadName(SkipWhiteSpace(cursor + 1, kEncoding), &name, kEncoding);
        while ((cursor = SkipWhiteSpace(cursor, kEncoding))) {
            if (*cursor == '>')
                return cursor + 1;
            if (*cursor == '/')
                return leaveElement(cursor);
            cursor = TiXmlAttribute().Parse(cursor, nullptr, kEncoding);
        }
        return nullptr;
    }

    const char* leaveElement(const char* cursor)
    {
        m_level = std::max(m_level - 1, 0);
        const char* const tagEnd = std::strchr(cursor, '>');
        return tagEnd ? tagEnd + 1 : nullptr;
    }

    int m_level = 0;
};

} // namespace

std::optional<int> findLineNestedTooDeeply(const std::string& text)
{
    const char* const element = NestingScanner().findElementTooDeep(text.c_str());
    if (!element)
        return std::nullopt;
    return 1 + static_cast<int>(std::count(text.c_str(), element, '\n'));
}

} // namespace orlo
