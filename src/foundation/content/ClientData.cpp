/*
 * Builds a client kind from its file record: the numbers are copied, the name is localized, and
 * the description comes either from the client's own text or from the attacks that could be
 * created. Texts are localized once, here, and stored as plain strings.
 */
#include "foundation/content/ClientData.h"

#include "foundation/content/CommaList.h"
#include "foundation/content/FileRecords.h"
#include "foundation/content/Localize.h"
#include "play/ClientEffect.h"

namespace morsel {

ClientData::ClientData(const ClientJSON& json)
    : Id(json.id), Name(Localize({"Client.Name." + json.id, {}})), Hunger(json.hunger),
      AttackCountdown(json.attackCountdown), InitialAttackCountdown(json.attackCountdown),
      IngredientsPerRequest(json.ingredientsPerRequest), AppearanceRate(json.appearanceRate),
      CardDropRate(json.cardDropRate), DiamondDropRate(json.diamondDropRate),
      DiamondDropValue(json.diamondDropValueMin, json.diamondDropValueMax),
      CoinDropValue(json.coinDropValueMin, json.coinDropValueMax),
      CardEffect(CardEffectsUtils::GetEffect(json.cardEffect)), CardValue(json.cardValue)
{
    // A record without an effects field gets its own text; one whose list yields no attack leaves
    // Description unset.
    if (!json.effects) {
        Description = Localize({"Client.Description." + Id, {}});
        return;
    }
    std::vector<std::string> texts;
    for (const std::string& name : CommaList::Split(*json.effects)) {
        auto effect = ClientEffect::GetEffect(name, json.effectsParameter);
        if (!effect)
            continue;
        // Both lists grow together, so the description names exactly the attacks held.
        Effects.push_back(std::move(effect));
        texts.push_back(ClientEffect::GetDescription(name));
    }
    if (!texts.empty())
        Description = DescribeAttacks(texts);
}

std::string ClientData::DescribeAttacks(const std::vector<std::string>& texts)
{
    std::string joined;
    // The separator precedes every text but the first: A and B give "A |", a line break, then "B".
    for (std::size_t index = 0; index < texts.size(); ++index)
        joined += (index == 0 ? "" : " |\n") + texts[index];
    return "<b><wave a=0.1>" + joined + "</b></wave> " + Localize({"ClientDetails.Turns", {}});
}

} // namespace morsel
