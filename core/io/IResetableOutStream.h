#pragma once

#include "core/io/IOutStream.h"
#include "core/io/IResetableStream.h"

namespace orlo {

/// An output stream with markers.
class IResetableOutStream : public virtual IOutStream, public virtual IResetableStream {};

} // namespace orlo
