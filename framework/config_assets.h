// Tolm::ConfigAssets: the shipped configuration assets, found by resource path.
//
//   ConfigAssets::Register("GameSettings", [] { return std::make_unique<GameSettings>(...); });
//   std::unique_ptr<ConfigAsset> asset = ConfigAssets::Load("GameSettings");
//
// A loader builds a fresh asset each time it is asked (it reads the asset's data); Load then runs
// the asset's OnAfterDeserialize and hands it to the caller. Registration is process-wide;
// tests that register assets clear them again with Clear(). Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "framework/config_asset.h"

namespace Tolm {

class ConfigAssets {
public:
    using Loader = std::function<std::unique_ptr<ConfigAsset>()>;

    // Registers (or replaces) the loader of the asset at `path`.
    static void Register(std::string path, Loader loader);
    // A freshly loaded asset, after its OnAfterDeserialize; null when nothing is registered at
    // `path` or the loader gives nothing.
    static std::unique_ptr<ConfigAsset> Load(std::string_view path);
    // Forgets every registration.
    static void Clear();
};

}  // namespace Tolm
