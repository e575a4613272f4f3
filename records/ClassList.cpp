// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ClassList.h"

#include "core/AsciiCase.h"
#include "records/ChildNames.h"
#include "records/Csv.h"

#include <algorithm>
#include <array>

namespace {

// Headings are compared after ASCII-only lowering, so "Prénom" matches "prénom". The accented and
// plain spellings are both listed, because é is not folded to e.
constexpr std::array<std::string_view, 12> kNameHeadings = {
    "name",    "first name", "firstname", "child",  "nome",   "nome bambino",
    "bambino", "alunno",     "prenom",    "prénom", "nombre", "vorname",
};
constexpr std::array<std::string_view, 5> kPictureHeadings = {"picture", "immagine", "figura", "image", "bild"};

// The field is trimmed and converted as a name, then lowered, so " Nome " matches "nome". A field
// with a control character cleans to empty and matches nothing.
template <std::size_t N> bool isHeading(const std::string& field, const std::array<std::string_view, N>& headings)
{
    const std::string cleaned = toLowerAscii(cleanChildName(field).name);
    return std::find(headings.begin(), headings.end(), cleaned) != headings.end();
}

// Blank means every field is only spaces or tabs. For example, ";;" or " , " is passed over like
// an empty line.
bool isBlank(const CsvRecord& record)
{
    return std::all_of(record.fields.begin(), record.fields.end(),
                       [](const std::string& field) { return field.find_first_not_of(" \t") == std::string::npos; });
}

} // namespace

ClassList readClassList(std::string_view bytes)
{
    ClassList list;
    // Without a header, the name is in column 0.
    std::size_t nameColumn = 0;
    // Without a header, the picture is in column 1.
    std::size_t pictureColumn = 1;
    // Only the first non-blank record can be a header. A later "name" is read as a child's name.
    bool headerSeen = false;
    for (const CsvRecord& record : parseCsv(bytes)) {
        if (isBlank(record))
            continue;
        if (!headerSeen) {
            headerSeen = true;
            const auto name = std::find_if(record.fields.begin(), record.fields.end(),
                                           [](const std::string& f) { return isHeading(f, kNameHeadings); });
            if (name != record.fields.end()) {
                nameColumn = static_cast<std::size_t>(name - record.fields.begin());
                const auto picture = std::find_if(record.fields.begin(), record.fields.end(),
                                                  [](const std::string& f) { return isHeading(f, kPictureHeadings); });
                // A header with no picture heading sets the column past the end, so no entry gets
                // a picture.
                pictureColumn = picture != record.fields.end()
                    ? static_cast<std::size_t>(picture - record.fields.begin())
                    : record.fields.size();
                continue;
            }
        }
        // A record shorter than the name column gives an empty name, which is then skipped as
        // empty.
        const std::string typed = nameColumn < record.fields.size() ? record.fields[nameColumn] : std::string();
        const CleanName clean = cleanChildName(typed);
        if (!clean.fault.empty()) {
            list.skipped.push_back({record.line, typed, clean.fault});
            continue;
        }
        // Duplicates are matched ignoring ASCII case. A later "ANNA" after "Anna" is skipped and
        // names the first one's line.
        const auto earlier = std::find_if(list.entries.begin(), list.entries.end(),
                                          [&](const ClassListEntry& e) { return sameChildName(e.name, clean.name); });
        if (earlier != list.entries.end()) {
            list.skipped.push_back(
                {record.line, clean.name, "already on line " + std::to_string(earlier->line) + " of the list"});
            continue;
        }
        ClassListEntry entry;
        entry.line = record.line;
        entry.name = clean.name;
        if (pictureColumn < record.fields.size())
            entry.picture = cleanChildName(record.fields[pictureColumn]).name;
        list.entries.push_back(std::move(entry));
    }
    return list;
}
