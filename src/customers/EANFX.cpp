/*
 * Reads and writes a customer's EAN numbers, keyed by customer and EAN type, and carries them in a
 * dataset that can be edited. The list of types comes from CustomerEANSDef, the customer's own
 * values from CustomerEANS. TCustomerEANDataset fills itself through the selects of TEANFX, and
 * TEANFX::Save takes the edited dataset back and brings the stored rows into line with it. Writes,
 * and the look at the stored types that precedes them, run on the state the caller passes.
 */
#include "customers/EANFX.h"

#include "customers/CustomerFX.h"
#include "customers/CustomerKinds.h"
#include "customers/CustomerLinkFX.h"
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

// Ends right after the ON condition, so the caller's suffix decides its meaning: " AND ..."
// extends the join, " WHERE ..." filters the rows. The customer's own description goes before that
// of the definition, and the type's EANText before its default text.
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
QList<int> StoredTypes(TDbState* aState, int aCustomerNumber)
{
    TEANFX q(aState);
    q.Properties().SetCustomerNumber(aCustomerNumber);
    q.Open();
    QList<int> types;
    for (q.First(); !q.Eof(); q.Next())
        types << q.Properties().EANType();
    return types;
}

void DeleteType(TDbState* aState, int aCustomerNumber, int aEANType)
{
    // Customer and type together name the row, so both are set before Delete(); nothing is sent
    // before ExecSQL().
    TEANFX q(aState);
    q.Properties().SetCustomerNumber(aCustomerNumber);
    q.Properties().SetEANType(aEANType);
    q.Delete();
    q.ExecSQL();
}

// A trimmed text, NULL when empty.
QVariant TextOrNull(const QString& AText)
{
    // Blanks alone count as empty: "  " gives NULL, " ab " gives "ab".
    const QString text = AText.trimmed();
    return text.isEmpty() ? QVariant() : QVariant(text);
}

} // namespace

// ---------------------------------------------------------------- TEANFX

TEANFX::TEANFX(TDbState* AState) : TBaseCustomerEANSFX(AState, kClass) {}

// The customer condition belongs to the LEFT JOIN, so types without a number for this customer
// stay in the result with a NULL EAN. With three defined types and one stored number, three rows
// come back; as a WHERE condition it would leave one.
void TEANFX::SelectAll(int aCustomerNumber)
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectAll"),
                    Columns() + QStringLiteral(" AND CE.CustomerNumber = :CustomerNumber ORDER BY CED.EANType"));
    Params().Set(fCustomerNumber, aCustomerNumber);
}

// Here the condition is a WHERE on the joined table, which drops the types the customer has no row
// for.
void TEANFX::SelectFilled(int aCustomerNumber)
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectFilled"),
                    Columns() + QStringLiteral(" WHERE CE.CustomerNumber = :CustomerNumber ORDER BY CED.EANType"));
    Params().Set(fCustomerNumber, aCustomerNumber);
}

// An exact match returns at once, even when its row comes after the default one. Otherwise the
// number of type EANDefault is used, and an empty text when the customer has neither.
QString TEANFX::GetEAN(int aCustomerNumber, TEANType aEANType)
{
    TEANFX q;
    q.Properties().SetCustomerNumber(aCustomerNumber);
    q.Open();
    QString fallback;
    for (q.First(); !q.Eof(); q.Next()) {
        if (q.Properties().EANType() == int(aEANType))
            return q.Properties().EAN();
        if (q.Properties().EANType() == int(EANDefault))
            fallback = q.Properties().EAN();
    }
    return fallback;
}

int TEANFX::GetEANCount(int aCustomerNumber)
{
    TEANFX q;
    q.Properties().SetCustomerNumber(aCustomerNumber);
    return q.GetCount();
}

// A blank number means removal: the stored row goes, and without one nothing happens. Otherwise
// the row of the type is updated or inserted.
void TEANFX::Save(TDbState* aState, int aCustomerNumber, TEANType aEANType, const QString& aEAN,
                  const QString& aEANDescription)
{
    const bool exists = StoredTypes(aState, aCustomerNumber).contains(int(aEANType));
    if (aEAN.trimmed().isEmpty()) {
        if (exists)
            DeleteType(aState, aCustomerNumber, aEANType);
        return;
    }
    TEANFX q(aState);
    if (exists) {
        // The key is set before Edit(), to name the row to change; in the insert branch it follows
        // Insert(), as part of the new row's values.
        q.Properties().SetCustomerNumber(aCustomerNumber);
        q.Properties().SetEANType(aEANType);
        q.Edit();
    } else {
        q.Insert();
        q.Properties().SetCustomerNumber(aCustomerNumber);
        q.Properties().SetEANType(aEANType);
    }
    q.Properties().SetEAN(aEAN.trimmed());
    // A blank description is stored as NULL, which makes Columns() show the description of the
    // type's definition again.
    const QVariant description = TextOrNull(aEANDescription);
    if (description.isNull())
        q.SetAsNullValue(QStringLiteral("EANDescription"));
    else
        q.Properties().SetEANDescription(description.toString());
    q.ExecSQL();
}

// Makes the stored types equal to the filled rows of the dataset. With types 1 and 2 stored and
// rows 1 = "400", 2 = "" and 3 = "500", kept is {1, 3}: type 2 is deleted, 1 updated and 3
// inserted. The customer comes from the argument, not from the rows, and the dataset's cursor is
// moved.
void TEANFX::Save(TDbState* aState, int aCustomerNumber, TCustomerEANDataset& aDS)
{
    struct TEntry {
        int Type;
        QString EAN;
        QString Description;
    };
    QList<TEntry> entries;
    QSet<int> kept;
    const int type = aDS.FieldIndex(fEANType);
    const int number = aDS.FieldIndex(fEAN);
    const int description = aDS.FieldIndex(fTypeDescription);
    for (int i = 0; i < aDS.RecordCount(); ++i) {
        aDS.SetRecNo(i);
        const QString ean = aDS.FieldValue(number).toString().trimmed();
        // A cleared number is left out of kept too, so the loop below deletes its stored row.
        if (ean.isEmpty())
            continue;
        entries.append({aDS.FieldValue(type).toInt(), ean, aDS.FieldValue(description).toString()});
        kept.insert(entries.last().Type);
    }
    for (int stored : StoredTypes(aState, aCustomerNumber))
        if (!kept.contains(stored))
            DeleteType(aState, aCustomerNumber, stored);
    for (const TEntry& entry : entries)
        Save(aState, aCustomerNumber, static_cast<TEANType>(entry.Type), entry.EAN, entry.Description);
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

void TCustomerEANDataset::LoadAll(int aCustomerNumber)
{
    // An earlier LoadAll() has locked some fields; AddRows() has to write them again.
    for (int i = 0; i < FieldCount(); ++i)
        FieldDefs(i).ReadOnly = false;
    EmptyDataSet();
    TEANFX q;
    q.SelectAll(aCustomerNumber);
    AddRows(q, aCustomerNumber, QVariant());
    // Locked only after filling: the key and the type's name are fixed, while number and
    // description stay open to editing.
    for (const QString& name : {fCustomerNumber, fEANType, fTypeName})
        FieldDefs(FieldIndex(name)).ReadOnly = true;
    First();
}

// Appends without emptying first, so that UpdateDataset() can put a person's and a company's
// numbers into one list.
void TCustomerEANDataset::AddRows(TEANFX& AQuery, int aCustomerNumber, const QVariant& ACustomerType)
{
    AQuery.Open();
    for (AQuery.First(); !AQuery.Eof(); AQuery.Next()) {
        Append();
        SetFieldByName(fCustomerNumber, aCustomerNumber);
        SetFieldByName(fEANType, AQuery.FieldByName(QStringLiteral("EANType")));
        SetFieldByName(fTypeName, AQuery.FieldByName(QStringLiteral("EANText")));
        SetFieldByName(fTypeDescription, AQuery.FieldByName(QStringLiteral("EANDescription")));
        SetFieldByName(fEAN, AQuery.FieldByName(QStringLiteral("EAN")));
        SetFieldByName(fCustomerType, ACustomerType);
        Post();
    }
}

void TCustomerEANDataset::AddFilled(int aCustomerNumber, const QString& ACustomerType)
{
    TEANFX q;
    q.SelectFilled(aCustomerNumber);
    AddRows(q, aCustomerNumber, ACustomerType);
}

// Collects the numbers offered for a booking, and adds them to the rows already present. Only a
// contact person has its company looked up; for other kinds company stays 0.
void TCustomerEANDataset::UpdateDataset(int aCustomerNumber)
{
    const TChosenType kind = TCustomerFX::GetCustomerTypeNumber(aCustomerNumber);
    int company = 0;
    TChosenType companyKind = ctDummy;
    if (kind == ctContactPerson) {
        company = TCustomerLinkFX::GetCustomerNumber(aCustomerNumber);
        if (company > 0)
            companyKind = TCustomerFX::GetCustomerTypeNumber(company);
    }
    // For contact person 50 of company 20, mode 0 adds the numbers of 50, mode 1 those of 20, and
    // mode 2 those of 50 and then of 20. In mode 1 a contact person without a company gets no
    // rows; an unlisted mode adds none for anyone.
    switch (THotelSetupTX::SettingInt(hsCopyEANToBookingMode, 0)) {
    case 0:
        AddFilled(aCustomerNumber, TCustomerTexts::KindCaption(kind));
        break;
    case 1:
        if (kind != ctContactPerson)
            AddFilled(aCustomerNumber, TCustomerTexts::KindCaption(kind));
        else if (company > 0)
            AddFilled(company, TCustomerTexts::KindCaption(companyKind));
        break;
    case 2:
        AddFilled(aCustomerNumber, TCustomerTexts::KindCaption(kind));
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

// Changes the current record, so the dataset has to stand on one.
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
// 0 stands for "no current record".
int TCustomerEANDataset::EANType() const { return Active() && !IsEmpty() ? FieldByName(fEANType).toInt() : 0; }

} // namespace vendrix
