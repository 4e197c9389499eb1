#pragma once
// The parts the report automation dialogs share: the title in this module's fixed
// colours across the top, and the button row with "Save/Cl&ose" 10 pixels left of
// "&Close" at the bottom right.

class QPushButton;
class QString;
class QVBoxLayout;
class QWidget;

namespace vendrix {

class TTitleLabel;

namespace TReportAutomationFormParts {

// A title of ACaption added to ALayout.
TTitleLabel* AddTitle(QWidget* AForm, QVBoxLayout* ALayout, const QString& ACaption);
// The two buttons, named btnSaveClose and btnClose, added to ALayout.
void AddButtons(QWidget* AForm, QVBoxLayout* ALayout, QPushButton*& ASaveClose, QPushButton*& AClose);
// Their captions in the language in use (after a language change).
void TranslateButtons(QPushButton* ASaveClose, QPushButton* AClose);

} // namespace TReportAutomationFormParts

} // namespace vendrix
