// IconTable: the game's icon pictures, one row of data/ui/icons.csv per sprite name: the emoji it
// shows, the backdrop behind it and the theme colour the backdrop is shaded from. Installed into
// the sprite library, which composes a picture once when a screen first asks for its name
// (SpriteLibrary::Get); a name the table lacks stays the library's named placeholder.
//
//     platform::Status installed = IconTable::InstallShipped();   // start-up
//     image->SetSprite("icon_gold");                               // the gold coin on its disc
//
// The table (a header row, any column order):
//   name      sprite name: letters, digits, '_', '-' and '/' between parts; each name once
//   emoji     one emoji (optionally with U+FE0F); may be empty for a backdrop alone
//   backdrop  none, circle, rounded or square (empty: none)
//   tint      a colour of the theme's palette (data/ui/theme.json); needed with a backdrop
// A bad row fails the whole load with the file, line and field: "data/ui/icons.csv:7: field
// 'emoji': 'ab' is not one emoji". `--check-data` reads it the same way.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/result.h"
#include "platform/ui/emoji_picture.h"

class IconTable {
public:
    static constexpr const char* kDefaultPath = "data/ui/icons.csv";
    // Side of an icon picture in pixels.
    static constexpr int kIconSize = 128;
    // The sprite library's key for this table's resolver.
    static constexpr const char* kResolverKey = "icons";

    struct Entry {
        char32_t emoji = 0;  // 0: the backdrop alone
        platform::ui::EmojiBackdrop backdrop = platform::ui::EmojiBackdrop::None;
        std::string tint;  // theme colour name; empty without a backdrop
    };

    [[nodiscard]] static platform::Result<IconTable> Load(const std::filesystem::path& file);
    // The same from text; `file` only names the table in messages.
    [[nodiscard]] static platform::Result<IconTable> Parse(std::string_view text, const std::string& file);
    // The shipped table (kDefaultPath below the asset root), checked.
    [[nodiscard]] static platform::Status Check();
    // Loads the shipped table and installs it into the current engine's sprite library.
    [[nodiscard]] static platform::Status InstallShipped();

    // Makes this table's names resolve in the current engine's sprite library (a copy is kept).
    void Install() const;
    const Entry* Find(std::string_view name) const;
    // The picture of a name, its tint read from the current theme; nothing for a name not here.
    std::optional<platform::ui::EmojiPicture> Picture(std::string_view name) const;
    // Every name, in table order.
    const std::vector<std::string>& Names() const { return names_; }

private:
    std::vector<std::string> names_;
    std::unordered_map<std::string, Entry> entries_;
};
