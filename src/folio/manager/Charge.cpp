/*
 * Prepares posting requests in memory: it resets them, copies them, and fills them from a folio
 * line or from a ware and the login. Nothing here writes to the transaction store; a ware sale
 * goes out through the handler passed to CreateTransaction. To correct or move a line,
 * UpdateCommon runs first and UpdateReductionPart second, because the second keeps or clears the
 * transaction numbers the first has set. The derived classes extend Reset and Assign by calling
 * the base version first and then treating their own data.
 */
#include "folio/manager/Charge.h"

#include "data/sets/DataSet.h"
#include "session/LoginSMX.h"
#include "wares/WareFX.h"

#include <utility>
#include <vector>

namespace vendrix {

namespace {

// The defaults a reset writes into the charge dataset, by field name.
const std::vector<std::pair<const char*, QVariant>>& DatasetDefaults()
{
    static const std::vector<std::pair<const char*, QVariant>> defaults = [] {
        std::vector<std::pair<const char*, QVariant>> d = {
            {"PostForDatetime", QVariant(0)}, {"UserIDNumber", 0}, {"Pieces", 1}, {"Price", 0}, {"WareNumber", 0},
            {"HotelCustomerNumber", -1}, {"PostDiscount", false}, {"PostVAT", true}, {"WareTextOverwrite", QString()},
            {"Correction", false}, {"AutoReceivedPayment", false}, {"ChargedWithCard", false},
            {"DiffDepositAmount", false}, {"TwoGTNatMove", false}, {"XPMSTransfer", false}};
        // Note, DoNotGetNewGiftTokenId, MainTransactionNumber and SideOrder are reset in the
        // object but are not in this list, so an existing dataset row keeps its values for them.
        for (const char* zero :
             {"PostOnReferenceNumber", "PostOnGuestNumber", "RoomNumber", "FolioNumber", "TransferToReferenceNumber",
              "TransferToGuestNumber", "TransferToAddressTypeNumber", "TransferToFolioNumber", "CountryNumber",
              "PaxAdult", "PaxChild1", "PaxChild2", "MovedFolioNumber", "FK_Department", "Payment",
              "GlobalTransactionNumber", "MovedTransactionNumber", "TransNrShowOnBillOnAdd", "ProductWareLinkNumber",
              "TakeAccountsFromWareNumber", "DepositFollowupNumber", "FirstAddressNumber",
              "FirstGlobaltransactionNumber", "ChargeDepositType", "LastGTN", "ResultCode"})
            d.emplace_back(zero, 0);
        return d;
    }();
    return defaults;
}

} // namespace

TCharge::TCharge()
{
    // No override can run while the base is being built, and none may: the payment entry that
    // TPaymentTransaction::Reset clears does not exist yet.
    TCharge::Reset(nullptr);
}

void TCharge::Reset(TRowSet* ADataSet)
{
    // State of TTransaction and CardId, Multiple and Ware of TWareTransaction outlive a reset as
    // well, since neither class overrides it.
    FUsedCounter = 0;
    PostForDatetime = QDateTime();
    PostDiscount = false;
    PostVAT = true;
    PostOnReferenceNumber = 0;
    PostOnGuestNumber = 0;
    RoomNumber = 0;
    UserIDNumber = 0;
    FolioNumber = 0;
    TransferToReferenceNumber = 0;
    TransferToGuestNumber = 0;
    TransferToAddressTypeNumber = atNone;
    TransferToFolioNumber = 0;
    WareTextOverwrite.clear();
    Pieces = 1;
    Price = TCurrency();
    CountryNumber = 0;
    PaxAdult = PaxChild1 = PaxChild2 = 0;
    MovedFolioNumber = 0;
    FK_Department = 0;
    WareNumber = 0;
    Payment = ptNotDefined;
    GlobalTransactionNumber = 0;
    MovedTransactionNumber = 0;
    Correction = false;
    Note.clear();
    TransNrShowOnBillOnAdd = 0;
    HotelCustomerNumber = -1;
    ProductWareLinkNumber = 0;
    TakeAccountsFromWareNumber = 0;
    DepositFollowupNumber = 0;
    FirstAddressNumber = 0;
    AutoReceivedPayment = false;
    FirstGlobaltransactionNumber = 0;
    ChargedWithCard = false;
    ChargeDepositType = dctNotDefined;
    DoNotGetNewGiftTokenId = false;
    MainTransactionNumber = 0;
    SideOrder = false;
    LastGTN = 0;
    DiffDepositAmount = false;
    TwoGTNatMove = false;
    XPMSTransfer = false;
    ResultCode = rcfNone;
    if (!ADataSet)
        return;
    if (ADataSet->IsEmpty())
        ADataSet->Append();
    else
        ADataSet->Edit();
    for (const auto& [name, value] : DatasetDefaults()) {
        const QString field = QString::fromLatin1(name);
        // The dataset may carry just some of the fields; a default without a field of its name is
        // passed over.
        if (ADataSet->FieldExists(field))
            ADataSet->SetFieldByName(field, value);
    }
    ADataSet->Post();
}

void TCharge::Assign(const TCharge& ASource)
{
    // The counter belongs to the target: a new request filled from one already posted (counter 1)
    // stays at 0 and can still post.
    const int counter = FUsedCounter;
    const TCurrency total = TotalAmount;
    const QString error = ErrorMsg;
    // Copying is done field by field, so a field added to the class has to be added here too.
    // ResultCode is copied, so a failed source hands its code on.
    PostForDatetime = ASource.PostForDatetime;
    PostDiscount = ASource.PostDiscount;
    PostVAT = ASource.PostVAT;
    PostOnReferenceNumber = ASource.PostOnReferenceNumber;
    PostOnGuestNumber = ASource.PostOnGuestNumber;
    RoomNumber = ASource.RoomNumber;
    UserIDNumber = ASource.UserIDNumber;
    FolioNumber = ASource.FolioNumber;
    TransferToReferenceNumber = ASource.TransferToReferenceNumber;
    TransferToGuestNumber = ASource.TransferToGuestNumber;
    TransferToAddressTypeNumber = ASource.TransferToAddressTypeNumber;
    TransferToFolioNumber = ASource.TransferToFolioNumber;
    WareTextOverwrite = ASource.WareTextOverwrite;
    Pieces = ASource.Pieces;
    Price = ASource.Price;
    CountryNumber = ASource.CountryNumber;
    PaxAdult = ASource.PaxAdult;
    PaxChild1 = ASource.PaxChild1;
    PaxChild2 = ASource.PaxChild2;
    MovedFolioNumber = ASource.MovedFolioNumber;
    FK_Department = ASource.FK_Department;
    WareNumber = ASource.WareNumber;
    Payment = ASource.Payment;
    GlobalTransactionNumber = ASource.GlobalTransactionNumber;
    MovedTransactionNumber = ASource.MovedTransactionNumber;
    Correction = ASource.Correction;
    Note = ASource.Note;
    TransNrShowOnBillOnAdd = ASource.TransNrShowOnBillOnAdd;
    HotelCustomerNumber = ASource.HotelCustomerNumber;
    ProductWareLinkNumber = ASource.ProductWareLinkNumber;
    TakeAccountsFromWareNumber = ASource.TakeAccountsFromWareNumber;
    DepositFollowupNumber = ASource.DepositFollowupNumber;
    FirstAddressNumber = ASource.FirstAddressNumber;
    AutoReceivedPayment = ASource.AutoReceivedPayment;
    FirstGlobaltransactionNumber = ASource.FirstGlobaltransactionNumber;
    ChargedWithCard = ASource.ChargedWithCard;
    ChargeDepositType = ASource.ChargeDepositType;
    DoNotGetNewGiftTokenId = ASource.DoNotGetNewGiftTokenId;
    MainTransactionNumber = ASource.MainTransactionNumber;
    SideOrder = ASource.SideOrder;
    LastGTN = ASource.LastGTN;
    DiffDepositAmount = ASource.DiffDepositAmount;
    TwoGTNatMove = ASource.TwoGTNatMove;
    XPMSTransfer = ASource.XPMSTransfer;
    UseExistingDeleteReason = ASource.UseExistingDeleteReason;
    ResultCode = ASource.ResultCode;
    ProjectNumberPK = ASource.ProjectNumberPK;
    FUsedCounter = counter;
    TotalAmount = total;
    ErrorMsg = error;
}

void TCharge::UpdateCommon(const TDataSet& ADataset, int AFolioNumber, int AUserIdNumber)
{
    WareNumber = ADataset.FieldByName(QStringLiteral("WareNumber")).toInt();
    UserIDNumber = AUserIdNumber;
    Note = ADataset.FieldByName(QStringLiteral("Note")).toString();
    PaxAdult = PaxChild1 = PaxChild2 = 0;
    // The row's own number becomes the moved number, which ties the new request to the existing
    // line. Pieces, Price, Correction and MovedFolioNumber are not touched here.
    MovedTransactionNumber = ADataset.FieldByName(QStringLiteral("TransactionNumber")).toInt();
    GlobalTransactionNumber = ADataset.FieldByName(QStringLiteral("GlobalTransactionNumber")).toInt();
    FK_Department = ADataset.FieldByName(QStringLiteral("FK_Department")).toInt();
    FolioNumber = AFolioNumber;
    TransferToReferenceNumber = 0;
    TransferToGuestNumber = 0;
    TransferToFolioNumber = 0;
    TransferToAddressTypeNumber = atNone;
    PostDiscount = false;
    DepositFollowupNumber = ADataset.FieldByName(QStringLiteral("DepositFollowupNumber")).toInt();
}

void TCharge::UpdateReductionPart(const TMoveDeleteActionInfo& AReductionRec, TWareGroupType AWareGroupType, int APcs,
                                  double AAmount, double ATotalPrice, int AProductWareLinkNumber, bool AMove)
{
    TwoGTNatMove = false;
    const TCurrency amount = TCurrency::FromDouble(AAmount);
    const TCurrency totalPrice = TCurrency::FromDouble(ATotalPrice);
    // A part is taken only if the reduction matches neither the line's total price nor its piece
    // count, names something, and the line's pieces are not negative. For 3 pieces at 10, total
    // 30, a reduction of 1 piece is partial and gives price 10, pieces -1; a reduction of 3
    // pieces, or of price 30, takes the whole line.
    const bool partial = AWareGroupType != wgtRooms && AWareGroupType != wgtHalls
                         && AReductionRec.ReductionPrice != totalPrice && APcs != AReductionRec.ReductionPieces
                         && !(AReductionRec.ReductionPieces == 0 && AReductionRec.ReductionPrice == TCurrency())
                         && APcs >= 0;
    if (partial) {
        // The part taken is a new line under a new number.
        MovedTransactionNumber = 0;
        GlobalTransactionNumber = 0;
        ProductWareLinkNumber = AProductWareLinkNumber;
        // IsPartialMove needs this flag, Correction off and a MovedFolioNumber, which the caller
        // sets.
        TwoGTNatMove = AMove;
        Correction = false;
        // A price goes before pieces: a reduction of 12 is posted as -1 piece at 12, whatever
        // ReductionPieces says.
        if (AReductionRec.ReductionPrice > TCurrency()) {
            Price = AReductionRec.ReductionPrice;
            Pieces = -1;
        } else if (AReductionRec.ReductionPieces > 0) {
            Price = amount;
            Pieces = -AReductionRec.ReductionPieces;
        }
    } else if (AMove) {
        // The procedure moves the whole line as it is.
        Price = TCurrency();
        // Both transaction numbers stay as UpdateCommon set them, so the request still names the
        // line to move.
        Pieces = 0;
    } else {
        Correction = true;
        Price = amount;
        // The sign is turned, so a line of 3 pieces is reversed with -3 and one of -2 with 2.
        Pieces = -APcs;
    }
}

void TTransaction::Assign(const TCharge& ASource)
{
    TCharge::Assign(ASource);
    // A plain TCharge has no state to give, so the target then keeps its own. The pointer is
    // shared, not owned.
    if (const auto* source = dynamic_cast<const TTransaction*>(&ASource))
        State = source->State;
}

bool TWareTransaction::CreateTransaction(const TChargeEvent& AOnExecuteCharge)
{
    TLoginSMX* login = GetLoginSMX();
    // The refusals come before any field is changed, so a refused request is left as the caller
    // filled it, with no result code set to tell why.
    if (!login->SignedIn() || Pieces == 0)
        return false;
    if (Ware && !Ware->ActiveDataset().FieldByName(QStringLiteral("AllowZeroPrice")).toBool() && Price == TCurrency())
        return false;
    CountryNumber = -1;
    WareTextOverwrite = WareTextOverwrite.trimmed();
    if (Ware) {
        WareNumber = Ware->ActiveDataset().FieldByName(QStringLiteral("WareNumber")).toInt();
        // The field is tested first because the ware list may lack it; PostDiscount is then false.
        // Without a ware the caller's PostDiscount stands.
        PostDiscount = Ware->ActiveDataset().FieldExists(QStringLiteral("WaregroupPayment"))
                       && Ware->ActiveDataset().FieldByName(QStringLiteral("WaregroupPayment")).toInt() == wgtProvision;
    }
    // The login replaces whatever user, department and hotel the caller had set.
    UserIDNumber = login->UserIDNumber();
    FK_Department = login->PK_Department();
    HotelCustomerNumber = login->HotelCustomerNumber();
    if (AOnExecuteCharge)
        AOnExecuteCharge(this);
    // ResultCode is not cleared before the handler runs, so an older code also gives false unless
    // the handler resets it. Without a handler nothing is posted and this code alone decides.
    return ResultCode == rcfNone;
}

TPaymentTransaction::TPaymentTransaction() : FPaymentData(std::make_unique<TPaymentData>()) {}

void TPaymentTransaction::Reset(TRowSet* ADataSet)
{
    TTransaction::Reset(ADataSet);
    FPaymentData->Clear();
}

void TPaymentTransaction::Assign(const TCharge& ASource)
{
    TTransaction::Assign(ASource);
    // The entry is copied by value into this request's own object, so later changes to one do not
    // reach the other. A source that is no payment leaves the entry as it was.
    if (const auto* source = dynamic_cast<const TPaymentTransaction*>(&ASource))
        *FPaymentData = *source->FPaymentData;
}

} // namespace vendrix
