/*
 * Builds a fixed-size question dialog whose buttons each carry an enum value, stores the value of
 * the one clicked and closes. The constructor makes the buttons but shows none; SetDisplayButtons
 * picks them, and SetDefaultButton then accepts only a value of that set. The text is kept as a
 * template, and ShowText fills in the number whenever text, number or language changes.
 * SetDisplayText drops a number given earlier, so the text goes first and the number second.
 */
#include "folio/screens/InvoiceNotPrinted.h"

#include "core/Dialog.h"
#include "core/ui/ThemeIcon.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>

namespace vendrix {

TfrmInvoiceNotPrinted::TfrmInvoiceNotPrinted(QWidget* AParent) : QDialog(AParent)
{
    setObjectName(QStringLiteral("frmInvoiceNotPrinted"));
    setWindowTitle(tr("Confirm"));
    setFixedSize(440, 150);
    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setPixmap(TThemeIcon::Get(QStringLiteral("dialog-information")).pixmap(40, 40));
    image->setGeometry(16, 20, 40, 40);
    FText = QuestionText();
    labText = new QLabel(FText, this);
    labText->setObjectName(QStringLiteral("labText"));
    labText->setWordWrap(true);
    labText->setGeometry(68, 16, width() - 84, 56);
    const auto button = [this](const QString& AName, const QString& ACaption, const QString& AHint, int ATag) {
        auto* b = new QPushButton(ACaption, this);
        b->setObjectName(AName);
        b->setToolTip(AHint);
        // Without this a push button in a dialog can become the default by itself; here Enter has
        // a default button only once SetDefaultButton has named one.
        b->setAutoDefault(false);
        b->resize(qMax(110, b->sizeHint().width()), 28);
        // Each button ends in accept(), Cancel too, so the exec code does not tell the choices
        // apart; FResult does.
        connect(b, &QPushButton::clicked, this, [this, ATag] {
            FResult = static_cast<TConfirmButtons>(ATag);
            accept();
        });
        return b;
    };
    butReAll = button(QStringLiteral("butReAll"), tr("Remove &Today"), tr("Remove today transactions"), cbRemoveAll);
    butRePayment = button(QStringLiteral("butRePayment"), tr("&Remove &Payment"),
                          tr("Remove all ledger and voucher transactions"), cbRemovePayment);
    butCancel = button(QStringLiteral("butCancel"), tr("&Cancel"), tr("Cancel"), cbCancel);
    SetDisplayButtons({cbNo});
}

void TfrmInvoiceNotPrinted::SetDisplayButtons(TConfirmButtonsSet AValue)
{
    FDisplayButtons = AValue;
    butReAll->setVisible(AValue.Contains(cbRemoveAll));
    butRePayment->setVisible(AValue.Contains(cbRemovePayment));
    butCancel->setVisible(AValue.Contains(cbCancel));
    // The row is laid out from the hidden flags, so it must follow the setVisible calls.
    LayoutButtons();
}

void TfrmInvoiceNotPrinted::LayoutButtons()
{
    QList<QPushButton*> shown;
    // isHidden looks at the button's own flag; isVisible would be false for every button while the
    // dialog itself is not yet shown.
    for (QPushButton* b : {butReAll, butRePayment, butCancel})
        if (!b->isHidden())
            shown << b;
    int total = 0;
    for (QPushButton* b : shown)
        total += b->width();
    // Gaps of 8 go between buttons only, and qMax keeps an empty row from giving -8. Two buttons
    // of 110 in a width of 440 total 228, so the first starts at (440 - 4 - 228) / 2 = 104.
    total += 8 * qMax(0, int(shown.size()) - 1);
    int left = (width() - 4 - total) / 2;
    for (QPushButton* b : shown) {
        b->move(left, height() - b->height() - 16);
        left += b->width() + 8;
    }
}

void TfrmInvoiceNotPrinted::resizeEvent(QResizeEvent* AEvent)
{
    QDialog::resizeEvent(AEvent);
    LayoutButtons();
}

void TfrmInvoiceNotPrinted::changeEvent(QEvent* AEvent)
{
    QDialog::changeEvent(AEvent);
    if (AEvent->type() != QEvent::LanguageChange)
        return;
    // The dialog's own question in the new language, with its folio's number.
    if (!FOwnText)
        FText = QuestionText();
    ShowText();
}

QString TfrmInvoiceNotPrinted::QuestionText()
{
    return tr("Some ledger/voucher at folio <folio> has not been printed?");
}

void TfrmInvoiceNotPrinted::ShowText()
{
    QString text = FText;
    // Works on a copy, so FText keeps its marker. A text without the marker, or a missing number,
    // is shown as it is.
    const int at = int(text.indexOf(QLatin1String("<folio>")));
    if (at >= 0 && FFolioNumber)
        text.replace(at, 7, QString::number(*FFolioNumber));
    labText->setText(text);
}

QString TfrmInvoiceNotPrinted::DisplayText() const
{
    return labText->text();
}

void TfrmInvoiceNotPrinted::SetDisplayText(const QString& AValue)
{
    FText = AValue;
    FOwnText = true;
    FFolioNumber.reset();
    ShowText();
}

void TfrmInvoiceNotPrinted::SetFolioNumber(int AValue)
{
    // The first number given stands, as the text's "<folio>" is filled once.
    if (!FFolioNumber)
        FFolioNumber = AValue;
    ShowText();
}

void TfrmInvoiceNotPrinted::SetDefaultButton(TConfirmButtons AValue)
{
    if (!FDisplayButtons.Contains(AValue)) {
        TDialog::MessageDLGCenter(this, tr("DefaultButton is not visible. Please select another"), mtInformation,
                                  {mbOK});
        return;
    }
    FDefaultButton = AValue;
    QPushButton* target = AValue == cbRemoveAll       ? butReAll
                          : AValue == cbRemovePayment ? butRePayment
                          : AValue == cbCancel        ? butCancel
                                                      : nullptr;
    // cbNo has no button: it is only remembered, and the focus stays.
    if (target) {
        target->setDefault(true);
        target->setFocus();
    }
}

} // namespace vendrix
