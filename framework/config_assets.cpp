/*
 * Maps resource paths to loader functions, which Load looks up and runs anew on each call.
 */
#include "framework/config_assets.h"

#include <map>
#include <utility>

namespace Tolm {
namespace {

// Built on first use, so registering from another file's static initialiser works.
std::map<std::string, ConfigAssets::Loader, std::less<>>& Loaders() {
    static std::map<std::string, ConfigAssets::Loader, std::less<>> loaders;
    return loaders;
}

}  // namespace

void ConfigAssets::Register(std::string path, Loader loader) { Loaders()[std::move(path)] = std::move(loader); }

std::unique_ptr<ConfigAsset> ConfigAssets::Load(std::string_view path) {
    auto& loaders = Loaders();
    const auto it = loaders.find(path);
    // Calling an empty std::function would throw, so it counts as unregistered.
    if (it == loaders.end() || !it->second) return nullptr;
    std::unique_ptr<ConfigAsset> asset = it->second();
    if (asset) asset->OnAfterDeserialize();
    return asset;
}

void ConfigAssets::Clear() { Loaders().clear(); }

}  // namespace Tolm
