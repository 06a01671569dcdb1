/*
 * Runs one boot step whose check, a member, outlives Execute().
 */
#include "foundation/boot/InitAnalyticsCommandAction.h"

namespace morsel {

void InitAnalyticsCommandAction::Execute()
{
    m_dependencyCheck.Start();
    NotifyComplete();
}

} // namespace morsel
