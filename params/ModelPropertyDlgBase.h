#pragma once

#include <QGroupBox>
#include <QList>
#include <QStringList>

// The base of the group-box model panels (HCA, K-means, KNN, MLR, SVC,
// SVR): the panel is itself the group box "Parameters Setting." a host
// embeds. A subclass builds its fields (createWidget), shows the command's
// values (readParaFromNode), lists its fields with their labels in display
// order (widgetList, labelList) and lays them out with createGridLayout,
// two label/field pairs per row. Filling writes nothing; after that every
// change of a field emits signal_ValueChanged, and slot_ValueChanged writes
// the whole panel into the command once and shows what the command holds.
// A null node, or one of another class, is shown as built and never written.
class ModelPropertyDlgBase : public QGroupBox
{
    Q_OBJECT
public:
    ModelPropertyDlgBase(QObject* node, QWidget* parent = nullptr);

    QObject* node() const { return m_node; }

signals:
    void signal_ValueChanged();

public slots:
    virtual void slot_ValueChanged() = 0;

protected:
    // Lays out labelList and widgetList (a null entry gets an empty
    // placeholder) and connects every combo, spin box and decimal field to
    // signal_ValueChanged.
    void createGridLayout();

    QList<QWidget*> widgetList;
    QStringList labelList;

private:
    QObject* m_node = nullptr;
};
