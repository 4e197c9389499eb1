/*
 * Works out a hotel's automatic day colour from its vacant rooms, and reads, writes and removes
 * the bands behind that choice. The colour lookup first checks that the hotel has a band other
 * than the one at 0, then reads the best fitting band, both on the default state. The setup path
 * has two steps: SelectColorsForSetup builds one row per automatic colour and remembers the hotel
 * in FSetupHotel, and ApplyUpdates later writes those rows back for that hotel. Deletion runs on
 * the state the caller passes.
 */
#include "channel/restrictions/SalesChannelExtraFieldsFX.h"

#include "data/sets/BaseQuery.h"
#include "data/XState.h"
#include "data/sets/BasicClient.h"
#include "data/sets/SharedQuery.h"

namespace vendrix {

TSalesChannelExtraFieldsFX::TSalesChannelExtraFieldsFX(TDbState* AState)
    : TBaseSalesChannelExtraFieldsFX(AState, QStringLiteral("TSalesChannelExtraFieldsFX"))
{
}

// COALESCE counts a null availability as 0, so a hotel with nothing but a band at 0 gives false
// here, and GetDayColorFromVacantRooms then answers -1 for it even with no vacant rooms.
bool TSalesChannelExtraFieldsFX::DoesDayColorsExists(int AHotelCustomerNumber)
{
    TBaseQuery q(TXState::GetDefaultState());
    q.SetCommand(QStringLiteral("/*TSalesChannelExtraFieldsFX.DoesDayColorsExists*/SELECT 1 FROM"
                                " SalesChannelExtraFields WHERE CustomerNumber = :CustomerNumber"
                                " AND COALESCE(Availability, 0) <> 0"));
    q.CommandParams().Set(QStringLiteral("CustomerNumber"), AHotelCustomerNumber);
    q.Open();
    return !q.Eof();
}

void TSalesChannelExtraFieldsFX::SelectColorByAvailability(TBaseQuery& AQuery, int AHotelCustomerNumber,
                                                           int AAvailability)
{
    // Descending order with LIMIT 1 picks the nearest band at or below the number. With bands at
    // 0, 5 and 10, 7 vacant rooms give the band at 5, 3 give the band at 0, and 0 or -2 take the
    // equality branch and also give the band at 0. A null availability matches neither condition.
    AQuery.SetCommand(QStringLiteral("/*TSalesChannelExtraFieldsFX.SelectColorByAvailability*/SELECT FK_ColorID FROM"
                                     " SalesChannelExtraFields WHERE CustomerNumber = :CustomerNumber AND %1"
                                     " ORDER BY Availability DESC LIMIT 1")
                          .arg(AAvailability < 1 ? QStringLiteral("Availability = 0")
                                                 : QStringLiteral("Availability <= :Availability")));
    AQuery.CommandParams().Set(QStringLiteral("CustomerNumber"), AHotelCustomerNumber);
    // The parameter is bound only when the statement names it; the branch for numbers below 1 has
    // no :Availability.
    if (AAvailability >= 1)
        AQuery.CommandParams().Set(QStringLiteral("Availability"), AAvailability);
}

int TSalesChannelExtraFieldsFX::GetDayColorFromVacantRooms(int AHotelCustomerNumber, int AVacantRooms)
{
    if (!DoesDayColorsExists(AHotelCustomerNumber))
        return -1;
    TBaseQuery q(TXState::GetDefaultState());
    SelectColorByAvailability(q, AHotelCustomerNumber, AVacantRooms);
    q.Open();
    return q.Eof() ? -1 : q.FieldValue(0).toInt();
}

void TSalesChannelExtraFieldsFX::SelectAllColors(int AHotelCustomerNumber)
{
    WhereSQL().Add(QStringLiteral("AND CustomerNumber = :BandHotel"));
    Params().Set(QStringLiteral("BandHotel"), AHotelCustomerNumber);
}

// Builds on SelectAllColors, so its criterion and hotel parameter are added here as well; calling
// both on one query would add them twice.
void TSalesChannelExtraFieldsFX::SelectAvailabiltyNotZero(int AHotelCustomerNumber)
{
    SelectAllColors(AHotelCustomerNumber);
    WhereSQL().Add(QStringLiteral("AND COALESCE(Availability, 0) <> 0"));
}

void TSalesChannelExtraFieldsFX::SelectColorsForSetup(int AHotelCustomerNumber)
{
    FSetupHotel = AHotelCustomerNumber;
    // Color packs the three parts with red lowest: red 255, green 128 and blue 0 give 256 * 128 +
    // 255 = 33023. CustomerNumber 0 marks a colour without a band, which ApplyUpdates reads to
    // choose between UPDATE and INSERT.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectColorsForSetup"),
                    QStringLiteral("SELECT COALESCE(S.CustomerNumber, 0) AS CustomerNumber, S.Availability, C.ColorID,"
                                   " C.ColorName, ((256 * 256 * CRGB.BLUE) + (256 * CRGB.GREEN) + CRGB.RED) AS Color,"
                                   " 0 AS AvailTo FROM Color C")
                        + GetTableHintSQL());
    SelectSQL().Add(QStringLiteral("INNER JOIN ColorRGB CRGB") + GetTableHintSQL()
                    + QStringLiteral(" ON C.FK_ColorRGBID = CRGB.ColorRGBID"));
    // The hotel is tested in the join condition, not in WHERE, so that a colour the hotel has no
    // band for still yields a row.
    SelectSQL().Add(QStringLiteral("LEFT OUTER JOIN SalesChannelExtraFields S") + GetTableHintSQL()
                    + QStringLiteral(" ON S.FK_ColorID = C.ColorID AND S.CustomerNumber = :SetupHotel"));
    SelectSQL().Add(QStringLiteral("WHERE C.AutoDayColor = 1"));
    Params().Set(QStringLiteral("SetupHotel"), AHotelCustomerNumber);
    SetOrderBySQL(QStringLiteral("ORDER BY C.SetupSortOrder DESC"));
}

bool TSalesChannelExtraFieldsFX::ApplyUpdates()
{
    if (FSetupHotel < 0)
        return false;
    const bool inClient = HasClient() && Client().Active();
    // Every row is written, changed or not, and the walk moves the dataset's cursor to its end.
    TDataSet& rows = ActiveDataset();
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const int color = rows.FieldByName(QStringLiteral("ColorID")).toInt();
        const int availability = rows.FieldByName(QStringLiteral("Availability")).toInt();
        TBaseQuery write(State());
        write.CommandParams().Set(QStringLiteral("CustomerNumber"), FSetupHotel);
        write.CommandParams().Set(QStringLiteral("ColorID"), color);
        write.CommandParams().Set(QStringLiteral("Availability"), availability);
        if (rows.FieldByName(QStringLiteral("CustomerNumber")).toInt() != 0) {
            write.SetCommand(QStringLiteral("/*TSalesChannelExtraFieldsFX.ApplyUpdates*/UPDATE SalesChannelExtraFields"
                                            " SET Availability = :Availability WHERE CustomerNumber = :CustomerNumber"
                                            " AND FK_ColorID = :ColorID"));
        } else {
            // The client row takes the hotel's number so that a second ApplyUpdates on the same
            // rows finds a band and updates it, where a 0 left in place would insert the colour
            // again.
            if (inClient) {
                Client().Edit();
                Client().SetFieldByName(QStringLiteral("CustomerNumber"), FSetupHotel);
                Client().Post();
            }
            write.SetCommand(QStringLiteral("/*TSalesChannelExtraFieldsFX.ApplyUpdatesNew*/INSERT INTO"
                                            " SalesChannelExtraFields (CustomerNumber, FK_ColorID, Availability)"
                                            " VALUES (:CustomerNumber, :ColorID, :Availability)"));
        }
        // Each row is its own statement on this query's state, so an error stops the walk with the
        // later rows unwritten.
        write.ExecSQL();
    }
    return true;
}

void TSalesChannelExtraFieldsFX::DeleteDayColor(TDbState* AState, int AColorID)
{
    TBaseQuery remove(AState);
    remove.SetCommand(QStringLiteral("/*TSalesChannelExtraFieldsFX.DeleteDayColor*/DELETE FROM SalesChannelExtraFields"
                                     " WHERE FK_ColorID = :ColorID"));
    remove.CommandParams().Set(QStringLiteral("ColorID"), AColorID);
    remove.ExecSQL();
}

TSalesChannelExtraFieldsFX& TSalesChannelExtraFieldsFX::Shared()
{
    return SharedOpenQuery<TSalesChannelExtraFieldsFX>(QStringLiteral("TSalesChannelExtraFieldsFX_Shared"),
                                                       [](TSalesChannelExtraFieldsFX&) {});
}

} // namespace vendrix
