#pragma once

#include "core/object/CObject.h"

#include <cstdint>

namespace orlo {

class String;

/// A number or a truth value as an object. It takes no lock.
template <class T>
class IBoxedValue : public virtual IBase {
public:
    virtual void set(T value) = 0;
    virtual T get() const = 0;
};

using IBool = IBoxedValue<bool>;
using IInt = IBoxedValue<int>;
using IInt64 = IBoxedValue<std::int64_t>;
using IFloat = IBoxedValue<float>;
using IDouble = IBoxedValue<double>;

/// The implementation that all five kinds of box share.
template <class T>
class TBoxedValue : public CObject, public virtual IBoxedValue<T> {
public:
    explicit TBoxedValue(T value)
        : m_value(value)
    {
    }

    void set(T value) override { m_value = value; }
    T get() const override { return m_value; }

private:
    T m_value;
};

class CBool final : public TBoxedValue<bool> {
public:
    using TBoxedValue::TBoxedValue;
};

class CInt final : public TBoxedValue<int> {
public:
    using TBoxedValue::TBoxedValue;
};

class CInt64 final : public TBoxedValue<std::int64_t> {
public:
    using TBoxedValue::TBoxedValue;
};

class CFloat final : public TBoxedValue<float> {
public:
    using TBoxedValue::TBoxedValue;
};

class CDouble final : public TBoxedValue<double> {
public:
    using TBoxedValue::TBoxedValue;

    /// Reads a text that is one number from start to end (see parseDoublePrefix), or throws CParseError.
    static double parse(const String& text);
};

/// These unbox a value; for null and for anything else they give the default. Numbers convert into each other but
/// never to or from truth values. A 64-bit integer becomes an int by its low bits. A fraction is cut toward zero, held
/// within the integer's range, and is 0 when it is not a number.
bool valueToBool(const IBase* value, bool defaultValue);
int valueToInt(const IBase* value, int defaultValue);
std::int64_t valueToInt64(const IBase* value, std::int64_t defaultValue);
float valueToFloat(const IBase* value, float defaultValue);
double valueToDouble(const IBase* value, double defaultValue);

} // namespace orlo
