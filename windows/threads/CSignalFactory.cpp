#include "windows/threads/CSignalFactory.h"

#include "core/runtime/CGlobalObjFactory.h"
#include "windows/threads/CSignalImpl.h"

namespace orlo {
namespace {

P<ISignalFactory> createSignalFactory()
{
    return newObject<win32::CSignalFactory>();
}

} // namespace

const P<ISignalFactory>& getSignalFactory()
{
    return globalObject<createSignalFactory>();
}

P<ISignal> win32::CSignalFactory::createSignal()
{
    return newObject<CSignalImpl>();
}

} // namespace orlo
