/*
 * Turns TOML into StartupSettings and writes a warning to the caller's stream for what it cannot
 * use. loadConfig reads the file through a size-limited reader and hands the text to parseConfig,
 * which walks the top-level keys and lets a Reader check the known ones. A setting is overwritten
 * only once its value has passed, so whatever is refused leaves the default standing.
 */
#include "app/Config.h"

#include <optional>

#include <toml++/toml.h>

#include "engine/res/FileRead.h"

namespace app {

namespace {

// A config is a few lines; anything much bigger is not one.
constexpr std::size_t kMaxConfigBytes = 64 * 1024;

// Parser descriptions can quote the input; keep each warning on one line.
std::string oneLine(std::string_view s) {
  std::string out(s);
  // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would compare as -61 and be
  // blanked, while as 195 it is kept.
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  return out;
}

// Holds references, so it must not outlive the label and stream given to parseConfig. The typed
// methods expect out to hold the default on entry.
struct Reader {
  const std::string& file;
  std::ostream& warn;

  void warning(const toml::source_region& at, std::string_view what) {
    warn << "warning: " << file << ':' << at.begin.line << ": " << what << '\n';
  }

  // The ad identifiers are never echoed; nothing else here is sensitive, but the rule is simple.
  void boolean(const toml::key& key, const toml::node& v, bool& out) {
    // value_exact does no conversion, so ServiceSkip = 1 or "true" gets the warning, and out,
    // still untouched, supplies the default it names.
    if (auto b = v.value_exact<bool>()) {
      out = *b;
      return;
    }
    warning(v.source(), std::string(key.str()) + " must be true or false; using the default (" +
                            (out ? "true" : "false") + ")");
  }
  void string(const toml::key& key, const toml::node& v, std::string& out) {
    if (auto s = v.value_exact<std::string>()) {
      out = *s;
      return;
    }
    warning(v.source(), std::string(key.str()) + " must be a string; using the default (empty)");
  }
  void scene(const toml::key& key, const toml::node& v, SceneType& out) {
    const std::string def(sceneName(out));
    auto s = v.value_exact<std::string>();
    if (!s) {
      warning(v.source(), std::string(key.str()) + " must be a scene name string; using the " +
                              "default (\"" + def + "\")");
      return;
    }
    if (auto t = sceneTypeFromName(*s)) {
      out = *t;
      return;
    }
    // A TOML string can carry an escaped newline, so the name is flattened before it is quoted.
    warning(v.source(), std::string(key.str()) + ": no scene named \"" + oneLine(*s) +
                            "\"; using the default (\"" + def + "\")");
  }
};

}  // namespace

StartupSettings parseConfig(std::string_view text, const std::string& fileLabel,
                            std::ostream& warnings) {
  StartupSettings s;
  toml::table root;
  try {
    root = toml::parse(text, fileLabel);
  } catch (const toml::parse_error& e) {
    const auto& at = e.source().begin;
    warnings << "warning: " << fileLabel << ':' << at.line << ':' << at.column << ": "
             << oneLine(e.description()) << "; using the default start-up settings\n";
    // Nothing has been stored in s yet: one syntax error discards even the valid lines before it.
    return s;
  }
  Reader r{fileLabel, warnings};
  // toml::table iterates in sorted key order, so warnings may not follow the file's order.
  for (auto&& [key, value] : root) {
    const std::string_view k = key.str();
    if (k == "StartSceneType") {
      r.scene(key, value, s.startSceneType);
    } else if (k == "ServiceSkip") {
      r.boolean(key, value, s.serviceSkip);
    } else if (k == "ToPutStaminaAdEveryTime") {
      r.boolean(key, value, s.toPutStaminaAdEveryTime);
    } else if (k == "Production") {
      r.boolean(key, value, s.production);
    } else if (k == "Offline") {
      r.boolean(key, value, s.offline);
    } else if (k == "AdID") {
      r.string(key, value, s.adId);
    } else if (k == "AdUnit") {
      r.string(key, value, s.adUnit);
    } else if (k == "AdReward") {
      r.string(key, value, s.adReward);
    } else {
      r.warning(key.source(), "unknown key \"" + oneLine(k) + "\"; ignored");
    }
  }
  return s;
}

StartupSettings loadConfig(const std::filesystem::path& file, std::ostream& warnings) {
  const std::string label = file.string();
  std::string why;
  const std::optional<std::string> text = eng::readRegularFile(file, kMaxConfigBytes, why);
  if (!text) {
    warnings << "warning: " << label << ": cannot read the config file (" << why
             << "); using the default start-up settings\n";
    return StartupSettings{};
  }
  return parseConfig(*text, label, warnings);
}

}  // namespace app
