#pragma once
// One business day of two tills, made through the posting procedure, the receipt
// manager and the cash box code, with the audit trail the database keeps:
//
//   hotel 1000 "Fjordhotel" (company NO 987 654 321 MVA), boxes Front and Bar;
//   hotel 2000 "Sjohotel" (company 912 345 678), box Pier;
//   10:05 folio 1: a beer (10) paid cash at Front, bill 500, cash id 1;
//   10:20 folio 3: two beers and a book (20 at 25 %; 30 on an account whose VAT slot the settings leave
//         without a rate, so without VAT), paid 20 cash and 30 by card at Bar, bill 501, cash id 2;
//   10:40 folio 2: a refund of a book (-30) paid back cash at Front, bill 502, cash id 3;
//   11:00 folio 4: a beer left open, a pre-bill 900 of it;
//   11:10 a copy of bill 500; 11:15 and 11:20 Front's drawer opened;
//   11:30 Bar's petty cash 250; 11:40 the beer's price 10 -> 12;
//   12:00 an X report print (1) and 12:05 a Z report print (7) of Front, both stored;
//   12:10 a copy of that Z report;
//   13:00 folio 5 of hotel 2000: a beer (40) paid cash at Pier, bill 503, cash id 4;
//   13:30 folio 6: a package of two nights (25 each, the second night's service
//         day the next day) and a discount of 5, paid 45 cash at Front, bill 504,
//         cash id 5.
//
// The audit provider gives user 7 at Front, the unit's time from `clock`.

#include "CashJournalFixture.h"
#include "cashbox/CashBoxFX.h"
#include "cashbox/CashBoxMX.h"
#include "cashbox/fiscal/CashBoxComponent.h"
#include "cashbox/fiscal/ReceiptSignature.h"
#include "folio/store/FolioFX.h"
#include "folio/store/TransactionFX.h"
#include "numbers/IdentityFX.h"
#include "receipts/ReceiptFixture.h"
#include "receipts/ReceiptMX.h"
#include "schema/defs/BillCardInfoDef.h"
#include "schema/defs/CashBoxGrandTotalDef.h"
#include "schema/defs/CashBoxReportDef.h"
#include "schema/defs/ProductHotelXTABDef.h"
#include "schema/defs/ProductsDef.h"
#include "schema/defs/RoomTypesDef.h"
#include "schema/defs/TransactionCardDef.h"
#include "schema/defs/WareDepartmentsXtabDef.h"

namespace vendrix {

class TCashDayTest : public TReceiptTest {
protected:
    static constexpr int kHotel = 1000;
    static constexpr int kOtherHotel = 2000;

    void SetUp() override
    {
        TReceiptTest::SetUp();
        SystemDay("20260517");
        const TOrvantaDef& c = OrvantaDef();
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &c.CashBox(), &c.Audit_Log_Transactions(), &c.Audit_Log_Data(),
                 &c.Audit_Log_TransactionAudit_Log_TransactionXTab(), &c.ProductPrice(), &c.Products(), &c.RoomTypes(),
                 &c.ProductHotelXTAB(), &c.WareDepartmentsXtab(), &c.CashBoxReport(), &c.CashBoxGrandTotal(),
                 &c.TransactionCard(), &c.BillCardInfo()})
            if (!TableExists(def->TableName))
                db.CreateTable(*def);
        {
            TXStateGuard work(QStringLiteral("CashDayTest.Trail"));
            CreateCashAuditTrail(*work.State());
            work.Commit();
        }
        TAuditContext::SetProvider([this] { return TAuditContextValues{user, box, clock}; });
        FiscalPaymentTypes() = TSetOfPaymentTypes{ptCash, ptCreditCard};
        for (const auto& [number, hotel, name, company] :
             std::initializer_list<std::tuple<int, int, const char*, const char*>>{
                 {kHotel, 1, "Fjordhotel", "NO 987 654 321 MVA"}, {kOtherHotel, 2, "Sjohotel", "912 345 678"}})
            db.Exec(QStringLiteral("INSERT INTO Customer (CustomerNumber, HotelNumber, LastName, COMPANYNUMBER)"
                                   " VALUES (%1, %2, '%3', '%4')")
                        .arg(number)
                        .arg(hotel)
                        .arg(QLatin1String(name), QLatin1String(company)));
        for (const auto& [number, code, first, last] :
             std::initializer_list<std::tuple<int, const char*, const char*, const char*>>{
                 {7, "KN", "Kari", "Nordmann"}, {8, "OH", "Ola", "Hansen"}})
            db.Exec(
                QStringLiteral("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, EmploymentDate,"
                               " PasswordHash)"
                               " VALUES (%1, '%2', '%3', '%4', '20200301', '')")
                    .arg(number)
                    .arg(QLatin1String(code), QLatin1String(first), QLatin1String(last)));
        front = AddBox(QStringLiteral("Front"), kHotel, QStringLiteral("5591827364000101"), 1);
        bar = AddBox(QStringLiteral("Bar"), kHotel, QStringLiteral("5591827364000102"), 2);
        pier = AddBox(QStringLiteral("Pier"), kOtherHotel, QStringLiteral("5591827364000201"), 3);
        // A card payment ware; folio 5 belongs to the other hotel.
        db.Exec("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber, WareName, SortNumber,"
                " Arrangement, BalanceAccountNumber, CountryNumber) VALUES (12, 2, 4, 3000, 'Card', 12, 0, 0, 0)");
        db.Exec("INSERT INTO Folios (HotelCustomerNumber, OpenFolio) VALUES (1000, 1)");
        db.Exec("INSERT INTO Folios (HotelCustomerNumber, OpenFolio) VALUES (2000, 1)");
        box = front;
    }

    void TearDown() override
    {
        TAuditContext::SetProvider({});
        FiscalPaymentTypes() = TSetOfPaymentTypes{};
        TReceiptTest::TearDown();
    }

    bool TableExists(const QString& ATable)
    {
        for (const QString& table : db.Db().tables())
            if (table.compare(ATable, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    }

    int AddBox(const QString& AName, int AHotel, const QString& AMarking, int ACashIndex)
    {
        db.Exec(QStringLiteral("INSERT INTO CashBox (Name, FK_CustomerHotel, CashRegisterMarking, CashIdentityIndex,"
                               " OpenCount) VALUES ('%1', %2, '%3', %4, 0)")
                    .arg(AName)
                    .arg(AHotel)
                    .arg(AMarking)
                    .arg(ACashIndex));
        return Scalar(QStringLiteral("SELECT MAX(PK_CashBox) FROM CashBox"));
    }

    void At(int AHour, int AMinute) { clock = QDateTime(QDate(2026, 5, 17), QTime(AHour, AMinute)); }

    // A line of the ware on the folio: pieces at a price each (a payment when its
    // ware pays), tied to the cash box it was taken at when one is given.
    void Line(int AFolio, int AWare, int APieces, const char* APrice, int AGtn, int ABox = 0,
              int AHotelCustomer = kHotel, const QStringList& AMore = {})
    {
        QStringList values{QStringLiteral("FolioNumber=%1").arg(AFolio), QStringLiteral("WareNumber=%1").arg(AWare),
                           QStringLiteral("Pieces=%1").arg(APieces),
                           QStringLiteral("Price=%1").arg(QLatin1String(APrice)),
                           QStringLiteral("GlobalTransactionNumber=%1").arg(AGtn)};
        values << AMore;
        const int payment = Scalar(QStringLiteral("SELECT Payment FROM Ware WHERE WareNumber = %1").arg(AWare));
        if (payment > 0)
            values << QStringLiteral("Payment=%1").arg(payment);
        if (ABox > 0)
            values << QStringLiteral("ACashDesk=%1").arg(ABox);
        Post(values);
        // The posting procedure dates its lines; the day's clock moves them.
        db.Exec(QStringLiteral("UPDATE Transactions SET DateStamp = '%1', HotelCustomerNumber = %2,"
                               " UserIDNumber = %3 WHERE GlobalTransactionNumber = %4")
                    .arg(clock.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")))
                    .arg(AHotelCustomer)
                    .arg(user)
                    .arg(AGtn));
    }

    // Makes the folio's receipt of the series as the receipt manager does, at the
    // clock; a bill is finalised with its fiscal row (cash id, the box's marking),
    // signed when signReceipts holds. A credit note names the bill it cancels (ACancelled).
    int Bill(int AFolio, TIdentityType ASeries, int ACashId = 0, int ABox = 0, int AHotelCustomer = kHotel,
             int ACancelled = 0)
    {
        TXStateGuard work(QStringLiteral("CashDayTest.Bill"));
        TFolioFX folio(work.State());
        folio.Properties().SetFolioNumber(AFolio);
        folio.Open();
        TReceiptMX manager(work.State());
        manager.Folio = &folio;
        manager.FkInvoiceCancelled = ACancelled;
        EXPECT_TRUE(manager.MakeReceipt(ASeries, user));
        const int receipt = manager.Receipt().Properties().PkInvoice();
        work.Commit();
        const QString when = clock.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
        db.Exec(QStringLiteral("UPDATE Invoice SET CreatedDate = '%1', FkCustomerHotel = %2, FkDepartment = 1"
                               " WHERE PkInvoice = %3")
                    .arg(when)
                    .arg(AHotelCustomer)
                    .arg(receipt));
        if (ACashId > 0) {
            db.Exec(QStringLiteral("UPDATE Invoice SET CancelDate = NULL WHERE PkInvoice = %1").arg(receipt));
            db.Exec(QStringLiteral("INSERT INTO ReceiptFiscal (FkInvoice, CashId, CashRegisterMarking, ExternalNumber,"
                                   " ManufactIdFCU) SELECT %1, %2, CashRegisterMarking, '', '' FROM CashBox"
                                   " WHERE PK_CashBox = %3")
                        .arg(receipt)
                        .arg(ACashId)
                        .arg(ABox));
            if (signReceipts) {
                TXStateGuard sign(QStringLiteral("CashDayTest.Sign"));
                TReceiptSignature::Sign(sign.State(), receipt);
                sign.Commit();
            }
        }
        return receipt;
    }

    // A print of an X or Z report of the box: its number drawn from the series,
    // the report stored.
    int Print(TIdentityType ASeries, int ABox, const char* AType)
    {
        TXStateGuard work(QStringLiteral("CashDayTest.Print"));
        const int number = TIdentityFX::GetNextAutoCreate(ASeries, kHotel, work.State());
        TBaseQuery store(work.State());
        store.SetCommand(QStringLiteral("INSERT INTO CashBoxReport (DateStamp, FK_CashBoxId, ReportId, ReportType,"
                                        " VersionNumber, XML) VALUES (:When, :Box, :Report, :Type, '1.0', :Xml)"));
        store.CommandParams().Set(QStringLiteral("When"), work.State()->Dialect().DateTimeParam(clock));
        store.CommandParams().Set(QStringLiteral("Box"), ABox);
        store.CommandParams().Set(QStringLiteral("Report"), number);
        store.CommandParams().Set(QStringLiteral("Type"), QLatin1String(AType) == QLatin1String("Z") ? 2 : 1);
        store.CommandParams().Set(QStringLiteral("Xml"), ReportXml(AType, number));
        store.ExecSQL();
        work.Commit();
        return number;
    }

    // A stored report as the report form keeps it: an SAF-T eventReport.
    static QString ReportXml(const char* AType, int ANumber)
    {
        QString report = QStringLiteral(
            "<eventReport xmlns=\"urn:StandardAuditFile-Taxation-CashRegister:NO\"><reportID>%1</reportID>"
            "<reportType>%2</reportType><companyIdent>987654321</companyIdent><companyName>Fjordhotel</companyName>"
            "<reportDate>2026-05-17</reportDate><reportTime>12:00:00</reportTime>"
            "<registerID>5591827364000101</registerID><reportTotalCashSales><totalCashSaleAmnt>10.00</"
            "totalCashSaleAmnt>"
            "</reportTotalCashSales><reportArtGroups><reportArtGroup><artGroupID>1</artGroupID><artGroupNum>1</"
            "artGroupNum>"
            "<artGroupAmnt>10.00</artGroupAmnt></reportArtGroup></reportArtGroups><reportPayments><reportPayment>"
            "<paymentType>12001</paymentType><paymentNum>1</paymentNum><paymentAmnt>10.00</paymentAmnt></reportPayment>"
            "</reportPayments><reportCashSalesVat><reportCashSaleVat><vatPerc>25</vatPerc><cashSaleAmnt>8.00</"
            "cashSaleAmnt>"
            "<vatAmnt>2.00</vatAmnt></reportCashSaleVat></reportCashSalesVat>"
            "<reportOpeningChangeFloat>0.00</reportOpeningChangeFloat><reportReceiptNum>1</reportReceiptNum>"
            "<reportOpenCashBoxNum>2</reportOpenCashBoxNum><reportReceiptCopyNum>1</reportReceiptCopyNum>"
            "<reportReceiptCopyAmnt>10.00</reportReceiptCopyAmnt><reportReceiptProformaNum>1</reportReceiptProformaNum>"
            "<reportReceiptProformaAmnt>0.00</reportReceiptProformaAmnt><reportReturnNum>1</reportReturnNum>"
            "<reportReturnAmnt>30.00</reportReturnAmnt><reportDiscountNum>0</reportDiscountNum>"
            "<reportDiscountAmnt>0.00</reportDiscountAmnt><reportVoidTransNum>0</reportVoidTransNum>"
            "<reportVoidTransAmnt>0.00</reportVoidTransAmnt><reportCorrLines><reportCorrLine><corrLineType>0</"
            "corrLineType>"
            "<corrLineNum>0</corrLineNum><corrLineAmnt>0.00</corrLineAmnt></reportCorrLine></reportCorrLines>"
            "<reportPriceInquiries><reportPriceInquiry><priceInquiryGroup>0</priceInquiryGroup>"
            "<priceInquiryNum>0</priceInquiryNum><priceInquiryAmnt>0.00</priceInquiryAmnt></reportPriceInquiry>"
            "</reportPriceInquiries><reportOtherCorrs><reportOtherCorr><otherCorrType>0</otherCorrType>"
            "<otherCorrNum>0</otherCorrNum><otherCorrAmnt>0.00</otherCorrAmnt></reportOtherCorr></reportOtherCorrs>"
            "<reportReceiptDeliveryNum>0</reportReceiptDeliveryNum><reportReceiptDeliveryAmnt>0.00</"
            "reportReceiptDeliveryAmnt>"
            "<reportTrainingNum>0</reportTrainingNum><reportTrainingAmnt>0.00</reportTrainingAmnt>"
            "<reportGrandTotalSales>10.00</reportGrandTotalSales><reportGrandTotalReturn>30.00</reportGrandTotalReturn>"
            "<reportGrandTotalSalesNet>-20.00</reportGrandTotalSalesNet></eventReport>");
        return report.arg(ANumber).arg(QLatin1String(AType) == QLatin1String("Z") ? QStringLiteral("Z report")
                                                                                  : QStringLiteral("X report"));
    }

    // The whole day.
    void MakeDay()
    {
        At(10, 5);
        Line(1, 1, 1, "10", 100, front);
        Line(1, 2, 1, "10", 101, front);
        bill500 = Bill(1, idtBill, 1, front);
        box = bar;
        At(10, 20);
        Line(3, 1, 2, "10", 300, bar);
        Line(3, 8, 1, "30", 301, bar);
        Line(3, 2, 1, "20", 302, bar);
        Line(3, 12, 1, "30", 303, bar);
        bill501 = Bill(3, idtBill, 2, bar);
        box = front;
        At(10, 40);
        Line(2, 8, -1, "30", 200, front);
        Line(2, 2, -1, "30", 201, front);
        bill502 = Bill(2, idtBill, 3, front);
        At(11, 0);
        Line(4, 1, 1, "10", 400, front);
        prebill = Bill(4, idtPrebill);
        At(11, 10);
        Change(QStringLiteral("UPDATE Invoice SET CopyPrinted = 1 WHERE PkInvoice = %1").arg(bill500));
        At(11, 15);
        EXPECT_TRUE(TCashBoxMX::LogOpenTray(kHotel, front));
        At(11, 20);
        EXPECT_TRUE(TCashBoxMX::LogOpenTray(kHotel, front));
        At(11, 30);
        {
            TXStateGuard work(QStringLiteral("CashDayTest.Petty"));
            EXPECT_TRUE(TCashBoxFX::UpdatePettyCash(work.State(), bar, TCurrency::FromInt(250)));
            work.Commit();
        }
        At(11, 40);
        Change(QStringLiteral("UPDATE Ware SET Price = 12 WHERE WareNumber = 1"));
        At(12, 0);
        Print(idtCashBoxXReportPrint, front, "X");
        At(12, 5);
        const int zReport = Print(idtCashBoxReportPrint, front, "Z");
        At(12, 10);
        EXPECT_EQ(TCashBoxMX::LogZReportCopy(kHotel, zReport), 1);
        box = pier;
        At(13, 0);
        Line(5, 1, 1, "40", 500, pier, kOtherHotel);
        Line(5, 2, 1, "40", 501, pier, kOtherHotel);
        bill503 = Bill(5, idtBill, 4, pier, kOtherHotel);
        box = front;
        At(13, 30);
        db.Exec("INSERT INTO Folios (HotelCustomerNumber, OpenFolio) VALUES (1000, 1)");
        Line(6, 1, 1, "25", 600, front, kHotel, {QStringLiteral("ProductWareLinkNumber=7")});
        Line(6, 1, 1, "25", 601, front, kHotel, {QStringLiteral("ProductWareLinkNumber=7")});
        db.Exec("UPDATE Transactions SET OriginalDate = '2026-05-18 00:00:00.000' WHERE GlobalTransactionNumber = 601");
        Line(6, 6, 1, "5", 602, front);
        Line(6, 2, 1, "45", 603, front);
        bill504 = Bill(6, idtBill, 5, front);
    }

    // The X/Z data of the day filled as the report form fills them, all hotels.
    // The figures of the day as the report form fills them; of all hotels unless
    // one is given.
    static void FillReport(TCashBoxComponent& AData, const QDate& ADay, int AHotelCustomerNumber = -1)
    {
        AData.HotelNumber = 1;
        AData.SetHotelCustomerNumber(AHotelCustomerNumber);
        AData.FromDate = ADay;
        AData.Fill();
    }

    void Change(const QString& ASql)
    {
        TXStateGuard work(QStringLiteral("CashDayTest.Change"));
        work.State()->Execute(ASql);
        work.Commit();
    }

    // Whether a bill's fiscal row is signed as the till signs it (the key folder
    // must then be the test's own).
    bool signReceipts = false;
    int user = 7;
    int box = 0;
    QDateTime clock{QDate(2026, 5, 17), QTime(9, 0)};
    int front = 0, bar = 0, pier = 0;
    int bill500 = 0, bill501 = 0, bill502 = 0, prebill = 0, bill503 = 0, bill504 = 0;
};

} // namespace vendrix
