#pragma once

#include <QObject>

// The object a guide page's script reaches under the name "m_pObj": each
// slot only emits the signal of the same name, which the wizard passes on
// to the main window for the pages that offer that action.
class UserWizard_ObjClass : public QObject
{
    Q_OBJECT
public:
    explicit UserWizard_ObjClass(QObject* parent = nullptr);

signals:
    void newProjectSignal();
    void importDataFromFoldSignal();
    void importDataFromFileSignal();
    void newReportSignal();
    void modifyReportSignal();
    void newBatchSignal();
    void modifyBatchSignal();
    void applyBatchSignal();
    void setPrefrencesSignal();
    void setParametersSignal();

public slots:
    void emitNewProjectSignal() { emit newProjectSignal(); }
    void emitImportDataFromFoldSignal() { emit importDataFromFoldSignal(); }
    void emitImportDataFromFileSignal() { emit importDataFromFileSignal(); }
    void emitNewReportSignal() { emit newReportSignal(); }
    void emitModifyReportSignal() { emit modifyReportSignal(); }
    void emitNewBatchSignal() { emit newBatchSignal(); }
    void emitModifyBatchSignal() { emit modifyBatchSignal(); }
    void emitApplyBatchSignal() { emit applyBatchSignal(); }
    void emitSetPrefrencesSignal() { emit setPrefrencesSignal(); }
    void emitSetParametersSignal() { emit setParametersSignal(); }
};
