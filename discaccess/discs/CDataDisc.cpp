/*
 * Reads the title from the library and makes a new file system object for each request.
 */
#include "discaccess/discs/CDataDisc.h"

#include "discaccess/filesystem/CDataDiscFileSystem.h"

namespace zorvpp {

String CDataDisc::getTitle() const
{
    return String::fromWChars(ZORV_DiscDataGetTitleW(getHandle()));
}

P<IFileSystem> CDataDisc::getFileSystem() const
{
    return newObject<CDataDiscFileSystem>(this);
}

} // namespace zorvpp
