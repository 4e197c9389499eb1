/*
 * Checks a typed mail address in up to three stages, each switched on by its own hotel setting:
 * syntax, domain, and use by another customer. ValidateMailAddress shows the dialogs itself, and
 * wherever it returns false it also sets ARefocus, so the caller can put the user back in the
 * field. The mail module is asked about domains and duplicates. Texts returns the same messages
 * that the checks show.
 */
#include "customers/services/MailAddressCheck.h"

#include "core/Dialog.h"
#include "core/OrvantaException.h"
#include "core/Validation.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>

namespace vendrix {

namespace {

const char* const kContext = "vendrix::TMailAddressCheck";

QString Tr(const char* AText)
{
    return QCoreApplication::translate(kContext, AText);
}

void Info(const QString& AText)
{
    TDialog::MessageDLGCenter(nullptr, AText, mtInformation, {mbOK});
}

QString NotValid()
{
    return Tr("The typed in mail address is not valid\r\n\r\nPlease enter a valid mail address\r\n - or remove "
              "mail address");
}

QString DomainQuestion()
{
    return Tr("The typed in mail address domain\r\n(text following @)\r\nis apparently not valid\r\n\r\nContinue "
              "anyway?");
}

QString Taken()
{
    return Tr("The typed in mail address\r\nis already assigned to %1 %2\r\n\r\nPlease enter another mail "
              "address\r\n - or remove mail address");
}

QString NoMailModule()
{
    return Tr("No mail module is installed");
}

} // namespace

void TNoCardMail::SendGDPRMail(int, int, int)
{
    throw EOrvantaException(QStringLiteral("TCardMail"), QStringLiteral("SendGDPRMail"), NoMailModule());
}

QString TMailAddressCheck::TrimMailAddress(const QString& AMailAddress)
{
    QString text = AMailAddress.trimmed();
    // One replacement can create the next match, so the passes repeat until nothing changes: ";;;"
    // becomes ";;" and then ";". A pass that changes the text shortens it, so the loop ends.
    for (;;) {
        const QString before = text;
        text.replace(QStringLiteral(" ;"), QStringLiteral(";"));
        text.replace(QStringLiteral("; "), QStringLiteral(";"));
        text.replace(QStringLiteral(";;"), QStringLiteral(";"));
        if (text == before)
            return text;
    }
}

QStringList TMailAddressCheck::Texts()
{
    return {NotValid(), DomainQuestion(), Taken(), NoMailModule()};
}

bool TMailAddressCheck::ValidateMailAddress(const QString& AMailAddress, int ACustomer, bool& ARefocus)
{
    ARefocus = false;
    const bool syntax = THotelSetupTX::SettingBool(hsValidateSyntax, 0);
    const bool domain = THotelSetupTX::SettingBool(hsValidateDomain, 0);
    const bool duplicates = THotelSetupTX::SettingBool(hsValidateDuplicates, 0);
    if (!syntax && !domain && !duplicates)
        return true;
    const QString address = AMailAddress.trimmed();
    // An empty address passes, since removing it is one of the ways out that the messages offer.
    if (address.isEmpty())
        return true;
    if (syntax && !TString::ValidEmailAddress(address)) {
        Info(NotValid());
        ARefocus = true;
        return false;
    }
    ICardMail& mail = *TCardMail::Get();
    if (domain && !mail.DomainValid(address)) {
        if (TDialog::MessageDLGCenter(nullptr, DomainQuestion(), mtConfirmation, {mbYes, mbNo}, mrNo, 0) == mrYes)
            return true;
        ARefocus = true;
        return false;
    }
    QString first;
    QString last;
    // A negative customer number skips this check, while 0 is still checked. The two names are
    // filled in for the message by the same call that counts.
    if (duplicates && ACustomer >= 0 && mail.DuplicateHolder(address, ACustomer, first, last) > 0) {
        Info(Taken().arg(first, last));
        ARefocus = true;
        return false;
    }
    return true;
}

} // namespace vendrix
