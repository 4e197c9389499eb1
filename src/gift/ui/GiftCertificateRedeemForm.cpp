/*
 * Lets the user enter a gift certificate id, checks it and picks the amount to redeem. Check asks
 * either the global hotel's service or the local table, and both ways end in AllowRedeem, which
 * enables "&Redeem" and sets the limit FMaxValue, or in a message. Typed amounts, from pad or
 * keyboard, pass through the text field's change signal, which holds them to that limit and copies
 * them to the display. The form redeems nothing itself: End only sets the modal result, and the id
 * field and the amount display hold the answer.
 */
#include "gift/ui/GiftCertificateRedeemForm.h"

#include "controls/ui/FrameNoPad.h"
#include "controls/ui/RCADigital.h"
#include "core/Dialog.h"
#include "core/FormatSettings.h"
#include "core/StringFormat.h"
#include "data/sets/BasicClient.h"
#include "gift/GiftCertificateMX.h"
#include "gift/GiftTokenFX.h"
#include "gift/GiftTokenHelper.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vendrix {

namespace {

// Asks for the login's hotel, or for hotel 0 when nobody is signed in.
bool Setting(TSetting ASetting)
{
    TLoginSMX* login = GetLoginSMX();
    return THotelSetupTX::SettingBool(ASetting, login->SignedIn() ? login->HotelCustomerNumber() : 0);
}

// The hourglass for the length of a check, taken back on every way out.
class TWaitCursor {
public:
    TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
    // Override cursors form a stack, and a copy would take one off too many when destroyed, hence
    // no copying.
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

TRCADigital* MakeDisplay(QWidget* AParent, const char* AName)
{
    auto* display = new TRCADigital(AParent);
    display->setObjectName(QLatin1String(AName));
    display->SetNumbers(TRCADigital::DefaultNumbers(30));
    display->FitCharacters(12);
    return display;
}

} // namespace

TGiftCertificateRedeemForm::TGiftCertificateRedeemForm(QWidget* AOwner) : TFormOrvanta(AOwner)
{
    setObjectName(QStringLiteral("GiftCertificateRedeemForm"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);

    auto* fields = new QGridLayout;
    fields->setSpacing(4);
    const auto caption = [this](const char* AName) {
        auto* label = new QLabel(this);
        label->setObjectName(QLatin1String(AName));
        // The caption panels' own colour, whatever the module's.
        label->setStyleSheet(QStringLiteral("background-color: rgb(192, 0, 121); color: white; font-weight: bold;"));
        label->setMinimumSize(140, 30);
        // Captions are found again by position. They are created in the order max amount,
        // certificate id, card id, amount, and Retranslate lists its texts in the same order; a
        // new caption in between would shift all texts after it.
        FCaptions << label;
        return label;
    };
    FGiftCertId = new QLineEdit(this);
    FGiftCertId->setObjectName(QStringLiteral("edGiftCertId"));
    FCardId = new QLineEdit(this);
    FCardId->setObjectName(QStringLiteral("edCardId"));
    FAmount = MakeDisplay(this, "rcadAmount");
    // Caption and display of the maximum share one panel, so a single setVisible hides or shows
    // both.
    FMaxAmountPanel = new QWidget(this);
    FMaxAmountPanel->setObjectName(QStringLiteral("pnlMaxAmount"));
    auto* maxRow = new QHBoxLayout(FMaxAmountPanel);
    maxRow->setContentsMargins(0, 0, 0, 0);
    QLabel* maxCaption = caption("lblMaxAmount");
    maxCaption->setParent(FMaxAmountPanel);
    FMaxAmount = MakeDisplay(FMaxAmountPanel, "rcadMaxAmount");
    maxRow->addWidget(maxCaption);
    maxRow->addStretch(1);
    maxRow->addWidget(FMaxAmount);
    FTypedAmount = new QLineEdit(this);
    FTypedAmount->setObjectName(QStringLiteral("edAmount"));
    // Each field is named by its caption, as a person finds it.
    QLabel* idCaption = caption("lblGiftCertId");
    idCaption->setBuddy(FGiftCertId);
    QLabel* cardCaption = caption("lblCardId");
    cardCaption->setBuddy(FCardId);
    fields->addWidget(idCaption, 0, 0);
    fields->addWidget(FGiftCertId, 0, 1);
    fields->addWidget(cardCaption, 1, 0);
    fields->addWidget(FCardId, 1, 1);
    fields->addWidget(caption("lblAmount"), 2, 0);
    fields->addWidget(FAmount, 2, 1, Qt::AlignRight);
    fields->addWidget(FMaxAmountPanel, 3, 0, 1, 2);
    fields->addWidget(FTypedAmount, 4, 1);

    FRedeem = new QPushButton(this);
    FRedeem->setObjectName(QStringLiteral("btnRedeem"));
    FCancel = new QPushButton(this);
    FCancel->setObjectName(QStringLiteral("btnCancel"));
    FCheckId = new QPushButton(this);
    FCheckId->setObjectName(QStringLiteral("btnCheckId"));
    // Enter checks the id at first; AllowRedeem passes the default on to "&Redeem".
    FCheckId->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(FCheckId);
    buttons->addStretch(1);
    buttons->addWidget(FRedeem);
    buttons->addWidget(FCancel);
    for (QPushButton* button : {FRedeem, FCancel, FCheckId})
        button->setMinimumSize(100, 40);

    auto* left = new QVBoxLayout;
    left->addLayout(fields);
    left->addStretch(1);
    left->addLayout(buttons);
    layout->addLayout(left, 3);

    FPad = new TFrameNoPad(this);
    FPad->setObjectName(QStringLiteral("FrameNoPad"));
    // The pad types amounts to redeem, never below 0.
    FPad->sbSign()->hide();
    FPad->sbBack()->setText(QStringLiteral("<-"));
    layout->addWidget(FPad, 2);
    for (int digit = 0; digit < 10; ++digit)
        connect(FPad->Digit(digit), &QPushButton::clicked, this,
                [this, digit] { AppendTyped(QString::number(digit)); });
    connect(FPad->sb00(), &QPushButton::clicked, this, [this] { AppendTyped(QStringLiteral("00")); });
    connect(FPad->sbDecSep(), &QPushButton::clicked, this, [this] {
        // exchange returns the old flag and sets the new one: the first press gets false and types
        // the separator, a second gets true and is ignored until Back or ClearTyped resets the
        // flag.
        if (std::exchange(FDecimalTyped, true))
            return;
        AppendTyped(TFormatSettings::Current().DecimalSeparator);
    });
    connect(FPad->sbBack(), &QPushButton::clicked, this, &TGiftCertificateRedeemForm::Back);
    connect(FPad->sbClear(), &QPushButton::clicked, this, &TGiftCertificateRedeemForm::ClearTyped);
    connect(FPad->btnEnter(), &QPushButton::clicked, this, [this] { End(mrOk); });
    connect(FPad->btnCancel(), &QPushButton::clicked, this, [this] { End(mrCancel); });
    connect(FRedeem, &QPushButton::clicked, this, [this] { End(mrOk); });
    connect(FCancel, &QPushButton::clicked, this, [this] { End(mrCancel); });
    // Text typed for the previous certificate is dropped after the check. That does not wipe the
    // amount just shown, because TypedAmountChanged ignores an empty text.
    connect(FCheckId, &QPushButton::clicked, this, [this] {
        Check();
        ClearTyped();
    });
    // textChanged also fires when code sets the text, so pad keys and keyboard go through the same
    // limit.
    connect(FTypedAmount, &QLineEdit::textChanged, this, &TGiftCertificateRedeemForm::TypedAmountChanged);
    FGiftCertId->installEventFilter(this);
    FCardId->installEventFilter(this);

    // Both stay off until a check has found something to redeem.
    SetRedeemEnabled(false);
    SetPadEnabled(false);
    FMaxAmountPanel->setVisible(Setting(hsGiftCertificateRedeemEnterAmount));
    Retranslate();
    resize(760, 420);
    ApplyModuleColors();
}

void TGiftCertificateRedeemForm::Retranslate()
{
    setWindowTitle(tr("Redeem Gift certificate"));
    const QStringList texts{tr(" Max amount"), tr(" Gift Cert. Id"), tr(" Card Id"), tr(" Amount")};
    for (int i = 0; i < FCaptions.size() && i < texts.size(); ++i)
        FCaptions[i]->setText(texts[i]);
    FRedeem->setText(tr("&Redeem"));
    FCancel->setText(tr("&Cancel"));
    FCheckId->setText(tr("C&heck Id"));
}

void TGiftCertificateRedeemForm::changeEvent(QEvent* AEvent)
{
    TFormOrvanta::changeEvent(AEvent);
    if (AEvent->type() == QEvent::LanguageChange)
        Retranslate();
}

QString TGiftCertificateRedeemForm::GiftTokenNumber() const
{
    return FGiftCertId->text();
}

// Text set from code sends no key events, so the filter that discards an old check does not see
// it. Set before the form is shown, the id is checked by showEvent.
void TGiftCertificateRedeemForm::SetGiftTokenNumber(const QString& AValue)
{
    FGiftCertId->setText(AValue);
}

void TGiftCertificateRedeemForm::SetGiftTokenSwipeCardNo(const QString& AValue)
{
    FCardId->setText(AValue);
}

// Taken from the display, not from the typed text, so it is a value TypedAmountChanged has
// accepted or the one ShowAmount put there.
TCurrency TGiftCertificateRedeemForm::GiftCertificateAmount() const
{
    return TCurrency::FromDouble(FAmount->FloatValue());
}

// An id filled in beforehand is checked as soon as the form shows, without a click; otherwise the
// cursor waits in the id field.
void TGiftCertificateRedeemForm::showEvent(QShowEvent* AEvent)
{
    TFormOrvanta::showEvent(AEvent);
    if (!FGiftCertId->text().isEmpty())
        Check();
    else
        FGiftCertId->setFocus();
}

bool TGiftCertificateRedeemForm::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    // A changed id or card makes the last check's answer stale.
    if (AEvent->type() == QEvent::KeyRelease && (AWatched == FGiftCertId || AWatched == FCardId)) {
        SetRedeemEnabled(false);
        ClearDisplays();
    }
    return TFormOrvanta::eventFilter(AWatched, AEvent);
}

// The button and the pad's Enter both end the form with mrOk, so they have to be switched
// together.
void TGiftCertificateRedeemForm::SetRedeemEnabled(bool AValue)
{
    FRedeem->setEnabled(AValue);
    FPad->btnEnter()->setEnabled(AValue);
}

void TGiftCertificateRedeemForm::SetPadEnabled(bool AValue)
{
    // "Enter" follows "&Redeem" and "CANCEL" always closes; the rest types.
    for (int digit = 0; digit < 10; ++digit)
        FPad->Digit(digit)->setEnabled(AValue);
    for (QPushButton* key : {FPad->sb00(), FPad->sbDecSep(), FPad->sbBack(), FPad->sbClear()})
        key->setEnabled(AValue);
}

// Digit 0 can stand for all typing keys because SetPadEnabled switches them together.
bool TGiftCertificateRedeemForm::PadEnabled() const
{
    return FPad->Digit(0)->isEnabled();
}

void TGiftCertificateRedeemForm::ClearDisplays()
{
    FAmount->SetFloatValue(0);
    FMaxAmount->SetFloatValue(0);
}

// For a balance of 250 with the setting on, the maximum shows 250 and the amount starts at 0, to
// be typed. With it off, the amount itself shows 250 and can be redeemed as it is.
void TGiftCertificateRedeemForm::ShowAmount(TCurrency AAmount)
{
    if (Setting(hsGiftCertificateRedeemEnterAmount)) {
        FMaxAmount->SetFloatValue(AAmount.ToDouble());
        FAmount->SetFloatValue(0);
    } else
        FAmount->SetFloatValue(AAmount.ToDouble());
}

// The one place that turns redeeming on, for the global and the local check alike. The pad's
// typing keys are released only if the hotel allows redeeming a part; FMaxValue is set here for
// both ways, since the global check does not set it before.
void TGiftCertificateRedeemForm::AllowRedeem(TCurrency AAmount)
{
    SetRedeemEnabled(true);
    FRedeem->setDefault(true);
    FCheckId->setDefault(false);
    SetPadEnabled(Setting(hsGiftCertificateAllowPartlyRedeem));
    FMaxValue = AAmount;
    ShowAmount(AAmount);
}

void TGiftCertificateRedeemForm::Inform(const QString& AMsg)
{
    TDialog::MessageDLGCenter(this, AMsg, mtInformation, TMsgDlgButtons{mbOK});
}

void TGiftCertificateRedeemForm::Check()
{
    // Spaces around the id are ignored for the check, but the field keeps them.
    const QString id = FGiftCertId->text().trimmed();
    if (id.isEmpty()) {
        ClearDisplays();
        return;
    }
    TWaitCursor wait;
    // The global check reads the login's record, so it needs a signed-in user as well as a global
    // hotel. Otherwise the local table answers.
    if (FGlobalHotelId > 0 && GetLoginSMX()->SignedIn())
        CheckGlobal(id);
    else
        CheckLocal(id);
}

void TGiftCertificateRedeemForm::CheckGlobal(const QString& AId)
{
    // Filled by the status call and used only when the certificate can be redeemed.
    TCurrency amount;
    const TGiftCertificateStatus status = TGiftTokenHelper::GetGiftTokenStatus(
        FGlobalHotelId, GetLoginSMX()->Record().LocalGiftTokenHotelId, AId, amount);
    if (status == gcsIssue)
        AllowRedeem(amount);
    else
        TellClosed(status);
}

void TGiftCertificateRedeemForm::TellClosed(TGiftCertificateStatus AStatus)
{
    switch (AStatus) {
    case gcsRedeem:
        Inform(tr("The Gift Certificate has already been redeemed."));
        break;
    case gcsCancel:
        Inform(tr("The Gift Certificate has been canceled and can not be redeemed."));
        break;
    case gcsExpire:
        Inform(tr("The Gift Certificate has expired and can not be redeemed."));
        break;
    default:
        break;
    }
}

// Goes from the cheapest refusal to the status: unknown number, wrong type, nothing left, then the
// status itself. The refusals return early with a message.
void TGiftCertificateRedeemForm::CheckLocal(const QString& AId)
{
    TGiftTokenFX view;
    view.SelectForRedeem(AId);
    view.Open();
    TBasicClient& rows = view.Client();
    rows.Open();
    if (!rows.Locate(QStringLiteral("GiftTokenNumber"), {AId}, true)) {
        ClearDisplays();
        FGiftCertId->clear();
        Inform(tr("The Gift Certificate Id does not exists. Please retype and try again."));
        return;
    }
    // From here on the number comes from the row found, not from the typed text.
    const QString number = rows.FieldByName(QStringLiteral("GiftTokenNumber")).toString();
    const int type = rows.FieldByName(QStringLiteral("GiftTokenTypeId")).toInt();
    FMaxValue = TGiftTokenFX::GetGiftTokenAmount(number);
    // Switched off before the tests below, so that whichever of them returns leaves redeeming off.
    // Only AllowRedeem switches it on again.
    SetRedeemEnabled(false);
    // A row type of 0 or less fits any payment. With payment type 3, a certificate of type 5 is
    // refused, while 3 and 0 pass, unless the setting lets wrong types through.
    if (!Setting(hsGiftCertificateAllowRedeemOfWrongType) && type > 0 && type != FGiftTokenTypeId) {
        Inform(tr("Wrong Payment used."));
        return;
    }
    const TGiftCertificateStatus status = TGiftCertificateMX::ViewStatus(rows, number);
    const bool open = status == gcsIssue || status == gcsRedeemPartly;
    // The status alone is not enough: an open certificate with a balance of 0 is reported as
    // redeemed. The open cases below therefore have an amount above 0.
    if (open && FMaxValue <= TCurrency()) {
        Inform(tr("The Gift Certificate has already been redeemed."));
        return;
    }
    switch (status) {
    case gcsIssue:
    case gcsRedeemPartly:
        AllowRedeem(FMaxValue);
        break;
    case gcsExpire:
        // With the setting off an expired certificate is refused outright. With it on the user
        // decides, and only Yes allows redeeming.
        if (!Setting(hsGiftCertificateAllowRedeemOfExpired)) {
            TellClosed(status);
            break;
        }
        if (TDialog::MessageDLGCenter(this, tr("The Gift Certificate has expired. Do you want to redeem it anyway?"),
                                      mtWarning, TMsgDlgButtons{mbYes, mbNo})
            == mrYes)
            AllowRedeem(FMaxValue);
        break;
    default:
        TellClosed(status);
        break;
    }
}

// With a limit of 100, "12" is accepted and shown; adding a 5 gives 125, which is too much, so the
// text goes back to "12". That setText calls this method again, and the second pass ends at the
// comparison because 12 is within the limit.
void TGiftCertificateRedeemForm::TypedAmountChanged(const QString& AText)
{
    if (AText.isEmpty())
        return;
    // Text that cannot be read as an amount counts as 0.
    const TCurrency value = TString::ToCurrDef(AText, TCurrency());
    if (value <= FMaxValue) {
        FAmount->SetFloatValue(value.ToDouble());
        return;
    }
    // Never more than the balance: the text goes back to what the display shows.
    QString shown = QString::number(FAmount->FloatValue(), 'g', 15);
    // QString::number writes a point whatever the locale, while the field is read with the
    // configured separator: 12.5 has to go back as "12,5" where that is a comma.
    shown.replace(QLatin1Char('.'), TFormatSettings::Current().DecimalSeparator);
    FTypedAmount->setText(shown);
}

// The addition is judged as a whole: with a limit of 100, "00" after "5" makes 500 and is undone
// to "5".
void TGiftCertificateRedeemForm::AppendTyped(const QString& AText)
{
    FTypedAmount->setText(FTypedAmount->text() + AText);
}

void TGiftCertificateRedeemForm::Back()
{
    QString text = FTypedAmount->text();
    const QChar separator = TFormatSettings::Current().DecimalSeparator;
    while (text.endsWith(separator)) {
        text.chop(1);
        // With the separator gone, the pad may type one again.
        FDecimalTyped = false;
    }
    text = text.size() < 2 ? QString() : text.left(text.size() - 1);
    FTypedAmount->setText(text);
}

// Text and flag are reset together; a flag left set would block the separator in the next amount.
void TGiftCertificateRedeemForm::ClearTyped()
{
    FTypedAmount->clear();
    FDecimalTyped = false;
}

// When the form is shown without a modal loop, nothing waits for the result, so the window has to
// be closed here.
void TGiftCertificateRedeemForm::End(int AResult)
{
    SetModalResult(AResult);
    if (!IsModal())
        close();
}

} // namespace vendrix
