#pragma once

#include "core/runtime/CGlobalObjFactory.h"
#include "core/text/EncodedStrings.h"

namespace orlo {

/// The empty text that stands for "no value".
template <class StringClass>
class TNullString final : public StringClass {
public:
    TNullString()
        : StringClass(static_cast<const typename StringClass::Unit*>(nullptr), 0)
    {
    }

    bool isNull() const override { return true; }

    static P<IString> create() { return newObject<TNullString>(); }
};

/// The process-wide null string of one of the classes in EncodedStrings.h.
template <class StringClass = CUTF8String>
const P<IString>& getNullString()
{
    return globalObject<TNullString<StringClass>::create>();
}

/// The process-wide empty string, which is UTF-8 and not null.
const P<IString>& getEmptyString();

} // namespace orlo
