#include "play/Client.h"

#include "foundation/content/ClientData.h"

namespace morsel {

Client::Client(const Client& other) : Poolable(other) {}

Shape* Client::Request() const
{
    return nullptr;
}

void Client::Setup(std::shared_ptr<const ClientData> data, bool waitOnFirstTurn, bool isBoss)
{
    m_data = std::move(data);
    m_waitOnFirstTurn = waitOnFirstTurn;
    m_isBoss = isBoss;
}

void Client::CreateShape(bool /*hard*/) {}
void Client::RemoveShape() {}
void Client::RemoveCountdown() {}
void Client::Disappear() {}

engine::RoutineHandle Client::UseTurn()
{
    return StartRoutine(UseTurnCoroutine());
}

engine::Routine Client::UseTurnCoroutine()
{
    co_return;
}

void Client::IncreaseCooldown(int value)
{
    if (m_canAttack)
        m_attackCountdown += value;
}

void Client::ReduceCooldown(int value, bool /*playAnimation*/)
{
    IncreaseCooldown(-value);
}

void Client::ResetCooldown()
{
    if (m_canAttack)
        m_attackCountdown = m_initialCountdown;
}

engine::RoutineHandle Client::IncreaseSatiety(float increment)
{
    return StartRoutine(IncreaseSatietyCoroutine(increment));
}

engine::Routine Client::IncreaseSatietyCoroutine(float increment)
{
    m_satiety += increment;
    co_return;
}

void Client::ReduceHungerTemp(float reduction)
{
    m_satiety += reduction;
}

void Client::SatisfyClientTemp()
{
    m_satiety = m_hunger;
}

bool Client::DropLoot()
{
    return false;
}

void Client::InstantiateLoot(std::string_view /*poolId*/) {}
void Client::OnButton() {}
void Client::OnCreate() {}
void Client::PoolRelease() {}

} // namespace morsel
