#pragma once
// UrlOpener: opens a web address with the desktop's handler (the browser), as a phone opens a
// link with its default app. Only http and https addresses are opened; anything else (file:,
// javascript:, a custom scheme) is refused without starting anything.
//
//   platform::Status opened = platform::net::UrlOpener::Current().Open("https://example.org/game");
//
// The Linux opener starts `xdg-open <url>` directly (posix_spawn, no shell: the address is one
// argument and nothing in it is interpreted) and does not wait for it. Tests install a recording
// fake with SetCurrent.

#include <memory>
#include <string_view>

#include "platform/result.h"

namespace platform::net {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // Opens `url`; an error when it is refused or the handler cannot be started.
    [[nodiscard]] virtual Status Open(std::string_view url) = 0;

    // The installed opener, else the desktop's (XdgUrlOpener).
    static UrlOpener& Current();
    // Installs `opener` (null: back to the desktop's). Main thread.
    static void SetCurrent(std::shared_ptr<UrlOpener> opener);
    // Whether Open would try `url` (an absolute http or https address).
    static bool IsOpenable(std::string_view url);
};

// Opens addresses with xdg-open.
class XdgUrlOpener final : public UrlOpener {
public:
    [[nodiscard]] Status Open(std::string_view url) override;
};

}  // namespace platform::net
