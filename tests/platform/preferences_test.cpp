/*
 * Checks a file-backed store of int and string values, above all what a reopened file holds after
 * a close, a crash or a failed write. Reads see a write at once, but it reaches the file with
 * Save(), Close() or the commit of the outermost transaction. The fixture gives a test its own
 * folder and collects warnings from the log. Crash tests fork a child that writes and is killed
 * with SIGKILL, after which the parent opens the same file. Disk failures are simulated through a
 * commit hook that refuses writes.
 */
#include "platform/storage/preferences.h"

#include "platform/log.h"
#include "platform/storage/commit_hook.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using platform::Preferences;

// A file that is missing or cannot be opened reads as an empty string.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // when the function returns.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Stops a forked child however the test ends, so no writer outlives it.
struct ChildGuard {
    // Set back to -1 once the child has been waited for, since the system may reuse its pid.
    pid_t pid = -1;
    ~ChildGuard() {
        // In the child fork() returned 0, so its own copy of the guard does nothing. Passing 0 to
        // kill() would signal the whole process group.
        if (pid > 0) {
            kill(pid, SIGKILL);
            // Collects the exit status so that no zombie process stays behind.
            waitpid(pid, nullptr, 0);
        }
    }
};

// Ends the process the way a crash would: no destructors, no Close().
[[noreturn]] void Die() {
    // SIGKILL cannot be caught or blocked. The _exit() below keeps the noreturn promise should
    // raise() ever return.
    raise(SIGKILL);
    _exit(1);
}

class PreferencesTest : public testing::Test {
protected:
    void SetUp() override {
        std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        // Parameterized tests have a slash in their name, as in
        // "OnlyCommittedWritesSurvive/SavedWriteSurvives", which would otherwise split the folder
        // name in two.
        std::replace(name.begin(), name.end(), '/', '_');
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        dir_ = fs::path(testing::TempDir()) / ("preferences_" + std::to_string(getpid()) + "_" + name);
        fs::remove_all(dir_);
        // A missing parent folder must be created by Open().
        path_ = (dir_ / "nested" / "prefs.db").string();
        previousSink_ = platform::Log::SetSink([this](platform::Log::Level level, std::string_view text) {
            if (level == platform::Log::Level::warning) {
                warnings_.emplace_back(text);
            }
        });
    }

    void TearDown() override {
        platform::Log::SetSink(std::move(previousSink_));
        fs::remove_all(dir_);
    }

    // Runs work on the store in a child process that is then killed, as if the game had crashed.
    void CrashAfter(const std::function<void(Preferences&)>& work) {
        // The store is opened after the fork and inside the child, so the two processes share no
        // open store.
        ChildGuard child{fork()};
        ASSERT_NE(child.pid, -1);
        if (child.pid == 0) {
            Preferences prefs;
            if (!prefs.Open(path_)) {
                // Exit code 2 is not a signal, so the status check in the parent fails and prints
                // it.
                _exit(2);
            }
            // The work may also end the process itself. It must do so to crash with a transaction
            // still open, because returning would run the transaction's destructor first.
            work(prefs);
            Die();
        }
        int status = 0;
        ASSERT_EQ(waitpid(child.pid, &status, 0), child.pid);
        child.pid = -1;
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "child ended with status " << status;
    }

    fs::path dir_;
    std::string path_;
    std::vector<std::string> warnings_;
    platform::Log::Sink previousSink_;
};

TEST_F(PreferencesTest, MissingKeysAndWrongKindsGiveTheDefault) {
    Preferences prefs;
    ASSERT_TRUE(prefs.Open(path_));
    prefs.SetInt("number", 7);
    prefs.SetString("text", "seven");

    EXPECT_EQ(prefs.GetInt("missing"), 0);
    EXPECT_EQ(prefs.GetInt("missing", 42), 42);
    EXPECT_EQ(prefs.GetString("missing"), "");
    EXPECT_EQ(prefs.GetString("missing", "fallback"), "fallback");
    // Reading a key as the other kind gives the default; numbers and text are not converted into
    // each other, and no warning is logged.
    EXPECT_EQ(prefs.GetInt("text", -1), -1);
    EXPECT_EQ(prefs.GetString("number", "fallback"), "fallback");
    EXPECT_FALSE(prefs.HasKey("missing"));
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(PreferencesTest, SetOverwriteChangeKindAndDelete) {
    Preferences prefs;
    ASSERT_TRUE(prefs.Open(path_));
    prefs.SetInt("key", 1);
    prefs.SetInt("key", 2);
    EXPECT_EQ(prefs.GetInt("key"), 2);

    prefs.SetString("key", "now text");
    EXPECT_EQ(prefs.GetString("key"), "now text");
    // A key holds one value of one kind, so storing text has replaced the int.
    EXPECT_EQ(prefs.GetInt("key", -1), -1);
    EXPECT_TRUE(prefs.HasKey("key"));

    prefs.SetInt("other", 3);
    prefs.DeleteKey("key");
    // Deleting a key that does not exist changes nothing.
    prefs.DeleteKey("never there");
    EXPECT_FALSE(prefs.HasKey("key"));
    EXPECT_EQ(prefs.GetInt("other"), 3);

    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("other"));
}

TEST_F(PreferencesTest, KeysWithAPrefixComeInByteOrder) {
    Preferences prefs;
    ASSERT_TRUE(prefs.Open(path_));
    // Inserted out of order on purpose, so the sorted results cannot come from insertion order.
    for (const char* key : {"row.0002", "row.0001", "ro", "rows", "row", "other"}) {
        prefs.SetString(key, "x");
    }
    EXPECT_EQ(prefs.KeysWithPrefix("row."), (std::vector<std::string>{"row.0001", "row.0002"}));
    // A key equal to the prefix counts as a match and comes first. The dot sorts before "s" in
    // byte order, which puts "rows" last; "ro" is shorter than the prefix and is left out.
    EXPECT_EQ(prefs.KeysWithPrefix("row"), (std::vector<std::string>{"row", "row.0001", "row.0002", "rows"}));
    EXPECT_TRUE(prefs.KeysWithPrefix("none").empty());
    EXPECT_EQ(prefs.KeysWithPrefix("").size(), 6u);
}

TEST_F(PreferencesTest, ValuesSurviveCloseAndReopen) {
    // Values that a careless store would cut, misquote or drop. The length 12 keeps the bytes
    // behind the NUL (6 + 1 + 5), and the unicode literal is split because "de" would be read as
    // more digits of the hex escape before it.
    const std::pair<std::string, std::string> strings[] = {
        {"empty", ""},
        {"quotes", "it's \"quoted\"'); DROP TABLE prefs; --"},
        {"unicode", "\xc3\xbcnic\xc3\xb6"
                    "de \xe6\xbc\xa2\xe5\xad\x97 \xf0\x9f\x82\xa1"},
        {"nul", std::string("before\0after", 12)},
        {"large", std::string(200000, 'x')},
        {"key with 'quote' and \xc3\xa9", "v"},
    };
    const std::pair<std::string, int> ints[] = {
        {"zero", 0}, {"negative", -1}, {"max", INT_MAX}, {"min", INT_MIN}};
    {
        Preferences prefs;
        ASSERT_TRUE(prefs.Open(path_));
        for (const auto& [key, value] : strings) {
            prefs.SetString(key, value);
        }
        for (const auto& [key, value] : ints) {
            prefs.SetInt(key, value);
        }
        prefs.SetInt("deleted", 1);
        prefs.SetString("kind change", "text");
        // Commits the first versions, so the delete and the change of kind below have to alter
        // data that is already in the file.
        prefs.Save();
        prefs.DeleteKey("deleted");
        prefs.SetInt("kind change", 5);
        prefs.Close(); // Close() commits the writes made since Save().
        EXPECT_FALSE(prefs.IsOpen());
        // A closed store answers as if it were empty.
        EXPECT_FALSE(prefs.HasKey("zero"));
    }
    Preferences prefs;
    ASSERT_TRUE(prefs.Open(path_));
    for (const auto& [key, value] : strings) {
        EXPECT_EQ(prefs.GetString(key, "missing"), value) << key;
    }
    for (const auto& [key, value] : ints) {
        // The default differs from all the stored numbers, so a lost "zero" could not pass as a
        // stored 0.
        EXPECT_EQ(prefs.GetInt(key, 12345), value) << key;
    }
    EXPECT_FALSE(prefs.HasKey("deleted"));
    EXPECT_EQ(prefs.GetInt("kind change"), 5);
    EXPECT_EQ(prefs.GetString("kind change", "int now"), "int now");
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(PreferencesTest, RolledBackTransactionLeavesCacheAndFileUnchanged) {
    {
        Preferences prefs;
        ASSERT_TRUE(prefs.Open(path_));
        prefs.SetInt("a", 1);
        prefs.SetString("b", "x");
        prefs.SetInt("c", 3);
        prefs.Save();
        prefs.SetInt("pending", 4); // Written before the groups, so their rollback must keep it.
        {
            // This group ends without Commit(), so its destructor rolls it back.
            Preferences::Transaction group(prefs);
            prefs.SetInt("a", 2);
            prefs.SetString("b", "y");
            prefs.DeleteKey("c");
            prefs.SetInt("new", 5);
            EXPECT_EQ(prefs.GetInt("a"), 2); // Reads see the group while it is open.
        }
        {
            Preferences::Transaction group(prefs);
            // The rollback has to bring back every key, including "pending", which has not been
            // saved yet.
            prefs.DeleteAll();
            prefs.SetString("a", "text");
        }
        EXPECT_EQ(prefs.GetInt("a"), 1);
        EXPECT_EQ(prefs.GetString("b"), "x");
        EXPECT_EQ(prefs.GetInt("c"), 3);
        EXPECT_EQ(prefs.GetInt("pending"), 4);
        EXPECT_FALSE(prefs.HasKey("new"));
    }
    // The first store went out of scope without Close() after "pending" was set, so finding that
    // key here shows that destruction commits outstanding writes.
    Preferences prefs;
    ASSERT_TRUE(prefs.Open(path_));
    EXPECT_EQ(prefs.GetInt("a"), 1);
    EXPECT_EQ(prefs.GetString("b"), "x");
    EXPECT_EQ(prefs.GetInt("c"), 3);
    EXPECT_EQ(prefs.GetInt("pending"), 4);
    EXPECT_FALSE(prefs.HasKey("new"));
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(PreferencesTest, NestedTransactionsLandOrRollBackAsOneGroup) {
    Preferences prefs;
    ASSERT_TRUE(prefs.Open(path_));
    {
        Preferences::Transaction outer(prefs);
        prefs.SetInt("a", 1);
        {
            Preferences::Transaction inner(prefs);
            prefs.SetInt("b", 2);
            // An inner commit succeeds but merely joins the outer group; the outer commit decides
            // whether the writes land.
            EXPECT_TRUE(inner.Commit());
            // A transaction can be committed once; a second call reports false.
            EXPECT_FALSE(inner.Commit());
        }
        EXPECT_TRUE(outer.Commit());
    }
    EXPECT_EQ(prefs.GetInt("a"), 1);
    EXPECT_EQ(prefs.GetInt("b"), 2);
    {
        Preferences::Transaction outer(prefs);
        prefs.SetInt("a", 10);
        {
            Preferences::Transaction inner(prefs);
            // Ends without Commit(), which is an inner rollback.
            prefs.SetInt("b", 20);
        }
        // The inner rollback dooms the group; the outer commit cannot save it.
        prefs.SetInt("c", 30);
        EXPECT_FALSE(outer.Commit());
    }
    // All three writes of the group are undone together: "a" and "b" return from 10 and 20 to 1
    // and 2, and "c" does not exist.
    EXPECT_EQ(prefs.GetInt("a"), 1);
    EXPECT_EQ(prefs.GetInt("b"), 2);
    EXPECT_FALSE(prefs.HasKey("c"));
}

TEST_F(PreferencesTest, CloseDuringTransactionRollsTheGroupBack) {
    Preferences prefs;
    ASSERT_TRUE(prefs.Open(path_));
    prefs.SetInt("kept", 1);
    {
        Preferences::Transaction group(prefs);
        prefs.SetInt("lost", 2);
        // Closing keeps the write made before the group, drops the one inside it and logs one
        // warning. The group's destructor then runs on a closed store.
        prefs.Close();
        EXPECT_EQ(warnings_.size(), 1u);
    }
    ASSERT_TRUE(prefs.Open(path_));
    EXPECT_EQ(prefs.GetInt("kept"), 1);
    EXPECT_FALSE(prefs.HasKey("lost"));
}

// What a crash leaves behind: each case runs in a child that is killed afterwards.
struct CrashCase {
    const char* name;
    std::function<void(Preferences&)> work;
    // No value means that the key must be absent after the crash.
    std::vector<std::pair<std::string, std::optional<int>>> expected;
};

// Names the case in failure messages instead of dumping its bytes.
void PrintTo(const CrashCase& crashCase, std::ostream* out) {
    *out << crashCase.name;
}

// The parameter interface is mixed in separately because the base fixture is a plain Test without
// parameters.
class PreferencesCrashTest : public PreferencesTest, public testing::WithParamInterface<CrashCase> {};

TEST_P(PreferencesCrashTest, OnlyCommittedWritesSurvive) {
    CrashAfter(GetParam().work);
    Preferences prefs;
    ASSERT_TRUE(prefs.Open(path_));
    for (const auto& [key, value] : GetParam().expected) {
        if (value) {
            // No case expects -1, so a missing key cannot pass for a stored value.
            EXPECT_EQ(prefs.GetInt(key, -1), *value) << key;
        } else {
            EXPECT_FALSE(prefs.HasKey(key)) << key;
        }
    }
    EXPECT_TRUE(warnings_.empty());
}

const CrashCase kCrashCases[] = {
    {"SavedWriteSurvives",
     [](Preferences& p) {
         p.SetInt("k", 1);
         p.Save();
     },
     {{"k", 1}}},
    {"UnsavedWritesAreLost",
     [](Preferences& p) {
         p.SetInt("k", 1);
         p.Save();
         // Both writes follow the last Save(), so the file still has "k" as 1 and no "j".
         p.SetInt("k", 2);
         p.SetInt("j", 3);
     },
     {{"k", 1}, {"j", std::nullopt}}},
    {"SaveInsideTransactionDoesNotCommit",
     [](Preferences& p) {
         p.SetInt("early", 1);
         Preferences::Transaction group(p);
         p.SetInt("k", 2);
         // While a group is open, Save() commits nothing, not even "early", which was written
         // before the group began.
         p.Save();
         // Dies with the group still open, so no rollback runs before the crash.
         Die();
     },
     {{"early", std::nullopt}, {"k", std::nullopt}}},
    {"CommittedTransactionLandsWithEarlierWrites",
     [](Preferences& p) {
         p.SetInt("early", 1);
         Preferences::Transaction group(p);
         p.SetInt("a", 2);
         p.SetInt("b", 3);
         // No Save() is needed: the commit of the group also takes along the earlier uncommitted
         // write.
         group.Commit();
     },
     {{"early", 1}, {"a", 2}, {"b", 3}}},
    {"RolledBackTransactionNeverLands",
     [](Preferences& p) {
         p.SetInt("early", 1);
         {
             Preferences::Transaction group(p);
             p.SetInt("a", 2);
             // The rollback must return "early" to 1, its value before the group, and the later
             // Save() then stores that.
             p.SetInt("early", 5);
         }
         p.Save();
     },
     {{"early", 1}, {"a", std::nullopt}}},
    {"InnerCommitWaitsForTheOuter",
     [](Preferences& p) {
         Preferences::Transaction outer(p);
         {
             Preferences::Transaction inner(p);
             p.SetInt("a", 1);
             inner.Commit();
         }
         // Crashes after the inner commit and before the outer one, so nothing may be in the file.
         Die();
     },
     {{"a", std::nullopt}}},
    {"InnerRollbackDoomsTheOuter",
     [](Preferences& p) {
         {
             Preferences::Transaction outer(p);
             p.SetInt("a", 1);
             { Preferences::Transaction inner(p); }
             outer.Commit();
         }
         // The doomed group was rolled back as a whole, so this Save() has no "a" left to write.
         p.Save();
     },
     {{"a", std::nullopt}}},
    {"UnsavedDeletesAreLost",
     [](Preferences& p) {
         p.SetInt("k", 1);
         p.SetInt("j", 2);
         p.Save();
         p.DeleteKey("k");
         // Neither kind of delete was saved, so the file keeps both keys.
         p.DeleteAll();
     },
     {{"k", 1}, {"j", 2}}},
    {"SavedDeletesLand",
     [](Preferences& p) {
         p.SetInt("k", 1);
         p.SetInt("j", 2);
         p.Save();
         p.DeleteKey("k");
         p.Save();
     },
     {{"k", std::nullopt}, {"j", 2}}},
};

// Uses the case name as the test name instead of an index, so it must be unique and consist of
// characters that are valid in test names.
INSTANTIATE_TEST_SUITE_P(Cases, PreferencesCrashTest, testing::ValuesIn(kCrashCases),
                         [](const testing::TestParamInfo<CrashCase>& info) { return info.param.name; });

TEST_F(PreferencesTest, KilledWriterLeavesEveryCommitReadable) {
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    ChildGuard child{fork()};
    ASSERT_NE(child.pid, -1);
    if (child.pid == 0) {
        close(report[0]);
        Preferences prefs;
        if (!prefs.Open(path_)) {
            _exit(2);
        }
        // Runs until the parent kills the process. Each round commits the pair, then the counter,
        // and reports the number last.
        for (int i = 1;; ++i) {
            {
                Preferences::Transaction pair(prefs);
                prefs.SetInt("a", i);
                prefs.SetInt("b", i);
                pair.Commit();
            }
            prefs.SetInt("counter", i);
            prefs.Save();
            // Sent after Save(), so a number the parent has read must already be in the file.
            if (write(report[1], &i, sizeof i) != sizeof i) {
                _exit(3);
            }
        }
    }
    // The parent must close its copy of the write end, or the draining loop below would wait
    // forever instead of seeing the end of the pipe.
    close(report[1]);

    // Each report is one atomic pipe write, so reads always return whole ints.
    int committed = 0;
    // Ends once round 51 is reported, so the kill falls into a writer that is well under way.
    while (committed <= 50) {
        pollfd ready{report[0], POLLIN, 0};
        // Waits up to 30 seconds, so a stuck writer fails the test rather than hanging it.
        ASSERT_EQ(poll(&ready, 1, 30000), 1) << "the writer stopped reporting";
        ASSERT_EQ(read(report[0], &committed, sizeof committed), static_cast<ssize_t>(sizeof committed))
            << "the writer died on its own";
    }
    kill(child.pid, SIGKILL);
    ASSERT_EQ(waitpid(child.pid, nullptr, 0), child.pid);
    child.pid = -1;
    // Picks up reports sent between the last read and the kill, so that committed holds the
    // highest number reported.
    for (int value = 0; read(report[0], &value, sizeof value) == sizeof value;) {
        committed = value;
    }
    close(report[0]);

    Preferences prefs;
    ASSERT_TRUE(prefs.Open(path_));
    const int counter = prefs.GetInt("counter", -1);
    // The counter may be ahead of the last report, because the kill can fall between Save() and
    // the pipe write.
    EXPECT_GE(counter, committed);
    // The defaults differ, so two missing keys would not count as equal. A kill after the pair of
    // round 52 but before its counter leaves "a" and "b" at 52 and the counter at 51.
    EXPECT_EQ(prefs.GetInt("a", -1), prefs.GetInt("b", -2));
    // The pair is committed just before the counter, so it is equal or one ahead.
    EXPECT_GE(prefs.GetInt("a"), counter);
    EXPECT_LE(prefs.GetInt("a"), counter + 1);
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(PreferencesTest, DamagedFileIsMovedAsideAndStartsEmpty) {
    // Corrupt a real store: keep the header but overwrite its first page's table.
    auto corruptStore = [this] {
        Preferences prefs;
        prefs.Open(path_);
        prefs.SetInt("k", 1);
        // Closed first, so that the saved value is in the file before its bytes are read.
        prefs.Close();
        std::string bytes = ReadBytes(path_);
        // Bytes 0 to 99 stay as they were and bytes 100 to 499 become 0xff, which leaves the file
        // length unchanged.
        bytes.replace(100, 400, std::string(400, '\xff'));
        return bytes;
    };
    const std::pair<const char*, std::function<std::string()>> cases[] = {
        {"text", [] { return std::string("this is not a database"); }},
        {"noise", [] { return std::string(8192, '\x5a'); }},
        {"corrupt store", corruptStore},
    };
    for (const auto& [name, makeBytes] : cases) {
        SCOPED_TRACE(name);
        // Also removes the ".damaged" copy of the previous case, so the comparison below cannot
        // match an old one.
        fs::remove_all(dir_);
        fs::create_directories(fs::path(path_).parent_path());
        const std::string bytes = makeBytes();
        WriteBytes(path_, bytes);
        // Cleared after the bytes were made, because the corrupt case opens a store of its own to
        // produce them.
        warnings_.clear();

        Preferences prefs;
        // Damage does not make Open() fail: it reports success on a new, empty store and logs one
        // warning.
        EXPECT_TRUE(prefs.Open(path_));
        EXPECT_TRUE(prefs.IsOpen());
        EXPECT_FALSE(prefs.HasKey("k"));
        EXPECT_EQ(warnings_.size(), 1u);
        // The old file must be preserved byte for byte under the new name.
        EXPECT_EQ(ReadBytes(path_ + ".damaged"), bytes);

        prefs.SetInt("fresh", 9);
        prefs.Close();
        ASSERT_TRUE(prefs.Open(path_));
        EXPECT_EQ(prefs.GetInt("fresh"), 9);
        // The replacement is a sound store, so reopening it adds no second warning.
        EXPECT_EQ(warnings_.size(), 1u);
    }
}

TEST_F(PreferencesTest, UnopenablePathFailsAndKeepsValuesInMemory) {
    fs::create_directories(dir_);
    // A regular file in place of the parent folder makes the path unusable even for a root user,
    // whom file permissions would not stop.
    const std::string blocker = (dir_ / "blocker").string();
    WriteBytes(blocker, "a file where a folder should be");

    Preferences prefs;
    EXPECT_FALSE(prefs.Open(blocker + "/prefs.db"));
    EXPECT_FALSE(prefs.IsOpen());
    EXPECT_EQ(warnings_.size(), 1u);
    EXPECT_EQ(ReadBytes(blocker), "a file where a folder should be");

    // Without an open file the store still takes writes and answers reads from memory, and Save()
    // does no harm.
    prefs.SetInt("k", 3);
    prefs.Save();
    EXPECT_EQ(prefs.GetInt("k"), 3);
}

// Stands for the disk: refuses writes while told to, as a read-only file or a full disk would, and counts
// the commits that reached the file.
class Disk : public platform::CommitHook {
public:
    bool writable = true;
    int commits = 0;
    bool AllowWrite() override { return writable; }
    void Committed() override { ++commits; }
};

// A store the game cannot write is still read; changes live in memory, the store says it cannot write (one
// log line however often it fails), and the first save that can write puts the whole store on disk.
TEST_F(PreferencesTest, AStoreThatCannotBeWrittenIsReadAndWrittenLater) {
    {
        Preferences prefs;
        ASSERT_TRUE(prefs.Open(path_));
        prefs.SetInt("wins", 4);
        prefs.SetString("name", "x");
        prefs.SetInt("gone", 1);
        prefs.Save();
    }
    // Declared before the store that points to it, so it is destroyed after the store even when an
    // assertion ends the test early.
    Disk disk;
    disk.writable = false;
    Preferences prefs;
    prefs.SetCommitHook(&disk);
    // False here means that the store cannot be written; the values in the file are loaded all the
    // same.
    EXPECT_FALSE(prefs.Open(path_));
    EXPECT_FALSE(prefs.CanWrite());
    EXPECT_EQ(prefs.GetInt("wins"), 4) << "read although it cannot be written";
    EXPECT_EQ(prefs.GetString("name"), "x");
    prefs.SetInt("wins", 5);
    prefs.DeleteKey("gone");
    prefs.Save();
    prefs.Save();
    EXPECT_FALSE(prefs.CanWrite());
    EXPECT_EQ(warnings_.size(), 1u);
    EXPECT_EQ(prefs.GetInt("wins"), 5);

    disk.writable = true;
    prefs.Save();
    EXPECT_TRUE(prefs.CanWrite());
    // A single commit carries both the changed number and the delete that the two refused saves
    // had left waiting.
    EXPECT_EQ(disk.commits, 1);
    prefs.SetCommitHook(nullptr);
    prefs.Close();
    // A new object has no values in memory from before, so what it returns comes from the file.
    Preferences again;
    ASSERT_TRUE(again.Open(path_));
    EXPECT_EQ(again.GetInt("wins"), 5);
    EXPECT_EQ(again.GetString("name"), "x");
    EXPECT_FALSE(again.HasKey("gone"));
}

TEST_F(PreferencesTest, AFullDiskKeepsChangesUntilACommitLands) {
    Disk disk;
    Preferences prefs;
    prefs.SetCommitHook(&disk);
    ASSERT_TRUE(prefs.Open(path_));
    prefs.SetInt("a", 1);
    prefs.Save();
    EXPECT_EQ(disk.commits, 1);
    EXPECT_TRUE(prefs.CanWrite());

    disk.writable = false;
    prefs.SetInt("b", 2);
    prefs.Save();
    {
        Preferences::Transaction group(prefs);
        prefs.SetInt("c", 3);
        // The commit returns true although the disk refuses it: the group is accepted in memory,
        // and CanWrite() is what tells that it has not reached the file.
        EXPECT_TRUE(group.Commit());
    }
    EXPECT_FALSE(prefs.CanWrite());
    EXPECT_EQ(prefs.GetInt("c"), 3);
    EXPECT_EQ(disk.commits, 1);

    disk.writable = true;
    prefs.SetInt("d", 4);
    // This one save also brings "b" and "c" to the file, which were held back while the disk
    // refused writes.
    prefs.Save();
    EXPECT_TRUE(prefs.CanWrite());
    prefs.SetCommitHook(nullptr);
    prefs.Close();
    Preferences again;
    ASSERT_TRUE(again.Open(path_));
    for (const char* key : {"a", "b", "c", "d"}) {
        EXPECT_TRUE(again.HasKey(key)) << key;
    }
}

} // namespace
