/*
 * Shows the amounts of one reservation, or of one guest on it, in a small window of read-only
 * fields. The constructor builds the rows and panels and sets their number format; FormShow then
 * reads the amounts, fills the fields, hides the panels that do not apply and sizes the window.
 * The amounts it looks up pass through Read, which turns a failure into a flag, and Show, which
 * blanks the field on that flag, so one failed read does not stop the others. The inputs are
 * public fields and have to be set before FormShow runs.
 */
#include "reservations/ui/TotalOnReservationForm.h"

#include "core/Decimal.h"
#include "core/Dialog.h"
#include "core/Log.h"
#include "folio/store/FolioFX.h"
#include "forms/TForm.h"
#include "folio/store/TransactionFX.h"
#include "reservations/ReservationFX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"
#include "wares/WareTL.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

namespace vendrix {

namespace {

// Gives 0 when there is no login object or nobody is signed in, so the provision rate can still be
// asked for.
int SignedInUser()
{
    TLoginSMX* login = GetLoginSMX();
    return login && login->SignedIn() ? login->UserIDNumber() : 0;
}

// The decimals of a display format's positive section (the zeros after ".").
int DecimalsOf(const QString& AFormat)
{
    // Only the part before the semicolon counts: ",0.00;-,0.00" leaves ",0.00", whose two zeros
    // after the point give 2. Counting through the whole format would give 5.
    const QString positive = AFormat.section(QLatin1Char(';'), 0, 0);
    const qsizetype point = positive.indexOf(QLatin1Char('.'));
    return point < 0 ? 0 : int(positive.mid(point + 1).count(QLatin1Char('0')));
}

// The amount the read gives; a read that fails is logged and the field left
// blank (AOk false), never shown as 0.
TCurrency Read(const char* AWhat, const std::function<TCurrency()>& ARead, bool& AOk)
{
    // Exceptions not derived from std::exception still pass to the caller. The zero returned after
    // a failure only fills the place, so AOk has to be checked before the amount is shown or used
    // in a sum.
    try {
        AOk = true;
        return ARead();
    } catch (const std::exception& e) {
        AOk = false;
        Log().Add(letError, QStringLiteral("TTotalOnReservationForm.FormShow"),
                  QStringLiteral("%1: %2").arg(QLatin1String(AWhat), QString::fromUtf8(e.what())));
        return TCurrency();
    }
}

void Show(TTotalAmountEdit* AEdit, const TCurrency& AValue, bool AOk)
{
    // SetValue writes the text, so the clearing has to come after it. Only the text is blanked;
    // Value() still gives the amount passed in.
    AEdit->SetValue(AValue);
    if (!AOk)
        AEdit->clear();
}

// The rate (per cent) of the amount.
TCurrency PercentOf(const TCurrency& AAmount, const TCurrency& ARate)
{
    // The rate's units are read as a number with four decimals, so 125000 units stand for 12.5 per
    // cent.
    return AAmount.Percent(TDecimal::FromParts(ARate.Units(), 4));
}

} // namespace

TTotalAmountEdit::TTotalAmountEdit(QWidget* AParent) : QLineEdit(AParent)
{
    setReadOnly(true);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Without focus the field takes no keys, which leaves Enter and Escape to the form and its
    // button.
    setFocusPolicy(Qt::NoFocus);
    ShowValue();
}

void TTotalAmountEdit::SetDisplayFormat(const QString& AValue)
{
    FDisplayFormat = AValue;
    ShowValue();
}

void TTotalAmountEdit::SetValue(const TCurrency& AValue)
{
    FValue = AValue;
    ShowValue();
}

void TTotalAmountEdit::ShowValue()
{
    // The format supplies only the number of decimals; separators and grouping come from the
    // default locale. The double is used for the text alone, and FValue keeps the exact amount.
    setText(QLocale().toString(FValue.ToDouble(), 'f', DecimalsOf(FDisplayFormat)));
}

TTotalOnReservationForm::TTotalOnReservationForm(QWidget* AOwner) : TFormOrvanta(AOwner)
{
    setObjectName(QStringLiteral("TTotalOnReservationForm"));
    setWindowTitle(tr("Reservation totals"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    // Takes the member pointers by reference, so building a row also fills the form's public label
    // and amount fields.
    const auto row = [&](QLabel*& ALabel, const char* ALabelName, const QString& ACaption, TTotalAmountEdit*& AEdit,
                         const char* AEditName) {
        ALabel = new QLabel(ACaption, this);
        ALabel->setObjectName(QLatin1String(ALabelName));
        AEdit = AddAmount(AEditName);
        // Taken once before anything is added, because adding the label raises the row count and
        // the amount would otherwise land one row lower.
        const int at = grid->rowCount();
        grid->addWidget(ALabel, at, 0);
        grid->addWidget(AEdit, at, 1);
    };
    row(ResLabel, "ResLabel", tr("Room total"), ceTotalPrice, "ceTotalPrice");
    row(Label3, "Label3", tr("Extras"), ExtrasEdit, "ExtrasEdit");
    row(Label1, "Label1", tr("Folio balance"), ceBalance, "ceBalance");
    row(ResExVatLabel, "ResExVatLabel", tr("Total ex VAT"), ceTotalPriceExVat, "ceTotalPriceExVat");
    // The panels shown or hidden as a whole, each a label and its amount.
    const auto panel = [&](QWidget*& APanel, const char* APanelName, QLabel*& ALabel, const char* ALabelName,
                           const QString& ACaption, TTotalAmountEdit*& AEdit, const char* AEditName) {
        APanel = new QWidget(this);
        APanel->setObjectName(QLatin1String(APanelName));
        auto* inner = new QGridLayout(APanel);
        inner->setContentsMargins(0, 0, 0, 0);
        ALabel = new QLabel(ACaption, APanel);
        ALabel->setObjectName(QLatin1String(ALabelName));
        AEdit = AddAmount(AEditName);
        // AddAmount makes the edit a child of the form; under the panel it is hidden and shown
        // together with its label.
        AEdit->setParent(APanel);
        inner->addWidget(ALabel, 0, 0);
        inner->addWidget(AEdit, 0, 1);
        inner->setColumnStretch(0, 1);
        layout->addWidget(APanel);
    };
    panel(PanelDepBalance, "PanelDepBalance", lblDepBalance, "lblDepBalance", tr("Dep. balance:"), ceDue, "ceDue");
    panel(pnlTotalPerPax, "pnlTotalPerPax", lblPerPax, "lblPerPax", tr("Total per pax:"), cxceTotalPerPax,
          "cxceTotalPerPax");
    panel(pnlResBalance, "pnlResBalance", lblResBalance, "lblResBalance", tr("Res. balance:"), cxceResBalance,
          "cxceResBalance");
    grid->setColumnStretch(0, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    OKBitBtn = new QPushButton(tr("OK"), this);
    OKBitBtn->setObjectName(QStringLiteral("OKBitBtn"));
    OKBitBtn->setDefault(true);
    buttons->addWidget(OKBitBtn);
    layout->addLayout(buttons);
    connect(OKBitBtn, &QPushButton::clicked, this, [this] {
        SetModalResult(mrOk);
        close();
    });
    // Lined up label column: the panels' labels as wide as the grid's.
    for (QLabel* label : {lblDepBalance, lblPerPax, lblResBalance})
        label->setMinimumWidth(ResLabel->sizeHint().width());
    setMinimumWidth(320);

    const int decimals = THotelSetupTX::SettingInt(hsNumberOfDecimalsInPrices, 0);
    for (TTotalAmountEdit* edit : {ceBalance, ceTotalPrice, ceDue})
        edit->SetDecimalPlaces(decimals);
    const QString format = DisplayFormatFor(decimals);
    // Setting the format redraws the amount already held, so the zeros drawn at construction take
    // on the new decimals too.
    for (TTotalAmountEdit* edit : {ceBalance, ceTotalPrice, ceDue, ExtrasEdit, cxceTotalPerPax, cxceResBalance})
        edit->SetDisplayFormat(format);
    if (THotelSetupTX::SettingBool(hsIsRidIzavud, HotelCustomerNumber))
        lblDepBalance->setText(tr("Balance"));
}

QString TTotalOnReservationForm::DisplayFormatFor(int ADecimals)
{
    // Three decimals give ",0.000;-,0.000". Zero and negative counts both give the form without a
    // point.
    const QString positive = ADecimals > 0 ? QStringLiteral(",0.") + QString(ADecimals, QLatin1Char('0'))
                                           : QStringLiteral(",0");
    return positive + QStringLiteral(";-") + positive;
}

TTotalAmountEdit* TTotalOnReservationForm::AddAmount(const char* AName)
{
    auto* edit = new TTotalAmountEdit(this);
    edit->setObjectName(QLatin1String(AName));
    edit->setMinimumWidth(120);
    return edit;
}

void TTotalOnReservationForm::showEvent(QShowEvent* AEvent)
{
    TFormOrvanta::showEvent(AEvent);
    // A caller that ran FormShow itself, to have the size and place settled before the window
    // appears, does not cause a second round of reads here.
    if (!FShown)
        FormShow();
}

void TTotalOnReservationForm::keyPressEvent(QKeyEvent* AEvent)
{
    switch (AEvent->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Goes through the button's click, so Enter ends the form with the same mrOk as the mouse
        // does.
        OKBitBtn->click();
        return;
    case Qt::Key_Escape:
        SetModalResult(mrCancel);
        close();
        return;
    default:
        TFormOrvanta::keyPressEvent(AEvent);
    }
}

void TTotalOnReservationForm::FormShow()
{
    // Set before the reads, so the show event does not start them again. Inputs changed after this
    // point have no effect unless FormShow is called again.
    FShown = true;
    const int reference = TotalOnReferenceNumber;
    const int guest = TotalOnGuestNumber;
    // Reference 1234 with guest 2 reads "1234/2"; without a guest number it is just "1234".
    const QString number = guest > 0 ? QStringLiteral("%1/%2").arg(reference).arg(guest) : QString::number(reference);
    setWindowTitle(tr("Reservation (%1) totals").arg(number));
    const bool ridIzavud = THotelSetupTX::SettingBool(hsIsRidIzavud, HotelCustomerNumber);

    bool balanceOk = true;
    // The sources are tried in order: the caller's own total when OverwriteTotal is set, then the
    // payments total under the hsIsRidIzavud setting, else the folio balance. The result is kept
    // because the due amount below may need it.
    const TCurrency balance = Read(
        "balance",
        [&] {
            TCurrency amount;
            if (OverwriteTotal) {
                amount = OverwriteTotalValue;
            } else if (ridIzavud) {
                TTransactionFX payments;
                payments.GetTotalPaymentAmount(TWareGroupTypeSet{wgtpayment}, reference, guest);
                payments.Open();
                // With no payment row the amount keeps its starting zero, which is a valid result
                // and is shown as such.
                if (!payments.IsEmpty())
                    amount = payments.GetAsCurrency(QStringLiteral("Amount"));
            } else {
                TFolioFX::GetBalance(amount, reference, guest);
            }
            return amount;
        },
        balanceOk);
    Show(ceBalance, balance, balanceOk);

    // Without a reference number these amounts are not looked up and their fields keep the zero
    // from construction; the balance above is read either way.
    if (reference > 0) {
        bool roomOk = true;
        const TCurrency roomTotal = Read(
            "room total",
            [&] {
                TCurrency total = TReservationFX::GetReservationTotalPrice(reference, guest);
                // The reductions follow one another, each on what the last one left: 200 with a
                // provision of 10 per cent gives 180, and a room discount of 5 per cent then gives
                // 171, not 170.
                if (SplitBillNumber > 0) {
                    const TCurrency rate = TReservationFX::GetProvisionRate(reference, guest, SplitBillNumber,
                                                                            SignedInUser());
                    if (rate != TCurrency())
                        total -= PercentOf(total, rate);
                }
                if (RoomDiscountRate != TCurrency())
                    total -= PercentOf(total, RoomDiscountRate);
                return total;
            },
            roomOk);
        Show(ceTotalPrice, roomTotal, roomOk);
        bool exVatOk = true;
        const TCurrency exVat = Read(
            "total ex VAT", [&] { return TReservationFX::GetReservationTotalPriceExVAT(reference, guest, true); },
            exVatOk);
        Show(ceTotalPriceExVat, exVat, exVatOk);
        bool extrasOk = true;
        const TCurrency extras = Read(
            "extras",
            [&] {
                TCurrency amount = TReservationFX::ExtrasCalculate(reference, guest);
                if (ExtraDiscountRate != TCurrency())
                    amount -= PercentOf(amount, ExtraDiscountRate);
                return amount;
            },
            extrasOk);
        Show(ExtrasEdit, extras, extrasOk);
        if (ridIzavud) {
            // Room total 200, extras 50 and balance 100 leave 150 due. If one of the three reads
            // failed, its zero would distort the sum, so the field is blanked instead.
            Show(ceDue, roomTotal + extras - balance, roomOk && extrasOk && balanceOk);
        } else if (Status == rsInhouse || Status == rsOutOfHouse || Status == rsCancelled) {
            // For these statuses the deposit difference is not read at all and the whole panel
            // goes.
            PanelDepBalance->setVisible(false);
        } else {
            bool dueOk = true;
            const TCurrency due = Read(
                "deposit difference", [&] { return TReservationFX::DepositumDiff(reference, guest); }, dueOk);
            Show(ceDue, due, dueOk);
        }
    }

    // The limit of 1 also keeps the division below from a zero divisor. The amount divided is
    // OverwriteTotalValue, not the room total read above: 300 for 2 gives 150.
    pnlTotalPerPax->setVisible(Pax >= 1);
    if (Pax >= 1)
        cxceTotalPerPax->SetValue(OverwriteTotalValue.Div(TDecimal(Pax)));
    // A negative balance shows the panel as well; only exactly zero hides it.
    pnlResBalance->setVisible(ResBalance != TCurrency());
    cxceResBalance->SetValue(ResBalance);
    // Comes after the panels are shown or hidden, since they change the height, and before the
    // centring, which needs the final size.
    adjustSize();
    if (CenterOver)
        TTForm::CenterOverMDIArea(CenterOver, this);
}

} // namespace vendrix
