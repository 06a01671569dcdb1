/*
 * Carries out each effect on the client being fed, on all clients, on the level or on the board.
 * The drop and hunger effects hand their strength over as an amount, with no roll and no event.
 * The others treat it as a percentage: they roll, return without a trace on failure, and otherwise
 * act first and raise the event after.
 */
#include "play/IngredientEffects.h"

#include "play/Client.h"
#include "play/ClientManager.h"
#include "play/Grid.h"
#include "play/IngredientManager.h"
#include "play/LevelManager.h"

namespace morsel {

void IngredientEffectCardDrop::Apply(Client& client)
{
    client.SetCardDropModifier(Strength());
}

void IngredientEffectDiamondDrop::Apply(Client& client)
{
    client.SetDiamondDropModifier(Strength());
}

void IngredientEffectCoinDrop::Apply(Client& client)
{
    client.SetCoinDropModifier(Strength());
}

void IngredientEffectIncreaseCooldown::Apply(Client& client)
{
    if (!Roll(Strength()))
        return;
    client.IncreaseCooldown(1);
    RaiseApplied();
}

void IngredientEffectIncreaseCooldownAll::Apply(Client& /*client*/)
{
    if (!Roll(Strength()))
        return;
    ClientManager::Instance()->IncreaseCooldownAll();
    RaiseApplied();
}

void IngredientEffectResetCooldown::Apply(Client& client)
{
    if (!Roll(Strength()))
        return;
    client.ResetCooldown();
    RaiseApplied();
}

void IngredientEffectResetCooldownAll::Apply(Client& /*client*/)
{
    if (!Roll(Strength()))
        return;
    ClientManager::Instance()->ResetCooldownAll();
    RaiseApplied();
}

void IngredientEffectSatisfyClient::Apply(Client& client)
{
    // A boss is never fed by chance, and costs no draw.
    if (client.IsBoss() || !Roll(Strength()))
        return;
    client.SatisfyClientTemp();
    RaiseApplied();
}

void IngredientEffectExtraRequestCompletion::Apply(Client& client)
{
    if (client.IsBoss() || !Roll(Strength()))
        return;
    // Only leaves a mark on the level manager; no request is completed at this point.
    LevelManager::Instance()->SetShouldCompleteRandomRequest(true);
    RaiseApplied();
}

void IngredientEffectChangeRequestAll::Apply(Client& client)
{
    if (!Roll(Strength()))
        return;
    // The fed client goes along as an argument, so that the manager can tell it from the rest.
    ClientManager::Instance()->ChangeRequestsAll(&client);
    RaiseApplied();
}

void IngredientEffectFreeTurn::Apply(Client& /*client*/)
{
    if (!Roll(Strength()))
        return;
    // Counted in the first-run tutorial too, and never as a turn of the continue offer.
    LevelManager& level = *LevelManager::Instance();
    // The count is written before the event, so listeners that read it see the new value: 4 turns
    // left become 5.
    level.SetTurnsLeft(level.TurnsLeft() + 1);
    level.OnTurnChanged().Raise(false);
    RaiseApplied();
}

void IngredientEffectReduceHunger::Apply(Client& client)
{
    // The strength is an amount here, not a chance, so this happens at every feeding.
    client.ReduceHungerTemp(Strength());
}

void IngredientEffectRemoveObstacles::Apply(Client& /*client*/)
{
    if (!Roll(Strength()))
        return;
    // Acts on the whole board, whichever client was fed.
    Grid::Instance()->ClearObstacles();
    RaiseApplied();
}

} // namespace morsel
