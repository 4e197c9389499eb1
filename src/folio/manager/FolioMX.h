#pragma once
// The manager behind one folio window: it opens the folio its controller asks
// for (one Folios row with its split folios, of one folio kind), takes the
// folio's lease once a background probe found it free, saves the folio rows,
// shows the folio's lines and removes lines, and keeps the working state of the
// window: the action asked for and the action running, which objects the user
// does not hold (LockEntrySet), and the last result code, which it reports
// through OnStatusCode. The checks that guard posting, paying, closing, billing
// and check-out answer with a result code (FolioMXChecks.cpp); the content,
// roll-back and deletion are in FolioMXContent.cpp.
//
// The folio lease is not tied to a connection: the manager's state only carries
// the saves, each one short unit of work of the caller's.

#include "core/Currency.h"
#include "data/framework/BaseMX.h"
#include "folio/manager/FolioDeviceList.h"
#include "folio/manager/FolioLineRemoverFX.h"
#include "folio/manager/FolioReservationFX.h"
#include "folio/store/FolioFX.h"
#include "folio/store/FolioItem.h"
#include "folio/store/FolioKL.h"
#include "folio/store/SelectedProperties.h"
#include "session/LoginInfo.h"
#include "session/SystemConstants.h"
#include "types/AddressType.h"
#include "types/CreditCardVO.h"
#include "types/FolioAction.h"
#include "types/PaymentType.h"
#include "types/ReservationStatus.h"
#include "types/ResultCodeFolio.h"
#include "types/YesNo.h"
#include "wares/WareCategoryDiscountXTabFX.h"
#include "wares/WareRecord.h"

#include <QDateTime>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QObject;

namespace vendrix {

class TFolioLockThread;
class TCharge;
class TPaymentData;
class TReservationAddressFX;
class TPaymentTransaction;
class TTransaction;
class TWareFX;
class TWareTransaction;
class TTransactionFX;
class TVendrixDataModule;
class TTransactionXtabFX;
struct TRecentUse;

enum TCreditMaxType { cmtUnused, cmtMoney, cmtBool };

// One discount line to post: the lines it discounts share a ledger account (one
// line per account) or a VAT rate, and it takes the accounts of WareNumber (-1:
// the discount ware's own).
struct TTransInfo {
    int WaregroupSortNumber = 0;
    int ResultAccountNumber = 0;
    TCurrency TotalPrice;
    TCurrency DiscountAmount;
    int WareNumber = 0;
    int VatSlot = 0;
};
using TTransInfoArray = std::vector<TTransInfo>;

// The entry pad's discount question; ResultValue: the user confirmed.
struct TFolioDiscount {
    int FolioId = 0;
    int Pcs = 0;
    TCurrency Price;
    bool ResultValue = false;
    QString Text;
    int WareId = 0;
};

// The process-wide settings of folio managers, read by the first manager made.
struct TFolioMXSettings {
    bool UseEnvironmentFee = false;
    bool ShowCustomerNumberInPayment = false;
    bool FolioLinesInDescendingOrder = false;
    bool VoucherInPaymentTransaction = false;
    bool DiscountAsNettoPrice = false;
    TCreditMaxType CreditMaxType = cmtUnused;
    bool BillExportOIOXML = false;
    bool ChargeCustomDiscountAsWare = false;
    bool CheckCreditAtTransfer = false;
    bool CompanyFormRequired = false;
    bool OnlyEnvironmentfeeOnProducts = false;
    bool UseVATFromDiscountWare = false;
    int NumberOfDecimalsInPrices = 0;
    // Only rsConfirmed to rsTentative are taken; "-1" names none.
    TReservationStatusSet DontAllowPaymentWhenStatusIn;
    TFolioTypeSet ProjectRQFolioTypeSet;
};

class TFolioMX : public TBaseMX {
public:
    using TNotifyEvent = std::function<void(TFolioMX* ASender)>;

    explicit TFolioMX(TFolioType AFolioType = ftNotDefined, TDbState* AState = nullptr);
    ~TFolioMX() override;
    QString ClassName() const override { return QStringLiteral("TFolioMX"); }

    // ---- The process-wide cache --------------------------------------------
    static const TFolioMXSettings& Settings();
    // The signed-in user's access level to a till function (15-20, 27, 28,
    // 31-33), read again when another user signs in; alNoAccess when nobody is.
    static TAccessLevel TillAccess(int AFunction);
    // Reads settings and access levels again on next use (tests, a restart).
    static void ForgetSettings();
    // The folio whose payment buttons were last worked out (the controller's).
    static int& PaymentButtonFolio();
    // The valid payment-type set last published to the payment buttons.
    static TSetOfPaymentTypes& PaymentButtonSet();

    // ---- The folio to open -------------------------------------------------
    // What the controller asks for; read by OpenFolioMX.
    void SetFolioItem(const TFolioItem& AItem);
    const TFolioItem& FolioItem() const { return FItem; }
    // Opens the folio rows of the manager's folio type and positions on the
    // wanted folio; the folio id, or 0 when none could be opened.
    int OpenFolioMX();
    static bool OpenFolioValidate(const TFolioItem& AFolioItem);
    static void UpdateFolioType(TFolioItem& AFolioItem, int ABillNumber);
    TFolioTypeSet GetFolioTypes();
    TFolioType FolioType() const { return FFolioType; }
    void SetFolioType(TFolioType AValue) { FFolioType = AValue; }

    // ---- Locking -----------------------------------------------------------
    // Marks the folio read only and probes it in the background; once the probe
    // finds it free the lease is taken (LockFolio). OnLock fires after the probe.
    // AKnownFree: a folio nobody else can hold yet (made by this window), whose
    // probe answers free without reading its lease.
    void LockFolioStart(int AFolioNumber, bool AKnownFree = false);
    bool LockFolio(int AFolioNumber);
    // Probes not answered yet.
    int PendingLockProbes() const { return static_cast<int>(FLockThreads.size()); }
    // True while OnLock reports a probe's answer; false while it fires on opening.
    bool ReportingLockProbe() const { return FReportingLockProbe; }
    TLockEntrySet LockEntrySet;
    bool FolioLocked() const { return LockEntrySet.Contains(leFolio); }
    // The folio is read only because its lock probe could not read the lease
    // (the server did not answer), not because somebody holds it.
    bool FolioLockUnchecked() const { return FolioLocked() && FLockProbeFailed; }
    // The folio whose lease this manager holds; 0 when none.
    int LockedFolio() const { return FLockedFolio; }
    bool ReservationLocked() const { return LockEntrySet.Contains(leReservation); }

    // ---- TBaseMX -----------------------------------------------------------
    void SetState(TDbState* AValue) override;
    void DiscardData() override;
    bool ApplyData() override;
    TBasicClient* GetMasterDataset() override { return nullptr; }
    bool GetModified() override;
    bool RefreshData() override;
    void DoAfterRefreshData();
    void CloseMX();
    void RuoClose();
    void RuoCloseUses();

    // ---- Actions and status --------------------------------------------------
    TFolioAction FolioAction() const { return FFolioAction; }
    TFolioAction FolioActionOngoing() const { return FFolioActionOngoing; }
    void SetFolioAction(TFolioAction AValue);
    void SetFolioActionOngoing(TFolioAction AValue);
    TResultCodeFolio StatusCode() const { return FStatusCode; }
    void SetStatusCode(TResultCodeFolio AValue);
    // Sets each code of the set, lowest first.
    void ProcessResultCodeSet(const TResultCodeFolioSet& AResultCodeSet);
    // The user's answer (a modal result) to the prompt of the last status code.
    int StatusModalResult = 0;
    TResultCodeFolio SetFolioStatus(bool AValue, bool AAllCreditCardsCheckedOut,
                                    bool ACheckoutIgnore0PriceUnprintedTrans);
    QString StatusMethodName;

    // ---- Folios of addresses -------------------------------------------------
    int CreateFolioRecord(int AAddressNumber, int AGuestNumber, int ACustomer);
    bool PrepareUpdateAddress(int& AFolioId, int& AReference, int AGuestNumber, int ACustomerNumber,
                              TAddressType AAddressType, TFolioType AFolioType, int ATableReference,
                              int AOwnerHouseNumber);
    // The bill type of a new or refreshed folio of the folio type.
    int BillTypeFor(TFolioType AFolioType, int ACustomerBillType) const;

    // ---- Look-ups and captions ---------------------------------------------
    TFolioFX& Folio() { return *FFolio; }
    int FolioId() { return FFolio->FolioId(); }
    const TFolioReservation& Reservation() const { return FReservation; }
    int LoadedReferenceNumber() const { return FItem.ReferenceNumber; }
    int LoadedGuestNumber() const { return FItem.GuestNumber; }
    bool IsLoadedResFolio();
    int RoomNumber() const { return FReservation.RoomNumber; }
    // The room's number as it is shown (108), not its key; 0 without a room.
    int RoomShownNumber() const { return FReservation.RoomShownNumber; }
    int RoomTypeNumber() const { return FReservation.RoomTypeNumber; }
    int HotelCustomerNumber();
    int HotelNumberOnReservation() const { return FReservation.HotelCustomerNumber; }
    TReservationStatus Status();
    bool MainInGroupReservation();
    bool UseKeycardControl() const;
    bool OnlyTableBooking() const { return FReservation.OnlyTableBooking(); }
    bool TableHallsOnReservation() const { return FReservation.HasTableLines; }
    static TFolioType InvoiceLine2FolioType(int ALineType);
    QString GetFormCaption();
    // The window's caption as it shows folio AFolio.
    QString FormCaptionOf(int AFolio);
    QString GetFolioTabCaption(bool& AOpenFolio, int AFolioNumber, const QString& AName);
    // The process-wide selection handed from the window to the folio actions.
    static TSelectedProperties& Selection();

    // The address kinds offered for new folios, made anew on each call: "Type",
    // "Name", "FullName", and for the guest "FC" (a folio of that kind exists)
    // and, on room and hall folios of a reservation with a split bill, "Split"
    // (set on the guest's row). GetAddressTypeMain lists the reservation head's.
    TRowSet& GetAddressType();
    TRowSet& GetAddressTypeMain();

    // ---- Output devices ------------------------------------------------------
    TFolioDeviceList& DeviceList() { return FDeviceList; }
    TOutputDevice OutputDeviceFolio();
    void SetOutputDeviceFolio(TOutputDevice AValue);
    TOutputDevice OutputDeviceUser();
    void SetOutputDeviceUser(TOutputDevice AValue) { FOutputDeviceUser = AValue; }
    TOutputDevice GetFolioDevice(TOutputDeviceSet& ADeviceSet);
    // The offered devices of the current folio, named, with the device as data;
    // the index of the folio's device, -1 without devices.
    int FillDeviceType(QStringList& ANames, std::vector<TOutputDevice>& ADevices);
    void ClearDeviceCache() { FDeviceList.ClearFolioCashe(); }

    // ---- Checks (FolioMXChecks.cpp) -----------------------------------------
    bool CanPost(int ALoginHotelCustomerNumber, bool AForUpdate);
    bool CanPost4Sideorder();
    bool CanCheckOut();
    bool CanCheckOut(TResultCodeFolio AResultCode, const TCurrency& ABalance, int APK_Department, bool AForBtnUpdate);
    bool CanCheckoutReservation();
    bool CanCheckoutRoom();
    bool CanEarlyCheckout();
    // Checks the loaded folios out; the caller saves them. A split folio, or the
    // main folio of a split, that is not the folio shown closes only when it is
    // in balance with every line on a bill: otherwise nothing closes, the code is
    // rcfBalanceCheckout and UnsettledFolios names them.
    bool CheckoutMX();
    // Whether the folio is in balance with every live line on a bill.
    static bool FolioSettled(int AFolioNumber);
    // The folios the last check-out refused, lowest first.
    const QList<int>& UnsettledFolios() const { return FUnsettledFolios; }
    // Those folios as "5, 6".
    QString UnsettledFoliosText() const;
    // Day room (arrival on the departure day), early (departure after the
    // system date) or neither, for the loaded reservation guest.
    enum TEarlyCheckoutStatus { ecsNo, ecsYes, ecsArrivalEquelDepartureDate };
    TEarlyCheckoutStatus EarlyCheckoutStatus() const;
    int InhouseSubReservations() const { return FReservation.InhouseSubReservations; }
    bool CanSaveUnpaidSales = false;
    bool SaveUnpaidSales = false;
    // Set by the OnCheckoutReservation handler: the reservation was checked out.
    bool CheckoutReservationDone = false;
    bool CanCloseFolio(TResultCodeFolio& AResultCode, bool AAllCreditCardsCheckedOut);
    bool CanCancelBill(bool ABillPrintedToday);
    bool CanCancelBill(bool& ACancelBillByCreditNote, bool& ACancelBillToday, bool AFinalCheck, bool ABillPrintedToday,
                       int AFkInvoice, bool& AFiscalPaymentsExists);
    bool CanCreatePayment(TPaymentType APaymentType, int AWareNumber);
    bool CanMakeReceipt(const TCurrency& ABalance, bool ALogin, bool ACheckDb);
    bool CanMoveTran(TFolioMX& ASender, int ASenderFolioNumber, TSetOfPaymentTypes APaymentTypeSet);
    bool CanNewFolio();
    // Whether the folio's address is linked to a customer (the current address
    // for the current folio).
    bool FolioAddressLinked(int AFolioNumber);
    static bool CanTransfer(bool ACheckCreditAtTransfer, TCreditMaxType ACreditMaxType, TCurrency& AAllowedAmount,
                            bool ARoom, int AGuest, int AReference);
    // Whether the folio's address may get an e-invoice (worked out once per
    // manager); sets the code every time.
    bool ValidateEan();
    static bool ValidateEANClass(TResultCodeFolio& AStatusCode, const QString& ACompanyForm,
                                 const QString& AAttentionName, int AHcn, const QString& AOrgNo,
                                 const QString& AExternDebitorNumber);
    // A room folio whose room belongs to somebody else than the folio's customer
    // misses the room's consumption posting when the system date is a day or more
    // after the last one (rcfConsumptionMissing).
    bool GetConsumptionMissing(const QDate& ASystemDate, bool AIntActive);
    QDateTime ConsumptionPostedDate;
    // A payment ware is enabled when its type is offered, or when it is the
    // folio's bonus payment ware.
    static bool GetPaymentEnabledStatus(const TFolioMX* AInstance, int AWareNumber, TPaymentType AWarePaymentType,
                                        TSetOfPaymentTypes APaymentTypeSet);
    // The user and department automatic online postings are made as, for the
    // folio's hotel: the settings, else the hotel's automatic-charge department;
    // rcfIsLoggedIn and false when either is missing.
    bool GetOnlineLoginInfo(TResultCodeFolio& AResultCode, int& ALoginDepartmentId, int& ALoginUserId);
    bool InBalance();
    static bool InBalance(const TCurrency& ABalance);
    bool BalanceOrDefaultPayment(const TCurrency& ABalance, int ADepartment, bool AFromDb);
    // The balance the last check from the database read, with the folio's payment
    // types read with it; taken once.
    std::optional<TFolioFX::TBalanceWithPaymentTypes> TakeBalanceRead() { return std::exchange(FBalanceRead, {}); }
    void UpdateValidPaymentTypeSet(TYesNo AActiveDisabledOrDrawless);
    static TSetOfPaymentTypes InitialPaymentTypeSet();
    TSetOfPaymentTypes ValidPaymentTypeSet = InitialPaymentTypeSet();
    bool CanPostLedger = true;
    int BonusPaymentNumber = 0;
    bool PaymentStateInTransaction = false;
    // The department's default payment ware (0 not looked up, below 0 none).
    int DefaultPaymentId = 0;
    int DepartmentId = 0;
    // Answers the department's default payment ware; 0 when none.
    std::function<int(int ADepartment)> DefaultPaymentOf;

    // ---- Content, roll-back and deletion (FolioMXContent.cpp) ---------------
    bool XTransactionInfo = false;
    TTransactionFX& Transaction();
    bool HasTransaction() const { return FTransaction != nullptr; }
    void RefreshTransaction();
    // The window just made folio AFolio: its first refresh of the lines knows
    // there are none and reads nothing where it can (TBaseQuery::SetKnownEmpty).
    void FolioMade(int AFolio) { FMadeFolio = FMadeHere = AFolio; }
    // Whether this window made folio AFolio (the last one it made).
    bool MadeHere(int AFolio) const { return AFolio > 0 && FMadeHere == AFolio; }
    // The use of folio AFolio, which the window just made and opens, written on
    // AState (in the unit that made it); the window's open writes it no more.
    void AddRecentOfOpen(TDbState* AState, int AFolio);
    // The lease of folio AFolio, which the window just made, taken on AState in
    // the unit that made it (a server's only; TFolioFX::TakeLeaseIn). The
    // window's lock step then finds it held and makes the window editable as
    // after any lock; false, and the step takes it as before, where it cannot.
    bool LeaseMadeIn(TDbState* AState, int AFolio);
    void RefreshFolio();
    void DeleteTransaction();
    bool Rollback(TRollbackMode ARollbackMode);
    // The bonus payment being given back while OnLoyaltyCardUpdate runs.
    struct TBonusReturn {
        int TransactionNumber = 0;
        QString PaymentId;
        QString Email;
        TCurrency Amount;
    };
    TBonusReturn BonusReturn;
    void RollbackBonusPayment();
    // Removes rows physically, all or nothing, in a unit of work of its own.
    bool RealTransDelete(const std::vector<TRealDeleteEntry>& ABillList, int AHotelCustomerNumber);
    bool TransactionAllPrinted(bool AWarningMsg = true);
    int GetGTN(int ATransactionNumber);
    // The live bill of a shown line and its date (extended content); false when
    // the line is on no bill.
    bool GetBillInfoByTransaction(int ATransactionNumber, int& AFkInvoice, QDateTime& ABillDate);
    // The links between postings that touch the current folio, read anew.
    TTransactionXtabFX& TransactionXtab();
    void AddAllSplitContent(QStringList& ATranNoList, int AGTN);
    // Runs the owner report procedure of the room (by name) on the state.
    void UpdateOwnerFolioForRoom(TDbState* AState, int ARoomNumber);
    void UpdateFoliosWithProjectFromReservation();

    // ---- Sales and payments (FolioMXSale.cpp, FolioMXPayment.cpp) -----------
    // Every line goes through BeforeTransaction, which posts the request (the
    // controller's handler hands it to the charge facade); the posted line is
    // then added to the open content without reading the folio again.
    std::function<void(TCharge* ACharge)> BeforeTransaction;
    std::function<void(TCharge* ACharge)> AfterTransaction;
    // The entry pad of a ware line: fills pieces, price and text of the request.
    std::function<void(TWareTransaction* ACharge)> OnNumberPad;
    // The department's ware list the till sells from (the data module's); not owned.
    TWareFX* DepartmentWareList = nullptr;
    // The department's payment list; not owned. Without it the shared one is used.
    TWareFX* DepartmentPaymentList = nullptr;
    // The folio's addresses positioned on the folio's own (the address panel's);
    // ledger and voucher lines name its customer from it. Not owned.
    TReservationAddressFX* FolioAddress = nullptr;
    // A button: pieces 0, no amount, no prefix.
    void CreateWare(int AWareNumber, bool AMultiple);
    // A scanned or typed amount with its prefix code: 20 hundredths, 21 tenths,
    // 22 the amount itself, 23 grams, 24 hundreds of grams.
    void CreateWare(int AWareNumber, int APieces, int APrefix, TCurrency AAmount);
    // A side order (multiple when the pieces are below 0 or above 1).
    void CreateWare(int AWareNumber, int APieces, TCurrency AAmount);
    bool CreateTransaction(int AWareNumber, TCurrency APrice, int APieces, const QString& ATextOverWrite);
    // The payment being entered (made on first use).
    TPaymentData& PaymentDataFolio();
    // The rate (the price of 100 units) the entry's payment in foreign money is
    // posted at: the one found for it, else the rate in force now for the
    // ware's currency; 0 when there is none.
    TCurrency CurrencyPaymentRate();
    // The request every line of the manager is posted with.
    TPaymentTransaction& FolioCharge();
    bool ChargePayment();
    void ChargePaymentEnd();
    void CreateTransferPayment(int AFolioNumberDest);
    // The charge facade's after-charge handler: a bonus payment's thread result.
    void DoAfterTransaction(TTransaction* ASender);
    // The gift token the folio charge's posting made; true when there is one.
    bool GiftCertificatePosted(int AWareNumber, int& AGiftTokenId);
    // Sets the entry's payment ware for an address: the guest's method of
    // payment, else the customer's payment ware, when it is allowed here.
    bool DecoratePayment(TPaymentData& APaymentData, TAddressType AAddressType, int ACustomerPayment);
    // Whether the payment ware is allowed at check-out for the address type (of
    // the reservation head with Main).
    bool IsValidPayment(int AWareNumber, TAddressType AAddressType, bool AMain);
    // Reads the reservation guest's next open deposit follow-up into
    // NextDepositAmount and NextDepositFollowupnumber; always false.
    bool UpdateNextDepositFollowupInfo(int AReferenceNumber, int AGuestNumber);
    TCurrency NextDepositAmount;
    int NextDepositFollowupnumber = 0;
    TNotifyEvent BeforePaymentGUI;
    TNotifyEvent BeforePaymentCX;
    TNotifyEvent AfterChargePayment;
    TNotifyEvent AfterTransactionBatch;
    std::function<void(TPaymentData* AEntry)> OnUpdateInvoiceFee;

    // ---- The drawer's answer before the user's payment (FolioMXDrawer.cpp) ----
    // As ChargePayment, but a fiscal payment in the Norwegian fiscal mode first
    // waits for the drawer's fresh state, without blocking this thread: the
    // payment is parked (false, nothing written, no status code, PaymentParked)
    // and goes on by itself, queued, once the drawer answered or its time-out
    // passed; then the state decides as in CanCreatePayment and OnParkedPayment is
    // told the result. A later parked payment replaces an earlier one. Only for a
    // caller that holds no unit of work and does nothing after the payment that
    // its result decides.
    bool ChargePaymentAfterDrawer();
    bool PaymentParked() const;
    std::function<void(TFolioMX* Sender, bool APosted)> OnParkedPayment;

private:
    struct TDrawerWait;
    // True when the payment of this type was parked for the drawer's answer.
    bool ParkForDrawer(TPaymentType APaymentType);
    void ResumeParkedPayment(int ATicket);
    std::shared_ptr<TDrawerWait> FDrawerWait;

public:
    // ---- Card payments (FolioMXCard.cpp) ------------------------------------
    // A card payment goes to the card terminal through OnCreditCardCharge (the
    // card system of the login hotel; unset, a card payment is a plain payment)
    // and, on a terminal-based system, is closed through OnCreditCardClose. It
    // posts up to three lines: the tips, the card fee and the card line.
    TCreditCardVO CreditCardVO;
    TNotifyEvent OnCreditCardCharge;
    TNotifyEvent OnCreditCardClose;
    // The card system's tips ware (WareNumber 0: none).
    TWareRecord CardTipsWare;
    // The card fee of a payment: the card ware's fee for card type ACardType (0
    // or above), or for a card type below 0 the percent payment ware's fee of
    // APrice; AFee (in: the payment ware's fee) comes back absolute, rounded
    // once to two decimals. False when the card ware is not found.
    bool CalcFeeCC(TResultCodeFolio& AResultCode, TCurrency& AFee, bool APriceInPercent, int ACardType, int APieces,
                   int APaymentWareNumber, TCurrency APrice);

    // ---- Discounts and the environment fee (FolioMXDiscount.cpp) -----------
    // Fills Selection() with the lines the user selected.
    TNotifyEvent OnGetTransactionSelection;
    // Asks the discount percentage (pieces times price).
    std::function<void(TFolioDiscount* ADiscount)> OnNumberPadDiscount;
    // The till's shared lists; without it the customer discounts are not used.
    TVendrixDataModule* DataModule = nullptr;
    // Posts a discount on the selected lines, or with the customer's category
    // discounts on the folio's lines when nothing is selected.
    void ChargeDiscount(TWareDiscountRuleSet& ARuleSet, TCurrency& ATotalSelected, int ACustomerNumber,
                        int ADiscountWareId);
    // One discount line per entry with an amount; false at the first that fails.
    bool CreateDiscountFromArray(const TTransInfoArray& ATransInfoArray, const QString& ATextOverWrite,
                                 int AWareNumber);
    // A bonus discount of a percentage (or each line's own discount) on the
    // current content line, or with UseLastDiscountTransDate on every line
    // after the last discount line.
    void ChargeAfterBonusDiscountAsWare(double AOverwriteDiscountValue, bool AUseLastDiscountTransDate);
    // The environment fee, once, on the departure day of an in-house guest.
    void ChargeEnviromentFee(const QDate& ASystemDate, bool ASkipSelection);

    // ---- The reservation read again after a check-out (FolioMXReservation.cpp) ----
    // Reads the room or hall guest's reservation anew unless it was out of house
    // already: the front desk's committed check-out has changed what was read.
    void RereadReservation();

    // ---- Events ----------------------------------------------------------------
    TNotifyEvent OnStatusCode;
    TNotifyEvent OnLock;
    TNotifyEvent BeforeOpen;
    TNotifyEvent OnCheckout;
    TNotifyEvent OnCheckoutReservation;
    TNotifyEvent OnEnterTableGuestCount;
    TNotifyEvent OnFolioAfterScroll;
    TNotifyEvent OnDeleteTransaction;
    TNotifyEvent BeforeDeleteTransaction;
    TNotifyEvent OnLoyaltyCardUpdate;
    TNotifyEvent OnUpdateAddressTypeSets;
    TNotifyEvent OnTicket;

private:
    void CreateWareLine(int AWareNumber, int APieces, bool ASideOrder, bool AMultiple, TCurrency AAmount, int APrefix);
    bool PostFolioCharge(TTransaction& ACharge, bool ANotify);
    // The open content as it stands before a posting: a content that has not
    // changed since cannot hold the posting's line, so adding it needs no search.
    struct TContentMark {
        const TRowSet* Rows = nullptr;
        quint64 Generation = 0;
    };
    TContentMark MarkContent();
    void AfterPosting(TTransaction& ACharge) { AfterPosting(ACharge, TContentMark()); }
    void AfterPosting(TTransaction& ACharge, const TContentMark& ABefore);
    bool PreparePaymentData();
    void PreparePaymentCheck(TPaymentType APaymentType, TResultCodeFolioSet& ACodes);
    bool PostPaymentData();
    // The card path of a payment; false when the payment goes on as a plain one.
    bool ChargeCardPayment();
    bool ChargeCardFee(bool ACharge);
    bool LocateCardWare(TCurrency& AFee, int ACardType, int APieces, int APaymentWareNumber, TCurrency APrice);
    TWareFX& PaymentList();
    void AddDiscountEntry(TTransInfoArray& AEntries, int AWareNumber, int AAccountNumber, TCurrency AAmount,
                          TCurrency APercent);
    std::unique_ptr<TPaymentData> FPaymentData;
    std::unique_ptr<TPaymentTransaction> FFolioCharge;
    TFolioAction FActionBeforePayment = faNone;
    // The settlement rate of a currency payment, kept for its line.
    TCurrency FPaymentRate;

    void HandleProbe(TFolioLockThread* AThread, int AFolioNumber, TYesNo ALocked);
    TFolioFX& LockQuery();
    void DeletionRun();
    bool RollbackStep(TRollbackMode AMode);
    void AddRecent(TRecentlyUsedObjectTypes AType, int ANumber, const QString& AText, int ANumber2,
                   const QString& AText2);

    TFolioType FFolioType;
    TFolioItem FItem;
    std::unique_ptr<TFolioFX> FFolio;
    std::unique_ptr<TFolioFX> FFolioLock;
    int FLockedFolio = 0;
    bool FReportingLockProbe = false;
    bool FLockProbeFailed = false;
    std::unique_ptr<TTransactionFX> FTransaction;
    TFolioReservation FReservation;
    TFolioDeviceList FDeviceList;
    TOutputDevice FOutputDeviceUser = pdNone;
    TFolioAction FFolioAction = faNone;
    TFolioAction FFolioActionOngoing = faNone;
    TResultCodeFolio FStatusCode = rcfNone;
    QList<int> FUnsettledFolios;
    TYesNo FActiveDisabledOrDrawless = ynYes;
    bool FDayRoomChecked = false;
    TYesNo FValidEan = ynUndefined;
    TResultCodeFolio FValidEanCode = rcfNone;
    bool FWasOpen = false;
    int FMadeFolio = 0;
    int FMadeHere = 0;
    std::optional<TFolioFX::TBalanceWithPaymentTypes> FBalanceRead;
    int FRecentOfOpen = 0; // the folio whose use at the open is written already
    // While set, AddRecent gathers the uses here instead of writing them.
    std::vector<TRecentUse>* FUsesToWrite = nullptr;
    int FInitialReference = 0;
    std::unique_ptr<QObject> FLockContext;
    std::unique_ptr<TRowSet> FAddressTypes;
    std::unique_ptr<TRowSet> FAddressTypesMain;
    void FillAddressTypes(TRowSet& ARows, int AGuestNumber, bool AGuestList);
    std::vector<std::unique_ptr<TFolioLockThread>> FLockThreads;
};

} // namespace vendrix
