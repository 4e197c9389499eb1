#pragma once
// A till with gift certificates on top of the posting call's database: a local
// type (1) and a chain-wide one (2, issuer 77), and for each an issue (payment
// 17), redeem (15) and cancel (16) ware; a certificate runs 12 months.

#include "PostingCallFixture.h"

#include "gift/GiftTokenFX.h"
#include "settings/HotelSetupMX.h"
#include "types/PaymentType.h"

namespace vendrix {

class TGiftTest : public TPostingCallTest {
protected:
    static constexpr int kIssue = 31, kRedeem = 32, kCancel = 33;
    static constexpr int kGlobalIssue = 41, kGlobalRedeem = 42, kGlobalCancel = 43;
    static constexpr int kUntypedIssue = 51;

    void SetUp() override
    {
        TPostingCallTest::SetUp();
        db.Exec("INSERT INTO GiftTokenType (Text, SortNumber, FK_GlobalGiftTokenHotelId) VALUES ('Local', 1, 0)");
        db.Exec("INSERT INTO GiftTokenType (Text, SortNumber, FK_GlobalGiftTokenHotelId) VALUES ('Chain', 2, 77)");
        for (const auto& [ware, payment, type] :
             std::initializer_list<std::tuple<int, int, int>>{{kIssue, ptGiftCertificateIssue, 1},
                                                              {kRedeem, ptGiftCertificateRedeem, 1},
                                                              {kCancel, ptGiftCertificateCancel, 1},
                                                              {kGlobalIssue, ptGiftCertificateIssue, 2},
                                                              {kGlobalRedeem, ptGiftCertificateRedeem, 2},
                                                              {kGlobalCancel, ptGiftCertificateCancel, 2},
                                                              {kUntypedIssue, ptGiftCertificateIssue, 0}})
            db.Exec(QStringLiteral("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber,"
                                   " WareName, SortNumber, Arrangement, FK_GiftTokenTypeId) VALUES (%1, 2, %2, 3000,"
                                   " 'Gift %1', %1, 0, %3)")
                        .arg(ware)
                        .arg(payment)
                        .arg(type));
        SetSystemDate(QDate(2027, 1, 31));
        THotelSetupTX::SetSettingInt(hsGiftCertificateMonth, 12, 0);
        // The till numbered its folios itself; the server numbers new ones after them.
        if (TTestDatabase::UsePostgres())
            db.Exec("SELECT setval(pg_get_serial_sequence('folios', 'folionumber'), (SELECT MAX(FolioNumber) FROM "
                    "Folios))");
    }

    void SetSystemDate(const QDate& ADate)
    {
        db.Exec("DELETE FROM System");
        db.Exec(QStringLiteral("INSERT INTO System (Number, SystemDate) VALUES (1, '%1')")
                    .arg(ADate.toString(QStringLiteral("yyyyMMdd"))));
        THotelSetupMX::SystemDateReload();
    }

    // Posts a gift-certificate line (issue: 1 piece given, redeem and cancel: the
    // amount taken) with its note; the note the line got, empty when refused.
    QString PostGift(int AWare, TPaymentType APayment, double AAmount, const QString& ANote, int AFolio = 1)
    {
        TCharge charge;
        Sale(charge, AFolio, APayment == ptGiftCertificateIssue ? -1 : 1, AAmount, AWare);
        charge.Payment = APayment;
        charge.Note = ANote;
        if (!Post(charge) || charge.TransNrShowOnBillOnAdd <= 0)
            return QString();
        return Text(QStringLiteral("SELECT Note FROM Transactions WHERE TransactionNumber = %1")
                        .arg(charge.TransNrShowOnBillOnAdd));
    }

    QString Text(const QString& ASql)
    {
        QSqlQuery q = db.Exec(ASql);
        return q.next() ? q.value(0).toString() : QString();
    }

    int GiftRows(const QString& AWhere = QStringLiteral("1 = 1"))
    {
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM GiftToken WHERE ") + AWhere);
    }
};

} // namespace vendrix
