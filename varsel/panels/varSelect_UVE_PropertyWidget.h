#pragma once

#include <QString>
#include <QWidget>

class QSpinBox;

// The parameter panel of the UVE methods: the number of noise variables
// appended to the data. The dialog or pane that embeds it reads and writes
// the box directly; each flavour names its default record.
class varSelect_UVE_PropertyWidget : public QWidget
{
    Q_OBJECT
public:
    // Sets the box from the flavour's default record.
    void setParaDefaultValue();

    QSpinBox* noiseVarNumSpinBox = nullptr;

protected:
    // defaultKey: the flavour's record; labelMinWidth: the label column's
    // least width (0 for none); lockWhenApplying: disable the box in a
    // validation or prediction project.
    varSelect_UVE_PropertyWidget(const QString& defaultKey, int labelMinWidth, bool lockWhenApplying,
                                 QWidget* parent);

private:
    QString m_defaultKey;
};
