// The one list of shipped tables drives start-up, --check-data and this bad-table test: every
// entry's planted fault is refused by start-up (in process and by the real program, before the
// player's folder is made) and reported once by the data check.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "home/startup/shipped_table_registry.h"
#include "home/startup/shipped_tables.h"

namespace {

namespace fs = std::filesystem;

// The root of the source tree, fixed at build time. The tables lie in its data folder, which is
// read and copied here but not written to.
const fs::path kSource(CARDGAME_SOURCE_DIR);

// Binary mode keeps the bytes as they are, line ends included. A file that cannot be opened gives
// an empty string, not an error.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A copy of the shipped data below a scratch folder of the test (`test`: tests run side by side),
// with the entry's fault planted.
class PlantedFault {
public:
    PlantedFault(const ShippedTableEntry& entry, std::string_view test)
        : root_(fs::path(CARDGAME_BINARY_DIR) / "bad-tables" / std::string(test) / std::string(entry.name)) {
        // Leftovers of an earlier run must go first: the copy below does not overwrite, so it
        // would throw on files that already exist.
        fs::remove_all(root_);
        fs::create_directories(root_);
        fs::copy(kSource / "data", root_ / "data", fs::copy_options::recursive);
        const ShippedTableFault& fault = entry.fault;
        std::istringstream lines(ReadAll(root_ / fault.file));
        std::string text, line;
        // Lines count from 1, as in the registry entry. getline drops the line feed and the loop
        // puts it back, so a file without a final line feed gains one.
        for (int number = 1; std::getline(lines, line); ++number) {
            if (number == fault.line) {
                const std::string changed =
                    std::regex_replace(line, std::regex(std::string(fault.pattern)), std::string(fault.replacement));
                // Set only if the pattern really changed the text. A line number past the end of
                // the file, or a pattern that no longer matches, leaves it false, and the tests
                // stop there instead of checking a sound copy.
                planted_ = changed != line;
                line = changed;
            }
            text += line + "\n";
        }
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before a test reads the file.
        std::ofstream(root_ / fault.file, std::ios::binary) << text;
    }
    const fs::path& Root() const { return root_; }
    bool Planted() const { return planted_; }

private:
    fs::path root_;
    bool planted_ = false;
};

std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t count = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
    return count;
}

// A status of -1 means that the command could not be started or did not exit normally.
struct ProgramRun {
    int status;
    std::string output;
};

// The real program on `assets`, its terminal output and exit status.
ProgramRun RunProgram(const fs::path& assets, const std::string& arguments) {
    // The dummy audio driver lets the program run on a machine without sound. Standard error is
    // joined to standard output because the pipe carries only the latter.
    const std::string command = "CARDGAME_ASSETS='" + assets.string() + "' SDL_AUDIODRIVER=dummy '" +
                                std::string(CARDGAME_PROGRAM) + "' " + arguments + " 2>&1";
    ProgramRun run{-1, ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> chunk{};
    while (std::size_t got = std::fread(chunk.data(), 1, chunk.size(), pipe)) run.output.append(chunk.data(), got);
    // pclose gives a wait status, not the exit code itself, so the code has to be unpacked before
    // it can be compared with 1.
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(ShippedTableRegistryTest, TheShippedTablesAreSound) {
    std::ostringstream out, err;
    EXPECT_EQ(CheckShippedTables(kSource, out, err), 0) << err.str();
    // One "ok: " per entry, so a table that the check skips without a word also fails the test.
    EXPECT_EQ(Count(out.str(), "ok: "), ShippedTableRegistry().size()) << out.str();
    EXPECT_TRUE(ShippedTables::Load(kSource).ok());
}

TEST(ShippedTableRegistryTest, EveryTableRefusesItsFaultAndTheCheckNamesItOnce) {
    for (const ShippedTableEntry& entry : ShippedTableRegistry()) {
        SCOPED_TRACE(std::string(entry.name));
        const PlantedFault planted(entry, "in-process");
        // Fatal, because without a planted fault the checks below would be judging good data.
        ASSERT_TRUE(planted.Planted()) << "the fault does not match line " << entry.fault.line << " of "
                                       << entry.fault.file;
        std::ostringstream out, err;
        EXPECT_EQ(CheckShippedTables(planted.Root(), out, err), 1);
        EXPECT_EQ(Count(err.str(), "error: "), 1u) << err.str();
        // Together with the count of one, this ties the only error to the entry's own table; a
        // fault that spilled over into another table would fail here or above.
        EXPECT_NE(err.str().find("error: " + std::string(entry.name) + ": "), std::string::npos) << err.str();
        EXPECT_NE(err.str().find(std::string(entry.fault.message)), std::string::npos) << err.str();

        const auto loaded = ShippedTables::Load(planted.Root());
        // The data check reports a fault in both kinds of table, but only a required one stops
        // start-up. The others must still load.
        if (entry.atStartUp == ShippedTableEntry::AtStartUp::Required) {
            ASSERT_FALSE(loaded.ok());
            EXPECT_NE(loaded.error().message.find(std::string(entry.fault.message)), std::string::npos)
                << loaded.error().message;
        } else {
            EXPECT_TRUE(loaded.ok()) << "a table with a built-in fall-back stopped start-up";
        }
    }
}

// Through the real program: a required table's fault stops start-up with its message and a non-zero
// exit, before the player's settings exist.
TEST(ShippedTableRegistryTest, TheProgramStopsOnEveryRequiredTableBeforeTouchingThePlayersFolder) {
    for (const ShippedTableEntry& entry : ShippedTableRegistry()) {
        if (entry.atStartUp != ShippedTableEntry::AtStartUp::Required) continue;
        SCOPED_TRACE(std::string(entry.name));
        const PlantedFault planted(entry, "program");
        // The player's folder lies inside the scratch root that PlantedFault has just cleared, so
        // a settings file found there can only come from this run.
        const fs::path player = planted.Root() / "player";
        const ProgramRun run = RunProgram(planted.Root(), "--headless --frames 5 --data-dir '" + player.string() + "'");
        // A crash would also give a non-zero status, so the message is checked too. The five
        // frames let a program that wrongly started end by itself.
        EXPECT_NE(run.status, 0) << run.output;
        EXPECT_NE(run.output.find(std::string(entry.fault.message)), std::string::npos) << run.output;
        EXPECT_FALSE(fs::exists(player / "settings.db"));

        const ProgramRun check = RunProgram(planted.Root(), "--check-data");
        EXPECT_EQ(check.status, 1) << check.output;
        EXPECT_EQ(Count(check.output, "error: "), 1u) << check.output;
    }
    // This folder is not created by the tests. It covers a missing data folder, as opposed to a
    // bad table in a present one.
    const fs::path nowhere = fs::path(CARDGAME_BINARY_DIR) / "bad-tables" / "nowhere";
    const ProgramRun run = RunProgram(nowhere, "--headless --frames 5 --data-dir '" + (nowhere / "player").string() + "'");
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.output.find("nowhere/data does not exist"), std::string::npos) << run.output;
}

}  // namespace
