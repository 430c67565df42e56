#pragma once

#include "core/containers/CValueList.h"
#include "core/runtime/IStringLocalizer.h"
#include "core/runtime/Mutex.h"

namespace orlo {

/// A localiser that keeps its texts in memory.
class CStringLocalizer final : public CObject, public virtual IStringLocalizer {
public:
    void clear() override;
    void setFallback(P<IStringLocalizer> fallback) override;
    void set(const String& key, const String& text) override;
    String localize(const String& key, const String& defaultText) const override;

private:
    Mutex m_mutex;
    P<IValueList> m_texts = newObject<CValueList>(true);
    P<IStringLocalizer> m_fallback;
};

} // namespace orlo
