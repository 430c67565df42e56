/*
 * Provides the process-wide localiser through the registry and forwards lookups to it.
 */
#include "core/runtime/Localize.h"

#include "core/runtime/CGlobalObjFactory.h"
#include "core/runtime/CStringLocalizer.h"

namespace orlo {
namespace {

// Returns the interface pointer because globalObject takes the accessor's type from its creator.
P<IStringLocalizer> createStringLocalizer()
{
    return newObject<CStringLocalizer>();
}

} // namespace

const P<IStringLocalizer>& getStringLocalizer()
{
    return globalObject<createStringLocalizer>();
}

String localize(const String& key, const String& defaultText)
{
    return getStringLocalizer()->localize(key, defaultText);
}

} // namespace orlo
