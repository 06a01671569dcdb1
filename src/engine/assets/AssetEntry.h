#pragma once

#include "engine/render/Sprite.h"

#include <memory>
#include <string>

namespace engine {

enum class AssetStatus
{
    Loading,
    Succeeded,
    Failed,
};

// One picture of the loader's cache, shared by every load that asked for it; it
// goes, with its sprite, when the last of them is released.
struct AssetEntry
{
    std::string address;
    AssetStatus status = AssetStatus::Loading;
    std::shared_ptr<Sprite> sprite;
};

} // namespace engine
