// CSVParser: comma-separated text into rows of cells, and rows into plain records by field name.
//
// Two shapes of table are read:
//   - one record per data row under a header row (Deserialize / CreateArray):
//         id,hp            struct Stat { int id = 0; int hp = 0; };
//         1,10             CSV_RECORD(Stat, id, hp)
//         2,20             std::vector<Stat> stats = CSVParser::Deserialize<Stat>(text);
//   - one record whose fields are rows of a two-column id/value table (DeserializeIdValue):
//         key,value
//         speed,5          Settings s = CSVParser::DeserializeIdValue<Settings>(text);
//
// A record lists its fields once with CSV_RECORD (namespace scope, after the type) or with
// CSV_RECORD_FRIEND (inside the class, for private fields). A field is filled from the column
// whose header is its name, exactly, or whose normalised header is its name (normalising keeps
// a-z and 0-9 and lowers A-Z: "Max HP" fills `maxhp`). Fields without a column keep their
// defaults; an empty cell leaves its field unchanged.
//
// Supported field types: std::string, bool, the integer and floating-point types, enums with
// declared names (Tolm::Utils::EnumNames; read by name, case-sensitive, or as a number in digits)
// and std::vector of those (a cell cut at every ",").
// Numbers are read in the invariant culture ('.' as decimal point).
//
// Bad input ends the call with a CSVParser::Error (duplicate header or id, a text that does not
// convert, no header row, a row too short for the id column). The error carries the row index
// and the field name when it knows them, so a loader can name the place; ParseCSV can also
// report the text line on which every row starts.
#pragma once

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>  // NLOHMANN_JSON_PASTE, to expand the field lists

#include "framework/utils/enum_utils.h"

// One settable field of a record type T: its name and how a cell text is stored into it.
template <class T>
struct CSVField {
    const char* name;
    void (*set)(T& record, std::string_view value);
};

class CSVParser {
public:
    using Row = std::vector<std::string>;
    using Rows = std::vector<Row>;
    using HeaderMap = std::unordered_map<std::string, int>;

    enum class ErrorKind {
        DuplicateKey,  // a header text or an id that occurs twice
        Format,        // a text that does not convert to its field's type
        Argument,      // text without any row where a header row is needed
        Index,         // a row without the id column
    };

    // The one failure of this parser. `row` is the index in the parsed rows (-1 when unknown),
    // `field` the record field being filled (empty when none), `line` the 1-based text line
    // when the failure is in the text itself (-1 otherwise).
    class Error : public std::runtime_error {
    public:
        Error(ErrorKind kind, const std::string& message, int row = -1, std::string field = {}, int line = -1)
            : std::runtime_error(message), kind(kind), row(row), field(std::move(field)), line(line) {}
        ErrorKind kind;
        int row;
        std::string field;
        int line;
    };

    // Splits `text` into rows of cells (quoting rules in the .cpp). A UTF-8 byte-order mark at
    // the start is skipped. A quote never closed is a Format error whose `line` is the line on
    // which it opened. When `rowLines` is given it receives, for every row, the 1-based line of
    // the text on which that row starts.
    static Rows ParseCSV(std::string_view text, char separator = ',', std::vector<int>* rowLines = nullptr);

    // A cell as messages quote it: in single quotes, at most kQuotedCharacters characters (then
    // "..."), line breaks, other control bytes and invalid UTF-8 escaped (\n, \x01, \xff), so a
    // bad cell can neither flood nor garble a log line.
    static constexpr size_t kQuotedCharacters = 80;
    static std::string Quote(std::string_view cell);
    // The byte offset of the first invalid UTF-8 sequence in `text`, or npos when it is valid.
    static size_t FindInvalidUtf8(std::string_view text);

    // ParseCSV with "," and then CreateArray.
    template <class T>
    static std::vector<T> Deserialize(std::string_view text) {
        return CreateArray<T>(ParseCSV(text, ','));
    }
    // CreateArray over rows already parsed.
    template <class T>
    static std::vector<T> Deserialize(const Rows& rows) {
        return CreateArray<T>(rows);
    }

    // ParseCSV with "," and then CreateIdValue.
    template <class T>
    static T DeserializeIdValue(std::string_view text, int id_col = 0, int value_col = 1) {
        return CreateIdValue<T>(ParseCSV(text, ','), id_col, value_col);
    }
    template <class T>
    static T DeserializeIdValue(const Rows& rows, int id_col = 0, int value_col = 1) {
        return CreateIdValue<T>(rows, id_col, value_col);
    }

    // One record per row after the header row; rows without a header row are an Argument error.
    template <class T>
    static std::vector<T> CreateArray(const Rows& rows) {
        if (rows.empty()) throw Error(ErrorKind::Argument, "CSV text has no header row");
        const HeaderMap table = BuildHeaderMap(rows.front());
        std::vector<T> records;
        records.reserve(rows.size() - 1);
        for (size_t k = 1; k < rows.size(); ++k) {
            records.push_back(CreateRow<T>(rows[k], table, static_cast<int>(k)));
        }
        return records;
    }

    // A new record with every field named in `table` set from its column, when `cols` has it.
    template <class T>
    static T Create(const Row& cols, const HeaderMap& table) {
        return CreateRow<T>(cols, table, -1);
    }

    // Converts `value` to the field's type and stores it; an empty text changes nothing.
    template <class T>
    static void SetValue(T& v, const CSVField<T>& fieldinfo, std::string_view value) {
        if (value.empty()) return;
        fieldinfo.set(v, value);
    }

    // One record from an id/value table: the row whose `id_col` cell (trailing spaces removed)
    // is a field's name gives that field its `val_col` cell. Fields without a row log "Miss "
    // and their name.
    template <class T>
    static T CreateIdValue(const Rows& rows, int id_col = 0, int val_col = 1) {
        std::unordered_map<std::string, int> table;
        for (size_t r = 1; r < rows.size(); ++r) {
            if (id_col < 0 || static_cast<size_t>(id_col) >= rows[r].size()) {
                throw Error(ErrorKind::Index, "row " + std::to_string(r) + " has no id column " +
                                                  std::to_string(id_col), static_cast<int>(r));
            }
            const std::string& id = rows[r][id_col];
            if (id.empty()) continue;
            std::string key = TrimEnd(id);
            if (!table.emplace(key, static_cast<int>(r)).second) {
                throw Error(ErrorKind::DuplicateKey, "duplicate id '" + key + "'", static_cast<int>(r));
            }
        }
        T record{};
        for (const CSVField<T>& field : CSVFields(static_cast<const T*>(nullptr))) {
            auto it = table.find(field.name);
            if (it == table.end()) {
                LogMiss(field.name);
                continue;
            }
            const Row& row = rows[it->second];
            if (val_col >= 0 && static_cast<size_t>(val_col) < row.size()) {
                SetValueAt(record, field, row[val_col], it->second);
            }
        }
        return record;
    }

    // The header map of a header row: each text maps to its column, and so does its
    // normalised form unless that key is taken. A text met twice is a DuplicateKey error.
    static HeaderMap BuildHeaderMap(const Row& header);

    // "Max HP" -> "maxhp": a-z and 0-9 kept, A-Z lowered, everything else dropped.
    static std::string Normalize(std::string_view header);

    // Stores `text` into `target` by the conversion rules of SetValue (the text is not empty).
    // Throws a Format error naming no field; SetValue adds the field and row.
    template <class M>
    static void ConvertInto(M& target, std::string_view text);

private:
    template <class T>
    static T CreateRow(const Row& cols, const HeaderMap& table, int rowIndex) {
        T record{};
        for (const CSVField<T>& field : CSVFields(static_cast<const T*>(nullptr))) {
            auto it = table.find(field.name);
            if (it == table.end()) continue;
            if (static_cast<size_t>(it->second) < cols.size()) {
                SetValueAt(record, field, cols[it->second], rowIndex);
            }
        }
        return record;
    }

    template <class T>
    static void SetValueAt(T& record, const CSVField<T>& field, std::string_view value, int rowIndex) {
        try {
            SetValue(record, field, value);
        } catch (const Error& error) {
            throw Error(error.kind, std::string(error.what()) + " (field '" + field.name + "')", rowIndex,
                        field.name);
        }
    }

    template <class M>
    static M ConvertScalar(std::string_view text);

    static std::string TrimEnd(std::string_view text);
    static std::string_view Trim(std::string_view text);
    static void LogMiss(const char* fieldName);
    [[noreturn]] static void ThrowFormat(std::string_view text, const char* typeName);
    // The whole text (surrounding white space and one sign allowed) as a float or double.
    template <class F>
    static std::optional<F> ParseFloating(std::string_view text) {
        std::string_view body = Trim(text);
        if (!body.empty() && body.front() == '+') body.remove_prefix(1);
        F value{};
        const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value);
        if (body.empty() || error != std::errc() || end != body.data() + body.size()) return std::nullopt;
        return value;
    }
    static std::optional<bool> ParseBool(std::string_view text);
    static double RoundHalfToEven(double value);

    template <class>
    struct IsVector : std::false_type {};
    template <class E, class A>
    struct IsVector<std::vector<E, A>> : std::true_type {};
};

template <class M>
M CSVParser::ConvertScalar(std::string_view text) {
    if constexpr (std::is_same_v<M, std::string>) {
        return std::string(text);
    } else if constexpr (std::is_same_v<M, bool>) {
        std::optional<bool> value = ParseBool(text);
        if (!value) ThrowFormat(text, "bool");
        return *value;
    } else if constexpr (std::is_enum_v<M>) {
        static_assert(Tolm::Utils::NamedEnum<M>, "an enum field needs Tolm::Utils::EnumNames (see enum_utils.h)");
        M value{};
        if (!Tolm::Utils::EnumUtils::TryParse(text, false, value)) ThrowFormat(text, "enum");
        return value;
    } else if constexpr (std::is_integral_v<M>) {
        std::string_view digits = Trim(text);
        if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
        M number{};
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
            ThrowFormat(text, "integer");
        }
        return number;
    } else if constexpr (std::is_floating_point_v<M>) {
        std::optional<M> value = ParseFloating<M>(text);
        if (!value) ThrowFormat(text, "number");
        return *value;
    } else {
        static_assert(sizeof(M) == 0, "CSVParser cannot fill a field of this type");
    }
}

template <class M>
void CSVParser::ConvertInto(M& target, std::string_view text) {
    if constexpr (IsVector<M>::value) {
        using E = typename M::value_type;
        M pieces;
        size_t start = 0;
        while (true) {
            const size_t at = text.find(',', start);
            const std::string_view piece = text.substr(start, at == std::string_view::npos ? at : at - start);
            pieces.push_back(ConvertScalar<E>(piece));
            if (at == std::string_view::npos) break;
            start = at + 1;
        }
        target = std::move(pieces);
    } else if constexpr (std::is_same_v<M, int32_t> || std::is_same_v<M, int64_t> ||
                         std::is_same_v<M, int16_t>) {
        if (text.find('.') != std::string_view::npos) {
            // "3.7" in a whole-number column: read as a float, then to the nearest integer
            // (ties to even), as the tables were written by spreadsheet tools.
            const float single = ConvertScalar<float>(text);
            const double rounded = RoundHalfToEven(static_cast<double>(single));
            if (!(rounded >= static_cast<double>(std::numeric_limits<M>::min()) &&
                  rounded <= static_cast<double>(std::numeric_limits<M>::max()))) {
                ThrowFormat(text, "integer");
            }
            target = static_cast<M>(rounded);
            return;
        }
        target = ConvertScalar<M>(text);
    } else {
        target = ConvertScalar<M>(text);
    }
}

#define CSV_DETAIL_FIELD(field) \
    CSVField<CSVRecordType>{#field, [](CSVRecordType& r, std::string_view v) { CSVParser::ConvertInto(r.field, v); }},

// Lists the CSV fields of `Type` (namespace scope, in the namespace of `Type`).
#define CSV_RECORD(Type, ...)                                                           \
    inline const std::vector<CSVField<Type>>& CSVFields(const Type*) {                  \
        using CSVRecordType = Type;                                                     \
        static const std::vector<CSVField<Type>> fields{                                \
            NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(CSV_DETAIL_FIELD, __VA_ARGS__))};  \
        return fields;                                                                  \
    }

// The same inside the class body, for records whose fields are private.
#define CSV_RECORD_FRIEND(Type, ...)                                                    \
    friend const std::vector<CSVField<Type>>& CSVFields(const Type*) {                  \
        using CSVRecordType = Type;                                                     \
        static const std::vector<CSVField<Type>> fields{                                \
            NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(CSV_DETAIL_FIELD, __VA_ARGS__))};  \
        return fields;                                                                  \
    }
