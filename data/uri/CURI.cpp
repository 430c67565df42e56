#include "data/uri/CURI.h"

#include "core/text/StringConversions.h"

namespace orlo {

CURI::CURI(const CURI* other)
    : CURI(*other)
{
}

CURI::CURI(const IURI& other)
{
    copyFrom(other);
}

CURI::CURI(const IURI& base, const IURI& reference)
    : CURI(reference)
{
    resolve(base);
}

CURI& CURI::operator=(const CURI* other)
{
    copyFrom(*other);
    return *this;
}

CURI& CURI::operator=(const IURI& other)
{
    copyFrom(other);
    return *this;
}

void CURI::copyFrom(const IURI& other)
{
    m_scheme = other.getScheme();
    m_schemeSpecificPart = {other.getRawSchemeSpecificPart(), other.getSchemeSpecificPart()};
    m_authority = {other.getRawAuthority(), other.getAuthority()};
    m_userInfo = {other.getRawUserInfo(), other.getUserInfo()};
    m_host = other.getHost();
    m_portText = other.getPortText();
    m_port = other.getPort();
    m_path = {other.getRawPath(), other.getPath()};
    m_fileName = {other.getRawFileName(), other.getFileName()};
    m_name = {other.getRawName(), other.getName()};
    m_extension = {other.getRawExtension(), other.getExtension()};
    m_directory = {other.getRawDirectory(), other.getDirectory()};
    m_query = {other.getRawQuery(), other.getQuery()};
    m_fragment = {other.getRawFragment(), other.getFragment()};
    m_isRelative = other.isRelative();
    m_isHierarchical = other.isHierarchical();
}

P<IURI> CURI::clone() const
{
    return newObject<CURI>(*this);
}

bool CURI::isEmpty() const
{
    return !hasScheme() && !hasUserInfo() && !hasHost() && !hasPort() && m_path.decoded->isEmpty() && !hasQuery()
        && !hasFragment();
}

bool CURI::isScheme(const String& scheme) const
{
    return hasScheme() && m_scheme->equalsAtNoCase(*scheme);
}

bool CURI::isExtension(const String& extension) const
{
    return m_extension.decoded->equalsAtNoCase(*extension);
}

bool CURI::isFolderPath() const
{
    return m_path.decoded->endsWith("/");
}

bool CURI::isRootPath() const
{
    return m_path.decoded == "/";
}

bool CURI::isInRootFolder() const
{
    return m_directory.decoded == "/";
}

P<IURI> CURI::getDirectoryURI() const
{
    if (!hasDirectory())
        return {};
    const P<CURI> directory = newObject<CURI>(m_scheme, m_directory.decoded, m_host, m_portText, m_userInfo.decoded);
    // Composed again from its decoded form, the query would lose the escapes that keep an "&" or "=" in a parameter.
    directory->m_query = m_query;
    directory->m_fragment = m_fragment;
    directory->updateSchemeSpecificPart();
    return directory;
}

P<IURI> CURI::getFolderURI() const
{
    return isFolderPath() ? clone() : getDirectoryURI();
}

String CURI::toASCIIString() const
{
    return escapeNonASCII(toString());
}

String CURI::toUTF8String() const
{
    return orlo::toUTF8String(toString());
}

bool CURI::equals(const IURI* other) const
{
    return other && equals(*other);
}

bool CURI::equals(const IURI& other) const
{
    return toString() == other.toString();
}

} // namespace orlo
