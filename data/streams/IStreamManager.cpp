#include "data/streams/IStreamManager.h"

#include "core/runtime/CGlobalObjFactory.h"

namespace orlo {

const P<IStreamManager>& getStreamManager()
{
    return globalObject<createStreamManager>();
}

P<IInStream> openInStream(const IURI& uri, StreamShareMode share)
{
    return getStreamManager()->openInStream(uri, share);
}

P<IOutStream> openOutStream(const IURI& uri, StreamShareMode share, StreamCreation creation, bool deleteOnClose)
{
    return getStreamManager()->openOutStream(uri, share, creation, deleteOnClose);
}

} // namespace orlo
