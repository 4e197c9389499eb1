#include "documents/TemplateFX.h"

#include "core/OrvantaException.h"
#include "data/sets/BasicClient.h"
#include "data/sets/SharedQuery.h"

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TTemplateFX");

// The columns of template lists that need no document.
const QString kLightColumns = QStringLiteral(
    "Templates.TemplateNumber, Templates.Name, Templates.TemplateGroup, Templates.CountryNumber,"
    " Templates.FkTemplateMaster, TemplateType, HotelNumber, FK_SubTemplateNumber");

// The templates bound to printer types of the kinds (PrinterTypeTemplateXtab).
QString BoundToPrinterTypes(const QString& AHint, const QString& AKinds)
{
    return QStringLiteral("TemplateNumber IN (SELECT TemplateNumber FROM PrinterTypeTemplateXtab") + AHint
           + QStringLiteral(" WHERE PrinterTypeNumber IN (") + AKinds + QStringLiteral("))");
}

const QString kSelectBlob = QStringLiteral(
    "/*TTemplateFX.LoadBlob*/SELECT Blob FROM Templates WHERE TemplateNumber = :TemplateNumber");

} // namespace

TTemplateFX::TTemplateFX(TDbState* AState) : TBaseTemplatesFX(AState, kClass) {}

void TTemplateFX::SelectTemplateType(TSupportedTemplateViewType AView, bool AWithoutBlob)
{
    const QString hint = GetTableHintSQL();
    SelectSQL().Add(ClassName(), QStringLiteral("SelectTemplateType"),
                    QStringLiteral("SELECT ") + (AWithoutBlob ? kLightColumns : QStringLiteral("Templates.*"))
                        + QStringLiteral(" FROM Templates") + hint);
    switch (AView) {
    case sttAll:
        break;
    case sttBill:
        WhereSQL().Add(QStringLiteral("AND ") + BoundToPrinterTypes(hint, QStringLiteral("1,5,6")));
        break;
    case sttKitchen:
        WhereSQL().Add(QStringLiteral("AND ") + BoundToPrinterTypes(hint, QStringLiteral("4")));
        break;
    case sttReport:
        WhereSQL().Add(QStringLiteral("AND Templategroup=%1").arg(int(tgReport)));
        break;
    case sttGiftCertificate:
        WhereSQL().Add(QStringLiteral("AND Templategroup = %1").arg(int(tgGiftCertificate)));
        break;
    case sttConfirmationLetter:
        WhereSQL().Add(QStringLiteral("AND Templategroup = %1").arg(int(tgRes)));
        break;
    case sttCourseCertificate:
        WhereSQL().Add(QStringLiteral("AND Templategroup = %1").arg(int(tgCourseCertificate)));
        break;
    case sttVendrix:
        // Output-rule and gift-certificate templates, templates bound to the till's
        // printer types, and the name-list bill report.
        WhereSQL().Add(
            QStringLiteral("AND ((Templategroup IN (%1,%2) OR %3)  OR (Templategroup = %4 AND TemplateType = %5))")
                .arg(int(tg4OutputRule))
                .arg(int(tgGiftCertificate))
                .arg(BoundToPrinterTypes(hint, QStringLiteral("1,4,5,6,14,15,16,17")))
                .arg(int(tgReport))
                .arg(rrtNamelistBill));
        break;
    }
    SetOrderBySQL(QStringLiteral("ORDER BY Templates.Name"));
}

void TTemplateFX::SelectTemplateByGroup(TTemplateGroupSet AGroups)
{
    if (AGroups.Bits() == 0)
        throw EOrvantaException(kClass, QStringLiteral("SelectTemplateByGroup"),
                                QStringLiteral("No template group given."));
    WhereSQL().Clear();
    WhereSQL().Add(QStringLiteral("AND TemplateGroup IN (") + TemplateGroupSetAsCSV(AGroups) + QLatin1Char(')'));
}

void TTemplateFX::SelectMaster()
{
    WhereSQL().Add(QStringLiteral("AND FkTemplateMaster IS NULL"));
}

void TTemplateFX::SelectChild()
{
    WhereSQL().Add(QStringLiteral("AND NOT FkTemplateMaster IS NULL"));
}

TDataSet& TTemplateFX::OpenRows()
{
    return HasClient() && Client().Active() ? static_cast<TDataSet&>(Client()) : *this;
}

bool TTemplateFX::Find(int ATemplatePk)
{
    return OpenRows().Locate(QStringLiteral("TemplateNumber"), {ATemplatePk});
}

bool TTemplateFX::LocateByCountry(int ATemplateMasterPk, int ACountryPk)
{
    if (ACountryPk < 1)
        return Find(ATemplateMasterPk);
    return OpenRows().Locate(QStringLiteral("FkTemplateMaster;CountryNumber"), {ATemplateMasterPk, ACountryPk});
}

void TTemplateFX::OrderByMasterAndName()
{
    SetOrderBySQL(QStringLiteral("ORDER BY Templates.FkTemplateMaster, Templates.Name"));
}

TTemplateFX& TTemplateFX::SharedVendrix()
{
    return SharedOpenQuery<TTemplateFX>(QStringLiteral("TTemplateFX.SharedVendrix"),
                                        [](TTemplateFX& q) { q.SelectTemplateType(sttVendrix, true); });
}

TTemplateFX& TTemplateFX::SharedEmptyBlob()
{
    return SharedOpenQuery<TTemplateFX>(QStringLiteral("TTemplateFX.SharedEmptyBlob"),
                                        [](TTemplateFX& q) { q.SelectTemplateType(sttAll, true); });
}

bool TTemplateFX::LoadBlob(const QString& AValue, QByteArray& ABlob)
{
    TDataSet& rows = OpenRows();
    if (!rows.Locate(QStringLiteral("Name"), {AValue}, true))
        return false;
    const int number = rows.FieldByName(QStringLiteral("TemplateNumber")).toInt();
    const auto kept = FBlobs.constFind(number);
    if (kept != FBlobs.constEnd()) {
        ABlob = *kept;
        return true;
    }
    TBaseQuery q(State());
    q.SetCommand(kSelectBlob);
    q.CommandParams().Set(QStringLiteral("TemplateNumber"), number);
    q.Open();
    ABlob = q.IsEmpty() ? QByteArray() : q.FieldByName(QStringLiteral("Blob")).toByteArray();
    FBlobs.insert(number, ABlob);
    return true;
}

bool TTemplateFX::LocateByGroupAndType(TTemplateGroup AGroup, int AType)
{
    return OpenRows().Locate(QStringLiteral("TemplateGroup;TemplateType"), {int(AGroup), AType});
}

} // namespace vendrix
