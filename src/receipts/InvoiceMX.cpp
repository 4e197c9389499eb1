/*
 * Turns the search criteria into bound values of one long-lived folio query, runs it and prepares
 * the rows for display. Search closes the old result, has CopyCriteria write the values, selects
 * and opens, and may repeat itself once with other hotels. ShapeKey decides whether a search
 * counts as a new statement; FShape and FBuiltFields hold what the last build used. Rows that were
 * found pass through RevealPersonalIds before the caller sees them, and the number getters then
 * read the current row.
 */
#include "receipts/InvoiceMX.h"

#include "data/sets/BasicClient.h"
#include "folio/store/FolioFX.h"
#include "session/LoginSMX.h"
#include "session/ProtectedData.h"
#include "settings/HotelList.h"

#include <QStringList>

namespace vendrix {

namespace {

const QString kCprNo = QStringLiteral("CprNo");
const QString kFolioNumber = QStringLiteral("FolioNumber");

struct TNames {
    QString Last;
    QString First;
};

// One word is the beginning of a last name; "first, last" without a first name
// of its own splits at the first comma. The statement matches both as prefixes.
TNames NamePatterns(const QString& ANameArr, const QString& AFirstName)
{
    // "Berg" alone gives Last "Berg"; "Anna,Berg" without a first name gives First "Anna" and Last
    // "Berg". With a first name given, the whole text stays the last name, comma included.
    TNames names;
    if (!ANameArr.trimmed().isEmpty()) {
        const qsizetype comma = ANameArr.indexOf(QLatin1Char(','));
        if (comma < 0 || !AFirstName.isEmpty()) {
            names.Last = ANameArr;
            names.First = AFirstName.trimmed().isEmpty() ? QString() : AFirstName;
        } else {
            names.First = ANameArr.left(comma);
            names.Last = ANameArr.mid(comma + 1);
        }
    } else if (!AFirstName.trimmed().isEmpty()) {
        names.First = AFirstName;
    }
    return names;
}

// Only whole numbers of a comma list; anything else would widen the search.
TValueList NumberList(const QString& ACSV)
{
    // Parts that are not whole numbers are dropped without an error: "3, x,12" becomes 3 and 12.
    // Text with no usable number gives an empty list.
    TValueList list;
    for (const QString& part : ACSV.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int number = part.trimmed().toInt(&ok);
        if (ok)
            list.push_back({part.trimmed(), number});
    }
    return list;
}

// Writes the parsed values, not the typed text, so "3, 12" and "3,12" give the same shape key.
QString NumberText(const TValueList& AList)
{
    QStringList numbers;
    for (const TValueItem& item : AList)
        numbers << QString::number(item.Value);
    return numbers.join(QLatin1Char(','));
}

} // namespace

TInvoiceMX::TInvoiceMX() : MayViewPersonalIds(&TInvoiceMX::SignedInUserMayViewPersonalIds) {}

// Defined here and not in the header, because the unique_ptr needs the complete TFolioFX to delete
// it.
TInvoiceMX::~TInvoiceMX() = default;

TFolioFX& TInvoiceMX::Query()
{
    // The same query object serves each later search, which is what lets a prepared statement be
    // reused. Creating it does not open it.
    if (!FQuery) {
        FQuery = std::make_unique<TFolioFX>(nullptr, QStringLiteral("TFolioFX"));
        FQuery->InitInvoiceResult();
    }
    return *FQuery;
}

TBasicClient& TInvoiceMX::Result()
{
    return Query().Client();
}

QString TInvoiceMX::ShapeKey(const QString& ALastName, const QString& AFirstName) const
{
    const TCriteriaInvoice& c = FCriteria;
    const TCurrency zero;
    QString key;
    // One digit per criterion, by position: a search by folio number alone starts with 1 followed
    // by twenty zeros. The values stay out of the key, so folio 100 and folio 200 share a shape. A
    // new criterion in CopyCriteria needs its own digit here under the same condition.
    for (const bool used : {c.FolioNumber > 0,
                            c.ReferenceNumber > 0,
                            c.BillNumber > 0,
                            c.InvoiceNumber > 0,
                            !c.AltResId.isEmpty(),
                            c.CustomerNumber > 0,
                            c.GuestNumber >= 0,
                            c.CustomerType != atNone,
                            !ALastName.trimmed().isEmpty(),
                            !AFirstName.trimmed().isEmpty(),
                            !c.City.trimmed().isEmpty(),
                            !c.CprNo.trimmed().isEmpty(),
                            c.OwnerHouseNo > 0,
                            !c.Zipcode.trimmed().isEmpty(),
                            c.AmountMax != zero,
                            c.AmountMin != zero,
                            !c.EanNo.trimmed().isEmpty(),
                            c.DebtorNo > 0,
                            !c.DebtorAccount.trimmed().isEmpty(),
                            c.BeginDate.isValid(),
                            c.EndDate.isValid()})
        key += used ? QLatin1Char('1') : QLatin1Char('0');
    key += QStringLiteral("|%1|%2|").arg(c.DateTypeSet.Bits()).arg(c.AmountTypeSet.Bits());
    // The hotel and ware lists enter the key with their numbers, not just as used or unused, so
    // changing "1,2" to "1,3" makes a new shape.
    key += NumberText(NumberList(c.SelectedHotels.HotelNumbersSelected())) + QLatin1Char('|')
           + NumberText(NumberList(c.WareCSV));
    return key;
}

bool TInvoiceMX::CopyCriteria(bool AClear)
{
    TFolioFX& q = Query();
    const TCriteriaInvoice& c = FCriteria;
    const TNames names = NamePatterns(c.NameArr, c.FirstName);
    const QString shape = ShapeKey(names.Last, names.First);
    // FShape is only compared here; Search stores the new shape. Calling this method on its own
    // therefore does not mark the statement as built.
    const bool rebuild = c.ReloadSearch || shape != FShape;
    if (AClear)
        q.ClearValues(true);
    TTableDef& def = *q.TableDef();
    // An unused criterion is not written at all. Without AClear, a value set by an earlier search
    // would therefore stay in the query.
    const auto number = [&](const char* name, int value, bool used) {
        if (used)
            def.SetValues(QLatin1String(name), value);
    };
    const auto text = [&](const char* name, const QString& value) {
        if (!value.trimmed().isEmpty())
            def.SetValues(QLatin1String(name), value);
    };
    number("AddressTypeNumber", int(c.CustomerType), c.CustomerType != atNone);
    number("LINK", c.CustomerNumber, c.CustomerNumber > 0);
    number("InvoiceNumber", c.InvoiceNumber, c.InvoiceNumber > 0);
    number("BillNumber", c.BillNumber, c.BillNumber > 0);
    number("FolioNumber", c.FolioNumber, c.FolioNumber > 0);
    text("AltResId", c.AltResId);
    number("ReferenceNumber", c.ReferenceNumber, c.ReferenceNumber > 0);
    number("GuestNumber", c.GuestNumber, c.GuestNumber >= 0);
    text("LASTNAME", names.Last);
    text("FIRSTNAME", names.First);
    def.Add(QStringLiteral("HotelNumber"), NumberList(c.SelectedHotels.HotelNumbersSelected()));
    def.Add(QStringLiteral("WareNumber"), NumberList(c.WareCSV));
    if (c.BeginDate.isValid())
        def.SetValues(QStringLiteral("BeginDate"), c.BeginDate);
    if (c.EndDate.isValid())
        def.SetValues(QStringLiteral("EndDate"), c.EndDate);
    text("CITY", c.City);
    text("CprNo", c.CprNo);
    number("OwnerHouseNo", c.OwnerHouseNo, c.OwnerHouseNo > 0);
    text("Zipcode", c.Zipcode);
    const TCurrency zero;
    if (c.AmountMin != zero)
        def.SetValues(QStringLiteral("AmountMin"), QVariant::fromValue(c.AmountMin));
    if (c.AmountMax != zero)
        def.SetValues(QStringLiteral("AmountMax"), QVariant::fromValue(c.AmountMax));
    text("EanNo", c.EanNo);
    number("DebtorNo", c.DebtorNo, c.DebtorNo > 0);
    text("DebtorAccount", c.DebtorAccount);
    return rebuild;
}

bool TInvoiceMX::RefreshData()
{
    return Search(true);
}

bool TInvoiceMX::Search(bool ARetryOverLoginHotels)
{
    TFolioFX& q = Query();
    TBasicClient& rows = q.Client();
    const int folio = rows.Active() && !rows.IsEmpty() ? rows.FieldByName(kFolioNumber).toInt() : 0;
    rows.Close();
    q.Close();
    const TNames names = NamePatterns(FCriteria.NameArr, FCriteria.FirstName);
    const QString shape = ShapeKey(names.Last, names.First);
    // CopyCriteria has to stand on the left of the ||, since it also writes the values. On the
    // right it would be skipped whenever the columns had changed, and the search would run without
    // the new criteria.
    const bool rebuild = CopyCriteria(true) || VisibleFieldNames != FBuiltFields;
    // The statement binds the values of every search; its text stays the same
    // for a search of the same shape, so the prepared statement goes on.
    q.SelectInvoiceResult(0, 0, FCriteria.AmountTypeSet, FCriteria.DateTypeSet, VisibleFieldNames);
    // Recorded only after the select call has returned, so an exception there leaves the old shape
    // and the next search counts as a build again.
    if (rebuild) {
        ++FBuilds;
        FShape = shape;
        FBuiltFields = VisibleFieldNames;
        FCriteria.ReloadSearch = false;
    }
    rows.Open();
    if (folio > 0)
        rows.Locate(kFolioNumber, {folio});
    // Only a search limited to certain hotels is repeated; with no hotels ticked there is nothing
    // to replace. The second call passes false, which ends the recursion after one repeat.
    if (rows.IsEmpty() && ARetryOverLoginHotels && !FCriteria.SelectedHotels.HotelNumbersSelected().isEmpty()) {
        QStringList own;
        for (const THotelRow& hotel : THotelList::LoginHotels())
            own << QString::number(hotel.HotelNumber);
        const QString before = FCriteria.SelectedHotels.HotelNumbersSelected();
        FCriteria.SelectedHotels.SetHotelNumbersSelected(own.join(QLatin1Char(',')));
        // Read back to compare the selection as the criteria hold it. If it equals the old one,
        // the same search would find nothing again. After a repeat the login hotels stay in the
        // criteria.
        const QString after = FCriteria.SelectedHotels.HotelNumbersSelected();
        // An empty selection would search every hotel of the chain.
        if (!after.isEmpty() && after != before)
            return Search(false);
        if (after.isEmpty())
            FCriteria.SelectedHotels.SetHotelNumbersSelected(before);
        return false;
    }
    if (rows.IsEmpty())
        return false;
    RevealPersonalIds();
    return true;
}

// Overwrites the stored texts in the result rows with what the user may see. It must run once per
// opened result, because a second pass would treat text already shown as stored text.
void TInvoiceMX::RevealPersonalIds()
{
    TBasicClient& rows = Query().Client();
    const int field = rows.FieldIndex(kCprNo);
    if (field < 0)
        return;
    // Asked once for the whole result. An empty MayViewPersonalIds function counts as no right, so
    // the texts are masked.
    const bool clear = MayViewPersonalIds && MayViewPersonalIds();
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const QString stored = rows.FieldValue(field).toString();
        if (stored.trimmed().isEmpty())
            continue;
        rows.Edit();
        rows.SetFieldValue(field, ShownPersonalId(stored, clear));
        rows.Post();
    }
    // Folds the edits into the row data, so the replaced texts do not remain as pending changes of
    // the result.
    rows.MergeChangeLog();
    rows.First();
}

QString TInvoiceMX::ShownPersonalId(const QString& AStored, bool AMayView)
{
    return TProtectedData::Shown(AStored, AMayView);
}

bool TInvoiceMX::SignedInUserMayViewPersonalIds()
{
    return GetLoginSMX()->MayViewProtectedData();
}

namespace {
// Gives an invalid QVariant when there is no open result, no row or no such column. The getters
// below turn that into 0, so 0 can mean "no current row" as well as a stored 0.
QVariant Current(TFolioFX& AQuery, const char* AName)
{
    TBasicClient& rows = AQuery.Client();
    if (!rows.Active() || rows.IsEmpty() || rows.FieldIndex(QLatin1String(AName)) < 0)
        return {};
    return rows.FieldByName(QLatin1String(AName));
}
} // namespace

TFolioType TInvoiceMX::FolioType()
{
    return TFolioType(Current(Query(), "FolioType").toInt());
}

int TInvoiceMX::ReferenceNumber()
{
    return Current(Query(), "ReferenceNumber").toInt();
}

int TInvoiceMX::GuestNumber()
{
    return Current(Query(), "GuestNumber").toInt();
}

int TInvoiceMX::FolioNumber()
{
    return Current(Query(), "FolioNumber").toInt();
}

int TInvoiceMX::CustomerNumber()
{
    return Current(Query(), "CustomerNumber").toInt();
}

} // namespace vendrix
