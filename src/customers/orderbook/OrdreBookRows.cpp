/*
 * Loads a customer's order book rows for one year into memory and turns them into the texts, sums,
 * colors and groups a grid shows. The constructor lays out a fixed set of columns; each load then
 * replaces the rows and appends hidden columns for fields the fixed set lacks. Columns and stored
 * values are joined by field name, so the column order need not follow the query. Display, sums
 * and grouping read the stored rows through Value, which answers an invalid variant for a position
 * outside them, so they work on an empty list before the first load.
 */
#include "customers/orderbook/OrdreBookRows.h"

#include "customers/orderbook/OrdreBookValueFX.h"
#include "customers/procedures/OrderBookProcedures.h"
#include "settings/HotelSetupTX.h"
#include "types/ReservationStatusName.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>

namespace vendrix {

namespace {

// Looks the text up at run time in the same context that the QT_TRANSLATE_NOOP marks name. A
// differing context in either place would leave the text untranslated.
QString Tr(const char* AText)
{
    return QCoreApplication::translate("vendrix::TFrameOrdreBook", AText);
}

// Indexed directly by the ware-group code, so the order is fixed: code 2 gives "Rooms".
// WareGroupText checks against 9, the last index, and that bound must change along with the table.
const char* const kWareGroupTexts[] = {
    QT_TRANSLATE_NOOP("vendrix::TFrameOrdreBook", "Ware"),
    QT_TRANSLATE_NOOP("vendrix::TFrameOrdreBook", "Payment"),
    QT_TRANSLATE_NOOP("vendrix::TFrameOrdreBook", "Rooms"),
    QT_TRANSLATE_NOOP("vendrix::TFrameOrdreBook", "Halls"),
    QT_TRANSLATE_NOOP("vendrix::TFrameOrdreBook", "Fees"),
    QT_TRANSLATE_NOOP("vendrix::TFrameOrdreBook", "Provisions"),
    QT_TRANSLATE_NOOP("vendrix::TFrameOrdreBook", "SMS"),
    QT_TRANSLATE_NOOP("vendrix::TFrameOrdreBook", "Manual Rooms"),
    QT_TRANSLATE_NOOP("vendrix::TFrameOrdreBook", "Manual Halls"),
    QT_TRANSLATE_NOOP("vendrix::TFrameOrdreBook", "NotDefined"),
};

// Indexed by the MIS type code from 0 to 2; MisTypeText holds the matching bound.
const char* const kMisTypeTexts[] = {
    QT_TRANSLATE_NOOP("vendrix::TFrameOrdreBook", "None"),
    QT_TRANSLATE_NOOP("vendrix::TFrameOrdreBook", "Other"),
    QT_TRANSLATE_NOOP("vendrix::TFrameOrdreBook", "Restaurant"),
};

const QString fSegment = QStringLiteral("Segment");
const QString fReference = QStringLiteral("ReferenceNumber");

// Returns false for null, empty or non-numeric values, so callers can tell a missing code from a
// real 0. It goes through the text form, so both a number 3 and a string " 3 " give 3. AResult
// counts only when the result is true.
bool IntValue(const QVariant& AValue, int& AResult)
{
    if (!AValue.isValid() || AValue.isNull())
        return false;
    bool ok = false;
    AResult = AValue.toString().trimmed().toInt(&ok);
    return ok;
}

} // namespace

// Takes the disabled segments and the segment switch from the stored data and the hotel setup; the
// other constructor takes both from its caller and reads neither.
TOrdreBookRows::TOrdreBookRows()
    : TOrdreBookRows(TOrdreBookValue::DisabledSegmentTexts(), THotelSetupTX::SettingBool(hsForceOnSegment, 0))
{
}

TOrdreBookRows::TOrdreBookRows(const QStringList& ADisabledSegments, bool AShowSegment)
    : FQuery(std::make_unique<TCustomerOrderBookFX>()), FDisabledSegments(ADisabledSegments), FShowSegment(AShowSegment)
{
    DesignColumns();
}

// Defined where TCustomerOrderBookFX is a complete type, which unique_ptr needs to delete the
// query.
TOrdreBookRows::~TOrdreBookRows() = default;

// Runs once, from the constructor. The order of the calls is the column order, and the field names
// must match those of the query, since values are found by them.
void TOrdreBookRows::DesignColumns()
{
    const auto add = [this](const char* ACaption, const char* AField, TColumnGroup AGroup,
                            const char* AHint = nullptr) {
        FColumns << TColumn{Tr(ACaption), QString::fromLatin1(AField), AHint ? Tr(AHint) : QString(), AGroup, true};
    };
    add(QT_TRANSLATE_NOOP("vendrix::TFrameOrdreBook", "Month"), "Month", cgDefault);
    add(QT_TRANSLATE_NOOP("vendrix::TFrameOrdreBook", "Week"), "Week", cgDefault,
        QT_TRANSLATE_NOOP("vendrix::TFrameOrdreBook", "Week number"));
    add(QT_TRANSLATE_NOOP("vendrix::TFrameOrdreBook", "Date stamp"), "Datestamp", cgDefault);
    add(QT_TRANSLATE_NOOP("vendrix::TFrameOrdreBook", "Hotel"), "HotelCustomer", cgDefault);
    add(QT_TRANSLATE_NOOP("vendrix::TFrameOrdreBook", "Segment"), "Segment", cgDefault);
    add(QT_TRANSLATE_NOOP("vendrix::TFrameOrdreBook", "Guest"), "GuestNumber", cgReservation);
    add(QT_TRANSLATE_NOOP("vendrix::TFrameOrdreBook", "Ref. No."), "ReferenceNumber", cgReservation);
    add(QT_TRANSLATE_NOOP("vendrix::TFrameOrdreBook", "Status"), "ReservationStatus", cgReservation);
    add(QT_TRANSLATE_NOOP("vendrix::TFrameOrdreBook", "Folio"), "FolioNumber", cgOrigin);
    add(QT_TRANSLATE_NOOP("vendrix::TFrameOrdreBook", "Invoice"), "InvoiceNumber", cgOrigin);
    add(QT_TRANSLATE_NOOP("vendrix::TFrameOrdreBook", "Ware group"), "WarePayment", cgOrigin);
    add(QT_TRANSLATE_NOOP("vendrix::TFrameOrdreBook", "MIS Type"), "WareType", cgOrigin);
    add(QT_TRANSLATE_NOOP("vendrix::TFrameOrdreBook", "TurnOv. Rooms"), "TurnOverRooms", cgRooms);
    add(QT_TRANSLATE_NOOP("vendrix::TFrameOrdreBook", "No. Rooms"), "NumberOfNightRooms", cgRooms);
    add(QT_TRANSLATE_NOOP("vendrix::TFrameOrdreBook", "Pax Rooms"), "NumberOfPaxRooms", cgRooms);
    add(QT_TRANSLATE_NOOP("vendrix::TFrameOrdreBook", "Stay Rooms"), "NumberOfStaysRooms", cgRooms);
    add(QT_TRANSLATE_NOOP("vendrix::TFrameOrdreBook", "CXL Rooms"), "NumberOfCXLRooms", cgRooms);
    add(QT_TRANSLATE_NOOP("vendrix::TFrameOrdreBook", "Nosh. Rooms"), "NumberOfNoShowRooms", cgRooms);
    add(QT_TRANSLATE_NOOP("vendrix::TFrameOrdreBook", "TurnO. Daym."), "TurnOverDaymeetings", cgDaymeetings);
    add(QT_TRANSLATE_NOOP("vendrix::TFrameOrdreBook", "Pax Daym."), "NumberOfPaxDaymeetings", cgDaymeetings);
    add(QT_TRANSLATE_NOOP("vendrix::TFrameOrdreBook", "Stay Daym."), "NumberOfStaysDaymeetings", cgDaymeetings);
    add(QT_TRANSLATE_NOOP("vendrix::TFrameOrdreBook", "TurnOv. Halls"), "TurnOverHalls", cgHalls);
    add(QT_TRANSLATE_NOOP("vendrix::TFrameOrdreBook", "No. Halls"), "NumberOfHalls", cgHalls);
    add(QT_TRANSLATE_NOOP("vendrix::TFrameOrdreBook", "Pax Halls"), "NumberOfPaxHalls", cgHalls);
    add(QT_TRANSLATE_NOOP("vendrix::TFrameOrdreBook", "TurnOv. Rest."), "TurnOverRestaurant", cgRestaurant);
    add(QT_TRANSLATE_NOOP("vendrix::TFrameOrdreBook", "TurnOv. Other"), "TurnOverOther", cgOther);
    add(QT_TRANSLATE_NOOP("vendrix::TFrameOrdreBook", "Correction"), "Correction", cgDefault);
    add(QT_TRANSLATE_NOOP("vendrix::TFrameOrdreBook", "Customer"), "CustomerNumber", cgDefault);
    add(QT_TRANSLATE_NOOP("vendrix::TFrameOrdreBook", "Contact"), "ContactPersonCustomerNumber", cgDefault);
    add(QT_TRANSLATE_NOOP("vendrix::TFrameOrdreBook", "Bonus points"), "BonusPoints", cgDefault);
    add(QT_TRANSLATE_NOOP("vendrix::TFrameOrdreBook", "Read only"), "ReadOnly", cgDefault);
    // The Segment column was added above, so the lookup cannot give -1 here. Hiding it keeps its
    // index, and its values can still be read.
    FColumns[ColumnOfField(fSegment)].Visible = FShowSegment;
    // Marks where the fixed columns end; GetOrdreBookData cuts back to this count before it
    // appends the extra ones.
    FDesignedColumns = int(FColumns.size());
}

// Ignores case and returns the first match, or -1 when no column has the field.
int TOrdreBookRows::ColumnOfField(const QString& AField) const
{
    for (int c = 0; c < FColumns.size(); ++c)
        if (FColumns.at(c).Field.compare(AField, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

QColor TOrdreBookRows::HeaderColor(TColumnGroup AGroup)
{
    switch (AGroup) {
    case cgRooms:
        return QColor(109, 67, 109);
    case cgDaymeetings:
        return QColor(31, 103, 184);
    case cgHalls:
        return QColor(160, 198, 239);
    case cgRestaurant:
        return QColor(170, 100, 247);
    case cgOther:
        return QColor(214, 181, 251);
    case cgReservation:
        return QColor(Qt::blue);
    case cgOrigin:
        return QColor(Qt::red);
    case cgDefault:
        break;
    }
    return QColor(168, 111, 168);
}

// Black on the two lightest header colors, white on the others; the choice must follow changes in
// HeaderColor.
QColor TOrdreBookRows::HeaderTextColor(TColumnGroup AGroup)
{
    return AGroup == cgHalls || AGroup == cgOther ? QColor(Qt::black) : QColor(Qt::white);
}

bool TOrdreBookRows::IsFigure(int AColumn) const
{
    return AColumn >= 0 && AColumn < FColumns.size() && OrderBook::Figures().contains(FColumns.at(AColumn).Field);
}

// Replaces all rows with those of the year. The two dates are passed invalid because the year
// makes the selection. Row numbers from an earlier load no longer apply afterwards, while the
// indexes of the designed columns stay the same.
void TOrdreBookRows::GetOrdreBookData(int ACustomerNumber, const QString& AYear, const TOrderBookFilterRec& AFilter)
{
    FQuery->Close();
    FQuery->SelectCustomerOrderBookDetailView(ACustomerNumber, AYear, QDate(), QDate(), AFilter);
    // Columns for the fields no designed column shows, hidden.
    FColumns = FColumns.mid(0, FDesignedColumns);
    // FFields keeps the field order of this query; each stored row has its values in the same
    // order, which is what Value relies on.
    FFields.clear();
    for (int f = 0; f < FQuery->FieldCount(); ++f) {
        const QString name = FQuery->FieldDefs(f).Name;
        FFields << name;
        // Also true only once for a repeated field name, because the first one has by then added
        // its column.
        if (ColumnOfField(name) < 0)
            FColumns << TColumn{name, name, QString(), cgDefault, false};
    }
    FRows.clear();
    for (FQuery->First(); !FQuery->Eof(); FQuery->Next()) {
        QVariantList row;
        for (int f = 0; f < FFields.size(); ++f)
            row << FQuery->FieldValue(f);
        FRows.push_back(row);
    }
    FQuery->First();
}

QVariant TOrdreBookRows::Value(int ARow, int AColumn) const
{
    if (ARow < 0 || ARow >= RowCount() || AColumn < 0 || AColumn >= FColumns.size())
        return QVariant();
    // Translates the column index into the position within the stored row. A designed column whose
    // field is not in the query yields an invalid variant, shown as empty.
    const int field = int(FFields.indexOf(FColumns.at(AColumn).Field));
    return field < 0 ? QVariant() : FRows.at(size_t(ARow)).value(field);
}

QString TOrdreBookRows::WareGroupText(const QVariant& AValue)
{
    int value = 0;
    return IntValue(AValue, value) && value >= 0 && value <= 9 ? Tr(kWareGroupTexts[value]) : QString();
}

// Null and numbers above 9 give an empty text, any negative number gives "No status", and 0 to 9
// are named by ReservationStatusName. So -1 reads "No status" and 10 stays blank.
QString TOrdreBookRows::StatusText(const QVariant& AValue)
{
    int value = 0;
    if (!IntValue(AValue, value) || value > 9)
        return QString();
    return value < 0 ? Tr(QT_TRANSLATE_NOOP("vendrix::TFrameOrdreBook", "No status"))
                     : ReservationStatusName(TReservationStatus(value));
}

QString TOrdreBookRows::MisTypeText(const QVariant& AValue)
{
    int value = 0;
    return IntValue(AValue, value) && value >= 0 && value <= 2 ? Tr(kMisTypeTexts[value]) : QString();
}

// The three code columns are tested by field name first, as their values would otherwise fall
// through to the plain number at the end. AColumn must be a valid index; Text checks it
// beforehand.
QString TOrdreBookRows::CodeText(int AColumn, const QVariant& AValue) const
{
    const QString& field = FColumns.at(AColumn).Field;
    if (field == QLatin1String("WarePayment"))
        return WareGroupText(AValue);
    if (field == QLatin1String("ReservationStatus"))
        return StatusText(AValue);
    if (field == QLatin1String("WareType"))
        return MisTypeText(AValue);
    // Booleans get no text, so "true" or "false" never appears in a cell or a group title.
    if (AValue.typeId() == QMetaType::Bool)
        return QString();
    if (AValue.typeId() == QMetaType::QDate || AValue.typeId() == QMetaType::QDateTime)
        return QLocale().toString(AValue.toDate(), QLocale::ShortFormat);
    // Money is written with two decimals in the user's locale, 1234.5 as "1,234.50" in US English.
    // A value that cannot be converted counts as zero.
    if (IsFigure(AColumn) && OrderBook::IsMoney(field))
        return QLocale().toString(TCurrency::VarToCurrencyDef(AValue, TCurrency()).ToDouble(), 'f', 2);
    return AValue.toString();
}

QString TOrdreBookRows::Text(int ARow, int AColumn) const
{
    if (AColumn < 0 || AColumn >= FColumns.size())
        return QString();
    return CodeText(AColumn, Value(ARow, AColumn));
}

// Rows are greyed only while the segment setting is on. The segment is compared as text with the
// list of disabled ones.
bool TOrdreBookRows::Grey(int ARow) const
{
    const int column = ColumnOfField(fSegment);
    return FShowSegment && column >= 0 && FDisabledSegments.contains(Value(ARow, column).toString());
}

QString TOrdreBookRows::Sum(int AColumn) const
{
    QList<int> rows;
    for (int r = 0; r < RowCount(); ++r)
        rows << r;
    return Sum(AColumn, rows);
}

// Columns that are not figures give an empty text rather than 0. Missing values and row numbers
// out of range add nothing.
QString TOrdreBookRows::Sum(int AColumn, const QList<int>& ARows) const
{
    if (!IsFigure(AColumn))
        return QString();
    if (OrderBook::IsMoney(FColumns.at(AColumn).Field)) {
        // Adds up in TCurrency and converts to double only for the final text, so the additions
        // themselves are not done in floating point.
        TCurrency sum;
        for (int r : ARows)
            sum += TCurrency::VarToCurrencyDef(Value(r, AColumn), TCurrency());
        return QLocale().toString(sum.ToDouble(), 'f', 2);
    }
    qint64 sum = 0;
    for (int r : ARows)
        sum += Value(r, AColumn).toLongLong();
    return QString::number(sum);
}

// Groups appear in the order in which their value first occurs, and rows keep their order inside
// them. Values 2, 5, 2 give one group with rows 0 and 2, then one with row 1.
QList<TOrdreBookRows::TGroup> TOrdreBookRows::Groups() const
{
    QList<TGroup> groups;
    // Without a valid group column there is exactly one untitled group holding every row, even if
    // there are no rows. With a group column, no rows means no groups.
    if (FGroupColumn < 0 || FGroupColumn >= FColumns.size()) {
        TGroup all;
        for (int r = 0; r < RowCount(); ++r)
            all.Rows << r;
        groups << all;
        return groups;
    }
    const TColumn& column = FColumns.at(FGroupColumn);
    const bool bySegment = column.Field == fSegment;
    const bool byCode = column.Field == QLatin1String("WarePayment")
                        || column.Field == QLatin1String("ReservationStatus")
                        || column.Field == QLatin1String("WareType");
    // Runs parallel to groups: the key at an index belongs to the group at that index, so both
    // must grow together. Keys are the raw values as text, which puts null and empty values into
    // one group.
    QStringList keys;
    for (int r = 0; r < RowCount(); ++r) {
        const QString key = Value(r, FGroupColumn).toString();
        int index = int(keys.indexOf(key));
        if (index < 0) {
            keys << key;
            TGroup group;
            // Segment titles are the bare value, with a suffix when disabled; other columns put
            // the caption in front, such as "Status : " and the status name. The title is taken
            // from the first row of the group.
            if (bySegment) {
                group.Disabled = FDisabledSegments.contains(key);
                group.Text = group.Disabled ? key + Tr(QT_TRANSLATE_NOOP("vendrix::TFrameOrdreBook", " (Disabled)"))
                                            : key;
            } else {
                group.Text = column.Caption + QStringLiteral(" : ")
                             + (byCode ? CodeText(FGroupColumn, Value(r, FGroupColumn)) : Text(r, FGroupColumn));
            }
            groups << group;
            index = int(groups.size()) - 1;
        }
        groups[index].Rows << r;
    }
    return groups;
}

// Returns the reservation number behind a cell, or 0 when there is nothing to open: another
// column, an empty or non-numeric reference, or a number not above zero.
int TOrdreBookRows::ReservationToOpen(int ARow, int AColumn) const
{
    if (AColumn != ColumnOfField(fReference))
        return 0;
    int reference = 0;
    return IntValue(Value(ARow, AColumn), reference) && reference > 0 ? reference : 0;
}

} // namespace vendrix
