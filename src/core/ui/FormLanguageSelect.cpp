/*
 * Asks for a language and returns the chosen id as the dialog's own result code. The constructor
 * fills the combo box with rows that hold an id but no text; RetranslateUi then writes the
 * captions, once at the end of construction and again on a LanguageChange event. OK reads the id
 * back from the chosen row, while Cancel goes straight to QDialog::reject.
 */
#include "core/ui/FormLanguageSelect.h"

#include "core/Translation.h"
#include "core/ui/TitleFit.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace vendrix {

TFormLanguageSelect::TFormLanguageSelect(QWidget* AParent) : QDialog(AParent)
{
    FGroup = new QGroupBox(this);
    FIntro = new QLabel(FGroup);
    FIntro->setWordWrap(true);
    FPreferred = new QLabel(FGroup);
    FLanguageSelect = new QComboBox(FGroup);
    FLanguageSelect->setObjectName(QStringLiteral("cbLanguageSelect"));
    FPreferred->setBuddy(FLanguageSelect);
    // The languages the program carries; the one in use is chosen.
    for (int language :
         {TLocalization::LanguageEnglish, TLocalization::LanguageDanish, TLocalization::LanguageNorwegian,
          TLocalization::LanguageSwedish, TLocalization::LanguageTurkish})
        FLanguageSelect->addItem(QString(), language);
    // findData gives -1 when the language in use is not in the list; the lower bound of 0 then
    // chooses English, the first row.
    FLanguageSelect->setCurrentIndex(std::max(0, FLanguageSelect->findData(TLocalization::CurrentLanguage())));

    auto* groupLayout = new QVBoxLayout(FGroup);
    groupLayout->addWidget(FIntro);
    auto* choice = new QHBoxLayout;
    choice->addWidget(FPreferred);
    choice->addWidget(FLanguageSelect, 1);
    groupLayout->addLayout(choice);

    FOK = new QPushButton(this);
    FOK->setObjectName(QStringLiteral("btOK"));
    FOK->setDefault(true);
    FCancel = new QPushButton(this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(FOK);
    buttons->addWidget(FCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FGroup);
    layout->addLayout(buttons);

    connect(FOK, &QPushButton::clicked, this, &TFormLanguageSelect::btOKClick);
    connect(FCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Comes last, because it writes to the widgets made above.
    RetranslateUi();
}

void TFormLanguageSelect::changeEvent(QEvent* AEvent)
{
    if (AEvent->type() == QEvent::LanguageChange)
        RetranslateUi();
    QDialog::changeEvent(AEvent);
}

void TFormLanguageSelect::btOKClick()
{
    // Without a chosen row the index is -1 and the data would convert to 0, the code of
    // QDialog::Rejected, so the click is then ignored.
    if (FLanguageSelect->currentIndex() >= 0)
        done(FLanguageSelect->currentData().toInt());
}

void TFormLanguageSelect::RetranslateUi()
{
    setWindowTitle(tr("Please select language"));
    FGroup->setTitle(tr("Language Selection"));
    FIntro->setText(
        tr("Orvanta is now available in more languages. Please select your preferred language in the box below."));
    FPreferred->setText(tr("Preferred Language:"));
    // Rows are named by position, so these indexes must follow the order of the constructor's
    // list: a language inserted there after Danish would shift Norwegian from 2 to 3.
    FLanguageSelect->setItemText(0, tr("English"));
    FLanguageSelect->setItemText(1, tr("Danish"));
    FLanguageSelect->setItemText(2, tr("Norwegian"));
    FLanguageSelect->setItemText(3, tr("Swedish"));
    FLanguageSelect->setItemText(4, tr("Turkish"));
    FOK->setText(tr("&OK"));
    FCancel->setText(tr("&Cancel"));
    FitTitle(this);
}

} // namespace vendrix
