#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class MethodActionHost;
class ParameterRangeCheck;
class QDialog;
class QObject;
class QWidget;
namespace KVB::Interfaces {
class NodeBase;
class NodeCommand;
class NodeMatrix;
}

// What the default-parameter editor shows of one method: the panel it keeps
// (and deletes), the widget it shows, and the moves between the panel and
// the stored defaults.
struct MethodDefaultsPanel
{
    QWidget* panel = nullptr;
    QWidget* shown = nullptr;
    std::function<void()> store;     // panel to store
    std::function<void()> refresh;   // store to panel
};

// Everything the program knows of a method outside its command node, in one
// entry per command type code: the launcher the project tree's menus offer,
// the parameter panel of a listed command, the default-parameter editor's
// panel, a model's parameter dialog, the range check before a batch runs and
// the batch rules. What the program does with a fitted model of a kind is
// its ModelKind (nodes/models/ModelKinds.h), keyed by the model's type. Each
// family fills its entries from its own folder (registerPretreatMethods,
// registerModelMethods, ...); the batch editors, the default-parameter
// editor, the launch lists and the main window read them.
//
// The entries hold factories only, so this registry needs no widget class.
class MethodRegistry
{
public:
    enum Family { Partition, Pretreat, Model, VarSel };

    // The dependent variables a command needs (dependentYTypeOfCommand).
    enum YKind { NoY = 0, OneY = 1, MlrY = 2, SeveralY = 3 };

    using DefaultsCopies = std::vector<std::unique_ptr<KVB::Interfaces::NodeBase>>;

    struct Entry
    {
        // The command type code; 0 for a launcher that has no command of its own.
        int type = 0;
        // Names a launcher without a type code that a main window slot runs.
        QString name;
        Family family = Pretreat;

        // The launcher: its text (translated in the context "MethodActionLists";
        // mark it with QT_TRANSLATE_NOOP) and what it runs. Launchers are
        // offered in the order they were registered.
        const char* text = nullptr;
        std::function<void(MethodActionHost& host)> launch;

        // The parameter panel of a listed command, built on it so that every
        // edit goes into it: the widget to embed. Objects that must live as
        // long as the caller's CommonOPAboutBatch go into keep.
        std::function<QWidget*(KVB::Interfaces::NodeBase* command, QList<QObject*>& keep)> batchPanel;

        // The default-parameter editor's panel, kept under defaultsKey;
        // pressed is the catalogue's node, copies keeps what the panel edits.
        QString defaultsKey;
        std::function<MethodDefaultsPanel(KVB::Interfaces::NodeBase* pressed, DefaultsCopies& copies)> defaultsPanel;

        // Holds the command's size-bound parameters against the data before a
        // batch runs; false ends the check.
        std::function<bool(ParameterRangeCheck& check, KVB::Interfaces::NodeCommand* command)> checkRanges;

        // A model's parameter dialog on a command, for the data the model
        // will be fitted to (the workflow's pretreatment step), or none.
        std::function<QDialog*(KVB::Interfaces::NodeBase* command, KVB::Interfaces::NodeMatrix* data)>
            parameterDialog;

        // Batch rules (which sets a batch offers for a model follows from
        // its ModelKind).
        YKind y = NoY;
        // Takes the cross-validation chosen when a batch is applied.
        bool crossValidated = false;
    };

    static MethodRegistry& instance();

    // Adds an entry; one of a type code (or name) already registered replaces it.
    void add(Entry entry);
    const Entry* find(int type) const;
    const Entry* findNamed(const QString& name) const;
    // The entries of a family that have a launcher, in registration order.
    QList<const Entry*> launchers(Family family) const;

private:
    MethodRegistry() = default;

    std::vector<std::unique_ptr<Entry>> m_entries;
};
