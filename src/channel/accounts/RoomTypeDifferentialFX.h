#pragma once
// The room-type differentials (RoomTypeDifferential): named rule sets per hotel
// that derive room types' prices from one another (pdtDifferential), and price
// grids that tie a colour to periods of the year (pdtGrids). A channel account
// names the differential its rates use, chosen from the first family's list.

#include "schema/fx/BaseRoomTypeDifferentialFX.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace vendrix {

enum TProductDifferentialType { pdtDifferential, pdtGrids };

// One item of a differential drop-down list.
struct TRoomTypeDifferentialItem {
    int Id = 0;
    QString Name;
    bool operator==(const TRoomTypeDifferentialItem&) const = default;
};

class TRoomTypeDifferentialFX : public TBaseRoomTypeDifferentialFX {
public:
    explicit TRoomTypeDifferentialFX(TDbState* AState = nullptr);

    // True when a differential of the first family is the default one.
    static bool QuickUpdateEnabled();
    // The live differentials of the colour that apply on the day: those with a
    // period without start or end and those with a period holding the day (both
    // ends included); one row per matching period.
    void SelectByDate(const QDateTime& ADateTime, int AColor);
    // The set-up list of one family, with a change flag Modified (always 0); the
    // marked rows only on AShowMarkedAsDeleted; the hotels' differentials of the
    // comma-separated customer numbers, all hotels' for "-1". By name.
    void SelectForSetup(TProductDifferentialType ADifferentialType, bool AShowMarkedAsDeleted,
                        const QString& AHotelCustomerNumberCSV);
    // The number of rows with a colour, in one column.
    void SelectForGridsColorsDefined();
    // Adds the condition that leaves out the rows marked as deleted.
    void SelectOnlyActive();
    // The live differentials of the first family of the hotel, by name: the
    // channel account's drop-down list.
    static QList<TRoomTypeDifferentialItem> DifferentialList(int AHotelCustomerNumber);
    // Every differential, opened on first use and kept.
    static TRoomTypeDifferentialFX& Shared();
};

} // namespace vendrix
