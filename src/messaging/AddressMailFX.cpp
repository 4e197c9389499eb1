/*
 * Edits the mail addresses of one address record in a working set in memory, apart from the stored
 * rows that the base class holds in Client(). OpenMail copies the stored rows in, UpdateMailText
 * changes the copy, and SaveMail carries the differences back, matching rows by mail type. The
 * lookups share the working set's cursor and FCurrentMailType: LocateType moves the cursor, and
 * the callers read the row it stopped on, so their order matters.
 */
#include "messaging/AddressMailFX.h"

#include "core/Validation.h"
#include "customers/card/CardMail.h"
#include "data/TableDef.h"
#include "data/sets/BasicClient.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>

namespace vendrix {

TAddressMailFX::TAddressMailFX(TDbState* AState) : TAddressMailListFX(AState) {}

TAddressMailFX::~TAddressMailFX() = default;

TRowSet& TAddressMailFX::MailCD()
{
    // Built on first use. The index keeps the rows sorted by type, and the requested type starts
    // as the invoice mail; opening another address later does not reset it.
    if (!FMail) {
        FMail = std::make_unique<TRowSet>(QList<TFieldDef>{{kType, ftSmallint},
                                                           {kTypeText, ftString, 40},
                                                           {kImported, ftBoolean},
                                                           {kAddress, ftString, 100},
                                                           {kOldValue, ftString, 100}});
        FMail->AddIndex(kByType, kType);
        FMail->SetIndexName(kByType);
        FCurrentMailType = maInvoiceMail;
    }
    return *FMail;
}

QString TAddressMailFX::TypeText(int AMailAddressType)
{
    // The card leaves the system address unnamed; here every kind shows its name.
    return AMailAddressType == maSystemMail ? QStringLiteral("SystemMail") : TCardMailXX::TypeText(AMailAddressType);
}

void TAddressMailFX::OpenMail(int AAddressNumber)
{
    TRowSet& mail = MailCD();
    mail.EmptyDataSet();
    TAddressMailListFX::OpenMail(AAddressNumber);
    // Remembered so that SaveMail can tell whether the rows still belong to the address in the
    // table's criterion.
    FLoadedAddress = AAddressNumber;
    TBasicClient& rows = Client();
    // A stored row without an address is passed over; the kinds after it still show.
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const QString stored = rows.FieldByName(kMail).toString();
        if (stored.trimmed().isEmpty())
            continue;
        const int type = rows.FieldByName(kMailType).toInt();
        mail.Append();
        mail.SetFieldByName(kType, type);
        mail.SetFieldByName(kTypeText, TypeText(type));
        mail.SetFieldByName(kImported, false);
        mail.SetFieldByName(kAddress, stored);
        // Starts equal to the address; FinalizeMailUpdates finds edited rows by comparing the two.
        mail.SetFieldByName(kOldValue, stored);
        mail.Post();
    }
    // The rows appended above would count as edits; merging the log makes the loaded state the
    // base line, and HoldsChanges() is false until somebody edits.
    mail.MergeChangeLog();
    mail.First();
}

int TAddressMailFX::OpenAddress() const
{
    // Answers 0 as long as the working set is not open, whatever the base class has loaded.
    return FMail && FMail->Active() ? TAddressMailListFX::OpenAddress() : 0;
}

int TAddressMailFX::CriterionAddress()
{
    return TableDef() ? TableDef()->GetValues(kFkAddress).toInt() : 0;
}

bool TAddressMailFX::HoldsChanges()
{
    return MailCD().ChangeCount() > 0;
}

bool TAddressMailFX::MailModified()
{
    // Unsaved edits may sit in the working set or, after SaveMail or InsertDefaultMail, in the
    // base class's rows, so both are asked.
    return (FMail && FMail->Active() && HoldsChanges()) || TAddressMailListFX::MailModified();
}

bool TAddressMailFX::SaveMail(bool AValidateSyntax)
{
    QStringList refused;
    // Drops the refused addresses. False then means either that there was nothing to save or that
    // some address was refused; the other overload tells these apart, as its list stays empty in
    // the first case.
    return SaveMail(AValidateSyntax, refused);
}

bool TAddressMailFX::SaveMail(bool AValidateSyntax, QStringList& ARefused)
{
    ARefused.clear();
    // Nothing is written when the criterion has moved on: rows loaded for address 12 are not saved
    // while the criterion says 15.
    if (!FMail || !FMail->Active() || !HasClient() || !Client().Active() || FLoadedAddress != CriterionAddress())
        return false;
    TRowSet& mail = *FMail;
    if (!HoldsChanges())
        return false;
    const int at = mail.RecNo();
    TBasicClient& rows = Client();
    QStringList refused;
    for (mail.First(); !mail.Eof(); mail.Next()) {
        const QString text = mail.FieldByName(kAddress).toString().trimmed();
        // A refused row is skipped, not a reason to stop: the valid rows around it are still
        // written, although the result is false.
        if (AValidateSyntax && !TString::ValidEmailAddress(text)) {
            refused << text;
            continue;
        }
        const int type = mail.FieldByName(kType).toInt();
        // A blank text deletes the stored row of its type, a different text replaces it, and an
        // equal one is left alone so that it does not become a change. A type not stored yet is
        // appended only when it has an address.
        if (rows.Locate(kMailType, {type})) {
            if (text.isEmpty()) {
                rows.Delete();
            } else if (rows.FieldByName(kMail).toString() != text) {
                rows.Edit();
                rows.SetFieldByName(kMail, text);
                rows.Post();
            }
        } else if (!text.isEmpty()) {
            rows.Append();
            rows.SetFieldByName(kFkAddress, FLoadedAddress);
            rows.SetFieldByName(kMailType, type);
            rows.SetFieldByName(kMail, text);
            rows.Post();
        }
    }
    // Refused addresses keep counting as edits, so that a corrected one is written.
    if (refused.isEmpty())
        mail.MergeChangeLog();
    // Back to the row the user was on, since the walk above ended behind the last one.
    if (at >= 0 && at < mail.RecordCount())
        mail.SetRecNo(at);
    ARefused = refused;
    return refused.isEmpty();
}

// Meant to run after SaveMail: a blanked row is what makes SaveMail delete the stored one, and a
// row removed here is no longer visited by it.
void TAddressMailFX::DeleteEmpty()
{
    if (!FMail || !FMail->Active())
        return;
    TRowSet& mail = *FMail;
    mail.First();
    while (!mail.Eof()) {
        // The loop counts on Delete leaving the cursor on the following row; a Next after it would
        // skip one.
        if (mail.FieldByName(kAddress).toString().trimmed().isEmpty())
            mail.Delete();
        else
            mail.Next();
    }
}

void TAddressMailFX::FinalizeMailUpdates()
{
    if (!FMail || !FMail->Active())
        return;
    TRowSet& mail = *FMail;
    // A row still being edited is posted first, so that its new text takes part in the comparison
    // below.
    if (mail.State() != dsBrowse)
        mail.Post();
    const int at = mail.RecNo();
    for (mail.First(); !mail.Eof(); mail.Next()) {
        const QString address = mail.FieldByName(kAddress).toString();
        if (address == mail.FieldByName(kOldValue).toString())
            continue;
        mail.Edit();
        mail.SetFieldByName(kOldValue, address);
        // An address changed by hand no longer comes from the customer mails, and GetHint names
        // its source by this flag.
        mail.SetFieldByName(kImported, false);
        mail.Post();
    }
    if (at >= 0 && at < mail.RecordCount())
        mail.SetRecNo(at);
}

// Writes straight to the stored rows, without looking for an existing one; UpdateMailNeeded is the
// test for that. The working set does not change, so HasMail and the other lookups do not see the
// new row.
void TAddressMailFX::InsertDefaultMail(int AAddressNumber, const QString& AMail)
{
    TBasicClient& rows = Client();
    rows.Append();
    rows.SetFieldByName(kFkAddress, AAddressNumber);
    rows.SetFieldByName(kMail, AMail);
    rows.SetFieldByName(kMailType, int(maDefaultMail));
    rows.Post();
}

bool TAddressMailFX::UpdateMailNeeded(const QString& AMail, int AAddressNumber)
{
    if (AMail.isEmpty() || !HasClient() || !Client().Active())
        return false;
    TBasicClient& rows = Client();
    // A row of any type counts, even one with a blank address. The search moves the cursor of the
    // stored rows.
    for (rows.First(); !rows.Eof(); rows.Next())
        if (rows.FieldByName(kFkAddress).toInt() == AAddressNumber)
            return false;
    return true;
}

bool TAddressMailFX::LocateType(TMailAddressType AType)
{
    return FMail && FMail->Active() && FMail->Locate(kType, {int(AType)});
}

bool TAddressMailFX::HasMail(TMailAddressType AType)
{
    return LocateType(AType) && !FMail->FieldByName(kAddress).toString().trimmed().isEmpty();
}

void TAddressMailFX::UpdateMailText(const QString& AValue)
{
    if (!FMail || !FMail->Active())
        return;
    TRowSet& mail = *FMail;
    if (LocateType(FCurrentMailType)) {
        // An unchanged text is not posted, so it does not turn up as an edit to be saved.
        if (mail.FieldByName(kAddress).toString() == AValue)
            return;
        mail.Edit();
    } else {
        // The old value of a new row stays unset, which makes FinalizeMailUpdates treat a
        // filled-in address as changed.
        mail.Append();
        mail.SetFieldByName(kType, int(FCurrentMailType));
        mail.SetFieldByName(kTypeText, TypeText(FCurrentMailType));
        mail.SetFieldByName(kImported, false);
    }
    mail.SetFieldByName(kAddress, AValue);
    mail.Post();
}

// Takes the first of the two types that has an address, and otherwise the default type, even if
// that has none. With a blank voucher row and a filled invoice row, voucher and invoice as
// arguments give invoice.
void TAddressMailFX::UpdateMailInfo(TMailAddressType APrimaryType, TMailAddressType AOptionalType)
{
    if (HasMail(APrimaryType))
        FCurrentMailType = APrimaryType;
    else if (HasMail(AOptionalType))
        FCurrentMailType = AOptionalType;
    else
        FCurrentMailType = maDefaultMail;
    // The tests above may have left the cursor on a blank row of another type; this brings it to
    // the chosen one, if such a row exists.
    LocateType(FCurrentMailType);
}

QString TAddressMailFX::GetCurrentMail()
{
    // Voucher falls back to invoice and then default, invoice to default. The remaining types
    // stand alone, so a missing marketing address is not replaced by another.
    const QList<TMailAddressType> order = FCurrentMailType == maVoucherMail
                                              ? QList<TMailAddressType>{maVoucherMail, maInvoiceMail, maDefaultMail}
                                          : FCurrentMailType == maInvoiceMail
                                              ? QList<TMailAddressType>{maInvoiceMail, maDefaultMail}
                                              : QList<TMailAddressType>{FCurrentMailType};
    // A row kept without an address counts as none.
    for (const TMailAddressType type : order)
        if (HasMail(type))
            return FMail->FieldByName(kAddress).toString();
    return {};
}

QString TAddressMailFX::GetHint()
{
    if (!FMail)
        return {};
    // "Found" describes the row under the cursor and does not search for the requested type, so
    // the hint fits after UpdateMailInfo or GetCurrentMail has placed the cursor.
    const bool row = FMail->Active() && !FMail->IsEmpty();
    const char* const context = "vendrix::TAddressMailFX";
    return QCoreApplication::translate(context, "Requested: %1\rFound: %2\rSource: %3")
        .arg(TypeText(FCurrentMailType), row ? FMail->FieldByName(kTypeText).toString() : QString(),
             row && FMail->FieldByName(kImported).toBool() ? QCoreApplication::translate(context, "Customer Mails")
                                                           : QCoreApplication::translate(context, "Address Mails"));
}

QString TAddressMailFX::GetBonusSystemMail()
{
    const int type = THotelSetupTX::SettingInt(hsEmailTypeBonusSystem, 0);
    // The setting is a plain number, so its range is checked before the cast. A value outside it,
    // or a type without an address, leads to the default mail.
    if (type >= maDefaultMail && type <= maSystemMail && HasMail(TMailAddressType(type)))
        return FMail->FieldByName(kAddress).toString();
    return LocateType(maDefaultMail) ? FMail->FieldByName(kAddress).toString() : QString();
}

QString TAddressMailFX::GetInvoiceMail(int AAddressId, TSetOfPaymentTypes APaymentTypes)
{
    // A separate object with its own working set, so the lookup disturbs no rows that are being
    // edited elsewhere.
    TAddressMailFX q;
    q.OpenMail(AAddressId);
    const bool voucher = APaymentTypes.Contains(ptVoucher);
    const TMailAddressType primary = voucher ? maVoucherMail : maInvoiceMail;
    // With a voucher payment the order is voucher, invoice, default; with other payments invoice,
    // voucher, default; with no payment types invoice, then default.
    const TMailAddressType optional = APaymentTypes.IsEmpty() ? maDefaultMail : voucher ? maInvoiceMail : maVoucherMail;
    q.UpdateMailInfo(primary, optional);
    // Only these three kinds: never a marketing or system address.
    return q.LocateType(q.CurrentMailType()) ? q.MailCD().FieldByName(kAddress).toString() : QString();
}

} // namespace vendrix
