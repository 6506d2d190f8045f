#pragma once
// The player's data folder: where stored settings and data files live.
//
// Chosen, first match wins:
//   1. the folder set with SetOverride (the app's --data-dir option),
//   2. the environment variable CARDGAME_DATA_DIR,
//   3. $XDG_DATA_HOME/cardgame (XDG_DATA_HOME only when it is an absolute path),
//   4. $HOME/.local/share/cardgame,
//   5. "cardgame-data" under the current directory (no HOME at all; logged as a warning).
// The folder is created on first use of Path(). Relative choices are made absolute when they
// are picked, so a later change of the working directory does not move the data.
// Thread-safe.

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

class DataFolder {
 public:
  // Where each choice comes from; Resolve works on these so tests need not touch the process's
  // environment.
  struct Sources {
    std::optional<std::string> overrideDir;   // --data-dir
    std::optional<std::string> dataDirEnv;    // CARDGAME_DATA_DIR
    std::optional<std::string> xdgDataHome;   // XDG_DATA_HOME
    std::optional<std::string> home;          // HOME
  };

  // The data folder (absolute), created when missing. A folder that cannot be created is
  // logged once as an error and still returned: file operations then fail with their own error.
  static std::filesystem::path Path();

  // Sets the folder the app was told to use (empty path: no override). Takes effect at once.
  static void SetOverride(const std::filesystem::path& dir);
  // The current override, or an empty path.
  static std::filesystem::path Override();

  // The folder the rules above pick from `sources` (not created, not made absolute).
  static std::filesystem::path Resolve(const Sources& sources);
  // The sources of this process: the override and the environment.
  static Sources CurrentSources();
};

}  // namespace platform
