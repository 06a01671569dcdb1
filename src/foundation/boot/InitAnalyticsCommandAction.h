#pragma once

#include "foundation/boot/AnalyticsDependencyCheck.h"
#include "foundation/boot/CommandAction.h"

namespace morsel {

// Starts the analytics dependency check and completes at once, without its answer. The boot
// does not use it: the publisher's step runs the same check once consent is known.
class InitAnalyticsCommandAction final : public CommandAction
{
public:
    void Execute() override;
    std::string_view TypeName() const override { return "InitAnalyticsCommandAction"; }

private:
    AnalyticsDependencyCheck m_dependencyCheck;
};

} // namespace morsel
