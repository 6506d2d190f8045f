#include "platform/scoped_data_folder.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include "platform/data_folder.h"
#include "platform/log.h"

namespace platform {

ScopedDataFolder::ScopedDataFolder() : previous_(DataFolder::Override()) {
  std::string pattern = (std::filesystem::temp_directory_path() / "cardgame-test-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) {
    Log::Error("ScopedDataFolder: could not create a temporary folder from " + pattern);
    std::abort();  // a test without its own folder would write into the player's real data
  }
  path_ = pattern;
  DataFolder::SetOverride(path_);
}

ScopedDataFolder::~ScopedDataFolder() {
  DataFolder::SetOverride(previous_);
  std::error_code error;
  std::filesystem::remove_all(path_, error);
}

}  // namespace platform
