#pragma once
// A combo box that selects the first item beginning with what was typed (without
// regard to case), optionally turning typed letters into capitals. In the list
// style the typed filter starts again after a pause of half a second; in the
// editable style the text is completed and the completed rest selected, so typing
// on replaces it.

#include <QComboBox>
#include <QElapsedTimer>

namespace vendrix {

class TvzqComboBoxAutoComplete : public QComboBox {
    Q_OBJECT
public:
    explicit TvzqComboBoxAutoComplete(QWidget* AParent = nullptr);

    static QString About() { return QStringLiteral("1.02"); }
    static constexpr int FilterResetMSec = 500;

    bool AutoUpper() const { return FAutoUpper; }
    void SetAutoUpper(bool AValue) { FAutoUpper = AValue; }
    bool AutoComplete() const { return FAutoComplete; }
    void SetAutoComplete(bool AValue) { FAutoComplete = AValue; }
    bool AutoDropDown() const { return FAutoDropDown; }
    void SetAutoDropDown(bool AValue) { FAutoDropDown = AValue; }
    bool AutoCloseUp() const { return FAutoCloseUp; }
    void SetAutoCloseUp(bool AValue) { FAutoCloseUp = AValue; }
    QString Filter() const { return FFilter; }

signals:
    // The chosen item or the text changed through typing.
    void Change();
    void Click();

protected:
    void keyPressEvent(QKeyEvent* AEvent) override;

private:
    bool SelectMatch(const QString& AFilter);

    bool FAutoUpper = true;
    bool FAutoComplete = true;
    bool FAutoDropDown = true;
    bool FAutoCloseUp = false;
    QString FFilter;
    QElapsedTimer FLastKey;
};

} // namespace vendrix
