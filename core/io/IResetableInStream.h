#pragma once

#include "core/io/IInStream.h"
#include "core/io/IResetableStream.h"

namespace orlo {

/// An input stream with markers.
class IResetableInStream : public virtual IInStream, public virtual IResetableStream {};

} // namespace orlo
