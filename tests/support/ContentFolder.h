/*
 * Seeds an empty packed folder with nine shipped catalogs, then lets a test put its own text at a
 * path in it. The record writers build the whole JSON text from their argument alone, so nothing
 * carries over from one call to the next.
 */
#pragma once

#include "support/PackedFolder.h"

#include <fmt/format.h>
#include <string>
#include <vector>

namespace testing_support {

// A folder of packed files holding a small content of a test's own: the files it writes
// itself, and the shipped ones for every other catalog the start sequence reads.
class ContentFolder
{
public:
    struct Ingredient
    {
        std::string id;
        std::string type;
        bool unlocked = false;
        std::string rarity = "Common";
    };
    struct Client
    {
        std::string id;
        std::string cardEffect;
        float cardValue = 0;
    };

    explicit ContentFolder(const std::string& name) : m_folder(PackedFolder::Empty(name))
    {
        // Copied during construction, so a test's own write to one of these paths comes after the
        // shipped copy.
        for (const char* file : {"Data/clients.json", "Data/ingredients.json", "Data/obstacles.json",
                                 "Data/LevelCurve.json", "Data/missions.json", "Data/profiles.json",
                                 "Data/rewards.json", "Data/worlds.json", "Data/levels.json"})
            m_folder.CopyShipped(file);
    }

    void WriteIngredients(const std::vector<Ingredient>& ingredients) const
    {
        std::string records;
        // Doubled braces print as single ones, and the comma is left out while records is still
        // empty. An empty list gives {"Ingredients":[]}. Strings go in unescaped, so they must
        // hold no quotes or backslashes.
        for (const Ingredient& i : ingredients)
            records += fmt::format(R"({}{{"id":"{}","type":"{}","unlocked":{},"effect":"","rarity":"{}"}})",
                                   records.empty() ? "" : ",", i.id, i.type, i.unlocked, i.rarity);
        m_folder.Write("Data/ingredients.json", R"({"Ingredients":[)" + records + "]}");
    }
    void WriteClients(const std::vector<Client>& clients) const
    {
        std::string records;
        // Hunger is 4 for every client; only the id and card fields vary.
        for (const Client& c : clients)
            records += fmt::format(R"({}{{"id":"{}","hunger":4,"cardEffect":"{}","cardValue":{}}})",
                                   records.empty() ? "" : ",", c.id, c.cardEffect, c.cardValue);
        m_folder.Write("Data/clients.json", R"({"Clients":[)" + records + "]}");
    }
    // The experience spent inside each level, from level 1.
    void WriteLevelCurve(const std::vector<int>& values) const
    {
        std::string points;
        // X counts from 1 while the index counts from 0: {5, 8} gives
        // {"X":1,"Value":5},{"X":2,"Value":8}.
        for (std::size_t level = 0; level < values.size(); ++level)
            points +=
                fmt::format(R"({}{{"X":{},"Value":{}}})", level == 0 ? "" : ",", level + 1, values[level]);
        m_folder.Write("Data/LevelCurve.json", R"({"PrecomputedValues":[)" + points + "]}");
    }
    // The text is passed on unchanged, so the caller supplies the complete file.
    void Write(const std::string& path, const std::string& text) const { m_folder.Write(path, text); }

private:
    PackedFolder m_folder;
};

} // namespace testing_support
