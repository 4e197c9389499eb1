/*
 * Turns customer events into rows of UniversalLog. The event methods choose the texts and the sub
 * type and call Log, directly or through LogLink for an event that concerns two customers; Log
 * adds the clock and calls SaveLog. SaveLog either leaves the row in an open batch of the same
 * state or inserts it at once. The open batches form a chain per thread, starting at openBatch and
 * running outwards through FOuter, so a batch must be used on the thread that made it.
 */
#include "customers/log/UniversalLogMX.h"

#include "settings/HotelSetupTX.h"

#include <utility>

namespace vendrix {

namespace {

// These numbers are stored in the SubType column, so a changed value would no longer match the
// rows already written.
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
void Log(TDbState* AState, const QString& AUser, const QString& ADescription, const QString& AText, int ASubType,
         int ALink)
{
    // One reading of the clock: a row's date and time are of the same moment, also
    // across midnight.
    const QDateTime now = THotelSetupTX::SystemDateTimeGet();
    // In Qt's format MM is the month and mm the minutes. Without an AM/PM mark hh counts from 00
    // to 23, so five past two in the afternoon is stored as 14:05.
    TUniversalLogMX::SaveLog(AState, now.toString(QStringLiteral("yyyyMMdd")), now.toString(QStringLiteral("hh:mm")),
                             AUser, ADescription, AText, ASubType, ALink);
}

// One row of a link event: on Customer, naming the other customer.
struct TLinkRow {
    int Customer;
    int SubType;
    const char* Description;
    const char* Prefix; // "to customer", "from contact person", ...
    int Other;
    // A reference to the caller's string: a TLinkRow may live only as long as the call that it is
    // built for.
    const QString& OtherName;
};

// The two rows of a link event, in the order given.
void LogLink(TDbState* AState, const QString& AUser, const TLinkRow& AFirst, const TLinkRow& ASecond)
{
    // A row reads, for example, "to customer 12 Name". The name is filled in last, so a percent
    // sign with a digit inside it is not taken for a placeholder.
    for (const TLinkRow* row : {&AFirst, &ASecond})
        Log(AState, AUser, QString::fromLatin1(row->Description),
            QStringLiteral("%1 %2 %3").arg(QLatin1String(row->Prefix)).arg(row->Other).arg(row->OtherName),
            row->SubType, row->Customer);
}

} // namespace

namespace {

// The innermost batch of this thread.
thread_local TUniversalLogMX::TBatch* openBatch = nullptr;

} // namespace

// FOuter takes the batch open so far before the body puts this one in its place. Batches on one
// thread must end in the reverse order of their making, or openBatch would point to one that is
// gone.
TUniversalLogMX::TBatch::TBatch(TDbState* AState) : FState(AState), FOuter(openBatch)
{
    openBatch = this;
}

TUniversalLogMX::TBatch::~TBatch()
{
    openBatch = FOuter;
}

void TUniversalLogMX::TBatch::Write()
{
    // The rows are taken out before the insert, so a second Write does not send them again, even
    // when the first one threw. The batch stays open and collects later rows for another Write.
    const QList<TUniversalLogRow> rows = std::exchange(FRows, {});
    if (!rows.isEmpty())
        TUniversalLogFX::InsertRows(FState, rows);
}

void TUniversalLogMX::SaveLog(TDbState* AState, const QString& ADate, const QString& ATime, const QString& AUser,
                              const QString& ADescription, const QString& AText, int ASubType, int ALink)
{
    // The log's texts are cut to their columns, alike on both engines.
    TUniversalLogRow row{ADate, ATime, AUser, ADescription.left(100), AText.left(100), ASubType, ALink};
    // The search runs from the innermost batch outwards and compares states. With a batch on state
    // A and inside it one on state B, a row for A passes the inner batch and waits in the outer
    // one; a row for a third state is inserted directly.
    for (TBatch* batch = openBatch; batch; batch = batch->FOuter)
        if (batch->FState == AState) {
            batch->FRows << std::move(row);
            return;
        }
    TUniversalLogFX::InsertRows(AState, {row});
}

void TUniversalLogMX::Basics(TDbState* AState, const QString& AUser, const QString& AModule, int ACustomer, bool ANew)
{
    if (ANew)
        Log(AState, AUser, QStringLiteral("Customer created"), QStringLiteral("Customer created by ") + AModule,
            lstCreated, ACustomer);
    else
        Log(AState, AUser, QStringLiteral("Customer altered"), QStringLiteral("Customer altered by ") + AModule,
            lstAltered, ACustomer);
}

void TUniversalLogMX::CustomerDeleted(TDbState* AState, const QString& AUser, int ACustomer)
{
    Log(AState, AUser, QStringLiteral("Customer marked as deleted"),
        QStringLiteral("Customer has been marked as deleted"), lstDeleted, ACustomer);
}

void TUniversalLogMX::CustomerRestored(TDbState* AState, const QString& AUser, int ACustomer)
{
    Log(AState, AUser, QStringLiteral("Customer restored"), QStringLiteral("Customer has been restored"), lstRestored,
        ACustomer);
}

// Going by the texts, ABase is the contact person and ATarget the customer here. The customer's
// row is written first.
void TUniversalLogMX::ContactPersonLinked(TDbState* AState, const QString& AUser, int ABase, int ATarget,
                                          const QString& ABaseName, const QString& ATargetName)
{
    LogLink(AState, AUser,
            {ATarget, lstContactPersonLinkedTarget, "Customer linked", "to contact person", ABase, ABaseName},
            {ABase, lstContactPersonLinkedBase, "Contact person linked", "to customer", ATarget, ATargetName});
}

// The texts take ABase as the customer and ATarget as the contact person, so the roles are not
// those of ContactPersonLinked.
void TUniversalLogMX::ContactPersonUnlinked(TDbState* AState, const QString& AUser, int ABase, int ATarget,
                                            const QString& ABaseName, const QString& ATargetName)
{
    LogLink(AState, AUser,
            {ABase, lstContactPersonUnlinkedBase, "Customer unlinked", "from contact person", ATarget, ATargetName},
            {ATarget, lstContactPersonUnlinkedTarget, "Contact person unlinked", "from customer", ABase, ABaseName});
}

void TUniversalLogMX::CustomerLinked(TDbState* AState, const QString& AUser, int ABase, int ATarget,
                                     const QString& ABaseName, const QString& ATargetName)
{
    LogLink(AState, AUser, {ATarget, lstLinkedTarget, "Customer linked", "to customer", ABase, ABaseName},
            {ABase, lstLinkedBase, "Customer linked", "to customer", ATarget, ATargetName});
}

// Both rows carry the same sub type, unlike a link, where the base and the target each have their
// own.
void TUniversalLogMX::CustomerUnlinked(TDbState* AState, const QString& AUser, int ABase, int ATarget,
                                       const QString& ABaseName, const QString& ATargetName)
{
    LogLink(AState, AUser, {ABase, lstUnlinked, "Customer unlinked", "from customer", ATarget, ATargetName},
            {ATarget, lstUnlinked, "Customer unlinked", "from customer", ABase, ABaseName});
}

// The other customer's number stands in the description, not in the text, and both rows count as
// an alteration. The customer that gives the turnover is logged first.
void TUniversalLogMX::TurnoverTransferred(TDbState* AState, const QString& AUser, int ABase, int ATarget)
{
    Log(AState, AUser, QStringLiteral("Turnover transferred to customer # %1").arg(ATarget),
        QStringLiteral("Customer has been altered"), lstAltered, ABase);
    Log(AState, AUser, QStringLiteral("Turnover transferred from customer # %1").arg(ABase),
        QStringLiteral("Customer has been altered"), lstAltered, ATarget);
}

// SaveLog cuts the text to 100 characters. The words before the address take 18, which leaves 82
// for the address.
void TUniversalLogMX::GDPRMailSend(TDbState* AState, const QString& AUser, const QString& AMailAddress, int ACustomer)
{
    Log(AState, AUser, QStringLiteral("GDPR mail sent"), QStringLiteral("GDPR mail sent to ") + AMailAddress,
        lstGDPRMail, ACustomer);
}

void TUniversalLogMX::GDPRLinkActivated(TDbState* AState, const QString& AUser, int ACustomer, const QString& AText)
{
    Log(AState, AUser, QStringLiteral("GDPR link activated"), AText, lstGDPRLink, ACustomer);
}

void TUniversalLogMX::GDPRConsent(TDbState* AState, const QString& AUser, int ACustomer, const QString& AText)
{
    Log(AState, AUser, QStringLiteral("GDPR consent"), AText, lstGDPRConsent, ACustomer);
}

void TUniversalLogMX::GDPRRejection(TDbState* AState, const QString& AUser, int ACustomer, const QString& AText)
{
    Log(AState, AUser, QStringLiteral("GDPR rejection"), AText, lstGDPRRejection, ACustomer);
}

} // namespace vendrix
