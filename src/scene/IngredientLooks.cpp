/*
 * Turns two small constant tables and a list of level colours into the data the ingredient manager
 * holds. Type marks come as sprites from the shared interface atlas, while rarity patterns are
 * loaded as textures of their own. A picture that cannot be found leaves a null in its entry; the
 * entry itself is still added, so each type and rarity in the tables is present.
 */
#include "scene/IngredientLooks.h"

#include "engine/assets/PackedResources.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Texture.h"
#include "play/IngredientManager.h"
#include "scene/kit/InterfaceSprites.h"
#include "scene/kit/Theme.h"

#include <string>

namespace morsel {
namespace {

// The picture is an atlas name, a folder and a file name without extension, and must match a
// packed file.
struct TypeLook
{
    IngredientType type;
    const char* picture;
    unsigned colour;
};

// Each type's colour is the main fill of its mark.
constexpr TypeLook kTypes[] = {
    {IngredientType::CEREAL, "Types/Cereal", 0xf2b23a},
    {IngredientType::PLANT, "Types/Plant", 0x7fd36b},
    {IngredientType::MEAT, "Types/Meat", 0xe0783f},
    {IngredientType::DAIRY, "Types/Dairy", 0x5fb8f2},
    {IngredientType::CONFECTION, "Types/Confection", 0xffb3d1},
};

struct RarityLook
{
    Rarity rarity;
    const char* picture;
};

constexpr RarityLook kRarities[] = {
    {Rarity::COMMON, "Rarity/Common"},
    {Rarity::UNCOMMON, "Rarity/Uncommon"},
    {Rarity::RARE, "Rarity/Rare"},
};

// The first entry at or below a level gives its colour, so the highest levels come first; the
// highest is the level past the curve's end.
LevelColorData LevelColors()
{
    // With these entries, level 10 passes over 13 and stops at 9, giving purple; level 20 stops at
    // 13, giving gold. Level 1 is the lowest one covered.
    return {.LevelColors = {
                {theme::kGold, 13}, {theme::kPurple, 9}, {theme::Hex(0x5fb8f2), 5}, {theme::kGreen, 1}}};
}

// Loads the file by itself instead of taking the atlas sprite, because a repeating texture wraps
// over its whole image, which in an atlas would bring in the neighbouring pictures.
std::shared_ptr<engine::Texture> Pattern(const char* picture)
{
    const engine::PackedResources* resources = engine::PackedResources::Current();
    // With no packed resources at all the path stays empty too, so both cases end in the same
    // logged error and a null texture.
    const auto path = resources ? resources->Find(picture) : std::nullopt;
    if (!path) {
        engine::Log::Error("the rarity pattern {} is missing", picture);
        return nullptr;
    }
    return engine::Texture::FromPngFile(path->string(), {.repeat = true});
}

} // namespace

void SetIngredientLooks(IngredientManager& ingredients, const engine::Scene& scene)
{
    // FindSystem may give null when the scene has no interface sprites, hence the check for each
    // mark below.
    const auto* sprites = scene.FindSystem<kit::InterfaceSprites>();
    std::vector<IngredientTypeData> types;
    for (const TypeLook& look : kTypes)
        types.push_back({.Type = look.type,
                         .Sprite = sprites ? sprites->Get(look.picture) : nullptr,
                         .Color = theme::Hex(look.colour)});
    ingredients.SetIngredientTypeDatas(std::move(types));
    std::vector<IngredientRarityData> rarities;
    for (const RarityLook& look : kRarities)
        rarities.push_back({.Rarity = look.rarity, .Texture = Pattern(look.picture)});
    ingredients.SetIngredientRarityDatas(std::move(rarities));
    ingredients.SetLevelColorData(LevelColors());
}

} // namespace morsel
