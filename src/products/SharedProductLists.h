#pragma once
// The process-wide lists of the rate products' tables that are read once (types,
// points of sale, extensions, links). A write of this program to one of their
// tables owes the list a new read, which it takes at its next use outside a unit
// of work, so that it reads what was committed; a rolled-back write only costs
// that read. Rows another program writes show after a restart (or, for the
// products themselves, TProductFX::RefreshShared).

#include "data/sets/SharedQuery.h"

#include <QString>

namespace vendrix {

class TSharedProductLists {
public:
    // This program wrote the table (by its name in the catalogue).
    static void Written(const QString& ATable);
    // Whether the table's list owes a new read now; the debt is paid by the answer
    // true, kept while the calling thread holds a unit of work open.
    static bool TakeOwedRead(const QString& ATable);
};

// The list named AName (made, selected by ASelect and opened on the first call),
// read again when this program wrote ATable since.
template <typename TQuery, typename TSelect>
TQuery& FreshSharedList(const QString& AName, const QString& ATable, TSelect ASelect)
{
    TQuery& list = SharedOpenQuery<TQuery>(AName, ASelect);
    if (TSharedProductLists::TakeOwedRead(ATable)) {
        list.Close();
        list.Open();
    }
    return list;
}

} // namespace vendrix
