/*
 * Shows the messages of a collector in a table, with check boxes that choose the kinds to show and
 * buttons to clear, save and close. The pane keeps no messages or filter state of its own: both
 * live in the collector, which is reached through the table's model. setModel therefore has to
 * come first, and until a model with a collector is set the filter, clear and save slots do
 * nothing. A filter change is written to the collector, which updates its messages and is then
 * handed to the model again.
 */
#include "legacy/MsgOutputPan.h"

#include "nodes/core/MsgCollector.h"
#include "nodes/core/MsgTableViewModel.h"
#include "nodes/settings/nodePreferenceValue.h"

#include <QCheckBox>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

using KVB::Interfaces::MsgCollector;
using KVB::Interfaces::MsgTableViewModel;

MsgOutputPan::MsgOutputPan(QWidget* parent)
    : QWidget(parent)
{
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("tableView"));
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->horizontalHeader()->setStretchLastSection(true);

    auto makeCheckBox = [this](const char* name, const QString& text) {
        auto* box = new QCheckBox(text, this);
        box->setObjectName(QLatin1String(name));
        // The boxes are checked before their signals are connected further down, so no slot runs
        // during construction. setModel later replaces this state by the collector's.
        box->setChecked(true);
        return box;
    };
    m_info = makeCheckBox("CheckBox_Info", tr("Information"));
    m_warning = makeCheckBox("CheckBox_Warrning", tr("Warning"));
    m_error = makeCheckBox("CheckBox_Error", tr("Error"));

    auto makeButton = [this](const char* name, const QString& text) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(QLatin1String(name));
        return button;
    };
    m_clearAll = makeButton("ClearAll", tr("Clear All"));
    m_save = makeButton("Save2File", tr("Save to File"));
    m_copy = makeButton("Copy", tr("Copy"));
    m_close = makeButton("Close", tr("Close"));

    auto* bar = new QHBoxLayout;
    bar->addWidget(m_info);
    bar->addWidget(m_warning);
    bar->addWidget(m_error);
    bar->addStretch(1);
    bar->addWidget(m_clearAll);
    bar->addWidget(m_save);
    bar->addWidget(m_copy);
    bar->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(bar);
    layout->addWidget(m_table, 1);

    connect(m_info, &QCheckBox::stateChanged, this, &MsgOutputPan::on_CheckBox_Info_stateChanged);
    connect(m_warning, &QCheckBox::stateChanged, this, &MsgOutputPan::on_CheckBox_Warrning_stateChanged);
    connect(m_error, &QCheckBox::stateChanged, this, &MsgOutputPan::on_CheckBox_Error_stateChanged);
    connect(m_clearAll, &QPushButton::clicked, this, &MsgOutputPan::on_ClearAll_clicked);
    connect(m_save, &QPushButton::clicked, this, &MsgOutputPan::on_Save2File_clicked);
    connect(m_copy, &QPushButton::clicked, this, &MsgOutputPan::on_Copy_clicked);
    connect(m_close, &QPushButton::clicked, this, &MsgOutputPan::on_Close_clicked);
}

MsgOutputPan::~MsgOutputPan() = default;

// Attaches the model and loads the check boxes from its collector. The view does not take
// ownership of the model, so the caller has to keep it alive.
void MsgOutputPan::setModel(MsgTableViewModel* model)
{
    m_table->setModel(model);
    if (MsgCollector* c = collector()) {
        // Without the blockers each setChecked that changes a box would run its slot, write the
        // flag back and rebuild the messages while the boxes are still being loaded. They release
        // the signals at the end of this block.
        const QSignalBlocker b1(m_info), b2(m_warning), b3(m_error);
        m_info->setChecked(c->showInfo());
        m_warning->setChecked(c->showWarning());
        m_error->setChecked(c->showError());
    }
}

// Returns the model only if it has a collector. A missing model, a foreign model class and a model
// without collector all give null, so wherever collector() is not null, msgModel() is not null
// either, and the slots rely on that.
MsgTableViewModel* MsgOutputPan::msgModel() const
{
    auto* model = qobject_cast<MsgTableViewModel*>(m_table->model());
    return model && model->getMsgCollector() ? model : nullptr;
}

MsgCollector* MsgOutputPan::collector() const
{
    MsgTableViewModel* model = msgModel();
    return model ? model->getMsgCollector() : nullptr;
}

// The check box's own state counts, not the argument: the slots may be
// invoked by hand.
void MsgOutputPan::on_CheckBox_Info_stateChanged(int)
{
    if (MsgCollector* c = collector()) {
        // The order matters: first the flag, then the update that applies it, then the collector
        // goes back to the model, so that the table shows the filtered result. The other two
        // filter slots work the same way.
        c->setShowInfo(m_info->isChecked());
        c->updateMsg();
        msgModel()->setMsgCollector(c);
    }
}

void MsgOutputPan::on_CheckBox_Warrning_stateChanged(int)
{
    if (MsgCollector* c = collector()) {
        c->setShowWarning(m_warning->isChecked());
        c->updateMsg();
        msgModel()->setMsgCollector(c);
    }
}

void MsgOutputPan::on_CheckBox_Error_stateChanged(int)
{
    if (MsgCollector* c = collector()) {
        c->setShowError(m_error->isChecked());
        c->updateMsg();
        msgModel()->setMsgCollector(c);
    }
}

void MsgOutputPan::on_ClearAll_clicked()
{
    if (MsgCollector* c = collector()) {
        c->clearAll();
        // Setting the same collector again makes the model take over the emptied state.
        msgModel()->setMsgCollector(c);
    }
}

void MsgOutputPan::on_Save2File_clicked()
{
    MsgCollector* c = collector();
    if (!c)
        return;
    auto* prefs = KVB::Interfaces::nodePreferenceValue::Instance()->getBasicSet();
    // Proposes a file in the last used folder: a save path of "data" gives "data/Message.txt",
    // with the name translated.
    const QString proposal = prefs->getSavePath() + QLatin1Char('/') + tr("Message") + QStringLiteral(".txt");
    const QString path = QFileDialog::getSaveFileName(this, tr("Save as File"), proposal,
                                                      tr("Default Parameters File (*.txt)"));
    // An empty path means that the dialog was cancelled.
    if (path.isEmpty())
        return;
    // Written beside the old file and put in its place only when complete.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        QMessageBox::warning(nullptr, tr("Warning!"), tr("File Opened in Failure!"), QMessageBox::Ok);
        return;
    }
    // The result of write() needs no test here. QSaveFile remembers a failed write, and commit()
    // then returns false and leaves an existing file as it was.
    file.write(c->toString().toUtf8());
    if (!file.commit()) {
        QMessageBox::warning(nullptr, tr("Warning!"), tr("File Opened in Failure!"), QMessageBox::Ok);
        return;
    }
    QMessageBox::information(nullptr, tr("Information"), tr("File Saved Success."), QMessageBox::Ok);
    // The folder is remembered only after a successful save. absolutePath gives the directory
    // without the file name, which is the form the proposal above needs.
    prefs->setSavePath(QFileInfo(path).absolutePath());
}

void MsgOutputPan::on_Copy_clicked()
{
}

void MsgOutputPan::on_Close_clicked()
{
    // A widget set into a dock has the dock as its parent, so hiding the parent hides title bar
    // and content together. With any other parent the button has no effect.
    if (auto* dock = qobject_cast<QDockWidget*>(parentWidget()))
        dock->hide();
}
