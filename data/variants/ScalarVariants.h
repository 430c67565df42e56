/*
 * Defines the variants that hold one plain value, and one for null. Each class with a value passes
 * itself to TScalarVariant, which can so build a clone of the right class, and adds only its own
 * toString.
 */
#pragma once

#include "data/variants/CVariant.h"

#include <cstdint>

namespace orlo {

/// Gives the variant class `Self` its `clone`.
template <class Self, class T>
class TScalarVariant : public CVariant<T> {
public:
    using CVariant<T>::CVariant;

    // A class derived from Self that does not override this is cloned as a plain Self. The this->
    // is needed because getValue lies in a base that depends on T.
    P<IVariant> clone() const override { return newObject<Self>(this->getValue()); }
};

class CVariantBoolean final : public TScalarVariant<CVariantBoolean, bool> {
public:
    using TScalarVariant::TScalarVariant;
    String toString(OfValue = {}) const override;
};

class CVariantInt32 final : public TScalarVariant<CVariantInt32, int> {
public:
    using TScalarVariant::TScalarVariant;
    String toString(OfValue = {}) const override;
};

class CVariantInt64 : public TScalarVariant<CVariantInt64, std::int64_t> {
public:
    using TScalarVariant::TScalarVariant;
    String toString(OfValue = {}) const override;
};

class CVariantUInt64 final : public TScalarVariant<CVariantUInt64, std::uint64_t> {
public:
    using TScalarVariant::TScalarVariant;
    String toString(OfValue = {}) const override;
};

class CVariantDouble : public TScalarVariant<CVariantDouble, double> {
public:
    using TScalarVariant::TScalarVariant;
    String toString(OfValue = {}) const override;
};

class CVariantString : public TScalarVariant<CVariantString, String> {
public:
    using TScalarVariant::TScalarVariant;
    String toString(OfValue = {}) const override;
};

// A value in its own right, unlike a null pointer, which CVariantMap refuses to store.
class CVariantNull final : public CObject, public virtual IVariant {
public:
    String toString(OfValue = {}) const override { return "null"; }
    P<IVariant> clone() const override { return newObject<CVariantNull>(); }
};

} // namespace orlo
