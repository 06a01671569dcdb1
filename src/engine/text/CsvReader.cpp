/*
 * Splits the text in one pass, byte by byte, with a flag for being inside quotes. Each field and
 * row is closed by one of two lambdas that share the row being built.
 */
#include "engine/text/CsvReader.h"

namespace engine {

std::vector<CsvReader::Row> CsvReader::Parse(std::string_view text)
{
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    std::vector<Row> rows;
    Row row;
    std::string field;
    bool quoted = false;
    bool rowHasContent = false;
    const auto endField = [&] {
        row.push_back(std::move(field));
        // A moved-from string has no specified content, so it is emptied for the next field.
        field.clear();
    };
    const auto endRow = [&] {
        endField();
        // A blank line gives one empty field and is dropped. A line holding just "" is kept, as is
        // a lone comma, which makes two fields.
        if (rowHasContent || row.size() > 1 || !row.front().empty())
            rows.push_back(std::move(row));
        row.clear();
        rowHasContent = false;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c != '"')
                field += c;
            else if (i + 1 < text.size() && text[i + 1] == '"')
                field += text[++i];
            else
                quoted = false;
            continue;
        }
        switch (c) {
        case '"':
            quoted = true;
            rowHasContent = true;
            break;
        case ',':
            endField();
            break;
        case '\r':
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            endRow();
            break;
        case '\n':
            endRow();
            break;
        default:
            field += c;
        }
    }
    // Keeps a last row that has no line break; after a final break all three are empty.
    if (!field.empty() || !row.empty() || rowHasContent)
        endRow();
    return rows;
}

} // namespace engine
