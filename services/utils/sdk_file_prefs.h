#pragma once
// SdkFilePrefs: small text values kept as files of their own in the player's data folder, one
// file "am_" + key per value holding the text and nothing else.
//
//   SdkFilePrefs::SetString("token", "abc");          // true when written
//   std::string t = SdkFilePrefs::GetString("token", "");
//
// A key names a file in the folder only: an empty key, or one with a path separator ('/' or '\')
// or a NUL, is refused (read gives the default, write gives false). Writes are
// atomic (the old text or the new, never a part). Nothing here throws.

#include <string>
#include <string_view>

class SdkFilePrefs {
public:
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static bool SetString(std::string_view key, std::string_view value);
    // Whether `key` may name a value file.
    static bool IsValidKey(std::string_view key);
};
