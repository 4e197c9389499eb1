/*
 * Builds the queries for the colours, their RGB values and their per-hotel settings, and edits the
 * rows once loaded. The Select methods only prepare SQL and parameters; the caller opens the
 * object afterwards. Methods that work on loaded rows go through Rows, which picks the client's
 * rows or the object's own, and do nothing or return a default while both are closed. The static
 * lookups use a temporary object, so they leave the caller's rows and cursor alone, except for the
 * two shared lists, which are handed out by reference.
 */
#include "products/colours/ColorFX.h"

#include "data/SqlDialect.h"
#include "data/sets/BasicClient.h"
#include "data/sets/SharedQuery.h"

#include <QDateTime>

namespace vendrix {

namespace {

// Packs a colour into one number with red in the lowest byte and blue in the highest: red 255,
// green 128, blue 0 gives 256 * 128 + 255 = 33023. The text names the table ColorRGB, so a query
// using it must join that table under its own name.
const QString kViewColor = QStringLiteral("(256 * 256 * ColorRGB.Blue) + (256 * ColorRGB.Green) + ColorRGB.Red");

// The rows an object works on: its client's once that is open, else its own
// loaded rows; none while it is closed.
TRowSet* Rows(TExtQuery& AQuery)
{
    // HasClient is asked first, so that Client is not called on an object without one. The pointer
    // refers to rows held by the query and must not outlive it.
    if (AQuery.HasClient() && AQuery.Client().Active())
        return &AQuery.Client();
    return AQuery.Active() ? &AQuery.Result() : nullptr;
}

bool IsOpen(const TExtQuery& AQuery)
{
    return AQuery.ActiveDataset().Active();
}

// ADefault stands for a closed object or a cursor past the end. A NULL in an existing row is not
// tested for, unlike in FirstInt.
int IntOr(const TExtQuery& AQuery, const QString& AColumn, int ADefault)
{
    if (!IsOpen(AQuery) || AQuery.ActiveDataset().Eof())
        return ADefault;
    return AQuery.ActiveDataset().FieldByName(AColumn).toInt();
}

QString TextOr(const TExtQuery& AQuery, const QString& AColumn)
{
    if (!IsOpen(AQuery) || AQuery.ActiveDataset().Eof())
        return QString();
    return AQuery.ActiveDataset().FieldByName(AColumn).toString();
}

// The first column of the first row; ADefault without one.
template <typename TQuery>
int FirstInt(TQuery& AQuery, int ADefault)
{
    // Opens the query itself, so the SQL and parameters must be complete before the call. A NULL
    // value counts as no value.
    AQuery.Open();
    return AQuery.Eof() || AQuery.FieldValue(0).isNull() ? ADefault : AQuery.FieldValue(0).toInt();
}

} // namespace

// TColorFX

TColorFX::TColorFX(TDbState* AState) : TBaseColorFX(AState, QStringLiteral("TColorFX")) {}

int TColorFX::ColorID() const
{
    return IntOr(*this, QStringLiteral("ColorID"), -1);
}

QString TColorFX::ColorName() const
{
    return TextOr(*this, QStringLiteral("ColorName"));
}

QString TColorFX::YieldText() const
{
    return TextOr(*this, QStringLiteral("YieldFilterText"));
}

int TColorFX::ColorRGBID() const
{
    return IntOr(*this, QStringLiteral("FK_ColorRGBID"), -1);
}

// Clears the select text but not the conditions in WhereSQL. The methods below rely on this when
// they add a condition first and call SelectAll after it.
void TColorFX::StartSelect()
{
    SelectSQL().Clear();
    SetOrderBySQL(QStringLiteral("ORDER BY Color.SortOrder, Color.ColorID"));
}

// The inner join leaves out a colour whose FK_ColorRGBID has no row in ColorRGB.
void TColorFX::SelectAll()
{
    StartSelect();
    SelectSQL().Add(ClassName(), QStringLiteral("SelectAll"),
                    QStringLiteral("SELECT Color.*, %1 AS ViewColor FROM Color"
                                   " INNER JOIN ColorRGB ON ColorRGB.ColorRGBID = Color.FK_ColorRGBID")
                        .arg(kViewColor));
}

// The two hotels play different parts. AHotelCustomerNumber supplies the online colour and
// description through left joins, so a colour without such settings stays in with '' and 0.
// ANewColorHotelCustomerNumber, when above 0, limits the list to the colours that hotel has in
// HotelColorXTab.
void TColorFX::SelectAllByHotelCustomer(int AHotelCustomerNumber, int ANewColorHotelCustomerNumber)
{
    StartSelect();
    const QString uses = ANewColorHotelCustomerNumber > 0
                             ? QStringLiteral(" INNER JOIN HotelColorXTab ON HotelColorXTab.FKColorId = Color.ColorID"
                                              " AND HotelColorXTab.FKHotelCustomerNumber = :UsedByHotel")
                             : QString();
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectAllByHotelCustomer"),
        QStringLiteral("SELECT Color.*, %1 AS ViewColor,"
                       " (256 * 256 * Online.Blue) + (256 * Online.Green) + Online.Red AS ViewOnlineColor,"
                       " COALESCE(Hotel.Description, '') AS Description, COALESCE(Hotel.OnlineColor, 0) AS OnlineColor,"
                       " COALESCE(Hotel.FK_ColorRGBID, 0) AS ViewOnlineColorID FROM Color"
                       " INNER JOIN ColorRGB ON ColorRGB.ColorRGBID = Color.FK_ColorRGBID"
                       " LEFT JOIN ColorHotelXTAB Hotel ON Hotel.FK_ColorID = Color.ColorID"
                       " AND Hotel.HotelCustomerNumber = :OnlineHotel"
                       " LEFT JOIN ColorRGB Online ON Online.ColorRGBID = Hotel.FK_ColorRGBID%2")
            .arg(kViewColor, uses));
    Params().Set(QStringLiteral("OnlineHotel"), AHotelCustomerNumber);
    // Bound under the same test that adds the join, since the SQL has no :UsedByHotel otherwise.
    if (ANewColorHotelCustomerNumber > 0)
        Params().Set(QStringLiteral("UsedByHotel"), ANewColorHotelCustomerNumber);
}

// With a hotel number of 0 or less the colours of all hotels are selected.
void TColorFX::SelectColorByHotel(int AHotelCustomerNumber)
{
    SelectAll();
    if (AHotelCustomerNumber <= 0)
        return;
    // Continues the statement SelectAll has just written, which ends in its joins, so another join
    // can follow. It has to come after SelectAll, which clears the select text.
    SelectSQL().Add(QStringLiteral(" INNER JOIN HotelColorXTab ON HotelColorXTab.FKColorId = Color.ColorID"
                                   " AND HotelColorXTab.FKHotelCustomerNumber = :UsedByHotel"));
    Params().Set(QStringLiteral("UsedByHotel"), AHotelCustomerNumber);
}

// The condition is added to those already in WhereSQL, so an earlier one still applies.
void TColorFX::SelectOnlyAutoDayColor()
{
    WhereSQL().Add(QStringLiteral("AND Color.AutoDayColor = 1 AND Color.ColorID > 0"));
    SelectAll();
}

void TColorFX::SelectOnlyYieldColors()
{
    WhereSQL().Add(QStringLiteral("AND Color.YieldFilterColor = 1 AND Color.ColorID > 0"));
    SelectAll();
}

// Clears earlier conditions first, so this one stands alone whatever was selected before.
void TColorFX::SelectWareGroupColor()
{
    WhereSQL().Clear();
    WhereSQL().Add(QStringLiteral("AND Color.WareGroup = 1 AND Color.ColorID > 0"));
    SelectAll();
}

void TColorFX::SelectYieldAndAutoDayColor()
{
    WhereSQL().Clear();
    // The outer parentheses keep the OR together, so that it cannot loosen a condition joined to
    // it by AND.
    WhereSQL().Add(QStringLiteral("AND ((Color.AutoDayColor = 1 AND Color.ColorID > 0)"
                                  " OR (Color.YieldFilterColor = 1 AND Color.ColorID > 0))"));
    SelectAll();
}

// One row per colour and hotel setting: a colour set up for three hotels comes back three times,
// and one without settings not at all.
void TColorFX::SelectDescription()
{
    StartSelect();
    SelectSQL().Add(ClassName(), QStringLiteral("SelectDescription"),
                    QStringLiteral("SELECT Color.*, ColorHotelXTAB.ColorHotelXTABID, ColorHotelXTAB.Description,"
                                   " ColorHotelXTAB.HotelCustomerNumber, ColorHotelXTAB.OnlineColor FROM Color"
                                   " INNER JOIN ColorHotelXTAB ON ColorHotelXTAB.FK_ColorID = Color.ColorID"));
}

// The left joins keep a day that has no yield filter or whose filter has no colour; its
// FilterColor is then NULL.
void TColorFX::SelectYieldDays(int AHotelNumber, const QDate& AFirstDay, const QDate& ALastDay)
{
    ClearSQL(true);
    SelectSQL().Add(ClassName(), QStringLiteral("SelectYieldDays"),
                    QStringLiteral("SELECT Days.DateStamp, Days.YieldFilter, Days.DayColor, Days.SalesNote,"
                                   " %1 AS FilterColor FROM RoomBookingStatusYield Days"
                                   " LEFT JOIN Yield ON Yield.YieldNumber = Days.YieldFilter"
                                   " LEFT JOIN Color ON Color.ColorID = Yield.FilterColorID"
                                   " LEFT JOIN ColorRGB ON ColorRGB.ColorRGBID = Color.FK_ColorRGBID"
                                   " WHERE Days.HotelNumber = :YieldHotel AND Days.DateStamp >= :YieldFrom"
                                   " AND Days.DateStamp < :YieldTo")
                        .arg(kViewColor));
    Params().Set(QStringLiteral("YieldHotel"), AHotelNumber);
    Params().Set(QStringLiteral("YieldFrom"), Dialect().DateParam(AFirstDay));
    // The upper bound is the day after the last one and is itself excluded: for 1 to 3 June the
    // test is DateStamp < 4 June, which takes in 3 June at any time of day.
    Params().Set(QStringLiteral("YieldTo"), Dialect().DateParam(ALastDay.addDays(1)));
    SetOrderBySQL(QStringLiteral("ORDER BY Days.DateStamp"));
}

// The bands come in rising order of Availability. A band without a colour is kept, with a NULL
// BandColor.
void TColorFX::SelectAvailabilityBands(int AHotelCustomerNumber)
{
    ClearSQL(true);
    SelectSQL().Add(ClassName(), QStringLiteral("SelectAvailabilityBands"),
                    QStringLiteral("SELECT Bands.Availability, %1 AS BandColor FROM SalesChannelExtraFields Bands"
                                   " LEFT JOIN Color ON Color.ColorID = Bands.FK_ColorID"
                                   " LEFT JOIN ColorRGB ON ColorRGB.ColorRGBID = Color.FK_ColorRGBID"
                                   " WHERE Bands.CustomerNumber = :BandHotel")
                        .arg(kViewColor));
    Params().Set(QStringLiteral("BandHotel"), AHotelCustomerNumber);
    SetOrderBySQL(QStringLiteral("ORDER BY Bands.Availability"));
}

// Narrows the loaded rows in memory without a new read, replacing the filter set before. ColorID 0
// passes here, whereas the SQL selections ask for an ID above 0.
void TColorFX::Filter(const QString& AColumn)
{
    TRowSet* rows = Rows(*this);
    if (!rows)
        return;
    rows->SetFiltered(false);
    // The positions are looked up once and captured, so the filter need not search by name for
    // every row. Both columns must be among the loaded ones.
    const int flag = rows->FieldIndex(AColumn);
    const int id = rows->FieldIndex(QStringLiteral("ColorID"));
    rows->SetFilter(
        [flag, id](const QVariantList& AValues) { return AValues[flag].toInt() == 1 && AValues[id].toInt() > -1; });
    rows->SetFiltered(true);
}

void TColorFX::OnlyAutoDayColor()
{
    Filter(QStringLiteral("AutoDayColor"));
}

void TColorFX::OnlyYieldColor()
{
    Filter(QStringLiteral("YieldFilterColor"));
}

void TColorFX::Append()
{
    TBaseColorFX::Append();
    // A high sort number puts the new colour behind those with a lower one, as the lists are
    // ordered by SortOrder. The base call comes first because it starts the row these values
    // belong to.
    Properties().SetSortOrder(999);
    Properties().SetSetupSortOrder(999);
}

void TColorFX::Insert()
{
    TBaseColorFX::Insert();
    Properties().SetSortOrder(999);
    Properties().SetSetupSortOrder(999);
}

// Changes the current row's computed colour: kind 1 is ViewColor, kind 2 ViewOnlineColor, and any
// other kind is ignored. Of the selections here, SelectAllByHotelCustomer is the one that supplies
// ViewOnlineColor, so kind 2 needs rows loaded by it.
void TColorFX::SetColor(int AColor, int AKind)
{
    TRowSet* rows = Rows(*this);
    if (!rows || rows->Eof() || (AKind != 1 && AKind != 2))
        return;
    rows->Edit();
    rows->SetFieldByName(AKind == 1 ? QStringLiteral("ViewColor") : QStringLiteral("ViewOnlineColor"), AColor);
    rows->Post();
}

// When several colours share the RGB row the lowest ColorID wins; -1 when none uses it.
int TColorFX::GetColorIDByRGBID(int ARGBID)
{
    TColorFX colors;
    colors.SelectSQL().Add(colors.ClassName(), QStringLiteral("GetColorIDByRGBID"),
                           QStringLiteral("SELECT ColorID FROM Color WHERE FK_ColorRGBID = :RGBID"));
    colors.SetOrderBySQL(QStringLiteral("ORDER BY ColorID"));
    colors.Params().Set(QStringLiteral("RGBID"), ARGBID);
    return FirstInt(colors, -1);
}

int TColorFX::GetRGBIDByColorID(int AColorID)
{
    TColorFX colors;
    colors.SelectSQL().Add(colors.ClassName(), QStringLiteral("GetRGBIDByColorID"),
                           QStringLiteral("SELECT FK_ColorRGBID FROM Color WHERE ColorID = :ColorID"));
    colors.Params().Set(QStringLiteral("ColorID"), AColorID);
    return FirstInt(colors, -1);
}

// Has no condition on the ID, so colours with ID 0 or below are listed too, unlike in the flag
// selections.
QList<int> TColorFX::GetColorIDsAsList()
{
    TColorFX colors;
    colors.SelectSQL().Add(colors.ClassName(), QStringLiteral("GetColorIDsAsList"),
                           QStringLiteral("SELECT ColorID FROM Color"));
    colors.SetOrderBySQL(QStringLiteral("ORDER BY ColorID"));
    QList<int> ids;
    for (colors.Open(); !colors.Eof(); colors.Next())
        ids << colors.FieldValue(0).toInt();
    return ids;
}

// The object is shared: a filter set or a cursor moved on it is seen by its other users. The
// selection runs through SharedOpenQuery directly, so a write noted in TSharedProductLists does
// not cause a new read here.
TColorFX& TColorFX::GetOnlyAutoDaysColors()
{
    return SharedOpenQuery<TColorFX>(QStringLiteral("TColorFX.OnlyAutoDaysColors"),
                                     [](TColorFX& AColors) { AColors.SelectOnlyAutoDayColor(); });
}

TColorFX& TColorFX::GetOnlyYieldColors()
{
    return SharedOpenQuery<TColorFX>(QStringLiteral("TColorFX.OnlyYieldColors"),
                                     [](TColorFX& AColors) { AColors.SelectOnlyYieldColors(); });
}

// TColorRGBFX

TColorRGBFX::TColorRGBFX(TDbState* AState) : TBaseColorRGBFX(AState, QStringLiteral("TColorRGBFX")) {}

// Reads the row the cursor stands on. The 0 for "no row" is also the number of black, so a caller
// cannot tell the two apart by the result.
int TColorRGBFX::Color() const
{
    if (!IsOpen(*this) || ActiveDataset().Eof())
        return 0;
    const TDataSet& rows = ActiveDataset();
    return ColorValue(rows.FieldByName(QStringLiteral("Red")).toInt(),
                      rows.FieldByName(QStringLiteral("Green")).toInt(),
                      rows.FieldByName(QStringLiteral("Blue")).toInt());
}

// Moves the cursor to the row found, which the methods below depend on for reading, editing or
// deleting.
bool TColorRGBFX::LocateRecord(int AID)
{
    TRowSet* rows = Rows(*this);
    return rows && rows->Locate(QStringLiteral("ColorRGBID"), {AID});
}

int TColorRGBFX::ColorByID(int AID)
{
    TRowSet* rows = Rows(*this);
    if (!rows)
        return 0;
    // A row hidden by a filter could not be located. The filter is not switched on again
    // afterwards.
    if (rows->Filtered())
        rows->SetFiltered(false);
    return LocateRecord(AID) ? Color() : 0;
}

void TColorRGBFX::DeleteColor(int AID)
{
    if (LocateRecord(AID))
        Rows(*this)->Delete();
}

// Edits the row with this ID or, when there is none, appends one. AID serves the search alone and
// is not written to an appended row.
void TColorRGBFX::UpdateColor(int AID, int ARed, int AGreen, int ABlue)
{
    TRowSet* rows = Rows(*this);
    if (!rows)
        return;
    if (LocateRecord(AID))
        rows->Edit();
    else
        rows->Append();
    rows->SetFieldByName(QStringLiteral("Red"), ARed);
    rows->SetFieldByName(QStringLiteral("Green"), AGreen);
    rows->SetFieldByName(QStringLiteral("Blue"), ABlue);
    rows->Post();
}

// Compares the packed number, so AColor must be built as in kViewColor: 33023 finds the row with
// red 255, green 128 and blue 0.
void TColorRGBFX::SelectColorIDByColor(int AColor)
{
    ClearSQL(true);
    SelectSQL().Add(ClassName(), QStringLiteral("SelectColorIDByColor"),
                    QStringLiteral("SELECT ColorRGBID FROM ColorRGB WHERE %1 = :ColorValue").arg(kViewColor));
    SetOrderBySQL(QStringLiteral("ORDER BY ColorRGBID"));
    Params().Set(QStringLiteral("ColorValue"), AColor);
}

// Reads the database through an object of its own, whereas ColorByID searches the rows already
// loaded.
int TColorRGBFX::GetColorByID(int AID)
{
    TColorRGBFX colors;
    colors.Properties().SetColorRGBID(AID);
    colors.Open();
    return colors.Eof() ? 0 : colors.Color();
}

// Of several rows with the same colour the lowest ColorRGBID is returned; -1 when there is none.
int TColorRGBFX::GetIDByColor(int AColor)
{
    TColorRGBFX colors;
    colors.SelectColorIDByColor(AColor);
    return FirstInt(colors, -1);
}

// TColorHotelXTABFX

TColorHotelXTABFX::TColorHotelXTABFX(TDbState* AState)
    : TBaseColorHotelXTABFX(AState, QStringLiteral("TColorHotelXTABFX"))
{
}

// Colour and hotel together identify the row; the values must stand in the same order as the
// column names.
bool TColorHotelXTABFX::LocateRecord(int AColorID, int AHotelCustomerNumber)
{
    TRowSet* rows = Rows(*this);
    return rows && rows->Locate(QStringLiteral("FK_ColorID;HotelCustomerNumber"), {AColorID, AHotelCustomerNumber});
}

// Does not look for an existing row of the same colour and hotel; a caller that wants just one
// uses LocateRecord first. The new row starts with OnlineColor set to 1.
void TColorHotelXTABFX::InsertRecord(int AColorID, int AColorRGBID, int AHotelCustomerNumber)
{
    TRowSet* rows = Rows(*this);
    if (!rows)
        return;
    rows->Append();
    rows->SetFieldByName(QStringLiteral("OnlineColor"), 1);
    rows->SetFieldByName(QStringLiteral("FK_ColorID"), AColorID);
    rows->SetFieldByName(QStringLiteral("FK_ColorRGBID"), AColorRGBID);
    rows->SetFieldByName(QStringLiteral("HotelCustomerNumber"), AHotelCustomerNumber);
    rows->Post();
}

void TColorHotelXTABFX::DeleteRecord(int AColorID, int AHotelCustomerNumber)
{
    if (LocateRecord(AColorID, AHotelCustomerNumber))
        Rows(*this)->Delete();
}

// Without a row for the colour and hotel nothing is written; none is created for the description.
void TColorHotelXTABFX::UpdateDescription(int AColorID, int AHotelCustomerNumber, const QString& ADescription)
{
    if (!LocateRecord(AColorID, AHotelCustomerNumber))
        return;
    TRowSet* rows = Rows(*this);
    rows->Edit();
    rows->SetFieldByName(QStringLiteral("Description"), ADescription);
    rows->Post();
}

// Replaces earlier conditions, so a second call switches to the other hotel instead of asking for
// both at once.
void TColorHotelXTABFX::SelectHotelCustomerNumber(int AHotelCustomerNumber)
{
    WhereSQL().Clear();
    WhereSQL().Add(QStringLiteral("AND ColorHotelXTAB.HotelCustomerNumber = :OnlineHotel"));
    Params().Set(QStringLiteral("OnlineHotel"), AHotelCustomerNumber);
}

// Looks across all hotels; when several rows use the RGB value, the one with the lowest
// ColorHotelXTABID decides.
int TColorHotelXTABFX::GetColorIDByRGBID(int ARGBID)
{
    TColorHotelXTABFX rows;
    rows.SelectSQL().Add(rows.ClassName(), QStringLiteral("GetColorIDByRGBID"),
                         QStringLiteral("SELECT FK_ColorID FROM ColorHotelXTAB WHERE FK_ColorRGBID = :RGBID"));
    rows.SetOrderBySQL(QStringLiteral("ORDER BY ColorHotelXTABID"));
    rows.Params().Set(QStringLiteral("RGBID"), ARGBID);
    return FirstInt(rows, -1);
}

} // namespace vendrix
