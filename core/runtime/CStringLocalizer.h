/*
 * Declares an in-memory text table whose lookups can go on to another localiser.
 */
#pragma once

#include "core/object/CObject.h"
#include "core/runtime/IStringLocalizer.h"
#include "core/runtime/Mutex.h"
#include "core/text/String.h"

#include <map>

namespace orlo {

/// A localiser that keeps its texts in memory.
class CStringLocalizer final : public CObject, public virtual IStringLocalizer {
public:
    void clear() override;
    void setFallback(P<IStringLocalizer> fallback) override;
    void set(const String& key, const String& text) override;
    String localize(const String& key, const String& defaultText) const override;

private:
    // Guards the texts and the fallback; the const localize can lock it because Mutex hands out a
    // non-const pointer.
    Mutex m_mutex;
    std::map<String, String> m_texts;
    P<IStringLocalizer> m_fallback;
};

} // namespace orlo
