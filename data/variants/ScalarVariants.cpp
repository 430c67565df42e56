/*
 * Turns scalar values into text for display. A string's text is the string itself, so the text
 * alone does not tell the string "true" from the boolean true.
 */
#include "data/variants/ScalarVariants.h"

#include "core/text/FormatText.h"
#include "core/text/NumberText.h"

namespace orlo {

String CVariantBoolean::toString(OfValue) const
{
    return getValue() ? "true" : "false";
}

String CVariantInt32::toString(OfValue) const
{
    return int32ToString(getValue());
}

String CVariantInt64::toString(OfValue) const
{
    return int64ToString(getValue());
}

String CVariantUInt64::toString(OfValue) const
{
    return formatText("%u", getValue());
}

String CVariantDouble::toString(OfValue) const
{
    return doubleToString(getValue());
}

String CVariantString::toString(OfValue) const
{
    return getValue();
}

} // namespace orlo
