#pragma once

#include <QDialog>

#include "params/ParmTableFields.h"

class QGroupBox;

namespace KVB {
namespace Interfaces {
class NodeBase;
}
}

// A pretreatment panel whose every editor is a declared field of its
// command: a subclass names the command class, the captions and the layout
// (build()) and keeps its named members pointing at the editors. Every edit
// writes the command once; the widgets then show what it holds. Hosts embed
// mGroupBox; the panel itself is never shown.
class ParmTablePanel : public QDialog
{
    Q_OBJECT
public:
    // Shows the method's stored defaults and writes them into the command.
    void setParaDefaultValue();

    KVB::Interfaces::NodeBase* mCommandNode = nullptr;
    QGroupBox* mGroupBox = nullptr;

signals:
    // A parameter changed; the command already holds it.
    void paraChanged();

public slots:
    // Command to widgets.
    void getParas();
    // Widgets to command, once; the widgets then show what the command holds.
    void setParas();

protected:
    explicit ParmTablePanel(KVB::Interfaces::NodeBase* node);

    // Builds the group box titled title with the editors of fields, shows
    // the command and then follows the user's edits.
    void build(const QString& title, ParmTableFields::Layout layout, const ParmTableFields::Access& access,
               const QVector<ParmTableFields::Field>& fields);
    const ParmTableFields& fields() const { return m_fields; }

private:
    void onValueEdited();
    bool writeCommand();

    ParmTableFields m_fields;
};
