#include "devices/keys/CardCodes.h"

#include "core/OrvantaException.h"
#include "devices/cards/CardLinksFX.h"

#include <QRandomGenerator>

namespace vendrix {

QString TCardCodes::RandomCode(int ACiferCount)
{
    if (ACiferCount < 1 || ACiferCount > 9)
        return {};
    quint64 lower = 1;
    for (int i = 1; i < ACiferCount; ++i)
        lower *= 10;
    const quint64 upper = lower * 10 - 1;
    // A number of exactly ACiferCount digits: lower to upper - 1, as the stored
    // codes always were.
    const quint64 value = lower + QRandomGenerator::system()->bounded(upper - lower);
    return QStringLiteral("%") + QStringLiteral("%1").arg(value, ACiferCount, 16, QLatin1Char('0')).toUpper();
}

QString TCardCodes::CodeToDigits(const QString& ACode)
{
    if (ACode.isEmpty())
        return {};
    bool ok = false;
    const qulonglong value = ACode.mid(1).toULongLong(&ok, 16);
    if (!ok)
        throw EOrvantaException(QStringLiteral("TCardMX"), QStringLiteral("CodeToDigits"),
                                QStringLiteral("\"%1\" is not a valid code").arg(ACode.mid(1)));
    return QString::number(value);
}

QString TCardCodes::CodeToHex(const QString& ACode)
{
    bool ok = false;
    const qulonglong value = ACode.toULongLong(&ok, 10);
    if (!ok)
        return {};
    return QStringLiteral("%") + QStringLiteral("%1").arg(value, int(ACode.size()), 16, QLatin1Char('0')).toUpper();
}

QString TCardCodes::UniqueRandomCode(TCardType ACardType, int ACiferCount, TDbState* AState,
                                     const std::function<QString(int ACiferCount)>& ADraw)
{
    for (int draw = 0; draw < MaxDraws; ++draw) {
        const QString code = ADraw ? ADraw(ACiferCount) : RandomCode(ACiferCount);
        if (code.isEmpty())
            break;
        if (!TCardLinks::CardStringActive(code, ACardType, AState))
            return code;
    }
    throw EOrvantaException(
        QStringLiteral("TCardMX"), QStringLiteral("RandomCode"),
        QStringLiteral("No free code of %1 digits was found in %2 draws").arg(ACiferCount).arg(MaxDraws));
}

QString TCardCodes::GetCardCode(TCardType ACardType, int AReferenceNumber, int AGuestNumber)
{
    for (const TReservationLinkRow& row : TReservationCardXTabFX::OpenByPrimaryKey({{AReferenceNumber, AGuestNumber}}))
        if (!row.FK_Card.isNull() && row.Type.toInt() == int(ACardType))
            return CodeToDigits(row.CardString);
    return {};
}

} // namespace vendrix
