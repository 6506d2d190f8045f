// CheckedCsvTable: one CSV table with a fixed set of named columns, read cell by cell with checks.
// Every problem throws a CheckedCsvTable::Failure whose message names the file, the line and the
// field: ".../sort_difficulty.csv:3: field 'maxStack': '2' is below minStack (4)".
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/csv_parser.h"

namespace minigames::internal {

class CheckedCsvTable {
public:
    struct Failure : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // Parses `text`; the header must name exactly `columns`, in any order.
    CheckedCsvTable(std::string file, std::string_view text, std::initializer_list<std::string_view> columns);

    size_t RowCount() const { return rows_.size() - 1; }
    // The non-empty cell of data row `row` (0-based) under `field`.
    std::string Text(size_t row, std::string_view field) const;
    // A whole number in min..max.
    int32_t Int(size_t row, std::string_view field, int32_t min, int32_t max) const;
    // An enumeration value by name (case-sensitive) or number.
    template <class E>
    E Enum(size_t row, std::string_view field) const {
        const std::string text = Text(row, field);
        E value{};
        if (!Tolm::Utils::EnumUtils::TryParse(text, false, value)) Fail(row, field, "'" + text + "' is not a known value");
        return value;
    }

    [[noreturn]] void Fail(size_t row, std::string_view field, const std::string& problem) const;
    // A problem of the whole table.
    [[noreturn]] void FailTable(std::string_view field, const std::string& problem) const;

private:
    [[noreturn]] void FailLine(size_t parsedRow, std::string_view field, const std::string& problem) const;

    std::string file_;
    CSVParser::Rows rows_;
    std::vector<int> lines_;
    std::unordered_map<std::string, size_t> columns_;
};

}  // namespace minigames::internal
