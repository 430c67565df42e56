#pragma once

#include "core/object/CObject.h"
#include "data/stores/ICopyTarget.h"
#include "data/stores/IValueStore.h"
#include "data/stores/StoreCopy.h"
#include "windows/support/RegistryKey.h"

#include <vector>

namespace orlo::win32 {

/// Which half of the registry a 32-bit process sees on 64-bit Windows.
enum class RegistryView { ownBitness, bits64 };

/// One registry key as a value store. Nothing is cached, and errors are thrown as by throwWin32Error.
///
/// Strings are REG_SZ, 32-bit integers and truth values REG_DWORD, 64-bit integers REG_QWORD, doubles and bytes
/// REG_BINARY. A value of another type reads as missing, but one that is longer than the number asked for is an error.
/// So is deleting what does not exist. A name or a text that Windows cannot take whole, such as a surrogate that UTF-8
/// holds as a character of its own, is refused with CInvalidArgError. The store lacks `load` and `store`.
class CRegistryValueStore final : public CObject, public virtual IValueStore, public virtual ICopyTarget {
public:
    /// Opens `subKey`, a path with backslashes below `root`. A missing key is created when the mode allows writing;
    /// otherwise the store is empty for all its life.
    CRegistryValueStore(HKEY root, const String& subKey, ValueStoreMode mode,
                        RegistryView view = RegistryView::ownBitness);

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

    void flush() override {}
    void reload() override {}
    /// Skips values of the types that have no setter, and copies doubles as bytes. Throws CInvalidArgError, before it
    /// writes anything, for a target that is this key or lies below it.
    void assignTo(IValueStore& target) const override;

    void checkValue(const String& name, const StoredValue& value, int depth) const override;
    void checkKey(const String& name, int depth) const override;
    void takeWhole(const std::function<void()>& write) override;

private:
    static RegistryKey createKey(HKEY root, const String& subKey, REGSAM access);

    void writeValue(const String& name, DWORD type, const void* data, std::size_t size);
    template <class Number>
    std::optional<Number> readFixedValue(const String& name, DWORD type) const;
    std::optional<P<IMemoryBlock>> readValueBlock(const String& name) const;

    /// `copying` names the keys from the source down to this one, `targetPath` the target's key where it is one.
    void copyInto(StoreCopy& copy, std::vector<String>& copying, const String& targetPath) const;
    void requireListable() const;
    void requireWritable() const;
    void copyValue(StoreCopy& copy, const String& name) const;

    RegistryKey m_key;
    ValueStoreMode m_mode;
};

} // namespace orlo::win32
