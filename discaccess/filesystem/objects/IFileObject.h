#pragma once

#include "data/filesystem/IFileObject.h"
#include "discaccess/Vocabulary.h"

namespace zorvpp {

/// An entry of a data disc.
class IFileObject : public virtual orlo::IFileObject {
public:
    /// Where an entry of a virtual disc comes from; null on any other disc.
    virtual P<IURI> getSourceURI() const = 0;
};

} // namespace zorvpp
