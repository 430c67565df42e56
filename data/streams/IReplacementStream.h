#pragma once

#include "core/io/IOutStream.h"

namespace orlo {

class IURI;

/// An output stream to a new file beside its target, which takes the target's place whole when it is committed. Until
/// then the target is as it was. Released or closed without `commit`, the stream leaves nothing behind.
class IReplacementStream : public virtual IOutStream {
public:
    /// Closes the stream and puts what it holds in the target's place. When that fails, or when the stream was opened
    /// without overwriting and the target has come to exist, it throws and leaves the target as it was.
    virtual void commit() = 0;
};

/// Offered by a stream factory whose files can be replaced whole.
class IReplacementFactory : public virtual IBase {
public:
    /// Null when the URI is not for this factory. Nothing takes the target's place before `commit`.
    virtual P<IReplacementStream> tryOpenReplacement(const IURI& target, bool overwrite) = 0;
};

/// A replacement through the process-wide stream manager, from the first factory that offers one for the URI. Where
/// none does, the stream holds what is written in memory and writes it at `commit` through `openOutStream`, so that
/// only a failure of that last write can leave the target part-written.
P<IReplacementStream> openReplacement(const IURI& target, bool overwrite);

} // namespace orlo
