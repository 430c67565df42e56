/*
 * Takes disc URIs apart into plain paths and composes new ones. Paths are first brought to one
 * form by pathOfURI, so that a disc's root and an entry below it can be compared by length.
 */
#include "discaccess/DiscURIs.h"

#include "data/uri/CURI.h"
#include "data/uri/FileScheme.h"
#include "data/uri/PathSegments.h"
#include "discaccess/discs/IDisc.h"
#include "windows/system/IPathes.h"

#include <algorithm>

namespace zorvpp {

String pathOfURI(const IURI& uri)
{
    String path = uri.getPath().replaceAll(L"\\", L"/");
    // Backslashes are already slashes here, so either kind is removed at the end, but only one of
    // them.
    if (path->endsWith(L"/"))
        path = path.substring(0, path->getLength() - 1);
    return isFileURI(uri) ? withoutLeadingSlash(path) : path;
}

String discRelativePath(const IDisc& disc, const IURI& uri)
{
    const String path = pathOfURI(uri);
    const P<IURI> root = disc.getRootURI();
    // Only a file URI has the drive in its path; other paths already start at the disc's root.
    if (!isFileURI(*root))
        return path;
    // With the root path "D:", "D:/Music/a.mp3" gives "/Music/a.mp3". The minimum keeps the start
    // within a path shorter than the root's, which gives an empty text.
    return path.substring(std::min(pathOfURI(*root)->getLength(), path->getLength()));
}

P<IURI> makeURI(const String& scheme, const String& path, const String& host, const String& portText,
                const String& userInfo, const String& query, const String& fragment)
{
    return newObject<orlo::CURI>(scheme, path, host, portText, userInfo, query, fragment);
}

P<IURI> makeDiscImageURI(const String& scheme, const String& path, const String& fragment)
{
    using orlo::null;
    return makeURI(scheme, path->startsWithAt(L"/") ? path : L"/" + path, null, null, null, null, fragment);
}

P<IURI> resolvePath(const IURI& root, const String& path)
{
    return newObject<orlo::CURI>(root, *orlo::pathToURI(path));
}

bool isSameURIText(const IURI& a, const IURI& b)
{
    return a.toString().toLower() == b.toString().toLower();
}

} // namespace zorvpp
