#pragma once
// Starts a program as a child process (its output thrown away) and reports what it cost: exit
// code, peak memory and CPU time, the CPU of every thread it ran included.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/support/ChildArgs.h"

namespace bench {

// A program built beside the running benchmark.
inline std::filesystem::path sibling(const std::string& name) {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

struct ChildRun {
  int exitCode = -1;
  long maxRssKiB = 0;
  double cpuMs = 0;   // user and system time
  double wallMs = 0;  // spawn to exit
};

inline ChildRun spawnChild(std::vector<std::string> argv,
                           const std::map<std::string, std::string>& env) {
  testsupport::ChildArgs child(std::move(argv), env);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  ChildRun r;
  const auto start = std::chrono::steady_clock::now();
  if (posix_spawn(&pid, child.argv()[0], &fa, nullptr, child.argv(), child.envp()) == 0) {
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) == pid) {
      r.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count();
      r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      r.maxRssKiB = usage.ru_maxrss;
      const auto ms = [](const timeval& t) {
        return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3;
      };
      r.cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
    }
  }
  posix_spawn_file_actions_destroy(&fa);
  return r;
}

}  // namespace bench
