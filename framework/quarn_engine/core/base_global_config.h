// QuarnEngine::Core::BaseGlobalConfig: the common base of the engine library's global
// configuration assets (see GlobalConfig<T>).
#pragma once

#include "framework/config_asset.h"

namespace QuarnEngine::Core {

class BaseGlobalConfig : public Tolm::ConfigAsset {
protected:
    BaseGlobalConfig() = default;
    ~BaseGlobalConfig() override = 0;
};

inline BaseGlobalConfig::~BaseGlobalConfig() = default;

}  // namespace QuarnEngine::Core
