#pragma once

#include "core/io/IResetableIOStream.h"
#include "core/io/ISeekableInStream.h"
#include "core/io/ISeekableOutStream.h"

namespace orlo {

/// A stream that can do everything; it converts to every other stream interface.
class ISeekableIOStream : public virtual IResetableIOStream,
                          public virtual ISeekableInStream,
                          public virtual ISeekableOutStream {};

} // namespace orlo
