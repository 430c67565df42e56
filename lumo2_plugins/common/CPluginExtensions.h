#pragma once

#include "core/object/CObject.h"
#include "lumo2_plugins/common/IPluginExtensions.h"

#include <vector>

namespace lumo2::common {

/// An ordered list of extensions. It serialises as its count followed by the entries; `deserialize` appends entries
/// just as it reads them.
class CPluginExtensions final : public orlo::CObject, public virtual IPluginExtensions {
public:
    /// Appends the extension in lower case, unless the list holds that already. Returns whether it did.
    bool add(const orlo::String& extension);

    /// Letter case counts.
    bool contains(const orlo::String& extension) const;

    int getCount() const override;
    orlo::String get(int index) const override;

    void serialize(orlo::IDataOutStream& writer) const override;
    bool deserialize(orlo::IDataInStream& reader) override;

private:
    std::vector<orlo::String> m_entries;
};

} // namespace lumo2::common
