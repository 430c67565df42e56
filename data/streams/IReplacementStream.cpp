#include "data/streams/IReplacementStream.h"

#include "core/object/Cast.h"
#include "data/streams/CBufferedReplacement.h"
#include "data/streams/IStreamManager.h"

namespace orlo {

P<IReplacementStream> openReplacement(const IURI& target, bool overwrite)
{
    if (auto* factory = cast<IReplacementFactory>(getStreamManager().get())) {
        if (P<IReplacementStream> stream = factory->tryOpenReplacement(target, overwrite))
            return stream;
    }
    return newObject<CBufferedReplacement>(target, overwrite);
}

} // namespace orlo
