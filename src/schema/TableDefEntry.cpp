/*
 * Turns constant rows of Latin-1 C strings into Add calls on a table definition.
 */
#include "schema/TableDefEntry.h"

namespace vendrix {

namespace {

QString Text(const char* AS)
{
    return AS ? QString::fromLatin1(AS) : QString();
}

} // namespace

void AddEntries(TTableDef& ADef, std::span<const TTableDefEntry> AEntries)
{
    for (const TTableDefEntry& e : AEntries) {
        const QString name = Text(e.FieldName);
        // The related table decides first: an ftBCD lookup column takes the main overload, which
        // alone receives the key and result names.
        const bool plainColumn = !e.FTableName;
        if (plainColumn && e.DataType == ftBCD)
            ADef.Add(name, true, 10, e.DataType, e.Size, e.Required, e.Visible, e.KeyField, 0, 0);
        else
            ADef.Add(name, e.DataType, e.Size, e.Required, e.Visible, e.KeyField, 0, 0,
                    Text(e.KeyNames), Text(e.FKeyNames), Text(e.FTableName), Text(e.ResultField));
    }
}

} // namespace vendrix
