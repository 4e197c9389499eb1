#pragma once
// The SAF-T cash register file of the day made in CashDayFixture.h, with the
// schema's verdict on a file: the journal, receipts, payments and wares the writer
// reads, as the journal report's export gives them.

#include "CashDayFixture.h"
#include "cashbox/fiscal/EFiscalAudit_NO.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace vendrix {

class SafTFile : public TCashDayTest {
protected:
    void SetUp() override
    {
        TCashDayTest::SetUp();
        MakeDay();
        THotelSetupTX::SetSetting(hsSEVersionNumber, QStringLiteral("5.1"), 0);
        journalQuery = std::make_unique<TCashBoxFX>();
        receiptsQuery = std::make_unique<TBaseQuery>();
        paymentsQuery = std::make_unique<TBaseQuery>();
        waresQuery = std::make_unique<TBaseQuery>();
        TCashBoxFX& journal = *journalQuery;
        journal.SelectForJournalReport(day, day, QString(), QString(), QString(), QString(), QString(), rgtCashBox,
                                       true);
        journal.Open();
        Load(*receiptsQuery, "SELECT PkInvoice, BillNumber, COALESCE(InvoiceNumber, 0) AS InvoiceNumber FROM Invoice"
                             " ORDER BY PkInvoice");
        Load(*paymentsQuery,
             "SELECT ITX.FkInvoice AS PkInvoice, T.Payment AS PaymentType,"
             " CASE WHEN T.Debit = 1 THEN T.PriceOverwrite ELSE -T.PriceOverwrite END AS Price"
             " FROM Transactions T INNER JOIN InvoiceTransactionXTab ITX ON ITX.FkTransaction = T.TransactionNumber"
             " WHERE T.ShowOnBillFlag = 1 AND T.MovedDeleted = 0 AND T.Payment > 0 ORDER BY T.TransactionNumber");
        Load(*waresQuery,
             "SELECT ITX.FkInvoice AS PkInvoice, T.GlobalTransactionNumber AS Gtn, T.WareNumber,"
             " CASE WHEN T.Debit = 1 THEN T.PriceOverwrite ELSE -T.PriceOverwrite END AS Price,"
             " COALESCE((SELECT SUM(V.PriceTax) FROM TPriceTaxView V WHERE V.GlobalTransactionNumber ="
             " T.GlobalTransactionNumber AND V.FolioNumber = T.FolioNumber), 0) AS Tax, T.HotelCustomerNumber"
             " FROM Transactions T INNER JOIN InvoiceTransactionXTab ITX ON ITX.FkTransaction = T.TransactionNumber"
             " INNER JOIN Ware W ON W.WareNumber = T.WareNumber"
             " INNER JOIN WareGroups WG ON WG.WareGroupNumber = W.WareGroupNumber"
             " WHERE T.ShowOnBillFlag = 1 AND T.MovedDeleted = 0 AND T.Payment = 0 AND WG.Payment <> 1"
             " ORDER BY T.TransactionNumber");
        writer.Now = [] { return QDateTime(QDate(2026, 5, 18), QTime(8, 0, 5)); };
        writer.UserIdNumber = 7;
        writer.SignedInHotelCustomerNumber = kHotel;
        writer.SignedInHotelName = QStringLiteral("Fjordhotel");
    }

    static void Load(TBaseQuery& AQuery, const char* ASql)
    {
        AQuery.SetCommand(QLatin1String(ASql));
        AQuery.Open();
    }

    // The schema's verdict on the file; empty when it is valid.
    static QString SchemaErrors(const QByteArray& AText)
    {
        QString schema;
        for (const char* up : {"/..", "/../.."}) {
            const QString candidate = QStringLiteral(VENDRIX_PROJECT_DIR) + QLatin1String(up)
                                      + QStringLiteral("/shared/schemas/saft-cash-register-no/"
                                                       "Norwegian_SAF-T_Cash_Register_Schema_v_1.00.xsd");
            if (QFileInfo::exists(candidate))
                schema = candidate;
        }
        if (schema.isEmpty())
            return QStringLiteral("the published schema was not found beside the checkout");
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("file.xml")));
        if (!file.open(QIODevice::WriteOnly) || file.write(AText) != AText.size())
            return QStringLiteral("the file could not be written");
        file.close();
        QProcess lint;
        lint.start(QStringLiteral("xmllint"),
                   {QStringLiteral("--noout"), QStringLiteral("--schema"), schema, file.fileName()});
        if (!lint.waitForFinished(60000))
            return QStringLiteral("xmllint did not run");
        return lint.exitCode() == 0 ? QString() : QString::fromUtf8(lint.readAllStandardError());
    }

    const QDate day{2026, 5, 17};
    // Made once the pool is set up.
    std::unique_ptr<TCashBoxFX> journalQuery;
    std::unique_ptr<TBaseQuery> receiptsQuery, paymentsQuery, waresQuery;
    TEFiscalAudit_NO writer;

    QByteArray File(QString* AName = nullptr)
    {
        return writer.FileText(kHotel, *journalQuery, *receiptsQuery, *paymentsQuery, *waresQuery, AName);
    }
};

} // namespace vendrix
