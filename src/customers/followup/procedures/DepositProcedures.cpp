/*
 * Implements two stored procedures in C++ and registers them by name. DepositCalc returns one row
 * for each active deposit rule that applies to a reservation's guest, with its amount and due
 * date. CancelDepositOnReservation cancels the guest's wanted deposits and posts a charge for
 * those that had a posting. Both work in the caller's TDbState, and an error in posting leaves as
 * an exception.
 */
#include "customers/followup/procedures/DepositProcedures.h"

#include "core/OrvantaException.h"
#include "customers/followup/DepositDialog.h"
#include "customers/followup/FollowUpFX.h"
#include "customers/followup/FollowUpMX.h"
#include "customers/followup/TodoRulesSMX.h"
#include "data/DbState.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/StoredProc.h"
#include "numbers/IdentityFX.h"
#include "reservations/ReservationFX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"

#include <QTime>
#include <algorithm>

namespace vendrix {

namespace {

const QString kGuest = QStringLiteral("/*DepositCalc.Guest*/SELECT Status, ArrivalDate, DepartureDate FROM Reservations"
                                      " WHERE ReferenceNumber = :Reference AND GuestNumber = :Guest");

// Reads the first eight characters as year, month and day and ignores a time after them. Other
// text gives an invalid date.
QDate Day(const QVariant& AValue)
{
    return QDate::fromString(AValue.toString().left(8), QStringLiteral("yyyyMMdd"));
}

int DepositCalc(TDbState& AState, TProcParams& AParams)
{
    const int reference = AParams.ParamByName(QStringLiteral("ReferenceNumber")).AsInteger();
    const int guest = AParams.ParamByName(QStringLiteral("GuestNumber")).AsInteger();
    int status = AParams.ParamByName(QStringLiteral("NewStatus")).AsInteger();
    // Made before the guest is looked up, so an unknown guest gives an empty set with its columns
    // instead of no set.
    AParams.ResultRows = std::make_shared<TRowSet>();
    AParams.ResultRows->SetFields(
        {TFieldDef{QStringLiteral("ReferenceNumber"), ftInteger, 0},
         TFieldDef{QStringLiteral("RuleNumber"), ftInteger, 0}, TFieldDef{QStringLiteral("RuleNote"), ftString, 250},
         TFieldDef{QStringLiteral("RuleAmount"), ftFloat, 0}, TFieldDef{QStringLiteral("RuleDate"), ftDateTime, 0}});
    TBaseQuery q(&AState);
    q.SetCommand(kGuest);
    q.CommandParams().Set(QStringLiteral("Reference"), reference);
    q.CommandParams().Set(QStringLiteral("Guest"), guest);
    q.Open();
    if (q.Eof())
        return 0;
    // With 8 the rules are matched against the status stored in the reservation instead of the one
    // passed in.
    if (status == 8)
        status = q.FieldValue(0).toInt();
    const QDate arrival = Day(q.FieldValue(1));
    const QDate departure = Day(q.FieldValue(2));
    const QDate systemDate = THotelSetupTX::SystemDateGet();
    // The total is fetched when the first percentage rule needs it and then reused by the later
    // ones.
    std::optional<double> total;
    for (int n = 1; n <= TTodoRulesSMX::kRuleCount; ++n) {
        const TTodoRule rule = TTodoRulesSMX::Rule(n);
        // The range test comes before the cast, so no number outside the enumeration reaches
        // StatusSet.
        if (!rule.DepositType || !rule.Active || status < rsConfirmed || status > rsNone
            || !rule.StatusSet.Contains(static_cast<TReservationStatus>(status)))
            continue;
        if (!TFollowUpMX::RulePassesFilter(&AState, rule, reference, guest))
            continue;
        double amount = rule.Amount;
        if (rule.Procent) {
            if (!total)
                total = TReservationFX::GetTotalPriceFromReservation(&AState, reference, guest, 0, 0, 0);
            // An Amount of 25 on a total of 480 gives 25 / 100.0 * 480 = 120. Dividing by a whole
            // 100 would cut 0.25 down to 0.
            amount = rule.Amount / 100.0 * *total;
        }
        QDate date = TFollowUpMX::RuleDate(rule.ComparedTo, rule.Day, systemDate, arrival, departure, systemDate);
        // No deposit is due in the past: 14 days before an arrival that is 10 days away would be
        // four days ago, so the system date is taken. It also replaces an invalid date.
        if (!date.isValid() || date < systemDate)
            date = systemDate;
        // The values must stand in the order of the fields set above.
        AParams.ResultRows->LoadRow({reference, n, rule.Text, amount, QDateTime(date, QTime(0, 0))});
    }
    AParams.ResultRows->First();
    return 0;
}

// Works in two passes: the first cancels the deposits and collects those with a posting, the
// second posts one charge for each of these. The number of charges must be known before their
// transaction numbers are drawn.
int CancelDepositOnReservation(TDbState& AState, TProcParams& AParams)
{
    const int reference = AParams.ParamByName(QStringLiteral("ReferenceNumber")).AsInteger();
    const int guest = AParams.ParamByName(QStringLiteral("GuestNumber")).AsInteger();
    const bool inclDone = AParams.ParamByName(QStringLiteral("InclDoneDeposit")).AsBoolean();
    const int user = AParams.ParamByName(QStringLiteral("UserIDNumber")).AsInteger();
    TFollowUpStateSet states{fusNone, fusNew, fusChanged};
    if (inclDone)
        states.Include(fusDone);
    struct TCancel {
        int Number;
        int Folio;
        TCurrency Price;
    };
    std::vector<TCancel> cancels;
    for (const TGuestDeposit& d :
         TFollowUPFX::DepositsOfGuest(&AState, reference, guest, states, {futDeposit}, false, false)) {
        TFollowUPFX::SetState(&AState, d.Number, fusCanceledDeposits, -1, QDateTime());
        TCancel c{d.Number, 0, {}};
        // Fills in the folio and the price. A deposit without a posting is cancelled as well but
        // gets no charge.
        if (TFollowUPFX::WantedDepositPosting(&AState, d.Number, c.Folio, c.Price))
            cancels.push_back(c);
    }
    if (cancels.empty())
        return 0;
    TLoginSMX* login = GetLoginSMX();
    // Draws as many numbers as there are charges: with three charges and 500 returned they get
    // 500, 501 and 502.
    int global = TIdentityFX::GetNext(idtGlobalTransaction, int(cancels.size()), -1, -1, QDateTime(), &AState);
    for (const TCancel& c : cancels) {
        TCharge charge;
        // The department comes from the login, or is 0 when nobody is signed in, while the user
        // comes from the procedure's parameter.
        charge.FK_Department = login && login->SignedIn() ? login->PK_Department() : 0;
        charge.UserIDNumber = user;
        charge.FolioNumber = c.Folio;
        charge.ChargeDepositType = dctCancelWantedDeposit;
        charge.Price = c.Price;
        charge.DepositFollowupNumber = c.Number;
        charge.GlobalTransactionNumber = global++;
        QString error;
        // By now the new states and any earlier charges are already written in AState, so the
        // caller must roll its unit back when this is thrown.
        if (!TWantedDepositPosting::Get()->Post(&AState, -1, charge, error))
            throw EOrvantaException(QStringLiteral("CancelDepositOnReservation"), QStringLiteral("Post"),
                                    QStringLiteral("Error in charge wanted deposit: ") + error);
    }
    return 0;
}

} // namespace

// The names here must match those the procedures ask for with ParamByName. By default done
// deposits are not cancelled.
void RegisterDepositProcedures()
{
    TStoredProcRegistry::Register(QStringLiteral("DepositCalc"),
                                  {TProcParam{QStringLiteral("ReferenceNumber"), ftInteger, ptInput, 0},
                                   TProcParam{QStringLiteral("GuestNumber"), ftInteger, ptInput, 0},
                                   TProcParam{QStringLiteral("NewStatus"), ftInteger, ptInput, 0}},
                                  &DepositCalc);
    TStoredProcRegistry::Register(QStringLiteral("CancelDepositOnReservation"),
                                  {TProcParam{QStringLiteral("ReferenceNumber"), ftInteger, ptInput, 0},
                                   TProcParam{QStringLiteral("GuestNumber"), ftInteger, ptInput, 0},
                                   TProcParam{QStringLiteral("InclDoneDeposit"), ftBoolean, ptInput, false},
                                   TProcParam{QStringLiteral("UserIDNumber"), ftInteger, ptInput, 0}},
                                  &CancelDepositOnReservation);
}

} // namespace vendrix
