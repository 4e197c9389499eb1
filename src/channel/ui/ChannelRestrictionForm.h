#pragma once
// The window "Channel restrictions": picks a rate-level channel and a range of
// days, shows the restrictions of the channel's level links a day per row, and
// sets one of the channel's restrictions on the days chosen in the grid. The
// rows and the channel's messages are written in one unit of work; any message
// is shown after it has ended. Setting needs the hotel set-up right.

#include <QWidget>
#include <memory>

class QComboBox;
class QDateEdit;
class QPushButton;
class QSpinBox;
class QTableView;

namespace vendrix {

class TRestrictionSetupModel;

class TChannelRestrictionForm : public QWidget {
    Q_OBJECT
public:
    explicit TChannelRestrictionForm(QWidget* AParent = nullptr);
    ~TChannelRestrictionForm() override;

    // Reads the grid of the channel and range chosen.
    void Refresh();
    // Sets the chosen restriction on the days chosen in the grid; false when
    // nothing was set (the reason shown).
    bool SetOnChosenDays();

    QComboBox* cbChannel = nullptr;
    QDateEdit* edFrom = nullptr;
    QDateEdit* edTo = nullptr;
    QPushButton* btnShow = nullptr;
    QComboBox* cbRestriction = nullptr;
    QSpinBox* edLength = nullptr;
    QPushButton* btnSet = nullptr;
    QTableView* Grid = nullptr;
    TRestrictionSetupModel* Model() const { return FModel.get(); }

private:
    void FillRestrictions();
    std::unique_ptr<TRestrictionSetupModel> FModel;
};

} // namespace vendrix
