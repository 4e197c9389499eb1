/*
 * Builds a small entry form in code and hands the typed times back as plain text. A caller sets
 * the ware, the date and the two flags before the form is shown, because the flags take effect in
 * showEvent. Both buttons and Escape store a modal result and then close. The date has no field of
 * its own: the label's text is its only store, so the format written must be one the parser can
 * read.
 */
#include "dialogs/SpecStartTime.h"

#include "controls/ui/ColorCL.h"
#include "controls/ui/TitleLabel.h"
#include "core/Dialog.h"
#include "core/StringFormat.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vendrix {

TFormSpecStartTime::TFormSpecStartTime(QWidget* AOwner) : TFormOrvanta(AOwner)
{
    setObjectName(QStringLiteral("FormSpecStartTime"));
    setWindowTitle(tr("Create new reservation..."));
    setMinimumWidth(320);
    auto* layout = new QVBoxLayout(this);
    TitleLabel = new TTitleLabel(this);
    TitleLabel->SetTitleCaption(tr(" Please enter a start time"));
    layout->addWidget(TitleLabel);
    lblDate = new QLabel(this);
    lblDate->setAutoFillBackground(true);
    lblWareName = new QLabel(this);
    layout->addWidget(lblDate);
    layout->addWidget(lblWareName);
    auto* grid = new QGridLayout;
    lblStartTime = new QLabel(tr(" Start time: "), this);
    lblEndTime = new QLabel(tr("End time: "), this);
    EdStartTime = new QLineEdit(QStringLiteral("12:00"), this);
    edEndTime = new QLineEdit(QStringLiteral("13:00"), this);
    EdStartTime->setObjectName(QStringLiteral("EdStartTime"));
    edEndTime->setObjectName(QStringLiteral("edEndTime"));
    for (QLineEdit* edit : {EdStartTime, edEndTime}) {
        edit->setMaxLength(5);
        // The edit is captured by value because the loop variable is gone when the signal fires. A
        // blank edit is left blank, so the Chosen methods can return empty text.
        connect(edit, &QLineEdit::editingFinished, this, [edit] {
            if (!edit->text().trimmed().isEmpty())
                edit->setText(TString::QualifyTime(edit->text()));
        });
    }
    grid->addWidget(lblStartTime, 0, 0);
    grid->addWidget(EdStartTime, 0, 1);
    grid->addWidget(lblEndTime, 1, 0);
    grid->addWidget(edEndTime, 1, 1);
    layout->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    SaveButton = new QPushButton(tr("OK"), this);
    SaveButton->setToolTip(tr("Save reservation and close form"));
    SaveButton->setDefault(true);
    CancelButton = new QPushButton(tr("&Close"), this);
    CancelButton->setToolTip(tr("Cancel changes and close form"));
    buttons->addWidget(SaveButton);
    buttons->addWidget(CancelButton);
    layout->addLayout(buttons);
    connect(SaveButton, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); close(); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); close(); });
}

QString TFormSpecStartTime::ChosenStartTime() const
{
    return EdStartTime->text();
}

QString TFormSpecStartTime::ChosenEndTime() const
{
    return edEndTime->text();
}

void TFormSpecStartTime::SetChosenWare(const QString& AValue)
{
    lblWareName->setText(AValue);
}

// Gives an invalid QDate when the label's text does not parse as a date.
QDate TFormSpecStartTime::StartDate() const
{
    QDate date;
    return TString::TryStrToDate(lblDate->text(), date) ? date : QDate();
}

void TFormSpecStartTime::SetStartDate(const QDate& AValue)
{
    lblDate->setText(AValue.toString(TFormatSettings::Current().ShortDateFormat));
}

void TFormSpecStartTime::showEvent(QShowEvent* AEvent)
{
    TFormOrvanta::showEvent(AEvent);
    if (FFromVendrix) {
        // The flag is set after construction, so the colours cannot be applied in the constructor.
        // The Window colour shows on the label only because autoFillBackground was switched on
        // there.
        TitleLabel->SetBackGroundColor(VendrixColor);
        QPalette pal = lblDate->palette();
        pal.setColor(QPalette::Window, TColorCL::ToQColor(VendrixColor));
        lblDate->setPalette(pal);
    }
    // A hidden end time keeps its text, so ChosenEndTime still returns "13:00" when it was never
    // shown.
    lblEndTime->setVisible(FShowEndTime);
    edEndTime->setVisible(FShowEndTime);
    EdStartTime->setFocus();
}

void TFormSpecStartTime::keyPressEvent(QKeyEvent* AEvent)
{
    if (AEvent->key() == Qt::Key_Escape) {
        SetModalResult(mrCancel);
        close();
        // Returning here keeps Escape from the base handler, which gets the other keys.
        return;
    }
    TFormOrvanta::keyPressEvent(AEvent);
}

} // namespace vendrix
