/*
 * Enters the report windows in the form registry and supplies the splash, printer and file dialogs
 * that report code reaches through TReportFormHooks. Each registry entry ties a class name to a
 * menu caption or a main window action, and to a lambda that builds the form when it is run, so
 * registering creates no window. Most lambdas only construct their form; the debtor accounting one
 * also loads its data first. The three dialog functions share no state: they take what they need
 * as arguments and hand the user's choice back to the caller.
 */
#include "reports/ui/RegisterReportsForms.h"

#include "core/ui/FormRegistry.h"
#include "forms/OrvantaSplash.h"
#include "reports/ReportFormHooks.h"
#include "reports/ui/BillBatchReportForm.h"
#include "reports/ui/BillPerCustomerReportForm.h"
#include "reports/ui/BillReportForm.h"
#include "reports/ui/BonusSystemReportForm.h"
#include "reports/ui/CashBoxReportForm.h"
#include "reports/ui/ReportBillSumForm.h"
#include "reports/ui/DebtorReportForm.h"
#include "reports/DebtorAccountingXX.h"
#include "reports/ui/DebtorAccountingForm.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"
#include "reports/ui/AccountsReceivableReportForm.h"
#include "reports/ui/EconomyInBalanceReportForm.h"
#include "reports/ui/GiftCertificateReportForm.h"
#include "reports/ui/JournalReportForm.h"
#include "reports/ui/StandardReportForm.h"
#include "reports/ui/TSCommonChildForm.h"
#include "reports/ui/TellerReportForm.h"
#include "reports/ui/TurnoverGridForms.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <memory>

namespace vendrix {

namespace {

// The file kinds a report is saved as, with the device that writes each.
struct TFileKind {
    // Does two jobs: it is the text shown in the file dialog, and the key by which the user's
    // choice is found again. It must therefore be unique in the table and must not contain ";;",
    // which Qt takes as the separator between filters.
    const char* Filter;
    // Compared without regard to case when a caller proposes a device, but handed back in exactly
    // this spelling.
    const char* Device;
};
// The order here is the order of the filters in the dialog. Both loops in ChooseFile read this
// table, so a further kind needs only a further row.
constexpr TFileKind kFileKinds[] = {
    {"PDF (*.pdf)", "PDFFile"}, {"Excel (*.xlsx)", "XLSReport"}, {"HTML (*.htm *.html)", "HTMLFile"},
    {"CSV (*.csv)", "CSVFile"}, {"XML (*.xml)", "XMLFile"},
};

// A free function has no tr() of its own, so the text is looked up in the translation context of
// the standard report window. The lookup runs at each call and so follows the language in use at
// that moment.
QString Text(const char* AText)
{
    return QCoreApplication::translate("vendrix::TStandardReportModulForm_W10", AText);
}

// Shows the progress window and returns the handle that keeps it open. The splash has no parent,
// so the returned pointer is its sole owner: the window disappears when the last copy is released,
// and a caller that drops the result at once closes it at once.
std::shared_ptr<void> ShowSplash(const QString& ACaption)
{
    auto* splash = new TOrvantaSplash(nullptr);
    splash->SetCaption(ACaption);
    splash->SetCenterOver(QApplication::activeWindow());
    splash->show();
    // The report work that follows may keep the event loop from running, so pending events are
    // handled here to get the window painted. User input is left out, because a click handled now
    // could start another action in the middle of this one; Qt keeps such input and delivers it
    // later.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // The pointer is typed void so that the caller need not know the splash class. Deleting
    // through void* would not run the destructor, hence the deleter that casts back to the real
    // type first.
    return std::shared_ptr<void>(splash, [](void* ASplash) { delete static_cast<TOrvantaSplash*>(ASplash); });
}

// APrinter goes in as the proposed printer and comes out as the chosen one, while ACopies is only
// an output. Both are written after acceptance alone, so on a false result the caller still has
// its former values.
bool ChoosePrinter(const QString& ADocument, QString& APrinter, int& ACopies)
{
    QPrinter printer;
    printer.setDocName(ADocument);
    // An empty name leaves QPrinter on the printer it picked by itself, normally the system
    // default.
    if (!APrinter.isEmpty())
        printer.setPrinterName(APrinter);
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    // The spooler prints: no file, no page range.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    // The result carries only a printer name and a number of copies, so a page range entered here
    // would have no way to reach the caller.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    // Accepting the dialog is not enough: without a printer name there is nothing to print to, and
    // that counts as a cancel.
    if (dialog.exec() != QDialog::Accepted || printer.printerName().isEmpty())
        return false;
    APrinter = printer.printerName();
    // Keeps the count at one or more, so a reported 0 becomes 1 and a 3 stays 3.
    ACopies = std::max(1, printer.copyCount());
    return true;
}

// Asks for the file name and derives the device from the filter that is selected when the dialog
// closes, not from the extension in the name. For example, ADeviceType "xlsreport" preselects
// "Excel (*.xlsx)"; if the user switches to "CSV (*.csv)", the result has the device "CSVFile".
TReportFileChoice ChooseFile(const QString& AProposal, const QString& ADeviceType)
{
    QStringList filters;
    QString selected;
    for (const TFileKind& kind : kFileKinds) {
        filters << QLatin1String(kind.Filter);
        // An unknown or empty device type matches no row, so selected stays empty and no filter is
        // proposed to the dialog.
        if (ADeviceType.compare(QLatin1String(kind.Device), Qt::CaseInsensitive) == 0)
            selected = filters.last();
    }
    TReportFileChoice choice;
    // The variable selected works both ways: it carries the proposed filter in, and Qt overwrites
    // it with the one the user picked.
    choice.FileName = QFileDialog::getSaveFileName(QApplication::activeWindow(), Text("Save report as"), AProposal,
                                                   filters.join(QStringLiteral(";;")), &selected);
    // Qt returns an empty name when the dialog is cancelled. DeviceType can still be filled then
    // from the proposed filter, so callers have to test Accepted and not the device.
    choice.Accepted = !choice.FileName.isEmpty();
    for (const TFileKind& kind : kFileKinds)
        if (selected == QLatin1String(kind.Filter))
            choice.DeviceType = QLatin1String(kind.Device);
    return choice;
}

} // namespace

// The captions are only marked for translation here and are stored untranslated, so whoever
// displays them must look them up under the same "TFormMenu" context. Entries come in two shapes:
// a full record with caption, menu, rights, factory and optionally main window actions, or just a
// name, its actions and a factory.
void RegisterReportsForms()
{
    // The cash box X/Z report, for a user with the X/Z report right.
    TFormRegistry::Register({QStringLiteral("TCashBoxReportForm"),
                             QT_TRANSLATE_NOOP("TFormMenu", "X/Z report..."),
                             QT_TRANSLATE_NOOP("TFormMenu", "&Reports"),
                             {afExecVendrix, TCashBoxReportForm::kRight},
                             [](QWidget* AParent) { return new TCashBoxReportForm(AParent); }});
    // The settlement, turnover and transaction reports, each for a user with its right.
    TFormRegistry::Register({QStringLiteral("TSettlementReportForm"),
                             QT_TRANSLATE_NOOP("TFormMenu", "Settlement..."),
                             QT_TRANSLATE_NOOP("TFormMenu", "&Reports"),
                             {afExecVendrix, TSettlementReportForm::kRight},
                             [](QWidget* AParent) { return new TSettlementReportForm(AParent); }});
    // The right comes from the form class itself, so a changed kRight reaches this entry without
    // an edit here.
    TFormRegistry::Register({QStringLiteral("TTurnoverReportForm"),
                             QT_TRANSLATE_NOOP("TFormMenu", "Turnover..."),
                             QT_TRANSLATE_NOOP("TFormMenu", "&Reports"),
                             {afExecVendrix, TTurnoverReportForm::kRight},
                             [](QWidget* AParent) { return new TTurnoverReportForm(AParent); }});
    TFormRegistry::Register({QStringLiteral("TTransactionsReportForm"),
                             QT_TRANSLATE_NOOP("TFormMenu", "Transactions..."),
                             QT_TRANSLATE_NOOP("TFormMenu", "&Reports"),
                             {afExecVendrix, TTransactionsReportForm::kRight},
                             [](QWidget* AParent) { return new TTransactionsReportForm(AParent); }});
    // The bill journal, for a user with the bill number right.
    TFormRegistry::Register({QStringLiteral("TBillReportForm"),
                             QT_TRANSLATE_NOOP("TFormMenu", "Bill journal..."),
                             QT_TRANSLATE_NOOP("TFormMenu", "&Reports"),
                             {afExecVendrix, TBillReportForm::kRight},
                             [](QWidget* AParent) { return new TBillReportForm(AParent); }});
    // The bill batch reprint, for a user with the bill batch right.
    TFormRegistry::Register({QStringLiteral("TBillBatchReportForm"),
                             QT_TRANSLATE_NOOP("TFormMenu", "Bill Batch..."),
                             QT_TRANSLATE_NOOP("TFormMenu", "&Reports"),
                             {afExecVendrix, TBillBatchReportForm::kRight},
                             [](QWidget* AParent) { return new TBillBatchReportForm(AParent); }});
    // The empty braces are the rights list: this entry names no right, unlike the bill journal and
    // bill batch entries before it.
    TFormRegistry::Register({QStringLiteral("TBillPerCustomerReportForm"),
                             QT_TRANSLATE_NOOP("TFormMenu", "Bill per Customer..."),
                             QT_TRANSLATE_NOOP("TFormMenu", "&Reports"),
                             {},
                             [](QWidget* AParent) { return new TBillPerCustomerReportForm(AParent); }});
    // The bonus points report, from the Reports menu and the main window's bonus
    // points button.
    TFormRegistry::Register({QStringLiteral("TBonusSystemReportForm"),
                             QT_TRANSLATE_NOOP("TFormMenu", "Bonus Points..."),
                             QT_TRANSLATE_NOOP("TFormMenu", "&Reports"),
                             {},
                             [](QWidget* AParent) { return new TBonusSystemReportForm(AParent); }});
    // The gift certificate report, for a user with its right; the main window's
    // own action opens it too.
    TFormRegistry::Register({QStringLiteral("TGiftCertificateReportForm"),
                             QT_TRANSLATE_NOOP("TFormMenu", "Gift Certificate..."),
                             QT_TRANSLATE_NOOP("TFormMenu", "&Reports"),
                             {afExecVendrix, TGiftCertificateReportForm::kRight},
                             [](QWidget* AParent) { return new TGiftCertificateReportForm(AParent); }});
    // The debtor and owner balance reports open from the main window's report bar
    // and Reports menu, for a user with the debtor right; the in-house debtors from
    // the Reports and Service menus.
    TFormRegistry::Register({QStringLiteral("TDebtorBalanceReportForm"),
                             {},
                             {},
                             {afExecVendrix, TDebtorReportForm::kRight},
                             [](QWidget* AParent) { return new TDebtorBalanceReportForm(AParent); },
                             {},
                             {{TFormRegistry::kMainWindow, "aliInHouseSaldo"}}});
    // Uses the right of TDebtorReportForm, the same as the debtor balance entry, so one right
    // governs both windows. Caption and menu are empty because the window is tied to a main window
    // action instead.
    TFormRegistry::Register({QStringLiteral("TOwnerBalanceReportForm"),
                             {},
                             {},
                             {afExecVendrix, TDebtorReportForm::kRight},
                             [](QWidget* AParent) { return new TOwnerBalanceReportForm(AParent); },
                             {},
                             {{TFormRegistry::kMainWindow, "aliOwnerBalance", false, "with the room owners' folios"}}});
    // The accounts receivable report from the Reports menu.
    TFormRegistry::Register({QStringLiteral("TAcccountsReceivableReportForm"),
                             QT_TRANSLATE_NOOP("TFormMenu", "Accounts Receivable..."),
                             QT_TRANSLATE_NOOP("TFormMenu", "&Reports"),
                             {},
                             [](QWidget* AParent) { return new TAcccountsReceivableReportForm(AParent); }});
    // The follow-up of invoices sent on account, from the main window's Action
    // menu: the login hotel's invoices due on the system date with an open balance.
    TFormRegistry::Register({QStringLiteral("TDebtorAccounting"),
                             {},
                             {},
                             {afExecVendrix, TDebtorAccounting::kRight},
                             [](QWidget* AParent) {
                                 // The data object is created and filled before the form exists,
                                 // and the form receives it through SetXX already loaded.
                                 auto* xx = new TDebtorAccountingXX();
                                 TLoginSMX* login = GetLoginSMX();
                                 // Qt keeps override cursors on a stack, so this call needs its
                                 // matching restore below. The pair encloses only the loading, not
                                 // the building of the form.
                                 QApplication::setOverrideCursor(Qt::WaitCursor);
                                 // The start of the system date's day turns a plain date into the
                                 // date and time LoadData takes. A signed-in user's hotel customer
                                 // number is passed as text, so 12 becomes "12"; without a sign-in
                                 // an empty string is passed instead.
                                 xx->LoadData(THotelSetupTX::SystemDateGet().startOfDay(),
                                              login->SignedIn() ? QString::number(login->HotelCustomerNumber())
                                                                : QString(),
                                              true, dsmDate, false);
                                 QApplication::restoreOverrideCursor();
                                 auto* form = new TDebtorAccounting(AParent);
                                 form->SetXX(xx);
                                 return form;
                             },
                             {},
                             {{TFormRegistry::kMainWindow, "aliAccountsReceivable"}}});
    // The short form of Register takes no caption, menu or rights list, so this entry states
    // nothing but the action that opens the window.
    TFormRegistry::Register(QStringLiteral("TEconomyInBalanceReportForm"),
                            {{TFormRegistry::kMainWindow, "aliInhouseDebtors"}},
                            [](QWidget* AParent) { return new TEconomyInBalanceReportForm(AParent); });
    // The opposite case to the entry above: a caption in the Reports menu, with neither a right
    // nor a main window action.
    TFormRegistry::Register({QStringLiteral("TReportBillSum"),
                             QT_TRANSLATE_NOOP("TFormMenu", "Bill sum..."),
                             QT_TRANSLATE_NOOP("TFormMenu", "&Reports"),
                             {},
                             [](QWidget* AParent) { return new TReportBillSum(AParent); }});
    // The electronic journal opens from the main window's own action, which the
    // Norwegian mode enables.
    TFormRegistry::Register(QStringLiteral("TJournalReportFrm"), {{TFormRegistry::kMainWindow, "aliJournalReport"}},
                            [](QWidget* AParent) { return new TJournalReportFrm(AParent); });
    // The turnover grids open from the main window's own actions; the time
    // interval one only when the hotel has time intervals.
    TFormRegistry::Register(QStringLiteral("TTurnoverPerHourFrm"), {{TFormRegistry::kMainWindow, "aliTurnoverPerHour"}},
                            [](QWidget* AParent) { return new TTurnoverPerHourFrm(AParent); });
    TFormRegistry::Register(
        QStringLiteral("TTurnoverPerTimeIntervalFrm"),
        {{TFormRegistry::kMainWindow, "aliTurnoverPerTimeInterval", false, "with the hotel's time intervals"}},
        [](QWidget* AParent) { return new TTurnoverPerTimeIntervalFrm(AParent); });
    TFormRegistry::Register(QStringLiteral("TTurnoverPerDay"), {{TFormRegistry::kMainWindow, "aliTurnoverPerDay"}},
                            [](QWidget* AParent) { return new TTurnoverPerDay(AParent); });
    TFormRegistry::Register(QStringLiteral("TTurnoverPerMonth"), {{TFormRegistry::kMainWindow, "aliTurnoverPerMonth"}},
                            [](QWidget* AParent) { return new TTurnoverPerMonth(AParent); });
    // The card settlement report opens from the main window's own action, which a
    // card terminal system enables.
    TFormRegistry::Register(QStringLiteral("TTellerReport"),
                            {{TFormRegistry::kMainWindow, "aliTeller", false, "with the card terminal's teller"}},
                            [](QWidget* AParent) { return new TTellerReport(AParent); });
    // Plain functions are handed over, with nothing captured, so the hooks can go on calling them
    // after this function has returned.
    TReportFormHooks::SetSplash(ShowSplash);
    TReportFormHooks::SetPrinterDialog(ChoosePrinter);
    TReportFormHooks::SetFileDialog(ChooseFile);
}

} // namespace vendrix
