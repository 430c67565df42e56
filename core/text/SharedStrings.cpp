#include "core/text/SharedStrings.h"

namespace orlo {
namespace {

P<IString> createEmptyString()
{
    return newObject<CUTF8String>("", -1, 0, CString::BufferMode::borrow);
}

} // namespace

const P<IString>& getEmptyString()
{
    return globalObject<createEmptyString>();
}

} // namespace orlo
