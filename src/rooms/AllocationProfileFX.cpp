/*
 * Finds, adds and names room allocation profiles, has the automatic ones calculated by a stored
 * procedure, and builds the query that lists a profile's rooms. The lookups share a pattern: a
 * local query gets its criteria through Properties(), is opened, and its first row gives the
 * answer, so they leave the caller's own query alone. The calculation goes from the list of types
 * through a once-a-day date check to the procedure call. The results for "nothing found" differ
 * between the lookups, so check each one before comparing.
 */
#include "rooms/AllocationProfileFX.h"

#include "core/OrvantaException.h"
#include "data/sets/SharedQuery.h"
#include "data/sets/StoredProc.h"
#include "rooms/SharedRoomLists.h"
#include "rooms/procedures/AllocationProfileProcedure.h"
#include "schema/OrvantaDef.h"
#include "schema/defs/RoomAllocationProfileXTabDef.h"
#include "schema/defs/RoomTypesDef.h"
#include "schema/defs/RoomsDef.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

const QString kProfileClass = QStringLiteral("TAllocationProfileFX");

// Negative hotel numbers are folded to 0, so -1 is searched and stored as 0, while 3 stays 3.
int ProfileHotel(int AHotelNumber)
{
    return AHotelNumber < 0 ? 0 : AHotelNumber;
}

// The first profile that the criteria set on the closed query find; -1 when none.
int FirstProfileNumber(TAllocationProfileFX& AQuery)
{
    // Criteria must be set before this point, because opening runs the search. With several
    // matches the row that comes first wins, and no order is asked for here.
    AQuery.Open();
    return AQuery.Eof() ? -1 : AQuery.GetAsInteger("AllocationProfileNumber");
}

} // namespace

TAllocationProfileFX::TAllocationProfileFX(TDbState* AState) : TBaseAllocationProfileFX(AState, kProfileClass) {}

TAllocationProfileFX& TAllocationProfileFX::Shared()
{
    return SharedOpenQuery<TAllocationProfileFX>(SharedListName(QStringLiteral("TAllocationProfileFX.Shared")),
                                                 [](TAllocationProfileFX&) {});
}

void TAllocationProfileFX::SelectWithHotelNumber(int AHotelNumber)
{
    // The fragment begins with AND, so it narrows conditions that are already in the clause. The
    // number goes in as given, without the folding of negatives that ProfileHotel does.
    WhereSQL().Add(QStringLiteral("AND (HotelNumber = %1)").arg(AHotelNumber));
}

void TAllocationProfileFX::SelectProfile(int AAllocationProfileNumber, int AHotelNumber)
{
    // The result has one row per room link of the profile. Because of the inner join, a profile
    // without links gives no row at all, even though it exists.
    ClearSQL(false);
    SelectSQL().Add(ClassName(), QStringLiteral("SelectProfile"),
                    QStringLiteral("SELECT * \r\nFROM AllocationProfile AP%1 \r\nINNER JOIN RoomAllocationProfileXTab"
                                   " RAPXTab%1 \r\n  ON AP.AllocationProfileNumber = RAPXTab.AllocationProfileNumber"
                                   " \r\nWHERE AP.AllocationProfileNumber = %2 AND AP.HotelNumber = %3")
                        .arg(GetTableHintSQL())
                        .arg(AAllocationProfileNumber)
                        .arg(AHotelNumber));
}

int TAllocationProfileFX::GetDefaultProfile()
{
    // Works on the rows this query already holds and moves its cursor: it stops on the default
    // profile, or at the end when there is none. A closed query and a missing default both give 0,
    // unlike the -1 of the searches by type or shortcut.
    if (!Active())
        return 0;
    for (First(); !Eof(); Next())
        if (Properties().DefaultProfile())
            return Properties().AllocationProfileNumber();
    return 0;
}

int TAllocationProfileFX::AddProfile(TDbState* AState, int AHotelNumber)
{
    TAllocationProfileFX profile(AState);
    profile.Insert();
    profile.Properties().SetHotelNumber(ProfileHotel(AHotelNumber));
    profile.Properties().SetText(QStringLiteral("")); // empty, not NULL: the column is required
    profile.Properties().SetDefaultProfile(false);
    // The fields must be filled before the insert runs, and the new number can only be asked for
    // after it. The exception below is therefore raised when the insert has already been executed.
    profile.ExecSQL();
    qint64 identity = 0;
    if (!profile.GetIdentity(identity))
        throw EOrvantaException(kProfileClass, QStringLiteral("AddProfile"),
                                QStringLiteral("The new profile got no number"));
    return static_cast<int>(identity);
}

QString TAllocationProfileFX::GetProfileNameByNumber(int ANumber)
{
    TAllocationProfileFX q;
    q.Properties().SetAllocationProfileNumber(ANumber);
    q.Open();
    return q.Eof() ? QString() : q.Properties().Text();
}

int TAllocationProfileFX::GetProfileNumberByType(TAllocationProfileType AType, int AHotelNumber)
{
    TAllocationProfileFX q;
    q.Properties().SetType_(AType);
    q.Properties().SetHotelNumber(ProfileHotel(AHotelNumber));
    return FirstProfileNumber(q);
}

TAllocationProfileType TAllocationProfileFX::GetProfileTypeByNumber(int ANumber)
{
    TAllocationProfileFX q;
    q.Properties().SetAllocationProfileNumber(ANumber);
    q.Open();
    // An unknown number gives aptNormal, which the caller cannot tell from a profile that really
    // has that type.
    return q.Eof() ? aptNormal : TAllocationProfileType(q.Properties().Type_());
}

int TAllocationProfileFX::GetProfileNumberByShortcut(const QString& AShortcut, int AHotelNumber)
{
    // Only trailing blanks are cut: "+ " is read as "+", but " +" matches none of the signs and
    // ends in the last branch.
    QString code = AShortcut;
    while (code.endsWith(QLatin1Char(' ')))
        code.chop(1);
    TAllocationProfileFX q;
    q.Properties().SetHotelNumber(ProfileHotel(AHotelNumber));
    // "**" must be tested before the general "*" case, or it would be searched as the shortcut
    // "*". So "**" finds the hotel's default profile and "*AB" the one with shortcut "AB". Text
    // without a known sign searches for number -1.
    if (code == QLatin1String("+"))
        q.Properties().SetType_(aptEqualStays);
    else if (code == QLatin1String("-"))
        q.Properties().SetType_(aptEqualDays);
    else if (code.startsWith(QLatin1Char('*')) && code.mid(1) == QLatin1String("*"))
        q.Properties().SetDefaultProfile(true);
    else if (code.startsWith(QLatin1Char('*')))
        q.Properties().SetShortcut(code.mid(1));
    else
        q.Properties().SetAllocationProfileNumber(-1);
    return FirstProfileNumber(q);
}

void TAllocationProfileFX::CalcAutoProfile(TAllocationProfileType AType, int AHotelNumber, const QDateTime& AStartDate,
                                           const QDateTime& AEndDate)
{
    TExtStoredProc proc(QStringLiteral("CalcAutoProfile"));
    proc.ParamByName(QStringLiteral("AType")).Value = int(AType);
    proc.ParamByName(QStringLiteral("AStartDate")).Value = AStartDate;
    proc.ParamByName(QStringLiteral("AEndDate")).Value = AEndDate;
    proc.ParamByName(QStringLiteral("AHotelNumber")).Value = AHotelNumber;
    proc.ExecProc();
}

void TAllocationProfileFX::CalcAutoProfile(TAllocationProfileType AType, int AHotelNumber)
{
    // The year comes from the system date in the hotel setup, not from the computer's clock. A
    // system date in May 2023 gives 1 January 2023 to 31 December 2023, both at 00:00.
    const int year = THotelSetupTX::SystemDateGet().year();
    CalcAutoProfile(AType, AHotelNumber, QDateTime(QDate(year, 1, 1), QTime(0, 0)),
                    QDateTime(QDate(year, 12, 31), QTime(0, 0)));
}

void TAllocationProfileFX::UpdateAllocationProfile(TAllocationProfileType AType, int AHotelNumber)
{
    // Only the date parts are compared: a last run at 23:50 yesterday counts as old at 00:10
    // today, while a second call with today's date stored does nothing.
    const QDateTime last = THotelSetupTX::SettingDateTime(AutoProfileDateSetting(AType), 0);
    if (last.date() != THotelSetupTX::SystemDateGet())
        CalcAutoProfile(AType, ProfileHotel(AHotelNumber));
}

void TAllocationProfileFX::CalcWholeYearAutoProfiles(int AHotelNumber, bool AForce)
{
    // aptNormal is not in this list, so such profiles are not recalculated here. AForce skips the
    // date check.
    for (TAllocationProfileType type : {aptEqualStays, aptEqualDays, aptRoomNoSort, aptTurnover}) {
        if (AForce)
            CalcAutoProfile(type, AHotelNumber);
        else
            UpdateAllocationProfile(type, AHotelNumber);
    }
}

TAllocationProfileRoomFX::TAllocationProfileRoomFX(TDbState* AState)
    : TBaseRoomAllocationProfileXTabFX(AState, QStringLiteral("TAllocationProfileRoomFX"))
{
    TableDef()->GetItem(QStringLiteral("SortNumber")).SortNumber = 1;
}

void TAllocationProfileRoomFX::SelectWithRoomAndRoomType()
{
    const TOrvantaDef& c = OrvantaDef();
    // The query below returns these two columns besides the link table's own. The check keeps a
    // repeated call from adding them to the definition twice.
    if (TableDef()->Exist(QStringLiteral("Number")) < 0)
        TableDef()->Add(c.Rooms().GetItem(QStringLiteral("Number")), QStringLiteral("Number"));
    if (TableDef()->Exist(QStringLiteral("Type")) < 0)
        TableDef()->Add(c.RoomTypes().GetItem(QStringLiteral("Type")), QStringLiteral("Type"));
    const QString link = c.RoomAllocationProfileXTab().TableName;
    const QString rooms = c.Rooms().TableName;
    const QString types = c.RoomTypes().TableName;
    // Links whose room, or whose room's type, has no row drop out through the inner joins. The %4
    // hint is repeated after each of the three tables.
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectWithRoomAndRoomType"),
        QStringLiteral("SELECT %1.*,%2.Number,%3.Type FROM %1%4 INNER JOIN %2%4 ON %1.RoomNumber=%2.RoomNumber"
                       " INNER JOIN %3%4 ON %3.RoomTypeNumber=%2.RoomTypeNumber")
            .arg(link, rooms, types, GetTableHintSQL()));
}

} // namespace vendrix
