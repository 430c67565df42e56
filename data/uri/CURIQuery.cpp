#include "core/containers/IArray.h"
#include "core/text/CStringTokenizerEnum.h"
#include "data/uri/CURI.h"

namespace orlo {

void CURI::setQuery(const String& query)
{
    m_query = Part::fromDecoded(query, kQueryCharacters);
    updateSchemeSpecificPart();
}

P<IEnum> CURI::getQueryParameterNames() const
{
    CStringTokenizerEnum parameters(m_query.decoded, L'&');
    const P<IArray> names = createArray(/*growthStep=*/parameters.count());
    while (parameters.hasNext()) {
        const String parameter = parameters.next();
        names->add(parameter.substring(StringPos::begin, parameter->find('=')).get());
    }
    return getEnum(names);
}

String CURI::getQueryParameter(const String& name) const
{
    return findQueryParameter(m_query.decoded, name);
}

String CURI::findQueryParameter(const String& query, const String& name)
{
    const String key = name + "=";
    for (StringPos position = StringPos::begin; position != StringPos::npos;) {
        const String parameter = query->nextToken(position, U'&');
        if (parameter->startsWithAtNoCase(*key))
            return unescape(parameter.substring(key->getLength()));
    }
    return null;
}

} // namespace orlo
