/*
 * Builds listing addresses from one shared store address and decides which links may be opened.
 * OpenableLink passes an allowed https link on as it is and rewrites a store link through
 * ListingUrl; OpenListing sends the same kind of address to the device's URL handler and reports
 * the outcome.
 */
#include "services/utils/sdk_store.h"

#include <cctype>

#include "platform/net/http_client.h"
#include "platform/net/url_opener.h"
#include "services/utils/sdk_logger.h"

namespace {

// The static is created on first use, so it exists however early a caller needs it. The setter
// writes through this reference, and ListingUrl appends a path that starts with a slash, so the
// address should end without one.
std::string& storeAddress() {
    static std::string address = "https://play.google.com";
    return address;
}

std::string PercentEncoded(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Unsigned bytes keep values from 0x80 up valid for isalnum and as table indexes; '/' (0x2F)
    // becomes "%2F".
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '.' || c == '_' || c == '-' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// Lowers the text but not the prefix, so the prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

void SdkStore::SetStoreAddress(std::string address) { storeAddress() = std::move(address); }
const std::string& SdkStore::StoreAddress() { return storeAddress(); }

std::string SdkStore::ListingUrl(std::string_view packageId) {
    return storeAddress() + "/store/apps/details?id=" + PercentEncoded(packageId);
}

std::string SdkStore::OpenableLink(std::string_view link) {
    if (platform::net::HttpClient::IsAllowedUrl(link, /*httpsOnly=*/true)) return std::string(link);
    constexpr std::string_view kStoreScheme = "market://details?";
    if (!StartsWithNoCase(link, kStoreScheme)) return {};
    // The "id" parameter of the query.
    std::string_view query = link.substr(kStoreScheme.size());
    // Takes the first "id=" pair that has a value, wherever it stands: "x=1&id=a.b" matches on the
    // second round, and an empty "id=" is passed over.
    while (!query.empty()) {
        const auto end = query.find('&');
        const std::string_view pair = query.substr(0, end);
        if (pair.substr(0, 3) == "id=" && pair.size() > 3) {
            const std::string_view id = pair.substr(3);
            // One character outside letters, digits, '.' and '_' rejects the whole link; later
            // pairs are not tried.
            for (unsigned char c : id)
                if (!(std::isalnum(c) || c == '.' || c == '_')) return {};
            return ListingUrl(id);
        }
        // Needed to end the loop: npos + 1 wraps to 0, so the same query would be searched again
        // without end.
        if (end == std::string_view::npos) break;
        query = query.substr(end + 1);
    }
    return {};
}

bool SdkStore::OpenListing(std::string_view packageId) {
    const platform::Status opened = platform::net::UrlOpener::Current().Open(ListingUrl(packageId));
    if (!opened.ok()) SdkLogger::LogWarning("SdkStore: cannot open the store page (" + opened.error().message + ")");
    return opened.ok();
}
