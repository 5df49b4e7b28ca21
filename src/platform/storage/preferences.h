#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class CommitHook;

// Settings, the saved game and statistics as ints and strings in one SQLite file; reads come from
// a cache, writes stay pending in an open SQLite transaction until Save(), Close() or a group commits.
class Preferences {
public:
    class Transaction;

    Preferences() = default;
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;
    // Closes the store, committing pending writes.
    ~Preferences();

    // Opens or creates the store at filePath and loads it; a damaged file is moved aside to
    // filePath + ".damaged" and an empty store starts. A file that can be read but not written (read-only,
    // a full disk) is read, and the store works in memory until a later Save() can write it. False when
    // the file cannot be opened for writing.
    bool Open(const std::string& filePath);
    // Commits pending writes (rolling back a group still in progress), closes the file, empties the cache.
    void Close();
    // True while a file is open.
    bool IsOpen() const { return db_ != nullptr; }

    // The int stored under key, or defaultValue when the key is missing or holds a string.
    int GetInt(const std::string& key, int defaultValue = 0) const;
    // Stores an int under key, replacing whatever the key held.
    void SetInt(const std::string& key, int value);
    // The string stored under key, or defaultValue when the key is missing or holds an int.
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    // Stores a string under key, replacing whatever the key held.
    void SetString(const std::string& key, const std::string& value);
    // True when key holds a value of either kind.
    bool HasKey(const std::string& key) const;
    // Every key that starts with prefix, in byte order.
    std::vector<std::string> KeysWithPrefix(std::string_view prefix) const;
    // Removes key and its value.
    void DeleteKey(const std::string& key);
    // Removes every key.
    void DeleteAll();

    // Commits the pending writes to the file; does nothing while a Transaction is alive. After a write
    // that failed, or while the file could not be opened for writing, it tries again and then writes the
    // whole store.
    void Save();
    // False from a write that failed (or a file that could not be opened for writing) until a later
    // Save() reaches the file; what the store holds meanwhile lives in memory only.
    bool CanWrite() const { return canWrite_; }
    // Installs hook (not owned; nullptr for none) that may refuse writes and hears each commit.
    void SetCommitHook(CommitHook* hook) { hook_ = hook; }

private:
    using Value = std::variant<int, std::string>;
    using Cache = std::map<std::string, Value, std::less<>>;
    enum class OpenResult { opened, damaged, failed };

    OpenResult OpenFile(const std::string& filePath, std::string& error, bool load);
    bool LoadCache();
    // Reads the file at path_ without writing anything (a file that cannot be written).
    bool ReadOnly();
    // After a failed write: reopens the file when needed and writes the whole cache again.
    bool Recover();
    void WriteFailed(const std::string& what);
    void CloseFile();
    void Write(const std::string& key, const Value& value);
    bool Upsert(const std::string& key, const Value& value);
    bool Exec(const char* sql);
    bool Step(sqlite3_stmt* statement);
    bool EnsureWriting();
    void Commit();
    void BeginGroup();
    bool EndGroup(bool commit);
    void RollBackGroup();
    void Warn(const std::string& what) const;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    std::string path_;
    Cache cache_;
    CommitHook* hook_ = nullptr;
    bool canWrite_ = true;
    // The file misses writes that failed: the next commit writes the whole cache.
    bool rewriteAll_ = false;
    // Live Transaction objects; the outermost one owns the SQLite savepoint and the cache snapshot.
    int groupDepth_ = 0;
    bool groupDoomed_ = false;
    bool savepointOpen_ = false;
    std::optional<Cache> groupSnapshot_;
};

// A group of writes that lands whole or not at all. Nested groups join the outermost one: an inner
// rollback dooms the whole group, which then rolls back when the outermost ends. Must not outlive
// its store.
class Preferences::Transaction {
public:
    // Starts a group (or joins the one in progress) on prefs.
    explicit Transaction(Preferences& prefs);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    // Rolls the group back unless Commit() was called.
    ~Transaction();

    // Ends this part of the group; the outermost commit lands everything pending. False when the
    // group was rolled back instead (an inner part rolled back) or this transaction already ended.
    bool Commit();

private:
    Preferences& prefs_;
    bool done_ = false;
};

} // namespace platform
