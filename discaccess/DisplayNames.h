#pragma once

#include "discaccess/Vocabulary.h"

namespace zorvpp {

class IDisc;
class IDrive;

/// The name of a code of IDisc::getMediumType(), such as "DVD-R"; "Unknown" for a code that has none.
String getMediumTypeName(int code);

/// "(D:) BACKUP" for a disc in a drive; for a virtual disc the title alone, or "[No Title]".
String getDiscTitle(const IDisc& disc);

/// That title of the drive's disc, for which it checks; without a disc, the drive's name in place of the disc's.
String getDriveLabel(IDrive& drive);

} // namespace zorvpp
