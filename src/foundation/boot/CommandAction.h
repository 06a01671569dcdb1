#pragma once

#include "engine/core/Event.h"

#include <memory>
#include <string_view>

namespace morsel {

// One asynchronous step of a CommandStack. Execute starts its work; the step then calls
// NotifyComplete exactly once, from inside Execute or from any later callback.
class CommandAction
{
public:
    // A step's return value, or a step's condition: any object, or none. Conditions are
    // matched by identity, so a value is held by a pointer.
    using Value = std::shared_ptr<const void>;

    CommandAction() = default;
    virtual ~CommandAction() = default;
    CommandAction(const CommandAction&) = delete;
    CommandAction& operator=(const CommandAction&) = delete;

    // Raised by NotifyComplete with the return value.
    engine::Event<const Value&>& OnActionComplete() { return m_actionComplete; }

    virtual void Execute() {}
    virtual void NotifyComplete();
    void SetReturnValue(Value value) { m_returnValue = std::move(value); }

    // The class name, as the boot's log shows it.
    virtual std::string_view TypeName() const = 0;

private:
    engine::Event<const Value&> m_actionComplete;
    Value m_returnValue;
};

} // namespace morsel
