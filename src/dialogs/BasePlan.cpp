#include "dialogs/BasePlan.h"

#include "core/ClassNameKey.h"
#include "forms/UIsetting.h"

#include <QPushButton>

namespace vendrix {

TTformBasePlan::TTformBasePlan(QWidget* AOwner) : TFormChild(AOwner)
{
    setWindowTitle(tr("Search Result"));
    bbZoom->hide();
    TUIsetting::TEvents events;
    events.OnSetFormComponents = [this] { SetFormComponents(); };
    events.OnPropSaveMain1SaveProperties = [this](TIniText& ini, const QString& key) { SaveProperties(ini, key); };
    events.OnPropSaveMain1ReadProperties = [this](TIniText& ini, const QString& key) { ReadProperties(ini, key); };
    FUISetting = new TUIsetting(this, ClassNameKey(metaObject()), false, false, events, true);
}

TTformBasePlan::~TTformBasePlan() = default;

} // namespace vendrix
