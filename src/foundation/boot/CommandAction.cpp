/*
 * Passes on whatever return value was set before the call.
 */
#include "foundation/boot/CommandAction.h"

#include "engine/core/Log.h"

namespace morsel {

void CommandAction::NotifyComplete()
{
    engine::Log::Info("NOTIFY COMPLETE");
    m_actionComplete.Raise(m_returnValue);
}

} // namespace morsel
