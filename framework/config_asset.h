// Tolm::ConfigAsset: base of the configuration assets the game is shipped with (tables and
// defaults made at edit time), as opposed to scene components.
//
// An asset has two steps around its stored fields, run by whoever reads or writes them:
// OnBeforeSerialize before the fields are written and OnAfterDeserialize after they are read
// (ConfigAssets::Load runs the latter on every asset it loads). Assets are plain objects owned
// by whoever loaded them.
#pragma once

namespace Tolm {

class ConfigAsset {
public:
    virtual ~ConfigAsset() = default;

    // Before the asset's stored fields are written.
    virtual void OnBeforeSerialize() {}
    // After the asset's stored fields have been read.
    virtual void OnAfterDeserialize() {}

protected:
    ConfigAsset() = default;
    ConfigAsset(const ConfigAsset&) = default;
    ConfigAsset& operator=(const ConfigAsset&) = default;
};

}  // namespace Tolm
