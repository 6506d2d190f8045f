/*
 * Opens web addresses by starting xdg-open, after the same address check the HTTP client uses.
 * Current returns the installed opener or else one shared XdgUrlOpener. Success from Open means
 * only that the program was started, not that a page appeared.
 */
#include "platform/net/url_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <thread>

#include "platform/net/http_client.h"

extern char** environ;

namespace platform::net {
namespace {

std::shared_ptr<UrlOpener>& Installed() {
    static std::shared_ptr<UrlOpener> installed;
    return installed;
}

}  // namespace

UrlOpener& UrlOpener::Current() {
    if (Installed()) return *Installed();
    static XdgUrlOpener desktop;
    return desktop;
}

void UrlOpener::SetCurrent(std::shared_ptr<UrlOpener> opener) { Installed() = std::move(opener); }

bool UrlOpener::IsOpenable(std::string_view url) { return HttpClient::IsAllowedUrl(url); }

Status XdgUrlOpener::Open(std::string_view url) {
    if (!IsOpenable(url)) return Error{ErrorCode::InvalidPath, "not an http(s) address: '" + std::string(url.substr(0, 200)) + "'"};
    // argv needs writable, null-terminated text, which a string_view does not promise, so both
    // strings are local copies.
    std::string program = "xdg-open", address(url);
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
    // posix_spawnp returns the error number itself, so errno is not consulted.
    if (failed != 0) return Error{ErrorCode::Io, std::string("cannot start xdg-open: ") + std::strerror(failed)};
    // xdg-open hands the address to the browser and ends; reap it without holding anyone up.
    std::thread([pid] {
        int status = 0;
        // Retries when a signal interrupts the wait; an unreaped child would remain as a zombie.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return Status::Ok();
}

}  // namespace platform::net
