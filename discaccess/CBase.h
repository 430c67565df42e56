#pragma once

#include "core/object/CObject.h"
#include "discaccess/Library.h"
#include "discaccess/Vocabulary.h"

namespace zorvpp {

/// The base of the wrapper's objects: none exists before the disc library has started.
class CBase : public orlo::CObject {
protected:
    /// Throws what getZORVObject() throws.
    CBase() { getZORVObject(); }
};

} // namespace zorvpp
