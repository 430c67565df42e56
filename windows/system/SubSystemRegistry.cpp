#include "windows/system/SubSystemRegistry.h"

#include "core/errors/CNoSuchObjectError.h"
#include "core/runtime/Localize.h"

namespace orlo {

void SubSystemRegistry::add(const String& type, P<IBase> object)
{
    const CMutexLock lock(m_mutex);
    m_objects.add(type, std::move(object));
}

bool SubSystemRegistry::remove(const String& type, const IBase& object)
{
    const CMutexLock lock(m_mutex);
    return m_objects.remove(type, &object);
}

P<IBase> SubSystemRegistry::get(const String& type) const
{
    if (P<IBase> object = find(type))
        return object;
    throw CNoSuchObjectError(localize(L"orlo.win32.CSystem.NoSuchSubSystem", L"No sub system of type %TYPE% was found.")
                                 .replaceAll(String(L"%TYPE%"), type));
}

P<IBase> SubSystemRegistry::find(const String& type) const
{
    const CMutexLock lock(m_mutex);
    const P<IEnum> objects = m_objects.getEnum(type);
    return objects->hasNext() ? objects->nextMutable() : P<IBase>();
}

P<IEnum> SubSystemRegistry::getAll(const String& type) const
{
    const CMutexLock lock(m_mutex);
    return m_objects.getEnum(type);
}

} // namespace orlo
