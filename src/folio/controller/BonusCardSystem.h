#pragma once
// What a folio window asks the bonus card system: which card a folio carries,
// whose card a swiped card string is, registering and removing a card on one
// folio or on every folio of a reservation guest, and a customer's points and card
// number. The key-card and devices areas install the system; without it no folio
// carries a card and no card belongs to a customer.

#include "core/Currency.h"
#include "core/ServicePoint.h"
#include "types/CardType.h"

#include <QString>

namespace vendrix {

class TDbState;

class IBonusCardSystem {
public:
    virtual ~IBonusCardSystem() = default;

    // Whether a bonus card is registered on the folio.
    virtual bool FolioCardExists(int AFolioNumber) = 0;
    // The key (Card.PK_Card) of the card registered on the folio; 0 when none.
    virtual int FolioCardKey(int AFolioNumber)
    {
        Q_UNUSED(AFolioNumber)
        return 0;
    }
    // A swiped card string in the form the cards are stored in (AHotel -1: any hotel).
    virtual QString ReformatCard(const QString& ACardString, int AHotel) = 0;
    // The customer the card belongs to; false when it belongs to none.
    virtual bool CustomerCardAssigned(const QString& ACardString, int& ACustomerNumber) = 0;
    // Registers the card on AState, inside its transaction; false when refused.
    virtual bool AssignCardToFolio(TDbState* AState, int AFolioNumber, const QString& ACardString,
                                   TCardType ACardType) = 0;
    // On every folio of the reservation guest; false when any was refused.
    virtual bool AssignCardToMultipleFolios(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                            const QString& ACardString, TCardType ACardType) = 0;
    // Remove the card on AState, inside its transaction; raise on failure.
    virtual void DeleteFolioCard(TDbState* AState, int AFolioNumber) = 0;
    virtual void DeleteCardFromMultipleFolios(TDbState* AState, int AReferenceNumber, int AGuestNumber) = 0;
    // The customer whose card the folio carries; false when none is found.
    virtual bool GetCustomerNumber(int AFolioNumber, int& ACustomerNumber) = 0;
    // The customer's point balance; false when it could not be read.
    virtual bool GetBonusPoints(int ACustomerNumber, double& APoints) = 0;
    // The number of the customer's bonus card; empty when the customer has none.
    virtual QString GetCardNumber(int ACustomerNumber) = 0;
    // The card number the card template reads from a card string.
    virtual QString CardNumberOf(const QString& ACardString) = 0;
    // The card string of a typed card id at the bonus card hotel.
    virtual QString CardCodeGenerate(const QString& AHotelName, const QString& ACardId) = 0;
    virtual QString GetBonusCardHotelNameHS() = 0;
    // Whether the ware may be posted as a bonus ware.
    virtual bool CanPostBonusWare(int AWareNumber) = 0;

    // ---- Bonus wares paid in points ------------------------------------------------
    // Whether a ware that earns APlusPoints and costs AMinusPoints may be posted on
    // the folio; when not, AErrorCode says why (kNotEnoughPoints, kNoCardOnFolio,
    // any other: a general failure). Without a system every ware may.
    static constexpr int kNotEnoughPoints = 10001;
    static constexpr int kNoCardOnFolio = 10002;
    virtual bool CanPostBonusWareOnFolio(TCurrency /*APlusPoints*/, TCurrency /*AMinusPoints*/, int /*AFolioNumber*/,
                                         int& AErrorCode)
    {
        AErrorCode = 0;
        return true;
    }
};

class TNoBonusCardSystem : public IBonusCardSystem {
public:
    static constexpr const char* kServiceName = "folio/controller: bonus card system";
    static constexpr const char* kServiceOwner = "devices";
    bool FolioCardExists(int) override { return false; }
    QString ReformatCard(const QString& ACardString, int) override { return ACardString; }
    bool CustomerCardAssigned(const QString&, int& ACustomerNumber) override
    {
        ACustomerNumber = 0;
        return false;
    }
    bool AssignCardToFolio(TDbState*, int, const QString&, TCardType) override { return false; }
    bool AssignCardToMultipleFolios(TDbState*, int, int, const QString&, TCardType) override { return false; }
    void DeleteFolioCard(TDbState*, int) override {}
    void DeleteCardFromMultipleFolios(TDbState*, int, int) override {}
    bool GetCustomerNumber(int, int& ACustomerNumber) override
    {
        ACustomerNumber = 0;
        return false;
    }
    bool GetBonusPoints(int, double& APoints) override
    {
        APoints = 0;
        return false;
    }
    QString GetCardNumber(int) override { return {}; }
    QString CardNumberOf(const QString& ACardString) override { return ACardString; }
    QString CardCodeGenerate(const QString&, const QString& ACardId) override { return ACardId; }
    QString GetBonusCardHotelNameHS() override { return {}; }
    bool CanPostBonusWare(int) override { return false; }
};

using TBonusCardSystem = TServiceInterface<IBonusCardSystem, TNoBonusCardSystem>;

} // namespace vendrix
