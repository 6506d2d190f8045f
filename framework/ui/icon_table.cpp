/*
 * Turns CSV text into checked entries and gives the sprite library a function that describes a
 * picture for a name. Load reads a file and hands its text to Parse; Check stops there, while
 * InstallShipped goes on to Install. Parse ends at the first bad cell with an error, so a caller
 * gets a whole table or none. Tints are checked against the current theme, which therefore has to
 * be in place before a table is parsed.
 */
#include "framework/ui/icon_table.h"

#include "framework/checked_csv_table.h"
#include "platform/asset_root.h"
#include "platform/ui/emoji.h"
#include "platform/ui/sprite.h"
#include "platform/ui/theme.h"

namespace {

// A relative path of plain parts: no empty part, no "." or "..", nothing but letters, digits,
// '_' and '-' in a part.
bool IsSpriteName(std::string_view name) {
    // The empty test comes first because front and back need a character. A trailing '/' is caught
    // here since the loop notices an empty part only at the next '/': "ui//gold" fails there,
    // "ui/" here.
    if (name.empty() || name.front() == '/' || name.back() == '/') return false;
    bool partStart = true;
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == '/') {
            if (partStart) return false;  // an empty part
            partStart = true;
            continue;
        }
        // Plain ASCII ranges do not depend on the locale, and the bytes of a non-ASCII letter fall
        // outside them.
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok) return false;
        partStart = false;
    }
    return true;
}

}  // namespace

platform::Result<IconTable> IconTable::Parse(std::string_view text, const std::string& file) {
    try {
        // The checks below count on Fail throwing Failure: the code after a failed check goes on
        // as if the value were good, for instance by dereferencing an optional.
        const CheckedCsvTable table(file, text, {"name", "emoji", "backdrop", "tint"});
        IconTable icons;
        for (size_t r = 0; r < table.RowCount(); ++r) {
            const std::string name = table.Text(r, "name");
            if (!IsSpriteName(name)) {
                table.Fail(r, "name", "'" + name + "' may hold only letters, digits, '_', '-' and '/' between parts");
            }
            // Checked before anything is stored: emplace would keep the first entry silently,
            // while names_ would list the name twice.
            if (icons.entries_.count(name)) table.Fail(r, "name", "'" + name + "' is given twice");
            Entry entry;
            // An empty cell is accepted here and leaves the entry's emoji at 0; the check for
            // something to show waits until the backdrop is known.
            const std::string emoji = table.Text(r, "emoji", true);
            if (!emoji.empty()) {
                const std::optional<char32_t> single = platform::ui::SingleEmoji(emoji);
                if (!single) table.Fail(r, "emoji", "'" + emoji + "' is not one emoji");
                entry.emoji = *single;
            }
            const std::string backdrop = table.Text(r, "backdrop", true);
            if (!backdrop.empty()) {
                const auto parsed = platform::ui::ParseEmojiBackdrop(backdrop);
                if (!parsed) table.Fail(r, "backdrop", "'" + backdrop + "' is not none, circle, rounded or square");
                entry.backdrop = *parsed;
            }
            // Taken from the parsed value, so an empty cell and "none" count alike. An emoji
            // without a backdrop passes without a tint; a row with neither emoji nor backdrop
            // fails.
            const bool hasBackdrop = entry.backdrop != platform::ui::EmojiBackdrop::None;
            if (!entry.emoji && !hasBackdrop) table.Fail(r, "emoji", "empty, and there is no backdrop to show");
            entry.tint = table.Text(r, "tint", true);
            if (hasBackdrop && entry.tint.empty()) table.Fail(r, "tint", "a backdrop needs a colour of the theme");
            // A tint given without a backdrop is checked too, because Picture looks up any tint
            // that is not empty.
            if (!entry.tint.empty() && !platform::ui::Theme::Current().HasColor(entry.tint)) {
                table.Fail(r, "tint", "'" + entry.tint + "' is not a colour of the theme");
            }
            // Both containers are filled together, after all checks of the row: names_ keeps the
            // table's order, which the unordered map does not.
            icons.names_.push_back(name);
            icons.entries_.emplace(name, std::move(entry));
        }
        return icons;
    } catch (const CheckedCsvTable::Failure& failure) {
        // Bad cells become an ordinary error result here, so callers of Parse need not catch
        // Failure.
        return platform::Error{platform::ErrorCode::Parse, failure.what()};
    }
}

platform::Result<IconTable> IconTable::Load(const std::filesystem::path& file) {
    platform::Result<std::string> text = platform::AssetRoot::ReadText(file);
    if (!text) return text.error();
    return Parse(*text, file.string());
}

platform::Status IconTable::Check() {
    platform::Result<IconTable> table = Load(platform::AssetRoot::Resolve(kDefaultPath));
    if (!table) return table.error();
    return platform::Status::Ok();
}

platform::Status IconTable::InstallShipped() {
    platform::Result<IconTable> table = Load(platform::AssetRoot::Resolve(kDefaultPath));
    if (!table) return table.error();
    table->Install();
    return platform::Status::Ok();
}

// The lambda owns a copy of the table, so the resolver still works after this object is gone, as
// happens when InstallShipped returns.
void IconTable::Install() const {
    platform::ui::SpriteLibrary::SetResolver(kResolverKey,
                                             [table = *this](const std::string& name) { return table.Picture(name); });
}

// The key is built as a std::string because the map has no lookup by string_view. The returned
// pointer leads into this table and must not outlive it.
const IconTable::Entry* IconTable::Find(std::string_view name) const {
    auto it = entries_.find(std::string(name));
    return it == entries_.end() ? nullptr : &it->second;
}

std::optional<platform::ui::EmojiPicture> IconTable::Picture(std::string_view name) const {
    const Entry* entry = Find(name);
    if (!entry) return std::nullopt;
    platform::ui::EmojiPicture picture;
    picture.emoji = entry->emoji;
    picture.backdrop = entry->backdrop;
    // Entries hold the colour's name, so each call reads the theme that is current at that moment.
    // An empty tint is skipped and leaves the picture's default.
    if (!entry->tint.empty()) picture.tint = platform::ui::Theme::Current().GetColor(entry->tint);
    picture.size = kIconSize;
    return picture;
}
