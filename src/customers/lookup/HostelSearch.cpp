/*
 * Turns a set of search criteria into result rows in two stages. LoadHostelItems first puts the
 * criteria to the channel profile service and makes a sorted row of each profile returned. When
 * that leaves no rows and CheckEniro is set, it hands the names and numbers to the telephone
 * directories switched on in the settings. Both stages fill the same TLoad, whose FromDirectories
 * flag tells the caller which of them ran last.
 */
#include "customers/lookup/HostelSearch.h"

#include "core/Dialog.h"
#include "core/Log.h"
#include "customers/services/ChannelProfiles.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>

namespace vendrix {

namespace {

QString Tr(const char* AText)
{
    return QCoreApplication::translate("vendrix::THostelSearch", AText);
}

// Keeps the digits and drops everything else, a leading plus included: "+45 33-12" becomes
// "453312". Text without digits gives an empty string.
QString Digits(const QString& AText)
{
    QString digits;
    for (const QChar c : AText)
        if (c.isDigit())
            digits += c;
    return digits;
}

} // namespace

THostelSearch::THostelSearch(TChosenType ASearchType, int ASegment, const QString& AFirstName, const QString& ALastName,
                             const QString& AName, const QString& APostalCode, const QString& ALandline,
                             const QString& AMobile, const QString& AMail, const QString& ACard,
                             const QString& ASwipeCard, TCardType ACardType, int AGroup, bool ACheckEniro,
                             TCardTypeSet ACardTypeSet)
    : SearchType(ASearchType), Segment(ASegment), FirstName(AFirstName), LastName(ALastName), Name(AName),
      PostalCode(APostalCode), Landline(ALandline), Mobile(AMobile), Mail(AMail), Card(ACard), SwipeCard(ASwipeCard),
      CardType(ACardType), Group(AGroup), CheckEniro(ACheckEniro), CardTypeSet(ACardTypeSet)
{
}

bool THostelSearch::IsEnabled()
{
    TLoginSMX* login = GetLoginSMX();
    // Without a signed-in login the setting is read for hotel 0, so this can be called before
    // anyone has signed in.
    const int hotel = login && login->SignedIn() ? login->HotelCustomerNumber() : 0;
    return THotelSetupTX::SettingBool(hsIsRidIzavud, hotel);
}

THostelSearch::TLoad THostelSearch::LoadHostelItems() const
{
    TLoad load;
    TProfileQuery query;
    query.CustomerNumber = -1;
    query.ExternalCustomerNumber = QStringLiteral("0");
    query.CardNumber = Card;
    query.CardType = CardType;
    query.PhoneNumber = Digits(Landline);
    query.MailAddress = Mail;
    query.FirstName = FirstName;
    query.LastName = LastName;
    query.ZipCode = PostalCode;
    query.SegmentNumber = Segment;
    QList<TProfileInfo> profiles;
    int errorCode = 0;
    QString errorText;
    bool ok = false;
    try {
        // Lookup fails in three ways, each handled apart: an exception, a false result, and a true
        // result with a nonzero errorCode.
        ok = TCardChannelProfiles::Get()->Lookup(query, profiles, errorCode, errorText);
    } catch (const std::exception& e) {
        // The result window opens all the same, with what it has.
        const QString reason = QString::fromUtf8(e.what());
        Log().Add(letError, QStringLiteral("THostelSearch.LoadHostelItems"), reason);
        TDialog::MessageDLGCenter(
            nullptr, Tr("The member register could not be read") + QStringLiteral("\r\n") + reason, mtWarning, {mbOK});
        // Returning here also skips the directories, even with CheckEniro set; the two failures
        // reported further down do go on to them.
        return load;
    }
    // Captures by reference, so the code and text shown are those Lookup has left by the time of
    // the call.
    const auto report = [&](const QString& AHeadline) {
        TDialog::MessageDLGCenter(nullptr,
                                  AHeadline + QStringLiteral("\r\n") + Tr("Error code: ") + QString::number(errorCode)
                                      + QStringLiteral(", ") + Tr("Error text: ") + errorText,
                                  mtInformation, {mbOK});
    };
    if (!ok) {
        // The marker is looked for anywhere in the error text, so a longer message containing it
        // also counts as an ordinary empty result and stays silent.
        if (!errorText.contains(TNoCardChannelProfiles::NoData()))
            report(Tr("Ridizavud search failed"));
    } else if (errorCode != 0) {
        report(Tr("Ridizavud search result could not be used"));
    } else {
        for (const TProfileInfo& p : profiles) {
            TLookupRow row;
            // Trimming removes the joining space when one part is missing: an empty first name and
            // "Berg" give "Berg", not " Berg".
            row.Name = (p.FirstName + QLatin1Char(' ') + p.LastName).trimmed();
            row.LastName = p.LastName;
            row.FirstName = p.FirstName;
            row.Address = p.Address1;
            row.ZipCode = p.ZipCode;
            row.City = p.CityName;
            row.Nationality = p.CountryName;
            row.Phone = p.PhoneNumber;
            row.Mobile = p.MobileNumber;
            row.Email = p.MailAddress;
            row.HostelSite = p.SiteId;
            row.HostelId = p.ExternalCustomerNumber;
            load.Rows << row;
        }
        TDirectoryLoader::Sort(load.Rows);
    }
    // Reached with no rows after an empty result, but also after a reported failure.
    if (load.Rows.isEmpty() && CheckEniro) {
        // Set before the directories are asked, so it stays true even when they find nothing.
        load.FromDirectories = true;
        const TEniroSearch search(SearchType, FirstName, LastName, Landline, Mobile);
        QStringList directories;
        // The country switches are read for hotel 0, not for the login's hotel as in IsEnabled.
        // With all three off, the list passed on is empty.
        if (THotelSetupTX::SettingBool(hsEniroDenmark, 0))
            directories << QStringLiteral("dk");
        if (THotelSetupTX::SettingBool(hsEniroSweden, 0))
            directories << QStringLiteral("se");
        if (THotelSetupTX::SettingBool(hsEniroNorway, 0))
            directories << QStringLiteral("no");
        TDirectoryLoader::Load(search, directories, load.Rows, load.TypeUndefined);
    }
    return load;
}

} // namespace vendrix
