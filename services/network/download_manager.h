#pragma once
// DownloadManager: the kit's downloader of small remote texts and PNG or JPEG pictures, one at a
// time in the order asked for, with a file cache in the data folder's "cached" folder so that a
// resource fetched once is served from disk afterwards. Pictures are shrunk to the asked maximum
// size before they are cached and handed out.
//
//   auto options = std::make_shared<DownloadManager::DownloadImageOptions>();
//   options->MaxWidth = options->MaxHeight = 128;
//   DownloadManager::GetJpg(url, options, [](DownloadManager::Status s, const std::string& msg,
//                                            const DownloadManager::Data& data) { ... });
//
// Road of a request: queued (under the list's lock) -> started at the manager's next frame when
// none runs -> cache file read (a hit ends it: OK "cached") -> no reachability: NoInternet ->
// GET with a time-out (RequestTimeout, 30 s) and a size cap (MaxDownloadBytes) -> answer
// handled (OK "download", InValidType for a picture that does not decode, Exception for a failure
// while handling it, Error for a failed request, an HTTP error status or a time-out) -> its one
// callback on the main thread -> the next request. A hung server therefore holds the queue for
// at most the time-out. The cache holds the shrunk picture, keyed by the asked size.
//
// Cache names: MD5 of the address (32 lower-case hex digits), then "_<MaxWidth>_<MaxHeight>" for a
// picture asked with both above 0, then "." and "txt", "png" or "jpg".
//
// On this platform pictures have no in-memory compression: IsOptimize asks only for sides that
// are multiples of 4. Main thread, apart from the queueing, which any thread may do.

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>

#include "platform/net/http_client.h"
#include "platform/texture.h"
#include "services/core/sdk_mono_singleton.h"

class DownloadManager : public SdkMonoSingleton<DownloadManager> {
public:
    enum class FileType { Text = 0, ImagePng = 1, ImageJpg = 2 };
    enum class Status { OK = 0, Error = 1, NoInternet = 2, InValidType = 3, Exception = 4 };

    struct DownloadOptions {
        virtual ~DownloadOptions() = default;
        bool IsCache = true;     // store what was downloaded
        bool IsRefresh = false;  // ignore a cached copy and fetch again
        std::size_t MaxBytes = 0;  // a larger answer is refused before decoding (0: MaxDownloadBytes())
    };
    struct DownloadImageOptions : DownloadOptions {
        int MaxWidth = 0;  // 0: no limit (both must be above 0 for a limit)
        int MaxHeight = 0;
        bool IsOptimize = true;  // sides made multiples of 4
    };

    // Nothing, the downloaded text, or the picture.
    using Data = std::variant<std::monostate, std::string, std::shared_ptr<platform::Texture>>;
    using DownloadDone = std::function<void(Status status, const std::string& message, const Data& data)>;

    // Queue a request on the instance. Without an instance the callback gets Error at once
    // ("DownloadManager: no instance"), so no request is left without its answer.
    static void GetText(std::string url, std::shared_ptr<const DownloadOptions> options, DownloadDone onDownloadDone);
    static void GetPng(std::string url, std::shared_ptr<const DownloadImageOptions> options, DownloadDone onDownloadDone);
    static void GetJpg(std::string url, std::shared_ptr<const DownloadImageOptions> options, DownloadDone onDownloadDone);

    // The common step. Null options throw std::invalid_argument("DownloaOptions is null") and queue
    // nothing (a programming fault).
    void DownloadResource(std::string url, FileType fileType, std::shared_ptr<const DownloadOptions> options,
                          DownloadDone onDownloadDone);

    // PathCached() / (MD5(url) + ext + "." + extension of `type`); empty when MD5 is not available.
    static std::filesystem::path GetCachedFilePath(std::string_view url, FileType type, std::string_view ext);
    // "txt", "png", "jpg".
    static std::string GetExtFileType(FileType type);
    // Creates the cache folder when missing; true when it exists afterwards (a failure is logged).
    static bool CheckCachedFolder();
    // The data folder's "cached" folder.
    static std::filesystem::path PathCached();

    // The GET time-out (30 s by default; tests shorten it) and the answer's size cap (4 MiB).
    static void SetRequestTimeout(double seconds);
    static double RequestTimeout();
    static void SetMaxDownloadBytes(std::size_t bytes);
    static std::size_t MaxDownloadBytes();

    // Requests waiting (the running one not counted), and whether one runs.
    std::size_t PendingCount() const;
    bool IsDownloading() const { return isDownloading_; }

protected:
    void Awake() override;
    void Update() override;

private:
    struct DownloadItem {
        std::string Url;
        FileType Type = FileType::Text;
        std::shared_ptr<const DownloadOptions> Options;
        DownloadDone OnDownloadDone;
    };
    struct Outcome {
        Status status = Status::Error;
        std::string message;
        Data data;
    };

    // Runs requests until one waits for the network or none is left.
    void StartNext();
    // True when the item ended at once (cache hit, offline); false while its GET runs.
    bool Run(DownloadItem item);
    // The cached copy of the item, when there is a usable one.
    bool ReadCache(const DownloadItem& item, const std::filesystem::path& path, Outcome& outcome) const;
    Outcome HandleAnswer(const DownloadItem& item, const std::filesystem::path& path, bool folderUsable,
                         const platform::net::HttpResult& answer) const;
    void Finish(DownloadItem& item, Outcome outcome);

    bool isDownloading_ = false;
    mutable std::mutex objLock_;
    std::deque<DownloadItem> downloadList_;  // guarded by objLock_
};
