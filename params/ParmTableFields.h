#pragma once

#include <QObject>
#include <QPair>
#include <QString>
#include <QVector>

#include <functional>
#include <limits>

class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QSpinBox;
class QWidget;

namespace KVB {
namespace Interfaces {
class NodeBase;
class ParmTable;
struct ParmField;
}
}

// The editors of a panel whose every field is a declared parameter of its
// command class: a caption and a spin box, double spin box or combo box per
// field, laid out in the panel's group box, shown from the command's
// parameter struct and written back into it in one piece (as the class's
// typed setter does). A panel owns one and forwards its slots to it.
class ParmTableFields
{
public:
    // How the fields reach the parameter struct of one command class.
    struct Access
    {
        const KVB::Interfaces::ParmTable* table = nullptr;
        // The parameters of node, null when node is not of the class.
        std::function<const void*(KVB::Interfaces::NodeBase*)> parmsOf;
        // The parameters of the stored default record, null without one.
        std::function<const void*()> defaults;
        // Fills a copy of node's parameters and hands it to the command;
        // whether it took them. node is of the class.
        std::function<bool(KVB::Interfaces::NodeBase*, const std::function<void(void*)>&)> write;
    };
    // The access for a command class Cmd (with Parms, parms(), setParms(),
    // table() and defaultRecord()); fix, when given, completes every struct
    // written with what the panel always hands over beside its fields.
    template <class Cmd>
    static Access accessOf(void (*fix)(typename Cmd::Parms&) = nullptr);

    // One field: its declared key, its caption and its editor.
    struct Field
    {
        enum Editor { Spin, DoubleSpin, Combo };
        const char* key = "";
        QString label;
        Editor editor = Spin;
        // Spin: shown as the stored value plus offset (a 0-based index shown
        // 1-based); its step when set (stepped()).
        int offset = 0;
        // DoubleSpin: shown as the stored value times factor (a fraction as a
        // percentage); decimals and step when set (else Qt's own), a suffix,
        // and bounds narrower than the declared ones.
        double factor = 1.0;
        int decimalCount = -1;
        double stepSize = 0;
        QString suffixText;
        double least = std::numeric_limits<double>::quiet_NaN();
        double most = std::numeric_limits<double>::quiet_NaN();
        // Combo: the items listed (text, code); the items added only when
        // the command holds their code, so that it is kept; whether the
        // declared default is current before any command is read.
        QVector<QPair<QString, int>> items;
        QVector<QPair<QString, int>> reserve;
        bool startAtDefault = false;

        static Field spin(const char* key, const QString& label, int offset = 0);
        static Field number(const char* key, const QString& label, int decimals = -1, double step = 0);
        static Field combo(const char* key, const QString& label, const QVector<QPair<QString, int>>& items);
        Field& stepped(double step);
        Field& percent(const QString& suffix);
        Field& bounds(double least, double most);
        Field& reserved(const QVector<QPair<QString, int>>& items);
        Field& atDefault();
    };

    // How the captions and editors are laid out: one row; caption and
    // editor per row; two captions and editors per row.
    enum Layout { Row, TwoColumns, FourColumns };

    // Builds the captions and editors of fields, in order, into box with
    // layout, and gives the editors their declared ranges.
    void build(QGroupBox* box, Layout layout, const Access& access, const QVector<Field>& fields);
    // Calls edited whenever the user changes an editor (context owns the connections).
    void connectEdits(QObject* context, const std::function<void()>& edited);

    // Command to editors; nothing when node is not of the class.
    void show(KVB::Interfaces::NodeBase* node);
    // Editors to command, once, and the editors then show what it holds;
    // false when node is not of the class or refused the values.
    bool write(KVB::Interfaces::NodeBase* node);
    // The stored defaults to the editors; false without a record.
    bool showDefaults();

    QLabel* label(int i) const { return m_rows.at(i).label; }
    QSpinBox* spinBox(int i) const;
    QDoubleSpinBox* doubleSpinBox(int i) const;
    QComboBox* comboBox(int i) const;

private:
    struct Entry
    {
        Field field;
        const KVB::Interfaces::ParmField* parm = nullptr;
        QLabel* label = nullptr;
        QWidget* editor = nullptr;
    };
    void showValues(const void* parms);
    void takeValues(void* parms) const;
    void showCode(const Entry& entry, int code);

    Access m_access;
    QVector<Entry> m_rows;
};

template <class Cmd>
ParmTableFields::Access ParmTableFields::accessOf(void (*fix)(typename Cmd::Parms&))
{
    Access a;
    a.table = &Cmd::table();
    a.parmsOf = [](KVB::Interfaces::NodeBase* node) -> const void* {
        auto* cmd = qobject_cast<Cmd*>(node);
        return cmd ? &cmd->parms() : nullptr;
    };
    a.defaults = []() -> const void* {
        auto* rec = Cmd::defaultRecord();
        return rec ? &rec->parms() : nullptr;
    };
    a.write = [fix](KVB::Interfaces::NodeBase* node, const std::function<void(void*)>& fill) {
        auto* cmd = qobject_cast<Cmd*>(node);
        typename Cmd::Parms p = cmd->parms();
        fill(&p);
        if (fix)
            fix(p);
        return cmd->setParms(p);
    };
    return a;
}
