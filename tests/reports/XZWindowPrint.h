#pragma once
// The X/Z window's Print as a person uses it, for the tests of what comes out:
// every question answered Yes, the printer "Office HP" chosen in the dialog, the
// job taken by a recording spooler and read back from its PDF (pdftotext
// -layout); and the pages a print archived under its number.

#include "ReportEngineFixture.h"
#include "core/Dialog.h"
#include "customers/CustomerFX.h"
#include "reports/CashBoxReportLayout.h"
#include "reports/CashBoxReportXX.h"
#include "reports/ReportFormHooks.h"
#include "reports/engine/Report.h"
#include "reports/engine/ReportPageList.h"
#include "support/RecordingPrintSpooler.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace vendrix {

// Answers every question Yes and every message OK, keeping the messages.
class TYesPrompter : public TDialogPrompter {
public:
    int MessageDLG(QObject*, const QString& AMsg, TMsgDlgType AType, TMsgDlgButtons, int) override
    {
        Messages << AMsg;
        return AType == mtConfirmation ? int(mrYes) : int(mrOk);
    }
    QStringList Messages;
};

// The pages archived last under the number; none when there are none.
inline TReportPageList ArchivedPages(TTestDatabase& ADb, int ANumber)
{
    QSqlQuery q = ADb.Exec(
        QStringLiteral("SELECT Archive FROM ReportArchive WHERE ArchiveId = %1 ORDER BY ReportArchiveId DESC")
            .arg(ANumber));
    return q.next() ? TReportPageList::FromBlob(q.value(0).toByteArray()) : TReportPageList();
}

class TXZWindowPrint {
public:
    // Installed for as long as it lives; the hotel list knows hotels 1000 and 2000.
    explicit TXZWindowPrint(TTestDatabase& ADb) : FDb(ADb)
    {
        ADb.Exec("UPDATE Customer SET CustomerTypeNumber = 7 WHERE CustomerNumber IN (1000, 2000)");
        TCustomerFX::ResetSharedHotels();
        TDialog::SetPrompter(&Prompter);
        TReportFormHooks::SetPrinterDialog([](const QString&, QString& APrinter, int& ACopies) {
            APrinter = QStringLiteral("Office HP");
            ACopies = 1;
            return true;
        });
    }
    ~TXZWindowPrint()
    {
        TReportFormHooks::SetPrinterDialog({});
        TDialog::SetPrompter(nullptr);
        TCustomerFX::ResetSharedHotels();
    }
    TXZWindowPrint(const TXZWindowPrint&) = delete;
    TXZWindowPrint& operator=(const TXZWindowPrint&) = delete;

    // The report of hotel 1 (Fjordhotel) for the day printed through the window:
    // the text of the PDF the spooler took ("no job" when it took none); the
    // number printed in ANumber.
    QString Print(const QDate& ADay, int& ANumber)
    {
        TCashBoxReportXX window;
        window.HotelList.Entries = {{1, QStringLiteral("Fjordhotel"), true}, {2, QStringLiteral("Sjohotel"), false}};
        window.SetFromDate(ADay);
        window.PresetCountry();
        const size_t jobs = Spooler.Jobs.size();
        EXPECT_TRUE(window.Print());
        ANumber = window.PrintIden();
        if (Spooler.Jobs.size() != jobs + 1)
            return QStringLiteral("no job");
        return Text(Spooler.Jobs.back().Data, QStringLiteral("printed-%1.pdf").arg(ANumber));
    }

    // The text of the pages archived under the number, drawn into a PDF as the
    // electronic journal replays them.
    QString Archived(int ANumber)
    {
        const TReportPageList pages = ArchivedPages(FDb, ANumber);
        const QString pdf = Folder.filePath(QStringLiteral("archived-%1.pdf").arg(ANumber));
        TReport layout;
        layout.SetTemplateName(TCashBoxReportLayout::LayoutName());
        TReportPdfFile file(pdf, layout.Layout(), QStringLiteral("archived"));
        for (int i = 0; i < pages.Count(); ++i)
            file.Add(pages.Page(i));
        file.Finish();
        return QString::fromUtf8(test::PdfText(pdf));
    }

    TYesPrompter Prompter;
    TRecordingPrintSpooler Spooler{{"Office HP"}};
    QTemporaryDir Folder;

private:
    QString Text(const QByteArray& APdf, const QString& AName)
    {
        const QString pdf = Folder.filePath(AName);
        QFile file(pdf);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(APdf);
        file.close();
        return QString::fromUtf8(test::PdfText(pdf));
    }

    TTestDatabase& FDb;
};

} // namespace vendrix
