#include "customers/followup/ui/RegisterFollowupForms.h"

#include "core/ui/FormRegistry.h"
#include "customers/followup/DepositDialog.h"
#include "customers/followup/ui/FollowUpBoxForm.h"
#include "customers/followup/ui/ImageViewForm.h"
#include "customers/followup/ui/NewFollowupForm.h"
#include "folio/screens/OverrideDepositDialog.h"

#include <QApplication>
#include <QLocale>
#include <memory>

namespace vendrix {

namespace {

// The dialog's date text read back as the dialog wrote it.
QDateTime DateOf(const QString& AText, const QDateTime& AProposed)
{
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    if (!format.contains(QStringLiteral("yyyy")))
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    const QDate day = QLocale().toDate(AText.trimmed(), format);
    if (!day.isValid())
        return AProposed;
    return QDateTime(day, AProposed.isValid() ? AProposed.time() : QTime(0, 0));
}

class TOverrideDepositDialog : public IFollowUpDepositDialog {
public:
    bool Show(TDepositProposal& AProposal) override
    {
        // Made here rather than by its registered name: the registry's one comes
        // with sample rows for its picture.
        auto form = std::make_unique<TOverrideDepositDialogForm>(QApplication::activeWindow());
        form->setWindowFlag(Qt::Dialog);
        form->SetCurrency(AProposal.CurrencyNumber);
        form->SetShowCancelButton(AProposal.ShowCancelButton);
        for (const TDepositDialogRow& row : AProposal.Rows) {
            if (row.HasOld)
                form->AddRow(row.RuleNumber, row.Note, row.Amount, row.Date, row.OldAmount, row.OldDate);
            else
                form->AddRow(row.RuleNumber, row.Note, row.Amount, row.Date);
        }
        form->ShowModal();
        if (!form->SaveResult())
            return false;
        TRowSet& rows = form->GetDataSet();
        std::size_t i = 0;
        for (rows.First(); !rows.Eof() && i < AProposal.Rows.size(); rows.Next(), ++i) {
            TDepositDialogRow& row = AProposal.Rows[i];
            row.RuleNumber = rows.FieldByName(QStringLiteral("RuleNumber")).toInt();
            row.Note = rows.FieldByName(QStringLiteral("Note")).toString();
            row.Amount = TCurrency::VarToCurrencyDef(rows.FieldByName(QStringLiteral("Amount")), row.Amount);
            row.Date = DateOf(rows.FieldByName(QStringLiteral("Date")).toString(), row.Date);
        }
        return true;
    }
};

} // namespace

void RegisterFollowupForms()
{
    TFollowUpDepositDialog::Install(std::make_shared<TOverrideDepositDialog>());
    // A new private task of the signed-in user's department, as the to-do list's New.
    TFormRegistry::Register({QStringLiteral("TFollowUpBoxDBX"),
                             QT_TRANSLATE_NOOP("TFormMenu", "New task"),
                             QT_TRANSLATE_NOOP("TFormMenu", "&Action"),
                             {},
                             [](QWidget* parent) -> QWidget* {
                                 auto* box = new TFollowUpBoxDBX(parent);
                                 box->XX().SetFollowUpState(fusNew);
                                 box->SetFollowUpBoxStyle(fubsNewFromPlan);
                                 return box;
                             }});
    // The main window's "Todo", the calendar's to-do count and the Hotel menu open it
    // (the main window's own opener, which gives it the calendar's day).
    TFormRegistry::Register({QStringLiteral("TNewFollowupForm"),
                             QT_TRANSLATE_NOOP("TFormMenu", "To-do list..."),
                             QT_TRANSLATE_NOOP("TFormMenu", "&Hotel"),
                             {},
                             [](QWidget* parent) -> QWidget* { return new TNewFollowupForm(parent); }});
    // A task's "Show Photo" shows its picture. A new task has none and takes one
    // only once stored, which closes it: the task is opened again from the to-do
    // list.
    TFormRegistry::Register(QStringLiteral("TFrmImageView"),
                            {{"TFollowUpBoxDBX", "bbtnShowPicture", false, nullptr, "TNewFollowupForm", "bbChange",
                              true, "a task with a picture on the to-do list"}},
                            [](QWidget* parent) { return new TFrmImageView(parent); });
}

} // namespace vendrix
