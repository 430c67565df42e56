#include "discaccess/discs/CDiscFactory.h"

#include "core/platform/ITimeManager.h"
#include "core/runtime/CGlobalObjFactory.h"
#include "discaccess/discs/CAudioCDDisc.h"
#include "discaccess/discs/CDataDisc.h"
#include "discaccess/discs/CEmptyDisc.h"
#include "discaccess/discs/CMixedModeDisc.h"

#include <windows.h>

namespace zorvpp {
namespace {

constexpr DWORD kRetryIntervalMs = 500;

P<CDiscFactory> createDiscFactory()
{
    return newObject<CDiscFactory>();
}

} // namespace

P<IDisc> CDiscFactory::openDisc(ZORV_HANDLE drive, const IURI& root) const
{
    const orlo::ITimeManager& clock = *orlo::getTimeManager();
    const std::int64_t deadline = clock.getTimeMs() + m_openTimeout.count();
    for (;;) {
        if (UniqueHandle disc{ZORV_DriveOpenDisc(drive)})
            return createDisc(std::move(disc), root);
        if (clock.getTimeMs() > deadline)
            throwLastError();
        SleepEx(kRetryIntervalMs, FALSE);
    }
}

P<IDisc> CDiscFactory::createDisc(UniqueHandle disc, const IURI& root)
{
    if (!disc)
        return nullptr;
    const bool hasData = isTrue(ZORV_DiscHasDataComponent(disc.get()));
    const bool hasAudio = isTrue(ZORV_DiscHasAudioComponent(disc.get()));
    if (hasData && hasAudio)
        return newObject<CMixedModeDisc>(std::move(disc), root);
    if (hasData)
        return newObject<CDataDisc>(std::move(disc), root);
    if (hasAudio)
        return newObject<CAudioCDDisc>(std::move(disc), root);
    if (isTrue(ZORV_DiscIsEmpty(disc.get())))
        return newObject<CEmptyDisc>(std::move(disc), root);
    return nullptr;
}

const P<CDiscFactory>& getDiscFactory()
{
    return orlo::globalObject<createDiscFactory>();
}

} // namespace zorvpp
