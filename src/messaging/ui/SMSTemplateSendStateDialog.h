#pragma once
// What came of sending one template text to a group of guests: whether all, some
// or none of the messages went, the counts of what went wrong, and on request the
// details, one row per message with its receiver, status and text.

#include "messaging/SMSService.h"

#include "forms/FormOrvanta.h"

class QLabel;
class QPushButton;
class QTableWidget;
class QWidget;

namespace vendrix {

class TCustomSMSTagResolverResults;

class TSMSTemplateSendStateDialog : public TFormOrvanta {
    Q_OBJECT
public:
    explicit TSMSTemplateSendStateDialog(QWidget* AOwner = nullptr);

    // Fills the texts and the rows (AResults may be null: no details), then shows
    // the dialog modally.
    int Execute(TSMSMultipleSendState ASendState, const TCustomSMSTagResolverResults* AResults);
    void Fill(TSMSMultipleSendState ASendState, const TCustomSMSTagResolverResults* AResults);
    void ShowDetails();
    void HideDetails();
    bool DetailsShown() const;
    // The rows as the report "Orvanta SMS Report", in the print preview.
    void PrintButtonClick();

    QLabel* ErrorLabel = nullptr;
    QLabel* InfoLabel = nullptr;
    QLabel* DetailInfoLabel = nullptr;
    QPushButton* DetailClickLabel = nullptr;
    QPushButton* PrintButton = nullptr;
    QPushButton* CloseButton = nullptr;
    QWidget* DetailPanel = nullptr;
    QTableWidget* ResultGrid = nullptr;

protected:
    void changeEvent(QEvent* AEvent) override;

private:
    void Retranslate();

    bool FHasState = false;
    TSMSMultipleSendState FState = smssAllOK;
    const TCustomSMSTagResolverResults* FResults = nullptr;
};

// Creates, runs and frees a send-state dialog.
void ShowSendState(TSMSMultipleSendState ASendState, const TCustomSMSTagResolverResults* AResults,
                   QWidget* AOwner = nullptr);

} // namespace vendrix
