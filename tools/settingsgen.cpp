// settingsgen: turns the settings list (src/settings/settings.table) into the
// TSetting names and the constant settings table, at build time.
//
//   settingsgen <settings.table> <output-folder> <source-folder>...
//
// writes into <output-folder>:
//   include/settings/SettingNames.h  TSetting and the names the sources use
//   include/settings/SettingList.h   every other name and SettingCount: the store's
//   src/SettingList.cpp             the table SettingData, one entry per member
//
// The sources (*.cpp, *.h under the source folders) are read for the names they
// mention, so that a setting added to the list and not yet used changes only the
// store's header, and only the store is compiled again. A file is only rewritten
// when its text changes. Any error in the list stops the build with
// "file:line: message"; nothing is written then.

#include "GeneratedFile.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The widths of HotelSetup.SearchKey and HotelSetup.KeyValue.
constexpr size_t kSearchKeyWidth = 60;
constexpr size_t kValueWidth = 2000;

struct Setting {
    int ordinal = 0;
    std::string name;
    std::string page;
    std::string kind;
    std::string flags; // letters of settings.table
    bool explicitKey = false;
    std::string searchKey; // as written, when explicit
    std::string defaultText;
    int line = 0;
};

struct ParseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

bool IsIdentifier(const std::string& AS)
{
    if (AS.empty() || std::isdigit(static_cast<unsigned char>(AS[0])))
        return false;
    return std::all_of(AS.begin(), AS.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

bool StartsWith(const std::string& AS, const std::string& APrefix)
{
    return AS.compare(0, APrefix.size(), APrefix) == 0;
}

// Characters, not bytes: the texts are UTF-8 and the column widths count characters.
size_t Utf8Length(const std::string& AS)
{
    return static_cast<size_t>(std::count_if(AS.begin(), AS.end(), [](unsigned char c) { return (c & 0xC0) != 0x80; }));
}

// Reads one field at pos: a bare word up to the next blank, or a quoted text with
// \\ and \" escapes. Leaves pos after the single separating blank.
std::string Field(const std::string& ALine, size_t& APos, bool& AQuoted)
{
    if (APos >= ALine.size())
        throw ParseError("too few fields");
    std::string out;
    AQuoted = ALine[APos] == '"';
    if (!AQuoted) {
        const size_t end = ALine.find(' ', APos);
        out = ALine.substr(APos, end == std::string::npos ? std::string::npos : end - APos);
        APos = end == std::string::npos ? ALine.size() : end + 1;
        return out;
    }
    for (++APos; APos < ALine.size(); ++APos) {
        const char c = ALine[APos];
        if (c == '\\') {
            if (APos + 1 >= ALine.size() || (ALine[APos + 1] != '\\' && ALine[APos + 1] != '"'))
                throw ParseError("bad escape in a quoted text");
            out += ALine[++APos];
        } else if (c == '"') {
            ++APos;
            if (APos < ALine.size()) {
                if (ALine[APos] != ' ')
                    throw ParseError("a quoted text must be followed by a blank");
                ++APos;
            }
            return out;
        } else {
            out += c;
        }
    }
    throw ParseError("unterminated quoted text");
}

std::vector<Setting> ParseList(const fs::path& APath)
{
    std::ifstream in(APath);
    if (!in)
        throw std::runtime_error(APath.string() + ": cannot read");
    std::vector<Setting> settings;
    std::set<std::string> names;
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        try {
            Setting s;
            s.line = lineNo;
            size_t pos = 0;
            bool quoted = false;
            const std::string ordinal = Field(line, pos, quoted);
            if (quoted || ordinal.empty()
                || !std::all_of(ordinal.begin(), ordinal.end(), [](unsigned char c) { return std::isdigit(c); }))
                throw ParseError("bad ordinal '" + ordinal + "'");
            s.ordinal = std::stoi(ordinal);
            if (s.ordinal != static_cast<int>(settings.size()))
                throw ParseError("ordinal " + ordinal + " out of order, expected " + std::to_string(settings.size()));
            s.name = Field(line, pos, quoted);
            if (quoted || !IsIdentifier(s.name) || !(StartsWith(s.name, "hs") || StartsWith(s.name, "ha")))
                throw ParseError("bad name '" + s.name + "'");
            if (!names.insert(s.name).second)
                throw ParseError("duplicate name '" + s.name + "'");
            s.page = Field(line, pos, quoted);
            if (quoted || !IsIdentifier(s.page) || !StartsWith(s.page, "tpn"))
                throw ParseError("bad page '" + s.page + "'");
            s.kind = Field(line, pos, quoted);
            if (quoted || !IsIdentifier(s.kind) || !StartsWith(s.kind, "sk"))
                throw ParseError("bad kind '" + s.kind + "'");
            s.flags = Field(line, pos, quoted);
            if (s.flags == "-")
                s.flags.clear();
            for (char f : s.flags)
                if (std::string("HSNUR").find(f) == std::string::npos)
                    throw ParseError(std::string("unknown flag '") + f + "'");
            const std::string key = Field(line, pos, quoted);
            s.explicitKey = quoted;
            if (!quoted && key != "-")
                throw ParseError("a search key is \"-\" or a quoted text");
            s.searchKey = quoted ? key : s.name.substr(2);
            if (s.searchKey.empty() || Utf8Length(s.searchKey) > kSearchKeyWidth)
                throw ParseError("the search key '" + s.searchKey + "' does not fit HotelSetup.SearchKey");
            s.defaultText = Field(line, pos, quoted);
            if (!quoted)
                throw ParseError("the default must be a quoted text");
            if (Utf8Length(s.defaultText) > kValueWidth)
                throw ParseError("the default does not fit HotelSetup.KeyValue");
            if (pos < line.size())
                throw ParseError("text after the default");
            if (s.flags.find('N') != std::string::npos && s.kind != "skInteger")
                throw ParseError("a port must be of kind skInteger");
            if (s.flags.find('S') != std::string::npos && s.kind != "skString")
                throw ParseError("a secret must be of kind skString");
            if ((s.flags.find('U') != std::string::npos) != (s.kind == "skUnknown" && s.ordinal != 0))
                throw ParseError("unused members, and only they, are of kind skUnknown");
            settings.push_back(std::move(s));
        } catch (const ParseError& e) {
            throw std::runtime_error(APath.string() + ":" + std::to_string(lineNo) + ": " + e.what());
        }
    }
    if (settings.empty())
        throw std::runtime_error(APath.string() + ": no settings");
    return settings;
}

// A C string literal; bytes outside printable ASCII as octal escapes, so that the
// generated source is plain ASCII whatever the compiler's input encoding.
std::string CString(const std::string& AS)
{
    std::ostringstream o;
    o << '"';
    for (unsigned char c : AS) {
        if (c == '"' || c == '\\') {
            o << '\\' << c;
        } else if (c < 0x20 || c >= 0x7F || c == '?') {
            // '?' too: no trigraph can form.
            const char digits[] = {'\\', char('0' + (c >> 6)), char('0' + ((c >> 3) & 7)), char('0' + (c & 7)), 0};
            o << digits;
        } else {
            o << c;
        }
    }
    o << '"';
    return o.str();
}

const char* kGeneratedNote = "// Generated by settingsgen from src/settings/settings.table. Do not edit.\n";

// The names a source file mentions ("hs" or "ha" and an identifier); a comment
// counts too, which costs at most a constant nobody reads.
void CollectNames(const fs::path& AFile, std::set<std::string>& ANames)
{
    std::ifstream in(AFile, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    const auto word = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    for (size_t at = s.find('h'); at != std::string::npos; at = s.find('h', at + 1)) {
        if ((at > 0 && word(s[at - 1])) || at + 2 >= s.size() || (s[at + 1] != 's' && s[at + 1] != 'a'))
            continue;
        size_t end = at + 2;
        while (end < s.size() && word(s[end]))
            ++end;
        ANames.insert(s.substr(at, end - at));
        at = end - 1;
    }
}

std::set<std::string> UsedNames(const std::vector<fs::path>& AFolders)
{
    std::set<std::string> names;
    for (const fs::path& folder : AFolders) {
        if (!fs::is_directory(folder))
            throw std::runtime_error(folder.string() + ": no such folder");
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(folder)) {
            const std::string ext = e.path().extension().string();
            if (e.is_regular_file() && (ext == ".cpp" || ext == ".h"))
                CollectNames(e.path(), names);
        }
    }
    return names;
}

// The type and the names of the settings the program's code uses. TSetting is an
// enumeration declared without its members, and each name a constant of it: a
// name is added here only when code starts to use it.
std::string NamesHeader(const std::vector<Setting>& ASettings, const std::set<std::string>& AUsed)
{
    std::ostringstream o;
    o << "#pragma once\n"
      << kGeneratedNote << "\n// A hotel setting of the system, by its ordinal (stored in the database). The\n"
      << "// names below are those the sources use; settings/SettingList.h has the rest.\n"
      << "enum TSetting : int;\n\n";
    for (const Setting& s : ASettings)
        if (AUsed.count(s.name))
            o << "inline constexpr TSetting " << s.name << " = TSetting(" << s.ordinal << ");\n";
    return o.str();
}

// Every other name, and the number of members: the settings store's.
std::string Header(const std::vector<Setting>& ASettings, const std::set<std::string>& AUsed)
{
    std::ostringstream o;
    o << "#pragma once\n"
      << kGeneratedNote << "\n#include \"settings/SettingNames.h\"\n\n"
      << "// The hotel settings no source names yet; with SettingNames.h every member.\n";
    for (const Setting& s : ASettings)
        if (!AUsed.count(s.name))
            o << "inline constexpr TSetting " << s.name << " = TSetting(" << s.ordinal << ");\n";
    o << "\ninline constexpr int SettingCount = " << ASettings.size() << ";\n";
    return o.str();
}

std::string Source(const std::vector<Setting>& ASettings)
{
    std::ostringstream o;
    o << kGeneratedNote << "\n#include \"settings/SettingList.h\"\n#include \"settings/SettingsTable.h\"\n\n"
      << "const TSettingData SettingData[SettingCount] = {\n";
    for (const Setting& s : ASettings) {
        std::string flags;
        auto add = [&](char letter, const char* member) {
            if (s.flags.find(letter) != std::string::npos)
                flags += (flags.empty() ? "" : " | ") + std::string(member);
        };
        add('H', "sfPerHotel");
        add('S', "sfSecret");
        add('N', "sfPort");
        add('U', "sfUnused");
        add('R', "sfSetUpRight");
        if (flags.empty())
            flags = "0";
        o << "    {" << CString(s.name) << ", " << (s.explicitKey ? CString(s.searchKey) : std::string("nullptr"))
          << ", " << CString(s.defaultText) << ", " << s.name << ", " << s.page << ", " << s.kind << ", " << flags
          << "},\n";
    }
    o << "};\n";
    return o.str();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::cerr << "usage: settingsgen <settings.table> <output-folder> <source-folder>...\n";
        return 2;
    }
    try {
        const std::vector<Setting> settings = ParseList(argv[1]);
        const fs::path outDir = argv[2];
        const std::set<std::string> used = UsedNames(std::vector<fs::path>(argv + 3, argv + argc));
        WriteIfChanged(outDir / "include" / "settings" / "SettingNames.h",
                       InVendrixNamespace(NamesHeader(settings, used)));
        WriteIfChanged(outDir / "include" / "settings" / "SettingList.h", InVendrixNamespace(Header(settings, used)));
        WriteIfChanged(outDir / "src" / "SettingList.cpp", InVendrixNamespace(Source(settings)));
    } catch (const std::exception& e) {
        std::cerr << "settingsgen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
