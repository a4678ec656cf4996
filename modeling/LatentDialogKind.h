#pragma once

#include <QString>

#include <armadillo>

#include "algorithms/CenterScaleCodes.h"
#include "algorithms/models/ModelCodes.h"

namespace KVB {
namespace Interfaces {
class NodeBase;
class NodeCommandModel;
}
}

// The settings a latent-variable model command is given, whichever dialog
// gathered them.
struct LatentModelSettings
{
    int algorithm = 0;
    KVB::CV_Type cvType = KVB::CV_LeaveOneOut;
    int fold = 0;
    int maxPC = 0;
    int start = 1;
    arma::Col<unsigned int> cvIndex;
    KVB::CDataPretreat::CenterMethod center = KVB::CDataPretreat::CenterMean;
    KVB::CDataPretreat::ScaleMethod scale = KVB::CDataPretreat::ScaleNone;
};

// One row per latent-variable model kind: its command class, and how its
// set-up dialog (ModelDlg_*, on LatentModelDlg) and its parameter dialog in
// the workflow (ModelParameterDlg_*, on LatentModelParameterDlg) look. The
// dialogs are thin subclasses that name their row; a new kind is a row in
// LatentDialogKind.cpp and those subclasses.
struct LatentDialogKind
{
    // How one dialog of the kind looks.
    struct Face
    {
        const char* title; // source text, translated in the dialog class's context
        const char* icon;  // resource path; null for none
        bool wide;         // at least 630 pixels wide
    };

    // The command: its default record's key, a new command, the node as a
    // command of this kind (null when it is of another kind), and the
    // settings passed to the command's setParm (false when it refuses them).
    QString (*defaultKey)();
    KVB::Interfaces::NodeCommandModel* (*newCommand)();
    KVB::Interfaces::NodeCommandModel* (*commandOf)(KVB::Interfaces::NodeBase* node);
    bool (*setParm)(KVB::Interfaces::NodeCommandModel* command, const LatentModelSettings& settings);

    // The set-up dialog; takesY false: no y widgets and no validation page.
    Face setUp;
    bool takesY;
    // The parameter dialog: the algorithm code it writes, and whether its
    // default record's centring and scaling are taken too.
    Face parameters;
    int parameterAlgorithm;
    bool defaultCenterScale;

    static const LatentDialogKind PCA;
    static const LatentDialogKind PCAMD;
    static const LatentDialogKind PCR;
    static const LatentDialogKind PLS;
    static const LatentDialogKind PLS2;
    static const LatentDialogKind PLSDA;
    static const LatentDialogKind PLS2DA;
    static const LatentDialogKind OPLS;
    static const LatentDialogKind OPLSDA;
};
