/*
 * Finds entries by walking: a URI is cut to its path on the disc, the path is split at slashes,
 * and a cursor goes down one folder for each name. Both public lookups share findCursor and differ
 * in where it stops at a folder: createCursor wants the folder's contents, getFileObject the
 * folder's own entry.
 */
#include "discaccess/filesystem/CDataDiscFileSystem.h"

#include "core/text/CStringTokenizerEnum.h"
#include "data/uri/PathSegments.h"
#include "discaccess/DiscURIs.h"
#include "discaccess/filesystem/objects/CDataDiscFileObjectCursor.h"
#include "discaccess/filesystem/objects/CDiscFileObject.h"

namespace zorvpp {
namespace {

bool advanceTo(orlo::IFileObjectCursor& cursor, const String& name)
{
    // The scan starts after the cursor's present position, so the cursor must be fresh for its
    // folder.
    while (cursor.next()) {
        if (cursor.getName()->equalsAtNoCase(*name) && (cursor.isContainer() || cursor.isFile()))
            return true;
    }
    return false;
}

} // namespace

P<orlo::IFileObjectCursor> CDataDiscFileSystem::createCursor(const IURI& uri) const
{
    return findCursor(pathFromRoot(uri), Stop::insideFolder).cursor;
}

P<orlo::IFileObject> CDataDiscFileSystem::getFileObject(const IURI& uri) const
{
    if (isSameURIText(uri, root()))
        return newObject<CDiscFileObject>(disc());
    if (!canHandle(uri))
        return nullptr;
    const String path = pathFromRoot(uri);
    // A root that is written differently fails the text comparison above but leaves an empty path,
    // for which findCursor would return a cursor that stands on nothing.
    if (path->isEmpty())
        return newObject<CDiscFileObject>(disc());
    const Search search = findCursor(path, Stop::onFolder);
    return search.found ? search.cursor : nullptr;
}

CDataDiscFileSystem::Search CDataDiscFileSystem::findCursor(const String& path, Stop stop) const
{
    P<orlo::IFileObjectCursor> cursor = newObject<CDataDiscFileObjectCursor>(disc(), root());
    for (orlo::CStringTokenizerEnum names(path, L'/'); names.hasNext();) {
        if (!advanceTo(*cursor, names.next()))
            return {cursor, false};
        // A file ends the walk even when names are left: a/b.txt/c stops on b.txt and counts as
        // found.
        if (!cursor->isContainer())
            break;
        // For music/live, the cursor enters music because live is still to come, but enters live
        // only for insideFolder.
        if (names.hasNext() || stop == Stop::insideFolder)
            cursor = cursor->createChildCursor();
    }
    return {cursor, true};
}

String CDataDiscFileSystem::pathFromRoot(const IURI& uri) const
{
    return withoutLeadingSlash(discRelativePath(*disc(), uri));
}

} // namespace zorvpp
