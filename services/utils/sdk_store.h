#pragma once
// SdkStore: the application store's listing pages and the links the kit may open. The store's
// address is a setting (https by default); a store link in the store's own scheme
// ("market://details?id=<package>") opens as the same listing page on the web.
//
//   SdkStore::OpenListing(platform::AppIdentity::PackageName());   // the rating popup
//   std::string link = SdkStore::OpenableLink(game.link);          // empty: not to be opened

#include <string>
#include <string_view>

class SdkStore {
public:
    static void SetStoreAddress(std::string address);
    static const std::string& StoreAddress();
    // StoreAddress() + "/store/apps/details?id=" + the package id (percent-encoded).
    static std::string ListingUrl(std::string_view packageId);
    // `link` when it is an https address; the listing page of a "market://details?id=" link;
    // else empty (http, other schemes, malformed).
    static std::string OpenableLink(std::string_view link);
    // Opens the listing page of `packageId` with the device's URL handler; false when it could not.
    static bool OpenListing(std::string_view packageId);
};
