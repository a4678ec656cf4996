#pragma once

#include <QDialog>
#include <QModelIndex>

#include "params/MethodActionHost.h"

class ModelBaseDialog;

// How the model launchers run their set-up dialogs on a host's project: the
// accepted dialog's model is built by running its command as a batch of one
// in the background runner, and joins the project.
class ModelLaunch
{
public:
    template <class Dialog>
    static void runSetUp(MethodActionHost& host);
    // Builds the model the accepted dialog describes and appends it to the
    // project; a run that makes no model says "Calculation Failed".
    static void buildModel(MethodActionHost& host, ModelBaseDialog& dialog);
};

template <class Dialog>
void ModelLaunch::runSetUp(MethodActionHost& host)
{
    Dialog dialog(host.launcherTreeModel(), host.launcherProject(), nullptr);
    QModelIndex index;
    if (host.launcherPreselection(index)) {
        dialog.setTreeViewCurrentIndex(index);
        dialog.clickAddDataSet();
    }
    if (dialog.exec() == QDialog::Accepted)
        buildModel(host, dialog);
}
