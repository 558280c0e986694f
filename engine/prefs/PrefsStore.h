#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

// Any failure of the preferences store: the message is one line naming the cause and the file.
class PrefsError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

// The persistent key-value store: one SQLite table prefs(key TEXT PRIMARY KEY, value), values
// kept with their own type (text or integer). Not thread-safe; one store per file per process.
class PrefsStore {
 public:
  // Opens the database file, creating it (mode 0600) and its missing folders (mode 0700) when
  // needed. A file whose prefs table has another layout is refused before anything is written.
  static std::unique_ptr<PrefsStore> openFile(const std::filesystem::path& file);
  // Creates dir and its missing parents with mode 0700 whatever the umask; throws PrefsError.
  static void createPrivateDirectory(const std::filesystem::path& dir);
  static std::unique_ptr<PrefsStore> openMemory();

  ~PrefsStore();
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  // nullopt when the key is absent or its value is not of that type. A failing read throws:
  // "absent" must never be confused with "could not be read", or a save would be taken for new.
  std::optional<std::string> getString(std::string_view key) const;
  std::optional<std::int64_t> getInt(std::string_view key) const;
  // Whether the key is stored at all, whatever the type of its value.
  bool contains(std::string_view key) const;
  // How many keys are stored.
  std::size_t size() const;

  // Outside transaction() each write is its own transaction. A failing write throws.
  void setString(std::string_view key, std::string_view value);
  void setInt(std::string_view key, std::int64_t value);

  // Runs body inside one transaction: everything it wrote is committed, or nothing is (when it
  // throws, or the commit fails; the exception is passed on). Nested calls join the outer
  // transaction; a nested body that throws undoes only its own writes before passing it on.
  void transaction(const std::function<void()>& body);

  // The file behind the store (":memory:" for an in-memory one), as named in error messages.
  const std::string& name() const { return name_; }

 private:
  struct StmtDeleter {
    void operator()(sqlite3_stmt* s) const;
  };
  using Stmt = std::unique_ptr<sqlite3_stmt, StmtDeleter>;

  PrefsStore(sqlite3* db, std::string name);
  static std::unique_ptr<PrefsStore> open(const std::string& target, std::string name);
  [[noreturn]] void fail(std::string_view what) const;
  // Creates the table, or throws when the file's prefs table is not ours.
  void checkSchema();
  void exec(const char* sql);
  Stmt prepare(const char* sql) const;
  sqlite3_stmt* select(std::string_view key) const;
  // Binds key to the upsert whose value the caller bound (bindRc), runs it, throws on failure.
  void write(std::string_view key, int bindRc);

  sqlite3* db_;
  std::string name_;
  Stmt select_;
  Stmt upsert_;
  int depth_ = 0;
};

}  // namespace eng
