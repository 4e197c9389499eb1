/*
 * Copies a charge field by field into a posted line, so it belongs after TTransactionMX::DoCharge,
 * which fills in the line number, global number and final payment type.
 */
#include "folio/manager/PostedLine.h"

namespace vendrix {

TPostedLine PostedLineOf(const TCharge& ACharge)
{
    TPostedLine line;
    line.FolioNumber = ACharge.FolioNumber;
    line.TransactionNumber = ACharge.TransNrShowOnBillOnAdd;
    line.GlobalTransactionNumber = ACharge.GlobalTransactionNumber;
    line.WareNumber = ACharge.WareNumber;
    line.Pieces = ACharge.Pieces;
    line.Price = ACharge.Price;
    line.Payment = ACharge.Payment;
    line.PostDiscount = ACharge.PostDiscount;
    // DoCharge replaces this with the system time once the procedure has run.
    line.PostForDatetime = ACharge.PostForDatetime;
    line.Text = ACharge.WareTextOverwrite;
    line.Note = ACharge.Note;
    line.FK_Department = ACharge.FK_Department;
    line.DepositFollowupNumber = ACharge.DepositFollowupNumber;
    line.HotelCustomerNumber = ACharge.HotelCustomerNumber;
    line.UserIDNumber = ACharge.UserIDNumber;
    line.CountryNumber = ACharge.CountryNumber;
    return line;
}

} // namespace vendrix
