#pragma once

#include "core/containers/IConstEnum.h"
#include "core/memory/IMemoryBlock.h"
#include "core/text/String.h"
#include "data/stores/ValueStoreMode.h"

#include <cstdint>

namespace orlo {

class IInStream;
class IOutStream;

/// Settings: typed values under names, and keys, each of which is a store again. For one thread at a time.
///
/// Each store's class says which operations it lacks, and which it refuses for want of a flag in its mode.
class IValueStore : public virtual IBase {
public:
    /// Read and write the whole store in its own format.
    virtual void load(IInStream& source) = 0;
    virtual void store(IOutStream& target) const = 0;

    virtual ValueStoreMode getMode() const = 0;

    /// A setter replaces any value of that name.
    virtual void setString(const String& name, const String& value) = 0;
    virtual void setInt32(const String& name, int value) = 0;
    virtual void setInt64(const String& name, std::int64_t value) = 0;
    virtual void setBool(const String& name, bool value) = 0;
    virtual void setDouble(const String& name, double value) = 0;
    virtual void setBinary(const String& name, const IMemoryBlock& value) = 0;
    virtual void setBinary(const String& name, const void* data, int count) = 0;

    /// A getter gives its default when there is no such value, and says so in `found` where the store supports that.
    virtual String getString(const String& name, const String& defaultValue, bool* found = nullptr) const = 0;
    virtual int getInt32(const String& name, int defaultValue, bool* found = nullptr) const = 0;
    virtual std::int64_t getInt64(const String& name, std::int64_t defaultValue, bool* found = nullptr) const = 0;
    virtual bool getBool(const String& name, bool defaultValue, bool* found = nullptr) const = 0;
    virtual double getDouble(const String& name, double defaultValue, bool* found = nullptr) const = 0;
    virtual P<IMemoryBlock> loadBinary(const String& name, IMemoryBlock* defaultValue, bool* found = nullptr) const = 0;

    /// A store that shares the key's data with this one, and may outlive it. A missing key is created when `mode`
    /// allows writing, and otherwise gives null.
    virtual P<IValueStore> openKey(const String& name, ValueStoreMode mode) = 0;

    virtual bool hasValue(const String& name) const = 0;
    virtual bool hasKey(const String& name) const = 0;

    /// The names as they are now, each an `IString`.
    virtual P<IConstEnum> getValueNames() const = 0;
    virtual P<IConstEnum> getKeyNames() const = 0;

    virtual void deleteValue(const String& name) = 0;
    /// Deletes the key with all that it holds.
    virtual void deleteKey(const String& name) = 0;

    /// Makes the changes last.
    virtual void flush() = 0;
    /// Reads the store's file again. After a failure here or in `load` the store holds what it held before.
    virtual void reload() = 0;

    /// Copies every value and key into `target`, which it does not flush. The library's stores read all of themselves
    /// first, and a target of the library's that cannot take all of it refuses it before anything is written.
    virtual void assignTo(IValueStore& target) const = 0;
};

} // namespace orlo
