#pragma once
// SdkEncryptionUtils: the kit's text digest. Names the download cache's files, nothing secret.
//
//   std::string name = SdkEncryptionUtils::GenerateMD5(url);   // 32 lower-case hex digits

#include <string>
#include <string_view>

class SdkEncryptionUtils {
public:
    // The MD5 of the UTF-8 bytes of `input`, as 32 lower-case hex digits in digest order; empty
    // (and an error logged) when the digest library refuses MD5, so callers skip the cache.
    static std::string GenerateMD5(std::string_view input);
};
