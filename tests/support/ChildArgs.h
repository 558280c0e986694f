#pragma once
// The argument and environment arrays for starting the game as a child process: the
// arguments as given, and this process's environment without the names in `drop`, with the
// names in `set` replaced by their values.
#include <unistd.h>

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace testsupport {

class ChildArgs {
 public:
  ChildArgs(std::vector<std::string> args, const std::map<std::string, std::string>& set,
            std::initializer_list<std::string_view> drop = {})
      : args_(std::move(args)) {
    for (char** e = environ; *e; ++e) {
      const std::string kv = *e;
      const std::string key = kv.substr(0, kv.find('='));
      bool dropped = set.contains(key);
      for (std::string_view d : drop) dropped = dropped || key == d;
      if (!dropped) env_.push_back(kv);
    }
    for (const auto& [k, v] : set) env_.push_back(k + "=" + v);
    for (auto& a : args_) argv_.push_back(a.data());
    argv_.push_back(nullptr);
    for (auto& e : env_) envp_.push_back(e.data());
    envp_.push_back(nullptr);
  }
  ChildArgs(const ChildArgs&) = delete;
  ChildArgs& operator=(const ChildArgs&) = delete;

  char* const* argv() { return argv_.data(); }
  char* const* envp() { return envp_.data(); }

 private:
  std::vector<std::string> args_, env_;
  std::vector<char*> argv_, envp_;
};

}  // namespace testsupport
