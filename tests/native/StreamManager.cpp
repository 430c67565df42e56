/*
 * Supplies a CStreamManager as the stream manager, a new one per call.
 */
#include "data/streams/CStreamManager.h"

namespace orlo {

P<IStreamManager> createStreamManager()
{
    return newObject<CStreamManager>();
}

} // namespace orlo
