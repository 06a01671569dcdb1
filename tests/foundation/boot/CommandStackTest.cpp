/*
 * Checks the order in which a command stack runs its steps, skips conditioned ones and reports
 * progress. Steps and the two stack subscriptions write into the same journal, so one comparison
 * covers both what happened and in which order. A step either completes inside Execute or waits
 * until the test calls NotifyComplete on it, which lets a test hold the stack between two steps.
 */
#include "foundation/boot/CommandStack.h"

#include "support/LogCapture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace morsel;

namespace {

using Journal = std::vector<std::string>;

// A step that writes what happens to it; it completes inside Execute unless told to wait.
class Step final : public CommandAction
{
public:
    Step(Journal& journal, std::string name, bool waits = false, Value result = {})
        : m_journal(journal), m_name(std::move(name)), m_waits(waits)
    {
        // The result is set at construction, so it is already there when Execute reports
        // completion.
        SetReturnValue(std::move(result));
    }
    void Execute() override
    {
        m_journal.push_back("execute " + m_name);
        if (!m_waits)
            NotifyComplete();
    }
    std::string_view TypeName() const override { return m_name; }

private:
    Journal& m_journal;
    std::string m_name;
    bool m_waits;
};

// The journal comes first because the steps in the stack and both callbacks write to it; members
// are destroyed in reverse, so the subscriptions go before the stack and the journal goes last.
struct CommandStackTest : ::testing::Test
{
    Journal journal;
    CommandStack stack;
    engine::Subscription progress = stack.OnStackProgress().Subscribe(
        [this](float ratio) { journal.push_back(fmt::format("progress {:.3f}", ratio)); });
    engine::Subscription complete =
        stack.OnStackComplete().Subscribe([this] { journal.push_back("complete"); });

    Step& Add(std::string name, bool waits = false, CommandAction::Value result = {})
    {
        auto step = std::make_unique<Step>(journal, std::move(name), waits, std::move(result));
        // The reference is taken before the move, since step is empty afterwards; it is valid only
        // while the stack keeps the action.
        Step& added = *step;
        stack.AddAction(std::move(step));
        return added;
    }
};

TEST_F(CommandStackTest, AnEmptyStackCompletesAtOnceWithoutProgress)
{
    stack.StartStack();
    EXPECT_EQ(journal, Journal{"complete"});
}

TEST_F(CommandStackTest, StepsRunOneAfterTheOtherAndReportTheFractionDone)
{
    testing_support::LogCapture log;
    Step& first = Add("First", true);
    Add("Second");
    stack.StartStack();
    EXPECT_EQ(journal, (Journal{"progress 0.000", "execute First"})) << "the second waits for the first";

    // Everything left runs inside this call: the second step completes within its own Execute, so
    // the stack reaches its end without another push.
    first.NotifyComplete();
    EXPECT_EQ(journal, (Journal{"progress 0.000", "execute First", "progress 0.500", "execute Second",
                                "progress 1.000", "complete"}));
    EXPECT_TRUE(log.Contains("EXECUTING : First"));
    EXPECT_TRUE(log.Contains("EXECUTING : Second"));
    EXPECT_EQ(std::count_if(log.Lines().begin(), log.Lines().end(),
                            [](const auto& line) { return line.text == "NOTIFY COMPLETE"; }),
              2);
}

TEST_F(CommandStackTest, AConditionedStepRunsOnlyAfterTheVeryObjectItNames)
{
    // Two separate objects with the same value 42: the condition compares identity, so OnEqual
    // must be skipped although its number matches the answer.
    auto answer = std::make_shared<const int>(42);
    auto equalAnswer = std::make_shared<const int>(42);
    Add("Ask", false, answer);
    stack.AddActionWithCondition(std::make_unique<Step>(journal, "OnEqual"), equalAnswer);
    stack.AddActionWithCondition(std::make_unique<Step>(journal, "OnSame"), answer);
    stack.StartStack();
    // A skipped step still counts as done: progress goes from 1/3 to 2/3 with no execute line
    // between them.
    EXPECT_EQ(journal, (Journal{"progress 0.000", "execute Ask", "progress 0.333", "progress 0.667",
                                "execute OnSame", "progress 1.000", "complete"}));
}

TEST_F(CommandStackTest, AStepThatReportsTwiceAdvancesTheStackOnce)
{
    Step& first = Add("First", true);
    Add("Second", true);
    Add("Third", true);
    stack.StartStack();
    first.NotifyComplete();
    // If this second report counted, the journal would go on with progress 0.667 and execute
    // Third.
    first.NotifyComplete();
    EXPECT_EQ(journal, (Journal{"progress 0.000", "execute First", "progress 0.333", "execute Second"}));
}

} // namespace
