// Builds assets/symbols/symbol_index.json from the symbol set's metadata CSV.
// Usage: kalvo_symbol_index <metadata.csv> <svg folder> <synonyms.json> <output.json>
// Each entry: "f" file name, "n" display name, "t" lower-case search words. Rows marked as adult content and rows
// whose drawing is not shipped are left out; flags, maps and letters come last so that browsing starts with
// everyday symbols.

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Row = std::vector<std::string>;

// RFC 4180: quoted fields may hold commas, doubled quotes and line breaks.
std::vector<Row> parseCsv(const std::string& text) {
    // Walks the text one character at a time. The quoted flag is set by any quote outside quotes,
    // even in the middle of a field, and cleared by a single quote inside quotes, so commas and
    // line breaks between quotes stay in the field.
    std::vector<Row> rows;
    Row row;
    std::string field;
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // A doubled quote inside quotes stands for one literal quote, and the second quote is
            // skipped.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            row.push_back(std::move(field));
            field.clear();
        } else if (c == '\n' || c == '\r') {
            // CRLF counts as one row end, so Windows files do not get an extra empty row between
            // records.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            row.push_back(std::move(field));
            field.clear();
            rows.push_back(std::move(row));
            row.clear();
        } else {
            field += c;
        }
    }
    // The last row is added only if something is pending, so a file that ends with a newline gives
    // no trailing empty row.
    if (!field.empty() || !row.empty()) {
        row.push_back(std::move(field));
        rows.push_back(std::move(row));
    }
    return rows;
}

bool endsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

void replaceAll(std::string& s, const std::string& from, const std::string& to) {
    // Searching resumes after the inserted text, so a replacement that contains `from` is not
    // matched again.
    for (size_t pos = 0; (pos = s.find(from, pos)) != std::string::npos; pos += to.size())
        s.replace(pos, from.size(), to);
}

// "brush_teeth_,_to" -> "brush teeth", "happy_man_2" -> "happy man", "hat_-_ladies" -> "hat - ladies".
std::string displayName(std::string name) {
    for (const std::string suffix : {"_,_to_2", "_,_to"}) {
        if (endsWith(name, suffix)) {
            name.resize(name.size() - suffix.size());
            break;
        }
    }
    // Drawing variants: _1, _2, _1a, _2b ...
    size_t end = name.size();
    // Drops one trailing 'a' or 'b' only when a digit comes before it: "cup_1a" gives end 5 of 6.
    if (end > 0 && (name[end - 1] == 'a' || name[end - 1] == 'b') && end >= 2 && std::isdigit(name[end - 2]))
        --end;
    size_t digits = end;
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1])))
        --digits;
    // The digits are cut together with their underscore only when both exist and something comes
    // before them. "happy_man_2" has digits at 10 and '_' at 9, so it becomes "happy_man". "_2"
    // and a name made only of digits stay whole.
    if (digits < end && digits > 0 && name[digits - 1] == '_')
        name.resize(digits - 1);
    // Spaced separators are replaced before single underscores, so "_-_" becomes " - " and not "
    // -".
    replaceAll(name, "_-_", " - ");
    replaceAll(name, "_,_", ", ");
    std::replace(name.begin(), name.end(), '_', ' ');
    return name;
}

std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> out;
    std::string w;
    for (char c : text) {
        // Apostrophes stay inside words, so "don't" is one term. Any other character, including
        // bytes above 127 in the default C locale, ends a word. Words are lower-cased.
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '\'') {
            w += char(std::tolower(static_cast<unsigned char>(c)));
        } else if (!w.empty()) {
            out.push_back(std::move(w));
            w.clear();
        }
    }
    if (!w.empty())
        out.push_back(std::move(w));
    return out;
}

std::string readFile(const std::string& path) {
    // Binary mode keeps '\r' bytes, which parseCsv handles itself.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: kalvo_symbol_index <metadata.csv> <svg folder> <synonyms.json> <output.json>\n";
        return 2;
    }
    try {
        const auto rows = parseCsv(readFile(argv[1]));
        const std::filesystem::path svgDir = argv[2];
        const auto synonyms = nlohmann::json::parse(readFile(argv[3]));
        if (rows.empty())
            throw std::runtime_error("empty metadata");
        const Row& header = rows.front();
        // Columns are looked up by header name, so their order in the CSV does not matter. With
        // duplicate names, the first one wins.
        auto column = [&](const std::string& name) {
            const auto it = std::find(header.begin(), header.end(), name);
            if (it == header.end())
                throw std::runtime_error("metadata lacks column " + name);
            return size_t(it - header.begin());
        };
        const size_t cSymbol = column("symbol"), cCategory = column("category"), cRated = column("rated"),
                     cTags = column("tags"), cGrammar = column("grammar");

        nlohmann::ordered_json first = nlohmann::ordered_json::array(), last = nlohmann::ordered_json::array();
        for (size_t i = 1; i < rows.size(); ++i) {
            const Row& r = rows[i];
            // Rows shorter than the header, such as blank lines that parse as one empty field, are
            // skipped so that the column indexes stay in range.
            if (r.size() < header.size())
                continue;
            const std::string file = r[cSymbol] + ".svg";
            if (r[cRated] == "1" || !std::filesystem::exists(svgDir / file))
                continue;
            const std::string name = displayName(r[cSymbol]);
            std::vector<std::string> terms;
            // `seen` keeps only the first occurrence of each word. Terms therefore follow the
            // order name, synonyms, category, tags, "verb", with no repeats.
            std::set<std::string> seen;
            auto add = [&](const std::string& text) {
                for (auto& w : words(text))
                    if (seen.insert(w).second)
                        terms.push_back(w);
            };
            add(name);
            // Synonyms are keyed by the full file name including ".svg". A value that is not a
            // string throws and ends the run with exit code 1.
            if (synonyms.contains(file))
                for (const auto& s : synonyms[file])
                    add(s.get<std::string>());
            add(r[cCategory]);
            add(r[cTags]);
            if (r[cGrammar] == "Verb" || r[cGrammar] == "VerbComplex")
                add("verb");
            std::string t;
            for (const auto& w : terms)
                t += (t.empty() ? "" : " ") + w;
            // ordered_json keeps the keys in the order f, n, t in the output.
            nlohmann::ordered_json entry{{"f", file}, {"n", name}, {"t", t}};
            const std::string& category = r[cCategory];
            // rfind at position 0 tests for a "Country" prefix. Each group keeps its CSV order,
            // and the late group is appended after the first.
            const bool late = category.rfind("Country", 0) == 0 || category == "Alphabet";
            (late ? last : first).push_back(std::move(entry));
        }
        for (auto& e : last)
            first.push_back(std::move(e));
        std::filesystem::create_directories(std::filesystem::path(argv[4]).parent_path());
        std::ofstream out(argv[4], std::ios::binary);
        // dump() without an indent writes the whole array on one line.
        out << first.dump();
        // This one check covers both a failed open and a failed write.
        if (!out)
            throw std::runtime_error(std::string("cannot write ") + argv[4]);
    } catch (const std::exception& e) {
        std::cerr << "kalvo_symbol_index: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
