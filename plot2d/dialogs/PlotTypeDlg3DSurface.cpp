/*
 * Lets the user pick the x and y lines of a 3-D surface from two combo boxes. The constructor
 * fills both lists once from the matrix; after that, a change of either box copies the entry's key
 * and numeric flag into members, which the getters return once the dialog is hidden.
 */
#include "plot2d/dialogs/PlotTypeDlg3DSurface.h"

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

// Both keys start as the running-number key because "No." is added first and so becomes the
// current entry. An untouched dialog therefore reports the running number for both axes. A null
// matrix is accepted and leaves "No." as the single choice.
PlotTypeDlg3DSurface::PlotTypeDlg3DSurface(NodeMatrix* matrix)
    : QDialog(nullptr),
      m_axisX(PlotInterface::numberFromOneKey()),
      m_axisY(PlotInterface::numberFromOneKey()),
      m_matrix(matrix)
{
    m_axisXBox = new QComboBox;
    m_axisXBox->setObjectName(QStringLiteral("axisXBox"));
    m_axisYBox = new QComboBox;
    m_axisYBox->setObjectName(QStringLiteral("axisYBox"));
    m_okBtn = new QPushButton(tr("OK"));
    m_okBtn->setObjectName(QStringLiteral("okButton"));
    m_cancelBtn = new QPushButton(tr("Cancel"));
    m_cancelBtn->setObjectName(QStringLiteral("cancelButton"));

    PlotTypeDlg::addRunningEntry(m_axisXBox);
    PlotTypeDlg::addRunningEntry(m_axisYBox);
    if (m_matrix) {
        PlotTypeDlg::addAxisEntries(m_axisXBox, m_matrix->getX_Title(), m_matrix->getXrowGUIDs(), true);
        PlotTypeDlg::addAxisEntries(m_axisYBox, m_matrix->getY_Title(), m_matrix->getYcolGUIDs(), true);
    }

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("x-axis")), 0, 0);
    grid->addWidget(m_axisXBox, 0, 1);
    grid->addWidget(new QLabel(tr("y-axis")), 1, 0);
    grid->addWidget(m_axisYBox, 1, 1);
    grid->setColumnStretch(1, 1);
    grid->setSpacing(6);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_okBtn);
    buttons->addWidget(m_cancelBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addLayout(buttons);

    // Connected after the lists are filled, so the key slots run for later changes and not while
    // entries are being added.
    connect(m_axisXBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PlotTypeDlg3DSurface::isAxisXChange);
    connect(m_axisYBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PlotTypeDlg3DSurface::isAxisYChange);
    connect(m_okBtn, &QPushButton::clicked, this, &PlotTypeDlg3DSurface::okBtnSlot);
    connect(m_cancelBtn, &QPushButton::clicked, this, &PlotTypeDlg3DSurface::cancelBtnSlot);

    resize(270, 109);
    setWindowFlags(Qt::WindowStaysOnTopHint);
    setWindowTitle(tr("3D Surface"));
    setWindowIcon(QIcon(QStringLiteral(":/res/plot_3DSurface.png")));
    setSizeGripEnabled(true);
    m_okBtn->setIcon(QIcon(QStringLiteral(":/res/OK_Btn.png")));
    m_cancelBtn->setIcon(QIcon(QStringLiteral(":/res/Cancel_Btn.png")));
}

// An entry without a key leaves the previous x key and flag in force, although the box shows the
// new entry.
void PlotTypeDlg3DSurface::isAxisXChange(int index)
{
    PlotTypeDlg::axisKeyAt(m_axisXBox, index, m_axisX, m_axisXNumeric);
}

void PlotTypeDlg3DSurface::isAxisYChange(int index)
{
    PlotTypeDlg::axisKeyAt(m_axisYBox, index, m_axisY, m_axisYNumeric);
}

// The keys are already up to date here, as the change slots store them at once; just the flag
// remains to be set.
void PlotTypeDlg3DSurface::okBtnSlot()
{
    m_ok = true;
    hide();
}

// Axis picks are not undone, so the getters still return them; isOkClicked() is what tells the
// caller to ignore them.
void PlotTypeDlg3DSurface::cancelBtnSlot()
{
    m_ok = false;
    hide();
}
