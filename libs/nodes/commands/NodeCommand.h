#pragma once

#include <QDomElement>
#include <QString>
#include <QStringList>

#include "algorithms/KVB_OrvaneDLL_Control_Data.h"
#include "nodes/commands/CommandParms.h"
#include "nodes/core/NodeBase.h"

namespace KVB {
namespace Interfaces {

class NodeMatrix;

// A method command: a node that holds one method's parameters (set with the
// subclass's setParm, which refuses values outside the method's ranges and
// returns false then) and applies the method to a data matrix.
//
// A command class keeps its parameters in one struct and declares its fields
// once in a ParmTable (key, range, default): its constructor calls
// declareParms(table, &m_parms), its typed setParm builds the new struct and
// hands it to takeParms, which refuses it unless the table accepts it. The
// content XML, the reading of files (same checks), Clone and the copy of a
// default record follow from the table.
class NodeCommand : public NodeBase
{
    Q_OBJECT
public:
    explicit NodeCommand(const QString& name = QString(), NodeBase* parent = nullptr);

    // Applies the method to matrix in place. Returns 0 on success; otherwise
    // a non-zero code, the reason sent through reportMsg, and the matrix left
    // as it was. Never throws. yNames choose Y columns by title for methods
    // that need a dependent variable; flag is not used by the pretreatments;
    // control is polled for pause and cancel. The base has no method to run.
    virtual int Apply2Matrix(NodeMatrix* matrix, QStringList yNames, bool flag,
                             const KVB_OrvaneDLL_Control_Data& control);

    // The declared parameters; null for a command without any.
    const ParmTable* parmTable() const { return m_parmTable; }
    // A declared numeric field by key (NaN for an unknown key), and its text
    // for a Text field.
    double parmValue(const QString& key) const;
    QString parmText(const QString& key) const;
    // Sets one declared numeric field when the table accepts the result;
    // empty then, else the reason (and nothing changed).
    QString setParmValue(const QString& key, double value);
    // Takes the declared parameters of other, a command of the same class
    // (a default record); false and nothing changed otherwise.
    bool copyParmsFrom(const NodeCommand* other);

    // What becomes of the method when a model made from its output meets
    // samples it has not seen (see MakingMethods).
    enum class NewSampleUse {
        Repeat,     // the samples are treated as the data were (with what it fitted)
        PassOver,   // it changed the values, not their form (noise added): the samples skip it
        CannotRepeat,   // it cannot be done again on other samples (a manual correction)
    };
    virtual NewSampleUse newSampleUse() const { return NewSampleUse::Repeat; }
    // Whether other does to samples what this does: the same class and
    // parameters (and, where a class keeps more, the same of that too).
    virtual bool sameMethodAs(const NodeCommand& other) const;

    void Save2XML_Content(QDomDocument& doc, QDomElement& content) override;
    void ReadFromXML_Content(QDomElement& content) override;

protected:
    // Called once by the constructor of a class with parameters: parms is
    // its struct (a member), set to the table's defaults here.
    void declareParms(const ParmTable& table, void* parms);
    // The parameters' own part of the content, for a class that places
    // other content before them (the default Save2XML_Content/
    // ReadFromXML_Content call these after NodeBase's).
    void saveDeclaredParms(QDomDocument& doc, QDomElement& content) const;
    void readDeclaredParms(const QDomElement& content);
    // The one setter behind the typed setParm: takes next into mine when
    // the table accepts it, else returns false and keeps mine.
    template <class P>
    bool takeParms(P& mine, const P& next)
    {
        if (!m_parmTable || !m_parmTable->check(&next).isEmpty())
            return false;
        mine = next;
        parmsChanged();
        return true;
    }
    // Called after the parameters were set through this class (a method that
    // keeps what it fitted drops it: it was fitted with other parameters).
    virtual void parmsChanged() {}
    // Whether the parameters act on the new samples a stored model treats
    // (a pretreatment): read as a part of a model, such a command must hold
    // every declared parameter. A model command is stood for by its model and
    // a variable selection by the selection it keeps; their parameters that
    // earlier files lack are read with their defaults, as everywhere.
    virtual bool treatsNewSamples() const { return false; }

    // Sends text through reportMsg and returns code.
    int failRun(const QString& text, int code = -1);
    // A finite double attribute, or fallback when absent; anything else
    // raises FileFormatError.
    static double readDouble(const QDomElement& e, const QString& name, double fallback);
    // Raises FileFormatError with why unless ok: parameters read from a file
    // pass the same checks as setParm.
    static void requireValid(bool ok, const QString& why);

private:
    const ParmTable* m_parmTable = nullptr;
    void* m_parms = nullptr;
};

} // namespace Interfaces
} // namespace KVB
