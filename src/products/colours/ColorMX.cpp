#include "products/colours/ColorMX.h"

#include "customers/CustomerFX.h"
#include "products/colours/ColorFX.h"
#include "schema/fx/BaseRoomBookingStatusYieldFX.h"
#include "schema/fx/BaseSalesChannelExtraFieldsFX.h"
#include "schema/fx/BaseYieldFX.h"

#include <QDateTime>

namespace vendrix {

namespace {

// The colour id of the hotel's availability band for the vacant rooms; -1 for none.
int DayColorFromVacantRooms(int AHotelCustomerNumber, int AAvailability)
{
    TBaseSalesChannelExtraFieldsFX bands;
    bands.Properties().SetCustomerNumber(AHotelCustomerNumber);
    bands.Open();
    bool anyAbove0 = false;
    int best = -1;
    int bestAvailability = -1;
    for (bands.First(); !bands.Eof(); bands.Next()) {
        const int availability = bands.Properties().Availability();
        anyAbove0 = anyAbove0 || availability != 0;
        const bool fits = AAvailability < 1 ? availability == 0 : availability <= AAvailability;
        if (fits && availability > bestAvailability) {
            bestAvailability = availability;
            best = bands.Properties().FK_ColorID();
        }
    }
    return anyAbove0 ? best : -1;
}

// The colour id of a yield filter; 0 when the filter does not exist.
int FilterColorID(int AYieldNumber)
{
    TBaseYieldFX filter;
    filter.Properties().SetYieldNumber(AYieldNumber);
    filter.Open();
    return filter.Eof() ? 0 : filter.Properties().FilterColorID();
}

} // namespace

int TColorMX::GetColorByColorID(int AColorID)
{
    const int rgb = TColorFX::GetRGBIDByColorID(AColorID);
    return rgb < 0 ? 0 : TColorRGBFX::GetColorByID(rgb);
}

int TColorMX::GetColorIDByColor(int AColor, int AKind)
{
    const int rgb = TColorRGBFX::GetIDByColor(AColor);
    if (rgb < 0)
        return -1;
    if (AKind == 1)
        return TColorFX::GetColorIDByRGBID(rgb);
    if (AKind == 2)
        return TColorHotelXTABFX::GetColorIDByRGBID(rgb);
    return -1;
}

QHash<int, int> TColorMX::GetColorsAsList()
{
    QHash<int, int> colors;
    for (const int id : TColorFX::GetColorIDsAsList())
        colors.insert(id, GetColorByColorID(id));
    return colors;
}

QHash<int, QString> TColorMX::GetColorTextsAsList()
{
    QHash<int, QString> texts;
    for (const int id : TColorFX::GetColorIDsAsList()) {
        const int color = GetColorByColorID(id);
        texts.insert(color, GetYieldTextByColor(color));
    }
    return texts;
}

QString TColorMX::GetYieldTextByColor(int AColor)
{
    const int rgb = TColorRGBFX::GetIDByColor(AColor);
    if (rgb < 0)
        return QString();
    TColorFX colors;
    colors.Properties().SetFK_ColorRGBID(rgb);
    colors.Open();
    return colors.YieldText();
}

int TColorMX::GetAutoDayColor(int AHotelCustomerNumber, int AAvailability)
{
    const int color = DayColorFromVacantRooms(AHotelCustomerNumber, AAvailability);
    if (color < 0)
        return 0;
    const int rgb = TColorFX::GetRGBIDByColorID(color);
    return rgb < 0 ? 0 : TColorRGBFX::GetColorByID(rgb);
}

int TColorMX::GetDayColor(int AHotelCustomerNumber, const QDate& ADate, int AAvailability, bool& AIsAutoDayColor)
{
    AIsAutoDayColor = false;
    int hotel = 0;
    TCustomerFX::GetHotelNumberFromCustomerNumber(AHotelCustomerNumber, hotel);
    TBaseRoomBookingStatusYieldFX day;
    day.Properties().SetHotelNumber(hotel);
    day.Properties().SetDateStamp(QDateTime(ADate, QTime(0, 0)));
    day.Open();
    int color = 0;
    if (!day.Eof()) {
        const int filter = day.Properties().YieldFilter();
        const int stored = day.Properties().DayColor();
        if (filter != 0) {
            color = GetColorByColorID(FilterColorID(filter));
        } else if (stored == 0) {
            color = GetAutoDayColor(AHotelCustomerNumber, AAvailability);
            AIsAutoDayColor = color > 0;
        } else {
            color = stored;
        }
    }
    if (color == 0) {
        color = GetAutoDayColor(AHotelCustomerNumber, AAvailability);
        AIsAutoDayColor = color > 0;
    }
    return color;
}

} // namespace vendrix
