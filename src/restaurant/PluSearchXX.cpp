/*
 * Runs the ware search behind the picker and keeps its result in memory, so the list can be shown
 * and read after the query is gone. Open needs the public settings filled in beforehand; it builds
 * the columns and rows and makes the first row current. The Selected methods read the current row
 * by field name through Current and Value, which answer with an empty value when there is no such
 * row or field. The departments are the exception: they are looked up in the database at each
 * call.
 */
#include "restaurant/PluSearchXX.h"

#include "core/FormatSettings.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"
#include "types/BooleanFunction.h"
#include "wares/WareDepartmentsXtabFX.h"
#include "wares/WareFX.h"

#include <QDateTime>

namespace vendrix {

namespace {

// The grid's set-up of one field of the list: hidden, a width, a caption.
void SetUpColumn(TPluSearchXX::TColumn& AColumn, TWareFunctionMode AMode, bool AAlphaNumericPlu)
{
    // Ignores case, so the set-up does not depend on how the engine spells the column names it
    // returns.
    const auto is = [&AColumn](const char* AName) {
        return AColumn.Field.compare(QLatin1String(AName), Qt::CaseInsensitive) == 0;
    };
    // Hidden in both modes but still part of the rows, because methods such as SelectedWareNumber
    // and SelectedNote read them from there.
    if (is("WareNumber") || is("WareGroupNumber") || is("WareGroupName") || is("Note") || is("DefaultArrangementTime"))
        AColumn.Visible = false;
    if (AMode == wfmPlu) {
        if (is("WareName"))
            AColumn.Width = 150;
        else if (is("PluNumber"))
            AColumn.Width = AAlphaNumericPlu ? 85 : 30;
    } else {
        if (is("BookTimeInMinutes") || is("PluNumber"))
            AColumn.Visible = false;
        else if (is("WareName"))
            AColumn.Width = 235;
    }
    if (is("PluNumber"))
        AColumn.Caption = QStringLiteral("PLU");
    else if (is("WareName"))
        AColumn.Caption = QStringLiteral("Name");
    else if (is("BookTimeInMinutes"))
        AColumn.Caption = QStringLiteral("Minutes");
    if (is("GroupSortNumber")) {
        AColumn.Width = 45;
        AColumn.Caption = QStringLiteral("Gr.");
    } else if (is("WareSortNumber")) {
        AColumn.Width = 45;
        AColumn.Caption = QStringLiteral("No.");
    } else if (is("Price")) {
        AColumn.Width = 50;
        AColumn.Caption = QStringLiteral("Price");
    }
}

} // namespace

// The mode chooses the base select, and each later call narrows it, so all of them must come
// before wares.Open. The old list is cleared only once the new query has opened; if that fails,
// the previous rows and current row stay.
void TPluSearchXX::Open()
{
    TWareFX wares;
    if (FunctionMode == wfmWareText)
        wares.OpenWaresByWareNameSearchStr(SearchStr);
    else
        wares.OpenWaresByPLUSearchStr(SearchStr);
    if (HotelNumber >= 0)
        wares.SelectWithHotels(QString::number(HotelNumber), bfOR);
    if (DepartmentNumber >= 0)
        wares.SelectWithTableDepartment(DepartmentNumber);
    if (SelectWithUserDepartments) {
        TLoginSMX* login = GetLoginSMX();
        // With nobody signed in, -1 is passed as the user, so the restriction is still applied and
        // not skipped.
        wares.SelectWithUserDepartments(login && login->SignedIn() ? login->UserIDNumber() : -1);
    }
    wares.Open();
    FFields.clear();
    FRows.clear();
    FColumns.clear();
    // A search over all hotels has no hotel of its own, so the setting is read for 0.
    const bool alphaNumeric = THotelSetupTX::SettingBool(hsUsealphaNumericInPluNumber,
                                                         HotelNumber >= 0 ? HotelNumber : 0);
    for (int f = 0; f < wares.FieldCount(); ++f) {
        TColumn column;
        column.Field = wares.FieldDefs(f).Name;
        SetUpColumn(column, FunctionMode, alphaNumeric);
        FFields << column.Field;
        FColumns << column;
    }
    // The values are copied in the order of FFields, so a field's position there is also its
    // position in each row. Value depends on this.
    for (wares.First(); !wares.Eof(); wares.Next()) {
        QVariantList row;
        for (int f = 0; f < wares.FieldCount(); ++f)
            row << wares.FieldValue(f);
        FRows << row;
    }
    // -1 marks that there is no current row, as after a search without a match.
    FCurrent = FRows.isEmpty() ? -1 : 0;
}

QVariant TPluSearchXX::Value(int ARow, const QString& AField) const
{
    if (ARow < 0 || ARow >= FRows.size())
        return {};
    for (int f = 0; f < FFields.size(); ++f)
        if (FFields[f].compare(AField, Qt::CaseInsensitive) == 0)
            return FRows[ARow].value(f);
    return {};
}

void TPluSearchXX::SetCurrentRow(int ARow)
{
    // A row outside the list deselects instead of keeping the old choice. With 5 rows, 4 is the
    // last one accepted and 5 gives -1.
    FCurrent = ARow >= 0 && ARow < FRows.size() ? ARow : -1;
}

QVariant TPluSearchXX::Current(const char* AField) const
{
    return Value(FCurrent, QLatin1String(AField));
}

QString TPluSearchXX::SelectedPluNumber() const
{
    return Current("PluNumber").toString().trimmed();
}

int TPluSearchXX::SelectedWareNumber() const
{
    return Current("WareNumber").toInt();
}

int TPluSearchXX::SelectedWareSortNumber() const
{
    return Current("WareSortNumber").toInt();
}

int TPluSearchXX::SelectedGroupSortNumber() const
{
    return Current("GroupSortNumber").toInt();
}

int TPluSearchXX::SelectedWareGroupNumber() const
{
    return Current("WareGroupNumber").toInt();
}

QString TPluSearchXX::SelectedGroupName() const
{
    return Current("WareGroupName").toString();
}

QVariant TPluSearchXX::SelectedPrice() const
{
    return Current("Price");
}

QString TPluSearchXX::SelectedWareName() const
{
    return Current("WareName").toString();
}

QString TPluSearchXX::SelectedNote() const
{
    return Current("Note").toString();
}

QString TPluSearchXX::SelectedNumberOfMinutes() const
{
    return Current("BookTimeInMinutes").toString();
}

// The field may arrive as a date with time, a bare time or text, depending on the engine, so each
// kind is handled. A null, or text that holds no time, gives an empty string.
QString TPluSearchXX::SelectedArrangementTime() const
{
    const QVariant value = Current("DefaultArrangementTime");
    if (value.isNull() || !value.isValid())
        return {};
    QTime time;
    if (value.metaType().id() == QMetaType::QDateTime)
        time = value.toDateTime().time();
    else if (value.metaType().id() == QMetaType::QTime)
        time = value.toTime();
    else {
        const QString text = value.toString().trimmed();
        const QDateTime stamp = QDateTime::fromString(text, Qt::ISODate);
        // "14:30:00" is no full date and time, so its last eight characters are read as a time.
        // "14:30" fails that as well and is caught by the five-character form below.
        time = stamp.isValid() ? stamp.time() : QTime::fromString(text.right(8), QStringLiteral("HH:mm:ss"));
        if (!time.isValid())
            time = QTime::fromString(text.right(5), QStringLiteral("HH:mm"));
    }
    return time.isValid() ? time.toString(TFormatSettings::Current().ShortTimeFormat) : QString();
}

// Both strings are emptied first, so without a current row the caller gets nothing instead of its
// old contents. HotelNumber is read at this moment, so changing it after Open changes the
// departments found.
void TPluSearchXX::Departments(QString& ADepartments, QString& AKeys) const
{
    ADepartments.clear();
    AKeys.clear();
    if (FCurrent < 0)
        return;
    TWareDepartmentsXtabFX::GetDepartments(dtService, SelectedWareNumber(),
                                           HotelNumber >= 0 ? QString::number(HotelNumber) : QString(), ADepartments,
                                           AKeys);
}

QString TPluSearchXX::SelectedDeps() const
{
    QString departments;
    QString keys;
    Departments(departments, keys);
    return departments;
}

// Repeats the lookup of SelectedDeps and keeps the other half, so calling both costs two lookups.
QString TPluSearchXX::SelectedPKDeps() const
{
    QString departments;
    QString keys;
    Departments(departments, keys);
    return keys;
}

} // namespace vendrix
