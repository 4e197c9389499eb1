// The settlement and transaction layouts bound to the report's lines.

#include "reports/TSCommonXX.h"
#include "reports/engine/Report.h"
#include "reports/engine/ReportExpression.h"

#include <QCoreApplication>
#include <QDate>

namespace vendrix {

namespace {

// The words of the layout are looked up in this one translation context. A text without an entry
// there comes back unchanged, so rewording a literal below also means updating its translations.
QString Text(const char* AText)
{
    return QCoreApplication::translate("TTSCommonChildForm", AText);
}

// Bind registers the lines under this name and Field reads them by it.
const QString kLines = QStringLiteral("plTrans");

// Reads the field through the context of the running report. Without a context the result is an
// invalid QVariant, which the hooks below turn into an empty text, 0 or a hidden component.
QVariant Field(const TReport& AReport, const QString& AField)
{
    IReportContext* context = AReport.RunContext();
    return context ? context->FieldValue(kLines, AField) : QVariant();
}

// A day as "dd.mm.yyyy"; other values as they are.
QString DayText(const QVariant& AValue)
{
    // When the value does not convert as a whole, its first ten characters are tried as an ISO
    // day: "2024-03-05 14:20" prints as 05.03.2024.
    QDate day = AValue.toDate();
    if (!day.isValid())
        day = QDate::fromString(AValue.toString().left(10), Qt::ISODate);
    return day.isValid() ? day.toString(QStringLiteral("dd.MM.yyyy")) : AValue.toString().trimmed();
}

} // namespace

// Prepares AReport for one kind of list: layout, line data, variables, then the hooks that run
// while it prints. The lines are bound by address and the hooks keep a pointer to AReport, so both
// objects must stay alive and in place until the output is done. ATexts is needed only during this
// call.
void TTSCommonXX::Bind(TReport& AReport, TChosenChildFormType AKind, TDataSet& ALines, const TTSCommonTexts& ATexts)
{
    AReport.SetTemplateName(LayoutName(AKind));
    // Only the group named "Group" gets the chosen break field; other groups keep theirs. The
    // field that breaks the group and the one its header prints (ShownGroupField) are given
    // separately.
    for (TReportGroup& group : AReport.EditLayout().Groups)
        if (group.Name == QLatin1String("Group"))
            group.BreakField = ATexts.GroupField;
    AReport.DocumentName = ATexts.Title;
    AReport.BindPipeline(kLines, &ALines);
    const bool settlement = AKind == ccftSettlement;
    // Every variable is set for every kind, with an empty text where a line does not apply.
    // Transactions have no ware group or ware line, settlements word these two as payments, and
    // only settlements have a hall type line.
    const std::initializer_list<std::pair<const char*, QVariant>> variables = {
        {"Title", ATexts.Title},
        {"SysInfo", ATexts.SysInfo},
        {"HotelNames", ATexts.HotelNames},
        {"PreviewWord", ATexts.PreviewWord},
        {"TypesLine", Text("Types criteria: ") + ATexts.TypesCriteria},
        {"UsersLine", Text("Users: ") + ATexts.Users},
        {"WareGroupsLine",
         AKind == ccftTransactions
             ? QString()
             : (settlement ? Text("Waregroups (payment): ") : Text("Waregroups: ")) + ATexts.WareGroups},
        {"WaresLine",
         AKind == ccftTransactions ? QString() : (settlement ? Text("Payments: ") : Text("Wares: ")) + ATexts.Wares},
        {"DepartmentsLine", Text("Departments: ") + ATexts.Departments},
        {"HallTypeLine", settlement ? Text("Hall type: ") + ATexts.HallTypes : QString()},
        {"NoteCaption", ATexts.OwnerCaptions ? Text("Owner") : Text("Room")},
        {"TableCaption", ATexts.OwnerCaptions ? Text("Type") : Text("Table")},
        {"TotalsOnly", ATexts.TotalsOnly},
        {"ShowWareGroupHeader", ATexts.ShowWareGroupHeader},
        {"ShowGroupSubtotals", ATexts.ShowGroupSubtotals},
        {"ShowKeyCard", ATexts.ShowKeyCard},
        {"ShowDeleteNote", ATexts.ShowDeleteNote},
        {"ShowPieces", ATexts.ShownGroupField == QLatin1String("WareName")},
        {"OpenTableCount", ATexts.OpenTableCount},
        {"OpenTableTotal", ATexts.OpenTableTotal.ToString()},
        {"OpenTableStamp", ATexts.OpenTableStamp},
    };
    for (const auto& [name, value] : variables)
        AReport.SetVariable(QLatin1String(name), value);

    // The hooks run after Bind has returned, so they capture this pointer and copies of the flags
    // and texts, not a reference to ATexts.
    const TReport* report = &AReport;
    const bool numbers = ATexts.ShowWareNumbers;
    // With ware numbers on, sort number 3 and the text "Drinks" print as "3. Drinks"; otherwise
    // the name stands alone.
    AReport.SetGetTextHook(QStringLiteral("pplblWareGroupGetText"), [report, numbers](const TReportComponent&,
                                                                                      QString& AText) {
        const QString name = Field(*report, QStringLiteral("Text")).toString().trimmed();
        AText = numbers
                    ? Field(*report, QStringLiteral("WaregroupsSortNumber")).toString() + QStringLiteral(". ") + name
                    : name;
    });
    const QString shown = ATexts.ShownGroupField;
    // The grouping field decides the form: a DateStamp prints as a day, a WareName gets its sort
    // number in front when numbers are on, and other fields print as trimmed text.
    AReport.SetGetTextHook(QStringLiteral("pplblGroupGetText"),
                           [report, shown, numbers](const TReportComponent&, QString& AText) {
                               const QVariant value = Field(*report, shown);
                               if (shown == QLatin1String("DateStamp"))
                                   AText = DayText(value);
                               else if (shown == QLatin1String("WareName") && numbers)
                                   AText = Field(*report, QStringLiteral("WareSortNumber")).toString()
                                           + QStringLiteral(". ") + value.toString().trimmed();
                               else
                                   AText = value.toString().trimmed();
                           });
    // The complete reservation number: the reference, and "/" with the guest when above 0.
    AReport.SetGetTextHook(QStringLiteral("ppdbtRefGetText"), [report](const TReportComponent&, QString& AText) {
        // Reference 4711 with guest 2 prints "4711/2", with guest 0 just "4711". A missing
        // reference reads as 0 and leaves the text blank.
        const int reference = Field(*report, QStringLiteral("ReferenceNr")).toInt();
        const int guest = Field(*report, QStringLiteral("GuestNumber")).toInt();
        AText = reference == 0
                    ? QString()
                    : QString::number(reference) + (guest > 0 ? QStringLiteral("/%1").arg(guest) : QString());
    });
    AReport.SetGetTextHook(QStringLiteral("ppdbtKeyCardGetText"), [report](const TReportComponent&, QString& AText) {
        // Only the value 1 gives "Y"; a null field reads as 0 and prints "N".
        AText = Field(*report, QStringLiteral("ChargedWithCard")).toInt() == 1 ? QStringLiteral("Y")
                                                                               : QStringLiteral("N");
    });
    // The cancellation code's text and the deletion note under a deleted line.
    const auto deleteNote = [report] {
        QStringList parts{Field(*report, QStringLiteral("CancelCodeText")).toString().trimmed(),
                          Field(*report, QStringLiteral("DeleteTranNote")).toString().trimmed()};
        // Blank parts go before the join, so that a line with only a code or only a note prints
        // without a stray " - ".
        parts.removeAll(QString());
        return parts.join(QStringLiteral(" - "));
    };
    AReport.SetGetTextHook(QStringLiteral("ppmDeleteNoteGetText"),
                           [deleteNote](const TReportComponent&, QString& AText) { AText = deleteNote(); });
    // Uses the same function as the text hook, so the memo is hidden exactly when its text would
    // be empty.
    AReport.SetBeforePrintHook(QStringLiteral("ppmDeleteNoteBeforePrint"),
                               [deleteNote](TBeforePrintArgs& AArgs) { AArgs.Visible = !deleteNote().isEmpty(); });
    // A group's foreign-currency sum carries its currency's code; the transfer sum its word.
    AReport.SetBeforePrintHook(QStringLiteral("ppdbtGroupCurrencyBeforePrint"), [report](TBeforePrintArgs& AArgs) {
        AArgs.Visible = Field(*report, QStringLiteral("WarePayment")).toInt() == 6;
    });
    AReport.SetBeforePrintHook(QStringLiteral("pplblGroupTransferBeforePrint"), [report](TBeforePrintArgs& AArgs) {
        // Negative amounts show the word as well; only 0 or a missing value hides it.
        AArgs.Visible = Field(*report, QStringLiteral("TransferAmount")).toDouble() != 0;
    });
    // Translations must keep both placeholders, which the hook fills: page 2 of 5 prints "Page 2
    // of 5".
    TReportFormXX::SetPageOfPagesHook(AReport, QStringLiteral("pplblPageOfPageGetText"), Text("Page %0:s of %1:s"));
}

} // namespace vendrix
