#pragma once

#include "data/filesystem/IFileObjectCursor.h"
#include "discaccess/filesystem/objects/IFileObject.h"

namespace zorvpp {

/// A cursor over a folder of a data disc.
class IFileObjectCursor : public virtual orlo::IFileObjectCursor, public virtual zorvpp::IFileObject {
public:
    /// Makes the next step lead to the first entry again. Returns false if the library refuses.
    virtual bool reset() = 0;
};

} // namespace zorvpp
