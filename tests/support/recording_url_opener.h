#pragma once
// RecordingUrlOpener: a UrlOpener for tests that opens nothing and keeps every address it was
// asked to open; installed for the fixture's lifetime.

#include <memory>
#include <string>
#include <vector>

#include "platform/net/url_opener.h"

namespace testing_support {

class RecordingUrlOpener : public platform::net::UrlOpener {
public:
    platform::Status Open(std::string_view url) override {
        opened.emplace_back(url);
        if (!IsOpenable(url)) return platform::Error{platform::ErrorCode::InvalidPath, "refused"};
        return platform::Status::Ok();
    }
    std::vector<std::string> opened;
};

// Installs a RecordingUrlOpener while alive.
class ScopedRecordingUrlOpener {
public:
    ScopedRecordingUrlOpener() { platform::net::UrlOpener::SetCurrent(opener_); }
    ~ScopedRecordingUrlOpener() { platform::net::UrlOpener::SetCurrent(nullptr); }
    const std::vector<std::string>& Opened() const { return opener_->opened; }

private:
    std::shared_ptr<RecordingUrlOpener> opener_ = std::make_shared<RecordingUrlOpener>();
};

}  // namespace testing_support
