#include "dialogs/CheckListBoxCL.h"

#include "core/StringTokens.h"

#include <QCoreApplication>
#include <QListWidget>

namespace vendrix {

namespace {

bool IsInState(const QListWidgetItem* AItem, bool AState)
{
    return (AItem->checkState() == Qt::Checked) == AState;
}

void SetState(QListWidgetItem* AItem, bool AState)
{
    AItem->setCheckState(AState ? Qt::Checked : Qt::Unchecked);
}

// A character-keyed list's key of item AIndex: the key string's character there.
QChar KeyOf(const QString& AKeyString, int AIndex)
{
    return AIndex < AKeyString.size() ? AKeyString.at(AIndex) : QChar();
}

} // namespace

int TCheckListBoxCL::Object(const QListWidget* AList, int AIndex)
{
    return AList->item(AIndex)->data(Qt::UserRole).toInt();
}

bool TCheckListBoxCL::GetAllChecked(const QListWidget* AList)
{
    const int checked = GetCheckedCount(AList, true);
    return checked == 0 || checked == AList->count();
}

int TCheckListBoxCL::GetCheckedCount(const QListWidget* AList, bool AState)
{
    int n = 0;
    for (int i = 0; AList && i < AList->count(); ++i)
        n += IsInState(AList->item(i), AState) ? 1 : 0;
    return n;
}

bool TCheckListBoxCL::GetAnyChecked(const QListWidget* AList)
{
    return HasCheckedItems(AList, true);
}

bool TCheckListBoxCL::HasCheckedItems(const QListWidget* AList, bool AState)
{
    return AList && GetCheckedCount(AList, AState) > 0;
}

bool TCheckListBoxCL::IsAllItemsChecked(const QListWidget* AList)
{
    return !AList || GetCheckedCount(AList, false) == 0;
}

QString TCheckListBoxCL::GetCheckedString(const QListWidget* AList, bool AState, bool AOnlyEnabled)
{
    QStringList texts;
    for (int i = 0; AList && i < AList->count(); ++i) {
        const QListWidgetItem* item = AList->item(i);
        if (IsInState(item, AState) && (!AOnlyEnabled || (item->flags() & Qt::ItemIsEnabled)))
            texts << item->text();
    }
    return texts.join(QStringLiteral(", "));
}

QString TCheckListBoxCL::GetCheckedObjects(const QListWidget* AList, bool AState)
{
    QStringList keys;
    for (int i = 0; AList && i < AList->count(); ++i)
        if (IsInState(AList->item(i), AState))
            keys << QString::number(Object(AList, i));
    return keys.join(QLatin1Char(','));
}

QList<TCheckListBoxCL::TItem> TCheckListBoxCL::GetCheckedItems(const QListWidget* AList, bool AState)
{
    QList<TItem> items;
    for (int i = 0; AList && i < AList->count(); ++i)
        if (IsInState(AList->item(i), AState))
            items.append({AList->item(i)->text(), Object(AList, i)});
    return items;
}

void TCheckListBoxCL::SetAllChecked(QListWidget* AList, bool AState)
{
    for (int i = 0; AList && i < AList->count(); ++i)
        SetState(AList->item(i), AState);
}

void TCheckListBoxCL::SetCheckedObjects(QListWidget* AList, const QString& ACommaList, bool AState, bool ACharKeys)
{
    if (!AList)
        return;
    SetAllChecked(AList, !AState);
    for (const QString& entry : TString::CommaTextToList(ACommaList)) {
        int key = 0;
        if (ACharKeys) {
            if (entry.isEmpty())
                continue;
            key = entry.at(0).unicode() & 0xFF;
        } else {
            bool ok = false;
            key = entry.toInt(&ok);
            if (!ok)
                key = 0;
        }
        for (int i = 0; i < AList->count(); ++i)
            if (Object(AList, i) == key) {
                SetState(AList->item(i), AState);
                break;
            }
    }
}

bool TCheckListBoxCL::GetCheckedItemsCharKeyWithQuote(const QListWidget* AList, const QString& AKeyString,
                                                      QStringList& AKeys, bool AAddQuote, bool AState)
{
    AKeys.clear();
    for (int i = 0; AList && i < AList->count(); ++i)
        if (IsInState(AList->item(i), AState)) {
            const QChar key = KeyOf(AKeyString, i);
            AKeys << (AAddQuote ? QStringLiteral("'%1',").arg(key) : QString(key));
        }
    if (AAddQuote && !AKeys.isEmpty())
        AKeys.last().chop(1);
    return !AKeys.isEmpty();
}

bool TCheckListBoxCL::GetCheckedItemsCharKeyWithQuote(const QListWidget* AList, const QString& AKeyString,
                                                      QString& AText, bool AAddQuote, bool AState)
{
    QStringList keys;
    if (!GetCheckedItemsCharKeyWithQuote(AList, AKeyString, keys, false, AState)) {
        AText.clear();
        return false;
    }
    AText = AAddQuote ? QStringLiteral("'") + keys.join(QStringLiteral("','")) + QStringLiteral("'") : keys.join(QString());
    return true;
}

bool TCheckListBoxCL::GetCheckedItemsCharKey(const QListWidget* AList, const QString& AKeyString,
                                             QStringList& AKeys, bool AState)
{
    return GetCheckedItemsCharKeyWithQuote(AList, AKeyString, AKeys, false, AState);
}

bool TCheckListBoxCL::GetCheckedItemsCharKey(const QListWidget* AList, const QString& AKeyString, QString& AText,
                                             bool AState)
{
    return GetCheckedItemsCharKeyWithQuote(AList, AKeyString, AText, false, AState);
}

QString TCheckListBoxCL::SummaryOf(const QListWidget* AList, const QString& AOnlyText)
{
    if (GetCheckedCount(AList, true) == 1)
        return AOnlyText;
    if (GetCheckedCount(AList, true) == AList->count())
        return QCoreApplication::translate("TCheckListBoxCL", "All");
    return QCoreApplication::translate("TCheckListBoxCL", "Several");
}

QString TCheckListBoxCL::GetStatusCriteria(const QListWidget* AList)
{
    if (!AList)
        return {};
    return SummaryOf(AList, GetCheckedString(AList, true));
}

QString TCheckListBoxCL::GetStatusCriteriaCharKey(const QListWidget* AList, const QString& AKeyString)
{
    if (!AList)
        return {};
    QString keys;
    GetCheckedItemsCharKey(AList, AKeyString, keys);
    QString only;
    if (keys.size() == 1) {
        const int at = int(AKeyString.indexOf(keys.at(0)));
        if (at >= 0 && at < AList->count())
            only = AList->item(at)->text();
    }
    return SummaryOf(AList, only);
}

QString TCheckListBoxCL::MakeShortText(const QListWidget* AList, int ALength)
{
    QStringList texts;
    for (int i = 0; AList && i < AList->count(); ++i)
        if (IsInState(AList->item(i), true))
            texts << (ALength == -1 ? AList->item(i)->text() : AList->item(i)->text().left(ALength));
    return texts.join(QStringLiteral(", "));
}

void TsCheckListBoxCL::SetCheckedObjects(QListWidget* AList, const QString& ACommaList, bool AState)
{
    if (!AList)
        return;
    SetAllChecked(AList, !AState);
    const QString wrapped = QLatin1Char(',') + ACommaList + QLatin1Char(',');
    for (int i = 0; i < AList->count(); ++i)
        if (wrapped.contains(QStringLiteral(",%1,").arg(Object(AList, i))))
            SetState(AList->item(i), AState);
}

} // namespace vendrix
