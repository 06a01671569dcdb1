#pragma once

#include <cstdint>

namespace morsel {

class JsonReader;
class JsonWriter;

// The saved tutorial cursor, members in this order. The step is not saved: a phase left
// halfway starts again at its first step.
struct PlayerTutorialJSON
{
    bool WorldChanged = false;
    bool ShownCongratulations = false;
    std::int32_t CurrentPhase = 0;

    void Read(JsonReader& document);
    void Write(JsonWriter& document) const;
};

} // namespace morsel
