#pragma once

#include "core/object/CObject.h"
#include "lumo2_plugins/common/ILUMOPlugin.h"
#include "lumo2_plugins/common/IPluginHost.h"

namespace lumo2::zorv {

/// The plug-in for the tracks of audio CDs. It starts nothing: drives are first touched when a source is opened.
class CPlugin final : public orlo::CObject, public virtual common::ILUMOPlugin {
public:
    explicit CPlugin(orlo::P<common::IPluginHost> host);

    orlo::String getName() const override;
    int getMediaKinds() const override;
    orlo::P<common::IPluginExtensions> getExtensions(int mediaKinds) const override;
    orlo::P<common::ISource> createSource(const orlo::IURI* uri, int mediaKinds, int unused,
                                          const common::SourceOptions* options) override;
    orlo::P<orlo::IBase> createSecondaryObject(const orlo::IURI* uri, int mediaKinds, int unused,
                                               const common::SourceOptions* options) override;
    orlo::P<orlo::IBase> createTertiaryObject(const orlo::IURI* uri, int mediaKinds) override;

private:
    const orlo::P<common::IPluginHost> m_host;
};

} // namespace lumo2::zorv
