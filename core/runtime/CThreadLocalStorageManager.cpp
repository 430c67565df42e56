/*
 * Keeps each thread's entries in a record in a mutex-guarded map, and that record's address in one
 * system slot. Reads follow the address without the lock. Writes do too, unless the entry is
 * missing; makeEntry then creates or lengthens the record under the mutex and stores its address
 * again.
 */
#include "core/runtime/CThreadLocalStorageManager.h"

#include "core/platform/Threads.h"
#include "core/runtime/CGlobalObjFactory.h"
#include "core/runtime/ISimpleThreadLocalStorageFactory.h"

// A stored object's destructor may use thread-local storage itself. So wherever objects are dropped, they are first
// moved to a local that is declared before the lock, and die when the tables are in order again.

namespace orlo {

const P<ISimpleThreadLocalStorageFactory>& getSimpleThreadLocalStorageFactory()
{
    return globalObject<createSimpleThreadLocalStorageFactory>();
}

const P<CThreadLocalStorageManager>& getThreadLocalStorageManager()
{
    return globalObject<newObject<CThreadLocalStorageManager>>();
}

CThreadLocalStorageManager::CThreadLocalStorageManager()
    : m_ownRecord(getSimpleThreadLocalStorageFactory()->create())
{
}

int CThreadLocalStorageManager::allocateSlot()
{
    const CMutexLock lock(m_mutex);
    m_slotsInUse.push_back(true);
    return static_cast<int>(m_slotsInUse.size()) - 1;
}

void CThreadLocalStorageManager::freeSlot(int slot)
{
    std::vector<Entry> dropped;
    const CMutexLock lock(m_mutex);
    for (auto& [threadId, record] : m_records) {
        // Records grow only when their thread writes, so one may be too short to have this slot.
        if (slot < std::ssize(record))
            dropped.push_back(std::exchange(record[slot], {}));
    }

    m_slotsInUse[slot] = false;
    // Only free slots at the end are trimmed. With 0, 1 and 2 in use, freeing 1 keeps three
    // places; freeing 2 then cuts them to one, and the next slot is 1.
    while (!m_slotsInUse.empty() && !m_slotsInUse.back())
        m_slotsInUse.pop_back();
}

void CThreadLocalStorageManager::setValue(int slot, std::uint32_t value)
{
    makeEntry(slot).value = value;
}

std::uint32_t CThreadLocalStorageManager::getValue(int slot) const
{
    const Entry* entry = findEntry(slot);
    return entry ? entry->value : 0;
}

void CThreadLocalStorageManager::setObject(int slot, IBase* object)
{
    makeEntry(slot).object = object;
}

IBase* CThreadLocalStorageManager::getObject(int slot) const
{
    const Entry* entry = findEntry(slot);
    return entry ? entry->object.get() : nullptr;
}

void CThreadLocalStorageManager::removeThread(std::uint64_t threadId)
{
    if (threadId == kCallingThread)
        threadId = currentThreadId();
    // The system slot must let go of the record before the map does, or the thread's next read
    // would follow a dangling pointer.
    if (threadId == currentThreadId())
        m_ownRecord->setValue(nullptr);

    decltype(m_records)::node_type dropped;
    const CMutexLock lock(m_mutex);
    dropped = m_records.extract(threadId);
}

CThreadLocalStorageManager::Record* CThreadLocalStorageManager::ownRecord() const
{
    return static_cast<Record*>(m_ownRecord->getValue());
}

CThreadLocalStorageManager::Entry* CThreadLocalStorageManager::findEntry(int slot) const
{
    Record* record = ownRecord();
    return record && slot < std::ssize(*record) ? &(*record)[slot] : nullptr;
}

CThreadLocalStorageManager::Entry& CThreadLocalStorageManager::makeEntry(int slot)
{
    if (Entry* entry = findEntry(slot))
        return *entry;

    // A thread that has ended may have left a record under the same id.
    if (!ownRecord())
        removeThread();

    const CMutexLock lock(m_mutex);
    Record& record = m_records[currentThreadId()];
    // A map never moves its nodes, so this address holds while other threads add records.
    m_ownRecord->setValue(&record);
    // The slot is allocated but lies beyond the record, so this can only grow it.
    record.resize(m_slotsInUse.size());
    return record[slot];
}

} // namespace orlo
