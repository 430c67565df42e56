#pragma once

#include "core/io/IURI.h"
#include "core/object/CObject.h"
#include "data/json/JsonLayout.h"
#include "data/stores/ICopyTarget.h"
#include "data/stores/IValueStore.h"
#include "data/variants/CVariantMap.h"

#include <memory>
#include <optional>

namespace orlo {

/// Settings in a JSON file: one object in UTF-8, whose members that are objects are the keys. Only `flush` of the root
/// store writes the file, and only when the file may lack some of what the store holds; one that fails leaves the old
/// file whole.
///
/// Values and keys share their names, so `hasValue`, `getValueNames` and both ways of deleting take in every member.
/// Writing without write access, and reading anything but a string without read access, throw CFileAccessDeniedError.
/// The store holds no bytes and no double that is not finite, and it never touches `found`.
class CJsonValueStore final : public CObject, public virtual IValueStore, public virtual ICopyTarget {
public:
    /// The root store. It reads the file if that exists and the mode allows, and throws what the parser throws.
    CJsonValueStore(const IURI& uri, ValueStoreMode mode);
    /// A store without a file, over a map that lies `level` deep in its tree.
    CJsonValueStore(P<CVariantMap> map, ValueStoreMode mode, int level = 1);

    static String toJsonText(const CVariantMap& map, JsonLayout layout);

    /// Also parts the store from its file, or from its parent.
    void load(IInStream& source) override;
    void store(IOutStream& target) const override;
    ValueStoreMode getMode() const override { return m_mode; }

    void setString(const String& name, const String& value) override;
    void setInt32(const String& name, int value) override;
    void setInt64(const String& name, std::int64_t value) override;
    void setBool(const String& name, bool value) override;
    void setDouble(const String& name, double value) override;
    void setBinary(const String& name, const IMemoryBlock& value) override;
    void setBinary(const String& name, const void* data, int count) override;

    String getString(const String& name, const String& defaultValue, bool* found = nullptr) const override;
    int getInt32(const String& name, int defaultValue, bool* found = nullptr) const override;
    std::int64_t getInt64(const String& name, std::int64_t defaultValue, bool* found = nullptr) const override;
    bool getBool(const String& name, bool defaultValue, bool* found = nullptr) const override;
    double getDouble(const String& name, double defaultValue, bool* found = nullptr) const override;
    P<IMemoryBlock> loadBinary(const String& name, IMemoryBlock* defaultValue, bool* found = nullptr) const override;

    P<IValueStore> openKey(const String& name, ValueStoreMode mode) override;
    bool hasValue(const String& name) const override;
    bool hasKey(const String& name) const override;
    P<IConstEnum> getValueNames() const override;
    P<IConstEnum> getKeyNames() const override;
    void deleteValue(const String& name) override;
    void deleteKey(const String& name) override;

    void flush() override;
    /// Keys that were opened before go on with the old data.
    void reload() override;
    /// Skips arrays and nulls.
    void assignTo(IValueStore& target) const override;

    void checkValue(const String& name, const StoredValue& value, int depth) const override;
    void checkKey(const String& name, int depth) const override;
    void takeWhole(const std::function<void()>& write) override;

private:
    void require(ValueStoreMode access) const;
    [[noreturn]] void deny(ValueStoreMode access) const;

    ValueStoreMode m_mode;
    P<IURI> m_file;
    P<CVariantMap> m_map;
    int m_level;
    /// The file's text as this store last read or wrote it, where that is known: a flush that would write the same
    /// writes nothing, while the file is there.
    std::optional<String> m_saved;
};

} // namespace orlo
