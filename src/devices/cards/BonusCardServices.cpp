/*
 * Puts the static card operations behind two interfaces, IBonusCardSystem for folio work and
 * ICardRegister for customer cards, so their users need not know TBonusCardMX. Calls pass almost
 * straight through to TBonusCardMX or the card stores. What the adapters add is translation:
 * argument order, dropped card keys, the values that stand for no card, and in one case an
 * exception instead of false. Neither class has fields, and writes run on the TDbState the caller
 * passes in.
 */
#include "devices/cards/BonusCardServices.h"

#include "core/OrvantaException.h"
#include "customers/card/CardIdentity.h"
#include "devices/cards/BonusCardMX.h"
#include "devices/cards/CardLinksFX.h"
#include "devices/cards/CardRegisterFX.h"
#include "devices/cards/CardTemplateFX.h"
#include "folio/controller/BonusCardSystem.h"
#include "folio/store/FolioFX.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

// The folio side names a folio and leaves the card key out of most calls, so this adapter looks
// the key up itself where TBonusCardMX asks for one.
class TDeviceBonusCardSystem : public IBonusCardSystem {
public:
    bool FolioCardExists(int AFolioNumber) override { return FolioCardKey(AFolioNumber) > 0; }
    // Here 0 means no card, unlike the -1 of CardExists. FolioCardExists relies on this by testing
    // for a key above 0.
    int FolioCardKey(int AFolioNumber) override
    {
        int card = 0;
        return TBonusCardMX::FolioCardExists(AFolioNumber, card) ? card : 0;
    }
    QString ReformatCard(const QString& ACardString, int AHotel) override
    {
        return TBonusCardMX::ReformatCard(ACardString, AHotel);
    }
    bool CustomerCardAssigned(const QString& ACardString, int& ACustomerNumber) override
    {
        // Needed only to satisfy the call; callers of this interface learn the customer, not the
        // card key.
        int card = 0;
        return TBonusCardMX::CustomerCardAssigned(ACardString, card, ACustomerNumber);
    }
    // The interface takes the folio before the card string, TBonusCardMX the other way round.
    bool AssignCardToFolio(TDbState* AState, int AFolioNumber, const QString& ACardString, TCardType ACardType) override
    {
        return TBonusCardMX::AssignCardToFolio(AState, ACardString, AFolioNumber, ACardType);
    }
    bool AssignCardToMultipleFolios(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                    const QString& ACardString, TCardType ACardType) override
    {
        return TBonusCardMX::AssignCardToMultipleFolios(AState, ACardString, AReferenceNumber, AGuestNumber, ACardType);
    }
    void DeleteFolioCard(TDbState* AState, int AFolioNumber) override
    {
        int card = 0;
        // The card is looked up on the caller's state, so the lookup belongs to the same unit of
        // work as the removal. A folio without a card is left alone.
        if (TFolioCardXTabFX::FolioCardExists(AFolioNumber, card, AState))
            TBonusCardMX::DeleteFolioCard(AState, AFolioNumber, card);
    }
    // Differs from the TBonusCardMX method of this name, which removes one given card: here the
    // folios may carry different cards, and each is looked up on its own.
    void DeleteCardFromMultipleFolios(TDbState* AState, int AReferenceNumber, int AGuestNumber) override
    {
        // Each open folio of the guest gives up the card it carries.
        for (const int folio : TFolioFX::SelectedFolioNumbers(AReferenceNumber, AGuestNumber, AState))
            DeleteFolioCard(AState, folio);
    }
    bool GetCustomerNumber(int AFolioNumber, int& ACustomerNumber) override
    {
        return TBonusCardMX::GetCustomerNumber(AFolioNumber, ACustomerNumber);
    }
    bool GetBonusPoints(int ACustomerNumber, double& APoints) override
    {
        return TBonusCardMX::GetBonusPoints(ACustomerNumber, APoints);
    }
    QString GetCardNumber(int ACustomerNumber) override
    {
        QString number;
        const int card = TBonusCardMX::CardExists(ACustomerNumber, ctBonus);
        // Empty when the bonus type is disabled, when the customer has no active bonus card, or
        // when no template reads its number. The test above 0 filters out the -1 of CardExists.
        return card > 0 && TBonusCardMX::GetCardNumber(card, number) ? number : QString();
    }
    QString CardNumberOf(const QString& ACardString) override { return TCardTemplateFX::GetCardNumber(ACardString); }
    QString CardCodeGenerate(const QString& AHotelName, const QString& ACardId) override
    {
        return TBonusCardMX::CardCodeGenerate(AHotelName, ACardId);
    }
    QString GetBonusCardHotelNameHS() override { return TBonusCardMX::GetBonusCardHotelNameHS(); }
    // Ignores its argument and only tells whether the card system is switched on; the check of
    // card and points is CanPostBonusWareOnFolio.
    bool CanPostBonusWare(int) override { return THotelSetupTX::SettingBool(hsUseBonusCardSystem, 0); }
    bool CanPostBonusWareOnFolio(TCurrency APlusPoints, TCurrency AMinusPoints, int AFolioNumber,
                                 int& AErrorCode) override
    {
        return TBonusCardMX::CanPostBonusWare(APlusPoints, AMinusPoints, AFolioNumber, AErrorCode);
    }
};

// Serves the customer side, where cards are handled by key and by type. It shares the number and
// track functions with the adapter above, so both read and build card strings alike.
class TDeviceCardRegister : public ICardRegister {
public:
    int CardExists(int ACustomerNumber, TCardType ACardType) override
    {
        return TBonusCardMX::CardExists(ACustomerNumber, ACardType);
    }
    // Passes no state, so BlockAssignment runs with its default of nullptr.
    bool BlockAssignment(int ACustomerNumber, int& AHolder, TCardType ACardType, const QString& ACardString) override
    {
        return TBonusCardMX::BlockAssignment(ACustomerNumber, AHolder, ACardType, ACardString);
    }
    void AssignCustomerCard(TDbState* AState, const QString& ACardString, int ACustomerNumber,
                            TCardType ACardType) override
    {
        // The interface returns nothing, so the false result becomes an exception. TBonusCardMX
        // returns false only when the card type has no row, which is why the text can be this
        // specific.
        if (!TBonusCardMX::AssignCustomerCard(AState, ACardString, ACustomerNumber, ACardType))
            throw EOrvantaException(QStringLiteral("TBonusCardMX"), QStringLiteral("AssignCustomerCard"),
                                    QStringLiteral("Invalid card type"));
    }
    void DeleteCustomerCard(TDbState* AState, int ACustomerNumber, int AFKCard, bool AEmptyCard) override
    {
        TBonusCardMX::DeleteCustomerCard(AState, ACustomerNumber, AFKCard, AEmptyCard);
    }
    bool GetCardNumber(int AFKCard, QString& ACardNumber) override
    {
        return TBonusCardMX::GetCardNumber(AFKCard, ACardNumber);
    }
    QString CardNumberOf(const QString& ACardString) override { return TCardTemplateFX::GetCardNumber(ACardString); }
    QString CardCodeGenerate(const QString& ABonusCardHotelName, const QString& ACardNumber) override
    {
        return TBonusCardMX::CardCodeGenerate(ABonusCardHotelName, ACardNumber);
    }
    QString GetBonusCardHotelNameHS() override { return TBonusCardMX::GetBonusCardHotelNameHS(); }
    bool GetBonusPoints(int ACustomerNumber, double& APoints) override
    {
        return TBonusCardMX::GetBonusPoints(ACustomerNumber, APoints);
    }
    QString HostelCardGenerate(const QString& ACardNumber) override { return TCardFX::HostelCardGenerate(ACardNumber); }
    TCardType GetCustomerCardType(int ACustomerNumber, int& AFKCard) override
    {
        const auto type = static_cast<TCardType>(
            TCustomerCardXTabFX::GetCustomerCardType(AFKCard, ACustomerNumber, {}));
        // Brings every key of 0 or less to -1, the value CardExists also uses for no card, so
        // callers have one value to test. The type is returned as it was read.
        if (AFKCard <= 0)
            AFKCard = -1;
        return type;
    }
};

} // namespace

// Each call makes a new object. As the adapter has no fields, separate instances behave the same.
std::shared_ptr<IBonusCardSystem> MakeBonusCardSystem()
{
    return std::make_shared<TDeviceBonusCardSystem>();
}

// Callers get the interface only, since the class itself is local to this unit.
std::shared_ptr<ICardRegister> MakeCardRegister()
{
    return std::make_shared<TDeviceCardRegister>();
}

} // namespace vendrix
