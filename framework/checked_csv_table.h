// CheckedCsvTable: one CSV table with a fixed set of named columns, read cell by cell with checks,
// for loaders that must refuse bad data rather than fill defaults (CSVParser::Deserialize does the
// latter). Every problem throws a CheckedCsvTable::Failure whose message names the file, the text
// line and the field, so a loader can hand it on as its one error:
//
//   try {
//       const CheckedCsvTable table("data/cards/catalogue.csv", text, {"ID", "Star"});
//       for (size_t r = 0; r < table.RowCount(); ++r) {
//           const int32_t star = table.Int(r, "Star", 1, 5);   // ".../catalogue.csv:3: field 'Star': empty"
//           if (star == 4) table.Fail(r, "Star", "...");        // a loader's own rule, same form
//       }
//       if (table.RowCount() == 0) table.FailTable("ID", "no cards");  // ".../catalogue.csv: field 'ID': no
//       cards"
//   } catch (const CheckedCsvTable::Failure& failure) { /* failure.what() */ }
//
// Cells are quoted in messages by CSVParser::Quote (at most 80 characters, control bytes and
// invalid UTF-8 escaped). The header must name exactly the declared columns, in any order, each once. A data row may be
// shorter than the header (its last cells are "missing") but never longer. Line numbers are those
// of the text, so a quoted cell holding line breaks does not shift the rows after it.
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
#include "framework/utils/enum_utils.h"

class CheckedCsvTable {
public:
    struct Failure : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // Parses `text` and checks its header against `columns`; `file` only names the table in messages.
    CheckedCsvTable(std::string file, std::string_view text, std::initializer_list<std::string_view> columns);

    const std::string& File() const { return file_; }
    // Data rows, the header not counted.
    size_t RowCount() const { return rows_.size() - 1; }
    // The 1-based text line on which data row `row` (0-based) starts.
    int Line(size_t row) const;

    // The cell of data row `row` under `field`; a missing or empty cell fails unless `allowEmpty`,
    // which reads both as "". A cell that is not valid UTF-8 fails.
    std::string Text(size_t row, std::string_view field, bool allowEmpty = false) const;
    // A whole number in min..max: digits with an optional '-', nothing else (no spaces, '+' or fraction).
    int32_t Int(size_t row, std::string_view field, int32_t min, int32_t max) const;
    // A finite number in min..max, read as CSVParser reads a float ('.' as decimal point).
    float Real(size_t row, std::string_view field, float min, float max) const;
    // A declared value of E, written by its name (case-sensitive) or its number.
    template <class E>
    E Enum(size_t row, std::string_view field) const {
        const std::string text = Text(row, field);
        E value{};
        bool declared = false;
        // A number parses to any value of the underlying type; only declared ones are values.
        if (Tolm::Utils::EnumUtils::TryParse(text, false, value)) {
            for (E known : Tolm::Utils::EnumUtils::GetValues<E>()) declared = declared || known == value;
        }
        if (!declared) Fail(row, field, CSVParser::Quote(text) + " is not a known value");
        return value;
    }

    // Fails naming the line of data row `row` and `field`.
    [[noreturn]] void Fail(size_t row, std::string_view field, const std::string& problem) const;
    // Fails naming `field` but no line: a problem of the whole table (a row that should exist and does not).
    [[noreturn]] void FailTable(std::string_view field, const std::string& problem) const;

private:
    [[noreturn]] void FailLine(size_t parsedRow, std::string_view field, const std::string& problem) const;
    // The column of a declared field; naming an undeclared one is a programming error.
    size_t Column(std::string_view field) const;

    std::string file_;
    CSVParser::Rows rows_;
    std::vector<int> lines_;
    std::unordered_map<std::string, size_t> columns_;
};
