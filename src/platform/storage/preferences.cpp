/*
 * Keeps keys and values in memory and mirrors them into a SQLite table. Lookups read cache_ alone;
 * a write changes cache_ first, then the file, inside a transaction that the first write opens and
 * Save or Close commits. When the file cannot be opened or a statement fails, rewriteAll_ is set,
 * and the next Save or Close goes through Recover, which replaces the table with the whole cache.
 * A group pairs a copy of the cache with a savepoint, so that memory and file are undone together.
 */
#include "platform/storage/preferences.h"

#include "platform/log.h"
#include "platform/storage/commit_hook.h"

#include <sqlite3.h>

#include <filesystem>
#include <system_error>
#include <utility>

namespace platform {

namespace {

// These numbers are stored in the kind column, so changing one would make existing files read
// wrongly.
enum Kind : int { kIntKind = 0, kStringKind = 1 };

// The name of the savepoint that brackets a group of writes.
constexpr const char* kBeginGroup = "SAVEPOINT prefs_group";
constexpr const char* kReleaseGroup = "RELEASE prefs_group";
constexpr const char* kRollBackGroup = "ROLLBACK TO prefs_group";

// SQLite leaves the handle null when it could not allocate one, hence the fallback text.
std::string ErrorText(sqlite3* db) {
    return db ? sqlite3_errmsg(db) : "out of memory";
}

// Errors that say the bytes on disk are not a usable store, as opposed to a file we may not touch.
bool IsDamage(int code) {
    // Extended codes carry the primary code in their low byte: 779 (SQLITE_CORRUPT_INDEX) & 0xff
    // is 11, SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Moves path and its WAL companions to path + ".damaged" so the bytes stay available for inspection.
bool MoveAside(const std::string& path) {
    std::error_code error;
    const std::string target = path + ".damaged";
    std::filesystem::rename(path, target, error);
    if (error) {
        return false;
    }
    // The companions must leave with the main file, or SQLite could find an old WAL beside the
    // new, empty store. A failure here is ignored, as the main file has already moved.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code ignored;
        if (std::filesystem::exists(path + suffix, ignored)) {
            std::filesystem::rename(path + suffix, target + suffix, ignored);
        }
    }
    return true;
}

// A file: URI for path that SQLite reads without writing anything, not even the WAL index.
std::string ImmutableUri(const std::string& path) {
    std::string uri = "file:";
    for (const char c : path) {
        // These three characters have a meaning of their own in a URI, so each becomes % and two
        // hex digits: '?' is 0x3F, so "a?b" turns into "a%3Fb".
        if (c == '%' || c == '?' || c == '#') {
            static const char* hex = "0123456789ABCDEF";
            uri += '%';
            uri += hex[(c >> 4) & 0xF];
            uri += hex[c & 0xF];
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

} // namespace

Preferences::~Preferences() {
    Close();
}

// Returns true only when the file is open for writing. After false the object still works: it
// holds what ReadOnly could load, or nothing, and collects changes for Recover to write later.
bool Preferences::Open(const std::string& filePath) {
    // Pending writes to the previous file are committed before path_ changes.
    Close();
    path_ = filePath;
    canWrite_ = true;
    rewriteAll_ = false;
    const std::filesystem::path parent = std::filesystem::path(filePath).parent_path();
    if (!parent.empty()) {
        std::error_code ignored; // A folder that cannot be made shows up as a failed open below.
        std::filesystem::create_directories(parent, ignored);
    }

    std::string error = "writing refused";
    OpenResult result = OpenResult::failed;
    if (hook_ == nullptr || hook_->AllowWrite()) {
        result = OpenFile(filePath, error, true);
    }
    if (result == OpenResult::damaged) {
        if (MoveAside(filePath)) {
            Warn("damaged (" + error + "); moved aside to " + filePath + ".damaged, starting empty");
            // The damaged file is gone from this path, so the second attempt creates a new one.
            result = OpenFile(filePath, error, true);
        } else {
            result = OpenResult::failed;
            error += "; could not move the damaged file aside";
        }
    }
    if (result != OpenResult::opened) {
        // What can be read is read; everything is written again once the file can be written.
        canWrite_ = false;
        rewriteAll_ = true;
        if (ReadOnly()) {
            Warn("cannot be written (" + error + "); read it, keeping changes in memory until it can be");
        } else {
            Warn("cannot open (" + error + "); keeping preferences in memory only");
        }
        return false;
    }
    return true;
}

// Fills cache_ from the file and closes it again on success as well as on failure. With db_ left
// null, later writes stay in memory until Recover opens the file for writing.
bool Preferences::ReadOnly() {
    for (const bool immutable : {false, true}) {
        // A plain read-only open needs the WAL index; a file whose folder is read-only too is read as
        // immutable, which reads the main file alone.
        const std::string name = immutable ? ImmutableUri(path_) : path_;
        const int flags = SQLITE_OPEN_READONLY | (immutable ? SQLITE_OPEN_URI : 0);
        if (sqlite3_open_v2(name.c_str(), &db_, flags, nullptr) == SQLITE_OK && LoadCache()) {
            CloseFile();
            return true;
        }
        CloseFile();
    }
    return false;
}

// Opens the file, checks it, creates the table and prepares the three write statements. Each
// failure closes the file, so db_ is null unless the result is opened. Recover passes load as
// false because the cache is newer than the file and must not be replaced by it.
Preferences::OpenResult Preferences::OpenFile(const std::string& filePath, std::string& error, bool load) {
    std::error_code ec;
    const bool fresh = !std::filesystem::exists(filePath, ec) || std::filesystem::file_size(filePath, ec) == 0;
    if (sqlite3_open_v2(filePath.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        error = ErrorText(db_);
        CloseFile();
        return OpenResult::failed;
    }
    // Another copy of the game may hold the write lock for a moment.
    sqlite3_busy_timeout(db_, 1000);

    // SQLITE_ERROR while preparing our own statements means the file holds a prefs table that is not ours.
    auto fail = [&](bool schemaMismatch) {
        // The message and the code belong to the connection, so both are read before CloseFile.
        error = ErrorText(db_);
        const int code = sqlite3_errcode(db_);
        const bool damaged = IsDamage(code) || (schemaMismatch && (code & 0xff) == SQLITE_ERROR);
        CloseFile();
        return damaged ? OpenResult::damaged : OpenResult::failed;
    };
    // WAL with synchronous=NORMAL keeps every commit across a process crash and makes Save() cheap.
    // A new file is set up (WAL switch, table) without waiting for the disk, which took five syncs and a
    // good part of a first start: it holds nothing yet that a power cut could take.
    for (const char* sql : {fresh ? "PRAGMA synchronous=OFF" : "PRAGMA synchronous=NORMAL",
                            "PRAGMA journal_mode=WAL"}) {
        if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
            return fail(false);
        }
    }

    sqlite3_stmt* check = nullptr;
    int rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(check);
    }
    // A sound file gives a single row, "ok"; any other text describes the first problem found and
    // counts as damage. No row at all means the check itself failed, and the error code decides.
    if (rc != SQLITE_ROW) {
        sqlite3_finalize(check);
        return fail(false);
    }
    const auto* report = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    // Copied because finalizing the statement frees the text.
    const std::string verdict = report ? report : "";
    sqlite3_finalize(check);
    if (verdict != "ok") {
        error = verdict;
        CloseFile();
        return OpenResult::damaged;
    }

    // A new file goes back to synchronous=NORMAL only once its table exists, before the first
    // preference is written.
    if (sqlite3_exec(db_,
                     "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, "
                     "ivalue INTEGER, svalue TEXT)",
                     nullptr, nullptr, nullptr) != SQLITE_OK ||
        (fresh && sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr) != SQLITE_OK)) {
        return fail(false);
    }
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&upsert_, "INSERT OR REPLACE INTO prefs(key, kind, ivalue, svalue) VALUES(?1, ?2, ?3, ?4)"},
        {&delete_, "DELETE FROM prefs WHERE key = ?1"},
        {&deleteAll_, "DELETE FROM prefs"},
    };
    for (const auto& [statement, sql] : statements) {
        if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) != SQLITE_OK) {
            // CREATE TABLE IF NOT EXISTS accepts a prefs table with other columns, so a mismatch
            // first shows here. Only this call passes true, since SQLITE_ERROR is too general to
            // mean damage elsewhere.
            return fail(true);
        }
    }
    if (load && !LoadCache()) {
        return fail(false);
    }
    return OpenResult::opened;
}

bool Preferences::LoadCache() {
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, kind, ivalue, svalue FROM prefs", -1, &select, nullptr) !=
        SQLITE_OK) {
        return false;
    }
    // Rows gather in a local map that replaces cache_ only after the last row was read, so a read
    // error halfway leaves the cache as it was.
    Cache loaded;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)),
                        static_cast<size_t>(sqlite3_column_bytes(select, 0)));
        switch (sqlite3_column_int(select, 1)) {
        case kIntKind:
            loaded.insert_or_assign(std::move(key), static_cast<int>(sqlite3_column_int64(select, 2)));
            break;
        case kStringKind: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 3));
            // The byte count is used instead of a terminating zero, so text with embedded zeros
            // keeps its full length.
            const auto size = static_cast<size_t>(sqlite3_column_bytes(select, 3));
            loaded.insert_or_assign(std::move(key), text ? std::string(text, size) : std::string());
            break;
        }
        default: // A kind from a newer build: leave the row alone.
            break;
        }
    }
    sqlite3_finalize(select);
    if (rc != SQLITE_DONE) {
        return false;
    }
    cache_ = std::move(loaded);
    return true;
}

// An open group is undone first, so that only writes made outside it are flushed. groupDepth_
// stays as it is: the Transaction objects still alive count it down, and find no snapshot left to
// restore.
void Preferences::Close() {
    if (groupDepth_ > 0) {
        Warn("closed while a transaction is in progress; rolling the group back");
        groupDoomed_ = true;
        RollBackGroup();
    }
    if (rewriteAll_) {
        Recover();
    } else {
        Commit();
    }
    CloseFile();
    cache_.clear();
    // Cleared last, because the warnings above name the path and Recover needs it.
    path_.clear();
}

// Statements are finalized first, since sqlite3_close refuses a connection that still has some.
// Null pointers are accepted, so this also cleans up after an open that stopped halfway.
void Preferences::CloseFile() {
    for (sqlite3_stmt** statement : {&upsert_, &delete_, &deleteAll_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    sqlite3_close(db_);
    db_ = nullptr;
}

int Preferences::GetInt(const std::string& key, int defaultValue) const {
    const auto found = cache_.find(key);
    // A key that holds a string counts as missing here and gives the default.
    const int* value = found == cache_.end() ? nullptr : std::get_if<int>(&found->second);
    return value ? *value : defaultValue;
}

void Preferences::SetInt(const std::string& key, int value) {
    Write(key, value);
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) const {
    const auto found = cache_.find(key);
    const std::string* value = found == cache_.end() ? nullptr : std::get_if<std::string>(&found->second);
    return value ? *value : defaultValue;
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    Write(key, value);
}

bool Preferences::HasKey(const std::string& key) const {
    return cache_.find(key) != cache_.end();
}

std::vector<std::string> Preferences::KeysWithPrefix(std::string_view prefix) const {
    std::vector<std::string> keys;
    // The cache is sorted, so matching keys sit side by side: with "a", "b.1", "b.2" and "c", the
    // prefix "b." starts at "b.1" and stops at "c". An empty prefix returns every key.
    for (auto it = cache_.lower_bound(prefix); it != cache_.end() && it->first.starts_with(prefix); ++it) {
        keys.push_back(it->first);
    }
    return keys;
}

void Preferences::DeleteKey(const std::string& key) {
    // Deleting an absent key opens no transaction.
    if (cache_.erase(key) == 0) {
        return;
    }
    if (!db_ || !EnsureWriting()) {
        // The file has missed this change, so the whole store must be written later. Without a
        // path there is no file to catch up.
        rewriteAll_ = rewriteAll_ || !path_.empty();
        return;
    }
    sqlite3_bind_text64(delete_, 1, key.data(), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    Step(delete_);
}

void Preferences::DeleteAll() {
    cache_.clear();
    if (db_ && EnsureWriting()) {
        Step(deleteAll_);
    } else {
        rewriteAll_ = rewriteAll_ || !path_.empty();
    }
}

void Preferences::Write(const std::string& key, const Value& value) {
    // The cache takes the value even when the file cannot, so the game reads back what it wrote.
    cache_.insert_or_assign(key, value);
    if (!db_ || !EnsureWriting()) {
        rewriteAll_ = rewriteAll_ || !path_.empty();
        return;
    }
    Upsert(key, value);
}

bool Preferences::Upsert(const std::string& key, const Value& value) {
    sqlite3_bind_text64(upsert_, 1, key.data(), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    if (const int* number = std::get_if<int>(&value)) {
        sqlite3_bind_int(upsert_, 2, kIntKind);
        sqlite3_bind_int64(upsert_, 3, *number);
        sqlite3_bind_null(upsert_, 4);
    } else {
        const auto& text = std::get<std::string>(value);
        sqlite3_bind_int(upsert_, 2, kStringKind);
        sqlite3_bind_null(upsert_, 3);
        sqlite3_bind_text64(upsert_, 4, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    return Step(upsert_);
}

void Preferences::Save() {
    // A commit now would end the savepoint and make half a group permanent; the outermost EndGroup
    // saves instead.
    if (groupDepth_ > 0) {
        return;
    }
    if (rewriteAll_) {
        Recover();
    } else {
        Commit();
    }
}

// Makes the file match the cache in one transaction, so a failure partway leaves its old contents.
// Returns true only if the commit went through.
bool Preferences::Recover() {
    if (path_.empty()) {
        return false;
    }
    if (db_ == nullptr) {
        std::string error;
        if ((hook_ != nullptr && !hook_->AllowWrite()) ||
            OpenFile(path_, error, false) != OpenResult::opened) {
            return false;
        }
    }
    // A transaction left from before the failure holds only some of the changes, and BEGIN would
    // fail inside it.
    if (!sqlite3_get_autocommit(db_)) {
        Exec("ROLLBACK");
    }
    // The file missed some writes: it gets the whole store, which is what the game has seen all along.
    rewriteAll_ = false;
    if (!Exec("BEGIN") || !Step(deleteAll_)) {
        rewriteAll_ = true;
        return false;
    }
    for (const auto& [key, value] : cache_) {
        if (!Upsert(key, value)) {
            break;
        }
    }
    if (rewriteAll_) {
        Exec("ROLLBACK");
        return false;
    }
    Commit();
    return !rewriteAll_;
}

void Preferences::WriteFailed(const std::string& what) {
    if (canWrite_) {
        // One line when writing stops; the store keeps trying at each save.
        Warn(what + "; changes are kept in memory and written when the file can be written again");
    }
    canWrite_ = false;
    rewriteAll_ = true;
}

bool Preferences::Exec(const char* sql) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK) {
        return true;
    }
    WriteFailed(std::string(sql) + " failed: " + ErrorText(db_));
    return false;
}

bool Preferences::Step(sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    // The reset makes the statement ready for its next use and the cleared bindings drop the
    // copied text, whether or not the step succeeded.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (rc == SQLITE_DONE) {
        return true;
    }
    WriteFailed("write failed: " + ErrorText(db_));
    return false;
}

bool Preferences::EnsureWriting() {
    // SQLite turns autocommit off while a transaction is open, so the first write after a commit
    // issues BEGIN and later ones join it.
    return !sqlite3_get_autocommit(db_) || Exec("BEGIN");
}

void Preferences::Commit() {
    if (db_ == nullptr || sqlite3_get_autocommit(db_)) {
        return;
    }
    if (hook_ != nullptr && !hook_->AllowWrite()) {
        Exec("ROLLBACK");
        // The rollback dropped writes that the cache still holds, so the next save must rewrite
        // everything.
        WriteFailed("the disk refused a commit");
        return;
    }
    if (!Exec("COMMIT")) {
        // A COMMIT that fails, for example because the file is busy, can leave the transaction
        // open.
        if (!sqlite3_get_autocommit(db_)) {
            Exec("ROLLBACK");
        }
        return;
    }
    if (!canWrite_ && !rewriteAll_) {
        canWrite_ = true;
        Warn("written again");
    }
    if (hook_ != nullptr) {
        hook_->Committed();
    }
}

void Preferences::BeginGroup() {
    if (groupDepth_++ > 0) {
        return;
    }
    groupDoomed_ = false;
    // Only the outermost group takes a copy; nested ones share it. The savepoint sits inside the
    // ordinary transaction, so undoing the group keeps earlier unsaved writes.
    groupSnapshot_ = cache_;
    savepointOpen_ = db_ && EnsureWriting() && Exec(kBeginGroup);
}

bool Preferences::EndGroup(bool commit) {
    // One abandoned level dooms the whole group. With two levels open, an inner rollback leaves
    // depth 1 and returns false; the outer commit then reaches 0, undoes everything and returns
    // false too.
    groupDoomed_ = groupDoomed_ || !commit;
    if (--groupDepth_ > 0) {
        return !groupDoomed_;
    }
    if (groupDoomed_) {
        RollBackGroup();
        return false;
    }
    if (savepointOpen_) {
        Exec(kReleaseGroup);
        savepointOpen_ = false;
    }
    groupSnapshot_.reset();
    Save();
    // True means the group stands in memory; a failed write is left to a later save.
    return true;
}

void Preferences::RollBackGroup() {
    if (groupSnapshot_) {
        cache_ = std::move(*groupSnapshot_);
        groupSnapshot_.reset();
    }
    if (savepointOpen_) {
        // ROLLBACK TO keeps the savepoint on the stack, so it is released afterwards.
        Exec(kRollBackGroup);
        Exec(kReleaseGroup);
        savepointOpen_ = false;
    }
}

void Preferences::Warn(const std::string& what) const {
    Log::Warning("preferences " + path_ + ": " + what);
}

Preferences::Transaction::Transaction(Preferences& prefs) : prefs_(prefs) {
    prefs_.BeginGroup();
}

Preferences::Transaction::~Transaction() {
    // Leaving the scope without Commit, by an early return or an exception, abandons the group.
    // The Preferences object must outlive this one.
    if (!done_) {
        prefs_.EndGroup(false);
    }
}

bool Preferences::Transaction::Commit() {
    if (done_) {
        return false;
    }
    // Set first so that the destructor does not end the same level twice.
    done_ = true;
    return prefs_.EndGroup(true);
}

} // namespace platform
