/*
 * Moves the missions and the time text between the record and a JSON document, using the same
 * names both ways so that a written document reads back.
 */
#include "progress/PlayerMissionsJSON.h"

#include "foundation/content/JsonReader.h"
#include "foundation/content/JsonWriter.h"

namespace morsel {

void PlayerMissionsJSON::Read(JsonReader& document)
{
    // Each entry is appended and the list is not cleared first, so read into a fresh record.
    document.ReadEach("MissionInfos", [this](JsonReader& item) {
        MissionInfo& info = MissionInfos.emplace_back();
        item.Read("Id", info.Id);
        item.Read("Amount", info.Amount);
        item.Read("Progression", info.Progression);
    });
    document.Read("NextMissionsTime", NextMissionsTime);
}

void PlayerMissionsJSON::Write(JsonWriter& document) const
{
    document.WriteEach("MissionInfos", MissionInfos, [](JsonWriter& item, const MissionInfo& info) {
        item.Write("Id", info.Id);
        item.Write("Amount", info.Amount);
        item.Write("Progression", info.Progression);
    });
    document.Write("NextMissionsTime", NextMissionsTime);
}

} // namespace morsel
