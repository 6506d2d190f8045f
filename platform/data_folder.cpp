/*
 * Chooses the folder for player data and creates it on demand. Path gathers the override and
 * environment values, lets Resolve pick the first usable one, makes it absolute and then tries to
 * create it. The override and the record of folders already created or reported are shared by the
 * whole process behind one mutex.
 */
#include "platform/data_folder.h"

#include <cstdlib>
#include <mutex>
#include <set>
#include <system_error>

#include "platform/log.h"

namespace platform {
namespace {

struct State {
  std::mutex mutex;
  std::filesystem::path overrideDir;
  std::set<std::filesystem::path> created;  // folders made (or found) already
  std::set<std::filesystem::path> reported; // folders whose creation failure was logged
};

State& GetState() {
  static State state;
  return state;
}

std::optional<std::string> Env(const char* name) {
  const char* value = std::getenv(name);
  if (!value) return std::nullopt;
  return std::string(value);
}

// A variable set to an empty string counts as unset.
bool Usable(const std::optional<std::string>& value) { return value && !value->empty(); }

std::filesystem::path Absolute(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(path, error);
  // Normalising gives spellings such as a/../b and b the same entry in the sets; on an error the
  // path is kept as given instead of throwing.
  return error ? path : absolute.lexically_normal();
}

}  // namespace

std::filesystem::path DataFolder::Resolve(const Sources& sources) {
  if (Usable(sources.overrideDir)) return *sources.overrideDir;
  if (Usable(sources.dataDirEnv)) return *sources.dataDirEnv;
  // The XDG rules ignore a relative XDG_DATA_HOME.
  if (Usable(sources.xdgDataHome) && std::filesystem::path(*sources.xdgDataHome).is_absolute()) {
    return std::filesystem::path(*sources.xdgDataHome) / "cardgame";
  }
  if (Usable(sources.home)) return std::filesystem::path(*sources.home) / ".local" / "share" / "cardgame";
  // Relative, so Path places it under the current working directory.
  return "cardgame-data";
}

DataFolder::Sources DataFolder::CurrentSources() {
  Sources sources;
  {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    if (!state.overrideDir.empty()) sources.overrideDir = state.overrideDir.string();
  }
  sources.dataDirEnv = Env("CARDGAME_DATA_DIR");
  sources.xdgDataHome = Env("XDG_DATA_HOME");
  sources.home = Env("HOME");
  return sources;
}

void DataFolder::SetOverride(const std::filesystem::path& dir) {
  State& state = GetState();
  std::lock_guard lock(state.mutex);
  // Made absolute now, so a later change of working directory does not move it; an empty path
  // stays empty and clears the override.
  state.overrideDir = dir.empty() ? dir : Absolute(dir);
}

std::filesystem::path DataFolder::Override() {
  State& state = GetState();
  std::lock_guard lock(state.mutex);
  return state.overrideDir;
}

std::filesystem::path DataFolder::Path() {
  Sources sources = CurrentSources();
  const bool noHome = !Usable(sources.overrideDir) && !Usable(sources.dataDirEnv) &&
                      !Usable(sources.xdgDataHome) && !Usable(sources.home);
  std::filesystem::path path = Absolute(Resolve(sources));

  State& state = GetState();
  // Locked only after CurrentSources has returned, because that function takes the same
  // non-recursive mutex.
  std::lock_guard lock(state.mutex);
  // A folder recorded once is not checked on disk again, which also limits the warning below to
  // one per path.
  if (state.created.count(path)) return path;
  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (!error && std::filesystem::is_directory(path, error)) {
    state.created.insert(path);
    if (noHome) Log::Warning("No HOME or data folder set; keeping player data in " + path.string());
    return path;
  }
  // The insert succeeds only the first time, so each failing folder is logged once. It is not
  // added to created, so later calls try again, and the path is returned even on failure.
  if (state.reported.insert(path).second) {
    Log::Error("The data folder " + path.string() + " could not be created: " +
               (error ? error.message() : std::string("a file of that name is in the way")));
  }
  return path;
}

}  // namespace platform
