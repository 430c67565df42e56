/*
 * Maps URIs on an audio CD to objects: the root becomes a cursor over the tracks or the disc's own
 * file object, and a URI that names a track can become a cursor that already stands on it. Such a
 * cursor serves as the file object too, since it answers for its entry.
 */
#include "discaccess/filesystem/CAudioCDDiscFileSystem.h"

#include "core/platform/Paths.h"
#include "data/uri/FileScheme.h"
#include "discaccess/DiscURIs.h"
#include "discaccess/filesystem/objects/CAudioCDDiscTrackFileObjectCursor.h"
#include "discaccess/filesystem/objects/CDiscFileObject.h"

namespace zorvpp {

P<orlo::IFileObjectCursor> CAudioCDDiscFileSystem::createCursor(const IURI& uri) const
{
    if (hasPathOfRoot(uri))
        return newObject<CAudioCDDiscTrackFileObjectCursor>(*disc());
    return newObject<CAudioCDDiscTrackFileObjectCursor>(*disc(), uri);
}

P<orlo::IFileObject> CAudioCDDiscFileSystem::getFileObject(const IURI& uri) const
{
    const bool isInImage = uri.isScheme(kDiscImageScheme);
    if (isInImage ? uri.isRootPath() : isFileURI(uri) && hasPathOfRoot(uri))
        return newObject<CDiscFileObject>(disc());
    if (isInImage)
        return newObject<CAudioCDDiscTrackFileObjectCursor>(*disc(), uri);
    return newObject<CAudioCDDiscTrackFileObjectCursor>(*disc());
}

bool CAudioCDDiscFileSystem::hasPathOfRoot(const IURI& uri) const
{
    return orlo::uriToPath(uri, false)->equalsAtNoCase(*orlo::uriToPath(root(), false));
}

} // namespace zorvpp
