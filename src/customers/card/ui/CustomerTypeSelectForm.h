#pragma once
// The choice of the kind of customer to create ("Create new customer"): a picture
// button and a radio button per kind, the split line and OK or Close. The caller
// may preselect a kind and reads the chosen one after OK; NumberSelected tells
// whether anything was chosen (0: closed without OK). Opened by its registered
// name, it is set and read through its properties; ChoosableTypes narrows the
// kinds that can be chosen (a choice among the customers a booking links).

#include "forms/FormOrvanta.h"
#include "types/ChosenType.h"

#include <QVariantList>

class QKeyEvent;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace vendrix {

class TCustomerTypeSelectForm : public TFormOrvanta {
    Q_OBJECT
    Q_PROPERTY(int NumberSelected READ NumberSelected)
    Q_PROPERTY(bool ShowContactPerson READ ShowContactPerson WRITE SetShowContactPerson)
    Q_PROPERTY(QString CaptionText READ CaptionText WRITE SetCaptionText)
    Q_PROPERTY(QVariantList ChoosableTypes READ ChoosableTypes WRITE SetChoosableTypes)
public:
    explicit TCustomerTypeSelectForm(QWidget* AOwner = nullptr);

    // The kind of the first checked radio button (guest, company, contact, agent,
    // agency); ctNotDefined when none is checked.
    TChosenType CustomerType() const;
    // Only guest, company, agency, agent and contact person are taken.
    void SetCustomerType(TChosenType AValue);
    // After closing: 1 guest, 2 company, 3 agency, 4 agent, 5 contact, 0 none.
    int NumberSelected() const { return FNumberSelected; }
    bool ShowContactPerson() const { return FShowContactPerson; }
    // False takes the contact choice away for good.
    void SetShowContactPerson(bool AValue);
    bool ShowSplit() const { return FShowSplit; }
    void SetShowSplit(bool AValue);
    QString SplitText() const { return FSplitText; }
    void SetSplitText(const QString& AValue);
    QString SplitName() const { return FSplitName; }
    void SetSplitName(const QString& AValue);
    // The caption panel's text.
    QString CaptionText() const;
    void SetCaptionText(const QString& AValue);
    // Only these kinds (numbered as NumberSelected) can be chosen, the first of
    // them checked; empty: every kind.
    QVariantList ChoosableTypes() const { return FChoosableTypes; }
    void SetChoosableTypes(const QVariantList& AValue);

    // OK, Close and the hidden "New res."
    void btnOkClick();
    void cxButton1Click();
    void cxButton3Click();

    QLabel* pnlCaption;
    QToolButton* cxButtonGuest;
    QRadioButton* GuestButton;
    QToolButton* cxButtonCompany;
    QRadioButton* CompanyButton;
    QToolButton* cxButtonContact;
    QRadioButton* ContactButton;
    QToolButton* cxButtonAgent;
    QRadioButton* AgentButton;
    QToolButton* cxButtonAgency;
    QRadioButton* AgencyButton;
    QLabel* LabelSplit;
    QLabel* LabelSplitName;
    QLabel* LabelSplitBillText;
    QPushButton* cxButton3;
    QPushButton* btnOk;
    QPushButton* cxButton1;

protected:
    void showEvent(QShowEvent* AEvent) override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
    void closeEvent(QCloseEvent* AEvent) override;

private:
    void Finish(int ANumber, int AModalResult);
    // Moves the bottom buttons up and shrinks the form by ADelta.
    void Shrink(int ADelta);

    TChosenType FStoredType = ctNotDefined;
    int FNumberSelected = 0;
    bool FShowContactPerson = true;
    bool FShowSplit = false;
    QString FSplitText;
    QString FSplitName;
    QVariantList FChoosableTypes;
};

} // namespace vendrix
