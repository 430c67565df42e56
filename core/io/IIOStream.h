#pragma once

#include "core/io/IInStream.h"
#include "core/io/IOutStream.h"

namespace orlo {

/// A stream that is both read and written, at one shared position.
class IIOStream : public virtual IInStream, public virtual IOutStream {};

} // namespace orlo
