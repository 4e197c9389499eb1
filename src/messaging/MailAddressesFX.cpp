/*
 * Reads and writes the typed mail addresses of customers, one row per customer and kind, and
 * searches customers by address. Stored is the common base: the single read, the saving, the bulk
 * writes and the merge all start from its map of kind to address. The merge, DecorateMail, fills
 * the typed mail rows of a reservation or folio address from two customers, the attention and the
 * customer itself. The recipient and domain lists use SQL of their own and look only at the
 * default kind, whose number is 0.
 */
#include "messaging/MailAddressesFX.h"

#include "customers/CustomerFX.h"
#include "data/SqlDialect.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/DataSet.h"
#include "messaging/AddressMailFX.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

TMailAddressesFX::TMailAddressesFX(TDbState* AState) : TBaseMailAddressesFX(AState, QStringLiteral("TMailAddressesFX"))
{
}

QMap<int, QString> TMailAddressesFX::Stored(TDbState* AState, int ACustomerNumber)
{
    QMap<int, QString> stored;
    // Numbers below 1 give an empty map without a query, so callers may pass 0 for no customer.
    if (ACustomerNumber < 1)
        return stored;
    TMailAddressesFX q(AState);
    q.Properties().SetCustomerNumber(ACustomerNumber);
    q.Open();
    // The map is keyed by kind; should a kind occur twice, the row read last wins.
    for (q.First(); !q.Eof(); q.Next())
        stored.insert(q.Properties().MailAddressType(), q.Properties().MailAddress());
    return stored;
}

QString TMailAddressesFX::GetMailAddress(int ACustomerNumber, TMailAddressType AMailAddressType)
{
    const QMap<int, QString> stored = Stored(nullptr, ACustomerNumber);
    const auto own = stored.constFind(int(AMailAddressType));
    // The fallback depends on the row, not on its text: a stored kind is returned even when its
    // address is empty. With neither the kind nor the default stored, the result is an empty
    // string.
    return own != stored.cend() ? own.value() : stored.value(int(maDefaultMail));
}

QString TMailAddressesFX::GetBonusSystemMail(int ACustomerNumber)
{
    const int type = THotelSetupTX::SettingInt(hsEmailTypeBonusSystem, 0);
    // The setting is a free number, so it is checked against the range of kinds before the cast;
    // anything outside means the default mail.
    return GetMailAddress(ACustomerNumber,
                          type >= maDefaultMail && type <= maSystemMail ? TMailAddressType(type) : maDefaultMail);
}

void TMailAddressesFX::Save(TDbState* AState, int ACustomerNumber, TMailAddressType AMailAddressType,
                            const QString& AContents)
{
    // Trimming comes first, so an address of blanks counts as empty and removes the row instead of
    // storing spaces.
    const QString contents = AContents.trimmed();
    // The row's existence and the trimmed text select the statement: no row and text inserts, a
    // row and text updates, a row and no text deletes, and neither does nothing. The check reads
    // through AState, the same state the write uses.
    const bool exists = Stored(AState, ACustomerNumber).contains(int(AMailAddressType));
    if (!exists && contents.isEmpty())
        return;
    TMailAddressesFX q(AState);
    if (!exists) {
        q.Insert();
        q.Properties().SetCustomerNumber(ACustomerNumber);
        q.Properties().SetMailAddressType(int(AMailAddressType));
        q.Properties().SetMailAddress(contents);
        q.ExecSQL();
        return;
    }
    // Number and kind are set before Delete or Edit and pick the row; the address set after Edit
    // is the new value. Setting the address before Edit would make it part of the selection.
    q.Properties().SetCustomerNumber(ACustomerNumber);
    q.Properties().SetMailAddressType(int(AMailAddressType));
    if (contents.isEmpty()) {
        q.Delete();
    } else {
        q.Edit();
        q.Properties().SetMailAddress(contents);
    }
    q.ExecSQL();
}

namespace {

// The kinds 0 to 7 that the whole-customer writes fill: all but the system mail.
constexpr int kLastCommonKind = maAutoMail2;

// The customer kinds of the set as a list of their numbers ("-1" for none): made
// of the enumeration's own numbers, never of outside text.
QString KindNumbers(const TChosenTypeSet& ASet)
{
    QStringList kinds;
    for (int kind = ctDummy; kind <= ctNotDefined; ++kind)
        if (ASet.Contains(TChosenType(kind)))
            kinds << QString::number(kind);
    // An empty IN () is not valid SQL, hence the placeholder. A set with the kinds 1 and 4 gives
    // "1, 4".
    return kinds.isEmpty() ? QStringLiteral("-1") : kinds.join(QStringLiteral(", "));
}

} // namespace

// Fills only the gaps and leaves stored kinds alone; UpdateGrindal is the counterpart that
// overwrites stored kinds and adds none. With the kinds 0 and 2 stored, this writes 1, 3, 4, 5, 6
// and 7, and UpdateGrindal writes 0 and 2. Both store the contents as given, without the trimming
// that Save does.
void TMailAddressesFX::InsertGrindal(TDbState* AState, int ACustomerNumber, const QString& AContents)
{
    if (ACustomerNumber < 0)
        return;
    const QMap<int, QString> stored = Stored(AState, ACustomerNumber);
    for (int kind = maDefaultMail; kind <= kLastCommonKind; ++kind) {
        if (stored.contains(kind))
            continue;
        TMailAddressesFX q(AState);
        q.Insert();
        q.Properties().SetCustomerNumber(ACustomerNumber);
        q.Properties().SetMailAddressType(kind);
        q.Properties().SetMailAddress(AContents);
        q.ExecSQL();
    }
}

void TMailAddressesFX::UpdateGrindal(TDbState* AState, int ACustomerNumber, const QString& AContents)
{
    if (ACustomerNumber < 0)
        return;
    const QMap<int, QString> stored = Stored(AState, ACustomerNumber);
    for (int kind = maDefaultMail; kind <= kLastCommonKind; ++kind) {
        if (!stored.contains(kind))
            continue;
        // A fresh query for each kind keeps the criteria and the new value of one update out of
        // the next.
        TMailAddressesFX q(AState);
        q.Properties().SetCustomerNumber(ACustomerNumber);
        q.Properties().SetMailAddressType(kind);
        q.Edit();
        q.Properties().SetMailAddress(AContents);
        q.ExecSQL();
    }
}

int TMailAddressesFX::GetCustomerNumberFromEmailAddressForGuestType(const QString& AMailAddress,
                                                                    TAddressType AGuestType)
{
    TBaseQuery q(TXState::GetDefaultState());
    q.SetCommand(QStringLiteral("/*TMailAddressesFX.SelectForOTASync*/SELECT Customer.CustomerNumber"
                                " FROM MailAddresses INNER JOIN Customer ON Customer.CustomerNumber ="
                                " MailAddresses.CustomerNumber WHERE MailAddresses.MailAddress = :MailAddress"
                                " AND MailAddresses.MailAddressType = 0 AND Customer.CustomerTypeNumber = :Type"
                                " ORDER BY Customer.CustomerNumber"));
    q.CommandParams().Set(QStringLiteral("MailAddress"), AMailAddress);
    q.CommandParams().Set(QStringLiteral("Type"), int(AGuestType));
    q.Open();
    // The rows are ordered by number, so the lowest customer number wins when several customers of
    // the type share the address; -1 means none.
    return q.Eof() ? -1 : q.FieldValue(0).toInt();
}

bool TMailAddressesFX::CheckEmailAddressExistsForGuestType(const QString& AMailAddress, TAddressType AGuestType)
{
    return GetCustomerNumberFromEmailAddressForGuestType(AMailAddress, AGuestType) >= 0;
}

QList<TMailRecipient> TMailAddressesFX::SelectForOrvantaEmail(const TChosenTypeSet& ACustomerTypes)
{
    TBaseQuery q(TXState::GetDefaultState());
    // The left joins keep customers without a company, whose company text is then empty. A
    // customer with several links comes back once per link, so the list can name the same person
    // more than once.
    q.SetCommand(QStringLiteral("/*TMailAddressesFX.SelectForOrvantaEmail*/SELECT Customer.FirstName,"
                                " Customer.LastName, MailAddresses.MailAddress, Customer.Address1, Customer.Address2,"
                                " CCompany.LastName AS Company, Customer.CustomerNumber FROM MailAddresses"
                                " INNER JOIN Customer ON MailAddresses.CustomerNumber = Customer.CustomerNumber"
                                " LEFT JOIN CustomerLinks ON Customer.CustomerNumber = CustomerLinks.CustomerNumber"
                                " LEFT JOIN Customer CCompany ON CustomerLinks.CustomerLinkNumber ="
                                " CCompany.CustomerNumber WHERE Customer.CustomerTypeNumber IN (%1)"
                                " AND MailAddresses.MailAddressType = 0 AND COALESCE(Customer.MarkAsDeleted, 0) = 0"
                                " ORDER BY Customer.LastName, Customer.FirstName, Customer.CustomerNumber,"
                                " CCompany.LastName")
                     .arg(KindNumbers(ACustomerTypes)));
    q.Open();
    QList<TMailRecipient> recipients;
    // The fields are read by position, so the order of the SELECT columns and the order of the
    // recipient's members must change together.
    for (; !q.Eof(); q.Next())
        recipients.append({false, q.FieldValue(0).toString().trimmed(), q.FieldValue(1).toString().trimmed(),
                           q.FieldValue(2).toString().trimmed(), q.FieldValue(3).toString().trimmed(),
                           q.FieldValue(4).toString().trimmed(), q.FieldValue(5).toString().trimmed(),
                           q.FieldValue(6).toInt()});
    return recipients;
}

QStringList TMailAddressesFX::SelectForValidMailDomains(const TChosenTypeSet& ACustomerTypes)
{
    TBaseQuery q(TXState::GetDefaultState());
    // The dialect supplies the position expression because the engines write it differently.
    // SUBSTR counts from 1, so an "@" at position 5 makes the domain start at character 6.
    // DISTINCT works on the lowered text and so merges spellings that differ only in case.
    const QString position = q.StateDialect().PositionSQL(QStringLiteral("'@'"), QStringLiteral("MailAddress"));
    // Lower case: a domain is the same in any case, on either engine.
    q.SetCommand(QStringLiteral("/*TMailAddressesFX.SelectForValidMailDomains*/SELECT DISTINCT"
                                " LOWER(SUBSTR(MailAddress, %1 + 1)) AS MailDomain FROM MailAddresses"
                                " INNER JOIN Customer ON Customer.CustomerNumber = MailAddresses.CustomerNumber"
                                " WHERE Customer.CustomerTypeNumber IN (%2) AND MailAddresses.MailAddressType = 0"
                                " ORDER BY MailDomain")
                     .arg(position, ACustomerTypes.IsEmpty() ? QString::number(int(ctSalesChannel))
                                                             : KindNumbers(ACustomerTypes)));
    q.Open();
    QStringList domains;
    for (; !q.Eof(); q.Next())
        domains << q.FieldValue(0).toString().trimmed();
    return domains;
}

int TMailAddressesFX::GetCustomerNumberFromEmailAddress(const QString& AMailAddress)
{
    // An empty address is answered without a query, as it identifies nobody.
    if (AMailAddress.isEmpty())
        return -1;
    TMailAddressesFX q;
    q.Properties().SetMailAddress(AMailAddress);
    q.Properties().SetMailAddressType(int(maDefaultMail));
    q.Open();
    return q.IsEmpty() ? -1 : q.Properties().CustomerNumber();
}

bool TMailAddressesFX::CheckEmailAddressExists(const QString& AMailAddress)
{
    return GetCustomerNumberFromEmailAddress(AMailAddress) > 0;
}

// Compares the address with rows of every kind, not just the default one, and reports the lowest
// customer number other than ACustomer. If 12, 7 and 30 hold the address and ACustomer is 7, the
// result is 12. Both output values are reset first, so they are 0 and empty whenever the answer is
// false.
bool TMailAddressesFX::DuplicateCustomer(const QString& AMailAddress, int ACustomer, int& ADuplicate,
                                         QString& ADuplicateName)
{
    ADuplicate = 0;
    ADuplicateName.clear();
    if (AMailAddress.isEmpty())
        return false;
    TMailAddressesFX q;
    q.Properties().SetMailAddress(AMailAddress);
    q.Open();
    int found = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        const int customer = q.Properties().CustomerNumber();
        if (customer != ACustomer && (found == 0 || customer < found))
            found = customer;
    }
    if (found == 0)
        return false;
    ADuplicate = found;
    TCustomerFX::GetCustomerFullName(found, ADuplicateName, false);
    return true;
}

void TMailAddressesFX::DecorateMail(TRowSet& AMailRows, int AAttention, int ACustomer, const QString& ASetting,
                                    const QString& AMailOld, TMailAddressTypeSet ATypes)
{
    // Needs an open dataset. When it already holds the full number of kinds, there is work only if
    // the caller names kinds to take again.
    if (!AMailRows.Active() || (AMailRows.RecordCount() >= CardMailAddressTypeCount && ATypes.IsEmpty()))
        return;
    // The setting lists the kinds for which the customer's address goes before the attention's;
    // for all others the attention comes first.
    const TMailAddressTypeSet fromCustomer = CSV2MailAddressType(ASetting);
    // Each source is read once, every kind at a time.
    const QMap<int, QString> customer = Stored(nullptr, ACustomer);
    const QMap<int, QString> attention = Stored(nullptr, AAttention);
    const auto append = [&AMailRows](int AType, const QString& AAddress, const QString& AOldValue) {
        AMailRows.Append();
        AMailRows.SetFieldByName(TAddressMailFX::kType, AType);
        AMailRows.SetFieldByName(TAddressMailFX::kTypeText, TAddressMailFX::TypeText(AType));
        AMailRows.SetFieldByName(TAddressMailFX::kImported, true);
        AMailRows.SetFieldByName(TAddressMailFX::kAddress, AAddress);
        AMailRows.SetFieldByName(TAddressMailFX::kOldValue, AOldValue);
        AMailRows.Post();
    };
    for (int t = maDefaultMail; t <= maSystemMail; ++t) {
        const TMailAddressType type = TMailAddressType(t);
        // An empty set means every kind; otherwise only the named kinds are touched.
        if (!ATypes.IsEmpty() && !ATypes.Contains(type))
            continue;
        const bool customerFirst = fromCustomer.Contains(type);
        const QMap<int, QString>& first = customerFirst ? customer : attention;
        const QMap<int, QString>& second = customerFirst ? attention : customer;
        // Locate also moves the dataset to the row found, and the reads and edits below rely on
        // that position.
        if (AMailRows.Locate(TAddressMailFX::kType, {t})) {
            // What was typed on the address stays unless its kind is asked for again.
            if (!AMailRows.FieldByName(TAddressMailFX::kImported).toBool() && !ATypes.Contains(type))
                continue;
            const auto refresh = [&](const QMap<int, QString>& ASource) {
                const auto found = ASource.constFind(t);
                if (found == ASource.cend()
                    || (found.value() == AMailRows.FieldByName(TAddressMailFX::kAddress).toString()
                        && !ATypes.Contains(type)))
                    return false;
                AMailRows.Edit();
                AMailRows.SetFieldByName(TAddressMailFX::kAddress, found.value());
                AMailRows.SetFieldByName(TAddressMailFX::kOldValue, found.value());
                AMailRows.Post();
                return true;
            };
            if (!refresh(first))
                refresh(second);
            continue;
        }
        // The stored text decides after trimming, so a row of blanks counts as no address and the
        // second source gets its turn. The row shows the trimmed address, while OldValue keeps the
        // text as stored.
        const QString firstText = first.value(t);
        if (!firstText.trimmed().isEmpty()) {
            append(t, firstText.trimmed(), firstText);
            continue;
        }
        const QString secondText = second.value(t);
        QString text = secondText.trimmed();
        // The old single address is the last resort, and for the default kind only. OldValue then
        // still holds the second source's text, which is blank in this case.
        if (text.isEmpty() && type == maDefaultMail)
            text = AMailOld.trimmed();
        // A kind without any address still gets a row, so that it can be seen and filled in;
        // DeleteEmpty of the address mails removes such rows.
        if (!text.isEmpty())
            append(t, text, secondText);
        else
            append(t, type == maDefaultMail ? AMailOld : QString(), QString());
    }
}

} // namespace vendrix
