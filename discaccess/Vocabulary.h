#pragma once

#include "core/io/IURI.h"
#include "core/object/IBase.h"
#include "core/object/P.h"
#include "core/text/String.h"

/// The names of the base library that the wrapper uses throughout.
namespace zorvpp {

using orlo::IURI;
using orlo::newObject;
using orlo::P;
using orlo::PC;
using orlo::String;

} // namespace zorvpp
