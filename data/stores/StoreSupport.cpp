#include "data/stores/StoreSupport.h"

#include "core/containers/ConstArray.h"
#include "core/errors/CInvalidArgError.h"
#include "data/streams/IStreamManager.h"
#include "data/text/NestingLimit.h"

#include <cmath>

namespace orlo {

P<IConstEnum> enumerateNames(std::span<const String> names)
{
    const ConstArray array;
    for (const String& name : names)
        array->add(name.get());
    return array->getConstEnum();
}

void checkFinite(double value, const char* method)
{
    if (!std::isfinite(value))
        throw CInvalidArgError("the value is not finite", method);
}

void checkRoomForKey(int level, const char* method)
{
    if (level >= kMaxNestingLevel)
        throw CInvalidArgError("the key would be nested too deeply", method);
}

bool isFileThere(const IURI& file)
{
    try {
        return getStreamManager()->tryOpenInStream(file, StreamShareMode::readWrite) != nullptr;
    } catch (const CException&) {
        // One that is there but cannot be read is no file that a save would replace without harm.
        return true;
    }
}

} // namespace orlo
