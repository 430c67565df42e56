#include "core/text/NumberText.h"
#include "core/text/StringConversions.h"
#include "data/uri/CURI.h"

#include <limits>
#include <optional>
#include <utility>

namespace orlo {
namespace {

/// Takes the parts of a text off its front, one after the other.
class Scanner {
public:
    explicit Scanner(const String& text)
        : m_text(text)
    {
    }

    /// Steps over `mark` when that comes next.
    bool skip(const char* mark)
    {
        if (m_position == StringPos::npos || !m_text->startsWithAt(mark, m_position))
            return false;
        m_position = m_text->movePosition(m_position, TTextArg(mark).measure());
        return true;
    }

    /// The text up to the first of `stops`, or to its end.
    String takeUntil(const char* stops)
    {
        if (m_position == StringPos::npos)
            return {};
        const StringPos start = std::exchange(m_position, m_text->findFirstOf(stops, m_position));
        return m_text.substring(start, m_position);
    }

    String takeRest() { return takeUntil(""); }

private:
    String m_text;
    StringPos m_position = StringPos::begin;
};

/// The value of a text of digits, unless it is too large.
std::optional<int> valueOf(const String& digits)
{
    std::int64_t value = 0;
    for (StringPos position = StringPos::begin; position.index < digits->getLength();) {
        value = value * kDecimalRadix + (digits->nextChar(position) - '0');
        if (value > std::numeric_limits<int>::max())
            return std::nullopt;
    }
    return static_cast<int>(value);
}

} // namespace

CURI::CURI(const String& text)
{
    parse(unescape(toWCharString(text), kFirstNonASCII));
}

void CURI::parse(const String& text)
{
    Scanner scanner(text);
    const String scheme = scanner.takeUntil(":/?#");
    m_isRelative = !scanner.skip(":");
    if (!m_isRelative)
        m_scheme = scheme;

    parseSchemeSpecificPart(m_isRelative ? text : scanner.takeRest());
    normalizePath(m_path.decoded);
}

void CURI::parseSchemeSpecificPart(const String& text)
{
    m_schemeSpecificPart = Part::fromRaw(text);
    m_isHierarchical = m_isRelative || text->startsWithAt("/");
    if (!m_isHierarchical) {
        setRawPath(text);
        return;
    }

    Scanner scanner(text);
    if (scanner.skip("//"))
        parseAuthority(scanner.takeUntil("/?#"));
    if (const String path = scanner.takeUntil("?#"); !path->isEmpty())
        setRawPath(path);
    if (scanner.skip("?"))
        m_query = Part::fromRaw(scanner.takeUntil("#"));
    if (scanner.skip("#"))
        m_fragment = Part::fromRaw(scanner.takeRest());
}

void CURI::parseAuthority(const String& authority)
{
    m_authority = Part::fromRaw(authority);

    String userInfo = null;
    String host = authority;
    if (const StringPos at = authority->find('@'); at != StringPos::npos) {
        userInfo = authority.substring(0, at.index);
        host = authority.substring(at.index + 1);
    }

    // The colons of an IPv6 address stand before its closing bracket.
    String portText = null;
    if (const StringPos last = host->findLastOf(":]"); last != StringPos::npos && host->charAt(last) == ':') {
        portText = host.substring(last.index + 1);
        host = host.substring(0, last.index);
    }

    // What does not name a server is still an authority, but one without parts.
    if (portText->isNull() || isAllDigits(portText))
        setServer(Part::fromRaw(userInfo), host, portText);
    else
        setServer({}, null, null);
}

void CURI::setServer(const Part& userInfo, const String& host, const String& portText)
{
    m_userInfo = userInfo;
    m_host = host;
    m_portText = portText;
    m_port = hasPort() ? valueOf(portText).value_or(kNoPort) : kNoPort;
}

} // namespace orlo
