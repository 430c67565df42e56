#pragma once

#include "core/object/IBase.h"

namespace orlo {

/// Offered by a cursor that ends quietly when its folder cannot be read. The manager asks it before a move deletes
/// anything.
class IListingStatus : public virtual IBase {
public:
    /// Whether a failure has ended the listing, so that the folder may hold entries that were never shown.
    virtual bool hasFailed() const = 0;
};

} // namespace orlo
