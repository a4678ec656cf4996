#pragma once

#include <QList>
#include <QModelIndex>
#include <QObject>

#include <armadillo>

class QLabel;
class QWidget;

namespace KVB {
namespace Interfaces {
class NodeBase;
class NodeCommand;
class NodeMatrix;
}
}

// The rules shared by every place that builds, edits or applies a method
// list (the children of a batch, or the list node of the batch editors):
// which method may join a list and why not, the move buttons of a list
// view, the running order a list is stored in, what a list needs and
// holds, the checks run before a list is stored or applied, and the
// parameter panel of one listed command.
//
// Each method's own rules (the y it needs, what its model is for, whether it
// takes the chosen cross-validation, its panel and its range check) are its
// MethodRegistry entry; the groups and the running order go by class (a
// subclass counts as its base). Every operation reads the list's children
// afresh.
class CommonOPAboutBatch : public QObject
{
    Q_OBJECT
public:
    // Reasons checkMethodToAdd gives.
    enum AddCode {
        CanAdd = 0,
        ManualOperation = 1,
        SameTypeListed = 2,
        NotAMethod = 3,
        SameGroupListed = 4,
        OneYBesidePls2 = 5,   // PLS2 asked for beside a one-y model
        Pls2BesideOneY = 6,   // a one-y model asked for beside PLS2
    };

    explicit CommonOPAboutBatch(QObject* parent = nullptr);
    // Deletes the panels createParaWidget kept.
    ~CommonOPAboutBatch() override;

    static int checkMethodToAdd(QObject* candidate, KVB::Interfaces::NodeBase* list);
    // Enables add and sets label to the reason of checkMethodToAdd for the
    // node of index (disabled, empty label for an index without a node).
    static void updateAddButton(const QModelIndex& index, QWidget* add, QLabel* label,
                                KVB::Interfaces::NodeBase* list);
    static void updateMoveUpDownButtons(const QModelIndex& current, QWidget* up, QWidget* down,
                                        KVB::Interfaces::NodeBase* list);
    // The text updateAddButton shows for a code.
    static QString addCodeText(int code);

    // 1 one y, 2 the y of a multiple linear regression, 3 several y, 0 none.
    static int dependentYTypeOfCommand(QObject* command);
    static int dependentYTypeOfBatch(KVB::Interfaces::NodeBase* list);
    // validatable: the list holds a model validated with y; predictable:
    // any model that predicts.
    static void findModelsInBatch(bool& validatable, bool& predictable, KVB::Interfaces::NodeBase* list);
    // The first cross-validated variable selection of the list, or null.
    static KVB::Interfaces::NodeCommand* findCVVarSelCommand(KVB::Interfaces::NodeBase* list);

    // Hands the chosen cross-validation (kind, number of segments, first
    // sample, segment of every sample) to a model command of the list; the
    // command keeps its algorithm, components, y order, centring and
    // scaling, and its variable weights are reset (every variable weighs
    // 1), as the data it meets in a batch may have other variables.
    // Commands of other kinds are left alone.
    static void applyCVToModels(KVB::Interfaces::NodeMatrix* data, QObject* command, int cvType, int fold,
                                int start, arma::Col<unsigned int> cvIndex);
    // The same for a cross-validated variable selection; everything else it
    // holds stays.
    static void applyCVToVarSels(QObject* command, int cvType, int fold, int start,
                                 arma::Col<unsigned int> cvIndex);

    // The largest number of equal values in v (0 for an empty vector).
    static unsigned largestClassSize(arma::Col<unsigned int> v);
    // Rows and columns of a matrix or subset node; -1 and -1 otherwise.
    static void getMatrixSize(int& rows, int& cols, QObject* node);

    // Puts list into running order in place: the pretreatments in their
    // order, then the first variable selection, then the models in their
    // order. True when a pretreatment had to move ahead of a variable
    // selection or a model (the user is told then).
    static bool arrangeRunningOrder(KVB::Interfaces::NodeBase* list);
    // The text telling that arrangeRunningOrder moved a pretreatment.
    static QString rearrangedText();

    // False (after a warning) when the first interpolation of the list has
    // no label name.
    static bool checkInterpolationMethods(KVB::Interfaces::NodeBase* list);

    // Forced variables of the first variable selection of batch at or
    // beyond nVars: asks to delete them (included ones first); false when
    // the user declines. Lists without such values are never written.
    static bool checkForceIncludeExclude(const int& nVars, KVB::Interfaces::NodeBase* batch);
    // The question checkForceIncludeExclude asks; tests replace it (text in,
    // true for Yes). Null restores the message box.
    using Question = bool (*)(const QString& text);
    static void setQuestionHook(Question hook);

    // The boxes the checks before a run show: a question with Yes and No,
    // or a notice with OK only. Tests replace them all with one hook (kind
    // and text in, true for Yes; the result of a notice is ignored); it
    // takes precedence over the question hook. Null restores the boxes.
    enum BoxKind { YesNoQuestion, OkNotice };
    using BoxHook = bool (*)(BoxKind kind, const QString& text);
    static void setBoxHook(BoxHook hook);

    // Holds every size-dependent parameter of the commands of batch against
    // data, the matrix it is about to run on, command by command in list
    // order. A value out of range is offered a replacement (the method's
    // stored default when that fits, else a bound); Yes writes it into the
    // command at once, anything else ends the check with false. False also
    // when a parameter has no valid value on these data, when an
    // interpolation cannot be checked or ends with its end not above its
    // start, or when a command refuses the value; writes accepted before
    // stay. True when every command passed.
    static bool checkParameterRanges(KVB::Interfaces::NodeMatrix* data, KVB::Interfaces::NodeBase* batch);

    // The parameter panel of command, built on it so that every edit goes
    // into the command; the widget to embed, or null for a command without
    // a panel. Dialog panels are kept until this object goes; the embedded
    // widget belongs to the caller's layout.
    QWidget* createParaWidget(QObject* command);

private:
    QList<QObject*> m_panels;
};
