#pragma once
// The customer's courses as the card's "Courses" page shows them: one row per
// course product with the customer's own price, instructor roles, pass and printed
// certificates (TCustomerEventsMX/XX), the instructor roles of one course
// (TCustomerInstructorRoleMX/XX) and the printed certificates of one course, which
// are deleted there (TCustomerPrintedCertificatesMX/XX).
//
// The course and role managers write in the state their owner gives them
// (SetMyState): the card's save unit, or the controller's own when it saves
// alone. Deleting certificates takes a unit of work of its own.

#include "customers/courses/CourseCategoriesFX.h"
#include "customers/courses/CoursePassesFX.h"
#include "data/framework/BaseXX.h"

#include <QList>
#include <memory>

namespace vendrix {

// Whether the signed-in user holds read-write access to "Delete course
// certificate" (the marketing area's function 32): it guards the pass column and
// the deletion of certificates.
bool MayDeleteCourseCertificates();
constexpr int kDeleteCourseCertificateFunction = 32;

class TCustomerEventsMX : public TBaseMX {
public:
    explicit TCustomerEventsMX(TDbState* AState = nullptr) : TBaseMX(AState) {}
    QString ClassName() const override { return QStringLiteral("TCustomerEventsMX"); }

    void DiscardData() override {}
    // Writes in MyState: a pass that changed (a newly ticked one with the system
    // date, a cleared one removed; an unchanged one keeps its date), unless in copy
    // mode, and every price that differs from the loaded one (a cleared price
    // removes the customer's own price).
    bool ApplyData() override;
    TBasicClient* GetMasterDataset() override;
    bool ValidateData() override { return true; }
    // The customer's course rows with their certificate counts and role names;
    // clears PriceModified and CopyMode.
    bool RefreshData(TDbState* AState, int ACustomerNumber);

    int CustomerNumber() const { return fCustomerNumber; }
    void SetCustomerNumber(int AValue) { fCustomerNumber = AValue; }
    // A customer price was written by the last apply.
    bool PriceModified() const { return fPriceModified; }
    // The card is copying the customer: passes are not written.
    bool CopyMode() const { return fCopyMode; }
    void SetCopyMode(bool AValue) { fCopyMode = AValue; }
    TDbState* MyState() const { return fMyState; }
    void SetMyState(TDbState* AValue) { fMyState = AValue; }

private:
    std::unique_ptr<TCustomerProductCatGroupXtabFX> fCustomerProductCatGroupXtabFX;
    int fCustomerNumber = 0;
    bool fPriceModified = false;
    bool fCopyMode = false;
    TDbState* fMyState = nullptr;
};

class TCustomerEventsXX : public TBaseXX {
public:
    TCustomerEventsXX();
    QString ClassName() const override { return QStringLiteral("TCustomerEventsXX"); }

    TCustomerEventsMX& MX() { return FCustomerEventsMX; }
    bool ApplyData() override;
    bool GetModified() override { return FCustomerEventsMX.Modified(); }
    bool RefreshData() override;
    bool ValidateData() override { return true; }
    bool LoadData() { return RefreshData(); }

    TDbState* MyState() const { return FMyState; }
    // The state the manager writes in (the card's save unit); none: the
    // controller's own.
    void SetMyState(TDbState* AValue);
    int CustomerNumber() const { return FCustomerNumber; }
    void SetCustomerNumber(int AValue) { FCustomerNumber = AValue; }

protected:
    std::vector<TBasicClient*> Clients() override;

private:
    TCustomerEventsMX FCustomerEventsMX;
    TDbState* FMyState = nullptr;
    int FCustomerNumber = 0;
};

class TCustomerInstructorRoleMX : public TBaseMX {
public:
    explicit TCustomerInstructorRoleMX(TDbState* AState = nullptr) : TBaseMX(AState) {}
    QString ClassName() const override { return QStringLiteral("TCustomerInstructorRoleMX"); }

    void DiscardData() override {}
    // In MyState: each ticked role is added, each other one removed.
    bool ApplyData() override;
    TBasicClient* GetMasterDataset() override;
    bool ValidateData() override;
    // The instructor roles the product offers, each ticked when the customer holds it.
    bool RefreshData(TDbState* AState, int ACustomerNumber, int AProductNumber);

    int ProductNumber() const { return FProductNumber; }
    int CustomerNumber() const { return FCustomerNumber; }
    TDbState* MyState() const { return FMyState; }
    void SetMyState(TDbState* AValue) { FMyState = AValue; }

private:
    std::unique_ptr<TProductsCategoryXtabFX> FProductsCategoryXtabFX;
    int FProductNumber = 0;
    int FCustomerNumber = 0;
    TDbState* FMyState = nullptr;
};

class TCustomerInstructorRoleXX : public TBaseXX {
public:
    TCustomerInstructorRoleXX(int ACustomerNumber = 0, int AProductNumber = 0);
    QString ClassName() const override { return QStringLiteral("TCustomerInstructorRoleXX"); }

    TCustomerInstructorRoleMX& MX() { return FCustomerInstructorRoleMX; }
    void SetHandleInvalidData(THandleInvalidData AValue) override;
    bool ApplyData() override;
    // Only a tick the user changed: closing the dialog unchanged asks nothing.
    bool GetModified() override { return FCustomerInstructorRoleMX.Modified(); }
    bool RefreshData() override;
    bool ValidateData() override { return Editable() && FCustomerInstructorRoleMX.ValidateData(); }
    bool LoadData() { return RefreshData(); }

    int CustomerNumber() const { return FCustomerNumber; }
    int ProductNumber() const { return FProductNumber; }
    TDbState* MyState() const { return FMyState; }
    void SetMyState(TDbState* AValue);

protected:
    std::vector<TBasicClient*> Clients() override;

private:
    TCustomerInstructorRoleMX FCustomerInstructorRoleMX;
    int FCustomerNumber;
    int FProductNumber;
    TDbState* FMyState = nullptr;
};

class TCustomerPrintedCertificatesMX : public TImplementedBaseMX {
public:
    explicit TCustomerPrintedCertificatesMX(TDbState* AState = nullptr);
    QString ClassName() const override { return QStringLiteral("TCustomerPrintedCertificatesMX"); }

    TCustomerProductPassedProductCertificateXtabFX* GetMasterFX() const;
    bool RefreshData1() { return TImplementedBaseMX::RefreshData(); }

protected:
    TExtQueryClass GetMasterFXClass() override;
};

// What a deletion of certificates came to.
enum TCertificateDeletion { cdNone, cdDeleted, cdRefused };

class TCustomerPrintedCertificatesXX : public TImplementedBaseXX {
public:
    TCustomerPrintedCertificatesXX(int ACustomerNumber = 0, int AProductNumber = 0, const QString& AFullname = {});
    QString ClassName() const override { return QStringLiteral("TCustomerPrintedCertificatesXX"); }

    TCustomerPrintedCertificatesMX* MX() const { return static_cast<TCustomerPrintedCertificatesMX*>(FMX.get()); }
    // The certificates of the customer's pass of the product.
    bool RefreshData() override;

    int CustomerNumber() const { return FCustomerNumber; }
    int ProductNumber() const { return FProductNumber; }
    // The course's name, shown in the title.
    const QString& Fullname() const { return FFullname; }
    TDbState* MyState() const { return FMyState; }
    void SetMyState(TDbState* AValue) { FMyState = AValue; }

    // Whether the user may delete certificates.
    bool MayDelete() const { return FMayDelete; }
    // Removes the certificates from the customer in one unit of work, each with its
    // follow-up note "Removed certificate <template name>", then reloads once.
    // Refused (nothing done) without the right; any failure rolls all of them back
    // and is raised. A certificate that is not the customer's fails the deletion.
    TCertificateDeletion DeleteCertificates(const QList<int>& ACertificateIds);

private:
    int FCustomerNumber;
    int FProductNumber;
    QString FFullname;
    TDbState* FMyState = nullptr;
    bool FMayDelete;
};

} // namespace vendrix
