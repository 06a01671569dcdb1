/*
 * Carries both message flags and the phase number between the record and JSON. Read and Write must
 * agree on the names, or saved progress is not found again.
 */
#include "progress/PlayerTutorialJSON.h"

#include "foundation/content/JsonReader.h"
#include "foundation/content/JsonWriter.h"

namespace morsel {

void PlayerTutorialJSON::Read(JsonReader& document)
{
    document.Read("WorldChanged", WorldChanged);
    document.Read("ShownCongratulations", ShownCongratulations);
    document.Read("CurrentPhase", CurrentPhase);
}

void PlayerTutorialJSON::Write(JsonWriter& document) const
{
    document.Write("WorldChanged", WorldChanged);
    document.Write("ShownCongratulations", ShownCongratulations);
    document.Write("CurrentPhase", CurrentPhase);
}

} // namespace morsel
