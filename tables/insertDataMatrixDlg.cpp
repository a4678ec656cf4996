/*
 * Lets the user pick a size and a fill kind, then builds the matrix and appends it to the node
 * given at construction. The constructor lays out the widgets and connects them; the size slots
 * keep rows and columns equal while Identity is selected. Pressing Ok runs slot_ok, which
 * estimates the memory, allocates, fills, wraps the values in a NodeMatrix and only then touches
 * the node. Failures before that point leave the dialog open, so another size can be tried.
 */
#include "tables/insertDataMatrixDlg.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <limits>
#include <new>

#include "nodes/core/NodeBase.h"
#include "nodes/matrix/NodeMatrix.h"

using namespace KVB::Interfaces;

namespace {
// Limits each dimension alone, not the product: 60000000 by 60000000 can be entered, so slot_ok
// has to check the total size itself.
constexpr int kMaxCount = 60000000;
// The values are the combo box indexes, so their order must match the items added to m_kind in the
// constructor.
enum Kind { Blank = 0, Identity, Uniform, Gaussian, Constant, RowSerial, ColSerial };
} // namespace

insertDataMatrixDlg::insertDataMatrixDlg(NodeBase* node, QAbstractItemModel* treeModel, QWidget*)
    : QDialog(nullptr), m_node(node), m_treeModel(treeModel)
{
    m_rows = new QSpinBox;
    m_cols = new QSpinBox;
    for (QSpinBox* s : {m_rows, m_cols})
        s->setRange(1, kMaxCount);
    m_rows->setValue(25);
    m_cols->setValue(10);
    m_kind = new QComboBox;
    m_kind->addItems({tr("Blank"), tr("Identical Matrix"), tr("Random Value (0-1)"), tr("Random Value (Gaussian)"),
                      tr("Constant"), tr("Serial Numbers in Row"), tr("Serial Numbers in Column")});
    // Set before the signals are connected, so no slot runs while the widgets get their starting
    // values.
    m_kind->setCurrentIndex(Uniform);
    m_value = new QDoubleSpinBox;
    m_value->setDecimals(2);
    m_value->setSingleStep(1);
    m_value->setRange(-1000000, 1000000);
    m_value->setValue(0);
    m_value->setEnabled(false);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Row Number")), 0, 0);
    grid->addWidget(m_rows, 0, 1);
    grid->addWidget(new QLabel(tr("Column Number")), 1, 0);
    grid->addWidget(m_cols, 1, 1);
    grid->addWidget(new QLabel(tr("Data Type Selection")), 2, 0);
    grid->addWidget(m_kind, 2, 1);
    grid->addWidget(new QLabel(tr("Value")), 3, 0);
    grid->addWidget(m_value, 3, 1);
    grid->setColumnStretch(0, 0);
    grid->setColumnStretch(1, 1);
    m_ok = new QPushButton(tr("Ok"));
    m_cancel = new QPushButton(tr("Cancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    // Installing this layout on the dialog makes the widgets created above without a parent its
    // children, so they are destroyed with it.
    auto* v = new QVBoxLayout(this);
    v->addLayout(grid);
    v->addLayout(buttons);

    setWindowTitle(tr("Insert Data"));
    setFixedSize(350, 180);
    setWindowFlags(Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);

    connect(m_ok, &QPushButton::clicked, this, &insertDataMatrixDlg::slot_ok);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::close);
    connect(m_kind, qOverload<int>(&QComboBox::currentIndexChanged), this, &insertDataMatrixDlg::slot_initValueChanged);
    connect(m_rows, qOverload<int>(&QSpinBox::valueChanged), this, &insertDataMatrixDlg::slot_setColsValue);
    connect(m_rows, &QSpinBox::editingFinished, this, &insertDataMatrixDlg::slot_setColsMaxValue);
    connect(m_cols, qOverload<int>(&QSpinBox::valueChanged), this, &insertDataMatrixDlg::slot_setRowsValue);
    connect(m_cols, &QSpinBox::editingFinished, this, &insertDataMatrixDlg::slot_setRowsMaxValue);
}

// With 25 rows and 30 columns, choosing Identity sets rows to 10, which also moves columns to 10
// through slot_setColsValue. The explicit column call is still needed when rows already stood at
// 10, because no signal is sent then.
void insertDataMatrixDlg::slot_initValueChanged(int index)
{
    m_value->setEnabled(index == Constant);
    if (index == Identity) {
        m_rows->setValue(10);
        m_cols->setValue(10);
    }
    m_rows->setMaximum(kMaxCount);
    m_cols->setMaximum(kMaxCount);
}

void insertDataMatrixDlg::slot_setColsValue(int value)
{
    // The comparison ends the echo between the two slots: 7 rows set 7 columns, and the signal
    // from that finds rows already at 7.
    if (m_kind->currentIndex() == Identity && m_cols->value() != value)
        m_cols->setValue(value);
}

void insertDataMatrixDlg::slot_setRowsValue(int value)
{
    if (m_kind->currentIndex() == Identity && m_rows->value() != value)
        m_rows->setValue(value);
}

void insertDataMatrixDlg::slot_setColsMaxValue()
{
    if (m_rows->value() != 0)
        m_cols->setMaximum(kMaxCount);
}

void insertDataMatrixDlg::slot_setRowsMaxValue()
{
    if (m_cols->value() != 0)
        m_rows->setMaximum(kMaxCount);
}

quint64 insertDataMatrixDlg::availableMemory()
{
    // Linux reports the figure in kB: "MemAvailable: 2000 kB" splits into three parts, and part 1
    // gives 2000 * 1024 = 2048000 bytes. A file that cannot be opened, a missing line or an
    // unreadable number gives 0.
    QFile f(QStringLiteral("/proc/meminfo"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    // Files under /proc report a size of zero, so the content is read in one go instead of looping
    // until atEnd().
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (!line.startsWith("MemAvailable:"))
            continue;
        const QList<QByteArray> parts = line.simplified().split(' ');
        bool ok = false;
        const quint64 kb = parts.value(1).toULongLong(&ok);
        return ok ? kb * 1024 : 0;
    }
    return 0;
}

void insertDataMatrixDlg::slot_ok()
{
    const arma::uword r = arma::uword(m_rows->value()), c = arma::uword(m_cols->value());
    auto outOfMemory = [] { QMessageBox::warning(nullptr, tr("Warning!"), tr("Out of Memory!")); };
    // m_node is a QPointer and turns null if the node is destroyed while the dialog is open.
    if (!m_node)
        return;
    // The values and the node's own copy of them are held at once: check
    // before allocating, so that a size the machine cannot hold is refused
    // instead of the process being killed.
    const long double bytes = static_cast<long double>(r) * c * sizeof(double) * 2;
    const quint64 avail = availableMemory();
    // A 1000 by 1000 matrix counts as 16000000 bytes. When the available memory is unknown (0),
    // only the limit derived from arma::uword applies.
    if (bytes > static_cast<long double>(std::numeric_limits<arma::uword>::max()) / 2
        || (avail > 0 && bytes > static_cast<long double>(avail))) {
        outOfMemory();
        return;
    }
    arma::mat values;
    try {
        values.zeros(r, c);
    } catch (...) {
        outOfMemory();
        return;
    }
    if (values.is_empty()) {
        outOfMemory();
        return;
    }
    switch (m_kind->currentIndex()) {
    case Blank: values.fill(std::numeric_limits<double>::quiet_NaN()); break;
    case Identity: values.eye(); break;
    case Uniform: values.randu(); break;
    case Gaussian: values.randn(); break;
    case Constant: values.fill(m_value->value()); break;
    // The number is constant along a row: 2 by 3 gives 1 1 1 over 2 2 2. ColSerial gives 1 2 3 in
    // both rows.
    case RowSerial:
        for (arma::uword i = 0; i < r; ++i)
            values.row(i).fill(double(i + 1));
        break;
    case ColSerial:
        for (arma::uword j = 0; j < c; ++j)
            values.col(j).fill(double(j + 1));
        break;
    default: break;
    }
    NodeMatrix* matrix = nullptr;
    // The estimate does not reserve memory, so making the node can still fail; nothing has been
    // appended at this point.
    try {
        matrix = new NodeMatrix(m_node->AssignNewChildName(QStringLiteral("Data"), true), values, true, true, nullptr);
    } catch (const std::bad_alloc&) {
        outOfMemory();
        return;
    }
    m_node->PushBackChildNode(matrix);
    created = true;
    close();
}
