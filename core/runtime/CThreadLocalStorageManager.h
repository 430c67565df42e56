#pragma once

#include "core/object/CObject.h"
#include "core/runtime/ISimpleThreadLocalStorage.h"
#include "core/runtime/Mutex.h"

#include <cstdint>
#include <map>
#include <vector>

namespace orlo {

/// Serves any number of thread-local slots from one slot of the operating system. Reading takes no lock.
class CThreadLocalStorageManager final : public CObject {
public:
    static constexpr std::uint64_t kCallingThread = ~std::uint64_t{0};

    CThreadLocalStorageManager();

    /// Returns the number above the highest one in use.
    int allocateSlot();
    /// Empties the slot for every thread. No thread may still be using it.
    void freeSlot(int slot);

    void setValue(int slot, std::uint32_t value);
    std::uint32_t getValue(int slot) const;
    void setObject(int slot, IBase* object);
    IBase* getObject(int slot) const;

    /// Empties all slots of a thread: the calling one, or one that has ended.
    void removeThread(std::uint64_t threadId = kCallingThread);

private:
    struct Entry {
        std::uint32_t value = 0;
        P<IBase> object;
    };
    using Record = std::vector<Entry>;

    Record* ownRecord() const;
    Entry* findEntry(int slot) const;
    Entry& makeEntry(int slot);

    Mutex m_mutex;
    P<ISimpleThreadLocalStorage> m_ownRecord;
    std::vector<bool> m_slotsInUse;
    std::map<std::uint64_t, Record> m_records;
};

const P<CThreadLocalStorageManager>& getThreadLocalStorageManager();

} // namespace orlo
