#pragma once

#include "core/io/IResetableInStream.h"
#include "core/io/ISeekableStream.h"

namespace orlo {

/// An input stream that can go to any position.
class ISeekableInStream : public virtual IResetableInStream, public virtual ISeekableStream {};

} // namespace orlo
