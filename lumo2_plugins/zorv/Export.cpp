#include "lumo2_plugins/common/PluginEntry.h"
#include "lumo2_plugins/zorv/CPlugin.h"

using namespace lumo2;

// The C linkage is for the name alone: hosts are C++ programs.
extern "C" __declspec(dllexport) common::PluginEntry lumo2_pluginCreate;

orlo::P<common::ILUMOPlugin> lumo2_pluginCreate(common::IPluginHost& host)
{
    return orlo::newObject<zorv::CPlugin>(&host);
}
