#pragma once

#include "data/stores/StoredValue.h"

#include <memory>
#include <vector>

namespace orlo {

class IBase;
class ICopyTarget;
class IValueStore;

/// What `assignTo` copies: a store's values and keys, read whole before anything is written, in the order in which
/// they are written. So a target that lies within the source sees no copy of its own, and one that cannot take all of
/// the copy can refuse it before it changes.
class StoreCopy {
public:
    void addValue(const String& name, StoredValue value);
    /// The copy of a key, to be filled.
    StoreCopy& addKey(const String& name);

    /// Writes the copy into `target`, opening its keys for reading and writing, and does not flush it. A target that is
    /// an ICopyTarget is first asked about every value and key; what it refuses throws CInvalidArgError, naming the
    /// entry and the `method` of `source` that copies, and nothing is written. Other failures pass out of the setters
    /// as they come.
    void writeTo(IValueStore& target, const IBase& source, const char* method) const;

private:
    struct Entry {
        String name;
        StoredValue value;
        std::unique_ptr<StoreCopy> key; ///< Set where the entry is a key, whose value is then unused.
    };

    /// What `target` refuses first, of the entries `depth` levels below it, whose keys on the way `path` names; null
    /// when it takes them all.
    String findRefusal(const ICopyTarget& target, int depth, const String& path) const;
    void write(IValueStore& target) const;

    std::vector<Entry> m_entries;
};

} // namespace orlo
