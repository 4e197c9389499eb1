/*
 * Lists the users to choose from, each with a check box, and turns the ticks into a
 * comma-separated list of ids and back. The constructor loads the users once; showEvent then sets
 * the ticks from FCheckedPersonnelCSV each time the form shows. OK stores the current ticks in
 * that field, while Cancel leaves it as it was, so ticks given up by cancelling are gone at the
 * next showing.
 */
#include "login/ui/PersonnelSelectForm.h"

#include "core/Dialog.h"
#include "session/PersonnelFX.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

namespace vendrix {

TPersonnelSelectForm::TPersonnelSelectForm(QWidget* AOwner) : TFormOrvanta(AOwner)
{
    setObjectName(QStringLiteral("PersonnelSelectForm"));
    setWindowTitle(tr("Select Personnel"));
    setWindowFlags(Qt::Dialog);
    resize(320, 420);
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(tr("Personnel"), this);
    auto* inner = new QVBoxLayout(group);
    clbPersonnel = new QListWidget(group);
    clbPersonnel->setObjectName(QStringLiteral("clbPersonnel"));
    inner->addWidget(clbPersonnel);
    layout->addWidget(group, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btnOk = new QPushButton(tr("&Ok"), this);
    btnOk->setDefault(true);
    btnCancel = new QPushButton(tr("&Cancel"), this);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);
    connect(btnOk, &QPushButton::clicked, this, [this] {
        FCheckedPersonnelCSV = CheckedPersonnelCSV();
        SetModalResult(mrOk);
        close();
    });
    connect(btnCancel, &QPushButton::clicked, this, [this] {
        SetModalResult(mrCancel);
        close();
    });
    for (const TPersonnelFX::TUserListRow& user : TPersonnelFX::SelectForPersonnelPicker()) {
        // Trimmed because either name may be empty: with only a first name the join would leave a
        // space at the end.
        auto* item = new QListWidgetItem(QStringList{user.FirstName, user.LastName}.join(QLatin1Char(' ')).trimmed(),
                                         clbPersonnel);
        // The id travels with the item, since names may be the same for two users and the list's
        // rows carry no other key.
        item->setData(Qt::UserRole, user.UserIDNumber);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

// Reads the check boxes as they stand now, not the stored list, and gives the ids in list order.
// With nobody ticked the result is an empty string.
QString TPersonnelSelectForm::CheckedPersonnelCSV() const
{
    QStringList ids;
    for (int i = 0; i < clbPersonnel->count(); ++i)
        if (clbPersonnel->item(i)->checkState() == Qt::Checked)
            ids << QString::number(clbPersonnel->item(i)->data(Qt::UserRole).toInt());
    return ids.join(QLatin1Char(','));
}

void TPersonnelSelectForm::SetCheckedPersonnelCSV(const QString& AValue)
{
    FCheckedPersonnelCSV = AValue;
    // A hidden form takes the new ticks when it shows; a visible one gets no show event, so the
    // ticking is run by hand with a null event.
    if (isVisible())
        showEvent(nullptr);
}

void TPersonnelSelectForm::showEvent(QShowEvent* AEvent)
{
    QSet<int> checked;
    // Blanks and repeats do no harm: "7, 12,,7" gives the set 7 and 12. Ids that match no listed
    // user tick nothing and are therefore missing from the next CheckedPersonnelCSV().
    for (const QString& id : FCheckedPersonnelCSV.split(QLatin1Char(','), Qt::SkipEmptyParts))
        checked.insert(id.trimmed().toInt());
    for (int i = 0; i < clbPersonnel->count(); ++i)
        clbPersonnel->item(i)->setCheckState(checked.contains(clbPersonnel->item(i)->data(Qt::UserRole).toInt())
                                                 ? Qt::Checked
                                                 : Qt::Unchecked);
    // The null event from SetCheckedPersonnelCSV must not reach the base class; it only asks for
    // the ticks to be set.
    if (AEvent)
        TFormOrvanta::showEvent(AEvent);
}

} // namespace vendrix
