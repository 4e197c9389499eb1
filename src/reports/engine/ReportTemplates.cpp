/*
 * Finds a report's layout by name, first among the stored templates and then among the JSON files
 * in the program's resources. Built-in layouts pass through Translate, which puts their labels and
 * the quoted texts of their expressions into the user's language; a stored layout is returned as
 * it was read. TReport::SetTemplateName is the way in for a report: it loads the layout, sets it
 * and then remembers the name.
 */
#include "reports/engine/ReportTemplates.h"

#include "core/OrvantaException.h"
#include "documents/TemplateFX.h"
#include "reports/engine/Report.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QFile>

namespace vendrix {

namespace {

// A path in the Qt resource system, compiled into the program; the names of the files in it are
// the names of the built-in layouts.
const QString kFolder = QStringLiteral(":/reports/layouts/");

// The fixed texts of the built-in layouts, printed in the user's language.
[[maybe_unused]] const char* const kLayoutTexts[] = {
    QT_TRANSLATE_NOOP("TReportLayouts", "Invoice specification"),
    QT_TRANSLATE_NOOP("TReportLayouts", "Invoice specification of Bill No "),
    QT_TRANSLATE_NOOP("TReportLayouts", " of "),
    QT_TRANSLATE_NOOP("TReportLayouts", "Date"),
    QT_TRANSLATE_NOOP("TReportLayouts", "Pcs"),
    QT_TRANSLATE_NOOP("TReportLayouts", "Text"),
    QT_TRANSLATE_NOOP("TReportLayouts", "Price wTax"),
    QT_TRANSLATE_NOOP("TReportLayouts", "Price"),
    QT_TRANSLATE_NOOP("TReportLayouts", "Tax%"),
    QT_TRANSLATE_NOOP("TReportLayouts", "Total VAT:"),
    // The electronic journal's.
    QT_TRANSLATE_NOOP("TReportLayouts", "Time"),
    QT_TRANSLATE_NOOP("TReportLayouts", "Type"),
    QT_TRANSLATE_NOOP("TReportLayouts", "Receipt"),
    QT_TRANSLATE_NOOP("TReportLayouts", "Folio No"),
    QT_TRANSLATE_NOOP("TReportLayouts", "Waregroup"),
    QT_TRANSLATE_NOOP("TReportLayouts", "Total Price"),
    QT_TRANSLATE_NOOP("TReportLayouts", "Tax incl."),
    QT_TRANSLATE_NOOP("TReportLayouts", "Tax"),
    QT_TRANSLATE_NOOP("TReportLayouts", "User"),
    QT_TRANSLATE_NOOP("TReportLayouts", "Serial No /"),
    QT_TRANSLATE_NOOP("TReportLayouts", "Cash Reg Mark"),
    QT_TRANSLATE_NOOP("TReportLayouts", "Order No"),
    QT_TRANSLATE_NOOP("TReportLayouts", "Group Order No"),
    QT_TRANSLATE_NOOP("TReportLayouts", "Old Price"),
    QT_TRANSLATE_NOOP("TReportLayouts", "New Price"),
    QT_TRANSLATE_NOOP("TReportLayouts", "Product"),
    QT_TRANSLATE_NOOP("TReportLayouts", "ProductPriceDate"),
    QT_TRANSLATE_NOOP("TReportLayouts", "Room Type"),
    QT_TRANSLATE_NOOP("TReportLayouts", "CRM / FCU Se No:"),
    QT_TRANSLATE_NOOP("TReportLayouts", "- Receipt content"),
    QT_TRANSLATE_NOOP("TReportLayouts", "Archive Type List & Abbreviations"),
    // The bill journal's Swedish cash register columns.
    QT_TRANSLATE_NOOP("TReportLayouts", "Cash Register marking"),
    QT_TRANSLATE_NOOP("TReportLayouts", "Serial no"),
    QT_TRANSLATE_NOOP("TReportLayouts", "Registered"),
    // The cash box X/Z report's VAT summary and other figures.
    QT_TRANSLATE_NOOP("TReportLayouts", "VAT summary:"),
    QT_TRANSLATE_NOOP("TReportLayouts", "VAT %"),
    QT_TRANSLATE_NOOP("TReportLayouts", "Net"),
    QT_TRANSLATE_NOOP("TReportLayouts", "VAT"),
    QT_TRANSLATE_NOOP("TReportLayouts", "Gross"),
    QT_TRANSLATE_NOOP("TReportLayouts", "Tips"),
    QT_TRANSLATE_NOOP("TReportLayouts", "Credit sales"),
    QT_TRANSLATE_NOOP("TReportLayouts", "Line deletions"),
    QT_TRANSLATE_NOOP("TReportLayouts", "Return receipts"),
    QT_TRANSLATE_NOOP("TReportLayouts", "Credit notes"),
    QT_TRANSLATE_NOOP("TReportLayouts", "Void receipts"),
    QT_TRANSLATE_NOOP("TReportLayouts", "Bill cancellations"),
    // The rest of the cash box X/Z report's headings and figures.
    QT_TRANSLATE_NOOP("TReportLayouts", "Cash Box:"),
    QT_TRANSLATE_NOOP("TReportLayouts", "Sales:"),
    QT_TRANSLATE_NOOP("TReportLayouts", "Goods"),
    QT_TRANSLATE_NOOP("TReportLayouts", "Services"),
    QT_TRANSLATE_NOOP("TReportLayouts", "Returns"),
    QT_TRANSLATE_NOOP("TReportLayouts", "Ware Group"),
    QT_TRANSLATE_NOOP("TReportLayouts", "Discount:"),
    QT_TRANSLATE_NOOP("TReportLayouts", "Other Reg:"),
    QT_TRANSLATE_NOOP("TReportLayouts", "Payment:"),
    QT_TRANSLATE_NOOP("TReportLayouts", "Payment type"),
    QT_TRANSLATE_NOOP("TReportLayouts", "Total Amount"),
    QT_TRANSLATE_NOOP("TReportLayouts", "Other:"),
    QT_TRANSLATE_NOOP("TReportLayouts", "Cash receipts"),
    QT_TRANSLATE_NOOP("TReportLayouts", "Cash box openings"),
    QT_TRANSLATE_NOOP("TReportLayouts", "Incomplete sales"),
    QT_TRANSLATE_NOOP("TReportLayouts", "Receipt copies"),
    QT_TRANSLATE_NOOP("TReportLayouts", "Registrations in practice mode"),
    QT_TRANSLATE_NOOP("TReportLayouts", "Opening petty cash"),
    QT_TRANSLATE_NOOP("TReportLayouts", "Proforma receipts"),
    QT_TRANSLATE_NOOP("TReportLayouts", "Grand Total Sales"),
    QT_TRANSLATE_NOOP("TReportLayouts", "Grand Total Returns"),
    QT_TRANSLATE_NOOP("TReportLayouts", "Grand Total Netto"),
    QT_TRANSLATE_NOOP("TReportLayouts", "Page "),
    // A sold gift certificate's.
    QT_TRANSLATE_NOOP("TReportLayouts", "Gift Certificate"),
    QT_TRANSLATE_NOOP("TReportLayouts", "Chain"),
};

// The context must be the one given in kLayoutTexts, and the text must match an entry to the
// letter, spaces at its ends included (" of "). A text without a translation comes back unchanged,
// so a label missing from the table still prints, in English.
QString Translated(const QString& AText)
{
    return QCoreApplication::translate("TReportLayouts", AText.toUtf8().constData());
}

// A built-in layout's label texts and the texts quoted in its expressions, in the
// user's language.
void Translate(std::vector<TReportComponent>& AComponents)
{
    // A quoted text in which two quotes in a row stand for one: 'It''s' is matched as a whole and
    // not as two texts.
    static const QRegularExpression quoted(QStringLiteral("'((?:[^']|'')*)'"));
    for (TReportComponent& c : AComponents) {
        if (!c.Text.isEmpty())
            c.Text = Translated(c.Text);
        QString expression;
        // The end of the last match in the old expression; what lies between two matches is copied
        // over unchanged.
        qsizetype done = 0;
        for (auto it = quoted.globalMatch(c.Expression); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            // The doubled quotes are made single for the lookup and doubled again afterwards,
            // since a translation may bring quotes of its own that would otherwise end the text
            // early.
            const QString text = m.captured(1).replace(QStringLiteral("''"), QStringLiteral("'"));
            expression += c.Expression.mid(done, m.capturedStart() - done) + QLatin1Char('\'')
                          + Translated(text).replace(QStringLiteral("'"), QStringLiteral("''")) + QLatin1Char('\'');
            done = m.capturedEnd();
        }
        // Adds what follows the last quoted text. With no match done is still 0, so the whole
        // expression is kept.
        c.Expression = expression + c.Expression.mid(done);
        Translate(c.Children);
    }
}

// A band's subreport is a layout of its own, so the call repeats for it at any depth.
void Translate(TReportLayout& ALayout)
{
    for (TReportBand& band : ALayout.Bands) {
        Translate(band.Components);
        if (band.SubReport)
            Translate(*band.SubReport);
    }
}

} // namespace

// Looks the name up without regard to case. ALayout is assigned only once the file is open, so the
// caller's layout stays as it was when the name is unknown.
bool BuiltInReportLayout(const QString& AName, TReportLayout& ALayout)
{
    for (const QString& name : BuiltInReportLayoutNames()) {
        if (name.compare(AName, Qt::CaseInsensitive) != 0)
            continue;
        // Built from the listed name and not from AName, because resource paths are case sensitive
        // while the search above is not.
        QFile file(kFolder + name + QStringLiteral(".json"));
        if (!file.open(QIODevice::ReadOnly))
            return false;
        ALayout = TReportLayout::FromJsonText(file.readAll());
        Translate(ALayout);
        return true;
    }
    return false;
}

QStringList BuiltInReportLayoutNames()
{
    QStringList names;
    // The five characters cut off are ".json". The list is sorted by name.
    for (const QString& file : QDir(kFolder).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name))
        names << file.chopped(5);
    return names;
}

TReportLayout LoadReportLayout(const QString& AName)
{
    QByteArray blob;
    // A template can exist under this name and hold something other than a layout; the built-in
    // layout is then tried as if there were no template.
    if (TTemplateFX::SharedVendrix().LoadBlob(AName, blob) && TReportLayout::IsLayoutBlob(blob))
        return TReportLayout::FromBlob(blob);
    TReportLayout layout;
    if (BuiltInReportLayout(AName, layout))
        return layout;
    // Raised under the name of SetTemplateName, also when LoadReportLayout is called directly.
    throw EOrvantaException(QStringLiteral("TReport"), QStringLiteral("SetTemplateName"),
                            QStringLiteral("No report layout is named \"%1\".").arg(AName));
}

void TReport::SetTemplateName(const QString& AName)
{
    // The same name in another case does not load the layout again. The second test matters for a
    // report without a template yet: an empty AName equals the empty FTemplateName, and it must go
    // on to the loader rather than pass as already set.
    if (AName.compare(FTemplateName, Qt::CaseInsensitive) == 0 && !FTemplateName.isEmpty())
        return;
    SetLayout(LoadReportLayout(AName));
    // Remembered last: when loading raises, the old name stays, and asking for the new one again
    // tries to load it again.
    FTemplateName = AName;
}

} // namespace vendrix
