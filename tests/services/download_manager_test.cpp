// The download manager against a loopback server: the cache's hit, miss and refresh, picture
// fitting and its cache names, offline and invalid answers, HTTP errors, the GET time-out and the
// size cap, and the queue: one at a time in arrival order, exactly one callback per request.

#include "services/network/download_manager.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "network_fixture.h"
#include "services/utils/sdk_encryption_utils.h"

namespace {

using Status = DownloadManager::Status;

// Keeps copies of what one callback received, because the message and data arrive as references. A
// picture is held by shared pointer, so copying the answer shares the texture and does not
// duplicate it.
struct Answer {
    Status status;
    std::string message;
    DownloadManager::Data data;
};

// Turns the callback interface into calls that return an answer: each helper sends a request,
// steps the loop until one more answer is recorded and returns that one. Tests about order or
// queueing call the manager directly instead.
class DownloadManagerTest : public NetworkFixture {
protected:
    DownloadManagerTest() {
        CreateKit();
        // The kit is created before this component, and the static GetText and GetJpg calls need
        // the component to exist.
        manager_ = platform::GameObject::Create("DownloadManager")->AddComponent<DownloadManager>();
        DownloadManager::SetRequestTimeout(0.2);
    }
    ~DownloadManagerTest() override {
        // The time-out and the size cap are static and outlive the fixture, so they are set back
        // here; otherwise the short 0.2 or a test's small cap would reach the tests that follow.
        DownloadManager::SetRequestTimeout(30);
        DownloadManager::SetMaxDownloadBytes(4 * 1024 * 1024);
    }

    // A callback that records into answers_.
    DownloadManager::DownloadDone Record() {
        // The callback holds a plain pointer to the fixture, so it may run only while the test is
        // alive.
        return [this](Status s, const std::string& m, const DownloadManager::Data& d) { answers_.push_back({s, m, d}); };
    }
    Answer Text(const std::string& path, DownloadManager::DownloadOptions options = {}) {
        // Counted before the request, so an answer left from an earlier call cannot end the wait.
        const std::size_t before = answers_.size();
        DownloadManager::GetText(server_.Url(path), std::make_shared<DownloadManager::DownloadOptions>(options), Record());
        // The answer never arrives inside the call that asks, so the loop has to be stepped here.
        StepUntil([&] { return answers_.size() > before; });
        return answers_.back();
    }
    Answer Picture(const std::string& path, int maxW, int maxH, bool jpg = true) {
        auto options = std::make_shared<DownloadManager::DownloadImageOptions>();
        options->MaxWidth = maxW;
        options->MaxHeight = maxH;
        const std::size_t before = answers_.size();
        if (jpg)
            DownloadManager::GetJpg(server_.Url(path), options, Record());
        else
            DownloadManager::GetPng(server_.Url(path), options, Record());
        StepUntil([&] { return answers_.size() > before; });
        return answers_.back();
    }
    // Built from the iterator range, so zero bytes inside an encoded picture are kept and do not
    // cut the body short.
    static std::string Bytes(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }
    // Gives null when the answer holds a text or nothing, so a test can check for a picture
    // without a throwing access.
    static std::shared_ptr<platform::Texture> PictureOf(const Answer& a) {
        auto* p = std::get_if<std::shared_ptr<platform::Texture>>(&a.data);
        return p ? *p : nullptr;
    }

    DownloadManager* manager_ = nullptr;
    std::vector<Answer> answers_;
};

TEST_F(DownloadManagerTest, TextsAreCachedServedFromTheCacheAndRefreshed) {
    server_.Route("/news.txt", Reply::Answer(200, "first"));
    Answer a = Text("/news.txt");
    EXPECT_EQ(a.status, Status::OK);
    EXPECT_EQ(a.message, "download");
    EXPECT_EQ(std::get<std::string>(a.data), "first");
    const auto path = DownloadManager::GetCachedFilePath(server_.Url("/news.txt"), DownloadManager::FileType::Text, "");
    // The name is the MD5 of the full address plus the type's extension, so another address or
    // another type gets a file of its own.
    EXPECT_EQ(path, DownloadManager::PathCached() / (SdkEncryptionUtils::GenerateMD5(server_.Url("/news.txt")) + ".txt"));
    EXPECT_TRUE(std::filesystem::exists(path));

    // The server's text changes while the address stays the same, so "first" in the next answer
    // can only come from the cache.
    server_.Route("/news.txt", Reply::Answer(200, "second"));
    Answer hit = Text("/news.txt");
    EXPECT_EQ(hit.message, "cached");
    EXPECT_EQ(std::get<std::string>(hit.data), "first");
    EXPECT_EQ(server_.RequestCount("/news.txt"), 1);

    DownloadManager::DownloadOptions noCache;
    noCache.IsCache = false;
    EXPECT_EQ(Text("/news.txt", noCache).message, "cached");  // IsCache plays no part in reading

    DownloadManager::DownloadOptions refresh;
    // A refresh skips reading the cache but still writes to it, which is why the plain request
    // after it answers "cached" with the new text.
    refresh.IsRefresh = true;
    Answer fresh = Text("/news.txt", refresh);
    EXPECT_EQ(fresh.message, "download");
    EXPECT_EQ(std::get<std::string>(fresh.data), "second");
    EXPECT_EQ(Text("/news.txt").message, "cached");
    EXPECT_EQ(std::get<std::string>(answers_.back().data), "second");  // overwritten

    server_.Route("/once.txt", Reply::Answer(200, "x"));
    // With IsCache off and nothing stored, the text is downloaded but leaves no file behind.
    EXPECT_EQ(Text("/once.txt", noCache).message, "download");
    EXPECT_FALSE(std::filesystem::exists(
        DownloadManager::GetCachedFilePath(server_.Url("/once.txt"), DownloadManager::FileType::Text, "")));
}

TEST_F(DownloadManagerTest, PicturesAreFittedAndCachedUnderTheirAskedSize) {
    // Twice as wide as high: fitting 1000 by 500 into 256 by 256 scales both sides by 0.256,
    // giving 256 by 128, so the proportions are kept.
    const platform::Texture big(1000, 500, {200, 40, 40, 255});
    server_.Route("/icon.jpg", Reply::Answer(200, Bytes(big.EncodeToJpeg()), "image/jpeg"));
    Answer a = Picture("/icon.jpg", 256, 256);
    ASSERT_EQ(a.status, Status::OK);
    ASSERT_NE(PictureOf(a), nullptr);
    EXPECT_EQ(PictureOf(a)->Width(), 256);
    EXPECT_EQ(PictureOf(a)->Height(), 128);
    // The suffix holds the size asked for, not the 256 by 128 that came out, because the name must
    // be known before the picture is decoded.
    const auto cached = DownloadManager::PathCached() / (SdkEncryptionUtils::GenerateMD5(server_.Url("/icon.jpg")) + "_256_256.jpg");
    EXPECT_TRUE(std::filesystem::exists(cached));
    Answer hit = Picture("/icon.jpg", 256, 256);
    EXPECT_EQ(hit.message, "cached");
    EXPECT_EQ(PictureOf(hit)->Width(), 256);  // the cache holds the shrunk picture

    // One side of 0 is enough to lift the limit for both. The name then has no size suffix, so the
    // shrunk copy does not match and the picture is downloaded again.
    Answer unlimited = Picture("/icon.jpg", 0, 256);  // no suffix, not shrunk
    EXPECT_EQ(unlimited.message, "download");
    EXPECT_EQ(PictureOf(unlimited)->Width(), 1000);
    EXPECT_TRUE(std::filesystem::exists(DownloadManager::PathCached() /
                                        (SdkEncryptionUtils::GenerateMD5(server_.Url("/icon.jpg")) + ".jpg")));

    // Smaller than the 64 by 64 limit, so it is not enlarged to fill it: the width of 10 only goes
    // up to 12, the next multiple of 4.
    const platform::Texture small(10, 6, {0, 0, 255, 255});
    server_.Route("/small.png", Reply::Answer(200, Bytes(small.EncodeToPng()), "image/png"));
    Answer png = Picture("/small.png", 64, 64, /*jpg=*/false);
    EXPECT_EQ(PictureOf(png)->Width(), 12);  // IsOptimize: sides raised to multiples of 4
    // PNG is lossless and the picture has a single colour, so the exact value survives the change
    // of size.
    EXPECT_EQ(PictureOf(png)->GetPixel(5, 3), (platform::Color32{0, 0, 255, 255}));
}

TEST_F(DownloadManagerTest, FailuresEachEndInTheirOneStatus) {
    server_.Route("/page.html", Reply::Answer(200, "<html>not a picture</html>", "text/html"));
    server_.Route("/gone", Reply::Answer(404, "no"));
    server_.Route("/big", Reply::Answer(200, std::string(64 * 1024, 'x')));
    // The cap is 16 KiB and the body 64 KiB, so this request must fail even though the server
    // answers 200.
    DownloadManager::SetMaxDownloadBytes(16 * 1024);

    // The request itself succeeds with 200; it is the body that cannot be read as a picture, hence
    // a status apart from Error.
    Answer invalid = Picture("/page.html", 128, 128);
    EXPECT_EQ(invalid.status, Status::InValidType);
    EXPECT_EQ(invalid.message, "");
    EXPECT_TRUE(std::holds_alternative<std::monostate>(invalid.data));

    Answer missing = Text("/gone");
    EXPECT_EQ(missing.status, Status::Error);
    EXPECT_EQ(missing.message, "HTTP 404");
    EXPECT_FALSE(std::filesystem::exists(
        DownloadManager::GetCachedFilePath(server_.Url("/gone"), DownloadManager::FileType::Text, "")));

    Answer big = Text("/big");
    EXPECT_EQ(big.status, Status::Error);
    EXPECT_NE(big.message.find("larger than"), std::string::npos) << big.message;

    // Comes last because it cuts off the later requests. The page was asked for above only as a
    // picture, so no cached text can answer in place of the network.
    platform::Reachability::SetOverride(platform::NetworkReachability::None);
    Answer offline = Text("/page.html");
    EXPECT_EQ(offline.status, Status::NoInternet);
    EXPECT_EQ(offline.message, "");
    EXPECT_EQ(server_.RequestCount("/page.html"), 1);  // not asked
}

TEST_F(DownloadManagerTest, AHungRequestTimesOutAndTheQueueGoesOnInOrder) {
    server_.Route("/hang", Reply::Hang());
    server_.Route("/a", Reply::Answer(200, "A"));
    // The delay would let the last /a overtake /b if requests ran side by side, so the order
    // checked below shows that they run one at a time.
    server_.Route("/b", Reply::Answer(200, "B").Delayed(20));
    const auto options = std::make_shared<DownloadManager::DownloadOptions>();
    std::vector<std::string> order;
    for (const char* path : {"/hang", "/a", "/b", "/a"}) {
        // The lambda keeps the path pointer by value; it points to a string literal, so it is
        // still valid when the answer arrives, long after the loop variable is gone.
        DownloadManager::GetText(server_.Url(path), options,
                                 [&order, path](Status s, const std::string& m, const DownloadManager::Data&) {
                                     order.push_back(std::string(path) + ":" + std::to_string(static_cast<int>(s)) + ":" + m);
                                 });
    }
    EXPECT_TRUE(order.empty());  // nothing answers inside the call that asked
    // The count takes in all four requests, the first in line as well.
    EXPECT_EQ(manager_->PendingCount(), 4u);
    StepUntil([&] { return order.size() == 4; });
    ASSERT_EQ(order.size(), 4u);
    // The search is pinned to position 0, so only the path and status 1 are compared and the
    // wording of the time-out message stays free.
    EXPECT_EQ(order[0].rfind("/hang:1:", 0), 0u) << order[0];  // Error: the time-out
    EXPECT_EQ(order[1], "/a:0:download");
    EXPECT_EQ(order[2], "/b:0:download");
    // The second /a was queued before the first had been downloaded and still answers "cached", so
    // the cache is looked up when a request's turn comes, not when it is queued.
    EXPECT_EQ(order[3], "/a:0:cached");
    EXPECT_FALSE(manager_->IsDownloading());
}

TEST_F(DownloadManagerTest, AnUnreadableCachedPictureIsFetchedAgain) {
    const platform::Texture icon(8, 8, {1, 2, 3, 255});
    server_.Route("/i.png", Reply::Answer(200, Bytes(icon.EncodeToPng()), "image/png"));
    // The suffix must match the 64 by 64 asked for below, or the request would look for another
    // file and never meet the broken one.
    const auto path = DownloadManager::GetCachedFilePath(server_.Url("/i.png"), DownloadManager::FileType::ImagePng, "_64_64");
    // The folder has to exist first, since std::ofstream creates no directories. The braces around
    // the write close the stream, so the text is in the file before the request reads it.
    ASSERT_TRUE(DownloadManager::CheckCachedFolder());
    { std::ofstream(path) << "broken"; }
    Answer a = Picture("/i.png", 64, 64, /*jpg=*/false);
    EXPECT_EQ(a.message, "download");
    // A single request shows that the broken file led to one fetch, not to an error or a repeated
    // download.
    EXPECT_EQ(server_.RequestCount("/i.png"), 1);
}

TEST_F(DownloadManagerTest, MissingOptionsAreAProgrammingFault) {
    try {
        // Null options throw inside the call itself and not through the callback, and the empty
        // queue checked below shows that nothing was added before the throw.
        manager_->DownloadResource(server_.Url("/a"), DownloadManager::FileType::Text, nullptr, Record());
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "DownloaOptions is null");
    }
    EXPECT_EQ(manager_->PendingCount(), 0u);
}

}  // namespace
