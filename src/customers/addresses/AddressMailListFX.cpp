/*
 * Keeps the mail rows of one address in a client dataset: OpenMail fills it, and the row methods
 * read, edit and save what it holds. Edits stay in the client until SaveMail applies them, whereas
 * DeleteAddressMails and WriteDefaultMail go to the table through an object of their own on the
 * caller's state. Searching moves the client's cursor, so a caller must not count on the row it
 * stood on before.
 */
#include "customers/addresses/AddressMailListFX.h"

#include "customers/services/MailAddressService.h"
#include "data/sets/BasicClient.h"

#include <QRegularExpression>

namespace vendrix {

TAddressMailListFX::TAddressMailListFX(TDbState* AState) : TBaseAddressMailFX(AState, QStringLiteral("TAddressMailFX"))
{
}

void TAddressMailListFX::OpenMail(int AAddressNumber)
{
    Client().Close();
    Close();
    ClearValues(true);
    Properties().SetFkAddress(AAddressNumber);
    Client().Open();
    // The client is reused from one address to the next, so the index may still be there from an
    // earlier call.
    if (!Client().IndexExists(kByType))
        Client().AddIndex(kByType, kMailType);
    Client().SetIndexName(kByType);
    Client().First();
    FOpenAddress = AAddressNumber;
}

int TAddressMailListFX::OpenAddress() const
{
    // A closed client answers 0 although FOpenAddress still holds the last number.
    return HasClient() && const_cast<TAddressMailListFX*>(this)->Client().Active() ? FOpenAddress : 0;
}

QString TAddressMailListFX::GetCurrentMail()
{
    if (!HasClient() || !Client().Active())
        return {};
    TBasicClient& rows = Client();
    // The search leaves the cursor on the row it found, or at the end when there is none.
    for (rows.First(); !rows.Eof(); rows.Next())
        if (rows.FieldByName(kMailType).toInt() == maDefaultMail)
            return rows.FieldByName(kMail).toString();
    return {};
}

TRowSet& TAddressMailListFX::MailRows()
{
    return Client();
}

bool TAddressMailListFX::MailModified()
{
    return HasClient() && Client().Active() && Client().UpdatesPending();
}

bool TAddressMailListFX::UpdateMailNeeded(const QString& AMail, int AAddressNumber)
{
    // Compares with the stored row and not with the open client, so unsaved edits do not count. A
    // missing row reads as an empty text, so a blank AMail then needs no update.
    TBaseAddressMailFX q(State());
    q.Properties().SetFkAddress(AAddressNumber);
    q.Properties().SetMailType(maDefaultMail);
    q.Open();
    const QString stored = q.IsEmpty() ? QString() : q.Properties().Mail();
    return stored.trimmed() != AMail.trimmed();
}

void TAddressMailListFX::InsertDefaultMail(int AAddressNumber, const QString& AMail)
{
    TBasicClient& rows = Client();
    // Editing the row that exists keeps one default row per address. The client must be open
    // already; this is not tested here.
    if (rows.Locate(kMailType, {int(maDefaultMail)}))
        rows.Edit();
    else {
        rows.Append();
        rows.SetFieldByName(kFkAddress, AAddressNumber);
        rows.SetFieldByName(kMailType, int(maDefaultMail));
    }
    rows.SetFieldByName(kMail, AMail.trimmed());
    rows.Post();
}

void TAddressMailListFX::DeleteEmpty()
{
    if (!HasClient() || !Client().Active())
        return;
    TBasicClient& rows = Client();
    rows.First();
    // Delete brings up the following row by itself, so Next is called just for a row that stays;
    // after a deletion it would skip one.
    while (!rows.Eof()) {
        if (rows.FieldByName(kMail).toString().trimmed().isEmpty())
            rows.Delete();
        else
            rows.Next();
    }
}

bool TAddressMailListFX::SaveMail(bool AValidateSyntax)
{
    if (!HasClient() || !Client().Active())
        return true;
    // Blank rows go first, because ValidMailSyntax refuses an empty text and would block the save.
    DeleteEmpty();
    TBasicClient& rows = Client();
    if (AValidateSyntax)
        for (rows.First(); !rows.Eof(); rows.Next())
            if (!ValidMailSyntax(rows.FieldByName(kMail).toString()))
                return false;
    if (rows.UpdatesPending())
        rows.ApplyUpdates();
    return true;
}

void TAddressMailListFX::DeleteAddressMails(TDbState* AState, int AAddressNumber)
{
    TBaseAddressMailFX q(AState);
    q.Properties().SetFkAddress(AAddressNumber);
    q.Delete();
    q.ExecSQL();
}

void TAddressMailListFX::WriteDefaultMail(TDbState* AState, int AAddressNumber, const QString& AMail)
{
    if (AMail.trimmed().isEmpty())
        return;
    TBaseAddressMailFX q(AState);
    q.Insert();
    q.Properties().SetFkAddress(AAddressNumber);
    q.Properties().SetMail(AMail.trimmed());
    q.Properties().SetMailType(maDefaultMail);
    q.ExecSQL();
}

bool TAddressMailListFX::ValidMailSyntax(const QString& AMail)
{
    // One local part, one domain with a dot; several addresses separated by ";".
    static const QRegularExpression one(QStringLiteral(R"(^[^@\s;,]+@[^@\s;,]+\.[^@\s;,]+$)"));
    const QStringList parts = AMail.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return false;
    for (const QString& part : parts)
        if (!one.match(part.trimmed()).hasMatch())
            return false;
    return true;
}

void TAddressMailListFX::UpdateMailInfo(TMailAddressType APrimaryType, TMailAddressType AOptionalType)
{
    const bool open = HasClient() && Client().Active();
    const auto hasMail = [&](TMailAddressType type) {
        return open && Client().Locate(kMailType, {int(type)})
               && !Client().FieldByName(kMail).toString().trimmed().isEmpty();
    };
    if (hasMail(APrimaryType))
        FCurrentMailType = APrimaryType;
    else if (hasMail(AOptionalType))
        FCurrentMailType = AOptionalType;
    else
        FCurrentMailType = maDefaultMail;
    // The tests above may have left the cursor on another kind, so the chosen one is located
    // again.
    if (open)
        Client().Locate(kMailType, {int(FCurrentMailType)});
}

} // namespace vendrix
