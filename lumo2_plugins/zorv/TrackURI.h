#pragma once

namespace orlo {
class IURI;
}

/// A track is named by a file in the root folder of its drive: "file:///D:/Track03.cda?readspeed=8".
namespace lumo2::zorv {

/// The two digits after the first five characters of the file name, less one. Throws CParseError without them.
int trackIndexFromURI(const orlo::IURI& uri);

/// The parameter "readspeed": -1.0 without a query, 0.0 when it is missing or empty. Throws CParseError when it is no
/// number.
double readSpeedFromURI(const orlo::IURI& uri);

} // namespace lumo2::zorv
