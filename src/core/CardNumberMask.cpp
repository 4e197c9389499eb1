#include "core/CardNumberMask.h"

#include <algorithm>
#include <vector>

namespace vendrix {

namespace {

constexpr int kShortest = 13;
constexpr int kLongest = 19;

bool IsDigit(QChar AC)
{
    return AC >= QLatin1Char('0') && AC <= QLatin1Char('9');
}

bool IsSeparator(QChar AC)
{
    return AC == QLatin1Char(' ') || AC == QLatin1Char('-');
}

bool Luhn(const QString& AText, const std::vector<qsizetype>& APositions, size_t AFirst, size_t ACount)
{
    int sum = 0;
    bool doubled = false;
    for (size_t i = AFirst + ACount; i-- > AFirst;) {
        int d = AText.at(APositions[i]).unicode() - u'0';
        if (doubled && (d *= 2) > 9)
            d -= 9;
        sum += d;
        doubled = !doubled;
    }
    return sum % 10 == 0;
}

// Masks the runs of AText from the left; the number of runs masked. A window is
// tried from each digit on, longest first. A masked window's "*" ends the runs
// on its left, whose windows were all tried already with the same digits, so one
// pass leaves none that passes the check.
int Mask(QString& AText)
{
    int masked = 0;
    qsizetype i = 0;
    while (i < AText.size()) {
        if (!IsDigit(AText.at(i))) {
            ++i;
            continue;
        }
        // The digits of one run: separators only single and between digits.
        std::vector<qsizetype> digits;
        qsizetype j = i;
        while (j < AText.size()) {
            if (IsDigit(AText.at(j))) {
                digits.push_back(j++);
            } else if (IsSeparator(AText.at(j)) && j + 1 < AText.size() && IsDigit(AText.at(j + 1))) {
                ++j;
            } else {
                break;
            }
        }
        size_t first = 0;
        while (first + kShortest <= digits.size()) {
            size_t found = 0;
            for (size_t length = std::min<size_t>(digits.size() - first, kLongest); length >= kShortest && !found;
                 --length)
                if (Luhn(AText, digits, first, length))
                    found = length;
            if (!found) {
                ++first;
                continue;
            }
            for (size_t k = first + 6; k < first + found - 4; ++k)
                AText[digits[k]] = QLatin1Char('*');
            ++masked;
            first += found - 4;
        }
        i = j;
    }
    return masked;
}

} // namespace

QString MaskCardNumbers(const QString& AText)
{
    QString text = AText;
    Mask(text);
    return text;
}

bool HoldsCardNumber(const QString& AText)
{
    QString text = AText;
    return Mask(text) > 0;
}

} // namespace vendrix
