#pragma once
// A vertical column of large full-width colour buttons for touch screens, with four
// scroll buttons (one step and one page, up and down). TDataSpeedButtonPanel fills
// such a column from a model, one button per row: the till's ware groups, wares and
// payments, and the login's quick change of user or department.

#include "controls/ui/ColorSpeedButton.h"

#include <QFrame>
#include <QList>
#include <QPointer>
#include <functional>

class QAbstractItemModel;
class QButtonGroup;
class QPushButton;
class QTimer;

namespace vendrix {

// What decides the button height: all buttons fit, a fixed height, or a fixed
// count per view.
enum TButtonArrangeMode { arDynamic, arBtnSize, arBtnCount };
// scrStatic: the buttons sit on an inner panel between the scroll buttons.
enum TScrollMode { scrNone, scrStatic, scrDynamic };
// ssmPerPage: the page buttons are disabled at the ends.
enum TScrollStateMode { ssmPerRecord, ssmPerPage };

class TSpeedButtonPanel : public QFrame {
    Q_OBJECT
public:
    explicit TSpeedButtonPanel(QWidget* AOwner = nullptr);
    ~TSpeedButtonPanel() override;

    using TSpeedButtonClickProc = std::function<void(TColorSpeedButton* Sender)>;
    using TSpeedButtonHintProc = std::function<void(QString& AHint)>;

    void Initialize(int ALeft, int ATop, int AWidth, int AHeight);
    TColorSpeedButton* AddButton(const QString& ACaption, int ATag, const QString& AHint, TColor AColor);
    void ClearButtons();
    void ResetButtons();
    void UpdateBtnHeightAndFont(int AButtonHeight, const QFont& AFont);

    TButtonArrangeMode ArrangeMode() const { return FArrangeMode; }
    void SetArrangeMode(TButtonArrangeMode AValue);
    TScrollMode ScrollMode = scrStatic;
    TScrollStateMode ScrollStateMode = ssmPerRecord;
    int ButtonHeight() const { return FButtonHeight; }
    void SetButtonHeight(int AValue);
    int ButtonCount() const { return FButtonCount; }
    void SetButtonCount(int AValue);
    bool OneRow = false;
    bool UseActiveButton = true;
    TColorSpeedButton* ActiveButton() const { return FActiveButton; }
    void SetActiveButton(TColorSpeedButton* AValue);
    TColorSpeedButton* PrevActiveButton() const { return FPrevActiveButton; }
    bool ButtonHeightOrFontChanged = false;
    const QList<TColorSpeedButton*>& Buttons() const { return FButtons; }
    TSpeedButtonClickProc ClickProc;
    TSpeedButtonHintProc HintProc;
    // Paint a coloured button's face in its colour.
    bool ColorBgPaint = false;
    int ScrollButtonHeight = 40;
    int ScrollIndex() const { return FScrollIndex; }

    // The scroll buttons: one step and one page, up and down.
    QPushButton* ScrollUp() const { return FUp; }
    QPushButton* ScrollPageUp() const { return FPageUp; }
    QPushButton* ScrollDown() const { return FDown; }
    QPushButton* ScrollPageDown() const { return FPageDown; }
    QWidget* ButtonParent() const;
    bool RepeatActive() const;

    enum TScrollStep { ssUp, ssPageUp, ssDown, ssPageDown };
    void Scroll(TScrollStep AStep);

protected:
    void resizeEvent(QResizeEvent* AEvent) override;
    void Arrange();
    bool DynamicUpdate = true;

private:
    QPushButton* MakeScrollButton(TScrollStep AStep);
    void PlaceScrollButtons();
    void SetScrollStates();
    void PlaceButtons();
    void StopRepeat();
    void ButtonClicked(TColorSpeedButton* AButton);

    TButtonArrangeMode FArrangeMode = arBtnCount;
    int FButtonHeight = 0;
    int FButtonCount = 0;
    int FScrollIndex = 0;
    QList<TColorSpeedButton*> FButtons;
    QPointer<TColorSpeedButton> FActiveButton;
    QPointer<TColorSpeedButton> FPrevActiveButton;
    QPushButton* FUp = nullptr;
    QPushButton* FPageUp = nullptr;
    QPushButton* FDown = nullptr;
    QPushButton* FPageDown = nullptr;
    QWidget* FInner = nullptr;
    QButtonGroup* FGroup;
    QTimer* FRepeat;
    TScrollStep FRepeatStep = ssDown;
};

class TDataSpeedButtonPanel : public TSpeedButtonPanel {
    Q_OBJECT
public:
    explicit TDataSpeedButtonPanel(QWidget* AOwner = nullptr);

    using TSpeedButtonPanel::Initialize;
    void Initialize(int ALeft, int ATop, int AWidth, int AHeight, const QString& ACaptionField,
                    const QString& ATagField, const QString& AColorField);
    // Rebuilds the buttons from the model's rows; a column is found by its header.
    void LoadData();

    QAbstractItemModel* DataSource = nullptr;
    QString CaptionField;
    QString TagField;
    QString ColorField;
    // The colour of every button when no colour field is named; 0 is none.
    TColor DefaultColor = 0;
};

} // namespace vendrix
