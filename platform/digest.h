#pragma once
// Digest: SHA-256 and MD5 of a byte string, computed with OpenSSL's EVP interface.
//
// Used for ids and cache file names, never for secrets: MD5 stays here only because stored
// cache names are made from it. A digest can fail (the library refuses the algorithm, for
// instance under a FIPS policy), so both return an empty optional then; callers pick their
// own fallback.
//
//   auto sum = platform::Digest::Sha256("text");
//   if (sum) name = platform::Digest::ToHex(*sum, /*upperCase=*/true);

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

class Digest {
public:
    using Sha256Bytes = std::array<std::uint8_t, 32>;
    using Md5Bytes = std::array<std::uint8_t, 16>;

    // The 32-byte SHA-256 of `bytes`; empty when the library fails.
    [[nodiscard]] static std::optional<Sha256Bytes> Sha256(std::string_view bytes);
    // The 16-byte MD5 of `bytes`; empty when the library fails.
    [[nodiscard]] static std::optional<Md5Bytes> Md5(std::string_view bytes);
    // Two hex digits per byte, no separators.
    static std::string ToHex(std::span<const std::uint8_t> bytes, bool upperCase);
};

} // namespace platform
