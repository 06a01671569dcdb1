#pragma once

#include "engine/core/Event.h"
#include "foundation/boot/CommandAction.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <vector>

namespace morsel {

// Runs its steps first in, first out, each started when the one before reported completion,
// and reports the fraction done after every step. Owned by whoever builds it; it keeps every
// step it was given until it goes, so a step may finish from inside its own callbacks.
class CommandStack
{
public:
    CommandStack() = default;
    CommandStack(const CommandStack&) = delete;
    CommandStack& operator=(const CommandStack&) = delete;

    // The fraction of steps done, 0 to 1: first before the first step, last just before
    // completion.
    engine::Event<float>& OnStackProgress() { return m_stackProgress; }
    engine::Event<>& OnStackComplete() { return m_stackComplete; }

    void AddAction(std::unique_ptr<CommandAction> action);
    // The step runs only when the step before returned this very object; otherwise it is
    // skipped.
    void AddActionWithCondition(std::unique_ptr<CommandAction> action, CommandAction::Value conditionValue);
    void StartStack();

private:
    void Next();
    void OnActionComplete(const CommandAction::Value& returnValue);

    engine::Event<float> m_stackProgress;
    engine::Event<> m_stackComplete;
    std::deque<std::unique_ptr<CommandAction>> m_Actions;
    std::map<const CommandAction*, CommandAction::Value> m_conditionValues;
    std::vector<std::unique_ptr<CommandAction>> m_taken; // run or skipped, kept alive
    CommandAction::Value m_lastReturnValue;
    CommandAction* m_currentAction = nullptr;
    engine::Subscription m_currentSubscription;
    std::int32_t m_totalCommands = 0;
};

} // namespace morsel
