/*
 * Builds the rows through which the shared latent-variable dialogs handle their command classes
 * without knowing them. Small templates are instantiated for a command class, and their addresses
 * become the plain function pointers of its row; a dialog calls through these to find the default
 * record, create or recognise a command and pass it the settings. The setParm adapters turn the
 * one LatentModelSettings into the argument order and algorithm enum of their command.
 */
#include "modeling/LatentDialogKind.h"

#include <QtGlobal>

#include "nodes/models/NodeCommandModelOPLS.h"
#include "nodes/models/NodeCommandModelOPLSDA.h"
#include "nodes/models/NodeCommandModelPCA.h"
#include "nodes/models/NodeCommandModelPCAMD.h"
#include "nodes/models/NodeCommandModelPCR.h"
#include "nodes/models/NodeCommandModelPLS.h"
#include "nodes/models/NodeCommandModelPLS2.h"
#include "nodes/models/NodeCommandModelPLS2DA.h"
#include "nodes/models/NodeCommandModelPLSDA.h"

using namespace KVB;
using namespace KVB::Interfaces;

namespace {

using SetLatentParm = bool (*)(NodeCommandModel*, const LatentModelSettings&);

// Gives the keys of all commands one signature, so that their functions fit the same pointer type
// in the row.
template <class Command>
QString latentDefaultKey()
{
    return Command::defaultKey();
}

// The caller owns the new command; LatentModelDlg::createCommand deletes it when its settings are
// refused.
template <class Command>
NodeCommandModel* newLatentCommand()
{
    return new Command();
}

// The cast yields null for a null node as well as for a command of another class.
template <class Command>
NodeCommandModel* latentCommandOf(NodeBase* node)
{
    return qobject_cast<Command*>(node);
}

// The regression kinds: weights for x and for y.
template <class Command, class Algorithm>
bool setRegressionParm(NodeCommandModel* command, const LatentModelSettings& s)
{
    // The cast is unchecked: command must come from newCommand or commandOf of the same row. The
    // two empty row vectors are the weights, which the settings do not carry.
    return static_cast<Command*>(command)->setParm(Algorithm(s.algorithm), s.cvType, CV_Y_Original, s.fold, s.maxPC,
                                                   s.start, s.cvIndex, arma::rowvec(), arma::rowvec(), s.center,
                                                   s.scale);
}

// The classification kinds: weights for x only.
template <class Command, class Algorithm>
bool setClassificationParm(NodeCommandModel* command, const LatentModelSettings& s)
{
    // The same unchecked cast as for regression. The integer algorithm code is converted to the
    // enum without a range check, so the caller must supply a valid one.
    return static_cast<Command*>(command)->setParm(Algorithm(s.algorithm), s.cvType, CV_Y_Original, s.fold, s.maxPC,
                                                   s.start, s.cvIndex, arma::rowvec(), s.center, s.scale);
}

// PCA has an adapter of its own because its setParm takes no y type and expects another order:
// weights and cvIndex first, the algorithm after the starting sample.
bool setPcaParm(NodeCommandModel* command, const LatentModelSettings& s)
{
    return static_cast<NodeCommandModelPCA*>(command)->setParm(arma::rowvec(), s.cvIndex, s.maxPC, s.cvType, s.fold,
                                                               s.start, PCA::PCA_Algorithm(s.algorithm), s.center,
                                                               s.scale);
}

// Being constexpr with constant arguments, it lets the rows be initialised at compile time, so
// they are ready before any constructor of a global object runs.
template <class Command>
constexpr LatentDialogKind latentKind(SetLatentParm setParm, LatentDialogKind::Face setUp, bool takesY,
                                     LatentDialogKind::Face parameters, int parameterAlgorithm,
                                     bool defaultCenterScale)
{
    // Filled by position, so this order must follow the member order of LatentDialogKind in the
    // header.
    return {&latentDefaultKey<Command>, &newLatentCommand<Command>, &latentCommandOf<Command>, setParm, setUp, takesY,
            parameters, parameterAlgorithm, defaultCenterScale};
}

// Readable names for the last member of a Face, which switches the minimum width of 630 pixels on
// or off.
constexpr bool Wide = true;
constexpr bool Narrow = false;
// Title and icon are null, so a row with this face is not meant for
// LatentModelParameterDlg::setUpKind.
constexpr LatentDialogKind::Face NoParameterDialog = {nullptr, nullptr, Narrow};

} // namespace

// Each row: the command's setParm, the set-up dialog's face and whether it
// takes y, the parameter dialog's face, the algorithm code it writes and
// whether its defaults carry centring and scaling.

const LatentDialogKind LatentDialogKind::PCA = latentKind<NodeCommandModelPCA>(
    &setPcaParm,
    {QT_TRANSLATE_NOOP("ModelDlg_PCA", "PCA Method for Exploratory Analysis"), ":/res/Model_PCA.png", Narrow}, false,
    {QT_TRANSLATE_NOOP("ModelParameterDlg_PCA", "PCA Method for Exploratory Analysis"), nullptr, Narrow}, 0, true);

// Shares PCA's algorithm enum but takes y, hence the classification adapter. Its parameter dialog
// writes code 1 where PCA's writes 0.
const LatentDialogKind LatentDialogKind::PCAMD = latentKind<NodeCommandModelPCAMD>(
    &setClassificationParm<NodeCommandModelPCAMD, PCA::PCA_Algorithm>,
    {QT_TRANSLATE_NOOP("ModelDlg_PCAMD", "PCA-MD Method for Classification"), ":/res/Model_PCAMD.png", Narrow}, true,
    {QT_TRANSLATE_NOOP("ModelParameterDlg_PCAMD", "PCA-MD Method for Classification"), nullptr, Narrow}, 1, true);

// From this row on, set-up dialogs are wide and the last value is false: default centring and
// scaling are not taken by the parameter dialog.
const LatentDialogKind LatentDialogKind::PCR = latentKind<NodeCommandModelPCR>(
    &setRegressionParm<NodeCommandModelPCR, PCR1::PCR_Algorithm>,
    {QT_TRANSLATE_NOOP("ModelDlg_PCR", "PCR Method for Regression"), ":/res/Model_PCR.png", Wide}, true,
    {QT_TRANSLATE_NOOP("ModelParameterDlg_PCR", "PCR Method for Regression"), nullptr, Wide}, 1, false);

// The translation contexts must equal the class names of the dialogs, because titles are looked up
// under metaObject()->className(); with another context the title would stay untranslated.
const LatentDialogKind LatentDialogKind::PLS = latentKind<NodeCommandModelPLS>(
    &setRegressionParm<NodeCommandModelPLS, PLS1::PLS_Algorithm>,
    {QT_TRANSLATE_NOOP("ModelDlg_PLS", "PLS Method for Regression"), ":/res/Model_PLS.png", Wide}, true,
    {QT_TRANSLATE_NOOP("ModelParameterDlg_PLS", "PLS Method for Regression"), ":/res/Model_PLS.png", Wide}, 1, false);

// Uses the algorithm enum of PLS1, like the PLS row, so a given code means the same in both.
const LatentDialogKind LatentDialogKind::PLS2 = latentKind<NodeCommandModelPLS2>(
    &setRegressionParm<NodeCommandModelPLS2, PLS1::PLS_Algorithm>,
    {QT_TRANSLATE_NOOP("ModelDlg_PLS2", "PLS2 Method for Regression"), ":/res/Model_PLS2.png", Wide}, true,
    {QT_TRANSLATE_NOOP("ModelParameterDlg_PLS2", "PLS2 Method for Regression"), ":/res/Model_PLS2.png", Wide}, 1,
    false);

const LatentDialogKind LatentDialogKind::PLSDA = latentKind<NodeCommandModelPLSDA>(
    &setClassificationParm<NodeCommandModelPLSDA, PLS1::PLS_Algorithm>,
    {QT_TRANSLATE_NOOP("ModelDlg_PLSDA", "PLS-DA Method for Classification"), ":/res/Model_PLSDA.png", Wide}, true,
    {QT_TRANSLATE_NOOP("ModelParameterDlg_PLSDA", "PLS-DA Method for Classification"), ":/res/Model_PLSDA.png",
     Wide},
    1, false);

// The one row that converts its code to the PLS2 algorithm enum; the other PLS rows use that of
// PLS1.
const LatentDialogKind LatentDialogKind::PLS2DA = latentKind<NodeCommandModelPLS2DA>(
    &setClassificationParm<NodeCommandModelPLS2DA, PLS2::PLS_Algorithm>,
    {QT_TRANSLATE_NOOP("ModelDlg_PLS2DA", "PLS2DA Method for Classification"), ":/res/Model_PLS2DA.png", Wide}, true,
    {QT_TRANSLATE_NOOP("ModelParameterDlg_PLS2DA", "PLS2DA Method for Classification"), nullptr, Wide}, 1, false);

// O-PLS and O-PLS-DA have no parameter dialog in the workflow.
const LatentDialogKind LatentDialogKind::OPLS = latentKind<NodeCommandModelOPLS>(
    &setRegressionParm<NodeCommandModelOPLS, PLS1::PLS_Algorithm>,
    {QT_TRANSLATE_NOOP("ModelDlg_OPLS", "O-PLS Method for Regression"), ":/res/Model_OPLS.png", Wide}, true,
    NoParameterDialog, 0, false);

// The 0 and false after NoParameterDialog just complete the row, as they are settings of the
// parameter dialog.
const LatentDialogKind LatentDialogKind::OPLSDA = latentKind<NodeCommandModelOPLSDA>(
    &setClassificationParm<NodeCommandModelOPLSDA, PLS1::PLS_Algorithm>,
    {QT_TRANSLATE_NOOP("ModelDlg_OPLSDA", "O-PLS-DA Method for Classification"), ":/res/Model_OPLSDA.png", Wide},
    true, NoParameterDialog, 0, false);
