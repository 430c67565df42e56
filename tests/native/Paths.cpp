/*
 * Takes the path from URIs that have no scheme or the file scheme, and gives other URIs as full
 * text or an empty string, as the caller chooses.
 */
#include "core/platform/Paths.h"

#include "core/io/IURI.h"
#include "core/text/String.h"

namespace orlo {

String uriToPath(const IURI& uri, bool textForOtherSchemes)
{
    if (!uri.hasScheme() || uri.isScheme("file"))
        return uri.getPath();
    return textForOtherSchemes ? uri.toString() : String();
}

String systemUriToPath(const IURI& uri, bool textForOtherSchemes)
{
    return uriToPath(uri, textForOtherSchemes);
}

} // namespace orlo
