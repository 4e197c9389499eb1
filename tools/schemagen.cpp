// schemagen: turns the table catalogue (src/schema/catalogue.tables) into the
// C++ definition classes of the catalogue, at build time.
//
//   schemagen <catalogue.tables> <output-folder> <source-files>
//
// writes into <output-folder>:
//   include/schema/OrvantaDef.h         the catalogue class TOrvantaDef
//   include/schema/defs/<Table>Def.h    one definition class per table
//   include/schema/fx/Base<Table>FX.h   the table's accessor class T<Table>Access
//                                       and its business object TBase<Table>FX
//   src/OrvantaDef.cpp                  the catalogue's constructor and instance
//   src/OrvantaDefsNN.cpp               the definitions, accessors and business
//                                       objects, spread over <source-files> files
//                                       so that they compile in parallel
//
// A file is only rewritten when its text changes, so that a change of one table
// recompiles only what depends on it. Any error in the catalogue stops the
// build with "file:line: message"; nothing is written then.

#include "GeneratedFile.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

enum class Kind { Column, Lookup, Relation };

struct FieldType {
    std::string Member;  // TFieldType member
    int Size = 0;
};

struct Attribute {
    Kind kind = Kind::Column;
    std::string name;
    FieldType type;
    bool required = false;
    bool key = false;
    bool hidden = false;
    bool accessor = true;
    std::string keyNames;   // own columns, ";"-joined
    std::string fKeyNames;  // related table's columns, ";"-joined
    std::string fTableName;
    std::string resultField;
    int line = 0;
};

struct Table {
    std::string name;
    std::string owner;  // the area that writes the table
    std::vector<Attribute> attributes;
    int line = 0;
};

// An error in the catalogue; line 0 stands for the line being read.
struct ParseError : std::runtime_error {
    explicit ParseError(const std::string& AMessage, int AAtLine = 0)
        : std::runtime_error(AMessage), line(AAtLine) {}
    int line;
};

std::string Lower(std::string AS)
{
    std::transform(AS.begin(), AS.end(), AS.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return AS;
}

// Names become C++ identifiers (class and accessor names), so they must be
// identifiers and must not be keywords.
bool IsIdentifier(const std::string& AS)
{
    if (AS.empty() || std::isdigit(static_cast<unsigned char>(AS[0])))
        return false;
    return std::all_of(AS.begin(), AS.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

const std::set<std::string>& Keywords()
{
    static const std::set<std::string> words = {
        "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool", "break",
        "case", "catch", "char", "char8_t", "char16_t", "char32_t", "class", "compl", "concept",
        "const", "consteval", "constexpr", "constinit", "const_cast", "continue", "co_await",
        "co_return", "co_yield", "decltype", "default", "delete", "do", "double", "dynamic_cast",
        "else", "enum", "explicit", "export", "extern", "false", "float", "for", "friend", "goto",
        "if", "inline", "int", "long", "mutable", "namespace", "new", "noexcept", "not", "not_eq",
        "nullptr", "operator", "or", "or_eq", "private", "protected", "public", "register",
        "reinterpret_cast", "requires", "return", "short", "signed", "sizeof", "static",
        "static_assert", "static_cast", "struct", "switch", "template", "this", "thread_local",
        "throw", "true", "try", "typedef", "typeid", "typename", "union", "unsigned", "using",
        "virtual", "void", "volatile", "wchar_t", "while", "xor", "xor_eq",
        // Qt's keyword macros
        "signals", "slots", "emit", "foreach", "forever"};
    return words;
}

// Members of TTableDef and TDatabaseDef that an accessor of the same name would hide.
const std::set<std::string>& TableDefMembers()
{
    static const std::set<std::string> names = {
        "TableName", "Count", "Items", "Add", "AddLookup", "Exist", "GetItem", "GetValues",
        "SetValues", "GetValuesIdx", "SetValuesIdx", "GetNullExt", "SetNullExt",
        "GetOperatorExt", "SetOperatorExt", "ClearAttrValues", "ClearPrefixes", "PrefixAllAttr",
        "Convert", "RenameAttribute", "DeleteAttribute", "GetKeyFieldNames",
        "GetAssignedFieldValues", "Assign"};
    return names;
}

const std::set<std::string>& DatabaseDefMembers()
{
    static const std::set<std::string> names = {"DatabaseName", "Add", "Count", "Items", "Areas",
                                                "GetTableByName"};
    return names;
}

std::vector<std::string> Words(const std::string& ALine)
{
    std::istringstream in(ALine);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

int ParseSize(const std::string& AText)
{
    if (AText.empty() || AText.size() > 6
        || !std::all_of(AText.begin(), AText.end(), [](unsigned char c) { return std::isdigit(c); }))
        throw ParseError("bad size '" + AText + "'");
    const int size = std::stoi(AText);
    if (size <= 0)
        throw ParseError("bad size '" + AText + "'");
    return size;
}

FieldType ParseType(const std::string& AToken)
{
    static const std::map<std::string, FieldType> fixed = {
        {"int", {"ftInteger", 4}},         {"smallint", {"ftSmallint", 2}},
        {"byte", {"ftByte", 1}},           {"bool", {"ftBoolean", 1}},
        {"autoinc", {"ftAutoInc", 4}},     {"autoinc(2)", {"ftAutoInc", 2}},
        {"timestamp", {"ftTimeStamp", 8}}, {"timestamp(4)", {"ftTimeStamp", 4}},
        {"date", {"ftDate", 3}},           {"time", {"ftTime", 3}},
        {"float", {"ftFloat", 8}},         {"fmtbcd", {"ftFMTBcd", 4}},
        {"bcdcur", {"ftBCD", 4}},          {"memo", {"ftMemo", 16}},
        {"memo(max)", {"ftMemo", -1}},     {"widememo", {"ftWideMemo", -1}},
        {"blob", {"ftBlob", 16}},          {"blob(max)", {"ftBlob", -1}}};
    if (auto it = fixed.find(AToken); it != fixed.end())
        return it->second;
    for (auto [prefix, member] : {std::pair{"str(", "ftString"}, std::pair{"float(", "ftFloat"}}) {
        const std::string p = prefix;
        if (AToken.size() > p.size() + 1 && AToken.compare(0, p.size(), p) == 0 && AToken.back() == ')')
            return {member, ParseSize(AToken.substr(p.size(), AToken.size() - p.size() - 1))};
    }
    throw ParseError("unknown type token '" + AToken + "'");
}

// "own=related;own=related" into the two ";"-joined lists that Add takes.
void ParsePairs(const std::string& AText, Attribute& AA)
{
    std::istringstream in(AText);
    for (std::string pair; std::getline(in, pair, ';');) {
        const auto eq = pair.find('=');
        if (eq == std::string::npos || pair.find('=', eq + 1) != std::string::npos)
            throw ParseError("bad column pair '" + pair + "' (expected own=related)");
        const std::string own = pair.substr(0, eq), related = pair.substr(eq + 1);
        if (!IsIdentifier(own) || !IsIdentifier(related))
            throw ParseError("bad column pair '" + pair + "'");
        AA.keyNames += (AA.keyNames.empty() ? "" : ";") + own;
        AA.fKeyNames += (AA.fKeyNames.empty() ? "" : ";") + related;
    }
    if (AA.keyNames.empty() || AText.back() == ';')
        throw ParseError("bad column pairs '" + AText + "'");
}

void CheckName(const std::string& AName, const char* AWhat)
{
    if (!IsIdentifier(AName))
        throw ParseError(std::string(AWhat) + " '" + AName + "' is not an identifier");
    if (Keywords().count(AName))
        throw ParseError(std::string(AWhat) + " '" + AName + "' is a C++ keyword");
}

// An area is a folder of src/: identifiers joined by '/' ("session/output").
void CheckAreaFolder(const std::string& AName)
{
    size_t from = 0;
    for (;;) {
        const size_t slash = AName.find('/', from);
        if (!IsIdentifier(AName.substr(from, slash == std::string::npos ? std::string::npos : slash - from)))
            throw ParseError("area '" + AName + "' is not a folder of identifiers joined by '/'");
        if (slash == std::string::npos)
            return;
        from = slash + 1;
    }
}

// An attribute named Type is reached through Type_ (the attribute keeps its name).
std::string AccessorName(const Attribute& AA)
{
    return AA.name == "Type" ? "Type_" : AA.name;
}

Attribute ParseAttribute(const std::vector<std::string>& AW)
{
    Attribute a;
    const std::string& kw = AW[0];
    if (kw == "col") {
        if (AW.size() != 4 && !(AW.size() == 5 && AW[4] == "noaccessor"))
            throw ParseError("expected: col <Name> <type> <flags> [noaccessor]");
        a.kind = Kind::Column;
        a.name = AW[1];
        a.type = ParseType(AW[2]);
        if (AW[3] != "-") {
            for (char f : AW[3]) {
                bool* flag = f == 'R' ? &a.required : f == 'K' ? &a.key : f == 'H' ? &a.hidden : nullptr;
                if (!flag || *flag)
                    throw ParseError("bad flags '" + AW[3] + "' (expected - or R, K, H)");
                *flag = true;
            }
        }
        a.accessor = AW.size() == 4;
    } else if (kw == "lookup") {
        if (AW.size() != 6)
            throw ParseError("expected: lookup <Name> <Table> <pairs> <ResultColumn> <type>");
        a.kind = Kind::Lookup;
        a.name = AW[1];
        a.fTableName = AW[2];
        ParsePairs(AW[3], a);
        a.resultField = AW[4];
        a.type = ParseType(AW[5]);
        CheckName(a.resultField, "result column");
    } else if (kw == "rel") {
        if (AW.size() != 4)
            throw ParseError("expected: rel <Name> <Table> <pairs>");
        a.kind = Kind::Relation;
        a.name = AW[1];
        a.fTableName = AW[2];
        ParsePairs(AW[3], a);
        a.type = {"ftUnknown", 0};
    } else {
        throw ParseError("unknown statement '" + kw + "'");
    }
    CheckName(a.name, "attribute");
    if (a.kind != Kind::Column) {
        CheckName(a.fTableName, "related table");
        a.hidden = true;
    }
    return a;
}

// How a column is read and written through its business object: the C++ type
// of the accessor and the typed getter and setter of TExtQuery it calls.
struct AccessType {
    const char* Type;       // value type of the getter
    const char* Param;      // parameter type of the setter
    const char* Getter;
    const char* Setter;
};

AccessType AccessTypeOf(const FieldType& AType)
{
    static const std::map<std::string, AccessType> types = {
        {"ftString", {"QString", "const QString&", "GetAsString", "SetAsString"}},
        {"ftMemo", {"QString", "const QString&", "GetAsString", "SetAsString"}},
        {"ftWideMemo", {"QString", "const QString&", "GetAsString", "SetAsString"}},
        {"ftInteger", {"int", "int", "GetAsInteger", "SetAsInteger"}},
        {"ftSmallint", {"int", "int", "GetAsInteger", "SetAsInteger"}},
        {"ftByte", {"int", "int", "GetAsInteger", "SetAsInteger"}},
        {"ftAutoInc", {"int", "int", "GetAsInteger", "SetAsInteger"}},
        {"ftLargeint", {"qint64", "qint64", "GetAsLargeInt", "SetAsInteger"}},
        {"ftBoolean", {"bool", "bool", "GetAsBoolean", "SetAsBoolean"}},
        {"ftFMTBcd", {"TCurrency", "const TCurrency&", "GetAsCurrency", "SetAsCurrency"}},
        {"ftBCD", {"TCurrency", "const TCurrency&", "GetAsCurrency", "SetAsCurrency"}},
        {"ftFloat", {"double", "double", "GetAsFloat", "SetAsFloat"}},
        {"ftTimeStamp", {"QDateTime", "const QDateTime&", "GetAsDateTime", "SetAsDateTime"}},
        {"ftDate", {"QDateTime", "const QDateTime&", "GetAsDateTime", "SetAsDateTime"}},
        {"ftTime", {"QDateTime", "const QDateTime&", "GetAsDateTime", "SetAsDateTime"}},
        {"ftBlob", {"QByteArray", "const QByteArray&", "GetAsBlob", "SetAsBlob"}}};
    const auto it = types.find(AType.Member);
    if (it == types.end())
        throw ParseError("no accessor type for " + AType.Member);
    return it->second;
}

// Columns that the accessor class offers a getter and setter for.
bool HasAccess(const Attribute& AA)
{
    return AA.kind == Kind::Column && AA.accessor;
}

std::string SetterName(const Attribute& AA)
{
    return "Set" + AccessorName(AA);
}

void CheckTable(const Table& AT)
{
    if (AT.attributes.empty())
        throw ParseError("table '" + AT.name + "' has no attributes", AT.line);
    // Add merges a second attribute of the same name into the first, so a
    // duplicate would silently change the first one's type.
    std::map<std::string, int> names;
    std::set<std::string> accessors;
    const std::string className = "T" + AT.name + "Def";
    // The accessor class has a getter and a setter per column: the setter of one
    // column must not be the getter of another (a column SetX beside a column X).
    std::map<std::string, int> accessMembers = {{"T" + AT.name + "Access", 0}, {"FExtQuery", 0}};
    for (const char* inherited : {"GetAsString", "GetAsInteger", "GetAsLargeInt", "GetAsBoolean",
                                  "GetAsCurrency", "GetAsFloat", "GetAsDateTime", "GetAsBlob",
                                  "SetAsString", "SetAsInteger", "SetAsBoolean", "SetAsCurrency",
                                  "SetAsFloat", "SetAsDateTime", "SetAsBlob"})
        accessMembers.emplace(inherited, 0);
    for (const Attribute& a : AT.attributes) {
        if (!HasAccess(a))
            continue;
        try {
            AccessTypeOf(a.type);
        } catch (const ParseError& e) {
            throw ParseError(e.what(), a.line);
        }
        for (const std::string& member : {AccessorName(a), SetterName(a)})
            if (auto [it, fresh] = accessMembers.emplace(member, a.line); !fresh)
                throw ParseError("accessor '" + member + "' of T" + AT.name
                                     + "Access clashes with another member of that class",
                                 a.line);
    }
    for (const Attribute& a : AT.attributes) {
        if (auto [it, fresh] = names.emplace(Lower(a.name), a.line); !fresh)
            throw ParseError("attribute '" + a.name + "' repeats the name of line "
                                 + std::to_string(it->second)
                                 + " (names are compared without regard to case)",
                             a.line);
        if (!a.accessor)
            continue;
        const std::string acc = AccessorName(a);
        if (!accessors.insert(acc).second || acc == className || TableDefMembers().count(acc))
            throw ParseError("accessor '" + acc + "' clashes with another member of " + className,
                             a.line);
    }
}

struct Catalogue {
    std::vector<std::string> areas;  // in the order the "areas" lines give them
    std::vector<Table> tables;
};

Catalogue ParseCatalogue(const fs::path& APath)
{
    std::ifstream in(APath);
    if (!in)
        throw std::runtime_error(APath.string() + ": cannot open");
    Catalogue result;
    std::vector<Table>& tables = result.tables;
    std::set<std::string> areas;
    std::map<std::string, int> tableNames;
    int lineNo = 0;
    auto fail = [&](const ParseError& e) {
        throw std::runtime_error(APath.string() + ":" + std::to_string(e.line ? e.line : lineNo)
                                 + ": " + e.what());
    };
    for (std::string line; std::getline(in, line);) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const auto w = Words(line);
        if (w.empty() || w[0][0] == '#')
            continue;
        try {
            // "planned" names areas not built yet: they may own tables already.
            if (w[0] == "areas" || w[0] == "planned") {
                if (!tables.empty())
                    throw ParseError("the areas are named before the first table");
                for (size_t i = 1; i < w.size(); ++i) {
                    CheckAreaFolder(w[i]);
                    if (!areas.insert(w[i]).second)
                        throw ParseError("area '" + w[i] + "' is named twice");
                    result.areas.push_back(w[i]);
                }
                continue;
            }
            if (w[0] == "table") {
                if (!tables.empty())
                    CheckTable(tables.back());
                if (w.size() != 3)
                    throw ParseError("expected: table <Table> <owning area>");
                if (!areas.count(w[2]))
                    throw ParseError("table '" + w[1] + "': '" + w[2] + "' is not one of the areas");
                CheckName(w[1], "table");
                if (DatabaseDefMembers().count(w[1]) || w[1] == "TOrvantaDef" || w[1] == "OrvantaDef")
                    throw ParseError("table name '" + w[1] + "' clashes with a member of TOrvantaDef");
                if (auto [it, fresh] = tableNames.emplace(Lower(w[1]), lineNo); !fresh)
                    throw ParseError("table '" + w[1] + "' repeats the table of line "
                                     + std::to_string(it->second));
                tables.push_back({w[1], w[2], {}, lineNo});
                continue;
            }
            if (tables.empty())
                throw ParseError("attribute before the first table");
            Attribute a = ParseAttribute(w);
            a.line = lineNo;
            tables.back().attributes.push_back(std::move(a));
        } catch (const ParseError& e) {
            fail(e);
        }
    }
    try {
        if (tables.empty())
            throw ParseError("no tables");
        CheckTable(tables.back());
    } catch (const ParseError& e) {
        fail(e);
    }
    return result;
}

std::string CString(const std::string& AS)
{
    return AS.empty() ? "nullptr" : "\"" + AS + "\"";
}

const char* Bool(bool AB)
{
    return AB ? "true" : "false";
}

const char* kGeneratedNote = "// Generated by schemagen from src/schema/catalogue.tables. Do not edit.\n";

std::string DefinitionHeader(const Table& AT)
{
    std::ostringstream o;
    o << "#pragma once\n" << kGeneratedNote << "\n#include \"data/TableDef.h\"\n\n"
      << "// Definition of the table " << AT.name << ": its columns, lookup columns and\n"
      << "// relations, and the name of each.\n"
      << "class T" << AT.name << "Def : public TTableDef {\npublic:\n"
      << "    T" << AT.name << "Def();\n\n";
    for (const Attribute& a : AT.attributes)
        if (a.accessor)
            o << "    static QString " << AccessorName(a) << "() { return QStringLiteral(\"" << a.name
              << "\"); }\n";
    o << "};\n";
    return o.str();
}

std::string AccessHeader(const Table& AT)
{
    std::ostringstream o;
    o << "#pragma once\n" << kGeneratedNote << "\n#include \"data/sets/ExtQuery.h\"\n\n"
      << "// Typed access to the columns of " << AT.name << " through the business object that\n"
      << "// owns it: the current row while it is open, the column's criterion while it is\n"
      << "// closed.\n"
      << "class T" << AT.name << "Access : public TTableAccess {\npublic:\n"
      << "    using TTableAccess::TTableAccess;\n\n";
    for (const Attribute& a : AT.attributes) {
        if (!HasAccess(a))
            continue;
        const AccessType at = AccessTypeOf(a.type);
        o << "    " << at.Type << " " << AccessorName(a) << "() const;\n"
          << "    void " << SetterName(a) << "(" << at.Param << " AValue);\n";
    }
    o << "};\n\n"
      << "// The business object of table " << AT.name << ": a query bound to its catalogue\n"
      << "// definition. A subclass passes its own class name, which its statements'\n"
      << "// origin comments and its errors show.\n"
      << "class TBase" << AT.name << "FX : public TExtQuery {\npublic:\n"
      << "    explicit TBase" << AT.name << "FX(TDbState* AState = nullptr,\n"
      << "        const QString& AClassName = QStringLiteral(\"TBase" << AT.name << "FX\"));\n"
      << "    ~TBase" << AT.name << "FX() override;\n\n"
      << "    T" << AT.name << "Access& Properties() { return FProperties; }\n"
      << "    const T" << AT.name << "Access& Properties() const { return FProperties; }\n\n"
      << "private:\n"
      << "    T" << AT.name << "Access FProperties{this};\n"
      << "};\n";
    return o.str();
}

// Accessors and business objects of tables [first, last), appended to the
// chunk of their definitions.
std::string AccessSource(const std::vector<Table>& ATables, size_t AFirst, size_t ALast)
{
    std::ostringstream o;
    for (size_t i = AFirst; i < ALast; ++i)
        o << "\n#include \"schema/fx/Base" << ATables[i].name << "FX.h\"";
    o << "\n";
    for (size_t i = AFirst; i < ALast; ++i) {
        const Table& t = ATables[i];
        const std::string access = "T" + t.name + "Access";
        o << "\nTBase" << t.name << "FX::TBase" << t.name << "FX(TDbState* AState, const QString& AClassName)\n"
          << "    : TExtQuery(AState, AClassName, &OrvantaDef()." << t.name << "())\n{\n}\n"
          << "\nTBase" << t.name << "FX::~TBase" << t.name << "FX() = default;\n";
        for (const Attribute& a : t.attributes) {
            if (!HasAccess(a))
                continue;
            const AccessType at = AccessTypeOf(a.type);
            const std::string name = AccessorName(a);
            o << "\n" << at.Type << " " << access << "::" << name << "() const\n{\n"
              << "    return " << at.Getter << "(\"" << a.name << "\");\n}\n"
              << "\nvoid " << access << "::" << SetterName(a) << "(" << at.Param << " AValue)\n{\n"
              << "    " << at.Setter << "(\"" << a.name << "\", AValue);\n}\n";
        }
    }
    return o.str();
}

std::string CatalogueHeader(const std::vector<Table>& ATables)
{
    std::ostringstream o;
    o << "#pragma once\n" << kGeneratedNote << "\n#include \"data/TableDef.h\"\n\n#include <QStringList>\n\n";
    for (const Table& t : ATables)
        o << "class T" << t.name << "Def;\n";
    o << "\n// The catalogue: one definition per table of the database, in a fixed order,\n"
      << "// each reached by the accessor named like its table (include its\n"
      << "// schema/defs/<Table>Def.h to use it) or by GetTableByName. Built once and\n"
      << "// never changed; any thread may read it.\n"
      << "class TOrvantaDef : public TDatabaseDef {\npublic:\n"
      << "    TOrvantaDef();\n"
      << "    TOrvantaDef(const TOrvantaDef&) = delete;\n"
      << "    TOrvantaDef& operator=(const TOrvantaDef&) = delete;\n\n"
      << "    // The areas that may own a table, lowest first.\n"
      << "    static const QStringList& Areas();\n\n";
    for (const Table& t : ATables)
        o << "    const T" << t.name << "Def& " << t.name << "() const;\n";
    o << "};\n\n"
      << "// The process-wide catalogue, built on first use.\n"
      << "const TOrvantaDef& OrvantaDef();\n";
    return o.str();
}

std::string ChunkFunction(size_t AChunk)
{
    std::ostringstream o;
    o << "AddOrvantaDefs" << (AChunk < 10 ? "0" : "") << AChunk;
    return o.str();
}

// Definitions of tables [first, last): their entry tables, constructors and
// catalogue accessors, and the function that appends them to the catalogue.
std::string ChunkSource(const std::vector<Table>& ATables, size_t AFirst, size_t ALast, size_t AChunk)
{
    std::ostringstream o;
    o << kGeneratedNote << "\n#include \"schema/OrvantaDef.h\"\n#include \"schema/TableDefEntry.h\"\n";
    for (size_t i = AFirst; i < ALast; ++i)
        o << "#include \"schema/defs/" << ATables[i].name << "Def.h\"\n";
    o << "\n#include <memory>\n\nnamespace {\n";
    for (size_t i = AFirst; i < ALast; ++i) {
        const Table& t = ATables[i];
        o << "\nconst TTableDefEntry k" << t.name << "Entries[] = {\n";
        for (const Attribute& a : t.attributes) {
            o << "    {" << CString(a.name) << ", " << a.type.Member << ", " << a.type.Size << ", "
              << Bool(a.required) << ", " << Bool(!a.hidden) << ", " << Bool(a.key) << ", "
              << CString(a.keyNames) << ", " << CString(a.fKeyNames) << ", " << CString(a.fTableName)
              << ", " << CString(a.resultField) << "},\n";
        }
        o << "};\n";
    }
    o << "\n} // namespace\n";
    for (size_t i = AFirst; i < ALast; ++i) {
        const Table& t = ATables[i];
        o << "\nT" << t.name << "Def::T" << t.name << "Def()\n    : TTableDef(QStringLiteral(\"" << t.name
          << "\"), QStringLiteral(\"" << t.owner << "\"))\n{\n    AddEntries(*this, k" << t.name << "Entries);\n}\n"
          << "\nconst T" << t.name << "Def& TOrvantaDef::" << t.name << "() const\n{\n"
          << "    return static_cast<const T" << t.name << "Def&>(Items(" << i << "));\n}\n";
    }
    // unique_ptr<TTableDef> from new rather than make_unique<T...Def>: one
    // instantiation per file instead of one per table halves the compile time.
    o << "\nvoid " << ChunkFunction(AChunk) << "(TDatabaseDef& ACatalogue)\n{\n";
    for (size_t i = AFirst; i < ALast; ++i)
        o << "    ACatalogue.Add(std::unique_ptr<TTableDef>(new T" << ATables[i].name << "Def()));\n";
    o << "}\n";
    return o.str();
}

std::string CatalogueSource(const Catalogue& ACatalogue, size_t AChunks)
{
    const std::vector<Table>& tables = ACatalogue.tables;
    std::ostringstream o;
    o << kGeneratedNote << "\n#include \"schema/OrvantaDef.h\"\n\n";
    o << "const QStringList& TOrvantaDef::Areas()\n{\n    static const QStringList areas = {";
    for (size_t i = 0; i < ACatalogue.areas.size(); ++i)
        o << (i ? ", " : "") << "QStringLiteral(\"" << ACatalogue.areas[i] << "\")";
    o << "};\n    return areas;\n}\n\n";
    for (size_t c = 0; c < AChunks; ++c)
        o << "void " << ChunkFunction(c) << "(TDatabaseDef& ACatalogue);\n";
    o << "\nTOrvantaDef::TOrvantaDef()\n{\n"
      << "    // The chunks hold consecutive tables, so calling them in order keeps each\n"
      << "    // table at the position its accessor reads.\n";
    for (size_t c = 0; c < AChunks; ++c)
        o << "    " << ChunkFunction(c) << "(*this);\n";
    o << "    Q_ASSERT(Count() == " << tables.size() << ");\n}\n\n"
      << "const TOrvantaDef& OrvantaDef()\n{\n"
      << "    static const TOrvantaDef catalogue;\n    return catalogue;\n}\n";
    return o.str();
}

// A table dropped from the catalogue, or a smaller number of source files,
// leaves no stale file behind.
void RemoveAllBut(const fs::path& ADir, const std::set<fs::path>& AKeep)
{
    for (const auto& entry : fs::directory_iterator(ADir))
        if (!AKeep.count(entry.path()))
            fs::remove(entry.path());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: schemagen <catalogue.tables> <output-folder> <source-files>\n";
        return 2;
    }
    try {
        const fs::path catalogue = argv[1];
        const fs::path outDir = argv[2];
        const int chunkArg = std::atoi(argv[3]);
        if (chunkArg < 1 || chunkArg > 99)
            throw std::runtime_error("source-files must be between 1 and 99");
        const Catalogue parsed = ParseCatalogue(catalogue);
        const std::vector<Table>& tables = parsed.tables;
        const size_t chunks = static_cast<size_t>(chunkArg);
        if (chunks > tables.size())
            throw std::runtime_error("more source files than tables");

        const fs::path includeDir = outDir / "include" / "schema";
        const fs::path defsDir = includeDir / "defs";
        std::set<fs::path> headers;
        for (const Table& t : tables) {
            const fs::path header = defsDir / (t.name + "Def.h");
            WriteIfChanged(header, InVendrixNamespace(DefinitionHeader(t)));
            headers.insert(header);
        }
        RemoveAllBut(defsDir, headers);
        const fs::path fxDir = includeDir / "fx";
        std::set<fs::path> fxHeaders;
        for (const Table& t : tables) {
            const fs::path header = fxDir / ("Base" + t.name + "FX.h");
            WriteIfChanged(header, InVendrixNamespace(AccessHeader(t)));
            fxHeaders.insert(header);
        }
        RemoveAllBut(fxDir, fxHeaders);
        WriteIfChanged(includeDir / "OrvantaDef.h", InVendrixNamespace(CatalogueHeader(tables)));

        const fs::path srcDir = outDir / "src";
        std::set<fs::path> sources = {srcDir / "OrvantaDef.cpp"};
        WriteIfChanged(srcDir / "OrvantaDef.cpp", InVendrixNamespace(CatalogueSource(parsed, chunks)));
        for (size_t c = 0; c < chunks; ++c) {
            const size_t first = tables.size() * c / chunks;
            const size_t last = tables.size() * (c + 1) / chunks;
            const fs::path source = srcDir / ("OrvantaDefs" + std::string(c < 10 ? "0" : "")
                                              + std::to_string(c) + ".cpp");
            // One file per chunk for all three kinds of class: the headers they
            // need are parsed once instead of twice.
            WriteIfChanged(source, InVendrixNamespace(ChunkSource(tables, first, last, c) + AccessSource(tables, first, last)));
            sources.insert(source);

        }
        RemoveAllBut(srcDir, sources);
    } catch (const std::exception& e) {
        std::cerr << "schemagen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
