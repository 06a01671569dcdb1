#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Comma-separated rows (RFC 4180): quoted fields may hold commas, doubled quotes
// and line breaks; CRLF or LF ends a row; a leading byte-order mark is skipped.
class CsvReader
{
public:
    using Row = std::vector<std::string>;
    static std::vector<Row> Parse(std::string_view text);
};

} // namespace engine
