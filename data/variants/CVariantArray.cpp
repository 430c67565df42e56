#include "data/variants/CVariantArray.h"

#include "core/containers/RangeCheck.h"
#include "core/errors/CInvalidArgError.h"
#include "core/text/UTF8Bytes.h"

#include <algorithm>
#include <utility>

namespace orlo {

CVariantArray::CVariantArray(std::vector<P<IVariant>> elements)
    : m_elements(std::move(elements))
{
    if (std::ranges::any_of(m_elements, [](const P<IVariant>& element) { return !element; }))
        throw CInvalidArgError("elements", "CVariantArray::CVariantArray");
}

void CVariantArray::add(P<IVariant> value)
{
    if (!value)
        throw CInvalidArgError("value", "CVariantArray::add", this);
    m_elements.push_back(std::move(value));
}

P<IVariant> CVariantArray::get(int index) const
{
    checkRange(index, getCount() - 1, "CVariantArray::get");
    return m_elements[static_cast<std::size_t>(index)];
}

String CVariantArray::toString(OfValue) const
{
    std::string text;
    const char* separator = "";
    for (const P<IVariant>& element : m_elements)
        text += std::exchange(separator, ", ") + toUTF8Bytes(element->toString());
    return fromUTF8Bytes(text);
}

P<IVariant> CVariantArray::clone() const
{
    auto copy = newObject<CVariantArray>();
    for (const P<IVariant>& element : m_elements)
        copy->add(element->clone());
    return copy;
}

} // namespace orlo
