/*
 * Ties a slot number of the shared manager to an object's lifetime: construction allocates it,
 * each accessor passes it on, and destruction frees it.
 */
#pragma once

#include "core/runtime/CThreadLocalStorageManager.h"
#include "core/runtime/IThreadLocalStorage.h"

namespace orlo {

/// One slot of the process-wide manager. Its destruction releases the objects of all threads.
class CThreadLocalStorage final : public CObject, public virtual IThreadLocalStorage {
public:
    CThreadLocalStorage() = default;
    CThreadLocalStorage(const CThreadLocalStorage&) = delete;
    CThreadLocalStorage& operator=(const CThreadLocalStorage&) = delete;
    ~CThreadLocalStorage() override { m_manager->freeSlot(m_slot); }

    void setValue(std::uint32_t value) override { m_manager->setValue(m_slot, value); }
    std::uint32_t getValue() const override { return m_manager->getValue(m_slot); }
    void setObject(IBase* object) override { m_manager->setObject(m_slot, object); }
    IBase* getObject() const override { return m_manager->getObject(m_slot); }

private:
    // Must stay declared before the slot, whose initialiser uses it; the reference keeps the
    // manager alive until the slot is freed.
    P<CThreadLocalStorageManager> m_manager = getThreadLocalStorageManager();
    int m_slot = m_manager->allocateSlot();
};

} // namespace orlo
