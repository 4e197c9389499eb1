#include "products/colours/ColorMX.h"

#include "customers/CustomerFX.h"
#include "data/sets/DataSet.h"
#include "products/colours/ColorFX.h"
#include "rooms/RoomFX.h"
#include "rooms/availability/RoomBookingStatusFX.h"
#include "schema/fx/BaseRoomBookingStatusYieldFX.h"
#include "settings/HotelSetupTX.h"
#include "schema/fx/BaseYieldFX.h"

#include <QDateTime>

namespace vendrix {

namespace {

// The hotel's availability bands, each its number of vacant rooms and its colour
// value.
struct TBand {
    int Availability;
    int Color;
};

QList<TBand> Bands(int AHotelCustomerNumber)
{
    TColorFX bands;
    bands.SelectAvailabilityBands(AHotelCustomerNumber);
    QList<TBand> out;
    for (bands.Open(); !bands.Eof(); bands.Next())
        out << TBand{bands.FieldValue(0).toInt(), bands.FieldValue(1).toInt()};
    return out;
}

// The colour of the band with the most vacant rooms not above AAvailability
// (below 1 only a band of 0); 0 without one and when every band is of 0.
int BandColor(const QList<TBand>& ABands, int AAvailability)
{
    bool anyAbove0 = false;
    int best = 0;
    int bestAvailability = -1;
    for (const TBand& band : ABands) {
        anyAbove0 = anyAbove0 || band.Availability != 0;
        const bool fits = AAvailability < 1 ? band.Availability == 0 : band.Availability <= AAvailability;
        if (fits && band.Availability > bestAvailability) {
            bestAvailability = band.Availability;
            best = band.Color;
        }
    }
    return anyAbove0 ? best : 0;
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
    return BandColor(Bands(AHotelCustomerNumber), AAvailability);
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

std::unique_ptr<TRowSet> TColorMX::GetDayColor(int AHotelCustomerNumber, const QDate& AStartDate, const QDate& AEndDate,
                                               bool ARoomBedNumberOfRooms)
{
    QList<TFieldDef> fields{
        {QStringLiteral("DateStamp"), ftDateTime, 0},  {QStringLiteral("YieldFilterNumber"), ftInteger, 0},
        {QStringLiteral("Color"), ftInteger, 0},       {QStringLiteral("IsAutoDayColor"), ftBoolean, 0},
        {QStringLiteral("SalesNote"), ftString, 8000}, {QStringLiteral("NumberOfVacantRooms"), ftInteger, 0}};
    if (ARoomBedNumberOfRooms)
        fields << TFieldDef{QStringLiteral("NumberOfVacantRoomType"), ftInteger, 0}
               << TFieldDef{QStringLiteral("NumberOfVacantBedType"), ftInteger, 0};
    auto result = std::make_unique<TRowSet>(fields);
    int hotel = 0;
    TCustomerFX::GetHotelNumberFromCustomerNumber(AHotelCustomerNumber, hotel);
    const std::unique_ptr<TRowSet> vacancy = TRoomBookingStatusFX::GetVacantRoomsPeriod(
        QDateTime(AStartDate, QTime(0, 0)), QDateTime(AEndDate, QTime(0, 0)), hotel,
        TRoomFX::NumberOfRooms(hotel, sroBoth), THotelSetupTX::SettingBool(hsVacantRoomsInclAllotment, 0),
        THotelSetupTX::SettingBool(hsOOSDecreaseVacantRooms, 0), ARoomBedNumberOfRooms,
        TRoomFX::NumberOfRooms(hotel, sroRooms), TRoomFX::NumberOfRooms(hotel, sroBeds));
    struct TYieldDay {
        int Filter = 0;
        int DayColor = 0;
        int FilterColor = 0;
        QString SalesNote;
    };
    QHash<QDate, TYieldDay> yieldDays;
    TColorFX days;
    days.SelectYieldDays(hotel, AStartDate, AEndDate);
    for (days.Open(); !days.Eof(); days.Next())
        yieldDays.insert(
            days.GetAsDateTime(QStringLiteral("DateStamp")).date(),
            {days.GetAsInteger(QStringLiteral("YieldFilter")), days.GetAsInteger(QStringLiteral("DayColor")),
             days.GetAsInteger(QStringLiteral("FilterColor")), days.GetAsString(QStringLiteral("SalesNote"))});
    const QList<TBand> bands = Bands(AHotelCustomerNumber);
    const int dateField = vacancy->FieldIndex(QStringLiteral("DateStamp"));
    const int vacantField = vacancy->FieldIndex(QStringLiteral("NumberOfVacantRooms"));
    for (vacancy->First(); !vacancy->Eof(); vacancy->Next()) {
        const QDateTime date = vacancy->FieldValue(dateField).toDateTime();
        const int vacant = vacancy->FieldValue(vacantField).toInt();
        const auto day = yieldDays.constFind(date.date());
        int color = 0;
        if (day != yieldDays.cend())
            color = day->Filter != 0 ? day->FilterColor : day->DayColor;
        bool automatic = false;
        if (color == 0) {
            color = BandColor(bands, vacant);
            automatic = color > 0;
        }
        QVariantList row{date,
                         day != yieldDays.cend() ? day->Filter : 0,
                         color,
                         automatic,
                         day != yieldDays.cend() ? day->SalesNote : QString(),
                         vacant};
        if (ARoomBedNumberOfRooms)
            row << vacancy->FieldByName(QStringLiteral("NumberOfVacantRoomType"))
                << vacancy->FieldByName(QStringLiteral("NumberOfVacantBedType"));
        result->LoadRow(row);
    }
    result->First();
    return result;
}

} // namespace vendrix
