/*
 * Collects the settings of a scatter plot of a matrix: style, priority, x-axis key and, for an
 * internal plot of columns, a symbol column. Style and priority drive the rest: their slots refill
 * or empty the two lists and enable or disable them, and reLayout then turns the enabled states
 * into visible rows. Results go straight into the caller's flags and into the key members read by
 * the getters. The flag pointers and the matrix have to outlive the use of the dialog.
 */
#include "plot2d/dialogs/PlotTypeScatterDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/plot/PlotInterface.h"
#include "plot2d/dialogs/PlotTypeDlg.h"

using namespace KVB::Interfaces;

PlotTypeScatterDlg::PlotTypeScatterDlg(int selectionShape, bool* isRow, bool* isExterior, NodeMatrix* matrix,
                                       bool disable)
    : PlotTypeScatterDlg(PlotScatter, selectionShape, isRow, isExterior, matrix, disable)
{
}

PlotTypeScatterDlg::PlotTypeScatterDlg(int curveType, int selectionShape, bool* isRow, bool* isExterior,
                                       NodeMatrix* matrix, bool disable)
    : QDialog(nullptr), m_matrix(matrix), m_isRow(isRow), m_isExterior(isExterior),
      m_axisX(PlotInterface::numberFromOneKey())
{
    m_axisXBox = new QComboBox;
    m_axisXBox->setObjectName(QStringLiteral("axisXBox"));
    m_styleBox = new QComboBox;
    m_styleBox->setObjectName(QStringLiteral("styleBox"));
    m_priorityBox = new QComboBox;
    m_priorityBox->setObjectName(QStringLiteral("priorityBox"));
    m_symbolBox = new QComboBox;
    m_symbolBox->setObjectName(QStringLiteral("symbolBox"));
    m_okBtn = new QPushButton(tr("OK"));
    m_okBtn->setObjectName(QStringLiteral("okButton"));
    m_cancelBtn = new QPushButton(tr("Cancel"));
    m_cancelBtn->setObjectName(QStringLiteral("cancelButton"));

    m_priorityBox->addItem(tr("Row First"));
    m_priorityBox->addItem(tr("Column First"));
    m_styleBox->addItem(tr("External Plot"));
    m_styleBox->addItem(tr("Internal Plot"));
    // Shape 0 (whole rows) and 4 (exactly one row) draw one curve per row.
    m_priorityBox->setCurrentIndex(selectionShape == 0 || selectionShape == 4 ? 0 : 1);
    // No signal is connected yet, so the slot is called by hand to fill the x-axis list and write
    // the caller's row flag. It reads the style and priority boxes and clears the symbol box, so
    // all of them have to exist by now. The exterior flag is not written until the style changes.
    isRowChange();
    // The style is still "External Plot" here, so disabling both boxes fixes that style and the
    // priority taken from the selection; the x axis can still be chosen.
    if (disable) {
        m_priorityBox->setEnabled(false);
        m_styleBox->setEnabled(false);
    }

    m_axisXLabel = new QLabel(tr("x-axis"));
    m_symbolLabel = new QLabel(tr("Dependant Variable y"));
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Plot Style")), 0, 0);
    grid->addWidget(m_styleBox, 0, 1);
    grid->addWidget(new QLabel(tr("Priority")), 1, 0);
    grid->addWidget(m_priorityBox, 1, 1);
    grid->addWidget(m_axisXLabel, 2, 0);
    grid->addWidget(m_axisXBox, 2, 1);
    grid->addWidget(m_symbolLabel, 3, 0);
    grid->addWidget(m_symbolBox, 3, 1);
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
    // Has to follow the layout set-up, which makes the dialog the parent of the labels and boxes:
    // setVisible(true) on a widget without a parent would open it as a window of its own.
    reLayout();

    connect(m_priorityBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PlotTypeScatterDlg::isRowChange);
    // Slots run in the order they were connected. reLayout reads the enabled states that
    // isRowChange sets, so it has to be connected after it; the same holds for isExteriorChange
    // and the style box below.
    connect(m_priorityBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &PlotTypeScatterDlg::reLayout);
    connect(m_axisXBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PlotTypeScatterDlg::isAxisXChange);
    connect(m_styleBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PlotTypeScatterDlg::isExteriorChange);
    connect(m_styleBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &PlotTypeScatterDlg::reLayout);
    connect(m_okBtn, &QPushButton::clicked, this, &PlotTypeScatterDlg::okBtnSlot);
    connect(m_cancelBtn, &QPushButton::clicked, this, &PlotTypeScatterDlg::cancelBtnSlot);
    connect(m_symbolBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PlotTypeScatterDlg::scatterSymbolColChanged);

    resize(320, 155);
    setWindowFlags(Qt::WindowStaysOnTopHint);
    setWindowTitle(PlotTypeDlg::curveTypeTitle(curveType));
    setWindowIcon(PlotTypeDlg::curveTypeIcon(curveType));
    setSizeGripEnabled(true);
    m_okBtn->setIcon(QIcon(QStringLiteral(":/res/OK_Btn.png")));
    m_cancelBtn->setIcon(QIcon(QStringLiteral(":/res/Cancel_Btn.png")));
    isAxisXChange(m_axisXBox->currentIndex());
}

bool PlotTypeScatterDlg::isInternal() const
{
    return m_styleBox->currentIndex() == 1;
}

bool PlotTypeScatterDlg::isRowFirst() const
{
    return m_priorityBox->currentIndex() == 0;
}

// The old entries are cleared with signals blocked, and the previous blocking state is restored
// before new ones are added. The first title added therefore becomes current and its signal stores
// its key, so a refill replaces an earlier pick with the first Y column that the box now shows.
void PlotTypeScatterDlg::refillSymbolBox()
{
    const bool was = m_symbolBox->blockSignals(true);
    m_symbolBox->clear();
    m_symbolBox->setEnabled(false);
    m_symbolBox->blockSignals(was);
    if (!isInternal() || isRowFirst())
        return;
    m_symbolBox->setEnabled(true);
    if (!m_matrix)
        return;
    // Titles and GUIDs are paired by position. With 3 titles and 2 GUIDs the third entry gets an
    // invalid key, and choosing it leaves the symbol column as it was.
    const QVector<QString>& titles = m_matrix->getY_Title();
    const QStringList& guids = m_matrix->getYcolGUIDs();
    for (int i = 0; i < titles.size(); ++i)
        m_symbolBox->addItem(titles.at(i), i < guids.size() ? QVariant(guids.at(i)) : QVariant());
}

// The symbol list comes and goes with the priority, so it is refreshed first. For an internal plot
// the emptied x-axis box has index -1, and the closing call then changes no key.
void PlotTypeScatterDlg::isRowChange()
{
    refillSymbolBox();
    if (m_isRow)
        *m_isRow = isRowFirst();
    if (isInternal()) {
        m_axisXBox->clear();
        m_axisXBox->setEnabled(false);
    } else {
        PlotTypeDlg::fillAxisX(m_axisXBox, m_matrix, isRowFirst());
    }
    isAxisXChange(m_axisXBox->currentIndex());
}

void PlotTypeScatterDlg::isExteriorChange()
{
    if (isInternal()) {
        refillSymbolBox();
        if (m_isExterior)
            *m_isExterior = false;
        m_axisXBox->clear();
        m_axisXBox->setEnabled(false);
        if (m_isRow)
            *m_isRow = isRowFirst();
    } else {
        if (m_isExterior)
            *m_isExterior = true;
        // isRowChange refills the x-axis box but does not enable it, so the disabling done for an
        // internal plot is undone here.
        m_axisXBox->setEnabled(true);
        isRowChange();
    }
}

void PlotTypeScatterDlg::isAxisXChange(int index)
{
    PlotTypeDlg::axisKeyAt(m_axisXBox, index, m_axisX, m_axisXNumeric);
}

// An index of -1, sent when the list is empty, and an entry without a key both keep the last
// column.
void PlotTypeScatterDlg::scatterSymbolColChanged(int index)
{
    const QVariant key = index >= 0 ? m_symbolBox->itemData(index) : QVariant();
    if (key.isValid())
        m_symbolColumn = key.toString();
}

// This gives three pictures: external shows the x-axis row, internal "Column First" the symbol
// row, and internal "Row First" neither.
void PlotTypeScatterDlg::reLayout()
{
    // The x-axis row shows while an x axis can be chosen, the symbol row
    // while a symbol column can.
    const bool axis = m_axisXBox->isEnabled();
    m_axisXLabel->setVisible(axis);
    m_axisXBox->setVisible(axis);
    const bool symbol = m_symbolBox->isEnabled();
    m_symbolLabel->setVisible(symbol);
    m_symbolBox->setVisible(symbol);
}

void PlotTypeScatterDlg::okBtnSlot()
{
    m_ok = true;
    // Rereads the current entry so that the key matches the box on leaving. If the list is empty,
    // a column picked earlier remains, so the key has to be judged together with the style and
    // priority.
    scatterSymbolColChanged(m_symbolBox->currentIndex());
    hide();
}

void PlotTypeScatterDlg::cancelBtnSlot()
{
    m_ok = false;
    hide();
}
