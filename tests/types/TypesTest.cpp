// The shared enumerations keep the ordinals the database stores, and their
// conversions.

#include "types/AddressType.h"
#include "types/CardType.h"
#include "types/ChosenType.h"
#include "types/FolioType.h"
#include "types/PaymentType.h"
#include "types/ReservationStatus.h"
#include "types/ResultCodeFolio.h"

#include <gtest/gtest.h>

namespace vendrix {

// Pins down numbers and texts that other data depends on: enumerator ordinals, ordinal lists,
// names, and the digit codes for folio kinds. Most checks run a table of cases through one free
// function and compare the result with a literal. Sets are given out of order in several cases, so
// the expected text also fixes the order of the output.
TEST(SharedTypes, StoredOrdinalsAreKept)
{
    // Both members are plain int so that enumerators of different enumerations fit in one table.
    const struct {
        int Value;
        int Stored;
    } cases[] = {
        {ptNotDefined, 0},
        {ptTransfer, 5},
        {ptCurrency, 6},
        {ptAccountReceivable, 19},
        {ptBonus, 21},
        {ftNotDefined, 0},
        {ftSales, 1},
        {ftInvalidReservation, 7},
        {rsConfirmed, 0},
        {rsOutOfHouse, 6},
        {rsNone, 9},
        {ctDummy, 0},
        {ctSalesChannel, 7},
        {ctContactPerson, 8},
        {ctNotDefined, 9},
        {rcfNone, 0},
        {rcfAccess, 17},
        {rcfPaymentLedgerAddress, 56},
        {rcfPaymentLedgerZipCode, 59},
        {rcfTransactionCreateValidation, 85},
        {rcfGeneral, 101},
        {ctUnknown, 0},
        {ctBonus, 2},
        {ctGiftCertificate, 8},
        {ctChargeCard, 9},
        {ctRidizavud, 12},
        {ctRidizavudReward, 14},
        {ctDSBPlus, 23},
        {atNone, 0},
        {atGuest, 1},
        {atAgent, 4},
        {atSalesChannel, 7},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.Value, c.Stored);
    // One more than the last ordinal, rcfGeneral at 101.
    EXPECT_EQ(ResultCodeFolioCount, 102);
}

TEST(SharedTypes, ReservationStatusesBecomeAnOrdinalList)
{
    // The members come out by ordinal, not as written: rsNoShow is 8 and rsConfirmed is 0, giving
    // "0,8".
    EXPECT_EQ(ReservationStatusToCSV({rsNoShow, rsConfirmed}), "0,8");
    EXPECT_EQ(ReservationStatusToCSV({}), "");
    EXPECT_EQ(ReservationStatusToCSV({rsNone, rsInhouse, rsProvisional}), "1,5,9");
}

TEST(SharedTypes, ResultCodeSetsAreNamedInValueOrder)
{
    EXPECT_EQ(ResultCodeFolioSetToStr({rcfPaymentLedgerLastName, rcfPaymentLedgerAddress, rcfAddressPaymentMissing}),
              "rcfAddressPaymentMissing, rcfPaymentLedgerAddress, rcfPaymentLedgerLastName");
    EXPECT_EQ(ResultCodeFolioSetToStr({}), "");
    EXPECT_EQ(ResultCodeFolioSetToStr({rcfGeneral, rcfNone}), "rcfNone, rcfGeneral") << "beyond 64 members";
    // 102 is the first value past the enumeration and yields an empty name instead of a failure.
    EXPECT_EQ(ResultCodeFolioName(static_cast<TResultCodeFolio>(102)), "");
}

TEST(SharedTypes, DigitCodesNameFolioKinds)
{
    // The digits are codes, not ordinals: 0 means ftSales, whose ordinal is 1. With TableFlag set,
    // 3 gives ftTable instead of ftHall, so "34" shrinks to one member. Other characters and the
    // digits 5 and 9 are skipped, which makes "1x9 5-0" read as 1 and 0.
    const struct {
        const char* Text;
        bool TableFlag;
        TFolioTypeSet Expected;
    } cases[] = {
        {"", false, {}},
        {"34", false, {ftHall, ftTable}},
        {"34", true, {ftTable}},
        {"3", true, {ftTable}},
        {";0;2", false, {ftSales, ftRoom}},
        {"1x9 5-0", false, {ftInvoice, ftSales}},
        {"01234", false, {ftSales, ftInvoice, ftRoom, ftHall, ftTable}},
        {"\u0660", false, {}}, // another script's zero is no code
    };
    for (const auto& c : cases)
        EXPECT_EQ(StrToFolioTypeSet(QString::fromUtf8(c.Text), c.TableFlag).Bits(), c.Expected.Bits())
            << c.Text << " table " << c.TableFlag;
}

TEST(SharedTypes, AddressTypesAreNamedAndNoneHasNoName)
{
    EXPECT_EQ(AddressTypeName(atNone), "");
    EXPECT_EQ(AddressTypeName(atGuest), "Guest");
    EXPECT_EQ(AddressTypeName(atCompanyCorp), "CompanyCorp");
    EXPECT_EQ(AddressTypeName(atSalesChannel), "SalesChannel");
    // 8 lies just past atSalesChannel (7), so it has no name.
    EXPECT_EQ(AddressTypeName(8), "");
    TAddressInfo info;
    info.LastName = QStringLiteral("Berg");
    TAddressInfo copy = info;
    copy.LastName += QStringLiteral("er");
    EXPECT_EQ(info.LastName, "Berg") << "a copy owns its texts";
}

// A kind without an address type of its own has none; the customers' billing table
// differs on purpose (corporate agency as agency, contact person as guest).
TEST(SharedTypes, EachCustomerKindHasItsOwnAddressTypeOrNone)
{
    // TChosenType(12) lies past ctNotDefined (9) and checks that a value outside the enumeration
    // also falls back to atNone.
    const std::pair<TChosenType, TAddressType> cases[] = {
        {ctDummy, atNone},
        {ctGuest, atGuest},
        {ctCompany, atCompany},
        {ctAgency, atAgency},
        {ctCompanyCorp, atCompanyCorp},
        {ctAgencyCorp, atNone},
        {ctAgent, atAgent},
        {ctSalesChannel, atSalesChannel},
        {ctContactPerson, atNone},
        {ctNotDefined, atNone},
        {TChosenType(12), atNone},
    };
    for (const auto& [kind, type] : cases)
        EXPECT_EQ(OwnAddressType(kind), type) << int(kind);
}

} // namespace vendrix
