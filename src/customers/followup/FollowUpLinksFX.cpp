#include "customers/followup/FollowUpLinksFX.h"

#include "core/NumberDate.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/DataSet.h"
#include "data/sets/SharedQuery.h"

namespace vendrix {

namespace {

const QString kWithFollowup = QStringLiteral(
    "/*TReservationFollowUpXTabFX.SelectWithFollowup*/SELECT FU.DepositAmount, FU.Date, FU.RuleNumber, FU.Note,"
    " FU.State, (CASE WHEN COALESCE(FU.RuleNumber, -1) > 0 THEN FU.RuleNumber ELSE 99 END) AS SortOrder"
    " FROM FollowUp FU INNER JOIN ReservationFollowUpXTab RFUX ON RFUX.FollowUpNumber = FU.FollowUpNumber"
    " WHERE RFUX.ReferenceNumber = :Reference AND RFUX.GuestNumber = :Guest AND FU.State <> 4"
    " AND (:AnyType = 1 OR ((CAST(:Types AS BIGINT) >> FU.Type) & 1) = 1)"
    " ORDER BY FU.Date, SortOrder, FU.FollowUpNumber");

const QString kLinkExists = QStringLiteral("/*TCustomerXTABFollowUpFX.Exists*/SELECT COUNT(*) FROM CustomerXTABFollowUP"
                                           " WHERE CustomerNumber = :Customer AND FollowupNumber = :FollowUp");

const QString kUsersOfFollowUp = QStringLiteral(
    "/*TPersonelFollowUpXTabFX.UserAllowedThisFollowUp*/SELECT UserIDNumber FROM PersonalFollowUpXTab"
    " WHERE FollowUpNumber = :FollowUp");

QVariant Column(const TBaseQuery& AQuery, const char* AName)
{
    const int index = AQuery.FieldIndex(QLatin1String(AName));
    return index < 0 ? QVariant() : AQuery.FieldValue(index);
}

void SetIfThere(TRowSet& ARows, const QString& AName, const QVariant& AValue)
{
    if (ARows.FieldExists(AName))
        ARows.SetFieldByName(AName, AValue);
}

} // namespace

TReservationFollowUpXTabFX::TReservationFollowUpXTabFX(TDbState* AState)
    : TBaseReservationFollowUpXTabFX(AState, QStringLiteral("TReservationFollowUpXTabFX"))
{
}

void TReservationFollowUpXTabFX::SelectWithFollowup(TBaseQuery& AQuery, int AReferenceNumber, int AGuestNumber,
                                                    TFollowUpTypeSet AFollowUpTypeSet)
{
    AQuery.Close();
    AQuery.SetCommand(kWithFollowup);
    AQuery.CommandParams().Set(QStringLiteral("Reference"), AReferenceNumber);
    AQuery.CommandParams().Set(QStringLiteral("Guest"), AGuestNumber);
    AQuery.CommandParams().Set(QStringLiteral("AnyType"), AFollowUpTypeSet.IsEmpty() ? 1 : 0);
    AQuery.CommandParams().Set(QStringLiteral("Types"), qint64(AFollowUpTypeSet.Bits()));
}

void TReservationFollowUpXTabFX::ReservationDepositGet(int AReferenceNumber, int AGuestNumber, TRowSet* ADeposits,
                                                       TRowSet* AMaster)
{
    if (!ADeposits || AReferenceNumber < 1 || AGuestNumber < 0)
        return;
    TBaseQuery q;
    SelectWithFollowup(q, AReferenceNumber, AGuestNumber, {futReservation, futDeposit});
    q.Open();
    int index = 1;
    for (q.First(); !q.Eof(); q.Next(), ++index) {
        const TCurrency amount = TCurrency::VarToCurrencyDef(Column(q, "DepositAmount"), TCurrency());
        if (amount == TCurrency() || Column(q, "State").toInt() >= fusDone)
            continue;
        const QDate date = TTDateTime::VarToDateTimeDef(Column(q, "Date"), QDateTime()).date();
        const QString text = Column(q, "Note").toString();
        ADeposits->Append();
        ADeposits->SetFieldByName(QStringLiteral("Date"), date);
        ADeposits->SetFieldByName(QStringLiteral("Text"), text);
        ADeposits->SetFieldByName(QStringLiteral("Amount"), QVariant::fromValue(amount));
        ADeposits->Post();
        const int rule = Column(q, "RuleNumber").toInt();
        if (rule >= 1 && rule <= 3)
            index = rule;
        if (AMaster && index <= 3) {
            const QString task = QStringLiteral("Task%1").arg(index);
            SetIfThere(*AMaster, task + QStringLiteral("Date"), date);
            SetIfThere(*AMaster, task + QStringLiteral("Text"), text);
            SetIfThere(*AMaster, task + QStringLiteral("Amount"), QVariant::fromValue(amount));
        }
    }
    ADeposits->First();
}

QDateTime TReservationFollowUpXTabFX::ReservationCreatedDate(int AReferenceNumber)
{
    TBaseQuery q;
    q.SetCommand(QStringLiteral("/*TReservationFollowUpXTabFX.ReservationCreatedDate*/SELECT FU.Date FROM FollowUp FU"
                                " INNER JOIN ReservationFollowUpXTab RFUX ON RFUX.FollowUpNumber = FU.FollowUpNumber"
                                " WHERE RFUX.ReferenceNumber = :Reference AND FU.Type = :Type AND FU.SubType = :SubType"
                                " ORDER BY FU.FollowUpNumber"));
    q.CommandParams().Set(QStringLiteral("Reference"), AReferenceNumber);
    q.CommandParams().Set(QStringLiteral("Type"), int(futLogReservation));
    q.CommandParams().Set(QStringLiteral("SubType"), int(fustCreated));
    q.Open();
    return q.Eof() ? QDateTime() : TTDateTime::VarToDateTimeDef(q.FieldValue(0), QDateTime());
}

void TReservationFollowUpXTabFX::ReservationLogAdd(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                                   int AFollowUpNumber)
{
    TReservationFollowUpXTabFX link(AState);
    link.Insert();
    link.Properties().SetReferenceNumber(AReferenceNumber);
    link.Properties().SetGuestNumber(AGuestNumber);
    link.Properties().SetFollowUpNumber(AFollowUpNumber);
    link.ExecSQL();
}

TCustomerXTABFollowUpFX::TCustomerXTABFollowUpFX(TDbState* AState)
    : TBaseCustomerXTABFollowUPFX(AState, QStringLiteral("TCustomerXTABFollowUpFX"))
{
}

bool TCustomerXTABFollowUpFX::Exists(TDbState* AState, int ACustomerNumber, int AFollowUpNumber)
{
    TBaseQuery q(AState);
    q.SetCommand(kLinkExists);
    q.CommandParams().Set(QStringLiteral("Customer"), ACustomerNumber);
    q.CommandParams().Set(QStringLiteral("FollowUp"), AFollowUpNumber);
    q.Open();
    return !q.IsEmpty() && q.FieldValue(0).toInt() > 0;
}

void TCustomerXTABFollowUpFX::Add(TDbState* AState, int ACustomerNumber, int AFollowUpNumber)
{
    if (Exists(AState, ACustomerNumber, AFollowUpNumber))
        return;
    TCustomerXTABFollowUpFX link(AState);
    link.Insert();
    link.Properties().SetCustomerNumber(ACustomerNumber);
    link.Properties().SetFollowupNumber(AFollowUpNumber);
    link.ExecSQL();
}

void TCustomerXTABFollowUpFX::Remove(TDbState* AState, int ACustomerNumber, int AFollowUpNumber)
{
    TCustomerXTABFollowUpFX link(AState);
    link.Properties().SetCustomerNumber(ACustomerNumber);
    link.Properties().SetFollowupNumber(AFollowUpNumber);
    link.Delete();
    link.ExecSQL();
}

TPersonelFollowUpXTabFX::TPersonelFollowUpXTabFX(TDbState* AState)
    : TBasePersonalFollowUpXTabFX(AState, QStringLiteral("TPersonelFollowUpXTabFX"))
{
}

bool TPersonelFollowUpXTabFX::UserAllowedThisFollowUp(int AUserID, int AFollowUpNumber)
{
    if (AUserID < 1 || AFollowUpNumber < 1)
        return false;
    if (FReadFollowUp != AFollowUpNumber) {
        TBaseQuery q(State());
        q.SetCommand(kUsersOfFollowUp);
        q.CommandParams().Set(QStringLiteral("FollowUp"), AFollowUpNumber);
        q.Open();
        FLinkedUsers.clear();
        for (q.First(); !q.Eof(); q.Next())
            FLinkedUsers.insert(q.FieldValue(0).toInt());
        FReadFollowUp = AFollowUpNumber;
    }
    return !FLinkedUsers.contains(AUserID);
}

TFollowupRoomsXtabFX::TFollowupRoomsXtabFX(TDbState* AState)
    : TBaseFollowupRoomsXtabFX(AState, QStringLiteral("TFollowupRoomsXtabFX"))
{
}

void TFollowupRoomsXtabFX::DeleteExisting(TDbState* AState, int AFollowupNumber)
{
    if (AFollowupNumber < 1)
        return;
    TFollowupRoomsXtabFX links(AState);
    links.Properties().SetFK_FollowupNumber(AFollowupNumber);
    links.Delete();
    links.ExecSQL();
}

TCustomerXTABFollowUpFX& TCustomerXTABFollowUpFX::Shared()
{
    return SharedOpenQuery<TCustomerXTABFollowUpFX>(QStringLiteral("TCustomerXTABFollowUpFX.Shared"),
                                                    [](TCustomerXTABFollowUpFX&) {});
}

TCustomerFollowUpXTab::TCustomerFollowUpXTab(TDbState* AState)
    : TBaseCustomerXTABFollowUPFX(AState, QStringLiteral("TCustomerFollowUpXTab"))
{
}

bool TCustomerFollowUpXTab::SelectCustomerSpecific(int ACustNumber)
{
    return MoveTo(QStringLiteral("CustomerNumber"), ACustNumber);
}

bool TCustomerFollowUpXTab::SelectFollowUpSpecific(int AFollowUpNumber)
{
    return MoveTo(QStringLiteral("FollowupNumber"), AFollowUpNumber);
}

bool TCustomerFollowUpXTab::MoveTo(const QString& AField, int ANumber)
{
    TDataSet& rows = ActiveDataset();
    if (!rows.Active())
        return false;
    return rows.Locate(AField, {ANumber});
}

} // namespace vendrix
