#pragma once

#include "engine/core/Component.h"

#include <string_view>

namespace morsel {

class JsonReader;
class JsonWriter;

// A part of the player's state, kept as one JSON document under its key in the store. It
// lives on the player-data hub's object; the hub loads it once at start-up, after the
// content, and saves it with the others on quit and on each loss of focus. The part also
// saves itself after the operations that change it.
class PlayerDataPart : public engine::Component
{
public:
    // The key of its document.
    virtual std::string_view Key() const = 0;

    // Reads the document into the part. An empty document gives the new player's state; a
    // damaged one (not JSON, or a member of the wrong type) is kept under the key followed by
    // ".damaged", logged, and also gives the new player's state, to this part alone.
    void Load();
    // Writes the whole document as compact JSON, logs it, stores it and flushes. Nothing is
    // written before the part has loaded, so that defaults never replace a saved state.
    void Save();
    // Saves and timed catch-ups wait for this.
    bool IsLoaded() const { return m_loaded; }

protected:
    PlayerDataPart() = default;
    PlayerDataPart(const PlayerDataPart&) = default;

    // Members are read by name into a fresh document record, whose fields a missing member
    // leaves at zero, false, empty text or an empty list, and the record is taken as the state.
    virtual void ReadDocument(JsonReader& document) = 0;
    // Every saved field, in declaration order; times through PlayerDataTime.
    virtual void WriteDocument(JsonWriter& document) const = 0;
    // Sets every saved field; it follows a document read that stopped halfway, too.
    virtual void SetNewPlayerState() = 0;
    // Runs once the state is read or new, when the part may already save: grants at first
    // start and catch-ups belong here.
    virtual void OnLoaded() {}

private:
    void KeepDamaged(std::string_view text, std::string_view problem) const;

    bool m_loaded = false;
};

} // namespace morsel
