#pragma once
// "Search Result": the base of the planning and search-result windows. Each keeps
// its own per-user arrangement under its class name, loaded when the window asks
// for it; the zoom button is not offered.

#include "forms/FormChild.h"

namespace vendrix {

class TIniText;
class TUIsetting;

class TTformBasePlan : public TFormChild {
    Q_OBJECT
public:
    explicit TTformBasePlan(QWidget* AOwner = nullptr);
    ~TTformBasePlan() override;

    TUIsetting* UISetting() const { return FUISetting; }

protected:
    // The arrangement's events: built-in defaults, and the window's own sections.
    virtual void SetFormComponents() = 0;
    virtual void ReadProperties(TIniText& APSFile, const QString& AKey) = 0;
    virtual void SaveProperties(TIniText& APSFile, const QString& AKey) = 0;

private:
    TUIsetting* FUISetting = nullptr;
};

} // namespace vendrix
