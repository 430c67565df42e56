#include "core/containers/IArray.h"
#include "core/text/CStringTokenizerEnum.h"
#include "data/uri/CURI.h"

namespace orlo {
namespace {

// A query is split as it is written, before anything is decoded, so that an escaped "&" or "=" stays in its name or
// value, and each of them is decoded once.

/// The name of a parameter as written, up to its first "=".
String rawNameOf(const String& parameter)
{
    return parameter.substring(StringPos::begin, parameter->find(U'='));
}

/// The value as written, behind the first "="; null without one.
String rawValueOf(const String& parameter)
{
    const StringPos equals = parameter->find(U'=');
    return equals == StringPos::npos ? String(null) : parameter.substring(parameter->movePosition(equals, 1));
}

} // namespace

void CURI::setQuery(const String& query)
{
    m_query = Part::fromDecoded(query, kQueryCharacters);
    updateSchemeSpecificPart();
}

P<IEnum> CURI::getQueryParameterNames() const
{
    CStringTokenizerEnum parameters(m_query.raw, L'&');
    const P<IArray> names = createArray(/*growthStep=*/parameters.count());
    while (parameters.hasNext())
        names->add(unescape(rawNameOf(parameters.next())).get());
    return getEnum(names);
}

String CURI::getQueryParameter(const String& name) const
{
    return findQueryParameter(m_query.raw, name);
}

String CURI::findQueryParameter(const String& rawQuery, const String& name)
{
    for (StringPos position = StringPos::begin; position != StringPos::npos;) {
        const String parameter = rawQuery->nextToken(position, U'&');
        const String value = rawValueOf(parameter);
        if (!value->isNull() && unescape(rawNameOf(parameter))->equalsAtNoCase(*name))
            return unescape(value);
    }
    return null;
}

} // namespace orlo
