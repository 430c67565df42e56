#pragma once

#include "core/containers/IArray.h"
#include "core/object/CObject.h"
#include "data/variants/IVariant.h"
#include "data/variants/VariantText.h"

#include <cstdint>
#include <map>

namespace orlo {

/// Variants under keys, which are case-sensitive and kept in the order of their code points. Keys that differ in any
/// unit, a lone surrogate included, are two keys.
class CVariantMap final : public CObject, public virtual IVariant {
public:
    /// Each key is the string that it was first set with.
    using Entries = std::map<String, P<IVariant>, VariantTextOrder>;

    CVariantMap() = default;
    /// A deep copy.
    CVariantMap(const CVariantMap& other);
    CVariantMap& operator=(const CVariantMap&) = delete;

    /// Replaces the value that the key had. Throws CInvalidArgError for null.
    void set(const String& key, P<IVariant> value);
    /// Null when the key is absent.
    P<IVariant> get(const String& key) const;
    bool has(const String& key) const;
    void remove(const String& key);

    /// A new array of the keys, each an `IString`.
    P<IArray> getKeys() const;

    const Entries& getEntries() const { return m_entries; }

    /// These give the default unless the key holds a variant of exactly their kind.
    bool getBool(const String& key, bool defaultValue) const;
    std::int64_t getInt64(const String& key, std::int64_t defaultValue) const;
    double getDouble(const String& key, double defaultValue) const;
    String getString(const String& key, const String& defaultValue) const;
    P<CVariantMap> getMap(const String& key, CVariantMap* defaultValue) const;

    void setBool(const String& key, bool value);
    void setInt64(const String& key, std::int64_t value);
    void setDouble(const String& key, double value);
    void setString(const String& key, const String& value);

    /// Two lines for each entry, "Key: ..." and "Value: ...".
    String toString(OfValue = {}) const override;
    P<IVariant> clone() const override;

private:
    Entries m_entries;
};

} // namespace orlo
