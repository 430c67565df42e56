#pragma once

#include "core/containers/Direction.h"
#include "core/containers/TCleaningSimpleArray.h"
#include "core/object/P.h"
#include "core/object/PFrail.h"

#include <cstdint>

namespace orlo {

/// The part of TFrailArray that does not depend on the listeners' interface.
class CFrailArrayTemplateBase : public CObject {
public:
    CFrailArrayTemplateBase(const CFrailArrayTemplateBase&) = delete;
    CFrailArrayTemplateBase& operator=(const CFrailArrayTemplateBase&) = delete;

    int getCount() const { return m_entries->getCount(); }
    bool isEmpty() const { return getCount() == 0; }

    /// Removes the listener's first entry, be it weak or strong; false when there is none.
    bool remove(const IBase& listener);

    void clear();

protected:
    /// Serial numbers rise from the first entry to the last, so a walk finds its place again after any change.
    struct Entry {
        PFrail<IBase> listener;
        std::uint64_t serial = 0;

        IBase* get() const { return listener.get(); }
    };

    using Entries = TCleaningSimpleArray<Entry>;

    /// Visits the entries that were there when it began and still are when their turn comes.
    class Walk {
    public:
        Walk(const CFrailArrayTemplateBase& list, Direction direction);

        /// Null at the end. The entry is valid until the list changes.
        const Entry* next();

    private:
        PC<Entries> m_entries;
        Direction m_direction;
        std::uint64_t m_firstSerial = 0;
        std::uint64_t m_endSerial;
    };

    CFrailArrayTemplateBase();
    ~CFrailArrayTemplateBase() override;

    void addEntry(PFrail<IBase> listener);
    IBase* listenerAt(int index) const { return m_entries->get(index).get(); }

private:
    P<Entries> m_entries;
    std::uint64_t m_nextSerial = 0;
};

} // namespace orlo
