/*
 * Names a blank disc after its medium type and gives each caller a new file system built on the
 * disc object itself.
 */
#include "discaccess/discs/CEmptyDisc.h"

#include "core/runtime/Localize.h"
#include "discaccess/DisplayNames.h"
#include "discaccess/filesystem/CEmptyDiscFileSystem.h"

namespace zorvpp {

String CEmptyDisc::getTitle() const
{
    return orlo::localize(L"zorvpp.emptydisc.default_title", L"Blank %DISC_TYPE%")
        .replaceAll(L"%DISC_TYPE%", getMediumTypeName(getMediumType()));
}

P<IFileSystem> CEmptyDisc::getFileSystem() const
{
    return newObject<CEmptyDiscFileSystem>(this);
}

} // namespace zorvpp
