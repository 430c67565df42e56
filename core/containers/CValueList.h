#pragma once

#include "core/containers/IValueList.h"
#include "core/containers/TSimpleHashTable.h"
#include "core/object/CObject.h"

namespace orlo {

/// The value list, as a hash table.
class CValueList final : public CObject, public virtual IValueList {
public:
    explicit CValueList(bool caseSensitive);
    CValueList(const CValueList& other);
    CValueList& operator=(const CValueList&) = delete;

    /// The null string when the key is absent or its value is no string.
    String getString(const String& key) const;

    bool isCaseSensitive() const override { return m_caseSensitive; }
    bool has(const String& key) const override;
    P<IBase> get(const String& key) const override;
    bool getBool(const String& key, bool defaultValue) const override;
    int getInt(const String& key, int defaultValue) const override;
    std::int64_t getInt64(const String& key, std::int64_t defaultValue) const override;
    float getFloat(const String& key, float defaultValue) const override;
    double getDouble(const String& key, double defaultValue) const override;
    String getString(const String& key, const String& defaultValue) const override;
    P<IURI> getURI(const String& key, IURI* defaultValue) const override;
    P<IValueList> getValueList(const String& key, IValueList* defaultValue) const override;
    P<IArray> getValueListArray(const String& key) const override;
    bool set(const String& key, P<IBase> value) override;
    bool setInt(const String& key, int value) override;
    bool setInt64(const String& key, std::int64_t value) override;
    bool setBool(const String& key, bool value) override;
    bool setDouble(const String& key, double value) override;
    bool setFloat(const String& key, float value) override;
    bool set(const String& key, const String& value) override;
    bool set(const String& key, IBase* value) override;
    bool setValueListArray(const String& key, const IArray& items) override;
    bool remove(const String& key) override;
    void clear() override;
    P<IConstEnum> getNames() const override;
    P<IValueList> clone() const override;
    IValueList& assign(const IValueList& other) override;

private:
    class CNameEnum;

    struct Entry {
        String givenKey;
        P<IBase> value;
    };

    String makeKey(const String& key) const;
    IBase* find(const String& key) const;

    TSimpleHashTable<String, Entry> m_table;
    bool m_caseSensitive;
};

} // namespace orlo
