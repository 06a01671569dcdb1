#pragma once

#include "foundation/content/IngredientData.h"
#include "foundation/content/IngredientRarityData.h"
#include "foundation/content/IngredientTypeData.h"
#include "foundation/content/LevelColorData.h"
#include "foundation/content/MathData.h"
#include "foundation/utils/Singleton.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Texture;
struct Sprite;
} // namespace engine

namespace morsel {

// The catalogs of board items (ingredients and obstacles), read once at start-up, the
// ingredients' level curve, and the pictures and colours of each ingredient type and rarity
// set with the scene. It turns experience into a level and a level into an effect's strength.
class IngredientManager : public Singleton<IngredientManager>
{
public:
    IngredientManager() = default;
    // A copy keeps what the scene set, not the catalogs.
    IngredientManager(const IngredientManager& other)
        : Singleton(other), m_ingredientTypeDatas(other.m_ingredientTypeDatas),
          m_ingredientRarityDatas(other.m_ingredientRarityDatas), m_levelColorData(other.m_levelColorData)
    {
    }

    using IngredientList = std::vector<std::shared_ptr<const IngredientData>>;

    // Set with the scene; a later entry for the same type or rarity wins.
    void SetIngredientTypeDatas(std::vector<IngredientTypeData> datas)
    {
        m_ingredientTypeDatas = std::move(datas);
    }
    void SetIngredientRarityDatas(std::vector<IngredientRarityData> datas)
    {
        m_ingredientRarityDatas = std::move(datas);
    }
    void SetLevelColorData(LevelColorData data) { m_levelColorData = std::move(data); }

    void OnStart() override;

    // Appends the records of "Data/ingredients" and of "Data/obstacles" to their catalogs and
    // takes the level curve of "Data/LevelCurve". A file that cannot be used adds nothing
    // (the reason is logged) and the others are still read; false when any could not be used.
    bool Load();

    // At the opening of a level: the candidates become the player's equipped ingredient of
    // each of the level's types (none when a type has none), and the usage counts start over.
    void Setup();
    // At most that many ingredients for a new piece. A tray piece leans towards what the
    // clients ask for, else leaves out the most used candidate, and counts what it takes; a
    // request sometimes draws from what lies on the board and in the tray. An empty choice
    // falls back to the candidates.
    IngredientList GetRandomIngredients(int count, bool isRequest);
    // The level's candidates, one per ingredient type of the level.
    const IngredientList& CurrentIngredients() const { return m_currentIngredients; }
    // How often the ingredient went to a tray piece in this level.
    std::int32_t UsageCount(const IngredientData& ingredient) const;

    // The level that much experience gives on the level curve: the X of the first point whose
    // running sum of values is above it, or one past the last point when it reaches the whole
    // sum. 0 for an id the ingredient catalog does not know.
    int GetIngredientLevel(std::string_view id, int xp) const;
    // The effect's strength at the player's level of the ingredient (0 when not owned).
    float GetIngredientEffectValue(std::string_view id, float value, float increment) const;
    // The same at the level that much experience gives.
    float GetIngredientEffectValue(std::string_view id, int xp, float value, float increment) const;
    // The value of the curve's first point at that level; 0 when it has none.
    float GetXPNeededForLevel(int level) const;
    // The level past the curve's last point.
    bool IsMaxLevel(int level) const;
    // The share of the ingredient catalog the player owns, 0 to 1.
    float GetCompletion() const;

    std::shared_ptr<engine::Sprite> GetSpriteForIngredientType(IngredientType type) const;
    // White for a type without one.
    glm::vec4 GetColorForIngredientType(IngredientType type) const;
    std::shared_ptr<engine::Texture> GetTextureForRarity(Rarity rarity) const;
    // Mid grey when no entry is at or below the level.
    glm::vec4 GetColorForLevel(int level) const;

    // The first record with exactly that id, or none.
    std::shared_ptr<const IngredientData> GetIngredientForId(std::string_view id) const;
    std::shared_ptr<const IngredientData> GetObstacleForId(std::string_view id) const;
    // New lists in catalog order; unlockedOnly keeps those the player owns.
    IngredientList GetIngredientsForType(IngredientType type, bool unlockedOnly) const;
    IngredientList GetIngredients(Rarity rarity) const;

    const IngredientList& AllIngredients() const { return m_ingredientDatas; }
    const IngredientList& AllObstacles() const { return m_obstacleDatas; }
    const MathData& IngredientLevelCurve() const { return m_ingredientLevelCurve; }

private:
    void DropMostUsed(IngredientList& candidates);
    void CountUse(const std::shared_ptr<const IngredientData>& ingredient);

    std::vector<IngredientTypeData> m_ingredientTypeDatas;
    std::vector<IngredientRarityData> m_ingredientRarityDatas;
    MathData m_ingredientLevelCurve;
    LevelColorData m_levelColorData;
    IngredientList m_ingredientDatas;
    IngredientList m_obstacleDatas;
    std::map<IngredientType, std::shared_ptr<engine::Sprite>> m_ingredientTypeSpritesDic;
    std::map<IngredientType, glm::vec4> m_ingredientTypeColorsDic;
    std::map<Rarity, std::shared_ptr<engine::Texture>> m_ingredientRarityTexturesDic;
    // By record, in the order of first use; a count goes back to 0 rather than away.
    std::vector<std::pair<std::shared_ptr<const IngredientData>, std::int32_t>> m_ingredientCounts;
    IngredientList m_currentIngredients;
};

} // namespace morsel
