// The desktop's URL opener: only http(s) addresses, and the address reaches xdg-open as one
// argument with no shell in between (a stand-in xdg-open on PATH records what it got).

#include "platform/net/url_opener.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

namespace platform::net {
namespace {

// The first test needs nothing but the status Open returns, while the second looks at what a
// started program received. For that it puts a scratch folder at the front of PATH, opens an
// address full of shell syntax and polls for the file the script leaves there. PATH belongs to the
// whole process, so it is put back as soon as Open has returned.
TEST(UrlOpenerTest, OnlyWebAddressesAreOpened) {
    XdgUrlOpener opener;
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "market://details?id=x", "", "ftp://host/x"}) {
        SCOPED_TRACE(url);
        EXPECT_FALSE(opener.Open(url).ok());
    }
}

TEST(UrlOpenerTest, TheAddressIsOneArgumentWithoutAShell) {
    const auto folder = std::filesystem::temp_directory_path() / "cardgame_url_opener_test";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto record = folder / "args.txt";
    {
        std::ofstream script(folder / "xdg-open");
        // The record is the argument count, a bar and the first argument. It is written under
        // another name and then moved, because the polling below takes the file's existence as a
        // sign that it is complete.
        script << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << record.string() << ".tmp' && mv '" << record.string()
               << ".tmp' '" << record.string() << "'\n";
    }
    std::filesystem::permissions(folder / "xdg-open", std::filesystem::perms::owner_all);
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (folder.string() + ":" + oldPath).c_str(), 1);
    // A shell would end the command at the semicolon, turn ${IFS} into a space and so create the
    // "pwned" file.
    const std::string url = "https://example.org/a?b=1;touch${IFS}" + (folder / "pwned").string() + "&c=$(id)";
    EXPECT_TRUE(XdgUrlOpener().Open(url).ok());
    setenv("PATH", oldPath.c_str(), 1);
    // The script may finish after Open returns. If it has not within 5 s, the read gives an empty
    // text and the comparison fails.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!std::filesystem::exists(record) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(record);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "1|" + url);
    EXPECT_FALSE(std::filesystem::exists(folder / "pwned"));
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace platform::net
