#pragma once
// The databases the history's tests run on: every case once on an SQLite file and once
// on a PostgreSQL server. The server is the test run's own (the ctest fixture starts
// it and names it in MERVIK_TEST_POSTGRES); a test program started by hand starts one
// for itself. Each test gets a database of its own, dropped at its end.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "audit/history/sql_connection.hpp"

namespace mervik::test {

enum class Engine { Sqlite, Postgres };

inline std::string engine_name(const ::testing::TestParamInfo<Engine>& info) {
  return info.param == Engine::Sqlite ? "SQLite" : "PostgreSQL";
}

// The test run's server: its connection URI to the "postgres" database.
inline const std::string& postgres_server() {
  struct Own {
    std::string dir, uri;
    Own() {
      if (const char* given = std::getenv("MERVIK_TEST_POSTGRES"); given && *given) {
        uri = given;
        return;
      }
      dir = "/tmp/mervik-pg-" + std::to_string(getpid());
      const std::string command = std::string(MERVIK_POSTGRES_SERVER) + " start " + dir;
      if (FILE* out = popen(command.c_str(), "r")) {
        char line[512] = {};
        if (std::fgets(line, sizeof line, out)) uri = line;
        while (!uri.empty() && uri.back() == '\n') uri.pop_back();
        if (pclose(out) != 0) uri.clear();
      }
    }
    ~Own() {
      if (!dir.empty()) std::system((std::string(MERVIK_POSTGRES_SERVER) + " stop " + dir).c_str());
    }
  };
  static Own server;
  return server.uri;
}

// The server's URI with another database name.
inline std::string postgres_database_uri(const std::string& database) {
  std::string uri = postgres_server();
  const size_t slash = uri.find('/', uri.find("://") + 3), query = uri.find('?');
  return uri.substr(0, slash + 1) + database + (query == std::string::npos ? "" : uri.substr(query));
}

// A fresh, empty database of the engine for one test; removed again at its end.
class ScratchDatabase {
 public:
  explicit ScratchDatabase(Engine engine) : engine_(engine) {
    static int counter = 0;
    const std::string id = std::to_string(getpid()) + "_" + std::to_string(++counter);
    dir_ = std::filesystem::temp_directory_path() / ("mervik-history-" + id);
    std::filesystem::create_directories(dir_);
    if (engine == Engine::Sqlite) {
      location_ = (dir_ / "history.sqlite").string();
      return;
    }
    name_ = "history_" + id;
    if (postgres_server().empty()) {
      ADD_FAILURE() << "the test PostgreSQL server could not be started";
      return;
    }
    admin("DROP DATABASE IF EXISTS " + name_);
    admin("CREATE DATABASE " + name_);
    location_ = postgres_database_uri(name_);
  }
  ~ScratchDatabase() {
    if (engine_ == Engine::Postgres && !postgres_server().empty())
      admin("DROP DATABASE IF EXISTS " + name_ + " WITH (FORCE)");
    std::filesystem::remove_all(dir_);
  }

  const std::string& location() const { return location_; }
  const std::filesystem::path& dir() const { return dir_; }
  Engine engine() const { return engine_; }

  // Runs a statement on the server's maintenance database.
  static void admin(const std::string& sql) {
    history::DbError e;
    auto db = history::open_postgres(postgres_server(), e);
    ASSERT_TRUE(db) << e.detail;
    e = db->run(sql);
    ASSERT_FALSE(e) << sql << ": " << e.detail;
  }

 private:
  Engine engine_;
  std::filesystem::path dir_;
  std::string location_, name_;
};

}  // namespace mervik::test
