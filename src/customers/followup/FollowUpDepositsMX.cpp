// The status change and the deposit recalculation of a reservation guest: the
// to-do rules that react to a status, the withdrawal of the open wanted deposits
// with their postings, the wanted deposits the deposit rules give, and the
// recalculation of the wanted deposits when the guest's dates change. Each is
// prepared before the caller's unit of work (the proposal the user answers) and
// written in it.

#include "core/OrvantaException.h"
#include "customers/geography/CountryFX.h"
#include "customers/CustomerFX.h"
#include "customers/followup/DepositDialog.h"
#include "customers/followup/FollowUpFX.h"
#include "customers/followup/FollowUpMX.h"
#include "customers/followup/TodoRulesSMX.h"
#include "data/DbState.h"
#include "data/XState.h"
#include "folio/manager/TransactionMX.h"
#include "folio/store/FolioFX.h"
#include "numbers/CentralOfficeSMX.h"
#include "numbers/IdentityFX.h"
#include "reservations/ReservationArrangements.h"
#include "reservations/ReservationFX.h"
#include "reservations/ReservationMainFX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupMX.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>
#include <QTime>
#include <algorithm>

namespace vendrix {

namespace {

const QString kClass = QString::fromLatin1(TFollowUpMX::kClassName);

// An automatic deposit is inserted with fusNone, so that state has to count as open here; without
// it a later status change or recalculation would not find the deposits written by this code.
const TFollowUpStateSet kOpenStates{fusNone, fusNew, fusChanged};

// Walks the enumeration by value, so it relies on the types running without gaps from futNone to
// futRoomOwnerChange. A type placed after futRoomOwnerChange would be left out until the end of
// the loop is moved.
TFollowUpTypeSet AllTypes()
{
    TFollowUpTypeSet all;
    for (int t = futNone; t <= futRoomOwnerChange; ++t)
        all.Include(static_cast<TFollowUpType>(t));
    return all;
}

int LoginUser()
{
    return THotelSetupMX::CurrentUser().UserIdNumber;
}

// Gives 0 when there is no login object or nobody is signed in; the charges then carry department
// 0.
int LoginDepartment()
{
    TLoginSMX* login = GetLoginSMX();
    return login && login->SignedIn() ? login->PK_Department() : 0;
}

// The functions of this unnamed namespace have no class of their own to translate in, so the
// context is given by hand. It must stay the same text as in the QT_TRANSLATE_NOOP marks below, or
// the lookup finds no translation.
QString Tr(const char* AText)
{
    return QCoreApplication::translate("vendrix::TFollowUpMX", AText);
}

QString ChangedMessage()
{
    return Tr("The wanted deposits of the reservation were changed meanwhile.\r\nPlease try again.");
}

// The hotel written into the follow-ups and the hotel customer the postings are
// booked on: under cotMPMS the reservation's, otherwise -1 both.
std::pair<int, int> HotelOf(int AReferenceNumber)
{
    // The pair -1, -1 goes on unchanged into the follow-up's hotel field and the posting's
    // customer. Under cotMPMS the hotel is kept even when no customer is found for it; just the
    // customer falls back to -1.
    if (TCentralOfficeSMX::CentralBookingType() != cotMPMS)
        return {-1, -1};
    const int hotel = TReservationMainFX::GetHotelNumberFromReferenceNumber(AReferenceNumber);
    int customer = -1;
    if (!TCustomerFX::GetCustomerNumberFromHotelNumber(hotel, customer))
        customer = -1;
    return {hotel, customer};
}

// The rows of DepositCalc with a reference of 0 or more.
std::vector<TDepositDialogRow> DepositCalcRows(int AReferenceNumber, int AGuestNumber, int ANewStatus)
{
    TReservationFX q;
    q.SelectDepositCalc(AReferenceNumber, AGuestNumber, ANewStatus);
    q.Open();
    std::vector<TDepositDialogRow> rows;
    for (q.First(); !q.Eof(); q.Next()) {
        if (q.FieldByName(QStringLiteral("ReferenceNumber")).toInt() < 0)
            continue;
        TDepositDialogRow row;
        row.RuleNumber = q.FieldByName(QStringLiteral("RuleNumber")).toInt();
        row.Note = q.FieldByName(QStringLiteral("RuleNote")).toString();
        row.Amount = TCurrency::VarToCurrencyDef(q.FieldByName(QStringLiteral("RuleAmount")), TCurrency());
        row.Date = q.FieldByName(QStringLiteral("RuleDate")).toDateTime();
        rows.push_back(row);
    }
    return rows;
}

// Whether the answer differs from the calculated row of its rule.
bool OverWritten(const std::vector<TDepositDialogRow>& ACalculated, const TDepositDialogRow& ARow)
{
    // The first calculated row with the same rule decides. If rule 4 was calculated at 100.00 and
    // answered with 120.00 the result is true; an untouched row gives false. The date is compared
    // with its time of day, so a shifted time alone also counts as a change. An answer whose rule
    // was not calculated counts as overwritten.
    for (const TDepositDialogRow& c : ACalculated)
        if (c.RuleNumber == ARow.RuleNumber)
            return !(c.Note == ARow.Note && c.Amount == ARow.Amount && c.Date == ARow.Date);
    return true;
}

// A block of consecutive global transaction numbers, reserved in one draw.
class TGlobalNumbers {
public:
    // With a count of 0 nothing is drawn. The drawn value is used as the first of the block: for a
    // count of 3 and a drawn 500, Take gives 500, 501 and 502.
    TGlobalNumbers(TDbState* AState, int ACount)
        : FNext(ACount > 0 ? TIdentityFX::GetNext(idtGlobalTransaction, ACount, -1, -1, QDateTime(), AState) : 0)
    {
    }
    // There is no check against the reserved count, so the caller must take at most as many
    // numbers as it asked for. The loops below keep to this by counting their postings before the
    // draw.
    int Take() { return FNext++; }

private:
    int FNext;
};

// A refused posting leaves by exception and not through AErrorMessage. The follow-up writes before
// it are already on AState, so the exception keeps the calling method from going on as if
// follow-up and posting belonged together.
void Post(TDbState* AState, int ACustomerNumber, TCharge& ACharge, const QString& AFailure)
{
    QString error;
    if (!TWantedDepositPosting::Get()->Post(AState, ACustomerNumber, ACharge, error))
        throw EOrvantaException(kClass, QStringLiteral("Post"), AFailure + error);
}

// The reversal is addressed by folio, with the reservation number set to 0, because it has to meet
// the posting already made there. WantedCharge does the opposite: folio 0, and the reservation and
// guest as the target. In both, DepositFollowupNumber ties the posting to its follow-up.
void CancelCharge(TCharge& ACharge, int AFollowUpNumber, int AFolioNumber, const TCurrency& APrice, int AGlobalNumber)
{
    ACharge.FK_Department = LoginDepartment();
    ACharge.UserIDNumber = LoginUser();
    ACharge.FolioNumber = AFolioNumber;
    ACharge.PostOnReferenceNumber = 0;
    ACharge.ChargeDepositType = dctCancelWantedDeposit;
    ACharge.Price = APrice;
    ACharge.DepositFollowupNumber = AFollowUpNumber;
    ACharge.GlobalTransactionNumber = AGlobalNumber;
}

void WantedCharge(TCharge& ACharge, int AReferenceNumber, int AGuestNumber, const TDepositDialogRow& ARow,
                  int AFollowUpNumber, int AGlobalNumber)
{
    ACharge.FK_Department = LoginDepartment();
    ACharge.UserIDNumber = LoginUser();
    ACharge.FolioNumber = 0;
    ACharge.PostOnReferenceNumber = AReferenceNumber;
    ACharge.PostOnGuestNumber = qint16(AGuestNumber);
    ACharge.ChargeDepositType = dctWantedDeposit;
    ACharge.Price = ARow.Amount;
    ACharge.WareTextOverwrite = ARow.Note;
    ACharge.DepositFollowupNumber = AFollowUpNumber;
    ACharge.GlobalTransactionNumber = AGlobalNumber;
}

// The place name is translated separately and put in for %1, so one message text serves the three
// setup places named below.
QString DepartmentMessage(const char* AWhere)
{
    return Tr("Department must be assigned.\r\nPlease setup in Hotelsetup - Todo setup - %1.")
        .arg(QCoreApplication::translate("vendrix::TFollowUpMX", AWhere));
}

// The macro only marks these texts for the translation tools and leaves the plain literal;
// DepartmentMessage does the translation when the message is built.
const char* const kDefault = QT_TRANSLATE_NOOP("vendrix::TFollowUpMX", "Default");
const char* const kProvisional = QT_TRANSLATE_NOOP("vendrix::TFollowUpMX", "Provisional");
const char* const kDeposits = QT_TRANSLATE_NOOP("vendrix::TFollowUpMX", "Deposits");

// What a status rule does for a change.
struct TStatusRule {
    int Number = 0;
    TTodoRule Rule;
    bool MakeNew = false;
    // Departments and Where belong together: the first is the setting that is read, the second the
    // place named to the user when that setting is empty. Change one only with the other.
    TSetting Departments = hsFollowUpDefaultDepartmentsReservation;
    const char* Where = kDefault;
};

} // namespace

// The transaction manager works on the caller's AState, so the posting falls into the same unit of
// work as the follow-up it belongs to. AError is written only on failure.
bool TDoChargeDepositPosting::Post(TDbState* AState, int ACustomerNumber, TCharge& ACharge, QString& AError)
{
    TTransactionMX manager(AState);
    if (manager.DoCharge(ACustomerNumber, ACharge, false))
        return true;
    AError = manager.ErrorMsg;
    return false;
}

bool AskDepositProposal(TDepositProposal& AProposal)
{
    // With no rows the dialog is not opened and Saved becomes false. ChangeReservationStatus then
    // goes on without adding deposits, while RecalcDepositRules writes nothing at all.
    AProposal.Saved = !AProposal.Rows.empty() && TFollowUpDepositDialog::Get()->Show(AProposal);
    return AProposal.Saved;
}

// ------------------------------------------------------------ status change

TDepositProposal TFollowUpMX::PrepareStatusChange(int AReferenceNumber, int AGuestNumber, TReservationStatus AToStatus,
                                                  int ACurrencyNumber)
{
    TDepositProposal proposal;
    proposal.ReferenceNumber = AReferenceNumber;
    proposal.GuestNumber = AGuestNumber;
    proposal.CurrencyNumber = ACurrencyNumber;
    // A snapshot taken before the unit of work. ChangeReservationStatus reads the same list again
    // and compares the two, so states, types and both flags must be the same in the two calls; a
    // difference in just one of them could make the comparison fail although nobody changed
    // anything.
    proposal.OpenDeposits = TFollowUPFX::DepositsOfGuest(nullptr, AReferenceNumber, AGuestNumber, kOpenStates,
                                                         AllTypes(), true, false);
    // Rows goes to the user for editing, Calculated stays as it was so that OverWritten can later
    // tell which rows were altered. When automatic calculation is switched off both stay empty and
    // no dialog comes up.
    if (!THotelSetupTX::SettingBool(hsDepositCalcAutoDisable, 0)) {
        proposal.Calculated = DepositCalcRows(AReferenceNumber, AGuestNumber, int(AToStatus));
        proposal.Rows = proposal.Calculated;
    }
    return proposal;
}

// Writes a status change's follow-ups and postings on the caller's AState, in a fixed order:
// compare the snapshot, check the rules, apply them, withdraw the old wanted deposits, insert the
// answered ones, then the group and tentative checks. False comes with a message in AErrorMessage
// and can also come after the first writes, so the caller must not keep the unit of work then.
bool TFollowUpMX::ChangeReservationStatus(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                          TReservationStatus AFromStatus, TReservationStatus AToStatus,
                                          QString& AErrorMessage, const QDateTime& AArrivalDate,
                                          const QDateTime& ADepartureDate, int /*ACurrencyNumber*/,
                                          const TDepositProposal& AAnswer)
{
    AErrorMessage.clear();
    const auto [hotel, hotelCustomer] = HotelOf(AReferenceNumber);
    const QDate systemDate = THotelSetupTX::SystemDateGet();
    const bool autoDisabled = THotelSetupTX::SettingBool(hsDepositCalcAutoDisable, 0);

    // L, read once on the caller's state; a change since the proposal stops here.
    const std::vector<TGuestDeposit> open = TFollowUPFX::DepositsOfGuest(AState, AReferenceNumber, AGuestNumber,
                                                                         kOpenStates, AllTypes(), true, false);
    if (open != AAnswer.OpenDeposits) {
        AErrorMessage = ChangedMessage();
        return false;
    }

    // The status rules and what they need, checked before anything is written.
    std::vector<TStatusRule> rules;
    for (int n = 1; n <= TTodoRulesSMX::kRuleCount; ++n) {
        TStatusRule r;
        r.Number = n;
        r.Rule = TTodoRulesSMX::Rule(n);
        if (r.Rule.DepositType || !r.Rule.Active || r.Rule.Type_ == furtCreate)
            continue;
        // A furtChange rule looks at both ends of the change: with StatusSet {rsTentative} and
        // StatusNew rsConfirmed it applies to tentative to confirmed, but not to provisional to
        // confirmed. A furtCreateChange rule looks only at whether the new status is in its set.
        if (r.Rule.Type_ == furtChange && !(r.Rule.StatusSet.Contains(AFromStatus) && AToStatus == r.Rule.StatusNew))
            continue;
        if (r.Rule.Type_ == furtCreateChange && !r.Rule.StatusSet.Contains(AToStatus))
            continue;
        if (!RulePassesFilter(AState, r.Rule, AReferenceNumber, AGuestNumber))
            continue;
        if (r.Rule.Type_ == furtCreateChange) {
            r.Departments = hsFollowUpDefaultDepartmentsProvisional;
            r.Where = kProvisional;
        }
        r.MakeNew = r.Rule.MakeNewFollowup;
        // A missing department list matters only if the rule would really insert a follow-up. A
        // rule that already has one for this guest passes with an empty setting.
        if (r.MakeNew && TFollowUPFX::CountWithRule(AState, AReferenceNumber, AGuestNumber, n) == 0
            && THotelSetupTX::Setting(r.Departments, 0).trimmed().isEmpty()) {
            AErrorMessage = DepartmentMessage(r.Where);
            return false;
        }
        rules.push_back(r);
    }

    bool oldHandled = false;
    for (const TStatusRule& r : rules) {
        // The old follow-ups are dealt with once, by the first matching rule that asks for it, and
        // that rule's type decides how: furtChange cancels them, otherwise they are deleted. The
        // loop runs over the list read at the start, so follow-ups inserted by earlier rules of
        // this same change are not touched.
        if (r.Rule.DeleteOldTodo && !oldHandled) {
            for (const TGuestDeposit& old : open) {
                // Follow-ups without a type, log entries and those a user created survive the
                // clean-up.
                if (old.Type == futNone || old.Type == futLogReservation || old.UserCreated)
                    continue;
                if (r.Rule.Type_ == furtChange) {
                    if (old.State != fusDone)
                        TFollowUPFX::SetState(AState, old.Number, fusCanclled, -1, QDateTime());
                } else {
                    DeleteFollowup(AState, old.Number);
                }
            }
            oldHandled = true;
        }
        // The count keeps a rule from giving the same guest a second follow-up when the status
        // goes back and forth. It is read again here because the clean-up above may have changed
        // it since the check.
        if (!r.MakeNew || TFollowUPFX::CountWithRule(AState, AReferenceNumber, AGuestNumber, r.Number) > 0)
            continue;
        const QString departments = THotelSetupTX::Setting(r.Departments, 0).trimmed();
        // Still needed after the first check: that one let an empty setting pass when the rule
        // already had a follow-up, and the clean-up may have removed exactly that one.
        if (departments.isEmpty()) {
            AErrorMessage = DepartmentMessage(r.Where);
            return false;
        }
        TAutoFollowUp row;
        row.CreatedBy = LoginUser();
        row.Type = AToStatus == rsProvisional ? futProvisional
                   : AToStatus == rsTentative ? futTentative
                                              : futReservation;
        row.HotelNumber = hotel;
        row.RuleNumber = r.Number;
        row.Note = r.Rule.Text;
        row.State = fusNew;
        row.Priority = THotelSetupTX::SettingInt(hsDefaultFollowUpPriorityProvisional, 0);
        row.Shownname = atGuest;
        const QDate due = RuleDate(r.Rule.ComparedTo, r.Rule.Day, systemDate, AArrivalDate.date(),
                                   ADepartureDate.date(), QDate());
        // A due date in the past is moved up to the system date: due 3 May with system date 10 May
        // becomes 10 May at midnight. An invalid due date leaves the row without a date.
        if (due.isValid())
            row.Date = QDateTime(std::max(due, systemDate), QTime(0, 0));
        const int number = TFollowUPFX::InsertAutomatic(AState, row);
        LinkDepartmentUsers(AState, number, departments);
        TFollowUPFX::LinkGuest(AState, number, AReferenceNumber, AGuestNumber);
    }

    if (!autoDisabled) {
        // The withdrawn wanted deposits and their postings.
        const bool hasFolio = !TFolioFX::SelectedFolioNumbers(AReferenceNumber, AGuestNumber, AState).isEmpty();
        // Read after the rules have run, so the state set takes in fusCanclled as well: a deposit
        // that a rule cancelled a moment ago must still be found here, or its wanted posting would
        // stay on the folio.
        const std::vector<TGuestDeposit> ruled = TFollowUPFX::DepositsOfGuest(
            AState, AReferenceNumber, AGuestNumber, {fusNone, fusNew, fusChanged, fusCanclled}, AllTypes(), false,
            true);
        struct TCancel {
            int Number;
            int Folio;
            TCurrency Price;
        };
        std::vector<TCancel> cancels;
        for (const TGuestDeposit& entry : open) {
            // Only follow-ups that are in both lists are withdrawn. An entry of the first list
            // that this second, differently filtered read does not return keeps its state.
            const bool isRuled = std::any_of(ruled.begin(), ruled.end(),
                                             [&](const TGuestDeposit& d) { return d.Number == entry.Number; });
            if (!isRuled)
                continue;
            TFollowUPFX::SetState(AState, entry.Number, fusCanceledDeposits, -1, QDateTime());
            TCancel cancel{entry.Number, 0, {}};
            // A reversal is noted only when the guest has a folio and a wanted posting is found;
            // that call also fills in the folio and price to reverse. The reversals are collected
            // first because the number block below needs their count.
            if (hasFolio && TFollowUPFX::WantedDepositPosting(AState, entry.Number, cancel.Folio, cancel.Price))
                cancels.push_back(cancel);
        }
        TGlobalNumbers numbers(AState, int(cancels.size()));
        for (const TCancel& c : cancels) {
            TCharge charge;
            CancelCharge(charge, c.Number, c.Folio, c.Price, numbers.Take());
            Post(AState, hotelCustomer, charge,
                 QStringLiteral("Error in charge wanted deposit (TFollowUpMX.ChangeReservationStatus) : "));
        }
    }

    if (THotelSetupTX::SettingBool(hsCalcEnvironmentFeeViaArrangementLine, 0))
        TReservationArrangements::Get()->SaveEnvironmentFeeToArrangementLine(AState, AReferenceNumber);

    // Rows exist only if the user saved the dialog. The switch is tested again here, so deposits
    // answered before automatic calculation was turned off are not written.
    if (!autoDisabled && AAnswer.Saved && !AAnswer.Rows.empty()) {
        const QString departments = THotelSetupTX::Setting(hsFollowUpDefaultDepartmentsProvisional, 0).trimmed();
        TGlobalNumbers numbers(AState, int(AAnswer.Rows.size()));
        for (const TDepositDialogRow& answer : AAnswer.Rows) {
            TAutoFollowUp row;
            row.CreatedBy = LoginUser();
            row.Priority = fupNone;
            row.State = fusNone;
            row.HotelNumber = hotel;
            row.Type = futDeposit;
            row.Shownname = atGuest;
            row.Note = answer.Note;
            row.DepositAmount = answer.Amount;
            row.RuleNumber = answer.RuleNumber;
            // A row left without a valid date falls due on the system date at midnight.
            row.Date = answer.Date.isValid() ? answer.Date : QDateTime(systemDate, QTime(0, 0));
            row.OverWritten = OverWritten(AAnswer.Calculated, answer);
            // The follow-up is inserted before its posting and links because all of them need its
            // number.
            const int number = TFollowUPFX::InsertAutomatic(AState, row);
            TCharge charge;
            WantedCharge(charge, AReferenceNumber, AGuestNumber, answer, number, numbers.Take());
            Post(AState, hotelCustomer, charge,
                 QStringLiteral("Error in charge wanted deposit: TFollowUpMX.ChangeReservationStatus"));
            LinkDepartmentUsers(AState, number, departments);
            TFollowUPFX::LinkGuest(AState, number, AReferenceNumber, AGuestNumber);
        }
    }

    const auto [rooms, arrival] = TFollowUPFX::HeadRoomLines(AState, AReferenceNumber);
    CheckAndMakeGroupFollowUp(AState, AReferenceNumber, AGuestNumber, rooms, arrival, systemDate, hotel);
    CheckAndMakeTentativeFollowup(AState, AReferenceNumber, AGuestNumber, rooms, arrival, systemDate, AToStatus, hotel);

    static const TReservationStatusSet onHold{rsWaitinglist, rsTentative};
    static const TReservationStatusSet decided{rsConfirmed,  rsProvisional, rsGuaranteed, rsInhouse,
                                               rsOutOfHouse, rsCancelled,   rsNoShow};
    // Only a move from on hold to decided closes the tentative follow-ups: tentative to confirmed
    // does, waiting list to tentative does not, and confirmed to cancelled does not either because
    // it did not start on hold.
    if (onHold.Contains(AFromStatus) && decided.Contains(AToStatus))
        CancelActiveFollowup(AState, AReferenceNumber, AGuestNumber, {futTentative});
    return true;
}

// -------------------------------------------------------- deposit recalculation

TDepositProposal TFollowUpMX::PrepareDepositRecalc(const QDateTime& AOldArrivalDate, const QDateTime& AOldDepartureDate,
                                                   const QDateTime& /*ACreateDate*/, const QDateTime& ANewArrivalDate,
                                                   const QDateTime& ANewDepartureDate, int AReferenceNumber,
                                                   int AGuestNumber, int ACurrencyNumber, bool AOverrideAutoCalcCheck)
{
    TDepositProposal proposal;
    proposal.ReferenceNumber = AReferenceNumber;
    proposal.GuestNumber = AGuestNumber;
    proposal.CurrencyNumber = ACurrencyNumber;
    // Stop tells RecalcDepositRules to leave at once without writing. The override lets a caller
    // recalculate although automatic calculation is switched off.
    if (THotelSetupTX::SettingBool(hsDepositCalcAutoDisable, 0) && !AOverrideAutoCalcCheck) {
        proposal.Stop = true;
        return proposal;
    }
    // The dates as whole days since the base day of stored dates; none at all is 0.
    const QDate base(1899, 12, 30);
    qint64 sum = 0;
    for (const QDateTime& d : {AOldArrivalDate, AOldDepartureDate, ANewArrivalDate, ANewDepartureDate})
        if (d.isValid())
            sum += base.daysTo(d.date());
    if (sum <= 0) {
        proposal.Stop = true;
        return proposal;
    }
    proposal.Calculated = DepositCalcRows(AReferenceNumber, AGuestNumber, 8);
    // The calculation reads the stored stay, which the caller changes only in its
    // unit of work: the rules' due dates follow the new dates here.
    const QDate today = THotelSetupTX::SystemDateGet();
    for (TDepositDialogRow& row : proposal.Calculated) {
        // Rows whose rule number is outside 1 to kRuleCount have no rule to derive a date from and
        // keep the calculated one. For the others the day is replaced and the time of day kept.
        if (row.RuleNumber < 1 || row.RuleNumber > TTodoRulesSMX::kRuleCount)
            continue;
        const TTodoRule rule = TTodoRulesSMX::Rule(row.RuleNumber);
        const QDate due = RuleDate(rule.ComparedTo, rule.Day, today, ANewArrivalDate.date(), ANewDepartureDate.date(),
                                   row.Date.date());
        row.Date = QDateTime(std::max(due, today), row.Date.time());
    }
    proposal.OpenDeposits = TFollowUPFX::DepositsOfGuest(nullptr, AReferenceNumber, AGuestNumber, kOpenStates,
                                                         {futDeposit}, true, false);
    // The counts choose the way RecalcDepositRules works. Two open and two calculated deposits are
    // updated in place; two open and three calculated are all replaced. With none on either side
    // the counts are equal, Rows stays empty and nothing is asked or written.
    proposal.SameCount = proposal.OpenDeposits.size() == proposal.Calculated.size();
    if (!proposal.SameCount) {
        proposal.Rows = proposal.Calculated;
        return proposal;
    }
    proposal.ShowCancelButton = false;
    const QDate systemDate = THotelSetupTX::SystemDateGet();
    // The stay's total and the cancellation fee are read once, on a unit that
    // writes nothing that stays (the work key's draw and the procedures' work rows
    // are rolled back).
    std::optional<double> total;
    double fee = 0;
    auto readTotal = [&] {
        if (total)
            return;
        TXStateGuard work(QStringLiteral("TFollowUpMX.PrepareDepositRecalc"));
        const int key = TIdentityFX::GetNext(idtAddress, 1, -1, -1, QDateTime(), work.State());
        total = TReservationFX::GetTotalPriceFromReservation(work.State(), AReferenceNumber, AGuestNumber, key, 0, 0);
        fee = TReservationFX::GetCancellationFeeFromReservation(work.State(), AReferenceNumber, AGuestNumber, key, 1);
        work.Rollback();
    };
    // The cancellation fee goes in full onto the first percentage deposit and onto no other. With
    // a total of 800, a fee of 50 and two rules of 25 percent, the first becomes 50 + 200 = 250
    // and the second 200. Adding it to each would ask for the fee twice.
    bool firstPercentage = true;
    for (const TGuestDeposit& d : proposal.OpenDeposits) {
        const TTodoRule rule = TTodoRulesSMX::Rule(d.RuleNumber);
        const QDate oldDate = d.Date.date();
        QDate date = RuleDate(rule.ComparedTo, rule.Day, systemDate, ANewArrivalDate.date(), ANewDepartureDate.date(),
                              oldDate);
        if (date.isValid() && date < systemDate)
            date = systemDate;
        TCurrency amount = d.Amount;
        if (d.Type == futDeposit && rule.Procent) {
            // The total and the fee are needed only for percentage rules, so a stay with fixed
            // amounts alone does not open the extra unit of work. A second percentage deposit uses
            // the values already read.
            readTotal();
            const double part = rule.Amount / 100.0 * *total;
            amount = TCurrency::FromDouble(firstPercentage ? fee + part : part);
            firstPercentage = false;
        } else if (d.RuleNumber >= 0) {
            amount = TCurrency::FromDouble(rule.Amount);
        }
        TDepositDialogRow row;
        row.HasOld = true;
        row.OldAmount = d.Amount;
        row.OldDate = d.Date;
        // A negative rule number means there is no rule to recompute from, so the first calculated
        // row supplies rule, note, amount and date, while the old amount and date still show the
        // present deposit.
        if (d.RuleNumber < 0) {
            if (!proposal.Calculated.empty() && d.Type == futDeposit) {
                const TDepositDialogRow& first = proposal.Calculated.front();
                row.RuleNumber = first.RuleNumber;
                row.Note = first.Note;
                row.Amount = first.Amount;
                row.Date = first.Date;
                proposal.Rows.push_back(row);
            }
            continue;
        }
        // A deposit with rule number 0 matches neither branch and gives no row.
        if (d.RuleNumber >= 1) {
            row.RuleNumber = d.RuleNumber;
            row.Note = d.Note;
            row.Amount = amount;
            row.Date = QDateTime(date, d.Date.time());
            proposal.Rows.push_back(row);
        }
    }
    return proposal;
}

// Writes the answered recalculation. True is returned only for a stopped proposal; after a
// completed write the result is false with AErrorMessage empty, so a refusal is recognised by the
// message and not by the result.
bool TFollowUpMX::RecalcDepositRules(TDbState* AState, int AReferenceNumber, int AGuestNumber, QString& AErrorMessage,
                                     const TDepositProposal& AAnswer)
{
    AErrorMessage.clear();
    if (AAnswer.Stop)
        return true;
    if (!AAnswer.Saved || AAnswer.Rows.empty())
        return false;
    // Must use the same states, types and flags as PrepareDepositRecalc, because the two lists are
    // compared as a whole.
    const std::vector<TGuestDeposit> open = TFollowUPFX::DepositsOfGuest(AState, AReferenceNumber, AGuestNumber,
                                                                         kOpenStates, {futDeposit}, true, false);
    if (open != AAnswer.OpenDeposits) {
        AErrorMessage = ChangedMessage();
        return false;
    }
    // Unlike HotelOf, the hotel is read under every booking type here; only the posting customer
    // depends on cotMPMS.
    const int hotel = TReservationMainFX::GetHotelNumberFromReferenceNumber(AReferenceNumber);
    int hotelCustomer = -1;
    if (TCentralOfficeSMX::CentralBookingType() == cotMPMS
        && !TCustomerFX::GetCustomerNumberFromHotelNumber(hotel, hotelCustomer))
        hotelCustomer = -1;
    const char* const failure = "Error in charge wanted deposit: TFollowUpMX.RecalcDepositRules";

    if (AAnswer.SameCount) {
        const bool hasFolio = !TFolioFX::SelectedFolioNumbers(AReferenceNumber, AGuestNumber, AState).isEmpty();
        const std::vector<TGuestDeposit> ruled = TFollowUPFX::SelectDepositRules(AState, AReferenceNumber, AGuestNumber,
                                                                                 {fusDone, fusCanceledDeposits});
        // Row points into AAnswer.Rows and FollowUp into ruled, so neither vector may be changed
        // while the list of changes is in use.
        struct TChange {
            const TDepositDialogRow* Row;
            const TGuestDeposit* FollowUp;
            bool AmountChanged;
        };
        std::vector<TChange> changes;
        int postingRows = 0;
        for (const TDepositDialogRow& row : AAnswer.Rows) {
            const auto it = std::find_if(ruled.begin(), ruled.end(),
                                         [&](const TGuestDeposit& d) { return d.RuleNumber == row.RuleNumber; });
            if (it == ruled.end())
                continue;
            // Only a different amount leads to postings. A changed note or date is written to the
            // follow-up alone and takes no transaction number.
            const bool changed = row.Amount != it->Amount;
            changes.push_back({&row, &*it, changed});
            postingRows += changed ? 1 : 0;
        }
        TGlobalNumbers numbers(AState, postingRows);
        for (const TChange& c : changes) {
            // The reversal and the new wanted posting of one deposit share a number. Going from
            // 200.00 to 250.00 reverses the price found on the folio and posts 250.00, both under
            // the same global number, which is why one number per changed row is enough.
            const int global = c.AmountChanged ? numbers.Take() : 0;
            int folio = 0;
            TCurrency price;
            // Without a folio or an earlier posting there is nothing to reverse, but the new
            // amount is still posted below.
            if (c.AmountChanged && hasFolio
                && TFollowUPFX::WantedDepositPosting(AState, c.FollowUp->Number, folio, price)) {
                TCharge cancel;
                CancelCharge(cancel, c.FollowUp->Number, folio, price, global);
                Post(AState, hotelCustomer, cancel, QString::fromLatin1(failure));
            }
            TFollowUPFX::SetDeposit(AState, c.FollowUp->Number, c.Row->Amount, c.Row->Note, c.Row->Date);
            if (c.AmountChanged) {
                TCharge wanted;
                WantedCharge(wanted, AReferenceNumber, AGuestNumber, *c.Row, c.FollowUp->Number, global);
                Post(AState, hotelCustomer, wanted, QString::fromLatin1(failure));
            }
        }
        return false;
    }

    // Every deposit replaced: the department list is checked before the old ones go.
    const QString departments = THotelSetupTX::Setting(hsFollowUpDefaultDepartmentsDeposits, 0).trimmed();
    if (departments.isEmpty()) {
        AErrorMessage = DepartmentMessage(kDeposits);
        return false;
    }
    if (!open.empty())
        TReservationFX::CancelDepositOnReservation(AState, AReferenceNumber, AGuestNumber, false, LoginUser());
    const QList<int> addressTypes = TFollowUPFX::AddressTypesOfGuest(AState, AReferenceNumber, AGuestNumber);
    // The deposit is shown under the company if the guest has one, otherwise under the agency,
    // otherwise under the guest.
    const int shownName = addressTypes.contains(atCompany)  ? int(atCompany)
                          : addressTypes.contains(atAgency) ? int(atAgency)
                                                            : int(atGuest);
    const int country = TCountryFX::CountryNumber(THotelSetupTX::Setting(hsCountryCode, 0));
    TGlobalNumbers numbers(AState, int(AAnswer.Rows.size()));
    for (const TDepositDialogRow& answer : AAnswer.Rows) {
        TAutoFollowUp row;
        row.CreatedBy = LoginUser();
        row.HotelNumber = hotel;
        row.Type = futDeposit;
        row.Shownname = shownName;
        row.Note = answer.Note;
        row.DepositAmount = answer.Amount;
        row.RuleNumber = answer.RuleNumber;
        row.Date = answer.Date;
        row.OverWritten = OverWritten(AAnswer.Calculated, answer);
        row.Priority = fupNone;
        row.State = fusNone;
        row.CompletedBy = LoginUser();
        const int number = TFollowUPFX::InsertAutomatic(AState, row);
        TCharge charge;
        // One number is taken per row, matching the block drawn for the size of AAnswer.Rows; a
        // row skipped or posted twice in this loop would break that count.
        WantedCharge(charge, AReferenceNumber, AGuestNumber, answer, number, numbers.Take());
        charge.CountryNumber = country;
        Post(AState, hotelCustomer, charge, QString::fromLatin1(failure));
        LinkDepartmentUsers(AState, number, departments);
        TFollowUPFX::LinkGuest(AState, number, AReferenceNumber, AGuestNumber);
    }
    return false;
}

} // namespace vendrix
