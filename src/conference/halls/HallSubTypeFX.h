#pragma once
// The hall sub-types: short labels that describe a hall beside its one type
// (table ConferenceroomSubtypes), and which labels a hall carries (the link table
// ConferenceRoomSubTypeRoomsEXTab).

#include "schema/fx/BaseConferenceRoomSubTypeRoomsEXTabFX.h"
#include "schema/fx/BaseConferenceroomSubtypesFX.h"

namespace vendrix {

class THallSubTypeFX : public TBaseConferenceroomSubtypesFX {
public:
    explicit THallSubTypeFX(TDbState* AState = nullptr);

    // Every sub-type, read once, ordered as OpenSubTypes orders.
    static THallSubTypeFX& Shared();
    // By SortNumber, then Text.
    void OpenSubTypes();
};

class THallSubTypeXtabFX : public TBaseConferenceRoomSubTypeRoomsEXTabFX {
public:
    explicit THallSubTypeXtabFX(TDbState* AState = nullptr);

    static bool Exists(int AConferenceRoomSubtypeNumber, int AConferenceRoomNumber);
    // Writes the link on the state unless it exists already.
    static void Add(TDbState* AState, int AConferenceRoomSubtypeNumber, int AConferenceRoomNumber);
    static void Remove(TDbState* AState, int AConferenceRoomSubtypeNumber, int AConferenceRoomNumber);
    // Every link of the hall.
    static void RemoveAll(TDbState* AState, int AConferenceRoomNumber);
    // The links whose column AFieldName (ConferenceRoomNumber or
    // ConferenceRoomSubTypeNumber) holds AValue.
    void DeleteByFieldName(TDbState* AXState, const QString& AFieldName, int AValue);
    static void DeleteByHallId(TDbState* AXState, int AHallNumber);
    static void DeleteBySubTypeId(TDbState* AXState, int ASubTypeNumber);
    // The labels of the hall, each in double quotes, joined by ","; "" when none.
    static QString GetHallSubtypes(int AConferenceRoomNumber);

    // The labels of the hall; the caller opens.
    void OpenWithHallNumber(int AHallNumber);
    // The labels from the current row to the end, joined by ", "; the query is
    // left at its end.
    QString NameAsCSV();
};

} // namespace vendrix
