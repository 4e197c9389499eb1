#include "schema/TableDefEntry.h"

namespace vendrix {

namespace {

QString Text(const char* s)
{
    return s ? QString::fromLatin1(s) : QString();
}

} // namespace

void AddEntries(TTableDef& def, std::span<const TTableDefEntry> entries)
{
    for (const TTableDefEntry& e : entries) {
        const QString name = Text(e.FieldName);
        const bool plainColumn = !e.FTableName;
        if (plainColumn && e.DataType == ftBCD)
            def.Add(name, true, 10, e.DataType, e.Size, e.Required, e.Visible, e.KeyField, 0, 0);
        else
            def.Add(name, e.DataType, e.Size, e.Required, e.Visible, e.KeyField, 0, 0,
                    Text(e.KeyNames), Text(e.FKeyNames), Text(e.FTableName), Text(e.ResultField));
    }
}

} // namespace vendrix
