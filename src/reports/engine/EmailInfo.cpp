/*
 * Keeps one set of report mail settings for the process and turns a configured folder and file
 * kind into a path prefix, an extension and an export format that agree. A caller gets the set
 * with GetEmailInfo, fills it with Init and sets the subject; TReportBuilderComponent::Email then
 * joins these into the mailed file's name. Pointers and references taken before FreeEmailInfo are
 * dead after it.
 */
#include "reports/engine/EmailInfo.h"

#include "core/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <memory>

namespace vendrix {

namespace {

std::unique_ptr<TEmailInfo>& Instance()
{
    static std::unique_ptr<TEmailInfo> info;
    return info;
}

} // namespace

void TEmailInfo::SetFileName(const QString& AFileName)
{
    // An empty name is stored too, but makes no folder.
    FFileName = AFileName;
    if (!AFileName.isEmpty())
        QDir().mkpath(QFileInfo(AFileName).absolutePath());
}

void TEmailInfo::Init(const QString& AFromName, const QString& AFrom, const QString& AFilePath, int AFileExt)
{
    Msg.clear();
    FromName = AFromName;
    From = AFrom;
    ReportFilePath = AFilePath.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/reports/")
                                         : QDir::fromNativeSeparators(AFilePath);
    // Email appends the file name straight to this text; without the slash "C:/mail" and
    // "Arrivals" would become "C:/mailArrivals".
    if (!ReportFilePath.endsWith(QLatin1Char('/')))
        ReportFilePath += QLatin1Char('/');
    switch (AFileExt) {
    case 0:
        ReportFileExt = QStringLiteral(".htm");
        Format = edfHTML;
        break;
    case 3:
        ReportFileExt = QStringLiteral(".xlsx");
        Format = edfXLS;
        break;
    case 2:
    case 4:
        Log().Add(letInfo, QStringLiteral("TEmailInfo.Init"),
                  QStringLiteral("Report mail file kind %1 (%2) is not written; reports are mailed as PDF")
                      .arg(AFileExt)
                      .arg(AFileExt == 2 ? QStringLiteral("RTF") : QStringLiteral("TIFF")));
        [[fallthrough]];
    default:
        ReportFileExt = QStringLiteral(".pdf");
        Format = edfPDF;
        break;
    }
}

TEmailInfo* EmailInfo()
{
    return Instance().get();
}

TEmailInfo& GetEmailInfo()
{
    if (!Instance())
        Instance() = std::make_unique<TEmailInfo>();
    return *Instance();
}

void FreeEmailInfo()
{
    Instance().reset();
}

QString ValidFileName(const QString& AText)
{
    // One "_" for each character, so the length stays: "Arrivals 1/5: all" becomes "Arrivals 1_5_
    // all".
    static const QRegularExpression invalid(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]"));
    QString name = AText;
    return name.replace(invalid, QStringLiteral("_"));
}

} // namespace vendrix
