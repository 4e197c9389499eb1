// The charge dataset of the facade: one row with a field per request field, in the
// request's order, holding a new request's values; a new one replaces the old.

#include "data/sets/DataSet.h"
#include "folio/manager/TransactionTX.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Changes the row of one charge dataset, asks the facade for another and checks that the second
// carries none of the change. The facade is called statically and holds the dataset between calls,
// so the test ends by freeing it. The second dataset is then compared by its field names, by a few
// types and sizes, and by the values of its single row.
TEST(ChargeFacadeDataset, OneRowOfANewRequestWithTheFieldsInTheirOrder)
{
    // This reference is not used again once the next GetChargeDS call has replaced the dataset
    // behind it.
    TRowSet& first = TTransactionTX::GetChargeDS();
    first.Edit();
    // 9 differs from the default of 1, so a dataset handed out twice would show up in the Pieces
    // check below.
    first.SetFieldByName(QStringLiteral("Pieces"), 9);
    first.Post();
    TRowSet& ds = TTransactionTX::GetChargeDS();
    const QStringList names = {
        "PostForDatetime", "PostDiscount", "PostVAT", "PostOnReferenceNumber", "PostOnGuestNumber", "RoomNumber",
        "UserIDNumber", "FolioNumber", "TransferToReferenceNumber", "TransferToGuestNumber",
        "TransferToAddressTypeNumber", "TransferToFolioNumber", "Pieces", "Price", "CountryNumber", "PaxAdult",
        "PaxChild1", "PaxChild2", "MovedFolioNumber", "FK_Department", "WareNumber", "Payment",
        "GlobalTransactionNumber", "MovedTransactionNumber", "Correction", "Note", "WareTextOverwrite",
        "TransNrShowOnBillOnAdd", "HotelCustomerNumber", "ProductWareLinkNumber", "TakeAccountsFromWareNumber",
        "DepositFollowupNumber", "FirstAddressNumber", "FirstFolioNumber", "AutoReceivedPayment",
        "FirstGlobaltransactionNumber", "ChargedWithCard", "ChargeDepositType", "LastGTN", "DiffDepositAmount",
        "TwoGTNatMove", "XPMSTransfer", "ResultCode"};
    // The whole list is compared, so a field added, dropped or moved in the dataset needs the same
    // change in names.
    EXPECT_EQ(ds.FieldNames(), names);
    EXPECT_EQ(ds.FieldDefs(ds.FieldIndex(QStringLiteral("Note"))).Size, 10);
    EXPECT_EQ(ds.FieldDefs(ds.FieldIndex(QStringLiteral("WareTextOverwrite"))).Size, 100);
    EXPECT_EQ(ds.FieldDefs(ds.FieldIndex(QStringLiteral("Price"))).DataType, ftCurrency);
    ASSERT_EQ(ds.RecordCount(), 1);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("Pieces")).toInt(), 1) << "a new dataset, not the earlier one";
    EXPECT_TRUE(ds.FieldByName(QStringLiteral("PostVAT")).toBool());
    // A row merely filled with zeros would fail here and at PostVAT.
    EXPECT_EQ(ds.FieldByName(QStringLiteral("HotelCustomerNumber")).toInt(), -1);
    for (const char* zero : {"FolioNumber", "WareNumber", "Payment", "GlobalTransactionNumber", "ResultCode"})
        EXPECT_EQ(ds.FieldByName(QLatin1String(zero)).toInt(), 0) << zero;
    // Ends the use of ds as well, which refers to the dataset held by the facade.
    TTransactionTX::FreeChargeDS();
}

} // namespace

} // namespace vendrix
