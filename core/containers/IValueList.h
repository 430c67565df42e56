#pragma once

#include "core/containers/IArray.h"
#include "core/text/String.h"

#include <cstdint>

namespace orlo {

class IURI;

/// A dictionary of objects under text keys. It takes no lock.
///
/// The typed getters give their default when the key is absent or its value is of another kind; numbers convert into
/// each other (see valueToInt). The setters return whether the key was new.
class IValueList : public virtual IBase {
public:
    virtual bool isCaseSensitive() const = 0;

    /// True also for a key whose value is null.
    virtual bool has(const String& key) const = 0;

    /// Null when the key is absent.
    virtual P<IBase> get(const String& key) const = 0;

    virtual bool getBool(const String& key, bool defaultValue) const = 0;
    virtual int getInt(const String& key, int defaultValue) const = 0;
    virtual std::int64_t getInt64(const String& key, std::int64_t defaultValue) const = 0;
    virtual float getFloat(const String& key, float defaultValue) const = 0;
    virtual double getDouble(const String& key, double defaultValue) const = 0;

    /// A stored null string gives the default too.
    virtual String getString(const String& key, const String& defaultValue) const = 0;
    virtual P<IURI> getURI(const String& key, IURI* defaultValue) const = 0;
    virtual P<IValueList> getValueList(const String& key, IValueList* defaultValue) const = 0;

    /// A copy of the stored array, empty when there is none. Throws CCastError for an item that is neither null nor a
    /// value list.
    virtual P<IArray> getValueListArray(const String& key) const = 0;

    /// The value may be null. A key keeps the spelling with which it was first set.
    virtual bool set(const String& key, P<IBase> value) = 0;
    virtual bool setInt(const String& key, int value) = 0;
    virtual bool setInt64(const String& key, std::int64_t value) = 0;
    virtual bool setBool(const String& key, bool value) = 0;
    virtual bool setDouble(const String& key, double value) = 0;
    virtual bool setFloat(const String& key, float value) = 0;
    virtual bool set(const String& key, const String& value) = 0;
    virtual bool set(const String& key, IBase* value) = 0;

    /// Stores a copy of the array, with null in place of every item that is no value list.
    virtual bool setValueListArray(const String& key, const IArray& items) = 0;

    /// False when the key is absent.
    virtual bool remove(const String& key) = 0;
    virtual void clear() = 0;

    /// The keys as they are now, in the order of their hashes; resetting the enumerator reads them afresh.
    virtual P<IConstEnum> getNames() const = 0;

    /// A new list that shares the value objects with this one.
    virtual P<IValueList> clone() const = 0;

    /// Takes over the other list's case rule, keys and value objects in place of its own.
    virtual IValueList& assign(const IValueList& other) = 0;
};

} // namespace orlo
