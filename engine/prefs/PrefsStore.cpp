#include "engine/prefs/PrefsStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <iterator>
#include <system_error>
#include <utility>
#include <vector>

namespace eng {

namespace {

// Long enough to ride out a checkpoint or another short writer, short enough that a file held
// locked by another process is reported instead of freezing the game.
constexpr int kBusyTimeoutMs = 1500;

// SQLite takes lengths as int; anything longer is refused rather than cut.
constexpr std::size_t kMaxBytes = 0x7fffffff;

// The write-ahead log is checkpointed once it holds this many pages (256 KB) and cut back to
// kWalBytes after a checkpoint, so that a save needs little more free space than it writes.
constexpr int kWalCheckpointPages = 64;
constexpr int kWalBytes = 512 * 1024;

// The save is the player's alone.
constexpr mode_t kDirMode = 0700;
constexpr mode_t kFileMode = 0600;

// What a player can do about a failure that a full disk shows as.
std::string spaceHint(int rc) {
  const int code = rc & 0xff;
  return code == SQLITE_FULL || code == SQLITE_IOERR ? " (if the disk is full, free some space)"
                                                     : "";
}

std::string errnoText() {
  return std::generic_category().message(errno);
}

}  // namespace

void PrefsStore::StmtDeleter::operator()(sqlite3_stmt* s) const {
  sqlite3_finalize(s);
}

PrefsStore::PrefsStore(sqlite3* db, std::string name) : db_(db), name_(std::move(name)) {}

PrefsStore::~PrefsStore() {
  select_.reset();
  upsert_.reset();
  sqlite3_close(db_);
}

void PrefsStore::createPrivateDirectory(const std::filesystem::path& dir) {
  std::vector<std::filesystem::path> missing;
  std::error_code ec;
  for (std::filesystem::path p = dir; !p.empty() && !std::filesystem::exists(p, ec);
       p = p.parent_path()) {
    missing.push_back(p);
  }
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    // mkdir's mode goes through the umask; chmod makes it exactly 0700.
    if (::mkdir(it->c_str(), kDirMode) == 0)
      ::chmod(it->c_str(), kDirMode);
    else if (errno != EEXIST)
      throw PrefsError("cannot create the data directory " + dir.string() + ": " + errnoText());
  }
}

std::unique_ptr<PrefsStore> PrefsStore::openFile(const std::filesystem::path& file) {
  createPrivateDirectory(file.parent_path());
  // SQLite would create the file with the umask's mode; its log and index files copy the mode
  // of the database, so making this one 0600 covers all three.
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, kFileMode);
  if (fd >= 0) {
    ::fchmod(fd, kFileMode);
    ::close(fd);
  } else if (errno != EEXIST) {
    throw PrefsError("cannot create " + file.string() + ": " + errnoText());
  }
  return open(file.string(), file.string());
}

std::unique_ptr<PrefsStore> PrefsStore::openMemory() {
  return open(":memory:", ":memory:");
}

std::unique_ptr<PrefsStore> PrefsStore::open(const std::string& target, std::string name) {
  sqlite3* db = nullptr;
  const int rc =
      sqlite3_open_v2(target.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    std::string msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close(db);
    throw PrefsError(msg + ": " + name);
  }
  std::unique_ptr<PrefsStore> store(new PrefsStore(db, std::move(name)));
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  // Before anything writes: switching to WAL already rewrites the header.
  store->checkSchema();
  store->exec("PRAGMA journal_mode=WAL");
  store->exec("PRAGMA synchronous=NORMAL");
  store->exec(("PRAGMA wal_autocheckpoint=" + std::to_string(kWalCheckpointPages)).c_str());
  store->exec(("PRAGMA journal_size_limit=" + std::to_string(kWalBytes)).c_str());
  store->exec("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
  store->select_ = store->prepare("SELECT value FROM prefs WHERE key = ?1");
  store->upsert_ = store->prepare("INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)");
  return store;
}

void PrefsStore::fail(std::string_view what) const {
  std::string msg(what);
  if (!msg.empty()) msg += ": ";
  msg += sqlite3_errmsg(db_);
  msg += ": ";
  msg += name_;
  msg += spaceHint(sqlite3_errcode(db_));
  throw PrefsError(msg);
}

void PrefsStore::checkSchema() {
  // A table without its primary key would keep the first row of every key and append each
  // later save; one with other columns is someone else's. Either is refused, never repaired.
  const auto refuse = [this](const std::string& why) {
    throw PrefsError(
        "the save's table \"prefs\" " + why +
        " (expected prefs(key TEXT PRIMARY KEY, value)); nothing was changed: " + name_);
  };
  {
    Stmt kind = prepare("SELECT type FROM sqlite_master WHERE name = 'prefs'");
    const int rc = sqlite3_step(kind.get());
    if (rc == SQLITE_DONE) return;  // a new file: the table is made below
    if (rc != SQLITE_ROW) fail("cannot read the save's layout");
    const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(kind.get(), 0));
    if (!type || std::string_view(type) != "table") refuse("is not a table");
  }
  Stmt columns = prepare("PRAGMA table_info(prefs)");
  struct Expected {
    const char* name;
    const char* type;
    int pk;
  };
  constexpr Expected kColumns[] = {{"key", "TEXT", 1}, {"value", "", 0}};
  std::size_t n = 0;
  int rc = SQLITE_OK;
  while ((rc = sqlite3_step(columns.get())) == SQLITE_ROW) {
    const auto text = [&](int col) {
      const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(columns.get(), col));
      return std::string(t ? t : "");
    };
    const std::string name = text(1);
    if (n >= std::size(kColumns)) refuse("has an extra column \"" + name + "\"");
    const Expected& want = kColumns[n];
    if (strcasecmp(name.c_str(), want.name) != 0 || strcasecmp(text(2).c_str(), want.type) != 0 ||
        sqlite3_column_int(columns.get(), 5) != want.pk) {
      refuse("has column " + std::to_string(n + 1) + " \"" + name + " " + text(2) +
             (sqlite3_column_int(columns.get(), 5) ? " PRIMARY KEY" : "") + "\"");
    }
    ++n;
  }
  if (rc != SQLITE_DONE) fail("cannot read the save's layout");
  if (n != std::size(kColumns)) refuse("has " + std::to_string(n) + " columns");
}

void PrefsStore::exec(const char* sql) {
  if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) fail("");
}

PrefsStore::Stmt PrefsStore::prepare(const char* sql) const {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) != SQLITE_OK) fail("");
  return Stmt(stmt);
}

// Steps the lookup for key; the caller reads the row (if any) and resets the statement.
sqlite3_stmt* PrefsStore::select(std::string_view key) const {
  sqlite3_stmt* s = select_.get();
  sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  const int rc = sqlite3_step(s);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
    std::string what = "cannot read \"" + std::string(key) + "\"";
    std::string msg = what + ": " + sqlite3_errmsg(db_) + ": " + name_;
    sqlite3_reset(s);
    throw PrefsError(msg);
  }
  return rc == SQLITE_ROW ? s : nullptr;
}

std::optional<std::string> PrefsStore::getString(std::string_view key) const {
  sqlite3_stmt* row = select(key);
  std::optional<std::string> out;
  if (row && sqlite3_column_type(row, 0) == SQLITE_TEXT) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
    out.emplace(text, static_cast<std::size_t>(sqlite3_column_bytes(row, 0)));
  }
  sqlite3_reset(select_.get());
  return out;
}

std::optional<std::int64_t> PrefsStore::getInt(std::string_view key) const {
  sqlite3_stmt* row = select(key);
  std::optional<std::int64_t> out;
  if (row && sqlite3_column_type(row, 0) == SQLITE_INTEGER) out = sqlite3_column_int64(row, 0);
  sqlite3_reset(select_.get());
  return out;
}

bool PrefsStore::contains(std::string_view key) const {
  const bool found = select(key) != nullptr;
  sqlite3_reset(select_.get());
  return found;
}

std::size_t PrefsStore::size() const {
  Stmt count = prepare("SELECT count(*) FROM prefs");
  if (sqlite3_step(count.get()) != SQLITE_ROW) fail("cannot count the stored keys");
  return static_cast<std::size_t>(sqlite3_column_int64(count.get(), 0));
}

void PrefsStore::write(std::string_view key, int bindRc) {
  sqlite3_stmt* stmt = upsert_.get();
  int rc = bindRc;
  if (rc == SQLITE_OK && key.size() > kMaxBytes) rc = SQLITE_TOOBIG;
  if (rc == SQLITE_OK)
    rc = sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
  std::string msg;
  if (rc != SQLITE_DONE)
    msg = "cannot write \"" + std::string(key) + "\": " + sqlite3_errstr(rc) + ": " + name_ +
          spaceHint(rc);
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  if (!msg.empty()) throw PrefsError(msg);
}

void PrefsStore::setString(std::string_view key, std::string_view value) {
  const int rc = value.size() > kMaxBytes
                     ? SQLITE_TOOBIG
                     : sqlite3_bind_text(upsert_.get(), 2, value.data(),
                                         static_cast<int>(value.size()), SQLITE_TRANSIENT);
  write(key, rc);
}

void PrefsStore::setInt(std::string_view key, std::int64_t value) {
  write(key, sqlite3_bind_int64(upsert_.get(), 2, value));
}

void PrefsStore::transaction(const std::function<void()>& body) {
  // Undo steps ignore their own errors: the exception being passed on says what went wrong, and
  // SQLite may already have rolled the transaction back itself (disk full, I/O error).
  const auto quietly = [this](const char* sql) {
    sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
  };
  if (depth_ > 0) {
    exec("SAVEPOINT nested");
    ++depth_;
    try {
      body();
    } catch (...) {
      --depth_;
      quietly("ROLLBACK TO nested");
      quietly("RELEASE nested");
      throw;
    }
    --depth_;
    exec("RELEASE nested");
    return;
  }
  // IMMEDIATE takes the write lock up front, so a busy file waits in the busy handler here
  // instead of failing halfway through the body.
  if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
    fail("cannot begin a transaction");
  }
  depth_ = 1;
  try {
    body();
  } catch (...) {
    depth_ = 0;
    quietly("ROLLBACK");
    throw;
  }
  depth_ = 0;
  if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
    std::string msg = std::string("cannot commit: ") + sqlite3_errmsg(db_) + ": " + name_ +
                      spaceHint(sqlite3_errcode(db_));
    quietly("ROLLBACK");
    throw PrefsError(msg);
  }
}

}  // namespace eng
