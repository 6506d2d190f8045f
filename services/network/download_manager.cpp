/*
 * Takes queued requests one by one through cache, network and callback, with at most one GET in
 * flight. The queueing calls append under objLock_; Update starts the chain when nothing runs, and
 * StartNext then takes items until Run reports that one has gone to the network. That item's
 * completion handles the answer, finishes the item and calls StartNext again, so the chain goes on
 * without waiting for Update. The lock guards the list alone: isDownloading_ and the two limits
 * are used without it, on the main thread.
 */
#include "services/network/download_manager.h"

#include <exception>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "platform/data_folder.h"
#include "platform/files.h"
#include "services/network/kit_http.h"
#include "services/utils/sdk_encryption_utils.h"
#include "services/utils/sdk_image_utils.h"
#include "services/utils/sdk_logger.h"
#include "services/utils/sdk_utils.h"

namespace {

// Both limits are shared by the whole process and read when a GET is built, so a change reaches
// the next request and not the one already running.
double requestTimeout = 30.0;
std::size_t maxDownloadBytes = 4 * 1024 * 1024;

bool IsPicture(DownloadManager::FileType type) {
    return type == DownloadManager::FileType::ImagePng || type == DownloadManager::FileType::ImageJpg;
}

// Keeps differently sized copies of one address apart in the cache. A limit of 128 by 64 gives
// "_128_64"; 128 by 0 counts as no limit and gives an empty suffix, the same as plain options or a
// text.
std::string SizeSuffix(DownloadManager::FileType type, const DownloadManager::DownloadOptions& options) {
    if (!IsPicture(type)) return {};
    const auto* image = dynamic_cast<const DownloadManager::DownloadImageOptions*>(&options);
    if (!image || image->MaxWidth <= 0 || image->MaxHeight <= 0) return {};
    return "_" + std::to_string(image->MaxWidth) + "_" + std::to_string(image->MaxHeight);
}

}  // namespace

// Zero, a negative number or NaN puts the 30 s default back, so a request can't be given a
// time-out of 0.
void DownloadManager::SetRequestTimeout(double seconds) { requestTimeout = seconds > 0 ? seconds : 30.0; }
double DownloadManager::RequestTimeout() { return requestTimeout; }
void DownloadManager::SetMaxDownloadBytes(std::size_t bytes) { maxDownloadBytes = bytes > 0 ? bytes : 4 * 1024 * 1024; }
std::size_t DownloadManager::MaxDownloadBytes() { return maxDownloadBytes; }

std::filesystem::path DownloadManager::PathCached() { return platform::DataFolder::Path() / "cached"; }

std::string DownloadManager::GetExtFileType(FileType type) {
    switch (type) {
        case FileType::Text: return "txt";
        case FileType::ImagePng: return "png";
        case FileType::ImageJpg: return "jpg";
    }
    return {};
}

// Run passes the size suffix as ext, so a PNG limited to 128 by 64 is named digest_128_64.png. An
// empty path means no digest, and Run then works without the cache.
std::filesystem::path DownloadManager::GetCachedFilePath(std::string_view url, FileType type, std::string_view ext) {
    const std::string digest = SdkEncryptionUtils::GenerateMD5(url);
    if (digest.empty()) return {};
    return PathCached() / (digest + std::string(ext) + "." + GetExtFileType(type));
}

bool DownloadManager::CheckCachedFolder() {
    std::error_code error;
    std::filesystem::create_directories(PathCached(), error);
    // An existing folder is no error for create_directories. The second test catches a path taken
    // by something else; error may then be clear, hence the fixed words in the message.
    if (error || !std::filesystem::is_directory(PathCached(), error)) {
        SdkLogger::LogError("DownloadManager:" + (error ? error.message() : std::string("not a folder")));
        return false;
    }
    return true;
}

void DownloadManager::GetText(std::string url, std::shared_ptr<const DownloadOptions> options, DownloadDone done) {
    // The arguments are moved only when an instance takes them, so done is still whole for the
    // error reply below.
    if (DownloadManager* manager = Instance()) return manager->DownloadResource(std::move(url), FileType::Text, std::move(options), std::move(done));
    SdkLogger::LogError("DownloadManager: no instance");
    if (done) done(Status::Error, "DownloadManager: no instance", Data{});
}

void DownloadManager::GetPng(std::string url, std::shared_ptr<const DownloadImageOptions> options, DownloadDone done) {
    if (DownloadManager* manager = Instance())
        return manager->DownloadResource(std::move(url), FileType::ImagePng, std::move(options), std::move(done));
    SdkLogger::LogError("DownloadManager: no instance");
    if (done) done(Status::Error, "DownloadManager: no instance", Data{});
}

void DownloadManager::GetJpg(std::string url, std::shared_ptr<const DownloadImageOptions> options, DownloadDone done) {
    if (DownloadManager* manager = Instance())
        return manager->DownloadResource(std::move(url), FileType::ImageJpg, std::move(options), std::move(done));
    SdkLogger::LogError("DownloadManager: no instance");
    if (done) done(Status::Error, "DownloadManager: no instance", Data{});
}

void DownloadManager::Awake() {
    SdkMonoSingleton::Awake();
    if (!IsInstance()) return;
    isDownloading_ = false;
    {
        std::lock_guard lock(objLock_);
        downloadList_.clear();
    }
    CheckCachedFolder();
}

void DownloadManager::DownloadResource(std::string url, FileType fileType, std::shared_ptr<const DownloadOptions> options,
                                       DownloadDone onDownloadDone) {
    // Checked before the lock and the push, since Run dereferences Options without a test of its
    // own.
    if (!options) throw std::invalid_argument("DownloaOptions is null");
    std::lock_guard lock(objLock_);
    downloadList_.push_back({std::move(url), fileType, std::move(options), std::move(onDownloadDone)});
}

std::size_t DownloadManager::PendingCount() const {
    std::lock_guard lock(objLock_);
    return downloadList_.size();
}

// Requests start here, at a frame, so a callback never runs inside the call that queued it.
void DownloadManager::Update() {
    if (!isDownloading_) StartNext();
}

void DownloadManager::StartNext() {
    for (;;) {
        DownloadItem item;
        {
            // The lock ends before Run, because Run may call the item's callback and that callback
            // may queue another request, which takes the same non-recursive mutex.
            std::lock_guard lock(objLock_);
            if (downloadList_.empty()) {
                isDownloading_ = false;
                return;
            }
            isDownloading_ = true;
            item = std::move(downloadList_.front());
            downloadList_.pop_front();
        }
        // True means the item has already ended, so a row of cache hits is worked through in this
        // one call, without recursion.
        if (!Run(std::move(item))) return;
    }
}

bool DownloadManager::ReadCache(const DownloadItem& item, const std::filesystem::path& path, Outcome& outcome) const {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return false;
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) return false;  // a read failure is a miss
    if (item.Type == FileType::Text) {
        outcome = {Status::OK, "cached", std::move(bytes)};
        return true;
    }
    auto decoded = platform::Texture::DecodePngOrJpeg(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    if (!decoded) return false;  // goes on to the network
    outcome = {Status::OK, "cached", std::make_shared<platform::Texture>(std::move(*decoded))};
    return true;
}

bool DownloadManager::Run(DownloadItem item) {
    const DownloadOptions& options = *item.Options;
    const std::filesystem::path path = GetCachedFilePath(item.Url, item.Type, SizeSuffix(item.Type, options));
    const bool folderUsable = !path.empty() && CheckCachedFolder();

    Outcome cached;
    // Asked before reachability, so a cached copy is served offline too. IsCache governs writing
    // only; IsRefresh skips the read, and offline such a request ends as NoInternet even if a copy
    // is on disk.
    if (folderUsable && !options.IsRefresh && ReadCache(item, path, cached)) {
        Finish(item, std::move(cached));
        return true;
    }
    if (!SdkUtils::IsNetworkReachable()) {
        Finish(item, {Status::NoInternet, "", Data{}});
        return true;
    }

    platform::net::HttpRequest request;
    request.url = item.Url;
    request.timeoutSeconds = requestTimeout;
    request.maxBodyBytes = options.MaxBytes > 0 ? options.MaxBytes : maxDownloadBytes;
    // Moved only after the address has been copied into the request. The completion shares the
    // item so that Finish can clear it from a lambda whose captures are const.
    auto running = std::make_shared<DownloadItem>(std::move(item));
    KitHttp::Send(std::move(request), platform::Ref<platform::Object>(this),
                  [this, running, path, folderUsable](platform::net::HttpResult answer) {
                      Finish(*running, HandleAnswer(*running, path, folderUsable, answer));
                      // isDownloading_ is still true here, so Update can't start a second request
                      // in between; StartNext clears it once the list is empty.
                      StartNext();
                  });
    return false;
}

DownloadManager::Outcome DownloadManager::HandleAnswer(const DownloadItem& item, const std::filesystem::path& path,
                                                       bool folderUsable, const platform::net::HttpResult& answer) const {
    if (!answer.succeeded()) return {Status::Error, answer.FailureText(), Data{}};
    const DownloadOptions& options = *item.Options;
    const bool store = options.IsCache && folderUsable;
    const std::string cacheName = store ? std::filesystem::relative(path, platform::DataFolder::Path()).string() : "";
    try {
        if (item.Type == FileType::Text) {
            if (store) (void)platform::Files::WriteText(cacheName, answer.body);  // a write failure is ignored
            return {Status::OK, "download", answer.body};
        }
        auto decoded = platform::Texture::DecodePngOrJpeg(
            std::span(reinterpret_cast<const std::uint8_t*>(answer.body.data()), answer.body.size()));
        if (!decoded) return {Status::InValidType, "", Data{}};
        const auto* image = dynamic_cast<const DownloadImageOptions*>(&options);
        auto picture = std::make_shared<platform::Texture>(std::move(*decoded));
        // Plain options carry no limits, so a picture asked for with them keeps its decoded size.
        if (image) picture = SdkImageUtils::ResizeTextureMaxSize(picture, image->MaxWidth, image->MaxHeight, image->IsOptimize);
        if (store) {
            // Encoded by the asked type, not by what the server sent: a JPEG answer to GetPng is
            // stored as PNG, in line with the file's extension.
            const auto bytes = item.Type == FileType::ImagePng ? picture->EncodeToPng() : picture->EncodeToJpeg();
            if (!bytes.empty()) (void)platform::Files::WriteBytes(cacheName, bytes);
        }
        return {Status::OK, "download", picture};
    } catch (const std::exception& e) {
        return {Status::Exception, e.what(), Data{}};
    }
}

void DownloadManager::Finish(DownloadItem& item, Outcome outcome) {
    if (item.OnDownloadDone) {
        // A std::exception thrown by the callback is logged and goes no further, so the queue
        // moves on.
        try {
            item.OnDownloadDone(outcome.status, outcome.message, outcome.data);
        } catch (const std::exception& e) {
            SdkLogger::LogException(e);
        }
    }
    // Lets go of the callback's captures and the options now, not when the last holder of the item
    // goes.
    item = DownloadItem{};
}
