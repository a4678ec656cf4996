/*
 * Pairs pretreatment commands with dialogs that edit their parameters and run them. Two class
 * templates on top of PretreatBaseDialog hold the shared work, one for a command with a parameter
 * panel and one for a command without. In both, the constructor creates the command before the
 * layout, and calculate passes the base's m_input and that command to runCommand and the outcome
 * to finishCalculation. The concrete classes fix the template arguments and override a hook where
 * a method needs more, such as a reaction to a new matrix, a choice between commands or a check on
 * y.
 */
#pragma once

#include <QGroupBox>
#include <QIcon>

#include <type_traits>

#include "pretreat/PretreatBaseDialog.h"

#include "nodes/commands/NodeCommandPretreatAlimentCOW.h"
#include "nodes/commands/NodeCommandPretreatBaseLineRemoveAirPLS.h"
#include "nodes/commands/NodeCommandPretreatBaseLineRemoveOffset.h"
#include "nodes/commands/NodeCommandPretreatCenterScale.h"
#include "nodes/commands/NodeCommandPretreatDeTrending.h"
#include "nodes/commands/NodeCommandPretreatDerivativeDiff.h"
#include "nodes/commands/NodeCommandPretreatDerivativeGap.h"
#include "nodes/commands/NodeCommandPretreatDerivativeGapSeg.h"
#include "nodes/commands/NodeCommandPretreatDerivativeSG.h"
#include "nodes/commands/NodeCommandPretreatInterpolate.h"
#include "nodes/commands/NodeCommandPretreatMSC.h"
#include "nodes/commands/NodeCommandPretreatNoise.h"
#include "nodes/commands/NodeCommandPretreatNormalizeAreaNorm.h"
#include "nodes/commands/NodeCommandPretreatNormalizeMaxNorm.h"
#include "nodes/commands/NodeCommandPretreatNormalizeMeanNorm.h"
#include "nodes/commands/NodeCommandPretreatNormalizePeakNorm.h"
#include "nodes/commands/NodeCommandPretreatNormalizeRangeNorm.h"
#include "nodes/commands/NodeCommandPretreatNormalizeUnitVector.h"
#include "nodes/commands/NodeCommandPretreatOSC.h"
#include "nodes/commands/NodeCommandPretreatQuantileNorm.h"
#include "nodes/commands/NodeCommandPretreatReduceAverage.h"
#include "nodes/commands/NodeCommandPretreatSNV.h"
#include "nodes/commands/NodeCommandPretreatSmoothingGaussiaFilter.h"
#include "nodes/commands/NodeCommandPretreatSmoothingMedianFilter.h"
#include "nodes/commands/NodeCommandPretreatSmoothingMoveAverage.h"
#include "nodes/commands/NodeCommandPretreatSmoothingPLS.h"
#include "nodes/commands/NodeCommandPretreatSmoothingSG.h"
#include "nodes/commands/NodeCommandPretreatTranspose.h"

#include "params/PreDerivativeGapSegPropertyDlg.h"
#include "params/PreSmoothingGaussiaFilterPropertyDlg.h"
#include "params/PreSmoothingMoveAveragePropertyDlg.h"
#include "params/PreSmoothingSGPropertyDlg.h"
#include "params/preDerivativeDiffPropertyDlg.h"
#include "params/preDerivativeGapPropertyDlg.h"
#include "params/preNormalizePropertyDlg.h"
#include "params/preSmoothingMedianFilterPropertyDlg.h"
#include "params/preSmoothingPLSPropertyDlg.h"
#include "params/pretreatAlimentCOWPropertyDlg.h"
#include "params/pretreatBaseLineRemoveAirPLSPropertyDlg.h"
#include "params/pretreatCenterScalePropertyDlg.h"
#include "params/pretreatDeTrendingPropertyDlg.h"
#include "params/pretreatDerivativeSGPropertyDlg.h"
#include "params/pretreatInterpolatePropertyDlg.h"
#include "params/pretreatMSCPropertyDlg.h"
#include "params/pretreatNoisePropertyDlg.h"
#include "params/pretreatOSCPropertyDlg.h"
#include "params/pretreatQuantileNormPropertyDlg.h"
#include "params/pretreatReduceAveragePropertyDlg.h"

// A method dialog: one command of class Command and its panel of class
// Panel, both owned (the command is deleted first). The panel's group box
// becomes the parameter area; the panel itself stays hidden. Panels that
// are widgets (not dialogs) live as hidden children of the dialog.
template <class Command, class Panel>
class PanelPretreatDialog : public PretreatBaseDialog
{
public:
    // The command has to exist before the panel, whose constructor receives it, and the panel
    // before the layout, which takes its group box. withSync reaches the panel only if Panel has a
    // constructor with a third bool argument; for other panels it has no effect.
    PanelPretreatDialog(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode, QWidget* parent,
                        const QString& title, const QString& icon, bool withSync = false, bool keepBoxTitle = false)
        : PretreatBaseDialog(treeModel, projectNode, parent)
    {
        m_command = new Command(QString(), nullptr);
        constexpr bool isDialog = std::is_base_of<QDialog, Panel>::value;
        // A QDialog panel gets no parent and is held by m_panel alone; a plain widget panel
        // becomes a child of this dialog.
        QWidget* panelParent = isDialog ? nullptr : this;
        // The choice must be made at compile time: with an ordinary if, the three-argument call
        // would also be compiled for panels that lack that constructor, and the template would
        // fail to build for them.
        if constexpr (std::is_constructible<Panel, KVB::Interfaces::NodeBase*, QWidget*, bool>::value)
            m_panel = new Panel(m_command, panelParent, withSync);
        else
            m_panel = new Panel(m_command, panelParent);
        m_panel->hide();
        if (!keepBoxTitle)
            m_panel->mGroupBox->setTitle(QString());
        buildLayout(m_panel->mGroupBox);
        // Connected last, so a paraChanged emitted while the panel was being built starts no
        // calculation. With this as the context object, Qt drops the connection when the dialog
        // goes.
        QObject::connect(m_panel, &Panel::paraChanged, this, [this] { doWhenParaOrMatChanged(); });
        setWindowTitle(title);
        setWindowIcon(QIcon(QStringLiteral(":/res/") + icon));
    }
    // Runs before the base destructors, so before QObject deletes the remaining children. A panel
    // that is a child leaves its parent's list when deleted here and is therefore not deleted a
    // second time.
    ~PanelPretreatDialog() override
    {
        delete m_command;
        m_command = nullptr;
        delete m_panel;
        m_panel = nullptr;
    }

    Panel* panel() const { return m_panel; }
    Command* command() const { return m_command; }

protected:
    // Does nothing until readyToCalculate agrees. setParas must come before runCommand: the run
    // gets the input matrix, the command and an empty string list, so the panel's settings can
    // reach it only through the command.
    void calculate() override
    {
        if (!readyToCalculate())
            return;
        m_panel->setParas();
        finishCalculation(runCommand(m_input, m_command, QStringList()));
    }
    void setParaDefaultValue() override { m_panel->setParaDefaultValue(); }
    // Empty by default, for methods whose dialog needs no reaction to a new matrix. Subclasses
    // override it where one is needed.
    void selfDoWhenMatChanged() override {}

    // Built on m_command and owned here; panel() hands out the pointer without giving up
    // ownership.
    Panel* m_panel = nullptr;
    Command* m_command = nullptr;
};

// A method without parameters: no parameter area, no "Default Parameters".
template <class Command>
class PlainPretreatDialog : public PretreatBaseDialog
{
public:
    // Passing a null box to buildLayout is how a dialog asks for no parameter area.
    PlainPretreatDialog(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode, QWidget* parent,
                        const QString& title, const QString& icon)
        : PretreatBaseDialog(treeModel, projectNode, parent)
    {
        m_command = new Command(QString(), nullptr);
        buildLayout(nullptr);
        // setParaDefaultValue is empty in this template, so the button would have nothing to
        // reset.
        m_defaultBtn->hide();
        setWindowTitle(title);
        setWindowIcon(QIcon(QStringLiteral(":/res/") + icon));
    }
    ~PlainPretreatDialog() override { delete m_command; }
    Command* command() const { return m_command; }

protected:
    // Unlike the panel version there is no setParas step: the command runs with the state it was
    // constructed with, unless a caller changed it through command().
    void calculate() override
    {
        if (!readyToCalculate())
            return;
        finishCalculation(runCommand(m_input, m_command, QStringList()));
    }
    void setParaDefaultValue() override {}
    void selfDoWhenMatChanged() override {}

    Command* m_command = nullptr;
};

// The shared constructor parameters. The macro includes the default for parent, so it fits
// declarations only: C++ rejects a default argument that is repeated in the definition. It is
// undefined again at the end of the header to keep it from including files.
#define LUMETRIX_PRETREAT_CTOR_ARGS \
    QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode, QWidget* parent = nullptr

// Adds only a constructor; calculation, defaults and the empty matrix hook are the template's.
class CenterScaleDialog
    : public PanelPretreatDialog<KVB::Interfaces::NodeCommandPretreatCenterScale, pretreatCenterScalePropertyDlg>
{
public:
    explicit CenterScaleDialog(LUMETRIX_PRETREAT_CTOR_ARGS);
};

// Overrides the matrix hook. In a batch the matching limit is kept by belowVariables, which holds
// Order between 1 and one below the number of variables.
class DeriDiffDlg
    : public PanelPretreatDialog<KVB::Interfaces::NodeCommandPretreatDerivativeDiff, preDerivativeDiffPropertyDlg>
{
public:
    explicit DeriDiffDlg(LUMETRIX_PRETREAT_CTOR_ARGS);

protected:
    void selfDoWhenMatChanged() override;
};

// Its parameter Gap depends on the matrix size; the batch check for the same command allows 1 to
// one below the number of variables.
class GapDlg : public PanelPretreatDialog<KVB::Interfaces::NodeCommandPretreatDerivativeGap, preDerivativeGapPropertyDlg>
{
public:
    explicit GapDlg(LUMETRIX_PRETREAT_CTOR_ARGS);

protected:
    void selfDoWhenMatChanged() override;
};

// Has two size-bound parameters, Segment and Gap, which the batch check limits separately.
class GapSegDlg
    : public PanelPretreatDialog<KVB::Interfaces::NodeCommandPretreatDerivativeGapSeg, PreDerivativeGapSegPropertyDlg>
{
public:
    explicit GapSegDlg(LUMETRIX_PRETREAT_CTOR_ARGS);

protected:
    void selfDoWhenMatChanged() override;
};

// The limits here form a chain: the windows bound the polynomial order, which bounds the
// derivative order. sgDerivative applies the same chain in a batch.
class DeriSGDlg
    : public PanelPretreatDialog<KVB::Interfaces::NodeCommandPretreatDerivativeSG, pretreatDerivativeSGPropertyDlg>
{
public:
    explicit DeriSGDlg(LUMETRIX_PRETREAT_CTOR_ARGS);

protected:
    void selfDoWhenMatChanged() override;
};

// No hooks are overridden, and its registration passes no range check either.
class DeTrendingDialog
    : public PanelPretreatDialog<KVB::Interfaces::NodeCommandPretreatDeTrending, pretreatDeTrendingPropertyDlg>
{
public:
    explicit DeTrendingDialog(LUMETRIX_PRETREAT_CTOR_ARGS);
};

// The one panel dialog here that overrides addMatrix, besides reacting to a change of matrix. What
// it can interpolate depends on the X axis of the data, not just on their size.
class InterpolateDialog
    : public PanelPretreatDialog<KVB::Interfaces::NodeCommandPretreatInterpolate, pretreatInterpolatePropertyDlg>
{
public:
    explicit InterpolateDialog(LUMETRIX_PRETREAT_CTOR_ARGS);
    void addMatrix(bool) override;
    // Whether the node current in the dialog's tree has an X axis.
    bool hasXAxis() const;

protected:
    void selfDoWhenMatChanged() override;
};

// One of three smoothing dialogs with a left and a right window; the batch check windows() serves
// the three commands.
class MedianFilterDlg : public PanelPretreatDialog<KVB::Interfaces::NodeCommandPretreatSmoothingMedianFilter,
                                                   preSmoothingMedianFilterPropertyDlg>
{
public:
    explicit MedianFilterDlg(LUMETRIX_PRETREAT_CTOR_ARGS);

protected:
    void selfDoWhenMatChanged() override;
};

// Shares the LeftWnd and RightWnd limits of MedianFilterDlg, 0 to the number of variables.
class MoveAverageDlg : public PanelPretreatDialog<KVB::Interfaces::NodeCommandPretreatSmoothingMoveAverage,
                                                  PreSmoothingMoveAveragePropertyDlg>
{
public:
    explicit MoveAverageDlg(LUMETRIX_PRETREAT_CTOR_ARGS);

protected:
    void selfDoWhenMatChanged() override;
};

// Third user of the left and right window limits; its own command type decides which stored
// defaults the batch check reads.
class GaussiaFilterDlg : public PanelPretreatDialog<KVB::Interfaces::NodeCommandPretreatSmoothingGaussiaFilter,
                                                    PreSmoothingGaussiaFilterPropertyDlg>
{
public:
    explicit GaussiaFilterDlg(LUMETRIX_PRETREAT_CTOR_ARGS);

protected:
    void selfDoWhenMatChanged() override;
};

// Relies on the template for everything but construction.
class MSCDialog : public PanelPretreatDialog<KVB::Interfaces::NodeCommandPretreatMSC, pretreatMSCPropertyDlg>
{
public:
    explicit MSCDialog(LUMETRIX_PRETREAT_CTOR_ARGS);
};

// Relies on the template for everything but construction, and has no size-bound parameter in its
// registration.
class NoiseDialog : public PanelPretreatDialog<KVB::Interfaces::NodeCommandPretreatNoise, pretreatNoisePropertyDlg>
{
public:
    explicit NoiseDialog(LUMETRIX_PRETREAT_CTOR_ARGS);
};

// The six normalisations, one chosen by the panel's radio buttons; the panel
// is bound to the peak command.
class NormalizeDlg
    : public PanelPretreatDialog<KVB::Interfaces::NodeCommandPretreatNormalizePeakNorm, preNormalizePropertyDlg>
{
public:
    explicit NormalizeDlg(LUMETRIX_PRETREAT_CTOR_ARGS);
    // Runs before the template's destructor, so m_command and the panel still exist here. That
    // destructor knows just those two and does not reach the five extra commands held below.
    ~NormalizeDlg() override;
    // Null until a command has been selected. The result may be any of the six, so it has the
    // common base type.
    KVB::Interfaces::NodeCommandPretreat* activeCommand() const { return m_active; }
    void selectActiveCommand();

protected:
    // Needed because the inherited version runs m_command, the peak normalisation, whichever radio
    // button is set.
    void calculate() override;
    void selfDoWhenMatChanged() override;

private:
    // Refers to the chosen command and is not a further owner: deleting through it as well as
    // through the typed pointers would free the same object twice.
    KVB::Interfaces::NodeCommandPretreat* m_active = nullptr;
    // This pointer and the next four start null. The peak normalisation has no member here because
    // it is the inherited m_command.
    KVB::Interfaces::NodeCommandPretreatNormalizeAreaNorm* m_area = nullptr;
    KVB::Interfaces::NodeCommandPretreatNormalizeUnitVector* m_unit = nullptr;
    KVB::Interfaces::NodeCommandPretreatNormalizeMeanNorm* m_mean = nullptr;
    KVB::Interfaces::NodeCommandPretreatNormalizeMaxNorm* m_max = nullptr;
    KVB::Interfaces::NodeCommandPretreatNormalizeRangeNorm* m_range = nullptr;
};

// Needs a y besides the matrix, so it replaces calculate and the OK step as well as the matrix
// hook. Its panel offers a y choice (mLabelY, mComboY), which the batch version of the panel
// hides.
class OSCDialog : public PanelPretreatDialog<KVB::Interfaces::NodeCommandPretreatOSC, pretreatOSCPropertyDlg>
{
public:
    explicit OSCDialog(LUMETRIX_PRETREAT_CTOR_ARGS);

protected:
    void calculate() override;
    void selfDoWhenMatChanged() override;
    void doThisAfterPressOK() override;

private:
    bool checkY();
};

// OrderDiff is its size-bound parameter, held in a batch between 1 and one below the number of
// variables.
class SmoothPLSDlg
    : public PanelPretreatDialog<KVB::Interfaces::NodeCommandPretreatSmoothingPLS, preSmoothingPLSPropertyDlg>
{
public:
    explicit SmoothPLSDlg(LUMETRIX_PRETREAT_CTOR_ARGS);

protected:
    void selfDoWhenMatChanged() override;
};

// Adds only a constructor to the template.
class QuantileNormDialog
    : public PanelPretreatDialog<KVB::Interfaces::NodeCommandPretreatQuantileNorm, pretreatQuantileNormPropertyDlg>
{
public:
    explicit QuantileNormDialog(LUMETRIX_PRETREAT_CTOR_ARGS);
};

// Its Factor must leave at least two groups of variables: the batch check allows 2 up to half
// their number.
class ReduceAverageDialog
    : public PanelPretreatDialog<KVB::Interfaces::NodeCommandPretreatReduceAverage, pretreatReduceAveragePropertyDlg>
{
public:
    explicit ReduceAverageDialog(LUMETRIX_PRETREAT_CTOR_ARGS);

protected:
    void selfDoWhenMatChanged() override;
};

// Registered with preselect false, unlike the other dialogs, so it opens with an empty list.
class SGDlg : public PanelPretreatDialog<KVB::Interfaces::NodeCommandPretreatSmoothingSG, PreSmoothingSGPropertyDlg>
{
public:
    explicit SGDlg(LUMETRIX_PRETREAT_CTOR_ARGS);

protected:
    void selfDoWhenMatChanged() override;
};

// Has no parameters, hence the plain template and a launcher as its whole registration.
class SNVDlg : public PlainPretreatDialog<KVB::Interfaces::NodeCommandPretreatSNV>
{
public:
    explicit SNVDlg(LUMETRIX_PRETREAT_CTOR_ARGS);
};

// Has no parameters; registered with a launcher and nothing for batch panel, defaults or range
// check.
class TransposeDlg : public PlainPretreatDialog<KVB::Interfaces::NodeCommandPretreatTranspose>
{
public:
    explicit TransposeDlg(LUMETRIX_PRETREAT_CTOR_ARGS);
};

// Has no parameters, unlike the airPLS baseline dialog, so it cannot be configured in the
// default-parameter editor.
class BaseLineRemove_Offset : public PlainPretreatDialog<KVB::Interfaces::NodeCommandPretreatBaseLineRemoveOffset>
{
public:
    explicit BaseLineRemove_Offset(LUMETRIX_PRETREAT_CTOR_ARGS);
};

// COW alignment; can run as the first step of the manual alignment chain.
class Aliment_COWDialg
    : public PanelPretreatDialog<KVB::Interfaces::NodeCommandPretreatAlimentCOW, pretreatAlimentCOWPropertyDlg>
{
public:
    explicit Aliment_COWDialg(LUMETRIX_PRETREAT_CTOR_ARGS);
    // OK becomes "Next Step" and appends nothing; the caller takes the
    // result with getResultMatrix.
    void setManualOperationMode();

protected:
    void selfDoWhenMatChanged() override;
    void doThisAfterPressOK() override;

private:
    // False for a normal run. setManualOperationMode belongs after construction and before the
    // dialog is used, as the constructor takes no such flag.
    bool m_manual = false;
};

// airPLS baseline removal; can run as the first step of the manual baseline
// chain.
class BaseLineRemove_airPLSDialog : public PanelPretreatDialog<KVB::Interfaces::NodeCommandPretreatBaseLineRemoveAirPLS,
                                                               pretreatBaseLineRemoveAirPLSPropertyDlg>
{
public:
    explicit BaseLineRemove_airPLSDialog(LUMETRIX_PRETREAT_CTOR_ARGS);
    // Not virtual and not part of the shared base: this class and Aliment_COWDialg declare it
    // under the same name and are both template arguments of PretreatLaunch::runManualChain. Keep
    // the two signatures alike.
    void setManualOperationMode();

protected:
    // Overridden so that OK can act differently when the dialog is a step of the manual chain.
    void doThisAfterPressOK() override;

private:
    bool m_manual = false;
};

#undef LUMETRIX_PRETREAT_CTOR_ARGS
