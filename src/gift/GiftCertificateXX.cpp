/*
 * Runs the certificate list's window: loading by a stored selection, extending expiry dates,
 * linking cards and cancelling certificates. LoadData stores the selection in members, and
 * RefreshData reads with it again after a prolongation, a card link or a cancel run, so the list
 * shows what was written. Prolong commits each row separately and takes it back with UndoProlong
 * when the chain does not agree. Cancel posts on a sales folio, so CreateFolio has to succeed
 * first, and CloseFolio gives up the lock afterwards.
 */
#include "gift/GiftCertificateXX.h"

#include "gift/GiftCertificateMX.h"
#include "gift/GiftTokenHelper.h"
#include "gift/GiftTokenTypeFX.h"

#include "data/XState.h"
#include "folio/manager/Charge.h"
#include "folio/manager/TransactionTX.h"
#include "folio/store/FolioFX.h"
#include "data/sets/BasicClient.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupMX.h"
#include "settings/HotelSetupTX.h"
#include "types/FolioType.h"
#include "types/PaymentType.h"

#include <exception>

namespace vendrix {

TGiftCertificateXX::TGiftCertificateXX() : TBaseXX(false, QStringLiteral("TGiftCertificateXX"))
{
    FMX = std::make_unique<TGiftCertificateMX>(FState);
}

TGiftCertificateXX::~TGiftCertificateXX() = default;

bool TGiftCertificateXX::LoadData(TGiftCertificateStatusSet AStatusSet, const QString& AGiftTokenTypeCSV,
                                  const QDate& AShowDate, TDateSearchMode AShowDateType, int AHotelCustomerNumber)
{
    StatusSet = AStatusSet;
    GiftCertificateTypeCSV = AGiftTokenTypeCSV;
    ShowDate = AShowDate;
    ShowDateType = AShowDateType;
    HotelCustomerNumber = AHotelCustomerNumber;
    return RefreshData();
}

bool TGiftCertificateXX::RefreshData()
{
    const bool loaded = FMX->RefreshData(FState, StatusSet, GiftCertificateTypeCSV, ShowDate, ShowDateType,
                                         HotelCustomerNumber);
    if (!loaded)
        FEditable = false;
    return loaded;
}

bool TGiftCertificateXX::ApplyData()
{
    return Editable() && FMX->ApplyData();
}

bool TGiftCertificateXX::GetModified()
{
    return Editable() && FMX->Modified();
}

bool TGiftCertificateXX::ValidateData()
{
    return Editable() && FMX->ValidateData();
}

void TGiftCertificateXX::SetHandleInvalidData(THandleInvalidData AValue)
{
    // The base hands the handler no error list: this one hands it the manager's.
    FMX->HandleInvalidData = AValue;
    TBaseXX::SetHandleInvalidData([this, AValue](TDataSet* ADataSet, TValidateDataSet*) {
        return AValue ? AValue(ADataSet ? ADataSet : FMX->GetDetailDataset(), &FMX->ValidateDataSet()) : false;
    });
}

TBasicClient* TGiftCertificateXX::List() const
{
    return FMX->GetDetailDataset();
}

// The old date, the new date and the log's time go back through the references, because
// UndoProlong needs these very values to reverse the write. The result is false, with nothing
// changed, when the certificate has no expiry row.
bool TGiftCertificateXX::ProlongOne(const TProlongRow& ARow, int AMonths, QDateTime& AOld, QDateTime& ANew,
                                    QDateTime& AAt)
{
    TXStateGuard unit(ClassName() + QStringLiteral(".Prolong"));
    TGiftTokenExpireFX expire(unit.State());
    expire.Properties().SetFK_GiftTokenId(ARow.Id);
    expire.Open();
    if (expire.Eof())
        return false;
    AOld = expire.Properties().ExpireDate();
    expire.Close();
    // The months count from the old expiry date, not from today: a certificate ending on 10 May
    // and extended by 3 months ends on 10 August, even if it had already expired.
    ANew = TGiftCertificateMX::CalcExpireDate(AOld, AMonths);
    TGiftTokenExpireFX change(unit.State());
    change.Properties().SetFK_GiftTokenId(ARow.Id);
    change.Edit();
    change.Properties().SetExpireDate(ANew);
    change.ExecSQL();
    // One reading serves both the log row and the caller, so the undo can match it.
    AAt = THotelSetupMX::SystemDateTime();
    TGiftTokenProlongLogFX log(unit.State());
    log.Insert();
    log.Properties().SetFK_GiftTokenId(ARow.Id);
    log.Properties().SetFK_UserIdNumber(GetLoginSMX()->UserIDNumber());
    log.Properties().SetNew_ExpireDate(ANew);
    log.Properties().SetOld_ExpireDate(AOld);
    log.Properties().SetProlongDate(AAt);
    log.ExecSQL();
    unit.Commit();
    return true;
}

// Restores the old date and deletes the log row in one unit, so that neither change stands without
// the other. The log row is picked by certificate, new date and prolong time, which tells it from
// the certificate's other prolongations.
void TGiftCertificateXX::UndoProlong(int AId, const QDateTime& AOld, const QDateTime& ANew, const QDateTime& AAt)
{
    TXStateGuard unit(ClassName() + QStringLiteral(".UndoProlong"));
    TGiftTokenExpireFX change(unit.State());
    change.Properties().SetFK_GiftTokenId(AId);
    change.Edit();
    change.Properties().SetExpireDate(AOld);
    change.ExecSQL();
    TGiftTokenProlongLogFX log(unit.State());
    log.Properties().SetFK_GiftTokenId(AId);
    log.Properties().SetNew_ExpireDate(ANew);
    log.Properties().SetProlongDate(AAt);
    log.Delete();
    log.ExecSQL();
    unit.Commit();
}

TGiftCertificateXX::TCardLink TGiftCertificateXX::LinkCard(const QString& ACardString, int APK_CardTemplate,
                                                           int AGiftTokenId, QString& AError)
{
    int ware = 0;
    int card = 0;
    // Just a card string not yet registered goes on; the call also fills the ware, which is not
    // needed here.
    if (TGiftCertificateMX::CardAssigned(ACardString, APK_CardTemplate, ware, card))
        return clInUse;
    // Registering and linking share one unit: an exception skips the commit, and its text goes to
    // AError.
    try {
        TXStateGuard unit(ClassName() + QStringLiteral(".LinkCard"));
        TGiftCertificateMX::AssignCard(unit.State(), ACardString, AGiftTokenId);
        unit.Commit();
    } catch (const std::exception& e) {
        AError = QString::fromUtf8(e.what());
        return clFailed;
    }
    RefreshData();
    return clLinked;
}

QStringList TGiftCertificateXX::Prolong(const QList<TProlongRow>& ARows, int AMonths)
{
    QStringList refused;
    // Zero or negative months change nothing, and the list is not read again.
    if (AMonths <= 0)
        return refused;
    for (const TProlongRow& row : ARows) {
        if (row.Id <= 0)
            continue;
        QDateTime old;
        QDateTime renewed;
        QDateTime at;
        // A row without an expiry date is passed over and is not reported as refused.
        if (!ProlongOne(row, AMonths, old, renewed, at))
            continue;
        // The chain hears of it once the new date is committed here.
        const int issuer = TGiftTokenTypeFX::GetGlobalHotelId(row.GiftTokenTypeId);
        if (issuer <= 0)
            continue;
        bool agreed = false;
        try {
            agreed = TGiftTokenHelper::ProlongGiftToken(AMonths, issuer, row.GiftTokenNumber);
        } catch (const std::exception&) {
            // No answer is no agreement: the certificate keeps its date on both sides.
        }
        if (!agreed) {
            UndoProlong(row.Id, old, renewed, at);
            refused << row.GiftTokenNumber;
        }
    }
    RefreshData();
    return refused;
}

bool TGiftCertificateXX::CreateFolio()
{
    // A folio whose lock is still held is reused; otherwise the old one is let go before a new one
    // is made.
    if (FFolio && FFolioNumber > 0 && FFolio->Locked(FFolioNumber))
        return true;
    CloseFolio();
    TLoginSMX* login = GetLoginSMX();
    if (!login->SignedIn())
        return false;
    int folio = 0;
    {
        // The folio is committed before it is locked. The inner block ends the unit first, and the
        // lock is taken on the default state, so it is not bound to that unit.
        TXStateGuard unit(ClassName() + QStringLiteral(".CreateFolio"));
        TFolioFX insert(unit.State());
        insert.Insert();
        insert.Properties().SetReferenceNumber(0);
        insert.Properties().SetGuestNumber(0);
        insert.Properties().SetOpenFolio(true);
        insert.Properties().SetHotelCustomerNumber(login->HotelCustomerNumber());
        insert.Properties().SetBillTypeNumber(THotelSetupTX::SettingInt(hsBillTypeSales, 0));
        insert.ExecSQL(false, false);
        qint64 identity = 0;
        // Without an identity there is no folio to lock; returning here skips the commit.
        if (!insert.GetIdentity(identity) || identity <= 0)
            return false;
        folio = int(identity);
        unit.Commit();
    }
    FFolio = std::make_unique<TFolioFX>(TXState::GetDefaultState());
    if (!FFolio->Lock(folio)) {
        FFolio.reset();
        return false;
    }
    // Set once the lock has succeeded, so a positive number goes with a folio locked here.
    FFolioNumber = folio;
    return true;
}

void TGiftCertificateXX::CloseFolio()
{
    if (FFolio && FFolioNumber > 0)
        FFolio->Unlock(FFolioNumber);
    FFolio.reset();
    FFolioNumber = 0;
}

QList<TGiftCertificateXX::TCancelOutcome> TGiftCertificateXX::Cancel(const QList<TCancelRow>& ARows)
{
    QList<TCancelOutcome> outcomes;
    // Checked once for the whole run: without the lock each row answers refused and nothing is
    // posted. The outcomes keep the order of the rows, one for each.
    const bool leased = FFolio && FFolioNumber > 0 && FFolio->Locked(FFolioNumber);
    for (const TCancelRow& row : ARows)
        outcomes << (leased ? CancelOne(row) : coRefused);
    RefreshData();
    return outcomes;
}

TGiftCertificateXX::TCancelOutcome TGiftCertificateXX::CancelOne(const TCancelRow& ARow)
{
    TLoginSMX* login = GetLoginSMX();
    const int hotel = login->SignedIn() ? login->HotelCustomerNumber() : 0;
    QString wareName;
    // The type's own redeem ware comes first. When there is none, the lookup is repeated with type
    // 0, but just for a certificate without a type or where the hotel's setting allows a redeem of
    // the wrong type.
    int ware = TGiftTokenTypeFX::GetTypeWare(ARow.GiftTokenTypeId, ptGiftCertificateRedeem, false, wareName);
    if (ware <= 0
        && (ARow.GiftTokenTypeId <= 0 || THotelSetupTX::SettingBool(hsGiftCertificateAllowRedeemOfWrongType, hotel)))
        ware = TGiftTokenTypeFX::GetTypeWare(0, ptGiftCertificateRedeem, true, wareName);
    if (ware <= 0 || !login->SignedIn())
        return coNoWare;
    const TCurrency balance = TGiftTokenFX::GetGiftTokenAmount(ARow.GiftTokenNumber);
    // A zero or negative balance leaves nothing to cancel and posts no line.
    if (!(balance > TCurrency()))
        return coNoBalance;
    TCharge charge;
    charge.UserIDNumber = login->UserIDNumber();
    charge.FolioNumber = FFolioNumber;
    charge.WareTextOverwrite = wareName;
    // The cancel takes the whole balance in one line: a balance of 70 is posted as a price of 70.
    charge.Price = balance;
    charge.FK_Department = login->PK_Department();
    charge.WareNumber = ware;
    charge.Payment = ptGiftCertificateCancel;
    charge.HotelCustomerNumber = hotel;
    charge.Note = ARow.GiftTokenNumber;
    // The posting's own unit of work; a chain-wide certificate is then cancelled
    // at the chain's service by the posting path.
    if (!TTransactionTX::Charge(hotel, charge, nullptr, true) || charge.TransNrShowOnBillOnAdd <= 0)
        return coRefused;
    // The chain refused a chain-wide certificate's line, and it was reversed.
    if (charge.ResultCode == rcfGlobalGiftCertificate)
        return coRefused;
    return coCancelled;
}

} // namespace vendrix
