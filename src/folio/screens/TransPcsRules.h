#pragma once
// What the till's entry pad decides, without a widget: the rows a caller's use
// shows, the limits of pieces and amount, the number being typed and what each key
// does to it, the field switch, Enter and the check whether the entry is complete,
// the ware look-ups and the transfer targets (room, room owner, key card, swiped
// card) with the credit check of a transfer. The pad window binds it: it mirrors
// the displays and rows and hands the keys in.
//
// Amounts are money (TCurrency) and compared after rounding half away from zero to
// two decimals. The number being typed uses the locale's decimal separator, so the
// typing filter, the back key and the minimum rule agree with the separator key.
// A search text is kept as typed; the look-ups bind it as a value.

#include "core/Currency.h"
#include "core/EnumSet.h"
#include "types/CardType.h"
#include "types/PaymentType.h"
#include "wares/WareTL.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QObject;

namespace vendrix {

struct TWareRecord;

// A ware the PLU look-up or the ware search picked.
struct TTransPcsWare {
    QString PLUNumber;
    QString WareName;
    TCurrency Price;
    int WareNumber = 0;
    int WareGroupNumber = 0;
    int WareSortNumber = 0;
    int WareGroupSortNumber = 0;
    TWareGroupType WareGroupPayment = wgtNotDefined;
    bool AllowZeroPrice = true;
    TCurrency DiscountValue;
};

// A guest an amount may be transferred to.
struct TTransferTarget {
    int RoomNumber = 0;
    int ReferenceNumber = 0;
    int GuestNumber = 0;
    QString FirstName;
    QString LastName;
    QString GuestName() const;
};

// The look-ups of the pad. The default (TTransPcsLookupsFX) reads the catalogue's
// tables; a key-card reader and the room, reservation and search areas install
// their own.
class ITransPcsLookups {
public:
    virtual ~ITransPcsLookups() = default;
    // The ware of the department ware list with that PLU (whole value, any case).
    virtual std::optional<TTransPcsWare> FindPlu(const QString& APlu) = 0;
    // The wares the ware search window offers for a PLU or a name that begins so,
    // sold at the department (-1: any).
    virtual QList<TTransPcsWare> SearchWares(int ADepartment, const QString& APlu, const QString& AName) = 0;
    // The in-house guests of the room with that visible number at the hotel.
    virtual QList<TTransferTarget> InhouseRoom(int ARoom, int AHotelNumber) = 0;
    // The id of the room with that visible number, at the hotel or (AHotelNumber
    // below 1) at any hotel; 0 when none.
    virtual int RoomId(int ARoom, int AHotelNumber) = 0;
    // The open owner folio of the room's owner; 0 when none.
    virtual int OwnerFolio(int ARoomId) = 0;
    // The visible number of the room of the reservation guest's stay; 0 when none.
    virtual int GuestRoomNumber(int AReferenceNumber, int AGuestNumber) = 0;
    // The room number a key card gives at the hotel; below 1 when the card is
    // expired or of another hotel (0 without a reader).
    virtual int ReadRoomKey(int AHotelNumber) = 0;
    // Whether an external PMS takes the hotel's transfers.
    virtual bool ExternalPms(int AHotelNumber) = 0;
    // Whether the department ware list is open and holds a transfer ware.
    virtual bool DepartmentHasTransferWare() = 0;
};

// The hotel settings the pad follows, read once per pad.
struct TTransPcsSettings {
    bool UsePLUnumbers = false;
    bool UsealphaNumericInPluNumber = false;
    bool FiscalPrinterSweden = false;
    bool ProjectSystemAdvancedEnabled = false;
    bool EnableKeycardControl = false;
    bool RoomSearchByKeyCardOnly = false;
    bool OwnerFolioUpdateEnabled = false;
    bool BookkeepingPerHotel = false;
    bool CheckCreditAtTransfer = false;
    int CreditMaxType = 0;
    int NumberOfDecimalsInPrices = 2;
    // From the hotel setup of the signed-in user's hotel (defaults when nobody is).
    static TTransPcsSettings Load();
};

class TTransPcsRules {
    Q_DECLARE_TR_FUNCTIONS(vendrix::TTransPcsRules)

public:
    enum TEnterType { etNotDefined, etPLUNumber, etAmount, etPieces, etWareText, etSearch, etRoom };
    enum TWareType { wtNotDefined, wtWare, wtPayment, wtFee, wtProvision, wtDiscount, wtTransfer };
    enum TFunctionMode {
        fmWare,
        fmWareSearch,
        fmPayment,
        fmMove,
        fmDelete,
        fmReduction,
        fmTransfer,
        fmDiscount,
        fmService
    };
    using TFunctionModeSet = TEnumSet<TFunctionMode>;

    // Windows key codes, as the pad's buttons carry them.
    enum TKey {
        kBack = 8,
        kSign11 = 11,
        kEnter = 13,
        kEscape = 27,
        kUp = 38,
        kDown = 40,
        kClear = 46,
        kDoubleZero = 48,
        kNumPad0 = 96,
        kPlus = 107,
        kSeparatorPad = 108,
        kMinus = 109,
        kDecimal = 110,
        kComma = 188,
        kPeriod = 190
    };

    TTransPcsRules(std::shared_ptr<ITransPcsLookups> ALookups = nullptr,
                   TTransPcsSettings ASettings = TTransPcsSettings::Load(), QChar ADecimalSeparator = QChar());
    ~TTransPcsRules();

    // --- set-up by the caller
    void SetupForWare(TFunctionModeSet AFunctionModeSet, int AFolioNumber, TWareType AWareType,
                      const TWareRecord& AWare, TEnterType AEnterType);
    void Initialize(bool AShowRoomNumber, bool AShowSearch, bool AShowPLUNumber, bool AAllowZeroPrice,
                    const QString& AWareText, TCurrency AAmount);
    // Runs the entry (ARunModal shows the window until it closes; AShowForm false
    // runs Enter once on the caller's values) and answers the active field's value.
    double ShowForm(bool AShowForm, double APresetDiscount, const std::function<void()>& ARunModal);
    static TWareType WareType_(TWareTypeWare AWareType, TWareGroupType AWaregroupPayment);

    // --- values
    TCurrency Amount() const { return FAmount; }
    void SetAmount(TCurrency AValue);
    double Pieces() const { return FPieces; }
    void SetPieces(double AValue);
    TCurrency MinAmount() const { return FMinAmount; }
    void SetMinAmount(TCurrency AValue) { FMinAmount = AValue.Round(2); }
    TCurrency MaxAmount() const { return FMaxAmount; }
    void SetMaxAmount(TCurrency AValue) { FMaxAmount = AValue.Round(2); }
    double MinPieces() const { return FMinPieces; }
    void SetMinPieces(double AValue) { FMinPieces = AValue; }
    double MaxPieces() const { return FMaxPieces; }
    void SetMaxPieces(double AValue) { FMaxPieces = AValue; }
    TEnterType EnterType() const { return FEnterType; }
    void SetEnterType(TEnterType AValue);
    TWareType WareType() const { return FWareType; }
    void SetWareType(TWareType AValue);
    // The ware-text header caption of the line kind (empty: leave it).
    static QString WareTypeCaption(TWareType AValue);
    TPaymentType PaymentType() const { return FPaymentType; }
    void SetPaymentType(TPaymentType AValue) { FPaymentType = AValue; }
    bool AcceptZeroPrice() const { return FAcceptZeroPrice; }
    void SetAcceptZeroPrice(bool AValue) { FAcceptZeroPrice = AValue; }
    bool UseDecimalsonPieces() const { return FUseDecimalsonPieces; }
    void SetUseDecimalsonPieces(bool AValue) { FUseDecimalsonPieces = AValue; }
    bool ESCPressed() const { return FESCPressed; }
    QString WareText() const { return FWareText; }
    void SetWareText(const QString& AValue) { FWareText = AValue.trimmed(); }
    QString PLUNumber() const { return FPLUNumber; }
    void SetPLUNumber(const QString& AValue);
    // As typed, quotes too: a look-up binds it as a value.
    QString SearchText() const { return FSearchText.trimmed(); }
    void SetSearchText(const QString& AValue);
    QString RoomText() const { return FRoomText; }
    void SetRoomText(const QString& AValue);
    bool ShowPLUNumber = false;
    bool ShowSearch = false;
    bool ShowRoomNumber = false;
    int SelectWareByDepartment = -1;
    QString Caption;
    QString AmountHeader;
    int WareNumber = 0;
    int WareGroupNumber = 0;
    int WareSortNumber = 0;
    int WareGroupSortNumber = 0;
    TWareGroupType WareGroupPayment = wgtNotDefined;
    TCurrency WareDiscountValue;
    // The window that messages are centred over.
    QObject* SenderForm = nullptr;

    // --- displays and keys
    TCurrency AmountDisplay() const { return FAmountDisplay; }
    void SetAmountDisplay(TCurrency AValue) { FAmountDisplay = AValue; }
    double PiecesDisplay() const { return FPiecesDisplay; }
    int AmountDecimals() const { return FAmountDecimals; }
    int PiecesDecimals() const { return FUseDecimalsonPieces ? 2 : 0; }
    const QString& Buffer() const { return FBuffer; }
    QChar DecimalSeparator() const { return FSep; }
    // Whether the digit grid, back and clear, and the sign key take keys.
    bool DigitsEnabled() const { return FDigitsEnabled; }
    bool SignEnabled() const { return FSignEnabled; }
    // A key of the pad or the keyboard (Windows key codes); whether it was used.
    bool Key(int AKey);
    void Digit(int ADigit);
    void DoubleZero();
    void Separator();
    void Back();
    void Clear();
    void Sign();
    void Plus();
    void Enter();
    void Cancel();
    // Whether the entry the window closed on is valid.
    bool EntryValid() const;
    // Set when the entry is complete: the window closes.
    bool CloseRequested() const { return FCloseRequested; }
    std::function<void()> OnClose;
    // Tells the window that the rows, field or displays changed.
    std::function<void()> OnChange;

    // --- transfers
    QString RoomNumber;
    bool RoomOwnerDown = false;
    bool ShowRoomOwner() const { return FSettings.OwnerFolioUpdateEnabled; }
    bool ShowKeyCard() const { return FSettings.EnableKeycardControl; }
    bool RoomReadOnly() const { return ShowKeyCard() && FSettings.RoomSearchByKeyCardOnly; }
    int TransferToRoomNumber() const;
    int TransferToReferenceNumber = 0;
    int TransferToGuestNumber = 0;
    int TransferToFolioNumber = 0;
    QString TransferToGuestName;
    bool AllowTheTransfer = false;
    bool CardSwiped = false;
    TCardType CardType = ctUnknown;
    QString CardCode() const { return FCardCode; }
    void SetCardCode(const QString& AValue);
    bool IsTransferingWithFolioNumber() const;
    bool IsTransferingWithReferenceNumber() const;
    bool IsTransferingWithRoomNumber() const;
    void ToggleRoomOwner();
    void KeyCard();
    // Picks one of several in-house guests of a room (the in-house room search
    // window); none: the room field is emptied. Unset: a question with one button
    // per guest.
    std::function<std::optional<TTransferTarget>(const QList<TTransferTarget>&)> ChooseInhouse;
    // Picks a ware from the ware search window; none when closed without a pick.
    std::function<std::optional<TTransPcsWare>(const QList<TTransPcsWare>&)> ChooseWare;

    const TTransPcsSettings& Settings() const { return FSettings; }
    ITransPcsLookups& Lookups() { return *FLookups; }

private:
    void RunFilter();
    TCurrency ParseAmount(const QString& AText) const;
    double ParseNumber(const QString& AText) const;
    QString FloatToStr(double AValue) const;
    QString AmountToStr(TCurrency AValue) const;
    void SetBuffer(const QString& AText);
    void ApplyWare(const TTransPcsWare& AWare);
    bool SearchWare(const QString& APlu, const QString& AName);
    bool CompletionCheck();
    void RoomLookup(int ARoom);
    std::optional<TTransferTarget> AskInhouse(int ARoom, const QList<TTransferTarget>& AGuests) const;
    bool TransferCheck();
    void RoomStep();
    void Changed();
    bool SignedIn() const;
    int LoginHotel() const;

    std::shared_ptr<ITransPcsLookups> FLookups;
    TTransPcsSettings FSettings;
    QChar FSep;
    TCurrency FAmount;
    double FPieces = 1;
    TCurrency FMinAmount;
    TCurrency FMaxAmount;
    double FMinPieces = 0;
    double FMaxPieces = 0;
    TEnterType FEnterType = etNotDefined;
    TWareType FWareType = wtNotDefined;
    TPaymentType FPaymentType = ptNotDefined;
    bool FAcceptZeroPrice = false;
    bool FUseDecimalsonPieces = false;
    bool FESCPressed = false;
    QString FWareText;
    QString FWareTextOrig;
    QString FPLUNumber;
    QString FSearchText;
    QString FRoomText;
    QString FCardCode;
    TCurrency FAmountDisplay;
    double FPiecesDisplay = 1;
    int FAmountDecimals = 2;
    QString FBuffer;
    bool FDigitsEnabled = true;
    bool FSignEnabled = false;
    bool FCloseRequested = false;
    bool FInFilter = false;
    // The sign the typing filter keeps.
    bool FPositivAmount = true;
    bool FPositivPieces = true;
    // The next digit replaces the field instead of appending.
    bool FFirstEnterAmount = true;
    bool FFirstEnterPieces = true;
    bool FFirstEnterPLU = true;
    bool FFirstEnterRoom = true;
    // The typing state of the number being typed (one pad is open at a time; it
    // lives with the pad, not with the program).
    bool FSeparatorTyped = false;
    int FDecimalsTyped = 0;
    QString FLastValidAmountText;
    QString FLastValidPiecesText;
    int FFoundRoomNumber = 0;
};

} // namespace vendrix
