/*
 * Asks how to draw a selection of a matrix: one curve per row or per column, and what serves as
 * the x-axis. The priority decides which x-axis entries are offered, so isRowChange refills that
 * box and then has isAxisXChange take over the key of the entry shown. The row choice goes
 * straight to the caller's bool with each change, while the axis key and its numeric flag are kept
 * in members. The buttons only record the answer in m_ok and hide the dialog.
 */
#include "plot2d/dialogs/PlotTypeDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/plot/PlotInterface.h"

using namespace KVB::Interfaces;

namespace {

// Item data of an x-axis entry: its key, and whether that key is numeric.
constexpr int kKeyRole = Qt::UserRole;
constexpr int kNumericRole = Qt::UserRole + 1;

} // namespace

void PlotTypeDlg::addAxisEntries(QComboBox* box, const QVector<QString>& titles, const QStringList& guids,
                                 bool numeric)
{
    for (int i = 0; i < titles.size(); ++i) {
        box->addItem(titles.at(i));
        // A title beyond the end of the GUID list is shown but has no key.
        if (i < guids.size()) {
            // The box may already hold entries, so the position is count() - 1 and not i. After
            // two name entries and "No.", the first value title has i = 0 but sits at index 3.
            box->setItemData(box->count() - 1, guids.at(i), kKeyRole);
            box->setItemData(box->count() - 1, numeric, kNumericRole);
        }
    }
}

// This entry has a key whatever the matrix holds, so a filled box offers at least one usable
// choice.
void PlotTypeDlg::addRunningEntry(QComboBox* box)
{
    box->addItem(tr("No."));
    box->setItemData(box->count() - 1, PlotInterface::numberFromOneKey(), kKeyRole);
    box->setItemData(box->count() - 1, true, kNumericRole);
}

// isRow and isExterior may be null. If isRow is given, it must stay valid as long as the priority
// can change, because isRowChange writes through it. A null matrix leaves "No." as the only x-axis
// entry.
PlotTypeDlg::PlotTypeDlg(int curveType, int selectionShape, bool* isRow, bool* isExterior, NodeMatrix* matrix,
                         bool disablePriority)
    : QDialog(nullptr),
      m_disablePriority(disablePriority),
      m_isRow(isRow),
      m_isExterior(isExterior),
      m_axisX(PlotInterface::numberFromOneKey()),
      m_matrix(matrix),
      m_curveType(curveType),
      m_selectionShape(selectionShape)
{
    // Written once, here; no control of the dialog changes it later.
    if (m_isExterior)
        *m_isExterior = true;

    m_axisXBox = new QComboBox;
    m_axisXBox->setObjectName(QStringLiteral("axisXBox"));
    m_okBtn = new QPushButton(tr("OK"));
    m_okBtn->setObjectName(QStringLiteral("okButton"));
    m_cancelBtn = new QPushButton(tr("Cancel"));
    m_cancelBtn->setObjectName(QStringLiteral("cancelButton"));
    m_priorityBox = new QComboBox;
    m_priorityBox->setObjectName(QStringLiteral("priorityBox"));

    m_priorityBox->addItem(QIcon(), tr("Row First"));
    m_priorityBox->addItem(QIcon(), tr("Column First"));
    // Shape 0 (whole rows) and 4 (exactly one row) draw one curve per row.
    m_priorityBox->setCurrentIndex(selectionShape == 0 || selectionShape == 4 ? 0 : 1);
    // No signal is connected yet, so the first fill of the x-axis box and the first write to
    // *isRow need this direct call. It also makes the preset count when the priority box is
    // disabled next.
    isRowChange();
    if (m_disablePriority)
        m_priorityBox->setEnabled(false);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Priority")), 0, 0);
    grid->addWidget(m_priorityBox, 0, 1);
    grid->addWidget(new QLabel(tr("x-axis")), 1, 0);
    grid->addWidget(m_axisXBox, 1, 1);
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

    // Connected after the boxes are filled and preset, so the setup does not run the slots.
    connect(m_priorityBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &PlotTypeDlg::isRowChange);
    connect(m_axisXBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &PlotTypeDlg::isAxisXChange);
    connect(m_okBtn, &QPushButton::clicked, this, &PlotTypeDlg::okBtnSlot);
    connect(m_cancelBtn, &QPushButton::clicked, this, &PlotTypeDlg::cancelBtnSlot);

    resize(270, 109);
    setWindowFlags(Qt::WindowStaysOnTopHint);
    setWindowTitle(curveTypeTitle(curveType));
    setWindowIcon(curveTypeIcon(curveType));
    setSizeGripEnabled(true);
    m_okBtn->setIcon(QIcon(QStringLiteral(":/res/OK_Btn.png")));
    m_cancelBtn->setIcon(QIcon(QStringLiteral(":/res/Cancel_Btn.png")));
    isAxisXChange(m_axisXBox->currentIndex());
}

QString PlotTypeDlg::curveTypeTitle(int curveType)
{
    switch (curveType) {
    case PlotLine:
        return tr("Line");
    case PlotScatter:
        return tr("Scatter");
    case PlotArea:
        return tr("Area");
    case PlotStick:
        return tr("Stick");
    case PlotBar:
        return tr("Bar");
    case Plot3DScatter:
        return tr("3D Scatter");
    case Plot3DSurface:
        return tr("3D Surface");
    case PlotImage:
        return tr("Image");
    // This type has a title but no case in curveTypeIcon, where it gets the line icon.
    case 9:
        return tr("Dot line");
    default:
        return tr("Unknown");
    }
}

QIcon PlotTypeDlg::curveTypeIcon(int curveType)
{
    // The default stands for PlotLine, for 9 and for any type not listed below, so there is an
    // icon name even where the title is "Unknown".
    const char* file = "plot_Line.png";
    switch (curveType) {
    case PlotScatter:
        file = "plot_Scatter.png";
        break;
    case PlotArea:
        file = "plot_Area.png";
        break;
    case PlotStick:
        file = "plot_Stick.png";
        break;
    case PlotBar:
        file = "plot_Bar.png";
        break;
    case Plot3DScatter:
        file = "plot_3DScatter.png";
        break;
    case Plot3DSurface:
        file = "plot_3DSurface.png";
        break;
    case PlotImage:
        file = "plot_Spectrogram.png";
        break;
    default:
        break;
    }
    return QIcon(QStringLiteral(":/res/") + QLatin1String(file));
}

// A curve along a row has one point per column, so row first offers the column names and the X
// rows; column first offers the row names and the Y columns. Names come first, then "No.", then
// numeric axes. With two name lists and one X row, "No." is at index 2 and the X row at 3.
void PlotTypeDlg::fillAxisX(QComboBox* box, const NodeMatrix* matrix, bool rowFirst)
{
    box->clear();
    if (matrix) {
        if (rowFirst)
            addAxisEntries(box, matrix->getColNamesTitles(), matrix->getColNamesGUIDs(), false);
        else
            addAxisEntries(box, matrix->getRowNamesTitles(), matrix->getRowNamesGUIDs(), false);
    }
    addRunningEntry(box);
    if (matrix) {
        if (rowFirst)
            addAxisEntries(box, matrix->getX_Title(), matrix->getXrowGUIDs(), true);
        else
            addAxisEntries(box, matrix->getY_Title(), matrix->getYcolGUIDs(), true);
    }
    // The first name list is the default if there is one, otherwise "No.".
    box->setCurrentIndex(0);
}

// Returns false for a null box, an index out of range (such as the -1 of an emptied box) and an
// entry without a key. key and numeric are then left as they were.
bool PlotTypeDlg::axisKeyAt(const QComboBox* box, int index, QString& key, bool& numeric)
{
    if (!box || index < 0 || index >= box->count())
        return false;
    const QVariant data = box->itemData(index, kKeyRole);
    if (!data.isValid())
        return false;
    key = data.toString();
    numeric = box->itemData(index, kNumericRole).toBool();
    return true;
}

void PlotTypeDlg::isRowChange()
{
    const bool rowFirst = m_priorityBox->currentIndex() == 0;
    // Written with each change and not just on OK, so the caller's value may have changed after
    // Cancel too.
    if (m_isRow)
        *m_isRow = rowFirst;
    fillAxisX(m_axisXBox, m_matrix, rowFirst);
    // Must follow the refill. Adding the first entry to the emptied box already signals index 0,
    // but its key is not set by then, so that signal reads nothing.
    isAxisXChange(m_axisXBox->currentIndex());
}

void PlotTypeDlg::isAxisXChange(int index)
{
    // For an entry without a key the call changes nothing, and m_axisX and m_axisXNumeric keep the
    // last key taken.
    axisKeyAt(m_axisXBox, index, m_axisX, m_axisXNumeric);
}

// Hides the dialog without calling accept(), so accepted() is not emitted and m_ok carries the
// answer.
void PlotTypeDlg::okBtnSlot()
{
    m_ok = true;
    hide();
}

void PlotTypeDlg::cancelBtnSlot()
{
    m_ok = false;
    hide();
}
