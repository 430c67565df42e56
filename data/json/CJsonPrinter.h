#pragma once

#include "core/object/CObject.h"
#include "data/json/JsonLayout.h"
#include "data/variants/IVariant.h"

namespace orlo {

/// Writes a tree of variants as JSON.
///
/// Doubles keep six significant digits, and one that is not finite becomes null. Only quotes, backslashes and control
/// characters are escaped.
class CJsonPrinter final : public CObject {
public:
    explicit CJsonPrinter(JsonLayout layout)
        : m_layout(layout)
    {
    }

    /// The null string for no variant, and for one of an unknown class. Within a tree such a variant becomes null.
    String printValue(const IVariant* value) const;

private:
    JsonLayout m_layout;
};

} // namespace orlo
