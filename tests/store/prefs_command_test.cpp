#include "app/prefs_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>

#include <fmt/ranges.h>
#include <sqlite3.h>

#include "data/encrypted_player_prefs.h"
#include "store/protected_store_fixture.h"
#include "support/temp_folder.h"

namespace wk {
namespace {

// What one command run gave back, with its output and error text kept apart so that a test can
// require one of them to be empty.
struct Outcome {
    int code;
    std::string out;
    std::string err;
};

// The folders are members, so they outlive TearDown: a store that a test opened from data_ is
// replaced there before its folder is removed.
class PrefsCommandTest : public test::ProtectedStoreTest {
protected:
    // The base SetUp installs kTestPrivateKey and kTestKeys for the process; the file written here
    // gives the command the same keys. If the two differed, reading the command's save through
    // EncryptedPlayerPrefs would fail its checks.
    void SetUp() override {
        test::ProtectedStoreTest::SetUp();
        std::string keys;
        // Quotes each key and puts the comma before all but the first, which gives "K0000000",
        // "K1111111" and so on as the inside of a JSON array.
        for (const auto& key : test::kTestKeys) keys += (keys.empty() ? "\"" : ", \"") + key + "\"";
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before any Run reads it.
        std::ofstream(assets_.File("settings.json"))
            << R"({"store": {"privateKey": ")" << test::kTestPrivateKey << R"(", "keys": [)" << keys << "]}}";
    }

    // Passes the two folders as the defaults; a test overrides them by putting --data-dir or
    // --assets in args. Fresh streams per call keep one command's output out of the next Outcome.
    Outcome Run(const std::vector<std::string>& args) {
        std::ostringstream out, err;
        const int code = RunPrefsCommand(args, data_.Path().string(), assets_.Path().string(), out, err);
        return {code, out.str(), err.str()};
    }

    std::string StorePath() const { return data_.File("prefs.sqlite"); }

    test::TempFolder data_;
    test::TempFolder assets_;
};

// Matches whole lines: the newline put in front lets the first line match too, and the text must
// end in a newline for its last line to match. Looking for "gold\t5" does not find "gold\t50".
bool HasLine(const std::string& text, const std::string& line) {
    return ("\n" + text).find("\n" + line + "\n") != std::string::npos;
}

TEST_F(PrefsCommandTest, ProtectedWritesReadBackListAndVerify) {
    // This value is beyond 32 bits, so a narrowing anywhere on the way to the file and back would
    // show.
    EXPECT_EQ(Run({"set", "gold", "long", "123456789012"}).code, kPrefsOk);
    EXPECT_EQ(Run({"set", "GameMode", "string", "Endless"}).code, kPrefsOk);
    EXPECT_EQ(Run({"set", "playTime", "float", "61.25"}).code, kPrefsOk);

    const Outcome get = Run({"get", "gold"});
    EXPECT_EQ(get.code, kPrefsOk);
    EXPECT_EQ(get.out, "123456789012\n");
    // The text behind a check record starts with the kind, so a value written as long does not
    // pass when it is read as int.
    EXPECT_EQ(Run({"get", "gold", "--kind", "int"}).code, kPrefsCheckFailed);

    const Outcome list = Run({"list"});
    EXPECT_EQ(list.code, kPrefsOk);
    EXPECT_TRUE(HasLine(list.out, "gold\tlong\t123456789012\tok")) << list.out;
    EXPECT_TRUE(HasLine(list.out, "GameMode\tstring\tEndless\tok"));
    EXPECT_TRUE(HasLine(list.out, "playTime\tfloat\t61.25\tok"));
    // A catalogue key that was never written is still listed, with a dash for its value, and does
    // not turn the result of list or verify into a failure.
    EXPECT_TRUE(HasLine(list.out, "monLv\tint\t-\tabsent"));

    const Outcome verify = Run({"verify"});
    EXPECT_EQ(verify.code, kPrefsOk);
    EXPECT_EQ(verify.out, "ok\n");

    // The game reads what the command wrote.
    PlayerPrefs::Install(PreferencesStore::Open(StorePath()));
    EXPECT_EQ(EncryptedPlayerPrefs::GetLong("gold"), 123456789012);
}

TEST_F(PrefsCommandTest, RawEditsBreakChecksAndVerifyNamesTheKeys) {
    Run({"set", "gold", "long", "500"});
    Run({"set", "gem", "int", "3"});
    EXPECT_EQ(Run({"raw", "set", "gold", "string", "900000"}).code, kPrefsOk);
    EXPECT_EQ(Run({"raw", "set", "gem", "int", "7"}).code, kPrefsOk);

    const Outcome verify = Run({"verify"});
    EXPECT_EQ(verify.code, kPrefsCheckFailed);
    EXPECT_EQ(verify.out, "gold\ngem\n");
    const Outcome get = Run({"get", "gold"});
    EXPECT_EQ(get.code, kPrefsCheckFailed);
    EXPECT_EQ(get.out, "gold: check failed\n");
    EXPECT_TRUE(HasLine(Run({"list"}).out, "gold\tlong\t900000\tFAILED"));
}

TEST_F(PrefsCommandTest, KeysOutsideTheCatalogueAreListedWithTheKindThatPasses) {
    // The catalogue gives no kind for this key and the platform store holds it as text, so long in
    // the listing has to come from the check that passes.
    EXPECT_EQ(Run({"set", "eventCounter", "long", "42"}).code, kPrefsOk);
    // A raw write makes no check record, so handMade is listed under its stored kind and verify
    // names it.
    EXPECT_EQ(Run({"raw", "set", "handMade", "int", "1"}).code, kPrefsOk);
    const Outcome list = Run({"list"});
    EXPECT_TRUE(HasLine(list.out, "eventCounter\tlong\t42\tok\tnot in catalogue")) << list.out;
    EXPECT_TRUE(HasLine(list.out, "handMade\tint\t1\tFAILED\tnot in catalogue"));
    EXPECT_EQ(Run({"verify"}).out, "handMade\n");
    EXPECT_EQ(Run({"get", "eventCounter", "--kind", "long"}).out, "42\n");
}

TEST_F(PrefsCommandTest, RawEntriesAreListedReadAndDeleted) {
    EXPECT_EQ(Run({"raw", "set", "x", "float", "1.5"}).code, kPrefsOk);
    EXPECT_EQ(Run({"raw", "set", "y", "string", "two words"}).code, kPrefsOk);
    EXPECT_EQ(Run({"raw", "get", "x"}).out, "float\t1.5\n");
    // The full text is compared, so a companion record written beside x or y would fail here.
    EXPECT_EQ(Run({"raw", "list"}).out, "x\tfloat\t1.5\ny\tstring\ttwo words\n");
    EXPECT_EQ(Run({"raw", "delete", "x"}).code, kPrefsOk);
    const Outcome gone = Run({"raw", "get", "x"});
    // An absent key counts as a failed check and is reported on stdout, unlike a malformed command
    // line, which is a usage error on stderr.
    EXPECT_EQ(gone.code, kPrefsCheckFailed);
    EXPECT_EQ(gone.out, "x: absent\n");
}

TEST_F(PrefsCommandTest, BadArgumentsGiveOneLineOnStderrAndExitTwo) {
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"bogus"},
        {"list", "extra"},
        {"get"},
        {"get", "notInCatalogue"},
        {"get", "gold", "--kind", "double"},
        {"get", "gold", "--type", "int"},
        {"set", "gold", "long"},
        {"set", "gold", "long", "12x"},
        {"set", "gold", "int", "5"},
        {"set", "monLv", "int", "99999999999"},
        {"set", "distance", "float", "nan"},
        {"raw"},
        {"raw", "get"},
        {"raw", "set", "x", "long", "5"},
        {"raw", "set", "x", "int", "1.5"},
        {"raw", "shred", "x"},
        {"list", "--data-dir"},
        {"set", "gold_encryption_check", "string", "hello"},
        {"set", "monLv_used_key", "int", "3"},
        {"set", "", "int", "1"},
        {"set", "store_keys_fingerprint", "string", "x"},
        {"raw", "set", "", "int", "1"},
        {"raw", "set", "gold_encryption_check", "string", "x"},
        {"raw", "set", "gem_used_key", "int", "7"},
        {"raw", "set", "store_keys_fingerprint", "string", "x"},
        {"set", "monLv", "int", "-5"},
        {"set", "monLv", "int", "0"},
        {"set", "gold", "long", "-1"},
        {"set", "SelectCharacter", "int", "3"},
        {"set", "tutorialStart", "int", "2"},
        {"set", "charArtifact1", "int", "21"},
    };
    for (const auto& args : cases) {
        const Outcome outcome = Run(args);
        const std::string shown = args.empty() ? "(none)" : fmt::format("{}", fmt::join(args, " "));
        EXPECT_EQ(outcome.code, kPrefsUsageError) << shown;
        EXPECT_EQ(outcome.out, "") << shown;
        ASSERT_FALSE(outcome.err.empty()) << shown;
        EXPECT_EQ(outcome.err.find('\n'), outcome.err.size() - 1) << shown;
    }
    EXPECT_FALSE(std::filesystem::exists(StorePath()));
}

// Every file in the folder with its bytes, to see that a command left it as it was. SQLite's own companions
// (-wal, -shm), which any reader of a WAL file may make, are left out.
std::map<std::string, std::string> FolderContents(const std::filesystem::path& folder) {
    // A map sorts by path, so two snapshots compare equal whatever order the directory iteration
    // takes.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with("-wal") || name.ends_with("-shm")) continue;
        std::string bytes;
        // Folders are recorded with empty bytes, so one that appears or vanishes still changes the
        // snapshot.
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        files[std::filesystem::relative(entry.path(), folder).string()] = bytes;
    }
    return files;
}

TEST_F(PrefsCommandTest, UnreadableOrForeignSavesAreReportedAndLeftAsTheyAre) {
    test::TempFolder otherAssets;
    std::ofstream(otherAssets.File("settings.json"))
        << R"({"store": {"privateKey": "AnotherBuildsKey0000", "keys": ["A1111111", "A2222222", "A3333333",
           "A4444444", "A5555555"]}})";
    // Each row prepares a folder with one kind of unusable save and gives a part of the message
    // that the command must print for it.
    const struct {
        const char* name;
        std::function<void(const std::string& folder)> make;
        const char* problem;
    } cases[] = {
        {"not a database", [](const std::string& f) { std::ofstream(f + "/prefs.sqlite") << std::string(4096, 'x'); },
         "damaged: file is not a database"},
        {"a folder in its place", [](const std::string& f) { std::filesystem::create_directory(f + "/prefs.sqlite"); },
         "a folder stands where the save file should be"},
        {"another schema",
         [](const std::string& f) {
             sqlite3* db = nullptr;
             // A failing ASSERT leaves this lambda alone; the loop below still runs its commands
             // on the folder.
             ASSERT_EQ(sqlite3_open((f + "/prefs.sqlite").c_str(), &db), SQLITE_OK);
             // This is a valid database without the entries table, so it opens and fails at the
             // first query instead.
             sqlite3_exec(db, "CREATE TABLE saves(slot INTEGER)", nullptr, nullptr, nullptr);
             sqlite3_close(db);
         },
         "unreadable: no such table: entries"},
        {"written with other keys",
         [&](const std::string& f) {
             // The command itself writes this save with the other keys, so the file is sound in
             // every way except whose keys it carries.
             EXPECT_EQ(
                 Run({"set", "gold", "long", "500", "--data-dir", f, "--assets", otherAssets.Path().string()}).code,
                 kPrefsOk);
         },
         "was written with other store keys"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        const std::string dir = folder.Path().string();
        c.make(dir);
        // Taken after make, so the damaged state is what has to survive. The set command is among
        // those tried because it is the one that would write.
        const auto before = FolderContents(folder.Path());
        for (const std::vector<std::string>& command :
             {std::vector<std::string>{"verify"}, {"list"}, {"get", "gold"}, {"set", "gold", "long", "1"}}) {
            std::vector<std::string> args = command;
            args.insert(args.end(), {"--data-dir", dir});
            const Outcome outcome = Run(args);
            EXPECT_EQ(outcome.code, kPrefsCheckFailed) << command[0];
            EXPECT_EQ(outcome.out, "") << command[0];
            EXPECT_NE(outcome.err.find(c.problem), std::string::npos) << outcome.err;
            EXPECT_NE(outcome.err.find(dir), std::string::npos) << outcome.err;
            EXPECT_TRUE(FolderContents(folder.Path()) == before) << command[0] << " changed the folder";
        }
    }
}

TEST_F(PrefsCommandTest, FoldersGivenAfterTheSubcommandWin) {
    test::TempFolder other;
    EXPECT_EQ(Run({"set", "gem", "int", "3", "--data-dir", other.Path().string()}).code, kPrefsOk);
    EXPECT_TRUE(std::filesystem::exists(other.File("prefs.sqlite")));
    EXPECT_FALSE(std::filesystem::exists(StorePath()));
    // The option stands between the subcommand and its key here, so options must be taken out
    // before the positional words are counted.
    EXPECT_EQ(Run({"get", "--data-dir", other.Path().string(), "gem"}).out, "3\n");
    EXPECT_EQ(Run({"list", "--assets", other.Path().string()}).code, kPrefsUsageError);  // no settings there
}

TEST_F(PrefsCommandTest, WithoutValidKeysOnlyRawSubcommandsRun) {
    // Opening the file again truncates it, so these invalid keys replace the ones SetUp wrote.
    std::ofstream(assets_.File("settings.json")) << R"({"store": {"privateKey": "short", "keys": []}})";
    const Outcome list = Run({"list"});
    EXPECT_EQ(list.code, kPrefsUsageError);
    EXPECT_NE(list.err.find("store keys"), std::string::npos);
    // Raw commands touch no check records and so need no keys. No save exists yet either, and
    // listing it still succeeds.
    EXPECT_EQ(Run({"raw", "list"}).code, kPrefsOk);
}

}  // namespace
}  // namespace wk
