/*
 * Collects the settings of a 3-D scatter plot of a matrix in a form of combo boxes. The boxes hold
 * the live state; their change signals run slots that write the caller's two flags or the key
 * members, which the getters hand out afterwards. A style change takes the longest path: it resets
 * the priority, rebuilds the axis lists, applies the selection limits and then decides which rows
 * are visible. Slots go on using the matrix and the flag pointers, so these have to stay valid
 * while the dialog can be operated.
 */
#include "plot2d/dialogs/PlotTypeDlg3D.h"

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/plot/PlotInterface.h"
#include "plot2d/dialogs/PlotTypeDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace KVB::Interfaces;

// The boxes are filled before their signals are connected, so construction writes nothing to the
// caller's flags: both keep their initial values until the style or the priority changes. The axis
// keys start as the running-number key, in step with "No.", the first entry of both axis boxes. A
// null matrix leaves the axis boxes with "No." alone and the dependent box empty.
PlotTypeDlg3D::PlotTypeDlg3D(bool* isRow, bool* isExterior, NodeMatrix* matrix, int selectedRows,
                             int selectedColumns)
    : QDialog(nullptr),
      m_isRow(isRow),
      m_isExterior(isExterior),
      m_axisX(PlotInterface::numberFromOneKey()),
      m_axisY(PlotInterface::numberFromOneKey()),
      m_matrix(matrix),
      m_selectedRows(selectedRows),
      m_selectedColumns(selectedColumns)
{
    m_styleLabel = new QLabel(tr("Plot Style"));
    m_priorityLabel = new QLabel(tr("Priority"));
    m_axisXLabel = new QLabel(tr("x-axis"));
    m_axisYLabel = new QLabel(tr("y-axis"));
    m_dependentLabel = new QLabel(tr("Dependant Variable y"));
    auto box = [](const char* name) {
        auto* b = new QComboBox;
        b->setObjectName(QLatin1String(name));
        return b;
    };
    m_styleBox = box("styleBox");
    m_priorityBox = box("priorityBox");
    m_axisXBox = box("axisXBox");
    m_axisYBox = box("axisYBox");
    m_dependentBox = box("dependentBox");
    m_okBtn = new QPushButton(tr("OK"));
    m_okBtn->setObjectName(QStringLiteral("okButton"));
    m_cancelBtn = new QPushButton(tr("Cancel"));
    m_cancelBtn->setObjectName(QStringLiteral("cancelButton"));

    m_styleBox->addItem(tr("External Plot"));
    m_styleBox->addItem(tr("Internal Plot"));
    m_priorityBox->addItem(tr("Row First"));
    m_priorityBox->addItem(tr("Column First"));
    PlotTypeDlg::addRunningEntry(m_axisXBox);
    PlotTypeDlg::addRunningEntry(m_axisYBox);
    if (m_matrix) {
        // The name lines are offered only until the priority changes.
        PlotTypeDlg::addAxisEntries(m_axisXBox, m_matrix->getX_Title(), m_matrix->getXrowGUIDs(), true);
        PlotTypeDlg::addAxisEntries(m_axisXBox, m_matrix->getColNamesTitles(), m_matrix->getColNamesGUIDs(), false);
        PlotTypeDlg::addAxisEntries(m_axisYBox, m_matrix->getY_Title(), m_matrix->getYcolGUIDs(), true);
        PlotTypeDlg::addAxisEntries(m_axisYBox, m_matrix->getRowNamesTitles(), m_matrix->getRowNamesGUIDs(), false);
        PlotTypeDlg::addAxisEntries(m_dependentBox, m_matrix->getY_Title(), m_matrix->getYcolGUIDs(), true);
    }

    m_grid = new QGridLayout;
    m_grid->addWidget(m_styleLabel, 0, 0);
    m_grid->addWidget(m_styleBox, 0, 1);
    m_grid->addWidget(m_priorityLabel, 1, 0);
    m_grid->addWidget(m_priorityBox, 1, 1);
    m_grid->addWidget(m_axisXLabel, 2, 0);
    m_grid->addWidget(m_axisXBox, 2, 1);
    m_grid->addWidget(m_axisYLabel, 3, 0);
    m_grid->addWidget(m_axisYBox, 3, 1);
    m_grid->addWidget(m_dependentLabel, 4, 0);
    m_grid->addWidget(m_dependentBox, 4, 1);
    // The dialog opens as an external plot, which has no dependent column. The explicit hide() is
    // needed because a child that was never hidden appears together with its dialog.
    m_dependentLabel->hide();
    m_dependentBox->hide();
    m_grid->setColumnStretch(1, 1);
    m_grid->setSpacing(6);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_okBtn);
    buttons->addWidget(m_cancelBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(m_grid);
    layout->addStretch();
    layout->addLayout(buttons);

    const auto changed = QOverload<int>::of(&QComboBox::currentIndexChanged);
    connect(m_priorityBox, changed, this, &PlotTypeDlg3D::isRowChange);
    connect(m_priorityBox, changed, this, &PlotTypeDlg3D::reframeLayout);
    connect(m_axisXBox, changed, this, &PlotTypeDlg3D::isAxisXChange);
    connect(m_axisYBox, changed, this, &PlotTypeDlg3D::isAxisYChange);
    connect(m_styleBox, changed, this, &PlotTypeDlg3D::isExteriorChange);
    connect(m_styleBox, changed, this, &PlotTypeDlg3D::reframeLayout);
    connect(m_dependentBox, changed, this, &PlotTypeDlg3D::doWhenRespondYChanged);
    connect(m_okBtn, &QPushButton::clicked, this, &PlotTypeDlg3D::okBtnSlot);
    connect(m_cancelBtn, &QPushButton::clicked, this, &PlotTypeDlg3D::cancelBtnSlot);

    // The style is still external at this point, so this call can lock the style box but not the
    // priority, even when just one of the two counts is below 3.
    applySelectionLimits();

    resize(320, 155);
    setWindowFlags(Qt::WindowStaysOnTopHint);
    setWindowTitle(tr("3D Scatter"));
    setWindowIcon(QIcon(QStringLiteral(":/res/plot_3DScatter.png")));
    setSizeGripEnabled(true);
    m_okBtn->setIcon(QIcon(QStringLiteral(":/res/OK_Btn.png")));
    m_cancelBtn->setIcon(QIcon(QStringLiteral(":/res/Cancel_Btn.png")));
}

bool PlotTypeDlg3D::isInternal() const
{
    return m_styleBox->currentIndex() == 1;
}

// Restricts the boxes to what the selection can supply. With 2 rows and 2 columns the style is
// fixed at external. With 2 rows and 5 columns just the columns can give three lines, so an
// internal plot is locked to "Column First"; 5 rows and 2 columns lock it to "Row First". With 3
// or more of both, nothing is touched.
void PlotTypeDlg3D::applySelectionLimits()
{
    // An internal plot takes three lines of the selection as its axes.
    const bool fewRows = m_selectedRows < 3;
    const bool fewColumns = m_selectedColumns < 3;
    if (fewRows && fewColumns) {
        m_styleBox->setCurrentIndex(0);
        m_styleBox->setEnabled(false);
    } else if (fewRows != fewColumns) {
        if (isInternal()) {
            // If this moves the index, the box's signal runs isRowChange, which brings the
            // caller's row flag into line with the forced priority.
            m_priorityBox->setCurrentIndex(fewRows ? 1 : 0);
            m_priorityBox->setEnabled(false);
        } else {
            m_priorityBox->setEnabled(true);
        }
    }
}

// Publishes the priority, then rebuilds both axis lists or, for an internal plot, empties and
// disables them. Either priority gets the same lists: X rows for x, Y columns for y.
void PlotTypeDlg3D::isRowChange()
{
    if (m_isRow)
        *m_isRow = m_priorityBox->currentIndex() == 0;
    if (!isInternal()) {
        m_axisXBox->clear();
        m_axisXBox->setEnabled(true);
        PlotTypeDlg::addRunningEntry(m_axisXBox);
        m_axisYBox->clear();
        m_axisYBox->setEnabled(true);
        PlotTypeDlg::addRunningEntry(m_axisYBox);
        if (m_matrix) {
            PlotTypeDlg::addAxisEntries(m_axisXBox, m_matrix->getX_Title(), m_matrix->getXrowGUIDs(), true);
            PlotTypeDlg::addAxisEntries(m_axisYBox, m_matrix->getY_Title(), m_matrix->getYcolGUIDs(), true);
        }
        // Refilling drops an earlier pick. Reading the current entries puts both keys back to the
        // first one, "No.", so that they match what the boxes show.
        isAxisXChange(m_axisXBox->currentIndex());
        isAxisYChange(m_axisYBox->currentIndex());
    } else {
        // The axis keys keep their last values.
        m_axisXBox->clear();
        m_axisXBox->setEnabled(false);
        m_axisYBox->clear();
        m_axisYBox->setEnabled(false);
    }
}

void PlotTypeDlg3D::isAxisXChange(int index)
{
    PlotTypeDlg::axisKeyAt(m_axisXBox, index, m_axisX, m_axisXNumeric);
}

void PlotTypeDlg3D::isAxisYChange(int index)
{
    PlotTypeDlg::axisKeyAt(m_axisYBox, index, m_axisY, m_axisYNumeric);
}

// Restarts the form for the new style. For example, with 2 rows and 5 columns a switch to internal
// first resets the priority to "Row First" and sets the row flag to true; applySelectionLimits
// then moves it to "Column First", and the signal of that change sets the flag to false.
void PlotTypeDlg3D::isExteriorChange()
{
    if (m_isExterior)
        *m_isExterior = !isInternal();
    {
        // Refilled quietly: the priority's own slots run once, below.
        const QSignalBlocker block(m_priorityBox);
        m_priorityBox->clear();
        m_priorityBox->addItem(tr("Row First"));
        m_priorityBox->addItem(tr("Column First"));
        m_priorityBox->setCurrentIndex(0);
    }
    // Lifts a lock left by an earlier internal choice. This has to precede applySelectionLimits,
    // which may lock the box again.
    m_priorityBox->setEnabled(true);
    isRowChange();
    applySelectionLimits();
    reframeLayout();
}

// An external plot shows the two axis rows, an internal "Column First" plot the dependent row, and
// an internal "Row First" plot neither.
void PlotTypeDlg3D::reframeLayout()
{
    const bool external = !isInternal();
    m_axisXLabel->setVisible(external);
    m_axisXBox->setVisible(external);
    m_axisYLabel->setVisible(external);
    m_axisYBox->setVisible(external);
    const bool dependent = !external && m_priorityBox->currentIndex() == 1;
    m_dependentLabel->setVisible(dependent);
    m_dependentBox->setVisible(dependent);
}

// The numeric flag is a throwaway output: no getter reports it for the dependent column.
void PlotTypeDlg3D::doWhenRespondYChanged(int index)
{
    bool numeric = true;
    PlotTypeDlg::axisKeyAt(m_dependentBox, index, m_dependentY, numeric);
}

void PlotTypeDlg3D::okBtnSlot()
{
    // The first Y column is preselected before the signals are connected, so its key is picked up
    // here if the user never touches the box. This also happens for an external plot, so a filled
    // dependent key does not tell that the plot is internal.
    doWhenRespondYChanged(m_dependentBox->currentIndex());
    m_ok = true;
    hide();
}

// Flags and keys are not rolled back. Since hide() sets no dialog result, the caller has to tell
// the buttons apart by isOkClicked(), not by what exec() returns.
void PlotTypeDlg3D::cancelBtnSlot()
{
    m_ok = false;
    hide();
}
