#pragma once

namespace vendrix {

// The kind of a card the system meets (key cards, bonus and member cards, gift
// certificates, charge cards), stored by its ordinal. ctUnknown is no kind.

enum TCardType {
    ctUnknown,
    ctVing,
    ctBonus,
    ctSocialSecurity,
    ctLogin,
    ctVIApaymentAdult,
    ctVIApaymentChild,
    ctSCCCampingCard,
    ctGiftCertificate,
    ctChargeCard,
    ctCustomerCard,
    ctBestWesternReward,
    ctRidizavud,
    ctRoger,
    ctRidizavudReward,
    ctAeldreSagen,
    ctFDM,
    ctMatas,
    ctCoop,
    ctRidizavudCorporate,
    ctRidizavudLoyalty,
    ctPersonaleZonen,
    ctLOPlus,
    ctDSBPlus,
};

} // namespace vendrix
