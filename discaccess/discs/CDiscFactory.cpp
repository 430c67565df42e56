/*
 * Opens the disc in a drive, trying again at intervals until it succeeds or the time allowed is
 * over, and wraps the handle in the class that fits its contents.
 */
#include "discaccess/discs/CDiscFactory.h"

#include "core/runtime/CGlobalObjFactory.h"
#include "discaccess/discs/CAudioCDDisc.h"
#include "discaccess/discs/CDataDisc.h"
#include "discaccess/discs/CEmptyDisc.h"
#include "discaccess/discs/CMixedModeDisc.h"
#include "discaccess/discs/DiscOpening.h"

#include <windows.h>

namespace zorvpp {
namespace {

P<CDiscFactory> createDiscFactory()
{
    return newObject<CDiscFactory>();
}

} // namespace

P<IDisc> CDiscFactory::openDisc(ZORV_HANDLE drive, const IURI& root) const
{
    const DiscOpening opening = startOpening();
    for (;;) {
        // An empty optional means that the drive did not open its disc, so another attempt
        // follows. A null disc inside it means that the disc opened but is of no known kind, and
        // is returned at once.
        if (std::optional<P<IDisc>> disc = tryOpenDisc(drive, root))
            return *disc;
        // Asked only after an attempt, so there is at least one however short the timeout is.
        if (opening.isOver())
            throwLastError();
        SleepEx(static_cast<DWORD>(DiscOpening::kRetryInterval.count()), FALSE);
    }
}

DiscOpening CDiscFactory::startOpening() const
{
    return DiscOpening(m_clock, m_openTimeout);
}

std::optional<P<IDisc>> CDiscFactory::tryOpenDisc(ZORV_HANDLE drive, const IURI& root)
{
    UniqueHandle disc{ZORV_DriveOpenDisc(drive)};
    if (!disc)
        return std::nullopt;
    return createDisc(std::move(disc), root);
}

P<IDisc> CDiscFactory::createDisc(UniqueHandle disc, const IURI& root)
{
    if (!disc)
        return nullptr;
    const bool hasData = isTrue(ZORV_DiscHasDataComponent(disc.get()));
    const bool hasAudio = isTrue(ZORV_DiscHasAudioComponent(disc.get()));
    // Has to come first, since a disc with both components would also pass either of the tests
    // below.
    if (hasData && hasAudio)
        return newObject<CMixedModeDisc>(std::move(disc), root);
    if (hasData)
        return newObject<CDataDisc>(std::move(disc), root);
    if (hasAudio)
        return newObject<CAudioCDDisc>(std::move(disc), root);
    if (isTrue(ZORV_DiscIsEmpty(disc.get())))
        return newObject<CEmptyDisc>(std::move(disc), root);
    // The handle was not passed on, so it is released on return.
    return nullptr;
}

const P<CDiscFactory>& getDiscFactory()
{
    return orlo::globalObject<createDiscFactory>();
}

} // namespace zorvpp
