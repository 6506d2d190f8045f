/*
 * Hashes text with the platform's MD5 and returns lower-case hex, or logs an error and returns an
 * empty string.
 */
#include "services/utils/sdk_encryption_utils.h"

#include "platform/digest.h"
#include "services/utils/sdk_logger.h"

std::string SdkEncryptionUtils::GenerateMD5(std::string_view input) {
    const auto digest = platform::Digest::Md5(input);
    if (!digest) {
        SdkLogger::LogError("SdkEncryptionUtils: MD5 is not available");
        return {};
    }
    return platform::Digest::ToHex(*digest, /*upperCase=*/false);
}
