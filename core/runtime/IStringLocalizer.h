#pragma once

#include "core/object/P.h"

namespace orlo {

/// A table of translated texts, by case-sensitive key. Safe from any thread.
class IStringLocalizer : public virtual IBase {
public:
    /// Removes every text. The fallback stays.
    virtual void clear() = 0;
    /// Sets who is asked for the keys that have no text here; null for nobody.
    virtual void setFallback(P<IStringLocalizer> fallback) = 0;
    /// Stores or replaces a text. The null string counts as no text.
    virtual void set(const String& key, const String& text) = 0;
    /// Returns the key's text, else the fallback's, else `defaultText`.
    virtual String localize(const String& key, const String& defaultText) const = 0;
};

/// The localiser behind `orlo::localize`. It is empty until someone fills it.
const P<IStringLocalizer>& getStringLocalizer();

} // namespace orlo
