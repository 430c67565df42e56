#pragma once

#include "core/io/IResetableOutStream.h"
#include "core/io/ISeekableStream.h"

namespace orlo {

/// An output stream that can go to any position.
class ISeekableOutStream : public virtual IResetableOutStream, public virtual ISeekableStream {};

} // namespace orlo
