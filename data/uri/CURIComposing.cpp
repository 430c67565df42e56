#include "core/errors/CParseError.h"
#include "core/text/NumberText.h"
#include "data/uri/CURI.h"

namespace orlo {

CURI::CURI(const String& scheme, const String& path, const String& host, const String& portText, const String& userInfo,
           const String& query, const String& fragment)
    : m_scheme(scheme)
    , m_query(Part::fromDecoded(query, kQueryCharacters))
    , m_fragment(Part::fromDecoded(fragment, kFragmentCharacters))
    , m_isRelative(scheme->isNull())
{
    if (!portText->isNull() && !isAllDigits(portText))
        throw CParseError("Error parsing integer.");
    setServer(Part::fromDecoded(userInfo, kUserInfoCharacters), host, portText);
    m_authority = Part::fromRaw(composeAuthority());

    String rawPath = detachedFromAuthority(escape(path, kPathCharacters));
    normalizePath(rawPath);
    setRawPath(rawPath);
    updateSchemeSpecificPart();
}

String CURI::toString() const
{
    // A joined text takes the encoding of its first piece, and that of the empty string holds every character.
    return hasScheme() ? String() + m_scheme + ":" + composeSchemeSpecificPart() : composeSchemeSpecificPart();
}

String CURI::composeAuthority() const
{
    if (!hasUserInfo() && !hasHost() && !hasPort())
        return null;

    String text;
    if (hasUserInfo())
        text += m_userInfo.raw + "@";
    text += m_host;
    if (hasPort())
        text += ":" + m_portText;
    return text;
}

String CURI::composeSchemeSpecificPart() const
{
    String text;
    if (hasAuthority())
        text += "//" + m_authority.raw;
    text += m_path.raw;
    if (hasQuery())
        text += "?" + m_query.raw;
    if (hasFragment())
        text += "#" + m_fragment.raw;
    return text;
}

void CURI::updateSchemeSpecificPart()
{
    m_schemeSpecificPart = Part::fromRaw(composeSchemeSpecificPart());
}

String CURI::detachedFromAuthority(const String& path) const
{
    return hasAuthority() && !path->isNull() && !path->startsWithAt("/") ? "/" + path : path;
}

} // namespace orlo
