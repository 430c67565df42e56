#pragma once

#include "core/runtime/Mutex.h"
#include "windows/system/CPartitionedBucket.h"

namespace orlo {

/// Objects published under type names; ISystem states the rules.
class SubSystemRegistry {
public:
    /// Every operation holds the mutex, which must outlive the registry.
    explicit SubSystemRegistry(const Mutex& mutex)
        : m_mutex(mutex)
    {
    }

    void add(const String& type, P<IBase> object);
    bool remove(const String& type, const IBase& object);
    P<IBase> get(const String& type) const;
    P<IBase> find(const String& type) const;
    P<IEnum> getAll(const String& type) const;

private:
    const Mutex& m_mutex;
    CPartitionedBucket m_objects;
};

} // namespace orlo
