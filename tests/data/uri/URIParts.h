#pragma once

#include "core/io/IURI.h"
#include "tests/support/Text.h"

#include <string>

namespace orlo {

/// The text, or "(null)".
inline std::string shown(const String& text)
{
    return text->isNull() ? "(null)" : utf8(text);
}

/// The decoded parts that a URI has, as "name=value" with blanks between. A `has` test decides what is listed.
inline std::string partsOf(const IURI& uri)
{
    std::string parts;
    const auto add = [&parts](const char* name, bool isPresent, const String& value) {
        if (isPresent || !value->isNull())
            parts += (parts.empty() ? "" : " ") + std::string(isPresent ? name : "absent") + "=" + shown(value);
    };
    add("scheme", uri.hasScheme(), uri.getScheme());
    add("authority", uri.hasAuthority(), uri.getAuthority());
    add("user", uri.hasUserInfo(), uri.getUserInfo());
    add("host", uri.hasHost(), uri.getHost());
    add("port", uri.hasPort(), uri.getPortText());
    add("path", uri.hasPath(), uri.getPath());
    add("query", uri.hasQuery(), uri.getQuery());
    add("fragment", uri.hasFragment(), uri.getFragment());
    return parts;
}

/// The decoded pieces of the path, as "directory|name|file name|extension".
inline std::string pathPiecesOf(const IURI& uri)
{
    const auto piece = [](bool isPresent, const String& value) { return isPresent ? shown(value) : "-"; };
    return piece(uri.hasDirectory(), uri.getDirectory()) + "|" + piece(uri.hasName(), uri.getName()) + "|"
        + piece(uri.hasFileName(), uri.getFileName()) + "|" + piece(uri.hasExtension(), uri.getExtension());
}

/// Everything that a URI reports, raw and decoded.
inline std::string stateOf(const IURI& uri)
{
    std::string state = partsOf(uri) + " " + pathPiecesOf(uri) + " " + std::to_string(uri.getPort());
    for (const String& part : {uri.getSchemeSpecificPart(), uri.getRawSchemeSpecificPart(), uri.getRawAuthority(),
                               uri.getRawUserInfo(), uri.getRawPath(), uri.getRawDirectory(), uri.getRawName(),
                               uri.getRawFileName(), uri.getRawExtension(), uri.getRawQuery(), uri.getRawFragment()})
        state += " " + shown(part);
    return state + (uri.isRelative() ? " relative" : " absolute") + (uri.isHierarchical() ? "" : " opaque");
}

} // namespace orlo
