/*
 * Turns the program's arguments into Options, or throws a UsageError whose text names the
 * offending argument. The argc/argv overload drops the program name and hands over to the span
 * overload, which loops over getopt_long and passes option values through the small parsers above
 * it. Rules between options are checked after the loop, so their order on the command line does
 * not matter. getopt keeps its state in globals, so two parses must not run at the same time.
 */
#include "app/CommandLine.h"

#include <getopt.h>

#include <charconv>
#include <string_view>
#include <vector>

namespace app {

namespace {

// The long options start at 1000, above any character code, so they cannot collide with a short
// option or with getopt's ':' and '?'. kDataDir must stay the lowest of them, as the error branch
// compares against it. kHelp is 'h' so that -h and --help share a case.
enum OptionId : int {
  kDataDir = 1000,
  kConfig,
  kSeed,
  kHeadless,
  kScript,
  kWindow,
  kFullscreen,
  kMute,
  kAutoplay,
  kNoLevelling,
  kHelp = 'h',
};

// getopt_long scans up to the all-zero row, so that stays last. It also accepts unambiguous
// prefixes such as --auto, which a new option with the same beginning would break.
const option kLongOptions[] = {
    {"data-dir", required_argument, nullptr, kDataDir},
    {"config", required_argument, nullptr, kConfig},
    {"seed", required_argument, nullptr, kSeed},
    {"headless", no_argument, nullptr, kHeadless},
    {"script", required_argument, nullptr, kScript},
    {"window", required_argument, nullptr, kWindow},
    {"fullscreen", no_argument, nullptr, kFullscreen},
    {"mute", no_argument, nullptr, kMute},
    {"autoplay", no_argument, nullptr, kAutoplay},
    {"no-levelling", no_argument, nullptr, kNoLevelling},
    {"help", no_argument, nullptr, kHelp},
    {nullptr, 0, nullptr, 0},
};

// The largest window side we accept; beyond it a size is a typo, not a screen.
constexpr int kMaxWindowSide = 16384;

template <class T>
bool parseWhole(std::string_view s, T& out) {
  if (s.empty()) return false;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // Both checks are needed: "12x" parses as 12 without an error but leaves the end short of the
  // text. In that case out has already been written, so callers must not use it after false.
  return ec == std::errc() && end == s.data() + s.size();
}

std::filesystem::path pathArg(const char* name, const char* value) {
  if (!*value) throw UsageError(std::string("--") + name + " needs a non-empty path");
  return value;
}

std::uint64_t seedArg(std::string_view value) {
  std::uint64_t seed = 0;
  // For an unsigned type from_chars takes no sign, so "-1" is refused instead of wrapping round; a
  // number past 64 bits fails too.
  if (!parseWhole(value, seed))
    throw UsageError("--seed needs a whole number from 0 to 18446744073709551615, not \"" +
                     std::string(value) + "\"");
  return seed;
}

WindowSize windowArg(std::string_view value) {
  const auto x = value.find_first_of("xX");
  WindowSize w;
  // The npos test has to come first: x + 1 would wrap to 0, and a plain "720" would pass as
  // 720x720. "720x" fails on its empty height, "1x2x3" on the rest after the 2.
  if (x == std::string_view::npos || !parseWhole(value.substr(0, x), w.width) ||
      !parseWhole(value.substr(x + 1), w.height) || w.width < 1 || w.height < 1 ||
      w.width > kMaxWindowSide || w.height > kMaxWindowSide) {
    throw UsageError("--window needs WIDTHxHEIGHT in pixels (1 to " +
                     std::to_string(kMaxWindowSide) + " each, e.g. 720x1280), not \"" +
                     std::string(value) + "\"");
  }
  return w;
}

}  // namespace

Options parseCommandLine(std::span<const std::string> args) {
  // getopt wants a mutable argv with the program name first and a null at the end.
  std::vector<std::string> storage;
  storage.reserve(args.size() + 1);
  storage.emplace_back("succubus-cafe");
  storage.insert(storage.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // The pointers are taken only once storage is complete, as growing it later could move the
  // strings and leave them dangling.
  for (auto& s : storage) argv.push_back(s.data());
  argv.push_back(nullptr);
  const int argc = static_cast<int>(storage.size());

  Options o;
  optind = 0;  // glibc: start over, as for a fresh process
  opterr = 0;  // we word the messages ourselves
  // '+': stop at the first non-option, which is then an error; ':': report a missing value.
  for (;;) {
    const int c = getopt_long(argc, argv.data(), "+:h", kLongOptions, nullptr);
    if (c == -1) break;
    // Null for options without a value; the cases that read it are all required_argument. A
    // repeated option overwrites the earlier value.
    const char* arg = optarg;
    switch (c) {
      case kDataDir:
        o.dataDir = pathArg("data-dir", arg);
        break;
      case kConfig:
        o.configFile = pathArg("config", arg);
        break;
      case kScript:
        o.scriptFile = pathArg("script", arg);
        break;
      case kSeed:
        o.seed = seedArg(arg);
        break;
      case kWindow:
        o.window = windowArg(arg);
        break;
      case kHeadless:
        o.headless = true;
        break;
      case kFullscreen:
        o.fullscreen = true;
        break;
      case kMute:
        o.mute = true;
        break;
      case kAutoplay:
        o.autoplay = true;
        break;
      case kNoLevelling:
        o.noLevelling = true;
        break;
      case kHelp:
        // Parsing goes on after this, so a later bad argument still throws.
        o.help = true;
        break;
      case ':':
        // The value can only be missing on the last word, which getopt has already stepped past,
        // so optind - 1 is the option itself.
        throw UsageError(std::string(argv[optind - 1]) + " needs a value");
      default: {
        // '?': unknown, ambiguous, or a value given to an option that takes none.
        std::string bad = optopt > 0 && optopt < 256 && optopt != '?'
                              ? std::string("-") + static_cast<char>(optopt)
                              : std::string(argv[optind - 1]);
        if (bad.find('=') != std::string::npos && optopt >= kDataDir)
          throw UsageError(bad.substr(0, bad.find('=')) + " takes no value");
        throw UsageError("unknown option " + bad);
      }
    }
  }
  // In "run --mute" the loop ends at "run", which is reported here, and --mute is not looked at.
  if (optind < argc) throw UsageError(std::string("unexpected argument ") + argv[optind]);
  // Both would drive the same game at once.
  if (o.autoplay && o.scriptFile)
    throw UsageError("--autoplay and --script cannot be used together");
  if (o.noLevelling && !o.autoplay) throw UsageError("--no-levelling goes with --autoplay");
  return o;
}

Options parseCommandLine(int argc, char** argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return parseCommandLine(args);
}

std::string usageLine() {
  return "usage: succubus-cafe [--data-dir DIR] [--config FILE] [--seed N] [--headless] "
         "[--script FILE | --autoplay [--no-levelling]] [--window WxH] [--fullscreen] [--mute]";
}

std::string helpText() {
  return usageLine() +
         "\n"
         "  --data-dir DIR   where the save lives (default $XDG_DATA_HOME/succubus-cafe,\n"
         "                   else ~/.local/share/succubus-cafe)\n"
         "  --config FILE    start-up settings (TOML)\n"
         "  --seed N         seed the random numbers, to repeat a run exactly\n"
         "  --headless       no window and no sound, on a fake clock\n"
         "  --script FILE    run an automation script, then exit\n"
         "  --autoplay       the game plays itself to the last stage, fast-forwarded, then exits\n"
         "                   (without --data-dir in a fresh temporary save)\n"
         "  --no-levelling   with --autoplay: buy no level-ups\n"
         "  --window WxH     window size in pixels\n"
         "  --fullscreen     start in fullscreen\n"
         "  --mute           no sound\n"
         "  --help           this text\n";
}

}  // namespace app
