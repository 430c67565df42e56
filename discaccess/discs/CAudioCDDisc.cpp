/*
 * Gives audio discs a fixed, localized title and a new file system object for each request.
 */
#include "discaccess/discs/CAudioCDDisc.h"

#include "core/runtime/Localize.h"
#include "discaccess/filesystem/CAudioCDDiscFileSystem.h"

namespace zorvpp {

String CAudioCDDisc::getTitle() const
{
    return orlo::localize(L"zorvpp.audiocd.default_title", L"Audio CD");
}

P<IFileSystem> CAudioCDDisc::getFileSystem() const
{
    return newObject<CAudioCDDiscFileSystem>(this);
}

} // namespace zorvpp
