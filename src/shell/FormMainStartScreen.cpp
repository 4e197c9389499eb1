// The main window's start screen: laid out for the login, its launchers and links.
#include "core/SystemCL.h"
#include "core/ServicePoint.h"
#include "customers/geography/CountryFX.h"
#include "session/LoginSMX.h"
#include "session/PersonnelFX.h"
#include "settings/HotelSetupTX.h"
#include "settings/SettingsTable.h"
#include "shell/FormMain.h"
#include "shell/StartScreen.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMdiArea>
#include <QPushButton>
#include <QRegularExpression>
#include <QUrl>

namespace vendrix {

namespace {

void OpenWithDesktop(const QString& AAddress)
{
    TSystemCL::QXExecuteFile(AAddress, {}, {});
}

TServicePoint<std::function<void(const QString&)>> pageOpener("shell: web page opener", TServicePoints::kStandInAnswers,
                                                              OpenWithDesktop);

// Keeps the start screen over the whole document area.
class TFillParent : public QObject {
public:
    TFillParent(QWidget* AChild) : QObject(AChild), FChild(AChild) { AChild->parentWidget()->installEventFilter(this); }
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override
    {
        if (AEvent->type() == QEvent::Resize && AWatched == FChild->parentWidget()) {
            FChild->setGeometry(FChild->parentWidget()->rect());
            FChild->lower();
        }
        return false;
    }

private:
    QWidget* FChild;
};

TSetting LinkSetting(TStartScreenLink ALink)
{
    switch (ALink) {
    case sslManual:
        return hsStartScreenManualURL;
    case sslSupport:
        return hsStartScreenSupportURL;
    case sslNewsletter:
        return hsStartScreenNewsletterURL;
    case sslOperationInformation:
        return hsStartScreenOperationInfoURL;
    case sslVideoTips:
        return hsStartScreenVideoTipsURL;
    case sslReleaseNotes:
        return hsStartScreenReleaseNotesURL;
    }
    return hsStartScreenManualURL;
}

// The address for AKey in a setting of blank-separated "<key>=<address>" entries.
// Only web addresses are taken: a setting never names a program or a file to run.
QString AddressFor(const QString& ASettingValue, const QString& AKey)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (const QString& entry : ASettingValue.split(blanks, Qt::SkipEmptyParts)) {
        const qsizetype equals = entry.indexOf(QLatin1Char('='));
        if (equals <= 0 || entry.left(equals).compare(AKey, Qt::CaseInsensitive) != 0)
            continue;
        const QString address = entry.mid(equals + 1);
        const QUrl url(address, QUrl::StrictMode);
        if (url.isValid() && !url.host().isEmpty()
            && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http")))
            return address;
        return {};
    }
    return {};
}

} // namespace

void TFormMain::CreateStartScreen()
{
    FStartScreen = new TStartScreen(FMdiArea->viewport());
    FStartScreen->setGeometry(FMdiArea->viewport()->rect());
    new TFillParent(FStartScreen);
    FStartScreen->lower();
    for (TStartImage* launcher : FStartScreen->Launchers)
        launcher->OnClick = [this](TStartImage* AImage) { RunProgramClick(AImage); };
    // The maker's and the module's pictures tell about the program.
    FStartScreen->imgMain->OnClick = [this](TStartImage*) { ShowAboutBox(); };
    FStartScreen->imgModuleLogo->OnClick = [this](TStartImage*) { ShowAboutBox(); };
    FStartScreen->imgManualOpen->OnClick = [this](TStartImage*) { OpenLink(sslManual); };
    FStartScreen->imgSupport->OnClick = [this](TStartImage*) { OpenLink(sslSupport); };
    FStartScreen->imgNewsletter->OnClick = [this](TStartImage*) { OpenLink(sslNewsletter); };
    FStartScreen->imgOperationInformation->OnClick = [this](TStartImage*) { OpenLink(sslOperationInformation); };
    FStartScreen->imgYouTube->OnClick = [this](TStartImage*) {
        const QString address = LinkAddress(sslVideoTips, HotelCountryCode());
        if (address.isEmpty())
            return;
        QGuiApplication::clipboard()->setText(address);
        FStartScreen->ShowInstructionalVideo(address);
    };
}

QString TFormMain::StartScreenInformation()
{
    TLoginSMX* login = GetLoginSMX();
    if (!login || !login->SignedIn())
        return tr("Not logged in!");
    const QString crlf = QStringLiteral("\r\n");
    if (login->IsMasterLogin())
        return QStringLiteral("RETAIL ") + QStringLiteral("MODE") + QStringLiteral(";") + crlf + tr("Hotel: ")
               + QString::number(login->HotelCustomerNumber()) + QStringLiteral(" - ") + login->HotelName()
               + QStringLiteral(";") + crlf + tr("Department: ") + login->DepartmentNumber() + QStringLiteral(" - ")
               + login->DepartmentName() + QStringLiteral(";") + crlf + tr("User: ") + login->UserName();
    return login->HotelName() + crlf + tr("Department: ") + login->DepartmentName() + crlf + tr("User: ")
           + login->UserName();
}

bool TFormMain::SetupBackground(QLabel* ALabel)
{
    TLoginSMX* login = GetLoginSMX();
    const bool signedIn = login && login->SignedIn();
    const bool master = signedIn && login->IsMasterLogin();
    const bool plain = master || (signedIn && TPersonnelFX::GetNoBackgroundImage(login->Record().UserId()));
    TStartScreen* s = FStartScreen;
    if (plain) {
        if (ALabel) {
            ALabel->setText(StartScreenInformation().remove(QLatin1Char('\r')));
            ALabel->show();
        }
        s->imgAlone->setGeometry(s->rect());
        s->imgAlone->setVisible(!master);
        s->ImageBackGround->hide();
        for (TStartImage* image : s->Images())
            image->hide();
        if (ALabel)
            ALabel->raise();
        return true;
    }
    for (TStartImage* launcher : s->Launchers) {
        const int area = launcher->property("Tag").toInt();
        launcher->setEnabled(signedIn && login->CanLoginSignedIn(static_cast<TSelectorAreaFunctions>(area)) == erNone);
        // A module that is not there says so on its tile; a click says it again.
        const bool installed = ModuleInstalled(area);
        launcher->SetNote(installed ? QString() : tr("Not installed"));
        launcher->setToolTip(installed ? QString() : ModuleMissingText(area));
    }
    s->imgAlone->hide();
    if (ALabel)
        ALabel->hide();
    s->ImageBackGround->setGeometry(s->rect());
    s->ImageBackGround->show();
    for (TStartImage* image : s->Images())
        image->show();
    s->LayoutImages();
    UpdateLinkStates();
    return true;
}

QString TFormMain::MissingLinkText(TStartScreenLink ALink, const QString& ACountryCode)
{
    return tr("No address: the setting %1 has none for the country code %2.")
        .arg(TSettingsTable::Name(LinkSetting(ALink)), ACountryCode.trimmed().toUpper());
}

void TFormMain::UpdateLinkStates()
{
    const QString country = HotelCountryCode();
    // Without the settings (no database yet) the links stay as they are.
    try {
        THotelSetupTX::Setting(hsStartScreenManualURL, 0);
    } catch (const std::exception&) {
        return;
    }
    auto apply = [&country](TStartScreenLink ALink, auto* ATarget) {
        if (!ATarget)
            return;
        const QString address = LinkAddress(ALink, country);
        ATarget->setEnabled(!address.isEmpty());
        ATarget->setToolTip(address.isEmpty() ? MissingLinkText(ALink, country) : address);
    };
    if (FStartScreen) {
        apply(sslManual, FStartScreen->imgManualOpen);
        apply(sslSupport, FStartScreen->imgSupport);
        apply(sslNewsletter, FStartScreen->imgNewsletter);
        apply(sslOperationInformation, FStartScreen->imgOperationInformation);
        apply(sslVideoTips, FStartScreen->imgYouTube);
    }
    apply(sslManual, miHelpManual.data());
    apply(sslReleaseNotes, miHelpReleaseNotes.data());
}

QString TFormMain::HotelCountryCode()
{
    return TCountryFX::HotelCountryCode();
}

QString TFormMain::LinkAddress(TStartScreenLink ALink, const QString& ACountryCode)
{
    const QString code = ACountryCode.trimmed().toUpper();
    const QString setting = THotelSetupTX::Setting(LinkSetting(ALink), 0);
    if (ALink != sslReleaseNotes)
        return AddressFor(setting, TCountryFX::PageCountryGroup(code));
    // Release notes: a page per code of the Nordic countries, at the program's
    // version; one general page for all others.
    static const QStringList ownPage = {QStringLiteral("DK"), QStringLiteral("S"), QStringLiteral("SE"),
                                        QStringLiteral("NO"), QStringLiteral("N")};
    if (!ownPage.contains(code))
        return AddressFor(setting, QStringLiteral("*"));
    const QString address = AddressFor(setting, code);
    if (address.isEmpty())
        return {};
    const QStringList version = QCoreApplication::applicationVersion().split(QLatin1Char('.'));
    return address + QStringLiteral("#") + version.value(0, QStringLiteral("0")) + QStringLiteral(".")
           + version.value(1, QStringLiteral("0"));
}

void TFormMain::OpenLink(TStartScreenLink ALink)
{
    const QString address = LinkAddress(ALink, HotelCountryCode());
    if (address.isEmpty())
        return;
    pageOpener.Get()(address);
}

void TFormMain::SetPageOpener(std::function<void(const QString&)> AOpener)
{
    pageOpener.Install(std::move(AOpener));
}

void TFormMain::resizeEvent(QResizeEvent* AEvent)
{
    LockUpdateTopBar();
    TFormMainFront::resizeEvent(AEvent);
    RequestTopBarUpdate();
    UnlockUpdateTopBar();
}

} // namespace vendrix
