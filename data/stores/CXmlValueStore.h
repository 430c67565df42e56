#pragma once

#include "core/object/CObject.h"
#include "data/stores/ICopyTarget.h"
#include "data/stores/IValueStore.h"

#include <memory>
#include <optional>

namespace orlo {

class IURI;
class XmlFile;
class XmlKey;

/// Settings in an XML file: values are attributes, keys are child elements. Every change writes the file at once; when
/// that fails, the change stays in memory and the old file whole, and `flush` tries again. A `flush` that finds nothing
/// unsaved writes nothing. The mode is not checked.
///
/// What the file could not give back throws CInvalidArgError and changes nothing: a name that is no XML name once it is
/// escaped, a text with U+0000, a double that is not finite. A getter throws CParseError for a text that is not the
/// number asked for. The store of a key that was deleted, or that `reload` replaced, throws CInvalidObjectStateError.
/// The store lacks `load`, `store`, `assignTo` and the `setBinary` that takes a block.
class CXmlValueStore final : public CObject, public virtual IValueStore, public virtual ICopyTarget {
public:
    /// The root store. It reads the file if that exists, and throws CParseError when it is no XML.
    CXmlValueStore(const IURI& uri, ValueStoreMode mode);
    /// The store of a key below `parent`.
    CXmlValueStore(const CXmlValueStore& parent, std::weak_ptr<XmlKey> key, ValueStoreMode mode);

    /// Makes spaces, and a digit or hyphen at the start, fit for an XML name.
    static String escapeName(const String& name);
    static String unescapeName(const String& name);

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
    /// Does nothing in the store of a key, and when the file is gone.
    void reload() override;
    void assignTo(IValueStore& target) const override;

    void checkValue(const String& name, const StoredValue& value, int depth) const override;
    void checkKey(const String& name, int depth) const override;
    void takeWhole(const std::function<void()>& write) override;

private:
    /// The text of a value in the file. Throws for what the file cannot hold.
    String textOf(const StoredValue& value) const;
    void setValue(const String& name, const StoredValue& value);

    XmlKey& key() const;
    std::optional<String> findText(const String& name, bool* found) const;

    std::shared_ptr<XmlFile> m_file;
    std::weak_ptr<XmlKey> m_key;
    ValueStoreMode m_mode;
    int m_level = 1;
};

} // namespace orlo
