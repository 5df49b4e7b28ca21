#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

// The table of interface texts: one row per key, one column per language, read from CSV text.
class Localization {
public:
    // Replaces the table with the CSV `text` and makes its first language current. Returns false, logs a
    // warning and keeps the previous table when there is no header with at least one language.
    bool LoadCsv(std::string_view text);

    // The language names of the header, in column order.
    const std::vector<std::string>& Languages() const { return languages_; }
    // Makes `name` the current language; returns false and changes nothing when the table does not have it.
    bool SetLanguage(const std::string& name);
    // The current language's name, empty before a table is loaded.
    const std::string& Language() const;

    // The current language's text for `key`, empty when the key or its cell is missing.
    std::string Get(const std::string& key) const;
    // Whether the table has a row for `key`, translated or not.
    bool Has(const std::string& key) const;
    // How `language` names itself (its cell of the "language" row), else the language's own name.
    std::string DisplayName(const std::string& language) const;
    // The table's language that text names: a language name or its display name, in any case, or a locale
    // code ("fr", "fr_FR"); empty when none of the table's languages fits.
    std::string FindLanguage(const std::string& text) const;
    // The current key's text, or the key itself when the table has no text for it (keys are written as
    // their English wording).
    std::string TextOf(const std::string& key) const;
    // Goes up each time the texts shown could change (a new table or another language), so that labels
    // know when to look their texts up again.
    int Revision() const { return revision_; }

private:
    std::vector<std::string> languages_;
    // Per key, one text per language, padded to the number of languages.
    std::unordered_map<std::string, std::vector<std::string>> texts_;
    std::size_t current_ = 0;
    int revision_ = 0;
};

} // namespace platform
