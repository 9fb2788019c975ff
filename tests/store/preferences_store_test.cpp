/*
 * Tests the typed key-value store and the PlayerPrefs holder in front of it. Writes show at once
 * in the store that made them but reach the file only at Commit, so tests open further connections
 * to the same path and compare whole contents through Describe. Harsher cases kill a process in
 * mid-frame, damage the file, block the folder or hold the write lock, then check which entries
 * can still be read.
 */
#include "platform/store/preferences_store.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>

#include "platform/core/log.h"
#include "support/temp_folder.h"

namespace wk {
namespace {

// Entries as one comparable line, e.g. "a=i:1 b=s:one".
std::string Describe(const PreferencesStore& store) {
    // Entries come in key order, not in the order written, and the expected lines in the tests
    // rely on that.
    std::string text;
    for (const auto& entry : store.Entries()) {
        if (!text.empty()) text += ' ';
        switch (entry.kind) {
            case PreferencesStore::Kind::Int:
                text += fmt::format("{}=i:{}", entry.key, entry.i);
                break;
            case PreferencesStore::Kind::Float:
                // fmt prints the shortest text that reads back as the same float, so equal text
                // means equal values.
                text += fmt::format("{}=f:{}", entry.key, entry.f);
                break;
            case PreferencesStore::Kind::String:
                text += fmt::format("{}=s:{}", entry.key, entry.s);
                break;
        }
    }
    return text;
}

TEST(PreferencesStore, MissingKeyOrOtherTypeReadsAsTheFallback) {
    auto store = PreferencesStore::OpenInMemory();
    store->SetInt("int", 7);
    store->SetFloat("float", 2.5f);
    store->SetString("text", "seven");
    struct Case {
        const char* key;
        int32_t asInt;
        float asFloat;
        std::string asText;
    };
    const Case cases[] = {
        {"missing", 0, 0.f, ""}, {"int", 7, 0.f, ""}, {"float", 0, 2.5f, ""}, {"text", 0, 0.f, "seven"}};
    // A value of another type counts as missing and is not converted: the int 7 read as a float
    // gives 0.f, the same as a key that was never set.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store->GetInt(c.key), c.asInt);
        EXPECT_EQ(store->GetFloat(c.key), c.asFloat);
        EXPECT_EQ(store->GetString(c.key), c.asText);
    }
    EXPECT_EQ(store->GetInt("text", -3), -3);
    EXPECT_EQ(store->GetFloat("int", 9.f), 9.f);
    EXPECT_EQ(store->GetString("float", "none"), "none");
    // A write replaces the entry whatever type it held.
    store->SetString("int", "now text");
    EXPECT_EQ(store->GetInt("int", -1), -1);
    EXPECT_FALSE(store->HasKey("missing"));
    EXPECT_TRUE(store->HasKey("float"));
}

TEST(PreferencesStore, EntriesSurviveAReopen) {
    test::TempFolder folder;
    const std::string path = folder.File("prefs.sqlite");
    std::string written;
    {
        auto store = PreferencesStore::Open(path);
        ASSERT_TRUE(store->IsPersistent());
        EXPECT_EQ(store->Path(), path);
        store->SetInt("gold", -2147483647 - 1);
        store->SetFloat("distance", 1234.5678f);
        // This is below the smallest normal float, so it comes back intact only if denormal values
        // are stored unchanged.
        store->SetFloat("tiny", 1e-38f);
        store->SetString("name", "K\xC3\xB6nig: 1");
        store->SetString("empty", "");
        store->SetInt("gone", 1);
        store->Commit();
        // These change entries that are already committed, so the second commit covers a removal
        // and an overwrite.
        store->DeleteKey("gone");
        store->SetInt("gold", 2147483647);
        store->Commit();
        written = Describe(*store);
    }
    auto reopened = PreferencesStore::Open(path);
    EXPECT_EQ(Describe(*reopened), written);
    EXPECT_EQ(reopened->GetFloat("distance"), 1234.5678f);
    reopened->DeleteAll();
    reopened->Commit();
    reopened.reset();
    EXPECT_EQ(Describe(*PreferencesStore::Open(path)), "");
}

TEST(PreferencesStore, WritesReachOtherConnectionsOnlyAtCommit) {
    test::TempFolder folder;
    const std::string path = folder.File("prefs.sqlite");
    auto writer = PreferencesStore::Open(path);
    writer->SetInt("a", 1);
    writer->SetString("b", "one");
    EXPECT_EQ(Describe(*PreferencesStore::Open(path)), "");
    writer->Commit();
    EXPECT_EQ(Describe(*PreferencesStore::Open(path)), "a=i:1 b=s:one");
    writer->SetInt("a", 2);
    writer->DeleteKey("b");
    // Neither the new value of a nor the removal of b shows yet, so deletes wait for Commit as
    // well.
    EXPECT_EQ(Describe(*PreferencesStore::Open(path)), "a=i:1 b=s:one");
    writer->Commit();
    EXPECT_EQ(Describe(*PreferencesStore::Open(path)), "a=i:2");
    // Dropping the store without a commit loses the uncommitted writes, as a crash would.
    writer->SetInt("a", 3);
    writer.reset();
    EXPECT_EQ(Describe(*PreferencesStore::Open(path)), "a=i:2");
}

TEST(PreferencesStore, KilledMidFrameReopensWithTheLastCommittedFrame) {
    test::TempFolder folder;
    const std::string path = folder.File("prefs.sqlite");
    // The store is opened in the child after the fork, so the two processes share no connection.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        auto store = PreferencesStore::Open(path);
        store->SetInt("gold", 100);
        store->SetString("artifact", "10");
        store->SetFloat("playTime", 12.5f);
        store->Commit();
        store->SetInt("gold", 250);
        store->SetString("artifact", "11");
        // SIGKILL runs no destructors, so the store gets no chance to commit, roll back or close.
        // 250 and 11 are still uncommitted here, and the reopened file must show 100 and 10.
        kill(getpid(), SIGKILL);
        _exit(0);  // not reached
    }
    int status = 0;
    // Waits until the child is gone, so its hold on the file has ended before the parent opens it.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
    EXPECT_EQ(Describe(*PreferencesStore::Open(path)), "artifact=s:10 gold=i:100 playTime=f:12.5");
}

TEST(PreferencesStore, DamagedFileIsMovedAsideAndAFreshStoreWorks) {
    test::TempFolder folder;
    const std::string path = folder.File("prefs.sqlite");
    const std::string garbage(4096, '\x5a');
    std::ofstream(path, std::ios::binary) << garbage;
    LogCapture log;
    auto store = PreferencesStore::Open(path);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("damaged"));
    EXPECT_TRUE(store->IsPersistent());

    std::vector<std::filesystem::path> aside;
    // The end of the new name is not known here, so the folder is searched by prefix. One match
    // with the original bytes shows that the damaged file was kept and not deleted.
    for (const auto& item : std::filesystem::directory_iterator(folder.Path()))
        if (item.path().filename().string().starts_with("prefs.sqlite.damaged-")) aside.push_back(item.path());
    ASSERT_EQ(aside.size(), 1u);
    std::ifstream kept(aside[0], std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), garbage);

    store->SetInt("gold", 5);
    store->Commit();
    store.reset();
    EXPECT_EQ(Describe(*PreferencesStore::Open(path)), "gold=i:5");
}

TEST(PreferencesStore, UnusableFolderGivesAWorkingInMemoryStore) {
    test::TempFolder folder;
    // A plain file where the folder should be: no one, not even root, can create the store under it.
    std::ofstream(folder.File("not-a-folder")) << "x";
    LogCapture log;
    auto store = PreferencesStore::Open(folder.File("not-a-folder/prefs.sqlite"));
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("memory"));
    EXPECT_FALSE(store->IsPersistent());
    EXPECT_EQ(store->Path(), "");
    store->SetInt("gold", 5);
    store->Commit();
    EXPECT_EQ(store->GetInt("gold"), 5);
}

TEST(PreferencesStore, AFailedWriteIsRetriedWholeAtTheNextCommit) {
    test::TempFolder folder;
    const std::string path = folder.File("prefs.sqlite");
    auto store = PreferencesStore::Open(path);
    store->SetInt("kept", 1);
    store->Commit();
    {
        // Lives only inside this block. Its end drops the uncommitted locker entry and frees the
        // lock, which is why the final contents have no locker key.
        auto locker = PreferencesStore::Open(path);
        locker->SetInt("locker", 1);  // holds the write lock, so the next write times out
        LogCapture log;
        store->SetInt("gold", 9);
        store->SetString("mode", "Endless");
        // Two writes under the lock give one log line, and the store already answers with the new
        // value although the file does not hold it yet.
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(store->GetInt("gold"), 9);
    }
    store->Commit();
    EXPECT_EQ(Describe(*PreferencesStore::Open(path)), "gold=i:9 kept=i:1 mode=s:Endless");
}

TEST(PlayerPrefs, GetInstallsAnInMemoryStoreAndInstallReplacesIt) {
    auto previous = PlayerPrefs::Release();
    // Release left nothing installed, so Get makes a store by itself.
    EXPECT_FALSE(PlayerPrefs::Get().IsPersistent());
    PlayerPrefs::Get().SetInt("x", 1);
    auto replacement = PreferencesStore::OpenInMemory();
    replacement->SetInt("x", 2);
    PlayerPrefs::Install(std::move(replacement));
    EXPECT_EQ(PlayerPrefs::Get().GetInt("x"), 2);
    // Release hands over the installed store with its contents, so x is still 2. The slot is then
    // empty for the previous store to go back in.
    EXPECT_EQ(PlayerPrefs::Release()->GetInt("x"), 2);
    PlayerPrefs::Install(std::move(previous));
}

}  // namespace
}  // namespace wk
