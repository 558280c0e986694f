/*
 * Drives a key/value store kept in a SQLite table, through its public calls and, for what lands on
 * disk, through a second plain SQLite connection to the same path. That connection either reads
 * what has been committed or holds an exclusive lock that the store has to meet. The fixture gives
 * a temporary folder, and the database path lies one folder deeper, so opening the store has a
 * directory to create. A test that opens the plain connection first must create that folder
 * itself, because SQLite creates a file but not its parents.
 */
#include "engine/prefs/PrefsStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <limits>
#include <thread>

#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using eng::PrefsError;
using eng::PrefsStore;
using ::testing::HasSubstr;
using ::testing::Optional;
using ::testing::StartsWith;

// A second connection to the same file, as another process would hold it.
class RawDb {
 public:
  // sqlite3_open hands back a handle even when it fails, so the message can be read from db_ and
  // the destructor can still close it. No busy timeout is set here, so a statement of this
  // connection that meets a lock fails at once.
  explicit RawDb(const fs::path& file) {
    if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) ADD_FAILURE() << sqlite3_errmsg(db_);
  }
  // Closing succeeds only when no statement is left open, which is why scalar finalizes what it
  // prepared. A transaction still open is rolled back here.
  ~RawDb() { sqlite3_close(db_); }
  // A copy would close the same handle a second time.
  RawDb(const RawDb&) = delete;
  RawDb& operator=(const RawDb&) = delete;

  void exec(const char* sql) {
    char* err = nullptr;
    // sqlite3_exec runs every statement in the string, so one call can create a table and then a
    // view on it.
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) != SQLITE_OK) {
      ADD_FAILURE() << sql << ": " << (err ? err : "?");
    }
    // The message is allocated by SQLite and has to go back to its own allocator; on success err
    // is still null and this does nothing.
    sqlite3_free(err);
  }
  // The first column of the first row, as text ("" when there is no row).
  std::string scalar(const char* sql) {
    sqlite3_stmt* s = nullptr;
    std::string out;
    // When preparing fails, s stays null, so the early return leaves nothing to finalize.
    if (sqlite3_prepare_v2(db_, sql, -1, &s, nullptr) != SQLITE_OK) {
      ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db_);
      return out;
    }
    // SQLite turns integers into text here, so a count(*) of two compares as "2". An SQL NULL
    // gives a null pointer and so also ends as "".
    if (sqlite3_step(s) == SQLITE_ROW && sqlite3_column_text(s, 0)) {
      out = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    }
    // The text pointer dies with the statement, so out has to be filled before this. Finalizing
    // also ends the read that the SELECT began, and the next call can then see newer commits.
    sqlite3_finalize(s);
    return out;
  }

 private:
  sqlite3* db_ = nullptr;
};

class PrefsStoreTest : public ::testing::Test {
 protected:
  // Must stay the first member: dir_ and file_ are initialised from it, in the order of
  // declaration.
  testsupport::TempDir tmp_;
  fs::path dir_ = tmp_.path();
  fs::path file_ = dir_ / "data" / "prefs.sqlite3";
};

// The same checks on both kinds of store.
void expectRoundTrips(PrefsStore& store) {
  // The store passed in must be fresh, because these keys have to be absent at the start.
  EXPECT_EQ(store.getString("0PLAYER"), std::nullopt);
  EXPECT_EQ(store.getInt("Mute"), std::nullopt);

  store.setString("0PLAYER", R"({"name":"サキュバス","id":1})");
  store.setString("empty", "");
  // The length is given because a string_view made from the literal alone would stop at the zero
  // byte and hold only "a".
  store.setString("nul", std::string_view("a\0b", 3));
  store.setInt("Mute", 1);
  // The two ends of the range show that no value passes through a double, which cannot hold
  // 9223372036854775807 exactly.
  store.setInt("min", std::numeric_limits<std::int64_t>::min());
  store.setInt("max", std::numeric_limits<std::int64_t>::max());

  EXPECT_THAT(store.getString("0PLAYER"), Optional(std::string(R"({"name":"サキュバス","id":1})")));
  EXPECT_THAT(store.getString("empty"), Optional(std::string()));  // present, not absent
  EXPECT_THAT(store.getString("nul"), Optional(std::string("a\0b", 3)));
  EXPECT_THAT(store.getInt("Mute"), Optional(1));
  EXPECT_THAT(store.getInt("min"), Optional(std::numeric_limits<std::int64_t>::min()));
  EXPECT_THAT(store.getInt("max"), Optional(std::numeric_limits<std::int64_t>::max()));

  // Each value keeps its own type: a record is not an integer, "Mute" is not text.
  store.setString("text", "1");
  // SQLite would convert the text "1" to the integer 1 if simply asked for an integer, so the
  // store has to look at the stored type before it reads.
  EXPECT_EQ(store.getInt("text"), std::nullopt);
  EXPECT_EQ(store.getString("Mute"), std::nullopt);

  // Overwriting replaces the value, also with one of the other type.
  store.setInt("Mute", 0);
  EXPECT_THAT(store.getInt("Mute"), Optional(0));
  // Mute is left holding the text "on"; the reopening test relies on this final state.
  store.setString("Mute", "on");
  EXPECT_EQ(store.getInt("Mute"), std::nullopt);
  EXPECT_THAT(store.getString("Mute"), Optional(std::string("on")));

  // Keys are exact: no case folding, no prefix matching.
  EXPECT_EQ(store.getString("0player"), std::nullopt);
  EXPECT_EQ(store.getString("0PLAYE"), std::nullopt);
}

TEST_F(PrefsStoreTest, ValuesRoundTripInMemory) {
  auto store = PrefsStore::openMemory();
  expectRoundTrips(*store);
}

TEST_F(PrefsStoreTest, ValuesRoundTripOnFileAndSurviveReopening) {
  {
    // The inner scope closes this store before the second one opens, so the values read below must
    // come from the file.
    auto store = PrefsStore::openFile(file_);  // creates data/ as well
    expectRoundTrips(*store);
  }
  ASSERT_TRUE(fs::is_regular_file(file_));
  auto store = PrefsStore::openFile(file_);
  EXPECT_THAT(store->getString("0PLAYER"),
              Optional(std::string(R"({"name":"サキュバス","id":1})")));
  EXPECT_THAT(store->getString("Mute"), Optional(std::string("on")));
  EXPECT_THAT(store->getInt("max"), Optional(std::numeric_limits<std::int64_t>::max()));
}

TEST_F(PrefsStoreTest, FileHasTheSaveLayout) {
  {
    auto store = PrefsStore::openFile(file_);
    store->setString("0PLAYER", "{}");
    store->setInt("Mute", 1);
  }
  RawDb raw(file_);
  // WAL mode is recorded in the database file itself, so a new connection reports it without
  // having set it.
  EXPECT_EQ(raw.scalar("PRAGMA journal_mode"), "wal");
  // sqlite_master keeps the text of the CREATE statement, so this comparison is exact down to the
  // spacing.
  EXPECT_EQ(raw.scalar("SELECT sql FROM sqlite_master WHERE name = 'prefs'"),
            "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)");
  // The index that SQLite makes for the primary key is listed with type 'index' and does not add
  // to this count.
  EXPECT_EQ(raw.scalar("SELECT count(*) FROM sqlite_master WHERE type = 'table'"), "1");
  // The value column has no declared type, so SQLite keeps text as text and integers as integers.
  // A declared type could convert them on the way in.
  EXPECT_EQ(raw.scalar("SELECT typeof(value) FROM prefs WHERE key = '0PLAYER'"), "text");
  EXPECT_EQ(raw.scalar("SELECT typeof(value) FROM prefs WHERE key = 'Mute'"), "integer");
}

TEST_F(PrefsStoreTest, KeysAndValuesAreStoredLiterally) {
  auto store = PrefsStore::openFile(file_);
  // Quotes, wildcards and backslashes would change a statement or a pattern if keys were pasted
  // into the SQL. Each string is used as a key for text and, with "#" added, as a key for an
  // integer.
  const std::string nasty[] = {
      "x'); DROP TABLE prefs; --", "' OR '1'='1", "\"quoted\" key", "%_*?", "a\\b",
  };
  store->setString("keep", "still here");
  for (const std::string& s : nasty) {
    store->setString(s, s + " value");
    store->setInt(s + "#", 7);
  }
  for (const std::string& s : nasty) {
    EXPECT_THAT(store->getString(s), Optional(s + " value")) << s;
    EXPECT_THAT(store->getInt(s + "#"), Optional(7)) << s;
  }
  // The first key starts with x and a quote. Had that quote ended an SQL literal, the row would
  // have been stored under "x".
  EXPECT_EQ(store->getString("x"), std::nullopt);
  EXPECT_THAT(store->getString("keep"), Optional(std::string("still here")));
  RawDb raw(file_);
  // One row for "keep" and two for each of the five strings make 11, so nothing was merged,
  // dropped or added.
  EXPECT_EQ(raw.scalar("SELECT count(*) FROM prefs"), std::to_string(1 + 2 * std::size(nasty)));
}

TEST_F(PrefsStoreTest, TransactionCommitsEverythingTogether) {
  auto store = PrefsStore::openFile(file_);
  // Under WAL a reader is not held up by an open write transaction and sees the last committed
  // state, so the count inside the body is "0" and not a lock error.
  RawDb other(file_);
  store->transaction([&] {
    store->setString("0SUCCUBUS", "a");
    store->setString("1SUCCUBUS", "b");
    // Not visible to anyone else before the commit.
    EXPECT_EQ(other.scalar("SELECT count(*) FROM prefs"), "0");
  });
  EXPECT_EQ(other.scalar("SELECT count(*) FROM prefs"), "2");
  EXPECT_THAT(store->getString("1SUCCUBUS"), Optional(std::string("b")));
}

TEST_F(PrefsStoreTest, TransactionThatThrowsLeavesNothingWritten) {
  auto store = PrefsStore::openFile(file_);
  store->setString("0SUCCUBUS", "old");
  // The body's own exception must come out of transaction() with its type intact, after the writes
  // have been undone.
  EXPECT_THROW(store->transaction([&] {
    store->setString("0SUCCUBUS", "new");
    store->setString("1SUCCUBUS", "new");
    throw std::runtime_error("halfway");
  }),
               std::runtime_error);
  EXPECT_THAT(store->getString("0SUCCUBUS"), Optional(std::string("old")));
  EXPECT_EQ(store->getString("1SUCCUBUS"), std::nullopt);

  // The store is usable afterwards: the failed transaction is really closed.
  store->setString("1SUCCUBUS", "later");
  // The first store is still open here. If its failed transaction had stayed open, "later" would
  // be uncommitted and invisible to this second connection.
  auto reopened = PrefsStore::openFile(file_);
  EXPECT_THAT(reopened->getString("1SUCCUBUS"), Optional(std::string("later")));
}

TEST_F(PrefsStoreTest, NestedTransactionsJoinTheOuterOne) {
  auto store = PrefsStore::openMemory();

  // An outer failure undoes what a finished inner call wrote.
  EXPECT_THROW(store->transaction([&] {
    // The inner call returns normally, yet its write must not be committed at that point, or the
    // outer rollback could no longer reach it.
    store->transaction([&] { store->setString("inner", "1"); });
    throw std::runtime_error("outer fails");
  }),
               std::runtime_error);
  EXPECT_EQ(store->getString("inner"), std::nullopt);

  // An inner failure that the outer body handles undoes only the inner writes.
  store->transaction([&] {
    store->setString("outer", "1");
    try {
      store->transaction([&] {
        store->setString("inner", "1");
        throw std::runtime_error("inner fails");
      });
    } catch (const std::runtime_error&) {
    }
    // Writing after the handled failure shows that the outer transaction is still open and was not
    // rolled back together with the inner one.
    store->setString("after", "1");
  });
  EXPECT_THAT(store->getString("outer"), Optional(std::string("1")));
  EXPECT_EQ(store->getString("inner"), std::nullopt);
  EXPECT_THAT(store->getString("after"), Optional(std::string("1")));
}

TEST_F(PrefsStoreTest, DatabaseLockedByAnotherConnectionIsReported) {
  auto store = PrefsStore::openFile(file_);
  store->setString("0PLAYER", "saved");
  RawDb other(file_);
  // In WAL mode this lock blocks other writers, so the store's write waits out its busy timeout
  // and then throws.
  other.exec("BEGIN EXCLUSIVE");

  try {
    store->setString("0PLAYER", "lost?");
    FAIL() << "a write to a locked database must throw";
  } catch (const PrefsError& e) {
    // A failed write names the cause, the file and the key, all on one line.
    EXPECT_THAT(e.what(), HasSubstr("database is locked"));
    EXPECT_THAT(e.what(), HasSubstr(file_.string()));
    EXPECT_THAT(e.what(), HasSubstr("0PLAYER"));
    EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos);
  }
  bool ran = false;
  // The lock is taken before the body is called. Taking it at the first write would let the body
  // run halfway and then fail.
  EXPECT_THROW(store->transaction([&] { ran = true; }), PrefsError);
  EXPECT_FALSE(ran) << "the body must not run without the write lock";

  other.exec("ROLLBACK");
  // The old value is intact, and the same store object can write again without being reopened.
  EXPECT_THAT(store->getString("0PLAYER"), Optional(std::string("saved")));
  store->setString("0PLAYER", "now");
  EXPECT_THAT(store->getString("0PLAYER"), Optional(std::string("now")));
}

TEST_F(PrefsStoreTest, OpeningAFileHeldLockedIsReported) {
  fs::create_directories(file_.parent_path());
  RawDb other(file_);  // a fresh file in rollback-journal mode, held by someone else
  // Creating a table makes the file a real database, still in SQLite's default journal mode.
  other.exec("CREATE TABLE t(x)");
  // In rollback-journal mode an exclusive lock shuts out readers as well, so the store already
  // fails while opening. No key is involved yet, and the expected message holds only the cause and
  // the path.
  other.exec("BEGIN EXCLUSIVE");
  try {
    PrefsStore::openFile(file_);
    FAIL() << "opening a locked database must throw";
  } catch (const PrefsError& e) {
    EXPECT_EQ(std::string(e.what()), "database is locked: " + file_.string());
  }
  other.exec("ROLLBACK");
}

TEST_F(PrefsStoreTest, BrieflyBusyFileIsWaitedFor) {
  auto store = PrefsStore::openFile(file_);
  RawDb other(file_);
  other.exec("BEGIN EXCLUSIVE");
  std::thread release([&] {
    // Not a wait for an event: the lock is held this long so that the write meets it and has to
    // wait (well inside the store's busy timeout).
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    other.exec("ROLLBACK");
  });
  // A throw is caught here as a test failure. If it left the test body instead, the thread would
  // be destroyed before its join and end the whole program.
  EXPECT_NO_THROW(store->setString("0PLAYER", "waited"));
  // The thread uses the other connection by reference, so it must have finished before that object
  // is destroyed.
  release.join();
  EXPECT_THAT(store->getString("0PLAYER"), Optional(std::string("waited")));
}

TEST_F(PrefsStoreTest, UnusableLocationsGiveOneClearLine) {
  fs::create_directories(dir_);
  const fs::path regular = dir_ / "file";
  // The temporary stream closes at the end of the statement, so the content is on disk before the
  // store looks at it.
  std::ofstream(regular) << "not a folder";
  const fs::path notDb = dir_ / "garbage.sqlite3";
  // The bytes are not a SQLite header, so the file opens but is rejected when SQLite first reads
  // it.
  std::ofstream(notDb) << std::string(4096, 'x');
  fs::create_directories(dir_ / "folder.sqlite3");

  struct Case {
    fs::path file;
    std::string message;
  };
  // The messages are compared whole. The first case names the folder that could not be created,
  // since a regular file stands in its path; the other two name the database path.
  const Case cases[] = {
      {regular / "sub" / "prefs.sqlite3",
       "cannot create the data directory " + (regular / "sub").string() + ": Not a directory"},
      {notDb, "file is not a database: " + notDb.string()},
      {dir_ / "folder.sqlite3",
       "unable to open database file: " + (dir_ / "folder.sqlite3").string()},
  };
  for (const Case& c : cases) {
    try {
      PrefsStore::openFile(c.file);
      ADD_FAILURE() << c.file << " opened";
    } catch (const PrefsError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

}  // namespace

namespace {

// A save file whose prefs table was made by something else: refused at open with one line,
// and not a byte of it changed (no WAL switch, no table made, no row written).
TEST_F(PrefsStoreTest, ForeignTableLayoutIsRefusedBeforeAnythingIsWritten) {
  struct Case {
    const char* schema;
    const char* why;
  };
  // The view has the right column names and is refused for its kind alone. The other schemas
  // differ from the expected table in the key column or in the number of columns.
  const Case cases[] = {
      {"CREATE TABLE prefs(key TEXT, value)", "column 1 \"key TEXT\""},
      {"CREATE TABLE prefs(key TEXT PRIMARY KEY, value, extra)", "extra column \"extra\""},
      {"CREATE TABLE prefs(key INTEGER PRIMARY KEY, value)",
       "column 1 \"key INTEGER PRIMARY KEY\""},
      {"CREATE TABLE prefs(key TEXT PRIMARY KEY)", "has 1 columns"},
      {"CREATE TABLE t(a, b); CREATE VIEW prefs AS SELECT a AS key, b AS value FROM t",
       "is not a table"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.schema);
    // Removes the previous case's database, so that its prefs table does not make the next CREATE
    // fail.
    fs::remove_all(dir_);
    fs::create_directories(file_.parent_path());
    {
      RawDb raw(file_);
      raw.exec(c.schema);
      // A plain view takes no INSERT, so only the real tables get a row.
      if (std::string_view(c.schema).find("VIEW") == std::string_view::npos)
        raw.exec("INSERT INTO prefs DEFAULT VALUES");
    }
    const auto before = fs::file_size(file_);
    try {
      PrefsStore::openFile(file_);
      ADD_FAILURE() << "opened";
    } catch (const PrefsError& e) {
      const std::string what = e.what();
      EXPECT_THAT(what, HasSubstr(c.why));
      EXPECT_THAT(what, HasSubstr(file_.string()));
      EXPECT_EQ(what.find('\n'), std::string::npos);
    }
    EXPECT_EQ(fs::file_size(file_), before);
    EXPECT_FALSE(fs::exists(file_.string() + "-wal"));
    RawDb raw(file_);
    // A switch to WAL would persist in the file, so the default "delete" shows that the store
    // refused before changing the mode.
    EXPECT_EQ(raw.scalar("PRAGMA journal_mode"), "delete");
  }
}

TEST_F(PrefsStoreTest, OurOwnLayoutIsAcceptedWhateverItsSpelling) {
  fs::create_directories(file_.parent_path());
  {
    RawDb raw(file_);
    // SQLite ignores case in column names and types, so this is the same table although its stored
    // text differs.
    raw.exec("CREATE TABLE prefs(KEY text PRIMARY KEY, Value)");
    raw.exec("INSERT INTO prefs VALUES('0PLAYER', 'kept')");
  }
  auto store = PrefsStore::openFile(file_);
  EXPECT_THAT(store->getString("0PLAYER"), Optional(std::string("kept")));
  store->setString("0PLAYER", "again");
  // Still one row: the write replaced the existing one through the primary key.
  EXPECT_EQ(store->size(), 1u);
}

// Whatever the umask, the folder and every file of the save are the player's alone.
TEST_F(PrefsStoreTest, FolderAndFilesAreCreatedPrivate) {
  // With an empty umask nothing is masked off, so private modes can only come from the store. The
  // umask belongs to the whole process and has to be put back.
  const mode_t old = ::umask(0);
  {
    // The files are checked while the store is open, because SQLite normally removes the -wal file
    // when the last connection closes.
    auto store = PrefsStore::openFile(file_);
    store->setString("0PLAYER", "x");
    for (const fs::path& p : {file_, fs::path(file_.string() + "-wal")})
      EXPECT_EQ(fs::status(p).permissions() & fs::perms::all,
                fs::perms::owner_read | fs::perms::owner_write)
          << p;
  }
  ::umask(old);
  EXPECT_EQ(fs::status(file_.parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST_F(PrefsStoreTest, ContainsAndSizeSeeEveryType) {
  auto store = PrefsStore::openMemory();
  EXPECT_EQ(store->size(), 0u);
  // An empty text still counts as present, both for contains and for size.
  store->setString("a", "");
  store->setInt("Mute", 1);
  EXPECT_TRUE(store->contains("a"));
  EXPECT_TRUE(store->contains("Mute"));
  EXPECT_FALSE(store->contains("b"));
  EXPECT_EQ(store->size(), 2u);
}

// A save needs about what it writes free, not the log's whole history: after many saves the
// write-ahead log stays near its cap.
TEST_F(PrefsStoreTest, WriteAheadLogStaysSmall) {
  auto store = PrefsStore::openFile(file_);
  // 200 saves of 100 rows with over 300 bytes each write more than 6,000,000 bytes, far above the
  // 1,048,576 allowed below. The same 100 keys are overwritten, so only the log could grow that
  // much.
  const std::string row(300, 'r');
  for (int save = 0; save < 200; ++save) {
    store->transaction([&] {
      for (int i = 0; i < 100; ++i)
        store->setString(std::to_string(i) + "ROW", row + std::to_string(save));
    });
  }
  // Measured while the store is open, since closing it would normally remove the log.
  const auto wal = fs::file_size(file_.string() + "-wal");
  EXPECT_LE(wal, 1024u * 1024u) << "the log grew to " << wal << " bytes";
}

}  // namespace
