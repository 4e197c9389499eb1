#include "channel/restrictions/SalesChannelExtraFieldsFX.h"

#include "data/sets/BaseQuery.h"
#include "data/XState.h"

namespace vendrix {

TSalesChannelExtraFieldsFX::TSalesChannelExtraFieldsFX(TDbState* AState)
    : TBaseSalesChannelExtraFieldsFX(AState, QStringLiteral("TSalesChannelExtraFieldsFX"))
{
}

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
    AQuery.SetCommand(QStringLiteral("/*TSalesChannelExtraFieldsFX.SelectColorByAvailability*/SELECT FK_ColorID FROM"
                                     " SalesChannelExtraFields WHERE CustomerNumber = :CustomerNumber AND %1"
                                     " ORDER BY Availability DESC LIMIT 1")
                          .arg(AAvailability < 1 ? QStringLiteral("Availability = 0")
                                                 : QStringLiteral("Availability <= :Availability")));
    AQuery.CommandParams().Set(QStringLiteral("CustomerNumber"), AHotelCustomerNumber);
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

} // namespace vendrix
