#pragma once
// The customer's courses ("Customer Events", the card's "Courses" page) and the two
// dialogs opened from a course row: the customer's instructor roles for the course
// ("Instructor Role(s)") and its printed certificates ("Printed Certificates"),
// where selected certificates are deleted. Each form takes its controller by SetXX.

#include "customers/courses/CustomerEventsXX.h"
#include "forms/FormChild.h"

#include <QPointer>
#include <memory>

class QTableView;

namespace vendrix {

class TRowSetModel;

class TCustomerEventsForm : public TFormChild {
    Q_OBJECT
public:
    explicit TCustomerEventsForm(QWidget* AOwner = nullptr);
    ~TCustomerEventsForm() override;

    TCustomerEventsXX* EventsXX() const { return dynamic_cast<TCustomerEventsXX*>(XX()); }
    // Binds the controller and sets the grid up (its rows must be loaded).
    void SetXX(TBaseXX* AValue) override;
    // Sets the grid up again (after the card refreshed or set copy mode).
    void Rebind() { ScreenBinder(); }

    // The row's dialogs, as the buttons of "Instructor role(s)" and "Certificates"
    // open them.
    void OpenInstructorRoles(int ARow);
    void OpenCertificates(int ARow);

    QTableView* grdCustomerEvents;
    TRowSetModel* dsCustomerEvents() const { return FModel.get(); }

protected:
    void ScreenBinder() override;
    // The captions in the language now chosen.
    void changeEvent(QEvent* AEvent) override;

private:
    void Layout();
    std::unique_ptr<TRowSetModel> FModel;
    QPointer<QWidget> FDialog;
};

class TCustomerInstructorRoleForm : public TFormChild {
    Q_OBJECT
public:
    explicit TCustomerInstructorRoleForm(QWidget* AOwner = nullptr);
    ~TCustomerInstructorRoleForm() override;
    void SetXX(TBaseXX* AValue) override;

    QTableView* grdInstructorRole;

protected:
    void ScreenBinder() override;
    // The title and captions in the language now chosen.
    void changeEvent(QEvent* AEvent) override;

private:
    void Layout();
    QString Title() const;
    std::unique_ptr<TRowSetModel> FModel;
};

class TCustomerPrintedCertificatesForm : public TFormChild {
    Q_OBJECT
public:
    // The buttons as the program part (ppMarketing, ppReception or another) shows them.
    explicit TCustomerPrintedCertificatesForm(QWidget* AOwner = nullptr, TProgramPart AProgramPart = ppVendrix);
    ~TCustomerPrintedCertificatesForm() override;

    TCustomerPrintedCertificatesXX* CertificatesXX() const
    {
        return dynamic_cast<TCustomerPrintedCertificatesXX*>(XX());
    }
    void SetXX(TBaseXX* AValue) override;
    // Deletes the selected certificates after asking how many go.
    void bbDeleteClick();

    QTableView* grdPrintedCertificates;

protected:
    void ScreenBinder() override;
    // The title and captions in the language now chosen.
    void changeEvent(QEvent* AEvent) override;

private:
    void Layout();
    QString Title() const;
    std::unique_ptr<TRowSetModel> FModel;
    TProgramPart FProgramPart;
};

} // namespace vendrix
