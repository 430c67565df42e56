#include "core/platform/Paths.h"

#include "core/io/IURI.h"
#include "core/runtime/CGlobalObjFactory.h"
#include "windows/system/CPathes.h"
#include "windows/system/ISystem.h"

namespace orlo {
namespace {

P<IPathes> createPathes()
{
    return newObject<win32::CPathes>();
}

} // namespace

const P<IPathes>& getPathes()
{
    return globalObject<createPathes>();
}

String uriToPath(const IURI& uri, bool textForOtherSchemes)
{
    return getPathes()->uriToPath(uri, textForOtherSchemes);
}

P<IURI> pathToURI(const String& path)
{
    return getPathes()->pathToURI(path);
}

String systemUriToPath(const IURI& uri, bool textForOtherSchemes)
{
    return getSystem()->uriToPath(uri, textForOtherSchemes);
}

P<IURI> systemPathToURI(const String& path)
{
    return getSystem()->pathToURI(path);
}

} // namespace orlo
