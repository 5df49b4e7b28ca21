#include "platform/storage/preferences.h"

#include "platform/log.h"

#include <sqlite3.h>

#include <filesystem>
#include <system_error>
#include <utility>

namespace platform {

namespace {

enum Kind : int { kIntKind = 0, kStringKind = 1 };

// The name of the savepoint that brackets a group of writes.
constexpr const char* kBeginGroup = "SAVEPOINT prefs_group";
constexpr const char* kReleaseGroup = "RELEASE prefs_group";
constexpr const char* kRollBackGroup = "ROLLBACK TO prefs_group";

std::string ErrorText(sqlite3* db) {
    return db ? sqlite3_errmsg(db) : "out of memory";
}

// Errors that say the bytes on disk are not a usable store, as opposed to a file we may not touch.
bool IsDamage(int code) {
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
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code ignored;
        if (std::filesystem::exists(path + suffix, ignored)) {
            std::filesystem::rename(path + suffix, target + suffix, ignored);
        }
    }
    return true;
}

} // namespace

Preferences::~Preferences() {
    Close();
}

bool Preferences::Open(const std::string& filePath) {
    Close();
    path_ = filePath;
    const std::filesystem::path parent = std::filesystem::path(filePath).parent_path();
    if (!parent.empty()) {
        std::error_code ignored; // A folder that cannot be made shows up as a failed open below.
        std::filesystem::create_directories(parent, ignored);
    }

    std::string error;
    OpenResult result = OpenFile(filePath, error);
    if (result == OpenResult::damaged) {
        if (MoveAside(filePath)) {
            Warn("damaged (" + error + "); moved aside to " + filePath + ".damaged, starting empty");
            result = OpenFile(filePath, error);
        } else {
            result = OpenResult::failed;
            error += "; could not move the damaged file aside";
        }
    }
    if (result != OpenResult::opened) {
        Warn("cannot open (" + error + "); keeping preferences in memory only");
        return false;
    }
    return true;
}

Preferences::OpenResult Preferences::OpenFile(const std::string& filePath, std::string& error) {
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
        error = ErrorText(db_);
        const int code = sqlite3_errcode(db_);
        const bool damaged = IsDamage(code) || (schemaMismatch && (code & 0xff) == SQLITE_ERROR);
        CloseFile();
        return damaged ? OpenResult::damaged : OpenResult::failed;
    };
    // WAL with synchronous=NORMAL keeps every commit across a process crash and makes Save() cheap.
    for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL"}) {
        if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
            return fail(false);
        }
    }

    sqlite3_stmt* check = nullptr;
    int rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(check);
    }
    if (rc != SQLITE_ROW) {
        sqlite3_finalize(check);
        return fail(false);
    }
    const auto* report = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    const std::string verdict = report ? report : "";
    sqlite3_finalize(check);
    if (verdict != "ok") {
        error = verdict;
        CloseFile();
        return OpenResult::damaged;
    }

    if (sqlite3_exec(db_,
                     "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, "
                     "ivalue INTEGER, svalue TEXT)",
                     nullptr, nullptr, nullptr) != SQLITE_OK) {
        return fail(false);
    }
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&upsert_, "INSERT OR REPLACE INTO prefs(key, kind, ivalue, svalue) VALUES(?1, ?2, ?3, ?4)"},
        {&delete_, "DELETE FROM prefs WHERE key = ?1"},
        {&deleteAll_, "DELETE FROM prefs"},
    };
    for (const auto& [statement, sql] : statements) {
        if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) != SQLITE_OK) {
            return fail(true);
        }
    }
    if (!LoadCache()) {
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

void Preferences::Close() {
    if (groupDepth_ > 0) {
        Warn("closed while a transaction is in progress; rolling the group back");
        groupDoomed_ = true;
        RollBackGroup();
    }
    Commit();
    CloseFile();
    cache_.clear();
    path_.clear();
}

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

void Preferences::DeleteKey(const std::string& key) {
    if (cache_.erase(key) == 0 || !db_ || !EnsureWriting()) {
        return;
    }
    sqlite3_bind_text64(delete_, 1, key.data(), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    Step(delete_);
}

void Preferences::DeleteAll() {
    cache_.clear();
    if (db_ && EnsureWriting()) {
        Step(deleteAll_);
    }
}

void Preferences::Write(const std::string& key, const Value& value) {
    cache_.insert_or_assign(key, value);
    if (!db_ || !EnsureWriting()) {
        return;
    }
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
    Step(upsert_);
}

void Preferences::Save() {
    if (groupDepth_ == 0) {
        Commit();
    }
}

bool Preferences::Exec(const char* sql) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK) {
        return true;
    }
    Warn(std::string(sql) + " failed: " + ErrorText(db_));
    return false;
}

bool Preferences::Step(sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (rc == SQLITE_DONE) {
        return true;
    }
    Warn("write failed: " + ErrorText(db_));
    return false;
}

bool Preferences::EnsureWriting() {
    return !sqlite3_get_autocommit(db_) || Exec("BEGIN");
}

void Preferences::Commit() {
    if (db_ && !sqlite3_get_autocommit(db_)) {
        Exec("COMMIT");
    }
}

void Preferences::BeginGroup() {
    if (groupDepth_++ > 0) {
        return;
    }
    groupDoomed_ = false;
    groupSnapshot_ = cache_;
    savepointOpen_ = db_ && EnsureWriting() && Exec(kBeginGroup);
}

bool Preferences::EndGroup(bool commit) {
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
    Commit();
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
    if (!done_) {
        prefs_.EndGroup(false);
    }
}

bool Preferences::Transaction::Commit() {
    if (done_) {
        return false;
    }
    done_ = true;
    return prefs_.EndGroup(true);
}

} // namespace platform
