#pragma once

#include "core/text/String.h"
#include "lumo2_plugins/common/SourceOptions.h"

#include <span>

namespace host {

/// What the command line asks for. `scripts/run --help` describes the options; `--drive D:` is the host's own.
struct Options {
    orlo::String drive = "D:";
    int track = 1;
    lumo2::common::SourceOptions format;
    double seekSeconds = 0.0;
    orlo::String readSpeed = orlo::null;
    orlo::String outputPath = "track.wav";
    bool verbose = false;
};

/// Takes the arguments after the program's name. Throws CError for one that makes no sense.
Options parseOptions(std::span<wchar_t* const> arguments);

} // namespace host
