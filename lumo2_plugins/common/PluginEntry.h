#pragma once

#include "lumo2_plugins/common/ILUMOPlugin.h"
#include "lumo2_plugins/common/IPluginHost.h"

namespace lumo2::common {

/// The one function that a plug-in library exports. The plug-in keeps a reference to the host.
///
/// Objects, strings and exceptions that come from a library hold its code: drop them all before unloading it.
using PluginEntry = orlo::P<ILUMOPlugin>(IPluginHost& host);

constexpr char kPluginEntryName[] = "lumo2_pluginCreate";

} // namespace lumo2::common
