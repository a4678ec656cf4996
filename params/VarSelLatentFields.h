#pragma once

#include <QObject>

#include <functional>
#include <initializer_list>

class QComboBox;
class QDoubleSpinBox;
class QGridLayout;
class QLabel;
class QSpinBox;
class QWidget;

// The fields of the latent-variable model a variable selection fits: the
// algorithm, the maximum number of PCs, centring and scaling. The algorithm
// cannot be changed in a dialog: it is carried in a hidden selector (and its
// label) from loading to writing, which this class owns. The other fields
// are placed by the method panel that builds them and belong to it.
class VarSelLatentFields
{
public:
    ~VarSelLatentFields();

    QLabel* algorithmLabel = nullptr;
    QLabel* maxPCLabel = nullptr;
    QLabel* centerLabel = nullptr;
    QLabel* scaleLabel = nullptr;
    QComboBox* algorithmComboBox = nullptr;
    QComboBox* centerComboBox = nullptr;
    QComboBox* scaleComboBox = nullptr;
    QSpinBox* maxPCSpinBox = nullptr;

protected:
    // plsAlgorithms: the PLS list, else the PCR list.
    void buildLatentFields(bool plsAlgorithms);
    void loadLatentValues(int maxPC, int algorithm, int center, int scale);
    // The centring and scaling fields with their labels on one row.
    void addCenterScaleRow(QGridLayout* grid, int row) const;

    // The four fields call write when they change.
    void connectLatent(QObject* context, const std::function<void()>& write) const;
    static void connectEach(QObject* context, std::initializer_list<QComboBox*> combos,
                            std::initializer_list<QSpinBox*> spins, const std::function<void()>& write);
    static void connectEach(QObject* context, QDoubleSpinBox* box, const std::function<void()>& write);

    // A panel of the grid: label columns fixed, field columns stretched, no
    // margins.
    static QWidget* panelOf(QGridLayout* grid);
    static int code(const QComboBox* box);
};
