/*
 * Answers colour questions straight from the database in static methods, and edits a hotel's
 * colour list held in three client row sets: values, colours and online colours. A colour row
 * names its value row in FK_ColorRGBID; an online row names its colour and a value row of its own.
 * RefreshData fills the sets, the editing methods change them and some of these set FDBState,
 * which gives ApplyData its order of writing. During that writing the OnNewKey handlers put the
 * database's identities in place of the provisional keys.
 */
#include "products/colours/ColorMX.h"

#include "customers/CustomerFX.h"
#include "data/UnitOrSavepoint.h"
#include "data/sets/BasicClient.h"
#include "data/sets/ClonedCursor.h"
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

// Reads the columns by position, 0 for Availability and 1 for BandColor. A band without a colour
// gives null, which toInt turns into 0, so it counts as no colour later.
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
    // Below every real band, so that a band of 0 can still win.
    int bestAvailability = -1;
    for (const TBand& band : ABands) {
        anyAbove0 = anyAbove0 || band.Availability != 0;
        // With bands of 0, 5 and 10, 7 vacant rooms fit 0 and 5, and 5 wins; 0 or -2 vacant rooms
        // fit only the band of 0.
        const bool fits = AAvailability < 1 ? band.Availability == 0 : band.Availability <= AAvailability;
        // Strictly greater, so of two bands with the same number the one read first stays.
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
    // The number is set before Open, so that it limits what the query reads.
    filter.Properties().SetYieldNumber(AYieldNumber);
    filter.Open();
    return filter.Eof() ? 0 : filter.Properties().FilterColorID();
}

} // namespace

int TColorMX::GetColorByColorID(int AColorID)
{
    // Two lookups: the colour's id gives the id of its value row, and that gives the value. A
    // negative id from the first ends the search with 0, no colour.
    const int rgb = TColorFX::GetRGBIDByColorID(AColorID);
    return rgb < 0 ? 0 : TColorRGBFX::GetColorByID(rgb);
}

int TColorMX::GetColorIDByColor(int AColor, int AKind)
{
    // Colours and online colours keep their values in the same table, so the value row is found
    // first and AKind then decides which of the two tables is searched for a row that names it.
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
        // The key is the colour value and not the id, so colours that share a value share one
        // entry.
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

// Reads the bands again at each call; the GetDayColor of a period reads them once and asks
// BandColor for each day instead.
int TColorMX::GetAutoDayColor(int AHotelCustomerNumber, int AAvailability)
{
    return BandColor(Bands(AHotelCustomerNumber), AAvailability);
}

int TColorMX::GetDayColor(int AHotelCustomerNumber, const QDate& ADate, int AAvailability, bool& AIsAutoDayColor)
{
    // Cleared first, so that a filter's colour or a stored colour leaves it false.
    AIsAutoDayColor = false;
    int hotel = 0;
    // The yield rows are kept by hotel number, while the bands are read by customer number, so
    // both numbers are needed here.
    TCustomerFX::GetHotelNumberFromCustomerNumber(AHotelCustomerNumber, hotel);
    TBaseRoomBookingStatusYieldFX day;
    day.Properties().SetHotelNumber(hotel);
    day.Properties().SetDateStamp(QDateTime(ADate, QTime(0, 0)));
    day.Open();
    int color = 0;
    if (!day.Eof()) {
        const int filter = day.Properties().YieldFilter();
        const int stored = day.Properties().DayColor();
        // The filter goes before the stored colour: a day with a filter and a stored colour of 255
        // gets the filter's colour, and 255 is used only when the filter is 0.
        if (filter != 0) {
            color = GetColorByColorID(FilterColorID(filter));
        } else if (stored == 0) {
            color = GetAutoDayColor(AHotelCustomerNumber, AAvailability);
            AIsAutoDayColor = color > 0;
        } else {
            color = stored;
        }
    }
    // Also reached by a day without a yield row and by a filter whose colour comes out as 0; both
    // get the automatic colour.
    if (color == 0) {
        color = GetAutoDayColor(AHotelCustomerNumber, AAvailability);
        AIsAutoDayColor = color > 0;
    }
    return color;
}

// The vacancy rows drive the result, and the yield rows are looked up by date. A date with a yield
// row but no vacancy row therefore gives no row.
std::unique_ptr<TRowSet> TColorMX::GetDayColor(int AHotelCustomerNumber, const QDate& AStartDate, const QDate& AEndDate,
                                               bool ARoomBedNumberOfRooms)
{
    // The rows below are loaded as plain lists of values, so the order of these fields and the
    // order of the values in each row must stay the same.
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
    // Keyed by the date without its time, so that the lookup does not depend on the time in either
    // DateStamp. If a date came twice, the later row would replace the earlier one.
    QHash<QDate, TYieldDay> yieldDays;
    TColorFX days;
    // The filter's colour value comes with each row, which spares the lookups by filter that the
    // GetDayColor of one date makes.
    days.SelectYieldDays(hotel, AStartDate, AEndDate);
    for (days.Open(); !days.Eof(); days.Next())
        yieldDays.insert(
            days.GetAsDateTime(QStringLiteral("DateStamp")).date(),
            {days.GetAsInteger(QStringLiteral("YieldFilter")), days.GetAsInteger(QStringLiteral("DayColor")),
             days.GetAsInteger(QStringLiteral("FilterColor")), days.GetAsString(QStringLiteral("SalesNote"))});
    const QList<TBand> bands = Bands(AHotelCustomerNumber);
    // The positions are looked up once, before the loop over the days.
    const int dateField = vacancy->FieldIndex(QStringLiteral("DateStamp"));
    const int vacantField = vacancy->FieldIndex(QStringLiteral("NumberOfVacantRooms"));
    for (vacancy->First(); !vacancy->Eof(); vacancy->Next()) {
        const QDateTime date = vacancy->FieldValue(dateField).toDateTime();
        const int vacant = vacancy->FieldValue(vacantField).toInt();
        const auto day = yieldDays.constFind(date.date());
        int color = 0;
        // The same order of choice as for a single date: the filter's colour, else the stored one.
        // A 0 from either goes on to the bands, as does a day without a yield row.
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
        // These two values follow the six fixed ones, under the same condition as their field
        // definitions above.
        if (ARoomBedNumberOfRooms)
            row << vacancy->FieldByName(QStringLiteral("NumberOfVacantRoomType"))
                << vacancy->FieldByName(QStringLiteral("NumberOfVacantBedType"));
        result->LoadRow(row);
    }
    result->First();
    return result;
}

} // namespace vendrix

// The colour list of a hotel, edited

namespace vendrix {

namespace {

// Every row of ARows (shown or not) whose AColumn holds AFrom gets ATo; whether
// any had it. The filter and the current row stay.
bool Replace(TRowSet& ARows, const QString& AColumn, qint64 AFrom, qint64 ATo)
{
    if (!ARows.Active())
        return false;
    const bool filtered = ARows.Filtered();
    const int keep = ARows.RecNo();
    // Rows hidden by the filter may hold the old key too, so the filter is off during the search.
    ARows.SetFiltered(false);
    bool found = false;
    // Each pass changes the row it found, so that the next search no longer meets it, and the loop
    // ends when none is left. AFrom and ATo must therefore differ, as with a provisional -3 that
    // becomes 41.
    while (ARows.Locate(AColumn, {AFrom})) {
        ARows.Edit();
        ARows.SetFieldByName(AColumn, ATo);
        ARows.Post();
        found = true;
    }
    // The filter comes back before the record number, because the number was taken with the filter
    // in that state.
    ARows.SetFiltered(filtered);
    ARows.SetRecNo(keep);
    return found;
}

// A new value row of no colour (0) yet.
void AppendNoColor(TBasicClient& AValues)
{
    AValues.Append();
    for (const char* component : {"Red", "Green", "Blue"})
        AValues.SetFieldByName(QLatin1String(component), 0);
    // The new row stays the current one; the callers read its provisional ColorRGBID right after
    // this.
    AValues.Post();
}

void Reopen(TBasicClient& AClient)
{
    AClient.Close();
    AClient.Open();
}

} // namespace

TColorMX::TColorMX(TDbState* AState)
    : TBaseMX(AState), FColorFX(std::make_unique<TColorFX>(AState)), FColorRGBFX(std::make_unique<TColorRGBFX>(AState)),
      FColorHotelXTABFX(std::make_unique<TColorHotelXTABFX>(AState))
{
    // The handlers capture this object, which owns the wrappers whose clients hold them. They are
    // set here so that they are in place before any row can be written.
    FColorRGBFX->Client().OnNewKey = [this](qint64 ATempKey, qint64 ANewKey) { NewValueKey(ATempKey, ANewKey); };
    FColorFX->Client().OnNewKey = [this](qint64 ATempKey, qint64 ANewKey) { NewColorKey(ATempKey, ANewKey); };
}

// Defined here because the header only declares the three classes the unique pointers hold, and
// deleting them needs the full types.
TColorMX::~TColorMX() = default;

int TColorMX::ColorID() const
{
    return FColorFX->ColorID();
}

int TColorMX::Color() const
{
    // A new colour's value row has a provisional (negative) id.
    const TBasicClient& colors = FColorFX->Client();
    return colors.Active() && !colors.Eof() ? FColorRGBFX->ColorByID(FColorFX->ColorRGBID()) : 0;
}

QString TColorMX::Yieldtext() const
{
    return FColorFX->YieldText();
}

TBasicClient* TColorMX::GetMasterDataset()
{
    return &FColorFX->Client();
}

TBasicClient* TColorMX::GetDetailDataset()
{
    return &FColorRGBFX->Client();
}

std::vector<TBasicClient*> TColorMX::Clients()
{
    return {&FColorRGBFX->Client(), &FColorFX->Client(), &FColorHotelXTABFX->Client()};
}

bool TColorMX::RefreshData()
{
    TBasicClient& colors = FColorFX->Client();
    colors.Close();
    // The new criteria are set while the client is closed, and the Open that follows reads by
    // them.
    FColorFX->SelectAllByHotelCustomer(FHotelCustomerNumber, FNewColorHotelCustomerNumber);
    colors.Open();
    if (colors.RecordCount() == 0)
        return false;
    Reopen(FColorHotelXTABFX->Client());
    Reopen(FColorRGBFX->Client());
    return true;
}

void TColorMX::SetColorFilter(int ANewColorHotelCustomerNumber)
{
    // Kept in the object, so that a later RefreshData stays limited to the same hotel.
    FNewColorHotelCustomerNumber = ANewColorHotelCustomerNumber;
    if (!RefreshData())
        return;
    if (THotelSetupTX::SettingBool(hsYieldEnabled, 0))
        FColorFX->OnlyYieldColor();
    else
        FColorFX->OnlyAutoDayColor();
}

void TColorMX::SetAutoDayColorFilter()
{
    TBasicClient& colors = FColorFX->Client();
    // Only the colour rows are read again here, for no particular hotel; the value rows and online
    // rows stay as they are.
    colors.Close();
    FColorFX->SelectAll();
    colors.Open();
    FColorFX->OnlyAutoDayColor();
}

void TColorMX::NewColorRow(bool AInsert)
{
    // The colour row will refer to a new value row, so ApplyData has to write the values first.
    FDBState = amInsert;
    if (AInsert)
        FColorFX->Insert();
    else
        FColorFX->Append();
    TBasicClient& values = FColorRGBFX->Client();
    AppendNoColor(values);
    // Links the two new rows by the provisional key. NewValueKey later replaces it with the
    // identity, and the colour row stays unposted until the caller or ApplyData posts it.
    FColorFX->Client().SetFieldByName(QStringLiteral("FK_ColorRGBID"),
                                      values.FieldByName(QStringLiteral("ColorRGBID")));
}

void TColorMX::Append(int AHotelCustomerNumber)
{
    Q_UNUSED(AHotelCustomerNumber)
    NewColorRow(false);
}

void TColorMX::Insert(int AHotelCustomerNumber)
{
    Q_UNUSED(AHotelCustomerNumber)
    NewColorRow(true);
}

void TColorMX::ValidateDeleteRow()
{
    // Starts with an empty list, so that an error from an earlier attempt does not block this
    // deletion.
    ValidateDataSet() = TValidateDataSet();
    const TBasicClient& colors = FColorFX->Client();
    if (!colors.Active() || colors.Eof())
        return;
    if (colors.FieldByName(QStringLiteral("AutoDayColor")).toInt() != 0
        || colors.FieldByName(QStringLiteral("YieldFilterColor")).toInt() != 0)
        ValidateDataSet().ErrorAdd(QStringLiteral("Color"), ColorID(), kColorInUseError, QStringLiteral("ColorID"));
}

void TColorMX::Delete(int AHotelCustomerNumber)
{
    FDBState = amDelete;
    ValidateDeleteRow();
    TBasicClient& colors = FColorFX->Client();
    if (ValidateDataSet().Count() > 0 || !colors.Active() || colors.Eof())
        return;
    // Taken before any row goes, since it comes from the current colour row.
    const int id = ColorID();
    if (FColorHotelXTABFX->LocateRecord(id, AHotelCustomerNumber)) {
        TBasicClient& online = FColorHotelXTABFX->Client();
        // The online row holds the only link used here to its value row, so the value row is
        // deleted first and the online row after it.
        FColorRGBFX->DeleteColor(online.FieldByName(QStringLiteral("FK_ColorRGBID")).toInt());
        online.Delete();
    }
    // The same order again: the id of the value row is read from the colour row before that row is
    // deleted.
    FColorRGBFX->DeleteColor(FColorFX->ColorRGBID());
    colors.Delete();
}

bool TColorMX::ApplyData()
{
    if (!FColorFX)
        return false;
    TBasicClient& values = FColorRGBFX->Client();
    TBasicClient& colors = FColorFX->Client();
    TBasicClient& online = FColorHotelXTABFX->Client();
    // On insert the values go first, as both other tables refer to them, then the colours, which
    // the online rows refer to. Otherwise the order is reversed, so that no row is deleted while
    // another still refers to it.
    const std::vector<TBasicClient*> order = FDBState == amInsert
                                                 ? std::vector<TBasicClient*>{&values, &colors, &online}
                                                 : std::vector<TBasicClient*>{&online, &colors, &values};
    std::vector<std::pair<TBasicClient*, TRowSet::TSnapshot>> before;
    for (TBasicClient* client : order)
        if (client->Active()) {
            // A row still being edited, such as the colour row NewColorRow leaves open, is posted
            // first so that the snapshot and the writing include it.
            if (client->State() == dsEdit || client->State() == dsInsert)
                client->Post();
            before.emplace_back(client, client->Snapshot());
        }
    try {
        // A table written before a failing one is rolled back with it; its rows
        // get back their changes and provisional keys for the next attempt.
        InUnitOrSavepoint(*FColorFX->State(), [&] {
            // A client that reports failure by returning false is turned into an exception here,
            // because leaving the unit by an exception is what rolls it back.
            for (TBasicClient* client : order)
                if (client->Active() && client->UpdatesPending() && !client->ExtApplyUpdates())
                    throw EOrvantaException(ClassName(), QStringLiteral("ApplyData"),
                                            QStringLiteral("The day colours could not be saved"));
        });
    } catch (...) {
        // Every client in the list is restored, also those whose own writing succeeded, as their
        // rows were rolled back too.
        for (auto& [client, snapshot] : before)
            client->Restore(snapshot);
        throw;
    }
    return true;
}

void TColorMX::NewValueKey(qint64 ATempKey, qint64 ANewKey)
{
    if (ANewKey <= 0)
        return;
    // A value row belongs to either an online row or a colour row, so the colours are searched
    // only when no online row held the key.
    if (!Replace(FColorHotelXTABFX->Client(), QStringLiteral("FK_ColorRGBID"), ATempKey, ANewKey))
        Replace(FColorFX->Client(), QStringLiteral("FK_ColorRGBID"), ATempKey, ANewKey);
}

void TColorMX::NewColorKey(qint64 ATempKey, qint64 ANewKey)
{
    // Only online rows refer to a colour's id. On insert they are written after the colours, so
    // they already carry the identity by then.
    if (ANewKey > 0)
        Replace(FColorHotelXTABFX->Client(), QStringLiteral("FK_ColorID"), ATempKey, ANewKey);
}

int TColorMX::GetColorByID(int AColorID)
{
    TBasicClient& colors = FColorFX->Client();
    if (!colors.Active() || !colors.Locate(QStringLiteral("ColorID"), {AColorID}))
        return 0;
    return FColorRGBFX->ColorByID(FColorFX->ColorRGBID());
}

void TColorMX::SetViewColor(int AColor)
{
    // Changes only the colour shown in the list. The value row behind it is written by UpdateColor
    // with kind 1.
    FColorFX->SetColor(AColor, 1);
}

void TColorMX::SetOnlineColor(int AColor)
{
    FColorFX->SetColor(AColor, 2);
    // Splits the value back into its components: 4,227,327 gives Red 255, Green 128 and Blue 64,
    // as 255 + 256 x 128 + 65,536 x 64.
    UpdateColor(2, AColor & 0xFF, (AColor >> 8) & 0xFF, (AColor >> 16) & 0xFF);
}

void TColorMX::UpdateColor(int AKind, int ARed, int AGreen, int ABlue)
{
    const TBasicClient& colors = FColorFX->Client();
    int id = 0;
    if (colors.Active() && !colors.Eof()) {
        // Both ids stand in the current colour row, so the online colour's value row is found
        // without moving the cursor of the online rows.
        if (AKind == 1)
            id = FColorFX->ColorRGBID();
        else if (AKind == 2)
            id = colors.FieldByName(QStringLiteral("ViewOnlineColorID")).toInt();
    }
    FColorRGBFX->UpdateColor(id, ARed, AGreen, ABlue);
}

void TColorMX::CopyColorToOnline()
{
    const TBasicClient& colors = FColorFX->Client();
    if (colors.Active() && !colors.Eof())
        SetOnlineColor(colors.FieldByName(QStringLiteral("ViewColor")).toInt());
}

void TColorMX::InsertOnlineColor(int AHotelCustomerNumber)
{
    TBasicClient& colors = FColorFX->Client();
    TBasicClient& values = FColorRGBFX->Client();
    if (!colors.Active() || colors.Eof() || !values.Active())
        return;
    AppendNoColor(values);
    const int rgb = values.FieldByName(QStringLiteral("ColorRGBID")).toInt();
    FColorHotelXTABFX->InsertRecord(ColorID(), rgb, AHotelCustomerNumber);
    colors.Edit();
    // Has to be set before CopyColorToOnline, which reaches the new value row through this id; the
    // online colour then starts as a copy of ViewColor.
    colors.SetFieldByName(QStringLiteral("ViewOnlineColorID"), rgb);
    colors.Post();
    CopyColorToOnline();
    FDBState = amInsert;
}

void TColorMX::RemoveOnlineColor(int AHotelCustomerNumber)
{
    TBasicClient& colors = FColorFX->Client();
    if (!colors.Active() || colors.Eof())
        return;
    // The id comes from the colour row, so the value row can go before the online row that refers
    // to it; FDBState below makes ApplyData write the two deletions the other way round.
    FColorRGBFX->DeleteColor(colors.FieldByName(QStringLiteral("ViewOnlineColorID")).toInt());
    FColorHotelXTABFX->DeleteRecord(ColorID(), AHotelCustomerNumber);
    colors.Edit();
    colors.SetFieldByName(QStringLiteral("ViewOnlineColor"), QVariant());
    colors.Post();
    FDBState = amDelete;
}

void TColorMX::UpdateDescription(int AHotelCustomerNumber)
{
    const TBasicClient& colors = FColorFX->Client();
    // The description is edited in the colour row but belongs to the hotel's online row, so it is
    // carried over there.
    if (colors.Active() && !colors.Eof())
        FColorHotelXTABFX->UpdateDescription(ColorID(), AHotelCustomerNumber,
                                             colors.FieldByName(QStringLiteral("Description")).toString());
}

bool TColorMX::CheckforDuplicateColor(int AColor) const
{
    const TBasicClient& colors = FColorFX->Client();
    if (!colors.Active())
        return false;
    // A second cursor over the same rows, given the same filter, so that hidden colours do not
    // count and the list keeps its place.
    TClonedCursor shown(colors);
    shown.SetFilter(colors.Filter());
    shown.SetFiltered(colors.Filtered());
    // The current row is compared as well, so a value already written into its ViewColor is found
    // there. A ViewColor of null compares as 0.
    for (shown.First(); !shown.Eof(); shown.Next())
        if (shown.FieldByName(QStringLiteral("ViewColor")).toInt() == AColor)
            return false;
    return true;
}

} // namespace vendrix
