#pragma once
// "Gift Certificate - Expired" ("Until") or "Gift Certificate - Open" ("Date",
// "All"): the certificates still open (issued or partly
// redeemed) with expiry, balance, folio, buyer and card, narrowed by the expiry day
// ("All", "Date", "Until") and the types ticked; "&Prolong" moves the chosen ones'
// expiry on by the months of "Select months" (TProlongGiftCertificateForm);
// "&Cancel" posts the chosen ones' balances back on the list's own sales folio.
// The hotel box narrows the list to a hotel. The rules are TGiftCertificateXX's;
// prolonging and cancelling need read-write access to the gift certificate
// function.

#include "forms/FormChild.h"
#include "session/CardReadCursor.h"
#include "session/Notification.h"

#include <functional>
#include <memory>

class QMenu;
class QPushButton;
class QSpinBox;
class QTableView;
class QToolButton;

namespace vendrix {

class TGiftCertificateXX;
class TRowSetModel;
class TUIsetting;

// "Select months": how many months a prolongation adds.
class TProlongGiftCertificateForm : public TFormOrvanta {
    Q_OBJECT
public:
    explicit TProlongGiftCertificateForm(QWidget* AOwner = nullptr);
    int ProlongMonth() const;
    QSpinBox* seMonth() const { return FMonth; }
    QPushButton* btnOk() const { return FOk; }

private:
    QSpinBox* FMonth;
    QPushButton* FOk;
};

class TGiftCertificateForm : public TFormChild, public TNotifySubscriberBase {
    Q_OBJECT
public:
    static constexpr int GiftCertificateFunction = 26;

    explicit TGiftCertificateForm(QWidget* AOwner = nullptr);
    ~TGiftCertificateForm() override;

    TGiftCertificateXX* GiftCertificateXX() const;
    // A date of 0 is the business date; the pressed button says how it counts.
    // The main window's calendar sets it.
    Q_INVOKABLE void SetShowDate(const QDate& AValue);
    // The types ticked in the type list become the list's filter (none ticked:
    // every type).
    void TypesChosen();
    void MarkAll();
    // Asks the months (AMonths above 0 skips the question) and prolongs the chosen
    // rows; the certificates the chain refused are named.
    void Prolong(int AMonths = 0);
    // After "Are you sure ...": the chosen rows' cancellation lines on the list's
    // folio (made, and OnChargeEvent run, before the first one); a message per row
    // that posted nothing, shown after the postings.
    void Cancel();
    // A card read while the list is the active window: a gift certificate card
    // of the login's hotel is linked to the first chosen certificate ("Card is
    // already in use!" when the card string is a card already); false when the
    // read is no such card or no certificate is chosen.
    bool OnCardReadFinish(const QString& ACardCode);

    // Run once before the list's folio is made, ChargeRequested emitted after it
    // (the main window asks for the operator then, when the department wants it).
    std::function<void()> OnChargeEvent;

    // The per-user arrangement (the pressed day button), read when the list is
    // bound to its controller.
    static QString SettingsKey() { return QStringLiteral("GiftCertificateForm"); }
    TUIsetting* UISetting() const { return FSetting; }

    QTableView* Grid() const { return FGrid; }
    QToolButton* btnAll() const { return FAll; }
    QToolButton* btnDate() const { return FDate; }
    QToolButton* btnUntil() const { return FUntil; }
    QToolButton* cbTypes() const { return FTypes; }
    QMenu* TypeMenu() const { return FTypeMenu; }
    QPushButton* btnMarkAll() const { return FMarkAll; }
    QPushButton* btnProlong() const { return FProlong; }
    QPushButton* btnCancel() const { return FCancel; }

signals:
    void ChargeRequested();

protected:
    void ScreenBinder() override;
    void NotifyHandler(void* ASender, TNotificationType ANotifyEvent, void* ACustomData, bool& AStop) override;
    QString ClassName() const override { return QStringLiteral("TGiftCertificateForm"); }
    void changeEvent(QEvent* AEvent) override;

private:
    void Retranslate();
    // The title says what the list shows: the certificates expired by the day
    // ("Until") or, with "Date" or "All", the open ones.
    void ShowTitle();
    void SetupColumns();
    void FillTypes();
    void Reload();
    void HotelChosen();
    // The chosen rows, top first.
    QList<int> ChosenRows() const;

    std::unique_ptr<TRowSetModel> FModel;
    QDate FShowDate;
    QTableView* FGrid;
    QToolButton* FAll;
    QToolButton* FDate;
    QToolButton* FUntil;
    QToolButton* FTypes;
    QMenu* FTypeMenu;
    QPushButton* FMarkAll;
    QPushButton* FProlong;
    QPushButton* FCancel;
    QAction* FCancelAction;
    TUIsetting* FSetting = nullptr;
    TCardReadCursor FCardReadCursor;
    // Whether the list follows the card reader (with gift certificates on).
    bool FReadsCards = false;
};

} // namespace vendrix
