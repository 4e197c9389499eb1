// The shared enumerations keep the ordinals the database stores, and their
// conversions.

#include "types/ChosenType.h"
#include "types/FolioType.h"
#include "types/PaymentType.h"
#include "types/ReservationStatus.h"
#include "types/ResultCodeFolio.h"

#include <gtest/gtest.h>

TEST(SharedTypes, StoredOrdinalsAreKept)
{
    const struct {
        int Value;
        int Stored;
    } cases[] = {
        {ptNotDefined, 0}, {ptTransfer, 5}, {ptCurrency, 6}, {ptAccountReceivable, 19}, {ptBonus, 21},
        {ftNotDefined, 0}, {ftSales, 1}, {ftInvalidReservation, 7},
        {rsConfirmed, 0}, {rsOutOfHouse, 6}, {rsNone, 9},
        {ctDummy, 0}, {ctSalesChannel, 7}, {ctContactPerson, 8}, {ctNotDefined, 9},
        {rcfNone, 0}, {rcfAccess, 17}, {rcfPaymentLedgerAddress, 56}, {rcfPaymentLedgerZipCode, 59},
        {rcfTransactionCreateValidation, 85}, {rcfGeneral, 101},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.Value, c.Stored);
    EXPECT_EQ(ResultCodeFolioCount, 102);
}

TEST(SharedTypes, ReservationStatusesBecomeAnOrdinalList)
{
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
    EXPECT_EQ(ResultCodeFolioName(static_cast<TResultCodeFolio>(102)), "");
}
