/*
 * Turns the command line into an Options value, starting from the defaults. Arguments are taken as
 * pairs of name and value, except for `-v`, which stands alone; a repeated option replaces the
 * earlier value. The value parsers throw a bare CParseError, and `parseOptions`, which knows both
 * texts, turns it into a CError for the user.
 */
#include "standins/host/Options.h"

#include "core/containers/BoxedValues.h"
#include "core/errors/CError.h"
#include "core/errors/CParseError.h"
#include "core/text/FormatText.h"
#include "core/text/NumberText.h"

#include <climits>
#include <cmath>

namespace host {

using namespace orlo;

namespace {

constexpr int kLastTrack = 99;

// Accepts 1 to `most`. Text with anything but digits counts as 0 and fails the same range check,
// so "-3", "1.5" and "0" are all refused. 4294967297 stays that large as a double and is refused,
// where a wrapped integer would pass as 1.
int parseCount(const String& text, int most = INT_MAX)
{
    // Through a double, because parsing an integer wraps around.
    const double value = isAllDigits(text) ? CDouble::parse(text) : 0.0;
    if (value < 1 || value > most)
        throw CParseError();
    return static_cast<int>(value);
}

double parseAmount(const String& text)
{
    const double value = CDouble::parse(text);
    if (value < 0 || std::isinf(value))
        throw CParseError();
    return value;
}

int parseSampleSize(const String& bits)
{
    // Compared as text, so "016" is refused. 8 bits give 1 byte and 16 give 2.
    if (bits != "8" && bits != "16")
        throw CParseError();
    return parseCount(bits) / CHAR_BIT;
}

void setOption(Options& options, const String& name, const String& value)
{
    if (name == "--drive")
        options.drive = value;
    else if (name == "--track")
        options.track = parseCount(value, kLastTrack);
    else if (name == "--rate")
        options.format.sampleRate = parseCount(value);
    else if (name == "--channels")
        options.format.channels = parseCount(value);
    else if (name == "--bits")
        options.format.bytesPerSample = parseSampleSize(value);
    else if (name == "--seek")
        options.seekSeconds = parseAmount(value);
    else if (name == "--readspeed")
        options.readSpeed = formatText("%f", parseAmount(value));
    else if (name == "-o")
        options.outputPath = value;
    else
        throw CError(formatText("unknown option '%s'", name));
    // Comes after the names, so an unknown option is reported as unknown even without a value. It
    // is the only check on the texts for `--drive` and `-o`.
    if (value->isEmpty())
        throw CParseError();
}

} // namespace

Options parseOptions(std::span<wchar_t* const> arguments)
{
    Options options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const String name = String::fromWChars(*next++);
        if (name == "-v") {
            options.verbose = true;
            continue;
        }
        // A name at the end of the line gets an empty value, which `setOption` refuses.
        const String value = next != arguments.end() ? String::fromWChars(*next++) : String();
        try {
            setOption(options, name, value);
        } catch (const CParseError&) {
            throw CError(formatText("'%s' is no value for %s", value, name));
        }
    }
    return options;
}

} // namespace host
