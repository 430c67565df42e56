/*
 * Takes the track index and the read speed straight from the text of a track's URI.
 */
#include "lumo2_plugins/zorv/TrackURI.h"

#include "core/containers/BoxedValues.h"
#include "core/errors/CParseError.h"
#include "core/text/NumberText.h"
#include "data/uri/CURI.h"

namespace lumo2::zorv {

using namespace orlo;

int trackIndexFromURI(const IURI& uri)
{
    constexpr int kNumberBegin = 5;
    constexpr int kNumberEnd = 7;
    const String name = uri.getFileName();
    if (name->getLength() < kNumberEnd)
        throw CParseError("Error parsing integer.");
    // In "Track03.cda" characters 5 and 6 are "03", so the index is 2; the end position is
    // exclusive.
    return parseInt32(name.substring(kNumberBegin, kNumberEnd)) - 1;
}

double readSpeedFromURI(const IURI& uri)
{
    if (!uri.hasQuery())
        return -1.0;
    const String value = CURI::findQueryParameter(uri.getRawQuery(), "readspeed");
    return value->isEmpty() ? 0.0 : CDouble::parse(value);
}

} // namespace lumo2::zorv
