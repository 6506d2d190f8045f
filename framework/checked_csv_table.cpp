/*
 * Turns CSV text into a table that is refused as a whole unless its header and row widths fit. The
 * constructor parses the text, maps header names to column indexes and checks each row's length.
 * The typed readers then go through Text, which finds the cell and rejects a missing, empty or
 * badly encoded one before any conversion. Index 0 of rows_ and lines_ is the header, so data row
 * r is at r + 1 in both.
 */
#include "framework/checked_csv_table.h"

#include <cassert>
#include <charconv>
#include <cmath>
#include <sstream>

namespace {

// Stream output keeps bounds short in messages: 0.5 prints as 0.5, where std::to_string would give
// 0.500000.
std::string Format(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

CheckedCsvTable::CheckedCsvTable(std::string file, std::string_view text,
                                 std::initializer_list<std::string_view> columns)
    : file_(std::move(file)) {
    try {
        rows_ = CSVParser::ParseCSV(text, ',', &lines_);
    } catch (const CSVParser::Error& error) {
        throw Failure(file_ + (error.line > 0 ? ":" + std::to_string(error.line) : std::string()) + ": " + error.what());
    }
    // Has to come before rows_.front(), and it lets RowCount() subtract the header without
    // wrapping below zero.
    if (rows_.empty()) throw Failure(file_ + ": no header row");
    const CSVParser::Row& header = rows_.front();
    for (size_t i = 0; i < header.size(); ++i) {
        bool known = false;
        for (std::string_view column : columns) known = known || column == header[i];
        if (!known) FailLine(0, header[i], "unknown column");
        // emplace refuses a key that is already there, which is how a repeated column is caught;
        // parsed row 0 makes the message point at the header's line.
        if (!columns_.emplace(header[i], i).second) FailLine(0, header[i], "column named twice");
    }
    // Unknown and repeated names are already refused, so after this loop the header is exactly the
    // declared set, in whatever order the text has it.
    for (std::string_view column : columns) {
        if (!columns_.count(std::string(column))) FailLine(0, column, "column missing from the header");
    }
    // A longer row would have its last cells dropped without a word.
    for (size_t r = 1; r < rows_.size(); ++r) {
        if (rows_[r].size() > header.size()) {
            throw Failure(file_ + ":" + std::to_string(lines_[r]) + ": " + std::to_string(rows_[r].size()) +
                          " cells but the header names " + std::to_string(header.size()) + " columns");
        }
    }
}

int CheckedCsvTable::Line(size_t row) const {
    assert(row < RowCount() && "CheckedCsvTable: row past RowCount()");
    return lines_[row + 1];
}

std::string CheckedCsvTable::Text(size_t row, std::string_view field, bool allowEmpty) const {
    assert(row < RowCount() && "CheckedCsvTable: row past RowCount()");
    const CSVParser::Row& cells = rows_[row + 1];
    const size_t column = Column(field);
    // A short row is legal, so the index is tested before the cell is touched: under a header of 3
    // columns, a row of 2 cells has column 2 missing, not empty.
    if (column >= cells.size()) {
        if (allowEmpty) return {};
        Fail(row, field, "missing");
    }
    if (cells[column].empty() && !allowEmpty) Fail(row, field, "empty");
    // The index found is 0-based and the message counts from 1, so a bad first byte is reported as
    // byte 1.
    if (const size_t bad = CSVParser::FindInvalidUtf8(cells[column]); bad != std::string::npos) {
        Fail(row, field, CSVParser::Quote(cells[column]) + " holds invalid UTF-8 at byte " + std::to_string(bad + 1));
    }
    return cells[column];
}

int32_t CheckedCsvTable::Int(size_t row, std::string_view field, int32_t min, int32_t max) const {
    const std::string text = Text(row, field);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end test is what refuses "12a"
    // and "1.5". A number too large for int32_t sets error and fails here too, before the range
    // test.
    if (error != std::errc() || end != text.data() + text.size())
        Fail(row, field, CSVParser::Quote(text) + " is not a whole number");
    if (value < min || value > max) {
        Fail(row, field, CSVParser::Quote(text) + " is not in " + std::to_string(min) + ".." + std::to_string(max));
    }
    return value;
}

float CheckedCsvTable::Real(size_t row, std::string_view field, float min, float max) const {
    const std::string text = Text(row, field);
    float value = 0.0f;
    try {
        CSVParser::ConvertInto(value, text);
    } catch (const CSVParser::Error&) {
        Fail(row, field, CSVParser::Quote(text) + " is not a number");
    }
    // Not-a-number compares false with both bounds, so only the isfinite test refuses it.
    if (!std::isfinite(value) || value < min || value > max) {
        Fail(row, field, CSVParser::Quote(text) + " is not in " + Format(min) + ".." + Format(max));
    }
    return value;
}

void CheckedCsvTable::Fail(size_t row, std::string_view field, const std::string& problem) const {
    FailLine(row + 1, field, problem);
}

void CheckedCsvTable::FailTable(std::string_view field, const std::string& problem) const {
    throw Failure(file_ + ": field " + CSVParser::Quote(field) + ": " + problem);
}

// The field is quoted like a cell: an unknown header is text from the file.
void CheckedCsvTable::FailLine(size_t parsedRow, std::string_view field, const std::string& problem) const {
    throw Failure(file_ + ":" + std::to_string(lines_[parsedRow]) + ": field " + CSVParser::Quote(field) + ": " +
                  problem);
}

size_t CheckedCsvTable::Column(std::string_view field) const {
    const auto found = columns_.find(std::string(field));
    if (found == columns_.end()) {
        // Not a Failure, so a loader that catches Failure for bad data does not swallow this
        // programming error.
        throw std::logic_error("CheckedCsvTable: " + CSVParser::Quote(field) + " is not a declared column of " +
                               file_);
    }
    return found->second;
}
