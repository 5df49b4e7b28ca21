/*
 * Loads a CSV table with one row per key and one column per language, and answers lookups from the
 * column chosen by current_. LoadCsv builds the new table in locals and replaces the old one only
 * once the header is accepted, then selects the first language. FindLanguage turns loose text into
 * a column name that SetLanguage can match exactly. revision_ rises with each load and each real
 * change of language.
 */
#include "platform/localization/localization.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <utility>

#include "platform/localization/locale_names.h"
#include "platform/log.h"

namespace platform {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kDisplayNameKey = "language";

using Row = std::vector<std::string>;

// Splits CSV text into rows of cells. Quoted cells may hold commas, line breaks and doubled quotes; line
// breaks are kept as "\n" whatever the file used. Empty lines give no row.
std::vector<Row> ParseCsv(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    std::vector<Row> rows;
    Row row;
    std::string cell;
    // Tells an empty line from one with a single empty cell: a line holding only a pair of quotes
    // still gives a row.
    bool lineHasContent = false;
    bool inQuotes = false;

    // Moved-from strings and vectors have unspecified contents, so row and cell are cleared before
    // they are used again.
    auto endLine = [&] {
        if (lineHasContent) {
            row.push_back(std::move(cell));
            rows.push_back(std::move(row));
        }
        row.clear();
        cell.clear();
        lineHasContent = false;
    };

    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool crlf = c == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
        if (inQuotes) {
            // The doubled quote has to be tested before the closing one, or the first quote of a
            // pair would end the cell. The text "say ""hi""" in quotes becomes say "hi".
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                inQuotes = false;
            } else if (crlf) {
                cell += '\n';
                ++i;
            } else {
                cell += c;
            }
            continue;
        }
        if (c == '\n' || crlf) {
            endLine();
            i += crlf ? 1 : 0;
            continue;
        }
        lineHasContent = true;
        if (c == ',') {
            row.push_back(std::move(cell));
            // A quote opens a quoted cell only at its start; later ones, as in 5" wide, are kept
            // as text.
            cell.clear();
        } else if (c == '"' && cell.empty()) {
            inQuotes = true;
        } else {
            cell += c;
        }
    }
    if (inQuotes) {
        Log::Warning("Localization: the last quoted cell is not closed; it runs to the end of the text");
    }
    // A file may end with a lone "\r" left by a line break cut short.
    if (!inQuotes && cell.ends_with('\r')) {
        cell.pop_back();
    }
    // The last line may have no line break, so it is closed here. After a final break this adds
    // nothing.
    endLine();
    return rows;
}

} // namespace

bool Localization::LoadCsv(std::string_view text) {
    std::vector<Row> rows = ParseCsv(text);
    if (rows.empty() || rows.front().size() < 2) {
        Log::Warning("Localization: no header with a key column and at least one language; table unchanged");
        return false;
    }
    // The first header cell sits above the keys and is dropped, so language 0 is the second CSV
    // column.
    std::vector<std::string> languages(std::make_move_iterator(rows.front().begin() + 1),
                                       std::make_move_iterator(rows.front().end()));
    std::unordered_map<std::string, std::vector<std::string>> texts;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        Row& row = rows[r];
        // Spreadsheets export trailing rows of bare commas; a row without a key cannot be looked up.
        if (row.front().empty()) {
            continue;
        }
        std::string key = std::move(row.front());
        row.erase(row.begin());
        // Short rows are padded with empty texts and extra cells are cut, so each stored row has
        // one text per language. Get and DisplayName index rows without a check because of this.
        row.resize(languages.size());
        auto [it, inserted] = texts.try_emplace(std::move(key), std::move(row));
        if (!inserted) {
            Log::Warning("Localization: key \"" + it->first + "\" appears twice; the later row wins");
            // try_emplace leaves its arguments unmoved when the key already exists, so row still
            // holds the later texts.
            it->second = std::move(row);
        }
    }
    languages_ = std::move(languages);
    texts_ = std::move(texts);
    // The old index may lie beyond the new columns. The choice of language is lost, so a caller
    // must set it again after a load.
    current_ = 0;
    ++revision_;
    return true;
}

bool Localization::SetLanguage(const std::string& name) {
    auto it = std::find(languages_.begin(), languages_.end(), name);
    if (it == languages_.end()) {
        return false;
    }
    const auto index = static_cast<std::size_t>(it - languages_.begin());
    // Choosing the current language again succeeds without raising revision_.
    if (index != current_) {
        current_ = index;
        ++revision_;
    }
    return true;
}

// A missing key and an empty translation both show the key itself, whereas Get returns empty text
// for them.
std::string Localization::TextOf(const std::string& key) const {
    std::string text = Get(key);
    return text.empty() ? key : text;
}

const std::string& Localization::Language() const {
    static const std::string kNone;
    return languages_.empty() ? kNone : languages_[current_];
}

std::string Localization::Get(const std::string& key) const {
    auto it = texts_.find(key);
    if (it == texts_.end() || languages_.empty()) {
        return {};
    }
    return it->second[current_];
}

bool Localization::Has(const std::string& key) const {
    return texts_.contains(key);
}

std::string Localization::DisplayName(const std::string& language) const {
    auto column = std::find(languages_.begin(), languages_.end(), language);
    // The display names come from an ordinary row whose key is "language", one name per column.
    // Without that row or a filled cell, the column name is used.
    auto row = texts_.find(std::string(kDisplayNameKey));
    if (column == languages_.end() || row == texts_.end()) {
        return language;
    }
    const std::string& name = row->second[static_cast<std::size_t>(column - languages_.begin())];
    return name.empty() ? language : name;
}

std::string Localization::FindLanguage(const std::string& text) const {
    const auto same = [](const std::string& a, const std::string& b) {
        // ASCII case only; display names such as "Français" are matched as written apart from that.
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
                   return std::tolower(x) == std::tolower(y);
               });
    };
    // With "pt-BR" the code gives "Portuguese", which matches a column of that exact name. The
    // first column that passes one of the three tests wins, and no match gives empty text.
    const std::string fromCode = LocaleNames::LanguageOfCode(text);
    for (const std::string& language : languages_) {
        if (same(language, text) || same(DisplayName(language), text) || language == fromCode) {
            return language;
        }
    }
    return {};
}

} // namespace platform
