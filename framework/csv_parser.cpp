#include "framework/csv_parser.h"

#include <utf8.h>

#include "framework/internal/rounding.h"
#include "platform/log.h"

// The quoting rules, walked once over the text:
//   quoted:   \" or "" -> one ", \n (backslash, letter n) -> line feed, any other " closes the
//             cell (kept even when empty) and a separator right after it is consumed too;
//             everything else, separators and line breaks included, joins the cell.
//   unquoted: CR or LF ends the row (an empty last cell and an empty row are dropped), the
//             separator ends the cell (kept even when empty), " opens quoting (what the cell
//             holds stays), anything else joins the cell.
// So "a,b," gives two cells, "a,,b" three, blank lines and CR LF pairs add no row. The end of
// the text inside a quote is an error: the rest of the file would silently become one cell.
CSVParser::Rows CSVParser::ParseCSV(std::string_view text, char separator, std::vector<int>* rowLines) {
    Rows rows;
    Row row;
    std::string cell;
    bool quoted = false;
    int line = 1;
    int quoteLine = 1;
    int rowLine = 1;
    bool rowStarted = false;
    if (rowLines) rowLines->clear();
    // Spreadsheet tools write a byte-order mark; it is not part of the first header.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);

    auto addRow = [&] {
        if (row.empty()) return;
        rows.push_back(std::move(row));
        if (rowLines) rowLines->push_back(rowLine);
        row.clear();
    };

    const size_t size = text.size();
    for (size_t i = 0; i < size; ++i) {
        const char c = text[i];
        const char next = i + 1 < size ? text[i + 1] : '\0';
        const bool lineBreak = c == '\n' || (c == '\r' && next != '\n');
        if (!rowStarted && (quoted || (c != '\r' && c != '\n'))) {
            rowStarted = true;
            rowLine = line;
        }
        if (quoted) {
            if ((c == '\\' || c == '"') && next == '"') {
                cell.push_back('"');
                ++i;
            } else if (c == '\\' && next == 'n') {
                cell.push_back('\n');
                ++i;
            } else if (c == '"') {
                row.push_back(std::move(cell));
                cell.clear();
                quoted = false;
                if (next == separator) ++i;
            } else {
                cell.push_back(c);
            }
        } else if (c == '\r' || c == '\n') {
            if (!cell.empty()) row.push_back(std::move(cell));
            cell.clear();
            addRow();
            rowStarted = false;
        } else if (c == separator) {
            row.push_back(std::move(cell));
            cell.clear();
        } else if (c == '"') {
            quoted = true;
            quoteLine = line;
        } else {
            cell.push_back(c);
        }
        if (lineBreak) ++line;
    }
    if (quoted) {
        throw Error(ErrorKind::Format, "a quote opened on line " + std::to_string(quoteLine) + " is never closed", -1,
                    {}, quoteLine);
    }
    if (!cell.empty()) row.push_back(std::move(cell));
    addRow();
    return rows;
}

std::string CSVParser::Normalize(std::string_view header) {
    std::string key;
    key.reserve(header.size());
    for (char c : header) {
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            key.push_back(c);
        } else if (c >= 'A' && c <= 'Z') {
            key.push_back(static_cast<char>(c - 'A' + 'a'));
        }
    }
    return key;
}

CSVParser::HeaderMap CSVParser::BuildHeaderMap(const Row& header) {
    HeaderMap table;
    for (size_t i = 0; i < header.size(); ++i) {
        const int column = static_cast<int>(i);
        if (!table.emplace(header[i], column).second) {
            throw Error(ErrorKind::DuplicateKey, "duplicate header '" + header[i] + "'", 0);
        }
        table.emplace(Normalize(header[i]), column);  // kept only when the key is free
    }
    return table;
}

std::string CSVParser::TrimEnd(std::string_view text) {
    size_t end = text.size();
    while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\t' || text[end - 1] == '\r' ||
                       text[end - 1] == '\n')) {
        --end;
    }
    return std::string(text.substr(0, end));
}

std::string_view CSVParser::Trim(std::string_view text) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

void CSVParser::LogMiss(const char* fieldName) {
    platform::Log::Info(std::string("Miss ") + fieldName);
}

void CSVParser::ThrowFormat(std::string_view text, const char* typeName) {
    throw Error(ErrorKind::Format, Quote(text) + " is not a valid " + typeName);
}

size_t CSVParser::FindInvalidUtf8(std::string_view text) {
    const auto at = utf8::find_invalid(text.begin(), text.end());
    return at == text.end() ? std::string_view::npos : static_cast<size_t>(at - text.begin());
}

std::string CSVParser::Quote(std::string_view cell) {
    static constexpr char kHex[] = "0123456789abcdef";
    auto escapeByte = [](std::string& out, unsigned char byte) {
        out += "\\x";
        out.push_back(kHex[byte >> 4]);
        out.push_back(kHex[byte & 0xf]);
    };
    std::string out = "'";
    size_t characters = 0;
    auto it = cell.begin();
    while (it != cell.end()) {
        if (characters == kQuotedCharacters) {
            out += "...";
            break;
        }
        ++characters;
        const unsigned char byte = static_cast<unsigned char>(*it);
        if (byte < 0x80) {
            if (byte == '\n') out += "\\n";
            else if (byte == '\r') out += "\\r";
            else if (byte == '\t') out += "\\t";
            else if (byte < 0x20 || byte == 0x7f) escapeByte(out, byte);
            else out.push_back(static_cast<char>(byte));
            ++it;
            continue;
        }
        auto next = it;
        if (utf8::internal::validate_next(next, cell.end()) == utf8::internal::UTF8_OK) {
            out.append(it, next);
            it = next;
        } else {
            escapeByte(out, byte);  // one bad byte at a time, so the rest still shows
            ++it;
        }
    }
    out += "'";
    return out;
}

std::optional<bool> CSVParser::ParseBool(std::string_view text) {
    const std::string key = Normalize(Trim(text));
    if (Trim(text).size() != key.size()) return std::nullopt;  // anything but letters
    if (key == "true") return true;
    if (key == "false") return false;
    return std::nullopt;
}

double CSVParser::RoundHalfToEven(double value) {
    return Tolm::internal::RoundHalfToEven(value);
}
