#pragma once

namespace orlo {

class IURI;
class String;

/// Returns the path of a "file" URI, from the path service. A URI of another scheme gives its text, or an empty one.
String uriToPath(const IURI& uri, bool textForOtherSchemes);

/// The same conversion, asked of the system object.
String systemUriToPath(const IURI& uri, bool textForOtherSchemes);

} // namespace orlo
