/*
 * Translates between the stored number of a kind, its enum value, its caption and the comma lists
 * used in SQL conditions. The enum ordinal ties these together, so the caption table and the
 * bounds here must follow TCategoryGroupType.
 */
#include "customers/categories/CategoryGroupTL.h"

#include <QCoreApplication>

namespace vendrix {

namespace {

// Indexed by ordinal, so the order must be that of the enum: cgtStaff is 3 and picks "Staff". The
// macro only marks the texts for translation; Caption looks them up.
const char* const kCaptions[] = {
    QT_TRANSLATE_NOOP("CategoryGroupTL", "Unknown"),
    QT_TRANSLATE_NOOP("CategoryGroupTL", "Sales"),
    QT_TRANSLATE_NOOP("CategoryGroupTL", "Cleaning"),
    QT_TRANSLATE_NOOP("CategoryGroupTL", "Staff"),
    QT_TRANSLATE_NOOP("CategoryGroupTL", "1st Instructor Qualification"),
    QT_TRANSLATE_NOOP("CategoryGroupTL", "Student Qualification"),
    QT_TRANSLATE_NOOP("CategoryGroupTL", "New Student Qualification"),
    QT_TRANSLATE_NOOP("CategoryGroupTL", "Hall Specification"),
    QT_TRANSLATE_NOOP("CategoryGroupTL", "Ware Specification"),
    QT_TRANSLATE_NOOP("CategoryGroupTL", "2nd Instructor Qualification"),
    QT_TRANSLATE_NOOP("CategoryGroupTL", "3rd Instructor Qualification"),
    QT_TRANSLATE_NOOP("CategoryGroupTL", "1st Instructor External Qualification"),
    QT_TRANSLATE_NOOP("CategoryGroupTL", "2nd Instructor External Qualification"),
    QT_TRANSLATE_NOOP("CategoryGroupTL", "3rd Instructor External Qualification"),
    QT_TRANSLATE_NOOP("CategoryGroupTL", "Approved"),
    QT_TRANSLATE_NOOP("CategoryGroupTL", "Online Hotel Properties"),
    QT_TRANSLATE_NOOP("CategoryGroupTL", "Online ProductType Properties"),
    QT_TRANSLATE_NOOP("CategoryGroupTL", "Online RoomType Properties"),
    QT_TRANSLATE_NOOP("CategoryGroupTL", "Discount Membership"),
    QT_TRANSLATE_NOOP("CategoryGroupTL", "Maintenance"),
};
// Catches a kind added without a caption, but not two captions in the wrong order.
static_assert(std::size(kCaptions) == TCategoryGroupTypes::Count);

} // namespace

QString TCategoryGroupTypes::Caption(TCategoryGroupType AType)
{
    const int i = int(AType);
    return i >= 0 && i < Count ? QCoreApplication::translate("CategoryGroupTL", kCaptions[i]) : QString();
}

TCategoryGroupType TCategoryGroupTypes::FromValue(const QVariant& AValue)
{
    // Stays false for NULL and is set to false for text that is no number, so both end as
    // cgtUnknown.
    bool ok = false;
    const int i = AValue.isNull() ? 0 : AValue.toInt(&ok);
    return ok && i >= 0 && i < Count ? TCategoryGroupType(i) : cgtUnknown;
}

QString TCategoryGroupTypes::Ordinals(TCategoryGroupTypeSet ASet)
{
    // The last kind is named here and in Count; a kind appended after cgtMaintenance has to change
    // both.
    return EnumSetToCSV(ASet, cgtUnknown, cgtMaintenance);
}

} // namespace vendrix
