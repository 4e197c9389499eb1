#pragma once
// One attribute of a catalogue table as the generated definitions list it, and
// the rule that adds such a list to a definition. The lists are constant data,
// so the hundreds of definitions cost the compiler little and start-up no more
// than the Add calls themselves.

#include "data/TableDef.h"

#include <span>

namespace vendrix {

struct TTableDefEntry {
    const char* FieldName;
    TFieldType DataType;
    int Size;
    bool Required;
    bool Visible;
    bool KeyField;
    const char* KeyNames;     // own columns, ";"-separated; nullptr for a plain column
    const char* FKeyNames;    // the related table's columns, pairwise with KeyNames
    const char* FTableName;   // related table; nullptr for a plain column
    const char* ResultField;  // lookup column: the related table's column it shows
};

// Adds the entries in their order, each with sort and group number 0. A plain
// ftBCD column is a money column and goes through the currency overload
// (currency display, precision 10); everything else through the main overload.
void AddEntries(TTableDef& ADef, std::span<const TTableDefEntry> AEntries);

} // namespace vendrix
