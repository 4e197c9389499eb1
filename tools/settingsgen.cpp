// settingsgen: turns the settings list (src/settings/settings.table) into the
// TSetting enumeration and the constant settings table, at build time.
//
//   settingsgen <settings.table> <output-folder>
//
// writes into <output-folder>:
//   include/settings/SettingList.h   enum TSetting and SettingCount
//   src/SettingList.cpp             the table SettingData, one entry per member
//
// A file is only rewritten when its text changes. Any error in the list stops
// the build with "file:line: message"; nothing is written then.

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
    std::string flags;     // letters of settings.table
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
                if (std::string("HSNU").find(f) == std::string::npos)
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

std::string Header(const std::vector<Setting>& ASettings)
{
    std::ostringstream o;
    o << "#pragma once\n" << kGeneratedNote
      << "\n// Every hotel setting of the system; the ordinal is stored in the database.\n"
      << "enum TSetting : int {\n";
    for (const Setting& s : ASettings)
        o << "    " << s.name << " = " << s.ordinal << ",\n";
    o << "};\n\ninline constexpr int SettingCount = " << ASettings.size() << ";\n";
    return o.str();
}

std::string Source(const std::vector<Setting>& ASettings)
{
    std::ostringstream o;
    o << kGeneratedNote << "\n#include \"settings/SettingsTable.h\"\n\n"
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
    if (argc != 3) {
        std::cerr << "usage: settingsgen <settings.table> <output-folder>\n";
        return 2;
    }
    try {
        const std::vector<Setting> settings = ParseList(argv[1]);
        const fs::path outDir = argv[2];
        WriteIfChanged(outDir / "include" / "settings" / "SettingList.h", InVendrixNamespace(Header(settings)));
        WriteIfChanged(outDir / "src" / "SettingList.cpp", InVendrixNamespace(Source(settings)));
    } catch (const std::exception& e) {
        std::cerr << "settingsgen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
