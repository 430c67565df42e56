#pragma once

#include "data/filesystem/IFileObject.h"

namespace orlo {

/// Steps through the entries of a folder, and is itself the entry on which it stands.
class IFileObjectCursor : public virtual IFileObject {
public:
    /// Moves on; false when no entry is left. A new cursor stands before the first entry.
    virtual bool next() = 0;

    /// Lists the current entry. Throws when that is not a folder.
    virtual P<IFileObjectCursor> createChildCursor() const = 0;
};

} // namespace orlo
