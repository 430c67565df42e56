#include "core/runtime/CGlobalObjFactory.h"

namespace orlo {

CGlobalObjFactory::~CGlobalObjFactory()
{
    clear();
}

const P<CGlobalObjFactory>& CGlobalObjFactory::getInstance()
{
    // Taking the process-wide mutex builds it before the registry, and so has it destroyed after.
    static const P<CGlobalObjFactory> instance = [] {
        const CMutexLock lock(getGlobalMutex());
        return newObject<CGlobalObjFactory>();
    }();
    return instance;
}

void CGlobalObjFactory::enter(Key& key, std::unique_ptr<IPtrHolder> holder)
{
    m_entries.push_back({&key, std::move(holder)});
    key.m_pointer.store(m_entries.back().holder->get(), std::memory_order_release);
}

void CGlobalObjFactory::clear()
{
    // A destructor may ask for an object that is gone already. That one is made again, and is the next to go.
    while (!m_entries.empty()) {
        Entry entry = std::move(m_entries.back());
        m_entries.pop_back();
        entry.holder.reset();
        entry.key->m_pointer = nullptr;
    }
}

} // namespace orlo
