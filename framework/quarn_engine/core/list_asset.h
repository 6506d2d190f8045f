// QuarnEngine::Core::ListAsset<T>: a configuration asset that is a list of items.
#pragma once

#include <vector>

#include "framework/config_asset.h"

namespace QuarnEngine::Core {

template <class T>
class ListAsset : public Tolm::ConfigAsset {
public:
    std::vector<T> items;
};

}  // namespace QuarnEngine::Core
