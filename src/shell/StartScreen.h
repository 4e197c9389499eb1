#pragma once
// What the main window shows before any window is open: the background with the
// main picture, the launchers of the suite's other modules, and the links to the
// maker's manual, support, newsletter, operation information and video tips; or,
// for the master login and users who want no pictures, a plain area with the
// login's information text.

#include <QIcon>
#include <QLabel>
#include <QWidget>
#include <functional>

class QPushButton;

namespace vendrix {

// A picture of the start screen: a fixed size, a tag (the module area of a
// launcher), the pointing hand while the mouse is over it, a click handler.
class TStartImage : public QLabel {
    Q_OBJECT
public:
    TStartImage(const QString& AName, const QSize& ASize, const QColor& AColor, const QString& ACaption,
                QWidget* AParent);
    int Tag = -1;
    std::function<void(TStartImage*)> OnClick;
    // An icon above the caption, by its theme name.
    void SetIconName(const QString& AName);
    // A line below the caption that says why the picture cannot be used; empty for none.
    void SetNote(const QString& ANote);
    // The caption as the translation of ASource: it follows a language switch.
    void SetCaptionSource(const char* ASource);
    void RetranslateCaption();
    QString Note() const { return FNote; }

protected:
    void mouseReleaseEvent(QMouseEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;
    void changeEvent(QEvent* AEvent) override;

private:
    void Paint();
    QColor FColor;
    QString FCaption;
    QIcon FIcon;
    QString FNote;
    const char* FCaptionSource = nullptr;
};

class TStartScreen : public QWidget {
    Q_OBJECT
public:
    explicit TStartScreen(QWidget* AParent = nullptr);

    // All gaps of the layout.
    static constexpr int Gap = 4;
    // The main picture's width, and the least it is given on a narrow area.
    static constexpr int MainWidth = 340;
    static constexpr int MinimumMainWidth = 120;
    // The room left of the pictures when they do not fit centred.
    static constexpr int SideMargin = 30;

    QWidget* ImageBackGround;
    TStartImage* imgMain;
    TStartImage* imgModuleLogo;
    TStartImage* imgManualOpen;
    TStartImage* imgYouTube;
    TStartImage* imgSupport;
    TStartImage* imgNewsletter;
    TStartImage* imgOperationInformation;
    // imgModule1Open … imgModule5Open.
    QList<TStartImage*> Launchers;
    QWidget* imgAlone;
    QLabel* LabelMasterText;
    QWidget* pnlInstructionalVideo;
    QLabel* lblInstructionalVideo;
    QPushButton* btnCloseVideoLink;

    // The pictures the start-screen layout places (the launchers included).
    QList<TStartImage*> Images() const;
    // Places the pictures on the background (only while it is visible).
    void LayoutImages();
    // Shows the video-tips panel centred under its picture with the address.
    void ShowInstructionalVideo(const QString& AAddress);

protected:
    void resizeEvent(QResizeEvent* AEvent) override;
    void showEvent(QShowEvent* AEvent) override;
    void changeEvent(QEvent* AEvent) override;
};

} // namespace vendrix
