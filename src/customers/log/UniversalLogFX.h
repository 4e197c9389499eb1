#pragma once
// The customer log as the card shows it.

#include "schema/fx/BaseUniversalLogFX.h"

#include <QList>
#include <QString>

namespace vendrix {

class TBaseQuery;

// One row of the customer log as it is written.
struct TUniversalLogRow {
    QString DateStamp; // "yyyymmdd"
    QString Time;      // "hh:mm"
    QString UserId;
    QString Description;
    QString AText;
    int SubType = 0;
    int Link = 0;
};

class TUniversalLogFX : public TBaseUniversalLogFX {
public:
    explicit TUniversalLogFX(TDbState* AState = nullptr);

    // The entries of customer ALink in the order they were written: Number,
    // DateStamp, Time, UserId, Description, AText, SubType and Link. The caller
    // opens it.
    static void SelectByLink(TBaseQuery& AQuery, int ALink);

    // Writes the rows on AState in the order given, up to MaxRowsPerInsert in
    // one statement.
    static void InsertRows(TDbState* AState, const QList<TUniversalLogRow>& ARows);
    // The statement that inserts ACount rows, their values bound by position.
    static QString InsertRowsSQL(int ACount);
    static constexpr int MaxRowsPerInsert = 16;
};

} // namespace vendrix
