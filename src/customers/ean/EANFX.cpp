/*
 * Reads and stores a customer's EAN numbers through TEANFX queries and holds them for editing in
 * the rows of TCustomerEANDataset. LoadAll fills the list with one row per type defined in
 * CustomerEANSDef; the list form of TEANFX::Save later writes it back through the single-type
 * Save, which reads the stored types and then deletes, updates or inserts. Both Saves work on the
 * state the caller passes. UpdateDataset takes another route and gathers only filled rows, from
 * the customer, the linked company or both.
 */
#include "customers/ean/EANFX.h"

#include "customers/CustomerFX.h"
#include "customers/kinds/CustomerKinds.h"
#include "customers/links/CustomerLinkFX.h"
#include "settings/HotelSetupTX.h"

#include <QSet>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TEANFX");
const QString fCustomerNumber = QStringLiteral("CustomerNumber");
const QString fEANType = QStringLiteral("EANType");
const QString fTypeName = QStringLiteral("EAN type");
const QString fTypeDescription = QStringLiteral("EAN type description");
const QString fEAN = QStringLiteral("EAN");
const QString fCustomerType = QStringLiteral("Customer type");

// The text ends inside the ON clause of the left join, so the caller's next word decides whether
// its condition belongs to the join (AND) or filters the result (WHERE). NULL and an empty string
// count alike in both fallbacks.
QString Columns()
{
    return QStringLiteral(
        "/*TEANFX.Columns*/SELECT CED.EANType,"
        " CASE WHEN CE.EANDescription IS NULL OR CE.EANDescription = '' THEN CED.EANDescription"
        " ELSE CE.EANDescription END AS EANDescription, CE.EAN,"
        " CASE WHEN CED.EANText IS NULL OR CED.EANText = '' THEN CED.EANText_Default ELSE CED.EANText END"
        " AS EANText FROM CustomerEANSDef CED LEFT JOIN CustomerEANS CE ON CE.EANType = CED.EANType");
}

// The stored types of the customer on the caller's state.
QList<int> StoredTypes(TDbState* AState, int ACustomerNumber)
{
    TEANFX q(AState);
    q.Properties().SetCustomerNumber(ACustomerNumber);
    q.Open();
    QList<int> types;
    for (q.First(); !q.Eof(); q.Next())
        types << q.Properties().EANType();
    return types;
}

void DeleteType(TDbState* AState, int ACustomerNumber, int AEANType)
{
    TEANFX q(AState);
    q.Properties().SetCustomerNumber(ACustomerNumber);
    q.Properties().SetEANType(AEANType);
    q.Delete();
    q.ExecSQL();
}

// A trimmed text, NULL when empty.
QVariant TextOrNull(const QString& AText)
{
    // Blanks alone count as empty: "  " becomes NULL, " abc " becomes "abc".
    const QString text = AText.trimmed();
    return text.isEmpty() ? QVariant() : QVariant(text);
}

} // namespace

// ---------------------------------------------------------------- TEANFX

TEANFX::TEANFX(TDbState* AState) : TBaseCustomerEANSFX(AState, kClass) {}

// The condition continues the join's ON clause, so a type without a number for this customer still
// gives a row, with EAN NULL. As a WHERE it would drop those rows: with three types defined and
// one stored, three rows come back.
void TEANFX::SelectAll(int ACustomerNumber)
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectAll"),
                    Columns() + QStringLiteral(" AND CE.CustomerNumber = :CustomerNumber ORDER BY CED.EANType"));
    Params().Set(fCustomerNumber, ACustomerNumber);
}

// The WHERE removes the types that found no match, as their CE.CustomerNumber is NULL: three types
// defined and one stored give one row.
void TEANFX::SelectFilled(int ACustomerNumber)
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectFilled"),
                    Columns() + QStringLiteral(" WHERE CE.CustomerNumber = :CustomerNumber ORDER BY CED.EANType"));
    Params().Set(fCustomerNumber, ACustomerNumber);
}

QString TEANFX::GetEAN(int ACustomerNumber, TEANType AEANType)
{
    TEANFX q;
    q.Properties().SetCustomerNumber(ACustomerNumber);
    q.Open();
    QString fallback;
    // The default's number is only remembered, since the wanted type may still follow. With types
    // 0 and 2 stored, EAN3 (2) gets its own number and EAN4 (3) gets that of type 0.
    for (q.First(); !q.Eof(); q.Next()) {
        if (q.Properties().EANType() == int(AEANType))
            return q.Properties().EAN();
        if (q.Properties().EANType() == int(EANDefault))
            fallback = q.Properties().EAN();
    }
    return fallback;
}

int TEANFX::GetEANCount(int ACustomerNumber)
{
    TEANFX q;
    q.Properties().SetCustomerNumber(ACustomerNumber);
    return q.GetCount();
}

void TEANFX::Save(TDbState* AState, int ACustomerNumber, TEANType AEANType, const QString& AEAN,
                  const QString& AEANDescription)
{
    // Read on the caller's state, so the choice between update and insert is made on the same
    // state the row is then written to.
    const bool exists = StoredTypes(AState, ACustomerNumber).contains(int(AEANType));
    if (AEAN.trimmed().isEmpty()) {
        if (exists)
            DeleteType(AState, ACustomerNumber, AEANType);
        return;
    }
    TEANFX q(AState);
    // The key goes in before Edit() to name the row to change, but after Insert(), where it is
    // part of the new row.
    if (exists) {
        q.Properties().SetCustomerNumber(ACustomerNumber);
        q.Properties().SetEANType(AEANType);
        q.Edit();
    } else {
        q.Insert();
        q.Properties().SetCustomerNumber(ACustomerNumber);
        q.Properties().SetEANType(AEANType);
    }
    q.Properties().SetEAN(AEAN.trimmed());
    // A blank description is stored as NULL, and Columns() then shows the description of the type
    // definition again.
    const QVariant description = TextOrNull(AEANDescription);
    if (description.isNull())
        q.SetAsNullValue(QStringLiteral("EANDescription"));
    else
        q.Properties().SetEANDescription(description.toString());
    q.ExecSQL();
}

void TEANFX::Save(TDbState* AState, int ACustomerNumber, TCustomerEANDataset& ADS)
{
    struct TEntry {
        int Type;
        QString EAN;
        QString Description;
    };
    QList<TEntry> entries;
    QSet<int> kept;
    const int type = ADS.FieldIndex(fEANType);
    const int number = ADS.FieldIndex(fEAN);
    const int description = ADS.FieldIndex(fTypeDescription);
    // A row without a number is left out of both collections, which is what gets its stored type
    // deleted below. The loop moves the list's current row and leaves it on the last one.
    for (int i = 0; i < ADS.RecordCount(); ++i) {
        ADS.SetRecNo(i);
        const QString ean = ADS.FieldValue(number).toString().trimmed();
        if (ean.isEmpty())
            continue;
        entries.append({ADS.FieldValue(type).toInt(), ean, ADS.FieldValue(description).toString()});
        kept.insert(entries.last().Type);
    }
    // With types 0, 2 and 3 stored and numbers in the list for 0 and 4, this deletes 2 and 3; the
    // next loop updates 0 and inserts 4.
    for (int stored : StoredTypes(AState, ACustomerNumber))
        if (!kept.contains(stored))
            DeleteType(AState, ACustomerNumber, stored);
    for (const TEntry& entry : entries)
        Save(AState, ACustomerNumber, static_cast<TEANType>(entry.Type), entry.EAN, entry.Description);
}

// ---------------------------------------------------------------- TCustomerEANDataset

TCustomerEANDataset::TCustomerEANDataset()
{
    SetFields({TFieldDef{fCustomerNumber, ftInteger},
               TFieldDef{fEANType, ftInteger},
               TFieldDef{fTypeName, ftString, 50},
               TFieldDef{fTypeDescription, ftString, 200},
               TFieldDef{fEAN, ftString, 50},
               TFieldDef{fCustomerType, ftString, 50}});
}

void TCustomerEANDataset::LoadAll(int ACustomerNumber)
{
    // A former load left three fields read-only; they are opened first because AddRows writes them
    // again.
    for (int i = 0; i < FieldCount(); ++i)
        FieldDefs(i).ReadOnly = false;
    EmptyDataSet();
    TEANFX q;
    q.SelectAll(ACustomerNumber);
    AddRows(q, ACustomerNumber, QVariant());
    for (const QString& name : {fCustomerNumber, fEANType, fTypeName})
        FieldDefs(FieldIndex(name)).ReadOnly = true;
    First();
}

// The caller chooses the SQL with SelectAll or SelectFilled; the query is opened here. The
// customer number comes from the argument because Columns() does not select it.
void TCustomerEANDataset::AddRows(TEANFX& AQuery, int ACustomerNumber, const QVariant& ACustomerType)
{
    AQuery.Open();
    for (AQuery.First(); !AQuery.Eof(); AQuery.Next()) {
        Append();
        SetFieldByName(fCustomerNumber, ACustomerNumber);
        SetFieldByName(fEANType, AQuery.FieldByName(QStringLiteral("EANType")));
        SetFieldByName(fTypeName, AQuery.FieldByName(QStringLiteral("EANText")));
        SetFieldByName(fTypeDescription, AQuery.FieldByName(QStringLiteral("EANDescription")));
        SetFieldByName(fEAN, AQuery.FieldByName(QStringLiteral("EAN")));
        SetFieldByName(fCustomerType, ACustomerType);
        Post();
    }
}

void TCustomerEANDataset::AddFilled(int ACustomerNumber, const QString& ACustomerType)
{
    TEANFX q;
    q.SelectFilled(ACustomerNumber);
    AddRows(q, ACustomerNumber, ACustomerType);
}

void TCustomerEANDataset::UpdateDataset(int ACustomerNumber)
{
    // The company stays 0 unless the customer is a contact person with a linked company, so the
    // tests on company below also cover the other kinds.
    const TChosenType kind = TCustomerFX::GetCustomerTypeNumber(ACustomerNumber);
    int company = 0;
    TChosenType companyKind = ctDummy;
    if (kind == ctContactPerson) {
        company = TCustomerLinkFX::GetCustomerNumber(ACustomerNumber);
        if (company > 0)
            companyKind = TCustomerFX::GetCustomerTypeNumber(company);
    }
    switch (THotelSetupTX::SettingInt(hsCopyEANToBookingMode, 0)) {
    case 0:
        AddFilled(ACustomerNumber, TCustomerTexts::KindCaption(kind));
        break;
    // A contact person is replaced by the company here; without a linked company no row is added.
    // Mode 2 adds the person's rows first and then the company's.
    case 1:
        if (kind != ctContactPerson)
            AddFilled(ACustomerNumber, TCustomerTexts::KindCaption(kind));
        else if (company > 0)
            AddFilled(company, TCustomerTexts::KindCaption(companyKind));
        break;
    case 2:
        AddFilled(ACustomerNumber, TCustomerTexts::KindCaption(kind));
        if (company > 0)
            AddFilled(company, TCustomerTexts::KindCaption(companyKind));
        break;
    default:
        break;
    }
    First();
}

QString TCustomerEANDataset::Text(const QString& AField) const
{
    return Active() && !IsEmpty() ? FieldByName(AField).toString() : QString();
}

// Changes the current row only, and posts each value at once.
void TCustomerEANDataset::SetText(const QString& AField, const QString& AValue)
{
    Edit();
    SetFieldByName(AField, AValue);
    Post();
}

QString TCustomerEANDataset::EAN() const { return Text(fEAN); }
void TCustomerEANDataset::SetEAN(const QString& AValue) { SetText(fEAN, AValue); }
QString TCustomerEANDataset::EANDescription() const { return Text(fTypeDescription); }
void TCustomerEANDataset::SetEANDescription(const QString& AValue) { SetText(fTypeDescription, AValue); }
int TCustomerEANDataset::EANType() const { return Active() && !IsEmpty() ? FieldByName(fEANType).toInt() : 0; }

} // namespace vendrix
