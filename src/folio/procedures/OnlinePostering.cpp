// The online postings, each written by the posting procedure Postering on the
// caller's state under numbers drawn from the global transaction series.
//
// OnlinePostering (Referencenumber, AGuestNumber, WareTextOverwrite, TotalPrice,
// ACreditCardFee, Note, AOverwriteCheckForMultipleTransactions, AUserId,
// AOnlinePaymentId, AOnlineTransactionId; output TransNrShowOnBill): a payment
// of TotalPrice (one piece) with the online-payment ware (setting
// hsOrvantaOnlinePosteringWarenumber, a payment ware) on the folio the placement
// rule gives the reservation guest (made for the guest's address when it has
// none), with WareTextOverwrite and Note; and, when ACreditCardFee is not 0, a
// sale of the fee with the card fee ware (sort number 6 of a fee group) on the
// same folio. The user is AUserId, else setting
// hsOrvantaOnlinePosteringUserIdNumber of the folio's hotel; the department
// setting hsOrvantaOnlinePosteringDepartment of that hotel. The payment's shown
// line (TransNrShowOnBill) is linked in TransactionOnlinePaymentXtab to the
// OnlinePayment row of the two ids (made when there is none) unless both are
// empty. An online transaction id whose payment is posted and not reversed
// (its posting has live lines) is refused a second time, unless
// AOverwriteCheckForMultipleTransactions.
//
// OnlinePosteringExt (AWareNumber, AHotelCustomerNumber, AFolioNumber, AAmount,
// APieces, AWareTextOverwrite, AUserIdNumber): APieces of the ware at AAmount a
// piece on the folio, booked on AHotelCustomerNumber (else the folio's hotel);
// user and department as above.

#include "folio/procedures/CorrectionProcedures.h"

#include "folio/procedures/PostingModel.h"

#include "numbers/IdentityFX.h"
#include "schema/fx/BaseOnlinePaymentFX.h"
#include "settings/HotelSetupTX.h"
#include "types/PaymentType.h"
#include "wares/WareTL.h"

namespace vendrix {

using namespace PostingModel;

namespace {

const QString kOnlinePostering = QStringLiteral("OnlinePostering");
const QString kOnlinePosteringExt = QStringLiteral("OnlinePosteringExt");

// Payments of an online transaction whose postings are not reversed.
const QString kPosted = QStringLiteral(
    "/*OnlinePostering.Posted*/SELECT COUNT(*) FROM OnlinePayment OP"
    " JOIN TransactionOnlinePaymentXtab X ON X.FK_OnlinePaymentId = OP.Id"
    " JOIN Transactions T ON T.TransactionNumber = X.FK_TransactionNumber"
    " WHERE OP.OnlineTransactionId = :pTransactionId AND EXISTS (SELECT 1 FROM Transactions L"
    " WHERE L.GlobalTransactionNumber = T.GlobalTransactionNumber AND L.MovedDeleted = 0)");
const QString kFindOnlinePayment = QStringLiteral(
    "/*OnlinePostering.FindOnlinePayment*/SELECT MIN(Id) FROM OnlinePayment"
    " WHERE COALESCE(OnlinePaymentId, '') = :pPaymentId AND COALESCE(OnlineTransactionId, '') = :pTransactionId");
const QString kLinkOnlinePayment = QStringLiteral(
    "/*OnlinePostering.Link*/INSERT INTO TransactionOnlinePaymentXtab (FK_OnlinePaymentId, FK_TransactionNumber)"
    " VALUES (:pOnlinePayment, :pTransaction)");

// The card fee ware: sort number 6 among the wares of fee groups.
const QString& CardFeeWareSql()
{
    static const QString sql = QStringLiteral("/*OnlinePostering.CardFeeWare*/SELECT MIN(W.WareNumber) FROM Ware W"
                                              " JOIN Waregroups G ON G.WareGroupNumber = W.WareGroupNumber"
                                              " WHERE G.Payment = :pKind AND W.SortNumber = 6 ")
                               + WareActiveCondition(QStringLiteral("W")) + QLatin1Char(' ')
                               + WareGroupActiveCondition(QStringLiteral("G"));
    return sql;
}

struct TOnlineLine {
    int Folio = 0;
    int Hotel = 0;
    int Ware = 0;
    int Payment = 0;
    int Pieces = 1;
    TCurrency Price;
    QString Text;
    QString Note;
    int GTN = 0;
    int User = 0;
    int Department = 0;
    QDateTime When;
};

// Posts one line through Postering; gives its shown line.
int Post(TDbState& AState, const TOnlineLine& ALine)
{
    TExtStoredProc proc(QStringLiteral("Postering"), &AState);
    const auto set = [&](const char* AName, const QVariant& AValue) {
        proc.ParamByName(QLatin1String(AName)).Value = AValue;
    };
    set("PostForDatetime", ALine.When);
    set("UserIDNumber", ALine.User);
    set("FolioNumber", ALine.Folio);
    set("WareNumber", ALine.Ware);
    set("Payment", ALine.Payment);
    set("Pieces", ALine.Pieces);
    proc.SetParamAsCurrency(QStringLiteral("Price"), ALine.Price);
    set("FK_DepartmentNumber", ALine.Department);
    set("WareTextOverWrite", ALine.Text);
    set("Note", ALine.Note);
    set("GlobalTransactionNumber", ALine.GTN);
    if (ALine.Hotel > 0)
        set("HotelCustomerNumber", ALine.Hotel);
    proc.ExecProc();
    return proc.ParamByName(QStringLiteral("TransNrShowOnBillOnAdd")).AsInteger();
}

// The OnlinePayment row of the two ids; made when there is none.
int OnlinePaymentRow(TDbState& AState, const QString& APaymentId, const QString& ATransactionId)
{
    TSqlParams ids;
    ids.Set(QStringLiteral("pPaymentId"), APaymentId);
    ids.Set(QStringLiteral("pTransactionId"), ATransactionId);
    const int found = Scalar(AState, kFindOnlinePayment, ids).toInt();
    if (found > 0)
        return found;
    TBaseOnlinePaymentFX row(&AState, kOnlinePostering);
    row.Insert();
    row.Properties().SetOnlinePaymentId(APaymentId);
    row.Properties().SetOnlineTransactionId(ATransactionId);
    row.ExecSQL();
    qint64 id = 0;
    if (!row.GetIdentity(id))
        Refuse(kOnlinePostering, QStringLiteral("the online payment %1 got no number").arg(APaymentId));
    return static_cast<int>(id);
}

int UserOf(int AUser, int AHotel)
{
    return AUser > 0 ? AUser : THotelSetupTX::SettingInt(hsOrvantaOnlinePosteringUserIdNumber, AHotel);
}

} // namespace

int OnlinePostering(TDbState& AState, TProcParams& AParams)
{
    const int reference = IntParam(AParams, QStringLiteral("Referencenumber"));
    const int guest = IntParam(AParams, QStringLiteral("AGuestNumber"));
    const TCurrency fee = MoneyParam(AParams, QStringLiteral("ACreditCardFee"));
    const QString paymentId = AParams.ParamByName(QStringLiteral("AOnlinePaymentId")).AsString().trimmed();
    const QString transactionId = AParams.ParamByName(QStringLiteral("AOnlineTransactionId")).AsString().trimmed();
    if (reference <= 0 || guest < 0)
        Refuse(kOnlinePostering, QStringLiteral("an online payment needs a reservation and guest"));
    if (!BoolParam(AParams, QStringLiteral("AOverwriteCheckForMultipleTransactions")) && !transactionId.isEmpty()
        && Scalar(AState, kPosted, Params(QStringLiteral("pTransactionId"), transactionId)).toInt() > 0)
        Refuse(kOnlinePostering, QStringLiteral("the online transaction %1 is posted already").arg(transactionId));

    TPostingModel model(AState, kOnlinePostering);
    const int wareNumber = THotelSetupTX::SettingInt(hsOrvantaOnlinePosteringWarenumber, 0);
    if (wareNumber <= 0)
        Refuse(kOnlinePostering, QStringLiteral("no online-payment ware is set up"));
    const TWare ware = model.Ware(wareNumber);
    if (ware.Payment <= ptNotDefined || ware.Payment > ptBonus)
        Refuse(kOnlinePostering, QStringLiteral("the online-payment ware %1 is no payment ware").arg(ware.Number));
    int feeWare = 0;
    if (fee != TCurrency()) {
        feeWare = Scalar(AState, CardFeeWareSql(), Params(QStringLiteral("pKind"), int(wgtFee))).toInt();
        if (feeWare <= 0)
            Refuse(kOnlinePostering, QStringLiteral("no card fee ware (sort number 6 of a fee group) is set up"));
    }

    TOnlineLine payment;
    payment.Folio = model.GuestFolio(reference, guest, ware.Number, 0, 0);
    payment.Hotel = model.FolioHotel(payment.Folio);
    payment.Ware = ware.Number;
    payment.Payment = ware.Payment;
    payment.Price = MoneyParam(AParams, QStringLiteral("TotalPrice"));
    payment.Text = AParams.ParamByName(QStringLiteral("WareTextOverwrite")).AsString();
    payment.Note = AParams.ParamByName(QStringLiteral("Note")).AsString();
    payment.User = UserOf(IntParam(AParams, QStringLiteral("AUserId")), payment.Hotel);
    payment.Department = THotelSetupTX::SettingInt(hsOrvantaOnlinePosteringDepartment, payment.Hotel);
    payment.When = QDateTime::currentDateTime();
    payment.GTN = TIdentityFX::GetNext(idtGlobalTransaction, feeWare > 0 ? 2 : 1, -1, -1, payment.When, nullptr);
    const int shown = Post(AState, payment);
    if (feeWare > 0) {
        TOnlineLine charge = payment;
        charge.Ware = feeWare;
        charge.Payment = ptNotDefined;
        charge.Price = fee;
        charge.Text.clear();
        charge.Note.clear();
        charge.GTN = payment.GTN + 1;
        Post(AState, charge);
    }
    if (!paymentId.isEmpty() || !transactionId.isEmpty()) {
        TSqlParams link;
        link.Set(QStringLiteral("pOnlinePayment"), OnlinePaymentRow(AState, paymentId, transactionId));
        link.Set(QStringLiteral("pTransaction"), shown);
        Execute(AState, kLinkOnlinePayment, link);
    }
    AParams.ParamByName(QStringLiteral("TransNrShowOnBill")).Value = shown;
    return 0;
}

int OnlinePosteringExt(TDbState& AState, TProcParams& AParams)
{
    TPostingModel model(AState, kOnlinePosteringExt);
    const TWare ware = model.Ware(IntParam(AParams, QStringLiteral("AWareNumber")));
    TOnlineLine line;
    line.Folio = IntParam(AParams, QStringLiteral("AFolioNumber"));
    const int folioHotel = model.FolioHotel(line.Folio);
    const int hotel = IntParam(AParams, QStringLiteral("AHotelCustomerNumber"));
    line.Hotel = hotel > 0 ? hotel : folioHotel;
    line.Ware = ware.Number;
    line.Payment = ware.Payment;
    line.Pieces = IntParam(AParams, QStringLiteral("APieces"));
    line.Price = MoneyParam(AParams, QStringLiteral("AAmount"));
    line.Text = AParams.ParamByName(QStringLiteral("AWareTextOverwrite")).AsString();
    line.User = UserOf(IntParam(AParams, QStringLiteral("AUserIdNumber")), line.Hotel);
    line.Department = THotelSetupTX::SettingInt(hsOrvantaOnlinePosteringDepartment, line.Hotel);
    line.When = QDateTime::currentDateTime();
    line.GTN = TIdentityFX::GetNext(idtGlobalTransaction, 1, -1, -1, line.When, nullptr);
    Post(AState, line);
    return 0;
}

} // namespace vendrix
