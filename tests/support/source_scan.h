// SourceScan: what the game's own code writes out as text literals, over the sources of the
// game's libraries (battle, cards, minigames, home, framework, services, app), for tests that
// check every name the code can ask for.
//
//   source_scan::LiteralsAfter({"PlayOneShot("});        // the literal first argument of each call
//   source_scan::Literals([](std::string_view s) { return s.starts_with("icon_"); });
#pragma once

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace source_scan {

// The text of every source file of the game's libraries.
inline std::vector<std::string> Sources() {
    const std::filesystem::path source(CARDGAME_SOURCE_DIR);
    std::vector<std::string> out;
    for (const char* folder : {"battle", "cards", "minigames", "home", "framework", "services", "app"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(source / folder)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".cpp" && ext != ".h") continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            out.push_back(text.str());
        }
    }
    return out;
}

// The plain literal ("..." without escapes) starting at `at`, or none.
inline bool LiteralAt(const std::string& code, std::size_t at, std::string& out) {
    if (at >= code.size() || code[at] != '"') return false;
    const std::size_t end = code.find_first_of("\"\\\n", at + 1);
    if (end == std::string::npos || code[end] != '"') return false;
    out = code.substr(at + 1, end - at - 1);
    return true;
}

// The literals that stand right after one of `calls` (whitespace between allowed), where the call
// is a whole name (not the tail of a longer one: "Sound(" does not match "PlayBattleSound(").
inline std::set<std::string> LiteralsAfter(std::initializer_list<std::string_view> calls) {
    std::set<std::string> out;
    for (const std::string& code : Sources()) {
        for (std::string_view call : calls) {
            for (std::size_t at = code.find(call); at != std::string::npos; at = code.find(call, at + 1)) {
                if (at > 0 && (std::isalnum(static_cast<unsigned char>(code[at - 1])) || code[at - 1] == '_')) continue;
                std::size_t from = at + call.size();
                while (from < code.size() && std::isspace(static_cast<unsigned char>(code[from]))) ++from;
                std::string literal;
                if (LiteralAt(code, from, literal)) out.insert(literal);
            }
        }
    }
    return out;
}

// Every literal for which `keep` holds. A literal followed by '+' (the head of a name put
// together at run time) is left out.
inline std::set<std::string> Literals(const std::function<bool(std::string_view)>& keep) {
    std::set<std::string> out;
    for (const std::string& code : Sources()) {
        for (std::size_t at = code.find('"'); at != std::string::npos;) {
            std::string literal;
            if (!LiteralAt(code, at, literal)) {
                at = code.find('"', at + 1);
                continue;
            }
            std::size_t next = at + literal.size() + 2;
            std::size_t after = next;
            while (after < code.size() && code[after] == ' ') ++after;
            if (keep(literal) && (after >= code.size() || code[after] != '+')) out.insert(literal);
            at = code.find('"', next);
        }
    }
    return out;
}

}  // namespace source_scan
