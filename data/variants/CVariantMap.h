#pragma once

#include "core/containers/IArray.h"
#include "core/object/CObject.h"
#include "data/variants/IVariant.h"
#include "data/variants/VariantText.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace orlo {

/// Variants under keys, which are case-sensitive and kept in the order of their code points. Keys that differ in any
/// unit, a lone surrogate included, are two keys.
///
/// The entries lie in one sorted array: a lookup is a binary search, and a key set in order, or all entries given at
/// once, is appended. A key set out of order moves the entries after it.
class CVariantMap : public CObject, public virtual IVariant {
public:
    using Entry = std::pair<String, P<IVariant>>;
    /// In key order. Each key is the string that it was first set with.
    using Entries = std::vector<Entry>;

    CVariantMap() = default;
    /// Entries in any order, as if each were set in turn: of equal keys the first stays and the last value wins.
    /// Throws CInvalidArgError for a null value.
    explicit CVariantMap(Entries entries);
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
    /// The key's entry, or the end.
    Entries::const_iterator find(const String& key) const;

    Entries m_entries;
};

} // namespace orlo
