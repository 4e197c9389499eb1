#pragma once
// "Redeem Gift certificate": the touch-screen dialog in which the cashier types or
// swipes a certificate, sees whether it can be redeemed and for how much, and,
// where partial redemption is allowed, types the amount on the number pad. A local
// certificate is checked against the store, a chain-wide one (GlobalHotelId above
// 0) at the chain's gift-token service. The typed amount never exceeds the balance.

#include "core/Currency.h"
#include "forms/FormOrvanta.h"
#include "types/GiftCertificateStatus.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace vendrix {

class TFrameNoPad;
class TRCADigital;

class TGiftCertificateRedeemForm : public TFormOrvanta {
    Q_OBJECT
public:
    explicit TGiftCertificateRedeemForm(QWidget* AOwner = nullptr);

    QString GiftTokenNumber() const;
    void SetGiftTokenNumber(const QString& AValue);
    void SetGiftTokenSwipeCardNo(const QString& AValue);
    int GiftTokenTypeId() const { return FGiftTokenTypeId; }
    void SetGiftTokenTypeId(int AValue) { FGiftTokenTypeId = AValue; }
    int GlobalHotelId() const { return FGlobalHotelId; }
    void SetGlobalHotelId(int AValue) { FGlobalHotelId = AValue; }
    // The amount the " Amount" display shows.
    TCurrency GiftCertificateAmount() const;

    // Whether the pad's keys that type an amount are on.
    bool PadEnabled() const;
    // Checks the certificate of the id field and shows what may be redeemed.
    void Check();

    QLineEdit* edGiftCertId() const { return FGiftCertId; }
    QLineEdit* edCardId() const { return FCardId; }
    QLineEdit* edAmount() const { return FTypedAmount; }
    TRCADigital* rcadAmount() const { return FAmount; }
    TRCADigital* rcadMaxAmount() const { return FMaxAmount; }
    QWidget* pnlMaxAmount() const { return FMaxAmountPanel; }
    QPushButton* btnRedeem() const { return FRedeem; }
    QPushButton* btnCancel() const { return FCancel; }
    QPushButton* btnCheckId() const { return FCheckId; }
    TFrameNoPad* FrameNoPad() const { return FPad; }

protected:
    void showEvent(QShowEvent* AEvent) override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
    void changeEvent(QEvent* AEvent) override;

private:
    void Retranslate();
    void ShowAmount(TCurrency AAmount);
    // A certificate that may be redeemed: "&Redeem" and "Enter" on, the pad by the
    // partial-redeem setting.
    void AllowRedeem(TCurrency AAmount);
    void SetRedeemEnabled(bool AValue);
    void SetPadEnabled(bool AValue);
    void ClearDisplays();
    void Inform(const QString& AMsg);
    // The box of a certificate that may not be redeemed: redeemed, cancelled or
    // expired; nothing for another state.
    void TellClosed(TGiftCertificateStatus AStatus);
    void CheckGlobal(const QString& AId);
    void CheckLocal(const QString& AId);
    void TypedAmountChanged(const QString& AText);
    void AppendTyped(const QString& AText);
    void Back();
    void ClearTyped();
    void End(int AResult);

    int FGiftTokenTypeId = -1;
    int FGlobalHotelId = -1;
    TCurrency FMaxValue;
    bool FDecimalTyped = false;
    QList<QLabel*> FCaptions;
    QLineEdit* FGiftCertId;
    QLineEdit* FCardId;
    TRCADigital* FAmount;
    TRCADigital* FMaxAmount;
    QWidget* FMaxAmountPanel;
    QLineEdit* FTypedAmount;
    QPushButton* FRedeem;
    QPushButton* FCancel;
    QPushButton* FCheckId;
    TFrameNoPad* FPad;
};

} // namespace vendrix
