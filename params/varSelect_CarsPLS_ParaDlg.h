#pragma once

#include <QDialog>
#include <QPointer>

#include "params/VarSelCvFields.h"
#include "params/VarSelLatentFields.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QSpinBox;

// The parameters of CARS with PLS models: the cross-validation (kind,
// K-fold, starting sample), the maximum number of PCs, the running times,
// random sampling with its ratio, centring and scaling, in one group box
// "Default Parameters" that a host places in its own layout. CARS chooses its
// variables itself: the dialog has no threshold, maximum number of
// variables or forced lists.
//
// Built on a command it shows the command's values, writes nothing while it
// fills, and from then on writes every change at once; built without one it
// shows the stored defaults and stores them on setValueToDefault. The
// dialog owns its group box.
class varSelect_CarsPLS_ParaDlg : public QDialog, public VarSelLatentFields, public VarSelCvFields
{
    Q_OBJECT
public:
    // command: the edited command, or null for the stored defaults.
    explicit varSelect_CarsPLS_ParaDlg(QObject* command);
    ~varSelect_CarsPLS_ParaDlg() override;

    QPointer<QObject> command;
    QPointer<QGroupBox> paraGroupBox;
    QSpinBox* timesSpinBox = nullptr;
    QLabel* ratioLabel = nullptr;
    QDoubleSpinBox* ratioSpinBox = nullptr;
    QCheckBox* randSamplingCheckBox = nullptr;

    void loadMethodValues(int fold, int maxPC, int startIndex, int times, double ratio, bool randSampling,
                          int algorithm, int cvType, int cvYOrder, int center, int scale);
    bool loadFromDefaults();
    bool loadFromCommand();
    bool setValueToDefault();

public slots:
    bool setValueToNode();
    // Shows the sampling ratio while random sampling is checked.
    void slot_stateChanged(int state);

private:
    void buildParameterGroup();
};
