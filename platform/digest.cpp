/*
 * Computes both digests through RunDigest, which takes an OpenSSL context through init, update and
 * final. Sha256 and Md5 pick the algorithm and supply a buffer of its size, and a failed step
 * reaches the caller as an empty optional. ToHex turns such bytes into text.
 */
#include "platform/digest.h"

#include <memory>

#include <openssl/evp.h>

namespace platform {
namespace {

// Runs one EVP digest into `out`; false on any library failure or a size that does not fit.
bool RunDigest(const EVP_MD* md, std::string_view bytes, std::uint8_t* out, unsigned expected) {
    if (md == nullptr) return false;
    // Frees the context on every return below.
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!ctx) return false;
    unsigned length = 0;
    if (EVP_DigestInit_ex(ctx.get(), md, nullptr) != 1) return false;
    if (EVP_DigestUpdate(ctx.get(), bytes.data(), bytes.size()) != 1) return false;
    // Must come before the final step, which writes the algorithm's full digest length into out.
    if (static_cast<unsigned>(EVP_MD_get_size(md)) != expected) return false;
    if (EVP_DigestFinal_ex(ctx.get(), out, &length) != 1) return false;
    return length == expected;
}

} // namespace

std::optional<Digest::Sha256Bytes> Digest::Sha256(std::string_view bytes) {
    Sha256Bytes out{};
    if (!RunDigest(EVP_sha256(), bytes, out.data(), static_cast<unsigned>(out.size()))) return std::nullopt;
    return out;
}

std::optional<Digest::Md5Bytes> Digest::Md5(std::string_view bytes) {
    Md5Bytes out{};
    if (!RunDigest(EVP_md5(), bytes, out.data(), static_cast<unsigned>(out.size()))) return std::nullopt;
    return out;
}

std::string Digest::ToHex(std::span<const std::uint8_t> bytes, bool upperCase) {
    const char* digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        // High half first: 0x3A becomes "3A", or "3a" in lower case.
        text.push_back(digits[b >> 4]);
        text.push_back(digits[b & 0x0F]);
    }
    return text;
}

} // namespace platform
