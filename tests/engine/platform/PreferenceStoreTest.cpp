/*
 * Exercises a preference store on real files in a temporary folder, through restarts, a killed
 * process, a second copy, a damaged file and a locked database. A value goes through three stages:
 * a Set call changes it in memory, Flush marks the present state for writing, and EndFrame,
 * CommitNow or a loss of focus puts it on disk. Reopening the store is how the tests see what
 * really reached the file.
 */
#include "engine/platform/PreferenceStore.h"

#include "engine/core/Scene.h"
#include "engine/platform/VirtualHost.h"
#include "support/LogCapture.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sqlite3.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

using namespace engine;
namespace fs = std::filesystem;

namespace {

class PreferenceStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id and the test name keep tests that run at the same time out of each
        // other's files.
        m_folder =
            fs::temp_directory_path() / ("preferences-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_folder);
        // The "nested" folder is not created here, so in most tests Open has to make it.
        m_path = m_folder / "nested" / "preferences.db";
    }
    void TearDown() override { fs::remove_all(m_folder); }

    // A fresh store on the same file, as the next run of the game would see it.
    PreferenceStore& Reopen()
    {
        // The old store has to be gone before the new one opens, because a second store on the
        // same file gets InUse. References from an earlier Reopen therefore point at a destroyed
        // store and must not be used again.
        m_store.reset();
        m_store.emplace();
        EXPECT_EQ(m_store->Open(m_path), PreferenceStore::OpenResult::Opened);
        return *m_store;
    }

    static std::string ReadFile(const fs::path& path)
    {
        std::ifstream file(path, std::ios::binary);
        std::stringstream content;
        content << file.rdbuf();
        return content.str();
    }

    fs::path m_folder;
    fs::path m_path;
    std::optional<PreferenceStore> m_store;
};

TEST_F(PreferenceStoreTest, KeepsEachKindAndReadsAMissingOrOtherKindAsTheFallback)
{
    PreferenceStore& store = Reopen();
    store.SetInt("count", -7);
    store.SetFloat("volume", 0.25f);
    store.SetString("playerInfo", R"({"name":"Zoé"})");
    store.SetString("gone", "soon");
    store.DeleteKey("gone");
    store.Flush();
    store.EndFrame();

    PreferenceStore& reopened = Reopen();
    EXPECT_EQ(reopened.GetInt("count"), -7);
    EXPECT_EQ(reopened.GetFloat("volume"), 0.25f);
    EXPECT_EQ(reopened.GetString("playerInfo"), R"({"name":"Zoé"})");
    EXPECT_FALSE(reopened.HasKey("gone"));
    // The key exists but holds a float, so reading it as an int gives the fallback rather than a
    // converted value.
    EXPECT_EQ(reopened.GetInt("volume", 3), 3);
    EXPECT_EQ(reopened.GetString("count", "none"), "none");
    EXPECT_EQ(reopened.GetFloat("missing", 1.5f), 1.5f);

    // The erasure and the write after it go out in one commit, and their order must hold: "count"
    // goes, "v" stays.
    reopened.DeleteAll();
    reopened.SetString("v", "1.0");
    reopened.Flush();
    reopened.EndFrame();
    PreferenceStore& erased = Reopen();
    EXPECT_FALSE(erased.HasKey("count"));
    EXPECT_EQ(erased.GetString("v"), "1.0");
}

TEST_F(PreferenceStoreTest, WritesReachTheDiskOnlyOnceFlushedAndCommitted)
{
    PreferenceStore& store = Reopen();
    store.SetInt("MusicEnabled", 0); // a setting: written, not flushed
    store.EndFrame();
    // Neither the end of the frame nor the closing of the store writes what was never flushed.
    EXPECT_FALSE(Reopen().HasKey("MusicEnabled"));

    PreferenceStore& again = Reopen();
    again.SetInt("MusicEnabled", 0);
    again.SetString("playerCurrency", "{}");
    again.Flush(); // the next flush takes the setting along
    // Flush fixes what will be committed, so this later value stays in memory and "{}" is what the
    // file receives.
    again.SetString("playerCurrency", "changed after the flush");
    EXPECT_TRUE(again.HasUncommitted());
    EXPECT_TRUE(again.CommitNow());
    EXPECT_FALSE(again.HasUncommitted());

    PreferenceStore& read = Reopen();
    // The fallback of 1 differs from the stored 0, so a lost setting could not pass unnoticed.
    EXPECT_EQ(read.GetInt("MusicEnabled", 1), 0);
    EXPECT_EQ(read.GetString("playerCurrency"), "{}");
}

TEST_F(PreferenceStoreTest, LosingTheFocusCommitsWhatWasFlushedWithoutWaitingForTheFrameToEnd)
{
    PreferenceStore& store = Reopen();
    Scene scene;
    VirtualHost host(scene, {}, HostServices(&store, nullptr));
    store.SetString("playerInfo", "saved as the game goes to the background");
    store.Flush();
    // EndFrame is not called in this test, so the change of focus alone must have made the commit.
    host.SetFocus(false);
    EXPECT_FALSE(store.HasUncommitted());
}

TEST_F(PreferenceStoreTest, AKillBetweenFramesLosesNothingFlushedAndAKillInsideOneKeepsNoneOfIt)
{
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        PreferenceStore store;
        // A child that cannot open the store leaves by _exit, which skips the test program's own
        // exit handlers. The parent then finds a normal exit instead of a signal and fails.
        if (store.Open(m_path) != PreferenceStore::OpenResult::Opened)
            ::_exit(1);
        // A purchase: several documents saved in one frame.
        store.SetString("playerCurrency", "paid");
        store.Flush();
        store.SetString("playerCollection", "received");
        store.Flush();
        store.EndFrame();
        // The next purchase is cut short before its frame ends.
        store.SetString("playerCurrency", "paid twice");
        store.Flush();
        store.SetString("playerCollection", "received twice");
        store.Flush();
        // SIGKILL cannot be caught, so no destructor gets a chance to commit or tidy up.
        std::raise(SIGKILL);
    }
    int status = 0;
    // Waiting first makes sure the child no longer holds the store when the parent opens it.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    PreferenceStore& store = Reopen();
    // Both documents come from the first frame; one old and one new value would mean that a
    // purchase had been split.
    EXPECT_EQ(store.GetString("playerCurrency"), "paid");
    EXPECT_EQ(store.GetString("playerCollection"), "received");
}

TEST_F(PreferenceStoreTest, ASecondCopyOnTheSameStoreIsRefused)
{
    testing_support::LogCapture log;
    Reopen();
    PreferenceStore second;
    EXPECT_EQ(second.Open(m_path), PreferenceStore::OpenResult::InUse);
    EXPECT_TRUE(log.Contains("in use by another running copy"));
    m_store.reset();
    // The refused object can be used again: the same store opens once the first has let go of the
    // file.
    EXPECT_EQ(second.Open(m_path), PreferenceStore::OpenResult::Opened);
}

TEST_F(PreferenceStoreTest, AFileThatIsNoDatabaseIsMovedAsideAndNeverOverwritten)
{
    testing_support::LogCapture log;
    fs::create_directories(m_path.parent_path());
    const std::string first = std::string(4096, 'x');
    const std::string second = "not a database either, and longer than a header would be............";
    std::ofstream(m_path, std::ios::binary) << first;
    PreferenceStore& store = Reopen();
    store.SetInt("kept", 1);
    store.Flush();
    store.EndFrame();
    EXPECT_TRUE(log.Contains("moved it to"));
    EXPECT_EQ(ReadFile(m_path.string() + ".damaged"), first);

    // The store is closed and its side files are removed before the file is replaced, so that
    // nothing of the old database is left beside the new content. fs::remove accepts a file that
    // is already gone.
    m_store.reset();
    fs::remove(m_path.string() + "-wal");
    fs::remove(m_path.string() + "-shm");
    std::ofstream(m_path, std::ios::binary | std::ios::trunc) << second;
    EXPECT_FALSE(Reopen().HasKey("kept"));
    EXPECT_EQ(ReadFile(m_path.string() + ".damaged"), first);
    // The name ".damaged" is taken by now, so the second file gets a number and the first keeps
    // its content.
    EXPECT_EQ(ReadFile(m_path.string() + ".damaged-2"), second);
}

TEST_F(PreferenceStoreTest, AFailedWriteIsLoggedKeptAndTriedAgainAtTheNextFlush)
{
    testing_support::LogCapture log;
    PreferenceStore& store = Reopen();

    // Another connection holds the write lock, as a full or busy disk would refuse the write.
    sqlite3* blocker = nullptr;
    // Opened after the store, since the exclusive lock would otherwise stand in the way of Reopen
    // itself.
    ASSERT_EQ(sqlite3_open(m_path.c_str(), &blocker), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(blocker, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    store.SetString("playerInfo", "first");
    store.Flush();
    store.EndFrame();
    EXPECT_TRUE(store.HasUncommitted());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    store.EndFrame(); // nothing new was flushed: no new attempt
    EXPECT_EQ(log.Count(LogLevel::Error), 1);

    sqlite3_exec(blocker, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(blocker);
    store.SetString("playerMenu", "second");
    // This flush carries the earlier failed "playerInfo" along with the new "playerMenu".
    store.Flush();
    store.EndFrame();
    EXPECT_FALSE(store.HasUncommitted());

    PreferenceStore& read = Reopen();
    EXPECT_EQ(read.GetString("playerInfo"), "first");
    EXPECT_EQ(read.GetString("playerMenu"), "second");
}

TEST(PreferenceStorePath, FollowsTheDataHomeAndFallsBackToTheHomeFolder)
{
    // Copied into strings at once, because setenv may invalidate the pointers that getenv
    // returned.
    const std::string savedData = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    ::setenv("XDG_DATA_HOME", "/data", 1);
    ::setenv("HOME", "/home/player", 1);
    EXPECT_EQ(PreferenceStore::DefaultPath("game"), fs::path("/data/game/preferences.db"));
    ::setenv("XDG_DATA_HOME", "", 1);
    // An empty XDG_DATA_HOME counts as not set.
    EXPECT_EQ(PreferenceStore::DefaultPath("game"),
              fs::path("/home/player/.local/share/game/preferences.db"));
    savedData.empty() ? ::unsetenv("XDG_DATA_HOME") : ::setenv("XDG_DATA_HOME", savedData.c_str(), 1);
    ::setenv("HOME", savedHome.c_str(), 1);
}

} // namespace
