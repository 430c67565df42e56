/*
 * Answers stream requests for disk URIs with a reader, a writer or a stream for both, chosen by
 * the requested access, and any other URI with null.
 */
#include "windows/files/CDiskStreamFactory.h"

#include "data/streams/CStreamManager.h"
#include "windows/files/CDiskInStream.h"
#include "windows/files/CDiskOutStream.h"
#include "windows/files/CDiskReplacement.h"
#include "windows/files/LocalPath.h"

namespace orlo {

P<IStreamBase> win32::CDiskStreamFactory::tryOpen(const StreamRequest& request)
{
    if (!isDiskURI(request.uri))
        return nullptr;
    if (request.access == StreamAccess::read)
        return newObject<CDiskInStream>(request.uri, request.share);
    if (request.access == StreamAccess::write)
        return newObject<CDiskOutStream>(request.uri, request.share, request.creation, request.deleteOnClose);
    // What is neither plain reading nor plain writing ends here, so this stream alone is told the
    // access.
    return newObject<CDiskIOStream>(request.uri, request.share, request.creation, request.access,
                                    request.deleteOnClose);
}

P<IReplacementStream> win32::CDiskStreamFactory::tryOpenReplacement(const IURI& target, bool overwrite)
{
    return isDiskURI(target) ? newObject<CDiskReplacement>(target, overwrite) : nullptr;
}

P<IStreamManager> createStreamManager()
{
    P<IStreamManager> manager = newObject<CStreamManager>();
    // The factory is added before the manager is handed out, so a caller gets one that already
    // takes disk URIs.
    manager->addFactory(newObject<win32::CDiskStreamFactory>());
    return manager;
}

} // namespace orlo
