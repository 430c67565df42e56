#include "windows/system/CSystem.h"

#include "core/runtime/CGlobalObjFactory.h"

namespace orlo {
namespace {

P<ISystem> createSystem()
{
    return newObject<win32::CSystem>();
}

} // namespace

const P<ISystem>& getSystem()
{
    return globalObject<createSystem>();
}

namespace win32 {

CSystem::CSystem()
{
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
}

CSystem::~CSystem()
{
    shutDown();
}

} // namespace win32
} // namespace orlo
