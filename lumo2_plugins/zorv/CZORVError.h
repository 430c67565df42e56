#pragma once

#include "lumo2_plugins/common/CLUMOError.h"

namespace lumo2::zorv {

/// A call of the disc library failed. The title is the library's error code; the description is its text, followed by
/// the code in parentheses.
class CZORVError : public common::CLUMOError {
public:
    /// Describes the calling thread's last error, so no other call of the library may come in between.
    CZORVError();
};

} // namespace lumo2::zorv
