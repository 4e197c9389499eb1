/*
 * Starts a card payment from known values and translates a terminal interface's card code into the
 * system's card kind by searching one table. The constructor runs the same reset, so a new object
 * and a cleared one agree in the fields it covers.
 */
#include "types/CreditCardVO.h"

namespace vendrix {

// Code and kind are separate numberings: "13" is kind 10, while kind 13 has code "15". Row order
// matters because "99" occurs twice.
const TCreditCardKindRecord CreditCardKinds[CreditCardKindCount] = {
    {"00", 0, "None", "None"},
    {"99", 99, "Unknown", "Unknown"},
    {"01", 1, "Visa", "Visa"},
    {"02", 2, "MasterCard", "MasterCard"},
    {"03", 3, "EuroCard", "EuroCard"},
    {"04", 4, "Amex", "Amex"},
    {"05", 5, "Diners", "Diners"},
    {"07", 7, "Discoverer", "Discover"},
    {"08", 8, "DanCard", "Dankort"},
    {"09", 9, "EnRoute", "EnRoute"},
    {"13", 10, "BonusCard", "BonusCard"},
    {"14", 11, "VisaElectron", "VisaElectron"},
    {"11", 12, "JCB", "JCB"},
    {"15", 13, "VisaErlent", "VisaErlent"},
    {"16", 14, "UnionPay", "UnionPay"},
    {"12", 15, "LandsBanki", "LandsBanki"},
    {"10", 16, "Maestro", "Maestro"},
    {"17", 17, "BankAxept", "BankAxept"},
    // A company's own card, reported with the code of an unknown card.
    {"99", 18, "HouseCard", "House card"},
    {"26", 19, "Akiliut", "Akiliut"},
    {"41", 20, "GN Gavekort", "GN Gavekort"},
    {"58", 21, "Mobile Pay", "Mobile Pay"},
};

void TCreditCardVO::Clear()
{
    Result = false;
    Price = TCurrency();
    FeeCC = TCurrency();
    FeeP = TCurrency();
    Tips = TCurrency();
    WareText.clear();
    OTN.clear();
    GTN = 0;
    TransactionNumber = 0;
    ReferenceNumber = 0;
    FolioNumber = 0;
    // Guest number starts at -1, not 0 like the other numbers.
    GuestNumber = -1;
    PreformattedBillCustCopy = QByteArray(PreformattedBillSize, ' ');
    PreformattedBillHotCopy = QByteArray(PreformattedBillSize, ' ');
}

int TCreditCardVO::CardKindConvert(const QString& AIntfKind)
{
    int kind = 0;
    // No early exit: "99" first sets 99, then the later row replaces it with 18.
    for (const TCreditCardKindRecord& row : CreditCardKinds)
        if (AIntfKind == QLatin1String(row.IKind))
            kind = row.Kind;
    return kind;
}

} // namespace vendrix
