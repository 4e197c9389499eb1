/*
 * Fetches a customer's follow-ups, reservations and log entries when they are asked for and keeps
 * each query object afterwards. A customer who is still new is looked up with number 0 in all
 * three cases. The follow-up list is guarded by a flag: ShowFollowUps raises it, and
 * SetFollowUpState lowers it after writing a state, so that the list is fetched again at once. The
 * rules for icons and buttons work on the plain type and state numbers of a row and touch no
 * query.
 */
#include "customers/card/CardContacts.h"

#include "customers/log/UniversalLogFX.h"
#include "customers/followup/FollowUpFX.h"
#include "customers/followup/FollowUpMX.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"
#include "reservations/ReservationFX.h"

#include <QDateTime>

namespace vendrix {

namespace {

// The types whose follow-ups the card completes or cancels.
bool Completable(int AType)
{
    static const TFollowUpTypeSet kCompletable{futReservation, futCustomer,  futInternal, futPersonal, futProvisional,
                                               futGroups,      futTentative, futNameList, futDeposit};
    // The range test comes first, so a number outside the enumeration is turned down before it is
    // cast and looked up in the set.
    return AType >= futNone && AType <= futRoomOwnerChange && kCompletable.Contains(TFollowUpType(AType));
}

} // namespace

TCardContacts::TCardContacts(TCustomerCardXX& ACard) : FCard(ACard) {}

TCardContacts::~TCardContacts() = default;

bool TCardContacts::ShowFollowUps()
{
    if (FFollowUpLoaded)
        return false;
    FFollowUpLoaded = true;
    if (!FFollowUps)
        FFollowUps = std::make_unique<TBaseQuery>();
    TFollowUPFX::SelectByCustomerNumber(*FFollowUps, FCard.NewCustomer ? 0 : FCard.CustomerNumber);
    FFollowUps->Open();
    return true;
}

bool TCardContacts::FollowUpsOpen() const
{
    return FFollowUps && FFollowUps->Active();
}

TBaseQuery& TCardContacts::FollowUps()
{
    // The query may be handed out before it is opened. ShowFollowUps reuses the same object, so a
    // reference taken here stays valid when the list is read again.
    if (!FFollowUps)
        FFollowUps = std::make_unique<TBaseQuery>();
    return *FFollowUps;
}

TFollowUpIcon TCardContacts::StateIcon(int AType, int AState)
{
    // The type is tested before the state: a log row has no icon whatever its state, and
    // futReservationXChancelled shows the cancel icon even with fusDone.
    if (AType == futLogReservation || AType == futLogCustomer)
        return fuiNone;
    if (AType == futReservationXChancelled)
        return fuiCancel;
    if (AState == fusDone)
        return fuiCheck;
    if (AState == fusCanclled || (AType == futDeposit && AState == fusCanceledDeposits))
        return fuiCancel;
    return fuiQuestion;
}

std::optional<TCardContacts::TFollowUpButtons> TCardContacts::ButtonStates(int AType, int AState) const
{
    if (FCard.ReadOnly())
        return std::nullopt;
    if (!Completable(AType))
        return TFollowUpButtons{};
    if (AState == fusDone || AState == fusCanceledDeposits || AState == fusCanclled)
        return TFollowUpButtons{};
    // A deposit that is still open can be cancelled from the card but not marked as done.
    if (AType == futDeposit)
        return TFollowUpButtons{.Cancel = true, .Done = false};
    return TFollowUpButtons{.Cancel = true, .Done = true};
}

bool TCardContacts::SetFollowUpState(int ANumber, TFollowUpState AState)
{
    if (!FollowUpsOpen() || FCard.ReadOnly())
        return false;
    {
        // The inner block ends the unit of work before the list is read again, so the new read
        // comes after the commit.
        TXStateGuard work(AState == fusDone ? QStringLiteral("TKunde.bbFollowUpCompleteClick")
                                            : QStringLiteral("TKunde.bbCancelFollowUpClick"));
        TFollowUpMX::UpdateFollowupState(work.State(), ANumber, AState);
        work.Commit();
    }
    FFollowUpLoaded = false;
    ShowFollowUps();
    return true;
}

QString TCardContacts::TimeText(const QVariant& ACreated)
{
    QDateTime moment = ACreated.typeId() == QMetaType::QDateTime ? ACreated.toDateTime() : QDateTime();
    if (!moment.isValid()) {
        // Nineteen characters keep date and time down to the second: "2024-05-01 14:30:00.123"
        // becomes "2024-05-01T14:30:00" and shows as "14:30".
        QString text = ACreated.toString().trimmed().left(19);
        text.replace(QLatin1Char(' '), QLatin1Char('T'));
        moment = QDateTime::fromString(text, Qt::ISODate);
    }
    if (!moment.isValid())
        moment = QDateTime::currentDateTime();
    return moment.toString(QStringLiteral("hh:mm"));
}

bool TCardContacts::ShowCustomerReservations()
{
    // The object itself marks the list as read, so later calls leave it alone.
    if (FReservations)
        return false;
    FReservations = std::make_unique<TReservationFX>();
    FReservations->SelectForCustomer(FCard.NewCustomer ? 0 : FCard.CustomerNumber, FCard.CustomerType);
    FReservations->Open();
    return true;
}

void TCardContacts::ShowCustomerLog()
{
    if (!FLog)
        FLog = std::make_unique<TBaseQuery>();
    TUniversalLogFX::SelectByLink(*FLog, FCard.NewCustomer ? 0 : FCard.CustomerNumber);
    FLog->Open();
}

} // namespace vendrix
