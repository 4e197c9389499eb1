/*
 * Writes the customer log by turning each customer event into one or two rows of mostly fixed
 * wording. The event methods choose description, text and subtype; single events go through Log,
 * link events through LogLink, which calls Log once for each of the two customers, and SaveLog
 * does the insert for them all. Nothing is kept between calls, and no method here begins or
 * commits a transaction: the caller's state is handed down to the insert.
 */
#include "customers/UniversalLogMX.h"

#include "schema/fx/BaseUniversalLogFX.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

// These numbers are stored in the SubType column, so a value already written to rows must keep its
// meaning, and a new kind of event needs a new number. CustomerUnlinked uses lstUnlinked for both
// sides, while the other link events have separate numbers for base and target.
enum TLogSubType {
    lstCreated = 1,
    lstAltered = 2,
    lstDeleted = 3,
    lstLinkedBase = 4,
    lstLinkedTarget = 5,
    lstUnlinked = 6,
    lstContactPersonLinkedBase = 10,
    lstContactPersonLinkedTarget = 11,
    lstContactPersonUnlinkedTarget = 12,
    lstContactPersonUnlinkedBase = 13,
    lstRestored = 15,
    lstGDPRMail = 16,
    lstGDPRLink = 17,
    lstGDPRConsent = 18,
    lstGDPRRejection = 19,
};

// One row dated now: the date and the time are read apart, as every row does.
void Log(TDbState* aState, const QString& aUser, const QString& aDescription, const QString& aText, int aSubType,
         int aLink)
{
    const QString date = THotelSetupTX::SystemDateTimeGet().toString(QStringLiteral("yyyyMMdd"));
    const QString time = THotelSetupTX::SystemDateTimeGet().toString(QStringLiteral("hh:mm"));
    TUniversalLogMX::SaveLog(aState, date, time, aUser, aDescription, aText, aSubType, aLink);
}

// One row of a link event: on Customer, naming the other customer.
struct TLinkRow {
    int Customer;
    int SubType;
    const char* Description;
    const char* Prefix; // "to customer", "from contact person", ...
    int Other;
    // Held by reference, so a row must not outlive the call that built it; the event methods build
    // it as an argument of LogLink.
    const QString& OtherName;
};

// The two rows of a link event, in the order given.
void LogLink(TDbState* aState, const QString& aUser, const TLinkRow& AFirst, const TLinkRow& ASecond)
{
    // The name is filled in last because arg() scans the whole text again for markers, and a name
    // containing "%1" would otherwise be taken for a place to fill. The number stands before the
    // name, so the cut in SaveLog costs the end of a long name and not the number.
    for (const TLinkRow* row : {&AFirst, &ASecond})
        Log(aState, aUser, QString::fromLatin1(row->Description),
            QStringLiteral("%1 %2 %3").arg(QLatin1String(row->Prefix)).arg(row->Other).arg(row->OtherName),
            row->SubType, row->Customer);
}

} // namespace

void TUniversalLogMX::SaveLog(TDbState* aState, const QString& aDate, const QString& aTime, const QString& aUser,
                              const QString& aDescription, const QString& aText, int aSubType, int aLink)
{
    TBaseUniversalLogFX q(aState, QStringLiteral("TUniversalLogFX"));
    q.Insert();
    q.Properties().SetDateStamp(aDate);
    q.Properties().SetTime(aTime);
    q.Properties().SetUserId(aUser);
    // The log's texts are cut to their columns, alike on both engines.
    q.Properties().SetDescription(aDescription.left(100));
    // A text of 120 characters keeps its first 100, without an error or a mark that something was
    // dropped.
    q.Properties().SetAText(aText.left(100));
    q.Properties().SetSubType(aSubType);
    q.Properties().SetLink(aLink);
    q.ExecSQL();
}

void TUniversalLogMX::Basics(TDbState* aState, const QString& aUser, const QString& aModule, int aCustomer, bool aNew)
{
    if (aNew)
        Log(aState, aUser, QStringLiteral("Customer created"), QStringLiteral("Customer created by ") + aModule,
            lstCreated, aCustomer);
    else
        Log(aState, aUser, QStringLiteral("Customer altered"), QStringLiteral("Customer altered by ") + aModule,
            lstAltered, aCustomer);
}

void TUniversalLogMX::CustomerDeleted(TDbState* aState, const QString& aUser, int aCustomer)
{
    Log(aState, aUser, QStringLiteral("Customer marked as deleted"), QStringLiteral("Customer has been marked as deleted"),
        lstDeleted, aCustomer);
}

void TUniversalLogMX::CustomerRestored(TDbState* aState, const QString& aUser, int aCustomer)
{
    Log(aState, aUser, QStringLiteral("Customer restored"), QStringLiteral("Customer has been restored"), lstRestored,
        aCustomer);
}

// aBase is the contact person and aTarget the customer. With base 10 and target 20, customer 20
// first gets "to contact person 10", then person 10 gets "to customer 20", each followed by the
// other's name.
void TUniversalLogMX::ContactPersonLinked(TDbState* aState, const QString& aUser, int aBase, int aTarget,
                                          const QString& aBaseName, const QString& aTargetName)
{
    LogLink(aState, aUser,
            {aTarget, lstContactPersonLinkedTarget, "Customer linked", "to contact person", aBase, aBaseName},
            {aBase, lstContactPersonLinkedBase, "Contact person linked", "to customer", aTarget, aTargetName});
}

// Going by the texts written, the roles are the other way round than in ContactPersonLinked: aBase
// is the customer and aTarget the contact person. Callers have to pass them in that order.
void TUniversalLogMX::ContactPersonUnlinked(TDbState* aState, const QString& aUser, int aBase, int aTarget,
                                            const QString& aBaseName, const QString& aTargetName)
{
    LogLink(aState, aUser,
            {aBase, lstContactPersonUnlinkedBase, "Customer unlinked", "from contact person", aTarget, aTargetName},
            {aTarget, lstContactPersonUnlinkedTarget, "Contact person unlinked", "from customer", aBase, aBaseName});
}

void TUniversalLogMX::CustomerLinked(TDbState* aState, const QString& aUser, int aBase, int aTarget,
                                     const QString& aBaseName, const QString& aTargetName)
{
    LogLink(aState, aUser, {aTarget, lstLinkedTarget, "Customer linked", "to customer", aBase, aBaseName},
            {aBase, lstLinkedBase, "Customer linked", "to customer", aTarget, aTargetName});
}

// The base's row is written first here, the target's first in CustomerLinked. Both rows have the
// same subtype, so it does not tell which side was the base.
void TUniversalLogMX::CustomerUnlinked(TDbState* aState, const QString& aUser, int aBase, int aTarget,
                                       const QString& aBaseName, const QString& aTargetName)
{
    LogLink(aState, aUser, {aBase, lstUnlinked, "Customer unlinked", "from customer", aTarget, aTargetName},
            {aTarget, lstUnlinked, "Customer unlinked", "from customer", aBase, aBaseName});
}

// Both rows count as an ordinary alteration, so the direction shows only in the description:
// moving from 10 to 20 gives 10 "transferred to customer # 20" and 20 "transferred from customer #
// 10".
void TUniversalLogMX::TurnoverTransferred(TDbState* aState, const QString& aUser, int aBase, int aTarget)
{
    Log(aState, aUser, QStringLiteral("Turnover transferred to customer # %1").arg(aTarget),
        QStringLiteral("Customer has been altered"), lstAltered, aBase);
    Log(aState, aUser, QStringLiteral("Turnover transferred from customer # %1").arg(aBase),
        QStringLiteral("Customer has been altered"), lstAltered, aTarget);
}

void TUniversalLogMX::GDPRMailSend(TDbState* aState, const QString& aUser, const QString& aMailAddress, int aCustomer)
{
    Log(aState, aUser, QStringLiteral("GDPR mail sent"), QStringLiteral("GDPR mail sent to ") + aMailAddress,
        lstGDPRMail, aCustomer);
}

// The caller's text is stored as given apart from the cut in SaveLog; the consent and rejection
// rows below work alike.
void TUniversalLogMX::GDPRLinkActivated(TDbState* aState, const QString& aUser, int aCustomer, const QString& aText)
{
    Log(aState, aUser, QStringLiteral("GDPR link activated"), aText, lstGDPRLink, aCustomer);
}

void TUniversalLogMX::GDPRConsent(TDbState* aState, const QString& aUser, int aCustomer, const QString& aText)
{
    Log(aState, aUser, QStringLiteral("GDPR consent"), aText, lstGDPRConsent, aCustomer);
}

void TUniversalLogMX::GDPRRejection(TDbState* aState, const QString& aUser, int aCustomer, const QString& aText)
{
    Log(aState, aUser, QStringLiteral("GDPR rejection"), aText, lstGDPRRejection, aCustomer);
}

} // namespace vendrix
