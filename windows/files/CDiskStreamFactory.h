#pragma once

#include "data/streams/CStreamFactory.h"

namespace orlo::win32 {

/// Opens disk streams for "file" URIs and for URIs without a scheme. Its `tryOpen...` operations answer null for other
/// schemes only: a file that cannot be opened throws there too. Any thread may call it.
class CDiskStreamFactory final : public CStreamFactory {
private:
    P<IStreamBase> tryOpen(const StreamRequest& request) override;
};

} // namespace orlo::win32
