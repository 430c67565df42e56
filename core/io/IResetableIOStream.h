#pragma once

#include "core/io/IIOStream.h"
#include "core/io/IResetableInStream.h"
#include "core/io/IResetableOutStream.h"

namespace orlo {

/// An input-output stream with markers.
class IResetableIOStream : public virtual IIOStream,
                           public virtual IResetableInStream,
                           public virtual IResetableOutStream {};

} // namespace orlo
