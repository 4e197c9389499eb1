/*
 * Lets the user enter manual bonus points for a customer with a description. The dialog stores
 * nothing itself: the caller sets the name and the balance, and after mrOk reads InitBonusPoints
 * and Description. While the user types, the window title shows the balance the entry would lead
 * to. The points field switches between an editing and a display format as the focus comes and
 * goes, so its text is always read through ReadPoints.
 */
#include "gift/ui/FormSetInitBonusPoints.h"

#include "controls/ui/ControlCL.h"
#include "core/Dialog.h"
#include "core/FormatSettings.h"
#include "forms/TForm.h"
#include "settings/HotelSetupTX.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace vendrix {

namespace {

// The points as typed or shown: grouping dropped, the workstation's decimal
// separator read; 0 when the text is no number.
TCurrency ReadPoints(const QString& AText)
{
    const TFormatSettings& fs = TFormatSettings::Current();
    QString text = AText.trimmed();
    // Grouping must go before the decimal separator is replaced. With "." for grouping and "," for
    // decimals, "1.234,5" becomes "1234,5" and then "1234.5"; the other way round it would end as
    // "12345".
    text.remove(fs.ThousandSeparator);
    text.replace(fs.DecimalSeparator, QLatin1Char('.'));
    return TCurrency::FromString(text).value_or(TCurrency());
}

// A number as it stands: no grouping, no trailing zeros.
QString PlainNumber(TCurrency AValue)
{
    // Four fixed decimals guarantee a point, so the loop cannot eat zeros of the whole number: 100
    // goes from "100.0000" to "100." and then "100", and 12.5 ends as "12.5".
    QString text = QString::number(AValue.ToDouble(), 'f', 4);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text.replace(QLatin1Char('.'), TFormatSettings::Current().DecimalSeparator);
}

} // namespace

TFormSetInitBonusPoints::TFormSetInitBonusPoints(QWidget* AOwner) : TFormOrvanta(AOwner)
{
    setObjectName(QStringLiteral("FormSetInitBonusPoints"));
    setWindowFlag(Qt::Dialog);
    // Kept within 0 to 4, the number of decimals PlainNumber can show.
    FDecimals = qBound(0, THotelSetupTX::SettingInt(hsBonusPointPrecision, 0), 4);

    FCaption = new QLabel(this);
    FCaption->setObjectName(QStringLiteral("pnlCaption"));
    FCaption->setProperty(ModuleColorProperty, true);
    FCaption->setAlignment(Qt::AlignCenter);
    FCaption->setMinimumHeight(30);
    QFont bold = FCaption->font();
    bold.setBold(true);
    FCaption->setFont(bold);

    FPointsLabel = new QLabel(this);
    FPointsLabel->setObjectName(QStringLiteral("lblPoints"));
    FDescriptionLabel = new QLabel(this);
    FDescriptionLabel->setObjectName(QStringLiteral("lblDescription"));
    FPoints = new QLineEdit(this);
    FPoints->setObjectName(QStringLiteral("edPoints"));
    FPoints->setAlignment(Qt::AlignRight);
    const TFormatSettings& fs = TFormatSettings::Current();
    // Grouping is allowed anywhere among the digits, because the displayed text must pass as well.
    // The separators are escaped since a point outside the brackets would match any character.
    // With two decimals the added part takes a separator and up to two digits. Empty text passes
    // too and is read as 0.
    QString pattern = QStringLiteral("-?[0-9") + QRegularExpression::escape(fs.ThousandSeparator)
                      + QStringLiteral("]*");
    if (FDecimals > 0)
        pattern += QStringLiteral("(") + QRegularExpression::escape(fs.DecimalSeparator) + QStringLiteral("[0-9]{0,")
                   + QString::number(FDecimals) + QStringLiteral("})?");
    FPoints->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), FPoints));
    FPoints->setText(PlainNumber(TCurrency()));
    // The event filter formats on a change of focus only, so the first text is formatted here. The
    // section before the semicolon is the format for positive numbers, ",0.00" with two decimals.
    TControlCL::FormatCurrencyEditBoxOnExit(FPoints, FDecimals, DisplayFormat().section(QLatin1Char(';'), 0, 0));
    FPoints->installEventFilter(this);
    FDescription = new QLineEdit(this);
    FDescription->setObjectName(QStringLiteral("edDescription"));
    FDescription->setMaxLength(50);

    FClose = new QPushButton(this);
    FClose->setObjectName(QStringLiteral("btnClose"));
    FSaveClose = new QPushButton(this);
    FSaveClose->setObjectName(QStringLiteral("btnSaveClose"));
    FSaveClose->setDefault(true);
    for (QPushButton* button : {FClose, FSaveClose})
        button->setMinimumSize(100, 32);

    auto* fields = new QGridLayout;
    fields->addWidget(FPointsLabel, 0, 0);
    fields->addWidget(FPoints, 0, 1);
    fields->addWidget(FDescriptionLabel, 1, 0);
    fields->addWidget(FDescription, 1, 1);
    fields->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(FSaveClose);
    buttons->addWidget(FClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(FCaption);
    layout->addLayout(fields);
    layout->addStretch(1);
    layout->addLayout(buttons);

    // Connected after the first text was set, so the title is first built by Retranslate below,
    // once the controls exist.
    connect(FPoints, &QLineEdit::textChanged, this, [this] { UpdateCaption(); });
    connect(FClose, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(FSaveClose, &QPushButton::clicked, this, &TFormSetInitBonusPoints::SaveClose);

    Retranslate();
    resize(420, 170);
    ApplyModuleColors();
}

QString TFormSetInitBonusPoints::DefaultDescription()
{
    return tr("Manual Bonus Points");
}

// Two parts, for positive and negative numbers: two decimals give ",0.00;-,0.00". Without decimals
// the format has no grouping either.
QString TFormSetInitBonusPoints::DisplayFormat() const
{
    if (FDecimals < 1)
        return QStringLiteral("0;-0");
    const QString zeros(FDecimals, QLatin1Char('0'));
    return QStringLiteral(",0.") + zeros + QStringLiteral(";-,0.") + zeros;
}

void TFormSetInitBonusPoints::Retranslate()
{
    FPointsLabel->setText(tr("Points to add:"));
    FDescriptionLabel->setText(tr("Description:"));
    FClose->setText(tr("&Close"));
    FSaveClose->setText(tr("&Save+Close"));
    // The default description is filled in once. A later change of language leaves the field
    // alone, so a text the user typed is not lost.
    if (!FDescriptionSet) {
        FDescription->setText(DefaultDescription());
        FDescriptionSet = true;
    }
    UpdateCaption();
}

void TFormSetInitBonusPoints::changeEvent(QEvent* AEvent)
{
    TFormOrvanta::changeEvent(AEvent);
    if (AEvent->type() == QEvent::LanguageChange)
        Retranslate();
}

void TFormSetInitBonusPoints::showEvent(QShowEvent* AEvent)
{
    TFormOrvanta::showEvent(AEvent);
    // Centres over the parent's whole window, not over the child widget that may have opened the
    // dialog.
    if (parentWidget())
        TTForm::CenterOverParent(parentWidget()->window(), this);
    FPoints->setFocus();
}

bool TFormSetInitBonusPoints::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    if (AWatched == FPoints) {
        if (AEvent->type() == QEvent::FocusIn)
            TControlCL::FormatCurrencyEditBoxOnEnter(FPoints, FDecimals);
        else if (AEvent->type() == QEvent::FocusOut)
            TControlCL::FormatCurrencyEditBoxOnExit(FPoints, FDecimals,
                                                    DisplayFormat().section(QLatin1Char(';'), 0, 0));
    }
    // The event is passed on after the formatting, so the field still handles its own focus
    // change.
    return TFormOrvanta::eventFilter(AWatched, AEvent);
}

void TFormSetInitBonusPoints::SetSaldo(TCurrency AValue)
{
    FSaldo = AValue;
    // Setting the balance does not touch the field, so the title has to be refreshed by hand here.
    UpdateCaption();
}

TCurrency TFormSetInitBonusPoints::InitBonusPoints() const
{
    // Rounded to the hotel's precision, a half going to the even digit: at one decimal 2.25 would
    // give 2.2.
    return ReadPoints(FPoints->text()).Round(FDecimals, rmHalfEven);
}

QString TFormSetInitBonusPoints::Description() const
{
    return FDescription->text();
}

void TFormSetInitBonusPoints::SetCustomerName(const QString& AName)
{
    FCaption->setText(AName);
}

void TFormSetInitBonusPoints::UpdateCaption()
{
    // A balance of 120 and an entry of 30 show 150; an entry of -30 shows 90.
    setWindowTitle(tr("Manual Bonus Points") + QStringLiteral(": ") + PlainNumber(FSaldo + InitBonusPoints()));
}

void TFormSetInitBonusPoints::SaveClose()
{
    // The question is asked only for points other than 0 under the untouched default text. An
    // entry of 0 also closes with mrOk, so the caller has to expect zero points.
    if (FDescription->text() != DefaultDescription() || InitBonusPoints().Units() == 0) {
        SetModalResult(mrOk);
        return;
    }
    if (TDialog::MessageDLGCenter(this,
                                  tr("Would you like to add an expressive description to these manual bonus point?"),
                                  mtConfirmation, TMsgDlgButtons{mbYes, mbNo})
        == mrYes) {
        // Yes keeps the dialog open with the text selected, so typing replaces it. Saving again
        // with the default still there asks again.
        FDescription->setFocus();
        FDescription->selectAll();
        return;
    }
    SetModalResult(mrOk);
}

} // namespace vendrix
