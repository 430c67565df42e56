/*
 * Turns a draw from the random number generator into a name, padded with zeros.
 */
#include "data/filesystem/AsideNames.h"

#include "core/text/FormatText.h"
#include "data/values/CMersenneTwisterRandomNumberGenerator.h"

namespace orlo {

String makeAsideName()
{
    return formatText("~%08X.tmp", getRandomNumberGenerator()->next());
}

} // namespace orlo
