/*
 * Composes the names under which media, discs and drives are shown to the user. A drive's label is
 * its disc's title when it has one, so both share the same form with the root path in parentheses.
 */
#include "discaccess/DisplayNames.h"

#include "core/platform/Paths.h"
#include "core/runtime/Localize.h"
#include "core/text/FormatText.h"
#include "discaccess/discs/IDisc.h"
#include "discaccess/drives/IDrive.h"

#include <array>

namespace zorvpp {
namespace {

constexpr int kNoMedium = 0;

/// From code 1 on.
constexpr std::array kMediumNames{L"CD-ROM", L"CD-R",   L"CD-RW",    L"DVD-ROM",  L"DVD-RAM", L"DVD-R", L"DVD-RW",
                                  L"DVD+R",  L"DVD+RW", L"DVD+R DL", L"DVD-R DL", L"BD-ROM",  L"BD-R",  L"BD-RE"};

String displayPath(const IURI& root)
{
    const String path = orlo::uriToPath(root, false);
    // The root of a drive, "D:\", becomes "D:".
    return path->endsWith(L"\\") ? path.substring(0, path->getLength() - 1) : path;
}

} // namespace

String getMediumTypeName(int code)
{
    if (code == kNoMedium)
        return orlo::localize(L"zorvpp.disctype.none", L"None");
    // The names start at code 1, so with 14 of them code 14 is still the last, "BD-RE", and 15 is
    // unknown. Negative codes must be caught too, before they become an index.
    if (code < 0 || code > std::ssize(kMediumNames))
        return orlo::localize(L"zorvpp.disctype.unknown", L"Unknown");
    return kMediumNames[code - 1];
}

String getDiscTitle(const IDisc& disc)
{
    const String title = disc.getTitle();
    // A virtual disc is shown without its root, so it needs a substitute for an empty title;
    // otherwise the place alone will do.
    if (disc.isVirtual())
        return title->isEmpty() ? orlo::localize(L"zorvpp.disc.no_title", L"[No Title]") : title;
    const String place = L"(" + displayPath(*disc.getRootURI()) + L")";
    return title->isEmpty() ? place : place + L" " + title;
}

String getDriveLabel(IDrive& drive)
{
    if (const P<IDisc> disc = drive.getDisc())
        return getDiscTitle(*disc);
    return orlo::formatText(L"(%s) %s", displayPath(*drive.getRootURI()), drive.getName());
}

} // namespace zorvpp
