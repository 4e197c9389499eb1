/*
 * Shows a start screen of clickable pictures that are drawn at run time from a colour, a caption,
 * an icon and a note. A picture redraws its pixmap when one of its texts or its icon changes, when
 * it is resized and when it is enabled or disabled. The screen places the pictures by fixed
 * arithmetic instead of a Qt layout, again at each show and resize. Captions with a translation
 * source are looked up anew at a language change. A click goes to the picture's OnClick, which
 * starts empty.
 */
#include "shell/StartScreen.h"

#include "controls/ColorCL.h"
#include "core/SystemCL.h"
#include "core/ui/ThemeIcon.h"

#include <QEvent>
#include <QFrame>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace vendrix {

// ---------------------------------------------------------------- TStartImage

TStartImage::TStartImage(const QString& AName, const QSize& ASize, const QColor& AColor, const QString& ACaption,
                         QWidget* AParent)
    : QLabel(AParent), FColor(AColor), FCaption(ACaption)
{
    setObjectName(AName);
    setFixedSize(ASize);
    // The pointing hand while over the picture, the default again when it leaves.
    setCursor(Qt::PointingHandCursor);
    // Qt holds back the resize event of a widget that is not shown yet, so the first drawing is
    // done here. It needs the size set above, because the pixmap is made from size().
    Paint();
}

void TStartImage::Paint()
{
    QPixmap picture(size());
    // A new pixmap has undefined contents; without this the corners outside the rounded rectangle
    // would show them.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QColor back = isEnabled() ? FColor : QColor(190, 190, 190);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, back.lighter(125));
    gradient.setColorAt(1, back);
    p.setBrush(gradient);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(picture.rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    p.setPen(isEnabled() ? QColor(Qt::white) : QColor(240, 240, 240));
    QFont f = font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.2);
    // Smaller until every word of the caption fits the picture's width.
    const QRect room = picture.rect().adjusted(8, 8, -8, -8);
    // Text wraps only between words here, so the widest word decides. A launcher 104 wide leaves
    // 88 for text: a word of 120 shrinks to 108, 97 and then about 87, which fits after three
    // steps. After eight steps, at about 43 percent of the first size, the caption is drawn as it
    // is. An empty caption fits at once.
    for (int tries = 0; tries < 8; ++tries) {
        const QFontMetrics fm(f);
        int widest = 0;
        for (const QString& word : FCaption.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            widest = std::max(widest, fm.horizontalAdvance(word));
        if (widest <= room.width())
            break;
        f.setPointSizeF(f.pointSizeF() * 0.9);
    }
    QRect captionRoom = room;
    if (!FIcon.isNull()) {
        // A third of the inner height, held between 16 and 48. A launcher 100 high has 84 inside
        // and gets a glyph of 28; a picture 60 high has 44 inside, a third is 14, and it gets 16.
        const int side = std::clamp(room.height() / 3, 16, 48);
        const QRect glyph(room.left() + (room.width() - side) / 2, room.top(), side, side);
        // Tinted with the pen's colour, so the glyph fades together with the caption when the
        // picture is disabled.
        p.drawPixmap(glyph, TThemeIcon::Tinted(FIcon, QSize(side, side), p.pen().color()));
        captionRoom.setTop(glyph.bottom() + 4);
    }
    if (!FNote.isEmpty()) {
        QFont small = font();
        small.setPointSizeF(small.pointSizeF() * 0.85);
        p.setFont(small);
        // The note is measured with the same font and flags it is drawn with. Its height is then
        // taken off the caption's room, so the caption is centred in what remains and does not run
        // into the note while it fits there.
        const QRect noteRoom = p.boundingRect(captionRoom, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap, FNote);
        p.drawText(captionRoom, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap, FNote);
        captionRoom.setBottom(captionRoom.bottom() - noteRoom.height());
    }
    p.setFont(f);
    p.drawText(captionRoom, Qt::AlignCenter | Qt::TextWordWrap, FCaption);
    // The painter is ended before the label takes the pixmap, since a pixmap should not be copied
    // while it is still being painted on.
    p.end();
    setPixmap(picture);
}

void TStartImage::SetIconName(const QString& AName)
{
    FIcon = TThemeIcon::Get(AName);
    Paint();
}

void TStartImage::SetCaptionSource(const char* ASource)
{
    // Only the pointer is kept, so the text must live as long as the picture; string literals do.
    // The translated source replaces the caption given to the constructor.
    FCaptionSource = ASource;
    RetranslateCaption();
}

void TStartImage::RetranslateCaption()
{
    // Pictures without a source, such as the main picture and the module logo, keep their
    // constructor caption in every language.
    if (!FCaptionSource)
        return;
    // The look-up uses TStartScreen's context because the sources are marked with QT_TR_NOOP
    // inside that class.
    FCaption = TStartScreen::tr(FCaptionSource);
    Paint();
}

void TStartImage::SetNote(const QString& ANote)
{
    // An unchanged note costs no redrawing, so callers may set it at every refresh.
    if (ANote == FNote)
        return;
    FNote = ANote;
    Paint();
}

void TStartImage::resizeEvent(QResizeEvent* AEvent)
{
    QLabel::resizeEvent(AEvent);
    Paint();
}

void TStartImage::mouseReleaseEvent(QMouseEvent* AEvent)
{
    QLabel::mouseReleaseEvent(AEvent);
    // Qt sends the release to the widget that got the press, even when the pointer has left it.
    // The position test lets the user drag off the picture to cancel the click.
    if (AEvent->button() == Qt::LeftButton && isEnabled() && rect().contains(AEvent->position().toPoint()) && OnClick)
        OnClick(this);
}

void TStartImage::changeEvent(QEvent* AEvent)
{
    QLabel::changeEvent(AEvent);
    // The grey look is part of the pixmap, so it has to be drawn again when the picture is enabled
    // or disabled.
    if (AEvent->type() == QEvent::EnabledChange)
        Paint();
}

// ---------------------------------------------------------------- TStartScreen

namespace {

// Takes only the background of the module's fixed colour pair; the pictures draw their captions in
// their own white or grey.
QColor ModuleColor(TSelectorAreaFunctions AArea)
{
    TColor back = 0;
    TColor text = 0;
    TSystemCL::GetFixedColors(back, text, TSystemCL::SelectedArea2ProgramPart(AArea));
    return TColorCL::ToQColor(back);
}

// An area filled with one colour.
QWidget* PlainArea(const QString& AName, const QColor& AColor, QWidget* AParent)
{
    auto* area = new QWidget(AParent);
    area->setObjectName(AName);
    area->setAutoFillBackground(true);
    QPalette palette = area->palette();
    palette.setColor(QPalette::Window, AColor);
    area->setPalette(palette);
    return area;
}

} // namespace

TStartScreen::TStartScreen(QWidget* AParent) : QWidget(AParent)
{
    setObjectName(QStringLiteral("StartScreen"));
    setAutoFillBackground(true);
    // Created first, so that it lies at the bottom: Qt stacks later siblings above earlier ones,
    // and the plain area, the text label and the video panel follow.
    ImageBackGround = PlainArea(QStringLiteral("ImageBackGround"), QColor(236, 240, 244), this);

    const QColor brand(52, 73, 94);
    imgMain = new TStartImage(QStringLiteral("imgMain"), {MainWidth, 328}, brand, QStringLiteral("Lumivert Orvanta"),
                              ImageBackGround);
    imgModuleLogo = new TStartImage(QStringLiteral("imgModuleLogo"), {428, 120}, ModuleColor(afExecVendrix),
                                    QStringLiteral("Vendrix"), ImageBackGround);
    imgManualOpen = new TStartImage(QStringLiteral("imgManualOpen"), {120, 120}, QColor(90, 110, 130), QString(),
                                    ImageBackGround);
    imgYouTube = new TStartImage(QStringLiteral("imgYouTube"), {120, 120}, QColor(160, 40, 40), QString(),
                                 ImageBackGround);
    imgSupport = new TStartImage(QStringLiteral("imgSupport"), {MainWidth, 110}, QColor(70, 120, 90), QString(),
                                 ImageBackGround);
    imgNewsletter = new TStartImage(QStringLiteral("imgNewsletter"), {428, 110}, QColor(90, 90, 140),
                                    QString(), ImageBackGround);
    imgOperationInformation = new TStartImage(QStringLiteral("imgOperationInformation"), {MainWidth, 60},
                                              QColor(120, 120, 120), QString(), ImageBackGround);
    imgManualOpen->SetCaptionSource(QT_TR_NOOP("Manual"));
    imgYouTube->SetCaptionSource(QT_TR_NOOP("Video tips"));
    imgSupport->SetCaptionSource(QT_TR_NOOP("Support"));
    imgNewsletter->SetCaptionSource(QT_TR_NOOP("Newsletter"));
    imgOperationInformation->SetCaptionSource(QT_TR_NOOP("Operation information"));
    imgManualOpen->SetIconName(QStringLiteral("help-contents"));
    imgYouTube->SetIconName(QStringLiteral("media-playback-start"));
    imgSupport->SetIconName(QStringLiteral("help-browser"));
    imgOperationInformation->SetIconName(QStringLiteral("dialog-information"));
    imgNewsletter->SetIconName(QStringLiteral("mail-unread"));
    struct Launcher {
        TSelectorAreaFunctions Area;
        const char* Caption;
        const char* Icon;
    };
    // The module numbers of the launchers: booking, marketing, management, hotel
    // set-up and reports.
    const Launcher launchers[] = {{afExecBooking, QT_TR_NOOP("Booking"), "x-office-calendar"},
                                  {afExecMarketing, QT_TR_NOOP("Marketing"), "mail-send"},
                                  {afExecManagement, QT_TR_NOOP("Management"), "office-chart-bar"},
                                  {afExecHotelSetUp, QT_TR_NOOP("Hotel Setup"), "preferences-system"},
                                  {afExecReports, QT_TR_NOOP("Reports"), "x-office-document"}};
    int number = 1;
    // The array's order gives both the object names, from imgModule1Open to imgModule5Open, and
    // the places in LayoutImages(), which puts the first four in a row and the fifth below.
    // Reordering the entries changes both.
    for (const Launcher& l : launchers) {
        auto* image = new TStartImage(QStringLiteral("imgModule%1Open").arg(number++), {104, 100}, ModuleColor(l.Area),
                                      QString(), ImageBackGround);
        image->SetCaptionSource(l.Caption);
        image->SetIconName(QString::fromLatin1(l.Icon));
        // The area is stored twice: the member for code that knows TStartImage, the dynamic
        // property for code that holds just a QObject.
        image->Tag = l.Area;
        image->setProperty("Tag", int(l.Area));
        Launchers << image;
    }

    imgAlone = PlainArea(QStringLiteral("imgAlone"), QColor(52, 73, 94), this);
    imgAlone->hide();

    LabelMasterText = new QLabel(this);
    LabelMasterText->setObjectName(QStringLiteral("LabelMasterText"));
    LabelMasterText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelMasterText->setMargin(12);
    QFont big = LabelMasterText->font();
    big.setPointSizeF(big.pointSizeF() * 1.5);
    LabelMasterText->setFont(big);
    LabelMasterText->hide();

    pnlInstructionalVideo = new QFrame(this);
    pnlInstructionalVideo->setObjectName(QStringLiteral("pnlInstructionalVideo"));
    pnlInstructionalVideo->setAutoFillBackground(true);
    // The member is declared as a QWidget; the cast holds because the object was created as a
    // QFrame just above.
    static_cast<QFrame*>(pnlInstructionalVideo)->setFrameShape(QFrame::Box);
    auto* videoLayout = new QVBoxLayout(pnlInstructionalVideo);
    lblInstructionalVideo = new QLabel(pnlInstructionalVideo);
    lblInstructionalVideo->setTextFormat(Qt::RichText);
    lblInstructionalVideo->setWordWrap(true);
    btnCloseVideoLink = new QPushButton(tr("Close"), pnlInstructionalVideo);
    btnCloseVideoLink->setObjectName(QStringLiteral("btnCloseVideoLink"));
    videoLayout->addWidget(lblInstructionalVideo);
    videoLayout->addWidget(btnCloseVideoLink, 0, Qt::AlignRight);
    pnlInstructionalVideo->setFixedSize(320, 120);
    pnlInstructionalVideo->hide();
    connect(btnCloseVideoLink, &QPushButton::clicked, pnlInstructionalVideo, &QWidget::hide);
}

// The language change goes through this list, so a new picture with a caption source must be added
// here. Its place has to be given in LayoutImages() as well.
QList<TStartImage*> TStartScreen::Images() const
{
    return QList<TStartImage*>{imgMain,    imgModuleLogo, imgManualOpen,          imgYouTube,
                               imgSupport, imgNewsletter, imgOperationInformation} +
           Launchers;
}

void TStartScreen::LayoutImages()
{
    // isHidden() is false for a child that merely waits for its parent to be shown, so the places
    // are already worked out then. An explicitly hidden background is skipped, and whoever shows
    // it again must call this method.
    if (ImageBackGround->isHidden())
        return;
    const QRect bg = ImageBackGround->rect();
    // On a narrow area (a small screen, the two-month calendar beside it) the main
    // picture and the two under it give up width, so that the links on the right
    // stay on the screen.
    const int others = imgModuleLogo->width() + imgManualOpen->width() + imgYouTube->width() + 3 * Gap;
    // With the fixed widths the others take 428 + 120 + 120 + 12 = 680, and the margins 60. A
    // background 1000 wide leaves 260 for the main picture; from 1080 on it has its full 340, and
    // at 860 or less it stays at 120.
    const int mainWidth = std::clamp(bg.width() - 2 * SideMargin - others, MinimumMainWidth, MainWidth);
    // The three pictures of the left column share one width, because the columns to the right
    // start at their right edges. Equal widths are skipped to save a redrawing.
    for (TStartImage* image : {imgMain, imgSupport, imgOperationInformation})
        if (image->width() != mainWidth)
            image->setFixedWidth(mainWidth);
    // Vertically: the main and the support picture centred together.
    const int mainTop = bg.top() + bg.height() / 2 - (imgMain->height() + imgSupport->height() + Gap) / 2;
    int left = bg.left() + int(std::lround((bg.width() - (imgMain->width() + imgModuleLogo->width() +
                                                          imgManualOpen->width() + imgOperationInformation->width()) -
                                            12) /
                                           2.0));
    // A left edge of 10 or less, negative ones included, counts as not fitting and becomes the
    // fixed margin of 30.
    if (left - bg.left() <= 10)
        left = bg.left() + SideMargin;
    // The order matters from here on: each move reads the geometry of pictures placed before it.
    // QRect's bottom() and right() name the last pixel inside, hence the added 1. With the main
    // picture at 179 its bottom is 506, and the support picture starts at 506 + 1 + 4 = 511.
    imgMain->move(left, mainTop);
    imgSupport->move(left, imgMain->geometry().bottom() + 1 + Gap);
    imgNewsletter->move(imgSupport->geometry().right() + 1 + Gap, imgSupport->y());
    imgModuleLogo->move(imgMain->geometry().right() + 1 + Gap, mainTop);
    imgManualOpen->move(imgModuleLogo->geometry().right() + 1 + Gap, mainTop);
    imgYouTube->move(imgManualOpen->geometry().right() + 1 + Gap, mainTop);
    const int rowTop = imgModuleLogo->geometry().bottom() + 1 + Gap;
    int x = imgModuleLogo->x();
    // Four launchers of 104 with three gaps of 4 make 428, exactly the logo's width above them.
    // The size test keeps a shorter list from being read past its end.
    for (int i = 0; i < 4 && i < Launchers.size(); ++i) {
        Launchers[i]->move(x, rowTop);
        x = Launchers[i]->geometry().right() + 1 + Gap;
    }
    // The fifth starts a second row under the first. Logo, two rows and two gaps add up to 120 + 4
    // + 100 + 4 + 100 = 328, the main picture's height, so both blocks end level.
    if (Launchers.size() > 4)
        Launchers[4]->move(Launchers[0]->x(), rowTop + Launchers[4]->height() + Gap);
    imgOperationInformation->move(left, imgSupport->geometry().bottom() + 1 + Gap);
}

void TStartScreen::ShowInstructionalVideo(const QString& AAddress)
{
    // The address is escaped because the label shows rich text, where an ampersand or a quote
    // would break the link. The text says that the address is on the clipboard; nothing here puts
    // it there, so the caller does that.
    lblInstructionalVideo->setText(tr("The address of the video tips was copied to the clipboard:") +
                                   QStringLiteral("<br><a href=\"%1\">%1</a>").arg(AAddress.toHtmlEscaped()));
    // The picture's geometry is relative to the background, but the panel is a child of the
    // screen, so the background's position is added.
    const QRect image = imgYouTube->geometry().translated(ImageBackGround->pos());
    // Centred under the picture, then held inside the screen. On a screen 1000 wide a picture
    // centred at 900 would give 740, and the panel of 320 is held at 680. The inner max keeps the
    // upper bound from going below 0 on a screen narrower than the panel, since std::clamp needs
    // ordered bounds.
    const int x = std::clamp(image.center().x() - pnlInstructionalVideo->width() / 2, 0,
                             std::max(0, width() - pnlInstructionalVideo->width()));
    pnlInstructionalVideo->move(x, image.bottom() + 1 + Gap);
    pnlInstructionalVideo->show();
    pnlInstructionalVideo->raise();
}

void TStartScreen::changeEvent(QEvent* AEvent)
{
    QWidget::changeEvent(AEvent);
    if (AEvent->type() != QEvent::LanguageChange)
        return;
    // The captions are drawn into pixmaps and do not change by themselves. Pictures without a
    // source ignore the call.
    for (TStartImage* image : Images())
        image->RetranslateCaption();
    btnCloseVideoLink->setText(tr("Close"));
}

void TStartScreen::resizeEvent(QResizeEvent* AEvent)
{
    QWidget::resizeEvent(AEvent);
    // The background gets its new size before LayoutImages() reads it. The plain area and the text
    // label cover the same rectangle; hiding and showing decides which of them is seen.
    ImageBackGround->setGeometry(rect());
    imgAlone->setGeometry(rect());
    LabelMasterText->setGeometry(rect());
    LayoutImages();
}

void TStartScreen::showEvent(QShowEvent* AEvent)
{
    QWidget::showEvent(AEvent);
    // A screen shown again at its old size gets no new resize event, so the pictures are placed
    // here too.
    LayoutImages();
}

} // namespace vendrix
