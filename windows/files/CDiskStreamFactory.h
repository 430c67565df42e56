#pragma once

#include "data/streams/CStreamFactory.h"
#include "data/streams/IReplacementStream.h"

namespace orlo::win32 {

/// Opens disk streams for "file" URIs and for URIs without a scheme. Its `tryOpen...` operations answer null for other
/// schemes only: a file that cannot be opened throws there too. It also replaces local files whole. Any thread may call
/// it.
class CDiskStreamFactory final : public CStreamFactory, public virtual IReplacementFactory {
public:
    P<IReplacementStream> tryOpenReplacement(const IURI& target, bool overwrite) override;

private:
    P<IStreamBase> tryOpen(const StreamRequest& request) override;
};

} // namespace orlo::win32
