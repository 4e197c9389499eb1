#pragma once
// A plain splash with a picture and one line of text, shown while another module of
// the suite starts ("Loading other module"). The main window makes one and reuses
// it for every launch. Shown, the cursor is the hourglass; closed or freed, the
// cursor of its creation is back.

#include "forms/FormOrvanta.h"
#include "forms/ScreenCursor.h"

#include <QPointer>

class QLabel;

namespace vendrix {

class TFormSplash : public TFormOrvanta {
    Q_OBJECT
public:
    explicit TFormSplash(QWidget* AOwner = nullptr);

    QString SplashCaption() const { return FSplashCaption; }
    void SetSplashCaption(const QString& AValue);
    QWidget* CenterOver() const { return FCenterOver; }
    void SetCenterOver(QWidget* AValue) { FCenterOver = AValue; }

protected:
    void showEvent(QShowEvent* AEvent) override;
    void closeEvent(QCloseEvent* AEvent) override;

private:
    QLabel* cxImage1;
    QLabel* pnlLabel;
    QString FSplashCaption;
    QPointer<QWidget> FCenterOver;
    TScreenCursor FSaveCursor;
};

} // namespace vendrix
