/*
 * Takes steps from the front of a queue, and lets each step's completion event call Next for the
 * following one. The last return value decides whether a conditional step runs.
 */
#include "foundation/boot/CommandStack.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace morsel {

void CommandStack::AddAction(std::unique_ptr<CommandAction> action)
{
    m_Actions.push_back(std::move(action));
}

void CommandStack::AddActionWithCondition(std::unique_ptr<CommandAction> action,
                                          CommandAction::Value conditionValue)
{
    // The pointer is the key, so it must be read before the action is moved away.
    m_conditionValues.insert_or_assign(action.get(), std::move(conditionValue));
    AddAction(std::move(action));
}

void CommandStack::StartStack()
{
    m_lastReturnValue = nullptr;
    m_totalCommands = static_cast<std::int32_t>(m_Actions.size());
    Next();
}

void CommandStack::Next()
{
    for (;;) {
        // A stack started empty reports no progress, only completion; this also avoids dividing by
        // zero.
        if (m_totalCommands != 0) {
            const float left = static_cast<float>(m_Actions.size()) / static_cast<float>(m_totalCommands);
            m_stackProgress.Raise(std::clamp(1.0f - left, 0.0f, 1.0f));
        }
        if (m_Actions.empty()) {
            m_currentAction = nullptr;
            m_stackComplete.Raise();
            return;
        }
        // Kept alive because the step may still be running the callback that led here.
        m_taken.push_back(std::move(m_Actions.front()));
        m_Actions.pop_front();
        m_currentAction = m_taken.back().get();

        const auto condition = m_conditionValues.find(m_currentAction);
        // A skipped step leaves the last return value alone, so several conditional steps in a row
        // can be matched against the same result.
        if (condition == m_conditionValues.end() || condition->second == m_lastReturnValue)
            break;
    }
    // Subscribed before Execute, since a step may complete inside it.
    m_currentSubscription = m_currentAction->OnActionComplete().Subscribe(
        [this](const CommandAction::Value& returnValue) { OnActionComplete(returnValue); });
    engine::Log::Info("EXECUTING : {}", m_currentAction->TypeName());
    m_currentAction->Execute();
}

void CommandStack::OnActionComplete(const CommandAction::Value& returnValue)
{
    m_lastReturnValue = returnValue;
    m_currentSubscription.Reset();
    Next();
}

} // namespace morsel
